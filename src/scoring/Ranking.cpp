#include "scoring/Ranking.h"

#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "platform/Progress.h"
#include "scoring/Prefetch.h"
#include "scoring/Recalc.h"
#include "scoring/RunScore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <memory>
#include <span>
#include <unordered_set>
#include <utility>
#include <vector>

EntrantComparator ActivePrimaryComparator = nullptr;
EntrantComparator ActiveSecondaryComparator = nullptr;
int UsePointsKey = 0;
int TieBreakRun = -1;
bool SuppressNonFis = false;

namespace {

const char kSource[] = "S:\\Ranking";

constexpr int kAerials = 0, kAcro = 1, kMoguls = 2, kDuals = 3, kBigAir = 4, kHalfpipe = 5,
              kFeatures = 6;

int CompareInts(int a, int b) { return (a > b) - (a < b); }

// Ascending by sign of the difference, never by a difference cut to an int:
// results carry fractions of 1e-4 and 1e-8 (qualifier results, dual seeds).
// A value that is not a number (never computed here) sorts after all others,
// so that the order stays strict even then.
int CompareAscending(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return int(std::isnan(a)) - int(std::isnan(b));
    return (a > b) - (a < b);
}

int CompareDescending(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return int(std::isnan(a)) - int(std::isnan(b));
    return (a < b) - (a > b);
}

// Results and run totals sort best first: every score of 0 or more, then did
// not finish (-2, with a qualifier fraction perhaps), then did not start
// (-1, likewise), then everything else (-3 disqualified before -4 not here).
// A band and a value make a strict weak ordering, where a comparison of the
// difference with the two status values swapped would not.
int ResultBand(double v)
{
    if (std::isnan(v))
        return 4;
    if (v > -0.5)
        return 0;
    if (v > -2.5 && v < -1.5)
        return 1;
    if (v > -1.5 && v < -0.5)
        return 2;
    return 3;
}

int CompareResults(double first, double second)
{
    const int a = ResultBand(first);
    const int b = ResultBand(second);
    if (a != b)
        return a < b ? -1 : 1;
    return CompareDescending(first, second);
}

int CompareBytes(unsigned char a, unsigned char b) { return (a > b) - (a < b); }

// The case-blind comparison of groups: byte by byte on lower case, Windows-1252.
int CompareNoCase(const std::string& a, const std::string& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int c = CompareBytes(static_cast<unsigned char>(ChangeLetterCase(a[i], false)),
                                   static_cast<unsigned char>(ChangeLetterCase(b[i], false)));
        if (c)
            return c;
    }
    return CompareInts(int(a.size()), int(b.size()));
}

// A run score of the current event and run, read without creating it: a run
// score that does not exist yet reads as a fresh one. SortEntrants creates
// them before it sorts by run keys.
const RunScore& RunOf(const Entrant& e)
{
    static const RunScore kFresh;
    const int slot = CurrentEvent * kRunsPerEvent + CurrentRun;
    if (slot < 0 || slot >= kScoreSlots || !e.Scores[size_t(slot)])
        return kFresh;
    return *e.Scores[size_t(slot)];
}

int ByBib(const Entrant& a, const Entrant& b)
{
    if (int c = CompareInts(a.Bib, b.Bib))
        return c;
    return BibsPerSex ? CompareNoCase(a.Group, b.Group) : 0;
}

int ByRunTotal(const Entrant& a, const Entrant& b)
{
    return CompareResults(RunOf(a).Total, RunOf(b).Total);
}

int ByResult(const Entrant& a, const Entrant& b)
{
    const size_t ev = size_t(CurrentEvent);
    if (UsePointsKey)
        return CompareResults(a.EventPoints[ev], b.EventPoints[ev]);
    return CompareResults(a.EventResult[ev], b.EventResult[ev]);
}

int ByCombined(const Entrant& a, const Entrant& b)
{
    return CompareDescending(a.CombinedTotal, b.CombinedTotal);
}

int ByLocation(const Entrant& a, const Entrant& b)
{
    return CompareSortingText(a.Location, b.Location);
}

int ByName(const Entrant& a, const Entrant& b) { return CompareSortingText(a.Name, b.Name); }

int ByGroup(const Entrant& a, const Entrant& b) { return CompareNoCase(a.Group, b.Group); }

int BySex(const Entrant& a, const Entrant& b)
{
    return CompareBytes(static_cast<unsigned char>(a.Sex), static_cast<unsigned char>(b.Sex));
}

// No start position (0) after every position.
int ByStartOrder(const Entrant& a, const Entrant& b)
{
    const int x = RunOf(a).Order;
    const int y = RunOf(b).Order;
    const int bandX = x > 0 ? 0 : 1;
    const int bandY = y > 0 ? 0 : 1;
    if (bandX != bandY)
        return bandX < bandY ? -1 : 1;
    return CompareInts(x, y);
}

int ByDualSeedOrder(const Entrant& a, const Entrant& b)
{
    return CompareInts(a.DualSeedOrder, b.DualSeedOrder);
}

int ByOrderKey(const Entrant& a, const Entrant& b)
{
    if (int c = CompareBytes(static_cast<unsigned char>(a.OrderKey[0]),
                             static_cast<unsigned char>(b.OrderKey[0])))
        return c;
    return CompareBytes(static_cast<unsigned char>(a.OrderKey[1]),
                        static_cast<unsigned char>(b.OrderKey[1]));
}

int ByDualSeed(const Entrant& a, const Entrant& b) { return CompareAscending(a.DualSeed, b.DualSeed); }

EntrantComparator ComparatorOf(int key)
{
    return key >= 0 && key < kSortKeyCount ? EntrantComparators[key] : nullptr;
}

int ComparePrimary(const Entrant& a, const Entrant& b)
{
    return ActivePrimaryComparator ? ActivePrimaryComparator(a, b) : 0;
}

int CompareSecondary(const Entrant& a, const Entrant& b)
{
    return ActiveSecondaryComparator ? ActiveSecondaryComparator(a, b) : 0;
}

bool IsRoundsEvent(const MeetEvent& ev)
{
    return ev.RunRule == 2 && (ev.Kind == kAerials || ev.Kind == kMoguls);
}

// The linked qualifier of the event, or -1; a link outside the event table
// counts as none.
int QualifierOf(const MeetEvent& ev)
{
    return ev.QualEvent >= 0 && ev.QualEvent < kMaxEvents ? ev.QualEvent : -1;
}

// floor(x * 100 + 0.0001) as a whole number of hundredths, so that equal
// values are found by comparing integers.
long long Hundredths(double x)
{
    const double v = std::floor(x * 100 + 0.0001);
    // A total that is not a number (or far out of range) counts as no
    // result: converting it would be undefined.
    if (!(v > -9.0e18 && v < 9.0e18))
        return v > 0 ? LLONG_MAX : LLONG_MIN;
    return static_cast<long long>(v);
}

double Positive(double x) { return std::max(0.0, x); }

long long TieValue(Entrant& e, int key2)
{
    const int ev = CurrentEvent;
    const MeetEvent& event = MeetEvents[size_t(ev)];
    double v = key2 == SortByCombined ? e.CombinedTotal : e.EventResult[size_t(ev)];
    // Sorted by run totals, a tie is one of the run's totals: the event
    // results of two neighbours say nothing about their runs.
    if (key2 == SortByRunTotal)
        v = RunOf(e).Total;
    if (TieBreakRun >= 0)
        v = e.ScoreOrFresh(ev, TieBreakRun).Total;
    if (IsRoundsEvent(event) && key2 == SortByResult && QualifierOf(event) >= 0)
        v = e.EventPoints[size_t(ev)];
    return Hundredths(v);
}

// The value the table was sorted by (key2), to hundredths.
long long SortKeyValue(const Entrant& e, int key2)
{
    const size_t ev = size_t(CurrentEvent);
    if (key2 == SortByRunTotal)
        return Hundredths(RunOf(e).Total);
    if (key2 == SortByCombined)
        return Hundredths(e.CombinedTotal);
    return Hundredths(UsePointsKey ? e.EventPoints[ev] : e.EventResult[ev]);
}

// The run whose scores decide a tie for the entrant, and the other run.
void DecidingRuns(Entrant& e, int& better, int& other)
{
    const int ev = CurrentEvent;
    const MeetEvent& event = MeetEvents[size_t(ev)];
    const int kind = CurrentKind;
    if (event.RunRule != 0 && kind != kAerials) {
        better = e.ScoreOrFresh(ev, 1).Total > 0 ? 1 : 0;
    } else {
        better = e.ScoreOrFresh(ev, 0).Total > e.ScoreOrFresh(ev, 1).Total ? 0 : 1;
    }
    other = 1 - better;
    if (kind == kFeatures) {
        // The first of equal best runs.
        double best = -1.0e300;
        int bestRun = 0;
        const int limit = EventRunLimit(ev);
        for (int i = 0; i < limit; ++i) {
            const double t = e.ScoreOrFresh(ev, i).Total;
            if (t > best) {
                best = t;
                bestRun = i;
            }
        }
        better = other = bestRun;
    }
    if (TieBreakRun >= 0)
        better = other = TieBreakRun;
}

int ValidRun(int run) { return run >= 0 && run < kRunsPerEvent ? run : 0; }

// The entrants of a tie of three or more, ordered by their tie-break scores.
// When one rule separates all of them, or none does, the tie flags are the
// scores of that rule (or of the last one), as a comparison pair by pair
// gives them. Otherwise a rule separates some and leaves others for a later
// rule; each flag then becomes the entrant's standing in the tie (1 for the
// lowest scores, one more for each better set), so that equal scores share a
// place and different ones never do.
void OrderByScores(int from, int last)
{
    struct Scored {
        std::unique_ptr<Entrant> entrant;
        std::vector<int> scores;
    };
    std::vector<Scored> tie;
    tie.reserve(size_t(last - from + 1));
    for (int i = from; i <= last; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        tie.push_back({nullptr, TieBreakScores(e)});
        tie.back().entrant = std::move(EntrantTable[size_t(i)]);
    }
    if (tie.front().scores.empty()) {
        // A kind whose ties are not broken: flags stay 0, order as it was.
        for (int i = from; i <= last; ++i)
            EntrantTable[size_t(i)] = std::move(tie[size_t(i - from)].entrant);
        return;
    }
    std::stable_sort(tie.begin(), tie.end(),
                     [](const Scored& a, const Scored& b) { return a.scores > b.scores; });

    // The first rule on which the entrants are not all equal.
    const size_t levels = tie.front().scores.size();
    size_t split = 0;
    for (; split < levels; ++split) {
        bool allEqual = true;
        for (const Scored& s : tie)
            allEqual = allEqual && s.scores[split] == tie.front().scores[split];
        if (!allEqual)
            break;
    }
    bool oneRule = true;
    if (split == levels) {
        split = levels - 1;
    } else {
        for (size_t k = 0; k + 1 < tie.size(); ++k)
            oneRule = oneRule && tie[k].scores[split] != tie[k + 1].scores[split];
    }
    if (oneRule) {
        for (Scored& s : tie)
            s.entrant->TieFlag = s.scores[split];
    } else {
        int standing = 1;
        for (size_t k = tie.size(); k-- > 0;) {
            if (k + 1 < tie.size() && tie[k].scores != tie[k + 1].scores)
                ++standing;
            tie[k].entrant->TieFlag = standing;
        }
    }
    for (int i = from; i <= last; ++i)
        EntrantTable[size_t(i)] = std::move(tie[size_t(i - from)].entrant);
}

// Highest tie flag first; entrants with equal flags keep their order.
void OrderByFlags(int from, int last)
{
    if (last == from + 1) {
        // A pair: the same as the sort below, without its buffer.
        if (EntrantTable[size_t(last)]->TieFlag > EntrantTable[size_t(from)]->TieFlag)
            std::swap(EntrantTable[size_t(from)], EntrantTable[size_t(last)]);
        return;
    }
    std::stable_sort(EntrantTable.begin() + from, EntrantTable.begin() + last + 1,
                     [](const std::unique_ptr<Entrant>& a, const std::unique_ptr<Entrant>& b) {
                         return a->TieFlag > b->TieFlag;
                     });
}

// The keys a ranking sorts by most often, read once per entrant: a sort
// that asks the comparators reads two or three scattered records for each
// of its n log n comparisons, and on a large meet those reads are most of
// its time. Keys are compared exactly as the comparators compare them, so a
// stable sort by them gives the same order.
enum class KeyKind : unsigned char { None, Sex, Result, RunTotal, Other };

KeyKind KindOfComparator(EntrantComparator c)
{
    if (!c)
        return KeyKind::None;
    if (c == BySex)
        return KeyKind::Sex;
    if (c == ByResult)
        return KeyKind::Result;
    if (c == ByRunTotal)
        return KeyKind::RunTotal;
    return KeyKind::Other;
}

double KeyOf(KeyKind kind, const Entrant& e)
{
    switch (kind) {
    case KeyKind::Sex:
        return double(static_cast<unsigned char>(e.Sex));
    case KeyKind::Result: {
        const size_t ev = size_t(CurrentEvent);
        return UsePointsKey ? e.EventPoints[ev] : e.EventResult[ev];
    }
    case KeyKind::RunTotal:
        return RunOf(e).Total;
    default:
        return 0.0;
    }
}

// The event whose fields are read ahead in a walk of the table.
int ReadAheadEvent() { return CurrentEvent >= 0 && CurrentEvent < kMaxEvents ? CurrentEvent : 0; }

// Sorts the table by keys read once when both comparators have one; false
// (nothing done) otherwise.
bool SortByKeys()
{
    const KeyKind first = KindOfComparator(ActivePrimaryComparator);
    const KeyKind second = KindOfComparator(ActiveSecondaryComparator);
    if (first == KeyKind::Other || second == KeyKind::Other)
        return false;
    // Each key as a band and a value compared ascending, as the
    // comparators order them: a result's band, then its value best
    // (highest) first.
    struct Keyed {
        double first;
        double second;
        int index;
        unsigned char firstBand;
        unsigned char secondBand;
    };
    auto banded = [](KeyKind kind, double v, double& value, unsigned char& band) {
        value = 0.0;
        band = 0;
        switch (kind) {
        case KeyKind::Sex:
            value = v;
            break;
        case KeyKind::Result:
        case KeyKind::RunTotal:
            band = static_cast<unsigned char>(ResultBand(v));
            // Not a number: every one compares equal to the others.
            value = std::isnan(v) ? 0.0 : -v;
            break;
        default:
            break;
        }
    };
    std::vector<Keyed> keys(size_t(std::max(EntrantCount, 0)));
    const int ev = ReadAheadEvent();
    const int run = first == KeyKind::RunTotal || second == KeyKind::RunTotal ? CurrentRun : -1;
    for (int i = 0; i < EntrantCount; ++i) {
        prefetch::Ahead(i, EntrantCount, ev, run);
        const Entrant& e = *EntrantTable[size_t(i)];
        Keyed& k = keys[size_t(i)];
        banded(first, KeyOf(first, e), k.first, k.firstBand);
        banded(second, KeyOf(second, e), k.second, k.secondBand);
        k.index = i;
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
        if (a.firstBand != b.firstBand)
            return a.firstBand < b.firstBand;
        if (a.first != b.first)
            return a.first < b.first;
        if (a.secondBand != b.secondBand)
            return a.secondBand < b.secondBand;
        return a.second < b.second;
    });
    std::vector<std::unique_ptr<Entrant>> sorted(keys.size());
    for (size_t k = 0; k < keys.size(); ++k)
        sorted[k] = std::move(EntrantTable[size_t(keys[k].index)]);
    std::move(sorted.begin(), sorted.end(), EntrantTable.begin());
    return true;
}

} // namespace

const EntrantComparator EntrantComparators[kSortKeyCount + 1] = {
    ByBib,      ByRunTotal, ByResult,   ByBib,        ByCombined,      ByLocation, ByName,
    ByGroup,    BySex,      ByStartOrder, ByDualSeedOrder, ByOrderKey, ByDualSeed, nullptr,
};

void SortEntrants(int key1, int key2, int placeFlag, int depth)
{
    CBusyScope busy;
    if (EventCount > 0 && key2 == SortByResult) {
        const MeetEvent& event = MeetEvents[size_t(CurrentEvent)];
        const int q = QualifierOf(event);
        if (q >= 0 && event.Kind != kDuals && !IsRoundsEvent(event)) {
            if (depth > 5) {
                AskId(376, Buttons::Ok, PromptIcon::Error);
                return;
            }
            // The final's entrants of the qualifier only take their qualifier
            // places, so the qualifier is ranked first and the final computed
            // again.
            const int ev = CurrentEvent;
            const int run = CurrentRun;
            {
                CCurrentEventGuard back;
                SetCurrentEvent(q, kSource, __LINE__);
                SortEntrants(key1, SortByResult, 1, depth + 1);
            }
            SetCurrentEvent(ev, kSource, __LINE__);
            RecalcEvent(ev);
            CurrentRun = run;
        }
        if (IsRoundsEvent(event) && depth == 0) {
            QualifierRoundPoints(0);
            return;
        }
    }
    int usePoints = UsePointsKey;
    if (EventCount > 0) {
        const MeetEvent& event = MeetEvents[size_t(CurrentEvent)];
        usePoints = (event.RunRule == 1 || event.RunRule == 2) && event.Kind != kDuals ? 1 : 0;
    }
    SortRankedTable(key1, key2, placeFlag, usePoints);
}

void SortRankedTable(int key1, int key2, int placeFlag, int usePointsKey)
{
    const int k2 = key2 == key1 ? 0 : key2;
    ActivePrimaryComparator = ComparatorOf(key1);
    ActiveSecondaryComparator = k2 != 0 ? ComparatorOf(k2) : nullptr;
    UsePointsKey = usePointsKey;

    // A stable sort: entrants that compare equal keep the order they had, so
    // that the same table sorted twice comes out the same (any order of
    // equal entrants would do; this one is repeatable). The run-key
    // comparators read a run never scored as a fresh one: no run record is
    // made for the sort.
    if (!SortByKeys())
        std::stable_sort(EntrantTable.begin(), EntrantTable.begin() + EntrantCount,
                     [](const std::unique_ptr<Entrant>& a, const std::unique_ptr<Entrant>& b) {
                         if (int c = ComparePrimary(*a, *b))
                             return c < 0;
                         return CompareSecondary(*a, *b) < 0;
                     });
    const int ev = ReadAheadEvent();
    for (int i = 0; i < EntrantCount; ++i) {
        prefetch::Ahead(i, EntrantCount, ev);
        EntrantTable[size_t(i)]->TieFlag = 0;
    }

    if (k2 == SortByRunTotal || k2 == SortByResult || k2 == SortByCombined) {
        ResolveTies(k2);
        if (placeFlag)
            AssignPlaces(k2);
    }
}

void ResolveTies(int key2)
{
    if (EntrantCount < 2)
        return;
    if (CurrentKind == kDuals && (key2 == SortByRunTotal || key2 == SortByResult))
        return;

    const int ev = ReadAheadEvent();
    int i = 0;
    // A tie reads the first two runs (the deciding ones), a ranking by run
    // totals the current run.
    const bool runKey = key2 == SortByRunTotal;
    const int run = key2 == SortByCombined ? -1 : runKey ? CurrentRun : 0;
    const int run2 = key2 == SortByCombined ? -1 : 1;
    while (i < EntrantCount - 1) {
        prefetch::Ahead(i, EntrantCount, ev, run, run2);
        Entrant& first = *EntrantTable[size_t(i)];
        first.TieFlag = 0;
        const long long v = TieValue(first, key2);
        const long long key = SortKeyValue(first, key2);
        if (v <= 0) {
            ++i;
            continue;
        }
        // A tie ends where the primary key changes: the last woman and the
        // first man with the same result are not tied with each other.
        int last = i;
        for (int j = i + 1; j < EntrantCount; ++j) {
            Entrant& e = *EntrantTable[size_t(j)];
            // Nor are entrants whose sort keys differ, whatever their tie
            // values say (an event result left from before a correction):
            // the tie-break must never put 81.00 above 84.00.
            prefetch::Ahead(j, EntrantCount, ev, run, run2);
            if (TieValue(e, key2) != v || ComparePrimary(first, e) != 0 || SortKeyValue(e, key2) != key)
                break;
            e.TieFlag = 0;
            last = j;
        }
        if (last == i) {
            ++i;
            continue;
        }
        if (key2 == SortByCombined) {
            // Head-to-head wins add up over all pairs, so the order of the
            // pairs does not matter.
            for (int a = i; a < last; ++a)
                for (int b = a + 1; b <= last; ++b)
                    HeadToHead(*EntrantTable[size_t(a)], *EntrantTable[size_t(b)]);
            OrderByFlags(i, last);
        } else if (last == i + 1) {
            BreakTie(*EntrantTable[size_t(i)], *EntrantTable[size_t(last)]);
            OrderByFlags(i, last);
        } else {
            // Three or more: pairwise flags would come from different rules
            // for different pairs (A and B apart on air, both apart from C on
            // turns, and A and B then share a place). Each entrant's whole
            // set of scores decides instead.
            OrderByScores(i, last);
        }
        i = last + 1;
    }
}

namespace {

// JudgeDropScore for n = 1 .. sums.size() at once: sums[n - 1] is the score
// of the n highest values left. The values taken one by one do not depend
// on how many are taken, so each sum is the one before plus the next take.
void JudgeDropScores(const double* values, int count, std::span<int> sums)
{
    double copy[kMaxJudges] = {};
    count = std::clamp(count, 0, kMaxJudges);
    std::copy(values, values + count, copy);
    if (count >= 5) {
        TakeLowestValue(copy, count);
        TakeHighestValue(copy, count);
    }
    // Each take is the highest value left above 0 (cut to a whole
    // number), or 0 when none is: the values above 0 from the highest down.
    double left[kMaxJudges];
    int n = 0;
    for (int i = 0; i < count; ++i)
        if (copy[i] > 0.0)
            left[n++] = copy[i];
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && left[j - 1] < left[j]; --j)
            std::swap(left[j - 1], left[j]);
    int sum = 0;
    for (size_t k = 0; k < sums.size(); ++k) {
        if (int(k) < n)
            sum += int(left[k]);
        sums[k] = sum;
    }
}

} // namespace

namespace {

// The tie-break scores of one entrant, at most five, kept without an
// allocation: a pair is compared at every tie, and a large field has many.
struct CTieScores {
    int values[5] = {};
    int count = 0;
    void push_back(int v)
    {
        if (count < 5)
            values[count++] = v;
    }
    bool empty() const { return count == 0; }
    size_t size() const { return size_t(count); }
    int operator[](size_t i) const { return values[i]; }
};

void TieScoresOf(Entrant& e, CTieScores& scores)
{
    if (CurrentRun > EventRunLimit(CurrentEvent))
        CurrentRun = 0;
    const int ev = CurrentEvent;
    const MeetEvent& event = MeetEvents[size_t(ev)];
    const int kind = CurrentKind;
    int better = 0;
    int other = 1;
    DecidingRuns(e, better, other);

    if (kind == kAerials) {
        int r1 = 0;
        int r2 = 1;
        if (event.RunRule == 3) {
            r1 = ValidRun(e.BestRun[size_t(ev)]);
            r2 = ValidRun(e.SecondRun[size_t(ev)]);
        } else if (event.RunRule == 2) {
            r1 = r2 = ValidRun(CurrentRun);
        }
        const double f = event.RunRule == 2 ? 1.0 : 0.5;
        const RunScore& a = e.ScoreOrFresh(ev, r1);
        const RunScore& b = e.ScoreOrFresh(ev, r2);
        scores.push_back(int(10 * (Positive(a.JudgeSum) + Positive(b.JudgeSum))));
        if (event.SplitEvent)
            scores.push_back(int(10 * f * (Positive(a.Group1Part) + Positive(b.Group1Part))));
        // The lower degree of difficulty wins.
        scores.push_back(
            int(10000 - 1000 * f * (Positive(a.TimePointsOrDD) + Positive(b.TimePointsOrDD))));
    } else if ((kind == kBigAir || kind == kHalfpipe || kind == kFeatures) && !event.SplitEvent) {
        // The judge count of this event, as SetJudgePanel gives it: ranking
        // is also asked for events whose panel was never set (a qualifier
        // ranked for its final, the events of a report), and a count left
        // from another event would read the wrong judges.
        const int judges = event.Judges == 8 ? 4 : event.Judges;
        const double* best = e.ScoreOrFresh(ev, better).JudgeValues.data();
        const double* next = e.ScoreOrFresh(ev, other).JudgeValues.data();
        // The sums of the 2 and 3 highest of the best run, then of all,
        // the 2 and the 3 highest of the other run.
        int bestSums[kMaxJudges];
        int nextSums[kMaxJudges];
        JudgeDropScores(best, judges, bestSums);
        JudgeDropScores(next, judges, nextSums);
        scores.push_back(bestSums[1]);
        scores.push_back(bestSums[2]);
        scores.push_back(judges > 0 ? nextSums[std::min(judges, kMaxJudges) - 1] : 0);
        scores.push_back(nextSums[1]);
        scores.push_back(nextSums[2]);
    } else if (kind == kAcro || kind == kMoguls) {
        const RunScore& run = e.ScoreOrFresh(ev, better);
        scores.push_back(int(100 * Positive(run.Group1Part)));
        scores.push_back(int(100 * Positive(run.Group2Part)));
        // The faster time wins.
        scores.push_back(int(100 - 100 * Positive(run.TimeOrJump)));
    }
}

} // namespace

std::vector<int> TieBreakScores(Entrant& e)
{
    CTieScores scores;
    TieScoresOf(e, scores);
    return std::vector<int>(scores.values, scores.values + scores.count);
}

void BreakTie(Entrant& first, Entrant& second)
{
    CTieScores a;
    CTieScores b;
    TieScoresOf(first, a);
    TieScoresOf(second, b);
    if (a.empty() || b.size() != a.size())
        return;
    size_t level = 0;
    while (level + 1 < a.size() && a[level] == b[level])
        ++level;
    first.TieFlag = a[level];
    second.TieFlag = b[level];
}

void HeadToHead(Entrant& first, Entrant& second)
{
    auto points = [](double v) { return v < 0 ? -100LL : Hundredths(v); };
    for (int ev = 0; ev < EventCount; ++ev) {
        if (!MeetEvents[size_t(ev)].InCombined)
            continue;
        const long long a = points(first.FactoredPoints[size_t(ev)]);
        const long long b = points(second.FactoredPoints[size_t(ev)]);
        if (a > b)
            first.TieFlag += 2;
        else if (b > a)
            second.TieFlag += 2;
        else {
            first.TieFlag += 1;
            second.TieFlag += 1;
        }
    }
}

int TakeHighestValue(double* values, int count)
{
    double highest = 0.0;
    int at = 0;
    for (int i = 0; i < count; ++i)
        if (values[i] > highest) {
            highest = values[i];
            at = i;
        }
    values[at] = 0.0;
    return int(highest);
}

int TakeLowestValue(double* values, int count)
{
    double lowest = 1000.0;
    int at = 0;
    for (int i = 0; i < count; ++i) {
        if (values[i] <= 0)
            return 0;
        if (values[i] < lowest) {
            lowest = values[i];
            at = i;
        }
    }
    values[at] = 0.0;
    return int(lowest);
}

int JudgeDropScore(const double* values, int count, int n)
{
    if (n <= 0)
        return 0;
    // Past the judges' values every take is 0.
    int sums[kMaxJudges];
    JudgeDropScores(values, count, sums);
    return sums[std::min(n, kMaxJudges) - 1];
}

void AssignPlaces(int key2)
{
    const int ev = CurrentEvent;
    const int q = QualifierOf(MeetEvents[size_t(ev)]);
    const Entrant* previous = nullptr;
    int count = 0;
    int place = 0;
    int previousTie = -10;
    for (int i = 0; i < EntrantCount; ++i) {
        prefetch::Ahead(i, EntrantCount, ev);
        Entrant& e = *EntrantTable[size_t(i)];
        bool placed;
        if (key2 == SortByCombined)
            placed = e.CombinedRanked != 0;
        else
            placed = e.Registered[size_t(ev)] || (q >= 0 && e.Registered[size_t(q)]);
        if (SuppressNonFis && e.FisNumber.empty())
            placed = false;
        if (!placed)
            continue;
        ++count;
        if (!previous || ComparePrimary(*previous, e) != 0) {
            count = 1;
            place = 1;
        } else if (previousTie != e.TieFlag || CompareSecondary(*previous, e) != 0) {
            place = count;
        }
        e.PlaceInSex = place;
        e.EventPlace[size_t(ev)] = place;
        previous = &e;
        previousTie = e.TieFlag;
    }
}

void SaveEntrantOrder()
{
    for (int i = 0; i < EntrantCount; ++i)
        SavedEntrantOrder[size_t(i)] = EntrantTable[size_t(i)].get();
}

void SwapEntrantOrder()
{
    // The entrant table owns the entrants: a saved order that is no longer a
    // reordering of the same entrants (one was added or removed since it was
    // saved) would hand ownership to a stale or missing pointer. Such an
    // order is first brought up to date, and the exchange then changes nothing.
    std::unordered_set<const Entrant*> current;
    for (int i = 0; i < EntrantCount; ++i)
        current.insert(EntrantTable[size_t(i)].get());
    bool same = true;
    std::unordered_set<const Entrant*> seen;
    for (int i = 0; i < EntrantCount && same; ++i) {
        const Entrant* e = SavedEntrantOrder[size_t(i)];
        same = e && current.count(e) && seen.insert(e).second;
    }
    if (!same)
        SaveEntrantOrder();

    for (int i = 0; i < EntrantCount; ++i) {
        Entrant* shown = EntrantTable[size_t(i)].release();
        EntrantTable[size_t(i)].reset(SavedEntrantOrder[size_t(i)]);
        SavedEntrantOrder[size_t(i)] = shown;
    }
}
