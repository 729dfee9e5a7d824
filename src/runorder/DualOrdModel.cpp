/*
 * Keeps the seeds of one sex in Entrant::DualSeed and mirrors them in Rows. Open copies the
 * event's positions into DualSeed and lets Fill reconcile them with registration; DoIt changes one
 * seed and refills; Ok turns the seeds into whole ranks. The entrant table is shared: Fill sorts
 * it by sex and seed, and Ok ranks in table order, so Fill's sort must be the last one before Ok.
 * Seeds are doubles, so 2.5 puts a skier between 2 and 3.
 */
#include "runorder/DualOrdModel.h"

#include "meet/ListCells.h"
#include "meet/Quorvia.h"
#include "meet/SubEvents.h"
#include "platform/Operator.h"
#include "platform/Progress.h"
#include "resources/Strings.h"
#include "runorder/RunOrderSettings.h"
#include "scoring/Ranking.h"

#include <algorithm>
#include <cmath>

CDualOrdModel::CDualOrdModel(char sexLetter)
    : SexLetter(sexLetter), Caption(sexLetter == 'M' ? "MALE" : "FEMALE")
{
}

void CDualOrdModel::Open()
{
    Seed = 1.0;
    Bib = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        if (e.Sex == SexLetter)
            e.DualSeed = std::max(e.HeatOrSeed[size_t(CurrentEvent)], 0);
    }
    Fill(true, nullptr);
}

void CDualOrdModel::Fill(bool first, const Entrant* select)
{
    const size_t ev = size_t(CurrentEvent);
    if (first) {
        SortEntrants(SortBySex, SortByName, 0, 0);
        Names.clear();
        // -1 means not asked yet. Each question comes up at the first skier it concerns, and that
        // one answer serves all the later ones.
        int dropAnswer = -1, addAnswer = -1;
        // Added skiers line up behind seeds below 1000; the table is sorted by name here, so three
        // of them get 1000, 1001 and 1002 alphabetically.
        int nextSeed = 1000;
        for (int i = 0; i < EntrantCount; ++i) {
            Entrant& e = *EntrantTable[size_t(i)];
            if (e.Sex != SexLetter)
                continue;
            if (e.Bib != 0)
                Names.push_back(e.Name);
            if (e.DualSeed != 0 && !e.Registered[ev]) {
                if (dropAnswer < 0)
                    dropAnswer = AskId(191, Buttons::YesNo, PromptIcon::Question) == Answer::Yes;
                if (dropAnswer)
                    e.DualSeed = 0;
            } else if (e.DualSeed == 0 && e.Registered[ev]) {
                if (addAnswer < 0)
                    addAnswer = AskId(190, Buttons::YesNo, PromptIcon::Question) == Answer::Yes;
                if (addAnswer)
                    e.DualSeed = nextSeed++;
            }
        }
    }
    SortEntrants(SortBySex, SortByDualSeed, 0, 0);
    Rows.clear();
    Selected = -1;
    const std::string progress = LoadResString(192);
    for (int i = 0; i < EntrantCount; ++i) {
        ShowStepProgress(i, EntrantCount, progress);
        const Entrant& e = *EntrantTable[size_t(i)];
        if (e.Sex != SexLetter || e.DualSeed == 0)
            continue;
        // Taken before the push, the size is the index this row is about to get.
        if (&e == select)
            Selected = int(Rows.size());
        Rows.push_back({FormatC("%7.2f", e.DualSeed), CellText(e.ClassLabel), CellIntText(e.Bib), e.Name, &e});
    }
}

bool CDualOrdModel::DoIt()
{
    if (Bib <= 0) {
        AskId(193);
        return false;
    }
    // The bib first: a seed nudged for a skier who then cannot be stored
    // would change someone else's place for nothing.
    Entrant* who = FindEntrantByBibExcept(Bib, SexLetter, -1, 0);
    if (!who) {
        AskId(195);
        return false;
    }
    if (who->Sex != SexLetter) {
        AskId(196);
        return false;
    }
    double seed = Seed;
    if (seed != 0) {
        for (int i = 0; i < EntrantCount; ++i) {
            Entrant& other = *EntrantTable[size_t(i)];
            if (&other == who || other.Sex != SexLetter || other.DualSeed != seed)
                continue;
            if (AskId(194, Buttons::OkCancel, PromptIcon::Question) != Answer::Ok)
                return false;
            // A tie is broken by a tiny random shift of one of the two seeds: a draw of 32767
            // gives about 0.00005. Neighbouring whole seeds are never reached, and chance decides
            // who comes first.
            const double d = (RunOrderRandom.Draw() - 16383) / 32767.0 / 10000.0;
            if (RunOrderRandom.Draw() < 16384)
                other.DualSeed += d;
            else
                seed += d;
            break;
        }
    }
    who->DualSeed = seed;
    Fill(false, who);
    // The next whole seed is proposed. The 0.001 makes up for a downward shift: 2.99996 still
    // counts as 3 and proposes 4.
    Seed = std::floor(seed + 0.001) + 1;
    return true;
}

void CDualOrdModel::BibLeft()
{
    if (const Entrant* e = FindEntrantByBibExcept(Bib, SexLetter, -1, 0))
        NameText = e->Name;
}

void CDualOrdModel::NameChanged()
{
    if (NameText.empty())
        return;
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant& e = *EntrantTable[size_t(i)];
        if (e.Sex == SexLetter && e.Name == NameText) {
            Bib = e.Bib;
            return;
        }
    }
}

void CDualOrdModel::RowClicked(int row)
{
    if (row < 0 || row >= int(Rows.size())) {
        AskId(5);
        return;
    }
    NameText = Rows[size_t(row)].Name;
    NameChanged();
}

bool CDualOrdModel::Ok()
{
    int count = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant& e = *EntrantTable[size_t(i)];
        if (e.Sex == SexLetter && e.DualSeed > 0)
            ++count;
    }
    if (count > 512) {
        AskId(197);
        return false;
    }
    int rank = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        // Gaps and fractions vanish here: seeds 1, 2.5 and 1000 become ranks 1, 2 and 3, and
        // unseeded skiers get 0.
        if (e.Sex == SexLetter)
            e.DualSeedOrder = e.DualSeed > 0 ? ++rank : 0;
    }
    return true;
}
