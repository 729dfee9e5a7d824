#pragma once
// The application object started inside the UI test program, with folders,
// settings and message boxes of the test's own: CQuorviaApp::StartUp as the
// program runs it, then the test drives the frame, the document and the two
// exits. Also the way to start the built program itself on the test display.

#include "app/Commands.h"
#include "app/Startup.h"
#include "app/ui/MainFrame.h"
#include "app/ui/QuorviaApp.h"
#include "app/ui/QuorviaDoc.h"
#include "document/Document.h"
#include "document/MeetFile.h"
#include "exchange/ExportWriter.h"
#include "meet/Quorvia.h"
#include "platform/Calculator.h"
#include "platform/ResourceLibrary.h"
#include "support/MeetFixture.h"
#include "support/ui/UiTesting.h"
#include "support/ui/UserSteps.h"
#include "support/StartChild.h"

#include <wx/docview.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <sys/prctl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// A test's own folder under the system's temporary folder, removed after.
inline std::filesystem::path TestFolder(const char* prefix)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   (std::string(prefix) + "-" + std::to_string(getpid()) + "-" + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

class AppTest : public MeetFixture {
protected:
    AppTest() : m_folder(TestFolder("qv-app"))
    {
        EnsureWxApp();
        m_options.Store = &m_store;
        m_options.Prompter = &m_prompter;
        m_options.LockFolder = (m_folder / "lock").string();
        m_options.RecoveryFolder = RecoveryFolder();
        m_options.HomeFolder = QV_DATA_DIR;
        m_options.ProgramFolder = ProgramFolderOfExecutable();
        m_options.ShowStartMenu = false;
        m_options.Splash = false;
        std::filesystem::create_directories(m_folder / "lock");
        std::filesystem::create_directories(m_folder / "meets");
        unsetenv("QUORVIA_FRA_DIR");
    }

    ~AppTest() override
    {
        Shutdown();
        // The automatic save's settings as the test found them: its
        // command turns the silent save off for good.
        AutoSaveSilently = m_autoSave.silently;
        ChangesBeforeSave = m_autoSave.changes;
        ArchiveOnSave = m_autoSave.archive;
        ReleaseFrenchLibrary();
        UiLanguage = 0;
        ReportLanguage = 0;
        LanguageSetting = 0;
        SetCalculatorCommand({});
        std::filesystem::remove_all(m_folder);
    }

    // StartUp as the program runs it; the application object sits beside
    // the test program's own wx application, which keeps running the events.
    bool Start()
    {
        wxAppConsole* previous = wxApp::GetInstance();
        m_app = std::make_unique<CQuorviaApp>();
        wxApp::SetInstance(previous);
        return m_app->StartUp(m_options);
    }

    // Ends the application as the end of the process would: whatever is
    // still open closes without a question, then windows waiting for
    // deletion go before the document manager they point to.
    void Shutdown()
    {
        if (!m_app)
            return;
        if (CQuorviaDoc* doc = CQuorviaDoc::Current())
            doc->Modify(false);
        if (m_app->MainFrame())
            m_app->CloseMainWindow(false);
        wxTheApp->ProcessPendingEvents();
        // Windows waiting for deletion (the main frame) go now.
        wxTheApp->ProcessIdle();
        wxAppConsole* previous = wxApp::GetInstance();
        m_app.reset();
        wxApp::SetInstance(previous);
    }

    CQuorviaApp& App() { return *m_app; }
    std::string RecoveryFolder() const { return (m_folder / "recovery").string(); }
    std::string MeetPath(const std::string& name) const { return (m_folder / "meets" / name).string(); }

    // A meet file of two entrants in one event, written by the program's
    // own writer; the meet state is emptied afterwards.
    std::string WriteMeet(const std::string& name, const std::string& title)
    {
        ClearMeet();
        AddTestEvent(KindMoguls);
        AddTestEntrant("Ann Morel", 11);
        AddTestEntrant("Bob Roy", 12, 'M');
        MeetTitle = title;
        const std::string path = MeetPath(name);
        EXPECT_TRUE(SaveMeetFile(path));
        ClearMeet();
        return path;
    }

    CQuorviaDoc* OpenMeet(const std::string& path)
    {
        return dynamic_cast<CQuorviaDoc*>(m_app->DocManager()->CreateDocument(ToWxPath(path), wxDOC_SILENT));
    }

    static wxString ToWxPath(const std::string& path) { return wxString::FromUTF8(path); }

    // The program started over a meet of its own file (a save needs no
    // file dialog), its main window active; in the language given ("1"
    // English, "2" French), else in the one set.
    void StartWithMeet(const char* language = nullptr)
    {
        const std::string path = WriteMeet("cup.qvm", "Spring Cup");
        if (language)
            m_store.WriteText("Startup", "Language", language);
        ASSERT_TRUE(Start());
        ASSERT_NE(OpenMeet(path), nullptr);
        ASSERT_TRUE(WaitActive(m_app->MainFrame()));
    }

    // The end of a picture's file name in that language.
    static std::string PictureEnding(const char* language)
    {
        return std::string(language) == "2" ? "-fr.png" : "-en.png";
    }

    // A menu command, as the main window's menu sends it.
    void Command(int id)
    {
        wxCommandEvent menu(wxEVT_MENU, WxId(id));
        m_app->MainFrame()->ProcessWindowEvent(menu);
    }

    // The keys written to the settings, "Section/Key", in order.
    std::vector<std::string> WrittenKeys(const std::string& section) const
    {
        std::vector<std::string> keys;
        for (const std::string& w : m_store.Writes())
            if (w.rfind(section + "/", 0) == 0)
                keys.push_back(w.substr(0, w.find('=')));
        return keys;
    }

    std::filesystem::path m_folder;
    struct {
        bool silently = AutoSaveSilently;
        int changes = ChangesBeforeSave;
        bool archive = ArchiveOnSave;
    } m_autoSave;
    CMemorySettings m_store;
    StartOptions m_options;
    std::unique_ptr<CQuorviaApp> m_app;
};

// The built program (beside the test program) started on the test display
// with a home, configuration and data folders of its own. Its output goes
// to a file, and it ends with the test program, so that a failing test
// never leaves it running (nor holding the test's output open).
class CProgramRun {
public:
    // env: variables set (or, with an empty optional, removed) for the run.
    CProgramRun(const std::string& program, const std::vector<std::string>& args,
                const std::map<std::string, std::optional<std::string>>& env, const std::string& output = "/dev/null")
    {
        m_pid = StartChild(program, args, env, output);
    }
    ~CProgramRun()
    {
        if (m_pid > 0 && !m_status) {
            kill(m_pid, SIGKILL);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
    }
    CProgramRun(const CProgramRun&) = delete;
    CProgramRun& operator=(const CProgramRun&) = delete;

    int Pid() const { return m_pid; }
    bool Started() const { return m_pid > 0; }
    // Still running (not yet ended and reaped).
    bool Running()
    {
        if (m_status || m_pid <= 0)
            return false;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_status = status;
            return false;
        }
        return true;
    }
    // Waits for the end for at most `seconds`; the wait status, or none.
    std::optional<int> WaitForEnd(double seconds)
    {
        for (int i = 0; i < int(seconds * 50) && Running(); ++i)
            usleep(20000);
        Running();
        return m_status;
    }

private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};
