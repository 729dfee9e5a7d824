// The data exchange on a full-size meet: the federation's results document
// of the meet's largest event, and the live-scoring file rewritten after one
// change of a score (it runs on every change, so it must never slow score
// entry: well under 5 ms).
//
// Beside each, the same run measures the floor (Floor.h): the values of the
// event's runs read once from a flat array.
//
//   build-x/ExchangeBench --benchmark_min_time=0.2

#include "Floor.h"
#include "FullMeet.h"

#include "exchange/ExportWriter.h"
#include "exchange/FisResults.h"
#include "exchange/LiveScores.h"
#include "scoring/JudgePanel.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace {

fullmeet::CQuietPrompter g_prompter;
CMemorySettings g_settings;

void EnsureMeet()
{
    InstallSettings(&g_settings);
    fullmeet::EnsureFullMeet(g_prompter);
}

// The event with the most entrants registered.
int LargestEvent()
{
    int best = 0, most = -1;
    for (int ev = 0; ev < EventCount; ++ev) {
        int n = 0;
        for (int i = 0; i < EntrantCount; ++i)
            n += EntrantTable[size_t(i)]->Registered[size_t(ev)] ? 1 : 0;
        if (n > most) {
            most = n;
            best = ev;
        }
    }
    return best;
}

void BM_FisResultsDocument(benchmark::State& state)
{
    EnsureMeet();
    const int event = LargestEvent();
    SetCurrentEvent(event, "ExchangeBench", __LINE__);
    SetJudgePanel();
    state.SetLabel(MeetEvents[size_t(event)].Title);
    fullmeet::MeasureAgainstFloor(state, fullmeet::FlatRunValues(event), [] {
        WriteFisResultsDocument('F');
        WriteFisResultsDocument('M');
    });
    if (ExportDocumentText().find("</Fisresults>") == std::string::npos)
        state.SkipWithError("no whole document was written");
    state.counters["bytes"] = double(ExportDocumentText().size());
}

void BM_LiveScoresAfterOneChange(benchmark::State& state)
{
    EnsureMeet();
    const int event = LargestEvent();
    const auto folder = std::filesystem::temp_directory_path() / "quorvia-bench-live";
    g_settings.Set(kLiveFolder, folder.string());
    g_settings.Set(kLiveServer, "");        // written, not uploaded
    MeetEvent& ev = MeetEvents[size_t(event)];
    const std::time_t now = std::time(nullptr);
    const std::tm today = *std::localtime(&now);
    ev.DateYear = today.tm_year % 100;
    ev.DateMonth = today.tm_mon + 1;
    ev.DateDay = today.tm_mday;
    if (ev.EventIdF.empty() && ev.CodexF.empty())
        ev.EventIdF = "A1234";
    LiveScoring = true;
    SetCurrentEvent(event, "ExchangeBench", __LINE__);
    CurrentRun = 0;
    Entrant& changed = *EntrantTable[0];
    double total = 10.0;
    fullmeet::MeasureAgainstFloor(
        state, fullmeet::FlatRunValues(event),
        [&] {
            total = total > 90.0 ? 10.0 : total + 0.5;
            changed.ScoreAt(event, 0)->Total = total;
        },
        [] {
            if (!WriteLiveScoresFile())
                throw std::runtime_error("the live file was not written");
        });
    const auto size = std::filesystem::file_size(folder / kLiveFileName);
    state.counters["bytes"] = double(size);
    std::filesystem::remove_all(folder);
    LiveScoring = false;
}

} // namespace

BENCHMARK(BM_FisResultsDocument)->Unit(benchmark::kMicrosecond)->UseManualTime();
BENCHMARK(BM_LiveScoresAfterOneChange)->Unit(benchmark::kMicrosecond)->UseManualTime();

BENCHMARK_MAIN();
