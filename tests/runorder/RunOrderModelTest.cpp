// The run-order dialog's rules: the runs it offers, the rows of its list
// and Redraw.

#include "runorder/RunOrderModel.h"

#include "runorder/RunOrderSnapshot.h"
#include "runorder/RunOrderTesting.h"
#include "support/ScriptedPrompter.h"

#include <gmock/gmock.h>

namespace {

// Adds no event of its own, so each test sets up the events it needs.
class Dialog : public RunOrderFixture {};

// Picks one column of the rows for comparison: 0 is the order, 1 the group, 2 the bib, and any
// other number the name.
std::vector<std::string> Column(const std::vector<RunOrderRow>& rows, int column)
{
    std::vector<std::string> out;
    for (const RunOrderRow& r : rows)
        out.push_back(column == 0 ? r.Order : column == 1 ? r.Group : column == 2 ? r.Bib : r.Name);
    return out;
}

TEST_F(Dialog, RunsOfferedByKindAndRunRule)
{
    struct Case {
        int kind;
        int runRule;
        bool linked;
        int runs;
    };
    // Duals, features and halfpipe offer nine runs whatever the rest. Aerials get nine with rule
    // 3, or with rule 2 if linked to a qualifier; a link with rule 0 still gives two.
    const Case cases[] = {
        {KindDuals, 0, false, 9},   {KindFeatures, 0, false, 9}, {KindHalfpipe, 0, false, 9},
        {KindAerials, 3, false, 9}, {KindAerials, 2, true, 9},   {KindMoguls, 2, true, 9},
        {KindAerials, 2, false, 2}, {KindMoguls, 1, false, 2},   {KindAerials, 0, true, 2},
    };
    // The second event is there so that a QualEvent of 1 names an existing event; -1 means no
    // link.
    AddTestEvent(KindAerials);
    AddTestEvent(KindAerials);
    for (const Case& c : cases) {
        MeetEvents[0].Kind = c.kind;
        MeetEvents[0].RunRule = c.runRule;
        MeetEvents[0].QualEvent = c.linked ? 1 : -1;
        EXPECT_EQ(CRunOrderModel::RunsOffered(0), c.runs) << c.kind << " rule " << c.runRule;
    }
}

TEST_F(Dialog, RowsShowStartersOnlyInStartOrder)
{
    AddTestEvent(KindMoguls);
    Select(0, 0);
    Add("Ann", 11, "FA");
    Add("Bob", 12, "MA");
    Add("Cid", 13, "MA");
    Add("Dee", 14, "FA");
    Add("Out", 15, "FA");
    // Women and men are each numbered from 1. "Out" gets no position and must not appear in the
    // rows.
    SetPos("Ann", 2);
    SetPos("Dee", 1);
    SetPos("Bob", 1);
    SetPos("Cid", 2);
    CRunOrderModel model;
    RunOrderSettings.Sex = 2;
    // The stored method decides how positions are read. Method 1 has one sequence per sex, so the
    // women are listed first and the men after them.
    SetRunOrderMethod(MeetEvents[0], 0, 1);
    EXPECT_THAT(Column(model.Rows(), 3), ::testing::ElementsAre("Dee", "Ann", "Bob", "Cid"))
        << "women, then men";
    EXPECT_THAT(Column(model.Rows(), 2), ::testing::ElementsAre("14", "11", "12", "13"));

    SetRunOrderMethod(MeetEvents[0], 0, 2);     // one sequence: mixed
    // Under method 2 both sexes share one sequence, so the men move on to 3 and 4. The same model
    // shows the change at once, as Rows() reads the meet and the settings at each call.
    SetPos("Bob", 3);
    SetPos("Cid", 4);
    SetPos("Ann", 2);
    EXPECT_THAT(Column(model.Rows(), 0), ::testing::ElementsAre("1", "2", "3", "4"));

    RunOrderSettings.Sex = 1;
    EXPECT_THAT(Column(model.Rows(), 3), ::testing::ElementsAre("Bob", "Cid"));

    RunOrderSettings.Sex = 2;
    MeetEvents[0].HasHeats = true;
    ByName("Dee").HeatOrSeed[0] = 1;
    // With heats, the group column shows the sex and the heat counted from 1 in place of the
    // class: stored heat 1 becomes "F-2".
    EXPECT_EQ(model.Rows()[0].Group, "F-2");
}

TEST_F(Dialog, DualRowsShowPairsAndSeeds)
{
    AddTestEvent(KindDuals);
    Select(0, 0);
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        Add(names[i], i + 1, "F");
        SetPos(names[i], i + 1);
        ByName(names[i]).HeatOrSeed[0] = i + 1;
    }
    CRunOrderModel model;
    RunOrderSettings.Sex = 0;
    const auto rows = model.Rows();
    // In duals the order column counts pairs, so positions 1 and 2 are pair 1, and 3 and 4 are
    // pair 2. The seed follows the name unchanged, without the plus one used for heats.
    EXPECT_THAT(Column(rows, 0), ::testing::ElementsAre("1", "1", "2", "2"));
    EXPECT_EQ(rows[0].Name, "A(1)");
}

TEST_F(Dialog, OpeningStartsADualOrALaterRunAtRunOne)
{
    AddTestEvent(KindHalfpipe);
    AddTestEvent(KindDuals);
    RunOrderSettings.FemaleCutoffText = "9";
    Select(0, 2);
    CRunOrderModel model;
    model.Open();
    EXPECT_EQ(model.Run, 0);
    EXPECT_EQ(CurrentRun, 0);
    EXPECT_TRUE(model.RunChoiceShown);
    // Opening also empties the cut-off text left in the settings.
    EXPECT_TRUE(RunOrderSettings.FemaleCutoffText.empty());
    Select(1, 4);
    model.Open();
    EXPECT_EQ(CurrentRun, 0);
    EXPECT_FALSE(model.RunChoiceShown);

    model.Select(0, 5, 1);
    EXPECT_EQ(CurrentEvent, 0);
    EXPECT_EQ(CurrentRun, 5);
    EXPECT_EQ(RunOrderSettings.Sex, 1);
    model.RedrawShown = true;
    // The halfpipe event offers nine runs, so 5 was accepted above while 12 falls back to the
    // first run. Choosing again also hides Redraw.
    model.Select(0, 12, 1);
    EXPECT_EQ(CurrentRun, 0) << "a run past the event's offer";
    EXPECT_FALSE(model.RedrawShown);
}

TEST_F(Dialog, RedrawStampsANewNumberAndTakesItBackOnCancel)
{
    AddTestEvent(KindMoguls);
    Select(0, 0);
    Add("Ann", 1, "F");
    Add("Bea", 2, "F");
    RunOrderSettings.OrderType = OrderBySex;
    CRunOrderModel model;
    model.Open();
    model.Sex = 2;
    ASSERT_EQ(model.Redraw(nullptr), RunOrderOutcome::Done);
    EXPECT_GT(MeetRand, 0);
    EXPECT_EQ(MeetEvents[0].Stamp.Number, MeetRand);
    EXPECT_NE(model.StampText.find('\n'), std::string::npos);
    EXPECT_EQ(model.MethodText, "By sex");

    const int rand = MeetRand;
    // A copy and not a reference, since the second redraw stamps the event before the question is
    // asked. The Cancel must bring back both number and time.
    const CRandStamp stamp = MeetEvents[0].Stamp;
    m_prompter.Expect(4, Answer::Cancel);
    EXPECT_EQ(model.Redraw(nullptr), RunOrderOutcome::Cancelled);
    EXPECT_EQ(MeetRand, rand);
    EXPECT_EQ(MeetEvents[0].Stamp.Number, stamp.Number);
    EXPECT_EQ(MeetEvents[0].Stamp.Time, stamp.Time);
}

} // namespace
