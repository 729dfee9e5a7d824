/*
 * Turns a typed jump code into its degree of difficulty (DD), held in thousandths, and decides
 * whether two jumps count as different. CleanJumpText and NormalizeOneJump tidy typed text,
 * JumpCodePool gives codes stable numbers, and ComputeJumpDD picks tables by event and sex before
 * handing the code to EvaluateJumpCode. That walk adds letter values, counts flips, uprights and
 * half turns, and looks the counts up in tables at the end. The steps share global flags, so
 * SetJumpCodeFlags has to run before EvaluateJumpCode, which reads them without setting them.
 */
#include "scoring/ManeuverCodes.h"

#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/Operator.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

// These three flags are derived from the current event by SetJumpCodeFlags. They hold whatever the
// last call left, so code that reads them after the event has changed must call it again.
bool AerialDD = false;
bool MogulDD = false;
bool FisDDTables = false;
// While this is set, AddDDTerm collects the terms, and JumpDDByIndex neither reads nor fills its
// kept DDs, because a kept DD has no terms to show.
bool ExplainDD = false;
bool QuietJumpCheck = false;
// A refused code and a total of zero both give 0; this flag tells them apart. ComputeJumpDD clears
// it and RefuseJumpCode sets it, even when messages are silenced.
bool LastJumpCodeRefused = false;
// DDExplanation is the working text that the walk clears and appends to; LastDDExplanation is the
// copy ComputeJumpDD takes once the walk is over.
std::string DDExplanation;
std::string LastDDExplanation;

CJumpCodePool JumpCodePool;

// ---------------------------------------------------------------------------
// Tables

// 0xCE is the Windows-1252 'Î'; written apart so that the hex escape does not
// swallow the digits after it.
const char CodeAlphabet[] = "bflsLPHFR-wpgo~~~ABCdtquazTSDXYMKZNURG\xCE" "1357902468r";
const char CodeClasses[] = "DDDDIIIIIRRPPPPPPPPPPPPPPPUUUUUUUUUSSPHHHHHHHHHHHP";

// 50 characters and the terminating zero. A letter added to one string but not the other would
// shift the classes after it, and this stops the build.
static_assert(sizeof(CodeAlphabet) == 51 && sizeof(CodeClasses) == 51);

namespace {


// A character of a set of plain characters; the terminating zero of the set
// never matches (a zero byte in the code is not a member of anything).
bool IsOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

bool EqualNoCase(std::string_view a, std::string_view b)
{
    // Unequal lengths are settled first, so the loop can index both texts with the same i.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ChangeLetterCase(a[i], true) != ChangeLetterCase(b[i], true))
            return false;
    return true;
}

// One character with its value in each of six columns, in thousandths: 680 is 0.680. The column is
// the letterColumn that ComputeJumpDD chooses.
struct LetterRow {
    char c;
    int dd[6];      // moguls men, moguls women, aerials back, aerials other, FIS back, FIS other
};

const LetterRow kLetterDD[] = {
    {'b', {680, 780, 0, 0, 0, 0}},
    {'f', {680, 780, 0, 0, 0, 0}},
    {'l', {680, 780, 0, 0, 0, 0}},
    {'s', {680, 780, 0, 0, 0, 0}},
    {'L', {30, 30, 0, 0, 0, 0}},
    {'P', {0, 0, -50, -100, -50, -100}},
    {'H', {0, 0, 125, 150, 125, 150}},
    {'F', {200, 200, 250, 300, 250, 300}},
    {'R', {0, 0, 250, 300, 250, 300}},
    {'-', {60, 60, 100, 100, 0, 0}},
    {'w', {60, 60, 100, 100, 0, 0}},
    {'p', {30, 30, -50, -100, -50, -100}},
    {'g', {50, 50, 20, 20, 0, 0}},
    {'o', {0, 0, 0, 0, 200, 200}},
    {'~', {0, 0, 0, 0, 0, 0}},
    {'A', {0, 0, 0, 0, 0, 0}},
    {'r', {0, 0, 0, 0, 0, 0}},
    {'B', {100, 100, 100, 100, 100, 100}},
    {'C', {100, 100, 200, 200, 200, 200}},
    {'d', {170, 170, 400, 500, 375, 475}},
    {'t', {340, 340, 800, 1000, 850, 1050}},
    {'q', {0, 0, 1200, 1500, 1200, 1500}},
    {'u', {0, 0, 200, 250, 200, 250}},
    {'a', {0, 0, 600, 750, 600, 750}},
    {'z', {0, 0, 1000, 1250, 1000, 1250}},
    {'G', {120, 120, 20, 20, 0, 0}},
    {'T', {-20, -20, 20, 20, 150, 150}},
    {'S', {-20, -20, 20, 20, 200, 200}},
    {'D', {10, 10, 20, 20, 200, 200}},
    {'X', {10, 10, 20, 20, 150, 150}},
    {'Y', {10, 10, 20, 20, 120, 120}},
    {'M', {10, 10, 20, 20, 150, 150}},
    {'K', {10, 10, 20, 20, 200, 200}},
    {'Z', {0, 0, 20, 20, 150, 150}},
    {'N', {-40, -40, -60, -60, 60, 60}},
    {'U', {0, 0, 0, 0, 0, 0}},
    {'\xCE', {400, 400, 320, 320, 320, 320}},
    {'1', {0, 0, 0, 0, -140, -140}},
    {'3', {0, 0, 0, 0, 170, 170}},
    {'5', {0, 0, 0, 0, 300, 300}},
    {'7', {0, 0, 0, 0, 340, 340}},
    {'9', {0, 0, 0, 0, 200, 200}},
    {'0', {0, 0, 0, 0, 510, 510}},
    {'2', {0, 0, 0, 0, 370, 370}},
    {'4', {0, 0, 0, 0, 680, 680}},
    {'6', {0, 0, 0, 0, 540, 540}},
    {'8', {0, 0, 0, 0, 850, 850}},
};

// The tables down to kFlipOther are indexed by a count, with entry 0 for none. Their length is
// also a limit: six entries here allow five uprights, and a sixth is refused as too many of the
// same kind.
const int kUprightMogulsMen[] = {0, 400, 530, 650, 760, 860};
const int kUprightMogulsWomen[] = {0, 500, 630, 750, 860, 960};
const int kUprightAerials[] = {0, -40, 10, 40, 70, 100, 130, 160, 190};
const int kUprightFis[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

const int kRotationMogulsMen[] = {0, 540, 680, 800, 850, 970, 1020, 1080, 1190};
const int kRotationMogulsWomen[] = {0, 640, 780, 900, 950, 1070, 1120, 1180, 1290};
// Indexed by half turns, so entry 2 belongs to code 3 and entry 6 to code 10. The eleven entries
// reach 10 half turns, code 18, while the moguls tables end at 8, code 14.
const int kRotationAerials[] = {0, 90, 180, 175, 350, 350, 700, 520, 1120, 1260, 1400};
const int kRotationFis[] = {0, 140, 280, 420, 560, 700, 840, 980, 1120, 1260, 1400};

const int kFlipMoguls[] = {0, 0};
const int kFlipBack[] = {0, 550, 1150, 1800, 2500};
const int kFlipOther[] = {0, 600, 1300, 2100, 3000};

// Kept apart from -1, which marks a code that is refused outright. A code without an entry for one
// sex goes on to the ordinary walk instead.
constexpr int kNoEntry = INT_MIN;   // the code is not listed for that sex

// A whole code with a fixed DD that replaces the walk. The match is exact and case-sensitive, and
// -1 in a DD field means the code is refused.
struct ListedRow {
    std::string_view code;
    int men;
    int women;
    bool fis;       // also a row of the FIS table
};

const ListedRow kListedMoguls[] = {
    {"lF", 850, 950, false},
    {"lpF", 880, 980, false},
    {"lFp", 880, 980, false},
    {"lGF", 1010, 1110, false},
    {"lFG", 1010, 1110, false},
    {"lgF", 1010, 1110, false},
    {"lFg", 1010, 1110, false},
};

const ListedRow kListedAerials[] = {
    {"bdFdF", 3900, 3900, true},
    {"bdFdFdF", 5675, 6015, true},
    {"bdFdFF", 5100, 5406, true},
    {"bdFF", 3525, 3525, true},
    {"bdFFdF", 5000, 5300, true},
    {"bdFFF", 4525, 4796, true},
    {"bdFT", 3225, 3225, true},
    {"bF", 2300, 2300, true},
    {"bFdF", 3525, 3525, true},
    {"bFdFdF", 5100, 5406, true},
    {"bFdFF", 4425, 4690, true},
    {"bFF", 3150, 3150, true},
    {"bFFdF", 4525, 4796, true},
    {"bFFF", 4050, 4293, true},
    {"bFFtF", 5300, 5618, true},
    {"bFqF", 4575, 4575, true},
    {"bFqFF", 5575, 5909, true},
    {"bFT", 2850, 2850, true},
    {"bFtF", 4000, 4000, true},
    {"bFTF", 3750, 3975, true},
    {"bFtFdF", 5775, 6121, true},
    {"bX", 1850, 1850, false},
    {"bFtFF", 5200, 5512, true},
    {"bL", 2050, 2050, true},
    {"bLdF", 3275, 3275, true},
    {"bLdFF", 4175, 4425, true},
    {"bLF", 2900, 2900, true},
    {"bLFdF", 4275, 4531, true},
    {"bLFF", 3800, 4028, true},
    {"bLFT", 3500, 3710, true},
    {"bLL", 2650, 2650, true},
    {"bLPF", 3500, 3710, true},
    {"bLqFF", 5225, 5538, true},
    {"bLT", 2600, 2600, true},
    {"bLtF", 3750, 3750, true},
    {"bLTF", 3500, 3710, true},
    {"bLtFF", 4650, 4929, true},
    {"bLTT", 3200, 3392, true},
    {"btFF", 4000, 4000, true},
    {"btFFF", 5300, 5618, true},
    {"bTTs", 2300, 2300, true},
    {"bTTS", kNoEntry, 2300, true},
    {"dG", 1550, 1550, false},
    {"dg", 1550, 1550, false},
    {"l", -1, -1, false},
    {"lX", -1, -1, false},
    {"lP", -1, -1, false},
    {"sl", -1, -1, false},
};

} // namespace

// Pairs by number; 17 and 18 are not used. French in Windows-1252 (octal
// escapes, which never run into the letters after them).
const char* const ManeuverCheckMessages[20][2] = {
    {"Maneuver name not found", "Nom de la manoeuvre introuvable"},
    {"A 'b' or 'f' inverted jump without direction",
     "Un 'b' ou 'f' indique un saut invers\351 sans direction"},
    {"Inverted direction (b,f,s,l) must be first",
     "Direction invers\351e (b,f,s,l) doit \352tre en premier"},
    {"Grab may only follow a another component", "Un grappin ne peut suivre qu'un autre composant"},
    {"Offaxis must follow an upright rotation",
     "Un d\351sax\351 doit absolument faire suite \340 une rotation droite"},
    {"In aerials, 'p' may only follow a twisting invert",
     "Dans les sauts, 'p' doit absolument suivre une torsion invers\351 saut"},
    {"In Rudies a,z,u must follow R", "Lors d'un 'Rudy', a, z, u doit suivre le 'R'"},
    {"Inverted modifier jump without direction", "Saut invers\351 de modificateur sans direction"},
    {"Too many inverts", "Trop de manoeuvres invers\351es"},
    {"Too many maneuvers of the same kind", "Trop de manoeuvres de m\352me type"},
    {"No maneuvers (numbers or upper case letters)",
     "Aucunes manoeuvres (nombres ou lettres majuscules)"},
    {"Uprights can't have Positions", "Les sauts d'Upright ne peuvent pas avoir des Positions"},
    {"Not enough half maneuvers like 1,5,7,-,Hl", "Pas assez de demi de manoeuvres aiment 1,5,7,-,Hl"},
    {"Direction needs to modify an invert", "La direction doit modifier un saut invers\351e"},
    {"Cannot use upright names in rotational jumps. Use'p'",
     "Ne peut pas employer des noms d'Upgright dans des sauts de rotation. Utilisez 'p'"},
    {"Zero not legal -- use blank for no jump",
     "Z\351ro non l\351gal - ne rien inscrire pour indiquer qu\222aucun saut n\222a \351t\351 effectu\351"},
    {"ABC must follow offaxis (o)", "ABC doit suivre hors de l'axe (o)"},
    {"", ""},
    {"", ""},
    {"p or G must follow offaxis (o)", "p ou G doit suivre hors de l'axe (o)"},
};

// The number is the row in the table above and the language picks the column; the rule numbers
// passed to RefuseJumpCode are these row numbers, so rows must not be moved.
std::string ManeuverCheckMessage(int number, int language)
{
    return TextOfPair(ManeuverCheckMessages, language, number);
}

namespace {

// Byte-indexed copies of the alphabet's classes and of LetterDD: every
// aerial run and both jumps of every moguls run are evaluated at each
// recalculation, so a character costs one look-up.
struct CharTables {
    // Zero stands for a character outside the alphabet, and the walk refuses such a character with
    // message 0.
    char cls[256] = {};
    int dd[256][6] = {};
};

const CharTables& Chars()
{
    static const CharTables tables = [] {
        CharTables t;
        for (int i = 49; i >= 0; --i)    // backwards, so the first occurrence wins
            t.cls[static_cast<unsigned char>(CodeAlphabet[i])] = CodeClasses[i];
        // The cast to unsigned char matters where char is signed: '\xCE' would otherwise be a
        // negative index.
        for (const LetterRow& row : kLetterDD)
            for (int col = 0; col < 6; ++col)
                t.dd[static_cast<unsigned char>(row.c)][col] = row.dd[col];
        return t;
    }();
    return tables;
}

} // namespace

char CodeClassOf(char c) { return Chars().cls[static_cast<unsigned char>(c)]; }

// For codes above 9 the walk passes the second digit, so '0' means 10, '2' means 12 and '8' means
// 18. Half turns are the code halved and rounded up: 7 gives 4, 14 gives 8 by way of '4', with the
// even codes simply halved plus one.
int RotationHalfTurns(char c)
{
    switch (c) {
    case '1': return 1;
    case '3': return 2;
    case '5': return 3;
    case '7': return 4;
    case '9': return 5;
    case '0': return 6;
    case '2': return 7;
    case '4': return 8;
    case '6': return 9;
    case '8': return 10;
    default: return 0;      // 'Î' and anything else
    }
}

int LetterDD(char c, int column)
{
    if (column < 0 || column > 5)
        return 0;
    return Chars().dd[static_cast<unsigned char>(c)][column];
}

std::span<const int> UprightDD(DDTableSet set)
{
    switch (set) {
    case DDTableSet::MogulsMen: return kUprightMogulsMen;
    case DDTableSet::MogulsWomen: return kUprightMogulsWomen;
    case DDTableSet::Aerials: return kUprightAerials;
    case DDTableSet::Fis: return kUprightFis;
    }
    return kUprightFis;
}

std::span<const int> RotationDD(DDTableSet set)
{
    switch (set) {
    case DDTableSet::MogulsMen: return kRotationMogulsMen;
    case DDTableSet::MogulsWomen: return kRotationMogulsWomen;
    case DDTableSet::Aerials: return kRotationAerials;
    case DDTableSet::Fis: return kRotationFis;
    }
    return kRotationFis;
}

std::span<const int> FlipDD(DDTableSet set, bool back)
{
    if (set == DDTableSet::MogulsMen || set == DDTableSet::MogulsWomen)
        return kFlipMoguls;
    // Back and other flips differ from the first flip on: 550 against 600 for one, 1150 against
    // 1300 for two. The moguls table has no flip value of its own, since there the direction
    // letter carries it, such as 680 for b.
    return back ? std::span<const int>(kFlipBack) : std::span<const int>(kFlipOther);
}

// Gives true and fills dd when the code is listed for that sex; otherwise dd is left alone. A true
// result can still carry -1, so the caller has to test for it.
bool ListedJumpDD(ListedTable table, bool male, std::string_view code, int& dd)
{
    // Without a slash, find gives npos and substr keeps the whole code.
    code = code.substr(0, code.find('/'));
    std::span<const ListedRow> rows = kListedAerials;
    if (table == ListedTable::Moguls)
        rows = kListedMoguls;
    for (const ListedRow& row : rows) {
        // The FIS table is the aerial one without the rows marked false, so "bX" is listed for
        // aerials but goes to the walk under FIS.
        if (table == ListedTable::Fis && !row.fis)
            continue;
        // The size test comes first, so code[0] is read only when the code is as long as a row and
        // therefore not empty.
        if (row.code.size() != code.size() || row.code[0] != code[0] || row.code != code)
            continue;
        const int value = male ? row.men : row.women;
        if (value == kNoEntry)
            return false;
        dd = value;
        return true;
    }
    return false;
}

// Used for FIS jumps of three or more flips, on the twist letter of the first and of the last
// flip. Letters outside the cases, and the blank that marks a flip without a twist letter, give 0.
int TripleTwistBonus(char letter)
{
    switch (letter) {
    case 'u': return 50;
    case 'd': return 100;
    case 'a': return 150;
    case 't': return 200;
    default: return 0;
    }
}

void SetJumpCodeFlags()
{
    // CurrentEvent is checked before it indexes MeetEvents; out of range, the kind still decides
    // and subKind is -1.
    const bool eventOk = CurrentEvent >= 0 && CurrentEvent < kMaxEvents;
    const int subKind = eventOk ? MeetEvents[size_t(CurrentEvent)].SubKind : -1;
    // An event can be neither aerials nor moguls here. ComputeJumpDD then still takes the aerial
    // or FIS tables, but the walk leaves out the 1500 base and refuses uprights mixed with flips
    // or turns.
    AerialDD = CurrentKind == KindAerials || (CurrentKind == KindDuals && subKind == SubKnockout);
    MogulDD = CurrentKind == KindMoguls;
    FisDDTables = !MogulDD
                  && ((MeetType >= 14 && MeetType <= 16)
                      || ((RulesLetter == 'C' || MeetType == 13) && subKind != SubTableTop));
}

// Only records a term; the caller adds the value to the total itself, so the two must be kept in
// step. A value of 550 labelled Inv reads " +0.550(Inv)", or " +0.55(Inv)" in moguls.
void AddDDTerm(int value, std::string_view label)
{
    if (!ExplainDD || value == 0)
        return;
    // The label can be a view of one character inside a code, with no zero after it, so it is
    // copied before it goes to %s.
    const std::string text(label);
    DDExplanation += FormatC(MogulDD ? " %+.2f(%s)" : " %+.3f(%s)", value / 1000.0, text.c_str());
}

namespace {

// Shows the broken rule unless QuietJumpCheck, and gives the DD of a refused
// code. k is the offset of the character being checked (the end of the first
// jump for the checks made after the walk); the " ? " goes in front of the
// character before it, as operators have always seen it.
int RefuseJumpCode(const std::string& code, int number, size_t k)
{
    // Set before the quiet test, so that silent checks can also see the refusal.
    LastJumpCodeRefused = true;
    if (QuietJumpCheck)
        return 0;
    // For "TTb" the b is refused at k = 2, so cut is 1 and the text shows "T ? Tb". At k = 0 the
    // mark stands in front of the whole code; the upper bound keeps substr within the code.
    const size_t cut = std::min(k > 0 ? k - 1 : 0, code.size());
    std::string text = ManeuverCheckMessage(number, UiLanguage) + ":  " + code.substr(0, cut) + " ? "
                       + code.substr(cut);
    if (!JumpCheckSkierName.empty()) {
        const bool eventOk = CurrentEvent >= 0 && CurrentEvent < kMaxEvents;
        text += "\n   (" + JumpCheckSkierName + ": "
                + (eventOk ? MeetEvents[size_t(CurrentEvent)].Title : std::string()) + ")";
    }
    AskText(text);
    return 0;
}

// The signed decimal number at the start of the text, as the C library
// reads it, held to the range of an int.
long long LeadingInteger(std::string_view text)
{
    // Text without a number gives 0. Reading stops at the first character that is not a digit, so
    // a slash and what follows it are ignored.
    size_t i = 0;
    while (i < text.size() && IsOneOf(text[i], " \t\n\v\f\r"))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // Holding the value at INT_MAX + 1 at each digit keeps the next multiplication from
        // overflowing, however many digits follow. The one extra unit lets a negative number reach
        // INT_MIN exactly.
        if (value > INT_MAX)
            value = INT_MAX + 1LL;
    }
    return std::clamp(negative ? -value : value, (long long)INT_MIN, (long long)INT_MAX);
}

// Upright groups under the FIS tables: two different groups in a row earn a
// bonus.
int UprightGroup(char c)
{
    if (c == 'T' || c == 'S')
        return 1;
    if (c == 'Z' || c == 'M')
        return 2;
    return 100 + static_cast<unsigned char>(c);
}
constexpr int kGroupWrittenWithK = 3;   // upright tuck "Tk" or pike "Pk"

} // namespace

// Scores the part of the code before the first slash and returns the DD in thousandths, or 0 when
// it is refused. Listed codes and the shortcuts return early; the rest is walked character by
// character, then checked as a whole, then completed from the three tables. The code is taken by
// reference because the walk rewrites U as 1 in it. The spans, column and flags must describe the
// same event.
int EvaluateJumpCode(std::string& code, std::span<const int> uprightDD,
                     std::span<const int> rotationDD, std::span<const int> flipDD,
                     int letterColumn, bool male)
{
    DDExplanation.clear();
    if (code.empty())
        return 0;

    const size_t end = std::min(code.find('/'), code.size());
    // Nothing that long is a jump; the pool and the report columns were
    // never meant for it, so it gets no DD rather than one of a cut code.
    if (end > size_t(kMaxJumpCodeLength))
        return RefuseJumpCode(code, 0, size_t(kMaxJumpCodeLength));

    // Shortcuts
    if (code[0] == '#') {
        AddDDTerm(1000, "#");
        return 1000;
    }
    if (code[0] == '@') {
        const long long typed = LeadingInteger(std::string_view(code).substr(1));
        // A negative DD would make a negative run total, which every list
        // reads as a status (did not start, disqualified ...).
        if (typed < 0)
            return RefuseJumpCode(code, 0, 0);
        AddDDTerm(int(typed), "@");
        return int(typed);
    }
    const ListedTable listed = MogulDD ? ListedTable::Moguls
                               : FisDDTables ? ListedTable::Fis
                                             : ListedTable::Aerials;
    int listedDD = 0;
    // A listed DD already includes everything, so no base or table value is added. The list comes
    // before the walk because it also refuses some codes: "lP" in aerials is listed with -1.
    if (ListedJumpDD(listed, male, code, listedDD)) {
        if (listedDD == -1)
            return RefuseJumpCode(code, 0, 0);
        AddDDTerm(listedDD, std::string_view(code).substr(0, end));
        return listedDD;
    }
    // Reached only when the list had no match. A woman's "lF" in moguls has already returned 950;
    // other letter case, or the aerial and FIS lists, which have no such row, lead here.
    if (!male && EqualNoCase(code, "lF")) {
        AddDDTerm(930, "Fem lF over-ride");
        return 930;
    }

    // The walk
    const bool fis = FisDDTables;
    auto letter = [&](char c) { return LetterDD(c, letterColumn); };
    // Gives zero at the end of the string, but looks past the first jump: at its last character it
    // returns the slash.
    auto next = [&](size_t i) { return i + 1 < code.size() ? code[i + 1] : '\0'; };
    auto previous = [&](size_t i) { return i > 0 ? code[i - 1] : '\0'; };

    int dd = 0;
    char direction = 0;
    // flips, uprights and halfTurns index the three tables at the end. halfManeuvers is only
    // checked for parity together with halfTurns; grabs, offaxis and pCount limit repeats and
    // serve the checks after the walk.
    int flips = 0, uprights = 0, halfTurns = 0, halfManeuvers = 0, grabs = 0, offaxis = 0, pCount = 0;
    bool twisting = false, impliedP = false;
    // Counts scored letters from 1 rather than offsets, because '-' does not advance it. That is
    // how "-b" still has its direction first.
    int position = 1;
    char lastClass = 0;
    int lastGroup = 0;
    // One twist letter for each flip, blank where there is none; filled under FIS rules for the
    // bonus on three flips.
    char twist[10];
    std::memset(twist, ' ', sizeof twist);

    // True once a count has no entry in its table. It has to hold false before the counts are used
    // as indices.
    auto pastTable = [&] {
        return uprights >= int(uprightDD.size()) || halfTurns >= int(rotationDD.size())
               || flips >= int(flipDD.size());
    };
    // Scores one character; gives the number of the broken rule, or -1.
    auto score = [&](std::string_view label, int value, char cls, int group) {
        // The counts are raised before the call, so this sees the flip or turn being scored. The
        // result -1 means no broken rule, because 0 is itself a message number.
        if (MogulDD && flips >= 2)
            return 8;
        if (pastTable())
            return 9;
        dd += value;
        AddDDTerm(value, label);
        if (fis) {
            // Two uprights side by side from different groups earn 50. Under FIS aerials "TD" is
            // 150 + 200 + 50 + 1500 = 1900, while "TS" gets no bonus, as both letters are group 1.
            // Any scored character of another class in between ends the pair.
            if (cls == 'U' && lastClass == 'U' && group != lastGroup) {
                dd += 50;
                AddDDTerm(50, "Air FIS Up");
            }
            lastClass = cls;
            lastGroup = group;
        }
        return -1;
    };

    size_t i = 0;
    while (i < end) {
        char c = code[i];
        size_t step = 1;

        if (c == '0' && previous(i) != '1')
            return RefuseJumpCode(code, 15, i);

        // A direction followed by a grab or position, or an l that stands alone, names no invert
        // of its own. It is taken as a P: one flip and the value of P. impliedP remembers that
        // this flip was only assumed.
        if (position == 1) {
            const char n = next(i);
            if ((c == 'l' && (n == '\0' || n == '/' || n == 'g' || n == 'G' || n == 'p'))
                || ((c == 'b' || c == 'f') && (n == 'g' || n == 'G' || n == 'p'))) {
                direction = c;
                ++flips;
                impliedP = true;
                dd += letter('P');
                AddDDTerm(letter('P'), "Missing P P");
            }
        }

        // Codes 10 to 18 are two characters; the first is stepped over and the second carries the
        // half turns. An odd second digit, as in "13", is no such code.
        if (c == '1' && IsDigit(next(i))) {
            ++i;
            c = code[i];
            if ((c - '0') % 2 == 1)
                return RefuseJumpCode(code, 0, i);
        }

        // These letters belong to their neighbour and add nothing: the l in "Hl" and a small
        // letter that names the kind of grab in front of G.
        if ((c == 'l' && previous(i) == 'H') || (IsOneOf(c, "msjt") && next(i) == 'G')) {
            i += step;
            ++position;
            continue;
        }

        const char cls = CodeClassOf(c);
        const std::string_view label(&code[i], 1);
        int broken = -1;
        switch (cls) {
        case 0:
            return RefuseJumpCode(code, 0, i);

        case 'D':
            if (position > 1)
                return RefuseJumpCode(code, 2, i);
            direction = c;
            broken = score(label, letter(c), cls, 0);
            break;

        case 'I': {
            // A real invert has come after all, so the assumed flip is withdrawn before this one
            // is counted; otherwise one flip would count as two.
            if (impliedP) {
                impliedP = false;
                --flips;
            }
            bool done = false;
            // Step 2 takes the k along with its letter, as k is not in the alphabet and would be
            // refused on its own.
            if (c == 'P' && next(i) == 'k' && AerialDD) {
                step = 2;
                if (!direction) {
                    // an upright pike
                    if (fis) {
                        dd -= 20;
                        AddDDTerm(-20, "Air Pk");
                    }
                    ++uprights;
                    broken = score(label, letter('T'), 'U', kGroupWrittenWithK);
                    done = true;
                }
            }
            if (!done && (c == 'H' || c == 'R')) {
                ++halfManeuvers;
                twisting = true;
                // Odd counts are the first half of a pair, so two H or R in a row lose 50 once. An
                // H written "Hl" is exempt.
                if (fis && halfManeuvers % 2 == 1 && next(i) != 'l') {
                    dd -= 50;
                    AddDDTerm(-50, "Air H");
                }
            }
            if (!done && c == 'F') {
                twisting = true;
                // Moguls value an l jump with F 30 lower. The branch counts and scores the flip
                // itself, hence done, which keeps the general case below from doing it again.
                if (MogulDD && direction == 'l') {
                    dd -= 30;
                    AddDDTerm(-30, "Mog lF fudge");
                    ++flips;
                    broken = score(label, letter(c), cls, 0);
                    done = true;
                }
            }
            if (!done) {
                // An invert needs a direction letter before it; without one the flip table cannot
                // be meant.
                if (!direction)
                    return RefuseJumpCode(code, 1, i);
                ++flips;
                broken = score(label, letter(c), cls, 0);
            }
            break;
        }

        case 'R':
            ++halfManeuvers;
            --position;     // a leading '-' keeps the next letter first
            broken = score(label, letter(c), cls, 0);
            break;

        case 'H':
            halfTurns += RotationHalfTurns(c);
            broken = score(label, letter(c), cls, 0);
            break;

        case 'U':
            if (c == 'T' && direction) {
                // a tuck: an invert like 'P'
                if (impliedP)
                    impliedP = false;
                else
                    ++flips;
                if (AerialDD && next(i) == 'k')
                    step = 2;
                broken = score(label, letter('P'), 'I', 0);
            } else if (AerialDD && direction) {
                // uprights of an inverted aerial add nothing
            } else {
                ++uprights;
                int group = UprightGroup(c);
                if (c == 'T' && AerialDD && next(i) == 'k') {
                    if (fis) {
                        dd -= 20;
                        AddDDTerm(-20, "Air Tk up");
                    }
                    step = 2;
                    group = kGroupWrittenWithK;
                }
                broken = score(label, letter(c), cls, group);
            }
            break;

        case 'S':
            // 'U' is the old name of a half turn: rewrite it and read it again
            code[i] = '1';
            continue;

        case 'P':
            if (c == 'r')
                break;
            if (MogulDD && direction == 'f') {
                if (c == 'd') {
                    dd += 10;
                    AddDDTerm(10, "Mog fd fudge");
                } else if (c == 't') {
                    dd -= 40;
                    AddDDTerm(-40, "Mog ft fudge");
                }
            }
            if (c == 'g' || c == 'G') {
                // Breaking out with broken still at -1 accepts the character without a value; the
                // same way out is used for other letters that are allowed but add nothing.
                if (AerialDD && direction)
                    break;
                ++grabs;
                // Outside moguls a grab counts as an upright, so in an event that is not aerials
                // it cannot be combined with flips or turns.
                if (!MogulDD) {
                    ++uprights;
                    broken = score(label, letter(c), cls, 0);
                    break;
                }
                // A grab as the whole jump has to count as an upright, or the check for an empty
                // jump would refuse it. For men "G" gives 120 + 400 = 520.
                if (i == 0 && end == 1) {
                    if (RulesLetter == 'N')
                        return RefuseJumpCode(code, 3, i);
                    ++uprights;
                }
                // In moguls only the first grab is scored.
                if (grabs > 1)
                    break;
                int fudge = 0;
                const char* turns = "";
                // The grab is worth more with more rotation. For men "7G" has 4 half turns and
                // gives 20 + 120 + 850 = 990.
                if (halfTurns >= 8) {
                    fudge = 60;
                    turns = "14";
                } else if (halfTurns == 6) {
                    fudge = 40;
                    turns = "10";
                } else if (halfTurns == 4 || halfTurns == 5) {
                    fudge = 20;
                    turns = "7";
                }
                if (fudge) {
                    dd += fudge;
                    AddDDTerm(fudge, std::string(male ? "male " : "fem ") + turns + " G fudge");
                }
                broken = score(label, letter(c), cls, 0);
                break;
            }
            if (c == 'o') {
                ++offaxis;
                if (MogulDD && offaxis >= 2)
                    return RefuseJumpCode(code, 9, i);
                if (AerialDD) {
                    if (offaxis == 2) {
                        dd += 50;
                        AddDDTerm(50, "Air oo");
                    } else if (offaxis == 3) {
                        dd += 150;
                        AddDDTerm(150, "Air ooo");
                    } else if (offaxis >= 4) {
                        return RefuseJumpCode(code, 9, i);
                    }
                }
                // Off-axis needs turns before it: "3o" gets past this point, "o3" does not.
                // RewriteJumpCode swaps the latter for that reason.
                if (halfTurns == 0)
                    return RefuseJumpCode(code, 4, i);
                broken = score(label, letter(c), cls, 0);
                break;
            }
            if (c == 'p') {
                if (MogulDD) {
                    // The first three positions count in moguls; later ones are accepted without
                    // value.
                    if (++pCount >= 4)
                        break;
                } else if (!twisting) {
                    return RefuseJumpCode(code, 5, i);
                }
                broken = score(label, letter(c), cls, 0);
                break;
            }
            if (c == 'd' && next(i) == 'G') {
                dd += 50;
                AddDDTerm(50, "dG");
                break;
            }
            if (IsOneOf(c, "azu") && previous(i) != 'R') {
                if (c == 'u' && IsDigit(next(i)))
                    break;
                return RefuseJumpCode(code, 6, i);
            }
            if (IsOneOf(c, "dtquaz")) {
                if (!direction)
                    return RefuseJumpCode(code, 7, i);
                if (fis) {
                    // d, t and q stand before their flip, which is not counted yet, so flips is
                    // its slot. u, a and z follow an R that has been counted, so their slot is one
                    // lower.
                    const int k = IsOneOf(c, "uaz") ? std::max(flips - 1, 0) : flips;
                    if (k < 10)
                        twist[k] = c;
                }
            }
            if (IsOneOf(c, "ABC")) {
                // Under these rules the three letters are accepted outside moguls without value
                // and without needing an off-axis.
                if (RulesLetter == 'C' && !MogulDD)
                    break;
                if (offaxis == 0)
                    return RefuseJumpCode(code, 16, i);
            }
            broken = score(label, letter(c), cls, 0);
            break;
        }
        if (broken >= 0)
            return RefuseJumpCode(code, broken, i);

        i += step;
        ++position;
    }

    // Checks on the whole jump
    if (MogulDD && flips >= 2)
        return RefuseJumpCode(code, 8, end);
    // The three look-ups below rely on this check to keep their indices inside the tables.
    if (pastTable())
        return RefuseJumpCode(code, 9, end);
    // The order of these checks decides which message is shown. A bare "b" stops here, while "b3"
    // in moguls has turns and goes on to the check for a direction without an invert.
    if (uprights == 0 && halfTurns == 0 && flips == 0)
        return RefuseJumpCode(code, 10, end);
    if (pCount > 0 && uprights > 0)
        return RefuseJumpCode(code, 11, end);
    // Half maneuvers and half turns have to add up to whole turns. "1" alone is refused; "1-" has
    // 1 + 1 and for men in moguls gives 60 + 540 = 600.
    if ((halfManeuvers + halfTurns) % 2 != 0)
        return RefuseJumpCode(code, 12, end);
    if (direction && flips == 0)
        return RefuseJumpCode(code, 13, end);
    if (!AerialDD && uprights > 0 && (flips > 0 || halfTurns > 0))
        return RefuseJumpCode(code, 14, end);
    if (MogulDD && halfTurns > 0 && offaxis > 0 && pCount == 0 && grabs == 0)
        return RefuseJumpCode(code, 19, end);

    // Totals
    const int rotation = rotationDD[size_t(halfTurns)];
    dd += rotation;
    AddDDTerm(rotation, "Rot");
    const bool plainAerialTables = !MogulDD && !FisDDTables;
    // With turns in plain aerials the upright table is left out, although a grab has raised
    // uprights. "3G" gives 20 + 180 + 1500 = 1700, without the -40 for one upright.
    if (!(plainAerialTables && halfTurns > 0)) {
        const int upright = uprightDD[size_t(uprights)];
        dd += upright;
        AddDDTerm(upright, "Upr");
    }
    const int inverts = flipDD[size_t(flips)];
    dd += inverts;
    AddDDTerm(inverts, "Inv");
    if (fis && flips >= 3) {
        // The last flip's slot and the first one's. "bdFtFdF" has d in both, so the bonus is 100 +
        // 100 = 200; the t in the middle does not count.
        const int bonus = TripleTwistBonus(twist[std::min(flips - 1, 9)]) + TripleTwistBonus(twist[0]);
        dd += bonus;
        AddDDTerm(bonus, "Air Trip");
    }
    // Every walked aerial starts from this base: "bP" is -50 + 550 + 1500 = 2000. The walk agrees
    // with the list for "bFF": 250 + 250 + 1150 + 1500 = 3150.
    if (AerialDD) {
        dd += 1500;
        AddDDTerm(1500, "Air base");
    }
    return dd;
}

// Prepares the flags, tables and letter column and runs the walk. It may rewrite the code, so pass
// a copy when the original has to stay as it is.
int ComputeJumpDD(std::string& code, bool male)
{
    LastJumpCodeRefused = false;
    SetJumpCodeFlags();
    if (code.empty())
        return 0;

    // A leading '-' is passed over, as in the walk, so "-b" also gets the back columns and the
    // back flip table.
    const size_t first = code[0] == '-' ? 1 : 0;
    const bool back = first < code.size() && code[first] == 'b';
    DDTableSet set = DDTableSet::Aerials;
    int column = back ? ColAerialsBack : ColAerialsOther;
    if (MogulDD) {
        set = male ? DDTableSet::MogulsMen : DDTableSet::MogulsWomen;
        column = male ? ColMogulsMen : ColMogulsWomen;
    } else if (FisDDTables) {
        set = DDTableSet::Fis;
        column = back ? ColFisBack : ColFisOther;
    }
    const int dd = EvaluateJumpCode(code, UprightDD(set), RotationDD(set), FlipDD(set, back), column, male);
    LastDDExplanation = DDExplanation;
    return dd;
}

// ---------------------------------------------------------------------------
// The pool

CJumpCodePool::CJumpCodePool() : m_codes{"()"}, m_index{{"()", 0}} {}

int CJumpCodePool::Intern(std::string_view code)
{
    // An empty code is "no code". Giving it an entry of its own would hand
    // the same index to the next new code, and the run would take that
    // code's DD.
    if (code.empty())
        return 0;
    std::string key(code);
    // Equal text always gets its first index back. The comparison is exact, so codes that differ
    // only in letter case are separate entries.
    if (auto found = m_index.find(key); found != m_index.end())
        return found->second;
    // Status words become negative numbers and are never stored, so they cannot be mistaken for an
    // entry.
    if (code == "-dns")
        return -1;
    if (code == "-rns")
        return -2;
    const int index = int(m_codes.size());
    m_codes.push_back(key);
    m_index.emplace(std::move(key), index);
    return index;
}

const std::string& CJumpCodePool::Text(int index) const
{
    static const std::string kNone;
    // Any index is accepted: the negative status numbers and those past the end give an empty
    // text.
    if (index < 0 || index >= Count())
        return kNone;
    return m_codes[size_t(index)];
}

int InternJumpCode(std::string_view code) { return JumpCodePool.Intern(code); }

int JumpCodeIndex(std::string& code, bool male)
{
    // Called for its effects: it shows the message for a broken rule and rewrites U as 1, so that
    // the pool stores the rewritten form. The DD is dropped, and a refused code still gets an
    // index.
    ComputeJumpDD(code, male);
    return InternJumpCode(code);
}

namespace {

// DDs of pool entries that passed their check, by entry and by everything
// the evaluation reads besides the code. Pool entries never change, so an
// entry's DD under the same event rules stays what it was; this spares the
// walk at each recalculation of every aerial run. Refused codes are not
// kept: their message shows every time, as it always has.
std::unordered_map<std::uint64_t, int> g_poolDDs;

std::uint64_t PoolDDKey(int index, bool male)
{
    // The index starts at bit 16, the sex and the three flags use bits 8 to 11, and the rules
    // letter fills the low eight. Any further setting that the walk comes to read must be added
    // here, or a DD kept under one setting would be returned under another.
    return std::uint64_t(std::uint32_t(index)) << 16 | std::uint64_t(male) << 11
           | std::uint64_t(AerialDD) << 10 | std::uint64_t(MogulDD) << 9
           | std::uint64_t(FisDDTables) << 8 | static_cast<unsigned char>(RulesLetter);
}

} // namespace

void ResetJumpCodePool()
{
    // Both are emptied together: after a reset the same indices are handed out to other codes, and
    // the kept DDs would belong to the old ones.
    JumpCodePool = CJumpCodePool();
    g_poolDDs.clear();
}

int JumpDDByIndex(int index, bool male)
{
    // A stored index comes from a file or an old run; one that was never
    // handed out names no code.
    if (index < 1 || index >= JumpCodePool.Count())
        return -1;
    // Has to come before the key is built, since the key contains the flags.
    SetJumpCodeFlags();
    const bool useKept = !ExplainDD;     // the explanation needs the walk
    const std::uint64_t key = PoolDDKey(index, male);
    if (useKept) {
        if (auto kept = g_poolDDs.find(key); kept != g_poolDDs.end()) {
            // No walk has run, so the terms of some earlier jump must not stay behind as if they
            // explained this one.
            DDExplanation.clear();
            LastDDExplanation.clear();
            return kept->second;
        }
    }
    // The walk can rewrite the code, and pool entries have to stay unchanged for their index and
    // kept DDs to hold.
    std::string copy = JumpCodePool.Text(index);
    const int dd = ComputeJumpDD(copy, male);
    if (useKept && dd > 0)
        g_poolDDs.emplace(key, dd);
    return dd;
}

// ---------------------------------------------------------------------------
// Cleaning typed text

int FindBadCodeChar(std::string_view text)
{
    // The slash is not in the accepted set, which lets CleanJumpText find the border between two
    // jumps with this function.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool good = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '-'
                          || c == '#' || c == '@';
        if (!good)
            return int(i);
    }
    return -1;
}

std::string CleanJumpText(std::string_view text)
{
    SetJumpCodeFlags();
    std::string t;
    for (char c : text)
        if (c != ' ')
            t += c;
    while (!t.empty() && t.back() == '/')
        t.pop_back();
    // Slashes at both ends are dropped first, so that they are not taken for the border. Text of
    // nothing but slashes becomes empty.
    const size_t start = t.find_first_not_of('/');
    t.erase(0, start == std::string::npos ? t.size() : start);
    if (t.empty())
        return t;
    if (AerialDD)
        return NormalizeOneJump(t);
    const int k = FindBadCodeChar(t);
    if (k < 0)
        return NormalizeOneJump(t);
    // Outside aerials the first character that cannot be in a code separates two jumps and is
    // replaced by a slash: "3,T" becomes "3/T".
    return NormalizeOneJump(std::string_view(t).substr(0, size_t(k))) + "/"
           + NormalizeOneJump(std::string_view(t).substr(size_t(k) + 1));
}

namespace {

// Silences the messages for the life of the object and then restores the earlier setting, not
// plain false, so nested uses and early returns leave the flag as it was.
class CQuietJumpCheck {
public:
    CQuietJumpCheck() : m_previous(QuietJumpCheck) { QuietJumpCheck = true; }
    ~CQuietJumpCheck() { QuietJumpCheck = m_previous; }
    CQuietJumpCheck(const CQuietJumpCheck&) = delete;
    CQuietJumpCheck& operator=(const CQuietJumpCheck&) = delete;
private:
    bool m_previous;
};

bool PassesSilentCheck(const std::string& code)
{
    // The copy keeps the rewriting of U away from the caller's text. The trial still sets
    // LastJumpCodeRefused and the explanation texts, always with the men's tables.
    std::string copy = code;
    return ComputeJumpDD(copy, true) > 0;
}

} // namespace

std::string NormalizeOneJump(std::string_view code)
{
    SetJumpCodeFlags();
    std::string s(code);
    if (MogulDD) {
        // Each swap moves an F left, so the rounds come to an end.
        bool changed = true;
        // One exchange can make room for another, hence the rounds: "lpGF" becomes "lpFG", then
        // "lFpG", and the next round finds nothing to change.
        while (changed) {
            changed = false;
            changed |= ReplaceAll(s, "pF", "Fp");
            changed |= ReplaceAll(s, "GF", "FG");
            changed |= ReplaceAll(s, "pf", "Fp");
            changed |= ReplaceAll(s, "Gf", "FG");
            changed |= ReplaceAll(s, "gf", "FG");
        }
    }
    CQuietJumpCheck quiet;
    // The spelling as typed has precedence, and the rewrite is taken only if it passes where the
    // original failed. In aerials "bff" is refused, since f is a direction, and becomes "bFF". If
    // both fail, the text stays so that the later check can show it to the operator.
    if (!PassesSilentCheck(s)) {
        const std::string candidate
            = EqualNoCase(s, "bPp") || EqualNoCase(s, "bLp") ? s : RewriteJumpCode(s);
        if (PassesSilentCheck(candidate))
            return candidate;
    }
    return s;
}

// Guesses the intended letter case by raising everything to capitals and lowering letters by
// position and context. Modifiers are not all restored, for example "bdF" becomes "bDF", so the
// result is only a candidate to be checked.
std::string RewriteJumpCode(std::string_view code)
{
    SetJumpCodeFlags();
    const bool hadLowerG = code.find('g') != std::string_view::npos;
    std::string u = UpperCase1252(code);
    // Done after the capitals; the small z survives because the loop below changes capitals only.
    ReplaceAll(u, "AZ", "Rz");

    auto contains = [&](std::string_view set) { return u.find_first_of(set) != std::string::npos; };
    bool invert = contains("HFL");
    const bool digitsOrOC = contains("135790OC");
    const bool rotational = invert || digitsOrOC || contains("-HGOPW");

    std::string out;
    int position = 0;
    for (size_t i = 0; i < u.size(); ++i) {
        // position leaves out '-', like the walk, so a letter after a leading '-' still counts as
        // the first.
        const char c = u[i];
        const char n = i + 1 < u.size() ? u[i + 1] : '\0';
        if (c != '-')
            ++position;
        char r = c;
        if (rotational) {
            if (c == 'O')
                r = 'o';
            else if (c == 'G' && hadLowerG)
                r = 'g';
            else if (c == 'P' && MogulDD && (position >= 3 || digitsOrOC))
                r = 'p';
        }
        if (c == 'K' && AerialDD && position >= 2 && i > 0 && (u[i - 1] == 'P' || u[i - 1] == 'T'))
            r = 'k';
        bool insertP = false;
        if (position == 1 && c != '-') {
            const bool nextInverts = n != '\0' && IsOneOf(n, "LTPFHR");
            if (invert && IsOneOf(c, "LSBFR")) {
                // The first letter is a direction when the jump has an invert: "BFF" becomes
                // "bFF".
                r = char(c + ('a' - 'A'));
            } else if (!invert && IsOneOf(c, "LBF") && nextInverts) {
                r = char(c + ('a' - 'A'));
                invert = true;
            }
            // An l that is not followed by an invert gets a written P, so "LG" becomes "lPG".
            if (c == 'L' && n != '\0' && !nextInverts)
                insertP = true;
            // Puts the turns in front of the off-axis letter, as the walk demands: "O3G" becomes
            // "3oG". Two characters are used up, so i and position each move one further here.
            if (c == 'O' && IsDigit(n)) {
                out += n;
                out += r;
                ++i;
                ++position;
                continue;
            }
        }
        // Late in a code L is read as the l of "Hl": "BHL" becomes "bHl".
        if (position > 2 && c == 'L')
            r = 'l';
        out += r;
        if (insertP)
            out += 'P';
    }
    return out;
}

// ---------------------------------------------------------------------------
// Comparing jumps

std::string JumpFamilyKey(std::string_view code, JumpKeyMode mode)
{
    const bool family = mode == JumpKeyMode::Family;
    std::string skeleton;
    int positions = 0, grabs = 0, uprights = 0, halfTurns = 0, flips = 0, twists = 0, sum = 0;
    bool offAxis = false, hasDirection = false;

    for (size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        if (c == 'b' || c == 'f' || c == 's') {
            if (family && c == 's')
                return "s";
            hasDirection = true;
            skeleton += c;
            continue;
        }
        // After a direction a tuck counts as a P, as in the walk.
        if (c == 'T' && hasDirection)
            c = 'P';
        if (c == 'k' && i > 0 && (code[i - 1] == 'P' || code[i - 1] == 'T'))
            continue;
        if (c == '-')
            continue;
        if (family) {
            if (IsOneOf(c, "TSDXBMKZ")) {
                ++uprights;
                continue;
            }
            if (c == 'g' || c == 'G') {
                ++grabs;
                continue;
            }
            if (c == 'p') {
                ++positions;
                continue;
            }
            if (c == 'r')
                continue;
        }
        if (c == 'o') {
            if (RulesLetter != 'C')
                offAxis = true;
            continue;
        }
        if (IsDigit(c)) {
            // The digits of 10 to 18 are added one by one: '1' gives 1 and '0' gives 5, together 6
            // half turns. '8' gives 9, so 18 comes to 10, in agreement with RotationHalfTurns.
            halfTurns += "5162738495"[c - '0'] - '0';
            continue;
        }
        const size_t k = std::string_view("LPHFRdtquaz").find(c);
        if (k != std::string_view::npos) {
            flips += "11111000000"[k] - '0';
            // Half twists by letter: F is 2, d adds 2 and t adds 4. They gather in sum until a
            // letter that closes a flip writes it out, so "bdF" has the skeleton "b4" and the key
            // "b4~0000141".
            const int t = "00122246135"[k] - '0';
            twists += t;
            sum += t;
            if (IsOneOf(c, "LPHFRuaz")) {
                skeleton += char('0' + sum);
                sum = 0;
            }
            continue;
        }
        skeleton += c;
    }

    if (family) {
        // Grabs and positions distinguish a jump only when it has nothing else: in Family mode
        // "TG" gets the same key as "T".
        if (uprights || halfTurns || offAxis || hasDirection) {
            grabs = 0;
            positions = 0;
        } else if (grabs) {
            grabs += positions;
            positions = 0;
        }
    }
    if (halfTurns)
        return std::string{char('0' + halfTurns), offAxis ? '1' : '0'};
    std::string key = skeleton + '~';
    for (int n : {positions, grabs, uprights, halfTurns, flips, twists})
        key += char('0' + n);
    key += offAxis ? '0' : '1';
    return key;
}

// True means the two jumps count as different. R rules and aerials without the FIS tables accept
// any pair.
bool CheckJumpPair(std::string_view first, std::string_view second, bool withinRun)
{
    SetJumpCodeFlags();
    const bool fisCan = RulesLetter == 'N' || RulesLetter == 'C';
    if (RulesLetter == 'R' || (AerialDD && !FisDDTables))
        return true;

    if (withinRun) {
        if (!fisCan)
            return !EqualNoCase(first, second);
        const std::string a = JumpFamilyKey(first, JumpKeyMode::Family);
        const std::string b = JumpFamilyKey(second, JumpKeyMode::Family);
        if (EqualNoCase(a, b))
            return false;
        // Within a run, neighbouring numbers of half turns also count as the same jump. "3" gives
        // "20" and "5" gives "30", which differ by one, so the pair is rejected; "3" and "7" give
        // "20" and "40" and are accepted.
        if (!a.empty() && !b.empty() && IsDigit(a[0]) && IsDigit(b[0]) && std::abs(a[0] - b[0]) == 1
            && EqualNoCase(std::string_view(a).substr(1), std::string_view(b).substr(1)))
            return false;
        return true;
    }

    if (fisCan) {
        // L, P and an inverted T all give a flip without twist, so "bL" and "bT" share the key
        // "b0~0000101". These pairs count as different all the same and must be tested before the
        // keys.
        static const char* const kDifferentPairs[][2] = {
            {"bL", "bT"}, {"bL", "bP"}, {"bLL", "bLT"}, {"bLL", "bLP"}};
        for (const auto& pair : kDifferentPairs)
            if ((EqualNoCase(first, pair[0]) && EqualNoCase(second, pair[1]))
                || (EqualNoCase(first, pair[1]) && EqualNoCase(second, pair[0])))
                return true;
        return !EqualNoCase(JumpFamilyKey(first, JumpKeyMode::Spin),
                            JumpFamilyKey(second, JumpKeyMode::Spin));
    }

    // Two runs outside the Canadian and FIS rules, in an event other than
    // plain aerials (the score entry never asks this): the same jump only
    // when the codes are equal, as within a run.
    return !EqualNoCase(first, second);
}
