#include "scoring/JudgePanel.h"

#include "meet/Quorvia.h"

#include <charconv>
#include <string>

// Group sizes of split judging by the stored judge count; a stored 8 is the
// four-judge panel judged as two groups of two.
const int JudgeGroup1Sizes[9] = {0, 1, 1, 2, 3, 3, 4, 5, 2};

namespace {

constexpr int kSplitGroup2[9] = {0, 0, 1, 1, 1, 2, 2, 2, 2};

// One component of a judge's formula as a number, with its sign; what is
// not a number reads as 0. Never the C locale: a French desktop must not
// read "7.5" as 7.
double ReadComponent(const std::string& text)
{
    const char* p = text.data();
    const char* end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    double value = 0.0;
    auto result = std::from_chars(p, end, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

// Cuts the next component off the front of a judge's working text: up to the
// next '+' or '-' that is not a leading sign. Returns whether another
// component follows.
bool CutComponent(std::string& work, std::string& component)
{
    std::string::size_type sign = work.find_first_of("+-");
    if (sign == 0)
        sign = work.find_first_of("+-", 1);
    if (sign == std::string::npos) {
        component = work;
        work.clear();
        return false;
    }
    component = work.substr(0, sign);
    work.erase(0, sign);
    return true;
}

} // namespace

void SetJudgePanel()
{
    const MeetEvent& event = MeetEvents[CurrentEvent];
    int stored = event.Judges;
    // A judge count outside the table (from a damaged meet file) would read
    // past the seven judge marks of a run: such a panel has no judges, so its
    // runs stay unscored instead of reading what lies beyond.
    if (stored < 0 || stored > 8)
        stored = 0;
    JudgeCount = stored == 8 ? 4 : stored;
    SplitJudging = event.SplitEvent;
    if (SplitJudging) {
        JudgeGroup1 = JudgeGroup1Sizes[stored];
        JudgeGroup2 = kSplitGroup2[stored];
    } else {
        JudgeGroup1 = JudgeCount;
        JudgeGroup2 = 0;
    }
}

double JudgePanelTotal(const double* values, int count)
{
    if (count < 1)
        return -1.0;
    double sum = 0.0;
    double lowest = 1000.0;
    double highest = -1000.0;
    for (int i = 0; i < count; ++i) {
        const double v = values[i];
        if (v < -0.0001)
            return -1.0;
        sum += v;
        if (v < lowest)
            lowest = v;
        if (v > highest)
            highest = v;
    }
    switch (CurrentKind) {
    case 3:     // duals
    case 4:     // big air
        return sum;
    case 5:     // halfpipe
    case 6:     // features
        if (!MeetEvents[CurrentEvent].SplitEvent && count >= 6)
            return (sum - lowest - highest) / (count - 2) * count;
        return sum;
    default:
        if (count == 5)
            return (sum - (lowest + highest)) / 3;
        if (count == 4)
            return (sum - (lowest + highest) * 0.5) / 3;
        return sum / count;
    }
}

double JudgeTextsToScores(RunScore& score)
{
    const bool trim = CurrentKind == 0 || CurrentKind == 2;
    int judges = JudgeGroup1;
    if (CurrentKind == 0 && !MeetEvents[CurrentEvent].SplitEvent)
        judges = JudgeCount;
    if (judges < 1) {
        // No judges: nothing to divide by. The run stays unscored rather
        // than carrying an infinite or undefined total.
        for (int t = 0; t < 9; ++t) {
            score.ComponentScores[t] = 0.0;
            score.DroppedHigh[t] = -1;
            score.DroppedLow[t] = -1;
        }
        score.PrecomputedTotal = -1.0;
        return score.PrecomputedTotal;
    }
    const bool dropExtremes = judges > 3 && trim;
    const double divisor = dropExtremes ? 3 : judges;

    // Only a judge with an entry formula reads his work text.
    std::string work[7];
    for (int j = 0; j < judges; ++j)
        if (!score.JudgeTexts[j].empty())
            work[j] = score.JudgeTexts2[j];

    double total = 0.0;
    std::string component;
    for (int t = 0; t < 9; ++t) {
        double highest = -1000.0;
        double lowest = 1000.0;
        int highJudge = -1;
        int lowJudge = -1;
        double sum = 0.0;
        bool more = false;
        for (int j = 0; j < judges; ++j) {
            double value;
            if (score.JudgeTexts[j].empty()) {
                value = t == 0 ? score.JudgeValues[j] : 0.0;
            } else {
                if (CutComponent(work[j], component))
                    more = true;
                value = ReadComponent(component);
            }
            // Strictly greater and strictly smaller: among equal marks the
            // first judge in entry order is the one dropped.
            if (value > highest) {
                highest = value;
                highJudge = j;
            }
            if (value < lowest) {
                lowest = value;
                lowJudge = j;
            }
            sum += value;
        }
        if (dropExtremes) {
            sum = sum - lowest - highest;
        } else {
            highJudge = -1;
            lowJudge = -1;
        }
        score.DroppedHigh[t] = static_cast<signed char>(highJudge);
        score.DroppedLow[t] = static_cast<signed char>(lowJudge);
        score.ComponentScores[t] = sum / divisor;
        total += sum;
        if (!more)
            break;
    }
    score.PrecomputedTotal = (total < 0 ? 0.1 : total) / divisor;
    return score.PrecomputedTotal;
}
