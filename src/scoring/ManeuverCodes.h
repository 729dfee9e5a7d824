#pragma once
// Maneuver codes: the letter language that names an aerial jump or a moguls
// air jump ("bLF", "bdFF", "7G", "TS"). Checks a code character by
// character, tells the operator the first rule it breaks, computes its degree
// of difficulty (DD, in thousandths) from the tables of the event kind, the
// meet's rules, the sex and the take-off, keeps every code a run score refers
// to in JumpCodePool, cleans what the operator typed, and decides whether two
// codes are the same jump.
//
// Everything here reads the selected event (CurrentKind, CurrentMeetEvent)
// and the meet's MeetType and RulesLetter. A DD of 0 means "no valid DD".

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// ---------------------------------------------------------------------------
// Flags and texts shared with the score entry and the recalculation

extern bool AerialDD;       // aerial DD rules: aerials, or duals of sub-kind Knockout
extern bool MogulDD;        // moguls
extern bool FisDDTables;    // the FIS columns of the aerial tables
extern bool ExplainDD;      // collect the terms of each evaluation in DDExplanation
extern bool QuietJumpCheck; // a failed check shows no message (the DD is still 0)
extern bool LastJumpCodeRefused; // the last ComputeJumpDD found a broken rule
extern std::string DDExplanation;       // terms of the evaluation under way
extern std::string LastDDExplanation;   // terms of the last non-empty ComputeJumpDD

// Sets AerialDD, MogulDD and FisDDTables from the selected event. Every entry
// point below that depends on them calls it first, so flags of an event
// worked on earlier are never applied to this one.
void SetJumpCodeFlags();

// ---------------------------------------------------------------------------
// Tables

// The code alphabet and the class of each of its characters (first
// occurrence wins). Classes: D direction, I invert, R half maneuver,
// P modifier, U upright, S rewritten to '1', H rotation. The 0xCE byte is
// the Windows-1252 'Î' (a rotation of no half turns).
extern const char CodeAlphabet[];   // 50 characters
extern const char CodeClasses[];    // 50 characters
// The class of a character, or 0 when it is not in the alphabet.
char CodeClassOf(char c);
// Half turns of a rotation character ('1' 1, '3' 2 ... '0' 6 ... '8' 10, 'Î' 0).
int RotationHalfTurns(char c);

// Columns of LetterDD.
enum LetterColumn : int {
    ColMogulsMen = 0,
    ColMogulsWomen = 1,
    ColAerialsBack = 2,
    ColAerialsOther = 3,
    ColFisBack = 4,
    ColFisOther = 5,
};
// The DD a character adds when it is scored; 0 for a character outside the
// alphabet.
int LetterDD(char c, int column);

// Which count tables an evaluation uses.
enum class DDTableSet { MogulsMen, MogulsWomen, Aerials, Fis };
// By the number of uprights, of half turns, of flips; a count past the last
// entry is refused. FlipDD of the moguls sets ignores `back`.
std::span<const int> UprightDD(DDTableSet set);
std::span<const int> RotationDD(DDTableSet set);
std::span<const int> FlipDD(DDTableSet set, bool back);

// Whole codes with a fixed DD (compared exactly, the code cut at its first
// '/'). Gives true and the DD when listed; a listed DD of -1 refuses the code.
enum class ListedTable { Moguls, Aerials, Fis };
bool ListedJumpDD(ListedTable table, bool male, std::string_view code, int& dd);

// The check messages by number (0..16 and 19), English or French.
std::string ManeuverCheckMessage(int number, int language);

// 'u' 50, 'd' 100, 'a' 150, 't' 200, anything else 0.
int TripleTwistBonus(char letter);

// ---------------------------------------------------------------------------
// Degree of difficulty

// The DD of the code (of its first jump: the walk stops at '/'), in
// thousandths, 0 when the code is empty or breaks a rule (the rule is shown
// to the operator unless QuietJumpCheck). A 'U' in the code is rewritten to
// '1' in place. Copies the explanation into LastDDExplanation, except for an
// empty code.
int ComputeJumpDD(std::string& code, bool male);

// The evaluation itself, on tables already chosen: the letter column and the
// count tables. Reads AerialDD, MogulDD, FisDDTables and RulesLetter.
int EvaluateJumpCode(std::string& code, std::span<const int> uprightDD,
                     std::span<const int> rotationDD, std::span<const int> flipDD,
                     int letterColumn, bool male);

// Appends " %+.3f(label)" (" %+.2f(label)" in moguls) of value / 1000 to
// DDExplanation when ExplainDD is set and the value is not 0.
void AddDDTerm(int value, std::string_view label);

// The longest jump (up to its '/') that has a DD; a longer one is refused
// with message 0.
inline constexpr int kMaxJumpCodeLength = 30;

// ---------------------------------------------------------------------------
// The pool of codes that run scores refer to by index

// Entry 0 is "()", no code. Entries are only ever added, for the life of the
// process (also across meets), so a stored index keeps its meaning. The pool
// grows past its classic 300 entries rather than refuse a code, and keeps
// every code whole.
class CJumpCodePool {
public:
    static constexpr int kNominalSize = 300;

    CJumpCodePool();
    // The index of the code; a new code is added. "-dns" gives -1 and "-rns"
    // -2 without an entry; an empty code gives 0 (no code).
    int Intern(std::string_view code);
    // Entries in use (entry 0 included).
    int Count() const { return int(m_codes.size()); }
    // The code of an index; an empty text for an index not in use.
    const std::string& Text(int index) const;

private:
    std::vector<std::string> m_codes;
    std::unordered_map<std::string, int> m_index;   // a file may bring thousands of codes
};

extern CJumpCodePool JumpCodePool;
// The pool as the program starts it, and the DDs kept by index with it
// (tests that print pool indexes start from here).
void ResetJumpCodePool();

int InternJumpCode(std::string_view code);

// ComputeJumpDD (its message shows when the code breaks a rule), then
// InternJumpCode. A code that fails its check is interned all the same, so
// the run keeps what was typed or read; the code is left as the evaluation
// rewrote it ('U' to '1').
int JumpCodeIndex(std::string& code, bool male);

// The DD of pool entry `index` (evaluated on a copy); -1 for 0 (no code), the
// reserved -1/-2 and any index not in use.
int JumpDDByIndex(int index, bool male);

// ---------------------------------------------------------------------------
// Cleaning what the operator typed

// Index of the first character that is not a-z, A-Z, 0-9, '-', '#' or '@';
// -1 when there is none.
int FindBadCodeChar(std::string_view text);

// Blanks removed, '/' trimmed at both ends; aerials: one jump; moguls: any
// one character outside the code set splits the two jumps ("bF,3" gives
// "bF/3"); each jump normalised.
std::string CleanJumpText(std::string_view text);
// Moguls swaps (pF to Fp, GF to FG ...), then RewriteJumpCode when the code
// fails a silent men's check and the rewrite passes it.
std::string NormalizeOneJump(std::string_view code);
// Upper case, then the letters put back into the code's own case rules
// ("BF" gives "bF").
std::string RewriteJumpCode(std::string_view code);

// ---------------------------------------------------------------------------
// Comparing jumps

enum class JumpKeyMode { Family, Spin };
// The comparison key of a code.
std::string JumpFamilyKey(std::string_view code, JumpKeyMode mode);
// True when the two codes count as different jumps; withinRun for the two
// jumps of one moguls run, false for jumps of two runs.
bool CheckJumpPair(std::string_view first, std::string_view second, bool withinRun);
