#include "scoring/DualBracket.h"

#include "meet/MeetChanged.h"
#include "meet/Quorvia.h"
#include "platform/Operator.h"

#include <array>
#include <cmath>

DualFinalPair DualFinalists[2][4];
bool AskIneligibleSkiers = false;
bool DeleteIneligibleScores = false;

namespace {

// The winners of the last round's heats are kept in run index R, so a bracket
// has at most 9 rounds (a tenth would reach into the next event's runs).
// 500 entrants never need more than 9.
constexpr int kMaxRounds = kRunsPerEvent - 1;

bool IsOfSex(const Entrant& e, char sex) { return (e.Sex == 'M') == (sex == 'M'); }

// The bracket fields of one sex of an event.
struct BracketOfSex {
    int& entrants;
    int& rounds;
    std::array<int, 10>& pairs;
    std::array<int, 10>& roundSkiers;
    int runoff;
};

BracketOfSex BracketOf(MeetEvent& ev, char sex)
{
    if (sex == 'M')
        return {ev.DualEntrantsM, ev.DualRoundsM, ev.DualPairsM, ev.DualRoundSkiersM, ev.RunoffM};
    return {ev.DualEntrantsF, ev.DualRoundsF, ev.DualPairsF, ev.DualRoundSkiersF, ev.RunoffF};
}

// Where the loser of pair k (k = (odd slot + 1) / 2) races on: from the round
// before the last into the heats for places 3-4 and 7-8 of the last round,
// and from the round two before the last into the runoff heats of the round
// before the last. 0: out.
int RunoffSlotBeforeLast(int k)
{
    switch (k) {
    case 1: return 4;
    case 2: return 3;
    case 5: return 8;
    case 6: return 7;
    default: return 0;
    }
}

int RunoffSlotTwoBeforeLast(int k)
{
    switch (k) {
    case 1: return 10;
    case 2: return 9;
    case 3: return 12;
    case 4: return 11;
    default: return 0;
    }
}

RunScore& RunOf(Entrant& e, int run) { return *e.ScoreAt(CurrentEvent, run); }

// The question armed by AskIneligibleSkiers, in the language of the reports
// it comes before.
bool AskCheckIneligible()
{
    const char* text =
        ReportLanguage == 1
            ? "Voulez-vous v\xE9rifier les skieurs bosses en parall\xE8le qui ne sont pas "
              "\xE9ligibles dans des descente sp\xE9" "cifiques?"
            : "Do you want to check for dual skiers who are ineligible in specific runs?";
    return AskText(text, Buttons::YesNo, PromptIcon::Warning, {}, Answer::No) == Answer::Yes;
}

bool AskDeleteScores(const Entrant& e, int round)
{
    Prompt p;
    p.id = 373;
    p.text = FormatC(LoadResString(373).c_str(), e.Bib, round + 1);
    p.buttons = Buttons::YesNo;
    p.icon = PromptIcon::Warning;
    p.defaultAnswer = Answer::No;
    return Prompter().Ask(p) == Answer::Yes;
}

// A skier holding no slot in round r has scores there. Returns true when the
// operator had them deleted.
bool HandleIneligibleScores(Entrant& e, RunScore& run, int r)
{
    if (AskIneligibleSkiers) {
        AskIneligibleSkiers = false;
        DeleteIneligibleScores = AskCheckIneligible();
    }
    if (!DeleteIneligibleScores || !AskDeleteScores(e, r))
        return false;
    run.JudgeValues.fill(-1.0);
    run.Total = -1.0;
    run.Status = StatusScored;
    int& highest = e.HighestRunInEvent[size_t(CurrentEvent)];
    if (r <= highest)
        highest = r - 1;
    return true;
}

// The heat of the odd slot s in round r between e (run a) and o (run b): the
// winner, or null when the heat is not complete.
Entrant* HeatWinner(Entrant& e, const RunScore& a, Entrant& o, const RunScore& b)
{
    const size_t ev = size_t(CurrentEvent);
    if (a.Status == StatusDidNotStart && b.Status == StatusDidNotStart)
        return nullptr;
    if (o.NoShow[ev] || b.Status == StatusDidNotStart)
        return &e;
    if (e.NoShow[ev] || a.Status == StatusDidNotStart)
        return &o;
    if (a.Total > b.Total)
        return b.Total == -1.0 ? nullptr : &e;
    // Equal totals go to the even slot.
    return a.Total == -1.0 ? nullptr : &o;
}

} // namespace

void FillPlacePointsTable()
{
    double p = 0;
    for (int i = 0; i < kMaxEvents; ++i) {
        if (i <= 8)
            p = i;
        else if (i == 9)
            p = 3.5;
        else
            p = 2 * p - 0.5;
        PlacePointsTable[size_t(i)] = std::floor(30 * std::pow(0.98, p - 1) * 100 + 0.0001) / 100;
    }
}

void ClearDualFinalists()
{
    for (auto& sex : DualFinalists)
        for (DualFinalPair& pair : sex)
            pair = DualFinalPair();
}

int DualBracketSize(char sex)
{
    MeetEvent& ev = *CurrentMeetEvent;
    BracketOfSex b = BracketOf(ev, sex);
    int n = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant* e = EntrantTable[size_t(i)].get();
        if (e && IsOfSex(*e, sex) && e->Registered[size_t(CurrentEvent)])
            ++n;
    }
    b.entrants = n;
    b.pairs.fill(0);
    if (n < 1) {
        b.rounds = -1;
        return -1;
    }

    int rounds = 0;
    for (int m = n - 1; m > 0 && rounds < kMaxRounds; m /= 2)
        ++rounds;

    // From the final backwards each round has twice the pairs of the next;
    // round 1 races only the skiers that do not fill the rounds after it,
    // the others have byes.
    int f = 1;
    for (int r = rounds - 1; r >= 0; --r) {
        b.pairs[size_t(r)] = r == 0 ? n - f : f;
        f *= 2;
    }
    if (rounds >= 1 && b.runoff != 0) {
        b.pairs[size_t(rounds - 1)] += b.runoff == 8 ? 3 : 1;
        if (b.runoff == 8 && rounds >= 2)
            b.pairs[size_t(rounds - 2)] += 2;
    }
    b.rounds = rounds;
    return rounds;
}

int DualAdvanceRounds(char sex)
{
    const int rounds = DualBracketSize(sex);
    BracketOfSex b = BracketOf(*CurrentMeetEvent, sex);
    const int n = b.entrants;
    const bool smallRunoff = n >= 5 && n <= 7 && b.runoff == 8;
    const size_t ev = size_t(CurrentEvent);
    bool deleted = false;

    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < EntrantCount; ++i)
            if (Entrant* e = EntrantTable[size_t(i)].get(); e && IsOfSex(*e, sex))
                RunOf(*e, r + 1).Order = 0;

        int count = 0;
        for (int i = 0; i < EntrantCount; ++i) {
            Entrant* e = EntrantTable[size_t(i)].get();
            if (!e || !IsOfSex(*e, sex))
                continue;
            RunScore& a = RunOf(*e, r);
            int s = a.Order;
            if (s == 0) {
                if (a.Total >= 0 || a.Status != StatusScored)
                    deleted |= HandleIneligibleScores(*e, a, r);
                continue;
            }
            ++count;
            if (r == 0)
                e->DualBye[ev] = false;
            if (s % 2 == 0) {
                if (r > 0 || DualOpponent(*e, r))
                    continue;
                // Alone in an even slot of round 1: he takes the odd slot of
                // his pair and has a bye.
                a.Order = --s;
            }
            Entrant* o = DualOpponent(*e, r);
            if (!o) {
                if (r == 0) {
                    RunOf(*e, 1).Order = (s + 1) / 2;
                    e->DualBye[ev] = true;
                }
                continue;
            }
            const RunScore& other = RunOf(*o, r);
            Entrant* w = HeatWinner(*e, a, *o, other);
            if (!w)
                continue;
            Entrant* l = w == e ? o : e;
            RunOf(*w, r + 1).Order = (s + 1) / 2;
            const int k = (s + 1) / 2;
            int loserSlot = 0;
            if (r == rounds - 2)
                loserSlot = RunoffSlotBeforeLast(k);
            else if (r == rounds - 3)
                loserSlot = RunoffSlotTwoBeforeLast(k);
            if (b.runoff != 8 && loserSlot > 2 * b.pairs[size_t(r + 1)])
                loserSlot = 0;
            RunOf(*l, r + 1).Order = loserSlot;
        }
        b.roundSkiers[size_t(r)] = count;

        // Five to seven skiers with a runoff to eighth place: a runoff skier
        // left without an opponent races on alone for his place.
        if (smallRunoff && (r == rounds - 2 || r == rounds - 1) && count == n) {
            const int lowest = r == rounds - 2 ? 9 : 5;
            for (int i = 0; i < EntrantCount; ++i) {
                Entrant* e = EntrantTable[size_t(i)].get();
                if (!e || !IsOfSex(*e, sex))
                    continue;
                const int s = RunOf(*e, r).Order;
                if (s >= lowest && !DualOpponent(*e, r))
                    RunOf(*e, r + 1).Order = (s + 1) / 2;
            }
        }
    }
    DualFinalPlaces(sex, rounds);

    // Deleted scores are a change of the meet like any other: the document
    // must save them and the live feed show them.
    if (deleted)
        if (IMeetFileHooks* hooks = InstalledMeetFileHooks())
            hooks->SetModifiedFlag(true);
    return rounds;
}

void DualAdvanceAll()
{
    AskIneligibleSkiers = true;
    DualAdvanceRounds('F');
    DualAdvanceRounds('M');
}

void DualFinalPlaces(char sex, int rounds)
{
    DualFinalPair* pairs = DualFinalists[DualSexIndex(sex)];
    if (rounds <= 0 || rounds > kMaxRounds) {
        // No places; no pointers kept to skiers that may go away.
        for (int i = 0; i < 4; ++i)
            pairs[i] = DualFinalPair();
        return;
    }
    const size_t ev = size_t(CurrentEvent);
    for (int i = 1; i <= 4; ++i) {
        DualFinalPair& pair = pairs[i - 1];
        pair = DualFinalPair();
        Entrant* w = DualFindBySlot(rounds, i, sex);
        if (!w)
            continue;
        w->EventResult[ev] = w->Ineligible[ev] ? -3.0 : PlacePointsTable[size_t(2 * i - 1)];
        Entrant* l = DualOpponent(*w, rounds - 1);
        if (l)
            l->EventResult[ev] = l->Ineligible[ev] ? -3.0 : PlacePointsTable[size_t(2 * i)];
        pair.Winner = w;
        pair.Loser = l;
    }
}

Entrant* DualOpponent(Entrant& entrant, int round)
{
    if (round < 0 || round >= kRunsPerEvent)
        return nullptr;
    const int s = RunOf(entrant, round).Order;
    if (s <= 0)
        return nullptr;
    return DualFindBySlot(round, s % 2 != 0 ? s + 1 : s - 1, entrant.Sex);
}

Entrant* DualFindBySlot(int round, int slot, char sex)
{
    if (round < 0 || round >= kRunsPerEvent)
        return nullptr;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant* e = EntrantTable[size_t(i)].get();
        // Read without making a run record for every skier of the sex.
        if (e && IsOfSex(*e, sex) && e->ScoreOrFresh(CurrentEvent, round).Order == slot)
            return e;
    }
    return nullptr;
}

std::string DualSkierLabel(const Entrant& entrant)
{
    return FormatC("%s(%i)", entrant.Name.c_str(), entrant.HeatOrSeed[size_t(CurrentEvent)]);
}
