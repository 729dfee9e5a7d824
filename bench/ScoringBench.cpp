// Scoring on a full-size meet: recalculating everything, ranking one event,
// and the score-entry step (store one run, recompute its event, re-rank).
//
// Beside each operation the same run measures a floor (Floor.h): the values
// of the runs it covers read once from a flat array, the whole meet's for the
// recalculation, the event's for the per-event operations.
//
//   build-x/ScoringBench --benchmark_min_time=0.2

#include "Floor.h"
#include "FullMeet.h"

#include "scoring/Ranking.h"
#include "scoring/Recalc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

fullmeet::CQuietPrompter g_prompter;

void EnsureMeet() { fullmeet::EnsureFullMeet(g_prompter); }

void BM_RecalcAllEvents(benchmark::State& state)
{
    EnsureMeet();
    const fullmeet::RunTally before = fullmeet::TallyScoredRuns();
    fullmeet::MeasureAgainstFloor(state, fullmeet::FlatRunValues(), [] { RecalcAllEvents(); });
    if (!fullmeet::SameTally(before, fullmeet::TallyScoredRuns()))
        state.SkipWithError("the recalculation changed the totals");
    state.counters["scored_runs"] = before.count;
}

// Ranks one event from a shuffled table, as a list sorted by name or bib
// leaves it.
void BM_RankEvent(benchmark::State& state)
{
    EnsureMeet();
    const int event = int(state.range(0));
    std::mt19937 shuffler(7);
    SetCurrentEvent(event, "ScoringBench", __LINE__);
    SetJudgePanel();
    state.SetLabel(MeetEvents[size_t(event)].Title);
    fullmeet::MeasureAgainstFloor(
        state, fullmeet::FlatRunValues(event),
        [&] { std::shuffle(EntrantTable.begin(), EntrantTable.begin() + EntrantCount, shuffler); },
        [] { SortEntrants(8, 2, 1, 0); });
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

BENCHMARK(BM_RecalcAllEvents)->UseManualTime()->Unit(benchmark::kMillisecond);
// moguls qualification, moguls final in rounds, halfpipe, acro final through its qualifier
BENCHMARK(BM_RankEvent)->Arg(3)->Arg(4)->Arg(8)->Arg(14)->UseManualTime()->Unit(benchmark::kMicrosecond);
// aerials qualification, moguls qualification, moguls final in rounds, halfpipe
BENCHMARK(BM_ScoreEntry)->Arg(0)->Arg(3)->Arg(4)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
