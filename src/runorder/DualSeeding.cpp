/*
 * Turns seeds into dual bracket slots, one sex at a time. Seeds arrive either as ranks, which
 * DualApplySeeds copies into the run-1 positions, or as list points, which SeedFromNationalList
 * leaves in DualSeedOrder for the caller to rank. CheckDualRunoffs then reads the run-1 positions
 * as seeds, shuffles the later ones and overwrites the same field with ladder slots. Because Order
 * changes its meaning there, a second call without fresh seeds would take slots for seeds.
 */
#include "runorder/DualSeeding.h"

#include "meet/MeetChanged.h"
#include "meet/Quorvia.h"
#include "platform/Operator.h"
#include "platform/ProgramSettings.h"
#include "runorder/RunOrderSettings.h"
#include "scoring/Ranking.h"
#include "setup/MemberList.h"

#include <string>

namespace {

// Each doubling of the bracket pairs pos with its mirror d - pos + 1, so the two add up to d + 1.
// With flip set the recursion follows pos first and the loop goes on with the mirror; otherwise
// the other way round. Each call ends by giving its final pos the next number. For a total of 4
// the positions come out as 1, 4, 3, 2, so the ladder reads 1, 4, 3, 2; for 8 it reads 1, 8, 5, 4,
// 3, 6, 7, 2.
void Ladder(int pos, int size, bool flip, int total, std::vector<int>& ladder, int& next)
{
    int d = 2 * size;
    while (size < total) {
        const int mirror = d - pos + 1;
        if (flip) {
            Ladder(pos, d, true, total, ladder, next);
            pos = mirror;
        } else {
            Ladder(mirror, d, true, total, ladder, next);
        }
        size = d;
        flip = false;
        d = 2 * d;
    }
    if (pos >= 0 && size_t(pos) < ladder.size())
        ladder[size_t(pos)] = next;
    ++next;
}

bool NoMemberNumber(const std::string& no)
{
    // An empty or placeholder number would match whoever the list holds
    // under it, and seed the skier with a stranger's points.
    return no.empty() || no == "?" || no == "9999999";
}

int PointsFor(const CDrovnaPerson& person, int subKind)
{
    switch (subKind) {
    case SubHalfPipe: return person.PointsHalfpipe;
    case SubSlopestyle: return person.PointsSlopestyle;
    case SubBigAir: return person.PointsBigAir;
    case SubDuals: return person.PointsDuals;
    default: return 0;
    }
}

const char* SexName(int sex)
{
    static const char* const kNames[2][2] = {{"Female", "Male"}, {"Femme", "Homme"}};
    return kNames[UiLanguage == 1 ? 1 : 0][sex ? 1 : 0];
}

// Runoff boxes: to 8 with at most 3 skiers, to 8 with 4-7, to 4 with at most 3.
const char* RunoffText(int which)
{
    static const char* const kTexts[2][3] = {
        {"%s Runoff-to-8, but only %i skiers. Changing to no runoff.",
         "%s Runoff-to-8, but only %i skiers. Changing to runoff-to-4.",
         "%s Runoff-to-4, but only %i skiers. Changing to no runoff."},
        {"%s Finale-suppl\xE9mentaire-\xE0-la-8e-place, mais seulement %i skieurs. Changement en pas de "
         "Finale-suppl\xE9mentaire.",
         "%s Finale-suppl\xE9mentaire-\xE0-la-8e-place, mais seulement %i skieurs. Changement en "
         "Finale-suppl\xE9mentaire-\xE0-la-4e.",
         "%s Finale-suppl\xE9mentaire-\xE0-la-4e-place, mais seulement %i skieurs. Changement en pas de "
         "Finale-suppl\xE9mentaire."},
    };
    return kTexts[UiLanguage == 1 ? 1 : 0][which];
}

} // namespace

std::vector<int> BuildLadderOrder(int total)
{
    int b = 1;
    while (b < total)
        b *= 2;
    std::vector<int> ladder(size_t(b) + 1, 0);
    int next = 1;
    Ladder(1, 1, true, total < 1 ? 1 : total, ladder, next);
    return ladder;
}

bool SeedFromNationalList()
{
    const int subKind = CurrentMeetEvent->SubKind;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        // The sign keeps the two kinds of key apart: points are stored as they are, a drawn key is
        // 0 or below. The draw is made even for a skier with points, so the number of draws
        // depends on the entrant count alone.
        int key = -(RunOrderRandom.Draw() / 2);
        if (!NoMemberNumber(e.IdNumber))
            if (const CDrovnaPerson* person = FindPersonByNo(e.IdNumber))
                if (int points = PointsFor(*person, subKind))
                    key = points;
        e.DualSeedOrder = key;
    }
    return true;
}

bool ConfirmDualRedraw()
{
    // Yes to either question lets the redraw go on; only two other answers in a row lead to the
    // message and the refusal.
    if (AskId(285, Buttons::YesNo, PromptIcon::Warning) == Answer::Yes)
        return false;
    if (AskId(286, Buttons::YesNo, PromptIcon::Warning) == Answer::Yes)
        return false;
    AskId(287, Buttons::Ok, PromptIcon::Error);
    return true;
}

bool CheckDualRunoffs(int sex)
{
    const char letter = sex ? 'M' : 'F';
    const int ev = CurrentEvent;
    const CRunOrderSettings& set = RunOrderSettings;
    const int p1 = set.DualPoint1 - 1;
    const int p2 = set.DualPoint2 - 1;
    int count = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        if (e.Sex != letter)
            continue;
        const int s = e.ScoreAt(ev, 0)->Order;
        e.DualSeed = s;
        e.HeatOrSeed[size_t(ev)] = s;
        if (s <= 0)
            continue;
        ++count;
        if (set.RandomNumber == 0)
            continue;
        // The unshuffled seed stays in HeatOrSeed; only the sort key changes. With p2 at 16, seeds
        // 17 and up get keys from 16 to 17 and so change places among themselves.
        if (s > p2)
            e.DualSeed = p2 + RunOrderRandom.Draw() / 32767.0;
        else if (s > p1)
            e.DualSeed = p1 + RunOrderRandom.Draw() / 32767.0;
        else if (DualRandomMode == 1 && s > 8)
            e.DualSeed = 8 + RunOrderRandom.Draw() / 32767.0;
    }
    if (count > 512) {
        AskId(282, Buttons::Ok, PromptIcon::Error);
        return false;
    }
    if (count == 1) {
        AskId(284, Buttons::Ok, PromptIcon::Error);
        return false;
    }
    int& runoff = sex ? CurrentMeetEvent->RunoffM : CurrentMeetEvent->RunoffF;
    if (count >= 2 && count <= 7) {
        int which = -1;
        int lowered = runoff;
        // Examples: a runoff to 8 becomes none with 3 skiers and a runoff to 4 with 5; a runoff to
        // 4 becomes none with 3. The event is changed only after OK.
        if (runoff == 8 && count <= 3) {
            which = 0;
            lowered = 0;
        } else if (runoff == 8) {
            which = 1;
            lowered = 4;
        } else if (runoff == 4 && count <= 3) {
            which = 2;
            lowered = 0;
        }
        if (which >= 0) {
            Prompt p;
            p.text = FormatC(RunoffText(which), SexName(sex), count);
            p.buttons = Buttons::OkCancel;
            p.icon = PromptIcon::Warning;
            if (Prompter().Ask(p) != Answer::Ok)
                return false;
            runoff = lowered;
        }
    }
    SortEntrants(SortBySex, SortByDualSeed, 0, 0);
    const std::vector<int> ladder = BuildLadderOrder(count);
    int k = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        if (e.Sex != letter)
            continue;
        RunScore* s = e.ScoreAt(ev, 0);
        // The k-th seed in table order takes slot ladder[k]. With 3 skiers the ladder has 4 slots:
        // seeds 1, 2, 3 go to slots 1, 4, 3, and slot 2 beside seed 1 stays empty. Whoever has no
        // seed loses position and registration.
        if (e.DualSeed > 0 && size_t(k + 1) < ladder.size()) {
            ++k;
            s->Order = ladder[size_t(k)];
            e.Registered[size_t(ev)] = true;
        } else {
            s->Order = 0;
            e.Registered[size_t(ev)] = false;
        }
    }
    return true;
}

void DualApplySeeds(char sexLetter)
{
    const int ev = CurrentEvent;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        if (e.Sex != sexLetter)
            continue;
        const int k = e.DualSeedOrder >= 1 ? e.DualSeedOrder : 0;
        e.HeatOrSeed[size_t(ev)] = k;
        // These are still plain ranks; CheckDualRunoffs reads them as seeds later.
        e.ScoreAt(ev, 0)->Order = k;
        e.Registered[size_t(ev)] = k > 0;
    }
    MarkMeetChanged();
}
