// The main window's commands over a started program: help (F1, the Help
// menu and the hub's Help) opens the HTML guide of the language in both
// languages, the mail item is there only with a mail program, and the
// automatic save goes through the auto-save dialog with and without the
// question, with the archive when ticked.

#include "app/Commands.h"
#include "app/StartMenuModel.h"
#include "app/ui/AutoDlg.h"
#include "app/ui/StartDlg.h"
#include "app/ui/QuorviaView.h"
#include "platform/AtomicFile.h"
#include "platform/Launch.h"
#include "support/ui/AppTesting.h"

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

class ShellWindowTest : public AppTest {
protected:
    ShellWindowTest()
    {
        fs::create_directories(m_folder / "bin");
        const char* path = std::getenv("PATH");
        m_oldPath = path ? path : "";
        setenv("PATH", ((m_folder / "bin").string() + ":" + m_oldPath).c_str(), 1);
    }
    ~ShellWindowTest() override
    {
        setenv("PATH", m_oldPath.c_str(), 1);
        SetMailProgram("xdg-email");
    }

    // A stand-in for a desktop program: appends its first argument as one
    // line to <name>.log, then runs `then`.
    void FakeProgram(const std::string& name, const std::string& then = "")
    {
        const fs::path program = m_folder / "bin" / name;
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (m_folder / (name + ".log")).string()
                               << "'\n" << then << "\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    std::vector<std::string> Logged(const std::string& name, size_t lines)
    {
        std::vector<std::string> got;
        for (int i = 0; i < 250; ++i) {
            got.clear();
            std::ifstream in(m_folder / (name + ".log"));
            for (std::string line; std::getline(in, line);)
                got.push_back(line);
            if (got.size() >= lines)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return got;
    }
    std::string FileText(const std::string& path)
    {
        std::string bytes;
        ReadFileBytes(path, bytes);
        return bytes;
    }

    std::string m_oldPath;
};

// F1 used to open help only in the French program; English dialogs ignored it.
TEST_F(ShellWindowTest, HelpOpensTheGuideOfTheLanguageInBoth)
{
    FakeProgram("xdg-open");
    struct Case { const char* language; const char* file; };
    const Case kCases[] = {{"1", "help/quorvia.html"}, {"2", "help/quorvia_fr.html"}};
    size_t expected = 0;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        m_store.WriteText("Startup", "Language", c.language);
        ASSERT_TRUE(Start());
        const std::string guide = std::string(QV_DATA_DIR) + "/" + c.file;
        EXPECT_TRUE(fs::exists(guide));
        EXPECT_TRUE(fs::equivalent(HelpFilePath, guide)) << HelpFilePath;

        wxHelpEvent f1(wxEVT_HELP, m_app->MainFrame()->GetId());
        m_app->MainFrame()->ProcessWindowEvent(f1);
        Command(ID_HELP);
        ASSERT_NE(m_app->DocManager()->CreateNewDocument(), nullptr);
        PressButton(*m_app->MainFrame(), HubHelp);
        expected += 3;
        const std::vector<std::string> opened = Logged("xdg-open", expected);
        ASSERT_EQ(opened.size(), expected);
        for (size_t i = expected - 3; i < expected; ++i)
            EXPECT_EQ(opened[i], HelpFilePath);
        Shutdown();
        ReleaseFrenchLibrary();
    }
}

// Without a web browser xdg-open gives up with an error and the desktop
// shows nothing: F1, the Help menu and the hub's and the start menu's Help
// buttons seemed to do nothing at all. Each now says why, in the
// operator's language; a missing guide too.
TEST_F(ShellWindowTest, HelpWithoutAWebBrowserOrItsFileSaysSoInBothLanguages)
{
    FakeProgram("xdg-open", "exit 3");
    enum class Way { F1, Menu, Hub, StartMenu };
    struct Case {
        const char* language;
        const char* noBrowser;
        const char* missing;
    };
    const Case kCases[] = {
        {"1", "Help could not be opened: no web browser was found to show ", "The help file is missing: "},
        {"2",
         "L'aide n'a pas pu \xEAtre ouverte : aucun navigateur web n'a \xE9t\xE9 trouv\xE9 pour afficher ",
         "Le fichier d'aide est introuvable : "},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.language);
        m_store.WriteText("Startup", "Language", c.language);
        ASSERT_TRUE(Start());
        ASSERT_NE(m_app->DocManager()->CreateNewDocument(), nullptr);
        auto ask = [&](Way way) {
            switch (way) {
            case Way::F1: {
                wxHelpEvent f1(wxEVT_HELP, m_app->MainFrame()->GetId());
                m_app->MainFrame()->ProcessWindowEvent(f1);
                break;
            }
            case Way::Menu:
                Command(ID_HELP);
                break;
            case Way::Hub:
                PressButton(*m_app->MainFrame(), HubHelp);
                break;
            case Way::StartMenu: {
                CStartMenuModel model({"", "", ""});
                CStartDlg menu(m_app->MainFrame(), model);
                PressButton(menu, CStartDlg::IDC_HELP);
                break;
            }
            }
        };
        const std::string guide = HelpFilePath;
        for (Way way : {Way::F1, Way::Menu, Way::Hub, Way::StartMenu}) {
            m_prompter.Expect(395, Answer::Ok);
            ask(way);
            ASSERT_FALSE(m_prompter.Texts().empty()) << "way " << int(way);
            EXPECT_EQ(m_prompter.Texts().back(), c.noBrowser + guide) << "way " << int(way);
            EXPECT_EQ(m_prompter.Prompts().back().icon, PromptIcon::Warning);
        }
        HelpFilePath = (m_folder / "no-guide.html").string();
        m_prompter.Expect(394, Answer::Ok);
        ask(Way::F1);
        EXPECT_EQ(m_prompter.Texts().back(), c.missing + HelpFilePath);
        EXPECT_EQ(Logged("xdg-open", 0).size(), 4u) << "nothing started for a missing guide";
        Shutdown();
        ReleaseFrenchLibrary();
        fs::remove(m_folder / "xdg-open.log");
    }
}

TEST_F(ShellWindowTest, MailItemOnlyWithAMailProgram)
{
    const std::string path = WriteMeet("cup.qvm", "Spring Cup");
    struct Case { bool mailer; const char* why; };
    for (const Case& c : {Case{false, "no xdg-email: no menu item"}, Case{true, "xdg-email there"}}) {
        SCOPED_TRACE(c.why);
        if (c.mailer)
            FakeProgram("quorvia-test-mailer");
        SetMailProgram("quorvia-test-mailer");
        ASSERT_TRUE(Start());
        ASSERT_NE(OpenMeet(path), nullptr);
        wxMenuBar* bar = m_app->MainFrame()->GetMenuBar();
        EXPECT_EQ(bar->FindItem(WxId(ID_FILE_SEND_MAIL)) != nullptr, c.mailer);
        if (c.mailer) {
            Command(ID_FILE_SEND_MAIL);
            EXPECT_EQ(Logged("quorvia-test-mailer", 1), std::vector<std::string>{"--subject"});
        }
        Shutdown();
    }
}

// Auto-save through the document of the program: the dialog after N
// changes, its values taken whichever button, then silent saves; the menu's
// Auto Save brings the question back; N = 0 never saves.
TEST_F(ShellWindowTest, AutoSaveAsksThroughTheDialogThenSavesSilently)
{
    const std::string path = WriteMeet("cup.qvm", "Spring Cup");
    ASSERT_TRUE(Start());
    CQuorviaDoc* doc = OpenMeet(path);
    ASSERT_NE(doc, nullptr);
    ChangesBeforeSave = 2;
    AutoSaveSilently = false;
    ArchiveOnSave = false;

    auto answer = [](const char* changes, bool noAsking, bool archive, int button) {
        WhenModal<CAutoDlg>([=](CAutoDlg& dialog) {
            dynamic_cast<wxTextCtrl*>(dialog.FindWindow(CAutoDlg::IDC_CHANGES))->ChangeValue(changes);
            dynamic_cast<wxCheckBox*>(dialog.FindWindow(CAutoDlg::IDC_NOASK))->SetValue(noAsking);
            dynamic_cast<wxCheckBox*>(dialog.FindWindow(CAutoDlg::IDC_ARCHIVE))->SetValue(archive);
            PressButton(dialog, button);
        });
    };

    // "Don't save": nothing written, the values typed are kept.
    MeetTitle = "Summer Cup";
    answer("3", false, true, wxID_CANCEL);
    doc->Modify(true);
    EXPECT_EQ(FileText(path).find("Summer Cup"), std::string::npos);
    doc->Modify(true);
    EXPECT_EQ(FileText(path).find("Summer Cup"), std::string::npos);
    EXPECT_EQ(ChangesBeforeSave, 3);
    EXPECT_TRUE(ArchiveOnSave);
    EXPECT_TRUE(doc->IsModified());

    // OK with "Don't show again": saved now (archiving the file it replaces),
    // and from then on every third change saves without a question.
    answer("3", true, true, wxID_OK);
    for (int i = 0; i < 3; ++i)
        doc->Modify(true);
    EXPECT_NE(FileText(path).find("Summer Cup"), std::string::npos);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(AutoSaveSilently);
    EXPECT_TRUE(fs::exists(MeetPath("cup.zip"))) << "archive on save";
    MeetTitle = "Autumn Cup";
    for (int i = 0; i < 3; ++i)
        doc->Modify(true);
    EXPECT_NE(FileText(path).find("Autumn Cup"), std::string::npos) << "saved without a question";
    EXPECT_EQ(RunningModal<CAutoDlg>(), nullptr);

    // Window > Auto Save asks again; 0 never saves.
    answer("0", false, false, wxID_CANCEL);
    Command(ID_AUTO_SAVE);
    EXPECT_EQ(ChangesBeforeSave, 0);
    MeetTitle = "Winter Cup";
    for (int i = 0; i < 12; ++i)
        doc->Modify(true);
    EXPECT_EQ(FileText(path).find("Winter Cup"), std::string::npos);
    EXPECT_TRUE(doc->IsModified());

    // Quick save (Ctrl+Q) saves at once and keeps the event and run.
    CurrentRun = 1;
    Command(ID_QUICK_SAVE);
    EXPECT_NE(FileText(path).find("Winter Cup"), std::string::npos);
    EXPECT_EQ(CurrentRun, 1);
    EXPECT_FALSE(doc->IsModified());
    ArchiveOnSave = false;
}

} // namespace
