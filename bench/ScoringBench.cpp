// Scoring on a full-size meet: recalculating everything, ranking one event,
// and the score-entry step (store one run, recompute its event, re-rank).
//
// Beside each operation the same run measures a floor: one plain pass that
// reads every run score of the meet once. Each benchmark reports the
// operation's time (op_us), the floor's (floor_us) and their ratio (x_floor),
// so that a figure can be judged on any machine.
//
//   build-x/ScoringBench --benchmark_min_time=0.2

#include "FullMeet.h"

#include "scoring/Ranking.h"
#include "scoring/Recalc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

fullmeet::CQuietPrompter g_prompter;

void EnsureMeet()
{
    static bool built = false;
    if (built)
        return;
    InstallPrompter(&g_prompter);
    fullmeet::BuildFullMeet();
    built = true;
}

// The floor: every run score of the meet read once, as plainly as it can be.
void FloorPass()
{
    double sum = 0;
    for (int i = 0; i < EntrantCount; ++i)
        for (const auto& r : EntrantTable[size_t(i)]->Scores)
            if (r)
                sum += r->Total;
    benchmark::DoNotOptimize(sum);
}

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Times one operation per iteration (manual time), and a floor pass right
// after it, and reports both and their ratio.
template <class Setup, class Op>
void Measure(benchmark::State& state, Setup setup, Op op)
{
    double opSeconds = 0;
    double floorSeconds = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        setup();
        const auto t0 = Clock::now();
        op();
        const auto t1 = Clock::now();
        FloorPass();
        const auto t2 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        opSeconds += Seconds(t0, t1);
        floorSeconds += Seconds(t1, t2);
        ++n;
    }
    if (n == 0)
        return;
    const double opUs = opSeconds / double(n) * 1e6;
    const double floorUs = floorSeconds / double(n) * 1e6;
    state.counters["op_us"] = opUs;
    state.counters["floor_us"] = floorUs;
    state.counters["x_floor"] = floorUs > 0 ? opUs / floorUs : 0;
    state.counters["run_scores"] = fullmeet::CountRunScores();
}

void BM_RecalcAllEvents(benchmark::State& state)
{
    EnsureMeet();
    Measure(state, [] {}, [] { RecalcAllEvents(); });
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
    Measure(
        state,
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
    Measure(
        state, [] {},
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
