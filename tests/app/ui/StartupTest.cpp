// Start-up of the program: the command-line meet (a path with blanks is one
// argument), French start-up (menus, start menu, hub and messages), a
// missing French library (its message, then English resources), one copy
// per user (string 345, then that copy ends: checked with the built program
// started twice), and the recovered copy offered after a killed run only.

#include "app/Commands.h"
#include "app/ui/QuorviaView.h"
#include "app/ui/StartDlg.h"
#include "runorder/ui/RunOrderDlg.h"
#include "document/Recovery.h"
#include "platform/AtomicFile.h"
#include "platform/SingleInstance.h"
#include "platform/ui/SingleInstanceWx.h"
#include "platform/ui/TextWx.h"
#include "resources/Strings.h"
#include "resources/UiTexts.h"
#include "support/LoopbackServer.h"
#include "support/ui/AppTesting.h"
#include "support/ui/XWindows.h"

#include <wx/button.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const char* const kEnglish345 = "Quorvia was already running. \nThis copy will exit.";
const char* const kFrench345 = "Quorvia \xE9tait d\xE9j\xE0 lanc\xE9. \nCette copie va se fermer.";

// The command line used to be taken whole as the file name, so a path in
// quotes (or with blanks) never opened.
TEST(CommandLine, TheMeetIsTheFirstArgumentThatIsNoSwitch)
{
    struct Case {
        std::vector<std::string> args;
        const char* file;
        bool embedded;
        const char* why;
    };
    const Case kCases[] = {
        {{"/home/ann/my meets/spring cup.qvm"}, "/home/ann/my meets/spring cup.qvm", false, "blanks stay in one argument"},
        {{"-Embedding", "/m/a b.qvm"}, "/m/a b.qvm", true, "embedding switch, then the meet"},
        {{"/Automation"}, "", true, "automation switch alone"},
        {{"--embedding"}, "", true, "a switch in any case and dashes"},
        {{}, "", false, "nothing"},
        {{"a.qvm", "b.qvm"}, "a.qvm", false, "the first meet"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        bool embedded = !c.embedded;
        EXPECT_EQ(CQuorviaApp::CommandLineFile(c.args, &embedded), c.file);
        EXPECT_EQ(embedded, c.embedded);
    }
}

class StartupTest : public AppTest {
protected:
    StartupTest() : m_cwd(fs::current_path()) {}
    ~StartupTest() override { fs::current_path(m_cwd); }
    fs::path m_cwd;
};

TEST_F(StartupTest, CommandLineMeetWithBlanksOpensFromTheStartMenu)
{
    fs::create_directories(m_folder / "meets" / "my meets");
    const std::string path = WriteMeet("my meets/spring cup.qvm", "Spring Cup");
    m_store.WriteText("Recent File List", "File1", MeetPath("older.qvm"));
    m_options.Arguments = {path};
    m_options.ShowStartMenu = true;
    std::vector<std::string> shown;
    WhenModal<CStartDlg>([&](CStartDlg& dialog) {
        shown = dialog.Model().Shown();
        PressButton(dialog, CStartDlg::IDC_LAST);
    });
    ASSERT_TRUE(Start());
    EXPECT_EQ(shown, (std::vector<std::string>{path, MeetPath("older.qvm")}));
    CQuorviaDoc* doc = CQuorviaDoc::Current();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->Controller().Path(), path);
    EXPECT_EQ(MeetTitle, "Spring Cup");
    EXPECT_EQ(EntrantCount, 2);
    EXPECT_EQ(DataFolder, (m_folder / "meets" / "my meets").string());
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

// "Last" on a meet that is gone (or is a folder) says why, naming it,
// instead of going straight on to the tip window.
TEST_F(StartupTest, LastMeetThatCannotBeOpenedSaysWhy)
{
    const std::string gone = MeetPath("gone.qvm");
    m_options.Arguments = {gone};
    m_options.ShowStartMenu = true;
    WhenModal<CStartDlg>([&](CStartDlg& dialog) { PressButton(dialog, CStartDlg::IDC_LAST); });
    m_prompter.Expect(0, Answer::Ok);
    ASSERT_TRUE(Start());
    ASSERT_EQ(m_prompter.Prompts().size(), 1u);
    EXPECT_NE(m_prompter.Prompts()[0].text.find("The meet file " + gone + " cannot be opened"), std::string::npos)
        << m_prompter.Prompts()[0].text;
    EXPECT_EQ(CQuorviaDoc::Current(), nullptr);
}

TEST_F(StartupTest, FrenchStartUpShowsFrenchMenusStartMenuHubAndMessages)
{
    m_store.WriteText("Startup", "Language", "2");
    m_options.ShowStartMenu = true;
    wxString startMenuTitle;
    WhenModal<CStartDlg>([&](CStartDlg& dialog) {
        startMenuTitle = dialog.GetTitle();
        PressButton(dialog, CStartDlg::IDC_NEW);
    });
    ASSERT_TRUE(Start());
    ASSERT_TRUE(FrenchLibraryLoaded());
    EXPECT_EQ(UiLanguage, 1);
    EXPECT_EQ(ReportLanguage, 1);
    EXPECT_EQ(startMenuTitle, ToWx("Menu de d\xE9marrage"));

    CMainFrame* frame = m_app->MainFrame();
    ASSERT_NE(frame, nullptr);
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    // A new meet is open (the start menu's New): the meet's menus, in French.
    ASSERT_NE(CQuorviaDoc::Current(), nullptr);
    EXPECT_EQ(bar->GetMenuLabel(0), "Fic&hier");
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        const wxString label = bar->GetMenuLabel(i);
        for (const char* english : {"&File", "&Edit", "&View", "&Meet", "&Window", "&Help"})
            EXPECT_NE(label, english) << "menu " << i;
    }
    wxMenuItem* exitItem = bar->FindItem(WxId(ID_APP_EXIT));
    ASSERT_NE(exitItem, nullptr);
    EXPECT_EQ(exitItem->GetItemLabel(), ToWx(UiText(ResMainMenu, ID_APP_EXIT)));
    EXPECT_NE(exitItem->GetItemLabel(), "E&xit");
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), ToWx(LoadResString(57345)));
    EXPECT_NE(frame->GetStatusBar()->GetStatusText(0), "For Help, press F1");

    // The hub's twelve buttons.
    std::map<int, wxString> english;
    for (const UiTextEntry& e : EnglishUiTexts())
        if (e.resource == CQuorviaView::IDD)
            english[e.control] = ToWx(e.text);
    int french = 0;
    for (int id = 1117; id <= 1128; ++id) {
        auto* button = dynamic_cast<wxButton*>(frame->FindWindow(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_EQ(button->GetLabel(), ToWx(UiText(CQuorviaView::IDD, id)));
        if (button->GetLabel() != english[id])
            ++french;
    }
    EXPECT_EQ(french, 12) << "\"Options\" too: its underlined letter differs in French";
    EXPECT_EQ(frame->FindWindow(HubExit)->GetLabel(), "&Quitter");

    // A message of the program: Run-Order without events.
    m_prompter.Expect(327, Answer::Ok);
    PressButton(*frame, HubRunOrder);
    ASSERT_EQ(m_prompter.Shown(), std::vector<int>{327});
    EXPECT_EQ(m_prompter.Texts().back(), LoadResString(327));
    EXPECT_NE(m_prompter.Texts().back(), "\"No events exist -- use Options/AddAnotherEvent\"");
}

TEST_F(StartupTest, MissingFrenchLibrarySaysSoAndGoesOnInEnglish)
{
    m_store.WriteText("Startup", "Language", "2");
    fs::create_directories(m_folder / "no-library");
    m_options.ProgramFolder = (m_folder / "no-library").string();
    m_prompter.Expect(0, Answer::Ok);
    ASSERT_TRUE(Start());
    ASSERT_EQ(m_prompter.Prompts().size(), 1u);
    EXPECT_EQ(m_prompter.Prompts()[0].text, "Error Loading French Version !");
    EXPECT_EQ(m_prompter.Prompts()[0].caption, "Error");
    EXPECT_FALSE(FrenchLibraryLoaded());
    ASSERT_NE(m_app->MainFrame(), nullptr) << "start-up goes on";
    EXPECT_EQ(m_app->MainFrame()->GetMenuBar()->GetMenuLabel(0), "&File");
    // The program's own two-language texts follow the language chosen.
    EXPECT_EQ(UiLanguage, 1);
    EXPECT_EQ(NotAvailableText(), "Cette fonction n'est pas disponible dans cette version.");
    EXPECT_EQ(LoadResString(345), kEnglish345);
}

// A copy left by a run that was killed is offered at the next start and
// opens as the meet it was: its own path, not saved yet.
TEST_F(StartupTest, RecoveredCopyOfAKilledRunIsOfferedAndOpens)
{
    const std::string path = WriteMeet("cup.qvm", "Spring Cup");
    std::string before;
    ASSERT_TRUE(ReadFileBytes(path, before));
    AddTestEvent(KindAerials);
    AddTestEntrant("Cleo Diaz", 21);
    MeetTitle = "Spring Cup, changed";
    const std::string folder = RecoveryFolder();
    const pid_t child = fork();
    if (child == 0) {
        CRecovery recovery(folder);
        recovery.StartRun();
        recovery.SaveCopy(path);
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ClearMeet();

    m_prompter.Expect(0, Answer::Yes);
    ASSERT_TRUE(Start());
    ASSERT_EQ(m_prompter.Prompts().size(), 1u);
    EXPECT_NE(m_prompter.Texts()[0].find("did not close normally"), std::string::npos) << m_prompter.Texts()[0];
    CQuorviaDoc* doc = CQuorviaDoc::Current();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->Controller().Path(), path);
    EXPECT_TRUE(doc->IsModified()) << "not saved yet";
    EXPECT_EQ(MeetTitle, "Spring Cup, changed");
    EXPECT_EQ(EntrantCount, 1);
    std::string after;
    ASSERT_TRUE(ReadFileBytes(path, after));
    EXPECT_EQ(before, after) << "the meet's own file waits for the operator's save";
    wxFileHistory* history = m_app->DocManager()->GetFileHistory();
    for (size_t i = 0; history && i < history->GetCount(); ++i)
        EXPECT_EQ(FromWx(history->GetHistoryFile(i)).find(folder), std::string::npos) << "no recovery file in the list";
}

// Until the recovered meet is saved (or a newer copy is made), the copy is
// the only place its changes are kept: should the program die again, the
// next start offers it again.
TEST_F(StartupTest, AcceptedRecoveredCopyStaysUntilTheMeetIsSaved)
{
    const std::string path = WriteMeet("cup.qvm", "Spring Cup");
    AddTestEvent(KindAerials);
    MeetTitle = "Spring Cup, changed";
    const std::string folder = RecoveryFolder();
    const pid_t child = fork();
    if (child == 0) {
        CRecovery recovery(folder);
        recovery.StartRun();
        recovery.SaveCopy(path);
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ClearMeet();

    m_prompter.Expect(0, Answer::Yes);
    ASSERT_TRUE(Start());
    CQuorviaDoc* doc = CQuorviaDoc::Current();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(MeetTitle, "Spring Cup, changed");
    // A kill now (the run is marked as running) leaves the copy to offer.
    const std::optional<CRecovery::Copy> again = CRecovery(folder).CopyLeftByUncleanExit();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->OriginalPath, path);
    std::string copy;
    ASSERT_TRUE(ReadFileBytes(again->CopyPath, copy));
    EXPECT_NE(copy.find("Spring Cup, changed"), std::string::npos);

    ASSERT_TRUE(doc->Save());
    EXPECT_FALSE(CRecovery(folder).HasCopy()) << "the save holds the changes now";
}

TEST_F(StartupTest, RecoveredCopyRefusedOrCleanExitIsNotOfferedAgain)
{
    const std::string path = WriteMeet("cup.qvm", "Spring Cup");
    const std::string folder = RecoveryFolder();
    const pid_t child = fork();
    if (child == 0) {
        CRecovery recovery(folder);
        recovery.StartRun();
        recovery.SaveCopy(path);
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);

    // Refused: thrown away, and a new start asks nothing.
    m_prompter.Expect(0, Answer::No);
    ASSERT_TRUE(Start());
    EXPECT_EQ(CQuorviaDoc::Current(), nullptr);
    EXPECT_FALSE(CRecovery(folder).HasCopy());
    Shutdown();
    m_prompter.Clear();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_prompter.Prompts().empty());

    // A copy made during a run that then ends cleanly is not offered.
    ChangesBeforeSave = 5;
    ASSERT_NE(OpenMeet(path), nullptr);
    MeetTitle = "Changed";
    CQuorviaDoc::Current()->Modify(true);
    ASSERT_TRUE(m_app->SaveRecoveryCopyNow());
    EXPECT_TRUE(CRecovery(folder).HasCopy());
    m_prompter.Expect(0, Answer::No);
    ASSERT_TRUE(m_app->OnExitProgram());
    Shutdown();
    EXPECT_FALSE(CRecovery(folder).HasCopy());
    m_prompter.Clear();
    ASSERT_TRUE(Start());
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

// The recovery copy is written by the program's own save, but is no save of
// the meet: the document keeps its path, modified flag and change count.
TEST_F(StartupTest, RecoveryCopyLeavesTheOpenMeetAsItWas)
{
    const std::string path = WriteMeet("cup.qvm", "Spring Cup");
    std::string before;
    ASSERT_TRUE(ReadFileBytes(path, before));
    ASSERT_TRUE(Start());
    CQuorviaDoc* doc = OpenMeet(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(m_app->SaveRecoveryCopyNow()) << "nothing to recover in an unchanged meet";
    EXPECT_FALSE(CRecovery(RecoveryFolder()).HasCopy());

    ChangesBeforeSave = 5;
    AutoSaveSilently = true;
    ArchiveOnSave = true;
    MeetTitle = "Summer Cup";
    for (int i = 0; i < 3; ++i)
        doc->Modify(true);
    ASSERT_EQ(ChangesSinceSave, 3);
    ASSERT_TRUE(m_app->SaveRecoveryCopyNow());
    EXPECT_EQ(doc->Controller().Path(), path);
    EXPECT_EQ(FromWx(doc->GetFilename()), path);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(ChangesSinceSave, 3);
    std::string after;
    ASSERT_TRUE(ReadFileBytes(path, after));
    EXPECT_EQ(before, after);
    EXPECT_FALSE(fs::exists(MeetPath("cup.zip"))) << "no archive for a recovery copy";
    std::string copy;
    ASSERT_TRUE(ReadFileBytes(RecoveryFolder() + "/recovered.qvm", copy));
    EXPECT_NE(copy.find("Summer Cup"), std::string::npos);

    // A save of the meet makes the copy pointless.
    ASSERT_TRUE(doc->Save());
    EXPECT_FALSE(CRecovery(RecoveryFolder()).HasCopy());
    ArchiveOnSave = false;
}

// ---------------------------------------------------------------------------
// The built program itself, on the test display.

class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() : m_folder(TestFolder("qv-program"))
    {
        for (const char* d : {"home", "config", "data", "cache"})
            fs::create_directories(m_folder / d);
        m_env = {
            {"HOME", (m_folder / "home").string()},
            {"XDG_CONFIG_HOME", (m_folder / "config").string()},
            {"XDG_DATA_HOME", (m_folder / "data").string()},
            {"XDG_CACHE_HOME", (m_folder / "cache").string()},
            {"LANG", std::string("C.UTF-8")},
            {"LC_ALL", std::nullopt},
            {"LANGUAGE", std::nullopt},
            {"NO_AT_BRIDGE", std::string("1")},
            {"QUORVIA_FRA_DIR", std::nullopt},
            {"QUORVIA_QUIT_AT_START_MENU", std::nullopt},
        };
    }
    ~ProgramTest() override { fs::remove_all(m_folder); }

    static std::string Program() { return ProgramFolderOfExecutable() + "/quorvia"; }

    void ChooseLanguage(int language)
    {
        fs::create_directories(m_folder / "config" / "Norvat");
        std::ofstream(m_folder / "config" / "Norvat" / "Quorvia.conf") << "[Startup]\nLanguage=" << language << "\n";
    }

    fs::path m_folder;
    std::map<std::string, std::optional<std::string>> m_env;
};

TEST_F(ProgramTest, SecondCopyShowsString345AndEnds)
{
    ASSERT_TRUE(fs::exists(Program())) << "the program is built beside the tests";
    CProgramRun first(Program(), {}, m_env);
    ASSERT_TRUE(first.Started());
    ASSERT_FALSE(WaitForWindowsOf(first.Pid(), 1, 60).empty()) << "the first copy comes up";

    CProgramRun second(Program(), {}, m_env);
    ASSERT_TRUE(second.Started());
    std::vector<TopWindow> shown = WaitForWindowsOf(second.Pid(), 1, 60);
    ASSERT_EQ(shown.size(), 1u) << "one message box";
    usleep(300000);
    shown = ShownWindowsOf(second.Pid());
    ASSERT_EQ(shown.size(), 1u) << "and nothing else: no main window";
    EXPECT_TRUE(shown[0].Dialog);
    EXPECT_EQ(shown[0].Title, "Quorvia");
    EXPECT_TRUE(second.Running()) << "it waits for the operator";

    // OK (here: the box closed) and that copy ends; the first goes on.
    ASSERT_TRUE(CloseWindow(shown[0].Id));
    const std::optional<int> status = second.WaitForEnd(30);
    ASSERT_TRUE(status.has_value()) << "the second copy ended";
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_TRUE(first.Running());
    EXPECT_FALSE(ShownWindowsOf(first.Pid()).empty());

    // The lock the first copy holds is the one every copy checks: what the
    // second copy said is string 345, in the operator's language.
    EnsureWxApp();
    for (bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "English");
        CMemorySettings store;
        store.WriteText("Startup", "Language", french ? "2" : "1");
        CScriptedPrompter prompter{{345, Answer::Ok}};
        CScopedPrompter usePrompter(prompter);
        StartOptions options;
        options.Store = &store;
        options.Prompter = &prompter;
        options.LockFolder = (m_folder / "home").string();
        options.RecoveryFolder = (m_folder / "recovery").string();
        options.ProgramFolder = ProgramFolderOfExecutable();
        options.ShowStartMenu = false;
        options.Splash = false;
        wxAppConsole* previous = wxApp::GetInstance();
        auto app = std::make_unique<CQuorviaApp>();
        wxApp::SetInstance(previous);
        EXPECT_FALSE(app->StartUp(options)) << "this copy ends";
        EXPECT_EQ(app->MainFrame(), nullptr);
        ASSERT_EQ(prompter.Shown(), std::vector<int>{345});
        EXPECT_EQ(prompter.Prompts()[0].text, french ? kFrench345 : kEnglish345);
        EXPECT_EQ(prompter.Prompts()[0].icon, PromptIcon::Error);
        EXPECT_FALSE(fs::exists(m_folder / "recovery" / "running")) << "no run was started";
        app.reset();
        wxApp::SetInstance(previous);
        ReleaseFrenchLibrary();
        UiLanguage = 0;
    }
}

TEST_F(ProgramTest, WithoutADisplayTheProgramAndTheRunCommandSaySoAndStop)
{
    m_env["DISPLAY"] = std::nullopt;
    m_env["WAYLAND_DISPLAY"] = std::nullopt;
    const std::string errors = (m_folder / "errors.txt").string();
    struct Case { std::string program; std::vector<std::string> args; const char* why; };
    const Case kCases[] = {
        {Program(), {}, "the program"},
        {"/bin/bash", {"-c", "exec bash '" + std::string(QV_SOURCE_DIR) + "/scripts/run' 2> '" + errors + "'"},
         "the README's run command, before it installs or builds anything"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        fs::remove(errors);
        CProgramRun run(c.program, c.args, m_env);
        const std::optional<int> status = run.WaitForEnd(30);
        ASSERT_TRUE(status.has_value());
        ASSERT_TRUE(WIFEXITED(*status));
        EXPECT_NE(WEXITSTATUS(*status), 0);
    }
    std::string said;
    ReadFileBytes(errors, said);
    EXPECT_NE(said.find("graphical display"), std::string::npos) << said;
}

TEST_F(ProgramTest, MissingFrenchLibraryShowsItsMessageAndTheProgramGoesOn)
{
    // The program alone in a folder: no French library beside it.
    fs::create_directories(m_folder / "bin");
    const fs::path alone = m_folder / "bin" / "quorvia";
    fs::copy_file(Program(), alone);
    ChooseLanguage(2);
    m_env["QUORVIA_QUIT_AT_START_MENU"] = "1";
    CProgramRun run(alone.string(), {}, m_env);
    ASSERT_TRUE(run.Started());
    std::vector<TopWindow> shown = WaitForWindowsOf(run.Pid(), 1, 60);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].Dialog);
    EXPECT_EQ(shown[0].Title, "Error");
    ASSERT_TRUE(CloseWindow(shown[0].Id));
    const std::optional<int> status = run.WaitForEnd(60);
    ASSERT_TRUE(status.has_value());
    ASSERT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0) << "it went on to the start menu and ended cleanly there";
}

// The start-up banner closes itself after two seconds. The start menu,
// opened while the banner was the active window, was made its child and went
// down with it: the program ended with "free(): invalid pointer" at every start.
TEST_F(ProgramTest, TheStartMenuOutlivesTheStartUpBanner)
{
    CProgramRun run(Program(), {}, m_env);
    ASSERT_TRUE(run.Started());
    const std::string title = UiText(CStartDlg::IDD, 0);
    unsigned long menu = 0;
    for (int i = 0; i < 600 && !menu; ++i) {
        for (const TopWindow& w : ShownWindowsOf(run.Pid()))
            if (w.Dialog && w.Title == title)
                menu = w.Id;
        usleep(50000);
    }
    ASSERT_NE(menu, 0u) << "the start menu comes up";
    usleep(3500000);
    ASSERT_TRUE(run.Running()) << "the program is still there after the banner closed";
    bool stillShown = false;
    for (const TopWindow& w : ShownWindowsOf(run.Pid()))
        stillShown = stillShown || w.Id == menu;
    EXPECT_TRUE(stillShown) << "and so is its start menu";
}

// Keys alone, as an operator types them into the running program: its meet
// from the start menu, the tip closed, Tab to Run-Order on the hub, the
// wizard opened and given up on its second page. The run-order dialog then
// has the keyboard again, and Esc closes it; keys used to go nowhere.
TEST_F(ProgramTest, AfterTheRunOrderWizardEscClosesItsDialog)
{
    ASSERT_TRUE(WindowManagerRunning());
    fs::copy_file(fs::path(QV_SOURCE_DIR) / "data" / "sample.qvm", m_folder / "sample.qvm");
    CProgramRun run(Program(), {(m_folder / "sample.qvm").string()}, m_env);
    ASSERT_TRUE(run.Started());
    EnsureWxApp();
    wxUIActionSimulator keys;
    const auto activeIs = [&](const std::string& title) {
        for (int i = 0; i < 200; ++i) {
            for (const TopWindow& w : ShownWindowsOf(run.Pid()))
                if (w.Id == ActiveWindowId() && w.Title == title)
                    return true;
            usleep(50000);
        }
        return false;
    };
    const auto press = [&](int key) {
        keys.Char(key);
        usleep(400000);
    };
    ASSERT_TRUE(activeIs(UiText(CStartDlg::IDD, 0)));
    press(WXK_RETURN);   // the meet of the command line
    usleep(2000000);
    press(WXK_ESCAPE);   // the tip of the day
    for (int i = 0; i < 3; ++i)
        press(WXK_TAB);
    press(WXK_RETURN);
    const std::string runOrder = UiText(CRunOrder::IDD, 0);
    ASSERT_TRUE(activeIs(runOrder));
    press(WXK_RETURN);   // the wizard
    usleep(1500000);
    press(WXK_RETURN);   // its second page
    press(WXK_ESCAPE);   // given up
    ASSERT_TRUE(activeIs(runOrder));
    press(WXK_ESCAPE);
    bool closed = false;
    for (int i = 0; i < 100 && !closed; ++i) {
        closed = true;
        for (const TopWindow& w : ShownWindowsOf(run.Pid()))
            closed = closed && w.Title != runOrder;
        usleep(50000);
    }
    EXPECT_TRUE(closed) << "Esc closed the run-order dialog";
}

} // namespace

// A live-scoring server that takes the upload and never answers. The
// program's windows closed, but the process lived on for the upload's
// timeout (up to 30 s), holding the single-instance lock: a restart then
// said "Quorvia was already running". It now ends at once.
TEST_F(ProgramTest, TheProgramEndsAtOnceWhileAnUploadHangs)
{
    ASSERT_TRUE(WindowManagerRunning());
    LoopbackServer server((m_folder / "server").string(), 0, 0.0);
    ASSERT_GT(server.Port(), 0);
    fs::create_directories(m_folder / "config" / "Norvat");
    std::ofstream(m_folder / "config" / "Norvat" / "Quorvia.conf")
        << "[Startup]\nLanguage=1\nLiveServer=127.0.0.1:" << server.Port() << "\nLiveFolder="
        << (m_folder / "live").string() << "\n";
    // A meet scored today with live scoring on: opening it sends the feed.
    ClearMeet();
    const int ev = EventCount++;
    MeetEvents[size_t(ev)].Kind = KindMoguls;
    MeetEvents[size_t(ev)].SubKind = 3;
    MeetEvents[size_t(ev)].Title = "Moguls";
    MeetEvents[size_t(ev)].KindCode = "M";
    MeetEvents[size_t(ev)].UserCode = "M";
    MeetEvents[size_t(ev)].EventIdF = "A1234";
    const std::time_t now = std::time(nullptr);
    const std::tm today = *std::localtime(&now);
    MeetEvents[size_t(ev)].DateDay = today.tm_mday;
    MeetEvents[size_t(ev)].DateMonth = today.tm_mon + 1;
    MeetEvents[size_t(ev)].DateYear = today.tm_year + 1900;
    auto& skier = EntrantTable[size_t(EntrantCount++)];
    skier = std::make_unique<Entrant>();
    skier->Name = "Morel,Ann";
    skier->Bib = 11;
    skier->Sex = 'F';
    skier->Group = "F";
    skier->Registered[size_t(ev)] = true;
    skier->EventBib[size_t(ev)] = 11;
    LiveScoring = true;
    MeetTitle = "Live Cup";
    const std::string meet = (m_folder / "live.qvm").string();
    ASSERT_TRUE(SaveMeetFile(meet));
    ClearMeet();

    CProgramRun run(Program(), {meet}, m_env);
    ASSERT_TRUE(run.Started());
    EnsureWxApp();
    wxUIActionSimulator keys;
    unsigned long frame = 0;
    for (int i = 0; i < 600 && !frame; ++i) {
        for (const TopWindow& w : ShownWindowsOf(run.Pid()))
            if (w.Dialog && w.Title == UiText(CStartDlg::IDD, 0) && w.Id == ActiveWindowId())
                frame = 1;
        usleep(50000);
    }
    ASSERT_TRUE(frame) << "the start menu has the keyboard";
    keys.Char(WXK_RETURN);      // the meet of the command line
    for (int i = 0; i < 1000 && server.Request(1).empty(); ++i)
        usleep(20000);
    ASSERT_FALSE(server.Request(1).empty()) << "the upload is under way and never answered";
    frame = 0;
    for (const TopWindow& w : ShownWindowsOf(run.Pid()))
        if (!w.Dialog)
            frame = w.Id;
    ASSERT_NE(frame, 0u);
    usleep(1500000);            // the tip of the day, if any, comes and is closed
    for (const TopWindow& w : ShownWindowsOf(run.Pid()))
        if (w.Dialog)
            CloseWindow(w.Id);
    usleep(500000);

    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(CloseWindow(frame));
    const std::optional<int> status = run.WaitForEnd(40);
    ASSERT_TRUE(status.has_value()) << "the program ended";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

// At every start the start menu opened behind the maximised main window:
// the operator saw an empty window while keys went to the hidden menu. It
// opens over the main window and the window manager gives it the keyboard.
TEST_F(ProgramTest, TheStartMenuOpensOnTopOfTheMainWindowWithTheKeyboard)
{
    ASSERT_TRUE(WindowManagerRunning()) << "the window tests run with a window manager";
    CProgramRun run(Program(), {}, m_env);
    ASSERT_TRUE(run.Started());
    const std::string title = UiText(CStartDlg::IDD, 0);
    unsigned long menu = 0, frame = 0;
    for (int i = 0; i < 600 && !(menu && frame); ++i) {
        for (const TopWindow& w : ShownWindowsOf(run.Pid())) {
            if (w.Dialog && w.Title == title)
                menu = w.Id;
            else if (!w.Dialog && w.Title.find("Quorvia") != std::string::npos)
                frame = w.Id;
        }
        usleep(50000);
    }
    ASSERT_NE(menu, 0u) << "the start menu comes up";
    ASSERT_NE(frame, 0u) << "the main window comes up";
    // Let the main window finish growing to the whole screen.
    for (int i = 0; i < 40 && ActiveWindowId() != menu; ++i)
        usleep(50000);
    usleep(500000);
    EXPECT_EQ(ActiveWindowId(), menu) << "the start menu has the keyboard";
    const std::vector<unsigned long> order = StackingOrder();
    const auto at = [&](unsigned long id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    EXPECT_GT(at(menu), at(frame)) << "the start menu is over the main window";
}
