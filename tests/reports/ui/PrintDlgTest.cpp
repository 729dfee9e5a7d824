// The print dialog, its advanced panel and Select Combined on screen: the
// two faces, Go and Cancel, Enter moving on instead of closing, the panel's
// grouping and margin, the combined choice refused without an event, and
// pictures of each in English and French.

#include "reports/ui/PrintDlg.h"

#include "app/Startup.h"
#include "meet/Quorvia.h"
#include "platform/ProgramSettings.h"
#include "platform/ResourceLibrary.h"
#include "platform/ui/TextWx.h"
#include "support/MeetFixture.h"
#include "support/ui/UiTesting.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cstdlib>

namespace {

// Lets queued events run, as an idle moment of the program would.
void Pump()
{
    // Handling one event can queue another, so a single pass might leave work behind.
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        // With true, a call made while a yield is already running returns quietly instead of
        // raising an assertion.
        wxTheApp->Yield(true);
    }
}

// Gives each test two events, with Ann registered in both, and starts on the advanced face. The
// destructor restores globals that the tests change directly and through the dialogs' own
// controls, such as the margin and report language stored by the panel's OK.
class CPrintDlgTest : public MeetFixture {
protected:
    CPrintDlgTest()
    {
        EnsureWxApp();
        ResetPrintDialogMemory();
        SimplePrinting = false;
        AddTestEvent(KindAerials);
        AddTestEvent(KindMoguls);
        AddTestEntrant("Ann", 1, 'F').Registered = {true, true};
    }
    ~CPrintDlgTest() override
    {
        SimplePrinting = true;
        ResetPrintDialogMemory();
        ReportLanguage = 0;
        AlternateSexes = MalesFirst = 0;
        BottomMargin = 0;
    }

    // A model opened on the second event, the moguls one. The dialog works on the caller's model
    // directly, so the returned object must stay alive as long as the dialog does.
    CPrintDialogModel Opened()
    {
        CPrintDialogModel m;
        m.Event = 1;
        m.Format = 0;
        m.GuideRow = 1;
        m.Open();
        return m;
    }

    // SetSelection sends no event, so the list event is built by hand to make the dialog react as
    // it would to a click.
    static void Choose(wxWindow& dlg, int id, int row)
    {
        auto* list = dynamic_cast<wxListBox*>(dlg.FindWindow(id));
        ASSERT_NE(list, nullptr);
        list->SetSelection(row);
        wxCommandEvent e(wxEVT_LISTBOX, id);
        e.SetEventObject(list);
        e.SetInt(row);
        list->ProcessWindowEvent(e);
    }
    template <class T>
    static T* Find(wxWindow& dlg, int id)
    {
        return dynamic_cast<T*>(dlg.FindWindow(id));
    }
};

TEST_F(CPrintDlgTest, AdvancedFaceShowsTheOptionsOfTheFormatAndGoStoresThem)
{
    CPrintDialogModel m = Opened();
    auto* dlg = new CPrintDlg(nullptr, m);
    EXPECT_EQ(dlg->GetTitle(), "Print");
    EXPECT_TRUE(Find<wxListBox>(*dlg, CPrintDlg::IDC_FORMAT)->IsShown());
    EXPECT_FALSE(Find<wxListBox>(*dlg, CPrintDlg::IDC_GUIDE)->IsShown());

    Choose(*dlg, CPrintDlg::IDC_FORMAT, FormatRunResults);
    auto* option1 = Find<wxCheckBox>(*dlg, CPrintDlg::IDC_OPTION1);
    auto* option2 = Find<wxCheckBox>(*dlg, CPrintDlg::IDC_OPTION2);
    EXPECT_EQ(option1->GetLabel(), "Changes only?");
    EXPECT_EQ(option2->GetLabel(), "Moguls - 2 lines  per run");
    EXPECT_TRUE(option2->IsShown());
    // A blank row is passed over.
    Choose(*dlg, CPrintDlg::IDC_FORMAT, 4);
    // Asking for row 4 has to end on row 5 in the model and in the list alike, so that the
    // highlighted format is the one that gets printed.
    EXPECT_EQ(m.Format, 5);
    EXPECT_EQ(Find<wxListBox>(*dlg, CPrintDlg::IDC_FORMAT)->GetSelection(), 5);

    // The tick stays in the control until OK, which stores it in the slot of the current format,
    // here 5.
    option2->SetValue(true);
    // Queued before ShowModal, which blocks until the dialog is closed.
    WhenModal<CPrintDlg>([](CPrintDlg& d) { PressButton(d, wxID_OK); });
    EXPECT_EQ(dlg->ShowModal(), wxID_OK);
    EXPECT_EQ(Option2ByFormat[5], 1);
    EXPECT_FALSE(SimplePrinting);
    dlg->Destroy();
}

TEST_F(CPrintDlgTest, SimpleFaceAppliesTheGuideAndCancelChangesNothing)
{
    SimplePrinting = true;
    CPrintDialogModel m = Opened();
    auto* dlg = new CPrintDlg(nullptr, m);
    EXPECT_TRUE(Find<wxListBox>(*dlg, CPrintDlg::IDC_GUIDE)->IsShown());
    EXPECT_FALSE(Find<wxListBox>(*dlg, CPrintDlg::IDC_FORMAT)->IsShown());
    Choose(*dlg, CPrintDlg::IDC_GUIDE, 15);
    // One guide row sets both format and order, and does so as soon as it is picked, before either
    // button is pressed.
    EXPECT_EQ(m.Format, FormatRunResults);
    EXPECT_EQ(m.Order, OrderScores);
    WhenModal<CPrintDlg>([](CPrintDlg& d) { PressButton(d, wxID_CANCEL); });
    EXPECT_EQ(dlg->ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(SimplePrinting);
    dlg->Destroy();
}

TEST_F(CPrintDlgTest, EnterMovesOnAndEscapeCancels)
{
    CPrintDialogModel m = Opened();
    auto* dlg = new CPrintDlg(nullptr, m);
    // The keys as the dialog's key hook sees them: the test display is
    // shared by the test programs running at once, so keys sent through
    // it may reach another program's window.
    auto press = [](wxWindow& target, int key) {
        // A char hook event climbs from the control to its parents, so sending it to the title
        // field also reaches the dialog's handler.
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = key;
        event.SetEventObject(&target);
        target.ProcessWindowEvent(event);
    };
    WhenModal<CPrintDlg>([&](CPrintDlg& d) {
        auto* title = Find<wxTextCtrl>(d, CPrintDlg::IDC_TITLE);
        title->SetFocus();
        title->ChangeValue("Final");
        Pump();
        press(*title, WXK_RETURN);
        Pump();
        EXPECT_TRUE(d.IsModal()) << "Enter does not close the dialog";
        press(*title, WXK_ESCAPE);
        Pump();
        // If Escape had no effect, this ends the modal loop with a code other than wxID_CANCEL, so
        // the test fails below instead of hanging.
        if (d.IsModal())
            d.EndModal(-2);
    });
    EXPECT_EQ(dlg->ShowModal(), wxID_CANCEL);
    // Typed text waits in the control until OK, unlike a list choice, which goes into the model at
    // once.
    EXPECT_EQ(m.Title, "") << "Cancel takes nothing";
    dlg->Destroy();
}

TEST_F(CPrintDlgTest, AdvancedPanelGroupingMarginAndLanguage)
{
    AlternateSexes = 1;
    MalesFirst = 0;
    CPrintDialogModel m = Opened();
    auto* dlg = new CPrintDlg(nullptr, m);
    // Shown without a modal loop, so the test can work the dialog and its panel step by step.
    dlg->Show();
    PressButton(*dlg, CPrintDlg::IDC_SUPER);
    CPrtAdv* panel = dlg->AdvancedPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Find<wxRadioButton>(*panel, CPrtAdv::IDC_FMFM)->GetValue());
    EXPECT_TRUE(Find<wxRadioButton>(*panel, CPrtAdv::IDC_FM)->GetValue());
    auto* mf = Find<wxRadioButton>(*panel, CPrtAdv::IDC_MF);
    mf->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, CPrtAdv::IDC_MF);
    click.SetEventObject(mf);
    mf->ProcessWindowEvent(click);
    // Choosing men first turns the alternating order round as well, from FMFM to MFMF, and
    // MalesFirst changes before the panel's OK.
    EXPECT_TRUE(Find<wxRadioButton>(*panel, CPrtAdv::IDC_MFMF)->GetValue());
    EXPECT_EQ(MalesFirst, 1);

    auto* margin = Find<wxTextCtrl>(*panel, CPrtAdv::IDC_MARGIN);
    margin->ChangeValue("7");
    // Called directly to see the refusal of 7 by itself; the panel stays open and the same field
    // then takes 0.5.
    EXPECT_FALSE(panel->TakeControls());
    margin->ChangeValue("0.5");
    Find<wxChoice>(*panel, CPrtAdv::IDC_LANGUAGE)->SetSelection(1);
    PressButton(*panel, wxID_OK);
    // The panel is gone after its OK, so the local pointer must not be used from here on.
    EXPECT_EQ(dlg->AdvancedPanel(), nullptr);
    EXPECT_EQ(BottomMargin, 0.5);
    EXPECT_EQ(ReportLanguage, 1);
    EXPECT_EQ(m.Language, 1);
    EXPECT_EQ(dlg->GetTitle(), "Imprimer");
    EXPECT_EQ(ReopenAdvancedPanel, 0);
    dlg->Destroy();
    // Destroy puts off the deletion of a top-level window, so events are run to let it happen
    // before the fixture is torn down.
    Pump();
}

// A print dialog at the screen's right edge gets its panel at its left
// edge: docked at the right the panel opened off the screen.
TEST_F(CPrintDlgTest, AdvancedPanelStaysOnTheScreen)
{
    CPrintDialogModel m = Opened();
    auto* dlg = new CPrintDlg(nullptr, m);
    const wxRect screen = wxGetClientDisplayRect();
    // GetRight is the last pixel inside the rectangle, hence the 1. On a screen 1280 wide starting
    // at 0 it is 1279, and a dialog 400 wide goes to 880, touching the right edge.
    dlg->Move(screen.GetRight() + 1 - dlg->GetSize().x, screen.GetTop() + 40);
    dlg->Show();
    Pump();
    PressButton(*dlg, CPrintDlg::IDC_SUPER);
    CPrtAdv* panel = dlg->AdvancedPanel();
    ASSERT_NE(panel, nullptr);
    const wxRect p = panel->GetRect(), o = dlg->GetRect();
    EXPECT_TRUE(screen.Contains(p)) << p.x << "," << p.y << " " << p.width << "x" << p.height;
    // The same inclusive edge: a panel whose last pixel is 879 touches a dialog that starts at
    // 880.
    EXPECT_EQ(p.GetRight() + 1, o.GetLeft()) << "beside the dialog's left edge";
    EXPECT_EQ(p.GetTop(), o.GetTop());
    dlg->Destroy();
    Pump();
    // The dialog was destroyed with its panel still open. The flag is cleared after the pump, once
    // the windows have had time to go, so the next test does not start with a panel.
    ReopenAdvancedPanel = 0;
}

TEST_F(CPrintDlgTest, SelectCombinedNeedsAnEvent)
{
    CCombinedModel m;
    m.Open();
    auto* dlg = new CCombDlg(nullptr, m);
    // The include boxes have consecutive ids, one for each event. With both unticked, the first OK
    // has nothing to combine and brings up message 187.
    for (int i = 0; i < 2; ++i)
        Find<wxCheckBox>(*dlg, CCombDlg::IDC_INCLUDE + i)->SetValue(false);
    m_prompter.Expect(187, Answer::Ok);
    WhenModal<CCombDlg>([&](CCombDlg& d) {
        PressButton(d, wxID_OK);
        EXPECT_TRUE(d.IsModal()) << "stays open";
        PressButton(d, CCombDlg::IDC_STANDARD);
        // The standard choice fills in the group letters, m for the moguls here and a for the
        // aerials, as the stored group shows below.
        EXPECT_EQ(Find<wxTextCtrl>(d, CCombDlg::LetterIds[1])->GetValue(), "m");
        Find<wxCheckBox>(d, CCombDlg::IDC_INCLUDE)->SetValue(true);
        PressButton(d, wxID_OK);
    });
    EXPECT_EQ(dlg->ShowModal(), wxID_OK);
    EXPECT_EQ(m_prompter.Shown(), (std::vector<int>{187}));
    EXPECT_TRUE(MeetEvents[0].InCombined);
    // The moguls event got a letter too, but only its tick would bring it into the combined
    // result.
    EXPECT_FALSE(MeetEvents[1].InCombined);
    EXPECT_EQ(MeetEvents[0].CombinedGroup, 'a');
    dlg->Destroy();
}

// Pictures for a person to look at, when QV_SCREENSHOT_DIR names a folder.
TEST_F(CPrintDlgTest, Screenshots)
{
    // Without the variable the test passes at once and draws nothing.
    const char* folder = std::getenv("QV_SCREENSHOT_DIR");
    if (!folder)
        return;
    auto shoot = [&](wxWindow& window, const std::string& file) {
        EXPECT_TRUE(Screenshot(window, file)) << file;
    };
    for (int language : {0, 1}) {
        if (language == 1) {
            // Loaded before the language is switched and the French windows are built; a failed
            // load ends the test here.
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = ReportLanguage = language;
        const std::string suffix = language ? "-fr.png" : "-en.png";
        for (bool simple : {true, false}) {
            SimplePrinting = simple;
            CPrintDialogModel m = Opened();
            m.GuideRow = 8;
            // Opened has already opened the model on guide row 1, so it is opened again after the
            // change to row 8.
            m.Open();
            auto* dlg = new CPrintDlg(nullptr, m);
            dlg->Move(0, 0);
            dlg->Show();
            if (!simple)
                Choose(*dlg, CPrintDlg::IDC_FORMAT, FormatRunResults);
            shoot(*dlg, std::string(simple ? "print-simple" : "print-advanced") + suffix);
            if (!simple) {
                PressButton(*dlg, CPrintDlg::IDC_SUPER);
                if (dlg->AdvancedPanel())
                    shoot(*dlg->AdvancedPanel(), "print-advanced-panel" + suffix);
            }
            dlg->Destroy();
            Pump();
        }
        CCombinedModel cm;
        cm.Open();
        auto* comb = new CCombDlg(nullptr, cm);
        comb->Move(0, 0);
        comb->Show();
        shoot(*comb, "select-combined" + suffix);
        comb->Destroy();
        Pump();
    }
    ReleaseFrenchLibrary();
    // The fixture's destructor resets ReportLanguage but not UiLanguage, so later tests depend on
    // this line for English windows.
    UiLanguage = ReportLanguage = 0;
}

} // namespace
