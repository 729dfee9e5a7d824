// The score entry dialogs' own work on a full-size meet: opening the entry
// of one run (pre-fill, the opening checks of codes and jumps), a mark typed
// and checked, OK, and the store step that writes and computes the run; for
// dual moguls both skiers of a pair. The window is a scripted stand-in, so
// what is measured is the model the real window drives.
//
// Beside each entry the same run measures the event's floor (Floor.h): the
// values of the event's runs read once from a flat array.
//
//   build-x/ScoreEntryBench --benchmark_min_time=0.2

#include "Floor.h"
#include "FullMeet.h"
#include "TypedEntry.h"

#include "scoring/DualEntryModel.h"
#include "scoring/ScoreEntryModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

fullmeet::CQuietPrompter g_prompter;

void EnsureMeet()
{
    if (!fullmeet::EnsureFullMeet(g_prompter))
        return;
    ResetScoreEntryState();
    DecimalHintPending = false;
    SingleJumpHintPending = false;
}

class CTypingDualView final : public IDualEntryView {
public:
    bool Run(CDualEntryModel& model) override
    {
        if (m_shown++)
            return false;
        model.InitDialog();
        // Alternately all and none of the range: never a tie, never a sum
        // that asks.
        for (int j = 0; j < JudgeCount; ++j) {
            model.SetText(DualPointEdits[0][j], std::to_string(j % 2 ? 0 : DualJudgeRange));
            model.PointLostFocus(0, j);
        }
        return model.OkClicked();
    }
    void Reset() { m_shown = 0; }

private:
    int m_shown = 0;
};

int FirstEntered(int event)
{
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant& e = *EntrantTable[size_t(i)];
        if (e.Registered[size_t(event)] && (e.Sex == 'M' || e.Sex == 'F'))
            return i;
    }
    return -1;
}

void BM_EnterEntrantScores(benchmark::State& state)
{
    EnsureMeet();
    const int event = int(state.range(0));
    SetCurrentEvent(event, "ScoreEntryBench", __LINE__);
    SetJudgePanel();
    CurrentRun = 0;
    state.SetLabel(MeetEvents[size_t(event)].Title);
    const int index = FirstEntered(event);
    if (index < 0) {
        state.SkipWithError("nobody entered");
        return;
    }
    fullmeet::CTypingView view;
    CScopedScoreEntryView use(view);
    int step = 0;
    int stored = 0;
    fullmeet::MeasureAgainstFloor(state, fullmeet::FlatRunValues(event), [&] {
        // A mark the scale takes, a little different at each entry.
        const bool odd = step % 2;
        view.Mark = fullmeet::MarkFor(step++);
        if (CurrentKind == KindAerials)
            view.SecondMark = odd ? "2.5" : "2.6";
        view.Reset();
        stored += EnterEntrantScores(index, 0);
    });
    state.counters["stored"] = double(stored) / double(std::max<std::int64_t>(1, state.iterations()));
}

void BM_EnterDualScores(benchmark::State& state)
{
    EnsureMeet();
    const int event = int(state.range(0));
    SetCurrentEvent(event, "ScoreEntryBench", __LINE__);
    SetJudgePanel();
    CurrentRun = 0;
    state.SetLabel(MeetEvents[size_t(event)].Title);
    int index = -1;
    for (int i = 0; i < EntrantCount && index < 0; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        if (e.Registered[size_t(event)] && e.Scores[size_t(event * kRunsPerEvent)]
            && e.Scores[size_t(event * kRunsPerEvent)]->Order > 0 && DualOpponent(e, 0))
            index = i;
    }
    if (index < 0) {
        state.SkipWithError("no pair in round 1");
        return;
    }
    CTypingDualView view;
    CScopedDualEntryView use(view);
    int stored = 0;
    fullmeet::MeasureAgainstFloor(state, fullmeet::FlatRunValues(event), [&] {
        view.Reset();
        stored += EnterDualScores(index);
    });
    state.counters["stored"] = double(stored) / double(std::max<std::int64_t>(1, state.iterations()));
}

} // namespace

// aerials overall (formulas), aerials split, moguls with air judges, halfpipe
BENCHMARK(BM_EnterEntrantScores)->Arg(0)->Arg(2)->Arg(3)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnterDualScores)->Arg(6)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
