/*
 * Exercises the line buffer that reports are written into, together with its helpers for
 * splitting, fitting and padding text and the tables of column stops and separators. The buffer
 * and the tables are globals, so a test that uses them empties them first and again at its end.
 * Where an add can hit the bound, a scripted prompter answers for the user and its record is
 * checked.
 */
#include "reports/ReportLines.h"

#include "meet/Quorvia.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns void because ASSERT_TRUE needs it; a failed add leaves only this helper, and the calling
// test goes on.
void FillTo(int count)
{
    // Setting the count to zero is all that starts a new report here; the drop count and the
    // one-time warning have to follow from it.
    ReportLineCount = 0;
    for (int i = 0; i < count; ++i)
        ASSERT_TRUE(AddReportLine("line " + std::to_string(i)));
}

} // namespace

TEST(ReportLines, TheLastLinesThatFitAndTheFirstThatDoesNot)
{
    CScriptedPrompter ui;
    CScopedPrompter use(ui);
    FillTo(kMaxReportLines - 1);
    EXPECT_TRUE(AddReportLine("last"));
    EXPECT_EQ(ReportLineCount, kMaxReportLines);
    EXPECT_EQ(ReportLines[kMaxReportLines - 1], "last");
    EXPECT_TRUE(ui.Prompts().empty());

    // A long list used to end at its bound without a word.
    ui.Expect(0, Answer::Ok);
    // Each refused add returns false and raises the drop count, hence 2, while the stored lines
    // stay as they were.
    EXPECT_FALSE(AddReportLine("one more"));
    EXPECT_FALSE(AddReportLine("and another"));
    EXPECT_EQ(ReportLineCount, kMaxReportLines);
    EXPECT_EQ(ReportLines[kMaxReportLines - 1], "last");
    EXPECT_EQ(ReportLinesDropped, 2);
    ASSERT_EQ(ui.Prompts().size(), 1u) << "told once per report";
    EXPECT_EQ(ui.Prompts()[0].icon, PromptIcon::Warning);
    EXPECT_NE(ui.Texts()[0].find("200000"), std::string::npos);

    // The next report starts with an empty buffer and is told again.
    FillTo(kMaxReportLines);
    EXPECT_EQ(ReportLinesDropped, 0);
    ui.Expect(0, Answer::Ok);
    EXPECT_FALSE(AddReportLine("again"));
    // The prompter's record runs on through the test: one prompt from each of the two reports.
    EXPECT_EQ(ui.Prompts().size(), 2u);
    ReportLineCount = 0;
}

TEST(ReportLines, TheLongestReportOfAFullMeetFits)
{
    // 500 entrants at 9 lines each over 15 events, with headers: a cap of
    // 2000 lines used to cut such a results list short.
    CScriptedPrompter ui;
    CScopedPrompter use(ui);
    ClearReportLines();
    // 20 lines an event are allowed for headers, so 15 * 4520 = 67800 lines must be accepted.
    for (int i = 0; i < 15 * (500 * 9 + 20); ++i)
        ASSERT_TRUE(AddReportLine("row"));
    EXPECT_TRUE(ui.Prompts().empty());
    ClearReportLines();
}

// A newline ends a line instead of separating two: the count is the number of newlines, plus one
// if text follows the last. "a\n\nb" has two newlines and a rest, so three lines.
TEST(ReportLines, TextIsSplitAtNewlines)
{
    struct Case { const char* text; std::vector<std::string> lines; };
    const Case kCases[] = {
        {"a\n\nb", {"a", "", "b"}},
        {"a\n", {"a"}},
        {"\n", {""}},
        {"", {}},
        {"\nx", {"", "x"}},
        {"  RUN _____\n\n\n", {"  RUN _____", "", ""}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        ClearReportLines();
        AddReportText(c.text);
        ASSERT_EQ(ReportLineCount, int(c.lines.size()));
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(ReportLines[i], c.lines[i]);
    }
    ClearReportLines();
}

TEST(ReportLines, EndLineAddsTheBufferAndEmptiesIt)
{
    ClearReportLines();
    std::string mine = "outer";
    std::string* before = SetLineBuffer(&mine);
    {
        std::string row;
        // Declared after row, so it is destroyed first and the current line never points at a dead
        // string.
        CLineBufferScope use(row);
        EndLine();                      // an empty buffer: one empty line
        AppendToLine("x\ny");
        // The newline stays in the buffer as a character; the split waits for EndLine.
        EXPECT_EQ(LineLength(), 3);
        EndLine();                      // two lines
        EXPECT_EQ(row, "");
        AppendToLine("  RUN\n\n\n");
        // EndLine supplies a closing newline of its own, so three newlines after the text give
        // four lines where AddReportText would give three.
        EndLine();                      // one line and three empty ones
    }
    EXPECT_EQ(&CurrentLine(), &mine) << "the previous buffer is back";
    // Has to come before the test returns, since mine is a local.
    SetLineBuffer(before);
    const std::vector<std::string> expected{"", "x", "y", "  RUN", "", "", ""};
    ASSERT_EQ(ReportLineCount, int(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(ReportLines[i], expected[i]);
    ClearReportLines();
}

// The sign of the width picks the side: negative pads on the left, positive on the right. Text
// that is too long keeps its first characters either way, and the size stops at 131, so width 500
// gives "x" and 130 dots.
TEST(ReportLines, FitText)
{
    struct Case { const char* text; int width; char fill; std::string fitted; };
    const Case kCases[] = {
        {"abc", -6, '~', "~~~abc"},
        {"abcdef", 3, ' ', "abc"},
        {"ab", 4, ' ', "ab  "},
        {"abc", 3, '~', "abc"},
        {"abc", 0, ' ', ""},
        {"abcdef", -3, ' ', "abc"},
        {"", -200, '=', std::string(131, '=')},
        {"x", 500, '.', "x" + std::string(130, '.')},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.width));
        EXPECT_EQ(FitText(c.text, c.width, c.fill), c.fitted);
        // Written into a line that already holds text: the text stays.
        std::string line = "row:";
        AppendFitted(line, c.text, c.width, c.fill);
        EXPECT_EQ(line, "row:" + c.fitted);
        // Fitted in place, after it was written.
        line = std::string("row:") + c.text;
        // 4 is the length of "row:"; padding on the left goes in after it, as in "row:~~~abc".
        FitTail(line, 4, c.width, c.fill);
        EXPECT_EQ(line, "row:" + c.fitted);
    }
}

// The width is a minimum that counts the sign: -120 fills 4 exactly, and 12345 keeps its five
// digits.
TEST(ReportLines, PaddedNumbersAreRightAlignedAndNeverCut)
{
    struct Case { long long value; int width; const char* text; };
    const Case kCases[] = {
        {5, 3, "  5"}, {-5, 3, " -5"}, {12345, 4, "12345"}, {0, 0, "0"}, {-120, 4, "-120"},
    };
    for (const Case& c : kCases) {
        std::string line = "row:";
        AppendPaddedInt(line, c.value, c.width);
        EXPECT_EQ(line, std::string("row:") + c.text) << c.value << " " << c.width;
    }
}

TEST(ReportLines, ColumnStopsAndSeparatorsKeepTheirBounds)
{
    ClearColumnStops();
    // The 92nd stop is ignored and the first 91 stay, so slot 90 holds 90.
    for (int i = 0; i < 92; ++i)
        AddColumnStop(KindAerials, 3, i);
    EXPECT_EQ(ColumnStopCount, 91);
    EXPECT_EQ(ColumnStopAt(90), 90);

    // A duals list has a grid only in the formats that print one line per
    // skier with a place.
    struct Case { int format; int stops; };
    const Case kCases[] = {{0, 1}, {1, 0}, {3, 0}, {5, 0}, {6, 1}, {8, 1}, {9, 0}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.format);
        ClearColumnStops();
        AddColumnStop(KindDuals, c.format, 7);
        EXPECT_EQ(ColumnStopCount, c.stops);
    }
    ClearColumnStops();

    ClearSeparatorLines();
    // The values run from 0 to -999; the last nine find no room.
    for (int i = 0; i < 1000; ++i)
        AddSeparatorLine(-i);
    EXPECT_EQ(SeparatorLineCount, 991);
    EXPECT_EQ(SeparatorLineAt(990), -990);
    ClearSeparatorLines();
    EXPECT_EQ(SeparatorLineCount, 0);
}
