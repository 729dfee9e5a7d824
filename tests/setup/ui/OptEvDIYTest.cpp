// COptEvDIY on screen: the grid of own statistics, typed into cell by cell
// with the Tab walk, and applied sorted.

#include "setup/ui/OptEvDIY.h"

#include "setup/ui/EventSheetUiTesting.h"

#include <gtest/gtest.h>

#include <wx/grid.h>

namespace {

// Fills the grid of own statistics cell by cell, moving both ways with Tab, and checks that
// PressOk writes the rows to DiyStats in sorted order.
class COptEvDIYTest : public EventSheetUiFixture {};

} // namespace

TEST_F(COptEvDIYTest, GridIsTypedIntoAndAppliedSorted)
{
    const int e = AddTestEvent(KindAerials);
    MeetEvents[size_t(e)].DiyStats[0] = {"Wind", "calm", false, 1};
    SetCurrentEvent(e, "test", __LINE__);
    auto* sheet = new COptEvSheet("Aerials", nullptr, COptEvSheet::PageDiy);
    sheet->InitDialog();
    COptEvDIY& page = *sheet->DiyPage();
    wxGrid& grid = *page.Grid();
    EXPECT_EQ(grid.GetColLabelValue(3), "Contents");
    EXPECT_EQ(grid.GetCellValue(0, 0), "R");
    EXPECT_EQ(grid.GetCellValue(0, 2), "Wind");
    EXPECT_EQ(grid.GetCellValue(1, 2), "--");
    EXPECT_EQ(grid.GetGridCursorRow(), 0);
    EXPECT_EQ(grid.GetGridCursorCol(), 3) << "the first activation lands on the contents of row 0";

    // From the contents in column 3, Tab goes on to the name in column 2 of the next row. The two
    // backward steps below retrace it: (1,3), (1,2), (0,3).
    page.Tab(true);
    EXPECT_EQ(grid.GetGridCursorRow(), 1);
    EXPECT_EQ(grid.GetGridCursorCol(), 2);
    page.TypeIntoCell(1, 2, "Temperature");
    page.Tab(true);
    page.TypeIntoCell(1, 3, "-6 C");
    page.Tab(false);
    page.Tab(false);
    EXPECT_EQ(grid.GetGridCursorRow(), 0);
    EXPECT_EQ(grid.GetGridCursorCol(), 3);
    // A small "l" is enough to put the row on the left. Temperature then sorts ahead of Wind,
    // which is on the right, though it was typed below it.
    page.TypeIntoCell(1, 0, "l");

    sheet->PressOk();
    const auto& stats = MeetEvents[size_t(e)].DiyStats;
    EXPECT_EQ(stats[0].Name, "Temperature");
    EXPECT_TRUE(stats[0].Left);
    EXPECT_EQ(stats[0].Value, "-6 C");
    EXPECT_EQ(stats[1].Name, "Wind");
    EXPECT_EQ(stats[2].Name, "");
    sheet->Destroy();
}
