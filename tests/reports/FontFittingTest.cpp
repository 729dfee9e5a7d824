#include "reports/FontFitting.h"
#include "reports/RecordingCanvas.h"

#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {

// 50 lines a page at 9.5 points on the recording canvas (209 twips a line).
PageJob FitJob(int lineCount, int width = 10)
{
    PageJob job;
    job.Bottom = -13200;
    for (int i = 0; i < lineCount; ++i)
        job.lines.push_back(std::string(static_cast<size_t>(width), 'x'));
    return job;
}

} // namespace

TEST(FontFitting, LinesPerPageOfTheTestPage)
{
    EXPECT_EQ(LinesPerPageFor(-13200, 209), 50);
    EXPECT_EQ(LinesPerPageFor(-15120, 220), 56);
}

TEST(FontFitting, ThePitchForWidthAndPages)
{
    struct Case { int lines; int width; double pitch; double result; bool asked; const char* why; };
    const Case cases[] = {
        {140, 10, 9.5, 9.5, false, "last page well filled"},
        {100, 10, 9.5, 9.5, false, "exactly two full pages"},
        {40, 10, 9.5, 9.5, false, "one page"},
        {3, 200, 9.5, 4.6, false, "the widest line fits across 101 - 3 characters"},
        {30, 2000, 9.5, kSmallestPitch, false, "never below the smallest size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CScriptedPrompter ui;
        CScopedPrompter use(ui);
        PageJob job = FitJob(c.lines, c.width);
        job.settings.Pitch = c.pitch;
        CRecordingCanvas canvas;
        EXPECT_DOUBLE_EQ(FitPrintFontSize(job, canvas), c.result);
        EXPECT_TRUE(ui.Prompts().empty());
    }
}

TEST(FontFitting, SavingTheLastPageIsOffered)
{
    // 120 lines at 50 a page: the third page holds 20 lines.
    double offered = 0;
    {
        CScriptedPrompter ui{{297, Answer::Yes}};
        CScopedPrompter use(ui);
        PageJob job = FitJob(120);
        CRecordingCanvas canvas;
        offered = FitPrintFontSize(job, canvas);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_NE(ui.Texts()[0].find("from 3 to 2 pages"), std::string::npos) << ui.Texts()[0];
        EXPECT_NE(ui.Texts()[0].find("from 9.50 to "), std::string::npos);
        EXPECT_EQ(ui.Prompts()[0].buttons, Buttons::YesNo);
        EXPECT_LT(offered, 8.2);
        EXPECT_GE(offered, kSmallestPitch);
        // Two pages at the size offered.
        TextMetrics m = MeasurePrintFont(canvas, offered);
        EXPECT_EQ((120 - 1) / LinesPerPageFor(-13200, m.height) + 1, 2);
    }
    {
        CScriptedPrompter ui{{297, Answer::No}};
        CScopedPrompter use(ui);
        PageJob job = FitJob(120);
        CRecordingCanvas canvas;
        EXPECT_DOUBLE_EQ(FitPrintFontSize(job, canvas), 9.5);
    }
    {
        // The size found is already the job's: nothing to ask.
        CScriptedPrompter ui;
        CScopedPrompter use(ui);
        PageJob job = FitJob(120);
        job.settings.Pitch = offered;
        CRecordingCanvas canvas;
        EXPECT_DOUBLE_EQ(FitPrintFontSize(job, canvas), offered);
    }
}

TEST(FontFitting, NoSearchRunsForeverOrDividesByZero)
{
    CScriptedPrompter ui;
    CScopedPrompter use(ui);
    CRecordingCanvas canvas;
    // A page with no room for a line at any size.
    PageJob job = FitJob(120);
    job.Bottom = -2000;
    EXPECT_DOUBLE_EQ(FitPrintFontSize(job, canvas), 9.5);
    // A page narrower than three characters.
    job = FitJob(10);
    job.Right = 200;
    EXPECT_DOUBLE_EQ(FitPrintFontSize(job, canvas), kSmallestPitch);

    // The single-page fit with no row left under the headings: it stops at
    // the smallest size instead of dividing by the rows.
    ui.Expect(298, Answer::No);
    job = FitJob(150);
    job.HeaderLineCount = 200;
    EXPECT_DOUBLE_EQ(FitSinglePageFontSize(job, canvas), 9.5);
    ASSERT_EQ(ui.Texts().size(), 1u);
    EXPECT_EQ(ui.Texts()[0], "FontWizard needs to change the font size from 9.50 to 4.00 pitch. OK?");
}

TEST(FontFitting, SinglePageColumns)
{
    CScriptedPrompter ui;
    CScopedPrompter use(ui);
    CRecordingCanvas canvas;
    PageJob job = FitJob(90, 29);
    EXPECT_DOUBLE_EQ(FitSinglePageFontSize(job, canvas), 9.5) << "short lists keep 9.5 at once";

    // 400 lines of 29 characters under a heading at line 3: at 9.5, 46 rows
    // and 9 columns need far more than the page; the size that fits is asked.
    ui.Expect(298, Answer::Yes);
    job = FitJob(400, 29);
    job.ColumnHeaderLine = 3;
    const double f = FitSinglePageFontSize(job, canvas);
    EXPECT_LT(f, 9.5);
    const TextMetrics m = MeasurePrintFont(canvas, f);
    const int rows = LinesPerPageFor(-13200, m.height) - 4;
    const int columns = 1 + (400 - 4 - 3) / rows;
    EXPECT_LT(29 * columns * m.aveCharWidth, job.Right - 270);
    // A fast print takes the size without asking.
    job.settings.FastPrint = true;
    EXPECT_DOUBLE_EQ(FitSinglePageFontSize(job, canvas), f);
    EXPECT_EQ(ui.Prompts().size(), 1u);
}

TEST(FontFitting, FoldingIntoColumns)
{
    std::vector<std::string> lines = {"title", "head", "Name", "===="};
    for (int i = 4; i < 22; ++i)
        lines.push_back("L" + std::to_string(i));
    lines[15] = "";     // an empty line takes no row of a later column
    lines.push_back("L22");
    FoldReportIntoColumns(lines, 10, 3);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[2], "NameNameName") << "headings for two more columns";
    EXPECT_EQ(lines[3], "============");
    EXPECT_EQ(lines[4], "L4L10L17");
    EXPECT_EQ(lines[5], "L5L11L18");
    EXPECT_EQ(lines[8], "L8L14L21");
    EXPECT_EQ(lines[9], "L9L16L22") << "the empty line 15 took no row";

    struct Case { int rows; int headings; size_t count; const char* why; };
    const Case still[] = {
        {10, 0, 23u, "no heading line"},
        {8, 3, 23u, "fewer than five rows under the headings"},
        {40, 3, 23u, "everything fits"},
    };
    for (const auto& c : still) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> l(23, "x");
        FoldReportIntoColumns(l, c.rows, c.headings);
        EXPECT_EQ(l.size(), c.count);
        EXPECT_EQ(l[2], "x");
    }
}
