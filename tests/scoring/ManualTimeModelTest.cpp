/*
 * Checks how hand-timed runs become a result and how the correction factor is derived. Two typed
 * times are parsed, averaged and raised by the factor, then cut to hundredths. The factor is the
 * mean gap between automatic and hand times over the usable rows. The model ties both together and
 * shares its factor with the meet through the global HandTimeFactor.
 */
#include "scoring/ManualTimeModel.h"

#include "meet/Quorvia.h"

#include <gtest/gtest.h>

TEST(ManualTime, FractionTakesHandOnesSeconds)
{
    // ".23" borrows the whole seconds of hand 1: 80 + 0.23 = 80.23, so the average is (80.47 +
    // 80.23) / 2 = 80.35.
    ManualTime t = ComputeManualTime("1:20.47", ".23", 0.2);
    EXPECT_DOUBLE_EQ(t.Hand1, 80.47);
    EXPECT_NEAR(t.Hand2, 80.23, 1e-9);
    EXPECT_TRUE(t.Hand2Rewritten);
    EXPECT_EQ(t.Hand2Text, "1:20.23");
    EXPECT_NEAR(t.Average, 80.35, 1e-9);
    // 80.35 + 0.2 is just under 80.55 in binary: the guard keeps the hundredth.
    EXPECT_DOUBLE_EQ(t.Result, 80.55);
}

TEST(ManualTime, CasesOfOneOrTwoHands)
{
    struct Case { const char* h1; const char* h2; double factor; double average; double result; const char* why; };
    // A hand of 0 is left out of the average instead of halving it. Average keeps its thousandths
    // (40.005); only Result is cut.
    const Case kCases[] = {
        {"45.10", "0", 0.15, 45.10, 45.25, "hand 1 alone"},
        {"45.10", "0", 0.0, 45.10, 45.10, "no factor: hand 1 itself"},
        {"0", "45.10", 0.15, 45.10, 45.25, "hand 2 alone"},
        {"30.00", "0.5", 0.0, 30.25, 30.25, "0.5 is a fraction: 30.5"},
        {"30.00", "1", 0.0, 15.5, 15.5, "exactly 1 is one second"},
        {"0", "0", 0.3, 0.0, 0.3, "nothing typed"},
        {"abc", "", 0.0, 0.0, 0.0, "unreadable times count as 0"},
        {"40.00", "40.01", 0.0, 40.005, 40.0, "rounded down to hundredths"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        ManualTime t = ComputeManualTime(c.h1, c.h2, c.factor);
        EXPECT_NEAR(t.Average, c.average, 1e-9);
        EXPECT_NEAR(t.Result, c.result, 1e-9);
    }
    EXPECT_FALSE(ComputeManualTime("30.00", "1", 0).Hand2Rewritten);
    EXPECT_EQ(ComputeManualTime("30.00", "1", 0).Hand2Text, "1");
}

TEST(HandFactor, RowsThatCountAndRowsThatDoNot)
{
    // diff is the automatic time minus the mean of the hands present: 30.45 - (30.10 + 30.30) / 2
    // = 0.25.
    struct Case { HandFactorRow row; bool counts; double diff; const char* why; };
    const Case kCases[] = {
        {{30.10, 30.30, 30.45}, true, 0.25, "hands close, auto close"},
        {{30.10, 0, 30.45}, true, 0.35, "one hand"},
        {{0, 30.10, 30.45}, true, 0.35, "the other hand"},
        {{30.10, 34.20, 32.00}, false, 0, "hands 4.1 s apart"},
        {{9.50, 0, 9.80}, false, 0, "below 10 s"},
        {{98.50, 0, 98.80}, false, 0, "above 98 s"},
        {{9.50, 30.10, 30.45}, false, 0, "one hand out of range spoils the row"},
        {{0, 0, 30}, false, 0, "no hand time"},
        {{30.10, 30.30, 0}, false, 0, "no automatic time"},
        {{30.10, 30.30, 34.30}, false, 0, "auto 4.1 s from the hands"},
        {{30.10, 30.30, 26.10}, false, 0, "auto 4.1 s below the hands"},
        {{30.10, 30.30, 26.30}, true, -3.9, "auto 3.9 s below: a negative difference counts"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        std::array<HandFactorRow, kFactorRows> rows{};
        // The other rows stay zero and do not count, so the factor must equal this row's
        // difference, or 0 when it is rejected.
        rows[2] = c.row;
        HandFactor f = RecalcHandFactor(rows);
        EXPECT_EQ(f.Counted, c.counts ? 1 : 0);
        EXPECT_NEAR(f.Diffs[2], c.diff, 1e-9);
        EXPECT_NEAR(f.Factor, c.diff, 1e-9);
    }
}

TEST(HandFactor, FactorIsTheMeanOfTheCountedRows)
{
    std::array<HandFactorRow, kFactorRows> rows{};
    rows[0] = {50.00, 50.00, 50.20};
    rows[1] = {9.0, 0, 9.2};                  // left out
    rows[3] = {60.00, 60.20, 60.40};
    HandFactor f = RecalcHandFactor(rows);
    EXPECT_EQ(f.Counted, 2);
    EXPECT_NEAR(f.Diffs[0], 0.20, 1e-9);
    EXPECT_NEAR(f.Diffs[3], 0.30, 1e-9);
    EXPECT_EQ(f.Diffs[1], 0);
    // The sum is divided by the two counted rows, not by kFactorRows: (0.20 + 0.30) / 2.
    EXPECT_NEAR(f.Factor, 0.25, 1e-9);
    EXPECT_EQ(RecalcHandFactor({}).Factor, 0);
}

TEST(ManualTimeModel, FactorIsKeptInTheMeetAtEveryRecompute)
{
    // Must be set before the model is constructed, which takes its starting factor from here.
    HandTimeFactor = 0.15;
    CManualTimeModel m;
    EXPECT_EQ(m.Factor, 0.15);
    EXPECT_EQ(m.Hand1Text, "0");
    EXPECT_EQ(m.Hand2Text, "0");

    m.Hand1Text = "1:20.47";
    m.Hand2Text = ".23";
    m.Factor = 0.2;
    m.Recompute();
    EXPECT_EQ(m.Hand2Text, "1:20.23");
    EXPECT_DOUBLE_EQ(m.Time().Result, 80.55);
    EXPECT_EQ(HandTimeFactor, 0.2);     // kept even if the dialog is then cancelled

    EXPECT_FALSE(m.TakeFactor(0));      // no counted row: the old factor stays
    EXPECT_EQ(m.Factor, 0.2);
    EXPECT_TRUE(m.TakeFactor(0.3));
    EXPECT_EQ(HandTimeFactor, 0.3);
    // TakeFactor has already recomputed: 80.35 + 0.3, with no call to Recompute here.
    EXPECT_NEAR(m.Time().Result, 80.65, 1e-9);
    // The global outlives the test, so it is put back to 0 for whatever runs next.
    HandTimeFactor = 0;
}
