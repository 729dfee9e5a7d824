/*
 * Drives the start menu dialog and checks what it leaves in its model: the choice made and the
 * text of the meet picked. Most tests build the dialog on the stack over a CStartMenuModel and
 * press its buttons without running it modally, then read the model and the return code. The
 * RunStartMenu test goes through the real modal loop instead, so its button press must be queued
 * before the call. Ways of dismissing the menu raise a prompt, which a scripted prompter answers.
 */
#include "app/Startup.h"
#include "app/ui/StartDlg.h"
#include "app/ui/StartMenu.h"
#include "platform/ResourceLibrary.h"
#include "support/ScriptedPrompter.h"

#include "platform/ui/TextWx.h"
#include "support/ui/UiTesting.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/toplevel.h>

namespace {

// Finds a child control by id and type. A missing or mistyped control is recorded as a failure and
// returned as null; an ASSERT would not compile here, as it needs a function returning void.
template <class T>
T* Control(wxWindow& top, int id)
{
    T* control = dynamic_cast<T*>(top.FindWindow(id));
    EXPECT_NE(control, nullptr) << "control " << id;
    return control;
}

// Presses a button of the start menu once it runs modally.
void PressInModalStartMenu(int id, int listSelection = -1)
{
    // The lambda runs after this function has returned, inside the menu's modal loop, so it
    // captures its arguments by value.
    wxTheApp->CallAfter([id, listSelection] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* dlg = dynamic_cast<CStartDlg*>(w); dlg && dlg->IsModal()) {
                // The default of -1 leaves the menu's own selection alone.
                if (listSelection >= 0) {
                    auto* list = Control<wxComboBox>(*dlg, CStartDlg::IDC_LIST);
                    list->SetSelection(listSelection);
                    // SetSelection sends no event, so the pick is announced by hand; otherwise the
                    // dialog would not hear of it.
                    wxCommandEvent pick(wxEVT_COMBOBOX, CStartDlg::IDC_LIST);
                    pick.SetEventObject(list);
                    list->GetEventHandler()->ProcessEvent(pick);
                }
                PressButton(*dlg, id);
                return;
            }
        ADD_FAILURE() << "no start menu shown";
    });
}

class StartDlgTest : public ::testing::Test {
protected:
    StartDlgTest() { EnsureWxApp(); }
};

} // namespace

TEST_F(StartDlgTest, ListOfMeetsFirstSelectedLastOpensThePickedOne)
{
    // The empty third name gets no row, so the list holds two entries, and the first is already
    // selected.
    CStartMenuModel model({"a.qvm", "b.qvm", ""});
    CStartDlg dlg(nullptr, model, [] {});
    auto* list = Control<wxComboBox>(dlg, CStartDlg::IDC_LIST);
    ASSERT_EQ(list->GetCount(), 2u);
    EXPECT_EQ(list->GetValue(), "a.qvm");
    EXPECT_TRUE(dlg.FindWindow(CStartDlg::IDC_LAST)->IsShown());
    EXPECT_EQ(model.Choice, StartListEntry);

    list->SetSelection(1);
    wxCommandEvent pick(wxEVT_COMBOBOX, CStartDlg::IDC_LIST);
    pick.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(pick);
    EXPECT_EQ(model.ChosenText, "b.qvm");

    // The button opens the entry picked in the list, here b.qvm, not the first one.
    PressButton(dlg, CStartDlg::IDC_LAST);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    EXPECT_EQ(model.Choice, StartListEntry);
    EXPECT_EQ(model.ChosenText, "b.qvm");
}

TEST_F(StartDlgTest, WithoutMeetsOnlyOpenNewAndHelp)
{
    int helped = 0;
    CStartMenuModel model({});
    CStartDlg dlg(nullptr, model, [&] { ++helped; });
    EXPECT_FALSE(dlg.FindWindow(CStartDlg::IDC_LIST)->IsShown());
    EXPECT_FALSE(dlg.FindWindow(CStartDlg::IDC_LAST)->IsShown());
    EXPECT_EQ(model.Choice, StartNewMeet);

    PressButton(dlg, CStartDlg::IDC_HELP);
    EXPECT_EQ(helped, 1);
    // The return code is still its initial 0, as no button has ended the dialog yet.
    EXPECT_EQ(dlg.GetReturnCode(), 0) << "Help leaves the menu open";

    PressButton(dlg, CStartDlg::IDC_OPEN);
    EXPECT_EQ(model.Choice, StartOpenMeet);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_OK);
    // The dialog was never modal, so it can take another press after Open; the later choice
    // replaces the earlier one.
    PressButton(dlg, CStartDlg::IDC_NEW);
    EXPECT_EQ(model.Choice, StartNewMeet);
}

TEST_F(StartDlgTest, EscapeStartsANewMeetAfterSayingSo)
{
    // Each way out of the menu asks prompt 273 once, so each needs its own scripted answer;
    // Shown() keeps adding up across the dialogs.
    CScriptedPrompter ui{{273, Answer::Ok}};
    CScopedPrompter use(ui);
    CStartMenuModel model({"a.qvm"});
    CStartDlg dlg(nullptr, model, [] {});
    PressButton(dlg, wxID_CANCEL);
    EXPECT_EQ(dlg.GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(model.Choice, StartNewMeet);
    EXPECT_EQ(ui.Shown(), std::vector<int>{273});

    // The Escape key, with the Cancel button hidden: the same.
    CStartMenuModel again({"a.qvm"});
    CStartDlg other(nullptr, again, [] {});
    ui.Expect(273, Answer::Ok);
    other.Show();
    // Sent as a char hook event, which a dialog gets before its focused control would see the key.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(&other);
    other.ProcessWindowEvent(escape);
    EXPECT_FALSE(other.IsShown());
    EXPECT_EQ(again.Choice, StartNewMeet);
    EXPECT_EQ(ui.Shown(), (std::vector<int>{273, 273}));

    // The close box too.
    CStartMenuModel third({"a.qvm"});
    CStartDlg closed(nullptr, third, [] {});
    ui.Expect(273, Answer::Ok);
    closed.Show();
    // Closing only hides the dialog, so the object on the stack can still be examined.
    closed.Close();
    EXPECT_FALSE(closed.IsShown());
    EXPECT_EQ(third.Choice, StartNewMeet);
}

TEST_F(StartDlgTest, RunStartMenuReturnsTheChoiceOfTheModalMenu)
{
    int choice = -1;
    std::string chosen;
    PressInModalStartMenu(CStartDlg::IDC_LAST, 1);
    ASSERT_TRUE(RunStartMenu({"one.qvm", "two words.qvm", ""}, choice, chosen));
    // The choice comes back as a plain number, 2 for a list entry and 1 below for Open, and the
    // name keeps its space.
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(chosen, "two words.qvm");

    PressInModalStartMenu(CStartDlg::IDC_OPEN);
    ASSERT_TRUE(RunStartMenu({"one.qvm", ""}, choice, chosen));
    EXPECT_EQ(choice, 1);
}

TEST_F(StartDlgTest, SpeaksFrenchWithTheFrenchLibrary)
{
    // Has to come before the dialog is built, which takes its texts on construction.
    ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
    CStartMenuModel model({"a.qvm"});
    CStartDlg dlg(nullptr, model, [] {});
    // FromWx gives the program's single-byte text, where \xE9 is the accented e.
    EXPECT_EQ(FromWx(dlg.GetTitle()), "Menu de d\xE9marrage");
    EXPECT_EQ(FromWx(dlg.FindWindow(CStartDlg::IDC_NEW)->GetLabel()), "&Nouvelle");
    // With the library released, a newly built dialog is English again, and later tests are not
    // left in French.
    ReleaseFrenchLibrary();
    CStartDlg english(nullptr, model, [] {});
    EXPECT_EQ(english.GetTitle(), "Starting Menu");
}
