#include "reports/ReportPages.h"
#include "reports/PageBody.h"
#include "reports/RecordingCanvas.h"

#include "meet/Quorvia.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A results report: title, three heading lines, the '-' line, the column
// headings and their '=' line, then one line per skier with a crossed-out
// judge's mark.
std::vector<std::string> ResultsReport(int skiers)
{
    std::vector<std::string> lines = {
        "Spring Cup", "Moguls Women", "Final Results", "Jan 12, 2027",
        "------------------------------------------------------------",
        "Place Bib Name                   J1   J2   J3  Total",
        "===== === ====================== ==== ==== ==== ======",
    };
    for (int i = 1; i <= skiers; ++i) {
        char buf[120];
        std::snprintf(buf, sizeof buf, "%5d %3d Skier %-16d %c3.5%c 3.6  3.7  %6.2f",
                      i, 100 + i, i, kCrossOutStart, kCrossOutEnd, 20.0 - i / 10.0);
        lines.push_back(buf);
    }
    lines.push_back("");
    lines.push_back("Legend: DNS did not start");
    return lines;
}

PageJob ResultsJob(int skiers)
{
    PageJob job;
    job.lines = ResultsReport(skiers);
    job.settings.Format = 3;
    job.settings.Title = "Final Results";
    job.settings.FileTitle = "spring.qvm";
    job.settings.MeetTitle = "Spring Cup";
    job.settings.HasColumnStops = true;
    job.settings.ColumnStops = {5, 9, 32, 37, 42, 47};
    job.settings.HorizontalDots = true;
    job.settings.ShowLogos = true;
    job.Bottom = -13200;
    job.logos[0] = {true, 3168, 1584};
    job.logos[1] = {true, 3168, 1584};
    return job;
}

} // namespace

TEST(ReportPages, LinesPerPageAndTheBottomMargin)
{
    struct Case { int bottom; int h; int lpp; };
    const Case cases[] = {{-15120, 220, 56}, {-13200, 209, 50}, {-14400, 209, 55}, {-2520 - 440, 220, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(LinesPerPageFor(c.bottom, c.h), c.lpp);
        EXPECT_EQ(LinesPerPageFor(c.bottom, c.h), (-c.bottom - 2520) / c.h - 1);
        // One more inch of bottom margin loses floor(1440 / h) lines or one more.
        const int lost = c.lpp - LinesPerPageFor(c.bottom + 1440, c.h);
        EXPECT_TRUE(lost == 1440 / c.h || lost == 1440 / c.h + 1) << lost;
    }
}

TEST(ReportPages, PageRangesAndCount)
{
    // 50 lines a page, 10 taken by the header block, body from line 5.
    EXPECT_EQ(PageLineRange(1, 50, 10, 5).first, 5);
    EXPECT_EQ(PageLineRange(1, 50, 10, 5).end, 40);
    EXPECT_EQ(PageLineRange(2, 50, 10, 0).first, 40);
    EXPECT_EQ(PageLineRange(2, 50, 10, 0).end, 90);
    // Draft: no header room, page 1 from line 0.
    EXPECT_EQ(PageLineRange(1, 50, 0, 0).first, 0);

    CScriptedPrompter ui;
    CScopedPrompter use(ui);
    struct Case { int lines; int pages; };
    for (const Case c : {Case{40, 1}, Case{41, 2}, Case{90, 2}, Case{91, 3}}) {
        PageJob job;
        job.lines.assign(static_cast<size_t>(c.lines), "x");
        job.Bottom = -13200;
        job.settings.FontMode = 1;
        PreparePageJob(job, 10);
        CRecordingCanvas canvas;
        ASSERT_TRUE(FitPageJob(job, canvas));
        EXPECT_EQ(job.PageCount, c.pages) << c.lines << " lines";
    }
}

TEST(ReportPages, AMarginThatLeavesNoLineIsRefused)
{
    CScriptedPrompter ui{{0, Answer::Ok}};
    CScopedPrompter use(ui);
    PageJob job;
    job.lines.assign(100, "x");
    job.Bottom = -13200;
    job.settings.BottomMargin = 7.5;
    PreparePageJob(job, 0);
    CRecordingCanvas canvas;
    EXPECT_FALSE(FitPageJob(job, canvas));
    ASSERT_EQ(ui.Texts().size(), 1u);
    EXPECT_EQ(ui.Texts()[0], "The bottom margin leaves no room for a line on the page.");
    EXPECT_GE(LinesPerPage, 1) << "the next job's estimate divides by it";
}

TEST(ReportPages, HeaderRoomOfTheEvent)
{
    MeetEvent ev;
    ev.Officials[7] = "Lea Roy";
    ev.Officials[0] = "Ann Bo {123}";
    ev.Officials[1] = "{55}";       // counted with its braces
    ev.SiteValues[0] = "Blue";
    ev.DiyStats[0] = {"Snow", "hard", true};
    ev.DiyStats[1] = {"Temp", "-5", false};
    EXPECT_EQ(HeaderLineCountOf(ev), 4) << "left 3 + 1, right 2 + 1 + 1";
}

TEST(ReportPages, TwoPageResultsReport)
{
    CScriptedPrompter ui;
    CScopedPrompter use(ui);
    PageJob job = ResultsJob(60);
    job.header.left = {"Head Judge: Lea Roy"};
    job.header.site = {"Course: Blue"};
    PreparePageJob(job, 3);
    CRecordingCanvas canvas;
    ASSERT_TRUE(FitPageJob(job, canvas));
    EXPECT_DOUBLE_EQ(job.settings.Pitch, 9.5);
    ASSERT_EQ(job.PageCount, 2);

    // Page 1: title block, body from the '-' line, no running header.
    DrawReportPage(job, canvas, 1);
    EXPECT_NE(canvas.FindText("Spring Cup"), nullptr);
    EXPECT_NE(canvas.FindText("Head Judge: Lea Roy"), nullptr);
    EXPECT_EQ(canvas.FindText("Final Results")->font.face, "Times New Roman");
    const CanvasOp* dashes = canvas.FindText(job.lines[4]);
    ASSERT_NE(dashes, nullptr);
    EXPECT_EQ(dashes->font, PrintFont(9.5));
    EXPECT_NE(canvas.FindText("Page 1"), nullptr);
    EXPECT_NE(canvas.FindText("Filename: spring.qvm"), nullptr);
    EXPECT_EQ(canvas.OpsOf(CanvasOp::Logo).size(), 2u);
    // Page 1 shows lines 4 .. 50 - 3 - 1.
    // Skier lines are indented: drawn without their leading blanks.
    std::vector<CrossOut> marks;
    auto drawn = [&](int i) {
        const std::string& line = job.lines[size_t(i)];
        return StripCrossOutMarks(line.substr(line.find_first_not_of(' ')), marks);
    };
    EXPECT_NE(canvas.FindText(drawn(46)), nullptr);
    EXPECT_EQ(canvas.FindText(drawn(47)), nullptr);
    int crossed = 0;
    for (const auto& op : canvas.OpsOf(CanvasOp::Line))
        if (op.pen == PenSpec{6, PenStyle::Solid})
            ++crossed;
    EXPECT_EQ(crossed, 2 * (47 - 7)) << "each skier's first judge crossed out";
    // Every skier line gets a dotted rule above it.
    int dotted = 0;
    for (const auto& op : canvas.OpsOf(CanvasOp::Line))
        if (op.pen.style == PenStyle::Dot)
            ++dotted;
    EXPECT_EQ(dotted, 47 - 7);

    // Page 2: running header, repeated headings, the rest of the skiers.
    canvas.Clear();
    DrawReportPage(job, canvas, 2);
    const CanvasOp* running = canvas.FindText("Moguls Women");
    EXPECT_EQ(running, nullptr) << "line 1 is above the '-' line";
    const CanvasOp* headings = canvas.FindText(job.lines[5]);
    ASSERT_NE(headings, nullptr);
    EXPECT_EQ(headings->x1, 720) << "the running header repeats lines 5 to 7";
    EXPECT_NE(canvas.FindText("Final Results"), nullptr);
    EXPECT_EQ(canvas.FindText("Final Results")->y1, -3 * 209);
    const auto texts = canvas.Texts();
    int repeated = 0;
    for (const auto& t : texts)
        if (t == job.lines[5])
            ++repeated;
    EXPECT_EQ(repeated, 2) << "running header and repeated column headings";
    EXPECT_NE(canvas.FindText("Legend: DNS did not start"), nullptr);
    EXPECT_NE(canvas.FindText("Page 2"), nullptr);
    EXPECT_TRUE(canvas.OpsOf(CanvasOp::Logo).empty());
    EXPECT_TRUE(ui.Prompts().empty());
}

// Tall side logos put the officials block lower on page 1; the page then
// holds fewer lines, so that its body still ends above the footer, and no
// line is lost between page 1 and page 2.
TEST(ReportPages, TheOfficialsBlockUnderTallLogosKeepsTheBodyOnThePage)
{
    CScriptedPrompter ui;
    CScopedPrompter use(ui);
    struct Case { int logoHeight; int extraLines; const char* why; };
    const Case kCases[] = {{1584, 0, "logos above the block"}, {3168, 6, "logos 2.2 inches tall: 1138 twips lower, 6 lines of 209"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        PageJob job = ResultsJob(120);
        job.settings.FontMode = 1;
        job.logos[0] = {true, c.logoHeight, c.logoHeight};
        job.logos[1] = {true, c.logoHeight / 2, c.logoHeight};
        job.header.left = {"Head Judge: Lea Roy", "Judge 1(T&L): Ann Bo", "Judge 2(T&L): Eve Dion"};
        job.header.site = {"Course: Blue"};
        // A bottom logo half an inch high and no bottom margin: the page
        // ends above the logo.
        job.settings.HasBottomLogo = true;
        job.logos[2] = {true, 11520, 720};
        PreparePageJob(job, 3);
        CRecordingCanvas canvas;
        ASSERT_TRUE(FitPageJob(job, canvas));
        EXPECT_EQ(job.HeaderLineCount, 3 + c.extraLines);
        EXPECT_EQ(PageBottom(job), job.Bottom + 720 + 50);
        DrawReportPage(job, canvas, 1);
        const CanvasOp* page = canvas.FindText("Page 1");
        ASSERT_NE(page, nullptr);
        int lowest = 0;
        for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Text))
            if (op.font == PrintFont(9.5) && op.text.rfind("Skier", 0) != std::string::npos)
                lowest = std::min(lowest, op.y1 - 209);
        EXPECT_GT(lowest, page->y1) << "the body ends above the footer";
        const CanvasOp logo = canvas.OpsOf(CanvasOp::Logo).back();
        EXPECT_EQ(logo.slot, LogoSlot::Bottom);
        EXPECT_GT(page->y1 - 209, logo.y1) << "the footer above the bottom logo";
        const PageLines first = PageLineRange(1, LinesPerPage, job.HeaderLineCount, 4);
        const PageLines second = PageLineRange(2, LinesPerPage, job.HeaderLineCount, 0);
        EXPECT_EQ(first.end, second.first) << "page 2 goes on where page 1 ended";
    }
}

// Page 1 of a summary (formats 6 and 8) kept the officials block's room
// empty, though only registration lists, run and event results draw the
// block: those pages fill from the title block down.
TEST(ReportPages, OnlyPagesWithTheOfficialsBlockKeepItsRoom)
{
    CScriptedPrompter ui;
    CScopedPrompter use(ui);
    struct Case { int format; bool draft; bool kept; };
    const Case kCases[] = {
        {0, false, true}, {3, false, true}, {5, false, true},
        {6, false, false}, {8, false, false}, {9, false, false}, {3, true, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.format * 10 + c.draft);
        PageJob job = ResultsJob(120);
        job.settings.Format = c.format;
        job.settings.Draft = c.draft;
        job.settings.FontMode = 1;
        job.settings.ShowLogos = false;
        job.header.left = {"Head Judge: Lea Roy", "Judge 1: Ann Bo", "Judge 2: Eve Dion", "Judge 3: Al Roy"};
        PreparePageJob(job, 6);
        CRecordingCanvas canvas;
        ASSERT_TRUE(FitPageJob(job, canvas));
        EXPECT_EQ(job.HeaderLineCount, c.kept ? 6 : 0);
        DrawReportPage(job, canvas, 1);
        // The last skier drawn on page 1 is the one the page's range ends with.
        const int R = c.draft ? 0 : 4;
        const PageLines range = PageLineRange(1, LinesPerPage, job.HeaderLineCount, R);
        EXPECT_EQ(range.end, LinesPerPage - (c.kept ? 6 : 0));
        std::vector<CrossOut> marks;
        const std::string& last = job.lines[size_t(range.end - 1)];
        const std::string& next = job.lines[size_t(range.end)];
        EXPECT_NE(canvas.FindText(StripCrossOutMarks(last.substr(last.find_first_not_of(' ')), marks)), nullptr);
        EXPECT_EQ(canvas.FindText(StripCrossOutMarks(next.substr(next.find_first_not_of(' ')), marks)), nullptr);
    }
}
