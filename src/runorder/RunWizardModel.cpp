/*
 * Carries the operator's answers through the run-order wizard. Begin loads them from
 * RunOrderSettings into A, the Next handlers check and store what their pages return and switch
 * later pages on or off in WizardPageFlags, and Close writes A back and starts the computation.
 * The handlers depend on page order, since later ones read the order type, heat counts, entrant
 * counts and cut-offs left by earlier ones. The event, the run, the group filter, the cut-off
 * texts, the qualifier link and copied bibs do not wait for Close but take effect at once.
 */
#include "runorder/RunWizardModel.h"

#include "meet/MeetChanged.h"
#include "meet/Quorvia.h"
#include "platform/Operator.h"
#include "platform/ProgramSettings.h"
#include "runorder/RunOrderModel.h"
#include "runorder/RunOrderSettings.h"
#include "runorder/RunOrderSnapshot.h"
#include "scoring/RunScore.h"

#include <algorithm>
#include <tuple>

// The flags are global, not part of a model, so a page switched off stays off until a handler
// assigns its flag again or ResetWizardPageFlags runs.
std::array<bool, kWizardFlagCount> WizardPageFlags = {true, true, true, true, true, true, true,
                                                      true, true, true, true, true, true, true};

void ResetWizardPageFlags() { WizardPageFlags.fill(true); }

namespace {

const char* const kSource = "S:\\RunPage";

// An empty filter admits everyone. The test for an empty label is needed because searching for an
// empty string always succeeds, which would let unclassed skiers through every filter.
bool FilterAdmits(const Entrant& e)
{
    const std::string& f = RunOrderSettings.GroupFilter;
    return f.empty() || (!e.ClassLabel.empty() && f.find(e.ClassLabel) != std::string::npos);
}

// Both bounds are allowed values. True means refused, with the operator already told the range, so
// callers return before storing anything.
bool RangeRefused(int value, int low, int high)
{
    if (value >= low && value <= high)
        return false;
    AskIdf(391, Buttons::Ok, low, high);
    return true;
}

} // namespace

// Gives one of two figures per sex. With highestPositions it is the largest start position in the
// run, so positions 1, 2 and 5 give 5, not 3. Otherwise it is the number of skiers with a bib who
// are registered for the event and pass the group filter, and the run is only checked for range.
// An event or run out of range gives the default counts.
RunCounts CountRunEntrants(int event, int run, bool highestPositions)
{
    RunCounts c;
    if (event < 0 || event >= EventCount || run < 0 || run >= kRunsPerEvent)
        return c;
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant& e = *EntrantTable[size_t(i)];
        if (e.Sex != 'M' && e.Sex != 'F')
            continue;
        int& n = e.Sex == 'M' ? c.Male : c.Female;
        if (highestPositions) {
            const auto& s = e.Scores[size_t(event * kRunsPerEvent + run)];
            if (s)
                n = std::max(n, s->Order);
        } else if (e.Bib != 0 && e.Registered[size_t(event)] && FilterAdmits(e)) {
            ++n;
        }
    }
    return c;
}

// A cut-off of 16 with a bye of 4 reads "16 (Q1->F1 is 4)" in English; with a bye of 0 it is just
// "16".
std::string CutoffText(int cutoff, int bye)
{
    std::string text = FormatC("%i", cutoff);
    if (bye != 0)
        text += FormatC(ReportLanguage == 1 ? " (Q1->F1 est %i)" : " (Q1->F1 is %i)", bye);
    return text;
}

// Codes J and S, with men ticked for J and women for both, give "/MJ/FJ/FS". A tick list shorter
// than the codes counts as unticked for the rest.
std::string BuildGroupFilter(const std::vector<std::string>& codes, const std::vector<bool>& men,
                             const std::vector<bool>& women)
{
    std::string filter;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (i < men.size() && men[i])
            filter += "/M" + codes[i];
        if (i < women.size() && women[i])
            filter += "/F" + codes[i];
    }
    return filter;
}

std::pair<int, int> DualModePoints(int mode)
{
    switch (mode) {
    case 0: return {1000, 1000};
    case 1: return {17, 33};
    case 2: return {1, 1};
    // Any other mode takes the points in the settings, which Close writes, and not the answers
    // still held in A.
    default: return {RunOrderSettings.DualPoint1, RunOrderSettings.DualPoint2};
    }
}

// The pair rounds down to the depths on offer: 0 to 3 become 0, 4 to 7 become 4, and 8 or more
// become 8. A stored depth of 6 thus comes back as 4.
int RunoffRadio(int depth) { return depth < 4 ? 0 : depth < 8 ? 1 : 2; }
int RunoffDepth(int radio) { return radio <= 0 ? 0 : radio == 1 ? 4 : 8; }

// The first matching rule wins, so the order of the tests matters. An event with heats proposes
// heats even when the run already has an order; elsewhere an existing order leads to adding and
// removing entrants. After that, run 2 copies run 1 under run rule 0 and otherwise uses its
// results, and the remaining runs depend on whether the event has a qualifier.
int ProposeOrderType(int event, int run)
{
    if (event < 0 || event >= EventCount)
        return OrderBySex;
    const MeetEvent& e = MeetEvents[size_t(event)];
    if (e.Kind == KindDuals)
        return 0;   // the first dual row: from another event
    if (e.Kind == KindHalfpipe || e.HasHeats)
        return OrderByHeats;
    if (run >= 0 && run < kRunsPerEvent && e.RunOrderMethods[size_t(run)] >= 1)
        return OrderAddDelete;
    if (run == 1)
        return e.RunRule == 0 ? OrderCopyPrevious : OrderFromPreviousRun;
    if (e.QualEvent < 0)
        return (MeetType == 4 || MeetType == 5) ? OrderByGroupSex : OrderBySex;
    return OrderFromPreviousRun;
}

void CRunWizardModel::Begin()
{
    const CRunOrderSettings& s = RunOrderSettings;
    // Most answers start from those of the last closed wizard. Byes, counts, order type and draw
    // number belong to a single run and start afresh.
    A.Sex = s.Sex;
    A.MaleCutoff = s.MaleCutoff;
    A.FemaleCutoff = s.FemaleCutoff;
    A.FemaleBye = 0;
    A.MaleBye = 0;
    A.MaleCount = 0;
    A.FemaleCount = 0;
    A.InsertMode = s.InsertMode;
    A.HeatAFirst = s.HeatAFirst;
    A.ReviseMode = s.ReviseMode;
    A.BestFirstMale = s.BestFirstMale;
    A.BestFirstFemale = s.BestFirstFemale;
    A.OrderType = 0;
    A.RandomNumber = ProposeRandomNumber();
    A.SourceEvent = s.SourceEvent;
    A.UseCurrentRegistration = 1;
    A.DualPoint1 = s.DualPoint1;
    A.DualPoint2 = s.DualPoint2;
    A.DualRandomMode = DualRandomMode;
    A.HeatsF = s.HeatsF;
    A.HeatsM = s.HeatsM;
    A.HeatMode = s.HeatMode;
    A.CopyToBibs = s.CopyToBibs;
    // The filter lives in the settings rather than in A, and a leftover one would make
    // CountRunEntrants leave out skiers.
    RunOrderSettings.GroupFilter.clear();
    // A cut-off text of an earlier wizard run would be written onto the
    // event and run of this one.
    RunOrderSettings.MaleCutoffText.clear();
    RunOrderSettings.FemaleCutoffText.clear();
}

bool CRunWizardModel::IsDual() const { return EventCount > 0 && CurrentMeetEvent->Kind == KindDuals; }

int CRunWizardModel::EventChanged(int event, int run)
{
    // Compared before the switch, while CurrentEvent is still the old event. The corrected run is
    // only returned; EventNext is what stores it in CurrentRun.
    if (event != CurrentEvent)
        A.OrderType = 0;
    SetCurrentEvent(event, kSource, __LINE__);
    if (IsDual() || run < 0 || run >= EventRunLimit(event))
        run = 0;
    return run;
}

void CRunWizardModel::EventNext(int event, int run, int sex)
{
    CurrentRun = EventChanged(event, run);
    A.Sex = sex;
    // Needs the event and run settled above, because the proposal looks at the method stored for
    // that run.
    A.OrderType = ProposeOrderType(CurrentEvent, CurrentRun);
}

int CRunWizardModel::TypeRow() const
{
    const bool dual = IsDual();
    // The dual list begins at type 9, so type 11 is row 2. A type from the other list falls back
    // to the first row: type 7 on a dual event gives -2 and so row 0.
    const int row = dual ? A.OrderType - 9 : A.OrderType;
    return row >= 0 && row < (dual ? 4 : 9) ? row : 0;
}

bool CRunWizardModel::TypeNext(int row, bool copyToBibs)
{
    const bool dual = IsDual();
    A.CopyToBibs = copyToBibs;
    const int type = row + (dual ? 9 : 0);
    A.OrderType = type;
    if (type != OrderAddDelete && !dual)
        A.UseCurrentRegistration = 0;
    // The flags are assigned outright rather than only switched on, so a page opened by an earlier
    // choice closes when the operator goes back and picks another type.
    auto& f = WizardPageFlags;
    f[PageWhere] = type == OrderAddDelete;
    f[PageCutoff] = type == OrderFromPreviousRun || type == OrderFromEvent;
    // Run 1 has no earlier run in its own event, so its results must come from another one; Close
    // turns that case into OrderFromEvent.
    f[PageFromEvent] = type == OrderFromEvent || type == OrderDualNationalEvent
                       || (type == OrderFromPreviousRun && CurrentRun == 0);
    f[PageGroups] = false;
    // Only types 6 and 7, results and copy, start without a draw. Later pages correct this first
    // guess once they know whether anything is drawn.
    f[PageRandom] = type <= OrderByHeats || type >= OrderAddDelete;
    f[PageOptions] = type == OrderFromPreviousRun;
    f[PageDualRandom] = dual;
    const bool ok = ValidateOrderType(type);
    if (ok)
        f[PageHeats] = !dual && row == OrderByHeats;
    return ok;
}

// Plain refusals come before the questions, so the operator is not asked to confirm an order that
// cannot be made. The bib question is last and its answer decides the result.
bool CRunWizardModel::ValidateOrderType(int type)
{
    const MeetEvent& e = *CurrentMeetEvent;
    if (e.Kind == KindDuals) {
        const bool scored = A.Sex == 0 ? e.ScoredF : A.Sex == 1 ? e.ScoredM : e.ScoredAny;
        if (scored) {
            AskId(306);
            return false;
        }
    }
    if (type == OrderFromPreviousRun && CurrentRun == 0 && e.QualEvent < 0) {
        AskId(307);
        return false;
    }
    if (type == OrderCopyPrevious && CurrentRun == 0) {
        AskId(308);
        return false;
    }
    if (type == OrderAddDelete && AskId(309, Buttons::YesNo, PromptIcon::Question) != Answer::Yes)
        return false;
    if (A.CopyToBibs)
        return AskId(390, Buttons::YesNo, PromptIcon::Warning) == Answer::Yes;
    return true;
}

HeatsPageValues CRunWizardModel::HeatsActive() const
{
    HeatsPageValues v;
    const MeetEvent& e = *CurrentMeetEvent;
    v.Final = e.QualEvent >= 0 && e.QualEvent < EventCount;
    // A final shows the heat counts of its qualifier. A QualEvent out of range means there is
    // none, and the event's own counts are shown.
    const MeetEvent& from = v.Final ? MeetEvents[size_t(e.QualEvent)] : e;
    v.HeatsF = from.HeatsF;
    v.HeatsM = from.HeatsM;
    return v;
}

HeatsPageValues CRunWizardModel::HeatsSemifinal() const
{
    return {false, CurrentMeetEvent->HeatsF, CurrentMeetEvent->HeatsM};
}

bool CRunWizardModel::HeatsNext(int heatsF, int heatsM, int mode, bool final)
{
    // Both counts are held to the deal's table: a count of 0 or less would
    // never wrap and deal heats past every table.
    if (RangeRefused(heatsF, 1, kMaxHeats) || RangeRefused(heatsM, 1, kMaxHeats))
        return false;
    A.HeatsF = heatsF;
    A.HeatsM = heatsM;
    A.HeatMode = mode;
    auto& f = WizardPageFlags;
    // Finalists come out of another event, so a final needs the source, cut-off and options pages
    // and no draw yet. A fresh deal needs the draw page, and the groups page only when heats go by
    // age class.
    if (final) {
        f[PageFromEvent] = true;
        f[PageCutoff] = true;
        A.UseCurrentRegistration = 0;
    } else {
        f[PageGroups] = mode == HeatsByAgeGroup;
    }
    f[PageOptions] = final;
    f[PageRandom] = !final;
    return true;
}

bool CRunWizardModel::OptionsNext(bool heatAFirst, int revise, int bestMale, int bestFemale)
{
    if (RangeRefused(bestMale, 0, 1001) || RangeRefused(bestFemale, 0, 1001))
        return false;
    A.HeatAFirst = heatAFirst;
    A.ReviseMode = revise;
    A.BestFirstMale = bestMale;
    A.BestFirstFemale = bestFemale;
    // TypeNext and HeatsNext both close the draw page on the way here, so a random revision has to
    // open it again.
    WizardPageFlags[PageRandom] = revise == ReviseRandom;
    return true;
}

void CRunWizardModel::WhereNext(int insertMode)
{
    A.InsertMode = insertMode;
    // Adding at the front or back draws nothing, so the page that TypeNext opened is closed unless
    // the insertion is random.
    WizardPageFlags[PageRandom] = insertMode == 2;
}

// A row is not an event index, because the current event is left out. With event 1 current among
// four, the rows hold 0, 2 and 3, and row 1 means event 2. FromEventNext rebuilds the list to
// translate a row back, so the current event must stay the same in between.
std::vector<int> CRunWizardModel::FromEventRows() const
{
    std::vector<int> rows;
    for (int e = 0; e < EventCount; ++e)
        if (e != CurrentEvent)
            rows.push_back(e);
    return rows;
}

int CRunWizardModel::FromEventActiveRow() const
{
    const std::vector<int> rows = FromEventRows();
    if (rows.empty()) {
        AskId(310);
        return -1;
    }
    const auto it = std::find(rows.begin(), rows.end(), CurrentMeetEvent->QualEvent);
    // An event without a qualifier finds no match and starts on the first row.
    return it == rows.end() ? 0 : int(it - rows.begin());
}

bool CRunWizardModel::FromEventNext(int row, int registration, bool restricted)
{
    const std::vector<int> rows = FromEventRows();
    if (rows.empty() || row < 0 || row >= int(rows.size())) {
        AskId(310);
        return false;
    }
    WizardPageFlags[PageGroups] = restricted;
    const int e = rows[size_t(row)];
    A.SourceEvent = e;
    A.UseCurrentRegistration = registration;
    MeetEvent& current = *CurrentMeetEvent;
    // Adopting the source as the qualifier is a separate choice: after a No the source still
    // serves this order.
    if (current.Kind != KindDuals && e != current.QualEvent) {
        if (AskIdf(349, Buttons::YesNo, MeetEvents[size_t(e)].Title.c_str()) == Answer::Yes) {
            current.QualEvent = e;
            MarkMeetChanged();
        }
    }
    if (BibsPerEvent
        && AskIdf(352, Buttons::YesNo, MeetEvents[size_t(e)].Title.c_str(), current.Title.c_str())
               == Answer::Yes) {
        // A second confirmation is asked only if some entrant already has a bib in the current
        // event. The copy overwrites such bibs, and a skier with 0 in the source ends up with 0
        // here too.
        bool hasBibs = false;
        for (int i = 0; i < EntrantCount && !hasBibs; ++i)
            hasBibs = EntrantTable[size_t(i)]->EventBib[size_t(CurrentEvent)] != 0;
        if (!hasBibs || AskId(216, Buttons::OkCancel, PromptIcon::Warning) == Answer::Ok) {
            int changed = 0;
            for (int i = 0; i < EntrantCount; ++i) {
                Entrant& en = *EntrantTable[size_t(i)];
                const int bib = en.EventBib[size_t(e)];
                // Only bibs that differ are written and counted, so copying identical numbers does
                // not mark the meet as changed and the message reports real changes.
                if (en.EventBib[size_t(CurrentEvent)] != bib) {
                    en.EventBib[size_t(CurrentEvent)] = bib;
                    en.Bib = bib;
                    ++changed;
                }
            }
            if (changed)
                MarkMeetChanged();
            AskIdf(218, Buttons::Ok, changed);
        }
    }
    return true;
}

bool CRunWizardModel::GroupsNext(const std::vector<bool>& men, const std::vector<bool>& women,
                                 const std::vector<int>& heatsMen, const std::vector<int>& heatsWomen)
{
    std::vector<std::string> codes;
    // Null entries become empty codes so that the positions still match the page's ticks. The
    // limit of 12 also keeps the index below within the 20 places of the heat arrays.
    for (int i = 0; i < AgeClassCount && i < 12 && AgeClassCodes; ++i)
        codes.emplace_back(AgeClassCodes[i] ? AgeClassCodes[i] : "");
    RunOrderSettings.GroupFilter = BuildGroupFilter(codes, men, women);
    if (!WizardPageFlags[PageHeats])
        return true;
    for (size_t i = 0; i < codes.size(); ++i) {
        // Heats count from 1 up to the number accepted in HeatsNext, and a missing entry means
        // heat 1. On a refusal the classes before it are already stored, and the next attempt
        // writes them again.
        const int hm = i < heatsMen.size() ? heatsMen[i] : 1;
        if (hm < 1 || hm > A.HeatsM) {
            AskIdf(370, Buttons::Ok, ("M" + codes[i]).c_str(), A.HeatsM);
            return false;
        }
        RunOrderSettings.AgeClassHeatM[i] = hm;
        const int hf = i < heatsWomen.size() ? heatsWomen[i] : 1;
        if (hf < 1 || hf > A.HeatsF) {
            AskIdf(370, Buttons::Ok, ("F" + codes[i]).c_str(), A.HeatsF);
            return false;
        }
        RunOrderSettings.AgeClassHeatF[i] = hf;
    }
    return true;
}

CutoffPageValues CRunWizardModel::CutoffActive()
{
    CutoffPageValues v;
    const MeetEvent& e = *CurrentMeetEvent;
    const bool linked = e.QualEvent >= 0 && e.QualEvent < EventCount;
    const bool heats = A.OrderType == OrderByHeats;
    v.ByesShown = heats || (!linked && CurrentRun != 0)
                  || (linked && CurrentRun == 0 && MeetEvents[size_t(e.QualEvent)].HighestRun > 0);
    v.HeatsByeLabel = heats;
    // A later run counts the skiers registered in this event. Otherwise the registration answer
    // decides between this event and the source; run 0 is passed only because this kind of count
    // ignores the run.
    if (A.OrderType == OrderFromPreviousRun && CurrentRun != 0)
        v.Counts = CountRunEntrants(CurrentEvent, CurrentRun, false);
    else
        v.Counts = CountRunEntrants(A.UseCurrentRegistration ? CurrentEvent : A.SourceEvent, 0, false);
    // CutoffNext compares its cut-offs with these counts, so this page must be activated before
    // its answers are taken.
    A.FemaleCount = v.Counts.Female;
    A.MaleCount = v.Counts.Male;
    v.WomenShown = A.Sex != 1;
    v.MenShown = A.Sex != 0;
    return v;
}

bool CRunWizardModel::CutoffNext(int femaleCutoff, int maleCutoff, int femaleBye, int maleBye)
{
    // Emptied when the cut-off is the count, so that no earlier text is left.
    RunOrderSettings.FemaleCutoffText =
        femaleCutoff != A.FemaleCount ? CutoffText(femaleCutoff, femaleBye) : std::string();
    RunOrderSettings.MaleCutoffText =
        maleCutoff != A.MaleCount ? CutoffText(maleCutoff, maleBye) : std::string();
    bool ok = true;
    // A cut-off above the count is lowered to it and stored, yet the page is still refused: 25
    // with 20 skiers leaves 20 in A and returns false.
    if (maleCutoff > A.MaleCount) {
        AskId(311);
        maleCutoff = A.MaleCount;
        ok = false;
    }
    if (femaleCutoff > A.FemaleCount) {
        AskId(312);
        femaleCutoff = A.FemaleCount;
        ok = false;
    }
    // The rule change is offered only when a valid cut-off shortens a later run of a non-dual
    // event. Answering No keeps the rule and still accepts the cut-off.
    MeetEvent& e = *CurrentMeetEvent;
    if (ok && e.RunRule == 0 && e.Kind != KindDuals && CurrentRun != 0
        && (maleCutoff < A.MaleCount || femaleCutoff < A.FemaleCount)
        && AskId(313, Buttons::YesNo, PromptIcon::Question) == Answer::Yes) {
        e.RunRule = 1;
        MarkMeetChanged();
    }
    A.FemaleCutoff = femaleCutoff;
    A.MaleCutoff = maleCutoff;
    A.FemaleBye = femaleBye;
    A.MaleBye = maleBye;
    return ok;
}

std::pair<int, int> CRunWizardModel::RunoffRadios() const
{
    // Answers already given for this event win over its stored depths, so going back shows what
    // was chosen. Answers given for another event do not match and are ignored.
    if (A.RunoffEvent == CurrentEvent && CurrentEvent >= 0)
        return {RunoffRadio(A.RunoffF), RunoffRadio(A.RunoffM)};
    return {RunoffRadio(CurrentMeetEvent->RunoffF), RunoffRadio(CurrentMeetEvent->RunoffM)};
}

void CRunWizardModel::DualRandomNext(int mode, int point1, int point2, int runoffF, int runoffM)
{
    if (mode != 3) {
        std::tie(point1, point2) = DualModePoints(mode);
    } else {
        point1 = std::max(point1, 1);
        point2 = std::max(point2, 1);
    }
    A.DualRandomMode = mode;
    A.DualPoint1 = point1;
    A.DualPoint2 = point2;
    A.RunoffEvent = CurrentEvent;
    A.RunoffF = RunoffDepth(runoffF);
    A.RunoffM = RunoffDepth(runoffM);
    // No draw is needed when no seed can be randomised: every point past
    // every cut-off of a results seeding, or manual seeds with no
    // randomising.
    const int cut = std::max(A.MaleCutoff, A.FemaleCutoff);
    // The larger cut-off decides for both sexes. Points 17 and 33 with cut-offs 16 and 12 need no
    // draw in a results seeding; with a cut-off of 17 the first point is no longer past it and the
    // draw page stays.
    const bool noDraw = (point1 > cut && point2 > cut && A.OrderType == OrderFromEvent)
                        || (A.OrderType == OrderDualManual && mode == 0);
    WizardPageFlags[PageRandom] = !noDraw;
}

void CRunWizardModel::RandomActive()
{
    // Random insertion places skiers within an existing order, so the counts become the highest
    // positions in use, gaps included. Close then passes them on.
    if (A.OrderType == OrderAddDelete && A.InsertMode == 2) {
        const RunCounts c = CountRunEntrants(CurrentEvent, CurrentRun, true);
        A.MaleCount = c.Male;
        A.FemaleCount = c.Female;
    }
}

RunOrderOutcome CRunWizardModel::Close(bool finished, IRunOrderHost* host)
{
    CRunOrderSettings& s = RunOrderSettings;
    // The answers are written back even after a Cancel, so the next Begin offers them again.
    s.Sex = A.Sex;
    s.MaleCutoff = A.MaleCutoff;
    s.FemaleCutoff = A.FemaleCutoff;
    s.FemaleBye = A.FemaleBye;
    s.MaleBye = A.MaleBye;
    s.MaleCount = A.MaleCount;
    s.FemaleCount = A.FemaleCount;
    s.InsertMode = A.InsertMode;
    s.HeatAFirst = A.HeatAFirst;
    s.ReviseMode = A.ReviseMode;
    s.BestFirstMale = A.BestFirstMale;
    s.BestFirstFemale = A.BestFirstFemale;
    s.OrderType = A.OrderType;
    s.RandomNumber = A.RandomNumber;
    s.SourceEvent = A.SourceEvent;
    s.UseCurrentRegistration = A.UseCurrentRegistration;
    s.DualPoint1 = A.DualPoint1;
    s.DualPoint2 = A.DualPoint2;
    s.HeatsF = A.HeatsF;
    s.HeatsM = A.HeatsM;
    s.HeatMode = A.HeatMode;
    s.CopyToBibs = A.CopyToBibs;
    // The random mode is kept for the next wizard run whatever closed this
    // one; the meet file does not hold it, so a cancelled wizard leaves the
    // meet unchanged.
    if (DualRandomMode != A.DualRandomMode) {
        DualRandomMode = A.DualRandomMode;
        if (finished)
            MarkMeetChanged();
    }
    if (s.OrderType == OrderFromPreviousRun && CurrentRun == 0) {
        const int q = CurrentMeetEvent->QualEvent;
        if (q < 0 || q >= EventCount) {
            AskId(279);
            return RunOrderOutcome::Cancelled;
        }
        // The computation is given an ordinary order from another event's results, with the
        // qualifier as its source. Only the settings change; A keeps the type the operator picked.
        s.OrderType = OrderFromEvent;
        s.SourceEvent = q;
    }
    if (!finished)
        return RunOrderOutcome::Cancelled;
    // The runoff depths chosen on the way, before the seeding that reads them.
    if (A.RunoffEvent == CurrentEvent && CurrentEvent >= 0) {
        MeetEvent& e = *CurrentMeetEvent;
        if (e.RunoffF != A.RunoffF || e.RunoffM != A.RunoffM) {
            e.RunoffF = A.RunoffF;
            e.RunoffM = A.RunoffM;
            MarkMeetChanged();
        }
    }
    // Noted after the runoff depths are stored and before the stamp and heat counts are written. A
    // Cancel during the computation therefore takes back the stamp and the counts but keeps the
    // chosen depths.
    const CRunOrderSnapshot before;
    StampDraw(s.RandomNumber);
    // Other orders leave the event's heat counts alone: they are the
    // proposal of the next heats order.
    if (s.OrderType == OrderByHeats) {
        CurrentMeetEvent->HeatsF = s.HeatsF;
        CurrentMeetEvent->HeatsM = s.HeatsM;
    }
    return ComputeRunOrder(s.Sex, host, &before);
}
