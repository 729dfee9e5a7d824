// The score list on a full-size meet: rebuilding every row in each sort
// order, and the whole round trip of one entry picked from the list sorted
// by results (the entry stored and computed, the event ranked again, the
// list rebuilt with the new places, the leader board refreshed), which the
// operator waits for after every Enter. The entry window is a scripted
// stand-in, so what is measured is the work behind the windows.
//
// Beside each operation the same run measures the event's floor (Floor.h):
// the values of the event's runs read once from a flat array.
//
//   build-x/ScoreListBench --benchmark_min_time=0.2

#include "Floor.h"
#include "FullMeet.h"
#include "TypedEntry.h"

#include "scoring/LeaderModel.h"
#include "scoring/ScoreEntryModel.h"
#include "scoring/ScoreListModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

class CNullHost final : public IScoreListHost {
public:
    void MarkModified() override { ++Changes; }
    bool OpenMeetAdvancedPage() override { return false; }
    bool OpenEventAdvancedPage() override { return false; }
    bool EditEntrant(int, int) override { return false; }
    void FastPrint(int, bool) override {}
    void OpenCalculator() override {}
    int Changes = 0;
};

fullmeet::CRevisingPrompter g_prompter;

void EnsureMeet()
{
    if (!fullmeet::EnsureFullMeet(g_prompter))
        return;
    ResetScoreEntryState();
    DecimalHintPending = false;
    SingleJumpHintPending = false;
}

void OpenOn(CScoreListModel& list, int event)
{
    // Every event of the full meet is "today" for the list: no question.
    const std::tm now = Clock().Now();
    MeetEvent& ev = MeetEvents[size_t(event)];
    ev.DateDay = now.tm_mday;
    ev.DateMonth = now.tm_mon + 1;
    ev.DateYear = (now.tm_year + 1900) % 100;
    ScoreEvent = event;
    ScoreRun = 0;
    list.Open();
}

// Arg: event, sort choice.
void BM_BuildScoreList(benchmark::State& state)
{
    EnsureMeet();
    const int event = int(state.range(0));
    CNullHost host;
    CScoreListModel list(host);
    ScoreSortChoice = 0;
    OpenOn(list, event);
    ScoreSortChoice = int(state.range(1));
    state.SetLabel(MeetEvents[size_t(event)].Title + " / sort " + std::to_string(ScoreSortChoice));
    fullmeet::MeasureAgainstFloor(state, fullmeet::FlatRunValues(event), [&] { list.BuildScoreList(); });
    state.counters["rows"] = list.RowCount();
}

// Arg: event. Sorted by results, the leader board open.
void BM_EntryRoundTrip(benchmark::State& state)
{
    EnsureMeet();
    const int event = int(state.range(0));
    CNullHost host;
    CScoreListModel list(host);
    ScoreSortChoice = 1;
    OpenOn(list, event);
    CLeaderModel board;
    list.AttachLeaderBoard(&board);
    state.SetLabel(MeetEvents[size_t(event)].Title);

    int row = -1;
    for (int r = 0; r < list.RowCount() && row < 0; ++r) {
        const Entrant& e = *list.RowEntrant(r);
        if (e.Registered[size_t(event)] && (e.Sex == 'M' || e.Sex == 'F'))
            row = r;
    }
    if (row < 0) {
        state.SkipWithError("nobody entered");
        return;
    }
    Entrant* who = list.RowEntrant(row);
    fullmeet::CTypingView view;
    view.TypeSecondGroup = false;
    CScopedScoreEntryView use(view);
    int step = 0;
    int stored = 0;
    fullmeet::MeasureAgainstFloor(state, fullmeet::FlatRunValues(event), [&] {
        view.Mark = fullmeet::MarkFor(step++);
        view.Reset();
        stored += list.EnterScoresForRow(list.RowOfEntrant(who), 0) ? 1 : 0;
    });
    state.counters["stored"] = double(stored) / double(std::max<std::int64_t>(1, state.iterations()));
    list.DetachLeaderBoard();
}

// Arg: event, sort choice, ranked. The leader board shown again for an
// entrant just scored, on the list as the entry left it: sorting the table
// for the board (0), or reading the order the list sorted by results has
// just ranked (1).
void BM_LeaderBoard(benchmark::State& state)
{
    EnsureMeet();
    const int event = int(state.range(0));
    CNullHost host;
    CScoreListModel list(host);
    ScoreSortChoice = int(state.range(1));
    OpenOn(list, event);
    state.SetLabel(MeetEvents[size_t(event)].Title + " / sort " + std::to_string(ScoreSortChoice));
    Entrant* who = nullptr;
    for (int r = 0; r < list.RowCount() && !who; ++r) {
        Entrant* e = list.RowEntrant(r);
        if (e && e->Registered[size_t(event)] && (e->Sex == 'M' || e->Sex == 'F'))
            who = e;
    }
    if (!who) {
        state.SkipWithError("nobody entered");
        return;
    }
    CLeaderModel board;
    const bool ranked = state.range(2) != 0;
    fullmeet::MeasureAgainstFloor(state, fullmeet::FlatRunValues(event), [&] {
        if (ranked)
            board.ShowRankedLeaderChange(*who);
        else
            board.ShowLeaderChange(*who);
    });
    state.counters["rows"] = double(board.LeftRows().size());
}

} // namespace

// aerials qualification, aerials final (ranks its qualifier) and halfpipe by results, each both ways
BENCHMARK(BM_LeaderBoard)
    ->Args({0, 1, 0})
    ->Args({0, 1, 1})
    ->Args({1, 1, 0})
    ->Args({1, 1, 1})
    ->Args({8, 1, 0})
    ->Args({8, 1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// aerials qualification by bib, by results, by run order; halfpipe by results
BENCHMARK(BM_BuildScoreList)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({0, 2})
    ->Args({8, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
// aerials qualification, aerials final (ranks its qualifier), moguls with air judges, halfpipe
BENCHMARK(BM_EntryRoundTrip)->Arg(0)->Arg(1)->Arg(3)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
