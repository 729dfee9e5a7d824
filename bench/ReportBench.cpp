// The longest report of a full-size meet, formatted whole: the detailed
// event results of whichever event writes the most text (every entrant,
// every run on a line of its own), found by formatting that report of every
// event once before timing; and, for the moguls layout of two lines per run,
// the longest such report of the moguls events.
//
// Beside it the same run measures a floor: one flat pass that writes the
// report's own bytes, line by line, into lines kept from pass to pass, as
// the report buffer keeps its lines. The benchmark reports the report's time
// (op_us), the floor's (floor_us) and their ratio (x_floor), and stops with
// an error when a timed pass did not write the report it measured first.
//
//   build-x/ReportBench --benchmark_min_time=0.2

#include "Floor.h"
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

void EnsureMeet() { fullmeet::EnsureFullMeet(g_prompter); }

// The detailed event results of the event, sorted as the print job sorts
// them for a list by scores, into the report buffer.
void FormatDetailedResults(int event, bool twoLines)
{
    ClearReportLines();
    ReportFormat report;
    report.Format = FormatDetailed;
    report.MogulTwoLines = twoLines;
    report.HorizontalDots = true;
    report.MeetTitle = "Full meet";
    report.MeetLocation = "Bench";
    report.FormatReport(event, 0, 0, OrderScores, 2, true, false, false, 0);
}

void PrepareEvent(int event)
{
    SetCurrentEvent(event, "ReportBench", __LINE__);
    SetJudgePanel();
    SortEntrants(SortBySex, SortByResult, 1, 0);
}

// The report buffer's lines as one text and their lengths.
struct ReportText {
    std::string text;
    std::vector<std::size_t> lengths;
};

ReportText TakeReportText()
{
    ReportText t;
    for (int i = 0; i < ReportLineCount; ++i) {
        t.text += ReportLines[std::size_t(i)];
        t.lengths.push_back(ReportLines[std::size_t(i)].size());
    }
    return t;
}

bool SameAsReportBuffer(const ReportText& t)
{
    if (std::size_t(ReportLineCount) != t.lengths.size())
        return false;
    std::size_t at = 0;
    for (int i = 0; i < ReportLineCount; ++i) {
        const std::string& line = ReportLines[std::size_t(i)];
        if (t.text.compare(at, line.size(), line) != 0)
            return false;
        at += line.size();
    }
    return at == t.text.size();
}

// The event whose report (moguls events only when twoLines) writes the
// most bytes.
int LongestReportEvent(bool twoLines)
{
    int best = -1;
    std::size_t bestBytes = 0;
    for (int ev = 0; ev < EventCount; ++ev) {
        if (twoLines != (MeetEvents[std::size_t(ev)].Kind == KindMoguls))
            continue;
        PrepareEvent(ev);
        FormatDetailedResults(ev, twoLines);
        const std::size_t bytes = TakeReportText().text.size();
        if (best < 0 || bytes > bestBytes) {
            best = ev;
            bestBytes = bytes;
        }
    }
    return best;
}

// The report's bytes written once, line by line, from one flat text.
std::size_t FloorPass(const ReportText& report, std::vector<std::string>& lines)
{
    const char* from = report.text.data();
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < report.lengths.size(); ++i) {
        lines[i].assign(from, report.lengths[i]);
        from += report.lengths[i];
        bytes += lines[i].size();
    }
    return bytes;
}

void BM_LongestReport(benchmark::State& state)
{
    EnsureMeet();
    const bool twoLines = state.range(0) != 0;
    const int event = LongestReportEvent(twoLines);
    if (event < 0) {
        state.SkipWithError("no event for this layout");
        return;
    }
    PrepareEvent(event);
    state.SetLabel(MeetEvents[std::size_t(event)].Title);
    FormatDetailedResults(event, twoLines);
    const ReportText expected = TakeReportText();
    std::vector<std::string> floorLines(expected.lengths.size());

    using Clock = std::chrono::steady_clock;
    double opSeconds = 0, floorSeconds = 0;
    std::int64_t n = 0;
    bool same = true;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        FormatDetailedResults(event, twoLines);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(FloorPass(expected, floorLines));
        const auto t2 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        opSeconds += std::chrono::duration<double>(t1 - t0).count();
        floorSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++n;
        // Checked after every pass but outside both timings.
        same = same && SameAsReportBuffer(expected);
    }
    if (!same) {
        state.SkipWithError("a timed pass wrote another report than the one measured");
        return;
    }
    if (n == 0)
        return;
    fullmeet::SetFloorCounters(state, opSeconds, floorSeconds, n);
    state.counters["lines"] = double(expected.lengths.size());
    state.counters["bytes"] = double(expected.text.size());
}

} // namespace

// 0: every layout, 1: moguls on two lines per run.
BENCHMARK(BM_LongestReport)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
