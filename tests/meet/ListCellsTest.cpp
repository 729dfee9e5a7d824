/*
 * Pins the text of single list cells and the check that a row number is inside a list. Integers,
 * names, run scores and statuses each have their own function, and negative numbers double as
 * codes there, so the cases sit at the borders between code and printed number.
 */
#include "meet/ListCells.h"

#include <gtest/gtest.h>

TEST(ListCells, IntAndTextCells)
{
    EXPECT_EQ(CellIntText(-1), "--");
    // Zero leaves the cell blank and only -1 gives dashes; -7 below shows that other negatives are
    // printed as numbers.
    EXPECT_EQ(CellIntText(0), "");
    EXPECT_EQ(CellIntText(42), "42");
    EXPECT_EQ(CellIntText(-7), "-7");
    EXPECT_EQ(CellText(""), "--");
    EXPECT_EQ(CellText("Vail"), "Vail");
}

TEST(ListCells, ScoreCells)
{
    struct Case { double value; const char* text; const char* why; };
    const Case kCases[] = {
        {-1.0, "--", "no score"},
        {-1.2, "--", "inside the no-score band"},
        {-0.6, "--", "inside the no-score band, near its top"},
        {-1.6, "-1.60", "just past the band: printed"},
        {-0.5, "-0.50", "the band's edge is open"},
        {-2.0, "dnf", "did not finish"},
        {-3.0, "dsq", "disqualified"},
        {-4.0, "noS", "not here"},
        {-2.5, "-2.50", "a code only when exact"},
        {0.0, "0.00", "zero is a score"},
        {87.456, "87.46", "printf rounding"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CellScoreText("%.2f", c.value), c.text);
    }
}

TEST(ListCells, FormattedScoreIsCutTo27Characters)
{
    EXPECT_EQ(CellScoreText("%.2f", 1e30).size(), kCellTextMax);
    // The width of 40 puts 37 spaces before "5.0", so the 27 characters kept are all blanks: the
    // cut drops the end, not the front.
    EXPECT_EQ(CellScoreText("%40.1f", 5.0), std::string(kCellTextMax, ' '));
}

// Two different codes meet in one cell: the entrant's status is shown
// before the run's value, so a disqualified entrant never reads "dnf".
TEST(ListCells, ScoreStatusCellsStatusWinsThenValue)
{
    // Order of the tests: status -1, then the value's no-score, then the status's code, then the
    // value's code, then the printed number.
    struct Case { double value; double status; const char* text; const char* why; };
    const Case kCases[] = {
        {12.5, -1.0, "dns", "status 'did not start' whatever the value"},
        {-3.0, -1.0, "dns", "dns before the value's code"},
        {-1.0, 0.0, "--", "no score"},
        {-1.0, -3.0, "--", "the value's no-score comes before the codes"},
        {-3.0, 0.0, "dsq", "the value's code"},
        {12.5, -4.0, "noS", "the status's code"},
        {-2.0, -3.0, "dsq", "both coded: the status wins"},
        {-4.0, -2.0, "dnf", "both coded: the status wins"},
        {-3.0, -3.0, "dsq", "the same code"},
        {12.5, 0.0, "12.50", "a plain score"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CellScoreStatusText("%.2f", c.value, c.status), c.text);
    }
}

// Row 0 of an empty list used to pass the check ("greater than the count")
// and selected a row that does not exist.
TEST(ListCells, RowExistsOnlyInsideTheList)
{
    EXPECT_FALSE(ListRowExists(0, 0));
    EXPECT_FALSE(ListRowExists(1, 0));
    EXPECT_FALSE(ListRowExists(-1, 5));
    // Rows count from 0, so a list of 5 ends at row 4.
    EXPECT_FALSE(ListRowExists(5, 5));
    EXPECT_TRUE(ListRowExists(0, 5));
    EXPECT_TRUE(ListRowExists(4, 5));
}
