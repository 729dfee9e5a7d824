// The program's own small windows used from the keyboard alone, each opened
// from its menu as a person would: it comes up over the main window with
// the keyboard, Tab walks its controls in order and comes round again,
// typing reaches the field that has the focus, Enter presses the default
// button or Esc closes it, and then the main window has the keyboard again
// with nothing left open over it.

#include "app/Commands.h"
#include "app/StartMenuModel.h"
#include "app/TipReader.h"
#include "app/ui/AboutDlg.h"
#include "app/ui/AutoDlg.h"
#include "app/ui/StartDlg.h"
#include "app/ui/StartMenu.h"
#include "app/ui/TipDlg.h"
#include "exchange/ui/ImpExpD.h"
#include "meet/Quorvia.h"
#include "platform/Settings.h"
#include "platform/ui/TextWx.h"
#include "support/ScriptedPrompter.h"
#include "setup/ui/RegisterUiTesting.h"
#include "support/ui/AppTesting.h"
#include "support/ui/UserSteps.h"

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <map>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

class AppKeysTest : public AppTest {
protected:
};

// One round of Tab from the control that has the focus: the ids met, the
// first one last again when the round closes.
std::vector<int> TabRound(size_t most = 12)
{
    std::vector<int> ids{FocusedId()};
    for (size_t i = 0; i < most; ++i) {
        Tab();
        ids.push_back(FocusedId());
        if (ids.back() == ids.front())
            break;
    }
    return ids;
}

TEST_F(AppKeysTest, MenuDialogsWalkWithTabAndCloseWithEnterOrEsc)
{
    StartWithMeet();
    AutoSaveSilently = true;
    ChangesBeforeSave = 5;
    struct Walk {
        const char* what;
        int command;
        int dialogId;
        std::vector<int> round;     // Tab order from the first focus, round closed
        std::function<void()> fill; // typed and ticked on the way
        int closingKey;
        std::function<void()> check;
    };
    const Walk kWalks[] = {
        {"auto save", ID_AUTO_SAVE, CAutoDlg::IDD,
         {CAutoDlg::IDC_CHANGES, CAutoDlg::IDC_NOASK, CAutoDlg::IDC_ARCHIVE, wxID_OK, wxID_CANCEL,
          CAutoDlg::IDC_CHANGES},
         [] {
             Retype("12");
             Tab();
             Press(WXK_SPACE);      // "don't ask again" ticked
             Tab();
             Tab();
             EXPECT_EQ(FocusedId(), wxID_OK);
         },
         WXK_RETURN,
         [] {
             EXPECT_EQ(ChangesBeforeSave, 12) << "typed, then Enter pressed OK";
             EXPECT_TRUE(AutoSaveSilently);
         }},
        {"auto save, Esc", ID_AUTO_SAVE, CAutoDlg::IDD, {}, [] { Retype("7"); }, WXK_ESCAPE,
         [] { EXPECT_EQ(ChangesBeforeSave, 7) << "Don't save keeps what was typed too"; }},
        {"about", ID_APP_ABOUT, CAboutDlg::IDD, {wxID_OK, wxID_OK}, {}, WXK_RETURN, {}},
        // The drawn heading took the keyboard first, so Space and Enter went
        // nowhere and Tab began on a picture.
        {"tip of the day", ID_TIP, CTipDlg::IDD,
         {CTipDlg::IDC_STARTUP, CTipDlg::IDC_NEXTTIP, wxID_OK, CTipDlg::IDC_STARTUP},
         [] { Press(WXK_SPACE); },   // "show at start" cleared
         WXK_RETURN,
         [this] { EXPECT_EQ(m_store.Get(kTipStartUp), 1) << "Enter pressed Close, which keeps the box's state"; }},
        {"about, Esc", ID_APP_ABOUT, CAboutDlg::IDD, {}, {}, WXK_ESCAPE, {}},
    };
    for (const Walk& w : kWalks) {
        SCOPED_TRACE(w.what);
        bool opened = false;
        WhenModal<wxDialog>([&](wxDialog& dialog) {
            opened = true;
            EXPECT_EQ(dialog.GetId(), w.dialogId);
            EXPECT_TRUE(WaitActive(&dialog)) << "opened behind, or without the keyboard";
            EXPECT_TRUE(StackedAbove(&dialog, m_app->MainFrame()));
            if (!w.round.empty()) {
                // The desktop gives the focus a moment after it activates
                // the window.
                WaitUntil([&] { return Focused() && wxGetTopLevelParent(Focused()) == &dialog; }, 1.0);
                EXPECT_EQ(FocusedId(), w.round.front()) << "the first control has the keyboard";
                EXPECT_EQ(TabRound(), w.round);
            }
            if (w.fill)
                w.fill();
            EXPECT_EQ(ActiveTopLevel(), &dialog) << "a pop-up holds the keyboard";
            Press(w.closingKey);
            if (dialog.IsModal())
                ADD_FAILURE() << "the key left it open";
        });
        Command(w.command);
        EXPECT_TRUE(opened);
        EXPECT_TRUE(WaitActive(m_app->MainFrame())) << "the main window has the keyboard again";
        EXPECT_EQ(RunningModal<wxDialog>(), nullptr);
        if (w.check)
            w.check();
    }
}

// The start menu as start-up opens it over the main window: Open Last has
// the keyboard, Tab goes on to the list and from it to the next button, the
// arrow keys pick in the list without opening it, Enter on the list opens
// the chosen meet.
TEST_F(AppKeysTest, StartMenuWalksWithTabAndOpensTheMeetChosenWithTheArrows)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitActive(m_app->MainFrame()));
    int choice = -1;
    std::string chosen;
    bool opened = false;
    WhenModal<CStartDlg>([&](CStartDlg& menu) {
        opened = true;
        EXPECT_TRUE(WaitActive(&menu));
        EXPECT_EQ(FocusedId(), CStartDlg::IDC_LAST);
        // The list is one stop: its shown text is there to read, not a
        // field of its own where Tab stopped a second time.
        EXPECT_EQ(TabRound(), (std::vector<int>{CStartDlg::IDC_LAST, CStartDlg::IDC_LIST, CStartDlg::IDC_OPEN,
                                                CStartDlg::IDC_NEW, CStartDlg::IDC_HELP, CStartDlg::IDC_LAST}));
        Tab();
        EXPECT_EQ(FocusedId(), CStartDlg::IDC_LIST);
        Press(WXK_DOWN);
        EXPECT_EQ(ActiveTopLevel(), &menu) << "the list opened a pop-up that holds the keyboard";
        Enter();
    });
    RunStartMenu({"a.qvm", "b.qvm", ""}, choice, chosen);
    EXPECT_TRUE(opened);
    EXPECT_EQ(choice, StartListEntry);
    EXPECT_EQ(chosen, "b.qvm");
    EXPECT_TRUE(WaitActive(m_app->MainFrame()));
}

// The letter after '&' in a label, lower case; 0 when none.
wchar_t MnemonicOf(const wxString& label)
{
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != '&')
            continue;
        if (label[i + 1] == '&') {
            ++i;
            continue;
        }
        return wxTolower(label[i + 1]);
    }
    return 0;
}

// The hub is a panel of the main window, so its buttons' Alt keys and the
// menu bar's are one set: Alt+M was both "&Merge" and the "&Meet" menu, and
// a press only moved between the two, reaching neither. In both languages
// each letter now belongs to one of them: the merge dialog opens with its
// button's key and a menu with its own.
TEST_F(AppKeysTest, EveryAltKeyOfTheHubAndTheMenusReachesOneThing)
{
    const std::string path = WriteMeet("cup.qvm", "Spring Cup");
    for (const char* language : {"1", "2"}) {
        SCOPED_TRACE(language);
        m_store.WriteText("Startup", "Language", language);
        ASSERT_TRUE(Start());
        ASSERT_NE(OpenMeet(path), nullptr);
        CMainFrame& frame = *m_app->MainFrame();
        ASSERT_TRUE(WaitActive(&frame));

        std::map<wchar_t, std::vector<wxString>> owners;
        wxMenuBar* bar = frame.GetMenuBar();
        for (size_t i = 0; i < bar->GetMenuCount(); ++i)
            owners[MnemonicOf(bar->GetMenuLabel(i))].push_back("menu " + bar->GetMenuLabel(i));
        for (int id = 1117; id <= 1128; ++id)
            if (wxWindow* button = frame.FindWindow(id))
                owners[MnemonicOf(button->GetLabel())].push_back("button " + button->GetLabel());
        EXPECT_EQ(owners.size(), 18u) << "six menus and twelve buttons, each a letter of its own";
        for (const auto& [letter, names] : owners)
            EXPECT_EQ(names.size(), 1u) << FromWx(wxJoin(wxArrayString(names.size(), names.data()), ','));

        const wchar_t merge = MnemonicOf(frame.FindWindow(1125)->GetLabel());
        bool merging = false;
        // Found by a timer: the dialog runs inside the key press.
        WhenOpen<CImpExpD>([&](CImpExpD& dialog) {
            merging = MergeMode;
            Escape();
            if (dialog.IsModal())
                dialog.EndModal(wxID_CANCEL);
        });
        frame.FindWindow(1117)->SetFocus();
        Press(merge, wxMOD_ALT);
        EXPECT_TRUE(WaitUntil([&] { return merging; })) << "the merge button's key opened no merge";
        EXPECT_TRUE(WaitActive(&frame));

        int opened = 0;
        frame.Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& e) {
            ++opened;
            e.Skip();
        });
        Press(MnemonicOf(bar->GetMenuLabel(3)), wxMOD_ALT);
        EXPECT_TRUE(WaitUntil([&] { return opened > 0; })) << "the menu's key opened no menu";
        Escape();
        Shutdown();
        ReleaseFrenchLibrary();
        UiLanguage = 0;
    }
}

// The status bar's date and time as the operator reads them, the weekday
// in the program's language: the French program showed an English one.
// The date reads in the language's own order, without the blank that stood
// after the month: "12 /17/26" in both, which a French reader took for the
// 12th of a month 17.
TEST_F(AppKeysTest, StatusBarShowsTheDateAndTimeInTheOperatorsLanguage)
{
    CFixedClock clock(2026, 12, 17, 13, 5);
    CScopedClock use(clock);
    const struct {
        const char* language;
        const char* date;
    } kCases[] = {
        {"1", "Thursday, 12/17/26 "},
        {"2", "jeudi, 17/12/26 "},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.language);
        m_store.WriteText("Startup", "Language", c.language);
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitActive(m_app->MainFrame()));
        EXPECT_EQ(FromWx(m_app->MainFrame()->DatePane()), c.date);
        EXPECT_EQ(FromWx(m_app->MainFrame()->TimePane()), "01:05  PM ");
        Shutdown();
        ReleaseFrenchLibrary();
        UiLanguage = 0;
    }
}

// The tip of the day's bottom row in both languages, opened from its menu:
// the French "Afficher les astuces au d\xE9marrage" ran up against the
// "Astuce suivante" button. Each control keeps its whole width and a gap
// to the next one, and the dialog still walks with Tab.
TEST_F(AppKeysTest, TipOfTheDaysBoxAndButtonsStandApartInBothLanguages)
{
    const std::string path = WriteMeet("cup.qvm", "Spring Cup");
    for (const char* language : {"1", "2"}) {
        SCOPED_TRACE(std::string(language) == "2" ? "French" : "English");
        m_store.WriteText("Startup", "Language", language);
        ASSERT_TRUE(Start());
        ASSERT_NE(OpenMeet(path), nullptr);
        ASSERT_TRUE(WaitActive(m_app->MainFrame()));
        bool opened = false;
        WhenModal<CTipDlg>([&](CTipDlg& tip) {
            opened = true;
            ASSERT_TRUE(WaitActive(&tip));
            Settle(200);
            const int row[] = {CTipDlg::IDC_STARTUP, CTipDlg::IDC_NEXTTIP, wxID_OK};
            for (size_t i = 0; i < std::size(row); ++i) {
                wxWindow& control = *tip.FindWindow(row[i]);
                SCOPED_TRACE(std::string(control.GetLabel().utf8_str()));
                EXPECT_GE(control.GetSize().x, control.GetBestSize().x) << "its text shows whole";
                EXPECT_TRUE(tip.GetClientRect().Contains(control.GetRect())) << "inside the dialog";
                if (i + 1 < std::size(row)) {
                    const wxRect next = tip.FindWindow(row[i + 1])->GetRect();
                    EXPECT_GE(next.GetLeft() - control.GetRect().GetRight(), 8) << "a gap before the next control";
                }
            }
            WaitUntil([&] { return FocusedId() == CTipDlg::IDC_STARTUP; }, 1.0);
            EXPECT_EQ(TabRound(), (std::vector<int>{CTipDlg::IDC_STARTUP, CTipDlg::IDC_NEXTTIP, wxID_OK,
                                                    CTipDlg::IDC_STARTUP}));
            Escape();
            if (tip.IsModal())
                ADD_FAILURE() << "Esc left it open";
        });
        Command(ID_TIP);
        EXPECT_TRUE(opened);
        Shutdown();
        ReleaseFrenchLibrary();
    }
}

// Pictures for a person to look at, when QV_SCREENSHOT_DIR names a folder:
// the hub over a meet, the start menu and the tip of the day, in English
// and French.
TEST_F(AppKeysTest, Screenshots)
{
    if (!std::getenv("QV_SCREENSHOT_DIR"))
        return;
    const std::string path = MeetPath("cup.qvm");
    for (const char* language : {"1", "2"}) {
        SCOPED_TRACE(language);
        const std::string suffix = PictureEnding(language);
        StartWithMeet(language);
        if (HasFatalFailure())
            return;
        wxFrame& frame = *m_app->MainFrame();
        EXPECT_TRUE(Screenshot(frame, "hub" + suffix));

        CStartMenuModel model({path, MeetPath("other.qvm"), ""});
        auto* menu = new CStartDlg(&frame, model, [] {});
        menu->Show();
        EXPECT_TRUE(Screenshot(*menu, "start-menu" + suffix));
        menu->Destroy();
        Settle();

        auto* tip = new CTipDlg(&frame, m_store);
        tip->Show();
        EXPECT_TRUE(Screenshot(*tip, "tip" + suffix));
        tip->Destroy();
        Settle();
        Shutdown();
        ReleaseFrenchLibrary();
    }
}

} // namespace
