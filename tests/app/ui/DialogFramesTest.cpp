// How the program's dialogs ask the window manager to frame them, read from
// the display as the manager reads it: each opened as a person opens it,
// from the main window's menu or from a button of the dialog it belongs to.
// A desktop's own dialog is of the dialog type, stays over the window it was
// opened from and asks for neither a minimise nor a maximise button; the
// score list asked for a maximise button.

#include "app/Commands.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/AutoDlg.h"
#include "app/ui/StatusDlg.h"
#include "platform/ui/GaugeDlg.h"
#include "platform/ui/WxProgressView.h"
#include "platform/ProgramSettings.h"
#include "reports/PrintSettings.h"
#include "reports/ui/PrintDlg.h"
#include "resources/Strings.h"
#include "runorder/ui/RunOrderDlg.h"
#include "runorder/ui/RunSheet.h"
#include "scoring/ui/Leader.h"
#include "scoring/ui/ScoreDlg.h"
#include "setup/ui/Autoreg.h"
#include "setup/ui/EntrantDlg.h"
#include "setup/ui/OptEvSheet.h"
#include "setup/ui/OptMtSheet.h"
#include "setup/ui/PickEv.h"
#include "setup/ui/RegisterUiTesting.h"
#include "support/ui/AppTesting.h"
#include "support/ui/Mnemonics.h"
#include "support/ui/UserSteps.h"

#include <gmock/gmock.h>

#include <wx/bookctrl.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace {

class DialogFramesTest : public AppTest {};

void ExpectFramedAsADialog(wxWindow& dialog, wxWindow& owner, const std::string& what)
{
    EXPECT_EQ(DialogFrameFaults(dialog, owner), "") << what;
}

// Closes a modal dialog as a person would: Esc, else its Cancel button.
// (Whether Esc closes each dialog is for the keyboard tests.)
void Dismiss(wxDialog& dialog)
{
    Escape();
    if (dialog.IsModal())
        if (wxWindow* cancel = dialog.FindWindow(wxID_CANCEL))
            ClickOn(*cancel);
    if (dialog.IsModal())
        dialog.EndModal(wxID_CANCEL);
}

// A dialog opened from a button of `owner` (the button given the focus,
// then Enter), checked and closed.
template <class Dialog>
bool CheckOpenedFrom(wxDialog& owner, int button, const std::string& what)
{
    auto opened = std::make_shared<bool>(false);
    WhenOpen<Dialog>(
        [&owner, what](Dialog& inner) {
            EXPECT_TRUE(WaitActive(&inner)) << what;
            ExpectFramedAsADialog(inner, owner, what);
            Dismiss(inner);
        },
        opened);
    owner.FindWindow(button)->SetFocus();
    Settle();
    Enter();
    return *opened;
}

TEST_F(DialogFramesTest, EveryDialogAsksToBeADialogOverItsWindowWithoutMinimiseOrMaximise)
{
    StartWithMeet();
    wxWindow& frame = *m_app->MainFrame();
    const bool simplePrinting = SimplePrinting;
    struct Opening {
        const char* what;
        int command;
        std::function<void(wxDialog&)> inside;   // the windows opened from it
        std::function<void()> before;
    };
    const Opening kOpenings[] = {
        {"auto save", ID_AUTO_SAVE, {}, {}},
        {"about", ID_APP_ABOUT, {}, {}},
        {"status", ID_STATUS, {}, {}},
        {"register list", ID_REGISTER, {}, {}},
        {"automatic registration", ID_AUTO_REG, {}, {}},
        {"score list and leader board", ID_SCORES,
         [](wxDialog& list) {
             auto& scores = dynamic_cast<CScoreDlg&>(list);
             ASSERT_TRUE(WaitUntil([&] { return scores.LeaderBoard() != nullptr; }));
             ExpectFramedAsADialog(*scores.LeaderBoard(), list, "leader board");
         },
         {}},
        {"options and their sheets", ID_OPTIONS,
         [](wxDialog& pick) {
             EXPECT_TRUE(CheckOpenedFrom<COptMtSheet>(pick, CPickEv::IDC_MEET, "meet options"));
             EXPECT_TRUE(CheckOpenedFrom<COptEvSheet>(pick, CPickEv::EventButtonIds[0], "event options"));
         },
         {}},
        {"run order and its wizard", ID_RUN_ORDER,
         [](wxDialog& order) {
             EXPECT_TRUE(CheckOpenedFrom<CRunSheet>(order, CRunOrder::IDC_WIZARD, "run-order wizard"));
         },
         {}},
        {"print and its advanced panel", ID_FILE_PRINT,
         [](wxDialog& print) {
             // Advanced by the mode slider's arrow key, then its button.
             wxWindow* super = print.FindWindow(CPrintDlg::IDC_SUPER);
             if (!super->IsShownOnScreen()) {
                 print.FindWindow(CPrintDlg::IDC_SLIDER)->SetFocus();
                 Settle();
                 Press(WXK_RIGHT);
             }
             ASSERT_TRUE(WaitUntil([&] { return super->IsShownOnScreen(); }));
             ClickOn(*super);
             auto& dialog = dynamic_cast<CPrintDlg&>(print);
             ASSERT_TRUE(WaitUntil([&] { return dialog.AdvancedPanel() != nullptr; }));
             CPrtAdv* panel = dialog.AdvancedPanel();
             ExpectFramedAsADialog(*panel, print, "print advanced panel");
             EXPECT_TRUE(WaitUntil([&] { return StackedAbove(panel, &print); })) << "the panel shows over the dialog";
         },
         {}},
        // The panel left open at the last Go opens again with the dialog,
        // before the dialog itself shows.
        {"print again, its panel reopened with it", ID_FILE_PRINT,
         [](wxDialog& print) {
             auto& dialog = dynamic_cast<CPrintDlg&>(print);
             ASSERT_TRUE(WaitUntil([&] { return dialog.AdvancedPanel() != nullptr; }));
             CPrtAdv* panel = dialog.AdvancedPanel();
             ExpectFramedAsADialog(*panel, print, "reopened print advanced panel");
             EXPECT_TRUE(WaitUntil([&] { return StackedAbove(panel, &print); }))
                 << "the reopened panel shows over the dialog";
         },
         [] {
             SimplePrinting = false;
             ReopenAdvancedPanel = 1;
         }},
    };
    for (const Opening& o : kOpenings) {
        SCOPED_TRACE(o.what);
        if (o.command == ID_SCORES)
            m_prompter.Expect(238, Answer::Ok);   // "No events scheduled for today."
        if (o.before)
            o.before();
        bool opened = false;
        WhenModal<wxDialog>([&](wxDialog& dialog) {
            opened = true;
            EXPECT_TRUE(WaitActive(&dialog)) << o.what;
            ExpectFramedAsADialog(dialog, frame, o.what);
            if (o.inside)
                o.inside(dialog);
            Settle(100);
            if (dialog.IsModal())
                Dismiss(dialog);
        });
        Command(o.command);
        EXPECT_TRUE(opened) << o.what;
        EXPECT_TRUE(WaitActive(m_app->MainFrame())) << o.what << ": the main window has the keyboard again";
    }
    ReopenAdvancedPanel = 0;
    SimplePrinting = simplePrinting;
}

// The Alt letters of every dialog opened from the menu, and of each page of
// the sheets and of the windows opened from them, in both languages: a
// letter two shown controls share only moves the focus between them and
// presses neither (Alt+M was both the Meet menu and the hub's Merge).
TEST_F(DialogFramesTest, EveryAltLetterOfEveryDialogReachesOneControlInBothLanguages)
{
    for (const char* language : {"1", "2"}) {
        SCOPED_TRACE(std::string(language) == "2" ? "French" : "English");
        StartWithMeet(language);
        if (HasFatalFailure())
            return;
        // The export dialog opens for an event with its federation IDs.
        MeetEvents[0].EventIdF = MeetEvents[0].EventIdM = "A1234";
        // Every page of a sheet, turned with Ctrl+Page Down.
        const auto checkPages = [](wxDialog& sheet, const std::string& what) {
            wxBookCtrlBase* book = nullptr;
            for (wxWindow* child : sheet.GetChildren())
                if (auto* b = dynamic_cast<wxBookCtrlBase*>(child))
                    book = b;
            const size_t pages = book ? book->GetPageCount() : 1;
            for (size_t page = 0; page < pages; ++page) {
                if (book && int(page) != book->GetSelection()) {
                    book->SetFocus();
                    Settle();
                    Press(WXK_PAGEDOWN, wxMOD_CONTROL);
                    WaitUntil([&] { return size_t(book->GetSelection()) == page; }, 1.0);
                }
                Settle(100);
                EXPECT_THAT(SharedMnemonics(sheet), ::testing::IsEmpty())
                    << what << (book ? " page " + std::to_string(book->GetSelection()) : std::string());
            }
        };
        struct Opening {
            const char* what;
            int command;
            std::function<void(wxDialog&)> inside;
        };
        const Opening kOpenings[] = {
            {"auto save", ID_AUTO_SAVE, {}},
            {"about", ID_APP_ABOUT, {}},
            {"status", ID_STATUS, {}},
            {"register list", ID_REGISTER, {}},
            {"automatic registration", ID_AUTO_REG, {}},
            {"score list", ID_SCORES,
             [](wxDialog& list) {
                 auto& scores = dynamic_cast<CScoreDlg&>(list);
                 if (WaitUntil([&] { return scores.LeaderBoard() != nullptr; })) {
                     EXPECT_THAT(SharedMnemonics(*scores.LeaderBoard()), ::testing::IsEmpty()) << "leader board";
                 }
             }},
            {"options and their sheets", ID_OPTIONS,
             [&checkPages](wxDialog& pick) {
                 const auto check = [&checkPages](wxDialog& sheet) {
                     WaitActive(&sheet);
                     checkPages(sheet, std::string(sheet.GetTitle().utf8_str()));
                     Dismiss(sheet);
                 };
                 WhenOpen<COptMtSheet>([check](COptMtSheet& sheet) { check(sheet); });
                 pick.FindWindow(CPickEv::IDC_MEET)->SetFocus();
                 Settle();
                 Enter();
                 WaitActive(&pick);
                 WhenOpen<COptEvSheet>([check](COptEvSheet& sheet) { check(sheet); });
                 pick.FindWindow(CPickEv::EventButtonIds[0])->SetFocus();
                 Settle();
                 Enter();
                 WaitActive(&pick);
             }},
            {"run order", ID_RUN_ORDER, {}},
            {"print", ID_FILE_PRINT, {}},
            {"export", ID_EXPORT, {}},
        };
        for (const Opening& o : kOpenings) {
            SCOPED_TRACE(o.what);
            if (o.command == ID_SCORES)
                m_prompter.Expect(238, Answer::Ok);   // "No events scheduled for today."
            bool opened = false;
            WhenModal<wxDialog>([&](wxDialog& dialog) {
                opened = true;
                WaitActive(&dialog);
                Settle(100);
                EXPECT_THAT(SharedMnemonics(dialog), ::testing::IsEmpty()) << o.what;
                if (o.inside)
                    o.inside(dialog);
                if (dialog.IsModal())
                    Dismiss(dialog);
            });
            Command(o.command);
            EXPECT_TRUE(opened) << o.what;
            WaitActive(m_app->MainFrame());
        }
        Shutdown();
        ReleaseFrenchLibrary();
        UiLanguage = 0;
    }
}

// The progress window of a long operation opens over the window the
// operator works in, as its dialog; it used to belong to no window.
TEST_F(DialogFramesTest, ProgressWindowIsADialogOverTheMainWindow)
{
    StartWithMeet();
    CWxProgressView progress;
    progress.OpenProgress("Loading", 4);
    ASSERT_NE(ProgressWindow, nullptr);
    EXPECT_EQ(DialogFrameFaults(*ProgressWindow, *m_app->MainFrame()), "");
    progress.CloseProgress();
    Settle();
}

// Pictures for a person to look at, when QV_SCREENSHOT_DIR names a folder:
// the small windows no other test shows, in English and French.
TEST_F(DialogFramesTest, Screenshots)
{
    if (!std::getenv("QV_SCREENSHOT_DIR"))
        return;
    for (const char* language : {"1", "2"}) {
        SCOPED_TRACE(language);
        const std::string suffix = PictureEnding(language);
        StartWithMeet(language);
        if (HasFatalFailure())
            return;
        for (const auto& [command, file] : {std::pair{ID_APP_ABOUT, "about"}, std::pair{ID_AUTO_SAVE, "auto-save"}}) {
            bool shown = false;
            WhenModal<wxDialog>([&, file = std::string(file)](wxDialog& dialog) {
                shown = true;
                EXPECT_TRUE(WaitActive(&dialog));
                EXPECT_TRUE(Screenshot(dialog, file + suffix));
                Dismiss(dialog);
            });
            Command(command);
            EXPECT_TRUE(shown) << file;
        }
        CWxProgressView progress;
        progress.OpenProgress(LoadResString(270), 4);   // the federation's export
        progress.SetProgress(2);
        ASSERT_NE(ProgressWindow, nullptr);
        EXPECT_TRUE(Screenshot(*ProgressWindow, "progress" + suffix));
        progress.CloseProgress();
        Settle();
        Shutdown();
        ReleaseFrenchLibrary();
    }
}

} // namespace
