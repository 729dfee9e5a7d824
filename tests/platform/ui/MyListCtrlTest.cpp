/*
 * Drives CMyListCtrl in a real frame and reads back its cells, selection and hit tests. The
 * fixture gives each test a new frame with an empty three-column list; AddRows fills it through
 * the setters under test and Cell reads it back as plain text. Writing column 0 inserts a row,
 * while the other columns write only to a row that exists.
 */
#include "platform/ui/MyListCtrl.h"

#include "platform/ui/TextWx.h"
#include "support/ui/UiTesting.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

namespace {

template <class T>
T* Control(wxWindow& top, int id)
{
    T* control = dynamic_cast<T*>(top.FindWindow(id));
    EXPECT_NE(control, nullptr) << "control " << id;
    return control;
}

class MyListCtrlTest : public ::testing::Test {
protected:
    MyListCtrlTest()
    {
        EnsureWxApp();
        m_frame = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(500, 300));
        m_list = new CMyListCtrl(m_frame, wxID_ANY, wxDefaultPosition, wxSize(480, 260));
        m_list->AppendColumn("Bib", wxLIST_FORMAT_LEFT, 60);
        m_list->AppendColumn("Score", wxLIST_FORMAT_RIGHT, 80);
        m_list->AppendColumn("Name", wxLIST_FORMAT_LEFT, 150);
        m_frame->Show();
    }
    // The list is a child of the frame and goes with it. wxWidgets puts off deleting a frame until
    // idle time.
    ~MyListCtrlTest() override { m_frame->Destroy(); }

    std::string Cell(int row, int column) const { return FromWx(m_list->GetItemText(row, column)); }
    void AddRows(int n)
    {
        for (int i = 0; i < n; ++i) {
            // Column 0 comes first because it creates the row the name is then written to. Row 0
            // gets 1 and "Skier 1"; the Score column is left unset.
            m_list->SetCellInt(i, 0, i + 1);
            m_list->SetCellText(i, 2, "Skier " + std::to_string(i + 1));
        }
    }

    wxFrame* m_frame = nullptr;
    CMyListCtrl* m_list = nullptr;
};

} // namespace

TEST_F(MyListCtrlTest, ColumnZeroInsertsOtherColumnsWriteTheRow)
{
    m_list->SetCellInt(0, 0, 42);
    m_list->SetCellScore(0, 1, "%.2f", -1.6);
    m_list->SetCellText(0, 2, "");
    m_list->SetCellInt(1, 0, -1);
    // The status wins over the score: with -4 the cell reads "noS" and 12.50 does not appear.
    m_list->SetCellScoreStatus(1, 1, "%.2f", 12.5, -4);
    m_list->SetCellInt(2, 0, 0);
    // Not every negative score is shown as a number: -1.2 gives "--", while -1.6 in row 0 gives
    // "-1.60".
    m_list->SetCellScore(2, 1, "%.2f", -1.2);
    ASSERT_EQ(m_list->GetItemCount(), 3);
    EXPECT_EQ(Cell(0, 0), "42");
    EXPECT_EQ(Cell(0, 1), "-1.60");
    EXPECT_EQ(Cell(0, 2), "--");
    EXPECT_EQ(Cell(1, 0), "--");
    EXPECT_EQ(Cell(1, 1), "noS");
    EXPECT_EQ(Cell(2, 0), "");
    EXPECT_EQ(Cell(2, 1), "--");

    // Writing column 0 twice adds two rows; a cell of a missing row, or an
    // update, never adds one.
    m_list->SetCellText(3, 0, "x");
    m_list->SetCellText(3, 0, "y");
    EXPECT_EQ(m_list->GetItemCount(), 5);
    m_list->SetCellText(9, 1, "nowhere");
    m_list->UpdateCellText(9, 0, "nowhere");
    m_list->UpdateCellText(0, 2, "");
    EXPECT_EQ(m_list->GetItemCount(), 5);
    EXPECT_EQ(Cell(0, 2), "--");
    m_list->SetCellInt(99, 0, 7);       // past the end: the row goes last
    EXPECT_EQ(Cell(5, 0), "7");
}

TEST_F(MyListCtrlTest, SelectOnlyRowsThatExist)
{
    EXPECT_FALSE(m_list->SelectListRow(0)) << "row 0 of an empty list";
    EXPECT_FALSE(m_list->SelectListRow(1));
    EXPECT_EQ(m_list->RememberedRow, -1);

    AddRows(8);
    // Eight rows have indexes 0 to 7, so 8 is the first one past the end.
    EXPECT_FALSE(m_list->SelectListRow(8));
    EXPECT_FALSE(m_list->SelectListRow(-1));
    ASSERT_TRUE(m_list->SelectListRow(3));
    ASSERT_TRUE(m_list->SelectListRow(5));
    EXPECT_EQ(m_list->RememberedRow, 5);
    EXPECT_EQ(m_list->GetFocusedRow(), 5);
    EXPECT_TRUE(m_list->GetItemState(5, wxLIST_STATE_SELECTED));
    EXPECT_FALSE(m_list->GetItemState(3, wxLIST_STATE_SELECTED));

    // Taking the highlight away leaves RememberedRow at 5; ForgetSelectedRow sets it back to -1.
    ASSERT_TRUE(m_list->UnselectListRow(5, 0));
    EXPECT_FALSE(m_list->GetItemState(5, wxLIST_STATE_SELECTED));
    EXPECT_EQ(m_list->RememberedRow, 5);
    m_list->ForgetSelectedRow();
    EXPECT_EQ(m_list->RememberedRow, -1);
}

TEST_F(MyListCtrlTest, HitTestsFindTheCellOrNothing)
{
    AddRows(3);
    wxRect row1;
    ASSERT_TRUE(m_list->GetItemRect(1, row1, wxLIST_RECT_BOUNDS));
    wxRect name = m_list->GetCellRect(1, 2);
    ASSERT_FALSE(name.IsEmpty());

    const wxPoint inName(name.x + name.width / 2, name.y + name.height / 2);
    EXPECT_EQ(m_list->RowAt(inName), 1);
    // RowAt leaves the row's rectangle here with right and bottom one past the last pixel, while
    // wxRect counts the last pixel itself. A rectangle at x 10 and 20 wide has GetRight 29 and a
    // stored edge of 30.
    EXPECT_EQ(m_list->LastHitRect, (ListHitRect{row1.GetLeft(), row1.GetTop(), row1.GetRight() + 1, row1.GetBottom() + 1}));
    EXPECT_EQ(m_list->ColumnAt(inName), 2);
    // The pair is column first, the reverse of GetCellRect(1, 2).
    EXPECT_EQ(m_list->CellAt(inName), std::make_pair(2, 1));

    // Below the last row.
    wxRect last;
    ASSERT_TRUE(m_list->GetItemRect(2, last, wxLIST_RECT_BOUNDS));
    const wxPoint below(inName.x, last.GetBottom() + 40);
    EXPECT_EQ(m_list->CellAt(below), std::make_pair(-1, -1));
    // A miss overwrites the rectangle of the earlier hit.
    EXPECT_EQ(m_list->LastHitRect, (ListHitRect{-1, -1, -1, -1}));

    EXPECT_TRUE(m_list->GetCellRect(7, 0).IsEmpty());
    EXPECT_TRUE(m_list->GetCellRect(0, 5).IsEmpty());
}
