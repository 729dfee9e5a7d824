#pragma once
// The open meet: its records (events, entrants, run scores) and the globals
// every part of the program reads and writes on the user-interface thread.
//
// The meet is one set of globals, not an object: there is only ever one meet
// open, and every subsystem addresses it by index (an event by its slot, a run
// score by event x 10 + run). Entrants and their run scores are owned through
// std::unique_ptr; nothing else holds an owning pointer to them, and records
// refer to each other by index only.

#include "meet/DualOrder.h"
#include "platform/ProgramSettings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class CArchive;

// ---------------------------------------------------------------------------
// Sizes of the fixed tables

inline constexpr int kMaxEvents = 15;
#ifdef QV_MAX_ENTRANTS
inline constexpr int kMaxEntrants = QV_MAX_ENTRANTS;   // a benchmark build measuring scale
#else
inline constexpr int kMaxEntrants = 500;
#endif
inline constexpr int kRunsPerEvent = 10;
inline constexpr int kScoreSlots = kMaxEvents * kRunsPerEvent;   // 150
inline constexpr int kMaxJudges = 7;
// The report buffer's bound: the longest report of a full meet (500
// entrants at 9 lines each, every event) fits many times over, so only a
// runaway writer ever reaches it.
inline constexpr int kMaxReportLines = 200000;
inline constexpr int kMeetTypes = 20;

// ---------------------------------------------------------------------------
// Enumerations (stored as plain ints in the records and the meet file)

// Decides how an event is scored.
enum EventKind : int {
    KindAerials = 0,
    KindAcroSki = 1,
    KindMoguls = 2,
    KindDuals = 3,
    KindBigAir = 4,
    KindHalfpipe = 5,
    KindFeatures = 6,
    KindTraining = 7,
};

// The discipline shown to users.
enum SubKind : int {
    SubAerials = 0,
    SubTableTop = 1,
    SubKnockout = 2,
    SubMoguls = 3,
    SubDuals = 4,
    SubHalfPipe = 5,
    SubSlopestyle = 6,
    SubBigAir = 7,
    SubTraining = 8,
    SubOther = 9,
    SubNone = 10,
};

// A run's status; also stored as a negative run total or event result.
enum RunStatus : int {
    StatusScored = 0,
    StatusDidNotStart = -1,
    StatusDidNotFinish = -2,
    StatusDisqualified = -3,
    StatusNotHere = -4,
};

// ---------------------------------------------------------------------------
// Shared tables

// Kind letters by EventKind (the event's section code in the meet file) and
// sub-kind letters by SubKind (the event's short name).
inline constexpr char KindLetters[] = "ASMDTHBT";
inline constexpr char SubKindLetters[] = "ATKMDHSBTOX";

// Sub-kind names, row 0 English, row 1 French (Windows-1252).
inline constexpr const char* SubKindNames[2][11] = {
    {"Aerials", "TableTop", "Knockout", "Moguls", "Duals", "HalfPipe", "Slopestyle",
     "Big Air", "Training", "Other", "None"},
    {"Sauts", "TableTop", "Sauts en parall\xE8le", "Bosses en simple",
     "Bosses en parall\xE8le", "Demi-lune", "Slopestyle", "Grand Sauts", "Entrenamiento",
     "Autre", "Aucun"},
};

// Tables of the meet type, indexed by MeetType.
inline constexpr char RulesLetters[] = "AAAABRCCCCCNNNNNNASN";
inline constexpr const char* MeetCodes[kMeetTypes] = {
    "DIV", "DIC", "JUN", "QAL", "KMV", "QZL", "CAN", "CJO", "CBJ", "CWG",
    "AUS", "NAT", "SEL", "CFS", "NOR", "AWC", "WOR", "KES", "SKB", "EUR",
};
inline constexpr int LocationSourceByType[kMeetTypes] = {
    0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 2, 2, 0, 0, 2, 0, 0,
};

// ---------------------------------------------------------------------------
// Records

// One user-named statistic of an event.
struct DiyStat {
    std::string Name;
    std::string Value;
    bool Left = false;          // printed on the left side ("L" in the meet file)
    double Number = 0.0;        // its line number
};

// The event's last random run-order draw.
struct CRandStamp {
    int Number = 0;             // 0 when there was no draw
    std::int64_t Time = 0;      // seconds since 1970
};

// One moguls air judge's values for the two jumps of a run, in stored order.
// A DD is in thousandths (0.55 is 550), a score in tenths (75 is 7.5); 0 is
// "not entered". Format and Parse live with the air computations.
struct MogulAirRecord {
    int Dd1 = 0;
    int Score1 = 0;
    int Dd2 = 0;
    int Score2 = 0;

    std::string Format() const;                 // "%i/%i/%i/%i" in stored order
    void AppendFormatted(std::string& out) const;   // the same text appended to out
    bool Parse(std::string_view text);          // the same form back
    // The score entry dialog works in the order score 1, DD 1, score 2, DD 2.
    void Get(int out[4]) const { out[0] = Score1; out[1] = Dd1; out[2] = Score2; out[3] = Dd2; }
    void Set(int score1, int dd1, int score2, int dd2)
    {
        Score1 = score1; Dd1 = dd1; Score2 = score2; Dd2 = dd2;
    }
    bool IsEmpty() const { return Dd1 == 0 && Score1 == 0 && Dd2 == 0 && Score2 == 0; }
    bool operator==(const MogulAirRecord&) const = default;
};

// One judge's marks (0..100) for up to five features of a run. Format and
// Parse live with the air computations.
struct FeatureScores {
    std::array<signed char, 5> Values{};

    void Set(int i, int value)
    {
        if (i >= 0 && i < 5)
            Values[size_t(i)] = static_cast<signed char>(value);
    }
    int Sum() const
    {
        int s = 0;
        for (signed char v : Values)
            s += v;
        return s;
    }
    bool IsEmpty() const
    {
        for (signed char v : Values)
            if (v != 0)
                return false;
        return true;
    }
    std::string Format(int flags) const;
    // The same text appended to out.
    void AppendFormatted(std::string& out, int flags) const;
    bool Parse(std::string_view text);
    bool operator==(const FeatureScores&) const = default;
};

// The judges' entry formulas of one run, one text per judge. Few runs are
// entered with formulas, so the texts take no room in the run record until
// one is set (a full meet holds some fifteen thousand run records).
class CJudgeTexts {
public:
    CJudgeTexts() = default;
    CJudgeTexts(std::initializer_list<std::string_view> texts)
    {
        std::size_t j = 0;
        for (std::string_view text : texts)
            Set(j++, text);
    }
    CJudgeTexts(const CJudgeTexts& other)
        : m_texts(other.m_texts ? std::make_unique<Texts>(*other.m_texts) : nullptr)
    {
    }
    CJudgeTexts& operator=(const CJudgeTexts& other)
    {
        if (this != &other)
            m_texts = other.m_texts ? std::make_unique<Texts>(*other.m_texts) : nullptr;
        return *this;
    }
    CJudgeTexts(CJudgeTexts&&) noexcept = default;
    CJudgeTexts& operator=(CJudgeTexts&&) noexcept = default;

    // The judge's text, empty when none (and for a judge past the last).
    const std::string& operator[](std::size_t judge) const
    {
        static const std::string kNone;
        return m_texts && judge < m_texts->size() ? (*m_texts)[judge] : kNone;
    }
    void Set(std::size_t judge, std::string_view text)
    {
        if (judge >= std::size_t(kMaxJudges) || (text.empty() && !m_texts))
            return;
        if (!m_texts)
            m_texts = std::make_unique<Texts>();
        (*m_texts)[judge].assign(text);
        if (text.empty() && !Any())
            m_texts.reset();
    }
    bool Any() const
    {
        if (m_texts)
            for (const std::string& text : *m_texts)
                if (!text.empty())
                    return true;
        return false;
    }
    bool operator==(const CJudgeTexts& other) const
    {
        for (std::size_t j = 0; j < std::size_t(kMaxJudges); ++j)
            if ((*this)[j] != other[j])
                return false;
        return true;
    }

private:
    using Texts = std::array<std::string, kMaxJudges>;
    std::unique_ptr<Texts> m_texts;
};

// One entrant's score for one run of one event; created by Entrant::ScoreAt
// on first access and kept until the entrant goes. An empty run score has
// Total -1.0 and Status 0. A full meet holds thousands of them: the fields
// are laid out without padding (8-byte ones first, then 4-byte, then bytes),
// and what computing a run reads and writes comes first, in as few memory
// lines as it takes.
struct RunScore {
    std::array<double, kMaxJudges> JudgeValues{-1.0, -1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
    double TimeOrJump = -1.0;       // moguls time in seconds, or aerials code index in JumpCodePool
    double JudgeSum = -1.0;
    double Group1Part = 0.0;
    double Group2Part = 0.0;
    double TimePointsOrDD = -1.0;   // moguls time points, or aerials degree of difficulty
    double Total = -1.0;            // a negative value is a RunStatus
    double PrecomputedTotal = -1.0; // from the judges' entry formulas; -1 until they are evaluated
    int Status = StatusScored;      // RunStatus
    int Order = 0;                  // start position; in duals the bracket slot, 0 = not in this round
    int Course = -1;                // dual course: 1 left (blue), 0 right (red), -1 automatic
    int Reported = 0;               // 1 once a new-scores report has listed the run
    std::string JumpCodes;          // the moguls run's two maneuver codes, '/' between them
    std::array<MogulAirRecord, 2> Air{};
    CJudgeTexts JudgeTexts;         // entry formulas as typed
    CJudgeTexts JudgeTexts2;        // the same with groups evaluated
    std::array<double, 9> ComponentScores{};
    // Per component, the judges (0..6) whose high and low marks were
    // dropped, -1 none.
    std::array<signed char, 9> DroppedHigh{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<signed char, 9> DroppedLow{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<FeatureScores, kMaxJudges> Features{};

    // Every field, numbers, texts and records alike.
    void CopyFrom(const RunScore& source) { *this = source; }
    bool operator==(const RunScore&) const = default;
};

// An entrant's run records, by slot event x 10 + run. Most entrants ski in
// a few of the meet's events, so the slots of an event take room only once
// a record of the event is made: reading a slot of an event without any
// reads an empty (null) slot and makes nothing; the slot itself, for
// writing, makes the event's ten slots. Every slot can be walked with a
// range for, empty ones included.
class CRunSlots {
public:
    using Slot = std::unique_ptr<RunScore>;

    CRunSlots() = default;
    CRunSlots(const CRunSlots&) = delete;
    CRunSlots& operator=(const CRunSlots&) = delete;

    const Slot& operator[](std::size_t slot) const
    {
        const auto& block = m_events[slot / kRunsPerEvent];
        return block ? (*block)[slot % kRunsPerEvent] : Empty();
    }
    Slot& operator[](std::size_t slot)
    {
        auto& block = m_events[slot / kRunsPerEvent];
        if (!block)
            block = std::make_unique<Block>();
        return (*block)[slot % kRunsPerEvent];
    }
    static constexpr std::size_t size() { return std::size_t(kScoreSlots); }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Slot;
        using difference_type = std::ptrdiff_t;
        using pointer = const Slot*;
        using reference = const Slot&;
        const_iterator() = default;
        const_iterator(const CRunSlots* slots, std::size_t at) : m_slots(slots), m_at(at) {}
        const Slot& operator*() const { return (*m_slots)[m_at]; }
        const Slot* operator->() const { return &(*m_slots)[m_at]; }
        const_iterator& operator++() { ++m_at; return *this; }
        const_iterator operator++(int) { const_iterator was = *this; ++m_at; return was; }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }
    private:
        const CRunSlots* m_slots = nullptr;
        std::size_t m_at = 0;
    };
    // Walking the slots reads them: it makes none.
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    using Block = std::array<Slot, kRunsPerEvent>;
    static const Slot& Empty()
    {
        static const Slot none;
        return none;
    }
    std::array<std::unique_ptr<Block>, kMaxEvents> m_events;
};

// One text per event, empty until one is set: few entrants ever have one,
// so the texts take room only once one is written through the non-const
// index. Copies are deep.
class CEventTexts {
public:
    CEventTexts() = default;
    CEventTexts(const CEventTexts& other) { *this = other; }
    CEventTexts& operator=(const CEventTexts& other)
    {
        if (this != &other)
            m_texts = other.m_texts ? std::make_unique<Texts>(*other.m_texts) : nullptr;
        return *this;
    }
    const std::string& operator[](std::size_t event) const
    {
        static const std::string kNone;
        return m_texts ? (*m_texts)[event] : kNone;
    }
    std::string& operator[](std::size_t event)
    {
        if (!m_texts)
            m_texts = std::make_unique<Texts>();
        return (*m_texts)[event];
    }
    bool operator==(const CEventTexts& other) const
    {
        for (std::size_t e = 0; e < std::size_t(kMaxEvents); ++e)
            if ((*this)[e] != other[e])
                return false;
        return true;
    }

private:
    using Texts = std::array<std::string, kMaxEvents>;
    std::unique_ptr<Texts> m_texts;
};

// One competitor. Owned by EntrantTable; not copyable: use CopyFrom, which
// copies only what an edit of the entrant may change.
struct Entrant {
    // What computing and ranking an event reads of every entrant comes
    // first, close together: on a large meet each entrant's record is far
    // from the last one read, and the fewer memory lines a pass touches of
    // it the less it waits.
    CRunSlots Scores;               // slot event x 10 + run; use ScoreAt or ScoreOrFresh
    std::array<bool, kMaxEvents> Registered{};
    std::array<bool, kMaxEvents> Ineligible{};
    std::array<bool, kMaxEvents> NoShow{};
    char Sex = '?';                 // 'F', 'M' or '?'
    int TieFlag = 0;
    int PlaceInSex = 0;
    std::array<double, kMaxEvents> EventResult{};   // negative: a RunStatus
    std::array<double, kMaxEvents> EventPoints{};
    std::array<int, kMaxEvents> EventPlace{};
    std::array<int, kMaxEvents> HighestRunInEvent{-1, -1, -1, -1, -1, -1, -1, -1,
                                                  -1, -1, -1, -1, -1, -1, -1};
    std::array<int, kMaxEvents> HeatOrSeed{};
    std::array<int, kMaxEvents> BestRun{};
    std::array<int, kMaxEvents> SecondRun{};
    std::string Name;
    std::string Location;
    std::string Group = "?";        // first character the sex letter, then the age-class letter
    std::string ClassLabel;         // first character of the group + the two-character age code
    std::string IdNumber;           // national member number
    std::string FisNumber;
    std::string NameSoundex;
    std::string Nation = "USA";
    int Bib = 0;                    // working bib: the current event's bib when BibsPerEvent is on
    int Cost = 0;
    int Paid = 0;
    int BirthYear = 0;              // 0 unknown
    int BirthMonth = 0;
    bool HasAlternate = false;
    double CombinedTotal = 0.0;
    bool ExportMark = false;
    char OrderKey[3] = {};          // two sort-key characters and a terminator
    char RoundMark[kMaxEvents][3] = {};   // per event: 'Q'/'F' and the run digit
    double DualSeed = 0.0;
    int DualSeedOrder = 0;
    int CombinedRanked = 0;
    int ListRow = -1;               // row in the score list, -1 not listed
    int TableIndex = -1;            // index in EntrantTable when the score list was built
    std::array<double, kMaxEvents> FactoredPoints{};
    std::array<int, kMaxEvents> Alternate{};
    std::array<int, kMaxEvents> EventBib{};
    std::array<bool, kMaxEvents> DualBye{};
    std::array<bool, kMaxEvents> CountedInCombined{};
    CEventTexts DsqReason;          // per event

    Entrant() = default;
    Entrant(const Entrant&) = delete;
    Entrant& operator=(const Entrant&) = delete;

    // The run score of an event and run, created on first use. A slot outside
    // the table, or a negative run, goes to CheckFailed ("Score access"): no
    // run score is created and CheckAbandoned is thrown unless the operator
    // ends the program. Never returns null.
    RunScore* ScoreAt(int event, int run);

    // The run score of an event and run for reading: one that was never
    // created reads as a fresh one, and none is created, so that reading a
    // meet does not fill it with empty records. The slot is checked as by
    // ScoreAt.
    const RunScore& ScoreOrFresh(int event, int run) const;

    // Makes this entrant a copy of the source for editing: names, numbers,
    // per-event values and run scores (run scores the source lacks are
    // deleted here). Working fields of ranking, lists and exports are not
    // copied.
    void CopyFrom(const Entrant& source);

    // Recomputes Group and ClassLabel from the birth year under the meet's
    // type and rules. False when the birth year is unknown.
    bool AssignAgeClass();
};

// One event slot of the meet. A freshly built slot has the values that
// ResetMeetEvent gives, with kind, sub-kind, paces and run-order methods 0.
struct MeetEvent {
    int Kind = KindAerials;         // EventKind
    int SubKind = SubAerials;       // SubKind
    int Judges = 3;                 // 2..7; 8 is 4 judges in two split groups
    int Features = 1;               // features judged per run, 1..5
    int HighestRun = -1;            // highest run index holding a score
    int CodeColumnWidth = 9;
    int QualEvent = -1;             // linked qualifier event of a final, -1 none
    int DateMonth = 0;
    int DateDay = 0;
    int DateYear = 0;               // two digits
    int RunRule = 0;                // 0 greatest, 1 second run, 2 last run, 3 best two jumps
    bool HasHeats = false;
    bool FormulasEntered = false;
    bool DeductionsSeen = false;
    bool InCombined = true;
    bool SplitEvent = false;
    bool DualHundred = false;
    int RunoffF = 8;
    int RunoffM = 8;
    double PaceMale = 0.0;
    double PaceFemale = 0.0;
    std::array<std::string, 15> Officials;
    std::array<std::string, 10> SiteValues;
    std::array<DiyStat, 16> DiyStats;   // entries 0..14 are used
    std::string Title;
    std::string KindCode;           // kind letter + suffix; names the meet-file section
    std::string UserCode;           // sub-kind letter + suffix; the short name
    std::string UserCodeCopy;
    std::string TitleCopy;
    std::string TdNumber;
    std::string TdNation;
    char CombinedGroup = 0;         // 0 none
    CRandStamp Stamp;
    std::string EventIdF;
    std::string EventIdM;
    std::string CodexF;
    std::string CodexM;
    int WatchF = 0;
    int WatchM = 0;
    int DualRoundsF = -1;
    int DualRoundsM = -1;
    std::array<int, 10> DualPairsF{};
    std::array<int, 10> DualPairsM{};
    std::array<int, 10> DualRoundSkiersF{};
    std::array<int, 10> DualRoundSkiersM{};
    int DualEntrantsF = 0;
    int DualEntrantsM = 0;
    int FspF = 100;                 // combined weighting in percent
    int FspM = 100;
    bool PaceAutoF = true;
    bool PaceAutoM = true;
    std::array<int, kRunsPerEvent> RunOrderMethods{};   // read through RunOrderMethodOf
    bool ScoredF = false;           // some entrant not 'M' has a score
    bool ScoredM = false;
    bool ScoredAny = false;
    int HeatsF = 2;
    int HeatsM = 2;
};

// ---------------------------------------------------------------------------
// The meet state

extern std::array<MeetEvent, kMaxEvents> MeetEvents;
extern int EventCount;                                  // slots 0 .. EventCount - 1 in use
extern std::array<std::unique_ptr<Entrant>, kMaxEntrants> EntrantTable;
extern int EntrantCount;
extern std::array<Entrant*, kMaxEntrants> SavedEntrantOrder;   // not owning

extern int CurrentEvent;                // set only through SetCurrentEvent
extern MeetEvent* CurrentMeetEvent;     // &MeetEvents[CurrentEvent]
extern int CurrentKind;
extern int CurrentRun;                  // 0..9, 0 is run 1

// Judge panel of the selected event (set by SetJudgePanel).
extern int JudgeCount;
extern int JudgeGroup1;
extern int JudgeGroup2;
extern bool SplitJudging;

extern int ReportLanguage;

// Meet settings
extern std::string MeetTitle;
extern std::string MeetLocation;
extern int MeetType;                    // 0..19
extern char RulesLetter;                // RulesLetters[MeetType]
extern bool SkateboardRules;            // RulesLetter is 'S'
extern int DualRandomMode;              // 1 when RulesLetter is 'N'
extern int LocationSource;              // LocationSourceByType[MeetType]
extern int CountryVariant;              // 0 United States, 1 Canada
extern int ScoreEvent;
extern int ScoreRun;
extern bool ShowLogos;
extern std::string LogoLeftFile;
extern std::string LogoRightFile;
extern std::string LogoBottomFile;
extern int LogoScaleLeft;
extern int LogoScaleRight;
extern int LogoScaleBottom;
extern bool BibsPerSex;
extern bool BibsPerEvent;
extern double HandTimeFactor;
extern int MeetRand;
extern int MogulAirInput;
extern int DualJudgeRange;
extern bool LiveScoring;
extern bool ArchiveOnSave;
extern int ChangesBeforeSave;           // 0 never
extern bool OldDualSingleEntry;
extern std::array<int, 5> LastBibs;     // most recent first, -1 empty
extern std::array<int, kMaxEvents> EventFees;   // by number of events entered - 1
extern bool AlternatesEntered;
extern int NextMergeBib;
extern int BibCheckEvent;               // -1 after every bib change

// The age-class table last used by FindAgeClass: two-character codes and the
// number of thresholds.
extern const char* const* AgeClassCodes;
extern int AgeClassCount;

// Reading and merging meet files
extern int FileVersion;
extern int FileVersionMajor;            // FileVersion / 100
extern bool MergeMode;
extern std::array<int, kMaxEvents> MergeEventMap;     // -1 skip
extern std::array<std::string, kMaxEvents> FileEventCodes;
extern std::array<std::string, kMaxEvents> FileEventNames;
extern CArchive* CurrentArchive;        // the meet file being read or written
extern int MeetFileBytesRead;
extern std::string JumpCheckSkierName;

extern std::string HomeFolder;          // the program's data folder, '/' at the end
extern std::vector<std::string> KnownLocations;      // newest first, no duplicates
extern std::vector<std::string> KnownOfficialNames;

// The report buffer: lines 0 .. ReportLineCount - 1 are in use. It grows
// as lines are written (up to kMaxReportLines), so that a small report
// costs no more than its lines; an index beyond what was ever written
// reads as an empty line.
class CReportLineArray {
public:
    std::string& operator[](std::size_t i)
    {
        if (i >= m_lines.size())
            m_lines.resize(i + 1);
        return m_lines[i];
    }
    const std::string& operator[](std::size_t i) const
    {
        static const std::string empty;
        return i < m_lines.size() ? m_lines[i] : empty;
    }
    std::size_t size() const { return std::size_t(kMaxReportLines); }
    auto begin() { return m_lines.begin(); }
    auto end() { return m_lines.end(); }
    // Lets go of the memory of a long report.
    void Release() { std::vector<std::string>().swap(m_lines); }
private:
    std::vector<std::string> m_lines;
};
extern CReportLineArray ReportLines;
extern int ReportLineCount;

// Kept for the meet by the run order and the printouts; every new or opened
// meet starts them at 0.
extern double BottomMargin;             // inches left blank at the foot of printed pages
extern int AlternateSexes;              // start lists by heat: 1 each heat's sexes in turn
// MalesFirst and StartAfterRun: meet/DualOrder.h.

// Place values of the dual-moguls bracket, filled at start-up.
extern std::array<double, kMaxEvents> PlacePointsTable;

// ---------------------------------------------------------------------------
// Operations

// A failed internal check that the operator answered with Retry or Ignore:
// the operation that made the check is abandoned. Caught where a command of
// the operator starts.
struct CheckAbandoned : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reports a failed internal check: "CHECK failed in <source> line <line> for
// <what>" with Abort, Retry and Ignore. Abort ends the program at once (no
// save); Retry and Ignore throw CheckAbandoned. Never returns.
[[noreturn]] void CheckFailed(const std::string& what, const std::string& source, int line);

// Selects an event: index check ("Event out of bounds", reported for the
// calling place), CurrentEvent, CurrentMeetEvent, CurrentKind, and the event's
// bibs as working bibs when BibsPerEvent is on.
void SetCurrentEvent(int index, const std::string& source, int line);

// Notes CurrentEvent and CurrentRun and selects them again when it goes, for
// work that visits other events.
class CCurrentEventGuard {
public:
    CCurrentEventGuard();
    ~CCurrentEventGuard();
    CCurrentEventGuard(const CCurrentEventGuard&) = delete;
    CCurrentEventGuard& operator=(const CCurrentEventGuard&) = delete;
private:
    int m_event;
    int m_run;
};

// Gives a slot its new-meet values; keeps kind, sub-kind, user code, pace
// times and DiyStats entry 15.
void ResetMeetEvent(MeetEvent& slot);

// The run's run-order method when it has one above 0, else run 1's.
int RunOrderMethodOf(const MeetEvent& slot, int run);
void SetRunOrderMethod(MeetEvent& slot, int run, int method);

// Sets the working bib; warns (string 314) when a bib becomes 0.
void SetEntrantBib(Entrant& entrant, int bib);
void SetEntrantEventBib(Entrant& entrant, int bib, int event);

// Records that the entrant has a score in the event and run.
void NoteEntrantRun(Entrant& entrant, int event, int run, bool isMale);

// i = the number of leading thresholds at most age; letter 'A' + i, code the
// codes entry i. Remembers the table in AgeClassCodes and AgeClassCount.
void FindAgeClass(int age, const int* thresholds, const char* const* codes, int count,
                  char& letter, std::string& code);

// Frees every entrant and puts the meet state back to its start values, the
// 15 slots as freshly built. For a new, empty meet in tests and tools; the
// document gives a new meet its own settings.
void ClearMeet();

// Defined with the shared event subroutines (meet/SubEvents.h), declared
// here because selecting an event belongs to every part of the program:
int UseEventBibs(int event);    // working bibs := the event's bibs when BibsPerEvent; entrant count or 0
