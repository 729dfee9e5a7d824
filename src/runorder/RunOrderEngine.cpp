/*
 * Works out the start order of one run of the current event, writes it into RunScore::Order and,
 * if asked, into the bibs. Run goes through fixed steps: settings become flags and windows,
 * entrants get sort keys by draw, heat or result, the shared entrant table is sorted, and its
 * order is numbered with one counter per sex or one in common. Later steps read the table order
 * that earlier ones left, so a sort added in between changes the result. Operator refusals travel
 * as exceptions to ComputeRunOrder, which restores the meet from a snapshot.
 */
#include "runorder/RunOrderEngine.h"

#include "meet/MeetChanged.h"
#include "meet/Quorvia.h"
#include "platform/Operator.h"
#include "runorder/DualSeeding.h"
#include "runorder/RunOrderSettings.h"
#include "runorder/RunOrderSnapshot.h"
#include "scoring/Ranking.h"
#include "setup/DiyStatsModel.h"
#include "setup/MemberList.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

const char* CutoffStatName(bool male)
{
    if (ReportLanguage == 1)
        return male ? "M S\xE9lection" : "F S\xE9lection";
    return male ? "M Cutoff" : "F Cutoff";
}

const char* BreakPointStatName(bool male)
{
    if (ReportLanguage == 1)
        return male ? "M Pt de Rupture" : "F Pt de Rupture";
    return male ? "M Break Pt" : "F Break Pt";
}

namespace {

const char* const kSource = "S:\\RunOrder";

// Unwinds a computation the operator cancelled; the snapshot puts the meet back.
struct CancelledByOperator {};

// Index of the per-sex tables: 0 women (and '?'), 1 men.
int SexIndex(const Entrant& e) { return e.Sex == 'M' ? 1 : 0; }

// The code -2 is stored as a double among the results, so it is matched within half a unit instead
// of by equality.
bool IsDidNotFinish(double result) { return result > -2.5 && result < -1.5; }

// One computation, used once. The host is borrowed and may be null; the snapshot is held by
// reference and must outlive the engine. m_set refers to the global settings, so what the engine
// writes there, such as the next random number, stays after it has gone.
class CEngine {
public:
    CEngine(int sex, IRunOrderHost* host, const CRunOrderSnapshot& start)
        : m_sex(sex), m_host(host), m_start(start), m_set(RunOrderSettings)
    {
    }
    void Run();

private:
    void Prepare();
    void SeedDuals();
    void NationalListSeeds();
    void DealHeats();
    void BuildOrderCodes();
    void GiveDrawKeys();
    void PrepareResults();
    void NumberingPasses();
    void NumberingPass(int pass);
    void OrderFinalists();
    void LayOutBrackets();
    void CopyToBibs();
    void Finish();

    // A '?' entrant counts as the other sex when one sex is computed, but not when both are (m_sex
    // 2); Chosen leaves him out in either case.
    bool OtherSex(const Entrant& e) const
    {
        return m_sex != 2 && e.Sex != (m_sex == 1 ? 'M' : 'F');
    }
    bool Chosen(const Entrant& e) const { return (e.Sex == 'F' || e.Sex == 'M') && !OtherSex(e); }
    bool EligibleFromSource(const Entrant& e, bool withFilter) const;
    int Revise(const Entrant& e, int v) const;
    void AskReplaceOrder();
    void Renumber(bool chosenOnly);

    const int m_sex;
    IRunOrderHost* m_host;
    const CRunOrderSnapshot& m_start;
    CRunOrderSettings& m_set;

    int m_type = 0;
    int m_ev = 0;
    int m_run = 0;
    int m_prevRun = 0;
    int m_source = -1;
    bool m_dual = false;
    bool m_hasLink = false;
    bool m_fromQualifier = false;   // heats of a final
    bool m_heatDeal = false;
    bool m_results = false;         // types 6, 9 and heats of a final
    bool m_twoPass = false;
    bool m_perSex = true;
    int m_existing = -1;
    bool m_asked4 = false;
    bool m_warnNoBib = false;
    std::array<int, 2> m_spacing{};
    std::array<int, 2> m_low{};     // the window (low, high] by sex, worked out at the start
    std::array<int, 2> m_high{};
    std::array<int, 2> m_bye{};
    std::array<int, 2> m_cut{};
    std::array<int, 2> m_n{};       // the best-first number by sex
    std::array<int, 2> m_next{1, 1};
    std::array<int, 2> m_passLow{};
    std::array<int, 2> m_passHigh{};
    std::unordered_set<const Entrant*> m_firstPass;
};

void CEngine::Run()
{
    Prepare();
    if (m_type >= OrderDualManual)
        SeedDuals();
    // Draws are handed out in table order. Sorting by name first and seeding the generator
    // afterwards gives the same entrants the same draws when a random number is used again.
    SortEntrants(SortByName, 0, 0, 0);
    SeedRunOrderDraw(m_set.RandomNumber);
    if (m_type == OrderAddDelete && m_set.InsertMode == 2) {
        // Spreads the existing positions evenly over the range of a draw, so that new entrants
        // with a raw draw fall between them. With a count of 9 the spacing is 3276: position 3
        // gets key 9828 and position 9 gets 29484. The + 1 also prevents a division by zero.
        m_spacing[0] = 32767 / (std::max(m_set.FemaleCount, 0) + 1);
        m_spacing[1] = 32767 / (std::max(m_set.MaleCount, 0) + 1);
    }
    if (m_heatDeal && m_set.HeatMode != HeatsKeep)
        DealHeats();
    // These tests compare order types by their numeric value, so inserting or renumbering a type
    // means checking each comparison here and in the steps below.
    if (m_type <= OrderByFw || m_type == OrderAddDelete || m_heatDeal)
        BuildOrderCodes();
    if (m_type <= OrderByHeats || m_type == OrderAddDelete)
        if (!m_fromQualifier)
            GiveDrawKeys();
    if (m_results)
        PrepareResults();
    if (m_type <= OrderFromEvent)
        NumberingPasses();
    if (m_fromQualifier)
        OrderFinalists();
    if (m_heatDeal && !m_set.HeatsTipShown) {
        AskId(366, Buttons::Ok, PromptIcon::Information);
        m_set.HeatsTipShown = true;
    }
    if (m_dual)
        LayOutBrackets();
    else if (m_warnNoBib)
        AskId(281, Buttons::Ok, PromptIcon::Warning);
    // Bibs come last because the bracket layout, or the restoring of a bracket that failed, still
    // changes the positions they are copied from.
    if (m_set.CopyToBibs)
        CopyToBibs();
    Finish();
}

void CEngine::Prepare()
{
    m_type = m_set.OrderType;
    if (m_type < 0 || m_type >= kOrderTypeCount)
        throw CancelledByOperator{};
    m_ev = CurrentEvent;
    MeetEvent& event = MeetEvents[size_t(m_ev)];
    m_dual = event.Kind == KindDuals;
    if (m_dual)
        CurrentRun = 0;     // the bracket is run 1
    m_run = CurrentRun;
    m_prevRun = m_run <= 1 ? 0 : m_run - 1;
    m_hasLink = event.QualEvent >= 0 && event.QualEvent < EventCount && event.QualEvent != m_ev;
    m_fromQualifier = m_type == OrderByHeats && m_hasLink;
    m_heatDeal = m_type == OrderByHeats && !m_hasLink;
    m_results = m_type == OrderFromPreviousRun || m_type == OrderFromEvent || m_fromQualifier;
    // Finish stores a method as the order type plus 1, so subtracting 1 gives the type back and a
    // stored 0 becomes -1, no existing order.
    if (m_type == OrderAddDelete)
        m_existing = RunOrderMethodOf(event, m_run) - 1;
    else if (m_type == OrderCopyPrevious)
        m_existing = RunOrderMethodOf(event, m_prevRun) - 1;

    m_source = m_fromQualifier ? event.QualEvent
               : (m_type == OrderFromEvent || m_type == OrderDualNationalEvent) ? m_set.SourceEvent
                                                                                : -1;
    if ((m_type == OrderFromEvent || m_type == OrderDualNationalEvent)
        && (m_source < 0 || m_source >= EventCount))
        CheckFailed("Event out of bounds", kSource, __LINE__);
    // Two passes (the qualifier's first-run byes, then its result) belong to
    // the results orders only; a drawn or copied order of a final stays as
    // it was asked for.
    m_twoPass = m_type == OrderFromEvent && m_hasLink && m_run == 0
                && MeetEvents[size_t(event.QualEvent)].HighestRun != 0;

    const int e = m_existing;
    const bool perSexExisting =
        e == 0 || e == 6 || e == 9 || e == 10 || e == 11 || e == 12 || (e == 5 && !m_hasLink);
    m_perSex = m_type == OrderBySex || m_type == OrderFromPreviousRun || m_type >= OrderFromEvent
               || m_heatDeal || m_fromQualifier
               || ((m_type == OrderCopyPrevious || m_type == OrderAddDelete) && perSexExisting);

    m_bye = {m_set.FemaleBye, m_set.MaleBye};
    m_cut = {m_set.FemaleCutoff, m_set.MaleCutoff};
    for (int s = 0; s < 2; ++s) {
        // Byes are skipped only in the second run (index 1) of an event without a qualifier. With
        // 4 byes and a cutoff of 16 the window there is (4, 20], places 5 to 20; elsewhere it is
        // (0, 16].
        m_low[size_t(s)] = (!m_hasLink && m_run == 1) ? m_bye[size_t(s)] : 0;
        m_high[size_t(s)] = m_low[size_t(s)] + m_cut[size_t(s)];
    }
    if (m_set.ReviseMode == ReviseBestFirst)
        m_n = {m_set.BestFirstFemale, m_set.BestFirstMale};
    else if (m_set.ReviseMode == ReviseRandom)
        m_n = {m_prevRun, m_prevRun};

    // Old cutoff entries go first, and Finish writes them again only where a text is set, so a
    // cutoff that was emptied leaves no entry behind.
    RemoveDiyStat(CutoffStatName(false));
    RemoveDiyStat(CutoffStatName(true));
}

void CEngine::AskReplaceOrder()
{
    // The exception may leave the meet half changed; ComputeRunOrder catches it and restores
    // everything from the snapshot, so callers need no cleanup of their own.
    if (AskId(4, Buttons::OkCancel, PromptIcon::Question) != Answer::Ok)
        throw CancelledByOperator{};
}

void CEngine::SeedDuals()
{
    if (m_type == OrderDualManual) {
        bool placed = false;
        for (int i = 0; i < EntrantCount && !placed; ++i)
            placed = EntrantTable[size_t(i)]->ScoreAt(m_ev, 0)->Order > 0;
        if (placed) {
            AskReplaceOrder();
            if (ConfirmDualRedraw())
                throw CancelledByOperator{};
        }
        std::vector<char> sexes;
        if (m_sex != 1)
            sexes.push_back('F');
        if (m_sex != 0)
            sexes.push_back('M');
        // Both dialogs must be accepted before any seeds are applied: a cancel for the men throws
        // before the women's seeds are copied. Without a host there is no dialog to show, which
        // counts as a cancel.
        for (char letter : sexes)
            if (!m_host || !m_host->RunDualSeeding(letter))
                throw CancelledByOperator{};
        for (char letter : sexes)
            DualApplySeeds(letter);
        return;
    }
    NationalListSeeds();
}

bool CEngine::EligibleFromSource(const Entrant& e, bool withFilter) const
{
    bool ok;
    if (m_set.UseCurrentRegistration)
        ok = e.Registered[size_t(m_ev)];
    else {
        const size_t src = size_t(m_source);
        // The test of m_source has to stand first: without a source it is -1, and src would then
        // index far past the table.
        ok = m_source >= 0 && e.Registered[src]
             && (e.EventResult[src] >= 0.0 || IsDidNotFinish(e.EventResult[src]));
    }
    if (ok && withFilter && !m_set.GroupFilter.empty())
        // An entrant without a class label is in no class the filter names.
        ok = !e.ClassLabel.empty() && m_set.GroupFilter.find(e.ClassLabel) != std::string::npos;
    return ok;
}

// Numbers the entrants with a position above 0 in table order, one counter
// per sex. Only the chosen sexes are touched: a men-only redraw must leave
// the women's bracket as it is, and '?' entrants belong to neither.
void CEngine::Renumber(bool chosenOnly)
{
    std::array<int, 2> next{1, 1};
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        if (chosenOnly && !Chosen(e))
            continue;
        RunScore* s = e.ScoreAt(m_ev, m_run);
        if (s->Order > 0)
            s->Order = next[size_t(SexIndex(e))]++;
    }
}

// National points first become run-1 positions, which Renumber closes up to 1, 2, 3 and so on for
// each sex. For the type that merges in another event, those positions are then weighed against
// the places in that event and numbered a second time.
void CEngine::NationalListSeeds()
{
    ReadMemberFiles();
    SeedFromNationalList();
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        if (!Chosen(e))
            continue;
        RunScore* s = e.ScoreAt(m_ev, 0);
        if (!EligibleFromSource(e, false)) {
            s->Order = 0;
            continue;
        }
        if (e.DualSeedOrder > 0) {
            // Points of 1000 or more would give no position at all.
            const int points = std::min(e.DualSeedOrder, 999);
            s->Order = 1000 - points;
            e.DualSeedOrder = s->Order;
        } else {
            // Drawn keys lie between 0 and -16383, so these positions run from 10000 down to 7953
            // and stay behind every skier with points, who has 1 to 999. For example, 750 points
            // give position 250, and a key of -8000 gives 9000.
            s->Order = e.DualSeedOrder / 8 + 10000;
        }
    }
    SortEntrants(SortBySex, SortByStartOrder, 0, 0);
    Renumber(true);
    if (m_type != OrderDualNationalEvent)
        return;
    {
        CCurrentEventGuard back;
        SetCurrentEvent(m_source, kSource, __LINE__);
        SortEntrants(SortBySex, SortByResult, 0, 0);
    }
    std::array<int, 2> j{0, 0};
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        if (!Chosen(e))
            continue;
        RunScore* s = e.ScoreAt(m_ev, 0);
        const int p = s->Order;
        if (p <= 0)
            continue;
        const int k = ++j[size_t(SexIndex(e))];
        // The better of the two ranks counts, with k the place in the source event and p the
        // national one. For k = 2 and p = 5 the key is 20; for k = 5 and p = 2 it is 21, just
        // behind the skier placed second in the event and ahead of the third with 30.
        s->Order = k <= p ? 10 * k : 10 * p + 1;
    }
    SortEntrants(SortBySex, SortByStartOrder, 0, 0);
    Renumber(true);
}

void CEngine::DealHeats()
{
    AskReplaceOrder();
    // The question has now been answered, so NumberingPass must not ask it again.
    m_asked4 = true;
    MeetEvents[size_t(m_ev)].HasHeats = true;
    if (m_set.HeatMode == HeatsByRanking) {
        ReadMemberFiles();
        SeedFromNationalList();
        SortEntrants(SortBySex, SortByDualSeedOrder, 0, 0);
    } else {
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < EntrantCount; ++i)
                EntrantTable[size_t(i)]->DualSeedOrder = RunOrderRandom.Draw();
            SortEntrants(SortBySex, SortByDualSeedOrder, 0, 0);
        }
    }
    const int heatsF = std::clamp(m_set.HeatsF, 1, kMaxHeats);
    const int heatsM = std::clamp(m_set.HeatsM, 1, kMaxHeats);
    int counter = 0;
    char previousSex = 0;
    int noClassHeat = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        if (!e.Registered[size_t(m_ev)])
            continue;
        int heat;
        if (m_set.HeatMode == HeatsByAgeGroup) {
            // A class with no letter, a letter past the table or a class
            // without a heat number goes to the first heat, never to heat -1.
            const auto& table = e.Sex == 'M' ? m_set.AgeClassHeatM : m_set.AgeClassHeatF;
            // The age class is the second character of the group: a C there gives index 2. The
            // table holds heat numbers from 1, while HeatOrSeed keeps them from 0.
            const int letter = e.Group.size() > 1 ? static_cast<unsigned char>(e.Group[1]) - 'A' : -1;
            const int value = letter >= 0 && letter < kAgeClassHeats ? table[size_t(letter)] : 0;
            if (value >= 1 && value <= kMaxHeats)
                heat = value - 1;
            else {
                heat = 0;
                ++noClassHeat;
            }
        } else {
            if (e.Sex != previousSex)
                counter = 0;
            previousSex = e.Sex;
            const bool counts = m_sex == 2 || (m_sex == 1 ? e.Sex == 'M' : e.Sex != 'M');
            if (!counts)
                continue;
            // Heats are dealt in turn: with 3 heats the skiers get 0, 1, 2, 0, 1 and so on. The
            // table is sorted by sex, so the restart at a change of sex begins each deal at heat
            // 0.
            heat = counter;
            if (++counter >= (e.Sex == 'M' ? heatsM : heatsF))
                counter = 0;
        }
        e.HeatOrSeed[size_t(m_ev)] = heat;
    }
    if (noClassHeat > 0)
        AskIdf(389, Buttons::Ok, noClassHeat);
}

void CEngine::BuildOrderCodes()
{
    const int e = m_existing;
    const bool reversed = m_type == OrderByOldestGroupSex || (m_type == OrderAddDelete && e == 2);
    // Type 8 keeps the existing order's sort letter, so that adding entrants
    // to a dealt-heats order does not regroup its starters by age class.
    const bool heatLetter = m_heatDeal || (m_type == OrderAddDelete && e == 5 && !m_hasLink);
    const bool groupLetter = m_type == OrderByGroupSex || m_type == OrderByOldestGroupSex || m_heatDeal
                             || (m_type == OrderAddDelete && (e == 1 || e == 2 || (e == 5 && !m_hasLink)));
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& en = *EntrantTable[size_t(i)];
        const int c0 = en.Group.size() > 0 ? static_cast<unsigned char>(en.Group[0]) : 0;
        const int c1 = en.Group.size() > 1 ? static_cast<unsigned char>(en.Group[1]) : 0;
        int sortLetter;
        if (heatLetter) {
            int heat = en.HeatOrSeed[size_t(m_ev)];
            if (heat < 0 || heat >= kMaxHeats)
                heat = 0;
            // Heat 0 becomes 'A', or 'L' when the heats are to run in the opposite order.
            sortLetter = m_set.HeatAFirst ? 'A' + heat : 'A' + 11 - heat;
        } else if (c1 == 0)
            sortLetter = '_';
        else
            sortLetter = reversed ? 155 - c1 : c1;
        en.OrderKey[0] = static_cast<char>(sortLetter);
        en.OrderKey[1] = static_cast<char>(groupLetter ? c0 : ' ');
        en.OrderKey[2] = 0;
    }
}

void CEngine::GiveDrawKeys()
{
    const int passes = m_type == OrderAddDelete ? 1 : 2;
    const int key1 = (m_type == OrderBySex || m_existing == 0 || m_existing == 6) ? SortBySex : SortByOrderKey;
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < EntrantCount; ++i) {
            Entrant& e = *EntrantTable[size_t(i)];
            const int draw = RunOrderRandom.Draw();
            int key = draw;
            if (m_type == OrderAddDelete) {
                const int p = e.ScoreAt(m_ev, m_run)->Order;
                switch (m_set.InsertMode) {
                // In ascending order of the keys, mode 0 puts new entrants, with keys of 0 or
                // below, ahead of the existing positions. Mode 1 moves positions below 10000 under
                // zero, so new entrants follow them. In the last mode a new entrant keeps the raw
                // draw and falls anywhere between the spaced positions.
                case 0: key = p > 0 ? p : -(draw / 2); break;
                case 1: key = p > 0 ? p - 10000 : draw / 2; break;
                default:
                    if (p > 0 && (e.Sex == 'M' || e.Sex == 'F'))
                        key = m_spacing[size_t(SexIndex(e))] * p;
                    break;
                }
            }
            e.DualSeedOrder = key;
        }
        SortEntrants(key1, SortByDualSeedOrder, 0, 0);
    }
}

void CEngine::PrepareResults()
{
    if (m_type == OrderFromPreviousRun) {
        // The sort by run total works on the current run, so the previous run is made current just
        // for this sort and the run being ordered is put back at once.
        CurrentRun = m_prevRun;
        SortEntrants(SortBySex, SortByRunTotal, 0, 0);
        CurrentRun = m_run;
    } else if (!m_twoPass) {
        CCurrentEventGuard back;
        SetCurrentEvent(m_source, kSource, __LINE__);
        SortEntrants(SortBySex, SortByResult, 0, 0);
    }
    if (m_set.ReviseMode == ReviseBestFirst) {
        SetDiyStat(BreakPointStatName(true), FormatC("%i", m_set.BestFirstMale), false);
        SetDiyStat(BreakPointStatName(false), FormatC("%i", m_set.BestFirstFemale), false);
    }
}

int CEngine::Revise(const Entrant& e, int v) const
{
    const size_t x = size_t(SexIndex(e));
    switch (m_set.ReviseMode) {
    case ReviseReverse:
        // Turns the window round: in (4, 20] place 5 starts 16th and place 20 starts first.
        return m_high[x] + 1 - v;
    case ReviseBestFirst:
    case ReviseRandom: {
        // Counted from the first place of the window, so that the byes
        // before it do not push the best starters to position 0 or below.
        const int r = v - m_low[x];
        // The first n places start in reverse and the rest follow in order of place. With n = 5,
        // place 1 of the window starts 5th, place 5 starts first and place 6 stays 6th.
        return r <= m_n[x] ? m_n[x] - r + 1 : r;
    }
    case ReviseCopy: {
        const auto& prev = e.Scores[size_t(m_ev * kRunsPerEvent + m_prevRun)];
        return prev ? prev->Order : 0;
    }
    default:
        return v;
    }
}

void CEngine::NumberingPasses()
{
    if (m_twoPass) {
        {
            CCurrentEventGuard back;
            SetCurrentEvent(m_source, kSource, __LINE__);
            // This branch is taken only when m_run is 0, so CurrentRun does not have to be put
            // back.
            CurrentRun = 0;
            SortEntrants(SortBySex, SortByRunTotal, 0, 0);
        }
        m_passLow = {0, 0};
        m_passHigh = m_bye;
        m_next = {1, 1};
        NumberingPass(0);
        {
            CCurrentEventGuard back;
            SetCurrentEvent(m_source, kSource, __LINE__);
            SortEntrants(SortBySex, SortByResult, 0, 0);
        }
        m_passLow = {0, 0};
        m_passHigh = m_cut;
        // The counters start behind the byes, while the upper limit remains the whole cutoff. With
        // 4 byes and a cutoff of 16, the first pass gives 1 to 4 and this one 5 to 16.
        m_next = {m_bye[0] + 1, m_bye[1] + 1};
        NumberingPass(1);
        return;
    }
    m_passLow = m_low;
    m_passHigh = m_high;
    m_next = {1, 1};
    NumberingPass(0);
    if (m_fromQualifier)
        NumberingPass(1);     // the rest of the window; the counters go on from the heats pass
}

void CEngine::NumberingPass(int pass)
{
    const size_t ev = size_t(m_ev);
    const bool eligibility = m_type == OrderFromEvent || m_fromQualifier;
    std::vector<std::array<int, kMaxHeats>> perHeat(2);
    for (auto& h : perHeat)
        h.fill(0);
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        RunScore* s = e.ScoreAt(m_ev, m_run);
        if (!m_set.CopyToBibs && e.Bib == 0)
            s->Order = 0;
        if (OtherSex(e))
            continue;
        // A skier who got in by a bye is passed over without using up a number, so the next one in
        // the result moves up.
        if (pass == 1 && m_twoPass && m_firstPass.count(&e))
            continue;
        if (pass == 1 && m_fromQualifier && s->Order != 0)
            continue;
        if (eligibility && !EligibleFromSource(e, true)) {
            s->Order = 0;
            continue;
        }
        if (!m_set.CopyToBibs && e.Bib == 0) {
            if (e.Registered[ev])
                m_warnNoBib = true;
            continue;
        }
        const size_t x = size_t(SexIndex(e));
        if (m_fromQualifier && pass == 0) {
            // The best of each semifinal heat go through first.
            const int h = e.HeatOrSeed[size_t(m_source)];
            s->Order = 0;
            if (h < 0 || h >= kMaxHeats || (e.Sex != 'M' && e.Sex != 'F'))
                continue;
            // Counts the places within each heat in table order, which is the qualifier's result.
            // With 2 full heats and a bye value of 3, six skiers get 1 to 6; with a cutoff of 10
            // the second pass then hands out 7 to 10.
            if (++perHeat[x][size_t(h)] <= m_bye[x])
                s->Order = m_next[x]++;
            continue;
        }
        int v = 0;
        if (e.Registered[ev] || m_type >= OrderFromEvent || m_fromQualifier) {
            // When the sexes start together, both draw on the second counter alone.
            if (!m_perSex)
                v = m_next[1]++;
            else if (e.Sex == 'M' || e.Sex == 'F')
                v = m_next[x]++;
        }
        if (m_results && v > 0) {
            if (m_type == OrderFromEvent && m_dual)
                e.Registered[ev] = true;
            // The number was counted before this test, so it is the skier's place among those
            // eligible; places outside the window still use one up and end as 0.
            if (v <= m_passLow[x] || v > m_passHigh[x])
                v = 0;
            else if (m_type == OrderFromPreviousRun || !m_dual)
                v = Revise(e, v);
        }
        // The operator is asked once at most, at the first skier whose existing position would be
        // replaced. Earlier skiers may already carry new numbers, which a refusal undoes through
        // the snapshot.
        if (m_type != OrderAddDelete && v > 0 && s->Order > 0 && !m_asked4) {
            m_asked4 = true;
            AskReplaceOrder();
            if (m_dual && ConfirmDualRedraw())
                throw CancelledByOperator{};
        }
        if (m_type == OrderCopyPrevious) {
            const auto& prev = e.Scores[size_t(m_ev * kRunsPerEvent + m_prevRun)];
            v = prev ? prev->Order : 0;
        }
        if ((m_type == OrderFromEvent || m_fromQualifier) && m_source >= 0 && v > 0)
            e.Registered[ev] = true;
        s->Order = v;
        if (pass == 0 && m_twoPass && v > 0)
            m_firstPass.insert(&e);
    }
}

void CEngine::OrderFinalists()
{
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        if (!Chosen(e) || e.ScoreAt(m_ev, m_run)->Order <= 0)
            continue;
        e.Registered[size_t(m_ev)] = true;
        // The table still stands in the qualifier's result order, so 1000 - i falls as the place
        // gets worse: index 3 gives 997 and index 7 gives 993. Sorted by this key, the best
        // finalist starts last. The other modes draw the order.
        e.DualSeedOrder = m_set.ReviseMode == ReviseReverse ? 1000 - i : RunOrderRandom.Draw();
    }
    SortEntrants(SortBySex, SortByDualSeedOrder, 0, 0);
    Renumber(true);
}

void CEngine::LayOutBrackets()
{
    // Up to here Order holds seeds; CheckDualRunoffs replaces them with ladder slots.
    SortEntrants(SortBySex, SortByStartOrder, 0, 0);
    for (int s = 0; s < 2; ++s) {
        if (m_sex != 2 && m_sex != s)
            continue;
        // A bracket that cannot be laid out is abandoned for that sex only:
        // its previous slots, registrations and seeds come back, so that no
        // half-made ladder (seed 1 against seed 2) is left behind.
        if (!CheckDualRunoffs(s))
            m_start.RestoreSex(s ? 'M' : 'F', m_ev, 0);
    }
}

void CEngine::CopyToBibs()
{
    const size_t ev = size_t(m_ev);
    // The men's bibs follow the highest women's position of the run, not the
    // women numbered now: a men-only redraw must not give men the women's bibs.
    int womenTop = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant& e = *EntrantTable[size_t(i)];
        if (e.Sex == 'F') {
            const auto& s = e.Scores[ev * kRunsPerEvent + size_t(m_run)];
            if (s)
                womenTop = std::max(womenTop, s->Order);
        }
    }
    const bool offsetMen = !BibsPerSex && m_perSex && !m_dual && m_type < OrderDualManual;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        const int position = e.ScoreAt(m_ev, m_run)->Order;
        int bib = std::max(position, 0);
        // With the women's highest position at 30, the man in position 1 gets bib 31.
        if (offsetMen && e.Sex == 'M' && bib > 0)
            bib += womenTop;
        if (!BibsPerEvent && bib == 0 && e.Bib != 0)
            bib = e.Bib % 5000 + 5000;
        e.Bib = bib;
        if (BibsPerEvent)
            e.EventBib[ev] = bib;
    }
}

void CEngine::Finish()
{
    MarkMeetChanged();
    if (m_host)
        m_host->OrderChanged();
    m_set.RandomNumber = ProposeRandomNumber();
    MeetEvent& event = MeetEvents[size_t(m_ev)];
    // Adding or deleting entrants keeps the recorded method, so the next addition still knows how
    // the order was first made. A copied order takes over the method of the run it came from.
    if (m_type != OrderAddDelete) {
        SetRunOrderMethod(event, m_run, m_type + 1);
        if (m_type == OrderCopyPrevious)
            SetRunOrderMethod(event, m_run, RunOrderMethodOf(event, m_prevRun));
    }
    if (!m_set.FemaleCutoffText.empty())
        SetDiyStat(CutoffStatName(false), m_set.FemaleCutoffText, false);
    if (!m_set.MaleCutoffText.empty())
        SetDiyStat(CutoffStatName(true), m_set.MaleCutoffText, false);
}

} // namespace

// The snapshot is taken before the engine touches anything. On a cancel the caller's own snapshot
// is preferred, which can also undo changes made before this call; a single bracket that fails
// inside the engine goes back to the state at the start of this call. A sex outside 0 to 2 is
// treated as both.
RunOrderOutcome ComputeRunOrder(int sex, IRunOrderHost* host, const CRunOrderSnapshot* before)
{
    if (EventCount <= 0 || CurrentEvent < 0 || CurrentEvent >= EventCount)
        return RunOrderOutcome::Cancelled;
    const CRunOrderSnapshot start;
    CEngine engine(sex < 0 || sex > 2 ? 2 : sex, host, start);
    try {
        engine.Run();
    } catch (const CancelledByOperator&) {
        (before ? *before : start).Restore();
        return RunOrderOutcome::Cancelled;
    } catch (const CheckAbandoned&) {
        (before ? *before : start).Restore();
        return RunOrderOutcome::Cancelled;
    }
    return RunOrderOutcome::Done;
}
