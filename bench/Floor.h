#pragma once
// Timing an operation beside its floor: after each run of the operation, one
// plain pass reads every run score of the meet once. The benchmark reports
// the operation's time (op_us), the floor's (floor_us) and their ratio
// (x_floor), so that a figure can be judged on any machine.

#include "FullMeet.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace fullmeet {

inline void FloorPass()
{
    double sum = 0;
    for (int i = 0; i < EntrantCount; ++i)
        for (const auto& r : EntrantTable[size_t(i)]->Scores)
            if (r)
                sum += r->Total;
    benchmark::DoNotOptimize(sum);
}

// setup runs untimed before each operation.
template <class Setup, class Op>
void MeasureAgainstFloor(benchmark::State& state, Setup setup, Op op)
{
    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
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
        state.SetIterationTime(seconds(t0, t1));
        opSeconds += seconds(t0, t1);
        floorSeconds += seconds(t1, t2);
        ++n;
    }
    if (n == 0)
        return;
    const double opUs = opSeconds / double(n) * 1e6;
    const double floorUs = floorSeconds / double(n) * 1e6;
    state.counters["op_us"] = opUs;
    state.counters["floor_us"] = floorUs;
    state.counters["x_floor"] = floorUs > 0 ? opUs / floorUs : 0;
    state.counters["run_scores"] = CountRunScores();
}

template <class Op>
void MeasureAgainstFloor(benchmark::State& state, Op op)
{
    MeasureAgainstFloor(state, [] {}, op);
}

} // namespace fullmeet
