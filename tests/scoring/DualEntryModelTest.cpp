// The dual-moguls entry of both skiers of a pair: fill-in and sums, the
// checks on OK with their questions, the statuses of first and later rounds,
// the course, the final places, and the undo of both skiers.

#include "scoring/DualEntryModel.h"

#include "scoring/DualBracket.h"
#include "scoring/JudgePanel.h"
#include "scoring/ScoreEntryModel.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Plays the dialog for a test: each showing runs the next scripted step on the model and hands its
// bool back as the dialog's result. A step that returns false ends the entry with nothing stored.
// An OK that is refused or answered with No uses up its step, so the showing that follows needs
// one of its own.
class CScriptedDualView final : public IDualEntryView {
public:
    using Step = std::function<bool(CDualEntryModel&)>;
    // Steps are added before the entry starts. A step must not add another while it runs, because
    // push_back may move the function being executed.
    void Add(Step step) { m_steps.push_back(std::move(step)); }
    bool Run(CDualEntryModel& model) override
    {
        // Runs on every showing, not just the first, so what was typed has to survive it when the
        // dialog comes back after a question.
        model.InitDialog();
        // Running out of steps fails the test but still returns false, so the entry ends as after
        // a cancel instead of indexing past the script.
        if (m_next >= m_steps.size()) {
            ADD_FAILURE() << "the dialog was shown more often than scripted";
            return false;
        }
        // The index moves on before the step's body runs, so Shown() already counts the step under
        // way.
        return m_steps[m_next++](model);
    }
    size_t Shown() const { return m_next; }

private:
    std::vector<Step> m_steps;
    size_t m_next = 0;
};

// Typing a point and leaving the field.
void Type(CDualEntryModel& m, int skier, int judge, const std::string& text)
{
    // The text goes in first and the lost focus follows, as at the keyboard; a point out of range
    // is refused, or the partner filled in, before OK is clicked.
    m.SetText(DualPointEdits[skier][judge], text);
    m.PointLostFocus(skier, judge);
}

// Types for judges 0 up to the number of points given. With fill-in on, this also sets the
// partner's points, so tests that need independent values for both skiers switch it off first.
void TypeAll(CDualEntryModel& m, int skier, const std::vector<int>& points)
{
    for (size_t j = 0; j < points.size(); ++j)
        Type(m, skier, int(j), std::to_string(points[j]));
}

// Sets up a duals event with five judges and a range of 5, so a complete pair of entries adds up
// to 5 x 5 = 25. Most totals in the tests are measured against that number.
class DualEntryTest : public MeetFixture {
protected:
    // m_useView takes m_view in its constructor, so m_view has to stay declared before it: members
    // are built in declaration order and destroyed in reverse.
    DualEntryTest() : m_useView(m_view)
    {
        // The place points, the finalists and the judge range live outside the fixture, so they
        // are set afresh here and don't carry over from an earlier test.
        FillPlacePointsTable();
        ClearDualFinalists();
        DualJudgeRange = 5;
        m_event = AddTestEvent(KindDuals, 5);
        // Four skiers, two rounds: slots 1-2 and 3-4 race in round 1.
        for (int k = 0; k < 4; ++k) {
            // Index k gets number k + 1, which the messages show as the bib: m_skiers[0] is "Bib
            // 1".
            Entrant& e = AddTestEntrant(std::string(1, char('A' + k)), k + 1, 'F');
            RegisterTestEntrant(e, m_event);
            e.HeatOrSeed[size_t(m_event)] = k + 1;
            // The pointer is kept while further entrants are added, so the references handed out
            // by AddTestEntrant have to stay valid.
            m_skiers.push_back(&e);
        }
        // Has to come before the slots are set, because Run(k) without a run number uses
        // CurrentRun.
        Select(0);
        for (int k = 0; k < 4; ++k)
            Run(k).Order = k + 1;
        // Runs count from 0, so runs 0 and 1 are the two rounds and run 2 is already past the end.
        MeetEvents[size_t(m_event)].DualRoundsF = 2;
    }

    void Select(int run)
    {
        SetCurrentEvent(m_event, "test", __LINE__);
        SetJudgePanel();
        CurrentRun = run;
    }
    // A negative run means the current one, so the same call reads another round after Select. The
    // result of ScoreAt is dereferenced unchecked: the skier must be registered in the event.
    RunScore& Run(int skier, int run = -1)
    {
        return *m_skiers[size_t(skier)]->ScoreAt(m_event, run < 0 ? CurrentRun : run);
    }
    // Copies all the judge slots, seven of them, although five judges score. Expected lists
    // therefore end in two extra entries: -1 before anything is stored, 0 afterwards.
    std::vector<double> Values(int skier)
    {
        const RunScore& r = Run(skier);
        return {r.JudgeValues.begin(), r.JudgeValues.end()};
    }

    int m_event = 0;
    std::vector<Entrant*> m_skiers;
    CScriptedDualView m_view;
    CScopedDualEntryView m_useView;
};

TEST_F(DualEntryTest, FillInGivesThePartnerTheRestAndStoresWithoutAQuestion)
{
    m_view.Add([](CDualEntryModel& m) {
        EXPECT_TRUE(m.FillIn());
        EXPECT_EQ(m.Text(DualPointEdits[0][0]), "-1") << "an empty run shows no score";
        // Each partner point is 5 minus the typed one: 3, 2, 4, 1, 3 gives 2, 3, 1, 4, 2, so the
        // totals are 13 and 12.
        TypeAll(m, 0, {3, 2, 4, 1, 3});
        EXPECT_EQ(m.Text(DualPointEdits[1][0]), "2");
        EXPECT_EQ(m.Text(IDC_SD_TOTAL1), "13");
        EXPECT_EQ(m.Text(IDC_SD_TOTAL2), "12");
        EXPECT_EQ(m.Text(IDC_SD_SUM), "25");
        EXPECT_EQ(m.Text(DualPairSums[2]), "5");
        return m.OkClicked();
    });
    ASSERT_EQ(EnterDualScores(0), 1);
    EXPECT_THAT(Values(0), ElementsAre(3, 2, 4, 1, 3, 0, 0));
    EXPECT_THAT(Values(1), ElementsAre(2, 3, 1, 4, 2, 0, 0));
    EXPECT_DOUBLE_EQ(Run(0).Total, 13);
    EXPECT_DOUBLE_EQ(Run(1).Total, 12);
    EXPECT_EQ(m_skiers[0]->HighestRunInEvent[size_t(m_event)], 0);
    EXPECT_EQ(m_skiers[1]->HighestRunInEvent[size_t(m_event)], 0);
    EXPECT_EQ(Run(0).Course, -1) << "course unchanged: nothing written";
    EXPECT_THAT(m_prompter.Shown(), IsEmpty());
}

TEST_F(DualEntryTest, SumOtherThanTheRangeTimesTheJudgesIsAsked)
{
    // The points add up to 13 + 11 = 24, one short of 25. Fill-in is off so that the last 1 can
    // stand beside a 3.
    const auto typeTwentyFour = [](CDualEntryModel& m) {
        m.SetFillIn(false);
        TypeAll(m, 0, {3, 2, 4, 1, 3});
        TypeAll(m, 1, {2, 3, 1, 4, 1});
        return m.OkClicked();
    };
    // No: back to the dialog; then Cancel in the question: nothing stored.
    Run(0).Status = StatusDidNotFinish;
    // Two questions for two showings: No reopens the dialog with its points kept, and Cancel at
    // the second OK ends the entry.
    m_prompter.Expect(252, Answer::No);
    m_prompter.Expect(252, Answer::Cancel);
    m_view.Add([&](CDualEntryModel& m) {
        // Puts the status back to OK, since any other would zero the points and the sum of 24
        // would never be tested. It also gives the cancelled entry a status change to take back.
        m.StatusClicked(0, 0);
        return typeTwentyFour(m);
    });
    m_view.Add([](CDualEntryModel& m) {
        EXPECT_EQ(m.Point(1, 4), 1) << "the state is kept";
        return m.OkClicked();
    });
    EXPECT_EQ(EnterDualScores(0), 0);
    EXPECT_EQ(m_prompter.Texts()[0], "Warning: Sum of scores equals 24!  Is this OK?");
    EXPECT_EQ(Run(0).Status, StatusDidNotFinish) << "the status of the opening is back";
    EXPECT_THAT(Values(0), ElementsAre(-1, -1, -1, -1, -1, -1, -1));
    EXPECT_THAT(Values(1), ElementsAre(-1, -1, -1, -1, -1, -1, -1));

    // Yes: stored.
    m_prompter.Expect(252, Answer::Yes);
    m_view.Add([&](CDualEntryModel& m) {
        m.StatusClicked(0, 0);
        return typeTwentyFour(m);
    });
    ASSERT_EQ(EnterDualScores(0), 1);
    EXPECT_THAT(Values(1), ElementsAre(2, 3, 1, 4, 1, 0, 0));
}

TEST_F(DualEntryTest, TiedSkiersAreRefused)
{
    // Equal totals need both sides typed without fill-in, so the sum is off
    // as well: that question comes first.
    m_prompter.Expect(252, Answer::Yes);
    // Both sides total 13, so the sum is 26 and question 252 precedes the tie. The tie message is
    // expected under number 0, which is why its text is compared below.
    m_prompter.Expect(0, Answer::Ok);
    m_view.Add([](CDualEntryModel& m) {
        m.SetFillIn(false);
        TypeAll(m, 0, {3, 2, 4, 1, 3});
        TypeAll(m, 1, {2, 3, 1, 4, 3});
        return m.OkClicked();
    });
    // The refusal reopens the dialog; cancelling here shows that the Yes to the first question
    // stored nothing.
    m_view.Add([](CDualEntryModel&) { return false; });
    EXPECT_EQ(EnterDualScores(0), 0);
    EXPECT_EQ(m_prompter.Texts()[1], "Skiers are tied. This must not happen.");
    EXPECT_THAT(Values(0), ElementsAre(-1, -1, -1, -1, -1, -1, -1));
}

TEST_F(DualEntryTest, SkierLeftWithoutScoresIsWarnedAboutAndNeverStoredAsMinusOne)
{
    // A regression: the plain sum of a skier left at -1 is minus the judges,
    // so the zero check missed it and the run was stored with marks of -1.
    m_prompter.Expect(0, Answer::No);
    m_prompter.Expect(0, Answer::Yes);
    m_view.Add([](CDualEntryModel& m) {
        // With fill-in on, the partner would get 5 - 5 = 0 for each judge. Switched off, his
        // points stay at -1, the state this test needs. No question 252 is scripted: the untouched
        // points count as 0, so the sum is 25 and not 20.
        m.SetFillIn(false);
        TypeAll(m, 0, {5, 5, 5, 5, 5});
        return m.OkClicked();
    });
    m_view.Add([](CDualEntryModel& m) { return m.OkClicked(); });
    ASSERT_EQ(EnterDualScores(0), 1);
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Warning. All scores for one of the skiers are zero.",
                                                "Warning. All scores for one of the skiers are zero."));
    EXPECT_THAT(Values(1), ElementsAre(0, 0, 0, 0, 0, 0, 0));
    EXPECT_DOUBLE_EQ(Run(1).Total, 0);
    EXPECT_DOUBLE_EQ(Run(0).Total, 25);
}

TEST_F(DualEntryTest, PointsOutOfRange)
{
    // The same 6 is refused twice: with 255 on leaving the field and with 251 on OK.
    m_prompter.Expect(255, Answer::Ok);
    m_prompter.Expect(251, Answer::Ok);
    m_view.Add([](CDualEntryModel& m) {
        Type(m, 0, 0, "6");
        EXPECT_EQ(m.FocusControl(), DualPointEdits[0][0]);
        EXPECT_EQ(m.Point(1, 0), -1) << "no fill-in from a refused point";
        m.SetFillIn(false);
        TypeAll(m, 1, {0, 2, 1, 4, 2});     // the 6 stays in its field
        // The points are also far from 25, yet no 252 is expected: the range check stops the entry
        // before the sum is asked about.
        return m.OkClicked();
    });
    m_view.Add([](CDualEntryModel&) { return false; });
    EXPECT_EQ(EnterDualScores(0), 0);
    EXPECT_EQ(m_prompter.Texts().back(), "Judge 1 outside range 0 to 5 for Bib 1");
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(255, 251));
}

TEST_F(DualEntryTest, OneMessagePerJudgeRowNamingItsLastProblem)
{
    m_view.Add([](CDualEntryModel& m) {
        // SetPoint skips the check on leaving a field, so no 255 appears. Three bad points give
        // two messages: judge 1 has 7 and 8 and the message names the second skier, while judge 3
        // has only the 9.
        m.SetPoint(0, 0, 7);
        m.SetPoint(1, 0, 8);
        m.SetPoint(1, 2, 9);
        return m.OkClicked();
    });
    m_view.Add([](CDualEntryModel&) { return false; });
    m_prompter.Expect(251, Answer::Ok);
    m_prompter.Expect(251, Answer::Ok);
    EXPECT_EQ(EnterDualScores(0), 0);
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Judge 1 outside range 0 to 5 for Bib 2",
                                                "Judge 3 outside range 0 to 5 for Bib 2"));
}

TEST_F(DualEntryTest, StatusesOfFirstAndLaterRounds)
{
    // The index clicked in the dialog and the status stored are separate numberings, and the round
    // decides how one becomes the other.
    struct Case {
        int run;
        bool bye;
        int typed;          // status index typed for skier 1
        int question;       // string number asked, 0 none
        int stored;         // the status stored
    } const cases[] = {
        {0, false, 1, 355, StatusNotHere},      // DNS in the first round: not here
        {1, true, 1, 355, StatusNotHere},       // round 2 after a bye is still the first
        {1, false, 4, 358, StatusDidNotStart},  // not here later: DNS
        {1, false, 2, 0, StatusDidNotFinish},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run * 10 + c.typed);
        Select(c.run);
        // The cases share the same skiers, so what the previous one stored, the not-here mark
        // included, is cleared first. The slots are set too, because Run(k) now means the round
        // just selected.
        for (int k = 0; k < 4; ++k) {
            Run(k).Order = k + 1;
            Run(k).Status = 0;
            Run(k).JudgeValues.fill(-1);
            m_skiers[size_t(k)]->NoShow[size_t(m_event)] = false;
            m_skiers[size_t(k)]->DualBye[size_t(m_event)] = c.bye;
        }
        m_prompter.Clear();
        // Order matters: the question that changes the status comes first, then 253 when the
        // result is not here.
        if (c.question)
            m_prompter.Expect(c.question, Answer::Ok);
        if (c.stored == StatusNotHere)
            m_prompter.Expect(253, Answer::Ok);
        m_view.Add([&c](CDualEntryModel& m) {
            // The points are typed before the status so that there is something to zero. Both
            // sides end at 0, and neither the sum question nor the zero warning is expected.
            TypeAll(m, 0, {3, 2, 4, 1, 3});
            m.StatusClicked(0, c.typed);
            return m.OkClicked();
        });
        ASSERT_EQ(EnterDualScores(0), 1);
        EXPECT_EQ(Run(0).Status, c.stored);
        EXPECT_THAT(Values(0), ElementsAre(0, 0, 0, 0, 0, 0, 0)) << "a status other than OK zeroes the points";
        EXPECT_THAT(Values(1), ElementsAre(0, 0, 0, 0, 0, 0, 0));
        EXPECT_TRUE(m_prompter.ScriptDone());
    }
}

TEST_F(DualEntryTest, CancelOfAQuestionShowsTheDialogAgain)
{
    m_prompter.Expect(355, Answer::Cancel);
    m_view.Add([](CDualEntryModel& m) {
        m.StatusClicked(1, 1);
        return m.OkClicked();
    });
    m_view.Add([](CDualEntryModel& m) {
        // The clicked status is still selected, not yet turned into not here, and the cancel then
        // leaves the run and NoShow untouched.
        EXPECT_EQ(m.StatusIndex(1), 1);
        return false;
    });
    EXPECT_EQ(EnterDualScores(0), 0);
    EXPECT_EQ(Run(1).Status, 0);
    EXPECT_FALSE(m_skiers[1]->NoShow[size_t(m_event)]);
}

TEST_F(DualEntryTest, CourseIsWrittenOnlyWhenChanged)
{
    m_view.Add([](CDualEntryModel& m) {
        EXPECT_EQ(m.BlueSkier(), 0) << "slot 1 starts on blue in the first of two rounds";
        // Moving one skier moves the other as well: skier 1 on red (0) puts skier 2 on blue (1),
        // and both runs get their course written.
        m.CourseClicked(0, 0);     // skier 1 on red
        EXPECT_EQ(m.BlueSkier(), 1);
        TypeAll(m, 0, {3, 2, 4, 1, 3});
        return m.OkClicked();
    });
    ASSERT_EQ(EnterDualScores(0), 1);
    EXPECT_EQ(Run(0).Course, 0);
    EXPECT_EQ(Run(1).Course, 1);

    // Clear puts back the opening arrangement, the points and the statuses.
    m_prompter.Expect(256, Answer::Ok);
    // This opening starts from the stored courses, with skier 2 on blue. The clicks change that
    // before Clear. The run holds a 3 from judge 1, yet Clear leaves -1: points are blanked, not
    // read back.
    m_view.Add([](CDualEntryModel& m) {
        m.CourseClicked(1, 0);
        m.StatusClicked(1, 2);
        m.ClearClicked();
        EXPECT_EQ(m.BlueSkier(), m.OpeningBlueSkier());
        EXPECT_EQ(m.Point(0, 0), -1);
        EXPECT_EQ(m.StatusIndex(1), 0);
        TypeAll(m, 0, {3, 2, 4, 1, 3});
        return m.OkClicked();
    });
    ASSERT_EQ(EnterDualScores(0), 1);
    EXPECT_EQ(Run(0).Course, 0);
    EXPECT_EQ(Run(1).Course, 1);
}

TEST_F(DualEntryTest, FinalPlacesAfterTheLastRound)
{
    // Round 2 is the final: A and C won their heats.
    Select(1);
    Run(0).Order = 1;
    Run(2).Order = 2;
    Run(0, 2).Order = 1;        // the winner's slot, as the bracket carries it
    m_view.Add([](CDualEntryModel& m) {
        TypeAll(m, 0, {3, 2, 4, 1, 3});
        return m.OkClicked();
    });
    // A beats C by 13 to 12, so C is second and gets the table's entry 2.
    ASSERT_EQ(EnterDualScores(0), 1);
    EXPECT_EQ(DualFinalists[0][0].Winner, m_skiers[0]);
    EXPECT_EQ(DualFinalists[0][0].Loser, m_skiers[2]);
    EXPECT_DOUBLE_EQ(m_skiers[2]->EventResult[size_t(m_event)], PlacePointsTable[2]);
}

TEST_F(DualEntryTest, NotEligibleOrWithoutOpponent)
{
    // Slot 0 means not placed in the bracket, so skier 1 has nobody to race.
    Run(1).Order = 0;
    EXPECT_EQ(EnterDualScores(0), 0) << "no opponent: no message";
    EXPECT_THAT(m_prompter.Shown(), IsEmpty());

    Select(2);      // past the two rounds
    Run(0).Order = 1;
    Run(1).Order = 2;
    m_prompter.Expect(247, Answer::Ok);
    EXPECT_EQ(EnterDualScores(0), 0);
    // Covers both halves of the test: neither refusal opened the dialog.
    EXPECT_EQ(m_view.Shown(), 0u);
}

TEST_F(DualEntryTest, PointsOfASkierWhoWasNotHereAreRefused)
{
    // Skier 2 was not here in round 1, so he stays not here for the event;
    // a point for him in round 2 is refused.
    Run(1, 0).Status = StatusNotHere;
    m_skiers[1]->NoShow[size_t(m_event)] = true;
    m_skiers[1]->HighestRunInEvent[size_t(m_event)] = 0;
    Select(1);
    Run(0).Order = 1;
    Run(1).Order = 2;
    // Only the 2 from judge 1 is reported; zeros for a skier who is not here pass. The sum of 15
    // raises no 252, so this check comes earlier.
    m_prompter.Expect(250, Answer::Ok);
    m_view.Add([](CDualEntryModel& m) {
        m.SetFillIn(false);
        TypeAll(m, 0, {3, 2, 4, 1, 3});
        TypeAll(m, 1, {2, 0, 0, 0, 0});
        return m.OkClicked();
    });
    m_view.Add([](CDualEntryModel&) { return false; });
    EXPECT_EQ(EnterDualScores(0), 0);
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Judge 1 has score for NoShow for Bib 2"));
    EXPECT_TRUE(m_skiers[1]->NoShow[size_t(m_event)]);
    EXPECT_THAT(Values(1), ElementsAre(-1, -1, -1, -1, -1, -1, -1));
}

TEST_F(DualEntryTest, UndoRestoresBothSkiers)
{
    CEntryUndo undo;
    // Has to run before the entry. One skier is passed in, but two targets are kept, because the
    // entry writes to both.
    undo.KeepForEntry(*m_skiers[0]);
    ASSERT_EQ(undo.Targets().size(), 2u);
    m_view.Add([](CDualEntryModel& m) {
        TypeAll(m, 0, {3, 2, 4, 1, 3});
        // Changes the course of both runs, so the undo has more than points to take back.
        m.CourseClicked(0, 0);
        return m.OkClicked();
    });
    ASSERT_EQ(EnterDualScores(0), 1);
    ASSERT_DOUBLE_EQ(Run(1).Total, 12);
    EXPECT_EQ(undo.Restore(), 2);
    EXPECT_THAT(Values(0), ElementsAre(-1, -1, -1, -1, -1, -1, -1));
    EXPECT_THAT(Values(1), ElementsAre(-1, -1, -1, -1, -1, -1, -1));
    EXPECT_EQ(Run(1).Course, -1);
    EXPECT_EQ(Run(0).Order, 1) << "the bracket slot comes back with the run";
}

} // namespace
