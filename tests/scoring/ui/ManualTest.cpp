/*
 * Drives the hand-timing dialog and the factor dialog by control id: text goes into fields, a
 * button is pressed, and the fields are read back. The run time is the mean of the hand times plus
 * HandTimeFactor, a global the dialogs change and the fixture sets anew for each test. A lambda
 * can stand in for the factor dialog; the last test runs the real one modally.
 */
#include "scoring/ui/FactDlg.h"
#include "scoring/ui/Manual.h"

#include "meet/Quorvia.h"
#include "support/ScriptedPrompter.h"

#include "platform/ui/TextWx.h"
#include "support/ui/UiTesting.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

namespace {

// The expectation records a wrong id but does not end the test, and Type and Read use the pointer
// at once, so pass an id whose control has type T.
template <class T>
T* Control(wxWindow& top, int id)
{
    T* control = dynamic_cast<T*>(top.FindWindow(id));
    EXPECT_NE(control, nullptr) << "control " << id;
    return control;
}

// Presses a button of a dialog shown without its modal loop; true when the
// press closed it (wx's own OK and Cancel hide such a dialog).
bool PressCloses(wxDialog& dlg, int id)
{
    // Closing is read from the window being hidden, so a dialog never shown would pass as closed.
    if (!dlg.IsShown())
        dlg.Show();
    PressButton(dlg, id);
    return !dlg.IsShown();
}

void Type(wxWindow& dlg, int id, const char* text) { Control<wxTextCtrl>(dlg, id)->SetValue(text); }
std::string Read(wxWindow& dlg, int id) { return FromWx(Control<wxTextCtrl>(dlg, id)->GetValue()); }

class ManualDlgTest : public ::testing::Test {
protected:
    ManualDlgTest()
    {
        EnsureWxApp();
        HandTimeFactor = 0.2;
    }
    ~ManualDlgTest() override { HandTimeFactor = 0; }
    // m_use is built from m_ui, so m_ui must stay declared first.
    CScriptedPrompter m_ui;
    CScopedPrompter m_use{m_ui};
};

} // namespace

TEST_F(ManualDlgTest, TwoHandTimesGiveTheRunTime)
{
    CManual dlg(nullptr, [](wxWindow*) { return std::optional<double>(); });
    EXPECT_EQ(Read(dlg, CManual::IDC_HAND1), "0");
    EXPECT_EQ(Read(dlg, CManual::IDC_HAND2), "0");
    EXPECT_EQ(Read(dlg, CManual::IDC_FACTOR), "0.2");

    Type(dlg, CManual::IDC_HAND1, "1:20.47");
    // A short time takes its missing minutes and seconds from the first: .23 becomes 1:20.23. The
    // mean of 80.47 and 80.23 is 80.35, and the factor 0.2 makes it 80.55.
    Type(dlg, CManual::IDC_HAND2, ".23");
    PressButton(dlg, CManual::IDC_NEXT);             // Enter: the next field
    EXPECT_EQ(Read(dlg, CManual::IDC_HAND2), "1:20.23");
    EXPECT_EQ(Read(dlg, CManual::IDC_AVERAGE), "80.35");
    EXPECT_EQ(Read(dlg, CManual::IDC_RESULT), "80.55");

    EXPECT_TRUE(PressCloses(dlg, wxID_OK));
    EXPECT_DOUBLE_EQ(dlg.Result(), 80.55);
}

TEST_F(ManualDlgTest, TypedFactorIsKeptEvenWhenCancelled)
{
    CManual dlg(nullptr, [](wxWindow*) { return std::optional<double>(); });
    Type(dlg, CManual::IDC_HAND1, "45.10");
    Type(dlg, CManual::IDC_FACTOR, "0.15");
    PressButton(dlg, CManual::IDC_NEXT);
    // The 0 left in the second hand time is not averaged in: 45.10 + 0.15 = 45.25.
    EXPECT_EQ(Read(dlg, CManual::IDC_RESULT), "45.25");
    EXPECT_TRUE(PressCloses(dlg, wxID_CANCEL));
    EXPECT_EQ(HandTimeFactor, 0.15);
}

TEST_F(ManualDlgTest, FactorThatIsNoNumberIsRefused)
{
    CManual dlg(nullptr, [](wxWindow*) { return std::optional<double>(); });
    Type(dlg, CManual::IDC_HAND1, "45.10");
    Type(dlg, CManual::IDC_FACTOR, "0.1.5");
    // The answer is queued before the press, since the message comes up during it.
    m_ui.Expect(0, Answer::Ok);
    EXPECT_FALSE(PressCloses(dlg, wxID_OK));
    EXPECT_EQ(m_ui.Texts(), std::vector<std::string>{"Please enter a number."});
    EXPECT_EQ(HandTimeFactor, 0.2);
}

TEST_F(ManualDlgTest, RecalcFactorTakesANewFactorButNotZero)
{
    std::optional<double> answer = 0.3;
    CManual dlg(nullptr, [&](wxWindow*) { return answer; });
    Type(dlg, CManual::IDC_HAND1, "1:20.47");
    Type(dlg, CManual::IDC_HAND2, ".23");
    PressButton(dlg, CManual::IDC_RECALC);
    EXPECT_EQ(Read(dlg, CManual::IDC_FACTOR), "0.3");
    EXPECT_EQ(Read(dlg, CManual::IDC_RESULT), "80.65");
    EXPECT_EQ(HandTimeFactor, 0.3);

    answer = 0.0;       // no row counted
    PressButton(dlg, CManual::IDC_RECALC);
    EXPECT_EQ(Read(dlg, CManual::IDC_FACTOR), "0.3");
    answer.reset();     // cancelled
    PressButton(dlg, CManual::IDC_RECALC);
    EXPECT_EQ(HandTimeFactor, 0.3);
}

TEST_F(ManualDlgTest, FactorDialogAveragesTheCountedRows)
{
    CFactDlg dlg(nullptr);
    for (int row = 0; row < kFactorRows; ++row)
        EXPECT_EQ(Read(dlg, CFactDlg::IDC_HAND1_FIRST + row), "0");
    Type(dlg, CFactDlg::IDC_HAND1_FIRST + 0, "50");
    Type(dlg, CFactDlg::IDC_HAND2_FIRST + 0, "50");
    Type(dlg, CFactDlg::IDC_AUTO_FIRST + 0, "50.2");
    Type(dlg, CFactDlg::IDC_HAND1_FIRST + 1, "9.5");       // below 10 s
    Type(dlg, CFactDlg::IDC_AUTO_FIRST + 1, "9.8");
    Type(dlg, CFactDlg::IDC_HAND1_FIRST + 2, "60.00");
    Type(dlg, CFactDlg::IDC_HAND2_FIRST + 2, "60.20");
    Type(dlg, CFactDlg::IDC_AUTO_FIRST + 2, "60.40");
    // A row's difference is its automatic time less the mean of its hand times: row 2 gives 60.40
    // - 60.10 = 0.3. Row 1 is under 10 s, so it shows 0 and stays out of the factor: (0.2 + 0.3) /
    // 2 = 0.25.
    PressButton(dlg, CFactDlg::IDC_RECALC);
    EXPECT_EQ(Read(dlg, CFactDlg::IDC_DIFF_FIRST + 0), "0.2");
    EXPECT_EQ(Read(dlg, CFactDlg::IDC_DIFF_FIRST + 1), "0");
    EXPECT_EQ(Read(dlg, CFactDlg::IDC_DIFF_FIRST + 2), "0.3");
    EXPECT_EQ(Read(dlg, CFactDlg::IDC_FACTOR), "0.25");

    Type(dlg, CFactDlg::IDC_AUTO_FIRST + 2, "60.30");       // OK recalculates first
    EXPECT_TRUE(PressCloses(dlg, wxID_OK));
    EXPECT_NEAR(dlg.Factor(), 0.2, 1e-9);
}

// The program's own path: Recalc Factor runs the factor dialog modally.
TEST_F(ManualDlgTest, RecalcFactorRunsTheFactorDialog)
{
    CManual dlg(nullptr);
    Type(dlg, CManual::IDC_HAND1, "30.00");
    // The press below blocks in the modal loop, so the typing is queued first and runs inside that
    // loop. 30.45 less the mean 30.20 gives 0.25.
    wxTheApp->CallAfter([] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* fact = dynamic_cast<CFactDlg*>(w); fact && fact->IsModal()) {
                Type(*fact, CFactDlg::IDC_HAND1_FIRST, "30.10");
                Type(*fact, CFactDlg::IDC_HAND2_FIRST, "30.30");
                Type(*fact, CFactDlg::IDC_AUTO_FIRST, "30.45");
                PressButton(*fact, wxID_OK);
                return;
            }
        ADD_FAILURE() << "no factor dialog shown";
    });
    PressButton(dlg, CManual::IDC_RECALC);
    EXPECT_EQ(Read(dlg, CManual::IDC_FACTOR), "0.25");
    EXPECT_EQ(Read(dlg, CManual::IDC_RESULT), "30.25");
    EXPECT_NEAR(HandTimeFactor, 0.25, 1e-9);
}
