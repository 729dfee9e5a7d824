// The lists opened from the main window over a started program, as a person
// opens them: the Register list after the score list was used, the
// one-person form from the score list's Register button, and the Status
// window of a meet with several events.

#include "app/Commands.h"
#include "app/Hub.h"
#include "app/ui/QuorviaView.h"
#include "app/ui/StatusDlg.h"
#include "platform/ui/MyListCtrl.h"
#include "scoring/ui/Leader.h"
#include "scoring/ui/ScoreDlg.h"
#include "setup/MemberList.h"
#include "setup/ui/Autoreg.h"
#include "setup/ui/EntrantDlg.h"
#include "setup/ui/NameDlg.h"
#include "setup/ui/RegisterUiTesting.h"
#include "setup/ui/SetupKeysTesting.h"
#include "support/ui/AppTesting.h"
#include "support/ui/UserSteps.h"

#include "document/MeetFile.h"
#include "platform/ui/TextWx.h"

#include <wx/display.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>

namespace {

class ListWindowsTest : public AppTest {};

// The Register list opened from the main window after the score list (with
// its leader board) was used: centred on the main window, with the keyboard.
TEST_F(ListWindowsTest, RegisterAfterTheScoreListOpensOverTheMainWindow)
{
    const std::string path = WriteMeet("cup.qvm", "Cup");
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenMeet(path), nullptr);
    CMainFrame* frame = m_app->MainFrame();
    ASSERT_TRUE(WaitActive(frame));

    m_prompter.Expect(238, Answer::Ok);   // "No events scheduled for today."
    bool scores = false;
    WhenModal<CScoreDlg>([&](CScoreDlg& dlg) {
        scores = true;
        WaitUntil([&] { return dlg.LeaderBoard() != nullptr; });
        Settle(200);
        PressButton(dlg, wxID_OK);
    });
    Command(ID_SCORES);
    EXPECT_TRUE(scores);
    Settle(200);

    bool registered = false;
    WhenModal<CEntrantDlg>([&](CEntrantDlg& dlg) {
        registered = true;
        EXPECT_TRUE(WaitActive(&dlg)) << "the list has the keyboard";
        Settle(300);
        const wxRect parent = frame->GetScreenRect();
        const wxRect r = dlg.GetScreenRect();
        EXPECT_LE(std::abs(r.x + r.width / 2 - (parent.x + parent.width / 2)), 40);
        EXPECT_LE(std::abs(r.y + r.height / 2 - (parent.y + parent.height / 2)), 40);
        Escape();
    });
    Command(ID_REGISTER);
    EXPECT_TRUE(registered);
}

// Tab round the hub's buttons to that one, Enter: as an operator without a
// mouse reaches it.
void PressHubButton(int id)
{
    for (int i = 0; i < 14 && FocusedId() != id; ++i)
        Tab();
    ASSERT_EQ(FocusedId(), id) << "the hub's button is reached with Tab";
    Enter();
}

// Automatic registration opened from the hub and closed, then the Register
// list from the hub, as it had been used before: the list opened at the
// screen's top-left corner. It came back to the place it was closed at
// with the size it had then, and setting that size before the list was
// shown made the window manager drop the place asked for.
TEST_F(ListWindowsTest, RegisterAfterAutomaticRegistrationOpensOverTheMainWindow)
{
    const std::string savedHome = HomeFolder;
    HomeFolder = std::string(QV_TEST_DATA) + "/members/";
    ResetMemberLists();
    RegisterWindowRect = wxRect();
    StartWithMeet();
    CMainFrame* frame = m_app->MainFrame();
    ASSERT_TRUE(WaitUntil([] { return CQuorviaView::Current() != nullptr; }, 5));
    Settle(200);

    // Each list opened from the hub comes up over the main window and is
    // left with Esc.
    auto openFromHub = [frame](auto* kind, int button) {
        using Dialog = std::remove_pointer_t<decltype(kind)>;
        auto seen = std::make_shared<bool>(false);
        WhenOpen<Dialog>(
            [frame](Dialog& dlg) {
                ExpectOnTopOf(dlg, *frame);
                Escape();
                if (dlg.IsModal() && !WaitUntil([&] { return !dlg.IsModal(); }, 2)) {
                    ADD_FAILURE() << "Esc left it open";
                    dlg.EndModal(wxID_CANCEL);
                }
            },
            seen);
        PressHubButton(button);
        EXPECT_TRUE(WaitUntil([&] { return *seen && !RunningModal<Dialog>(); }, 20));
        EXPECT_TRUE(WaitActive(frame)) << "the main window has the keyboard back";
    };
    {
        SCOPED_TRACE("the Register list first opened");
        openFromHub(static_cast<CEntrantDlg*>(nullptr), HubRegister);
    }
    {
        SCOPED_TRACE("automatic registration");
        openFromHub(static_cast<CAutoreg*>(nullptr), HubAutoReg);
    }
    for (int again = 1; again <= 2; ++again) {
        SCOPED_TRACE("the Register list opened again, time " + std::to_string(again));
        openFromHub(static_cast<CEntrantDlg*>(nullptr), HubRegister);
    }

    // Dragged aside and made larger by the operator, it opens there again
    // at that size.
    wxRect left;
    auto moved = std::make_shared<bool>(false);
    WhenOpen<CEntrantDlg>(
        [&left](CEntrantDlg& list) {
            ASSERT_TRUE(WaitActive(&list));
            Settle(200);
            list.SetSize(list.GetPosition().x - 60, list.GetPosition().y + 40, list.GetSize().x + 50,
                         list.GetSize().y + 30);
            Settle(300);
            left = wxRect(list.GetPosition(), list.GetClientSize());
            Escape();
        },
        moved);
    PressHubButton(HubRegister);
    ASSERT_TRUE(WaitUntil([&] { return *moved && !RunningModal<CEntrantDlg>(); }, 20));
    ASSERT_TRUE(WaitActive(frame));
    auto reopened = std::make_shared<bool>(false);
    WhenOpen<CEntrantDlg>(
        [&left](CEntrantDlg& list) {
            ASSERT_TRUE(WaitActive(&list));
            WaitUntil([&] { return std::abs(list.GetPosition().x - left.x) <= 8 && std::abs(list.GetPosition().y - left.y) <= 8; });
            Settle(300);
            EXPECT_NEAR(list.GetPosition().x, left.x, 8) << "where the operator left it";
            EXPECT_NEAR(list.GetPosition().y, left.y, 8);
            EXPECT_EQ(list.GetClientSize(), left.GetSize()) << "the size the operator gave it";
            Escape();
        },
        reopened);
    PressHubButton(HubRegister);
    EXPECT_TRUE(WaitUntil([&] { return *reopened && !RunningModal<CEntrantDlg>(); }, 20));
    RegisterWindowRect = wxRect();
    HomeFolder = savedHome;
    ResetMemberLists();
}

// The score list's Register button opens the one-person form over the score
// list, centred on it, with the keyboard. It used to open over whatever
// window held the focus, which was the leader board beside the list: at the
// screen's corner, over the main window's menu.
TEST_F(ListWindowsTest, RegisterFromTheScoreListOpensTheFormOverTheList)
{
    const std::string path = WriteMeet("cup.qvm", "Cup");
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenMeet(path), nullptr);
    ASSERT_TRUE(WaitActive(m_app->MainFrame()));
    m_prompter.Expect(238, Answer::Ok);   // "No events scheduled for today."
    bool formShown = false;
    WhenModal<CScoreDlg>([&](CScoreDlg& dlg) {
        ASSERT_TRUE(WaitUntil([&] { return dlg.LeaderBoard() != nullptr; }));
        CLeader& board = *dlg.LeaderBoard();
        // The board in the screen's corner, where it first opens.
        board.Move(0, 0);
        dlg.Model().SelectRow(0);
        dlg.Sync();
        ClickOn(board);   // the board holds the focus, as it does after it opens
        ASSERT_EQ(wxGetTopLevelParent(Focused()), &board);
        WhenModal<CNameDlg>([&](CNameDlg& form) {
            formShown = true;
            EXPECT_TRUE(WaitActive(&form)) << "the form has the keyboard";
            Settle(200);
            EXPECT_EQ(form.GetParent(), &dlg) << "the form belongs to the score list";
            EXPECT_TRUE(StackedAbove(&form, &dlg));
            const wxRect p = dlg.GetScreenRect();
            const wxRect r = form.GetScreenRect();
            EXPECT_LE(std::abs(r.x + r.width / 2 - (p.x + p.width / 2)), 40) << "centred on the list";
            EXPECT_LE(std::abs(r.y + r.height / 2 - (p.y + p.height / 2)), 40);
            Escape();
        });
        PressButton(dlg, IDC_SL_REGISTER);
        Settle(200);
        PressButton(dlg, wxID_OK);
    });
    Command(ID_SCORES);
    EXPECT_TRUE(formShown);
}

// Five events: the window grows until its two TOTAL rows are in view (it
// used to keep one height, and scrolling was the only way to see them), and
// an event never given a date shows the empty cell instead of "0/ 0/ 0".
TEST_F(ListWindowsTest, StatusShowsEveryRowOfFiveEventsAndNoEmptyDate)
{
    ClearMeet();
    for (int kind : {KindMoguls, KindAerials, KindMoguls, KindAerials, KindMoguls}) {
        MeetEvent& ev = MeetEvents[size_t(AddTestEvent(kind))];
        ev.DateMonth = 2;
        ev.DateDay = 14;
        ev.DateYear = 2027;
    }
    MeetEvents[4].DateMonth = MeetEvents[4].DateDay = MeetEvents[4].DateYear = 0;
    for (int i = 0; i < 6; ++i) {
        Entrant& e = AddTestEntrant("SKIER,No" + std::to_string(i), 10 + i, i % 2 ? 'M' : 'F');
        RegisterTestEntrant(e, i % 5);
    }
    const std::string path = MeetPath("five.qvm");
    ASSERT_TRUE(SaveMeetFile(path));
    ClearMeet();
    ASSERT_TRUE(Start());
    ASSERT_NE(OpenMeet(path), nullptr);
    ASSERT_TRUE(WaitActive(m_app->MainFrame()));

    bool shown = false;
    WhenModal<CStatusDlg>([&](CStatusDlg& dlg) {
        shown = true;
        EXPECT_TRUE(WaitActive(&dlg));
        Settle(200);
        CMyListCtrl& list = dlg.List();
        ASSERT_EQ(list.GetItemCount(), 12);
        EXPECT_EQ(FromWx(list.GetItemText(10, 1)), "TOTAL");
        for (int row : {10, 11}) {
            wxRect r;
            ASSERT_TRUE(list.GetItemRect(row, r));
            EXPECT_LE(r.GetBottom(), list.GetClientSize().y) << "row " << row << " is out of view";
        }
        EXPECT_EQ(list.GetTopItem(), 0);
        EXPECT_EQ(FromWx(list.GetItemText(0, 2)), " 2/14/2027");
        EXPECT_EQ(FromWx(list.GetItemText(8, 2)), "--");
        const wxRect screen = wxDisplay(0u).GetGeometry();
        EXPECT_TRUE(screen.Contains(dlg.GetScreenRect())) << "the window stays on the screen";
        Escape();
    });
    Command(ID_STATUS);
    EXPECT_TRUE(shown);
    EXPECT_EQ(RunningModal<CStatusDlg>(), nullptr) << "Esc closes the window";
}

// Pictures of the Status window for a person to look at, in English and
// French, when QV_SCREENSHOT_DIR names a folder.
TEST_F(ListWindowsTest, StatusScreenshots)
{
    if (!std::getenv("QV_SCREENSHOT_DIR"))
        return;
    const char* titles[] = {"Moguls", "Aerials", "Dual Moguls", "Big Air", "Slopestyle"};
    for (int i = 0; i < 5; ++i) {
        MeetEvent& ev = MeetEvents[size_t(AddTestEvent(i == 2 ? KindDuals : i % 2 ? KindAerials : KindMoguls))];
        ev.Title = titles[i];
        ev.DateMonth = 2;
        ev.DateDay = 14 + i;
        ev.DateYear = i == 4 ? 0 : 2027;
        if (i == 4)
            ev.DateMonth = ev.DateDay = 0;
        ev.EventIdM = "M000" + std::to_string(i + 1);
    }
    for (int i = 0; i < 9; ++i) {
        Entrant& e = AddTestEntrant("SKIER,No" + std::to_string(i), 10 + i, i % 2 ? 'M' : 'F');
        RegisterTestEntrant(e, i % 5);
        e.ScoreAt(i % 5, 0)->Total = 20 + i;
    }
    for (int language : {0, 1}) {
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = language;
        auto* dlg = new CStatusDlg(nullptr);
        dlg->Move(0, 0);
        dlg->Show();
        EXPECT_TRUE(Screenshot(*dlg, language ? "status-fr.png" : "status-en.png"));
        dlg->Destroy();
        wxTheApp->ProcessIdle();
    }
    ReleaseFrenchLibrary();
    UiLanguage = 0;
}

} // namespace
