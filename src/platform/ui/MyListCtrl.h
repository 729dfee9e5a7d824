#pragma once
// The report list of the program's list dialogs (Register, Scores, leader
// board, Status, AutoReg, run order, dual seeding, own statistics): cells
// written from numbers, scores with their run statuses and texts, one
// remembered highlighted row, and the row and column under the mouse for
// editing a cell in place. The cell texts are ListCells' rules.

#include <wx/listctrl.h>

#include <functional>
#include <string>
#include <utility>

// Bounds of a row as the hit tests leave them: all -1 after a miss.
struct ListHitRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const ListHitRect&) const = default;
};

class CMyListCtrl : public wxListCtrl {
public:
    CMyListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_SINGLE_SEL);

    // The row last selected or unselected through this class; -1 none.
    int RememberedRow = -1;
    ListHitRect LastHitRect;

    // Column 0 inserts a row at that index with the text as its first
    // cell; any other column sets that cell of an existing row.
    void SetCellInt(int row, int column, int value);
    void SetCellScore(int row, int column, const char* format, double value);
    void SetCellScoreStatus(int row, int column, const char* format, double value, double status);
    void SetCellText(int row, int column, const std::string& text);
    // Sets a cell of an existing row, never inserts.
    void UpdateCellText(int row, int column, const std::string& text);

    // Highlights the row (focused, selected, drop-highlighted), scrolls it
    // into view and remembers it. False for a row that is not there.
    bool SelectListRow(int row);
    bool SelectListCell(int row, int column);
    // Takes the highlight off the row, scrolled into view and remembered.
    bool UnselectListRow(int row, int column);
    // Drops the drop highlight of the remembered row.
    void ClearRowHighlight();
    void ForgetSelectedRow() { RememberedRow = -1; }
    // The first focused row, else the first selected one, else -1.
    int GetFocusedRow() const;

    // The row, column and cell under the mouse, from its last position.
    int RowUnderCursor();
    int ColumnUnderCursor();
    std::pair<int, int> HitTestListCell();      // (column, row); (-1, -1) for none
    // The same at a point of the control's client area.
    int RowAt(const wxPoint& point);
    int ColumnAt(const wxPoint& point);
    std::pair<int, int> CellAt(const wxPoint& point);

    // The label rectangle of a cell, for an editor put over it; empty when
    // the cell is not there.
    wxRect GetCellRect(int row, int column) const;

    // A list made with wxLC_VIRTUAL holds no cells: it asks the source for
    // the text of each cell it draws, so a list of every entrant costs only
    // the rows on screen. SetItemCount gives its number of rows.
    using CellSource = std::function<std::string(int row, int column)>;
    void SetCellSource(CellSource source) { m_cellSource = std::move(source); }
    // Redraws the rows, those on screen only (a virtual list).
    void RefreshRows(int from, int to);

protected:
    wxString OnGetItemText(long item, long column) const override;

private:
    CellSource m_cellSource;
    void WriteCell(int row, int column, const std::string& text);
    wxPoint CursorPoint() const;
};
