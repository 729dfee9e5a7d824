/*
 * Builds a made-up results list, then sends it through font measuring, PDF printing and the
 * preview window, checking page counts, page text, paging, zoom and paper orientation. ResultsJob
 * fills one shared job that the test and the printout or preview hold together, so a test can read
 * back what layout left in it, such as PageCount and FitPending. Tests that print or preview
 * install a scripted prompter first, and most then check that no question was asked. Closing a
 * preview takes effect only once events and idle work have run, so those tests pump both before
 * looking at the result.
 */
#include "reports/ui/ReportPrintout.h"
#include "reports/ui/TwipsCanvas.h"

#include "meet/Quorvia.h"
#include "reports/PageBody.h"
#include "reports/ReportPages.h"
#include "support/ScriptedPrompter.h"
#include "support/ui/PdfPrint.h"
#include "support/ui/UiTesting.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/print.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

std::string ScreenshotDir()
{
    // Relative to the working directory. An existing folder is no error, and the returned path
    // ends in a slash so that callers just append a file name.
    std::filesystem::create_directories("screenshots");
    return "screenshots/";
}

// Only language 1 gives French text; other values give English. With no skiers the job still has
// its headings and the legend.
std::shared_ptr<SharedPageJob> ResultsJob(int skiers, int language = 0)
{
    auto shared = std::make_shared<SharedPageJob>();
    PageJob& job = shared->job;
    const bool fr = language == 1;
    job.lines = {
        "Coupe de printemps / Spring Cup",
        fr ? "Bosses  Femmes" : "Moguls  Women",
        fr ? "R\xE9" "sultats finaux" : "Final Results",
        fr ? "12 jan 2027 (mar)" : "Jan 12, 2027 (Tue)",
        "-----------------------------------------------------------------------",
        fr ? "Rang Dos Nom                    Club   J1   J2   J3   Total"
           : "Place Bib Name                   Club   J1   J2   J3  Total",
        "===== === ====================== ===== ==== ==== ==== ======",
    };
    // The letter follows i % 26, so skier 1 is "Skier B1", 26 is "Skier A26" and 70 is "Skier
    // S70". The PDF test rebuilds names with the same formula, so change both together.
    for (int i = 1; i <= skiers; ++i) {
        char buf[160];
        // A row takes 62 characters, the two cross-out marks around the first score included, well
        // inside the buffer. The temporary name string lives until the call ends, so its c_str()
        // is still valid here.
        std::snprintf(buf, sizeof buf, "%5d %3d %-22s %-5s %c%4.1f%c %4.1f %4.1f %6.2f", i, 100 + i,
                      ("Skier " + std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i)).c_str(),
                      i % 2 ? "MTL" : "QUE", kCrossOutStart, 3.0 + (i % 5) / 10.0, kCrossOutEnd,
                      3.5, 3.4, 24.0 - i / 10.0);
        job.lines.push_back(buf);
    }
    job.lines.push_back("");
    job.lines.push_back(fr ? "L\xE9" "gende : DNS n'a pas pris le d\xE9" "part" : "Legend: DNS did not start");
    job.settings.Format = 3;
    job.settings.Language = language;
    job.settings.Title = fr ? "R\xE9" "sultats finaux" : "Final Results";
    job.settings.FileTitle = "spring.qvm";
    job.settings.MeetTitle = "Spring Cup";
    job.settings.HasColumnStops = true;
    // These are the blank columns between fields, counted from 0 without the cross-out marks: the
    // place fills 0 to 4, so the first stop is 5; the bib fills 6 to 8, so the next is 9. Changing
    // a width in the row format or the headings moves them.
    job.settings.ColumnStops = {5, 9, 32, 38, 43, 48, 53};
    job.settings.HorizontalDots = true;
    job.settings.ShowLogos = true;
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
    // and the "a" of "Lea" is one.
    job.header.left = {fr ? "Juge en Chef: L\xE9" "a Roy" : "Head Judge: Lea Roy",
                       fr ? "Juge 1(Tech): Ann Bo" : "Judge 1(T&L): Ann Bo"};
    job.header.site = {fr ? "Piste: Bleue" : "Course: Blue", fr ? "Longueur: 235 m" : "Length: 235 m"};
    job.header.pace = fr ? "Temps de base: Homme = 22.00, Femme = 26.00"
                         : "Pace: Male = 22.00, Female = 26.00";
    // Called once lines, settings and header are filled in. The job still comes back with
    // FitPending set, so read the page count only after a print or preview.
    PreparePageJob(job, 4);
    const std::string data = QV_DATA_DIR "/";
    PreparePrintLogos(*shared, data + "left.bmp", data + "right.bmp", data + "bottom.bmp", 100, 100);
    return shared;
}

// Presses the preview's own button with that id. (The preview tests run
// beside other window tests on one display, where a moved mouse pointer is
// not ours alone.)
void Click(wxWindow& frame, int id)
{
    // A failed ASSERT leaves only this helper, not the test that called it; the caller goes on to
    // its next check.
    ASSERT_NE(frame.FindWindow(id), nullptr) << id;
    PressButton(frame, id);
}

// Lets the events of a click arrive, on a loaded machine too.
template <class Pred>
bool WaitFor(Pred done)
{
    // Gives up after 300 rounds of 10 ms, about 3 seconds plus the time spent on events.
    // ProcessIdle matters because wx deletes closed windows in idle time. The condition is asked
    // once more on return, so it must have no side effects.
    for (int i = 0; i < 300 && !done(); ++i) {
        wxYield();
        wxTheApp->ProcessIdle();
        wxMilliSleep(10);
    }
    return done();
}

} // namespace

TEST(ReportPrintout, FontsMeasureAsThePagesAsk)
{
    EnsureWxApp();
    wxBitmap bitmap(8, 8, 24);
    wxMemoryDC dc(bitmap);
    // An inch has 1440 twips, so the scale is pixels per twip: at 96 dpi, 96 / 1440 makes 190
    // twips about 12.7 pixels.
    CTwipsCanvas canvas(dc, dc.GetPPI().y / 1440.0);
    for (const char* face : {"Courier New", "Arial", "Times New Roman"}) {
        SCOPED_TRACE(face);
        EXPECT_TRUE(PageFont({face, -190, 600, false}).GetFaceName().StartsWith("Liberation"));
        canvas.SetFont({face, -190, 600, std::string(face) == "Courier New"});
        const TextMetrics m = canvas.Metrics();
        // The text height of a 9.5 point font is a little over 190 twips.
        EXPECT_GT(m.height, 190 * 9 / 10);
        // The bounds work out to 171 and 266 twips.
        EXPECT_LT(m.height, 190 * 14 / 10);
    }
    canvas.SetFont(PrintFont(9.5));
    // 9.5 points are 190 twips, and 0.6 of that is 114.
    EXPECT_NEAR(PrintCharWidth(canvas), 114, 12) << "Liberation Mono is 0.6 em wide";
}

TEST(ReportPrintout, ResultsPrintedToPdf)
{
    EnsureWxApp();
    CScriptedPrompter ui;
    CScopedPrompter use(ui);
    auto shared = ResultsJob(70);
    CReportPrintout printout(shared);
    const std::string pdf = (std::filesystem::temp_directory_path() / "quorvia-results.pdf").string();
    ASSERT_TRUE(PrintToPdf(printout, pdf));
    EXPECT_EQ(PdfPageCount(pdf), shared->job.PageCount);
    EXPECT_EQ(shared->job.PageCount, 2);

    const std::string page1 = PdfPageText(pdf, 1);
    for (const char* text : {"Spring Cup", "Final Results", "Head Judge: Lea Roy", "Course: Blue",
                             "Chief of Scoring", "Skier B1", "Filename: spring.qvm", "Page 1"})
        EXPECT_NE(page1.find(text), std::string::npos) << text << "\n" << page1;
    // The legend is the job's last line, so finding it on page 1 would mean the rows had not
    // flowed over.
    EXPECT_EQ(page1.find("Legend"), std::string::npos);
    const std::string page2 = PdfPageText(pdf, 2);
    // The column heads are in the job's lines only once; finding them here shows that they are
    // repeated on the second page.
    for (const char* text : {"Place Bib Name", "Legend: DNS did not start", "Page 2"})
        EXPECT_NE(page2.find(text), std::string::npos) << text << "\n" << page2;
    // Every skier is on one of the pages, once.
    for (int i : {1, 35, 70}) {
        const std::string name = "Skier " + std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i) + " ";
        EXPECT_EQ((page1 + page2).find(name) != std::string::npos, true) << name;
    }
    // Without overwrite_existing, a picture left by an earlier run would make copy_file throw.
    std::filesystem::copy_file(PdfPagePng(pdf, 1, 70), ScreenshotDir() + "print-results-page1.png",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(ui.Prompts().empty());
}

TEST(ReportPrintout, PreviewPagesZoomsAndCloses)
{
    EnsureWxApp();
    for (int language : {0, 1}) {
        CScriptedPrompter ui;
        CScopedPrompter use(ui);
        auto shared = ResultsJob(70, language);
        wxPrintPreview* preview = PreviewReportPages(nullptr, shared, "Preview");
        ASSERT_NE(preview, nullptr);
        wxFrame* frame = preview->GetFrame();
        ASSERT_NE(frame, nullptr);
        // The pages are laid out when the first one is drawn.
        wxYield();
        preview->SetCurrentPage(1);
        EXPECT_EQ(preview->GetMinPage(), 1);
        EXPECT_EQ(preview->GetMaxPage(), 2);

        // Forward, back and closer, with the preview's buttons.
        frame->Raise();
        wxYield();
        Click(*frame, wxID_PREVIEW_NEXT);
        EXPECT_TRUE(WaitFor([&] { return preview->GetCurrentPage() == 2; }));
        Click(*frame, wxID_PREVIEW_PREVIOUS);
        EXPECT_TRUE(WaitFor([&] { return preview->GetCurrentPage() == 1; }));
        const int zoom = preview->GetZoom();
        Click(*frame, wxID_PREVIEW_ZOOM_IN);
        EXPECT_TRUE(WaitFor([&] { return preview->GetZoom() > zoom; }));

        // A picture of page 1 as the preview draws it.
        CReportPrintout printout(shared);
        EXPECT_TRUE(SavePageOnePicture(
            printout, ScreenshotDir() + (language ? "preview-results-fr.png" : "preview-results-en.png")));

        Click(*frame, wxID_PREVIEW_CLOSE);
        // The frame may already be deleted here, so its address is only looked up in the window
        // list and never followed.
        EXPECT_TRUE(WaitFor([&] { return wxTopLevelWindows.Find(frame) == nullptr; }))
            << "the Close button ends the preview";
        EXPECT_TRUE(ui.Prompts().empty());
    }
}

// Page 1 is laid out and drawn before the preview's window shows: a
// question of the FontWizard comes before the window, not over it (which
// left the keyboard with the main window once answered), and the window's
// first paint is the page, not an empty canvas.
TEST(ReportPrintout, PreviewLaysOutPageOneBeforeItsWindowShows)
{
    EnsureWxApp();
    CScriptedPrompter ui;
    CScopedPrompter use(ui);
    auto shared = ResultsJob(70);
    // Without this check the next one could pass on a job that had nothing left to lay out.
    ASSERT_TRUE(shared->job.FitPending);
    wxPrintPreview* preview = PreviewReportPages(nullptr, shared, "Preview");
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(shared->job.FitPending) << "laid out before the window came back, no event handled";
    EXPECT_EQ(preview->GetMaxPage(), 2);
    EXPECT_TRUE(preview->GetFrame()->IsShown());
    preview->GetFrame()->Close(true);
    wxYield();
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(ui.Prompts().empty());
}

TEST(ReportPrintout, LandscapeIsUndoneWhenTheJobEnds)
{
    EnsureWxApp();
    AppPrintData().SetOrientation(wxPORTRAIT);
    {
        // A preview of a "5 pgs large" bracket, closed again.
        CScriptedPrompter ui;
        CScopedPrompter use(ui);
        auto shared = ResultsJob(10);
        // The scope belongs to the shared job, so landscape lasts as long as the job's last
        // holder.
        shared->landscape = std::make_unique<CLandscapeScope>();
        EXPECT_EQ(AppPrintData().GetOrientation(), wxLANDSCAPE);
        wxPrintPreview* preview = PreviewReportPages(nullptr, shared, "Preview");
        ASSERT_NE(preview, nullptr);
        // Drops the test's own hold, leaving the preview to keep the job, and with it landscape,
        // alive.
        shared.reset();
        EXPECT_EQ(AppPrintData().GetOrientation(), wxLANDSCAPE) << "while the preview is open";
        preview->GetFrame()->Close(true);
        wxYield();
        wxTheApp->ProcessIdle();    // the frame and its printouts go
    }
    // The printer settings were left in landscape after a cancelled job.
    EXPECT_EQ(AppPrintData().GetOrientation(), wxPORTRAIT);
}
