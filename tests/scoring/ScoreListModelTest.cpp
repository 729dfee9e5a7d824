// The score list: the cells of a row for each kind, the "Left" column, the
// hidden columns, the sort choices with their fall-back, the last bibs, the
// bib search, and the whole path of an entry picked from the list (the
// registration check, the revise question, the dual round, the entry, the
// row, the places, the leader board, the speech, Undo, the modified flag),
// with a scripted operator and a scripted entry dialog.

#include "scoring/ScoreListModel.h"

#include "meet/SubDates.h"
#include "platform/Agent.h"
#include "platform/Speech.h"
#include "scoring/AirRecords.h"
#include "scoring/DualBracket.h"
#include "scoring/JudgePanel.h"
#include "scoring/Ranking.h"
#include "scoring/Recalc.h"
#include "scoring/RunScore.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Stands in for the entry dialog. A test queues steps with Add, and each showing of the dialog
// plays the next one in order. The step acts as the operator on the entry model, and its result
// becomes the result of Run: true for an accepted entry, false for a cancelled one.
class CScriptedEntryView final : public IScoreEntryView {
public:
    using Step = std::function<bool(CScoreEntryModel&)>;
    void Add(Step step) { m_steps.push_back(std::move(step)); }
    bool Run(CScoreEntryModel& model) override
    {
        // The model is initialised before the step types into it, and the entrant is noted before
        // the script is checked, so Entrants also records a showing that had no step left.
        model.InitDialog();
        Entrants.push_back(model.EntrantOf());
        // ADD_FAILURE marks the test as failed without leaving the function, so the false below
        // lets the list finish its command as if the operator had cancelled.
        if (m_next >= m_steps.size()) {
            ADD_FAILURE() << "the entry dialog was shown more often than scripted";
            return false;
        }
        // The index moves on before the step is called, so a step that throws still counts as
        // shown and is not played again.
        return m_steps[m_next++](model);
    }
    // Counts the steps played. A showing beyond the script adds to Entrants but not to this
    // number.
    size_t Shown() const { return m_next; }
    std::vector<Entrant*> Entrants;

private:
    std::vector<Step> m_steps;
    size_t m_next = 0;
};

// Stands in for the window around the list. It counts or records what the list asks for, and the
// function members let a test change the meet in the middle of a command, as a real dialog or
// print job would. A question whose function is not set answers false.
class CFakeHost final : public IScoreListHost {
public:
    void MarkModified() override { ++Modified; }
    bool OpenMeetAdvancedPage() override { return MeetOptions ? MeetOptions() : false; }
    bool OpenEventAdvancedPage() override { return EventOptions ? EventOptions() : false; }
    bool EditEntrant(int index, int focusField) override
    {
        // The call is recorded before the hook runs, as table index and focus field, so a test can
        // check which form was asked for whatever the hook then does.
        Edits.push_back({index, focusField});
        return Edit ? Edit(index) : false;
    }
    void FastPrint(int sex, bool preview) override
    {
        Prints.push_back({sex, preview});
        if (Print)
            Print();
    }
    void OpenCalculator() override { ++Calculators; }
    void Beep() override { ++Beeps; }

    int Modified = 0;
    int Beeps = 0;
    int Calculators = 0;
    std::function<bool()> MeetOptions;
    std::function<bool()> EventOptions;
    std::function<bool(int)> Edit;
    std::function<void()> Print;
    std::vector<std::pair<int, int>> Edits;
    std::vector<std::pair<int, bool>> Prints;
};

// Keeps the texts instead of speaking them. Speak returns the number of texts so far, so the first
// call gives 1 and the results never repeat within a test.
class CFakeSpeech final : public ISpeechBackend {
public:
    int Start() override { return 0; }
    int SetVoice(const std::string&) override { return 0; }
    int Speak(const std::string& utf8) override
    {
        Spoken.push_back(utf8);
        return int(Spoken.size());
    }
    void Stop() override {}
    std::vector<std::string> Spoken;
};

// No window sends focus changes here, so the helper reports the loss of focus itself, after the
// text is set, in the order an operator leaving the field would cause.
void Type(CScoreEntryModel& m, int slot, const std::string& text)
{
    m.SetText(ScoreEntryJudgeEdits[slot], text);
    m.JudgeLostFocus(slot);
}

// Types the marks (and for aerials the code "bLF") and presses OK.
CScriptedEntryView::Step Marks(std::vector<std::string> marks)
{
    // The marks are captured by value because the step is played later, when the list opens the
    // entry, long after the argument of this function is gone.
    return [marks](CScoreEntryModel& m) {
        // The kind is read when the step is played, not when it is made, so it is the kind the
        // list has selected for the entry that decides whether a jump code is typed.
        if (CurrentKind == KindAerials) {
            m.SetText(IDC_SE_TIME, "bLF");
            m.TimeLostFocus();
        }
        for (size_t s = 0; s < marks.size(); ++s)
            Type(m, int(s), marks[s]);
        return m.OkClicked();
    };
}

// The scoring code works on global state, so the fixture sets the globals these tests depend on
// before each test and puts most of them back afterwards. The tests then build a meet, open the
// list and drive it through the calls a window would make.
class ScoreListTest : public MeetFixture {
protected:
    ScoreListTest()
        : m_clock(2027, 3, 14), m_useClock(m_clock), m_useView(m_view), m_useSpeech(m_speech), m_list(m_host)
    {
        ResetScoreEntryState();
        DecimalHintPending = false;
        SingleJumpHintPending = false;
        FillPlacePointsTable();
        ClearDualFinalists();
        AskIneligibleSkiers = false;
        // The sort choices, as the tests below show, are 0 for bib, 1 for event result and 2 for
        // run order.
        ScoreSortChoice = 2;
        // 100 is the resting value, with no place marked: opening the list leaves it there and Say
        // puts it back, while an entry sets the place reached, such as 2 for second.
        LeaderBoardRow = 100;
        LeaderBoardSex = 'F';
        AgentOn = false;
        AgentLoaded = false;
        BibsPerSex = false;
    }
    // The globals outlive the fixture, so a test that turned on the assistant or bibs per sex, or
    // left an entry to undo, must not pass that on to the next test.
    ~ScoreListTest() override
    {
        ResetScoreEntryState();
        ScoreSortChoice = 2;
        LeaderBoardRow = 100;
        LeaderBoardSex = 'F';
        AgentOn = false;
        AgentLoaded = false;
        BibsPerSex = false;
        OldDualSingleEntry = false;
    }

    // An event held on the clock's day.
    static int TodayEvent(int kind, int judges = 3)
    {
        // The three date fields match the fixed clock of 14 March 2027, with the year held in two
        // digits. Opening the list looks for an event of this day, so a test that uses
        // AddTestEvent instead gets an event that is not today's.
        const int e = AddTestEvent(kind, judges);
        MeetEvent& ev = MeetEvents[size_t(e)];
        ev.DateMonth = 3;
        ev.DateDay = 14;
        ev.DateYear = 27;
        ev.PaceFemale = ev.PaceMale = 25;
        return e;
    }
    static void Select(int e, int run = 0)
    {
        // The event has to be selected first: SetJudgePanel takes no argument and sets up the
        // panel for whichever event is current.
        SetCurrentEvent(e, "test", __LINE__);
        SetJudgePanel();
        CurrentRun = run;
    }
    // The default event 0 is the first one a test adds. The table holds its entrants through
    // pointers, so the returned reference stays good when the list sorts the table and moves the
    // entries about.
    static Entrant& Skier(const std::string& name, int bib, char sex = 'F', int event = 0)
    {
        Entrant& s = AddTestEntrant(name, bib, sex);
        RegisterTestEntrant(s, event);
        return s;
    }
    // With the defaults this means the current run of the current event at the moment of the call.
    // After a command that changes the run the same call names another score, so tests that need a
    // fixed run pass it.
    static RunScore& Run(Entrant& e, int run = -1, int event = -1)
    {
        return *e.ScoreAt(event < 0 ? CurrentEvent : event, run < 0 ? CurrentRun : run);
    }
    // The bibs of the list's rows, top down.
    std::vector<int> RowBibs() const
    {
        std::vector<int> bibs;
        for (int r = 0; r < m_list.RowCount(); ++r)
            bibs.push_back(m_list.RowEntrant(r)->Bib);
        return bibs;
    }
    void OpenList()
    {
        // Open starts from these two values, as if they had been read from the meet file, so event
        // 0 and run 0 replace whatever Select chose earlier.
        ScoreEvent = 0;
        ScoreRun = 0;
        m_list.Open();
    }

    // The order of these members matters. Each fake stands before the scoped object that refers to
    // it, so it is built earlier and destroyed later, and the list comes last because it refers to
    // the host.
    CFixedClock m_clock;
    CScopedClock m_useClock;
    CScriptedEntryView m_view;
    CScopedScoreEntryView m_useView;
    CFakeSpeech m_speech;
    CScopedSpeechBackend m_useSpeech;
    CFakeHost m_host;
    CScoreListModel m_list;
};

// --- rows ---------------------------------------------------------------------

TEST_F(ScoreListTest, RowCellsOfEachKind)
{
    struct Case {
        int kind;
        int judges;
        bool split;
        std::function<void(Entrant&, RunScore&)> fill;
        // The cells run from 0 to 14: bib, run order, name, code or time, seven judge slots (4 to
        // 10), jumps, run total, event result and runs left.
        ScoreRowCells cells;
        const char* why;
    };
    // The air cell is built with the same formatter as the row, so this test checks where the air
    // scores appear, not how they are written.
    const std::string air1 = FormatAirScores(75, 80);
    const Case cases[] = {
        {KindAerials, 3, false,
         [](Entrant& e, RunScore& s) {
             s.JumpCodes = "bLF";
             // -1 means no mark. A slot outside the panel shows a blank, as slots 3 to 6 do here
             // with three judges, while an empty slot inside the panel shows dashes, as the last
             // slot of the seven-judge moguls case does.
             s.JudgeValues = {7.0, 7.5, 8.0, -1, -1, -1, -1};
             s.Total = 85.5;
             s.Order = 4;
             e.EventResult[0] = 85.5;
         },
         {"7", "4", "Smith,Ann", "bLF", " 7.0", " 7.5", " 8.0", " ", " ", " ", " ", "", "  85.50", "{  85.50}", "1"},
         "aerials: the code in column 3, two decimals for the run, the event in braces"},
        {KindMoguls, 7, true,
         [](Entrant&, RunScore& s) {
             // Times are held in seconds: 65.5 is one minute and 5.5 seconds, shown as 1:05.50.
             s.TimeOrJump = 65.5;
             s.JumpCodes = "bF/3";
             // The 1.25 in slot 5 must not appear in the row. The cell of that slot shows the pair
             // of air scores set on the next line, 75 and 80, without the 550 and 600.
             s.JudgeValues = {3.4, 3.5, 3.6, 3.7, 3.8, 1.25, -1};
             s.Air[0].Set(75, 550, 80, 600);
             s.Status = StatusDidNotFinish;
             // The total is set so that the expected "dnf" proves the status takes precedence over
             // a number that could have been shown.
             s.Total = 20.5;
         },
         {"7", "", "Smith,Ann", "1:05.50", " 3.4", " 3.5", " 3.6", " 3.7", " 3.8", air1, "--", "bF/3",
          "dnf", "{   0.00}", "1"},
         "moguls: the time, the air scores of the first air judge, the second judge's value, the jumps; "
         "a did-not-finish run counts as done"},
        {KindAcroSki, 3, false,
         [](Entrant&, RunScore& s) {
             s.JudgeValues = {4, 4.5, 5, -1, -1, -1, -1};
             s.Total = 13.5;
         },
         {"7", "", "Smith,Ann", "..........", " 4.0", " 4.5", " 5.0", " ", " ", " ", " ", "", "   13.5",
          "{    0.0}", "1"},
         "acro: dots in column 3, one decimal"},
        {KindHalfpipe, 3, false,
         [](Entrant& e, RunScore& s) {
             s.JudgeValues = {80, 85, 90, -1, -1, -1, -1};
             s.Total = 85;
             e.EventResult[0] = 85;
         },
         {"7", "", "Smith,Ann", "..........", "  80", "  85", "  90", " ", " ", " ", " ", "", "   85.0",
          "{   85.0}", " "},
         "halfpipe: whole marks, and nine runs leave the Left column blank"},
        {KindHalfpipe, 5, true,
         [](Entrant&, RunScore& s) { s.JudgeValues = {8, 8.5, 9, 7, 7.5, -1, -1}; },
         {"7", "", "Smith,Ann", "..........", " 8.0", " 8.5", " 9.0", " 7.0", " 7.5", " ", " ", "", "--",
          "--", " "},
         "split halfpipe: ten-point marks with a decimal; no run computed, so no result"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Starting from an empty meet makes the new event number 0 each time, which the fill
        // functions rely on when they write EventResult[0].
        ClearMeet();
        const int e = TodayEvent(c.kind, c.judges);
        MeetEvents[size_t(e)].SplitEvent = c.split;
        Select(e);
        // The name is given in mixed capitals on purpose: the name cell is expected to read
        // "Smith,Ann" whatever the case it was typed in.
        Entrant& ann = Skier("SMITH,ann", 7);
        c.fill(ann, Run(ann));
        EXPECT_EQ(BuildScoreRow(ann), c.cells);
    }
}

TEST_F(ScoreListTest, DualRowsShowThePairLabelAndNoEventResult)
{
    const int e = TodayEvent(KindDuals, 3);
    Select(e);
    Entrant& a = Skier("A", 1);
    Entrant& b = Skier("B", 2);
    // Slots 1 and 2 of a round form a pair, so these two orders make A and B opponents in round 1.
    Run(a, 0).Order = 1;
    Run(b, 0).Order = 2;
    Run(a, 0).JudgeValues = {3, 2, 4, -1, -1, -1, -1};
    Run(a, 0).Total = 9;
    DualAdvanceAll();
    // A result is stored so that the empty event cell below shows that duals hide it, not that
    // there was nothing to show. The same 30 appears in braces once the event is a knockout.
    a.EventResult[size_t(e)] = 30;
    const ScoreRowCells cells = BuildScoreRow(a);
    EXPECT_EQ(cells[1], "1");
    EXPECT_EQ(cells[3], DualPairLabel(a, Run(a, 0)));
    // The comparison above would also pass with an empty label on both sides, so the start of the
    // text is spelled out here.
    EXPECT_THAT(cells[3], HasSubstr("(F 1"));
    EXPECT_EQ(cells[4], "  3");
    EXPECT_EQ(cells[12], "      9");
    EXPECT_EQ(cells[13], "");

    // Knockout rows are aerials rows with the pair label in column 1.
    MeetEvents[size_t(e)].SubKind = SubKnockout;
    Run(a, 0).JumpCodes = "bF";
    const ScoreRowCells knockout = BuildScoreRow(a);
    EXPECT_EQ(knockout[1], cells[3]);
    EXPECT_EQ(knockout[3], "bF");
    EXPECT_EQ(knockout[4], " 3.0");
    EXPECT_EQ(knockout[13], "{  30.00}");
}

// Rows used to show "{   0.00}" in the Event column for skiers without any
// result: a skier registered since the last recalculation still holds the 0
// he was made with, and so does a finalist of qualifying rounds whom no
// round has ranked yet (recalculating keeps the rounds' value).
TEST_F(ScoreListTest, ASkierWithoutAResultShowsNoneInTheEventColumn)
{
    const int qualifier = TodayEvent(KindAerials);
    const int final = TodayEvent(KindAerials);
    // The final takes its qualifying round from the event above. Ranked skis in both, while
    // Waiting is registered in the final without the qualifier, so no round gives her a result.
    MeetEvents[size_t(final)].RunRule = 2;
    MeetEvents[size_t(final)].QualEvent = qualifier;
    const int halfpipe = TodayEvent(KindHalfpipe);
    Entrant& ranked = Skier("RANKED,Ann", 1, 'F', qualifier);
    RegisterTestEntrant(ranked, final);
    Entrant& waiting = Skier("WAITING,Bea", 2, 'F', final);
    RegisterTestEntrant(waiting, halfpipe);
    Entrant& zero = Skier("ZERO,Cleo", 3, 'F', halfpipe);
    Select(qualifier);
    Run(ranked).JumpCodes = "bLF";
    Run(ranked).JudgeValues = {7.0, 7.5, 8.0, -1, -1, -1, -1};
    Select(halfpipe);
    Run(zero).JudgeValues = {0, 0, 0, -1, -1, -1, -1};
    RecalcAllEvents();
    // An unscored run holds -1, so this makes sure that the three marks of 0 were really computed
    // to a total of 0. Without it the "{    0.0}" expected below would not tell a scored 0 from
    // the initial one.
    ASSERT_DOUBLE_EQ(zero.ScoreAt(halfpipe, 0)->Total, 0);

    struct Case {
        int event;
        Entrant* who;
        const char* cell;
        const char* why;
    };
    const Case cases[] = {
        {final, &waiting, "--", "a finalist no round has ranked"},
        {halfpipe, &zero, "{    0.0}", "a run scored 0 is a result of 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Select(c.event);
        EXPECT_EQ(BuildScoreRow(*c.who)[13], c.cell);
    }

    // Registered by hand after everything was computed.
    Entrant& late = Skier("LATE,Dora", 4, 'F', halfpipe);
    for (int e : {qualifier, final, halfpipe}) {
        SCOPED_TRACE(e);
        RegisterTestEntrant(late, e);
        Select(e);
        EXPECT_EQ(BuildScoreRow(late)[13], "--");
    }
}

// The columns are as wide at the opening as the marks typed later: each
// takes the widest text of its format, or of what the meet already holds,
// measured as the window measures (a name of few wide letters is wider
// than a longer one of narrow letters).
TEST_F(ScoreListTest, ColumnsStartAsWideAsTheMarksTypedLater)
{
    const int e = TodayEvent(KindMoguls, 5);
    MeetEvents[size_t(e)].SplitEvent = true;
    Skier("LILLI,Ilia", 101);
    Skier("MOW,Wim", 102);
    Select(e);
    // The samples are texts as wide as each column's format allows, with 8 standing for a digit.
    // The last is "2" because nobody can have more than two runs left in this event.
    const ScoreRowCells samples = ScoreColumnSamples();
    EXPECT_EQ(samples[3], "58.88");
    EXPECT_EQ(samples[4], "88.8");
    EXPECT_EQ(samples[7], FormatAirScores(88, 88));
    EXPECT_EQ(samples[12], "8888.88");
    EXPECT_EQ(samples[13], "{8888.88}");
    EXPECT_EQ(samples[14], "2");

    // Wide letters count 3, the rest 1.
    m_list.SetTextMeasure([](const std::string& text) {
        // By this measure "Lilli,Ilia" is 10 wide, one for each character, and "Mow,Wim" is 15:
        // four wide letters at 3 and three others at 1. The shorter name must therefore win the
        // name column, which a comparison by length would get wrong.
        int width = 0;
        for (char c : text)
            width += c == 'M' || c == 'W' || c == 'm' || c == 'w' ? 3 : 1;
        return width;
    });
    // The measure is set before the list opens, because the widths checked next are the ones found
    // at the opening.
    OpenList();
    EXPECT_EQ(m_list.LongestCell(2), "Mow,Wim");
    for (int c : {3, 4, 7, 12, 13, 14})
        EXPECT_EQ(m_list.LongestCell(c), samples[size_t(c)]) << "column " << c;

    // A jump code has no format: its column follows what is typed.
    Entrant& first = *EntrantTable[0];
    // With five judges on a split panel the first three slots take turn marks and the other two
    // take air scores, so the step fills three marks, two air fields, the time and the jumps.
    m_view.Add([](CScoreEntryModel& m) {
        m.SetText(IDC_SE_TIME, "27.43");
        m.TimeLostFocus();
        for (int s = 0; s < 3; ++s)
            Type(m, s, "3.5");
        m.SetText(IDC_SE_AIR1, "75/80");
        m.AirLostFocus(0);
        m.SetText(IDC_SE_AIR2, "70/75");
        m.AirLostFocus(1);
        m.SetText(IDC_SE_JUMPS, "bF/3oG");
        m.JumpsLostFocus();
        return m.OkClicked();
    });
    // Taking the flag clears it, so whatever the opening left behind is dropped here and the next
    // call reports growth caused by this entry alone.
    m_list.TakeLongerCells();
    ASSERT_TRUE(m_list.EnterScoresForRow(m_list.RowOfEntrant(&first), 0));
    EXPECT_TRUE(m_list.TakeLongerCells()) << "the jumps column grew";
    EXPECT_EQ(m_list.LongestCell(11), "bF/3oG");
    for (int c : {3, 4, 7, 12, 13})
        EXPECT_EQ(m_list.LongestCell(c), samples[size_t(c)]) << "column " << c << " kept its width";
}

TEST_F(ScoreListTest, BibCellUnderBibsPerSexAndBibZeroIsNotListed)
{
    const int e = TodayEvent(KindAerials);
    Select(e);
    // With bibs per sex a man and a woman may share a number, so the bib cell needs the sex letter
    // to tell the two twelves apart.
    BibsPerSex = true;
    Skier("Ann", 12, 'F');
    Skier("Al", 12, 'M');
    Entrant& none = Skier("Nobib", 0, 'F');
    OpenList();
    ASSERT_EQ(m_list.RowCount(), 2);
    std::vector<std::string> bibCells;
    for (int r = 0; r < 2; ++r)
        bibCells.push_back(m_list.RowCells(r)[0]);
    EXPECT_THAT(bibCells, ElementsAre("12 F", "12 M"));
    // An entrant without a bib has no row, marked by -1, yet stays in the table, and TableIndex
    // must still lead back to the same entrant.
    EXPECT_EQ(none.ListRow, -1);
    EXPECT_EQ(m_list.RowOfEntrant(&none), -1);
    EXPECT_EQ(EntrantTable[size_t(none.TableIndex)].get(), &none);
}

// An aerials event has two runs, and the cell counts those not yet done. A positive total or a
// did-not-finish makes a run done, so 50 and -1 leave "1". Nothing left gives an empty text, while
// an unregistered skier gets a single space.
TEST_F(ScoreListTest, RunsLeft)
{
    struct Case {
        double run1, run2;
        int status1;
        bool registered, noShow;
        const char* left;
        const char* why;
    } const cases[] = {
        {-1, -1, 0, true, false, "2", "nothing done"},
        {50, -1, 0, true, false, "1", "one run done"},
        {50, 60, 0, true, false, "", "both done"},
        {-2, -1, 0, true, false, "1", "a did-not-finish total is done"},
        {5, -1, -2, true, false, "1", "a did-not-finish status is done"},
        {0, -1, 0, true, false, "2", "a total of 0 is not done"},
        {-1, -1, -1, true, false, "2", "a did-not-start run is not done"},
        {-3, -1, -3, true, false, "2", "a disqualified run is not done"},
        {-1, -1, 0, true, true, "", "a no-show has nothing left"},
        {-1, -1, 0, false, false, " ", "not registered"},
    };
    const int e = TodayEvent(KindAerials);
    Select(e);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case takes a new entrant, so the totals and statuses of the case before cannot leak
        // into it. The bib is the same each time, which does not matter because the list is not
        // opened here.
        Entrant& s = AddTestEntrant("S", 3);
        s.Registered[size_t(e)] = c.registered;
        s.NoShow[size_t(e)] = c.noShow;
        Run(s, 0).Total = c.run1;
        Run(s, 0).Status = c.status1;
        Run(s, 1).Total = c.run2;
        EXPECT_EQ(RunsLeftCell(s), c.left);
        // The cell counts over both runs of the event, so it must not depend on which run is being
        // shown.
        CurrentRun = 1;
        EXPECT_EQ(RunsLeftCell(s), c.left) << "seen from run 2";
        CurrentRun = 0;
    }
}

TEST_F(ScoreListTest, HiddenColumnsByKindAndPanel)
{
    struct Case {
        int kind;
        int judges;
        bool split;
        char rules;
        // Judge marks start at column 4, so a panel of five uses 4 to 8 and hides 9 and 10, and a
        // panel of seven hides none of them. Column 11 is for jumps and stays open for moguls.
        // Column 3 goes where the kind or the rules have no use for it.
        std::vector<int> hidden;
    } const cases[] = {
        {KindAerials, 3, false, 'A', {7, 8, 9, 10, 11}},
        {KindAerials, 7, false, 'A', {11}},
        {KindMoguls, 7, true, 'A', {}},
        {KindMoguls, 7, true, 'R', {3}},
        {KindAcroSki, 5, false, 'A', {3, 9, 10, 11}},
        {KindHalfpipe, 5, true, 'A', {3, 9, 10, 11}},
        {KindDuals, 5, false, 'A', {9, 10, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.judges);
        ClearMeet();
        const int e = TodayEvent(c.kind, c.judges);
        MeetEvents[size_t(e)].SplitEvent = c.split;
        RulesLetter = c.rules;
        Select(e);
        const auto hidden = HiddenScoreColumns();
        std::vector<int> got;
        for (int col = 0; col < kScoreColumns; ++col)
            if (hidden[size_t(col)])
                got.push_back(col);
        EXPECT_EQ(got, c.hidden);
    }
    // The constructor and destructor of this fixture do not set the rules letter, so the loop's
    // last value is put back by hand.
    RulesLetter = 'A';
}

// --- sorting ----------------------------------------------------------------------

TEST_F(ScoreListTest, RunOrderOfARunWithoutMethodComesFromRunOne)
{
    const int e = TodayEvent(KindAerials);
    // Method 1 is given to run 1, and run 2 is left without one. The two runs then get different
    // orders, C, A, B against A, B, C, so the bibs 3, 1, 2 below can only have come from run 1.
    MeetEvents[size_t(e)].RunOrderMethods[0] = 1;
    Select(e);
    Entrant& a = Skier("A", 1);
    Entrant& b = Skier("B", 2);
    Entrant& c = Skier("C", 3);
    Run(c, 0).Order = 1;
    Run(a, 0).Order = 2;
    Run(b, 0).Order = 3;
    // Run 2 has orders of its own that its (missing) method never made.
    Run(a, 1).Order = 1;
    Run(b, 1).Order = 2;
    Run(c, 1).Order = 3;

    ScoreEvent = e;
    // Runs are counted from 0, so this opens the list on run 2.
    ScoreRun = 1;
    m_list.Open();
    EXPECT_EQ(CurrentRun, 1);
    EXPECT_EQ(ScoreSortChoice, 2);
    EXPECT_THAT(RowBibs(), ElementsAre(3, 1, 2));

    // No run order at all: the list is by bib and the combo says so.
    MeetEvents[size_t(e)].RunOrderMethods[0] = 0;
    m_list.BuildScoreList();
    EXPECT_EQ(ScoreSortChoice, 0);
    EXPECT_THAT(RowBibs(), ElementsAre(1, 2, 3));
}

TEST_F(ScoreListTest, HeaderClicksChooseTheSort)
{
    const int e = TodayEvent(KindAerials);
    MeetEvents[size_t(e)].RunOrderMethods[0] = 1;
    Select(e);
    Entrant& a = Skier("A", 1);
    Entrant& b = Skier("B", 2);
    Run(a, 0).Order = 2;
    Run(b, 0).Order = 1;
    a.EventResult[size_t(e)] = 50;
    b.EventResult[size_t(e)] = 40;
    OpenList();
    // Column 0 sorts by bib and column 1 by run order, while 13 and a judge column such as 5 both
    // sort by event result. Bib and result order give the same rows here, which is why the choice
    // is checked as well. The last case returns from the result to the run order.
    struct Case { int column; int choice; std::vector<int> bibs; } const cases[] = {
        {0, 0, {1, 2}}, {1, 2, {2, 1}}, {13, 1, {1, 2}}, {5, 1, {1, 2}}, {1, 2, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        m_list.HeaderClicked(c.column);
        EXPECT_EQ(ScoreSortChoice, c.choice);
        EXPECT_EQ(RowBibs(), c.bibs);
    }
}

TEST_F(ScoreListTest, LastBibs)
{
    // The newest bib stands first. A bib already in the list moves to the front and the ones ahead
    // of it slide back, so 3 turns 5 4 3 2 1 into 3 5 4 2 1. A new one pushes out the oldest, and
    // -1 marks a free place.
    struct Case {
        std::array<int, 5> before;
        int bib;
        std::array<int, 5> after;
    } const cases[] = {
        {{5, 4, 3, 2, 1}, 3, {3, 5, 4, 2, 1}},
        {{5, 4, 3, 2, 1}, 9, {9, 5, 4, 3, 2}},
        {{5, 4, 3, 2, 1}, 5, {5, 4, 3, 2, 1}},
        {{-1, -1, -1, -1, -1}, 7, {7, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        LastBibs = c.before;
        NoteLastBib(c.bib);
        EXPECT_EQ(LastBibs, c.after);
    }
}

// --- opening ------------------------------------------------------------------------

TEST_F(ScoreListTest, OpeningTakesTodaysEventAndKeepsTheFileInRange)
{
    const int other = AddTestEvent(KindAerials);
    const int today = TodayEvent(KindMoguls, 7);
    MeetEvents[size_t(today)].SplitEvent = true;
    Skier("A", 1, 'F', today);

    // An event index from the file that names no event.
    ScoreEvent = 9;
    ScoreRun = 7;
    m_prompter.Expect(237, Answer::Ok);
    m_list.Open();
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(237));
    EXPECT_EQ(ScoreEvent, today);
    EXPECT_EQ(CurrentEvent, today);
    EXPECT_EQ(ScoreRun, 0);
    // Five of the seven judges belong to the first group of a split moguls panel, so this shows
    // that opening also set up the panel for the event it chose.
    EXPECT_EQ(JudgeGroup1, 5);
    EXPECT_EQ(LeaderBoardRow, 100);
    EXPECT_FALSE(m_list.UndoEnabled());
    EXPECT_EQ(m_list.RunCaption(), "Run");

    // No event today: said, and the event of the file stays.
    m_prompter.Clear();
    // One day past the fixed clock is enough to leave the meet without an event today.
    MeetEvents[size_t(today)].DateDay = 15;
    ScoreEvent = other;
    ScoreRun = 1;
    m_prompter.Expect(238, Answer::Ok);
    m_list.Open();
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(238));
    EXPECT_EQ(CurrentEvent, other);
    EXPECT_EQ(CurrentRun, 1);
}

// --- finding a bib ----------------------------------------------------------------------

TEST_F(ScoreListTest, FindBibTellsSexesApartUnderBibsPerSex)
{
    TodayEvent(KindAerials);
    BibsPerSex = true;
    Entrant& al = Skier("Al", 12, 'M');
    Entrant& ann = Skier("Ann", 12, 'F');
    Skier("Bo", 3, 'M');
    OpenList();

    // The second argument is the sex to search, 0 for women and 1 for men. Al was added first, so
    // a search that ignored it would find him here.
    m_list.FindBib("12", 0);
    EXPECT_EQ(m_list.RowEntrant(m_list.SelectedRow()), &ann);
    m_list.FindBib("12", 1);
    EXPECT_EQ(m_list.RowEntrant(m_list.SelectedRow()), &al);
    EXPECT_FALSE(m_list.BibNotFound());
    // Bib 3 belongs to a man, so the search among women fails and the selection falls back to the
    // top row.
    m_list.FindBib("3", 0);
    EXPECT_TRUE(m_list.BibNotFound());
    EXPECT_EQ(m_list.SelectedRow(), 0);
}

TEST_F(ScoreListTest, UnknownBibThenEnterOpensNoEntry)
{
    TodayEvent(KindAerials);
    Skier("A", 1);
    Skier("B", 2);
    // An entrant without a bib: never listed, never found.
    Skier("Nobib", 0);
    OpenList();
    struct Case { const char* typed; const char* why; } const cases[] = {
        {"77", "nobody has it"},
        {"0", "bib 0 is nobody, not the entrant without a bib"},
        {"-2", "no digits"},
        {"x", "no digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        m_prompter.Clear();
        // A valid row is selected first, so that Enter after a failed search would have somebody
        // to score by mistake. It must ask message 239 and open nothing.
        m_list.SelectRow(1);
        m_list.FindBib(c.typed, 0);
        EXPECT_TRUE(m_list.BibNotFound());
        m_prompter.Expect(239, Answer::Ok);
        m_list.EnterPressed();
        EXPECT_THAT(m_prompter.Shown(), ElementsAre(239));
    }
    EXPECT_EQ(m_view.Shown(), 0u);
    EXPECT_EQ(m_host.Beeps, 4);

    // A click in the list forgets the failed search.
    m_list.ListTouched();
    EXPECT_FALSE(m_list.BibNotFound());
    m_prompter.Clear();
    // An empty search field is not a failed search, so Enter after it does not give the
    // unknown-bib message.
    m_list.FindBib("", 0);
    EXPECT_FALSE(m_list.BibNotFound());
}

TEST_F(ScoreListTest, NoRowPickedAsksForOne)
{
    TodayEvent(KindAerials);
    OpenList();
    // The meet has no entrants, so the list has no rows. Enter, a click on no row and Register
    // each ask with message 5, while Say has its own message, 245.
    m_prompter.Expect(5, Answer::Ok);
    m_list.EnterPressed();
    m_prompter.Expect(5, Answer::Ok);
    m_list.RowActivated(-1);
    m_prompter.Expect(5, Answer::Ok);
    m_list.Register();
    m_prompter.Expect(245, Answer::Ok);
    m_list.Say();
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(5, 5, 5, 245));
    // Say turns the assistant on even though there was no row to speak.
    EXPECT_TRUE(AgentOn);
}

// --- an entry from the list ------------------------------------------------------------

TEST_F(ScoreListTest, EntryRewritesTheRowAndPlacesTheListAgain)
{
    const int e = TodayEvent(KindAerials);
    Entrant& a = Skier("Ann", 1, 'M');
    Entrant& b = Skier("Bea", 2, 'M');
    Entrant& c = Skier("Cat", 3, 'M');
    Select(e);
    Run(a, 0).Total = 40;
    a.EventResult[size_t(e)] = 40;
    Run(b, 0).Total = 30;
    b.EventResult[size_t(e)] = 30;
    // Sorting by event result makes the new score move its row, which the checks on the order, the
    // selection and the table below depend on.
    ScoreSortChoice = 1;
    LastBibs = {2, 1, -1, -1, -1};
    OpenList();
    CLeaderModel board;
    LeaderBoardSex = 'M';
    m_list.AttachLeaderBoard(&board);
    EXPECT_THAT(RowBibs(), ElementsAre(1, 2, 3));

    m_list.FindBib("3", 0);
    m_view.Add(Marks({"7.0", "7.5", "8.0"}));
    m_list.EnterPressed();
    ASSERT_EQ(m_view.Shown(), 1u);
    EXPECT_EQ(m_view.Entrants[0], &c);
    // The three marks add up to 22.5, and 65.25 is 2.9 times that. It beats Ann's 40 and Bea's 30,
    // so Cat moves from the bottom row to the top and is first among the men.
    EXPECT_DOUBLE_EQ(Run(c, 0).Total, 65.25);
    EXPECT_THAT(RowBibs(), ElementsAre(3, 1, 2));
    EXPECT_EQ(m_list.RowEntrant(m_list.SelectedRow()), &c);
    EXPECT_EQ(m_list.RowCells(0)[12], "  65.25");
    EXPECT_EQ(m_list.RowCells(0)[13], "{  65.25}");
    EXPECT_EQ(c.PlaceInSex, 1);
    EXPECT_EQ(LastBibs, (std::array<int, 5>{3, 2, 1, -1, -1}));
    EXPECT_TRUE(m_list.UndoEnabled());
    EXPECT_EQ(m_host.Modified, 1);
    EXPECT_EQ(LeaderBoardRow, 1);
    ASSERT_FALSE(board.RightRows().empty());
    EXPECT_EQ(board.RightRows()[0][2], "3");
    EXPECT_EQ(m_list.LastSex(), 1);
    // The order of the table is the list's.
    EXPECT_EQ(EntrantTable[0].get(), &c);
    EXPECT_THAT(m_prompter.Shown(), IsEmpty());
    EXPECT_THAT(m_speech.Spoken, IsEmpty()) << "the assistant is off";
}

// The window redraws only what an entry changed: the rows that moved and
// the row entered, never a rebuild of the whole list.
TEST_F(ScoreListTest, EntryReportsOnlyTheRowsItChanged)
{
    struct Case {
        int sort;
        std::vector<int> bibs;      // after the entry
        std::vector<int> changed;
    };
    // The new 65.25 falls between 70 and 60. Sorted by result, Ann keeps row 0 and rows 1 to 3
    // change. Sorted by bib nobody moves, and row 3 alone is written again.
    for (const Case& k : {Case{1, {1, 4, 2, 3}, {1, 2, 3}}, Case{0, {1, 2, 3, 4}, {3}}}) {
        SCOPED_TRACE(k.sort);
        ClearMeet();
        const int e = TodayEvent(KindAerials);
        Entrant* skiers[4] = {&Skier("Ann", 1, 'M'), &Skier("Bea", 2, 'M'), &Skier("Cat", 3, 'M'),
                              &Skier("Dan", 4, 'M')};
        Select(e);
        for (int i = 0; i < 3; ++i) {
            Run(*skiers[i], 0).Total = 70 - 10 * i;
            skiers[i]->EventResult[size_t(e)] = 70 - 10 * i;
        }
        ScoreSortChoice = k.sort;
        OpenList();
        // The version is noted and the pending changes are taken before the entry, so the checks
        // below see what the entry did and nothing left over from the opening.
        const int version = m_list.ListVersion();
        m_list.TakeChangedRows();
        m_list.TakeLongerCells();

        m_list.FindBib("4", 0);
        m_view.Add(Marks({"7.0", "7.5", "8.0"}));       // 65.25: second place
        m_list.EnterPressed();
        ASSERT_DOUBLE_EQ(Run(*skiers[3], 0).Total, 65.25);
        EXPECT_EQ(RowBibs(), k.bibs);
        EXPECT_EQ(m_list.TakeChangedRows(), k.changed);
        EXPECT_EQ(m_list.ListVersion(), version) << "no rebuild";
        EXPECT_EQ(m_list.RowEntrant(m_list.SelectedRow()), skiers[3]);
        const int row = m_list.RowOfEntrant(skiers[3]);
        EXPECT_EQ(m_list.RowCells(row)[12], "  65.25");
        EXPECT_EQ(m_list.RowCells(row)[3], m_list.LongestCell(3)) << "its code is the longest";
        EXPECT_TRUE(m_list.TakeLongerCells());
        // Taking the flag clears it, so a second call with no entry in between reports nothing.
        EXPECT_FALSE(m_list.TakeLongerCells());
    }
}

TEST_F(ScoreListTest, EntryIsSpokenWithThePlaceWhenTheAssistantIsOn)
{
    const int e = TodayEvent(KindAerials);
    Entrant& a = Skier("Ann", 1, 'M');
    Entrant& b = Skier("Bea", 2, 'M');
    Select(e);
    // Ann's 90 stays ahead of the coming 65.25, which makes Bea second in the speech and on the
    // leader board.
    Run(a, 0).Total = 90;
    a.EventResult[size_t(e)] = 90;
    AgentOn = true;
    OpenList();
    CLeaderModel board;
    LeaderBoardSex = 'M';
    m_list.AttachLeaderBoard(&board);
    m_list.FindBib("2", 0);
    m_view.Add(Marks({"7.0", "7.5", "8.0"}));
    m_list.EnterPressed();
    ASSERT_GT(Run(b, 0).Total, 0);
    ASSERT_EQ(m_speech.Spoken.size(), 1u);
    // Marks are spoken digit by digit, so 7.0 becomes "7 0", and the jump code letter by letter
    // with small letters announced. The place follows the total.
    EXPECT_EQ(m_speech.Spoken[0],
              "Bib 2\t. Scores: 7 0, 7 5, 8 0. Jump:,lowercase b,L,F, . Total: 65.25 (second place)");
    EXPECT_EQ(LeaderBoardRow, 2);

    // Say speaks the picked row without the place.
    m_list.Say();
    ASSERT_EQ(m_speech.Spoken.size(), 2u);
    EXPECT_EQ(m_speech.Spoken[1], "Bib 2\t. Scores: 7 0, 7 5, 8 0. Jump:,lowercase b,L,F, . Total: 65.25");
    EXPECT_EQ(LeaderBoardRow, 100);
}

TEST_F(ScoreListTest, ExistingScoreIsRevisedOnlyOnYes)
{
    const int e = TodayEvent(KindAerials);
    Entrant& a = Skier("Ann", 1, 'M');
    Select(e);
    // A stored total is what makes the list ask before entering. No ends the command with a beep
    // and without the dialog.
    Run(a, 0).Total = 40;
    OpenList();
    m_list.FindBib("1", 0);
    m_prompter.Expect(240, Answer::No);
    m_list.EnterPressed();
    EXPECT_EQ(m_view.Shown(), 0u);
    EXPECT_EQ(m_host.Beeps, 1);

    m_prompter.Expect(240, Answer::Yes);
    m_view.Add(Marks({"7.0", "7.5", "8.0"}));
    m_list.EnterPressed();
    EXPECT_EQ(m_view.Shown(), 1u);
    EXPECT_DOUBLE_EQ(Run(a, 0).Total, 65.25);
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(240, 240));
    EXPECT_EQ(m_prompter.Prompts().front().defaultAnswer, Answer::No) << "Enter keeps the existing score";
}

TEST_F(ScoreListTest, CancelledEntryChangesNothing)
{
    TodayEvent(KindAerials);
    Skier("Ann", 1, 'M');
    OpenList();
    // A full list of bibs would show any change: noting bib 1 would turn it into 1 5 4 3 2.
    LastBibs = {5, 4, 3, 2, 1};
    m_list.FindBib("1", 0);
    m_view.Add([](CScoreEntryModel&) { return false; });
    m_list.EnterPressed();
    EXPECT_EQ(m_view.Shown(), 1u);
    EXPECT_EQ(LastBibs, (std::array<int, 5>{5, 4, 3, 2, 1}));
    EXPECT_FALSE(m_list.UndoEnabled());
    EXPECT_EQ(m_host.Modified, 0);
}

TEST_F(ScoreListTest, UnregisteredEntrantGetsTheFormFirst)
{
    const int e = TodayEvent(KindAerials);
    // Added without Skier, so this entrant is in the meet but not registered for the event. A
    // refused first question must not even open the form.
    Entrant& a = AddTestEntrant("Ann", 1, 'M');
    OpenList();
    m_list.FindBib("1", 0);

    m_prompter.Expect(21, Answer::Cancel);
    m_list.EnterPressed();
    EXPECT_THAT(m_host.Edits, IsEmpty());

    // The form registers the entrant; the entry follows.
    m_prompter.Expect(21, Answer::Ok);
    // The hook receives the index in the table, not the bib, and does what the operator would do
    // in the form. Its true tells the list that the form was accepted.
    m_host.Edit = [e](int index) {
        EntrantTable[size_t(index)]->Registered[size_t(e)] = true;
        return true;
    };
    m_view.Add(Marks({"7.0", "7.5", "8.0"}));
    m_list.EnterPressed();
    // The form opens for the entrant at table index 0, with the focus on field 4 plus the event's
    // number, the registration for this event.
    EXPECT_THAT(m_host.Edits, ElementsAre(std::make_pair(0, 4 + e)));
    EXPECT_DOUBLE_EQ(Run(a, 0).Total, 65.25);
    EXPECT_EQ(m_host.Modified, 2) << "the form, then the entry";
}

TEST_F(ScoreListTest, UndoRestoresTheEntrantEnteredNotTheFirstWithItsBib)
{
    const int e = TodayEvent(KindAerials);
    BibsPerSex = true;
    Entrant& al = Skier("Al", 12, 'M');
    Entrant& ann = Skier("Ann", 12, 'F');
    Select(e);
    // Al shares bib 12 and comes first in the table, with a score of his own. An undo that looked
    // up the entrant by bib would damage his marks, and the checks below would show it.
    Run(al, 0).JudgeValues = {4, 4, 4, -1, -1, -1, -1};
    Run(al, 0).Total = 20;
    ann.Sex = 'F';
    OpenList();
    m_list.FindBib("12", 0);
    ASSERT_EQ(m_list.RowEntrant(m_list.SelectedRow()), &ann);
    m_view.Add(Marks({"7.0", "7.5", "8.0"}));
    m_list.EnterPressed();
    ASSERT_GT(Run(ann, 0).Total, 0);
    ASSERT_TRUE(m_list.UndoEnabled());

    m_prompter.Expect(243, Answer::Ok);
    m_list.Undo();
    EXPECT_EQ(m_prompter.Texts().back(), "UnChange bib 12?");
    // Ann had no score before the entry, so the undo brings back the unscored -1 and her cell
    // shows dashes again.
    EXPECT_DOUBLE_EQ(Run(ann, 0).Total, -1);
    EXPECT_DOUBLE_EQ(Run(al, 0).Total, 20);
    EXPECT_THAT(Run(al, 0).JudgeValues, ElementsAre(4, 4, 4, -1, -1, -1, -1));
    EXPECT_EQ(m_list.RowCells(m_list.RowOfEntrant(&ann))[12], "--");
    EXPECT_FALSE(m_list.UndoEnabled());
    EXPECT_EQ(m_host.Modified, 2);

    // Undo cannot run twice.
    m_list.Undo();
    // The count stays at the one question of the first Undo, so the second call returned without
    // even asking.
    EXPECT_EQ(m_prompter.Shown().size(), 1u);
}

TEST_F(ScoreListTest, UndoOfAnEntrantDeletedMeanwhileTouchesNobody)
{
    TodayEvent(KindAerials);
    Skier("Al", 5, 'M');
    Entrant& bo = Skier("Bo", 6, 'M');
    OpenList();
    m_list.FindBib("6", 0);
    m_view.Add(Marks({"7.0", "7.5", "8.0"}));
    m_list.EnterPressed();
    ASSERT_TRUE(m_list.UndoEnabled());
    // Deletes Bo the way a table removal does: the entrants after him slide down one place and the
    // count shrinks. If he stands last the moved range is empty, and the shorter count alone takes
    // him out.
    const int index = IndexOfEntrant(&bo);
    std::move(EntrantTable.begin() + index + 1, EntrantTable.begin() + EntrantCount,
              EntrantTable.begin() + index);
    --EntrantCount;
    m_prompter.Expect(243, Answer::Ok);
    m_list.Undo();
    EXPECT_FALSE(m_list.UndoEnabled());
    EXPECT_DOUBLE_EQ(EntrantTable[0]->ScoreAt(CurrentEvent, 0)->Total, -1);
    // The entry set the modified flag once. An undo that found nobody to restore must not set it
    // again.
    EXPECT_EQ(m_host.Modified, 1);
}

TEST_F(ScoreListTest, FastPrintPutsBackTheEventAndRunBeforeTheRowsAreRebuilt)
{
    const int e = TodayEvent(KindAerials);
    const int other = TodayEvent(KindHalfpipe, 5);
    Entrant& a = Skier("Ann", 1, 'M');
    Entrant& b = Skier("Bea", 2, 'M');
    Entrant& c = Skier("Cat", 3, 'M');
    Select(e);
    // The three totals differ and stand in run 2, so a row built from the wrong entrant or the
    // wrong run would show a number that does not belong to its bib.
    Run(a, 1).Total = 11;
    Run(b, 1).Total = 22;
    Run(c, 1).Total = 33;
    ScoreSortChoice = 0;
    ScoreEvent = e;
    ScoreRun = 1;
    m_list.Open();
    m_list.FindBib("2", 0);

    // The print job ranks another event and run and leaves the table in
    // its own order.
    m_host.Print = [other] {
        SetCurrentEvent(other, "print", __LINE__);
        SetJudgePanel();
        CurrentRun = 0;
        std::reverse(EntrantTable.begin(), EntrantTable.begin() + EntrantCount);
    };
    m_list.FastPrint(false);
    EXPECT_THAT(m_host.Prints, ElementsAre(std::make_pair(0, false)));
    EXPECT_EQ(CurrentEvent, e);
    EXPECT_EQ(CurrentRun, 1);
    // The print job selected an event with five judges, so a count of three shows that the panel
    // was put back together with the event.
    EXPECT_EQ(JudgeCount, 3);
    // Each row is checked against the entrant it points to now. Rows whose texts were kept while
    // the table was reversed underneath them would fail here.
    for (int r = 0; r < m_list.RowCount(); ++r) {
        Entrant* who = m_list.RowEntrant(r);
        EXPECT_EQ(m_list.RowCells(r)[0], std::to_string(who->Bib));
        EXPECT_EQ(m_list.RowCells(r)[12], FormatC("%7.2f", who->ScoreAt(e, 1)->Total));
    }
    ASSERT_EQ(m_list.RowEntrant(m_list.SelectedRow()), &b);

    // The next pick scores the entrant picked.
    m_prompter.Expect(240, Answer::Yes);
    m_view.Add(Marks({"7.0", "7.5", "8.0"}));
    m_list.EnterPressed();
    ASSERT_EQ(m_view.Entrants.size(), 1u);
    EXPECT_EQ(m_view.Entrants[0], &b);
    EXPECT_DOUBLE_EQ(Run(b, 1).Total, 65.25);
    EXPECT_DOUBLE_EQ(Run(a, 1).Total, 11);
    EXPECT_DOUBLE_EQ(Run(c, 1).Total, 33);
}

TEST_F(ScoreListTest, DualSkierWithASlotButNoOpponentMovesToTheLastRound)
{
    const int e = TodayEvent(KindDuals, 3);
    MeetEvents[size_t(e)].RunoffF = 0;
    Select(e);
    std::vector<Entrant*> skiers;
    for (int k = 1; k <= 4; ++k) {
        Entrant& s = Skier("F" + std::to_string(k), k, 'F');
        // Skier k takes slot k of round 1, which makes the pairs 1 with 2 and 3 with 4.
        s.HeatOrSeed[size_t(e)] = k;
        Run(s, 0).Order = k;
        skiers.push_back(&s);
    }
    // Odd slots win every heat.
    int rounds = DualAdvanceRounds('F');
    // Each pass scores a round and then advances the bracket, so the winners get their slots in
    // the next round before the loop reaches it. The number of rounds is read again each time. An
    // odd slot scores 4 and an even one 1, and an order of 0 means the skier is not in that round.
    // F1 wins both rounds and ends in slot 1 of a third.
    for (int r = 0; r < rounds; ++r) {
        for (Entrant* s : skiers)
            if (Run(*s, r).Order)
                Run(*s, r).Total = Run(*s, r).Order % 2 ? 4 : 1;
        rounds = DualAdvanceRounds('F');
    }
    ASSERT_EQ(rounds, 2);
    ASSERT_EQ(Run(*skiers[0], 2).Order, 1) << "the winner holds a slot past the last round";

    ScoreEvent = e;
    ScoreRun = 2;
    m_list.Open();
    ASSERT_EQ(CurrentRun, 2);
    EXPECT_EQ(m_list.RunCaption(), "Round");
    m_list.FindBib("1", 0);
    // Yes moves the list to the skier's last round with an opponent, index 1, which the question
    // calls Round 2. No step is scripted, so a dialog opened after the move would fail the test.
    m_prompter.Expect(364, Answer::Yes);
    m_list.EnterPressed();
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Person has no competitor in current round. Change to Round 2?"));
    EXPECT_EQ(CurrentRun, 1);
    EXPECT_EQ(ScoreRun, 1);
    EXPECT_EQ(m_list.RowEntrant(m_list.SelectedRow()), skiers[0]);
    EXPECT_EQ(m_host.Modified, 1) << "the run changed, no entry";

    // No keeps the run and ends the command.
    m_prompter.Clear();
    m_list.ChooseRun(2);
    m_list.FindBib("1", 0);
    m_prompter.Expect(364, Answer::No);
    m_list.EnterPressed();
    EXPECT_EQ(CurrentRun, 2);
}

TEST_F(ScoreListTest, ShortDualRoundIsWarnedForEachSex)
{
    const int e = TodayEvent(KindDuals, 3);
    Select(e, 1);
    MeetEvent& ev = MeetEvents[size_t(e)];
    // Two pairs need four skiers and there are three women, so they are warned about. One pair of
    // men with two skiers is complete, so a single message is expected.
    ev.DualPairsF[1] = 2;
    ev.DualRoundSkiersF[1] = 3;
    ev.DualPairsM[1] = 1;
    ev.DualRoundSkiersM[1] = 2;
    m_prompter.Expect(359, Answer::Ok);
    WarnShortDualRounds();
    EXPECT_THAT(m_prompter.Texts(),
                ElementsAre("\"Warning. Not enough Female skiers in round 2: There are 3 and should be 4.\""));
    EXPECT_EQ(m_prompter.Prompts()[0].icon, PromptIcon::Information);

    // Round 1 is never short.
    m_prompter.Clear();
    CurrentRun = 0;
    WarnShortDualRounds();
    EXPECT_THAT(m_prompter.Shown(), IsEmpty());
}

TEST_F(ScoreListTest, KnockoutIsDualMogulsAgainEvenWhenTheEntryFails)
{
    const int e = TodayEvent(KindDuals, 3);
    MeetEvents[size_t(e)].SubKind = SubKnockout;
    Select(e);
    // Two skiers with slots 1 and 2 are needed, because a dual skier without an opponent would be
    // asked to change rounds before any entry opened.
    Entrant& a = Skier("A", 1, 'M');
    Entrant& b = Skier("B", 2, 'M');
    Run(a, 0).Order = 1;
    Run(b, 0).Order = 2;
    OpenList();
    m_list.FindBib("1", 0);
    // For the time of the entry a knockout is treated as aerials. The exception leaves
    // EnterPressed without reaching its normal end, so the kind has to be put back while the stack
    // unwinds, both in the event and in the current kind. Otherwise the duals event would stay an
    // aerials event.
    m_view.Add([](CScoreEntryModel&) -> bool {
        EXPECT_EQ(CurrentKind, KindAerials) << "entered as an aerials run";
        throw CheckAbandoned("entry");
    });
    EXPECT_THROW(m_list.EnterPressed(), CheckAbandoned);
    EXPECT_EQ(MeetEvents[size_t(e)].Kind, KindDuals);
    EXPECT_EQ(CurrentKind, KindDuals);
}

TEST_F(ScoreListTest, OptionsAndWatchSelectTheEventAndPanelAgain)
{
    const int e = TodayEvent(KindAerials, 3);
    Skier("Ann", 1, 'M');
    OpenList();
    m_list.ChooseRun(1);
    ASSERT_EQ(CurrentRun, 1);
    ASSERT_EQ(JudgeCount, 3);

    // The event options change the panel and leave another event selected.
    const int other = TodayEvent(KindHalfpipe, 3);
    // The hook does two things the list has to cope with: it enlarges the panel of the event being
    // scored, and it returns with another event selected.
    m_host.EventOptions = [e, other] {
        MeetEvents[size_t(e)].Judges = 5;
        SetCurrentEvent(other, "options", __LINE__);
        SetJudgePanel();
        return true;
    };
    CLeaderModel board;
    m_list.AttachLeaderBoard(&board);
    m_list.Watch();
    EXPECT_EQ(CurrentEvent, e);
    EXPECT_EQ(JudgeCount, 5);
    EXPECT_EQ(CurrentRun, 1) << "Watch keeps the run";
    // Column 8 is the fifth judge, hidden while the panel had three. It is open now and shows
    // dashes, since that judge has given no mark.
    EXPECT_FALSE(HiddenScoreColumns()[8]);
    EXPECT_EQ(m_list.RowCells(0)[8], "--");

    // The meet options run the event choice: run 1 again.
    m_host.MeetOptions = [] { return true; };
    // Watch may have set the modified flag already, so the count is taken here and the check looks
    // at what Options adds.
    const int modified = m_host.Modified;
    m_list.Options();
    EXPECT_EQ(CurrentEvent, e);
    EXPECT_EQ(CurrentRun, 0);
    EXPECT_EQ(m_host.Modified, modified + 1);
}

TEST_F(ScoreListTest, EventNotTodayIsChosenOnlyOnOk)
{
    const int e = TodayEvent(KindAerials);
    const int later = AddTestEvent(KindMoguls, 7);
    Skier("Ann", 1, 'M');
    OpenList();
    // Cancel keeps the event, returns false and leaves the meet unmodified, so the single change
    // counted at the end comes from the accepted choice. Cancel is also the default answer, so
    // pressing Enter does not switch to an event of another day.
    m_prompter.Expect(242, Answer::Cancel);
    EXPECT_FALSE(m_list.ChooseEvent(later));
    EXPECT_EQ(CurrentEvent, e);
    m_prompter.Expect(242, Answer::Ok);
    EXPECT_TRUE(m_list.ChooseEvent(later));
    EXPECT_EQ(m_prompter.Prompts().back().defaultAnswer, Answer::Cancel);
    EXPECT_EQ(CurrentEvent, later);
    EXPECT_EQ(ScoreEvent, later);
    EXPECT_EQ(CurrentRun, 0);
    EXPECT_EQ(m_host.Modified, 1);
    EXPECT_THAT(m_list.EventTitles(), ElementsAre("Aerials", "Moguls"));
}

} // namespace
