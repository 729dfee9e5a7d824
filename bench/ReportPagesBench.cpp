// Printed pages of the longest report of a full-size meet: every page laid
// out and drawn on the recording surface (measuring only, as the dual
// bracket's invisible pass does), with the font fitting of the job.
//
// Beside it the same run measures a floor: one plain pass reading every
// byte of the report's lines once. The benchmark reports the pages' time
// (op_us), the floor's (floor_us) and their ratio (x_floor).
//
//   build-x/ReportPagesBench --benchmark_min_time=0.2

#include "FullMeet.h"

#include "reports/PageBody.h"
#include "reports/RecordingCanvas.h"
#include "reports/ReportPages.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

fullmeet::CQuietPrompter g_prompter;

// The report of every entrant in the nine-line layout: the entrant's line
// with the judges' marks (one crossed out), then eight continuation lines.
std::vector<std::string> LongestReport()
{
    std::vector<std::string> lines = {"Full Meet", "Moguls  Men", "Results", "Jan 12, 2027", std::string(96, '-'),
                                      "Place Bib Name                      Club   J1    J2    J3    J4    J5  Total",
                                      std::string(96, '=')};
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant& e = *EntrantTable[size_t(i)];
        char buf[200];
        std::snprintf(buf, sizeof buf, "%5d %3d %-25.25s %-5.5s %c%5.1f%c %5.1f %5.1f %5.1f %5.1f %6.2f", i + 1,
                      e.Bib, e.Name.c_str(), e.Group.c_str(), kCrossOutStart, 3.0 + i % 7 / 10.0, kCrossOutEnd, 3.1,
                      3.2, 3.3, 3.4, 21.5 - i / 100.0);
        lines.push_back(buf);
        for (int k = 0; k < 8; ++k) {
            std::snprintf(buf, sizeof buf, "          run %d   %5.1f %5.1f %5.1f %5.1f %5.1f   %6.2f", k + 1, 3.1,
                          3.2, 3.3, 3.4, 3.5, 17.0 + k);
            lines.push_back(buf);
        }
    }
    lines.push_back("");
    lines.push_back("Legend: DNS did not start, DNF did not finish, DSQ disqualified");
    return lines;
}

void BM_DrawEveryPage(benchmark::State& state)
{
    static bool built = false;
    if (!built) {
        InstallPrompter(&g_prompter);
        fullmeet::BuildFullMeet();
        built = true;
    }
    PageJob job;
    job.lines = LongestReport();
    job.settings.Format = 3;
    job.settings.HasColumnStops = true;
    job.settings.ColumnStops = {5, 9, 35, 41, 47, 53, 59, 65, 71};
    job.settings.HorizontalDots = true;
    job.settings.ShowLogos = true;
    job.logos[0] = {true, 3168, 1584};
    job.logos[1] = {true, 3168, 1584};
    job.Bottom = -15120;
    PreparePageJob(job, 8);

    using Clock = std::chrono::steady_clock;
    auto seconds = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); };
    double opSeconds = 0, floorSeconds = 0;
    std::int64_t n = 0, ops = 0;
    CRecordingCanvas canvas;
    canvas.SetRecording(false);
    for (auto _ : state) {
        PageJob run = job;
        const auto t0 = Clock::now();
        FitPageJob(run, canvas);
        for (int page = 1; page <= run.PageCount; ++page)
            DrawReportPage(run, canvas, page);
        const auto t1 = Clock::now();
        std::size_t bytes = 0;
        for (const auto& line : job.lines)
            for (char c : line)
                bytes += static_cast<unsigned char>(c);
        benchmark::DoNotOptimize(bytes);
        const auto t2 = Clock::now();
        state.SetIterationTime(seconds(t0, t1));
        opSeconds += seconds(t0, t1);
        floorSeconds += seconds(t1, t2);
        ++n;
        ops = canvas.OpCount();
        state.counters["pages"] = run.PageCount;
    }
    if (n == 0)
        return;
    state.counters["op_us"] = opSeconds / double(n) * 1e6;
    state.counters["floor_us"] = floorSeconds / double(n) * 1e6;
    state.counters["x_floor"] = floorSeconds > 0 ? opSeconds / floorSeconds : 0;
    state.counters["lines"] = double(job.lines.size());
    state.counters["drawn"] = double(ops) / double(n);
}

} // namespace

BENCHMARK(BM_DrawEveryPage)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
