#include "scoring/RunScore.h"

#include "meet/Quorvia.h"
#include "platform/Operator.h"
#include "scoring/AirRecords.h"
#include "scoring/JudgePanel.h"
#include "scoring/ManeuverCodes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// The factors of the two judge groups' panel totals, by event kind: aerials
// marks and moguls turns count three times, the moguls air judges once, and
// training is never scored.
constexpr double kGroup1Factor[8] = {3, 3, 3, 1, 1, 1, 1, 0};
constexpr double kGroup2Factor[8] = {3, 1, 1, 1, 1, 1, 1, 0};

constexpr int kAerials = KindAerials, kAcro = KindAcroSki, kMoguls = KindMoguls, kDuals = KindDuals,
              kBigAir = KindBigAir, kHalfpipe = KindHalfpipe, kFeatures = KindFeatures;
constexpr int kSubKnockout = SubKnockout;

double GroupFactor(const double (&table)[8], int kind)
{
    return kind >= 0 && kind < 8 ? table[kind] : 0.0;
}

// Down to hundredths after adding 0.0001, so that a total the judges meant as
// 8.75 is not shown as 8.74 because of its binary form.
double FloorHundredths(double x)
{
    return std::floor(x * 100 + 0.0001) / 100;
}

// The event's linked qualifier; a link outside the event table (a damaged
// meet file) would read past the entrants' per-event arrays and counts as
// none.
int LinkedQualifier(const MeetEvent& event)
{
    return event.QualEvent >= 0 && event.QualEvent < kMaxEvents ? event.QualEvent : -1;
}

bool IsBestOfKind(int kind)
{
    return kind == kBigAir || kind == kHalfpipe || kind == kFeatures;
}

// The place value of a duals skier whose index into the place table is
// index. Brackets of eight rounds or more send early losers past the 15
// entries of the table: their value continues the table's own rule (each
// round's losers at the average place 2p - 0.5 of the round after), so they
// still rank by the round they reached. An index below 0 (a highest round
// past the final, which only inconsistent data gives) takes entry 0.
double DualPlaceValue(int index)
{
    if (index < 0)
        index = 0;
    if (index < 15)
        return PlacePointsTable[index];
    double place = 96.5;
    for (int i = 14; i < index; ++i)
        place = 2 * place - 0.5;
    return std::floor(30 * std::pow(0.98, place - 1) * 100 + 0.0001) / 100;
}

// The maneuver-code index kept in a run's time field; a value that is not a
// pool index at all reads as no code.
int JumpIndexOf(double timeOrJump)
{
    if (!(timeOrJump > -1.0e9 && timeOrJump < 1.0e9))
        return -1;
    return static_cast<int>(timeOrJump);
}

double ReadDecimal(const std::string& text)
{
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end && (*p == ' ' || *p == '\t'))
        ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    double value = 0.0;
    if (std::from_chars(p, end, value, std::chars_format::fixed).ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

} // namespace

int ExportingForFederation = 0;

int EventRunLimit(const MeetEvent& event)
{
    const int kind = event.Kind;
    if (kind == kDuals || kind == kHalfpipe || kind == kFeatures)
        return 9;
    if ((kind == kAerials || kind == kMoguls) && event.RunRule == 2 && LinkedQualifier(event) >= 0)
        return 9;
    if (kind == kAerials && event.RunRule == 3)
        return 9;
    return 2;
}

int EventRunLimit(int event)
{
    if (event < 0 || event >= kMaxEvents)
        return 2;
    return EventRunLimit(MeetEvents[event]);
}

bool DeferBestRunResult = false;

void ComputeRunScore(Entrant& entrant, RunScore& score)
{
    const int ce = CurrentEvent;
    MeetEvent& event = MeetEvents[ce];
    const int kind = CurrentKind;
    const int rule = event.RunRule;
    const int q = LinkedQualifier(event);
    const bool qualifyingRounds = rule == 2 && (kind == kAerials || kind == kMoguls);

    // 1. Entered only in the linked qualifier: the result there, scaled down
    // so that it ranks below everyone who skied the final.
    if (q >= 0 && !entrant.Registered[ce] && entrant.Registered[q]) {
        if (qualifyingRounds)
            return;
        const double base = kind == kDuals ? 0.0 : -1.0;
        entrant.EventResult[ce] = base + entrant.EventResult[q] / 10000
                                  - entrant.EventPlace[q] / 100000000.0;
        return;
    }

    // 2. Moguls: the air judges' points come from the jumps' codes.
    if (kind == kMoguls) {
        ComputeAirPoints(entrant, score);
        const int width = static_cast<int>(score.JumpCodes.size());
        if (width > event.CodeColumnWidth)
            event.CodeColumnWidth = width;
    }

    // 3. Group parts.
    const double f1 = GroupFactor(kGroup1Factor, kind);
    const double f2 = GroupFactor(kGroup2Factor, kind);
    const double* values = score.JudgeValues.data();
    const int stored = event.Judges;
    double first = 0.0;
    double second = 0.0;
    if (kind == kAerials) {
        if (stored >= 4) {
            first = f1 * score.PrecomputedTotal;
            second = SplitJudging ? f2 * JudgePanelTotal(values + JudgeGroup1, JudgeGroup2) : 0.0;
        } else if (SplitJudging) {
            first = f1 * JudgePanelTotal(values, JudgeGroup1);
            second = f2 * JudgePanelTotal(values + JudgeGroup1, JudgeGroup2);
        } else {
            first = f1 * JudgePanelTotal(values, JudgeGroup1 + JudgeGroup2);
        }
    } else if (kind == kMoguls) {
        if (stored == 6 || stored == 7)
            first = f1 * score.PrecomputedTotal;
        else
            first = f1 * JudgePanelTotal(values, JudgeGroup1);
        second = f2 * JudgePanelTotal(values + JudgeGroup1, JudgeGroup2);
        second = FloorHundredths(second);
    } else {
        first = f1 * JudgePanelTotal(values, JudgeGroup1 + JudgeGroup2);
    }

    // 4. Judges' sum.
    double sum = -1.0;
    if ((first >= 0 && second >= 0) || IsBestOfKind(kind)) {
        if (RulesLetter == 'R' && kind == kMoguls)
            sum = first + 2 * second;
        else
            sum = first + second;
    }

    // 5. Run total and the time points or degree of difficulty.
    const int scoringKind = kind == kDuals && event.SubKind == kSubKnockout ? kAerials : kind;
    double total = -1.0;
    double points = -1.0;
    bool noTimePoints = false;
    switch (scoringKind) {
    case kAerials: {
        const double dd = JumpDDByIndex(JumpIndexOf(score.TimeOrJump), entrant.Sex == 'M') / 1000.0;
        total = std::floor(dd * sum * 100 + 0.0001 + 0.0001) / 100;
        points = dd;
        break;
    }
    case kAcro:
    case kDuals:
        total = FloorHundredths(sum);
        points = 0.0;
        break;
    case kMoguls: {
        double pace;
        if (entrant.Sex == 'F')
            pace = event.PaceFemale;
        else if (entrant.Sex == 'M')
            pace = event.PaceMale;
        else {
            total = 0.0;
            points = 0.0;
            break;
        }
        if (pace < 10 && RulesLetter != 'R') {
            total = FloorHundredths(sum);
            points = 0.0;
            noTimePoints = true;
            break;
        }
        double time = score.TimeOrJump;
        if (time < 0) {
            total = 0.0;
            points = 0.0;
            break;
        }
        if (time == 0)
            time = 990;
        points = std::floor(100 * std::min(20.0, std::max(0.0, 48 - time * 32 / pace)) + 0.0001) / 100;
        sum = FloorHundredths(sum);
        total = sum + points;
        break;
    }
    case kBigAir:
    case kHalfpipe:
    case kFeatures:
        points = 0.0;
        if (event.SplitEvent)
            total = sum;
        else if (JudgeCount < 1 || event.Features < 1)
            total = -1.0;   // no judges or no features: nothing to average over
        else
            total = std::floor(sum / JudgeCount / event.Features * 10 + 0.0001) / 10;
        break;
    default:    // training, and kinds this program does not score
        total = -1.0;
        points = -1.0;
        break;
    }
    if (sum < 0)
        total = -1.0;

    // 6. Store.
    score.Group1Part = first;
    score.Group2Part = second;
    score.TimePointsOrDD = points;
    score.JudgeSum = sum;
    score.Total = total;
    if (score.Status < 0)
        score.Total = score.Status;
    if (score.Total <= 0) {
        score.Group1Part = score.Total;
        score.Group2Part = score.Total;
    }

    if (DeferBestRunResult && kind != kDuals && !(qualifyingRounds && q >= 0) && (IsBestOfKind(kind) || rule == 3))
        return;

    // The runs of the event as stored; the run being computed may be a
    // scratch record that is stored only when it holds something.
    auto runOf = [&](int run) -> const RunScore& {
        if (run == CurrentRun && run >= 0 && run < kRunsPerEvent && !std::as_const(entrant.Scores)[size_t(ce * kRunsPerEvent + run)])
            return score;
        return entrant.ScoreOrFresh(ce, run);
    };

    // 7. The ranking key.
    double key;
    // The other runs are only read: a run never scored is not created here.
    const RunScore* runA = &score;     // the "first" and "other" runs of step 8
    const RunScore* runB = nullptr;
    bool checkStarts = !IsBestOfKind(kind) && !qualifyingRounds;
    bool addQualifier = true;
    if (kind == kDuals) {
        const int highest = entrant.HighestRunInEvent[ce];
        if (highest < 0) {
            key = highest;
        } else {
            const int rounds = entrant.Sex == 'M' ? event.DualRoundsM : event.DualRoundsF;
            double lastHeat = runOf(highest).Total;
            if (lastHeat == -2)
                lastHeat = -0.1;
            key = DualPlaceValue(7 + rounds - highest)
                  + (lastHeat - entrant.HeatOrSeed[ce] / 1000.0) / 10000;
        }
        checkStarts = false;
        addQualifier = false;
    } else if (qualifyingRounds && q >= 0) {
        // Decision, kept on purpose: no qualifier fraction for these finals.
        // The value that the ranking by qualifying rounds set last. Adding the
        // qualifier's result here again would move a negative key a little
        // further at every recalculation, so it is left as it stands.
        key = entrant.EventResult[ce];
        addQualifier = false;
    } else if (IsBestOfKind(kind) || rule == 3) {
        const int limit = EventRunLimit(event);
        double best = -1.0;
        int bestRun = 0;
        bool didNotFinish = false;
        for (int i = 0; i < limit; ++i) {
            const RunScore* run = &runOf(i);
            if (run->Total >= best) {
                best = run->Total;
                bestRun = i;
            }
            if (run->Status == -2 || run->Total == -2)
                didNotFinish = true;
        }
        if (best == -1 && didNotFinish)
            best = -2;
        key = best;
        int secondRun = bestRun;
        if (rule == 3) {
            double next = -1.0;
            for (int i = 0; i < limit; ++i) {
                if (i == bestRun)
                    continue;
                const RunScore* run = &runOf(i);
                if (run->Total >= next) {
                    next = run->Total;
                    secondRun = i;
                }
            }
            if (next > 0)
                key = best + next;
            // The mean of the two best runs; a status key (-1 .. -4) is
            // kept as it is, so that it still reads as a status.
            if (kind != kAerials && key >= 0)
                key *= 0.5;
            entrant.BestRun[ce] = bestRun;
            entrant.SecondRun[ce] = secondRun;
        }
        runA = &runOf(bestRun);
        runB = &runOf(secondRun);
        // Ranking reads the event points under run rules 1 and 2.
        if (IsBestOfKind(kind) && (rule == 1 || rule == 2))
            entrant.EventPoints[ce] = key;
    } else {
        runA = &score;
        runB = &runOf(1 - CurrentRun);
        const double totalA = runA->Total;
        const double totalB = runB->Total;
        const double better = std::max(totalA, totalB);
        if (kind == kAerials) {
            if (better == 0)
                key = totalA == -2 || totalB == -2 ? -2 : -1;
            else
                key = better;
        } else if (rule == 0 || (rule == 2 && kind == kMoguls)) {
            key = better;
        } else if (ExportingForFederation && RulesLetter != 'N') {
            key = better;
        } else {
            // Second run wins: whoever skied the second run ranks above every
            // entrant who did not, by that run.
            const double secondTotal = runOf(1).Total;
            if (secondTotal > 0 || secondTotal == -2)
                key = secondTotal + 1000;
            else
                key = runOf(0).Total;
        }
        entrant.EventPoints[ce] = key;
    }

    // 8. Did not start, did not finish.
    if (checkStarts && runB) {
        const bool aNotStarted = runA->Status == -1 || runA->Total == -1;
        const bool bNotStarted = runB->Status == -1 || runB->Total == -1;
        if ((runA->Status == -2 && (bNotStarted || runB->Status == -2))
            || (aNotStarted && runB->Status == -2))
            key = -2;
    }
    if (addQualifier && q >= 0 && key < 0)
        key += entrant.EventResult[q] / 10000;

    // 9. Overrides. The event points follow the result for a disqualified or
    // absent entrant, so that he never ranks by his marks where ranking
    // reads the points.
    if (entrant.Ineligible[ce]) {
        key = -3;
        entrant.EventPoints[ce] = -3;
    }
    if (entrant.NoShow[ce]) {
        key = -4;
        entrant.EventPoints[ce] = -4;
    }
    if (noTimePoints)
        key = -1;
    entrant.EventResult[ce] = key;
}

void SetPaceFromCourseLength(const std::string& length)
{
    if (length.empty())
        return;
    const double metres = ReadDecimal(length);
    // Written so that "nan" (which compares false both ways) is refused too.
    if (!(metres >= 100 && metres <= 300)) {
        AskId(344, Buttons::Ok);
        return;
    }
    double men = 10.3;
    double women = 9.0;
    if (RulesLetter == 'B') {
        men = 7.91;
        women = 7.21;
    } else if (RulesLetter == 'A' || MeetType == 4 || MeetType == 5) {
        men = 9.7;
        women = 8.2;
    }
    MeetEvent& event = MeetEvents[CurrentEvent];
    if (event.PaceAutoM)
        event.PaceMale = FloorHundredths(metres / men);
    if (event.PaceAutoF)
        event.PaceFemale = FloorHundredths(metres / women);
}
