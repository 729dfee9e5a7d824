/*
 * Checks what surrounds the body of a report page: logos, title block, officials and course
 * columns, running header and footer. Most tests fill a PageJob, draw on a recording canvas and
 * compare texts, fonts and positions in twips, with y falling from 0 at the top of the page.
 * DrawPageHeader returns the index of the line where it stopped and leaves the cursor where the
 * body is to start, so both are checked. PageInSet decides whether a page gets the first page's
 * title block or the running header. The last test turns the recorded operations into boxes to
 * show that no text lies on a logo.
 */
#include "reports/PageFurniture.h"
#include "reports/RecordingCanvas.h"

#include <gtest/gtest.h>

TEST(PageFurniture, LogoSizes)
{
    struct Case { bool bottom; int w, h, scale; int pw, ph; const char* why; };
    // A side logo's longer side is 3168 twips times the scale, and the other side follows the
    // image's proportions: 300 by 150 at 50 percent gives 1584 by 792. A bottom logo of 4000 by
    // 100 would be 28800 wide at a height of 720, so it is held to 11520 and its height shrinks to
    // 11520 * 100 / 4000 = 288.
    const Case cases[] = {
        {false, 300, 150, 50, 1584, 792, "half size, wide"},
        {false, 300, 150, 100, 3168, 1584, "full size, wide"},
        {false, 150, 300, 100, 1584, 3168, "tall: the height is the longer side"},
        {true, 4000, 100, 100, 11520, 288, "a wide bottom logo is capped at 8 inches"},
        {true, 100, 100, 100, 720, 720, "a square bottom logo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto p = c.bottom ? BottomLogoSize(c.w, c.h) : SideLogoSize(c.w, c.h, c.scale);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->width, c.pw);
        EXPECT_EQ(p->height, c.ph);
    }
    // An image with no pixels was divided by; it is skipped.
    EXPECT_FALSE(SideLogoSize(0, 0, 100).has_value());
    EXPECT_FALSE(SideLogoSize(10, 0, 100).has_value());
    EXPECT_FALSE(BottomLogoSize(0, 0).has_value());
    EXPECT_FALSE(BottomLogoSize(100, 0).has_value());
}

namespace {

PageJob HeaderJob(std::vector<std::string> lines, int format)
{
    PageJob job;
    job.lines = std::move(lines);
    job.settings.Format = format;
    job.settings.MeetTitle = "Spring Cup";
    job.settings.ShowLogos = true;
    job.LineHeight = 209;
    job.header.left = {"Head Judge: Lea Roy", "Judge 1(T&A): Ann Bo"};
    job.header.site = {"Course: Blue"};
    job.header.pace = "Pace: Male = 22.00, Female = 26.00";
    // The slots are left, right and bottom, each with its width and height in twips. The bottom
    // one is filled here too, but it is drawn only when a test also sets HasBottomLogo.
    job.logos[0] = {true, 3168, 1584};
    job.logos[1] = {true, 1584, 3168};
    job.logos[2] = {true, 11520, 288};
    return job;
}

} // namespace

TEST(PageFurniture, TitleBlockOfTheFirstPage)
{
    PageJob job = HeaderJob({"Spring Cup", "Moguls", "Results", "-----", "body"}, 3);
    CRecordingCanvas canvas;
    EXPECT_EQ(DrawPageHeader(job, canvas), 3) << "stops at the '-' line";
    const auto logos = canvas.OpsOf(CanvasOp::Logo);
    ASSERT_EQ(logos.size(), 2u) << "no bottom logo without a meet image";
    EXPECT_EQ(logos[0].x1, 50);
    EXPECT_EQ(logos[0].y1, -50);
    // The right logo ends at the page edge, so it starts its own width of 1584 before it, at 9936.
    EXPECT_EQ(logos[1].x1, 11520 - 1584);

    const CanvasOp* title = canvas.FindText("Spring Cup");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.face, "Times New Roman");
    EXPECT_EQ(title->font.height, -345);
    // Half the type height, 345 * 5 / 10, is 172 in whole numbers. Ten characters take 1720, so
    // the title starts 860 left of the middle at 5760, which is 4900.
    EXPECT_EQ(title->x1, 5760 - 10 * (345 * 5 / 10) / 2) << "centred";
    const CanvasOp* heading = canvas.FindText("Results");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->font.height, -207);

    const CanvasOp* judge = canvas.FindText("Head Judge: Lea Roy");
    ASSERT_NE(judge, nullptr);
    EXPECT_EQ(judge->x1, 270);
    const CanvasOp* course = canvas.FindText("Course: Blue");
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(course->x1, 7200);
    EXPECT_EQ(course->y1, judge->y1) << "two columns from the same line";
    EXPECT_NE(canvas.FindText("Pace: Male = 22.00, Female = 26.00"), nullptr);
    EXPECT_NE(canvas.FindText("Chief of Scoring_____________"), nullptr);
    // Right column: course, pace and three signature lines.
    EXPECT_EQ(job.CursorY, course->y1 - 5 * (207 * 11 / 10));
    EXPECT_EQ(job.CursorX, 270);
}

// The French pace line ran past the right margin of the page: the right
// column begins at 7200 twips and keeps the left column's margin of 270 at
// the right edge, and the line is longer than that room on letter paper and
// more so on A4. A line too long is carried on to the next line after its
// comma; one that fits stays whole.
TEST(PageFurniture, RightColumnStaysOnThePage)
{
    struct Case { const char* pace; int right; std::vector<std::string> drawn; const char* why; };
    const Case cases[] = {
        {"Temps de base: Homme = 22.00, Femme = 26.00", 11520,
         {"Temps de base: Homme = 22.00,", "Femme = 26.00"}, "French on letter paper"},
        {"Temps de base: Homme = 22.00, Femme = 26.00", 11189,
         {"Temps de base: Homme = 22.00,", "Femme = 26.00"}, "French on A4"},
        {"Pace: Male = 22.00, Female = 26.00", 11520, {"Pace: Male = 22.00, Female = 26.00"},
         "English fits"},
        {"Temps de base: Homme = 22.00, Femme = 26.00", 15120,
         {"Temps de base: Homme = 22.00, Femme = 26.00"}, "French across a landscape page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The hex escape takes in every hex digit that follows it. It ends after E9 because the
        // next letter, s, is not one.
        PageJob job = HeaderJob({"Spring Cup", "Bosses", "R\xE9sultats", "-----"}, 5);
        job.Right = c.right;
        job.header.pace = c.pace;
        CRecordingCanvas canvas;
        DrawPageHeader(job, canvas);
        // A second canvas is given each operation's own font, so the widths are those the text was
        // drawn with and the canvas under test is left as it is.
        CRecordingCanvas measure;
        std::vector<std::string> column;
        for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Text)) {
            measure.SetFont(op.font);
            EXPECT_LE(op.x1 + measure.TextWidth(op.text), job.Right - 270) << op.text;
            // Only the right column starts at exactly 7200, so the x position is enough to pick
            // out its lines in drawing order.
            if (op.x1 == 7200)
                column.push_back(op.text);
        }
        // This has to stop the test when it fails, because the iterator range built next would
        // otherwise run past the end of the column. The sum is one course line, the pieces of the
        // pace and three signature lines.
        ASSERT_GE(column.size(), 1 + c.drawn.size() + 3);
        EXPECT_EQ(std::vector<std::string>(column.begin() + 1, column.begin() + 1 + c.drawn.size()), c.drawn)
            << "the pace line after the course";
        EXPECT_EQ(column.size(), 1 + c.drawn.size() + 3) << "then the three signature lines";
        // The cast to int matters: size() is unsigned, and without it the subtraction would be
        // done in unsigned arithmetic. The line height is 207 * 11 / 10 = 227 twips.
        EXPECT_EQ(job.CursorY, canvas.FindText("Course: Blue")->y1 - int(column.size()) * (207 * 11 / 10))
            << "the body starts under the last line of the column";
    }
}

TEST(PageFurniture, WhatEachPageGets)
{
    // The field r is the expected return value: 3 is the index of the '-' line, and 0 means that
    // no heading lines were used. The field block tells whether the officials' lines appear, which
    // differs from r for formats 6 and 9.
    struct Case { int format; bool draft; int page; bool bottomImage; int r; bool block; int logos; const char* why; };
    const Case cases[] = {
        {0, false, 1, true, 3, true, 3, "registration: the block, all three logos"},
        {6, false, 1, false, 3, false, 2, "format 6 has no block"},
        {9, false, 1, false, 3, false, 2, "format 9 has no block"},
        {3, true, 1, true, 0, false, 0, "a draft has no title block"},
        {3, false, 2, true, 0, false, 1, "later pages: the bottom logo only"},
        {3, false, 2, false, 0, false, 0, "later pages without a bottom image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PageJob job = HeaderJob({"Spring Cup", "Moguls", "Results", "-----"}, c.format);
        job.settings.Draft = c.draft;
        job.settings.HasBottomLogo = c.bottomImage;
        job.PageInSet = c.page;
        CRecordingCanvas canvas;
        EXPECT_EQ(DrawPageHeader(job, canvas), c.r);
        EXPECT_EQ(canvas.FindText("Head Judge: Lea Roy") != nullptr, c.block);
        EXPECT_EQ(static_cast<int>(canvas.OpsOf(CanvasOp::Logo).size()), c.logos);
    }
    // The bottom logo: centred, 50 twips above the bottom of the page.
    PageJob job = HeaderJob({}, 3);
    job.settings.HasBottomLogo = true;
    job.PageInSet = 2;
    CRecordingCanvas canvas;
    DrawPageHeader(job, canvas);
    const auto logo = canvas.OpsOf(CanvasOp::Logo).at(0);
    // The logo is as wide as the page, so the centring term is zero and only the shift of 50 to
    // the left remains.
    EXPECT_EQ(logo.x1, (11520 - 11520) / 2 - 50);
    // A logo's y is its top edge. From -14062 it reaches 288 down to -14350, which leaves 50 above
    // the page end at -14400.
    EXPECT_EQ(logo.y1, -14400 + 288 + 50);
}

TEST(PageFurniture, EmptyTitleAndHeadingLines)
{
    // Format 6 has no officials block, so with an empty title and an empty first line there is no
    // text to draw, and the cursor must stay at its starting height.
    PageJob job = HeaderJob({"", "-----", "body"}, 6);
    job.settings.MeetTitle.clear();
    CRecordingCanvas canvas;
    EXPECT_EQ(DrawPageHeader(job, canvas), 1) << "line 1 is the '-' line";
    EXPECT_TRUE(canvas.Texts().empty());
    EXPECT_EQ(job.CursorY, -1080);
}

TEST(PageFurniture, RunningHeaderAndFooter)
{
    PageJob job;
    job.lines = {"title", "------", "Moguls  Men", "Run 1", "Bib Name", "====="};
    job.settings.Title = "Results";
    job.settings.FileTitle = "cup.qvm";
    job.LineHeight = 209;
    job.PageInSet = 2;
    // The offset is a distance down the page, 14040 here, and the footer is drawn at its negative.
    job.FooterOffset = -360 + 14400;
    CRecordingCanvas canvas;
    canvas.SetFont(PrintFont(9.5));
    DrawRunningHeader(job, canvas);
    const auto texts = canvas.OpsOf(CanvasOp::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].text, "Moguls  Men");
    EXPECT_EQ(texts[0].x1, 720);
    EXPECT_EQ(texts[0].y1, 0);
    EXPECT_EQ(texts[3].text, "Results");
    // The report title follows the three lines taken from the report, so it stands on the fourth
    // row, 627 twips down.
    EXPECT_EQ(texts[3].y1, -3 * 209);

    canvas.Clear();
    // Both calls draw on the canvas just cleared, so the one check after them covers the first
    // page and the report without dashes.
    job.PageInSet = 1;
    DrawRunningHeader(job, canvas);
    job.PageInSet = 2;
    job.lines = {"title", "no dashes"};
    DrawRunningHeader(job, canvas);
    EXPECT_TRUE(canvas.Ops().empty()) << "not on page 1, nor without a '-' line";

    struct Case { int language; bool dual; std::vector<std::string> texts; };
    const Case cases[] = {
        {0, false, {"Filename: cup.qvm", "Page 2"}},
        {1, false, {"Nom de fichier: cup.qvm", "Page 2"}},
        {0, true, {"Filename: cup.qvm", "Page 2", "Qv 27.01, Rand=417"}},
    };
    for (const auto& c : cases) {
        job.settings.Language = c.language;
        job.settings.DualBracket = c.dual;
        // The number is set in all three cases, but it shows up only where DualBracket is on.
        job.settings.MeetRand = 417;
        canvas.Clear();
        DrawPageFooter(job, canvas);
        EXPECT_EQ(canvas.Texts(), c.texts);
        const auto ops = canvas.OpsOf(CanvasOp::Text);
        EXPECT_EQ(ops[0].x1, 200);
        EXPECT_EQ(ops[0].y1, -14040);
        // The page number is set flush right: its start plus its width gives the page edge.
        EXPECT_EQ(ops[1].x1 + canvas.TextWidth("Page 2"), 11520);
        if (c.dual) {
            // The third text starts at half the x of the page number. Subtracting the half, rather
            // than dividing, settles the rounding when x is odd.
            EXPECT_EQ(ops[2].x1, ops[1].x1 - ops[1].x1 / 2);
        }
    }
}

namespace {

struct Box {
    int left, top, right, bottom;   // y grows upward: top > bottom
};

// The comparisons are strict, so boxes that only share an edge do not overlap: a text starting at
// 3168 may stand beside a logo that ends there.
bool Overlap(const Box& a, const Box& b)
{
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Where each text and logo drawn on the canvas lies on the page.
std::vector<Box> TextBoxes(const CRecordingCanvas& canvas)
{
    // The canvas passed in is const and its font can't be set, so the texts are measured on one of
    // its own. A text's y is its top, and the bottom is one line height of its font lower.
    CRecordingCanvas measure;
    std::vector<Box> boxes;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Text)) {
        measure.SetFont(op.font);
        boxes.push_back({op.x1, op.y1, op.x1 + measure.TextWidth(op.text), op.y1 - measure.Metrics().height});
    }
    return boxes;
}

// For a logo x2 and y2 hold the width and height, not an end point as they do for a line, so they
// are added to x1 and taken from y1.
std::vector<Box> LogoBoxes(const CRecordingCanvas& canvas)
{
    std::vector<Box> boxes;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Logo))
        boxes.push_back({op.x1, op.y1, op.x1 + op.x2, op.y1 - op.y2});
    return boxes;
}

} // namespace

// The officials' names were printed across the left logo: a side logo of
// the usual size reaches below the heading lines, so the officials block
// and the course values go under the lower side logo. The footer stays
// above the bottom logo.
TEST(PageFurniture, NothingIsPrintedOverALogo)
{
    // The field moved says whether the officials block has to go down. Starting 50 below the top,
    // a logo 633 high ends at -683, well above the block at -2140, whereas one 3168 high ends at
    // -3218.
    struct Case { PreparedLogo left, right; bool show; bool moved; const char* why; };
    const Case cases[] = {
        {{true, 3168, 1584}, {true, 1584, 3168}, true, true, "a wide left and a tall right logo at full size"},
        {{true, 3168, 3168}, {true, 3168, 3168}, true, true, "square logos at full size"},
        {{true, 3168, 3168}, {false, 0, 0}, true, true, "the left logo alone"},
        {{true, 633, 633}, {true, 633, 633}, true, false, "logos at 20 percent end above the block"},
        {{true, 3168, 3168}, {true, 3168, 3168}, false, false, "logos not shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PageJob job = HeaderJob({"Spring Cup", "Moguls", "Results", "Feb 14, 2026 (Sat)", "-----"}, 3);
        // The long name carries the left column further to the right, and the added length line
        // makes the right column deeper, so more of the page is tested against the logos.
        job.header.left.push_back("Chief of Comp: Jean-Philippe Tremblay-Lavoie");
        job.header.site.push_back("Length (m): 235 m");
        job.logos[0] = c.left;
        job.logos[1] = c.right;
        job.settings.ShowLogos = c.show;
        job.settings.HasBottomLogo = true;
        CRecordingCanvas canvas;
        // The drop is asked for before anything is drawn, and the header must then place the block
        // by that same amount.
        const int drop = OfficialsBlockDrop(job, canvas);
        EXPECT_EQ(drop > 0, c.moved);
        DrawPageHeader(job, canvas);
        const CanvasOp* judge = canvas.FindText("Head Judge: Lea Roy");
        ASSERT_NE(judge, nullptr);
        // Title 345 twips high (line 379), three heading lines of 227.
        EXPECT_EQ(judge->y1, -1080 - 379 - 3 * 227 - drop);
        EXPECT_EQ(canvas.FindText("Course: Blue")->y1, judge->y1) << "both columns go down together";
        const std::vector<Box> logos = LogoBoxes(canvas);
        for (const Box& text : TextBoxes(canvas))
            for (const Box& logo : logos)
                EXPECT_FALSE(Overlap(text, logo)) << text.left << "," << text.top;
    }

    // The footer of a page without a bottom margin, over a bottom logo half
    // an inch high, goes up above it; with room under it, it stays.
    for (int margin : {0, 1440}) {
        SCOPED_TRACE(margin);
        PageJob job = HeaderJob({}, 3);
        job.settings.HasBottomLogo = true;
        // With its gap of 50 this logo takes up 770 twips above the page end. A footer 360 up
        // would run through it, while the margin of 1440 lifts the footer to 1800.
        job.logos[2] = {true, 11520, 720};
        job.settings.FileTitle = "cup.qvm";
        job.PageInSet = 2;
        job.FooterOffset = -360 - (job.Bottom + margin);
        CRecordingCanvas canvas;
        canvas.SetFont(PrintFont(9.5));
        // The header draws the bottom logo and the footer draws the text, so both must be on the
        // same canvas for the boxes to be compared.
        DrawPageHeader(job, canvas);
        DrawPageFooter(job, canvas);
        const CanvasOp* file = canvas.FindText("Filename: cup.qvm");
        ASSERT_NE(file, nullptr);
        if (margin > 0) {
            EXPECT_EQ(file->y1, job.Bottom + margin + 360) << "where the footer line is";
        }
        EXPECT_EQ(canvas.FindText("Page 2")->y1, file->y1);
        const std::vector<Box> logos = LogoBoxes(canvas);
        // Page 2 gets the bottom logo but not the side ones, so exactly one is expected. Without
        // this check the loop below would read a missing element if none were drawn.
        ASSERT_EQ(logos.size(), 1u);
        for (const Box& text : TextBoxes(canvas))
            EXPECT_FALSE(Overlap(text, logos[0])) << text.left << "," << text.top;
    }
}
