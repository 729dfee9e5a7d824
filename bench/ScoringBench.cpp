// Scoring on a full-size meet: recalculating everything, ranking one event,
// and the score-entry step (store one run, recompute its event, re-rank).
//
// Beside each operation the same run measures a floor (Floor.h): the values
// of the runs it covers read once from a flat array, the whole meet's for the
// recalculation, the event's for the per-event operations.
//
// The recalculation and the ranking run at 500 entrants, and in a build
// configured with -DQV_MAX_ENTRANTS=2000 also at 2000, where they report
// growth_x (time at 2000 over time at 500) beside nlogn_x (4.89).
//
//   build-x/ScoringBench --benchmark_min_time=0.2

#include "Floor.h"
#include "FullMeet.h"

#include "scoring/Ranking.h"
#include "scoring/Recalc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

fullmeet::CQuietPrompter g_prompter;

void EnsureMeet(int entrants = 0) { fullmeet::EnsureFullMeet(g_prompter, entrants); }

// What a recalculation computes, as it stands: every run record of every
// entrant, and each entrant's event results and points.
struct Computed {
    struct Of {
        const Entrant* who;
        std::vector<std::pair<int, RunScore>> runs;     // slot, record
        std::array<double, kMaxEvents> results;
        std::array<double, kMaxEvents> points;
    };
    std::vector<Of> entrants;

    static Computed Take()
    {
        Computed c;
        for (int i = 0; i < EntrantCount; ++i) {
            const Entrant& e = *EntrantTable[size_t(i)];
            Of of{&e, {}, e.EventResult, e.EventPoints};
            for (int slot = 0; slot < kScoreSlots; ++slot)
                if (const auto& r = e.Scores[size_t(slot)])
                    of.runs.emplace_back(slot, *r);
            c.entrants.push_back(std::move(of));
        }
        std::sort(c.entrants.begin(), c.entrants.end(),
                  [](const Of& a, const Of& b) { return std::less<>()(a.who, b.who); });
        return c;
    }
    bool operator==(const Computed& o) const
    {
        if (entrants.size() != o.entrants.size())
            return false;
        for (size_t i = 0; i < entrants.size(); ++i) {
            const Of& a = entrants[i];
            const Of& b = o.entrants[i];
            if (a.who != b.who || a.results != b.results || a.points != b.points || a.runs.size() != b.runs.size())
                return false;
            for (size_t k = 0; k < a.runs.size(); ++k)
                if (a.runs[k].first != b.runs[k].first || !(a.runs[k].second == b.runs[k].second))
                    return false;
        }
        return true;
    }
};

// Takes back what the recalculation computes of every run that holds a
// score (a total or a status), so that a recalculation that does nothing
// cannot pass.
void ClearComputedRuns()
{
    for (int i = 0; i < EntrantCount; ++i)
        for (auto& r : EntrantTable[size_t(i)]->Scores)
            if (r && (r->Total >= 0 || r->Status < 0)) {
                r->Total = -1.0;
                r->JudgeSum = -1.0;
                r->Group1Part = 0.0;
                r->Group2Part = 0.0;
                r->TimePointsOrDD = -1.0;
            }
}

// The whole meet recalculated, at 500 entrants and, in a build that holds
// them, at 2000 (growth_x). Every scored run is cleared before each pass
// and must come back as the reference recalculation left it, with every
// event result and point.
void BM_RecalcAllEvents(benchmark::State& state)
{
    const int entrants = int(state.range(0));
    EnsureMeet(entrants);
    RecalcAllEvents();
    const Computed reference = Computed::Take();
    const fullmeet::RunTally before = fullmeet::TallyScoredRuns();
    fullmeet::MeasureAgainstFloor(state, fullmeet::FlatRunValues(), ClearComputedRuns, [] { RecalcAllEvents(); });
    if (!(Computed::Take() == reference) || !fullmeet::SameTally(before, fullmeet::TallyScoredRuns()))
        state.SkipWithError("the recalculation did not compute the meet as before");
    state.counters["scored_runs"] = before.count;
    state.counters["entrants"] = EntrantCount;
    fullmeet::NoteGrowth(state, "recalc", entrants, state.counters["op_us"]);
}

// The places of the event by entrant, and whether the table is in the
// order they give (by sex, then place).
std::vector<std::pair<const Entrant*, int>> PlacesOf(int event)
{
    std::vector<std::pair<const Entrant*, int>> places;
    for (int i = 0; i < EntrantCount; ++i)
        places.emplace_back(EntrantTable[size_t(i)].get(), EntrantTable[size_t(i)]->EventPlace[size_t(event)]);
    std::sort(places.begin(), places.end());
    return places;
}

bool TableInPlaceOrder(int event)
{
    char sex = 0;
    int place = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant& e = *EntrantTable[size_t(i)];
        const int p = e.EventPlace[size_t(event)];
        if (p <= 0)
            continue;
        if (static_cast<unsigned char>(e.Sex) < static_cast<unsigned char>(sex) || (e.Sex == sex && p < place))
            return false;
        sex = e.Sex;
        place = p;
    }
    return true;
}

void ClearPlaces(int event)
{
    for (int i = 0; i < EntrantCount; ++i)
        EntrantTable[size_t(i)]->EventPlace[size_t(event)] = 0;
}

// Ranks one event from a shuffled table, as a list sorted by name or bib
// leaves it. Args: the event, the entrants (500, or 2000 for growth_x). The
// places are cleared before each pass; each pass must give every entrant
// the place of a reference ranking and leave the table in place order.
void BM_RankEvent(benchmark::State& state)
{
    const int event = int(state.range(0));
    const int entrants = int(state.range(1));
    EnsureMeet(entrants);
    std::mt19937 shuffler(7);
    SetCurrentEvent(event, "ScoringBench", __LINE__);
    SetJudgePanel();
    state.SetLabel(MeetEvents[size_t(event)].Title);
    auto shuffle = [&] { std::shuffle(EntrantTable.begin(), EntrantTable.begin() + EntrantCount, shuffler); };
    shuffle();
    ClearPlaces(event);
    SortEntrants(8, 2, 1, 0);
    const auto reference = PlacesOf(event);
    int placed = 0;
    for (const auto& [who, place] : reference)
        placed += place > 0 ? 1 : 0;
    bool right = true;
    bool ranked = false;
    auto check = [&] { right = right && PlacesOf(event) == reference && TableInPlaceOrder(event); };
    fullmeet::MeasureAgainstFloor(
        state, fullmeet::FlatRunValues(event),
        [&] {
            if (ranked)
                check();
            shuffle();
            ClearPlaces(event);
            ranked = true;
        },
        [] { SortEntrants(8, 2, 1, 0); });
    if (ranked)
        check();
    if (!right || placed == 0)
        state.SkipWithError("the ranking did not give the reference places");
    state.counters["placed"] = placed;
    state.counters["entrants"] = EntrantCount;
    fullmeet::NoteGrowth(state, "rank" + std::to_string(event), entrants, state.counters["op_us"]);
}

// The score-entry step: the judges' marks of one run are stored, its event
// is computed again and ranked again.
void BM_ScoreEntry(benchmark::State& state)
{
    EnsureMeet();
    const int event = int(state.range(0));
    SetCurrentEvent(event, "ScoringBench", __LINE__);
    SetJudgePanel();
    state.SetLabel(MeetEvents[size_t(event)].Title);
    Entrant* who = nullptr;
    for (int i = 0; i < EntrantCount && !who; ++i)
        if (EntrantTable[size_t(i)]->Registered[size_t(event)])
            who = EntrantTable[size_t(i)].get();
    if (!who) {
        state.SkipWithError("nobody entered");
        return;
    }
    const int run = 0;
    int step = 0;
    fullmeet::MeasureAgainstFloor(
        state, fullmeet::FlatRunValues(event), [] {},
        [&] {
            CurrentRun = run;
            RunScore& r = *who->ScoreAt(event, run);
            const double bump = (step++ % 2) ? 0.1 : -0.1;
            for (int j = 0; j < JudgeGroup1; ++j)
                if (r.JudgeValues[size_t(j)] > 1)
                    r.JudgeValues[size_t(j)] += bump;
            r.Status = 0;
            JudgeTextsToScores(r);
            NoteEntrantRun(*who, event, run, who->Sex == 'M');
            ComputeRunScore(*who, r);
            RecalcEvent(event);
            SortEntrants(8, 2, 1, 0);
        });
}

} // namespace

// 500 entrants, and 2000 in a build that holds them (QV_MAX_ENTRANTS=2000).
void EntrantSizes(benchmark::internal::Benchmark* b)
{
    b->Arg(fullmeet::kGrowthFrom);
    if (fullmeet::GrowthMeasurable())
        b->Arg(fullmeet::kGrowthTo);
}

// moguls qualification, moguls final in rounds, halfpipe, acro final through
// its qualifier; at each size.
void RankedEvents(benchmark::internal::Benchmark* b)
{
    for (int event : {3, 4, 8, 14})
        b->Args({event, fullmeet::kGrowthFrom});
    if (fullmeet::GrowthMeasurable())
        for (int event : {3, 4, 8, 14})
            b->Args({event, fullmeet::kGrowthTo});
}

BENCHMARK(BM_RecalcAllEvents)->Apply(EntrantSizes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RankEvent)->Apply(RankedEvents)->UseManualTime()->Unit(benchmark::kMicrosecond);
// aerials qualification, moguls qualification, moguls final in rounds, halfpipe
BENCHMARK(BM_ScoreEntry)->Arg(0)->Arg(3)->Arg(4)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
