#pragma once
// The leader board window (dialog 142 "Leader Board"): a small modeless
// window on top of the score list showing CLeaderModel's two lists and the
// count of entrants left. It is owned by the score list, keeps its width,
// may grow taller but never shorter than it opened, and remembers where it
// was for the rest of the program run. Close hides it; the score list
// shows the same window again for its Leaders button and destroys it with
// itself, so the board never outlives the list it belongs to.

#include "scoring/LeaderModel.h"

#include <wx/dialog.h>

#include <functional>

class CMyListCtrl;
class wxTextCtrl;

class CLeader final : public wxDialog {
public:
    // onWatch runs the event options for the Watch button (the score list
    // selects its event and panel again afterwards); onClosed tells the
    // owner the board is gone.
    CLeader(wxWindow* parent, std::function<void()> onWatch, std::function<void()> onClosed);
    ~CLeader() override;

    CLeaderModel& Model() { return m_model; }
    CMyListCtrl& Leaders() { return *m_leaders; }
    CMyListCtrl& Changed() { return *m_changed; }
    wxString LeftText() const;

    // Close: the board's row closed, the rectangle kept, the window hidden.
    void CloseBoard();
    // Shows a closed board again where it was last.
    void Reopen();
    bool IsOpen() const { return !m_closed; }

private:
    void Refresh();
    void Watch();
    // What a list was last filled with, and how it then showed: a list that
    // still shows exactly that is not filled again. An entry changes one
    // list at a time, and each fill lays out and repaints the whole list.
    struct Shown {
        std::vector<LeaderRowCells> Rows;
        int Selected = -1;
        int Focused = -1;
        int SelectedCount = 0;
        std::vector<int> Widths;
        bool Filled = false;
    };
    static void FillList(CMyListCtrl& list, Shown& shown, const std::vector<LeaderRowCells>& rows, int selected);

    CLeaderModel m_model;
    CMyListCtrl* m_leaders = nullptr;
    CMyListCtrl* m_changed = nullptr;
    wxTextCtrl* m_left = nullptr;
    Shown m_leadersShown;
    Shown m_changedShown;
    std::function<void()> m_onWatch;
    std::function<void()> m_onClosed;
    bool m_closed = false;
};
