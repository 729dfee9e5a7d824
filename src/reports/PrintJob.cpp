/*
 * Turns the operator's print choices into finished report lines. PreparePrintJob runs the dialog,
 * copies its values into the settings, checks that the meet has what the report needs, sorts the
 * entrants and lets ReportFormat write the lines; false means there is no finished report to
 * print. A detailed report of a final with a linked qualifier is made in several passes, one per
 * run, whose lines follow one another. Much of the state is global, such as the current event, run
 * and kind, so the steps depend on their order. Scores put on a report wait in a pending list
 * until CommitPrintedMarks or DropPrintedMarks settles them.
 */
#include "reports/PrintJob.h"

#include "meet/Quorvia.h"
#include "meet/DualOrder.h"
#include "meet/SubDates.h"
#include "platform/Operator.h"
#include "reports/DualLadder.h"
#include "reports/EventHeaderLines.h"
#include "reports/PrintDialogModel.h"
#include "reports/ReportFormat.h"
#include "reports/ReportLines.h"
#include "scoring/Combined.h"
#include "scoring/DualBracket.h"
#include "scoring/JudgePanel.h"
#include "scoring/Ranking.h"
#include "scoring/Recalc.h"

// Not owned: the pointers lead to run scores held elsewhere, which must stay in place until the
// list is committed or dropped.
std::vector<RunScore*> PendingPrintedMarks;

void CommitPrintedMarks()
{
    for (RunScore* rs : PendingPrintedMarks)
        rs->Reported = 1;
    PendingPrintedMarks.clear();
}

void DropPrintedMarks() { PendingPrintedMarks.clear(); }

namespace {

bool IsAirOrMoguls(int kind) { return kind == KindAerials || kind == KindMoguls; }

bool MixedSexMethod(int method) { return method >= 2 && method <= 5; }

// While a moguls pace time is below 10 s: message 294 and the event options;
// false when the operator cancels them.
bool PaceTimesSet(const MeetEvent& ev, IPrintJobDialogs& dialogs)
{
    // ev is a reference, so each test reads the event's current times. Both sexes need at least 10
    // s, even if just one is printed.
    while (ev.PaceMale < 10.0 || ev.PaceFemale < 10.0) {
        AskId(294, Buttons::Ok, PromptIcon::None);
        if (!dialogs.OpenEventInfoPage())
            return false;
    }
    return true;
}

} // namespace

// Fills each entrant's OrderKey and returns the sort key to use. It also clears HasHeats on the
// current event when no entrant has a heat above the first.
int GroupOrderKey(int base, bool withHeats)
{
    // With heats the result is 0 to 3: alternating sexes give 0 or 1, where heat leads the key,
    // and separate sexes give 2 or 3, where sex leads. Males first takes the lower number of the
    // pair.
    const int order = withHeats ? 2 * (1 - AlternateSexes) - MalesFirst + 1 : (MalesFirst ? 0 : 1);
    bool anyHeat = false;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[std::size_t(i)];
        const int heat = e.HeatOrSeed[std::size_t(CurrentEvent)];
        if (heat != 0)
            anyHeat = true;
        const char h = char('1' + heat);
        const char s = e.Sex;
        // The swapped letter puts males first in an ascending sort, as a male then carries F and a
        // female M.
        const char o = s == 'M' ? 'F' : 'M';
        switch (order) {
        case 0: e.OrderKey[0] = h; e.OrderKey[1] = o; break;
        case 1: e.OrderKey[0] = h; e.OrderKey[1] = s; break;
        case 2: e.OrderKey[0] = o; e.OrderKey[1] = h; break;
        default: e.OrderKey[0] = s; e.OrderKey[1] = h; break;
        }
        e.OrderKey[2] = 0;
    }
    if (anyHeat)
        return SortByOrderKey;
    CurrentMeetEvent->HasHeats = false;
    // Without a second heat the key tells nothing but sex, so a heat sort falls back to the
    // caller's base. The call without heats still needs the key for the males first choice.
    return withHeats ? base : SortByOrderKey;
}

std::string TitleBlockDateLine(const std::string& checkedDate)
{
    std::string line = checkedDate;
    // Each empty pair of brackets goes together with the blank before it: "12 March ()" becomes
    // "12 March". Every turn shortens the line, so the loop ends.
    for (size_t at; (at = line.find(" ()")) != std::string::npos;)
        line.erase(at, 3);
    return line;
}

bool PreparePrintJob(PrintSettings& s, bool preview, bool forExport, IPrintJobDialogs& dialogs)
{
    s.PageSets = 1;
    s.SavedOrientation = 0;
    s.MogulTwoLines = false;
    std::string dateText;
    // Marks left by a job that was neither committed nor dropped must not be credited to this one.
    DropPrintedMarks();

    CPrintDialogModel dlg;
    // The settings keep an all-events choice in two flags, with the event itself at 0; here it
    // becomes the matching list row again.
    dlg.Event = s.AllEventsRegistered ? EventCount : s.AllEventsEveryone ? EventCount + 1 : s.Event;
    dlg.Run = CurrentRun;
    dlg.Heat = s.Heat;
    dlg.FormulasMode = s.FormulasMode;
    dlg.Sex = s.Sex;
    dlg.Format = s.Format;
    dlg.GuideRow = s.GuideRow;
    dlg.Order = s.Order;
    dlg.Draft = s.Draft;
    dlg.HorizontalDots = s.HorizontalDots;
    dlg.Title = s.Title;
    dlg.Language = s.Language;
    dlg.MogulAirStyle = s.MogulAirStyle;
    dlg.Pitch = s.Pitch;
    dlg.FontMode = s.DialogFontMode;
    dlg.FastPrint = s.FastPrint;
    dlg.Preview = preview;
    if (s.FastPrint) {
        // A fast print opens on draft run results of the current event, whatever the settings
        // hold. A run order method that mixes the sexes makes it cover both, in place of FastSex.
        const int method = RunOrderMethodOf(*CurrentMeetEvent, CurrentRun);
        dlg.Sex = MixedSexMethod(method) ? 2 : s.FastSex;
        dlg.Draft = 1;
        dlg.Format = FormatRunResults;
        dlg.Title = ReportLanguage == 0 ? "Unofficial" : ">>Unofficial";
        dlg.Pitch = 9.5;
        dlg.Event = CurrentEvent;
    }
    dlg.Open();
    if (!dialogs.RunPrintDialog(dlg))
        return false;

    if (SuppressNonFis)
        AskId(360, Buttons::Ok, PromptIcon::Information);
    // Compared before the settings take the new values below; afterwards the two sides would be
    // equal. The dual layout receives the result further down.
    const bool changed = dlg.Sex != s.Sex || dlg.Event != s.Event || dlg.Language != s.Language;

    CurrentRun = dlg.Run;
    s.Heat = dlg.Heat;
    s.FormulasMode = dlg.FormulasMode;
    s.Order = dlg.Order;
    s.Draft = dlg.Draft;
    s.HorizontalDots = dlg.HorizontalDots;
    s.Format = dlg.Format;
    s.GuideRow = dlg.GuideRow;
    s.Sex = dlg.Sex;
    s.Title = dlg.Title;
    s.Language = dlg.Language;
    s.MogulAirStyle = dlg.MogulAirStyle;
    s.Option1 = dlg.Option1;
    s.Option2 = dlg.Option2;
    s.Event = dlg.Event;
    s.FontMode = dlg.FontMode;

    const bool realEvent = s.Event >= 0 && s.Event < EventCount;
    const MeetEvent* chosen = realEvent ? &MeetEvents[std::size_t(s.Event)] : nullptr;
    // A chain walks from the final's highest run down to run 0, then on to its qualifier. With two
    // runs scored in each round that is four passes.
    const bool chain = s.Format == FormatDetailed && chosen && chosen->RunRule == 2 &&
                       IsAirOrMoguls(chosen->Kind) && chosen->QualEvent >= 0;
    const int savedFormat = s.Format;
    const int savedEvent = s.Event;
    const int savedRun = CurrentRun;
    const int savedDraft = s.Draft;
    // Puts back what the passes overwrite, so the settings keep the detailed report the operator
    // chose and not the last single run.
    auto endChain = [&] {
        s.Format = savedFormat;
        s.Event = savedEvent;
        CurrentRun = savedRun;
        s.Draft = savedDraft;
    };

    int previousRun = -1;
    // The limit also ends the walk if events name each other as qualifier.
    const int passes = chain ? 20 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        if (chain) {
            int run;
            if (pass == 0) {
                run = MeetEvents[std::size_t(s.Event)].HighestRun;
            } else if (previousRun > 0) {
                run = previousRun - 1;
            } else {
                const int qual = MeetEvents[std::size_t(s.Event)].QualEvent;
                if (qual < 0 || qual >= EventCount)
                    break;
                s.Event = qual;
                run = MeetEvents[std::size_t(qual)].HighestRun;
            }
            if (run < 0) {
                // A final or a qualifier without a scored run: the operator
                // is told, and the job ends rather than print a chain with a
                // round silently missing.
                AskId(377, Buttons::Ok, PromptIcon::None);
                endChain();
                return false;
            }
            CurrentRun = run;
            previousRun = run;
            s.Format = FormatRunResults;
            if (pass > 0) {
                // Takes off the last line of the pass before, then joins the next run on. Draft
                // keeps the title block from being repeated.
                if (ReportLineCount > 0)
                    --ReportLineCount;
                AddReportLine("{v}");
                AddReportLine("");
                s.Draft = 1;
            }
        }

        if (!s.FastPrint)
            s.DialogFontMode = s.FontMode;
        s.Pitch = dlg.Pitch;

        if (s.Event >= EventCount || s.Format == FormatCombined) {
            // The all-events choice moves into the flags, and event 0 serves as the current one. A
            // combined report goes this way too, whatever event was selected.
            s.AllEventsEveryone = s.Event == EventCount + 1 ? 1 : 0;
            s.AllEventsRegistered = s.AllEventsEveryone ? 0 : 1;
            s.Event = 0;
            // These formats need one event. Of the orders tested below, run order and seed do too,
            // while scores and group scores are let through for combined results.
            if (s.Format == 1 || s.Format == 3 || s.Format == 5 || s.Format == 6 || s.Format == 8) {
                AskId(289, Buttons::Ok, PromptIcon::None);
                return false;
            }
            if (s.Order == OrderRunorder || s.Order == OrderSeed ||
                ((s.Order == OrderScores || s.Order == OrderGroupScores) && s.Format != FormatCombined)) {
                AskId(290, Buttons::Ok, PromptIcon::None);
                return false;
            }
        } else {
            s.AllEventsEveryone = s.AllEventsRegistered = 0;
        }
        // Has to come before SetCurrentEvent, as even event 0 does not exist in an empty meet.
        if (EventCount < 1) {
            AskId(291, Buttons::Ok, PromptIcon::None);
            return false;
        }
        SetCurrentEvent(s.Event, "S:\\Quorvvw", 573);
        // Results come from the event's runs as they are now: the score
        // entry computes only the entrant it scored, and an entrant added to
        // other events since the last recalculation still held a result of 0
        // here, which listed him among the results "6 ... dns".
        if (s.Format == FormatRunResults || s.Format == FormatDetailed || s.Format == FormatSummary)
            RecalcEvent(CurrentEvent);
        // The tests of CurrentKind further down then see aerials, so the moguls and duals branches
        // are passed by.
        if (s.Format == FormatRunResults && CurrentMeetEvent->SubKind == SubKnockout)
            CurrentKind = KindAerials;
        s.SinglePage = s.SinglePageGrid = s.Format == FormatRegistration && s.Option1 ? 1 : 0;
        if (s.Format == FormatCombined) {
            CCombinedModel combined;
            combined.Open();
            combined.IncludeNonCombinedBox = IncludeNonCombined;
            if (!dialogs.RunCombinedDialog(combined))
                return false;
            IncludeNonCombined = combined.IncludeNonCombinedBox;
            // For this format option 1 carries the box of the combined dialog, which
            // ComputeCombined and the report receive below.
            s.Option1 = combined.IncludeNonCombinedBox;
        }
        while (MeetTitle.empty() || MeetLocation.empty()) {
            AskId(293, Buttons::Ok, PromptIcon::None);
            if (!dialogs.OpenMeetTitlePage())
                return false;
        }
        CheckExportDateAndIds(dateText, CurrentEvent, s.Sex, s.AllEventsRegistered || s.AllEventsEveryone, true);
        s.MogulTwoLines = (s.Format == FormatRunResults || s.Format == FormatDetailed) &&
                          CurrentKind == KindMoguls && s.Option2;
        // A draft of run results in another order than scores goes through without pace times.
        if (CurrentKind == KindMoguls && RulesLetter != 'R' &&
            ((s.Format == FormatRunResults && (s.Order == OrderScores || !s.Draft)) ||
             s.Format == FormatDetailed || s.Format == FormatSummary || s.Format == FormatFinals)) {
            if (!PaceTimesSet(*CurrentMeetEvent, dialogs))
                return false;
        }
        if (s.Format == FormatCombined) {
            for (int i = 0; i < EventCount; ++i) {
                const MeetEvent& ev = MeetEvents[std::size_t(i)];
                if (!ev.InCombined)
                    continue;
                if (ev.Kind == KindMoguls && RulesLetter != 'R' && (ev.PaceMale < 10.0 || ev.PaceFemale < 10.0)) {
                    // The event is made current first because the options page is not told which
                    // event is meant. The same goes for DualAdvanceAll below.
                    SetCurrentEvent(i, "S:\\Quorvvw", 670);
                    if (!PaceTimesSet(ev, dialogs))
                        return false;
                }
                if (ev.Kind == KindDuals) {
                    SetCurrentEvent(i, "S:\\Quorvvw", 678);
                    RecalcEvent(i);
                    DualAdvanceAll();
                }
            }
        }
        // Makes room for the logo when the margin is exactly 0, so another margin set by the
        // operator stands. The new value stays in the global.
        if (!s.Draft && ShowLogos && dialogs.BottomLogoLoaded() && BottomMargin == 0.0)
            BottomMargin = 0.375;

        // key2 follows the format and key1 the order; some orders below then replace key2 as well.
        int key2 = 0;
        switch (s.Format) {
        case FormatRegistration:
        case FormatScoringSheets: key2 = s.Order == OrderScores ? SortByRunTotal : SortByBibToo; break;
        case FormatRunResults:
            key2 = CurrentRun != 0 && CurrentMeetEvent->RunRule == 0 ? SortByResult : SortByRunTotal;
            break;
        case FormatCombined: key2 = SortByCombined; break;
        default: key2 = SortByResult; break;
        }
        int key1 = 0;
        bool startOfRunOne = false;
        switch (s.Order) {
        case OrderAlphabetical: key1 = SortByName; break;
        case OrderBib: key1 = SortByBibToo; break;
        case OrderScores: key1 = SortBySex; break;
        case OrderGroupScores: key1 = SortByGroup; break;
        case OrderClub:
            key1 = SortByLocation;
            if (key2 == SortByBibToo)
                key2 = SortByName;
            break;
        case OrderSeed:
            key1 = SortBySex;
            key2 = SortByDualSeedOrder;
            for (int i = 0; i < EntrantCount; ++i) {
                Entrant& e = *EntrantTable[std::size_t(i)];
                // Copied because the sort works on one DualSeedOrder field per entrant, while the
                // seeds are stored per event.
                e.DualSeedOrder = e.HeatOrSeed[std::size_t(CurrentEvent)];
            }
            break;
        case OrderRunorder: {
            const bool mixed = MixedSexMethod(RunOrderMethodOf(*CurrentMeetEvent, CurrentRun));
            const int base = mixed ? SortByStartOrder : SortBySex;
            key2 = SortByStartOrder;
            // Heats need the key made of heat and sex. Without heats, a registration list split by
            // sex still uses it, for the males first choice.
            if (CurrentMeetEvent->HasHeats)
                key1 = GroupOrderKey(base, true);
            else if (s.Format == FormatRegistration && !mixed)
                key1 = GroupOrderKey(base, false);
            else
                key1 = base;
            break;
        }
        default: key1 = SortByName; break;
        }
        // Run 2 without a run order of its own starts in run 1's order.
        if (CurrentKind != KindDuals && CurrentRun == 1 && CurrentMeetEvent->RunOrderMethods[1] == 0)
            startOfRunOne = true;
        const bool judged = s.Format == FormatRunResults || s.Format == FormatDetailed ||
                            s.Format == FormatSummary || s.Format == FormatFinals;
        if (judged)
            SetJudgePanel();
        if (s.Format == FormatCombined)
            ComputeCombined(s.Option1, false, s.Option2);

        s.DualBracket = 0;
        s.DualLayout = 0;
        bool dualStartList = false;
        if (CurrentKind == KindDuals && s.Format != FormatRunResults &&
            (s.Order == OrderRunorder || s.Format == FormatDetailed)) {
            // The bracket overrides the order, format and sort keys chosen above. The start list
            // flag is read before Format can change, and option 2 left off asks for the page
            // layout.
            s.DualBracket = 1;
            s.Order = OrderRunorder;
            dualStartList = s.Format == FormatRegistration;
            if (s.Format != FormatRegistration)
                s.Format = FormatDetailed;
            s.SinglePage = s.SinglePageGrid = s.HasColumnStops = 0;
            key1 = SortBySex;
            key2 = SortByStartOrder;
            s.DualLayout = s.Option2 ? 0 : 1;
        }
        if (CurrentKind == KindDuals) {
            EventPlacePoints(CurrentEvent, false);
            RecalcEvent(CurrentEvent);
        } else if (s.Format == FormatFinals) {
            RecalcEvent(CurrentEvent);
        }
        // Deductions matter to judged results only; the judge panel was set
        // for those formats above, and a registration list or scoring sheet
        // would read the groups of whatever event was judged last.
        if (judged && CurrentKind == KindMoguls && JudgeGroup1 > 3 && !CurrentMeetEvent->DeductionsSeen)
            AskId(375, Buttons::Ok, PromptIcon::Information);
        if (s.Format == FormatRunResults) {
            // n is the number of runs scored, capped by the run count. With HighestRun 2 and a run
            // count of 9, n is 3, so runs 0 and 1 set TieBreakRun and run 2 does not.
            const int n = std::min(PrintRunCount(CurrentEvent), CurrentMeetEvent->HighestRun + 1);
            if (CurrentRun < n - 1)
                TieBreakRun = CurrentRun;
        }
        const int runBeforeSort = CurrentRun;
        const bool useRunOne = s.Order == OrderRunorder && startOfRunOne;
        // CurrentRun is switched for the sort alone, so that it works with the first run, and
        // restored straight after. TieBreakRun likewise applies to this one sort.
        if (useRunOne)
            CurrentRun = 0;
        SortEntrants(key1, key2, 1, 0);
        TieBreakRun = -1;
        CurrentRun = runBeforeSort;

        ClearSeparatorLines();
        // Later passes of a chain append to the lines of the first.
        if (pass == 0)
            ClearReportLines();
        if (!s.Draft) {
            AddReportLine(MeetTitle);
            AddReportLine(MeetLocation);
            AddReportLine(TitleBlockDateLine(dateText));
            AddReportLine("");
            if (!s.Title.empty()) {
                AddReportLine(s.Title);
                AddReportLine("");
            }
        }
        if (forExport)
            AddEventHeaderLines();
        if (s.DualLayout) {
            const DualBracketShape shape{s.Sex,
                                         std::max(0, DualBracketSize('F')),
                                         std::max(0, DualBracketSize('M')),
                                         CurrentMeetEvent->RunoffF,
                                         CurrentMeetEvent->RunoffM,
                                         ReportLanguage == 1 ? 1 : 0};
            s.DualEntries[0].FontSize = 9.5;
            CDualLayoutModel layout(s.DualEntries, shape, SavedDualLayout.EntryCount, changed);
            const int pages = dialogs.RunDualPrintDialog(layout);
            if (pages < 1)
                return false;
            s.DualPageTotal = pages;
            s.DualFontScaling = layout.FontScaling() ? 1 : 0;
            s.DualPagesFemale = layout.PageChoice(0);
            s.DualPagesMale = layout.PageChoice(1);
        }

        ReportFormat report;
        report.Format = s.Format;
        report.MogulAirStyle = s.MogulAirStyle;
        // A heat of -1, no heats, is passed as 0, the number of the "(All)" row.
        report.Heat = s.Heat < 0 ? 0 : s.Heat;
        report.FormulasMode = s.FormulasMode;
        report.Option1 = s.Option1;
        report.Option2 = s.Option2;
        report.MogulTwoLines = s.MogulTwoLines;
        report.HorizontalDots = s.HorizontalDots != 0;
        report.MeetTitle = MeetTitle;
        report.MeetLocation = MeetLocation;
        report.DualRunOrder = dualStartList;
        report.PrintedMarks = &PendingPrintedMarks;
        const int startListRun = startOfRunOne ? 0 : CurrentRun;
        report.FormatReport(s.Event, CurrentRun, startListRun, s.Order, s.Sex, preview,
                            s.AllEventsRegistered != 0, s.AllEventsEveryone != 0, s.DualBracket);
        s.HasColumnStops = ColumnStopCount > 0 ? 1 : 0;
        s.HeaderCaptionLine = report.ExtraHeaderLine;
        s.DualBouts = report.DualBouts;
        s.DualRounds[0] = report.DualRounds[0];
        s.DualRounds[1] = report.DualRounds[1];
        if (s.DualLayout) {
            // The split needs the finished lines and the bracket rounds taken from the report just
            // above.
            s.ColumnHeaderLine = FindReportLine('=');
            std::vector<std::string> lines;
            for (int i = 0; i < ReportLineCount; ++i)
                lines.push_back(ReportLines[std::size_t(i)]);
            DualSplitShape split;
            split.rounds[0] = s.DualRounds[0];
            split.rounds[1] = s.DualRounds[1];
            split.pageChoice[0] = s.DualPagesFemale;
            split.pageChoice[1] = s.DualPagesMale;
            split.draft = s.Draft != 0;
            SplitDualPages(s.DualEntries, lines, s.ColumnHeaderLine, s.Sex, split);
        }
    }
    if (chain)
        endChain();
    return true;
}
