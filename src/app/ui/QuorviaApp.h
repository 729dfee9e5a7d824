#pragma once
// The application object: start-up (settings, language, the French
// library, one copy per user, the main frame, the start menu), the data
// recovery timer, and the two ways out (the Exit command, which writes the
// Startup settings, and closing the window, which does not).

#include "document/Recovery.h"
#include "platform/Operator.h"
#include "platform/Settings.h"

#include <wx/app.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CMainFrame;
class CWxPrompter;
class CWxProgressView;
class CWxBusyView;
class ISingleInstanceLock;
class wxDocManager;

// Where start-up takes things from; the program fills it from its command
// line and the desktop, tests with folders of their own.
struct StartOptions {
    std::vector<std::string> Arguments;     // argv[1..]
    ISettingsStore* Store = nullptr;        // null: the settings file of the user
    IPrompter* Prompter = nullptr;          // null: the program's message boxes
    std::string ProgramFolder;              // where the French library is; empty: the program's own
    std::string LockFolder;                 // single-instance lock; empty: the home folder
    std::string RecoveryFolder;             // empty: the default
    std::string HomeFolder;                 // empty: DefaultHomeFolder()
    bool DesktopIsFrench = false;
    bool ShowStartMenu = true;
    bool Splash = true;
    bool QuitAtStartMenu = false;           // measure start-up: end where the start menu would show
};

class CQuorviaApp final : public wxApp {
public:
    CQuorviaApp();
    ~CQuorviaApp() override;

    static CQuorviaApp* Instance() { return s_instance; }

    bool OnInit() override;
    // ReleaseAtExit, then the framework's own end.
    int OnExit() override;
    // The end of the run once the main loop is over: the single-instance
    // lock goes first, so that a copy started now is not told this one still
    // runs; a running live-scoring upload is ended at once, never waited for.
    void ReleaseAtExit();
    int FilterEvent(wxEvent& event) override;

    // The start-up sequence; false ends the program.
    bool StartUp(const StartOptions& options);
    // The command-line meet: the first argument that is not a switch.
    static std::string CommandLineFile(const std::vector<std::string>& args, bool* embedded = nullptr);

    wxDocManager* DocManager() const { return m_docManager.get(); }
    CMainFrame* MainFrame() const { return m_frame; }
    ISettingsStore& Store() { return *m_store; }
    CRecovery& Recovery() { return *m_recovery; }

    // Commands of the application.
    void OnFileNew();
    void OnFileOpen();
    // Menu Exit and the hub's Exit: the save question first; only when the
    // close goes ahead the Startup settings are written and everything
    // released. Cancel leaves the program as it was.
    bool OnExitProgram();
    bool ExitFromHub() { return OnExitProgram(); }
    // The window's close box: the save question, then the close, without
    // writing the Startup settings. False: vetoed.
    bool CloseMainWindow(bool canVeto);
    void OnAbout();
    void OpenHelp();

    // From the document.
    void MeetOpened();
    void MeetClosed();
    void MeetSaved();
    // Writes the recovery copy when the open meet has unsaved changes.
    bool SaveRecoveryCopyNow();

    // The desktop's language is French (LANG and the like).
    static bool DesktopLanguageIsFrench();

private:
    void OpenFromStartMenu(const std::string& commandLineFile);
    bool OfferRecoveredCopy();
    void ReleaseAfterConfirmedClose();
    void SaveRecentFiles();

    static CQuorviaApp* s_instance;
    std::unique_ptr<ISettingsStore> m_ownStore;
    ISettingsStore* m_store = nullptr;
    std::unique_ptr<CWxPrompter> m_prompter;
    std::unique_ptr<CWxProgressView> m_progress;
    std::unique_ptr<CWxBusyView> m_busy;
    std::unique_ptr<ISingleInstanceLock> m_lock;
    std::unique_ptr<CRecovery> m_recovery;
    std::unique_ptr<wxDocManager> m_docManager;
    CMainFrame* m_frame = nullptr;
    wxTimer m_recoveryTimer;
    bool m_released = false;
    bool m_started = false;
    bool m_dialogsRegistered = false;
};
