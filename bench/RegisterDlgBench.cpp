// The Register list window itself on a full-size meet (every entrant), under
// a display (Xvfb): what the chief of scoring waits for when opening it and
// after a change that lists every entrant again (a rename, Change All, a
// delete or an undo).
//
//   - Opening: the dialog built, its rows made and painted.
//   - Listing again: the table sorted by name, the rows made again and the
//     list painted with them.
//
// Each reports its median over the iterations (every iteration timed on its
// own) beside a floor: the texts the list shows of every entrant (name, ID,
// class, location) appended once into one reserved buffer.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/RegisterDlgBench --benchmark_min_time=0.5

#include "WindowBench.h"
#include "Floor.h"
#include "FullMeet.h"
#include "TypedEntry.h"

#include "platform/Operator.h"
#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "setup/ui/EntrantDlg.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Timer = std::chrono::steady_clock;

fullmeet::CRevisingPrompter g_prompter;

void EnsureApp()
{
    if (wxTheApp)
        return;
    static int argc = 1;
    static char name[] = "RegisterDlgBench";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    wxEntryStart(argc, argv);
    wxTheApp->CallOnInit();
    InstallPrompter(&g_prompter);
    fullmeet::BuildFullMeet();
}

using windowbench::Median;
using windowbench::Settle;

void TextFloorPass()
{
    std::string buffer;
    buffer.reserve(size_t(EntrantCount) * 96);
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant& e = *EntrantTable[size_t(i)];
        buffer += e.Name;
        buffer += e.IdNumber;
        buffer += e.ClassLabel;
        buffer += e.Location;
    }
    benchmark::DoNotOptimize(buffer.data());
}

void Report(benchmark::State& state, const std::vector<double>& seconds)
{
    std::vector<double> floors;
    for (int i = 0; i < 21; ++i) {
        const auto t0 = Timer::now();
        TextFloorPass();
        floors.push_back(std::chrono::duration<double>(Timer::now() - t0).count());
    }
    const double opUs = Median(seconds) * 1e6;
    const double floorUs = Median(floors) * 1e6;
    state.counters["median_us"] = opUs;
    state.counters["max_us"] = seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end()) * 1e6;
    state.counters["floor_us"] = floorUs;
    state.counters["x_floor"] = floorUs > 0 ? opUs / floorUs : 0;
}

// The list must hold every entrant, each row showing its own entrant.
bool ShowsEveryEntrant(CEntrantDlg& dlg, benchmark::State& state)
{
    CMyListCtrl& list = *dlg.List();
    if (list.GetItemCount() != EntrantCount) {
        state.SkipWithError("the list does not hold every entrant");
        return false;
    }
    for (int row : {0, EntrantCount / 2, EntrantCount - 1})
        if (FromWx(list.GetItemText(row, 0)) != EntrantTable[size_t(row)]->Name) {
            state.SkipWithError(("row " + std::to_string(row) + " does not show its entrant").c_str());
            return false;
        }
    return true;
}

void BM_OpenRegisterList(benchmark::State& state)
{
    EnsureApp();
    std::vector<double> seconds;
    bool shown = true;
    for (auto _ : state) {
        RegisterWindowRect = wxRect();
        const auto t0 = Timer::now();
        auto* dlg = new CEntrantDlg(nullptr);
        dlg->Show();
        Settle(*dlg);
        const auto t1 = Timer::now();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        seconds.push_back(s);
        shown = shown && ShowsEveryEntrant(*dlg, state);
        dlg->Destroy();
        wxTheApp->ProcessIdle();
    }
    state.counters["rows"] = EntrantCount;
    Report(state, seconds);
}

void BM_ListEveryEntrantAgain(benchmark::State& state)
{
    EnsureApp();
    auto* dlg = new CEntrantDlg(nullptr);
    dlg->Show();
    Settle(*dlg);
    std::vector<double> seconds;
    for (auto _ : state) {
        const auto t0 = Timer::now();
        dlg->RebuildEntrantList();
        Settle(*dlg);
        const auto t1 = Timer::now();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        seconds.push_back(s);
    }
    ShowsEveryEntrant(*dlg, state);
    state.counters["rows"] = EntrantCount;
    Report(state, seconds);
    dlg->Destroy();
    wxTheApp->ProcessIdle();
}

} // namespace

BENCHMARK(BM_OpenRegisterList)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListEveryEntrantAgain)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
