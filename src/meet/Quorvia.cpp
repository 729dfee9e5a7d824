/*
 * Holds the one open meet as global tables and settings, with the operations that keep them in
 * step. Selecting an event sets its index, slot pointer and kind together, then brings in that
 * event's bibs. Run scores are reached through an entrant by event and run, and are created for
 * writing but not for reading. Scored runs are noted on both the entrant and the event, and age
 * classes come from tables chosen by rules letter and meet type. A failed index check ends the
 * program or throws, so the caller's work does not go on.
 */
#include "meet/Quorvia.h"
#include "meet/DualOrder.h"

#include "platform/Operator.h"

#include <algorithm>
#include <cstring>
#include <utility>

// ---------------------------------------------------------------------------
// The meet state, with the values it has when the program starts.

std::array<MeetEvent, kMaxEvents> MeetEvents;
int EventCount = 0;
std::array<std::unique_ptr<Entrant>, kMaxEntrants> EntrantTable;
int EntrantCount = 0;
// These pointers refer to entrants owned by EntrantTable, so they must be cleared or rebuilt
// whenever those entrants are freed.
std::array<Entrant*, kMaxEntrants> SavedEntrantOrder{};

int CurrentEvent = 0;
// Points at slot 0 even while the meet has no events, so it can be read before any event is
// selected.
MeetEvent* CurrentMeetEvent = &MeetEvents[0];
int CurrentKind = 0;
int CurrentRun = 0;

int JudgeCount = 0;
int JudgeGroup1 = 0;
int JudgeGroup2 = 0;
bool SplitJudging = false;

int ReportLanguage = 0;

std::string MeetTitle;
std::string MeetLocation;
int MeetType = 0;
char RulesLetter = RulesLetters[0];
bool SkateboardRules = false;
int DualRandomMode = 0;
int LocationSource = 0;
int CountryVariant = 0;
int ScoreEvent = 0;
int ScoreRun = 0;
bool ShowLogos = false;
std::string LogoLeftFile;
std::string LogoRightFile;
std::string LogoBottomFile;
int LogoScaleLeft = 0;
int LogoScaleRight = 0;
int LogoScaleBottom = 0;
bool BibsPerSex = false;
bool BibsPerEvent = false;
double HandTimeFactor = 0.0;
int MeetRand = 0;
int MogulAirInput = 0;
int DualJudgeRange = 0;
bool LiveScoring = false;
bool ArchiveOnSave = false;
int ChangesBeforeSave = 5;              // the meet is saved after every fifth change
bool OldDualSingleEntry = false;
std::array<int, 5> LastBibs{-1, -1, -1, -1, -1};
std::array<int, kMaxEvents> EventFees{};
bool AlternatesEntered = false;
int NextMergeBib = 0;
int BibCheckEvent = -1;

const char* const* AgeClassCodes = nullptr;
int AgeClassCount = 0;

int FileVersion = 0;
int FileVersionMajor = 0;
bool MergeMode = false;
// Each entry is written out because a shorter list would leave the rest 0, which means event 0 and
// not "skip".
std::array<int, kMaxEvents> MergeEventMap{-1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, -1, -1};
std::array<std::string, kMaxEvents> FileEventCodes;
std::array<std::string, kMaxEvents> FileEventNames;
CArchive* CurrentArchive = nullptr;
int MeetFileBytesRead = 0;
std::string JumpCheckSkierName;

std::string HomeFolder = QV_DATA_DIR "/";
std::vector<std::string> KnownLocations;
std::vector<std::string> KnownOfficialNames;

CReportLineArray ReportLines;
int ReportLineCount = 0;

double BottomMargin = 0.0;
int AlternateSexes = 0;

std::array<double, kMaxEvents> PlacePointsTable{};

// ---------------------------------------------------------------------------

void CheckFailed(const std::string& what, const std::string& source, int line)
{
    const std::string text =
        "CHECK failed in " + source + " line " + std::to_string(line) + " for " + what;
    // Abort leaves with exit code 3. Retry and Ignore both reach the throw, so neither repeats the
    // check nor carries on past it.
    if (AskText(text, Buttons::AbortRetryIgnore, PromptIcon::Error) == Answer::Abort)
        ProgramExit().Exit(3);
    throw CheckAbandoned(text);
}

// ---------------------------------------------------------------------------
// Selecting an event

namespace {

// Does no range check: callers must pass an index from 0 to kMaxEvents - 1. CurrentRun is left as
// it was.
void SelectEvent(int index)
{
    CurrentEvent = index;
    CurrentMeetEvent = &MeetEvents[size_t(index)];
    CurrentKind = CurrentMeetEvent->Kind;
    UseEventBibs(index);    // only when BibsPerEvent is on
}

} // namespace

void SetCurrentEvent(int index, const std::string& source, int line)
{
    // The bound is the number of events in use, not the table size, so an empty meet refuses even
    // index 0.
    if (index < 0 || index >= EventCount)
        CheckFailed("Event out of bounds", source, line);
    SelectEvent(index);
}

CCurrentEventGuard::CCurrentEventGuard() : m_event(CurrentEvent), m_run(CurrentRun) {}

CCurrentEventGuard::~CCurrentEventGuard()
{
    // The noted event was valid when noted (or is the 0 of an empty meet);
    // select it again without a check, which could only throw from here.
    if (m_event >= 0 && m_event < kMaxEvents)
        SelectEvent(m_event);
    // Selecting an event does not touch the run, so it is put back separately.
    CurrentRun = m_run;
}

// ---------------------------------------------------------------------------
// Records

RunScore* Entrant::ScoreAt(int event, int run)
{
    // Event 3, run 4 gives slot 34. A negative run needs its own test below: event 1, run -1 would
    // give slot 9, which belongs to event 0.
    const int slot = event * kRunsPerEvent + run;
    if (slot < 0 || slot >= kScoreSlots || run < 0)
        CheckFailed("Score access", "S:\\quorvia", 415);
    // The non-const index makes the event's block of ten slots if it is not there yet; only the
    // requested slot then gets a record.
    auto& score = Scores[size_t(slot)];
    if (!score)
        score = std::make_unique<RunScore>();
    return score.get();
}

const RunScore& Entrant::ScoreOrFresh(int event, int run) const
{
    // One shared constant record stands in for every missing score. A reference to it does not
    // change when the real score is created later, so fetch it again after a ScoreAt.
    static const RunScore kFresh;
    const int slot = event * kRunsPerEvent + run;
    if (slot < 0 || slot >= kScoreSlots || run < 0)
        CheckFailed("Score access", "S:\\quorvia", 415);
    const auto& score = Scores[size_t(slot)];
    return score ? *score : kFresh;
}

void Entrant::CopyFrom(const Entrant& source)
{
    if (&source == this)
        return;
    Name = source.Name;
    Location = source.Location;
    Group = source.Group;
    IdNumber = source.IdNumber;
    FisNumber = source.FisNumber;
    NameSoundex = source.NameSoundex;
    Nation = source.Nation;
    Sex = source.Sex;
    Bib = source.Bib;
    BirthYear = source.BirthYear;
    BirthMonth = source.BirthMonth;
    CombinedTotal = source.CombinedTotal;
    PlaceInSex = source.PlaceInSex;
    CombinedRanked = source.CombinedRanked;
    Cost = source.Cost;
    Paid = source.Paid;
    HasAlternate = source.HasAlternate;

    EventResult = source.EventResult;
    EventPoints = source.EventPoints;
    Alternate = source.Alternate;
    HeatOrSeed = source.HeatOrSeed;
    HighestRunInEvent = source.HighestRunInEvent;
    EventBib = source.EventBib;
    EventPlace = source.EventPlace;
    Registered = source.Registered;
    DualBye = source.DualBye;
    Ineligible = source.Ineligible;
    NoShow = source.NoShow;
    DsqReason = source.DsqReason;

    for (size_t slot = 0; slot < Scores.size(); ++slot) {
        const RunScore* from = source.Scores[slot].get();
        if (!from) {
            // The const view looks at the slot without making the event's block. Going through the
            // non-const index here would allocate ten slots for each event that neither entrant
            // has scores in.
            if (std::as_const(Scores)[slot])
                Scores[slot].reset();
            continue;
        }
        if (!Scores[slot])
            Scores[slot] = std::make_unique<RunScore>();
        // An existing record is overwritten in place, so pointers to it stay valid. Only records
        // the source lacks are freed.
        Scores[slot]->CopyFrom(*from);
    }
}

void ResetMeetEvent(MeetEvent& slot)
{
    // All ten run-order methods go back to 0: the meet file keeps only the
    // first two, so methods of later runs would otherwise carry over from
    // one meet into the next.
    MeetEvent fresh;
    // The slot is rebuilt from defaults and only the values listed here are carried over, so a
    // field added to MeetEvent is reset unless it is also added to this list.
    fresh.Kind = slot.Kind;
    fresh.SubKind = slot.SubKind;
    fresh.UserCode = std::move(slot.UserCode);
    fresh.UserCodeCopy = std::move(slot.UserCodeCopy);
    fresh.PaceMale = slot.PaceMale;
    fresh.PaceFemale = slot.PaceFemale;
    fresh.DiyStats[15] = std::move(slot.DiyStats[15]);
    slot = std::move(fresh);
}

int RunOrderMethodOf(const MeetEvent& slot, int run)
{
    // A stored 0 means the run has no method of its own. With methods {2, 0, 5}, run 1 gives 2 and
    // run 2 gives 5. A run outside the table also falls back to entry 0.
    if (run > 0 && run < kRunsPerEvent && slot.RunOrderMethods[size_t(run)] > 0)
        return slot.RunOrderMethods[size_t(run)];
    return slot.RunOrderMethods[0];
}

void SetRunOrderMethod(MeetEvent& slot, int run, int method)
{
    // A run outside the table is ignored. Storing 0 for a later run makes it follow the first
    // run's method again.
    if (run >= 0 && run < kRunsPerEvent)
        slot.RunOrderMethods[size_t(run)] = method;
}

// ---------------------------------------------------------------------------
// Bibs and scored runs

void SetEntrantBib(Entrant& entrant, int bib)
{
    // The message has only an OK button, so it informs but does not stop the change. An entrant
    // whose bib is already 0 causes no message.
    if (bib == 0 && entrant.Bib != 0)
        AskId(314, Buttons::Ok, PromptIcon::Information);
    entrant.Bib = bib;
    BibCheckEvent = -1;
}

void SetEntrantEventBib(Entrant& entrant, int bib, int event)
{
    if (event < 0 || event >= kMaxEvents)
        return;
    entrant.EventBib[size_t(event)] = bib;
    // A bib in another event cannot affect the noted event, so BibCheckEvent is kept in that case.
    if (event == BibCheckEvent)
        BibCheckEvent = -1;
}

void NoteEntrantRun(Entrant& entrant, int event, int run, bool isMale)
{
    if (event < 0 || event >= kMaxEvents)
        return;
    // Both highest-run marks only go up, and they start at -1 so that run 0 counts as a score.
    // Noting run 1 after run 3 leaves them at 3.
    int& highest = entrant.HighestRunInEvent[size_t(event)];
    if (run > highest)
        highest = run;
    MeetEvent& slot = MeetEvents[size_t(event)];
    if (run > slot.HighestRun)
        slot.HighestRun = run;
    if (isMale)
        slot.ScoredM = true;
    else
        slot.ScoredF = true;
    slot.ScoredAny = true;
}

// ---------------------------------------------------------------------------
// Age classes

namespace {

struct AgeClassTable {
    const int* thresholds;
    const char* const* codes;
    int count;  // thresholds; codes has one entry more
};

// Thresholds must ascend, since the search stops at the first one above the age. The closing 10000
// stops it for any real age, so the final "XX" is a backstop.
const int kCanadaGamesAges[] = {12, 14, 16, 18, 20, 10000};
const char* const kCanadaGamesCodes[] = {"??", "14", "16", "18", "20", "??", "XX"};
const int kAustraliaAges[] = {11, 14, 20, 10000};
const char* const kAustraliaCodes[] = {"11", "14", "20", "Op", "XX"};
const int kCanadaAges[] = {6, 8, 10, 12, 14, 16, 18, 20, 30, 40, 50, 10000};
const char* const kCanadaCodes[] = {"??", "08", "10", "12", "14", "16", "18",
                                    "20", "30", "40", "50", "Ma", "XX"};
const int kOpenAges[] = {20, 10000};
const char* const kOpenCodes[] = {"Jr", "Op", "XX"};
const int kDefaultAges[] = {7, 9, 11, 13, 15, 17, 19, 21, 10000};
const char* const kDefaultCodes[] = {"07", "09", "11", "13", "15", "17", "19", "Sr", "Vt", "XX"};

template <size_t N, size_t M>
constexpr AgeClassTable MakeTable(const int (&ages)[N], const char* const (&codes)[M])
{
    // The search can end at index count, one past the last threshold, so a code must exist there
    // too.
    static_assert(M == N + 1, "one code more than thresholds");
    return {ages, codes, int(N)};
}

// AgeClassTableFor picks these by position, so the order here and the indexes there must change
// together.
const AgeClassTable AgeClassTables[] = {
    MakeTable(kCanadaGamesAges, kCanadaGamesCodes),
    MakeTable(kAustraliaAges, kAustraliaCodes),
    MakeTable(kCanadaAges, kCanadaCodes),
    MakeTable(kOpenAges, kOpenCodes),
    MakeTable(kDefaultAges, kDefaultCodes),
};

const AgeClassTable& AgeClassTableFor(char rules, int meetType)
{
    // The rules letter is tested first: types 7 and 10 get their own tables only under 'C', and
    // under other letters they use the default table.
    if (rules == 'C') {
        if (meetType == 7)
            return AgeClassTables[0];
        if (meetType == 10)
            return AgeClassTables[1];
        return AgeClassTables[2];
    }
    if (meetType == 15)
        return AgeClassTables[3];
    return AgeClassTables[4];
}

bool MeetTypeHasAgeClasses(int meetType)
{
    switch (meetType) {
    case 0: case 1: case 2: case 4: case 5: case 6: case 7: case 8: case 10: case 15: case 17: case 18:
        return true;
    default:
        return false;
    }
}

// Ages are counted from this year, a year before the program's own.
constexpr int kAgeClassYear = 2026;

} // namespace

void FindAgeClass(int age, const int* thresholds, const char* const* codes, int count,
                  char& letter, std::string& code)
{
    int i = 0;
    // With the default table, age 13 passes 7, 9, 11 and 13, so i is 4, the letter 'E' and the
    // code "15". An age equal to a threshold belongs to the class above it; a negative age gets
    // class 'A'.
    while (i < count && thresholds[i] <= age)
        ++i;
    AgeClassCount = count;
    AgeClassCodes = codes;
    letter = char('A' + i);
    code.assign(codes[i], strnlen(codes[i], 2));
}

bool Entrant::AssignAgeClass()
{
    // The group's first character stands alone; an empty group stays empty.
    const std::string first = Group.empty() ? std::string() : Group.substr(0, 1);
    std::string group = first;
    std::string label = first;
    bool known = true;

    // Meet types without age classes keep just the first character and still return true, even
    // with no birth year.
    if (MeetTypeHasAgeClasses(MeetType)) {
        if (BirthYear <= 0) {
            known = false;
        } else {
            // Under 'S' rules a birth from July on counts as one year younger. Born in September
            // 2011, the age is 14 and not 15, which in the default table gives "15" instead of
            // "17".
            int age = kAgeClassYear - BirthYear;
            if (RulesLetter == 'S' && BirthMonth >= 7)
                --age;
            const AgeClassTable& table = AgeClassTableFor(RulesLetter, MeetType);
            char letter = 0;
            std::string code;
            FindAgeClass(age, table.thresholds, table.codes, table.count, letter, code);
            // With first character 'M' and age 13 in the default table, Group becomes "ME" and
            // ClassLabel "M15". Starting from the first character alone means repeated calls do
            // not pile up letters.
            if (!first.empty()) {
                group += letter;
                label += code;
            }
        }
    }
    Group = std::move(group);
    ClassLabel = std::move(label);
    return known;
}

// ---------------------------------------------------------------------------

void ClearMeet()
{
    for (auto& e : EntrantTable)
        e.reset();
    EntrantCount = 0;
    // The saved order points at the entrants just freed, so it must not outlive them.
    SavedEntrantOrder.fill(nullptr);
    for (auto& slot : MeetEvents)
        slot = MeetEvent();
    EventCount = 0;

    CurrentEvent = 0;
    // The slots are assigned in place, so this address stays valid across the clearing.
    CurrentMeetEvent = &MeetEvents[0];
    CurrentKind = 0;
    CurrentRun = 0;
    JudgeCount = JudgeGroup1 = JudgeGroup2 = 0;
    SplitJudging = false;
    UiLanguage = ReportLanguage = 0;

    MeetTitle.clear();
    MeetLocation.clear();
    MeetType = 0;
    RulesLetter = RulesLetters[0];
    SkateboardRules = false;
    DualRandomMode = 0;
    LocationSource = 0;
    CountryVariant = 0;
    ScoreEvent = ScoreRun = 0;
    ShowLogos = false;
    LogoLeftFile.clear();
    LogoRightFile.clear();
    LogoBottomFile.clear();
    LogoScaleLeft = LogoScaleRight = LogoScaleBottom = 0;
    BibsPerSex = BibsPerEvent = false;
    HandTimeFactor = 0.0;
    MeetRand = 0;
    MalesFirst = 0;
    StartAfterRun = 0;
    MogulAirInput = 0;
    DualJudgeRange = 0;
    LiveScoring = false;
    ArchiveOnSave = false;
    AgentOn = false;
    ChangesBeforeSave = 0;
    OldDualSingleEntry = false;
    LastBibs.fill(-1);
    EventFees.fill(0);
    AlternatesEntered = false;
    NextMergeBib = 0;
    BibCheckEvent = -1;
    AgeClassCodes = nullptr;
    AgeClassCount = 0;

    FileVersion = FileVersionMajor = 0;
    MergeMode = false;
    MergeEventMap.fill(-1);
    for (auto& s : FileEventCodes)
        s.clear();
    for (auto& s : FileEventNames)
        s.clear();
    CurrentArchive = nullptr;
    MeetFileBytesRead = 0;
    JumpCheckSkierName.clear();
    KnownLocations.clear();
    KnownOfficialNames.clear();
    ReportLines.Release();
    ReportLineCount = 0;
    StartAfterRun = 0;
    BottomMargin = 0.0;
    AlternateSexes = 0;
    MalesFirst = 0;
}
