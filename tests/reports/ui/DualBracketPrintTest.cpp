// A dual bracket printed as a drawing, through the page layout, the ladder
// and the printout, to a PDF read back page by page.

#include "reports/DualLadder.h"
#include "reports/PrintDialogModel.h"
#include "reports/PrintJob.h"
#include "reports/PrintSettings.h"
#include "reports/DualLayout.h"
#include "reports/ReportPages.h"
#include "reports/ui/ReportPrintout.h"
#include "reports/ui/ScriptedPrintDialogs.h"

#include "meet/DualOrder.h"
#include "scoring/Recalc.h"
#include "scoring/DualBracket.h"
#include "support/MeetFixture.h"
#include "support/ui/PdfPrint.h"
#include "support/ui/UiTesting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>

namespace {

// Sets up a meet with one duals event as the current event. The layout memory and the order of the
// sexes are globals, so they are reset before and after each test, and no test inherits another's
// choice of pages.
class DualBracketPrintTest : public MeetFixture {
protected:
    DualBracketPrintTest()
    {
        // The wx application must exist before a printout or a device context is made.
        EnsureWxApp();
        FillPlacePointsTable();
        ClearDualFinalists();
        SavedDualLayout = DualLayoutMemory{};
        MalesFirst = 0;
        StartAfterRun = 0;
        m_event = AddTestEvent(KindDuals);
        MeetEvents[size_t(m_event)].Title = "Dual Moguls";
        SetCurrentEvent(m_event, "test", __LINE__);
    }
    ~DualBracketPrintTest() override
    {
        // The layout dialog's OK sets the order of the sexes for the meet.
        SavedDualLayout = DualLayoutMemory{};
        MalesFirst = 0;
        StartAfterRun = 0;
        // The test that prints in both languages ends with this at 1.
        ReportLanguage = 0;
    }

    // The eight names repeat with a group number, which keeps them distinct: k = 0 is "ROY,Lea1"
    // and k = 15 is "KING,Amy2". Bib, seed and first-round order are all k + 1, so the tests can
    // work out a label such as "KING,Amy2(16)" by hand.
    void AddSkiers(int count)
    {
        const char* names[] = {"ROY,Lea", "BO,Ann", "LEE,Kim", "DION,Eve", "GAUTHIER,Mia", "PARK,Sue",
                               "HALL,Zoe", "KING,Amy"};
        for (int k = 0; k < count; ++k) {
            Entrant& e = AddTestEntrant(std::string(names[k % 8]) + std::to_string(k / 8 + 1), k + 1, 'F');
            RegisterTestEntrant(e, m_event);
            e.HeatOrSeed[size_t(m_event)] = k + 1;
            e.ScoreAt(m_event, 0)->Order = k + 1;
        }
    }

    // The report and the page layout of the women's bracket, as the print
    // job makes them.
    std::shared_ptr<SharedPageJob> Job(int pageChoice)
    {
        // The steps depend on each other: the rounds are advanced before the bouts are computed,
        // the ladder needs the bouts, and the layout needs the number of rounds R that writing the
        // ladder returns.
        auto shared = std::make_shared<SharedPageJob>();
        PageJob& job = shared->job;
        DualAdvanceRounds('F');
        const MeetEvent& ev = MeetEvents[size_t(m_event)];
        const DualBoutTable bouts = ComputeDualBoutTable({ev.DualPairsF, ev.DualPairsM}, 0, 0);
        // Seven lines, so the '=' line has index 6, the number given to SplitDualPages and
        // ColumnHeaderLine below. The ladder is appended after it.
        job.lines = {"Spring Cup", "Dual Moguls  Women", "Bracket", "Jan 12, 2027",
                     "------------------------------", "Ladder", "=============================="};
        const int R = WriteDualLadder(job.lines, m_event, 'F', false, false, 0, bouts);
        // The page choice is not an argument of the model; it goes in through this global, which
        // must be set first.
        SavedDualLayout.PagesFemale = pageChoice;
        CDualLayoutModel model(job.dualEntries, {0, R, 0, 0, 0, 0}, 0, true);
        // EXPECT and not ASSERT, because this function returns a value.
        EXPECT_FALSE(model.Problem().has_value());
        job.PageCount = model.Apply();
        DualSplitShape shape;
        shape.rounds[0] = R;
        shape.pageChoice[0] = model.PageChoice(0);
        EXPECT_GT(SplitDualPages(job.dualEntries, job.lines, 6, 0, shape), 0);
        job.ColumnHeaderLine = 6;
        job.DualLayout = true;
        job.dual.sexes[0] = {R, ev.DualEntrantsF, 0};
        job.dual.bouts = bouts;
        job.dual.fontScaling = true;
        job.settings.DualBracket = true;
        job.settings.FileTitle = "duals.qvm";
        job.settings.MeetTitle = "Spring Cup";
        job.settings.MeetRand = 417;
        job.FitPending = true;
        return shared;
    }

    // Index into MeetEvents and into each entrant's per-event arrays.
    int m_event = 0;
};

} // namespace

TEST_F(DualBracketPrintTest, SixteenSkiersOnOnePage)
{
    AddSkiers(16);
    // Asks for three pages, yet a bracket of 16 is laid out on one.
    auto shared = Job(DualThreePages);
    EXPECT_EQ(shared->job.PageCount, 1);
    CReportPrintout printout(shared);
    const std::string pdf = (std::filesystem::temp_directory_path() / "quorvia-dual16.pdf").string();
    ASSERT_TRUE(PrintToPdf(printout, pdf));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const std::string text = PdfPageText(pdf, 1);
    // The first and the last seed stand for the whole bracket; the number after "Rand=" is the
    // MeetRand that Job() put in the settings.
    for (const char* t : {"Spring Cup", "Female", "ROY,Lea1(1)", "KING,Amy2(16)", "1st", "Qv 27.01, Rand=417", "Page 1"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    std::filesystem::create_directories("screenshots");
    // The picture is for looking at; no check reads it. Without overwrite_existing a second run
    // would throw, as the file is already there.
    std::filesystem::copy_file(PdfPagePng(pdf, 1, 70), "screenshots/print-dual-16.png",
                               std::filesystem::copy_options::overwrite_existing);
}

TEST_F(DualBracketPrintTest, SixtyFourSkiersInQuarters)
{
    AddSkiers(64);
    auto shared = Job(DualThreePages);
    EXPECT_EQ(shared->job.PageCount, 3) << "two quarters a page, then the semi-finals";
    CReportPrintout printout(shared);
    const std::string pdf = (std::filesystem::temp_directory_path() / "quorvia-dual64.pdf").string();
    ASSERT_TRUE(PrintToPdf(printout, pdf));
    EXPECT_EQ(PdfPageCount(pdf), 3);
    const std::string page1 = PdfPageText(pdf, 1);
    EXPECT_NE(page1.find("Road to Semi-Finals (5.1B)"), std::string::npos) << page1;
    EXPECT_NE(page1.find("ROY,Lea1(1)"), std::string::npos) << page1;
    // The last page holds the rounds that the quarter pages lead to.
    const std::string page3 = PdfPageText(pdf, 3);
    EXPECT_NE(page3.find("Semi-Finals"), std::string::npos) << page3;
    EXPECT_NE(page3.find("Won"), std::string::npos) << page3;
    std::filesystem::create_directories("screenshots");
    std::filesystem::copy_file(PdfPagePng(pdf, 1, 70), "screenshots/print-dual-64-page1.png",
                               std::filesystem::copy_options::overwrite_existing);
}

namespace {


} // namespace

// A 64-skier women's and a 16-skier men's bracket, written by the print job
// and printed through the printer itself (GTK's printer device context, the
// "Print to File" printer): every skier of each first round is on the
// paper, in both languages. The printer's context kept the colour of an
// ellipse's outline as its current one while cairo had put the transparent
// fill back, so that after the first bout number every name and line of a
// bracket part was drawn invisible: the paper showed each part's first pair
// and empty ellipses, while the preview showed the whole bracket.
TEST_F(DualBracketPrintTest, EveryFirstRoundSkierIsOnThePrintedPages)
{
    MeetTitle = "Spring Cup";
    MeetLocation = "Mont Blanc";
    MeetEvents[size_t(m_event)].RunoffF = MeetEvents[size_t(m_event)].RunoffM = 0;
    AddSkiers(64);
    std::vector<std::string> labels;
    // Runs before the men are added; their labels are pushed as each one is created.
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant& e = *EntrantTable[size_t(i)];
        labels.push_back(e.Name + "(" + std::to_string(e.HeatOrSeed[size_t(m_event)]) + ")");
    }
    // Bibs from 200 keep clear of the women's 1 to 64. Seeds and orders start again at 1, because
    // the men have a bracket of their own.
    for (int k = 0; k < 16; ++k) {
        Entrant& e = AddTestEntrant("MEN,Max" + std::to_string(k + 1), 200 + k, 'M');
        RegisterTestEntrant(e, m_event);
        e.HeatOrSeed[size_t(m_event)] = k + 1;
        e.ScoreAt(m_event, 0)->Order = k + 1;
        labels.push_back(e.Name + "(" + std::to_string(k + 1) + ")");
    }
    // Prompts without a scripted answer get Ok, so preparing the job does not stop on them.
    m_prompter.AnswerOthers(Answer::Ok);
    for (int language : {0, 1}) {
        SCOPED_TRACE(language ? "French" : "English");
        ReportLanguage = language;
        // Both memories are cleared inside the loop, so the French pass starts from the same state
        // as the English one and not from what that left behind.
        SavedDualLayout = DualLayoutMemory{};
        ResetPrintDialogMemory();
        PrintSettings settings;
        CChosenReportDialogs dialogs;
        dialogs.event = m_event;
        dialogs.language = language;
        ASSERT_TRUE(PreparePrintJob(settings, false, false, dialogs));
        ASSERT_EQ(settings.DualLayout, 1);
        auto shared = std::make_shared<SharedPageJob>();
        BuildPageJob(shared->job, settings, "duals.qvm");
        const int pages = shared->job.PageCount;
        EXPECT_EQ(pages, 4) << "the women's quarters on two pages, the men's bracket and both semi-finals";

        CReportPrintout printout(shared);
        const std::string pdf = (std::filesystem::temp_directory_path()
                                 / (std::string("quorvia-dual-printer-") + (language ? "fr" : "en") + ".pdf")).string();
        ASSERT_TRUE(PrintThroughPrinterToPdf(printout, pdf));
        ASSERT_EQ(PdfPageCount(pdf), pages);
        // The text of the pages is pooled, since a skier may be on any of them; the comparison
        // with the preview below goes page by page.
        std::string text;
        for (int page = 1; page <= pages; ++page)
            text += PdfPageText(pdf, page);
        // The count goes up for each missing label, but only the first five are named: with 16
        // missing there are five messages and then the total.
        int missing = 0;
        for (const std::string& label : labels)
            if (text.find(label) == std::string::npos && ++missing <= 5)
                ADD_FAILURE() << label << " is not on the printed pages";
        EXPECT_EQ(missing, 0) << "of " << labels.size() << " skiers\n" << text;

        // The preview draws the same skiers on each page.
        CReportPrintout previewed(shared);
        // Drops the four characters of ".pdf" before adding the new ending.
        const std::string previewPdf = pdf.substr(0, pdf.size() - 4) + "-preview.pdf";
        ASSERT_TRUE(PrintToPdf(previewed, previewPdf));
        ASSERT_EQ(PdfPageCount(previewPdf), pages);
        for (int page = 1; page <= pages; ++page) {
            const std::string printed = PdfPageText(pdf, page), shown = PdfPageText(previewPdf, page);
            // Compares presence only, so a label on neither page passes here; one missing from the
            // whole printout has been caught above.
            for (const std::string& label : labels)
                EXPECT_EQ(printed.find(label) != std::string::npos, shown.find(label) != std::string::npos)
                    << label << " on page " << page;
        }
        std::filesystem::create_directories("screenshots");
        for (int page = 1; page <= pages; ++page)
            std::filesystem::copy_file(PdfPagePng(pdf, page, 70),
                                       "screenshots/print-dual-64-16-" + std::string(language ? "fr" : "en")
                                           + "-page" + std::to_string(page) + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

// The duals summary on paper: skiers out in the same round with the same
// heat total differ only by their seeds' ten-millionths, and each is printed
// with the place the ranking gave him (the sheet printed the ranking's 44
// and 45 as "44, 44").
TEST_F(DualBracketPrintTest, TheSummaryOnPaperShowsTheRankingsPlaces)
{
    MeetTitle = "Spring Cup";
    MeetLocation = "Mont Blanc";
    MeetEvents[size_t(m_event)].RunoffF = 0;
    // Seeds 1 to 32 win their first heats, seeds 33 to 64 lose them with
    // equal marks, one seed apart.
    for (int k = 1; k <= 64; ++k) {
        Entrant& e = AddTestEntrant("SKIER,No" + std::to_string(k), k, 'F');
        RegisterTestEntrant(e, m_event);
        e.HeatOrSeed[size_t(m_event)] = k;
        // Seeds 1 to 32 get the odd orders 1 to 63 and seeds 33 to 64 the even ones 2 to 64, so
        // seed 1 meets seed 33 and seed 32 meets seed 64.
        e.ScoreAt(m_event, 0)->Order = k <= 32 ? 2 * k - 1 : 2 * (k - 32);
    }
    int rounds = DualAdvanceRounds('F');
    ASSERT_EQ(rounds, 6);
    // Each pass marks the heats of round r and then advances, which gives the winners their orders
    // for the next pass. Six rounds take 64 skiers down to one winner.
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < EntrantCount; ++i) {
            Entrant& e = *EntrantTable[size_t(i)];
            RunScore& rs = *e.ScoreAt(m_event, r);
            // No order means no heat in this round: the skier is already out, and his highest run
            // stays at the last round he skied.
            if (rs.Order == 0)
                continue;
            e.HighestRunInEvent[size_t(m_event)] = r;
            // The odd order of a pair wins, 12 points to 9. All losers of a round thus have the
            // same total, and only their seeds separate them.
            const double mark = rs.Order % 2 ? 4.0 : 3.0;
            rs.JudgeValues = {mark, mark, mark, -1, -1, -1, -1};
            rs.Total = 3 * mark;
        }
        rounds = DualAdvanceRounds('F');
    }
    m_prompter.AnswerOthers(Answer::Ok);
    PrintSettings settings;
    CChosenReportDialogs summary;
    summary.event = m_event;
    summary.format = FormatSummary;
    summary.order = OrderScores;
    summary.sex = 0;
    ASSERT_TRUE(PreparePrintJob(settings, false, false, summary));
    auto shared = std::make_shared<SharedPageJob>();
    BuildPageJob(shared->job, settings, "duals.qvm");
    CReportPrintout printout(shared);
    const std::string pdf = (std::filesystem::temp_directory_path() / "quorvia-duals-summary.pdf").string();
    ASSERT_TRUE(PrintThroughPrinterToPdf(printout, pdf));
    const int pages = PdfPageCount(pdf);
    ASSERT_GE(pages, 1);
    std::vector<int> places;
    std::string text;
    for (int page = 1; page <= pages; ++page)
        text += PdfPageText(pdf, page);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        int place = 0, bib = 0;
        char name[12] = {};
        // A row counts only if it starts with two numbers and a name beginning with SKIER, which
        // passes over headings and footers. The limit of 11 leaves room in name for the closing
        // zero.
        if (std::sscanf(line.c_str(), "%d %d %11s", &place, &bib, name) != 3 || std::string(name).rfind("SKIER", 0) != 0)
            continue;
        const Entrant* e = nullptr;
        // The bib leads back to the entrant, so the printed place is compared with the one the
        // ranking stored for him.
        for (int i = 0; i < EntrantCount; ++i)
            if (EntrantTable[size_t(i)]->Bib == bib)
                e = EntrantTable[size_t(i)].get();
        ASSERT_NE(e, nullptr) << line;
        EXPECT_EQ(place, e->EventPlace[size_t(m_event)]) << line;
        places.push_back(place);
    }
    // A lost or misread row shows here, before the places are indexed.
    ASSERT_EQ(places.size(), 64u) << text;
    // The rows must read 1 to 64 in printed order; a place shared by two skiers breaks the run.
    for (int k = 0; k < 64; ++k)
        EXPECT_EQ(places[size_t(k)], k + 1) << text;
}
