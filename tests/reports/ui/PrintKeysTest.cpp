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
#include "platform/ui/AccessibleName.h"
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

#include <wx/anybutton.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/print.h>
#include <wx/radiobut.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdlib>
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

    // A dual moguls event of 16 women, printed as a drawn bracket.
    static void DualsMeet()
    {
        const int ev = AddTestEvent(KindDuals, 5);
        MeetEvents[size_t(ev)].Title = "Dual Moguls";
        MeetEvents[size_t(ev)].RunoffF = 0;
        for (int k = 0; k < 16; ++k) {
            Entrant& e = AddTestEntrant("SKIER,No" + std::to_string(k + 1), k + 1, 'F');
            RegisterTestEntrant(e, ev);
            e.HeatOrSeed[size_t(ev)] = k + 1;
            e.ScoreAt(ev, 0)->Order = k + 1;
        }
        PrintSettings& s = HubPrintSettings();
        s.Event = ev;
        s.Format = FormatDetailed;
        s.Order = OrderRunorder;
        s.Sex = 0;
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

// Simple face: the guide row "10 - Event results" picked with the arrow
// keys, then Enter: the hidden default button takes the keyboard on to the
// next control (Enter on a list once went nowhere), and the row chosen
// reaches the print settings on Go.
TEST_F(PrintKeysTest, EnterOnAGuideRowMovesOn)
{
    ASSERT_TRUE(WindowManagerRunning());
    RunResultsMeet();
    SimplePrinting = true;
    auto ran = std::make_shared<bool>(false);
    WhenOpen<CPrintDlg>(
        [&](CPrintDlg& d) {
            ExpectOnTopOf(d, *m_frame);
            ASSERT_EQ(FocusedId(), CPrintDlg::IDC_GUIDE) << "the guide list first";
            auto* guide = dynamic_cast<wxListBox*>(d.FindWindow(CPrintDlg::IDC_GUIDE));
            ASSERT_NE(guide, nullptr);
            for (int i = 0; i < 30 && guide->GetSelection() < 16; ++i)
                Press(WXK_DOWN);
            ASSERT_EQ(guide->GetSelection(), 16) << "10 - Event results";
            Enter();
            EXPECT_TRUE(WaitUntil([] { return FocusedId() != CPrintDlg::IDC_GUIDE; }))
                << "Enter on the guide list moves on";
            EXPECT_TRUE(d.IsModal()) << "and does not print";
            EXPECT_EQ(guide->GetSelection(), 16);
            ASSERT_TRUE(TabTo(wxID_OK));
            Enter();
            EXPECT_TRUE(Closed(d, wxID_OK)) << "Enter on Go";
        },
        ran);
    EXPECT_EQ(RunDocumentDialog(DocDialog::Preview), DialogResult::Ok);
    EXPECT_TRUE(*ran);
    EXPECT_EQ(HubPrintSettings().Format, FormatDetailed);
    if (wxPreviewFrame* preview = OpenPreview())
        preview->Close(true);
}

// "Super Advanced" from the keyboard: the panel opens beside the dialog and
// over it with the keyboard; Tab walks its fields, Enter closes it with what
// was typed and gives the keyboard back to the dialog, Esc closes it too.
// The next dialog reopens the panel by itself, beside and over it, and
// keeps the keyboard; in French as in English.
TEST_F(PrintKeysTest, AdvancedPanelFromTheKeyboardInBothLanguages)
{
    ASSERT_TRUE(WindowManagerRunning());
    RunResultsMeet();
    for (int language : {0, 1}) {
        SCOPED_TRACE(language ? "French" : "English");
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = language;
        ReportLanguage = 0;
        BottomMargin = 0;
        ReopenAdvancedPanel = 0;
        // The panel docked at the dialog's right edge, stacked over it.
        auto expectBeside = [](CPrtAdv& panel, CPrintDlg& d) {
            EXPECT_TRUE(panel.IsShownOnScreen());
            EXPECT_TRUE(StackedAbove(&panel, &d)) << "over the print dialog";
            // The window manager may still be placing it. (wx learns the
            // size of a window's frame late: a height may lack its title bar.)
            WaitUntil([&] { return panel.GetScreenRect().height >= d.GetScreenRect().height - 2; });
            const wxRect p = panel.GetScreenRect(), o = d.GetScreenRect();
            EXPECT_NEAR(p.GetLeft(), o.GetRight() + 1, 12) << "at its right edge";
            EXPECT_NEAR(p.GetTop(), o.GetTop(), 40);
            EXPECT_GE(p.GetHeight(), o.GetHeight() - 30) << "as high as the dialog";
            EXPECT_TRUE(wxGetClientDisplayRect().Contains(p)) << "on the screen";
        };
        std::vector<int> round;
        auto ran = std::make_shared<bool>(false);
        WhenOpen<CPrintDlg>(
            [&](CPrintDlg& d) {
                ExpectOnTopOf(d, *m_frame);
                ASSERT_TRUE(TabTo(CPrintDlg::IDC_SUPER));
                Press(' ');
                ASSERT_TRUE(WaitUntil([&] { return d.AdvancedPanel() != nullptr; })) << "the space bar opens it";
                CPrtAdv& panel = *d.AdvancedPanel();
                EXPECT_TRUE(WaitActive(&panel)) << "the panel has the keyboard";
                Settle(150);
                expectBeside(panel, d);
                EXPECT_EQ(FocusedId(), CPrtAdv::IDC_FONTWIZARD) << "its first choice";
                round = TabRound(panel);
                ASSERT_TRUE(TabTo(CPrtAdv::IDC_MARGIN));
                Retype("0.5");
                // The language list (its inner button holds the focus, which
                // wx names by no id): Down chooses French without opening it.
                Tab();
                Press(WXK_DOWN);
                EXPECT_TRUE(WaitUntil([&] {
                    return static_cast<wxChoice*>(panel.FindWindow(CPrtAdv::IDC_LANGUAGE))->GetSelection() == 1;
                }));
                EXPECT_EQ(ActiveTopLevel(), &panel) << "no list holds the keyboard";
                ASSERT_TRUE(TabTo(CPrtAdv::IDC_MARGIN));
                Enter();
                EXPECT_TRUE(WaitUntil([&] { return d.AdvancedPanel() == nullptr; })) << "Enter: Close";
                EXPECT_TRUE(WaitActive(&d)) << "the keyboard back in the print dialog";
                EXPECT_EQ(FocusedId(), CPrintDlg::IDC_SUPER);
                // Esc in the panel closes the panel only.
                Press(' ');
                ASSERT_TRUE(WaitUntil([&] { return d.AdvancedPanel() != nullptr; }));
                EXPECT_TRUE(WaitActive(d.AdvancedPanel()));
                Escape();
                EXPECT_TRUE(WaitUntil([&] { return d.AdvancedPanel() == nullptr; })) << "Esc closes the panel";
                EXPECT_TRUE(d.IsModal()) << "and only the panel";
                EXPECT_TRUE(WaitActive(&d));
                // Open once more and leave it open: Go takes it along.
                Press(' ');
                ASSERT_TRUE(WaitUntil([&] { return d.AdvancedPanel() != nullptr; }));
                EXPECT_TRUE(WaitActive(d.AdvancedPanel()));
                d.AdvancedPanel()->Raise();
                Settle();
                ClickOn(*d.FindWindow(wxID_OK));
                EXPECT_TRUE(Closed(d, wxID_OK)) << "Go";
            },
            ran);
        EXPECT_EQ(RunDocumentDialog(DocDialog::Preview), DialogResult::Ok);
        EXPECT_TRUE(*ran);
        const std::vector<int> expected = {CPrtAdv::IDC_MARGIN, CPrtAdv::IDC_LANGUAGE, CPrtAdv::IDC_FFMM,
                                           CPrtAdv::IDC_FM, wxID_OK, CPrtAdv::IDC_FONTWIZARD};
        EXPECT_EQ(round, expected);
        EXPECT_EQ(BottomMargin, 0.5);
        EXPECT_EQ(ReportLanguage, 1) << "In French chosen with Down";
        EXPECT_EQ(ReopenAdvancedPanel, 1) << "open when Go was pressed";
        if (wxPreviewFrame* preview = OpenPreview()) {
            EXPECT_TRUE(WaitActive(preview));
            Escape();
            EXPECT_TRUE(WaitUntil([] { return OpenPreview() == nullptr; }));
        }

        // The next dialog brings the panel back by itself; the dialog keeps
        // the keyboard on its format list.
        auto again = std::make_shared<bool>(false);
        WhenOpen<CPrintDlg>(
            [&](CPrintDlg& d) {
                ASSERT_TRUE(WaitUntil([&] { return d.AdvancedPanel() != nullptr; })) << "reopened";
                CPrtAdv& panel = *d.AdvancedPanel();
                ASSERT_TRUE(WaitUntil([&] { return panel.IsShownOnScreen(); }));
                EXPECT_TRUE(WaitActive(&d)) << "the print dialog keeps the keyboard";
                Settle(150);
                expectBeside(panel, d);
                EXPECT_EQ(FocusedId(), CPrintDlg::IDC_FORMAT);
                EXPECT_EQ(panel.GetTitle(), language ? wxString::FromUTF8("Impression avancée") : "Print Advanced");
                Escape();
                EXPECT_TRUE(Closed(d));
            },
            again);
        EXPECT_EQ(RunDocumentDialog(DocDialog::Preview), DialogResult::Cancel);
        EXPECT_TRUE(*again);
        EXPECT_TRUE(m_prompter.Texts().empty());
    }
    ReleaseFrenchLibrary();
}

// The bracket layout of a dual moguls event comes after Go, over the main
// window with the keyboard: Tab walks its choices and fields in order, Enter
// in a field moves on, Enter on OK lays the pages out; Esc ends the job.
TEST_F(PrintKeysTest, DualLayoutDialogWalkedAndAnsweredFromTheKeyboard)
{
    ASSERT_TRUE(WindowManagerRunning());
    DualsMeet();
    auto go = [this] {
        WhenOpen<CPrintDlg>([this](CPrintDlg& d) {
            ExpectOnTopOf(d, *m_frame);
            ASSERT_TRUE(TabTo(wxID_OK));
            Enter();
            EXPECT_TRUE(Closed(d, wxID_OK));
        });
    };
    std::vector<int> round;
    auto ran = std::make_shared<bool>(false);
    go();
    WhenOpen<CDualPrintDlg>(
        [&](CDualPrintDlg& d) {
            ExpectOnTopOf(d, *m_frame);
            EXPECT_EQ(FocusedId(), CDualPrintDlg::FemaleRadioIds[0]) << "the chosen page count first";
            round = TabRound(d);
            ASSERT_TRUE(TabTo(CDualPrintDlg::IDC_START));
            Retype("2");
            Enter();
            EXPECT_TRUE(d.IsModal()) << "Enter in a field moves on";
            EXPECT_EQ(FocusedId(), CDualPrintDlg::IDC_SCALING) << "to the next field";
            ASSERT_TRUE(TabTo(wxID_OK));
            Enter();
            EXPECT_TRUE(Closed(d, wxID_OK)) << "Enter on OK";
        },
        ran);
    EXPECT_EQ(RunDocumentDialog(DocDialog::Preview), DialogResult::Ok);
    EXPECT_TRUE(*ran);
    // One stop per radio group; the men's choices are hidden for a women's
    // print, and the pages panel is folded away.
    const std::vector<int> expected = {CDualPrintDlg::IDC_FEMALE_FIRST, CDualPrintDlg::IDC_START,
                                       CDualPrintDlg::IDC_SCALING, wxID_OK, wxID_CANCEL, CDualPrintDlg::IDC_RESET,
                                       CDualPrintDlg::IDC_LAYOUT, CDualPrintDlg::FemaleRadioIds[0]};
    EXPECT_EQ(round, expected);
    EXPECT_EQ(StartAfterRun, 1) << "the start value typed";
    if (wxPreviewFrame* preview = OpenPreview()) {
        EXPECT_TRUE(WaitActive(preview));
        Escape();
        EXPECT_TRUE(WaitUntil([] { return OpenPreview() == nullptr; }));
    } else {
        ADD_FAILURE() << "no preview";
    }

    // Esc in the layout dialog ends the job: no preview, nothing kept.
    go();
    auto again = std::make_shared<bool>(false);
    WhenOpen<CDualPrintDlg>(
        [&](CDualPrintDlg& d) {
            ExpectOnTopOf(d, *m_frame);
            ASSERT_TRUE(TabTo(CDualPrintDlg::IDC_START));
            Retype("3");
            Escape();
            EXPECT_TRUE(Closed(d));
        },
        again);
    EXPECT_EQ(RunDocumentDialog(DocDialog::Preview), DialogResult::Cancel);
    EXPECT_TRUE(*again);
    EXPECT_EQ(StartAfterRun, 1);
    EXPECT_EQ(OpenPreview(), nullptr);
    EXPECT_TRUE(m_prompter.Texts().empty());
}

// The preview from the keyboard: it opens with the page holding the keys;
// Ctrl+Page Down and Up, Ctrl+End and Home turn the pages, + and - zoom,
// Enter prints (the printer dialog comes up; Esc gives it up), Tab reaches
// the buttons of its bar and Esc closes it.
TEST_F(PrintKeysTest, PreviewPagedZoomedPrintedAndClosedFromTheKeyboard)
{
    ASSERT_TRUE(WindowManagerRunning());
    RunResultsMeet(160);
    m_prompter.Expect(297, Answer::No);     // the FontWizard keeps the pitch
    WhenOpen<CPrintDlg>([this](CPrintDlg& d) {
        ExpectOnTopOf(d, *m_frame);
        ASSERT_TRUE(TabTo(wxID_OK));
        Enter();
        EXPECT_TRUE(Closed(d, wxID_OK));
    });
    ASSERT_EQ(RunDocumentDialog(DocDialog::Preview), DialogResult::Ok);
    wxPreviewFrame* frame = OpenPreview();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(WaitActive(frame)) << "the preview has the keyboard";
    wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
    ASSERT_NE(preview, nullptr);
    WaitUntil([&] { return preview->GetMaxPage() >= 3; });
    ASSERT_GE(preview->GetMaxPage(), 3);
    EXPECT_EQ(Focused(), preview->GetCanvas()) << "the page holds the keys";
    EXPECT_EQ(preview->GetCurrentPage(), 1);
    Press(WXK_PAGEDOWN, wxMOD_CONTROL);
    EXPECT_TRUE(WaitUntil([&] { return preview->GetCurrentPage() == 2; })) << "Ctrl+Page Down";
    Press(WXK_END, wxMOD_CONTROL);
    EXPECT_TRUE(WaitUntil([&] { return preview->GetCurrentPage() == preview->GetMaxPage(); })) << "Ctrl+End";
    Press(WXK_PAGEUP, wxMOD_CONTROL);
    EXPECT_TRUE(WaitUntil([&] { return preview->GetCurrentPage() == preview->GetMaxPage() - 1; }))
        << "Ctrl+Page Up";
    Press(WXK_HOME, wxMOD_CONTROL);
    EXPECT_TRUE(WaitUntil([&] { return preview->GetCurrentPage() == 1; })) << "Ctrl+Home";
    const int zoom = preview->GetZoom();
    Type("+");
    EXPECT_TRUE(WaitUntil([&] { return preview->GetZoom() > zoom; })) << "+ zooms in";
    Type("-");
    EXPECT_TRUE(WaitUntil([&] { return preview->GetZoom() == zoom; })) << "- zooms out";
    EXPECT_EQ(ActiveTopLevel(), frame);

    // Tab from the page goes round the bar's buttons and back. Each button
    // reached has a name a screen reader says: those that show only a
    // picture had none.
    std::vector<int> round;
    for (int i = 0; i < 20; ++i) {
        Tab();
        round.push_back(FocusedId());
        if (Focused() == preview->GetCanvas())
            break;
        if (auto* button = dynamic_cast<wxAnyButton*>(Focused())) {
            EXPECT_FALSE(AccessibleName(*button).empty()) << "button " << button->GetId() << " has no name";
        }
    }
    // Previous is passed over on page 1.
    const std::vector<int> expected = {wxID_PREVIEW_PRINT, wxID_PREVIEW_FIRST, wxID_PREVIEW_GOTO, wxID_PREVIEW_NEXT,
                                       wxID_PREVIEW_LAST, wxID_PREVIEW_ZOOM_OUT, wxID_PREVIEW_ZOOM, wxID_PREVIEW_ZOOM_IN,
                                       wxID_PREVIEW_CLOSE, preview->GetCanvas()->GetId()};
    EXPECT_EQ(round, expected);
    EXPECT_EQ(Focused(), preview->GetCanvas());

    // Enter prints: the printer dialog comes up over the preview (a window
    // of the toolkit's, not of wx) and Esc gives it up.
    struct CPrinterDialogAnswer : wxTimer {
        wxWindow* preview = nullptr;
        bool seen = false;
        void Notify() override
        {
            const unsigned long active = ActiveWindowId();
            if (active == 0 || active == XidOf(preview) || ActiveTopLevel())
                return;
            seen = true;
            Stop();
            wxUIActionSimulator().Char(WXK_ESCAPE);
        }
    } answer;
    answer.preview = frame;
    answer.Start(100);
    Enter();
    EXPECT_TRUE(WaitUntil([&] { return answer.seen; }, 15)) << "Enter opened the printer dialog";
    answer.Stop();
    EXPECT_TRUE(WaitActive(frame)) << "the preview has the keyboard again";
    EXPECT_EQ(Focused(), preview->GetCanvas());
    EXPECT_EQ(OpenPreview(), frame);

    Escape();
    EXPECT_TRUE(WaitUntil([] { return OpenPreview() == nullptr; })) << "Esc closes the preview";
    EXPECT_EQ(ActiveTopLevel(), m_frame) << "the keyboard back in the main window";
}

// The bracket layout dialog and the preview window in English and French:
// the preview's bar speaks the operator's language (a French preview showed
// the framework's English "Close"); pictures of both when QV_SCREENSHOT_DIR
// names a folder.
TEST_F(PrintKeysTest, LayoutDialogAndPreviewWindowInBothLanguages)
{
    const bool pictures = std::getenv("QV_SCREENSHOT_DIR") != nullptr;
    DualsMeet();
    for (int language : {0, 1}) {
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = ReportLanguage = language;
        HubPrintSettings().Language = language;
        // A French program's first bracket: set here rather than in the
        // print dialog, the language alone would keep the English layout.
        SavedDualLayout = DualLayoutMemory{};
        const std::string suffix = language ? "-fr.png" : "-en.png";
        WhenOpen<CPrintDlg>([](CPrintDlg& d) { PressButton(d, wxID_OK); });
        WhenOpen<CDualPrintDlg>([&](CDualPrintDlg& d) {
            WaitActive(&d);
            if (pictures) {
                EXPECT_TRUE(Screenshot(d, "dual-print-layout" + suffix));
            }
            PressButton(d, wxID_OK);
        });
        ASSERT_EQ(RunDocumentDialog(DocDialog::Preview), DialogResult::Ok);
        wxPreviewFrame* preview = OpenPreview();
        ASSERT_NE(preview, nullptr);
        WaitActive(preview);
        if (pictures) {
            EXPECT_TRUE(Screenshot(*preview, "preview-window" + suffix));
        }
        EXPECT_EQ(preview->FindWindow(wxID_PREVIEW_CLOSE)->GetLabel(), language ? "&Fermer" : "&Close");
        // The picture buttons' names, in the operator's language.
        const struct {
            int id;
            const char* names[2];
        } kNamed[] = {
            {wxID_PREVIEW_PRINT, {"Print", "Imprimer"}},
            {wxID_PREVIEW_FIRST, {"First page", "Premi\u00e8re page"}},
            {wxID_PREVIEW_PREVIOUS, {"Previous page", "Page pr\u00e9c\u00e9dente"}},
            {wxID_PREVIEW_NEXT, {"Next page", "Page suivante"}},
            {wxID_PREVIEW_LAST, {"Last page", "Derni\u00e8re page"}},
            {wxID_PREVIEW_ZOOM_OUT, {"Zoom Out", "Zoom arri\u00e8re"}},
            {wxID_PREVIEW_ZOOM_IN, {"Zoom In", "Zoom avant"}},
        };
        for (const auto& n : kNamed)
            if (wxWindow* button = preview->FindWindow(n.id)) {
                EXPECT_EQ(AccessibleName(*button).utf8_string(), n.names[language]);
            }
        EXPECT_TRUE(WaitUntil([&] {
            return preview->GetStatusBar() &&
                   preview->GetStatusBar()->GetStatusText() == (language ? "Page 1 sur 1" : "Page 1 of 1");
        })) << preview->GetStatusBar()->GetStatusText().utf8_str();
        preview->Close(true);
        WaitUntil([] { return OpenPreview() == nullptr; });
    }
    ReleaseFrenchLibrary();
}

} // namespace
