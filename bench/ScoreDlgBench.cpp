// The score list window itself on a full-size meet, under a display (Xvfb):
// what the chief of scoring waits for.
//
//   - One entry: the bib typed into the find box, Enter, the marks typed and
//     OK (the entry's own model, scripted), the run stored and the event
//     placed again, until the list on screen has been painted with it.
//   - Opening the score list: the dialog built, filled and painted.
//
// Each reports its median over the iterations (every iteration timed on its
// own) beside the event's floor of the other benchmarks (Floor.h).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" build-release/ScoreDlgBench --benchmark_min_time=0.5

#include "WindowBench.h"
#include "Floor.h"
#include "FullMeet.h"
#include "TypedEntry.h"

#include "document/Document.h"
#include "platform/Operator.h"
#include "platform/ui/MyListCtrl.h"
#include "scoring/DualEntryModel.h"
#include "scoring/ScoreEntryModel.h"
#include "scoring/ScoreListModel.h"
#include "scoring/ui/ScoreDlg.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Timer = std::chrono::steady_clock;

class CNoDocumentHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string&) override { return {}; }
    bool RunAutoSaveDialog(AutoSaveValues&) override { return false; }
};

class CNoDuals final : public IDualEntryView {
public:
    bool Run(CDualEntryModel&) override { return false; }
};

fullmeet::CRevisingPrompter g_prompter;
CNoDocumentHost g_host;
fullmeet::CTypingView g_entry;
CNoDuals g_duals;
CDocumentController* g_document = nullptr;     // made before the meet: a new document empties it

void EnsureApp()
{
    if (wxTheApp)
        return;
    static int argc = 1;
    static char name[] = "ScoreDlgBench";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    wxEntryStart(argc, argv);
    wxTheApp->CallOnInit();
    InstallPrompter(&g_prompter);
    InstallScoreEntryView(&g_entry);
    InstallDualEntryView(&g_duals);
    g_document = new CDocumentController(g_host);
    fullmeet::BuildFullMeet();
    ResetScoreEntryState();
    DecimalHintPending = false;
    SingleJumpHintPending = false;
}

// Every event of the full meet is today's, so the list asks nothing.
void OnEvent(int event)
{
    const std::tm now = Clock().Now();
    MeetEvent& ev = MeetEvents[size_t(event)];
    ev.DateDay = now.tm_mday;
    ev.DateMonth = now.tm_mon + 1;
    ev.DateYear = (now.tm_year + 1900) % 100;
    ScoreEvent = event;
    ScoreRun = 0;
    CurrentRun = 0;
}

using windowbench::Median;
using windowbench::Settle;

void Report(benchmark::State& state, const std::vector<double>& seconds, int event)
{
    std::vector<double> floors;
    const std::vector<double> values = fullmeet::FlatRunValues(event);
    for (int i = 0; i < 21; ++i) {
        const auto t0 = Timer::now();
        fullmeet::FloorPass(values);
        floors.push_back(std::chrono::duration<double>(Timer::now() - t0).count());
    }
    const double opUs = Median(seconds) * 1e6;
    const double floorUs = Median(floors) * 1e6;
    state.counters["median_us"] = opUs;
    state.counters["max_us"] = seconds.empty() ? 0 : *std::max_element(seconds.begin(), seconds.end()) * 1e6;
    state.counters["floor_us"] = floorUs;
    state.counters["x_floor"] = floorUs > 0 ? opUs / floorUs : 0;
}

// Arg: event, sort choice. The entrant scored is a scored one from the
// middle of the list, so that a new result may move it.
void BM_DialogEntry(benchmark::State& state)
{
    EnsureApp();
    const int event = int(state.range(0));
    OnEvent(event);
    ScoreSortChoice = int(state.range(1));
    auto* dlg = new CScoreDlg(nullptr, *g_document);
    dlg->Show();
    Settle(*dlg);
    state.SetLabel(MeetEvents[size_t(event)].Title + " / sort " + std::to_string(ScoreSortChoice));

    CScoreListModel& model = dlg->Model();
    Entrant* who = nullptr;
    for (int r = model.RowCount() / 2; r < model.RowCount() && !who; ++r) {
        Entrant* e = model.RowEntrant(r);
        if (e && e->Registered[size_t(event)] && (e->Sex == 'M' || e->Sex == 'F')
            && e->ScoreAt(event, 0)->Status == 0 && e->ScoreAt(event, 0)->Total >= 0)
            who = e;
    }
    if (!who) {
        state.SkipWithError("nobody entered");
        dlg->Destroy();
        return;
    }
    auto* find = dynamic_cast<wxTextCtrl*>(dlg->FindWindow(IDC_SL_FIND));
    const wxString bib = wxString::Format("%d", who->Bib);
    std::vector<double> seconds;
    int step = 0;
    int stored = 0;
    for (auto _ : state) {
        g_entry.Mark = g_entry.SecondMark = fullmeet::MarkFor(step++);
        g_entry.Reset();
        const double before = who->ScoreAt(event, 0)->Total;
        find->ChangeValue("");
        const auto t0 = Timer::now();
        find->SetValue(bib);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, IDC_SL_FIND);
        enter.SetEventObject(find);
        find->ProcessWindowEvent(enter);
        Settle(*dlg);
        const auto t1 = Timer::now();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        seconds.push_back(s);
        stored += who->ScoreAt(event, 0)->Total != before ? 1 : 0;
    }
    // The list must show what was stored: the entrant's row, its run total.
    const int row = model.RowOfEntrant(who);
    const std::string shown = row >= 0 ? std::string(dlg->List().GetItemText(row, 12).mb_str()) : std::string();
    if (row < 0 || shown != model.RowCells(row)[12] || stored < int(seconds.size()) / 2 - 1)
        state.SkipWithError(("the list does not show the entries: row " + std::to_string(row) + " shows '" + shown
                             + "' stored " + std::to_string(stored) + " of " + std::to_string(seconds.size()))
                                .c_str());
    state.counters["stored"] = stored;
    Report(state, seconds, event);
    dlg->Destroy();
    wxTheApp->ProcessIdle();
}

// Arg: event, sort choice.
void BM_OpenScoreList(benchmark::State& state)
{
    EnsureApp();
    const int event = int(state.range(0));
    std::vector<double> seconds;
    int rows = 0;
    for (auto _ : state) {
        OnEvent(event);
        ScoreSortChoice = int(state.range(1));
        ScoreListRect = {};
        const auto t0 = Timer::now();
        auto* dlg = new CScoreDlg(nullptr, *g_document);
        dlg->Show();
        Settle(*dlg);
        const auto t1 = Timer::now();
        rows = dlg->List().GetItemCount();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        seconds.push_back(s);
        dlg->Destroy();
        wxTheApp->ProcessIdle();
    }
    if (rows != EntrantCount)
        state.SkipWithError("the list does not hold every entrant");
    state.counters["rows"] = rows;
    Report(state, seconds, event);
}

} // namespace

// aerials qualification and halfpipe by results (the row moves), moguls by bib
BENCHMARK(BM_DialogEntry)->Args({0, 1})->Args({8, 1})->Args({3, 0})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenScoreList)->Args({0, 1})->Args({8, 0})->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
