// CAutoreg on screen: the member list beside the entrants, Mark fixes, a
// click on a row, the filter, OK applying the fixes, and pick mode.

#include "setup/ui/Autoreg.h"

#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "setup/MemberList.h"
#include "support/MeetFixture.h"
#include "support/ui/UiTesting.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/textctrl.h>

#include <string>

namespace {

// Works CAutoreg against the member list in the test data folder and entrants put into the meet by
// hand. A click or Mark fixes only writes a flag in column 0; the entrants change when OK is
// pressed. HomeFolder, the member lists and AutoRegFilter are shared by the whole program, so the
// fixture sets them before a dialog is built and puts them back afterwards. Four tests call
// InitDialog on a dialog of their own and Destroy it at the end, while the last goes through
// RunAutoregDialog.
class CAutoregTest : public MeetFixture {
protected:
    CAutoregTest()
    {
        EnsureWxApp();
        // Drops any list an earlier test left, so the dialog works from the folder set below.
        ResetMemberLists();
        m_savedHome = HomeFolder;
        HomeFolder = std::string(QV_TEST_DATA) + "/members/";
        AutoRegFilter = 0;
        LocationSource = 0;
    }
    ~CAutoregTest() override
    {
        HomeFolder = m_savedHome;
        ResetMemberLists();
        AutoRegFilter = 0;
    }

    static std::string CellOf(CMyListCtrl& list, int row, int column)
    {
        return FromWx(list.GetItemText(row, column));
    }
    // Compares the whole name with column 2, the member's half; the entrant's name stands in
    // column 7. Returns -1 when no row has it.
    static int RowNamed(CMyListCtrl& list, const std::string& name)
    {
        for (int row = 0; row < list.GetItemCount(); ++row)
            if (CellOf(list, row, 2) == name)
                return row;
        return -1;
    }

    std::string m_savedHome;
};

TEST_F(CAutoregTest, MarkFixesThenOkCorrectsAndAddsEntrants)
{
    // Has the name of a listed member but not the member number, which is what Mark fixes is to
    // supply.
    Entrant& ash = AddTestEntrant("ASHGROVE,Pim", 1, 'F');
    ash.BirthYear = 2008;
    auto* dlg = new CAutoreg(nullptr);
    // Sets the dialog up without a modal loop, so the test can go on working it line by line.
    dlg->InitDialog();
    CMyListCtrl& list = *dlg->List();
    ASSERT_EQ(list.GetItemCount(), 12);
    const int ashRow = RowNamed(list, "ASHGROVE,Pim");
    EXPECT_EQ(CellOf(list, ashRow, 7), "ASHGROVE,Pim");
    EXPECT_EQ(CellOf(list, ashRow, 8), "()");
    EXPECT_EQ(list.GetColumnWidth(4), 0) << "FIS # shows only under the 'N' rules";
    EXPECT_GT(list.GetColumnWidth(3), 0);
    auto* hint = dynamic_cast<wxTextCtrl*>(dlg->FindWindow(CAutoreg::IDC_HINT));
    EXPECT_EQ(FromWx(hint->GetValue()), "Click on a person to use that skier to add/correct an entry");

    // The prompt comes up while the button press is being handled, so its answer has to be ready
    // before.
    m_prompter.Expect(185, Answer::Ok);
    PressButton(*dlg, CAutoreg::IDC_MARKFIXES);
    EXPECT_EQ(CellOf(list, ashRow, 0), "Mod");
    EXPECT_EQ(dlg->FindWindow(wxID_OK)->GetLabel(), "Apply");

    // Kip is no entrant yet, so his row is flagged "Add" where Pim's got "Mod".
    const int kip = RowNamed(list, "DUNMORE,Kip");
    dlg->ClickRow(kip);
    EXPECT_EQ(CellOf(list, kip, 0), "Add");

    PressButton(*dlg, wxID_OK);
    EXPECT_EQ(dlg->GetReturnCode(), wxID_OK);
    // Pim is corrected in place, so the reference still holds; Kip is the second entrant, at index
    // 1.
    EXPECT_EQ(ash.IdNumber, "1000001");
    ASSERT_EQ(EntrantCount, 2);
    EXPECT_EQ(EntrantTable[1]->Name, "DUNMORE,Kip");
    EXPECT_EQ(EntrantTable[1]->Location, "Larch Hollow") << "an Add row takes its club as location";
    dlg->Destroy();
}

TEST_F(CAutoregTest, AClickOnARowTogglesItsFlagAndOneBelowTheRowsSaysSo)
{
    auto* dlg = new CAutoreg(nullptr);
    dlg->InitDialog();
    // High enough to leave empty space under the rows, where the last click of this test lands.
    dlg->SetSize(900, 500);
    dlg->Show();
    // The window manager activates the dialog a moment later, and the list
    // taking the focus then moves its current row: the clicks come after.
    WaitActive(dlg);
    Settle();
    CMyListCtrl& list = *dlg->List();
    // The rows are drawn in the list's first child; the button goes there
    // (the test sends it there itself: other tests share the display and
    // its one mouse pointer).
    wxWindow* body = list.GetChildren().front();
    // Takes a point in the list's coordinates, as GetItemRect gives them, and converts it by way
    // of the screen to those of the child that gets the event. A press is followed by its release
    // at the same place.
    auto clickAt = [&](wxPoint inList, wxEventType type = wxEVT_LEFT_DOWN) {
        wxMouseEvent click(type);
        click.SetPosition(body->ScreenToClient(list.ClientToScreen(inList)));
        click.SetEventObject(body);
        body->ProcessWindowEvent(click);
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.SetPosition(click.GetPosition());
        up.SetEventObject(body);
        body->ProcessWindowEvent(up);
        // Lets events that the click posted run before the test reads a cell.
        for (int i = 0; i < 5; ++i)
            wxYield();
    };
    wxRect r;
    ASSERT_TRUE(list.GetItemRect(1, r));
    const wxPoint inRow(r.x + 20, r.y + r.height / 2);
    clickAt(inRow);
    EXPECT_EQ(CellOf(list, 1, 0), "Add");
    clickAt(inRow);
    EXPECT_EQ(CellOf(list, 1, 0), " ") << "a click on the row already selected unflags it";
    // The flag is off at this point, so a third toggle turns it on again: "Add", blank, "Add".
    clickAt(inRow, wxEVT_LEFT_DCLICK);
    EXPECT_EQ(CellOf(list, 1, 0), "Add") << "so does the second click of a double click";

    // Scripted after the clicks on the row, so ScriptDone below shows that the click under the
    // rows used it up.
    m_prompter.Expect(183, Answer::Ok);
    wxRect last;
    ASSERT_TRUE(list.GetItemRect(list.GetItemCount() - 1, last));
    clickAt(wxPoint(last.x + 20, last.GetBottom() + 20));
    EXPECT_TRUE(m_prompter.ScriptDone()) << "a click under the rows shows 'Click on entry'";
    dlg->Destroy();
}

TEST_F(CAutoregTest, AFilterChangeAsksBeforeLosingFlagsAndOkRemembersIt)
{
    auto* dlg = new CAutoreg(nullptr);
    dlg->InitDialog();
    // A flag must be pending, since that is what makes the filter change ask.
    dlg->ClickRow(0);
    // No drops the flag instead of applying it, which is why EntrantCount is still 0 below.
    m_prompter.Expect(257, Answer::No);
    auto* filter = dynamic_cast<wxChoice*>(dlg->FindWindow(CAutoreg::IDC_FILTER));
    filter->SetSelection(2);
    // SetSelection sends no event of its own, so the one a user's choice would send is built here.
    wxCommandEvent choose(wxEVT_CHOICE, CAutoreg::IDC_FILTER);
    choose.SetEventObject(filter);
    choose.SetInt(2);
    filter->ProcessWindowEvent(choose);
    EXPECT_EQ(dlg->List()->GetItemCount(), 3) << "Canada only";
    EXPECT_EQ(EntrantCount, 0);
    // The list is already filtered, but the remembered setting waits for OK.
    EXPECT_EQ(AutoRegFilter, 0);
    PressButton(*dlg, wxID_OK);
    EXPECT_EQ(AutoRegFilter, 2);
    dlg->Destroy();

    auto* again = new CAutoreg(nullptr);
    again->InitDialog();
    EXPECT_EQ(dynamic_cast<wxChoice*>(again->FindWindow(CAutoreg::IDC_FILTER))->GetSelection(), 2);
    EXPECT_EQ(again->List()->GetItemCount(), 3);
    again->Destroy();
}

TEST_F(CAutoregTest, PickModeReturnsTheChosenPerson)
{
    Entrant& edited = AddTestEntrant("CORRIVEAU,Lune", 1, 'F');
    auto* dlg = new CAutoreg(nullptr);
    // The mode, the name and the entrant are set before InitDialog, which preselects the row from
    // them.
    dlg->PickMode = true;
    dlg->PickName = "CORRIVEAU,Lune";
    dlg->EditedEntrant = &edited;
    dlg->InitDialog();
    CMyListCtrl& list = *dlg->List();
    EXPECT_EQ(list.GetFocusedRow(), RowNamed(list, "CORRIVEAU,Lune")) << "the form's name is preselected";
    EXPECT_FALSE(dlg->FindWindow(CAutoreg::IDC_MARKFIXES)->IsShown());

    dlg->FlagFocusedRow();      // Enter on the preselected row
    EXPECT_EQ(CellOf(list, RowNamed(list, "CORRIVEAU,Lune"), 0), "Get");
    // Pick mode holds one flag at a time: choosing Kip clears the "Get" on Lune's row.
    dlg->ClickRow(RowNamed(list, "DUNMORE,Kip"));
    EXPECT_EQ(CellOf(list, RowNamed(list, "CORRIVEAU,Lune"), 0), " ");
    PressButton(*dlg, wxID_OK);
    ASSERT_NE(dlg->PickedPerson, nullptr);
    EXPECT_EQ(dlg->PickedPerson->MemberNo, "1000005");
    // Picking hands back the person and leaves the edited entrant as it was.
    EXPECT_EQ(edited.IdNumber, "");
    dlg->Destroy();
}

TEST_F(CAutoregTest, TheHubRunsItModallyAndReportsAChange)
{
    AddTestEntrant("ASHGROVE,Pim", 1, 'F');
    bool sawList = false;
    // Capturing by reference is fine here, as sawList outlives the modal run that calls the
    // lambda.
    WhenModal<CAutoreg>([&](CAutoreg& dlg) {
        sawList = dlg.List()->GetItemCount() == 12;
        // Row 1 is Pim's, so one click and OK are enough to give the entrant the member number.
        dlg.ClickRow(1);
        PressButton(dlg, wxID_OK);
    });
    EXPECT_TRUE(RunAutoregDialog(nullptr));
    EXPECT_TRUE(sawList);
    EXPECT_EQ(EntrantTable[0]->IdNumber, "1000001");

    WhenModal<CAutoreg>([](CAutoreg& dlg) { PressButton(dlg, wxID_CANCEL); });
    EXPECT_FALSE(RunAutoregDialog(nullptr)) << "Cancel with nothing applied changes nothing";
}

} // namespace
