#include "reports/FontFitting.h"
#include "reports/RecordingCanvas.h"

#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

namespace {

// A surface that measures as a screen of 96 dots to the inch does: every
// character a whole number of 15-twip pixels, rounded down, while the
// printer draws the font's own width (0.6 of its height).
class CScreenMeasure final : public ICanvas {
public:
    void SetFont(const FontSpec& font) override { m_font = font; }
    FontSpec Font() const override { return m_font; }
    TextMetrics Metrics() const override
    {
        TextMetrics m;
        m.height = std::abs(m_font.height) * 11 / 10;
        m.aveCharWidth = Pixel();
        return m;
    }
    int TextWidth(std::string_view text) const override { return static_cast<int>(text.size()) * Pixel(); }
    void Text(int, int, std::string_view) override {}
    void SetPen(const PenSpec& pen) override { m_pen = pen; }
    PenSpec Pen() const override { return m_pen; }
    void Line(int, int, int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Logo(LogoSlot, int, int, int, int) override {}

    // What the printer draws: the width of one character at a pitch.
    static double Printed(double pitch) { return 0.6 * std::abs(PrintFont(pitch).height); }

private:
    int Pixel() const { return std::abs(m_font.height) * 6 / 10 / 15 * 15; }
    FontSpec m_font;
    PenSpec m_pen;
};

} // namespace

// The widest sheet of a full meet ran past the page's right edge: the
// pitch came from one character's width measured in whole screen pixels,
// and the printer drew the line wider. And the wizard asked "from 22 to 15
// pages by changing from 6.30 to 6.30 pitch": its page count was taken at
// 9.5 points. The widest line ends inside the page, and the question comes
// only with another size, which saves a page.
TEST(FontFitting, AWideReportFitsAcrossThePageAndTheWizardAsksOnlyForAChange)
{
    struct Case { int lines; int width; };
    const Case kCases[] = {{1090, 160}, {1090, 140}, {300, 160}, {2000, 125}, {140, 100}, {60, 98}};
    int asked = 0;
    for (const Case& c : kCases)
        for (const Answer answer : {Answer::Yes, Answer::No}) {
            SCOPED_TRACE(std::to_string(c.lines) + " lines of " + std::to_string(c.width) +
                         (answer == Answer::Yes ? ", yes" : ", no"));
            CScriptedPrompter ui;
            ui.AnswerOthers(answer);
            CScopedPrompter use(ui);
            PageJob job = FitJob(c.lines, c.width);
            job.Right = 11520;
            CScreenMeasure canvas;
            const double pitch = FitPrintFontSize(job, canvas);
            EXPECT_LE(kBodyLeft + c.width * CScreenMeasure::Printed(pitch), job.Right) << pitch;
            ASSERT_LE(ui.Texts().size(), 1u);
            for (const std::string& text : ui.Texts()) {
                ++asked;
                int from = 0, to = 0;
                double before = 0, after = 0;
                ASSERT_EQ(std::sscanf(text.c_str(), "FontWizard can go from %d to %d pages by changing from %lf to %lf",
                                      &from, &to, &before, &after),
                          4)
                    << text;
                EXPECT_NE(before, after) << text;
                EXPECT_LT(to, from) << text;
                EXPECT_DOUBLE_EQ(pitch, answer == Answer::Yes ? after : before);
                // The pages the question names are those of the sizes it names.
                const int h = MeasurePrintFont(canvas, after).height;
                EXPECT_EQ((c.lines - 1) / LinesPerPageFor(job.Bottom, h) + 1, to) << text;
            }
        }
    EXPECT_GT(asked, 0) << "a case saves a page";
}
