// CEntAll on screen: its lists, the three GO buttons and what each leaves
// in the meet and in the lists.

#include "setup/ui/EntAll.h"

#include "platform/ui/TextWx.h"
#include "support/MeetFixture.h"
#include "support/ui/UiTesting.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/combobox.h>

namespace {

// Sets the controls of CEntAll, presses a GO button and reads the result from the entrants and
// from the lists. The dialog fills its lists from the meet as it is constructed, so entrants,
// events, locations and BibsPerEvent have to be in place before that. A GO ends in a prompt, which
// must be scripted before the press, and puts the choices back to their first items, so they are
// set anew for the next one.
class CEntAllTest : public MeetFixture {
protected:
    CEntAllTest() { EnsureWxApp(); }

    // The cast gives null for a missing id and for a control of another type; throwing names the
    // id instead of crashing on a null pointer.
    template <class T>
    static T& Control(wxWindow& dlg, int id)
    {
        auto* c = dynamic_cast<T*>(dlg.FindWindow(id));
        if (!c)
            throw std::runtime_error("no control " + std::to_string(id));
        return *c;
    }
};

TEST_F(CEntAllTest, ReplaceALocationAndTheListsStartAgain)
{
    AddTestEntrant("A", 1).Location = "Alta";
    AddTestEntrant("B", 2).Location = "Brighton";
    // Given out of order, so that the check for sorting proves something.
    KnownLocations = {"Brighton", "Alta"};
    auto* dlg = new CEntAll(nullptr);
    auto& oldLocation = Control<wxChoice>(*dlg, CEntAll::IDC_OLD_LOCATION);
    auto& newLocation = Control<wxComboBox>(*dlg, CEntAll::IDC_NEW_LOCATION);
    ASSERT_EQ(oldLocation.GetCount(), 2u);
    EXPECT_EQ(oldLocation.GetString(0), "Alta") << "the lists are sorted";
    EXPECT_EQ(oldLocation.GetSelection(), 0);
    EXPECT_FALSE(dlg->FindWindow(CEntAll::IDC_BIB_GROUP)->IsShown()) << "bibs by event are off";

    // An empty new location brings up prompt 213 in place of 218, which reports the count.
    newLocation.SetValue("");
    m_prompter.Expect(213, Answer::Ok);
    PressButton(*dlg, CEntAll::IDC_GO_LOCATION);

    newLocation.SetValue("Snowbasin");      // typed, not in the list
    m_prompter.Expect(218, Answer::Ok);
    PressButton(*dlg, CEntAll::IDC_GO_LOCATION);
    EXPECT_EQ(m_prompter.Texts().back(), "1 people changed");
    EXPECT_EQ(EntrantTable[0]->Location, "Snowbasin");
    // Alta is gone because its one entrant moved, and the typed name has joined the list.
    ASSERT_EQ(oldLocation.GetCount(), 2u);
    EXPECT_EQ(oldLocation.GetString(0), "Brighton");
    EXPECT_EQ(oldLocation.GetString(1), "Snowbasin");
    EXPECT_EQ(newLocation.GetValue(), "Brighton") << "every choice back at its first item";
    dlg->Destroy();
}

TEST_F(CEntAllTest, MergeAndCopyBibsFromTheLists)
{
    BibsPerEvent = true;
    AddTestEvent(KindMoguls);
    AddTestEvent(KindAerials);
    Entrant& a = AddTestEntrant("A", 7);
    RegisterTestEntrant(a, 0, 21);
    auto* dlg = new CEntAll(nullptr);
    EXPECT_TRUE(dlg->FindWindow(CEntAll::IDC_BIB_GROUP)->IsShown());
    auto& from = Control<wxChoice>(*dlg, CEntAll::IDC_MERGE_FROM);
    auto& to = Control<wxChoice>(*dlg, CEntAll::IDC_MERGE_TO);
    EXPECT_EQ(from.GetString(1), "Aerials");

    // Merge From stays on its first item, Moguls, so A, entered there, is entered in Aerials too.
    to.SetSelection(1);
    m_prompter.Expect(218, Answer::Ok);
    PressButton(*dlg, CEntAll::IDC_GO_MERGE);
    EXPECT_TRUE(a.Registered[1]);
    EXPECT_EQ(to.GetSelection(), 0);

    auto& bibTo = Control<wxChoice>(*dlg, CEntAll::IDC_BIB_TO);
    EXPECT_EQ(bibTo.GetString(0), "<All Events>");
    // "<All Events>" takes row 0 and shifts the events by one: row 2 is event index 1.
    bibTo.SetSelection(2);      // Aerials
    m_prompter.Expect(218, Answer::Ok);
    PressButton(*dlg, CEntAll::IDC_GO_BIBS);
    // 21 is the bib A was given in Moguls, event 0.
    EXPECT_EQ(a.EventBib[1], 21);
    EXPECT_EQ(a.Bib, 7) << "the working bib stays";
    EXPECT_EQ(dlg->Model().LastCount(), 1);
    dlg->Destroy();
}

TEST_F(CEntAllTest, CloseEndsItAndRunReturns)
{
    WhenModal<CEntAll>([](CEntAll& dlg) { PressButton(dlg, wxID_CANCEL); });
    RunChangeAllDialog(nullptr);
    // Getting here is the test: a dialog that ignored the button would keep the call above from
    // returning.
    SUCCEED();
}

} // namespace
