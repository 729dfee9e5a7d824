// An event's own statistics: set, remove and sort, and the grid of the
// "Event: DIY Stats" page with its Tab walk and its apply.

#include "setup/DiyStatsModel.h"
#include "setup/EventOptionsTesting.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

// Gives each test one selected moguls event, whose statistics are read through CurrentMeetEvent.
// Lines() turns them into short texts, so a test can check side, number, name, value and order at
// once.
class DiyStatsTest : public EventOptionsFixture {
protected:
    DiyStatsTest() { UseEvent(KindMoguls, SubMoguls); }

    static const DiyStat& Slot(int i) { return CurrentMeetEvent->DiyStats[size_t(i)]; }

    // "L3 Name=Value" for each filled slot, in slot order.
    static std::vector<std::string> Lines()
    {
        std::vector<std::string> out;
        // The loop ends at kDiyStatSlots, which is 15, so the 16th element of the array does not
        // show up here.
        for (int i = 0; i < kDiyStatSlots; ++i) {
            const DiyStat& s = Slot(i);
            // Only a slot with neither name nor value counts as empty. A name alone is listed, as
            // in "R4 Fog=".
            if (s.Name.empty() && s.Value.empty())
                continue;
            out.push_back((s.Left ? "L" : "R") + FormatC("%g ", s.Number) + s.Name + "=" + s.Value);
        }
        return out;
    }
};

} // namespace

TEST_F(DiyStatsTest, SetReplacesByNameUsesFreeSlotsAndSorts)
{
    // Numbers left behind in slots without text must not disturb the order: both new lines take
    // slots with number 0.
    CurrentMeetEvent->DiyStats[3].Number = 2;
    CurrentMeetEvent->DiyStats[4].Number = 5;
    EXPECT_TRUE(SetDiyStat("Start Time", "10:00", false));      // slot 0, number 0
    EXPECT_TRUE(SetDiyStat("Temperature", "-5", true));          // slot 1
    // The left line comes first although it was set later.
    EXPECT_THAT(Lines(), ::testing::ElementsAre("L0 Temperature=-5", "R0 Start Time=10:00"));

    EXPECT_TRUE(SetDiyStat("Start Time", "10:30", true));
    EXPECT_THAT(Lines(), ::testing::ElementsAre("L0 Temperature=-5", "L0 Start Time=10:30"))
        << "same name: value and side replaced, order kept among equals";

    // The value "~" removes the line of that name. For an unknown name it adds nothing and returns
    // false, as the last check shows.
    EXPECT_TRUE(SetDiyStat("Temperature", "~", true));
    EXPECT_THAT(Lines(), ::testing::ElementsAre("L0 Start Time=10:30"));
    EXPECT_EQ(Slot(1).Name, "") << "the emptied slot moved behind the filled one";
    EXPECT_FALSE(RemoveDiyStat("Temperature"));
    EXPECT_FALSE(SetDiyStat("Nothing", "~", false));
}

TEST_F(DiyStatsTest, FifteenNamesFillTheEvent)
{
    for (int i = 0; i < kDiyStatSlots; ++i)
        ASSERT_TRUE(SetDiyStat("Stat " + std::to_string(i), "v", false));
    EXPECT_FALSE(SetDiyStat("One more", "x", true));
    EXPECT_EQ(Lines().size(), 15u);
    EXPECT_EQ(CurrentMeetEvent->DiyStats[15].Name, "") << "the 16th slot is never used";
    // A full table refuses new names only; an existing name is replaced in its own slot and needs
    // no free one.
    EXPECT_TRUE(SetDiyStat("Stat 7", "changed", true));
    EXPECT_EQ(Slot(0).Name, "Stat 7") << "now a left line, first";
    EXPECT_EQ(Slot(0).Value, "changed");
}

TEST_F(DiyStatsTest, SortPutsFilledFirstThenLeftThenByNumber)
{
    auto& s = CurrentMeetEvent->DiyStats;
    // This empty slot is a left one with number 0 and would come first if side and number were
    // compared before emptiness. Slot 15 has the same side and number, with text, and shows that
    // the sort stops short of it.
    s[0] = {"", "", true, 0};
    s[1] = {"Right two", "b", false, 2};
    s[2] = {"Left five", "a", true, 5};
    s[3] = {"Right half", "c", false, 0.5};
    s[4] = {"Left one", "d", true, 1};
    s[15] = {"Sixteen", "x", true, 0};
    SortDiyStats();
    // The side outranks the number: left 5 comes before right 0.5.
    EXPECT_THAT(Lines(), ::testing::ElementsAre("L1 Left one=d", "L5 Left five=a", "R0.5 Right half=c",
                                                "R2 Right two=b"));
    EXPECT_EQ(s[15].Name, "Sixteen");
}

TEST_F(DiyStatsTest, GridShowsSidesRunningNumbersAndDashes)
{
    SetDiyStat("Temperature", "-5", true);
    SetDiyStat("Start Time", "", false);
    SetDiyStat("Wind", "calm", true);
    CDiyGridModel grid;
    grid.Fill();
    // The three stored numbers are all 0. The grid counts lines afresh from 1 on each side, and
    // the empty rows go on as right lines. A missing name or value shows as "--".
    const std::vector<std::vector<std::string>> expected = {
        {"L", "1", "Temperature", "-5"},
        {"L", "2", "Wind", "calm"},
        {"R", "1", "Start Time", "--"},
        {"R", "2", "--", "--"},
        {"R", "3", "--", "--"},
    };
    for (size_t r = 0; r < expected.size(); ++r)
        for (int c = 0; c < kDiyColumns; ++c)
            EXPECT_EQ(grid.Cell(int(r), c), expected[r][size_t(c)]) << r << "," << c;
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Column(), 2);

    UiLanguage = 1;
    grid.Fill();
    EXPECT_EQ(grid.Cell(0, 0), "G");
    EXPECT_EQ(grid.Cell(2, 0), "D");
    EXPECT_STREQ(DiyColumnNames[1][3], "Contenu");
}

TEST_F(DiyStatsTest, TabWalksTheColumnPairsAndWraps)
{
    struct Case {
        int row, column;
        bool forward;
        int toRow, toColumn;
    };
    // Columns 0 and 1 form one Tab circuit, columns 2 and 3 the other. Tab from (0, 1) goes to (1,
    // 0), not to column 2, and from the last row (14, 3) it wraps to (0, 2). Shift+Tab walks the
    // same circuits backwards.
    const Case kCases[] = {
        {0, 0, true, 0, 1},   {0, 1, true, 1, 0},  {0, 2, true, 0, 3},   {3, 3, true, 4, 2},
        {14, 3, true, 0, 2},  {14, 1, true, 0, 0}, {0, 1, false, 0, 0},  {5, 0, false, 4, 1},
        {0, 0, false, 14, 1}, {0, 2, false, 14, 3}, {7, 3, false, 7, 2},
    };
    for (const Case& c : kCases) {
        CDiyGridModel grid;
        grid.SetCurrent(c.row, c.column);
        c.forward ? grid.StepForward() : grid.StepBackward();
        EXPECT_EQ(grid.Row(), c.toRow) << c.row << "," << c.column << (c.forward ? " Tab" : " Shift+Tab");
        EXPECT_EQ(grid.Column(), c.toColumn) << c.row << "," << c.column << (c.forward ? " Tab" : " Shift+Tab");
    }
    CDiyGridModel grid;
    grid.Fill();
    // Fill leaves the current cell at row 0, column 2, so one step reaches column 3.
    grid.StepForward();
    EXPECT_EQ(grid.Column(), 3) << "the first activation lands on the contents of row 0";
}

TEST_F(DiyStatsTest, ApplyReadsSidesNumbersAndDashesAndRenumbers)
{
    SetDiyStat("Temperature", "-5", false);
    CurrentMeetEvent->DiyStats[0].Number = 7;
    CDiyGridModel grid;
    grid.Fill();
    grid.SetCell(1, 0, "l");
    grid.SetCell(1, 1, "x");
    grid.SetCell(1, 2, "Wind");
    grid.SetCell(1, 3, "calm");
    grid.SetCell(2, 0, "R");
    grid.SetCell(2, 1, "0.5");
    grid.SetCell(2, 2, "Snow");
    // An empty side reads as right. The value cells of Snow and Fog still show "--", which is
    // stored as an empty value.
    grid.SetCell(3, 0, "");
    grid.SetCell(3, 2, "Fog");
    grid.SetCell(3, 1, "4");
    grid.Apply();
    EXPECT_THAT(Lines(), ::testing::ElementsAre("L0 Wind=calm", "R0.5 Snow=", "R1 Temperature=-5", "R4 Fog="))
        << "line numbers come from the grid: the stored 7 became 1";

    // Under French the left letter is G: an L is a right line.
    UiLanguage = 1;
    grid.Fill();
    grid.SetCell(0, 0, "L");
    grid.SetCell(1, 0, "g");
    grid.Apply();
    EXPECT_THAT(Lines(), ::testing::ElementsAre("L1 Snow=", "R1 Wind=calm", "R2 Temperature=-5", "R3 Fog="));
}
