/*
 * Holds the conversion between numbers and report text to tables and to snprintf: compact numbers,
 * fixed-width columns that also carry negative status codes, run times, and the reading of typed
 * times and decimals. The comparisons with snprintf rely on the C locale that a program starts in.
 * The last test changes that process-wide setting to check that the decimal point stays a point,
 * and puts it back afterwards.
 */
#include "meet/SubNumbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(CompactNumberText, ThreeDecimalsStripped)
{
    struct Case {
        double value;
        const char* text;
    };
    // Three decimals are written, then trailing zeros and a bare point go: 2.0004 becomes 2.000
    // and then "2". Zeros of the whole part stay, as in 1000, and a negative value gives "0".
    const Case kCases[] = {
        {2.5, "2.5"}, {3, "3"}, {0.0004, "0"}, {-1, "0"}, {0, "0"},
        {12.125, "12.125"}, {0.1, "0.1"}, {1000, "1000"}, {2.0004, "2"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(CompactNumberText(c.value), c.text) << c.value;
}

TEST(FixedWidthNumber, NumbersBlanksAndStatusCodes)
{
    struct Case {
        double value;
        int width;
        int decimals;
        const char* text;
        const char* why;
    };
    // Negative values stand for statuses, not amounts, and zero for no entry. At width 14 the five
    // blanks are followed by 12.500 in a field of 9, which makes 8 blanks and 6 characters. For
    // the status, -1.00005 less 0.0001 is -1.00015, which still reads as -1.
    const Case kCases[] = {
        {-2, 6, 2, "   dnf", "status right-aligned"},
        {0, 5, 2, "     ", "zero is blank"},
        {12.5, 6, 2, " 12.50", "number right-aligned"},
        {12.5, 10, 2, "     12.50", "widths 10-14: five blanks and width - 5"},
        {12.5, 14, 3, "        12.500", "width 14"},
        {12.5, 15, 2, "          12.50", "width 15 is plain again"},
        {-1, 5, 2, "  dns", "did not start"},
        {-3, 3, 0, "dsq", "disqualified"},
        {-4, 4, 1, " noS", "not here"},
        {-1.00005, 4, 1, " dns", "status read after subtracting 0.0001"},
        {-7, 5, 2, "     ", "unknown status: three blanks"},
        {-0.5, 5, 2, "     ", "fraction of a status"},
        {123.456, 0, 1, "123.5", "width 0: as long as it needs"},
        {-2, 0, 2, "dnf", "width 0: the bare code"},
        {0, 0, 2, "", "width 0 and zero"},
        {1234.5, 6, 2, "1234.50", "too wide: printed whole"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(FixedWidthNumber(c.value, c.width, c.decimals), c.text);
        // The appending form has to leave the text already in the line alone and add the same
        // characters as the returning form.
        std::string line = "row:";
        AppendFixedWidthNumber(line, c.value, c.width, c.decimals);
        EXPECT_EQ(line, std::string("row:") + c.text);
    }
}

TEST(FixedWidthNumber, RoundsAsPrintfDoes)
{
    // Halves that binary holds exactly round to even; the others round as
    // their stored value lies. Scores of every size and precision.
    const double kValues[] = {0.125, 0.375, 2.5, 3.5, 2.675, 1.005, 0.045, 29.995, 99.995, 1e-7, 0.5,
                              1234567.891, 1e15, 4.35, 8.125, 12.345};
    for (double v : kValues)
        for (int decimals = 0; decimals <= 3; ++decimals) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%*.*f", 7, decimals, v);
            EXPECT_EQ(FixedWidthNumber(v, 7, decimals), expected) << v << " " << decimals;
        }
    // And a sweep of hundredths-style values as scores give them.
    for (int i = 1; i < 20000; ++i) {
        const double v = i * 0.0137 + i / 7.0;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%6.2f", v);
        // ASSERT ends the test at the first mismatch instead of reporting thousands of them.
        ASSERT_EQ(FixedWidthNumber(v, 6, 2), expected) << v;
    }
}

TEST(FixedWidthNumber, MatchesPrintfOverEveryMagnitude)
{
    // Exact binary halves (ties printf rounds to even), their neighbours one
    // unit of the last place away, and values of every size from far below
    // the last decimal to the largest scores a double holds exactly.
    std::vector<double> values;
    for (int k = 1; k < 4000; ++k) {
        // The scales are powers of two, so k * scale is exact and a tie is a true tie: 1/8 is
        // 0.125, halfway between two hundredths.
        for (double scale : {1.0 / 2, 1.0 / 8, 1.0 / 16, 1.0 / 1024}) {
            const double tie = k * scale;
            values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)});
        }
    }
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 20000; ++i) {
        // The remainder is cast to int before 20 is taken off, as unsigned arithmetic would wrap
        // below zero. The exponents run from -20 to 49.
        const double magnitude = std::ldexp(1.0, int(random() % 70) - 20);
        values.push_back(magnitude * (1.0 + double(random() % 1000000) / 1000000.0));
    }
    // 4503599627370495.5 lies just below 2^52, from where doubles have no fractions.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold and stores as 2^53.
    for (double v : {1e-300, 4.9e-324, 4503599627370495.5, 4503599627370496.0, 9007199254740993.0, 1e20})
        values.push_back(v);
    for (double v : values)
        for (int decimals = 0; decimals <= 4; ++decimals) {
            // The largest double has 309 digits before the point, so 400 bytes hold any value here
            // with its four decimals.
            char expected[400];
            std::snprintf(expected, sizeof expected, "%*.*f", 8, decimals, v);
            ASSERT_EQ(FixedWidthNumber(v, 8, decimals), expected) << v << " " << decimals;
        }
}

TEST(RunTimeText, SecondsAndMinutes)
{
    struct Case {
        double seconds;
        int width;
        const char* text;
        const char* why;
    };
    // Width 0 stands for five characters, as " 9.50" and "  dnf" show, except that zero gives
    // empty text. Rounding comes before the split into minutes: 119.999 becomes 120.00 and so
    // "2:00.00", not "1:60.00".
    const Case kCases[] = {
        {0, 0, "", "zero at the default width"},
        {0, 5, "     ", "zero at a given width"},
        {60, 0, "1:00.00", "one minute"},
        {9.5, 0, " 9.50", "below a minute"},
        {45.2, 0, "45.20", "below a minute"},
        {75.23, 0, "1:15.23", "a minute and more"},
        {75.23, 8, " 1:15.23", "right-aligned"},
        {-2, 0, "  dnf", "run status"},
        // These went wrong when "1:" was spliced into the text of t + 40.
        {75.23, 10, "   1:15.23", "report slot width"},
        {75.23, 12, "     1:15.23", "report slot width"},
        {125.5, 0, "2:05.50", "two minutes"},
        {119.999, 0, "2:00.00", "rounding carries into the minutes"},
        {3725, 0, "62:05.00", "an hour and more"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RunTimeText(c.seconds, c.width), c.text) << c.seconds << " width " << c.width;
    }
}

TEST(ParseRunTime, TypedTimes)
{
    struct Case {
        const char* text;
        double seconds;
    };
    // A time typed without a colon has its minute in the hundreds: 115.23 less 40 is 75.23, and
    // the 120 of "0:120" gives 80 in the same way. "2:00" is expected as 99.99, not 120.
    const Case kCases[] = {
        {"1:05.5", 65.5}, {"0:120", 80}, {"2:00", 99.99}, {"115.23", 75.23},
        {"45.2", 45.2}, {"", 0}, {"abc", 0}, {" 9.5", 9.5}, {"1:", 60},
    };
    for (const auto& c : kCases)
        EXPECT_DOUBLE_EQ(ParseRunTime(c.text), c.seconds) << '"' << c.text << '"';
}

TEST(LeadingDecimal, ReadsOnlyPlainDecimals)
{
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at the first character that cannot continue a plain decimal. strtod would take
    // "1e5" as 100000 and "0x1A" as 26; here they give 1 and 0.
    const Case kCases[] = {
        {"12.5abc", 12.5}, {" -.5", -0.5}, {"+2", 2}, {".5", 0.5}, {"5.", 5},
        {"1e5", 1}, {"0x1A", 0}, {"inf", 0}, {"nan", 0}, {"2,5", 2}, {"--5", 0}, {"", 0},
    };
    for (const auto& c : kCases)
        EXPECT_DOUBLE_EQ(LeadingDecimal(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberTexts, SameUnderAFrenchLocale)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    // A later setlocale call may overwrite the returned text, so it is copied before the locale
    // changes.
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "fr_FR.UTF-8 is not installed";
    // These are EXPECT checks so that a failure still reaches the line that restores the locale.
    EXPECT_EQ(FixedWidthNumber(12.5, 6, 2), " 12.50");
    EXPECT_EQ(CompactNumberText(2.5), "2.5");
    EXPECT_EQ(RunTimeText(75.23), "1:15.23");
    EXPECT_EQ(TwoDecimalText(0.5), "0.50");
    EXPECT_DOUBLE_EQ(ParseRunTime("1:05.5"), 65.5);
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace
