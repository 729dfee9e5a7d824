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

#include <algorithm>
#include <cstdint>
#include <utility>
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

// The start positions of run 1 of the event, by entrant.
std::vector<std::pair<const Entrant*, int>> OrdersOf(int event)
{
    std::vector<std::pair<const Entrant*, int>> orders;
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant& e = *EntrantTable[size_t(i)];
        orders.emplace_back(&e, e.ScoreOrFresh(event, 0).Order);
    }
    std::sort(orders.begin(), orders.end());
    return orders;
}

// Each pass draws with the next of eight random numbers in turn; every
// draw must give the start positions a reference draw with the same number
// gave, taken once before the timing.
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
    constexpr int kNumbers = 8;
    std::vector<std::vector<std::pair<const Entrant*, int>>> reference;
    for (int k = 0; k < kNumbers; ++k) {
        RunOrderSettings.RandomNumber = k + 1;
        ComputeRunOrder(2);
        reference.push_back(OrdersOf(event));
    }
    bool right = reference[0] != reference[1];     // two numbers, two orders
    int number = 0;
    std::int64_t passes = 0;
    fullmeet::MeasureAgainstFloor(
        state, fullmeet::FlatRunValues(event),
        [&] {
            if (passes++ > 0)
                right = right && OrdersOf(event) == reference[size_t(number)];
            number = (number + 1) % kNumbers;
            RunOrderSettings.RandomNumber = number + 1;
        },
        [] { benchmark::DoNotOptimize(ComputeRunOrder(2)); });
    if (passes > 0)
        right = right && OrdersOf(event) == reference[size_t(number)];
    if (!right)
        state.SkipWithError("a draw did not give the reference start order");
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
    auto seed = [&] {
        for (size_t k = 0; k < women.size(); ++k)
            women[k]->ScoreAt(dual, 0)->Order = k < 64 ? int(k) + 1 : 0;
    };
    auto ladder = [] {
        SeedRunOrderDraw(RunOrderSettings.RandomNumber);
        benchmark::DoNotOptimize(CheckDualRunoffs(0));
    };
    auto slots = [&] {
        std::vector<int> of;
        for (Entrant* w : women)
            of.push_back(w->ScoreOrFresh(dual, 0).Order);
        return of;
    };
    // The reference ladder: the same draw, once. It must be a new order of
    // the sixty-four women on the ladder's slots. The draw follows the
    // table's order, which each draw sorts anew, so later passes put the
    // randomised seeds elsewhere: each must fill the same slots, with the
    // eight top seeds (never randomised) where the reference put them.
    auto sameLadder = [](std::vector<int> a, std::vector<int> b) {
        if (!std::equal(a.begin(), a.begin() + 8, b.begin()))
            return false;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a == b;
    };
    seed();
    const std::vector<int> seeded = slots();
    ladder();
    const std::vector<int> reference = slots();
    bool right = reference != seeded;
    std::int64_t passes = 0;
    fullmeet::MeasureAgainstFloor(
        state, fullmeet::FlatRunValues(dual),
        [&] {
            if (passes++ > 0)
                right = right && sameLadder(slots(), reference);
            seed();
        },
        ladder);
    right = right && sameLadder(slots(), reference);
    int placed = 0;
    for (int slot : reference)
        placed += slot > 0 ? 1 : 0;
    if (!right || placed != 64)
        state.SkipWithError("the ladder is not the reference draw of the sixty-four women");
    state.counters["in_bracket"] = placed;
}

} // namespace

BENCHMARK(BM_RandomDraw)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeatsDeal)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DualBracket64)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
