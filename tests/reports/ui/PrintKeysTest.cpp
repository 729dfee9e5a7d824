// The print road with the keyboard alone, opened as the operator opens it
// (the document's Print Preview command, over the main window): the print
// dialog walked with Tab, typed into, Enter moving on and Go; the advanced
// panel from "Super Advanced", beside the dialog and over it, walked and
// closed with Enter and Esc, and reopened by the next dialog in English and
// French; the bracket layout dialog of a dual moguls event; the preview's
// keys for the pages, the zoom, printing and closing.

#include "reports/ui/DualPrintDlg.h"
#include "reports/ui/PrintCommands.h"
#include "reports/ui/PrintDlg.h"

#include "app/Startup.h"
#include "document/Document.h"
#include "meet/Quorvia.h"
#include "platform/ProgramSettings.h"
#include "platform/ResourceLibrary.h"
#include "reports/PrintJob.h"
#include "reports/ReportLines.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/Recalc.h"
#include "setup/ui/SetupKeysTesting.h"
#include "support/MeetFixture.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/print.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class PrintKeysTest : public MeetFixture {
protected:
    PrintKeysTest()
    {
        EnsureWxApp();
        ResetPrintDialogMemory();
        ResetHubPrintSettings();
        SavedDualLayout = DualLayoutMemory{};
        SimplePrinting = false;
        MeetTitle = "Winter Cup";
        MeetLocation = "Lake Placid";
        RulesLetter = 'A';
        InstallPrintCommands([] { return std::string("cup.qvm"); });
        m_frame = OpenWorkWindow();
    }
    ~PrintKeysTest() override
    {
        if (wxPreviewFrame* left = OpenPreview())
            left->Close(true);
        CloseWorkWindow(m_frame);
        PumpEvents();
        for (DocDialog which : {DocDialog::Print, DocDialog::Preview, DocDialog::FastPrint, DocDialog::FastView})
            RegisterDocumentDialog(which, {});
        SimplePrinting = true;
        ReportLanguage = UiLanguage = 0;
        BottomMargin = 0;
        AlternateSexes = MalesFirst = StartAfterRun = 0;
        ResetPrintDialogMemory();
        ResetHubPrintSettings();
        SavedDualLayout = DualLayoutMemory{};
        ClearReportLines();
    }

    // Aerials run 1 of `skiers` entrants, printed as run results.
    int RunResultsMeet(int skiers = 5)
    {
        const int ev = AddTestEvent(KindAerials, 3);
        MeetEvents[size_t(ev)].Title = "Aerials";
        const int flip = InternJumpCode("bF");
        for (int i = 0; i < skiers; ++i) {
            Entrant& e = AddTestEntrant("Skier, No" + std::to_string(i + 1), i + 1, i % 2 ? 'M' : 'F');
            RegisterTestEntrant(e, ev);
            RunScore& rs = *e.ScoreAt(ev, 0);
            rs.Order = i + 1;
            const double mark = 4.0 + (i % 7) * 0.5;
            rs.JudgeValues = {mark, mark, mark, -1, -1, -1, -1};
            rs.TimeOrJump = flip;
            e.HighestRunInEvent[size_t(ev)] = 0;
        }
        MeetEvents[size_t(ev)].HighestRun = 0;
        RecalcAllEvents();
        PrintSettings& s = HubPrintSettings();
        s.Event = ev;
        s.Format = FormatRunResults;
        s.Order = OrderScores;
        s.Title = "Official";
        return ev;
    }

    static wxPreviewFrame* OpenPreview()
    {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* f = dynamic_cast<wxPreviewFrame*>(w); f && f->IsShown())
                return f;
        return nullptr;
    }

    // Tab until the control with that id holds the keyboard (at most a
    // round of the dialog).
    static bool TabTo(int id)
    {
        for (int i = 0; i < 30 && FocusedId() != id; ++i)
            Tab();
        return FocusedId() == id;
    }

    // The ids of the controls one round of Tab visits, from the focused one
    // until it comes back (or 40 steps).
    static std::vector<int> TabRound(wxWindow& dialog)
    {
        std::vector<int> ids;
        const int start = FocusedId();
        for (int i = 0; i < 40; ++i) {
            Tab();
            EXPECT_EQ(ActiveTopLevel(), &dialog) << "the dialog keeps the keyboard";
            ids.push_back(FocusedId());
            if (FocusedId() == start)
                break;
        }
        return ids;
    }

    // The dialog closed by the key just pressed; closed from here when not,
    // so that a failing test does not wait for a person.
    static bool Closed(wxDialog& dialog, int code = wxID_CANCEL)
    {
        if (WaitUntil([&] { return !dialog.IsModal(); }))
            return true;
        dialog.EndModal(code);
        return false;
    }

    wxFrame* m_frame = nullptr;
};

// Go is reached with Tab and pressed with Enter; Enter elsewhere moves on
// instead of printing; what was typed reaches the print settings.
TEST_F(PrintKeysTest, PrintDialogWalkedTypedIntoAndGone)
{
    ASSERT_TRUE(WindowManagerRunning());
    RunResultsMeet();
    auto ran = std::make_shared<bool>(false);
    std::vector<int> round;
    WhenOpen<CPrintDlg>(
        [&](CPrintDlg& d) {
            ExpectOnTopOf(d, *m_frame);
            EXPECT_EQ(FocusedId(), CPrintDlg::IDC_FORMAT) << "the format list first";
            round = TabRound(d);
            ASSERT_TRUE(TabTo(CPrintDlg::IDC_TITLE));
            Retype("Night Final");
            Enter();
            EXPECT_TRUE(d.IsModal()) << "Enter in the title moves on";
            EXPECT_NE(FocusedId(), CPrintDlg::IDC_TITLE) << "to the next field";
            ASSERT_TRUE(TabTo(wxID_OK));
            Enter();
            EXPECT_TRUE(Closed(d, wxID_OK)) << "Enter on Go";
        },
        ran);
    EXPECT_EQ(RunDocumentDialog(DocDialog::Preview), DialogResult::Ok);
    EXPECT_TRUE(*ran);
    const std::vector<int> expected = {CPrintDlg::IDC_ORDER, CPrintDlg::IDC_EVENT, CPrintDlg::IDC_RUN,
                                       CPrintDlg::IDC_SEX, CPrintDlg::IDC_TITLE, CPrintDlg::IDC_DRAFT,
                                       CPrintDlg::IDC_DOTS, CPrintDlg::IDC_OPTION1, CPrintDlg::IDC_SUPER,
                                       CPrintDlg::IDC_SETUP, wxID_OK, wxID_CANCEL, CPrintDlg::IDC_SLIDER,
                                       CPrintDlg::IDC_FORMAT};
    EXPECT_EQ(round, expected);
    EXPECT_EQ(HubPrintSettings().Title, "Night Final");
    wxPreviewFrame* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(WaitActive(preview)) << "the preview has the keyboard";
    Escape();
    EXPECT_TRUE(WaitUntil([] { return OpenPreview() == nullptr; }));

    // Esc gives the dialog up: nothing typed is kept, nothing is shown.
    WhenOpen<CPrintDlg>([&](CPrintDlg& d) {
        ExpectOnTopOf(d, *m_frame);
        ASSERT_TRUE(TabTo(CPrintDlg::IDC_TITLE));
        Retype("Dropped");
        Escape();
        EXPECT_TRUE(Closed(d));
    });
    EXPECT_EQ(RunDocumentDialog(DocDialog::Preview), DialogResult::Cancel);
    EXPECT_EQ(HubPrintSettings().Title, "Night Final");
    EXPECT_EQ(OpenPreview(), nullptr);
    EXPECT_TRUE(m_prompter.Texts().empty());
}

} // namespace
