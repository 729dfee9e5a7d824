// A dual bracket printed as a drawing, through the page layout, the ladder
// and the printout, to a PDF read back page by page.

#include "reports/DualLadder.h"
#include "reports/DualLayout.h"
#include "reports/ReportPages.h"
#include "reports/ui/ReportPrintout.h"

#include "meet/DualOrder.h"
#include "scoring/DualBracket.h"
#include "support/MeetFixture.h"
#include "support/ui/PdfPrint.h"
#include "support/ui/UiTesting.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class DualBracketPrintTest : public MeetFixture {
protected:
    DualBracketPrintTest()
    {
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
    ~DualBracketPrintTest() override { SavedDualLayout = DualLayoutMemory{}; }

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
        auto shared = std::make_shared<SharedPageJob>();
        PageJob& job = shared->job;
        DualAdvanceRounds('F');
        const MeetEvent& ev = MeetEvents[size_t(m_event)];
        const DualBoutTable bouts = ComputeDualBoutTable({ev.DualPairsF, ev.DualPairsM}, 0, 0);
        job.lines = {"Spring Cup", "Dual Moguls  Women", "Bracket", "Jan 12, 2027",
                     "------------------------------", "Ladder", "=============================="};
        const int R = WriteDualLadder(job.lines, m_event, 'F', false, false, 0, bouts);
        SavedDualLayout.PagesFemale = pageChoice;
        CDualLayoutModel model(job.dualEntries, {0, R, 0, 0, 0, 0}, 0, true);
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

    int m_event = 0;
};

} // namespace

TEST_F(DualBracketPrintTest, SixteenSkiersOnOnePage)
{
    AddSkiers(16);
    auto shared = Job(DualThreePages);
    EXPECT_EQ(shared->job.PageCount, 1);
    CReportPrintout printout(shared);
    const std::string pdf = (std::filesystem::temp_directory_path() / "quorvia-dual16.pdf").string();
    ASSERT_TRUE(PrintToPdf(printout, pdf));
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const std::string text = PdfPageText(pdf, 1);
    for (const char* t : {"Spring Cup", "Female", "ROY,Lea1(1)", "KING,Amy2(16)", "1st", "Qv 27.01, Rand=417", "Page 1"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    std::filesystem::create_directories("screenshots");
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
    const std::string page3 = PdfPageText(pdf, 3);
    EXPECT_NE(page3.find("Semi-Finals"), std::string::npos) << page3;
    EXPECT_NE(page3.find("Won"), std::string::npos) << page3;
    std::filesystem::create_directories("screenshots");
    std::filesystem::copy_file(PdfPagePng(pdf, 1, 70), "screenshots/print-dual-64-page1.png",
                               std::filesystem::copy_options::overwrite_existing);
}
