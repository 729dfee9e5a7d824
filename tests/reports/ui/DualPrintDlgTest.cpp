/*
 * Puts the dual bracket layout dialog through an accepted run, a cancelled one and a reset. Each
 * test builds a layout model over the fixture's page entries and queues a callback that plays the
 * operator. Only then does it call RunDualPrintDialog, which returns once the callback has closed
 * the dialog. The outcome is read from the returned number, the entries and a few program globals,
 * which the fixture resets around each test because they outlive the dialog.
 */
#include "reports/ui/DualPrintDlg.h"

#include "meet/DualOrder.h"
#include "resources/Strings.h"
#include "support/ScriptedPrompter.h"
#include "support/ui/UiTesting.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>


namespace {

class DualPrintDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureWxApp();
        // CancelKeepsTheMemory expects page 0 and MalesFirst 999 to be still here after a
        // cancelled dialog.
        SavedDualLayout = DualLayoutMemory{};
        MalesFirst = 0;
        StartAfterRun = 0;
    }
    void TearDown() override { SetUp(); }

    // The id must belong to a text control of dlg, because the result of the cast is dereferenced
    // at once.
    wxTextCtrl& Edit(wxWindow& dlg, int id) { return *dynamic_cast<wxTextCtrl*>(dlg.FindWindow(id)); }

    CScriptedPrompter m_prompter;
    // Built from m_prompter, so it has to be declared after it: members are constructed in this
    // order and destroyed in reverse.
    CScopedPrompter m_use{m_prompter};
    DualPageEntries m_entries;
};

// SetValue moves the radio button without sending an event, so the click the dialog reacts to is
// made by hand. A missing button ends only this helper; the calling test goes on with a failure
// recorded.
void ClickRadio(wxWindow& dlg, int id)
{
    auto* radio = dynamic_cast<wxRadioButton*>(dlg.FindWindow(id));
    ASSERT_NE(radio, nullptr) << id;
    radio->SetValue(true);
    wxCommandEvent e(wxEVT_RADIOBUTTON, id);
    e.SetEventObject(radio);
    e.SetInt(1);
    radio->ProcessWindowEvent(e);
}

} // namespace

TEST_F(DualPrintDlgTest, OkTakesTheLayoutAndRefusesBadValues)
{
    CDualLayoutModel model(m_entries, {2, 6, 6, 8, 8, 0}, 0, true);
    m_prompter.Expect(0, Answer::Ok);
    WhenModal<CDualPrintDlg>([this](CDualPrintDlg& dlg) {
        EXPECT_EQ(Edit(dlg, CDualPrintDlg::PageIds[1]).GetValue(), "1");
        EXPECT_EQ(Edit(dlg, CDualPrintDlg::PageIds[10]).GetValue(), "5");
        EXPECT_TRUE(Edit(dlg, CDualPrintDlg::PageIds[0]).HasFlag(wxTE_READONLY));
        // "5 pgs" for the women: the rows are numbered again at once.
        ClickRadio(dlg, CDualPrintDlg::FemaleRadioIds[2]);
        EXPECT_EQ(Edit(dlg, CDualPrintDlg::PageIds[2]).GetValue(), "2");
        // A typed page past 10 is refused on OK, then mended.
        Edit(dlg, CDualPrintDlg::PageIds[3]).SetValue("11");
        PressButton(dlg, wxID_OK);
        EXPECT_TRUE(dlg.IsModal()) << "still open after the refusal";
        Edit(dlg, CDualPrintDlg::PageIds[3]).SetValue("3");
        // Field 3 belongs to entry 3: this text comes back as 7.5 in m_entries[3] after the second
        // OK.
        Edit(dlg, CDualPrintDlg::FontIds[3]).SetValue("7,5");
        PressButton(dlg, wxID_OK);
    });
    EXPECT_EQ(RunDualPrintDialog(nullptr, model), 8);
    // An assertion that stops the test, since the next line indexes the first text.
    ASSERT_EQ(m_prompter.Texts().size(), 1u);
    EXPECT_EQ(m_prompter.Texts()[0], "Page numbers must be from 1 to 10.");
    EXPECT_DOUBLE_EQ(m_entries[3].FontSize, 7.5) << "a decimal comma is read too";
    EXPECT_EQ(SavedDualLayout.PagesFemale, DualFivePages);
    EXPECT_EQ(SavedDualLayout.Pages[3], 3);
}

TEST_F(DualPrintDlgTest, CancelKeepsTheMemory)
{
    CDualLayoutModel model(m_entries, {0, 6, 0, 8, 8, 0}, 0, true);
    WhenModal<CDualPrintDlg>([](CDualPrintDlg& dlg) {
        // Only the women are printed: the men's choices are hidden.
        EXPECT_FALSE(dlg.FindWindow(CDualPrintDlg::MaleRadioIds[0])->IsShown());
        EXPECT_TRUE(dlg.FindWindow(CDualPrintDlg::FemaleRadioIds[0])->IsShown());
        // The layout panel opens and closes from its button.
        auto* layout = dynamic_cast<wxButton*>(dlg.FindWindow(CDualPrintDlg::IDC_LAYOUT));
        EXPECT_EQ(layout->GetLabel(), "Show layout >>");
        PressButton(dlg, CDualPrintDlg::IDC_LAYOUT);
        EXPECT_TRUE(dlg.LayoutShown());
        EXPECT_EQ(layout->GetLabel(), "<< Hide layout");
        // Cancel through its button: a key sent to the shared test display
        // could reach another test's window.
        PressButton(dlg, wxID_CANCEL);
    });
    // Cancel gives 0, where the accepted dialogs of the other tests give 8 and 4.
    EXPECT_EQ(RunDualPrintDialog(nullptr, model), 0);
    EXPECT_EQ(SavedDualLayout.Pages[0], 0) << "nothing kept";
    EXPECT_EQ(SavedDualLayout.MalesFirst, 999);
    EXPECT_TRUE(SavedDualLayout.LayoutShown) << "the panel's state is kept for the next opening";
}

TEST_F(DualPrintDlgTest, ResetAsksFirst)
{
    CDualLayoutModel model(m_entries, {2, 3, 5, 8, 8, 0}, 0, true);
    // The answers are used in this order: No leaves the start at 1, then Yes takes it back to 2.
    m_prompter.Expect(175, Answer::No);
    m_prompter.Expect(175, Answer::Yes);
    WhenModal<CDualPrintDlg>([this](CDualPrintDlg& dlg) {
        EXPECT_EQ(Edit(dlg, CDualPrintDlg::IDC_START).GetValue(), "2");
        ClickRadio(dlg, CDualPrintDlg::IDC_FEMALE_FIRST);
        EXPECT_EQ(Edit(dlg, CDualPrintDlg::IDC_START).GetValue(), "1");
        PressButton(dlg, CDualPrintDlg::IDC_RESET);
        EXPECT_EQ(Edit(dlg, CDualPrintDlg::IDC_START).GetValue(), "1") << "No keeps the order";
        PressButton(dlg, CDualPrintDlg::IDC_RESET);
        EXPECT_EQ(Edit(dlg, CDualPrintDlg::IDC_START).GetValue(), "2");
        EXPECT_TRUE(dynamic_cast<wxRadioButton*>(dlg.FindWindow(CDualPrintDlg::IDC_MALE_FIRST))->GetValue());
        PressButton(dlg, wxID_OK);
    });
    EXPECT_EQ(RunDualPrintDialog(nullptr, model), 4) << "men's quarters on pages 1 and 2, then the women";
    EXPECT_EQ(MalesFirst, 1);
    // The start field read 2 when OK was pressed; the global holds one less than the field showed.
    EXPECT_EQ(StartAfterRun, 1);
    EXPECT_TRUE(m_prompter.ScriptDone());
}
