// Print and Print Preview from the print dialog to the pages: a small meet's
// run results and a dual bracket through the print job, the layout dialog
// and the printout, read back from a PDF, and the preview window the
// commands open.

#include "reports/ui/PrintCommands.h"

#include "document/Document.h"
#include "meet/DualOrder.h"
#include "meet/Quorvia.h"
#include "platform/ProgramSettings.h"
#include "reports/PrintJob.h"
#include "reports/ReportLines.h"
#include "reports/ReportPages.h"
#include "reports/ui/DualPrintDlg.h"
#include "reports/ui/PrintDlg.h"
#include "reports/ui/ReportPrintout.h"
#include "scoring/DualBracket.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/Recalc.h"
#include "support/MeetFixture.h"
#include "support/ui/PdfPrint.h"
#include "support/ui/UiTesting.h"
#include "support/ui/UserSteps.h"
#include "setup/ui/SetupKeysTesting.h"

#include <wx/frame.h>
#include <wx/print.h>
#include <wx/timer.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>
#include <filesystem>
#include <memory>

namespace {

class PrintCommandsTest : public MeetFixture {
protected:
    PrintCommandsTest()
    {
        EnsureWxApp();
        FillPlacePointsTable();
        ClearDualFinalists();
        ResetPrintDialogMemory();
        ResetHubPrintSettings();
        SavedDualLayout = DualLayoutMemory{};
        SimplePrinting = false;
        MeetTitle = "Winter Cup";
        MeetLocation = "Lake Placid";
        RulesLetter = 'A';
        MeetRand = 417;
        InstallPrintCommands([] { return std::string("cup.qvm"); });
    }
    ~PrintCommandsTest() override
    {
        for (DocDialog which : {DocDialog::Print, DocDialog::Preview, DocDialog::FastPrint, DocDialog::FastView})
            RegisterDocumentDialog(which, {});
        SimplePrinting = true;
        ReportLanguage = 0;
        ResetPrintDialogMemory();
        ResetHubPrintSettings();
        SavedDualLayout = DualLayoutMemory{};
        ClearReportLines();
        MalesFirst = StartAfterRun = 0;
    }

    // Aerials run 1: three women and two men, Cal's code too long for its
    // column.
    int RunResultsMeet()
    {
        const int ev = AddTestEvent(KindAerials, 3);
        MeetEvents[size_t(ev)].Title = "Aerials";
        struct Who { const char* name; int bib; char sex; double mark; };
        const Who who[] = {{"Alpine, Ann", 1, 'F', 5.0}, {"Brook, Bea", 2, 'F', 6.5}, {"Edge, Eve", 5, 'F', 4.0},
                           {"Crest, Cal", 3, 'M', 7.0}, {"Drift, Dan", 4, 'M', 6.0}};
        const int flip = InternJumpCode("bF");
        for (const Who& w : who) {
            Entrant& e = AddTestEntrant(w.name, w.bib, w.sex);
            e.Location = "Aspen";
            RegisterTestEntrant(e, ev);
            RunScore& rs = *e.ScoreAt(ev, 0);
            rs.Order = w.bib;
            rs.JudgeValues = {w.mark, w.mark, w.mark, -1, -1, -1, -1};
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

    // A dual moguls day of 16 women, drawn on pages.
    int DualsMeet()
    {
        const int ev = AddTestEvent(KindDuals, 5);
        MeetEvents[size_t(ev)].Title = "Dual Moguls";
        MeetEvents[size_t(ev)].RunoffF = 0;
        const char* names[] = {"ROY,Lea", "BO,Ann", "LEE,Kim", "DION,Eve"};
        for (int k = 0; k < 16; ++k) {
            Entrant& e = AddTestEntrant(std::string(names[k % 4]) + std::to_string(k / 4 + 1), k + 1, 'F');
            RegisterTestEntrant(e, ev);
            e.HeatOrSeed[size_t(ev)] = k + 1;
            e.ScoreAt(ev, 0)->Order = k + 1;
        }
        PrintSettings& s = HubPrintSettings();
        s.Event = ev;
        s.Format = FormatDetailed;
        s.Order = OrderRunorder;
        s.Sex = 0;
        s.Title = "Bracket";
        return ev;
    }

    // Answers the bracket layout once it is up. A timer, not a chain of
    // pending calls: those would all run down while the print dialog's loop
    // ends, before the layout dialog opens.
    struct CLayoutAnswer : wxTimer {
        void Notify() override
        {
            CDualPrintDlg* l = RunningModal<CDualPrintDlg>();
            if (!l)
                return;
            Stop();
            PressButton(*l, wxID_OK);
            if (l->IsModal()) {
                ADD_FAILURE() << "the bracket layout refused its OK";
                l->EndModal(wxID_CANCEL);
            }
        }
    };
    std::unique_ptr<CLayoutAnswer> m_layoutAnswer;

    // Go in the print dialog (and OK in the bracket layout when it comes).
    void AnswerGo(bool dualLayout)
    {
        if (dualLayout) {
            m_layoutAnswer = std::make_unique<CLayoutAnswer>();
            m_layoutAnswer->Start(20);
        }
        WhenModal<CPrintDlg>([](CPrintDlg& d) { PressButton(d, wxID_OK); });
    }

    // The job through the program's own dialogs, then its pages in a PDF.
    std::shared_ptr<SharedPageJob> PrintedToPdf(bool dualLayout, const std::string& pdf)
    {
        AnswerGo(dualLayout);
        CWxPrintJobDialogs dialogs(nullptr);
        auto shared = std::make_shared<SharedPageJob>();
        if (!PreparePrintJob(HubPrintSettings(), false, false, dialogs))
            return nullptr;
        BuildPageJob(shared->job, HubPrintSettings(), "cup.qvm");
        CReportPrintout printout(shared);
        if (!PrintToPdf(printout, pdf))
            return nullptr;
        return shared;
    }

    static wxPreviewFrame* OpenPreview()
    {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* f = dynamic_cast<wxPreviewFrame*>(w); f && f->IsShown())
                return f;
        return nullptr;
    }

    static void ClosePreview(wxPreviewFrame* frame)
    {
        frame->Close(true);
        for (int i = 0; i < 50 && OpenPreview(); ++i) {
            wxYield();
            wxTheApp->ProcessIdle();
        }
    }

    // Page 1 of the report in the buffer, drawn as the preview draws it.
    static void PagePicture(const std::string& name)
    {
        auto shared = std::make_shared<SharedPageJob>();
        BuildPageJob(shared->job, HubPrintSettings(), "cup.qvm");
        CReportPrintout printout(shared);
        EXPECT_TRUE(SavePageOnePicture(printout, Screenshots() + name));
    }

    // A PDF of this process's own, so that two test runs never share one.
    static std::string PdfPath(const std::string& name)
    {
        return (std::filesystem::temp_directory_path() /
                ("quorvia-" + std::to_string(::getpid()) + "-" + name + ".pdf")).string();
    }

    static std::string Screenshots()
    {
        std::filesystem::create_directories("screenshots");
        return "screenshots/";
    }
};

TEST_F(PrintCommandsTest, RunResultsPrintedShowThePlacesOfEachSex)
{
    RunResultsMeet();
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        ReportLanguage = language;
        HubPrintSettings().Language = language;
        // The print title is the operator's own text: a French operator
        // types a French one.
        HubPrintSettings().Title = language ? "Officiel" : "Official";
        const std::string pdf = PdfPath(language ? "run-fr" : "run-en");
        auto shared = PrintedToPdf(false, pdf);
        ASSERT_NE(shared, nullptr) << ReportLineCount;
        EXPECT_EQ(PdfPageCount(pdf), 1);
        const std::string text = PdfPageText(pdf, 1);
        for (const char* t : {"Winter Cup", language ? "Officiel" : "Official",
                              language ? "Nom de fichier: cup.qvm" : "Filename: cup.qvm",
                              "Page 1"})
            EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
        // Each sex is placed from 1, best first: Bea, Ann, Eve; Cal, Dan.
        const auto row = [&](int place, int bib, const char* name) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%3d%4d %s", place, bib, name);
            return text.find(buf);
        };
        const size_t bea = row(1, 2, "Brook, Bea"), ann = row(2, 1, "Alpine, Ann"), eve = row(3, 5, "Edge, Eve");
        const size_t cal = row(1, 3, "Crest, Cal"), dan = row(2, 4, "Drift, Dan");
        for (size_t at : {bea, ann, eve, cal, dan})
            ASSERT_NE(at, std::string::npos) << text;
        EXPECT_LT(bea, ann);
        EXPECT_LT(ann, eve);
        EXPECT_LT(eve, cal);
        EXPECT_LT(cal, dan);
        const std::string png = PdfPagePng(pdf, 1, 70);
        std::filesystem::copy_file(png, Screenshots() + (language ? "print-run-results-fr.png" : "print-run-results-en.png"),
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(png);
        std::filesystem::remove(pdf);
    }
}

TEST_F(PrintCommandsTest, ADualBracketIsDrawnFromTheLayoutDialog)
{
    DualsMeet();
    const std::string pdf = PdfPath("job-dual");
    auto shared = PrintedToPdf(true, pdf);
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->job.DualLayout);
    EXPECT_EQ(PdfPageCount(pdf), shared->job.PageCount);
    const std::string text = PdfPageText(pdf, 1);
    for (const char* t : {"Winter Cup", "ROY,Lea1(1)", "DION,Eve4(16)", "Qv 27.01, Rand=417", "Page 1"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    const std::string png = PdfPagePng(pdf, 1, 70);
    std::filesystem::copy_file(png, Screenshots() + "print-dual-job.png",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(png);
    std::filesystem::remove(pdf);
}

TEST_F(PrintCommandsTest, PreviewOpensThePagesOfTheReportAndMarksNothing)
{
    const int ev = RunResultsMeet();
    // "Changes only": a preview lists the runs but marks none printed.
    HubPrintSettings().Option1 = true;
    Option1ByFormat[FormatRunResults] = 1;
    AnswerGo(false);
    EXPECT_EQ(RunDocumentDialog(DocDialog::Preview), DialogResult::Ok);
    wxPreviewFrame* frame = OpenPreview();
    ASSERT_NE(frame, nullptr);
    wxYield();
    EXPECT_GT(ReportLineCount, 10);
    for (int i = 0; i < EntrantCount; ++i)
        EXPECT_EQ(EntrantTable[size_t(i)]->ScoreAt(ev, 0)->Reported, 0);
    ClosePreview(frame);
    EXPECT_EQ(OpenPreview(), nullptr);

    // Cancel in the print dialog: no preview.
    WhenModal<CPrintDlg>([](CPrintDlg& d) { PressButton(d, wxID_CANCEL); });
    EXPECT_EQ(RunDocumentDialog(DocDialog::Preview), DialogResult::Cancel);
    EXPECT_EQ(OpenPreview(), nullptr);
    EXPECT_TRUE(m_prompter.Texts().empty());
}

// The preview comes up over the main window with the keyboard, so that Esc
// closes it: it used to open at the screen's corner while the keys still
// went to the main window behind it.
TEST_F(PrintCommandsTest, PreviewOpensOverTheMainWindowWithTheKeyboardAndEscClosesIt)
{
    ASSERT_TRUE(WindowManagerRunning());
    wxFrame* main = OpenWorkWindow();
    RunResultsMeet();
    AnswerGo(false);
    EXPECT_EQ(RunDocumentDialog(DocDialog::Preview), DialogResult::Ok);
    wxPreviewFrame* frame = OpenPreview();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(WaitActive(frame)) << "the preview has the keyboard";
    Settle(150);
    const wxRect screen = wxGetClientDisplayRect();
    EXPECT_TRUE(screen.Contains(frame->GetScreenRect())) << "all of it on the screen";
    EXPECT_TRUE(frame->GetScreenRect().Contains(main->GetScreenRect().GetPosition() + main->GetSize() / 2))
        << "over the main window";
    Escape();
    EXPECT_TRUE(WaitUntil([] { return OpenPreview() == nullptr; })) << "Esc closes the preview";
    if (wxPreviewFrame* left = OpenPreview())
        ClosePreview(left);
    CloseWorkWindow(main);
}

TEST_F(PrintCommandsTest, FastPrintOpensWithItsPresetsAndFastViewWithout)
{
    RunResultsMeet();
    CurrentRun = 0;
    // Fast View: the ordinary print dialog, then the preview.
    int fastDialogs = 0;
    WhenModal<CPrintDlg>([&fastDialogs](CPrintDlg& d) {
        fastDialogs += d.Model().FastPrint;
        PressButton(d, wxID_OK);
    });
    EXPECT_EQ(RunDocumentDialog(DocDialog::FastView, 1), DialogResult::Ok);
    wxPreviewFrame* frame = OpenPreview();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(fastDialogs, 0);
    EXPECT_EQ(HubPrintSettings().Title, "Official");
    ClosePreview(frame);

    // Fast Print: the presets of the unofficial run results of the men. The
    // system's print dialog is not ours to answer here: the job is stopped
    // in ours, after the presets are seen.
    CPrintDialogModel seen;
    WhenModal<CPrintDlg>([&seen](CPrintDlg& d) {
        seen = d.Model();
        PressButton(d, wxID_CANCEL);
    });
    EXPECT_EQ(RunDocumentDialog(DocDialog::FastPrint, 1), DialogResult::Cancel);
    EXPECT_EQ(seen.FastPrint, 1);
    EXPECT_EQ(seen.Sex, 1);
    EXPECT_EQ(seen.Format, FormatRunResults);
    EXPECT_EQ(seen.Title, "Unofficial");
    EXPECT_EQ(HubPrintSettings().FastPrint, 0) << "the flag lasts one command";
    EXPECT_EQ(HubPrintSettings().Title, "Official") << "a cancelled print keeps the settings";
}

TEST_F(PrintCommandsTest, ScreenshotsOfPreviewPages)
{
    // The preview's own drawing of page 1: results, a start list and a drawn
    // bracket, in English and French.
    RunResultsMeet();
    for (int language : {0, 1}) {
        ReportLanguage = language;
        HubPrintSettings().Language = language;
        HubPrintSettings().Title = language ? "Officiel" : "Official";
        for (int format : {FormatRunResults, FormatRegistration}) {
            HubPrintSettings().Format = format;
            HubPrintSettings().Order = format == FormatRunResults ? OrderScores : OrderRunorder;
            AnswerGo(false);
            ASSERT_EQ(RunDocumentDialog(DocDialog::Preview), DialogResult::Ok);
            wxPreviewFrame* frame = OpenPreview();
            ASSERT_NE(frame, nullptr);
            const std::string name = std::string("preview-job-") +
                                     (format == FormatRunResults ? "results" : "start-list") +
                                     (language ? "-fr" : "-en") + ".png";
            PagePicture(name);
            ClosePreview(frame);
        }
    }
}

TEST_F(PrintCommandsTest, PreviewOfADrawnBracket)
{
    DualsMeet();
    for (int language : {0, 1}) {
        ReportLanguage = language;
        HubPrintSettings().Language = language;
        // The language is set here, not in the print dialog, so the job
        // would keep the English layout's "Female": the French picture is
        // a French program's first bracket.
        SavedDualLayout = DualLayoutMemory{};
        AnswerGo(true);
        ASSERT_EQ(RunDocumentDialog(DocDialog::Preview), DialogResult::Ok);
        wxPreviewFrame* frame = OpenPreview();
        ASSERT_NE(frame, nullptr);
        EXPECT_GE(HubPrintSettings().DualPageTotal, 1);
        PagePicture(language ? "preview-job-dual-fr.png" : "preview-job-dual-en.png");
        ClosePreview(frame);
    }
}

} // namespace
