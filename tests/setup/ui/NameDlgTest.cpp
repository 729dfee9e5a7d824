// CNameDlg and CCostDlg on screen: the fields shown by the meet's rules and
// bib options, checks of the fields as they are left, OK refused, Cancel,
// EditEntrant's result, and the heat fields of Cost & Alt.

#include "setup/ui/NameDlg.h"

#include "platform/ui/TextWx.h"
#include "setup/ui/CostDlg.h"
#include "setup/ui/RegisterUiTesting.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

using ::testing::ElementsAre;

namespace {

// Puts the entrant form and the cost form through their field checks with no person at the
// keyboard. Three of the tests build a dialog with new, fill it through the static helpers, call
// its leave or transfer methods directly and Destroy it at the end. The EditEntrant test can't do
// that, since the function opens its own form, so the steps are handed to WhenOpen beforehand.
// Meet settings such as RulesLetter and BibsPerEvent are shared with the dialogs and are set
// before a dialog is built. Messages are announced to m_prompter before the call that raises them.
class CNameDlgTest : public MeetFixture {
protected:
    CNameDlgTest()
    {
        // wxWidgets can't create a window without an application object, so this has to come
        // before a test body builds its dialog.
        EnsureWxApp();
        HeatsMessageShown = false;
        KnownLocations = {"?"};
    }
    // wxWidgets puts off deleting a top-level window after Destroy(). Pumping here gives the
    // dialogs a chance to go while the base fixture is still whole, as this destructor runs before
    // the base one.
    ~CNameDlgTest() override { PumpEvents(); }

    // wxComboBox is not a wxTextCtrl, so the combo is tried first. The id must exist in the
    // dialog, and a control of another class makes the reference cast throw std::bad_cast. Setting
    // the text moves no focus, so a test calls LeaveField itself to run the field's check.
    static void Type(wxWindow& dialog, int id, const std::string& text)
    {
        wxWindow* control = dialog.FindWindow(id);
        if (auto* combo = dynamic_cast<wxComboBox*>(control))
            combo->SetValue(ToWx(text));
        else
            dynamic_cast<wxTextCtrl&>(*control).SetValue(ToWx(text));
    }
    static std::string Value(wxWindow& dialog, int id)
    {
        wxWindow* control = dialog.FindWindow(id);
        if (auto* combo = dynamic_cast<wxComboBox*>(control))
            return FromWx(combo->GetValue());
        return FromWx(dynamic_cast<wxTextCtrl&>(*control).GetValue());
    }
    // IsShown gives the control's own flag whatever its parents' state, so this works on a dialog
    // that was never put on the screen.
    static bool Shown(wxWindow& dialog, int id) { return dialog.FindWindow(id)->IsShown(); }
};

TEST_F(CNameDlgTest, FieldsFollowTheRulesAndBibOptions)
{
    // Eleven events give indexes 0 to 10, so offset 10 is the last box that shows and offset 11
    // the first that stays hidden.
    for (int k = 0; k < 11; ++k)
        AddTestEvent(KindMoguls);
    {
        CEntrantModel model;
        auto* dlg = new CNameDlg(nullptr, model);
        EXPECT_FALSE(Shown(*dlg, CNameDlg::IDC_FIS));
        EXPECT_FALSE(Shown(*dlg, CNameDlg::IDC_NATION));
        EXPECT_FALSE(Shown(*dlg, CNameDlg::IDC_MONTH));
        EXPECT_TRUE(Shown(*dlg, CNameDlg::IDC_BIB));
        EXPECT_FALSE(Shown(*dlg, CNameDlg::EventBibIds[0]));
        EXPECT_TRUE(Shown(*dlg, CNameDlg::IDC_FIRST_EVENT + 10)) << "the eleventh event";
        EXPECT_FALSE(Shown(*dlg, CNameDlg::IDC_FIRST_EVENT + 11));
        EXPECT_TRUE(Shown(*dlg, CNameDlg::IDC_RIGHT_GROUP));
        // The eleventh event used to stand in a box of its own, apart from
        // "Registered in".
        EXPECT_EQ(dlg->FindWindow(CNameDlg::IDC_FIRST_EVENT + 10)->GetParent(),
                  dlg->FindWindow(CNameDlg::IDC_FIRST_EVENT)->GetParent())
            << "one box holds every event";
        dlg->Destroy();
    }
    MeetType = 18;
    RulesLetter = 'S';
    SkateboardRules = true;
    BibsPerEvent = true;
    {
        CEntrantModel model;
        auto* dlg = new CNameDlg(nullptr, model);
        EXPECT_TRUE(Shown(*dlg, CNameDlg::IDC_MONTH));
        EXPECT_FALSE(Shown(*dlg, CNameDlg::IDC_BIB)) << "one bib per event instead";
        EXPECT_TRUE(Shown(*dlg, CNameDlg::EventBibIds[10]));
        EXPECT_FALSE(Shown(*dlg, CNameDlg::EventBibIds[11]));
        dlg->Destroy();
    }
    {
        CEntrantModel model;
        model.BibLocked = true;     // as the Scores list opens it
        // Only the letter changes: BibsPerEvent is still on from the block above, yet the single
        // bib field shows again, greyed out by the lock.
        RulesLetter = 'N';
        auto* dlg = new CNameDlg(nullptr, model);
        EXPECT_TRUE(Shown(*dlg, CNameDlg::IDC_FIS));
        EXPECT_TRUE(Shown(*dlg, CNameDlg::IDC_NATION));
        EXPECT_TRUE(Shown(*dlg, CNameDlg::IDC_BIB));
        EXPECT_FALSE(dlg->FindWindow(CNameDlg::IDC_BIB)->IsEnabled());
        dlg->Destroy();
    }
}

TEST_F(CNameDlgTest, RefusedFieldsKeepTheirTextAndOkNeedsAName)
{
    AddTestEntrant("SMITH,Ann", 12, 'F');
    CEntrantModel model;
    auto* dlg = new CNameDlg(nullptr, model);

    m_prompter.Expect(19, Answer::Ok);
    Type(*dlg, CNameDlg::IDC_YEAR, "1950");
    EXPECT_FALSE(dlg->LeaveField(CNameDlg::IDC_YEAR));
    EXPECT_EQ(Value(*dlg, CNameDlg::IDC_YEAR), "1950");
    // A short year is completed in place: 8 becomes 2008. The refused 1950 above was left as
    // typed.
    Type(*dlg, CNameDlg::IDC_YEAR, "8");
    EXPECT_TRUE(dlg->LeaveField(CNameDlg::IDC_YEAR));
    EXPECT_EQ(Value(*dlg, CNameDlg::IDC_YEAR), "2008");

    m_prompter.Expect(221, Answer::Ok);
    Type(*dlg, CNameDlg::IDC_SEX, "x");
    EXPECT_FALSE(dlg->LeaveField(CNameDlg::IDC_SEX));
    Type(*dlg, CNameDlg::IDC_SEX, "f");
    // Leaving the sex field looks at the bib as well: 12 was typed without a check of its own, and
    // Ann, also 'F', already has it.
    m_prompter.Expect(15, Answer::Ok);
    Type(*dlg, CNameDlg::IDC_BIB, "12");
    EXPECT_FALSE(dlg->LeaveField(CNameDlg::IDC_SEX)) << "a woman may not take Ann's bib";

    // The name is still empty. wxWidgets calls TransferDataFromWindow on OK and keeps the dialog
    // open when it returns false.
    m_prompter.Expect(17, Answer::Ok);
    EXPECT_FALSE(dlg->TransferDataFromWindow());
    Type(*dlg, CNameDlg::IDC_NAME, "ann smith");
    // The name is first put into the stored form, "SMITH,Ann", and then matches the entrant added
    // above. The field is refused but keeps the rewritten text.
    m_prompter.Expect(12, Answer::Ok);
    EXPECT_FALSE(dlg->LeaveField(CNameDlg::IDC_NAME));
    EXPECT_EQ(Value(*dlg, CNameDlg::IDC_NAME), "SMITH,Ann");
    EXPECT_TRUE(m_prompter.ScriptDone());
    dlg->Destroy();
}

TEST_F(CNameDlgTest, EditEntrantStoresOnOkOnly)
{
    const int ev = AddTestEvent(KindMoguls);
    Entrant& ann = AddTestEntrant("SMITH,Ann", 12, 'F');
    Entrant undo;

    // The steps are armed first because EditEntrant returns only when the form has closed: 0 after
    // Cancel, 1 after OK.
    WhenOpen<CNameDlg>([](CNameDlg& form) {
        Type(form, CNameDlg::IDC_LOCATION, "whistler");
        PressButton(form, wxID_CANCEL);
    });
    EXPECT_EQ(EditEntrant(0, 0, undo, false), 0);
    EXPECT_EQ(ann.Location, "");

    WhenOpen<CNameDlg>([](CNameDlg& form) {
        Type(form, CNameDlg::IDC_LOCATION, "whistler");
        form.LeaveField(CNameDlg::IDC_LOCATION);
        dynamic_cast<wxCheckBox&>(*form.FindWindow(CNameDlg::IDC_FIRST_EVENT)).SetValue(true);
        PressButton(form, wxID_OK);
    });
    EXPECT_EQ(EditEntrant(0, FocusFirstEvent + ev, undo, true), 1);
    EXPECT_EQ(ann.Location, "Whistler");
    EXPECT_TRUE(ann.Registered[size_t(ev)]);
    EXPECT_EQ(ann.Bib, 12);
    // After OK, undo holds the entrant as it was before the edit, with no location and no
    // registration, while ann has the new values.
    EXPECT_EQ(undo.Location, "");
    EXPECT_FALSE(undo.Registered[size_t(ev)]);
}

TEST_F(CNameDlgTest, CostDialogHeatsAndHalves)
{
    const int moguls = AddTestEvent(KindMoguls);
    const int duals = AddTestEvent(KindDuals);
    CCostModel cost;
    cost.Clear();
    auto* dlg = new CCostDlg(nullptr, cost);
    // wxWidgets makes this call when a dialog is initialised for showing. This one is not shown,
    // so the fields are filled by hand.
    dlg->TransferDataToWindow();
    EXPECT_FALSE(Shown(*dlg, CCostDlg::HeatEditIds[10])) << "ten events or fewer: the left half only";
    EXPECT_FALSE(Shown(*dlg, CCostDlg::HeatEditIds[2]));
    EXPECT_EQ(Value(*dlg, CCostDlg::HeatEditIds[duals]), "0");

    Type(*dlg, CCostDlg::HeatEditIds[moguls], "22");
    m_prompter.Expect(188, Answer::Ok);
    EXPECT_FALSE(dlg->LeaveHeatField(moguls));
    Type(*dlg, CCostDlg::HeatEditIds[moguls], "3");
    Type(*dlg, CCostDlg::AlternateEditIds[duals], "4");
    Type(*dlg, CCostDlg::IDC_COST, "75");
    EXPECT_TRUE(dlg->LeaveHeatField(moguls));
    EXPECT_TRUE(MeetEvents[size_t(moguls)].HasHeats);
    // The 3 typed is held as 2 in HeatValue, while the alternate count 4 and the cost 75 are held
    // as typed.
    EXPECT_EQ(cost.HeatValue[size_t(moguls)], 2);
    EXPECT_EQ(cost.Alternate[size_t(duals)], 4) << "a heat check reads every field";
    EXPECT_EQ(cost.Cost, 75);
    dlg->Destroy();

    // Nine more events, k from 2 to 10, bring the total to eleven, and a new dialog then shows
    // heat field 10.
    for (int k = 2; k < 11; ++k)
        AddTestEvent(KindAerials);
    auto* wide = new CCostDlg(nullptr, cost);
    EXPECT_TRUE(Shown(*wide, CCostDlg::HeatEditIds[10]));
    EXPECT_FALSE(Shown(*wide, CCostDlg::HeatEditIds[11]));
    wide->Destroy();
}

} // namespace
