#pragma once
// A full-size meet built in memory for the benchmarks: 500 entrants, 15 events
// of every kind and run rule (linked qualifiers, qualifying rounds, best two
// jumps, second run wins, a dual bracket per sex), every run slot the event
// uses filled with realistic marks, maneuver codes, air marks and times, and
// everything computed once. Deterministic: the same meet every time.
//
// It is a meet the program itself could have made, so that a benchmark that
// saves and loads it moves all of it: events are added the way the event
// list adds them (their own codes), aerial runs carry their jump codes, the
// moguls paces are typed (stored), and every kind saves and reads back as
// itself.
//
// Header-only, because every bench/*.cpp is a program of its own.

#include "meet/Quorvia.h"
#include "meet/SubEvents.h"
#include "platform/Operator.h"
#include "scoring/AirRecords.h"
#include "scoring/DualBracket.h"
#include "scoring/JudgePanel.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/Recalc.h"
#include "scoring/RunScore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fullmeet {

// Answers every message box the way an operator in a hurry does (OK, No), so
// that a benchmark never stops on one.
class CQuietPrompter final : public IPrompter {
public:
    Answer Ask(const Prompt& p) override
    {
        ++m_count;
        switch (p.buttons) {
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return Answer::No;
        case Buttons::AbortRetryIgnore:
            return Answer::Ignore;
        case Buttons::RetryCancel:
        case Buttons::OkCancel:
            return Answer::Cancel;
        default:
            return Answer::Ok;
        }
    }
    int Count() const { return m_count; }

private:
    int m_count = 0;
};

// One event of the meet.
struct EventPlan {
    int kind;
    int subKind;
    int judges;         // stored judge count (8: four judges in two groups)
    bool split;
    int rule;
    int qualifier;      // linked qualifier event, -1 none
    int discipline;     // who enters it (see Discipline below)
    const char* title;
};

enum Discipline { Air = 0, Bumps = 1, Park = 2, Acro = 3 };

// Fifteen events, every kind and run rule, two finals in qualifying rounds,
// one final ranked through its linked qualifier.
inline const EventPlan kEvents[kMaxEvents] = {
    {KindAerials, SubAerials, 5, false, 0, -1, Air, "Aerials qualification"},
    {KindAerials, SubAerials, 5, false, 2, 0, Air, "Aerials final"},
    {KindAerials, SubAerials, 7, true, 3, -1, Air, "Aerials best two"},
    {KindMoguls, SubMoguls, 7, true, 0, -1, Bumps, "Moguls qualification"},
    {KindMoguls, SubMoguls, 7, true, 2, 3, Bumps, "Moguls final"},
    {KindMoguls, SubMoguls, 5, true, 1, -1, Bumps, "Moguls second run"},
    {KindDuals, SubDuals, 5, false, 0, -1, Bumps, "Dual moguls"},
    {KindFeatures, SubBigAir, 5, false, 0, -1, Park, "Big air"},
    {KindHalfpipe, SubHalfPipe, 5, false, 0, -1, Park, "Halfpipe"},
    {KindFeatures, SubSlopestyle, 5, false, 0, -1, Park, "Slopestyle"},
    {KindAcroSki, SubOther, 5, false, 0, -1, Acro, "Acro"},
    {KindTraining, SubTraining, 3, false, 0, -1, Acro, "Training"},
    {KindAerials, SubTableTop, 3, true, 1, -1, Air, "Table top"},
    {KindHalfpipe, SubHalfPipe, 6, false, 3, -1, Park, "Halfpipe best two"},
    {KindAcroSki, SubOther, 3, false, 1, 10, Acro, "Acro final"},
};

// Codes the tables accept: aerial jumps and pairs of moguls air jumps.
inline const char* const kAerialCodes[] = {"bLF", "bdFF", "bLFT", "bFF", "bLT", "bTF", "bFdF"};
inline const char* const kMogulCodes[] = {"bF/3", "3/bF", "7G/bT", "3oG/bF", "bT/7G", "bF/3oG"};

struct CRandom {
    std::mt19937 gen{20270101u};
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
    // a mark in steps of 0.1 between lo and hi
    double Mark(double lo, double hi) { return Int(int(lo * 10), int(hi * 10)) / 10.0; }
    bool Chance(int percent) { return Int(1, 100) <= percent; }
};

inline const char* const kFirstNames[] = {"Anna", "Bastien", "Chlo\xE9", "Daniel", ("\xC9" "lodie"),
                                          "Finn", "Greta", "Hugo", "Ingrid", "Jules"};
inline const char* const kLastNames[] = {"Andersen", "Brunner", "Clavel", "Dufour", "Eriksen",
                                         "Favre", "Gautier", ("H\xE9" "bert"), "Imhof", "Jacquet",
                                         "Keller", "Lef\xE8vre", "Moser", "Nguyen", "Olsen"};
inline const char* const kClubs[] = {"Val Noir", "Crestmont", "Lac Blanc", "Pine Hollow", "Vorna"};

// Fills one judged run of the current event for the entrant: marks, codes,
// air marks, time; a few runs are did-not-start or did-not-finish.
inline void FillRun(CRandom& rnd, Entrant& e, int event, int run)
{
    const MeetEvent& ev = MeetEvents[size_t(event)];
    RunScore& r = *e.ScoreAt(event, run);
    const bool male = e.Sex == 'M';
    if (rnd.Chance(3)) {
        r.Status = rnd.Chance(50) ? StatusDidNotStart : StatusDidNotFinish;
        NoteEntrantRun(e, event, run, male);
        return;
    }
    const int judges = JudgeGroup1 + JudgeGroup2;
    switch (ev.Kind) {
    case KindAerials: {
        std::string code = kAerialCodes[rnd.Int(0, 6)];
        r.TimeOrJump = JumpCodeIndex(code, male);
        r.JumpCodes = code;
        for (int j = 0; j < judges; ++j)
            r.JudgeValues[size_t(j)] = rnd.Mark(j < JudgeGroup1 ? 5.5 : 2.0, j < JudgeGroup1 ? 9.5 : 3.0);
        break;
    }
    case KindMoguls:
        r.JumpCodes = kMogulCodes[rnd.Int(0, 5)];
        for (int j = 0; j < JudgeGroup1; ++j)
            r.JudgeValues[size_t(j)] = rnd.Mark(10.0, 17.5);
        for (int a = 0; a < 2; ++a)
            r.Air[size_t(a)].Set(rnd.Int(50, 95), 0, rnd.Int(45, 95), 0);
        r.TimeOrJump = rnd.Mark(male ? 21.5 : 24.5, male ? 30.0 : 34.0);
        break;
    case KindDuals:
        break;   // heats are filled by the bracket below
    case KindFeatures:
        for (int j = 0; j < judges; ++j) {
            for (int f = 0; f < ev.Features; ++f)
                r.Features[size_t(j)].Set(f, rnd.Int(40, 98));
            r.JudgeValues[size_t(j)] = r.Features[size_t(j)].Sum();
        }
        break;
    case KindBigAir:
    case KindHalfpipe:
        for (int j = 0; j < judges; ++j)
            r.JudgeValues[size_t(j)] = rnd.Int(30, 97);
        break;
    default:
        for (int j = 0; j < judges; ++j)
            r.JudgeValues[size_t(j)] = rnd.Mark(4.0, 9.8);
        break;
    }
    JudgeTextsToScores(r);
    NoteEntrantRun(e, event, run, male);
}

// Both dual brackets of the current event, heat by heat: each round's slots
// come from the round before, then its heats get their judges' points.
inline void FillDualBrackets(CRandom& rnd, int event)
{
    const MeetEvent& ev = MeetEvents[size_t(event)];
    for (char sex : {'F', 'M'}) {
        // Seeds in bib order; the top seeds have byes: round 2 has twice its
        // pairs in slots, which the heats of round 1 and the byes fill.
        const int rounds = DualBracketSize(sex);
        const auto& pairs = sex == 'M' ? ev.DualPairsM : ev.DualPairsF;
        const int byes = rounds >= 2 ? std::max(0, 2 * pairs[1] - pairs[0]) : 0;
        int seed = 0;
        int position = 1;
        bool second = false;
        for (int i = 0; i < EntrantCount; ++i) {
            Entrant& e = *EntrantTable[size_t(i)];
            if (!e.Registered[size_t(event)] || (e.Sex == 'M') != (sex == 'M'))
                continue;
            e.HeatOrSeed[size_t(event)] = ++seed;
            e.ScoreAt(event, 0)->Order = 2 * position - (second ? 0 : 1);
            if (position <= byes || second) {
                ++position;
                second = false;
            } else {
                second = true;
            }
        }
        for (int round = 0; round < rounds && round < kRunsPerEvent; ++round) {
            for (int i = 0; i < EntrantCount; ++i) {
                Entrant& e = *EntrantTable[size_t(i)];
                if ((e.Sex == 'M') != (sex == 'M'))
                    continue;
                RunScore& r = *e.ScoreAt(event, round);
                if (r.Order <= 0 || !DualOpponent(e, round))
                    continue;   // not in this round, or a bye
                for (int j = 0; j < JudgeGroup1 + JudgeGroup2; ++j)
                    r.JudgeValues[size_t(j)] = rnd.Int(0, DualJudgeRange);
                NoteEntrantRun(e, event, round, sex == 'M');
            }
            CurrentRun = round;
            for (int i = 0; i < EntrantCount; ++i) {
                Entrant& e = *EntrantTable[size_t(i)];
                if ((e.Sex == 'M') == (sex == 'M'))
                    ComputeRunScore(e, *e.ScoreAt(event, round));
            }
            AskIneligibleSkiers = false;
            DualAdvanceRounds(sex);
        }
    }
    CurrentRun = 0;
}

// How many entrants the meet has: 500, or QV_BENCH_ENTRANTS from the
// environment (up to the build's entrant limit) to measure how a benchmark
// scales.
inline int FullMeetSize()
{
    int n = 500;
    if (const char* text = std::getenv("QV_BENCH_ENTRANTS"))
        n = std::atoi(text);
    return std::clamp(n, 10, kMaxEntrants);
}

// Builds the meet into the meet state (emptied first) and computes it: of
// size entrants, or (0) of FullMeetSize().
inline void BuildFullMeet(int entrants = 0)
{
    const int size = entrants > 0 ? std::clamp(entrants, 10, kMaxEntrants) : FullMeetSize();
    ClearMeet();
    CRandom rnd;
    MeetTitle = "Full-size benchmark meet";
    MeetType = 13;
    RulesLetter = RulesLetters[MeetType];
    DualJudgeRange = 5;
    QuietJumpCheck = true;
    FillPlacePointsTable();

    for (int i = 0; i < kMaxEvents; ++i) {
        const EventPlan& plan = kEvents[i];
        AddEventOfSubKind(plan.kind, plan.subKind);
        MeetEvent& ev = MeetEvents[size_t(i)];
        ev.Judges = plan.judges;
        ev.SplitEvent = plan.split;
        ev.RunRule = plan.rule;
        ev.QualEvent = plan.qualifier;
        ev.Title = plan.title;
        ev.TitleCopy = ev.Title;
        ev.Features = plan.kind == KindFeatures ? 5 : 1;
        if (plan.kind == KindMoguls) {
            ev.PaceMale = 22.81;
            ev.PaceFemale = 26.11;
            ev.PaceAutoM = false;
            ev.PaceAutoF = false;
        }
    }

    for (int i = 0; i < size; ++i) {
        auto& slot = EntrantTable[size_t(i)];
        slot = std::make_unique<Entrant>();
        Entrant& e = *slot;
        e.Sex = i % 5 < 3 ? 'M' : 'F';
        e.Name = kLastNames[i % 15];
        e.Name.append(", ").append(kFirstNames[(i / 15) % 10]);
        if (i >= 150)
            e.Name.append(" ").append(std::to_string(i / 150));
        e.Group = std::string(1, e.Sex) + char('A' + i % 4);
        e.Location = kClubs[i % 5];
        e.FisNumber = i % 7 ? std::to_string(2500000 + i) : std::string();
        e.Bib = i + 1;
        e.BirthYear = 1995 + i % 15;
        // Of 500: 120 aerialists, 170 moguls skiers, 150 park riders, 60 acro
        // skiers; the same shares of any other size.
        const int at = int(std::int64_t(i) * 500 / size);
        const int discipline = at < 120 ? Air : at < 290 ? Bumps : at < 440 ? Park : Acro;
        for (int ev = 0; ev < kMaxEvents; ++ev) {
            const EventPlan& plan = kEvents[ev];
            if (plan.discipline != discipline)
                continue;
            // A linked final takes the better half of its qualifier's field;
            // a few skip one event or another.
            bool enter = !rnd.Chance(8);
            if (plan.qualifier >= 0)
                enter = i % 2 == 0;
            e.Registered[size_t(ev)] = enter;
            e.EventBib[size_t(ev)] = e.Bib;
        }
        EntrantCount = i + 1;
    }

    for (int ev = 0; ev < kMaxEvents; ++ev) {
        SetCurrentEvent(ev, "FullMeet", __LINE__);
        SetJudgePanel();
        MeetEvent& event = MeetEvents[size_t(ev)];
        if (event.Kind == KindDuals) {
            FillDualBrackets(rnd, ev);
            continue;
        }
        const int runs = EventRunLimit(ev);
        for (int i = 0; i < EntrantCount; ++i) {
            Entrant& e = *EntrantTable[size_t(i)];
            if (!e.Registered[size_t(ev)])
                continue;
            // A final run in rounds: the field halves from round to round.
            int skied = runs;
            if (event.RunRule == 2 && event.QualEvent >= 0)
                skied = i % 8 == 0 ? 4 : i % 4 == 0 ? 3 : 2;
            for (int run = 0; run < skied; ++run)
                FillRun(rnd, e, ev, run);
        }
    }
    RecalcAllEvents();
    SetCurrentEvent(0, "FullMeet", __LINE__);
    SetJudgePanel();
}

// Builds the full meet once per benchmark program (and again when another
// size is asked for: entrants 0 is FullMeetSize()), with this prompter
// answering; true on the call that built it.
inline bool EnsureFullMeet(IPrompter& prompter, int entrants = 0)
{
    static int builtSize = -1;
    const int size = entrants > 0 ? std::clamp(entrants, 10, kMaxEntrants) : FullMeetSize();
    if (builtSize == size)
        return false;
    InstallPrompter(&prompter);
    BuildFullMeet(size);
    builtSize = size;
    return true;
}

// The meet sizes of a growth measurement: 500 entrants, and 2000 when the
// build holds them (a build configured with QV_MAX_ENTRANTS=2000).
inline constexpr int kGrowthFrom = 500;
inline constexpr int kGrowthTo = 2000;
inline bool GrowthMeasurable() { return kMaxEntrants >= kGrowthTo; }


// The scored runs of the meet (a total, or a status such as DNS): how many
// and the sum of their totals. A load that drops runs changes one or both.
struct RunTally {
    int count = 0;
    double sum = 0;
};

inline RunTally TallyScoredRuns()
{
    RunTally t;
    for (int i = 0; i < EntrantCount; ++i)
        for (const auto& r : EntrantTable[size_t(i)]->Scores)
            if (r && (r->Total >= 0 || r->Status < 0)) {
                ++t.count;
                t.sum += r->Total >= 0 ? r->Total : 0;
            }
    return t;
}

inline bool SameTally(const RunTally& a, const RunTally& b)
{
    const double scale = std::max(1.0, std::max(a.sum, b.sum));
    return a.count == b.count && std::abs(a.sum - b.sum) <= 1e-9 * scale;
}

// The run records the entrants hold (scored or not).
inline int CountRunScores()
{
    int n = 0;
    for (int i = 0; i < EntrantCount; ++i)
        for (const auto& r : EntrantTable[size_t(i)]->Scores)
            n += r ? 1 : 0;
    return n;
}

} // namespace fullmeet
