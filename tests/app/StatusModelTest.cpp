// The status grid: registered entrants and results in the first two runs
// per event and sex, and the persons of each sex taking part.

#include "app/StatusModel.h"

#include "support/MeetFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class StatusTest : public MeetFixture {};

TEST_F(StatusTest, NoEventsGivesOnlyTheEmptyTotals)
{
    AddTestEntrant("Ann", 1, 'F');
    const StatusGrid grid = BuildStatusGrid();
    EXPECT_EQ(grid.MeetCode, "DIV");
    ASSERT_EQ(grid.Rows.size(), 2u);
    EXPECT_EQ(grid.Rows[0], (StatusRowCells{" ", "TOTAL", "", "", "M", "", "", "", ""}));
    EXPECT_EQ(grid.Rows[1], (StatusRowCells{" ", "", "", "", "F", "", "", "", ""}));
}

TEST_F(StatusTest, CountsPerEventAndSex)
{
    MeetType = 6;
    const int aerials = AddTestEvent(KindAerials);
    const int duals = AddTestEvent(KindDuals);
    MeetEvent& ev = MeetEvents[size_t(aerials)];
    ev.DateMonth = 2;
    ev.DateDay = 7;
    ev.DateYear = 27;
    ev.HighestRun = 1;
    ev.EventIdM = "M1234";

    Entrant& al = AddTestEntrant("Al", 1, 'M');
    RegisterTestEntrant(al, aerials);
    al.ScoreAt(aerials, 0)->Total = 50;
    al.ScoreAt(aerials, 1)->Total = -2;     // dnf counts as a result
    Entrant& unknown = AddTestEntrant("Kim", 2, '?');
    RegisterTestEntrant(unknown, aerials);
    RegisterTestEntrant(unknown, duals);
    unknown.ScoreAt(duals, 0)->Total = 0;   // 0 is a result
    unknown.ScoreAt(duals, 1)->Total = 3;
    Entrant& away = AddTestEntrant("Away", 3, 'F');
    away.ScoreAt(aerials, 0)->Total = 40;   // not registered: a result, not a person
    away.ScoreAt(aerials, 1);               // created, never scored

    const StatusGrid grid = BuildStatusGrid();
    EXPECT_EQ(grid.MeetCode, "CAN");
    ASSERT_EQ(grid.Rows.size(), 6u);
    EXPECT_EQ(grid.Rows[0], (StatusRowCells{"A", "Aerials", " 2/ 7/27", "2", "M", "M1234", "1", "1", "1"}));
    EXPECT_EQ(grid.Rows[1], (StatusRowCells{" ", "", "", "", "F", "--", "1", "1", ""}));
    EXPECT_EQ(grid.Rows[2], (StatusRowCells{"D", "Duals", "--", "", "M", "--", "", "", ""}))
        << "an event without a date shows the empty cell, not 0/ 0/ 0";
    EXPECT_EQ(grid.Rows[3], (StatusRowCells{" ", "", "", "", "F", "--", "1", "1", ""}))
        << "dual moguls show no second run";
    EXPECT_EQ(grid.Rows[4], (StatusRowCells{" ", "TOTAL", "", "", "M", "", "1", "", ""}));
    EXPECT_EQ(grid.Rows[5], (StatusRowCells{" ", "", "", "", "F", "", "1", "", ""}));

    // The count creates no run score.
    EXPECT_EQ(al.Scores[size_t(duals * kRunsPerEvent)], nullptr);
    MeetType = 0;
}

} // namespace
