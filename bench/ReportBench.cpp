// The longest report of a full-size meet, formatted whole: detailed event
// results of the halfpipe (every entrant, nine runs a line each) and of the
// moguls final on two lines per run.
//
// Beside it the same run measures a floor: one plain pass that writes the
// same number of bytes of text into lines. The benchmark reports the
// report's time (op_us), the floor's (floor_us) and their ratio (x_floor).
//
//   build-x/ReportBench --benchmark_min_time=0.2

#include "FullMeet.h"

#include "reports/PrintSettings.h"
#include "reports/ReportFormat.h"
#include "reports/ReportLines.h"
#include "scoring/JudgePanel.h"
#include "scoring/Ranking.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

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

// The report's bytes written once, line by line, with nothing computed.
std::size_t FloorPass(const std::vector<std::size_t>& lengths, std::vector<std::string>& lines)
{
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        lines[i].assign(lengths[i], 'x');
        bytes += lines[i].size();
    }
    return bytes;
}

void BM_DetailedResults(benchmark::State& state)
{
    EnsureMeet();
    const int event = int(state.range(0));
    SetCurrentEvent(event, "ReportBench", __LINE__);
    SetJudgePanel();
    SortEntrants(SortBySex, SortByResult, 1, 0);
    state.SetLabel(MeetEvents[size_t(event)].Title);
    auto format = [&] {
        ClearReportLines();
        ReportFormat report;
        report.Format = FormatDetailed;
        report.MogulTwoLines = MeetEvents[size_t(event)].Kind == KindMoguls;
        report.HorizontalDots = true;
        report.MeetTitle = "Full meet";
        report.MeetLocation = "Bench";
        report.FormatReport(event, 0, 0, OrderScores, 2, true, false, false, 0);
    };
    format();
    std::vector<std::size_t> lengths;
    std::size_t bytes = 0;
    for (int i = 0; i < ReportLineCount; ++i) {
        lengths.push_back(ReportLines[size_t(i)].size());
        bytes += lengths.back();
    }
    std::vector<std::string> floorLines(lengths.size());

    using Clock = std::chrono::steady_clock;
    double opSeconds = 0, floorSeconds = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        format();
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(FloorPass(lengths, floorLines));
        const auto t2 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        opSeconds += std::chrono::duration<double>(t1 - t0).count();
        floorSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++n;
    }
    if (n == 0)
        return;
    const double opUs = opSeconds / double(n) * 1e6;
    const double floorUs = floorSeconds / double(n) * 1e6;
    state.counters["op_us"] = opUs;
    state.counters["floor_us"] = floorUs;
    state.counters["x_floor"] = floorUs > 0 ? opUs / floorUs : 0;
    state.counters["lines"] = double(lengths.size());
    state.counters["bytes"] = double(bytes);
}

} // namespace

BENCHMARK(BM_DetailedResults)->Arg(8)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
