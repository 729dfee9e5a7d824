/*
 * Keeps the score list of one event and run: it sorts the entrants, turns each one with a bib into
 * a row of fifteen text cells, and runs entry, undo, search and printing on those rows. Control
 * passes through the globals CurrentEvent, CurrentKind, CurrentRun and the judge groups, so an
 * event is selected and its judge panel set before rows are built. BuildScoreList makes the rows
 * afresh, while RewriteRow and PlaceRowsAgain update them after an entry and note which ones
 * changed. Rows point at entrants by identity, because sorting moves both the table and the rows.
 */
#include "scoring/ScoreListModel.h"

#include "meet/ListCells.h"
#include "meet/SubDates.h"
#include "meet/SubNames.h"
#include "meet/SubNumbers.h"
#include "platform/Agent.h"
#include "platform/Operator.h"
#include "platform/Progress.h"
#include "scoring/AirRecords.h"
#include "scoring/DualBracket.h"
#include "scoring/DualEntryModel.h"
#include "scoring/JudgePanel.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/Ranking.h"
#include "scoring/RunScore.h"
#include "scoring/SpokenScores.h"

#include <algorithm>
#include <utility>

// 0 sorts by bib, 1 by event result, 2 by start order and 3 by run total. SortScoreList turns
// other values into 2, and 2 into 0 when there is no start order to use.
int ScoreSortChoice = 2;
int ScoreListSexChoice = 0;
WindowRect ScoreListRect;
bool CompactScoreLayout = false;

// English fills the first kScoreColumns entries and French the second, so a French caption is
// found at kScoreColumns + column. The accents are single-byte octal escapes, which keeps the
// source independent of its own encoding.
const char* const ScoreGridColumns[2 * kScoreColumns] = {
    "Bib", "Ord", "Name", "", "J1", "J2", "J3", "J4", "J5", "J6", "J7", "Airs", "Run", "Event", "Left",
    "Dos", "Ord", "Nom", "", "J1", "J2", "J3", "J4", "J5", "J6", "J7", "Sauts", "Desc", "\311preuve", "Restant",
};
const int ScoreColumnWidths[kScoreColumns] = {35, 30, 135, 55, 40, 40, 40, 40, 40, 40, 40, 75, 50, 65, 30};
const char* const RunRoundCaptions[2 * 2] = {"Run", "Round", "Descente", "Tour"};
const char* const ScoreSortNames[2 * 3] = {
    "Bib", "Event score", "Runorder",
    "Dossard", "Note de l'\351preuve", "Ordre de d\351part",
};

namespace {

constexpr const char* kSource = "S:\\Scoredlg";
constexpr const char* kDots = "..........";

// Selects the event of the list; an index from the meet file that names no
// event is taken back to the first, so it never reaches the check's Abort.
int EventInRange(int index) { return index >= 0 && index < EventCount ? index : 0; }

// A run kept from another event can lie past this one's limit: with a limit of 2, run 1 stays 1
// and run 3 becomes 0.
int RunInRange(int event, int run)
{
    const int limit = EventRunLimit(event);
    return run >= 0 && run < limit ? run : 0;
}

// Goes by the event's Kind, so it answers false while CKnockoutAsAerials is alive. Callers that
// need the answer during an entry take it beforehand.
bool IsKnockout(const MeetEvent& ev) { return ev.Kind == KindDuals && ev.SubKind == SubKnockout; }

// Messages with an icon and printf arguments.
template <class... Args>
Answer AskIdIcon(int id, Buttons buttons, PromptIcon icon, const Args&... args)
{
    // The arguments must match the printf fields of the resource string in number, order and type.
    // Strings go in as c_str(), since a std::string cannot pass through a printf-style list.
    Prompt p;
    p.id = id;
    p.text = FormatC(LoadResString(id).c_str(), args...);
    p.buttons = buttons;
    p.icon = icon;
    return Prompter().Ask(p);
}

// Chosen over the template when there are no arguments, so the resource text is shown as it is and
// a percent sign in it is not read as a format.
Answer AskIdIcon(int id, Buttons buttons, PromptIcon icon)
{
    Prompt p;
    p.id = id;
    p.text = LoadResString(id);
    p.buttons = buttons;
    p.icon = icon;
    return Prompter().Ask(p);
}

// A Knockout pair is entered as an aerials run: the event is aerials for the
// entry and dual moguls again afterwards, on every path, or the meet would
// be saved with an aerials event.
class CKnockoutAsAerials {
public:
    // The judge panel is set after both kinds have changed, so that it is worked out for aerials.
    // CurrentMeetEvent must stay the same event for the life of this object, since the destructor
    // writes to it again.
    explicit CKnockoutAsAerials(bool active) : m_active(active)
    {
        if (!m_active)
            return;
        CurrentMeetEvent->Kind = KindAerials;
        CurrentKind = KindAerials;
        SetJudgePanel();
    }
    ~CKnockoutAsAerials()
    {
        if (!m_active)
            return;
        // KindDuals can be written back without having been saved, because the object is made
        // active only for a Knockout event, whose kind is dual moguls.
        CurrentMeetEvent->Kind = KindDuals;
        CurrentKind = KindDuals;
        SetJudgePanel();
    }
    // A copy would run the destructor twice and could put the event back to dual moguls in the
    // middle of an entry.
    CKnockoutAsAerials(const CKnockoutAsAerials&) = delete;
    CKnockoutAsAerials& operator=(const CKnockoutAsAerials&) = delete;

private:
    bool m_active;
};

// CurrentRun for the length of a sort.
class CRunForSort {
public:
    // The old run is saved in the initialiser list, before the body overwrites CurrentRun; the
    // destructor puts it back even when the sort throws.
    explicit CRunForSort(int run) : m_was(CurrentRun) { CurrentRun = run; }
    ~CRunForSort() { CurrentRun = m_was; }
    CRunForSort(const CRunForSort&) = delete;
    CRunForSort& operator=(const CRunForSort&) = delete;
private:
    int m_was;
};

} // namespace

// ---------------------------------------------------------------------------
// Rows

ScoreCellFormats ScoreFormatsOf(const MeetEvent& event)
{
    // The four formats are, in order, for a first-group mark, a second-group mark, the run and the
    // event result. A Knockout event takes the aerials set, as its runs are entered as aerials.
    const int kind = IsKnockout(event) ? KindAerials : event.Kind;
    switch (kind) {
    case KindAerials:
        return {"%4.1f", "%4.1f", "%7.2f", "{%7.2f}"};
    case KindAcroSki:
        return {"%4.1f", "%4.1f", "%7.1f", "{%7.1f}"};
    case KindMoguls:
        return {"%4.1f", "%6.2f", "%7.2f", "{%7.2f}"};
    case KindDuals:
        return {"%3.0f", "%3.0f", "%7.0f", "{%7.0f}"};
    case KindHalfpipe:
        if (event.SplitEvent)
            return {"%4.1f", "%4.1f", "%7.1f", "{%7.1f}"};
        return {"%4.0f", "%4.0f", "%7.1f", "{%7.1f}"};
    case KindBigAir:
    case KindFeatures:
        return {"%4.0f", "%4.0f", "%7.1f", "{%7.1f}"};
    default:
        // Training marks are typed with one implied decimal, as big air's
        // are on the entry's scale.
        return {"%4.1f", "%4.1f", "%7.1f", "{%7.1f}"};
    }
}

// Tells a real result of 0 from an initial 0. With Status 0 and Total -1 in each run the answer is
// false; with a Total of 0 in one run it is true. The range from -1.5 to -0.5 stands for -1
// without an exact floating-point comparison.
bool HasEventResult(const Entrant& entrant, int event)
{
    if (entrant.EventResult[size_t(event)] != 0)
        return true;
    // A result of 0 is a real one only beside a run that was scored or given
    // a status; otherwise it is the value the entrant was made with, kept
    // until a run of the event is computed (a skier registered since the
    // last recalculation, or one no qualifying round has ranked yet).
    const int limit = EventRunLimit(event);
    // The second bound keeps the index within this event's own slots when the run limit is larger
    // than kRunsPerEvent; without it the loop would read the next event's runs.
    for (int run = 0; run < limit && run < kRunsPerEvent; ++run) {
        const auto& score = entrant.Scores[size_t(event * kRunsPerEvent + run)];
        if (score && (score->Status != 0 || !(score->Total > -1.5 && score->Total < -0.5)))
            return true;
    }
    return false;
}

// Gives each column a text as wide as its marks can get, which BuildScoreList measures before the
// real rows. Without a current event the samples stay empty, and NoteLongest skips empty cells.
ScoreRowCells ScoreColumnSamples()
{
    ScoreRowCells samples;
    if (!CurrentMeetEvent)
        return samples;
    const MeetEvent& ev = *CurrentMeetEvent;
    const ScoreCellFormats f = ScoreFormatsOf(ev);
    // The field a format prints, every place of it a digit: as wide as any
    // mark, run or result it shows.
    const auto widest = [](const char* format) {
        // Formats 0 and then turns blanks and zeros into 8: a field printed as " 0.0" becomes
        // "88.8".
        std::string text = CellScoreText(format, 0);
        for (char& c : text)
            if (c == ' ' || c == '0')
                c = '8';
        return text;
    };
    const int kind = IsKnockout(ev) ? KindAerials : ev.Kind;
    if (kind == KindMoguls)
        samples[3] = RunTimeText(58.88, 0);
    // The clamps keep both groups together within kMaxJudges, so judge cells cannot run into the
    // columns after them. With groups of 5 and 2, the first takes columns 4 to 8 and the second 9
    // and 10.
    const int g1 = std::clamp(JudgeGroup1, 0, kMaxJudges);
    const int g2 = std::clamp(JudgeGroup2, 0, kMaxJudges - g1);
    for (int j = 0; j < g1; ++j)
        samples[size_t(4 + j)] = widest(f.Judge1);
    for (int j = 0; j < g2; ++j)
        samples[size_t(4 + g1 + j)] = kind == KindMoguls ? FormatAirScores(88, 88) : widest(f.Judge2);
    samples[12] = widest(f.Run);
    if (ev.Kind != KindDuals || IsKnockout(ev))
        samples[13] = widest(f.Event);
    // RunsLeftCell prints at most 2, and a blank when the limit is 9, so one digit is enough here.
    if (EventRunLimit(CurrentEvent) != 9)
        samples[14] = "2";
    return samples;
}

// Counts down from two runs. A run is used up when its Total is above 0 or exactly -2, or its
// Status is -2; one such run gives 2 - 1 = 1. A no-show or ineligible entrant has none left,
// whatever the runs hold.
std::string RunsLeftCell(Entrant& entrant)
{
    const int event = CurrentEvent;
    if (!entrant.Registered[size_t(event)] || EventRunLimit(event) == 9)
        return " ";
    auto done = [](const RunScore& s) { return s.Total > 0 || s.Total == -2.0 || s.Status == -2; };
    int count = 0;
    if (entrant.NoShow[size_t(event)] || entrant.Ineligible[size_t(event)]) {
        count = 2;
    } else {
        count += done(*entrant.ScoreAt(event, 0)) ? 1 : 0;
        count += done(*entrant.ScoreAt(event, 1)) ? 1 : 0;
    }
    return CellIntText(2 - count);
}

// Needs CurrentMeetEvent, CurrentRun and the judge groups to be set for the same event. Cells are
// filled by fixed column number: 0 to 3 identify the entrant and run, 4 to 10 hold judges, 11 the
// airs, 12 the run, 13 the event and 14 the runs left.
ScoreRowCells BuildScoreRow(Entrant& entrant)
{
    const MeetEvent& ev = *CurrentMeetEvent;
    RunScore& score = *entrant.ScoreAt(CurrentEvent, CurrentRun);
    const ScoreCellFormats f = ScoreFormatsOf(ev);
    const bool knockout = IsKnockout(ev);
    const int kind = knockout ? KindAerials : ev.Kind;
    ScoreRowCells cells;

    // With separate bib series for each sex a number alone is ambiguous, so the first letter of
    // the group follows it: bib 12 in a group starting with M shows "12 M". Bib 0 gives an empty
    // cell.
    if (BibsPerSex)
        cells[0] = entrant.Bib == 0 ? std::string()
                                    : std::to_string(entrant.Bib) + " "
                                          + (entrant.Group.empty() ? std::string() : entrant.Group.substr(0, 1));
    else
        cells[0] = CellIntText(entrant.Bib);
    cells[1] = CellIntText(score.Order);
    std::string name = entrant.Name;
    CapitaliseName(name, NameCapitals);
    cells[2] = CellText(name);

    std::string pairLabel;
    // A skier without a place in the round gets no label. In the first round an opponent is
    // required as well; in later rounds the place is enough.
    if (ev.Kind == KindDuals && score.Order != 0 && (CurrentRun > 0 || DualOpponent(entrant, 0)))
        pairLabel = DualPairLabel(entrant, score);
    switch (kind) {
    case KindAerials:
        cells[3] = CellText(score.JumpCodes);
        // The jump codes already fill column 3 in a Knockout event, so the pair label replaces the
        // start order in column 1.
        if (knockout)
            cells[1] = CellText(pairLabel);
        break;
    case KindMoguls:
        // A run without a time shows the list's "--", not the time's
        // status code.
        cells[3] = CellText(score.TimeOrJump > 0 ? RunTimeText(score.TimeOrJump, 0) : std::string());
        cells[11] = CellText(score.JumpCodes);
        break;
    case KindDuals:
        cells[3] = CellText(pairLabel);
        break;
    default:
        cells[3] = kDots;
        break;
    }

    const int g1 = std::clamp(JudgeGroup1, 0, kMaxJudges);
    const int g2 = std::clamp(JudgeGroup2, 0, kMaxJudges - g1);
    for (int j = 0; j < g1; ++j)
        cells[size_t(4 + j)] = CellScoreText(f.Judge1, score.JudgeValues[size_t(j)]);
    // Recalculating gives a moguls air judge the points of no jumps, 0, also
    // on a run nobody has scored yet: such a run shows "--" there, as in
    // every other judge's cell, before a save and after the meet is read.
    const bool unscored = score.Status == 0 && score.Total > -1.5 && score.Total < -0.5;
    // Second-group cells follow directly after the first group. An air score text, where there is
    // one, takes precedence over the plain mark; j == 1 asks for the second air judge.
    for (int j = 0; j < g2; ++j) {
        std::string air = AirScoreText(j == 1, score);
        const double value = score.JudgeValues[size_t(g1 + j)];
        if (air.empty() && kind == KindMoguls && unscored && value <= 0)
            air = CellText(std::string());
        cells[size_t(4 + g1 + j)] = air.empty() ? CellScoreText(f.Judge2, value) : air;
    }
    // Judge columns beyond the panel get a blank, the same range that HiddenScoreColumns hides.
    for (int c = 4 + g1 + g2; c <= 10; ++c)
        cells[size_t(c)] = " ";

    cells[12] = CellScoreStatusText(f.Run, score.Total, score.Status);
    // Plain dual moguls leave this cell empty, as they show no event result; a Knockout event does
    // show one.
    if (ev.Kind != KindDuals || knockout)
        cells[13] = HasEventResult(entrant, CurrentEvent)
                        ? CellScoreText(f.Event, entrant.EventResult[size_t(CurrentEvent)])
                        : CellText(std::string());
    cells[14] = RunsLeftCell(entrant);
    return cells;
}

// Works from the current kind and panel, so it must be asked again after either changes. Outside
// an entry a Knockout event counts as dual moguls here, which keeps column 3 visible for its jump
// codes.
std::array<bool, kScoreColumns> HiddenScoreColumns()
{
    std::array<bool, kScoreColumns> hidden{};
    const int g1 = std::clamp(JudgeGroup1, 0, kMaxJudges);
    const int g2 = std::clamp(JudgeGroup2, 0, kMaxJudges - g1);
    for (int c = 4 + g1 + g2; c <= 10; ++c)
        hidden[size_t(c)] = true;
    switch (CurrentKind) {
    case KindAcroSki:
    case KindBigAir:
    case KindHalfpipe:
    case KindFeatures:
    case KindTraining:
        hidden[3] = true;
        break;
    case KindMoguls:
        hidden[3] = RulesLetter == 'R';
        break;
    default:
        break;
    }
    // BuildScoreRow fills column 11 for moguls only.
    hidden[11] = CurrentKind != KindMoguls;
    return hidden;
}

// 0 means runs and 1 means rounds. Dual moguls always have rounds; moguls and aerials have them
// when the event's RunRule is 2.
int RunRoundCaptionIndex()
{
    if (CurrentKind == KindDuals)
        return 1;
    if ((CurrentKind == KindMoguls || CurrentKind == KindAerials) && CurrentMeetEvent
        && CurrentMeetEvent->RunRule == 2)
        return 1;
    return 0;
}

void SortScoreList()
{
    const int method = RunOrderMethodOf(*CurrentMeetEvent, CurrentRun);
    // For methods 2 to 5 start order is the first sort key, so the sexes may be mixed; for other
    // methods the list is grouped by sex first.
    const int runKey = method >= 2 && method <= 5 ? SortByStartOrder : SortBySex;
    switch (ScoreSortChoice) {
    case 0:
        SortEntrants(SortByBibToo, 0, 1, 0);
        return;
    case 1:
        SortEntrants(SortBySex, SortByResult, 1, 0);
        return;
    case 3:
        SortEntrants(SortBySex, SortByRunTotal, 1, 0);
        return;
    default:
        break;
    }
    ScoreSortChoice = 2;
    if (CurrentKind == KindDuals) {
        SortEntrants(runKey, SortByStartOrder, 1, 0);
        return;
    }
    const auto& methods = CurrentMeetEvent->RunOrderMethods;
    int run = CurrentRun;
    // A later run without an order method of its own is listed in the order of the first run.
    if (run > 0 && methods[size_t(run)] == 0)
        run = 0;
    // With no order method for the first run either, the list falls back to bibs. The stored
    // choice changes too, so a later click on the order column counts as a new choice and is tried
    // again.
    if (run == 0 && methods[0] == 0) {
        ScoreSortChoice = 0;
        SortEntrants(SortByBibToo, 0, 1, 0);
        return;
    }
    // The sort works on CurrentRun, which may differ from the run chosen above, so it is switched
    // just for this call.
    CRunForSort use(run);
    SortEntrants(runKey, SortByStartOrder, 1, 0);
}

// Moves a known bib to the front, or drops the last one to make room for a new one. With 7, 5, 3
// in the list, noting 5 gives 5, 7, 3, and noting 9 gives 9, 7, 5.
void NoteLastBib(int bib)
{
    auto at = std::find(LastBibs.begin(), LastBibs.end(), bib);
    if (at == LastBibs.end())
        at = LastBibs.end() - 1;
    std::rotate(LastBibs.begin(), at, at + 1);
    LastBibs[0] = bib;
}

// Compares addresses only and never reads the entrant, so it can be asked about a pointer whose
// entrant may have been deleted.
int IndexOfEntrant(const Entrant* entrant)
{
    if (!entrant)
        return -1;
    for (int i = 0; i < EntrantCount; ++i)
        if (EntrantTable[size_t(i)].get() == entrant)
            return i;
    return -1;
}

// Reads the leading digits and stops at the first other character: "12 M" gives 12 and "M" gives
// 0.
int FindBibNumber(std::string_view text)
{
    int bib = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        // Once the number has nine digits further ones are ignored, so it stays at or below
        // 999999999 and cannot overflow an int.
        if (bib < 100000000)
            bib = bib * 10 + (c - '0');
    }
    return bib;
}

void WarnShortDualRounds()
{
    if (CurrentKind != KindDuals || CurrentRun <= 0 || CurrentRun >= kRunsPerEvent)
        return;
    const MeetEvent& ev = *CurrentMeetEvent;
    for (int sex = 0; sex < 2; ++sex) {
        const int pairs = (sex ? ev.DualPairsM : ev.DualPairsF)[size_t(CurrentRun)];
        const int skiers = (sex ? ev.DualRoundSkiersM : ev.DualRoundSkiersF)[size_t(CurrentRun)];
        // A round of 8 pairs needs 16 skiers, so 14 brings the message. The first round is not
        // checked, and each sex can bring a message of its own.
        if (skiers < 2 * pairs)
            AskIdIcon(359, Buttons::Ok, PromptIcon::Information, LoadResString(sex ? 42 : 41).c_str(),
                      CurrentRun + 1, skiers, 2 * pairs);
    }
}

// ---------------------------------------------------------------------------
// The model

void CScoreListModel::Open()
{
    AgentInit();
    // Brought into range before it is used as an index, since the stored value may name an event
    // that no longer exists.
    ScoreEvent = EventInRange(ScoreEvent);
    if (!IsEventToday(ScoreEvent)) {
        int today = -1;
        for (int e = 0; e < EventCount && today < 0; ++e)
            if (IsEventToday(e))
                today = e;
        if (today >= 0) {
            ScoreEvent = today;
            ScoreRun = 0;
            AskId(237);
        } else {
            AskId(238);
        }
    }
    m_bibNotFound = false;
    // The event comes first, then the run within its limit, then the panel, because building the
    // rows reads all three.
    SetCurrentEvent(ScoreEvent, kSource, __LINE__);
    ScoreRun = RunInRange(ScoreEvent, ScoreRun);
    CurrentRun = ScoreRun;
    SetJudgePanel();
    BuildScoreList();
    m_undoEnabled = false;
    m_undo.Clear();
    // Opening forgets the leader board, so a board has to be attached after this call.
    m_leader = nullptr;
    m_lastSex = 0;
    LeaderBoardRow = 100;
    WarnShortDualRounds();
}

void CScoreListModel::AttachLeaderBoard(CLeaderModel* board)
{
    m_leader = board;
    if (m_leader)
        m_leader->UpdateLeaderBoard(' ', -1);
}

void CScoreListModel::ShowLastBibsOnLeaderBoard()
{
    if (!m_leader)
        return;
    // Goes from the oldest bib to the newest, so the latest entry is the last one shown on the
    // board. Entries without a bib are skipped.
    for (int k = int(LastBibs.size()) - 1; k >= 0; --k) {
        const int bib = LastBibs[size_t(k)];
        if (bib <= 0)
            continue;
        for (int i = 0; i < EntrantCount; ++i) {
            if (EntrantTable[size_t(i)]->Bib == bib) {
                m_leader->ShowLeaderChange(*EntrantTable[size_t(i)]);
                break;
            }
        }
    }
}

// A snapshot of values the row is built from; PlaceRowsAgain rebuilds a row only when it differs.
// Other marks that lead to the same total do not show here, which is why the entrant just entered
// is also rewritten through RewriteRow.
CScoreListModel::RowState CScoreListModel::StateOf(Entrant& entrant)
{
    RowState state;
    const RunScore& score = *entrant.ScoreAt(CurrentEvent, CurrentRun);
    state.Total = score.Total;
    state.Status = score.Status;
    state.Order = score.Order;
    // The "Left" cell counts the first two runs.
    for (int run = 0; run < 2; ++run)
        if (const auto& r = std::as_const(entrant.Scores)[size_t(CurrentEvent * kRunsPerEvent + run)])
            state.FirstRuns[run] = r->Total + r->Status * 1000.0;
    // Total and status of each of the first two runs are packed into one number: a total of 25.5
    // with status 1 gives 1025.5.
    state.Result = entrant.EventResult[size_t(CurrentEvent)];
    return state;
}

CScoreListModel::Row CScoreListModel::MakeRow(Entrant& entrant)
{
    Row row{&entrant, BuildScoreRow(entrant), {}};
    row.State = StateOf(entrant);
    NoteLongest(row.Cells);
    return row;
}

// Set this before the list is built. Widths already noted are not measured again, and until a
// measure is set they are counted in characters.
void CScoreListModel::SetTextMeasure(std::function<int(const std::string&)> measure)
{
    m_measure = std::move(measure);
}

int CScoreListModel::Measure(const std::string& text) const
{
    return m_measure ? m_measure(text) : int(text.size());
}

// Widths only grow here; BuildScoreList is what starts them again. A cell equal to the longest
// text is skipped before measuring, which saves a call for repeated values.
void CScoreListModel::NoteLongest(const ScoreRowCells& cells)
{
    for (int c = 0; c < kScoreColumns; ++c) {
        const std::string& cell = cells[size_t(c)];
        if (cell.empty() || cell == m_longest[size_t(c)])
            continue;
        const int width = Measure(cell);
        if (width > m_longestWidth[size_t(c)]) {
            m_longest[size_t(c)] = cell;
            m_longestWidth[size_t(c)] = width;
            m_longer = true;
        }
    }
}

// Reading the flag also clears it, so each widening is reported once.
bool CScoreListModel::TakeLongerCells()
{
    const bool longer = m_longer;
    m_longer = false;
    return longer;
}

void CScoreListModel::BuildScoreList()
{
    CBusyScope busy;
    // The selection is remembered as an entrant, not a row number, since the sort below gives the
    // rows new numbers.
    const Entrant* selected = RowEntrant(m_selected);
    if (CurrentKind == KindDuals)
        DualAdvanceAll();
    // Rows are made in EntrantTable order, so the table must be sorted first.
    SortScoreList();
    SaveEntrantOrder();
    m_rows.clear();
    // Room for every row at once: growing moved every row's fifteen cells
    // again at each doubling.
    m_rows.reserve(size_t(std::max(EntrantCount, 0)));
    m_changed.clear();
    // The columns start as wide as any mark typed later will need, so that
    // an entry does not widen them past the window.
    m_longest = {};
    m_longestWidth = {};
    NoteLongest(ScoreColumnSamples());
    const std::string progress = LoadResString(241);
    for (int i = 0; i < EntrantCount; ++i) {
        ShowStepProgress(i, EntrantCount, progress);
        Entrant& e = *EntrantTable[size_t(i)];
        e.TableIndex = i;
        // An entrant without a bib gets no row, and ListRow -1 records that. Row numbers and table
        // indexes therefore drift apart and must not be exchanged.
        if (e.Bib == 0) {
            e.ListRow = -1;
            continue;
        }
        e.ListRow = int(m_rows.size());
        m_rows.push_back(MakeRow(e));
    }
    // The widths found during a full build are the starting widths, not a growth to report.
    m_longer = false;
    m_selected = RowOfEntrant(selected);
    ++m_listVersion;
}

bool CScoreListModel::RankedByResults() const { return ScoreSortChoice == 1 && CurrentKind != KindDuals; }

// Brings the list up to date after an entry without formatting every row again: rows whose state
// is unchanged are moved over as they are. Only sorting by event result or run total sorts the
// table again; with the other choices the rows keep their order.
void CScoreListModel::PlaceRowsAgain()
{
    // A dual round advances the bracket with the list: rows change all over.
    if (CurrentKind == KindDuals) {
        BuildScoreList();
        return;
    }
    const Entrant* selected = RowEntrant(m_selected);
    const bool sorted = ScoreSortChoice == 1 || ScoreSortChoice == 3;
    if (sorted) {
        SortScoreList();
        SaveEntrantOrder();
    }
    std::vector<Row> before;
    before.swap(m_rows);
    m_rows.reserve(before.size());
    bool sameRows = true;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        e.TableIndex = i;
        if (e.Bib == 0) {
            sameRows = sameRows && e.ListRow < 0;
            e.ListRow = -1;
            continue;
        }
        const int row = int(m_rows.size());
        const int was = e.ListRow;
        // ListRow is a noted number that can be out of date, so the old row is reused only if it
        // really belongs to this entrant.
        if (was >= 0 && was < int(before.size()) && before[size_t(was)].Who == &e) {
            Row& kept = before[size_t(was)];
            if (!(kept.State == StateOf(e))) {
                const ScoreRowCells cells = BuildScoreRow(e);
                // Column 0 is written when the row is made, never by an update.
                for (int c = 1; c < kScoreColumns; ++c)
                    kept.Cells[size_t(c)] = cells[size_t(c)];
                kept.State = StateOf(e);
                NoteLongest(kept.Cells);
                m_changed.push_back(row);
            } else if (was != row) {
                // The text is the same but the row now stands elsewhere, so its new position has
                // to be drawn again.
                m_changed.push_back(row);
            }
            m_rows.push_back(std::move(kept));
        } else {
            sameRows = false;
            m_rows.push_back(MakeRow(e));
        }
        e.ListRow = row;
    }
    // Moving rows out leaves the size of the old vector as it was, so the comparison also finds an
    // entrant who has left the table. Version changes mean a different set of rows; mere changes
    // of order go through m_changed.
    if (!sameRows || m_rows.size() != before.size())
        ++m_listVersion;
    m_selected = RowOfEntrant(selected);
}

// Gives null for a row number out of range and for a row whose entrant has left the table, so
// callers need only this one test.
Entrant* CScoreListModel::RowEntrant(int row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return nullptr;
    // A row outlives nothing: an entrant no longer in the table has no row.
    Entrant* who = m_rows[size_t(row)].Who;
    return IndexOfEntrant(who) >= 0 ? who : nullptr;
}

int CScoreListModel::RowOfEntrant(const Entrant* entrant) const
{
    if (!entrant)
        return -1;
    // Tries the noted row first and searches all rows only when the note is out of date. The
    // entrant is read here, so the pointer must be to one that still exists.
    const int noted = entrant->ListRow;
    if (noted >= 0 && noted < int(m_rows.size()) && m_rows[size_t(noted)].Who == entrant)
        return noted;
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].Who == entrant)
            return int(r);
    return -1;
}

// Hands over the changes and empties the list. One entry can note the same row in both RewriteRow
// and PlaceRowsAgain, so duplicates are removed after sorting, which std::unique needs.
std::vector<int> CScoreListModel::TakeChangedRows()
{
    std::vector<int> out;
    out.swap(m_changed);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void CScoreListModel::RewriteRow(const Entrant* entrant)
{
    const int row = RowOfEntrant(entrant);
    if (row < 0 || IndexOfEntrant(entrant) < 0)
        return;
    Row& r = m_rows[size_t(row)];
    const ScoreRowCells cells = BuildScoreRow(*r.Who);
    // Column 0 is written when the row is made, never by an update.
    for (int c = 1; c < kScoreColumns; ++c)
        r.Cells[size_t(c)] = cells[size_t(c)];
    r.State = StateOf(*r.Who);
    NoteLongest(r.Cells);
    m_changed.push_back(row);
}

void CScoreListModel::SpeakRow(int row)
{
    if (row >= 0 && row < RowCount())
        SpeakScores(m_rows[size_t(row)].Cells);
}

std::vector<std::string> CScoreListModel::EventTitles() const
{
    std::vector<std::string> titles;
    for (int e = 0; e < EventCount; ++e)
        titles.push_back(MeetEvents[size_t(e)].Title);
    return titles;
}

int CScoreListModel::RunCount() const { return EventRunLimit(CurrentEvent); }

std::string CScoreListModel::RunCaption() const
{
    return RunRoundCaptions[(UiLanguage == 1 ? 2 : 0) + RunRoundCaptionIndex()];
}

// ---------------------------------------------------------------------------
// Commands

void CScoreListModel::FindBib(std::string_view text, int sexChoice)
{
    // Empty text leaves the selection and the not-found mark as they were.
    if (text.empty())
        return;
    const int bib = FindBibNumber(text);
    const char sex = sexChoice ? 'M' : 'F';
    // Bib 0 is no bib: an entrant without one has no row, and finding it
    // would leave Enter on the row focused before.
    if (bib > 0) {
        for (int r = 0; r < RowCount(); ++r) {
            const Entrant* e = m_rows[size_t(r)].Who;
            // The sex matters only when each sex has its own bib series; otherwise the number
            // alone decides.
            if (e->Bib == bib && (!BibsPerSex || e->Sex == sex)) {
                m_selected = r;
                m_bibNotFound = false;
                return;
            }
        }
    }
    // The first row is selected even though nothing matched, so the mark is needed: it makes
    // EnterPressed refuse instead of opening that row's scores.
    m_selected = RowCount() > 0 ? 0 : -1;
    m_bibNotFound = true;
}

void CScoreListModel::EnterPressed()
{
    if (m_bibNotFound) {
        m_host.Beep();
        AskId(239);
        return;
    }
    if (!RowEntrant(m_selected)) {
        AskId(5);
        return;
    }
    EnterScoresForRow(m_selected, 0);
}

void CScoreListModel::RowActivated(int row)
{
    // Picking a row directly overrides an earlier failed search.
    m_bibNotFound = false;
    if (!RowEntrant(row)) {
        AskId(5);
        return;
    }
    m_selected = row;
    EnterScoresForRow(row, 0);
}

// Only the bib, order and event columns sort; clicks on others, or on the column already in use,
// do nothing.
void CScoreListModel::HeaderClicked(int column)
{
    int choice = -1;
    if (column == 0)
        choice = 0;
    else if (column == 1)
        choice = 2;
    else if (column == 13)
        choice = 1;
    if (choice < 0 || choice == ScoreSortChoice)
        return;
    ScoreSortChoice = choice;
    BuildScoreList();
}

bool CScoreListModel::ChooseEvent(int index)
{
    if (!IsEventToday(index) && AskId(242, Buttons::OkCancel, PromptIcon::None, Answer::Cancel) != Answer::Ok)
        return false;
    SelectEvent(index);
    return true;
}

// Changing the event goes back to its first run, as the old run number may not exist there. The
// panel is set before the list is built because the judge columns depend on it.
void CScoreListModel::SelectEvent(int index)
{
    SetCurrentEvent(index, kSource, __LINE__);
    ScoreEvent = index;
    SetJudgePanel();
    ScoreRun = 0;
    CurrentRun = 0;
    BuildScoreList();
    if (m_leader)
        m_leader->UpdateLeaderBoard(' ', -1);
    MarkModified();
}

void CScoreListModel::ChooseRun(int run)
{
    RunChosen(run);
}

void CScoreListModel::RunChosen(int run)
{
    CurrentRun = RunInRange(CurrentEvent, run);
    ScoreRun = CurrentRun;
    BuildScoreList();
    MarkModified();
    WarnShortDualRounds();
}

void CScoreListModel::ChooseSort(int choice)
{
    ScoreSortChoice = choice;
    BuildScoreList();
}

// Offers the dual events the entrant is registered in, one at a time. No moves on to the next,
// while Cancel, or running out of events, gives false. On Yes the event and panel are set but the
// rows are not; the caller rebuilds them.
bool CScoreListModel::SwitchToRegisteredDualEvent(Entrant& entrant)
{
    for (int e = 0; e < EventCount; ++e) {
        if (MeetEvents[size_t(e)].Kind != KindDuals || !entrant.Registered[size_t(e)])
            continue;
        const Answer a = AskIdIcon(361, Buttons::YesNoCancel, PromptIcon::Question,
                                   MeetEvents[size_t(e)].Title.c_str());
        if (a == Answer::No)
            continue;
        if (a != Answer::Yes)
            return false;
        SetCurrentEvent(e, kSource, __LINE__);
        ScoreEvent = e;
        SetJudgePanel();
        return true;
    }
    return false;
}

// Runs one entry in stages: make sure the entrant is registered, confirm overwriting a score,
// settle the dual round, open the entry, then update rows, board and speech. False means nothing
// was stored, though the event or run shown may have changed on the way.
bool CScoreListModel::EnterScoresForRow(int row, int focusItem)
{
    Entrant* who = RowEntrant(row);
    if (!who)
        return false;
    m_lastSex = who->Sex == 'M' ? 1 : 0;

    bool switchedEvent = false;
    // Loops because one pass may not be enough: the form can be accepted with the entrant still
    // not registered in this event.
    while (!who->Registered[size_t(CurrentEvent)]) {
        if (CurrentKind == KindDuals) {
            if (!SwitchToRegisteredDualEvent(*who))
                return false;
            SelectEvent(CurrentEvent);
            // Selecting the event has rebuilt the list, so the row number passed in no longer
            // applies.
            m_selected = RowOfEntrant(who);
            switchedEvent = true;
            continue;
        }
        if (AskIdIcon(21, Buttons::OkCancel, PromptIcon::None) != Answer::Ok)
            return false;
        CEntryUndo before;
        before.Keep(*who);
        if (!m_host.EditEntrant(IndexOfEntrant(who), 4 + CurrentEvent))
            return false;
        m_undo = std::move(before);
        MarkModified();
        // The form may have removed the entrant, so this is checked before the loop reads the
        // entrant again.
        if (IndexOfEntrant(who) < 0)
            return false;
    }

    // From here the former entry can no longer be undone, even if this one is cancelled; only a
    // stored entry turns undo on again.
    m_undoEnabled = false;
    RunScore* score = who->ScoreAt(CurrentEvent, CurrentRun);
    if (score->Total > 0) {
        m_host.Beep();
        if (AskId(240, Buttons::YesNo, PromptIcon::Question, Answer::No) != Answer::Yes)
            return false;
    }

    if (CurrentKind == KindDuals) {
        const int rounds = who->Sex == 'M' ? CurrentMeetEvent->DualRoundsM : CurrentMeetEvent->DualRoundsF;
        int last = -1;
        // Searches back for the latest round in which the skier has an opponent. With four rounds
        // and opponents in the first two, last is 1 and the messages say round 2.
        for (int r = std::min(rounds, kRunsPerEvent) - 1; r >= 0 && last < 0; --r)
            if (DualOpponent(*who, r))
                last = r;
        if (last < 0) {
            AskId(246);
            return false;
        }
        if (CurrentRun != last) {
            bool change = switchedEvent;
            if (!change) {
                const int id = CurrentRun > last ? (score->Order > 0 ? 364 : 362) : 363;
                change = AskIdIcon(id, Buttons::YesNo, PromptIcon::Question, last + 1) == Answer::Yes;
                // Declining is accepted for a round before the last one, which can still be
                // corrected. Past the last one there is no opponent, so the entry ends.
                if (!change && CurrentRun > last)
                    return false;
            }
            if (change) {
                const int firstOrder = score->Order;
                RunChosen(last);
                m_selected = RowOfEntrant(who);
                // A skier who had a place in the round left behind gets the change of round only;
                // the scores must then be opened again.
                if (firstOrder > 0)
                    return false;
                // The old pointer belongs to the round just left.
                score = who->ScoreAt(CurrentEvent, CurrentRun);
            }
        }
    }

    AgentPlay("Write");

    CEntryUndo pending;
    // The copies are taken once event and run are final, because for a dual they include the
    // opponent of the current run, and before the dialog can change anything.
    pending.KeepForEntry(*who);
    int stored = 0;
    {
        const bool knockout = IsKnockout(*CurrentMeetEvent);
        CKnockoutAsAerials asAerials(knockout);
        const int index = IndexOfEntrant(who);
        // A Knockout event has the aerials kind at this point, so it goes to the single entry
        // whatever OldDualSingleEntry says.
        if (CurrentKind == KindDuals && !OldDualSingleEntry)
            stored = EnterDualScores(index);
        else
            stored = EnterEntrantScores(index, focusItem);
    }
    // Runs after the block has made the event dual moguls again, so the run is computed under its
    // own kind. It is done for a cancelled entry too.
    if (IsKnockout(*CurrentMeetEvent))
        ComputeRunScore(*who, *score);
    if (!stored)
        return false;

    NoteLastBib(who->Bib);
    m_undo = std::move(pending);
    m_undoEnabled = true;
    RewriteRow(who);
    // Sorted by results, the list ranks the event when it places its rows
    // again: the board then reads that order instead of sorting the whole
    // table once more.
    const bool ranked = RankedByResults();
    // When the list is not ranked by results, board and speech can follow at once. When it is,
    // they wait until PlaceRowsAgain has sorted the table.
    if (!ranked) {
        if (m_leader)
            m_leader->ShowLeaderChange(*who);
        SpeakRow(RowOfEntrant(who));
    }

    if (CurrentKind == KindDuals) {
        if (Entrant* opponent = DualOpponent(*who, CurrentRun)) {
            RewriteRow(opponent);
            SpeakRow(RowOfEntrant(opponent));
        }
        if (score->Status == StatusDidNotFinish)
            BuildScoreList();
    }
    // The entry may move the entrant and change others' results.
    PlaceRowsAgain();
    if (ranked) {
        if (m_leader)
            m_leader->ShowRankedLeaderChange(*who);
        SpeakRow(RowOfEntrant(who));
    }
    m_selected = RowOfEntrant(who);
    MarkModified();
    return true;
}

void CScoreListModel::Undo()
{
    if (!m_undoEnabled || m_undo.Empty())
        return;
    if (AskIdIcon(243, Buttons::OkCancel, PromptIcon::Question, m_undo.Bib()) != Answer::Ok)
        return;
    // Restore drops the kept copies, so the entrants they belong to are collected first.
    const std::vector<Entrant*> targets = m_undo.Targets();
    m_undo.Restore();
    m_undoEnabled = false;
    // The entrant was deleted meanwhile: its copy goes nowhere.
    if (targets.empty())
        return;
    for (Entrant* e : targets)
        RewriteRow(e);
    PlaceRowsAgain();
    if (ScoreSortChoice == 1 || ScoreSortChoice == 3)
        m_selected = RowOfEntrant(targets.front());
    if (m_leader) {
        if (RankedByResults())
            m_leader->ShowRankedLeaderChange(*targets.front());
        else
            m_leader->ShowLeaderChange(*targets.front());
    }
    MarkModified();
}

void CScoreListModel::Register()
{
    Entrant* who = RowEntrant(m_selected);
    if (!who) {
        AskId(5);
        return;
    }
    CEntryUndo before;
    before.Keep(*who);
    if (m_host.EditEntrant(IndexOfEntrant(who), 4 + CurrentEvent)) {
        m_undo = std::move(before);
        MarkModified();
    }
    RewriteRow(who);
}

void CScoreListModel::Say()
{
    // Asking for speech turns the agent on, and it stays on afterwards.
    AgentOn = true;
    if (!RowEntrant(m_selected)) {
        AskId(245);
        return;
    }
    if (CurrentKind == KindAerials) {
        const std::string& cell = m_rows[size_t(m_selected)].Cells[3];
        // Its check message shows when the code breaks a rule.
        std::string code = cell == "--" ? std::string() : cell;
        JumpCodeIndex(code, true);
    }
    LeaderBoardRow = 100;
    SpeakRow(m_selected);
}

void CScoreListModel::Options()
{
    // Choosing the same event again applies the changed options through the usual path. This also
    // goes back to the first run and asks again if the event is not today.
    if (m_host.OpenMeetAdvancedPage())
        ChooseEvent(CurrentEvent);
}

void CScoreListModel::Watch()
{
    m_host.OpenEventAdvancedPage();
    // The event options may change the judges or their split: the entries
    // that follow must use the event's panel as it is now.
    SetCurrentEvent(EventInRange(ScoreEvent), kSource, __LINE__);
    SetJudgePanel();
    // Unlike a change of event, this keeps the run on show if the changed event still has it.
    CurrentRun = RunInRange(CurrentEvent, CurrentRun);
    ScoreRun = CurrentRun;
    BuildScoreList();
    if (m_leader)
        m_leader->UpdateLeaderBoard(LeaderBoardSex, -1);
}

void CScoreListModel::FastPrint(bool preview)
{
    const Entrant* focused = RowEntrant(m_selected);
    // Event and run are saved before printing and put back afterwards, followed by the panel, so
    // the list returns to what the operator was looking at.
    const int event = CurrentEvent;
    const int run = CurrentRun;
    m_host.FastPrint(m_lastSex, preview);
    // The print may have selected another event and run and sorted the
    // table: the list is rebuilt for the event and run it showed.
    SetCurrentEvent(event, kSource, __LINE__);
    SetJudgePanel();
    CurrentRun = run;
    BuildScoreList();
    m_selected = RowOfEntrant(focused);
}

void CScoreListModel::Close(int sexChoice)
{
    ScoreListSexChoice = sexChoice ? 1 : 0;
    // The pointer is cleared after closing, so later calls find no board and skip it.
    if (m_leader) {
        m_leader->Close();
        m_leader = nullptr;
    }
    LeaderBoardRow = 100;
}
