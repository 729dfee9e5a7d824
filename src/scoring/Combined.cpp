#include "scoring/Combined.h"

#include "meet/Quorvia.h"
#include "platform/Progress.h"
#include "scoring/Ranking.h"
#include "scoring/Recalc.h"

#include <cmath>

bool CombineByGroupLetters = false;

namespace {

const char kSource[] = "S:\\Combined";

constexpr int kAerials = 0, kMoguls = 2, kDuals = 3;

int QualifierOf(const MeetEvent& ev)
{
    return ev.QualEvent >= 0 && ev.QualEvent < EventCount ? ev.QualEvent : -1;
}

// Events whose ranking is by points rather than by result: duals (place
// points) and aerials or moguls run in qualifying rounds (round points).
// Such an event contributes its points to the combined results, in both
// passes: a qualifying-round event's result is only the score of the round
// in which the entrant went out, which would put an entrant eliminated early
// with a high score above a finalist.
bool CountsPoints(const MeetEvent& ev)
{
    return ev.Kind == kDuals || (ev.RunRule == 2 && (ev.Kind == kAerials || ev.Kind == kMoguls));
}

// The entrant's value in an event: his first run under "second run wins",
// else his result.
double ResultValue(Entrant& e, int event)
{
    if (MeetEvents[size_t(event)].RunRule == 1)
        return e.ScoreAt(event, 0)->Total;
    return e.EventResult[size_t(event)];
}

// Women, men, and everybody else, each with its own best.
int SexGroup(const Entrant& e) { return e.Sex == 'F' ? 0 : e.Sex == 'M' ? 1 : 2; }

// The weight of the event for the entrant's sex. Only women's and men's
// weights exist; entrants of unknown sex take the women's, as they count with
// the women in every per-sex ranking (round points, place points).
double WeightOf(const MeetEvent& ev, const Entrant& e)
{
    return e.Sex == 'M' ? ev.FspM : ev.FspF;
}

// did not start, or not here
bool IsMissing(double v) { return (v > -1.5 && v < -0.5) || (v > -4.5 && v < -3.5); }

// Events without a grouping letter store 0 (the combined-results selection
// does); a blank is read as no group too, wherever it came from.
bool HasGroup(char letter) { return letter != 0 && letter != ' '; }

double Hundredths(double x) { return std::floor(x * 100 + 0.0001) / 100; }

} // namespace

double ScalePoints(double value, double weight, double best)
{
    if (best <= 0)
        return -1;
    return value * weight / best;
}

bool CombinedIneligible(const Entrant& entrant, bool countEveryone)
{
    if (countEveryone)
        return false;
    if (!CombineByGroupLetters) {
        for (int x = 0; x < EventCount; ++x) {
            const MeetEvent& ev = MeetEvents[size_t(x)];
            if (!ev.InCombined || !IsMissing(entrant.EventResult[size_t(x)]))
                continue;
            const int q = QualifierOf(ev);
            if (q < 0 || IsMissing(entrant.EventResult[size_t(q)]))
                return true;
        }
        return false;
    }
    char letters[kMaxEvents] = {};
    for (int x = 0; x < EventCount; ++x) {
        const char letter = MeetEvents[size_t(x)].CombinedGroup;
        letters[x] = HasGroup(letter) ? letter : 0;
    }
    for (int x = 0; x < EventCount; ++x) {
        const char letter = letters[x];
        if (!letter || IsMissing(entrant.EventResult[size_t(x)]))
            continue;
        for (int y = 0; y < EventCount; ++y)
            if (letters[y] == letter)
                letters[y] = 0;
    }
    for (int x = 0; x < EventCount; ++x)
        if (MeetEvents[size_t(x)].InCombined && letters[x])
            return true;
    return false;
}

double CombinedTotal(Entrant& entrant)
{
    double values[kMaxEvents] = {};
    for (int x = 0; x < EventCount; ++x) {
        const double points = entrant.FactoredPoints[size_t(x)];
        values[x] = MeetEvents[size_t(x)].InCombined && points > 0 ? points : 0;
    }
    if (CombineByGroupLetters) {
        for (int i = 0; i + 1 < EventCount; ++i) {
            const char letter = MeetEvents[size_t(i)].CombinedGroup;
            if (values[i] == 0 || !HasGroup(letter))
                continue;
            int keep = i;
            for (int j = i + 1; j < EventCount; ++j)
                if (MeetEvents[size_t(j)].CombinedGroup == letter && values[j] != 0
                    && values[j] > values[keep])
                    keep = j;
            for (int j = i; j < EventCount; ++j)
                if (j != keep && MeetEvents[size_t(j)].CombinedGroup == letter)
                    values[j] = 0;
        }
    }
    double sum = 0;
    for (int x = 0; x < EventCount; ++x) {
        entrant.CountedInCombined[size_t(x)] = values[x] > 0;
        sum += values[x];
    }
    return sum == 0 ? -1 : sum;
}

void FillFromLinkedEvent(char sex, int event)
{
    const int q = QualifierOf(MeetEvents[size_t(event)]);
    if (q < 0)
        return;
    const size_t x = size_t(event);

    int first = -1;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        if (e.Sex != sex)
            continue;
        const double r = e.EventResult[x];
        if (!e.Registered[x]) {
            first = i;
            break;
        }
        if (r > -1.5 && r < -0.5) {
            e.EventResult[x] = e.EventResult[size_t(q)];
            first = i;
            break;
        }
    }
    if (first < 0)
        return;
    const double d = EntrantTable[size_t(first)]->EventResult[x];
    const int P = EntrantTable[size_t(first)]->PlaceInSex;

    int anchor = -1;
    double a = 0;
    int A = 0;
    for (int j = first - 1; j >= 0; --j) {
        const Entrant& e = *EntrantTable[size_t(j)];
        if (e.Sex != sex || !e.Registered[x])
            continue;
        double v = e.EventResult[x];
        if (v < 0 && e.Registered[size_t(q)])
            v = e.EventResult[size_t(q)];
        if (v > d) {
            anchor = j;
            a = v;
            A = e.PlaceInSex;
            break;
        }
    }
    if (anchor < 0) {
        // Nobody above is better: the interpolation starts from 30 at the
        // place of the sex's first entrant, who keeps his own result.
        for (int j = 0; j < first; ++j) {
            const Entrant& e = *EntrantTable[size_t(j)];
            if (e.Sex == sex && e.Registered[x]) {
                anchor = j;
                a = 30;
                A = e.PlaceInSex;
                break;
            }
        }
        if (anchor < 0)
            return;
    }
    if (anchor == first - 1 || P <= A)
        return;
    for (int j = anchor + 1; j < first; ++j) {
        Entrant& e = *EntrantTable[size_t(j)];
        if (e.Sex != sex || !e.Registered[x])
            continue;
        e.EventResult[x] = Hundredths(a - (e.PlaceInSex - A) * (a - d) / (P - A));
    }
}

void ComputeCombined(bool countEveryone, bool rawValues, bool useWeights)
{
    CBusyScope busy;
    double best[kMaxEvents][3] = {};

    for (int x = 0; x < EventCount; ++x) {
        SetCurrentEvent(x, kSource, __LINE__);
        const MeetEvent& ev = MeetEvents[size_t(x)];
        const int q = QualifierOf(ev);
        RecalcEvent(x);
        const bool duals = ev.Kind == kDuals;
        if (duals)
            EventPlacePoints(x, true);
        else
            SortEntrants(SortBySex, SortByResult, 1, 0);
        if (!duals && q >= 0) {
            FillFromLinkedEvent('F', x);
            FillFromLinkedEvent('M', x);
        }
        for (int i = 0; i < EntrantCount; ++i) {
            Entrant& e = *EntrantTable[size_t(i)];
            e.CombinedRanked = CombinedIneligible(e, countEveryone) ? 0 : 1;
            if (!e.CombinedRanked || !ev.InCombined)
                continue;
            double w;
            if (CountsPoints(ev)) {
                w = e.EventPoints[size_t(x)];
            } else {
                const double v = ResultValue(e, x);
                w = v;
                if (q >= 0 && e.Registered[size_t(q)] && (!e.Registered[size_t(x)] || v < 0)) {
                    e.EventResult[size_t(x)] = e.EventResult[size_t(q)];
                    w = e.EventResult[size_t(x)];
                }
            }
            double& top = best[x][SexGroup(e)];
            if (w > top)
                top = w;
        }
    }

    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        for (int x = 0; x < EventCount; ++x) {
            const MeetEvent& ev = MeetEvents[size_t(x)];
            if (!ev.InCombined)
                continue;
            double v = CountsPoints(ev) ? e.EventPoints[size_t(x)] : ResultValue(e, x);
            if (!rawValues)
                v = ScalePoints(v, useWeights ? WeightOf(ev, e) : 10, best[x][SexGroup(e)]);
            e.FactoredPoints[size_t(x)] = std::floor(v * 100 + 0.0001 + 0.0001) / 100;
        }
        e.CombinedTotal = CombinedTotal(e);
    }
}
