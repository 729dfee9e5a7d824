// Recalculation of runs and events, the event-wide status flags, ranking by
// qualifying rounds, place points, and a small meet per event kind computed
// and ranked whole.

#include "platform/Progress.h"
#include "scoring/Combined.h"
#include "scoring/DualBracket.h"
#include "scoring/JudgePanel.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/Ranking.h"
#include "scoring/Recalc.h"
#include "scoring/RunScore.h"
#include "support/MeetFixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Builds small meets in the program's global tables, has them computed and ranked, and compares
// totals, results, points, places and order with figures worked out by hand. UseEvent adds an
// event and makes it current, Entered registers entrants and Marks writes judges' marks. A
// recalculation then turns marks into run totals and event results, and SortEntrants turns those
// into places, which Order and Find read back. RoundsTest skips the marks and writes totals
// directly. The current event, current run and judge panel are shared global state, so tests set
// them before a call and several check that they come back.
class RecalcTest : public MeetFixture {
protected:
    // These settings are globals that outlive a test, so each test starts by putting them at known
    // values. The place points table is filled here too, before any test asks for points by place.
    RecalcTest()
    {
        TieBreakRun = -1;
        SuppressNonFis = false;
        CombineByGroupLetters = false;
        ExportingForFederation = 0;
        FillPlacePointsTable();
    }
    // Two tests switch group letters on. Clearing the flag in the destructor also covers a test
    // that ends early on a failed assertion, so tests on other fixtures do not inherit it.
    ~RecalcTest() override { CombineByGroupLetters = false; }

    // Returns the index of the new event, which stays current afterwards. A test that adds several
    // events and wants an earlier one current must therefore call SetCurrentEvent again.
    static int UseEvent(int kind, int judges = 3, bool split = false, int rule = 0)
    {
        const int e = AddTestEvent(kind, judges);
        MeetEvent& ev = MeetEvents[size_t(e)];
        ev.SplitEvent = split;
        ev.RunRule = rule;
        // The event has to be current, with its split setting already stored, before SetJudgePanel
        // runs, because that call takes no event and sets up the panel for the current one.
        SetCurrentEvent(e, "RecalcTest", __LINE__);
        SetJudgePanel();
        return e;
    }

    static Entrant& Entered(const std::string& name, char sex, std::initializer_list<int> events)
    {
        // Keeps counting from one test to the next, so a bib number depends on which tests ran
        // before. The checks here go by name or table position and do not rely on it.
        static int bib = 1;
        Entrant& e = AddTestEntrant(name, bib++, sex);
        for (int ev : events)
            RegisterTestEntrant(e, ev);
        return e;
    }

    // Fills the first judge slots and leaves the remaining ones as they were. Nothing is computed
    // yet: Total and EventResult hold the outcome only after a recalculation.
    static void Marks(Entrant& e, int event, int run, std::vector<double> values)
    {
        RunScore& r = *e.ScoreAt(event, run);
        for (size_t i = 0; i < values.size(); ++i)
            r.JudgeValues[i] = values[i];
        // Any sex other than 'M', the unknown '?' included, is noted with the women here.
        NoteEntrantRun(e, event, run, e.Sex == 'M');
    }

    // Reads the entrant table as it stands, so after SortEntrants this is the ranking, and before
    // any sort it is the order of entry.
    static std::vector<std::string> Order()
    {
        std::vector<std::string> out;
        for (int i = 0; i < EntrantCount; ++i)
            out.push_back(EntrantTable[size_t(i)]->Name);
        return out;
    }

    // Looks an entrant up by name because a sort changes table positions. The table holds
    // pointers, so references taken before a sort still lead to the same entrant after it. An
    // unknown name throws, which ends the test with the name in the message.
    static Entrant& Find(const std::string& name)
    {
        for (int i = 0; i < EntrantCount; ++i)
            if (EntrantTable[size_t(i)]->Name == name)
                return *EntrantTable[size_t(i)];
        throw std::runtime_error("no entrant " + name);
    }
};

using Names = std::vector<std::string>;

// ---------------------------------------------------------------------------
// Recalculation

class CRecordingProgress final : public IProgressView {
public:
    // Each call becomes one line in m_log, so a single comparison checks texts, step values and
    // their order together.
    void SetStatusText(const std::string& text) override { m_log.push_back("status " + text); }
    void OpenProgress(const std::string& text, int steps) override
    {
        m_log.push_back("open " + text + " " + std::to_string(steps));
        m_open = true;
    }
    void SetProgress(int step) override { m_log.push_back("step " + std::to_string(step)); }
    void CloseProgress() override
    {
        m_log.push_back("close");
        m_open = false;
    }
    // Answers from what the view was told itself: true from OpenProgress until CloseProgress.
    bool ProgressOpen() const override { return m_open; }
    std::vector<std::string> m_log;

private:
    bool m_open = false;
};

// Four events of different kinds, of which only the first has marks. The pass must leave the
// current event and run alone, although it visits each event in turn.
TEST_F(RecalcTest, AllEventsShowProgressAndResetTheMogulsCodeWidth)
{
    UseEvent(KindAcroSki, 1);
    const int moguls = UseEvent(KindMoguls, 5, true);
    UseEvent(KindAerials);
    UseEvent(KindTraining);
    // A width larger than the codes need, so that the expected 4 can only come from the pass
    // resetting it.
    MeetEvents[size_t(moguls)].CodeColumnWidth = 9;
    Entrant& a = Entered("A", 'F', {0, 1});
    Marks(a, 0, 0, {5});
    a.ScoreAt(moguls, 0)->JumpCodes = "bF";
    // UseEvent left the training event current. Event 2 and run index 1 differ from both the first
    // and the last position of the pass, so finding them afterwards shows that they were restored.
    SetCurrentEvent(2, "RecalcTest", __LINE__);
    CurrentRun = 1;

    // Declared before the scope object that refers to it, so it is destroyed after that object.
    CRecordingProgress progress;
    CScopedProgressView use(progress);
    RecalcAllEvents();

    // steps 0 to 3 of 4: the window at 0, 30 and 60 percent, closed at the last
    EXPECT_EQ(progress.m_log,
              (std::vector<std::string>{"open Recalculating 101", "step 0", "step 30",
                                        "status Recalculating 987", "step 60",
                                        "status Recalculating 987654", "close",
                                        "status For Help, press F1"}));
    EXPECT_EQ(MeetEvents[size_t(moguls)].CodeColumnWidth, 4);   // "bF" is shorter
    // One judge's acro mark counts three times: 5 gives 15.
    EXPECT_DOUBLE_EQ(a.EventResult[0], 15);
    EXPECT_EQ(CurrentEvent, 2);
    EXPECT_EQ(CurrentRun, 1);
}

// The two calls differ in what they do to CurrentRun: RecalcRun ends with run index 0 current,
// while RecalcEvent gives back the run it found. Both give back the current event.
TEST_F(RecalcTest, RunLeavesRunOneCurrentAndEventKeepsTheRun)
{
    const int e0 = UseEvent(KindAcroSki, 1);
    const int e1 = UseEvent(KindAcroSki, 1);
    Entrant& a = Entered("A", 'F', {e0, e1});
    Marks(a, e1, 1, {6});
    SetCurrentEvent(e0, "RecalcTest", __LINE__);
    CurrentRun = 1;
    RecalcRun(e1, 1);
    EXPECT_EQ(CurrentEvent, e0);
    // Not the 1 set before the call, nor the 1 that was computed. A caller that needs its run must
    // set it again after RecalcRun.
    EXPECT_EQ(CurrentRun, 0);
    // The mark 6 times three, in an event that was not current when the call was made.
    EXPECT_DOUBLE_EQ(a.ScoreAt(e1, 1)->Total, 18);
    EXPECT_TRUE(JumpCheckSkierName.empty());

    CurrentRun = 1;
    RecalcEvent(e1);
    EXPECT_EQ(CurrentRun, 1);
    EXPECT_EQ(CurrentEvent, e0);
}

// Computing other events sets their judge panels; the event current again
// afterwards gets its own back, or the next entry in it would take the
// panel of the last event computed (seven split moguls judges for a
// five-judge aerials event).
TEST_F(RecalcTest, TheCurrentEventKeepsItsJudgePanelAfterOthersAreComputed)
{
    const int aerials = UseEvent(KindAerials, 5);
    UseEvent(KindMoguls, 7, true);
    // Each case visits the seven-judge moguls event, which has index 1, by a different way in.
    const struct {
        const char* why;
        std::function<void()> visit;
    } cases[] = {
        {"the whole meet", [] { RecalcAllEvents(); }},
        {"one run of another event", [] { RecalcRun(1, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Put back for each case, so that a panel left wrong by one case cannot influence the
        // next.
        SetCurrentEvent(aerials, "RecalcTest", __LINE__);
        SetJudgePanel();
        c.visit();
        EXPECT_EQ(CurrentEvent, aerials);
        EXPECT_EQ(JudgeCount, 5);
        EXPECT_FALSE(SplitJudging);
        // Without split judging all five judges sit in the first group and the second is empty. A
        // leftover moguls panel would show up in these counts as well as in JudgeCount.
        EXPECT_EQ(JudgeGroup1, 5);
        EXPECT_EQ(JudgeGroup2, 0);
    }
}

// Only event 0 exists, so index 3 fails the bounds check. The operator's answer is Ignore, yet the
// call is still abandoned by an exception instead of going on with the bad index.
TEST_F(RecalcTest, EventOutOfBoundsIsReportedAndNothingIsComputed)
{
    UseEvent(KindAcroSki, 1);
    m_prompter.Expect(0, Answer::Ignore);
    EXPECT_THROW(RecalcRun(3, 0), CheckAbandoned);
    ASSERT_EQ(m_prompter.Texts().size(), 1u);
    // A result of 0 from rfind with start position 0 means that the text begins with this prefix.
    // The line number that follows is left out of the comparison, so edits to the source do not
    // break the test.
    EXPECT_EQ(m_prompter.Texts()[0].rfind("CHECK failed in S:\\Recalc line ", 0), 0u);
    EXPECT_NE(m_prompter.Texts()[0].find(" for Event out of bounds"), std::string::npos);
    EXPECT_EQ(CurrentEvent, 0);
}

// Walks one entrant through a series of status changes. PropagateRunStatus takes neither event nor
// run, so CurrentEvent and CurrentRun must be right first, and the run's own Status must already
// hold the new value.
TEST_F(RecalcTest, RunStatusFlagsFollowEveryRunOfTheEvent)
{
    const int e = UseEvent(KindAcroSki, 1);
    Entrant& a = Entered("A", 'F', {e});
    Marks(a, e, 0, {5});
    Marks(a, e, 1, {6});

    // disqualified in run 2
    CurrentRun = 1;
    a.ScoreAt(e, 1)->Status = -3;
    EXPECT_TRUE(PropagateRunStatus(a, -3));
    EXPECT_TRUE(a.Ineligible[size_t(e)]);
    RecalcEvent(e);
    // The status replaces the score as the event result, although run 1 has a valid 15.
    EXPECT_EQ(a.EventResult[size_t(e)], -3);

    // run 1 disqualified too, then run 2 cleared: the flag holds
    a.ScoreAt(e, 0)->Status = -3;
    a.ScoreAt(e, 1)->Status = 0;
    // The status passed in is 0 and run 2 is the current run, but run 1 still holds -3. The flag
    // therefore follows the runs taken together and not merely the value handed over.
    EXPECT_TRUE(PropagateRunStatus(a, 0));
    EXPECT_TRUE(a.Ineligible[size_t(e)]);

    // and clearing run 1 as well clears it
    CurrentRun = 0;
    a.ScoreAt(e, 0)->Status = 0;
    EXPECT_TRUE(PropagateRunStatus(a, 0));
    EXPECT_FALSE(a.Ineligible[size_t(e)]);
    RecalcEvent(e);
    // With both runs cleared the better one counts again: 15 and 18 give 18.
    EXPECT_DOUBLE_EQ(a.EventResult[size_t(e)], 18);

    // not here, while run 2 has marks: the caller is asked to warn
    a.ScoreAt(e, 0)->Status = -4;
    // False tells the caller that another run still has marks, here the 6 in run 2. The NoShow
    // flag is set all the same, so the return value is a request to warn and not a refusal.
    EXPECT_FALSE(PropagateRunStatus(a, -4));
    EXPECT_TRUE(a.NoShow[size_t(e)]);
    // A mark of 0 counts as no mark, which leaves nothing to warn about.
    a.ScoreAt(e, 1)->JudgeValues[0] = 0;
    EXPECT_TRUE(PropagateRunStatus(a, -4));
}

// ---------------------------------------------------------------------------
// Qualifying rounds: an aerials final in two rounds linked to its qualifier

class RoundsTest : public RecalcTest {
protected:
    // Links the two events through QualEvent and gives the final run rule 2, the rule for rounds.
    // HighestRun is set by hand to index 1, two runs, because Skier stores totals without going
    // through Marks. The final is added last and is therefore the current event.
    RoundsTest()
    {
        m_qual = UseEvent(KindAerials);
        m_final = UseEvent(KindAerials, 3, false, 2);
        MeetEvents[size_t(m_final)].QualEvent = m_qual;
        MeetEvents[size_t(m_qual)].HighestRun = 1;
        MeetEvents[size_t(m_final)].HighestRun = 1;
    }

    // totals: final run 2, final run 1, qualifier run 2, qualifier run 1;
    // kUnset leaves a fresh run (did not start)
    static constexpr double kUnset = -100;
    Entrant& Skier(const char* name, char sex, double qualResult, double f2, double f1, double q2,
                   double q1)
    {
        // Registered for the qualifier only. Entry to the final comes at the end, and only for a
        // skier with a total in the final's first run.
        Entrant& e = Entered(name, sex, {m_qual});
        e.EventResult[size_t(m_qual)] = qualResult;
        // A marker value. Ranking the final must not write to the qualifier's places, and a 40
        // that has changed would show that it did.
        e.EventPlace[size_t(m_qual)] = 40;
        const double totals[4] = {f2, f1, q2, q1};
        const int events[4] = {m_final, m_final, m_qual, m_qual};
        // Run indexes count from 0, so index 1 is the second run. The three arrays run in
        // parallel, from the latest round back to the earliest.
        const int runs[4] = {1, 0, 1, 0};
        for (int i = 0; i < 4; ++i)
            if (totals[i] != kUnset)
                e.ScoreAt(events[i], runs[i])->Total = totals[i];
        if (f1 != kUnset)
            RegisterTestEntrant(e, m_final);
        return e;
    }

    int m_qual = 0;
    int m_final = 0;
};

// Six women cover the four rounds from the final's second run back to the qualifier's first. The
// round reached counts before any score: W2 has the better qualifier result, 85 against 80, but
// follows W1 on their second final runs, 85 against 90.
TEST_F(RoundsTest, FinalistsRankByTheirLastRoundAndTheEliminatedFollow)
{
    Skier("W1", 'F', 80, 90, 80, 70, 70);
    Skier("W2", 'F', 85, 85, 82, 75, 75);
    Skier("W3", 'F', 75, kUnset, 75, 72, 72);
    Skier("W4", 'F', 74, kUnset, 75, 71, 71);
    Skier("W5", 'F', 60, kUnset, kUnset, 60, 50);
    Skier("W6", 'F', 55, kUnset, kUnset, kUnset, 55);   // no second qualifier run
    Skier("M1", 'M', 50, 70, 60, 50, 50);
    Skier("Nobody", 'F', -1, kUnset, kUnset, kUnset, kUnset);
    for (const char* n : {"W3", "W4"}) {   // equal in every tie-break too
        // Run index 0 of the final is the round in which both went out, so the tie-break values
        // have to match in that record.
        RunScore& r = *Find(n).ScoreAt(m_final, 0);
        r.JudgeSum = 25;
        r.TimePointsOrDD = 3;
    }
    SetCurrentEvent(m_final, "RoundsTest", __LINE__);
    // Ranks the current event, so the final has to be current before the call. Places, points,
    // results and round marks are all written during the sort.
    SortEntrants(SortBySex, SortByResult, 1, 0);

    EXPECT_EQ(Order(), (Names{"W1", "W2", "W3", "W4", "W5", "W6", "Nobody", "M1"}));
    struct Row {
        const char* name;
        int place;
        double points;
        double result;
        const char* mark;
    };
    // Each place is worth 0.98 of the one before, starting from 30: 29.4 for place 2 and 28.812
    // for place 3. After the shared third place the next is 5, so W5 gets 30 times 0.98 to the
    // fourth power, about 27.67.
    const double p = 0.98;
    const Row rows[] = {
        {"W1", 1, 30, 90, "F2"},
        {"W2", 2, 30 * p, 85, "F2"},
        {"W3", 3, 30 * p * p, 75, "F1"},           // 28.812, not rounded
        {"W4", 3, 30 * p * p, 75, "F1"},           // equal scores share place and points
        {"W5", 5, 30 * p * p * p * p, 60, "Q2"},   // by the qualifier's result
        {"W6", 6, 30 * p * p * p * p * p, 55, "Q1"},
        {"M1", 1, 30, 70, "F2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Entrant& e = Find(r.name);
        EXPECT_EQ(e.PlaceInSex, r.place);
        EXPECT_EQ(e.EventPlace[size_t(m_final)], r.place);
        // Repeated multiplication by 0.98 can differ in the last digits with the order of the
        // steps, so the points are compared within a tiny margin.
        EXPECT_NEAR(e.EventPoints[size_t(m_final)], r.points, 1e-12);
        EXPECT_DOUBLE_EQ(e.EventResult[size_t(m_final)], r.result);
        // The letter tells final from qualifier and the digit is the run counted from 1, so F2 is
        // run index 1 of the final.
        EXPECT_STREQ(e.RoundMark[m_final], r.mark);
        EXPECT_EQ(e.EventPlace[size_t(m_qual)], 40);   // the qualifier's places are its own
    }
    // Without a total in any round the entrant gets 0 points and an empty round mark, and is
    // sorted behind the placed women but ahead of the men.
    EXPECT_EQ(Find("Nobody").EventPoints[size_t(m_final)], 0);
    EXPECT_EQ(Find("Nobody").RoundMark[m_final][0], 0);
    EXPECT_EQ(CurrentEvent, m_final);
}

// The qualifier's run 2 is sorted by the qualifier's result, which is what
// places the entrants there; its points (here second-run keys) must not
// decide the order of the places counted.
TEST_F(RoundsTest, QualifierRoundIsOrderedByTheValueThatPlacesIt)
{
    // A and B both went out in the qualifier's second run, so one round has to order them. By
    // result B leads with 70 against 60; by points A would lead with 1060 against 1040.
    MeetEvents[size_t(m_qual)].RunRule = 1;
    Skier("Fin", 'F', 90, 90, 90, 90, 90);
    Entrant& a = Skier("A", 'F', 60, kUnset, kUnset, 60, 50);
    Entrant& b = Skier("B", 'F', 70, kUnset, kUnset, 40, 70);
    a.EventPoints[size_t(m_qual)] = 1060;
    b.EventPoints[size_t(m_qual)] = 1040;
    SetCurrentEvent(m_final, "RoundsTest", __LINE__);
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(Order(), (Names{"Fin", "B", "A"}));
    EXPECT_EQ(b.PlaceInSex, 2);
    EXPECT_EQ(a.PlaceInSex, 3);
    // B follows the only finalist as second, which is worth 29.4.
    EXPECT_NEAR(b.EventPoints[size_t(m_final)], 30 * 0.98, 1e-12);
}

// Decision: disqualified entrants are passed over by every round.
TEST_F(RoundsTest, DisqualifiedFinalistIsNotRankedByAnyRound)
{
    Skier("W1", 'F', 80, 90, 80, 70, 70);
    // Her 95 in the last round would win and she has scores in the three other rounds too, so a
    // round that failed to skip her would place her there.
    Entrant& cheat = Skier("W2", 'F', 85, 95, 82, 75, 75);
    Skier("W3", 'F', 75, kUnset, 75, 72, 72);
    cheat.Ineligible[size_t(m_final)] = true;
    SetCurrentEvent(m_final, "RoundsTest", __LINE__);
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(Order(), (Names{"W1", "W3", "W2"}));
    EXPECT_EQ(cheat.EventResult[size_t(m_final)], -3);
    EXPECT_EQ(cheat.EventPoints[size_t(m_final)], -3);
    // The disqualified skier leaves no gap: W3 moves up to place 2. She still gets a PlaceInSex,
    // 3, behind the ranked women, so that number alone does not mean that she was ranked.
    EXPECT_EQ(Find("W3").PlaceInSex, 2);
    EXPECT_EQ(cheat.PlaceInSex, 3);
}

// Decision: the round walk starts its equal-score check afresh in every
// round, so an entrant out after round 1 never shares a place with a
// finalist of round 2 whose score happens to be the same.
TEST_F(RoundsTest, DecisionEqualScoresShareAPlaceWithinOneRoundOnly)
{
    // The scores that place the two are both 80: W1's from the final's second run and W2's from
    // its first. W1 went one round further and so stands alone in first place.
    Entrant& w1 = Skier("W1", 'F', 90, 80, 85, 70, 70);
    Entrant& w2 = Skier("W2", 'F', 85, kUnset, 80, 70, 70);
    SetCurrentEvent(m_final, "RoundsTest", __LINE__);
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(Order(), (Names{"W1", "W2"}));
    EXPECT_EQ(w1.PlaceInSex, 1);
    EXPECT_EQ(w2.PlaceInSex, 2);
    EXPECT_NEAR(w2.EventPoints[size_t(m_final)], 30 * 0.98, 1e-12);
}

// Decision: disqualified and absent entrants are passed over by every round
// and keep their status as result and points.
TEST_F(RoundsTest, DecisionAbsentFinalistIsNotRankedByAnyRoundEither)
{
    Skier("W1", 'F', 80, 90, 80, 70, 70);
    Entrant& away = Skier("W2", 'F', 85, 95, 82, 75, 75);
    // Set directly on the entrant, with no status in her runs, so the event-wide flag is enough to
    // keep her out of each round.
    away.NoShow[size_t(m_final)] = true;
    SetCurrentEvent(m_final, "RoundsTest", __LINE__);
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(Order(), (Names{"W1", "W2"}));
    EXPECT_EQ(away.EventResult[size_t(m_final)], -4);
    EXPECT_EQ(away.EventPoints[size_t(m_final)], -4);
    EXPECT_EQ(away.RoundMark[m_final][0], 0);
}

TEST_F(RoundsTest, FinalWithoutRunsSaysSoAndRanksTheQualifier)
{
    // Undoes the constructor's setting: -1 means that the final has no runs at all.
    MeetEvents[size_t(m_final)].HighestRun = -1;
    Skier("W1", 'F', 80, kUnset, kUnset, 70, 70);
    Skier("W2", 'F', 85, kUnset, kUnset, 75, 75);
    // The answer has to be waiting before the sort, which asks while it works. The check on Shown
    // then proves that the message came up exactly once.
    m_prompter.Expect(377, Answer::Ok);
    SetCurrentEvent(m_final, "RoundsTest", __LINE__);
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(m_prompter.Shown(), (std::vector<int>{377}));
    EXPECT_EQ(m_prompter.Texts()[0], "No runs available");
    // Both reached the qualifier's second run, and its results decide: 85 before 80.
    EXPECT_EQ(Order(), (Names{"W2", "W1"}));
    EXPECT_STREQ(Find("W2").RoundMark[m_final], "Q2");
}

// ---------------------------------------------------------------------------
// Place points

TEST_F(RecalcTest, PlacePointsCountEachSexAndGiveTheIneligibleMinusThree)
{
    const int d = UseEvent(KindDuals);
    struct Skier {
        const char* name;
        char sex;
        double result;
        bool registered;
        bool ineligible;
    };
    // Women and men are mixed and F2 stands before F1, so neither the counting by sex nor the
    // order can come from the table's layout.
    const Skier skiers[] = {
        {"F2", 'F', 29.4, true, false}, {"M1", 'M', 30, true, false},
        {"F1", 'F', 30, true, false},   {"Fx", 'F', 28, true, true},
        {"M2", 'M', 29.4, true, false}, {"Out", 'F', 10, false, false},
        {"F3", 'F', 29.4, true, false},
    };
    for (const Skier& s : skiers) {
        Entrant& e = AddTestEntrant(s.name, 1, s.sex);
        e.Registered[size_t(d)] = s.registered;
        e.Ineligible[size_t(d)] = s.ineligible;
        e.EventResult[size_t(d)] = s.result;
        // A starting value that no one may keep. The entrant who is not registered must end at 0,
        // not at the old 99.
        e.EventPoints[size_t(d)] = 99;
    }
    // Women by result: F1 with 30 gets 30 points, then F2 and F3 both have 29.4. F2 comes first in
    // the table and gets 29.4 points, F3 gets 28.812. The ranking by rounds differs here: there
    // equal scores share their points.
    EventPlacePoints(d, true);
    const double p = 0.98;
    EXPECT_NEAR(Find("F1").EventPoints[size_t(d)], 30, 1e-12);
    EXPECT_NEAR(Find("F2").EventPoints[size_t(d)], 30 * p, 1e-12);
    EXPECT_NEAR(Find("F3").EventPoints[size_t(d)], 30 * p * p, 1e-12);   // equal results do not share
    EXPECT_EQ(Find("Fx").EventPoints[size_t(d)], -3);
    EXPECT_EQ(Find("Out").EventPoints[size_t(d)], 0);
    EXPECT_NEAR(Find("M1").EventPoints[size_t(d)], 30, 1e-12);
    EXPECT_NEAR(Find("M2").EventPoints[size_t(d)], 30 * p, 1e-12);
}

// ---------------------------------------------------------------------------
// A small meet per event kind, computed and ranked whole

TEST_F(RecalcTest, EachKindComputesRunsResultsAndPlaces)
{
    struct Kind {
        const char* why;
        int kind;
        int judges;
        bool split;
        int features;
        // per skier A, B, C: run 1 and run 2 marks (empty: untouched), and a
        // status for run 1
        std::vector<double> marks[3][2];
        int status[3];
        double totals[3][2];
        double results[3];
        std::vector<std::string> order;
        std::vector<int> places;
    };
    // Halfpipe: 70, 80, 90 and three times 80 both average 80, but A's best two marks sum to 170
    // against 160, so A wins. Features: the marks are averaged over judges and features, so B's
    // 180 + 170 + 172 = 522 over 3 times 2 gives 87. Acro has no such difference between A and B,
    // who share place 1, and C is third.
    const Kind kinds[] = {
        {"acro: the better run; a tie on turns, air and time shares", KindAcroSki, 1, false, 1,
         {{{8}, {9}}, {{9}, {}}, {{}, {}}}, {0, 0, 0},
         {{24, 27}, {27, -1}, {-1, -1}}, {27, 27, -1}, {"A", "B", "C"}, {1, 1, 3}},
        {"halfpipe: best run; the judges' best two decide", KindHalfpipe, 3, false, 1,
         {{{70, 80, 90}, {60, 60, 60}}, {{80, 80, 80}, {}}, {{}, {}}}, {0, 0, -2},
         {{80, 60}, {80, -1}, {-2, -1}}, {80, 80, -2}, {"A", "B", "C"}, {1, 2, 3}},
        {"features: marks per judge over two features", KindFeatures, 3, false, 2,
         {{{170, 160, 150}, {100, 100, 100}}, {{120, 120, 120}, {180, 170, 172}}, {{10, 10, 10}, {}}},
         {0, 0, 0},
         {{80, 50}, {60, 87}, {5, -1}}, {80, 87, 5}, {"B", "A", "C"}, {1, 2, 3}},
        {"big air: the sum per judge", KindBigAir, 3, false, 1,
         {{{70, 70, 70}, {}}, {{71, 72, 73}, {}}, {{}, {}}}, {0, 0, -1},
         {{70, -1}, {72, -1}, {-1, -1}}, {70, 72, -1}, {"B", "A", "C"}, {1, 2, 3}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.why);
        // Each kind starts from an empty meet, so names can be used again and the table holds just
        // these three.
        ClearMeet();
        const int e = UseEvent(k.kind, k.judges, k.split);
        // Needed before the computation, since the marks are divided by the number of features:
        // with 1 instead of 2 the totals of the features case would double.
        MeetEvents[size_t(e)].Features = k.features;
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            Entrant& who = Entered(names[i], 'F', {e});
            for (int run = 0; run < 2; ++run)
                if (!k.marks[i][run].empty())
                    Marks(who, e, run, k.marks[i][run]);
            // Asks for a record of run 1 even for a skier without marks, because the status is
            // stored in it.
            who.ScoreAt(e, 0)->Status = k.status[i];
        }
        RecalcEvent(e);
        for (int i = 0; i < 3; ++i) {
            Entrant& who = Find(names[i]);
            for (int run = 0; run < 2; ++run)
                EXPECT_DOUBLE_EQ(who.ScoreAt(e, run)->Total, k.totals[i][run]) << names[i] << run;
            EXPECT_DOUBLE_EQ(who.EventResult[size_t(e)], k.results[i]) << names[i];
        }
        SortEntrants(SortBySex, SortByResult, 1, 0);
        EXPECT_EQ(Order(), k.order);
        std::vector<int> places;
        for (int i = 0; i < EntrantCount; ++i)
            places.push_back(EntrantTable[size_t(i)]->PlaceInSex);
        EXPECT_EQ(places, k.places);
    }
}

// Recalculating an event sets the result of a best-run event once, at its
// last run: the same result, best and second run as going run by run, also
// when the best runs are neither the first nor the last.
TEST_F(RecalcTest, WholeEventGivesTheResultsOfGoingRunByRun)
{
    struct Case {
        const char* why;
        int kind;
        int rule;
    };
    // The third value is the run rule. Rule 3 counts the best two runs together, so only that case
    // has a second run to compare later.
    for (const Case& c : {Case{"halfpipe, best run", KindHalfpipe, 0}, Case{"features, best run", KindFeatures, 1},
                          Case{"aerials, best two jumps", KindAerials, 3}}) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        const int e = UseEvent(c.kind, 3, false, c.rule);
        std::string code = "bLFT";
        const int jump = JumpCodeIndex(code, false);
        const int limit = EventRunLimit(e);
        // Fewer than three runs would leave no run between the first and the last, and the case of
        // a best run in the middle could not arise.
        ASSERT_GE(limit, 3);
        // Skier k's best runs sit at different places; the last skier has no run.
        for (int k = 0; k < 4; ++k) {
            Entrant& who = Entered(std::string(1, char('A' + k)), 'F', {e});
            for (int run = 0; run < limit && k < 3; ++run) {
                // Spreads the marks over 5 to 9. The first three runs give A 5, 7, 9, B 6, 9, 7
                // and C 7, 6, 5, so the best of those three is the last, the middle and the first
                // in turn.
                const double mark = 5 + (run * (k + 2) + k) % 5;
                // The third judge gives half a point more, so the three marks of a run are not all
                // alike.
                Marks(who, e, run, {mark, mark, mark + 0.5});
                who.ScoreAt(e, run)->TimeOrJump = jump;
            }
        }
        struct Result {
            double result, points;
            int best, second;
            bool operator==(const Result&) const = default;
        };
        // Copies the values out, since the second computation overwrites them in the same
        // entrants.
        auto results = [&] {
            std::vector<Result> out;
            for (int i = 0; i < EntrantCount; ++i) {
                const Entrant& who = *EntrantTable[size_t(i)];
                out.push_back({who.EventResult[size_t(e)], who.EventPoints[size_t(e)], who.BestRun[size_t(e)],
                               who.SecondRun[size_t(e)]});
            }
            return out;
        };
        for (int run = 0; run < limit; ++run)
            RecalcRun(e, run);
        const std::vector<Result> byRun = results();
        // Overwrites what the run-by-run pass left. Without this the comparison could pass on old
        // values that RecalcEvent never touched.
        for (int i = 0; i < EntrantCount; ++i) {
            Entrant& who = *EntrantTable[size_t(i)];
            who.EventResult[size_t(e)] = 99;
            who.BestRun[size_t(e)] = who.SecondRun[size_t(e)] = 99;
        }
        RecalcEvent(e);
        const std::vector<Result> whole = results();
        ASSERT_EQ(whole.size(), byRun.size());
        for (size_t i = 0; i < whole.size(); ++i) {
            // Compared exactly, with no margin: both ways must end in the same number, not merely
            // a close one.
            EXPECT_EQ(whole[i].result, byRun[i].result) << i;
            EXPECT_EQ(whole[i].points, byRun[i].points) << i;
            if (c.rule == 3) {
                EXPECT_EQ(whole[i].best, byRun[i].best) << i;
                EXPECT_EQ(whole[i].second, byRun[i].second) << i;
            }
        }
        // Guards against two passes that agree because neither computed anything.
        EXPECT_GT(whole[0].result, 0);
        // The flag is global, so it must be down again after RecalcEvent, or it would carry over
        // into later computations.
        EXPECT_FALSE(DeferBestRunResult);
    }
}

// Run records are kept only for runs that hold something: a full meet would
// otherwise carry one for every run of every event for every entrant. The
// results must be those of a meet where every record existed.
TEST_F(RecalcTest, RunsNeverScoredGetNoRecordAndResultsStayTheSame)
{
    struct Case {
        const char* why;
        int kind;
        int rule;
        bool recordsOfTheUnscored;  // whether an empty computed run still differs from none
    };
    // In the moguls case air points are computed into each run, so even an entrant without marks
    // gets records. The check that none exist is therefore left out there.
    const Case kCases[] = {
        {"halfpipe, best run", KindHalfpipe, 0, false},
        {"features, best run", KindFeatures, 1, false},
        {"aerials, best two jumps", KindAerials, 3, false},
        {"aerials, two runs", KindAerials, 0, false},
        {"acro, second run wins", KindAcroSki, 1, false},
        {"moguls, air points computed into every run", KindMoguls, 0, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        struct Outcome {
            std::vector<double> results, points;
            int unscoredRecords = 0;
        };
        // Builds the same meet from nothing on each call. The single difference is whether a
        // record is made for each entrant and run before computing.
        auto run = [&](bool everyRecord) {
            ClearMeet();
            const int e = UseEvent(c.kind, 3, false, c.rule);
            const int limit = EventRunLimit(e);
            std::string code = "bLFT";
            const int jump = c.kind == KindAerials ? JumpCodeIndex(code, true) : -1;
            MeetEvents[size_t(e)].PaceMale = 30;   // moguls time points count
            // Late has marks only in the last run, so the runs before it are gaps without a
            // record; First has the gaps after it. None is registered but has no run, and the
            // fourth entrant is not in the event.
            Entrant& late = Entered("Late", 'M', {e});     // only the last run
            Entrant& first = Entered("First", 'M', {e});   // only the first run
            Entrant& none = Entered("None", 'M', {e});
            Entered("Elsewhere", 'F', {});
            Marks(late, e, limit - 1, {7, 7, 7.5});
            // One field serves two purposes: a time for moguls, an index into the jumps for
            // aerials. The other kinds leave it at -1.
            const double timeOrJump = c.kind == KindMoguls ? 25 : c.kind == KindAerials ? jump : -1;
            late.ScoreAt(e, limit - 1)->TimeOrJump = timeOrJump;
            Marks(first, e, 0, {6, 6, 6.5});
            first.ScoreAt(e, 0)->TimeOrJump = timeOrJump;
            // Asking for the score is enough to create the record, which is why the returned value
            // is not used.
            if (everyRecord)
                for (int i = 0; i < EntrantCount; ++i)
                    for (int r = 0; r < limit; ++r)
                        EntrantTable[size_t(i)]->ScoreAt(e, r);
            RecalcEvent(e);
            Outcome out;
            for (int i = 0; i < EntrantCount; ++i) {
                out.results.push_back(EntrantTable[size_t(i)]->EventResult[size_t(e)]);
                out.points.push_back(EntrantTable[size_t(i)]->EventPoints[size_t(e)]);
            }
            // Scores holds pointers, and an empty one stands for a run that has no record.
            for (const auto& r : none.Scores)
                out.unscoredRecords += r ? 1 : 0;
            return out;
        };
        const Outcome lean = run(false);
        const Outcome full = run(true);
        EXPECT_EQ(lean.results, full.results);
        EXPECT_EQ(lean.points, full.points);
        if (!c.recordsOfTheUnscored) {
            // Late was entered first and nothing has been sorted, so index 0 is an entrant with
            // marks. A positive result shows that the agreement is not between two empty meets.
            EXPECT_GT(lean.results[0], 0);
            EXPECT_EQ(lean.unscoredRecords, 0);
        }
    }
}

// The run total is the sum of the three marks times the jump's 3.5: A's 8 + 8.5 + 8.5 = 25 gives
// 87.5, and B's 27 gives 94.5. The better run is the result, so A and C tie at 87.5.
TEST_F(RecalcTest, AerialsMeetComputesAndRanksWhole)
{
    const int e = UseEvent(KindAerials, 3);
    std::string code = "bLFT";
    const int jump = JumpCodeIndex(code, true);
    struct Skier {
        const char* name;
        std::vector<double> run1;
        std::vector<double> run2;
    };
    const Skier skiers[] = {
        {"A", {8, 8.5, 8.5}, {7, 7, 7}},      // 87.5 and 73.5
        {"B", {9, 9, 9}, {}},                 // 94.5
        {"C", {8.5, 8.5, 8}, {}},             // 87.5: ties with A on the judges' sum
        {"D", {}, {}},                        // did not start
    };
    for (const Skier& s : skiers) {
        Entrant& who = Entered(s.name, 'M', {e});
        if (!s.run1.empty()) {
            Marks(who, e, 0, s.run1);
            who.ScoreAt(e, 0)->TimeOrJump = jump;
        }
        if (!s.run2.empty()) {
            Marks(who, e, 1, s.run2);
            who.ScoreAt(e, 1)->TimeOrJump = jump;
        }
    }
    RecalcEvent(e);
    EXPECT_DOUBLE_EQ(Find("A").ScoreAt(e, 0)->Total, 87.5);
    EXPECT_DOUBLE_EQ(Find("A").ScoreAt(e, 1)->Total, 73.5);
    EXPECT_DOUBLE_EQ(Find("B").EventResult[size_t(e)], 94.5);
    EXPECT_DOUBLE_EQ(Find("C").EventResult[size_t(e)], 87.5);
    EXPECT_EQ(Find("D").EventResult[size_t(e)], -1);
    SortEntrants(SortBySex, SortByResult, 1, 0);
    // A's two jumps give the higher judges' sum: 25 + 21 against 25 + 0
    EXPECT_EQ(Order(), (Names{"B", "A", "C", "D"}));
    // Ten times the sum of the judges' marks over the runs: A has 25 + 21 = 46, giving 460, and C
    // has 25, giving 250. The higher value takes the better place.
    EXPECT_EQ(Find("A").TieFlag, 460);
    EXPECT_EQ(Find("C").TieFlag, 250);
    std::vector<int> places;
    for (int i = 0; i < EntrantCount; ++i)
        places.push_back(EntrantTable[size_t(i)]->PlaceInSex);
    EXPECT_EQ(places, (std::vector<int>{1, 2, 3, 4}));
}

// ---------------------------------------------------------------------------
// Combined results

TEST_F(RecalcTest, ScalePointsTable)
{
    EXPECT_DOUBLE_EQ(ScalePoints(30, 10, 30), 10);
    EXPECT_DOUBLE_EQ(ScalePoints(15, 10, 30), 5);
    EXPECT_DOUBLE_EQ(ScalePoints(15, 100, 30), 50);
    EXPECT_EQ(ScalePoints(15, 100, 0), -1);
    EXPECT_EQ(ScalePoints(15, 100, -2), -1);
}

// Checks the scaling for each sex with and without weights. Without weights the best of a sex gets
// 10 points; with them the best gets the event's weight for that sex.
TEST_F(RecalcTest, CombinedScalesEachSexAgainstItsBest)
{
    const int e0 = UseEvent(KindAcroSki, 1);
    const int e1 = UseEvent(KindAcroSki, 1);
    struct Skier {
        const char* name;
        char sex;
        double marks[2];
    };
    const Skier skiers[] = {
        {"A", 'F', {10, 5}},   // 30 and 15
        {"B", 'F', {5, 10}},
        {"C", 'M', {8, 8}},    // the only man: best in both
        {"D", 'F', {2, -1}},   // did not start the second event
        {"X", '?', {4, 4}},    // unknown sex: a group of its own, with the women's weights
    };
    for (const Skier& s : skiers) {
        Entrant& who = Entered(s.name, s.sex, {e0, e1});
        // The loop index doubles as the event index, which works because these are the first two
        // events of the meet. The -1 for D writes no marks, so that run stays unscored.
        for (int x = 0; x < 2; ++x)
            if (s.marks[x] >= 0)
                Marks(who, x, 0, {s.marks[x]});
    }
    struct Case {
        bool weights;
        int fspF1;
        double a[2];
        double c[2];
        double x[2];
    };
    // In the last case A has 15 points in the second event against a women's best of 30, and half
    // of the weight 50 is 25. The men's 80 must not move when the women's weight changes.
    const Case cases[] = {
        {false, 100, {10, 5}, {10, 10}, {10, 10}},
        {true, 100, {100, 50}, {80, 80}, {100, 100}},
        {true, 50, {100, 25}, {80, 80}, {100, 50}},   // women's weight of the second event
    };
    MeetEvents[size_t(e1)].FspM = 80;
    MeetEvents[size_t(e0)].FspM = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fspF1);
        MeetEvents[size_t(e1)].FspF = c.fspF1;
        // The three switches are, in order: count everybody, use raw values, use weights. Each
        // call computes the factored points anew.
        ComputeCombined(false, false, c.weights);
        const Entrant& a = Find("A");
        EXPECT_DOUBLE_EQ(a.FactoredPoints[0], c.a[0]);
        EXPECT_DOUBLE_EQ(a.FactoredPoints[1], c.a[1]);
        EXPECT_DOUBLE_EQ(a.CombinedTotal, c.a[0] + c.a[1]);
        EXPECT_DOUBLE_EQ(Find("C").FactoredPoints[0], c.c[0]);
        EXPECT_DOUBLE_EQ(Find("C").FactoredPoints[1], c.c[1]);
        EXPECT_DOUBLE_EQ(Find("X").FactoredPoints[0], c.x[0]);
        EXPECT_DOUBLE_EQ(Find("X").FactoredPoints[1], c.x[1]);
        EXPECT_EQ(a.CombinedRanked, 1);
        // D missed the second event and so is not ranked, until the first switch further down lets
        // everybody count.
        EXPECT_EQ(Find("D").CombinedRanked, 0);
        // The computation goes through the events but gives back the one UseEvent left current.
        EXPECT_EQ(CurrentEvent, e1);
    }
    ComputeCombined(false, true, false);   // raw values
    EXPECT_DOUBLE_EQ(Find("A").FactoredPoints[1], 15);
    ComputeCombined(true, false, false);   // everybody counts
    EXPECT_EQ(Find("D").CombinedRanked, 1);

    // A and B: 15 each, one event won each head to head
    SortEntrants(SortBySex, SortByCombined, 1, 0);
    EXPECT_EQ(Order().back(), "C");
    EXPECT_EQ(Order().front(), "X");
    EXPECT_EQ(Find("A").PlaceInSex, 1);
    // A and B share place 1 and D follows as third, so place 2 stays empty. X and C are each first
    // in a group of their own.
    EXPECT_EQ(Find("B").PlaceInSex, 1);
    EXPECT_EQ(Find("D").PlaceInSex, 3);
    EXPECT_EQ(Find("C").PlaceInSex, 1);
}

// An event run in qualifying rounds counts by its round points: its result is
// only the score of the round in which each entrant went out.
TEST_F(RecalcTest, QualifyingRoundsCountTheirRoundPointsInCombined)
{
    const int q = UseEvent(KindAerials);
    const int fin = UseEvent(KindAerials, 3, false, 2);
    MeetEvents[size_t(fin)].QualEvent = q;
    // Keeps the qualifier out of the sum, so the expected factored points come from the final
    // alone.
    MeetEvents[size_t(q)].InCombined = false;
    std::string code = "bLFT";   // 3.5
    const int jump = JumpCodeIndex(code, true);
    struct Skier {
        const char* name;
        double qualMark;
        double finalMark;   // 0: not in the final
    };
    // The totals are the mark times 3 judges times 3.5: 73.5 and 94.5 in the final for M1 and M2,
    // and 73.5 in the qualifier for M3. M1's better qualifier, 94.5, does not help him against M2.
    const Skier skiers[] = {{"M1", 9, 7}, {"M2", 8, 9}, {"M3", 7, 0}};
    for (const Skier& s : skiers) {
        Entrant& e = Entered(s.name, 'M', {q});
        Marks(e, q, 0, {s.qualMark, s.qualMark, s.qualMark});
        e.ScoreAt(q, 0)->TimeOrJump = jump;
        if (s.finalMark > 0) {
            RegisterTestEntrant(e, fin);
            Marks(e, fin, 0, {s.finalMark, s.finalMark, s.finalMark});
            e.ScoreAt(fin, 0)->TimeOrJump = jump;
        }
    }
    ComputeCombined(false, false, false);
    // round points 30, 29.4 (final) and 28.812 (out in the qualifier, with
    // the same score as M1's in the final, but a round earlier)
    EXPECT_EQ(Find("M3").PlaceInSex, 3);
    EXPECT_NEAR(Find("M3").EventPoints[size_t(fin)], 30 * 0.98 * 0.98, 1e-12);
    EXPECT_DOUBLE_EQ(Find("M2").FactoredPoints[size_t(fin)], 10);
    EXPECT_DOUBLE_EQ(Find("M1").FactoredPoints[size_t(fin)], 9.8);
    // 28.812 times 10 over 30 is 9.604, and the factored points are expected as 9.6, so they are
    // rounded, unlike the round points they come from.
    EXPECT_DOUBLE_EQ(Find("M3").FactoredPoints[size_t(fin)], 9.6);
    // Taken from the qualifier. It equals M1's score in the final, so a combined result built on
    // scores would put the two level.
    EXPECT_DOUBLE_EQ(Find("M3").EventResult[size_t(fin)], 73.5);
}

TEST_F(RecalcTest, GroupLettersCountTheBestOfEachGroup)
{
    for (int i = 0; i < 4; ++i)
        UseEvent(KindAcroSki, 1);
    MeetEvents[0].CombinedGroup = 'A';
    MeetEvents[1].CombinedGroup = 'A';
    MeetEvents[2].CombinedGroup = 'A';
    MeetEvents[3].CombinedGroup = 0;   // no group
    CombineByGroupLetters = true;
    Entrant& e = AddTestEntrant("E", 1, 'F');
    e.FactoredPoints = {10, 20, 15, 7};
    // Group A has 10, 20 and 15, of which the 20 counts. The fourth event has no group and counts
    // by itself: 20 + 7 = 27.
    EXPECT_DOUBLE_EQ(CombinedTotal(e), 27);
    // CombinedTotal also marks which events it used, so these flags belong to the latest call.
    EXPECT_FALSE(e.CountedInCombined[0]);
    EXPECT_TRUE(e.CountedInCombined[1]);
    EXPECT_FALSE(e.CountedInCombined[2]);
    EXPECT_TRUE(e.CountedInCombined[3]);

    MeetEvents[3].CombinedGroup = ' ';   // a blank is no group either
    EXPECT_DOUBLE_EQ(CombinedTotal(e), 27);

    CombineByGroupLetters = false;
    // Without letters each event counts: 10 + 20 + 15 + 7 = 52.
    EXPECT_DOUBLE_EQ(CombinedTotal(e), 52);
    e.FactoredPoints = {0, -1, 0, 0};
    EXPECT_EQ(CombinedTotal(e), -1);
}

TEST_F(RecalcTest, EligibilityNeedsEveryCountedEventOrItsQualifier)
{
    for (int i = 0; i < 4; ++i)
        UseEvent(KindAcroSki, 1);
    // Event 2 becomes the final of event 1, so a qualifier result can stand in for a missed final.
    MeetEvents[2].QualEvent = 1;
    Entrant& e = AddTestEntrant("E", 1, 'F');
    struct Case {
        const char* why;
        bool letters;
        double results[4];
        bool ineligible;
    };
    // Results of -1 and -4 count as not started, while -2 counts as started. With letters a group
    // needs one start among its events, and an event without a letter is not required.
    const Case cases[] = {
        {"started everything", false, {10, 10, 10, 10}, false},
        {"did not start one", false, {10, 10, 10, -1}, true},
        {"not here in one", false, {-4, 10, 10, 10}, true},
        {"did not finish counts as started", false, {-2, 10, 10, 10}, false},
        {"did not start the final, has a qualifier result", false, {10, 12, -1, 10}, false},
        {"did not start the final nor its qualifier", false, {10, -1, -1, 10}, true},
        {"letters: one of group A started", true, {-1, 10, 10, 10}, false},
        {"letters: none of group A started", true, {-1, 10, -1, -1}, true},
        {"letters: an ungrouped event may be missed", true, {10, -1, 10, 10}, false},
    };
    MeetEvents[0].CombinedGroup = 'A';
    MeetEvents[2].CombinedGroup = 'A';
    MeetEvents[3].CombinedGroup = 'B';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CombineByGroupLetters = c.letters;
        for (int x = 0; x < 4; ++x)
            e.EventResult[size_t(x)] = c.results[x];
        EXPECT_EQ(CombinedIneligible(e, false), c.ineligible);
        // With the second argument true everybody counts, so none of these cases may be
        // ineligible.
        EXPECT_FALSE(CombinedIneligible(e, true));
    }
}

// W6 did not start the final and gets the qualifier's 5. W4 and W5 are placed above her with only
// 4 and 3, so they are lifted onto an even line from W3's 20 at place 3 to 5 at place 6. The step
// is (20 - 5) / 3 = 5, which gives 15 and 10.
TEST_F(RecalcTest, FinalDidNotStartFillsInTheEntrantsAboveByPlace)
{
    const int q = UseEvent(KindAcroSki, 1);
    const int fin = UseEvent(KindAcroSki, 1);
    MeetEvents[size_t(fin)].QualEvent = q;
    const double results[] = {30, 25, 20, 4, 3, -1};
    for (int i = 0; i < 6; ++i) {
        Entrant& e = Entered("W" + std::to_string(i + 1), 'F', {q, fin});
        e.EventResult[size_t(fin)] = results[i];
        // The other qualifier results, 40 down to 36, are far from the expected values, so a
        // wrongly copied one would show.
        e.EventResult[size_t(q)] = i == 5 ? 5.0 : 40 - i;
        // No sort runs in this test, so the places the fill works by are set by hand.
        e.PlaceInSex = i + 1;
    }
    Entered("M1", 'M', {fin}).EventResult[size_t(fin)] = -1;   // another sex, untouched
    FillFromLinkedEvent('F', fin);
    const double expected[] = {30, 25, 20, 15, 10, 5};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(EntrantTable[size_t(i)]->EventResult[size_t(fin)], expected[i]) << i;
    EXPECT_EQ(Find("M1").EventResult[size_t(fin)], -1);
}

// None of those above has more than the 6 being filled in, so no result can serve as the upper end
// of the line. It runs from 30 at place 1 instead, with a step of (30 - 6) / 3 = 8: 22 and 14 for
// places 2 and 3.
TEST_F(RecalcTest, FillWithoutAnAnchorStartsFromThirtyAtTheTop)
{
    const int q = UseEvent(KindAcroSki, 1);
    const int fin = UseEvent(KindAcroSki, 1);
    MeetEvents[size_t(fin)].QualEvent = q;
    const double results[] = {3, 2, 1, -1};
    for (int i = 0; i < 4; ++i) {
        Entrant& e = Entered("W" + std::to_string(i + 1), 'F', {q, fin});
        e.EventResult[size_t(fin)] = results[i];
        e.EventResult[size_t(q)] = 6;
        e.PlaceInSex = i + 1;
    }
    FillFromLinkedEvent('F', fin);
    // 30 at place 1 down to 6 at place 4; the top entrant keeps his result
    const double expected[] = {3, 22, 14, 6};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(EntrantTable[size_t(i)]->EventResult[size_t(fin)], expected[i]) << i;
}

} // namespace

namespace {

// Counts the wait cursor's starts and ends.
class CCountingBusy final : public IBusyView {
public:
    // Counts calls instead of keeping an on and off state, so nested passes can be checked by
    // comparing the two numbers.
    void BeginBusy() override { ++begun; }
    void EndBusy() override { ++ended; }
    int begun = 0, ended = 0;
};

// A pass over the whole meet keeps the operator waiting: the wait cursor
// shows for it and is gone after, however deep the passes nest.
TEST_F(RecalcTest, WholeMeetPassesShowTheWaitCursor)
{
    // One event and one entrant, so that each pass has something to go through.
    UseEvent(KindAerials);
    AddTestEntrant("Ann", 1);
    const struct {
        const char* pass;
        std::function<void()> run;
    } passes[] = {
        {"recalculate everything", [] { RecalcAllEvents(); }},
        {"sort", [] { SortEntrants(SortByName, 0, 0, 0); }},
        {"combined", [] { ComputeCombined(false, false, false); }},
    };
    for (const auto& p : passes) {
        CCountingBusy busy;
        InstallBusyView(&busy);
        p.run();
        // The view is a local of this loop round. It has to be taken out before it is destroyed,
        // or the program would keep a pointer to an object that is gone.
        InstallBusyView(nullptr);
        // At least one, because nested passes may each begin their own wait. What has to hold
        // exactly is that each beginning has its end.
        EXPECT_GE(busy.begun, 1) << p.pass;
        EXPECT_EQ(busy.begun, busy.ended) << p.pass;
    }
}

} // namespace
