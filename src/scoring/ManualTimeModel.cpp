/*
 * Turns two typed hand times into a run time and derives the factor that is added to them. The
 * model keeps the typed texts and the factor; Recompute passes them through ComputeManualTime,
 * then takes back the completed hand 2 text and stores the factor in HandTimeFactor, where the
 * next model picks it up. RecalcHandFactor works on its rows alone and stores nothing, so its
 * caller must hand the factor on.
 */
#include "scoring/ManualTimeModel.h"

#include "meet/Quorvia.h"
#include "meet/SubNumbers.h"

#include <cmath>

namespace {

// Hundredths, rounded down after a guard: 80.35 + 0.2 lands just under
// 80.55 in binary and would otherwise lose a hundredth.
double FloorHundredths(double v) { return std::floor(v * 100 + 0.0001) / 100; }

constexpr double kHandLow = 10;
constexpr double kHandHigh = 98;
constexpr double kMaxSpread = 4;

} // namespace

ManualTime ComputeManualTime(const std::string& hand1Text, const std::string& hand2Text, double factor)
{
    ManualTime t;
    t.Hand1 = ParseRunTime(hand1Text);
    t.Hand2 = ParseRunTime(hand2Text);
    t.Hand2Text = hand2Text;
    // Only the fraction of a second was typed: it takes hand 1's whole
    // seconds. Exactly 1 is one second, not a fraction.
    if (t.Hand2 > 0 && t.Hand2 < 1) {
        t.Hand2 = std::floor(t.Hand1) + t.Hand2;
        t.Hand2Text = RunTimeText(t.Hand2, 0);
        t.Hand2Rewritten = true;
    }
    if (t.Hand1 != 0 && t.Hand2 != 0)
        t.Average = (t.Hand1 + t.Hand2) / 2;
    else if (t.Hand1 != 0)
        t.Average = t.Hand1;
    else
        t.Average = t.Hand2;
    t.Result = FloorHundredths(t.Average + factor);
    return t;
}

HandFactor RecalcHandFactor(const std::array<HandFactorRow, kFactorRows>& rows)
{
    HandFactor f;
    double sum = 0;
    for (int i = 0; i < kFactorRows; ++i) {
        const HandFactorRow& r = rows[i];
        double handSum = 0;
        int hands = 0;
        bool counts = true;
        for (double h : {r.Hand1, r.Hand2}) {
            if (h == 0)
                continue;
            // One hand time out of range drops the whole row, even when the other is good; 0 is
            // merely unset.
            if (h < kHandLow || h > kHandHigh)
                counts = false;
            else {
                handSum += h;
                ++hands;
            }
        }
        if (!counts || hands == 0)
            continue;
        if (hands == 2 && std::fabs(r.Hand1 - r.Hand2) > kMaxSpread)
            continue;
        double mean = handSum / hands;
        // An automatic time left at 0 fails here, as the mean is at least 10.
        if (std::fabs(mean - r.Auto) > kMaxSpread)
            continue;
        // Hands 45.10 and 45.30 against 45.50 automatic have a mean of 45.20 and give +0.30.
        f.Diffs[i] = r.Auto - mean;
        sum += f.Diffs[i];
        ++f.Counted;
    }
    f.Factor = f.Counted > 0 ? sum / f.Counted : 0;
    return f;
}

CManualTimeModel::CManualTimeModel() : Factor(HandTimeFactor) {}

const ManualTime& CManualTimeModel::Recompute()
{
    m_time = ComputeManualTime(Hand1Text, Hand2Text, Factor);
    Hand2Text = m_time.Hand2Text;
    HandTimeFactor = Factor;
    return m_time;
}

bool CManualTimeModel::TakeFactor(double factor)
{
    // RecalcHandFactor gives 0 when no row counts, which must not wipe out a factor in use.
    if (factor == 0)
        return false;
    Factor = factor;
    Recompute();
    return true;
}
