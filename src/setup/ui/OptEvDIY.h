#pragma once
// "Event: DIY Stats": the event's own statistics as a grid of fifteen rows
// (side, line, name, contents) edited cell by cell; Tab and Shift+Tab walk
// the column pairs. The grid's copy and the walk are CDiyGridModel's.

#include "setup/DiyStatsModel.h"
#include "setup/ui/OptEvSheet.h"

class wxGrid;
class wxGridEvent;

class COptEvDIY final : public COptEvPage {
public:
    enum { IDD = 222, IDC_SUBKIND = 1950, IDC_GRID = 1951 };

    explicit COptEvDIY(wxWindow* parent);

    void OpenPage() override;
    void ActivatePage() override;
    bool ApplyPage() override;

    CDiyGridModel& Model() { return m_model; }
    wxGrid* Grid() const { return m_grid; }

    // Types a text into a cell as the editor does.
    void TypeIntoCell(int row, int column, const std::string& text);
    // Tab (forward) or Shift+Tab from the current cell.
    void Tab(bool forward);

private:
    void MoveEditor();
    void ShowCells();
    void OnCellChanged(wxGridEvent& event);

    CDiyGridModel m_model;
    wxGrid* m_grid = nullptr;
};
