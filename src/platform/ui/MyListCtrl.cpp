/*
 * Fills, highlights, hit-tests and redraws the rows of a report list. The cell setters turn their
 * values into text and meet in WriteCell, where column 0 inserts a row, so a row's first cell has
 * to be written before its others. Selecting and unselecting share RememberedRow, the row whose
 * drop highlight is cleared next. Questions about the mouse all come down to RowAt, which also
 * leaves the row's bounds in LastHitRect. A virtual list takes its text from the cell source
 * instead.
 */
#include "platform/ui/MyListCtrl.h"

#include "meet/ListCells.h"
#include "platform/ui/TextWx.h"

#include <wx/utils.h>

#include <algorithm>

namespace {

// Focused, selected and drop-highlighted: the state of "the" row.
constexpr int kHighlight = wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED | wxLIST_STATE_DROPHILITED;

} // namespace

CMyListCtrl::CMyListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wxListCtrl(parent, id, pos, size, style)
{
}

void CMyListCtrl::WriteCell(int row, int column, const std::string& text)
{
    // Writing column 0 twice at row 2 makes two rows, the older one pushed down to 3. With 5 rows,
    // an index of -1 or 9 inserts at 5.
    if (column == 0) {
        // Past the end the row goes last, as the list has always done.
        const int count = GetItemCount();
        InsertItem(row < 0 || row > count ? count : row, ToWx(text));
        return;
    }
    if (!ListRowExists(row, GetItemCount()) || column < 0 || column >= GetColumnCount())
        return;
    SetItem(row, column, ToWx(text));
}

void CMyListCtrl::SetCellInt(int row, int column, int value) { WriteCell(row, column, CellIntText(value)); }

void CMyListCtrl::SetCellScore(int row, int column, const char* format, double value)
{
    WriteCell(row, column, CellScoreText(format, value));
}

void CMyListCtrl::SetCellScoreStatus(int row, int column, const char* format, double value, double status)
{
    WriteCell(row, column, CellScoreStatusText(format, value, status));
}

void CMyListCtrl::SetCellText(int row, int column, const std::string& text) { WriteCell(row, column, CellText(text)); }

void CMyListCtrl::UpdateCellText(int row, int column, const std::string& text)
{
    if (column == 0 && !ListRowExists(row, GetItemCount()))
        return;     // never a new row
    // Column 0 goes straight to SetItem, because WriteCell would insert a row for it.
    if (column == 0) {
        SetItem(row, 0, ToWx(CellText(text)));
        return;
    }
    WriteCell(row, column, CellText(text));
}

bool CMyListCtrl::SelectListRow(int row)
{
    // Row 0 of an empty list is no row: refused, like any index outside.
    if (!ListRowExists(row, GetItemCount()))
        return false;
    // Must run before RememberedRow changes, since it works on the old row. It takes off the drop
    // highlight only; the old row's focus and selection are not touched by it.
    ClearRowHighlight();
    EnsureVisible(row);
    SetItemState(row, kHighlight, kHighlight);
    RememberedRow = row;
    return true;
}

bool CMyListCtrl::SelectListCell(int row, int) { return SelectListRow(row); }

bool CMyListCtrl::UnselectListRow(int row, int)
{
    if (!ListRowExists(row, GetItemCount()))
        return false;
    ClearRowHighlight();
    EnsureVisible(row);
    // A state of 0 under the full mask clears all three bits at once.
    SetItemState(row, 0, kHighlight);
    RememberedRow = row;
    return true;
}

void CMyListCtrl::ClearRowHighlight()
{
    if (ListRowExists(RememberedRow, GetItemCount()))
        SetItemState(RememberedRow, 0, wxLIST_STATE_DROPHILITED);
}

int CMyListCtrl::GetFocusedRow() const
{
    long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    if (row < 0)
        row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    return int(row);
}

wxPoint CMyListCtrl::CursorPoint() const { return ScreenToClient(wxGetMousePosition()); }

int CMyListCtrl::RowUnderCursor() { return RowAt(CursorPoint()); }
int CMyListCtrl::ColumnUnderCursor() { return ColumnAt(CursorPoint()); }
std::pair<int, int> CMyListCtrl::HitTestListCell() { return CellAt(CursorPoint()); }

int CMyListCtrl::RowAt(const wxPoint& point)
{
    const int count = GetItemCount();
    const int top = std::max(0L, GetTopItem());
    // One row more than a page, for a row partly in view at the bottom: with top row 10, 20 per
    // page and 100 rows, rows 10 to 30 are tried.
    const int last = std::min(count, top + std::max(1, GetCountPerPage()) + 1);
    for (int row = top; row < last; ++row) {
        wxRect r;
        if (!GetItemRect(row, r, wxLIST_RECT_BOUNDS))
            continue;
        // wxRect's right and bottom are the last pixels inside, so 1 is added to store the edge
        // just past them: a row at 40 with height 20 is kept as 40 to 60.
        LastHitRect = {r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetBottom() + 1};
        if (r.Contains(point))
            return row;
    }
    LastHitRect = {-1, -1, -1, -1};
    return -1;
}

int CMyListCtrl::ColumnAt(const wxPoint& point)
{
    // RowAt overwrites LastHitRect, so it is put back: asking for a column leaves the bounds of
    // the last row test as they were.
    const ListHitRect keep = LastHitRect;
    const int row = RowAt(point);
    LastHitRect = keep;
    if (row < 0)
        return -1;
    for (int column = 0; column < GetColumnCount(); ++column) {
        wxRect r;
        if (GetSubItemRect(row, column, r, wxLIST_RECT_BOUNDS) && point.x >= r.GetLeft() && point.x <= r.GetRight())
            return column;
    }
    return -1;
}

std::pair<int, int> CMyListCtrl::CellAt(const wxPoint& point)
{
    const int row = RowAt(point);
    if (row < 0)
        return {-1, -1};
    // Right of the last column this is -1 and the answer is no cell, yet LastHitRect still holds
    // the row that RowAt found.
    const int column = ColumnAt(point);
    if (column < 0)
        return {-1, -1};
    return {column, row};
}

wxRect CMyListCtrl::GetCellRect(int row, int column) const
{
    wxRect r;
    if (!ListRowExists(row, GetItemCount()) || column < 0 || column >= GetColumnCount())
        return wxRect();
    if (!GetSubItemRect(row, column, r, wxLIST_RECT_LABEL))
        return wxRect();
    return r;
}

wxString CMyListCtrl::OnGetItemText(long item, long column) const
{
    if (!m_cellSource || item < 0 || column < 0)
        return wxString();
    return ToWx(m_cellSource(int(item), int(column)));
}

void CMyListCtrl::RefreshRows(int from, int to)
{
    const int count = GetItemCount();
    if (count == 0 || to < from)
        return;
    from = std::max(from, 0);
    to = std::min(to, count - 1);
    if (from > to)
        return;
    // Rows off screen are asked again when they are scrolled in.
    const int top = std::max(0L, GetTopItem());
    // With 100 rows, top row 40 and 20 per page, a call for 0 to 99 redraws 40 to 61. The extra
    // row cannot pass the end, as `to` is already held to count - 1.
    const int last = top + GetCountPerPage() + 1;
    from = std::max(from, top);
    to = std::min(to, last);
    if (from <= to)
        RefreshItems(from, to);
}
