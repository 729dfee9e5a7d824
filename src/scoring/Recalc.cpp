#include "scoring/Recalc.h"

#include "meet/Quorvia.h"
#include "platform/Operator.h"
#include "platform/Progress.h"
#include "scoring/DualBracket.h"
#include "scoring/JudgePanel.h"
#include "scoring/Prefetch.h"
#include "scoring/Ranking.h"
#include "scoring/RunScore.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {

const char kSource[] = "S:\\Recalc";

constexpr int kAerials = 0, kMoguls = 2, kDuals = 3;

// Selects the noted event again and sets the run when it goes, also when a
// failed check abandons the work in the middle.
class CSelectAgain {
public:
    CSelectAgain(int event, int run) : m_event(event), m_run(run) {}
    ~CSelectAgain()
    {
        if (m_event >= 0 && m_event < EventCount) {
            SetCurrentEvent(m_event, kSource, __LINE__);
            // The event visited set its own judge panel; an entry made
            // next must see the panel of the event that is current again.
            SetJudgePanel();
        }
        CurrentRun = m_run;
    }
    CSelectAgain(const CSelectAgain&) = delete;
    CSelectAgain& operator=(const CSelectAgain&) = delete;

private:
    int m_event;
    int m_run;
};

int QualifierOf(const MeetEvent& ev)
{
    return ev.QualEvent >= 0 && ev.QualEvent < EventCount ? ev.QualEvent : -1;
}

double PlacePoints(int place) { return 30 * std::pow(0.98, place - 1); }

// A run never scored, computed from a fresh record: it reads the same as no
// run record at all (its panel parts and time points, which are read only
// when above 0, are at most 0), so none is kept for it. Most entrants have
// only a few of the runs of a meet, and a record for each of the others
// would triple the memory of a full meet. The computation writes only the
// judges' values (moguls air points), the air records and the computed
// values, so only those are looked at; an unscored run is left fresh again.
bool IsUnscoredRun(RunScore& computed)
{
    static const RunScore kFresh;
    if (computed.Total != kFresh.Total || computed.JudgeSum != kFresh.JudgeSum || computed.Group1Part > 0
        || computed.Group2Part > 0 || computed.TimePointsOrDD > 0 || computed.JudgeValues != kFresh.JudgeValues
        || computed.Air != kFresh.Air)
        return false;
    computed.Group1Part = kFresh.Group1Part;
    computed.Group2Part = kFresh.Group2Part;
    computed.TimePointsOrDD = kFresh.TimePointsOrDD;
    return true;
}

// A run computed from a fresh record for an entrant entered neither in the
// event nor in its linked qualifier, which holds nothing but what the
// computation writes for no marks at all: the moguls air judges' points of
// no jumps (0) and a training panel's sum of no marks (0). No list, report
// or file shows a run of an entrant who is not in the event, and its
// totals and parts read as those of no run, so no record is kept for it:
// most entrants are in a few of a meet's events, and a record for every run
// of every other event would be most of the memory of a full meet.
bool IsLeftoverOfOutsider(const Entrant& e, int event, const RunScore& computed)
{
    const MeetEvent& ev = MeetEvents[size_t(event)];
    const int q = QualifierOf(ev);
    if (e.Registered[size_t(event)] || (q >= 0 && e.Registered[size_t(q)]))
        return false;
    static const RunScore kFresh;
    if (computed.Total != kFresh.Total || computed.Status != kFresh.Status || computed.JudgeSum > 0
        || computed.Group1Part > 0 || computed.Group2Part > 0 || computed.TimePointsOrDD > 0
        || computed.Air != kFresh.Air || !computed.JumpCodes.empty())
        return false;
    for (double v : computed.JudgeValues)
        if (v != -1.0 && v != 0.0)
            return false;
    return true;
}

} // namespace

namespace {

// How an entrant's runs without a record are computed while a whole event
// is: each of them, or only the event's last run (see RecalcRunOf).
enum RunsWithoutRecord : unsigned char {
    ComputeEach = 0,
    LastOnlyUnscored = 1,   // one of them was computed and held nothing
    LastOnlyNoRecord = 2,   // the entrant has no record in the event at all
};

// Computes one run of the event for every entrant. A run without a record
// reads only its own fresh record, so every such run of an entrant computes
// the same; what it leaves in the entrant (the event result and points) the
// event's last run writes again. So, with plan given, those runs are
// computed once (or, for an entrant with no record in the event, only at
// the last run) instead of at every run: an entrant not in the event costs
// one run, not nine.
//
// With the event's own entrants given (those holding a run record of the
// event when its computation began, in table order), a run before the last
// walks only them: every other entrant is passed over there anyway, and
// the walk then costs the event's field, not the whole meet.
void RecalcRunOf(int event, int run, std::vector<unsigned char>* plan, bool lastRun,
                 const std::vector<int>* own = nullptr)
{
    const int remembered = CurrentEvent >= 0 && CurrentEvent < EventCount ? CurrentEvent : 0;
    SetCurrentEvent(event, kSource, __LINE__);
    CSelectAgain back(remembered, 0);
    CurrentRun = run;
    SetJudgePanel();
    MeetEvent& ev = MeetEvents[size_t(event)];
    const bool duals = ev.Kind == kDuals;
    if (duals) {
        DualBracketSize('F');
        DualBracketSize('M');
    }
    const bool ownOnly = own && plan && !lastRun;
    const int walk = ownOnly ? int(own->size()) : EntrantCount;
    for (int k = 0; k < walk; ++k) {
        prefetch::Ahead(k, walk, event, [&](int j) { return ownOnly ? (*own)[size_t(j)] : j; }, run);
        const int i = ownOnly ? (*own)[size_t(k)] : k;
        Entrant& e = *EntrantTable[size_t(i)];
        const size_t slot = size_t(event * kRunsPerEvent + run);
        RunScore* stored = std::as_const(e.Scores)[slot].get();
        const unsigned char how = plan ? (*plan)[size_t(i)] : (unsigned char)ComputeEach;
        if (!stored && !lastRun && how != ComputeEach)
            continue;
        // Named in the message of a refused jump code; only moguls runs
        // read jump codes.
        if (ev.Kind == kMoguls)
            JumpCheckSkierName = e.Name;
        if (stored) {
            ComputeRunScore(e, *stored);
            continue;
        }
        // Fresh whenever the loop comes here: an unscored run leaves it so.
        static RunScore scratch;
        ComputeRunScore(e, scratch);
        if (IsLeftoverOfOutsider(e, event, scratch)) {
            // Fresh again: the computation wrote no other field here.
            static const RunScore kFresh;
            scratch.JudgeValues = kFresh.JudgeValues;
            scratch.JudgeSum = kFresh.JudgeSum;
            scratch.Group1Part = kFresh.Group1Part;
            scratch.Group2Part = kFresh.Group2Part;
            scratch.TimePointsOrDD = kFresh.TimePointsOrDD;
            if (plan && how == ComputeEach)
                (*plan)[size_t(i)] = LastOnlyUnscored;
            continue;
        }
        if (IsUnscoredRun(scratch)) {
            if (plan && how == ComputeEach)
                (*plan)[size_t(i)] = LastOnlyUnscored;
            continue;
        }
        e.Scores[slot] = std::make_unique<RunScore>(std::move(scratch));
        stored = e.Scores[slot].get();
        scratch = RunScore{};
        if (how == LastOnlyNoRecord && run > 0) {
            // A fresh run holds something here: each run passed over would
            // have kept the same record. They get it, and the last run is
            // computed again, now that it sees them.
            for (int r = 0; r < run; ++r)
                e.Scores[size_t(event * kRunsPerEvent + r)] = std::make_unique<RunScore>(*stored);
            ComputeRunScore(e, *stored);
        }
    }
    JumpCheckSkierName.clear();
    if (duals) {
        DualFinalPlaces('F', ev.DualRoundsF);
        DualFinalPlaces('M', ev.DualRoundsM);
    }
}

} // namespace

void RecalcRun(int event, int run)
{
    RecalcRunOf(event, run, nullptr, true);
}

void RecalcEvent(int event)
{
    const int run = CurrentRun;
    const int limit = EventRunLimit(event);
    // The result of a best-run event reads every run: it is computed at the
    // last run, when all of them are.
    struct CDeferred {
        ~CDeferred() { DeferBestRunResult = false; }
    } deferred;
    std::vector<unsigned char> plan(size_t(std::max(EntrantCount, 0)), ComputeEach);
    std::vector<int> own;
    for (int i = 0; i < EntrantCount; ++i) {
        prefetch::Ahead(i, EntrantCount, event);
        const auto& scores = EntrantTable[size_t(i)]->Scores;
        bool any = false;
        for (int r = 0; r < limit && r < kRunsPerEvent && !any; ++r)
            any = scores[size_t(event * kRunsPerEvent + r)] != nullptr;
        if (!any)
            plan[size_t(i)] = LastOnlyNoRecord;
        else
            own.push_back(i);
    }
    for (int i = 0; i < limit; ++i) {
        DeferBestRunResult = i + 1 < limit;
        RecalcRunOf(event, i, &plan, i + 1 == limit, &own);
    }
    DeferBestRunResult = false;
    CurrentRun = run;
}

void RecalcAllEvents()
{
    CBusyScope busy;
    for (int i = 0; i < EventCount; ++i) {
        ShowStepProgress(i, EventCount, "Recalculating");
        // The recalculation widens it again to the longest code it meets.
        if (MeetEvents[size_t(i)].Kind == kMoguls)
            MeetEvents[size_t(i)].CodeColumnWidth = 4;
        RecalcEvent(i);
    }
}

bool PropagateRunStatus(Entrant& entrant, int status)
{
    const int ev = CurrentEvent;
    bool notHere = status == -4;
    bool disqualified = status == -3;
    if (entrant.NoShow[size_t(ev)] == notHere && entrant.Ineligible[size_t(ev)] == disqualified
        && status != -4 && status != -3)
        return true;
    bool marked = false;
    const int runs = std::min(EventRunLimit(ev), entrant.HighestRunInEvent[size_t(ev)] + 1);
    for (int i = 0; i < runs; ++i) {
        if (i == CurrentRun)
            continue;
        const RunScore& run = *entrant.ScoreAt(ev, i);
        if (run.Status == -3)
            disqualified = true;
        if (run.Status == -4)
            notHere = true;
        if (status == -4)
            for (double v : run.JudgeValues)
                if (v > 0)
                    marked = true;
    }
    entrant.NoShow[size_t(ev)] = notHere;
    entrant.Ineligible[size_t(ev)] = disqualified;
    return !(status == -4 && marked);
}

void QualifierRoundPoints(int depth)
{
    (void)depth;
    if (EventCount <= 0)
        return;
    const int E = CurrentEvent;
    const MeetEvent& finalEvent = MeetEvents[size_t(E)];
    const int kind = CurrentKind;
    if (finalEvent.RunRule != 2 || (kind != kAerials && kind != kMoguls))
        return;

    for (int i = 0; i < EntrantCount; ++i) {
        prefetch::Ahead(i, EntrantCount, E);
        Entrant& e = *EntrantTable[size_t(i)];
        e.EventPlace[size_t(E)] = 0;
        e.EventPoints[size_t(E)] = 0;
        e.RoundMark[E][0] = 0;
        // Decision, kept on purpose: skipped in every round.
        // A disqualified or absent entrant is not ranked by any round's
        // score: he keeps his status, and the rounds pass him by (his points
        // are no longer 0).
        if (e.Ineligible[size_t(E)])
            e.EventResult[size_t(E)] = e.EventPoints[size_t(E)] = -3;
        else if (e.NoShow[size_t(E)])
            e.EventResult[size_t(E)] = e.EventPoints[size_t(E)] = -4;
    }

    const int run = CurrentRun;
    CSelectAgain back(E, run);
    int count[2] = {0, 0};
    int lastPlace[2] = {-1000, -1000};
    double lastValue[2] = {-1000, -1000};

    int X = E;
    int r = finalEvent.HighestRun;
    int steps = 0;
    while (steps < 20) {
        if (r < 0) {
            if (MeetEvents[size_t(X)].HighestRun < 0) {
                AskId(377, Buttons::Ok);
                ++steps;
            }
            const int q = QualifierOf(MeetEvents[size_t(X)]);
            if (q < 0)
                break;
            X = q;
            r = MeetEvents[size_t(X)].HighestRun;
            continue;
        }
        const MeetEvent& round = MeetEvents[size_t(X)];
        const bool hasQualifier = QualifierOf(round) >= 0;
        const bool useResult =
            !hasQualifier && r == 1 && (kind == kAerials || (kind == kMoguls && MeetType == 2));

        // Each round is sorted with its own event selected, by exactly the
        // value that places the entrants below: the round's total, or the
        // qualifier's result. (Its points are not that value: they may be
        // place points or a second-run key.) Its places are not written,
        // so the qualifier's own places survive the walk.
        SetCurrentEvent(X, kSource, __LINE__);
        SetJudgePanel();
        CurrentRun = r;
        SortRankedTable(SortBySex, useResult ? SortByResult : SortByRunTotal, 0, 0);

        // Decision, kept on purpose: the equal-score check restarts per round.
        // Equal scores share a place within a round only: an entrant who went
        // out earlier ranks below everyone of a later round, whatever the
        // scores (a qualifier score equal to the last finalist's final score
        // would otherwise give both the same place and points).
        lastValue[0] = lastValue[1] = -1000;

        for (int i = 0; i < EntrantCount; ++i) {
            prefetch::Ahead(i, EntrantCount, X, r);
            Entrant& e = *EntrantTable[size_t(i)];
            const double total = e.ScoreOrFresh(X, r).Total;
            if ((total > -1.5 && total < -0.5) || e.EventPoints[size_t(E)] != 0)
                continue;
            const double v = useResult ? e.EventResult[size_t(X)] : total;
            const int g = e.Sex == 'M' ? 1 : 0;
            const int place = ++count[g];
            e.PlaceInSex = place;
            if (v != lastValue[g])
                lastPlace[g] = place;
            lastValue[g] = v;
            e.EventResult[size_t(E)] = v;
            e.EventPoints[size_t(E)] = PlacePoints(lastPlace[g]);
            e.RoundMark[E][0] = hasQualifier ? 'F' : 'Q';
            e.RoundMark[E][1] = static_cast<char>('1' + r);
            e.RoundMark[E][2] = 0;
        }
        ++steps;
        --r;
    }

    CurrentRun = run;
    SetCurrentEvent(E, kSource, __LINE__);
    SetJudgePanel();
    SortEntrants(SortBySex, SortByResult, 1, 1);
}

void EventPlacePoints(int event, bool registeredOnly)
{
    const int remembered = CurrentEvent;
    SetCurrentEvent(event, kSource, __LINE__);
    CSelectAgain back(remembered, CurrentRun);
    SortEntrants(SortBySex, SortByResult, 1, 0);
    int count[2] = {0, 0};
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        if (registeredOnly && !e.Registered[size_t(event)]) {
            e.EventPoints[size_t(event)] = 0;
            continue;
        }
        const int n = ++count[e.Sex == 'M' ? 1 : 0];
        e.EventPoints[size_t(event)] = e.Ineligible[size_t(event)] ? -3 : PlacePoints(n);
    }
}
