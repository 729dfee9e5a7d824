#pragma once
// Timing an operation beside its floor. The floor is physical: the same
// values the operation works on (every judge's mark, the time or jump and the
// total of every run it covers) read once from one flat array. An operation
// on the whole meet is compared with the whole meet's values, an operation on
// one event with that event's values only. The benchmark reports the
// operation's time (op_us), the floor's (floor_us) and their ratio (x_floor),
// so that a figure can be judged on any machine.

#include "FullMeet.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fullmeet {

// The values of every run of the event (-1: of every event) that holds a
// score, laid out flat.
inline std::vector<double> FlatRunValues(int event = -1)
{
    std::vector<double> values;
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant& e = *EntrantTable[size_t(i)];
        for (int ev = 0; ev < kMaxEvents; ++ev) {
            if (event >= 0 && ev != event)
                continue;
            for (int run = 0; run < kRunsPerEvent; ++run) {
                const auto& r = e.Scores[size_t(ev * kRunsPerEvent + run)];
                if (!r || (r->Total < 0 && r->Status == 0))
                    continue;
                values.insert(values.end(), r->JudgeValues.begin(), r->JudgeValues.end());
                values.push_back(r->TimeOrJump);
                values.push_back(r->Total);
            }
        }
    }
    return values;
}

inline void FloorPass(const std::vector<double>& values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    benchmark::DoNotOptimize(sum);
}

// setup runs untimed before each operation.
// The time per pass of the operation and of its floor, and their ratio.
inline void SetFloorCounters(benchmark::State& state, double opSeconds, double floorSeconds, std::int64_t n)
{
    const double opUs = opSeconds / double(n) * 1e6;
    const double floorUs = floorSeconds / double(n) * 1e6;
    state.counters["op_us"] = opUs;
    state.counters["floor_us"] = floorUs;
    state.counters["x_floor"] = floorUs > 0 ? opUs / floorUs : 0;
}

template <class Setup, class Op>
void MeasureAgainstFloor(benchmark::State& state, const std::vector<double>& floor, Setup setup, Op op)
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
        FloorPass(floor);
        const auto t2 = Clock::now();
        state.SetIterationTime(seconds(t0, t1));
        opSeconds += seconds(t0, t1);
        floorSeconds += seconds(t1, t2);
        ++n;
    }
    if (n == 0)
        return;
    SetFloorCounters(state, opSeconds, floorSeconds, n);
    state.counters["floor_values"] = double(floor.size());
}

template <class Op>
void MeasureAgainstFloor(benchmark::State& state, const std::vector<double>& floor, Op op)
{
    MeasureAgainstFloor(state, floor, [] {}, op);
}

// How the time of an operation grows from kGrowthFrom to kGrowthTo
// entrants. The benchmark of kGrowthFrom entrants runs first and notes its
// time under the operation's name; the one of kGrowthTo entrants reports
// growth_x (its time over the noted one) beside nlogn_x, the growth of
// n log n over the same sizes (4 x 1.22 = 4.89).
inline void NoteGrowth(benchmark::State& state, const std::string& operation, int entrants, double opUs)
{
    static std::vector<std::pair<std::string, double>> noted;
    if (entrants == kGrowthFrom) {
        noted.emplace_back(operation, opUs);
        return;
    }
    if (entrants != kGrowthTo)
        return;
    for (const auto& [name, us] : noted)
        if (name == operation && us > 0) {
            state.counters["growth_x"] = opUs / us;
            state.counters["nlogn_x"] = double(kGrowthTo) * std::log(double(kGrowthTo))
                                        / (double(kGrowthFrom) * std::log(double(kGrowthFrom)));
        }
}

} // namespace fullmeet
