#pragma once
// The main window: menus (a short set while no meet is open), the toolbar,
// the status bar with its message, key-state, date and time panes, and a
// client area in the start colour that holds the open meet's view.

#include <wx/docview.h>
#include <wx/timer.h>

#include <optional>
#include <string>

class wxPanel;

class CMainFrame final : public wxDocParentFrame {
public:
    CMainFrame(wxDocManager* manager, const wxString& title);
    ~CMainFrame() override;

    // Puts the text in the message pane and, with paintNow, repaints it at
    // once: the callers keep the event loop waiting. Otherwise the text
    // shows once the event loop runs again, unless another replaced it.
    void ShowStatusText(const std::string& text, bool paintNow = true);
    // The menus for the state with or without an open meet.
    void UseMeetMenus(bool meetOpen);
    // The window in which the meet's view puts its own.
    wxPanel* Client() const { return m_client; }
    // Refreshes the date and time panes.
    void UpdateClockPanes();
    wxString DatePane() const;
    wxString TimePane() const;

    static CMainFrame* Instance() { return s_instance; }

private:
    void BuildToolBar();
    void BuildStatusBar();
    wxMenuBar* BuildMenus(bool meetOpen);
    void BindCommands();
    void OpenHelp();

    static CMainFrame* s_instance;
    wxPanel* m_client = nullptr;
    std::optional<std::string> m_waitingStatus;   // a status text not shown yet
    wxTimer m_timer;
    bool m_meetMenus = false;
    wxMenu* m_historyMenu = nullptr;
};
