/*
 * Checks how the lines of a report page are drawn: the text itself, the crossed-out stretches, the
 * ladder boxes, and the grid and separator rules. The tests build a PageJob by hand, draw it on a
 * recording canvas and compare the recorded operations with positions worked out in twips.
 * DrawPageBody moves the job's cursor down and collects the heights of separator rules in the job,
 * while DrawSeparatorLines draws from such a list. All y values are negative, since y falls from
 * the top of the page.
 */
#include "reports/PageBody.h"
#include "reports/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

std::string Marked(const std::string& s)
{
    // Square brackets stand for the two mark characters, which keeps the test strings readable. A
    // test text can therefore hold no literal bracket.
    std::string out = s;
    for (auto& c : out) {
        if (c == '[')
            c = kCrossOutStart;
        else if (c == ']')
            c = kCrossOutEnd;
    }
    return out;
}

// A job on a letter page with the recording canvas's 9.5 point print font
// (209 twips a line, 114 a character).
PageJob BodyJob(std::vector<std::string> lines)
{
    PageJob job;
    job.lines = std::move(lines);
    // These values have to agree with the font that PrintCanvas sets, because the expected
    // positions are multiples of 209 down from -1080 and of 114 right from 270.
    job.LineHeight = 209;
    job.CursorX = 270;
    job.CursorY = -1080;
    return job;
}

CRecordingCanvas PrintCanvas()
{
    CRecordingCanvas c;
    c.SetFont(PrintFont(9.5));
    return c;
}

} // namespace

TEST(PageBody, StripCrossOutMarks)
{
    // A stretch is a pair of columns in the text without its marks, the second one past the end.
    // In "[1][22]3" the marks drop out to give 1223, so the stretches are 0 to 1 and 1 to 3.
    struct Case { const char* text; const char* clean; std::vector<CrossOut> stretches; const char* why; };
    const std::string wide = std::string(130, 'x');
    const Case cases[] = {
        {"a[bc]d", "abcd", {{1, 3}}, "one stretch"},
        {"a[bc", "abc", {}, "a start without an end gives no stretch"},
        {"[1][22]3", "1223", {{0, 1}, {1, 3}}, "two stretches"},
        {"plain", "plain", {}, "no marks"},
        {"[", "", {}, "a lone mark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<CrossOut> got;
        EXPECT_EQ(StripCrossOutMarks(Marked(c.text), got), c.clean);
        EXPECT_EQ(got, c.stretches);
    }
    // Columns past 127 were signed bytes and wrapped negative: the stretch
    // was dropped or drawn left of the line.
    std::vector<CrossOut> got;
    EXPECT_EQ(StripCrossOutMarks(Marked(wide + "[9.5]"), got), wide + "9.5");
    EXPECT_EQ(got, (std::vector<CrossOut>{{130, 133}}));
}

TEST(PageBody, MarkersIndentsAndCrossOuts)
{
    // The upper-case {V} must work like {v}. The end index 6 passed below is exclusive, so the
    // seventh line is not drawn.
    PageJob job = BodyJob({"first", "{q}", "{V}", "   indented", Marked("a[bc]d"), "     ", "past the end"});
    job.settings.SinglePageGrid = true;
    CRecordingCanvas canvas = PrintCanvas();
    DrawPageBody(job, canvas, 0, 6);

    const auto texts = canvas.OpsOf(CanvasOp::Text);
    ASSERT_EQ(texts.size(), 4u) << "{q} and {v} draw no text; the end index stops the page";
    EXPECT_EQ(texts[0].y1, -1080);
    EXPECT_EQ(texts[1].text, "indented");
    EXPECT_EQ(texts[1].x1, 270 + 3 * 114) << "leading blanks become an offset";
    EXPECT_EQ(texts[1].y1, -1080 - 2 * 209) << "{q} takes no room, {v} one line";
    EXPECT_EQ(texts[2].text, "abcd");
    EXPECT_EQ(texts[3].text, "     ") << "a line of blanks is drawn whole";
    // Six lines are handled but the cursor falls by five, as {q} takes no height.
    EXPECT_EQ(job.CursorY, -1080 - 5 * 209);
    // Three blanks and the eight letters of "indented" make 11, more than the other lines drawn.
    EXPECT_EQ(job.WidestLine, 11) << "an indented line counts its blanks";

    // The {v} line closed the grid above it: a rule every 29 characters.
    const auto lines = canvas.OpsOf(CanvasOp::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].x1, 270);
    EXPECT_EQ(lines[0].y2, -1080 - 209);

    // The cross-out of "bc" on the line drawn at y -1080 - 3 * 209.
    const int y = -1080 - 3 * 209;
    const int h = 209;
    // The line's top is y = -1707 and its bottom -1916. A fifth of the height up from the bottom
    // is -1874.2, which the cast cuts to -1874.
    const int yb = static_cast<int>(y - h + 0.2 * h);
    std::vector<CanvasOp> crosses;
    // The grid rules are in the same list of operations, and the pen width of 6 picks out the two
    // strokes of the cross.
    for (const auto& op : lines)
        if (op.pen.width == 6)
            crosses.push_back(op);
    ASSERT_EQ(crosses.size(), 2u);
    EXPECT_EQ(crosses[0].x1, static_cast<int>(270 + 114 + 0.2 * 114));
    EXPECT_EQ(crosses[0].y1, yb);
    EXPECT_EQ(crosses[0].x2, 270 + 3 * 114);
    EXPECT_EQ(crosses[0].y2, y);
    EXPECT_EQ(crosses[1].x1, 270 + 114);
    EXPECT_EQ(crosses[1].y2, yb);
}

TEST(PageBody, SeparatorRulesByFormatAndBlanks)
{
    struct Case { int format; bool option1; bool dots; int rules; const char* why; };
    const Case cases[] = {
        {3, false, true, 3, "entrant lines and the empty line, not the continuation"},
        {3, false, false, 0, "dots off"},
        {1, false, true, 0, "format 1 has none"},
        {0, true, true, 0, "format 0 with option 1 has none"},
        {0, false, true, 3, "format 0 without option 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PageJob job = BodyJob({"12 Anna", "      continued", "  3 Bea", ""});
        job.settings.Format = c.format;
        job.settings.Option1 = c.option1;
        job.settings.HorizontalDots = c.dots;
        CRecordingCanvas canvas = PrintCanvas();
        // The end index 10 is beyond the four lines of the job, so drawing has to stop at the last
        // line there is.
        DrawPageBody(job, canvas, 0, 10);
        EXPECT_EQ(static_cast<int>(job.Separators.size()), c.rules);
        if (c.rules) {
            EXPECT_EQ(job.Separators[0], -1080) << "the top edge of the line";
        }
    }
}

TEST(PageBody, LadderBoxesFromTheHeadingsOn)
{
    // The line "===" holds no r and gets no box in either case. With headings at 2 only the third
    // line qualifies; with -1 the first does too.
    struct Case { int headings; int boxes; const char* why; };
    const Case cases[] = {
        {2, 1, "only lines from the heading line on"},
        {-1, 2, "no heading line: every line holding an r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PageJob job = BodyJob({"  r1.1b:Anna", "===", "    r2.1r:Bea"});
        job.settings.DualBracket = true;
        job.ColumnHeaderLine = c.headings;
        CRecordingCanvas canvas = PrintCanvas();
        DrawPageBody(job, canvas, 0, 3);
        // A box is drawn as four separate lines, hence four operations for each.
        EXPECT_EQ(static_cast<int>(canvas.OpsOf(CanvasOp::Line).size()), 4 * c.boxes);
    }
    PageJob job = BodyJob({"    r2.1r:Bea"});
    job.settings.DualBracket = true;
    CRecordingCanvas canvas = PrintCanvas();
    DrawPageBody(job, canvas, 0, 1);
    const auto box = canvas.OpsOf(CanvasOp::Line);
    ASSERT_EQ(box.size(), 4u);
    EXPECT_EQ(box[0].x1, 270 + 4 * 114) << "from the first r";
    // The raw line has 4 blanks and 9 characters, so the box ends at column 13, which is 270 +
    // 1482 = 1752.
    EXPECT_EQ(box[0].x2, 270 + 13 * 114) << "to the end of the raw line";
    EXPECT_EQ(box[0].y1, -1080 - 209) << "the bottom of the line";
    EXPECT_EQ(box[1].y2, -1080 - 209 + 209);
}

TEST(PageBody, GridRulesAtTheStopsRaisedOnTheLastPage)
{
    PageJob job;
    job.settings.HasColumnStops = true;
    job.settings.ColumnStops = {3, 40, 46};
    job.settings.MogulsEvent = true;
    job.settings.Format = 0;
    job.PageInSet = 2;
    job.PageCount = 3;
    job.HeaderRuleY = -1500;
    CRecordingCanvas canvas = PrintCanvas();
    int right = 0;
    EXPECT_EQ(DrawReportGrid(job, canvas, 270, right, -1200, -9000, 120, 11520), -9000);
    auto lines = canvas.OpsOf(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 3u + 5u);
    // The first rule is at 270 + 3 * 120 = 630. The other two are 30 twips past their stops: 270 +
    // 40 * 120 = 5070 becomes 5100, and 5790 becomes 5820.
    EXPECT_EQ(lines[0].x1, 630);
    EXPECT_EQ(lines[1].x1, 5100);
    EXPECT_EQ(lines[2].x1, 5820);
    EXPECT_EQ(lines[0].pen, (PenSpec{6, PenStyle::Dash}));
    // The right edge comes back through the reference argument and is the last rule's position,
    // not the page edge of 11520.
    EXPECT_EQ(right, 5820);
    EXPECT_EQ(lines[3].pen, (PenSpec{30, PenStyle::Solid}));
    EXPECT_EQ(lines[5].y1, -1500) << "the rule under the headings";

    // The last page of a moguls format 0 report stops 1 + 2 + 4 + 1 text
    // heights above the bottom, over the closing lines.
    job.PageInSet = 3;
    canvas.Clear();
    right = 0;
    EXPECT_EQ(DrawReportGrid(job, canvas, 270, right, -1200, -9000, 120, 11520), -9000 + 8 * 209);

    // Neither rules nor a single-page grid: no frame.
    job.settings.HasColumnStops = false;
    canvas.Clear();
    DrawReportGrid(job, canvas, 270, right, -1200, -9000, 120, 11520);
    EXPECT_TRUE(canvas.Ops().empty());
}

TEST(PageBody, SeparatorLinesBetweenHeadingRuleAndBottom)
{
    PageJob job;
    job.HeaderRuleY = -1500;
    // A separator level with the heading rule is kept, but one above it (-1400) or exactly on the
    // bottom (-9000) is dropped.
    job.Separators = {-1400, -1500, -3000, -9000};
    CRecordingCanvas canvas;
    DrawSeparatorLines(job, canvas, 270, 8000, -9000);
    const auto lines = canvas.OpsOf(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].y1, -1500);
    EXPECT_EQ(lines[1].y1, -3000);
    EXPECT_EQ(lines[0].pen, (PenSpec{6, PenStyle::Dot}));
}
