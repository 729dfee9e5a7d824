// The run order on a full-size meet: a random draw and a heats deal of the
// largest event, and the ladder of a 64-skier dual bracket.
//
// Each reports the operation's time (op_us) beside the floor of the same run
// (floor_us: one flat pass over the event's run values) and their ratio
// (x_floor).
//
//   build-x/RunOrderBench --benchmark_min_time=0.2

#include "Floor.h"
#include "FullMeet.h"

#include "runorder/DualSeeding.h"
#include "runorder/RunOrderEngine.h"
#include "runorder/RunOrderSettings.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Redraws replace the earlier order: message 4 is answered OK.
class COkPrompter final : public IPrompter {
public:
    Answer Ask(const Prompt& p) override
    {
        return p.buttons == Buttons::YesNo || p.buttons == Buttons::YesNoCancel ? Answer::Yes : Answer::Ok;
    }
} g_prompter;

void EnsureMeet() { fullmeet::EnsureFullMeet(g_prompter); }

// The event with the most entrants, not dual moguls.
int LargestEvent()
{
    int best = 0, most = -1;
    for (int e = 0; e < EventCount; ++e) {
        if (MeetEvents[size_t(e)].Kind == KindDuals)
            continue;
        int n = 0;
        for (int i = 0; i < EntrantCount; ++i)
            n += EntrantTable[size_t(i)]->Registered[size_t(e)] ? 1 : 0;
        if (n > most) {
            most = n;
            best = e;
        }
    }
    return best;
}

int Starters(int event)
{
    int n = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        const auto& s = EntrantTable[size_t(i)]->Scores[size_t(event * kRunsPerEvent)];
        n += s && s->Order > 0 ? 1 : 0;
    }
    return n;
}

void Compute(benchmark::State& state, int type)
{
    EnsureMeet();
    const int event = LargestEvent();
    SetCurrentEvent(event, "RunOrderBench", __LINE__);
    CurrentRun = 0;
    state.SetLabel(MeetEvents[size_t(event)].Title);
    RunOrderSettings.OrderType = type;
    RunOrderSettings.HeatsF = RunOrderSettings.HeatsM = 4;
    RunOrderSettings.HeatsTipShown = true;
    int number = 1;
    fullmeet::MeasureAgainstFloor(
        state, fullmeet::FlatRunValues(event), [&] { RunOrderSettings.RandomNumber = number++; },
        [] { benchmark::DoNotOptimize(ComputeRunOrder(2)); });
    // Proof of work: every registered entrant with a bib starts.
    state.counters["starters"] = Starters(event);
}

void BM_RandomDraw(benchmark::State& state) { Compute(state, OrderBySex); }
void BM_HeatsDeal(benchmark::State& state) { Compute(state, OrderByHeats); }

// Sixty-four women seeded 1..64 in the dual event, randomised in FIS bands
// and laid on the ladder.
void BM_DualBracket64(benchmark::State& state)
{
    EnsureMeet();
    int dual = 0;
    for (int e = 0; e < EventCount; ++e)
        if (MeetEvents[size_t(e)].Kind == KindDuals)
            dual = e;
    SetCurrentEvent(dual, "RunOrderBench", __LINE__);
    CurrentRun = 0;
    std::vector<Entrant*> women;
    for (int i = 0; i < EntrantCount; ++i)
        if (EntrantTable[size_t(i)]->Sex == 'F')
            women.push_back(EntrantTable[size_t(i)].get());
    if (women.size() < 64) {
        state.SkipWithError("fewer than 64 women");
        return;
    }
    DualRandomMode = 1;
    MeetEvents[size_t(dual)].RunoffF = 8;
    RunOrderSettings.RandomNumber = 11;
    int placed = 0;
    fullmeet::MeasureAgainstFloor(
        state, fullmeet::FlatRunValues(dual),
        [&] {
            for (size_t k = 0; k < women.size(); ++k)
                women[k]->ScoreAt(dual, 0)->Order = k < 64 ? int(k) + 1 : 0;
        },
        [&] {
            SeedRunOrderDraw(RunOrderSettings.RandomNumber);
            benchmark::DoNotOptimize(CheckDualRunoffs(0));
        });
    for (Entrant* w : women)
        placed += w->ScoreAt(dual, 0)->Order > 0 ? 1 : 0;
    state.counters["in_bracket"] = placed;
}

} // namespace

BENCHMARK(BM_RandomDraw)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeatsDeal)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DualBracket64)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
