/*
 * Writes a report into the report buffer: header, body, legend and footer. FormatReport first
 * derives the layout, columns and filters from the event and the settings. It then writes either
 * the dual ladders or one row per accepted entrant, walking EntrantTable in its present order.
 * That table must already be sorted to match the order argument, because a new group is recognised
 * only by a key that differs from the row before. Row writers append to a shared line buffer,
 * which FormatReport moves to the report or throws away.
 */
#include "reports/ReportFormat.h"

#include "meet/DualOrder.h"
#include "meet/SubDates.h"
#include "meet/SubNumbers.h"
#include "platform/Operator.h"
#include "reports/PrintSettings.h"
#include "reports/ReportLines.h"
#include "scoring/DualBracket.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/Ranking.h"

#include <algorithm>

// Indexed by LayoutKind, then by column slot, in step with ColumnDecimals. Row 4 is the one
// SelectColumns takes for a half-pipe event with split judging. SelectColumns replaces some of
// these widths for layouts 2, 5 and 6.
const int ColumnWidths[kLayoutKinds][kColumnSlots] = {
    {4, 4, 0, 0, 6, 9, 6, 7, 8},
    {4, 4, 0, 0, 0, 0, 0, 6, 7},
    {5, 7, 9, 12, 6, 8, 6, 6, 7},
    {4, 4, 0, 0, 0, 0, 0, 4, 0},
    {4, 4, 0, 0, 0, 0, 0, 6, 7},
    {4, 4, 0, 0, 0, 0, 0, 6, 7},
    {4, 4, 0, 0, 0, 0, 0, 6, 7},
};

const int ColumnDecimals[kLayoutKinds][kColumnSlots] = {
    {1, 1, -1, -1, 2, -1, 3, 2, 2},
    {1, 1, -1, -1, -1, -1, -1, 2, 2},
    {1, 2, -1, -1, 2, -1, 2, 2, 2},
    {0, 0, -1, -1, -1, -1, -1, 0, 0},
    {1, 1, -1, -1, -1, -1, -1, 1, 1},
    {0, 0, -1, -1, -1, -1, -1, 1, 1},
    {0, 0, -1, -1, -1, -1, -1, 1, 1},
};

// Indexed by MogulAirStyle; a style outside 0 to 2 is treated as 2, which gives width 7. The
// two-line mogul form uses width 4 instead.
const int AirColumnWidth[3] = {5, 10, 7};

// Lets message 203 appear once: whoever shows it, or writes a report that does without it, clears
// the flag, and nothing here sets it again.
bool ReportNotePending = true;

namespace {

const char* LongRulesMark(char letter)
{
    switch (letter) {
    case 'A': return ", A Rules";
    case 'B': return ", B Rules";
    case 'C': return ", Canada Rules";
    case 'N': return ", FIS Rules";
    case 'R': return ", Rocky Rules";
    case 'S': return ", Concrete Rodeo";
    default: return "";
    }
}

const char* ShortRulesMark(char letter)
{
    switch (letter) {
    case 'A': return ", A";
    case 'B': return ", B";
    case 'C': return ", Can";
    case 'N': return ", FIS";
    case 'R': return ", Roc";
    case 'S': return ", SB";
    default: return "";
    }
}

bool IsAirOrMoguls(int kind) { return kind == KindAerials || kind == KindMoguls; }

} // namespace

// The leading colons call the free function; without them the method would look for itself.
void ReportFormat::AddColumnStop(int stop) { ::AddColumnStop(Layout, Format, stop); }

void ReportFormat::MarkCodeSeen(int index)
{
    // Negative indexes must be turned away before the cast, which would make them huge. An index
    // past the end enlarges the list, so a code may be added to the pool after FormatReport sized
    // it.
    if (index < 0)
        return;
    if (std::size_t(index) >= CodeSeen.size())
        CodeSeen.resize(std::size_t(index) + 1, false);
    CodeSeen[std::size_t(index)] = true;
}

// Reads Layout and FeatureCount, so both must be set before the call. The table row follows the
// kind, whereas the adjustments below follow Layout.
void ReportFormat::SelectColumns(int kind, bool split)
{
    // Training has no row of its own: its runs are judged like big air.
    LayoutKind = kind == KindHalfpipe && split ? 4 : kind;
    if (LayoutKind < 0 || LayoutKind >= kLayoutKinds)
        LayoutKind = KindBigAir;
    // A copy of the pristine row: what one report adjusts never reaches the
    // next report of the same kind.
    for (int s = 0; s < kColumnSlots; ++s) {
        Widths[std::size_t(s)] = ColumnWidths[LayoutKind][s];
        Decimals[std::size_t(s)] = ColumnDecimals[LayoutKind][s];
    }
    if (Layout == 2) {
        int style = MogulAirStyle >= 0 && MogulAirStyle <= 2 ? MogulAirStyle : 2;
        Widths[1] = AirColumnWidth[style];
        Decimals[1] = 2;
        if (MogulTwoLines) {
            Widths[2] = Widths[3] = 6;
            Widths[1] = 4;
        } else {
            Widths[2] = Widths[3] = 12;
        }
    } else if (Layout == 6) {
        // Three characters for each feature but at least four in all: one feature gives 4, three
        // give 9.
        Widths[0] = Widths[1] = std::max(4, 3 * FeatureCount);
    } else if (Layout == 5) {
        Widths[0] = Widths[1] = split ? 5 : 4;
    }
}

// The event must be a valid index even for the all-events reports, since its record is read for
// the layout, the run rules and the judges. Heat must hold the dialog's choice on entry, 0 for all
// heats or the heat's number counted from 1.
bool ReportFormat::FormatReport(int event, int run, int orderRun, int order, int sex, bool preview,
                                bool allEventsRegistered, bool allEventsEveryone, int dualBracket)
{
    m_event = event;
    m_run = run;
    m_orderRun = orderRun;
    m_order = order;
    m_preview = preview;
    m_allRegistered = allEventsRegistered;
    m_allEveryone = allEventsEveryone;
    DualBracket = dualBracket;
    MeetEvent& ev = MeetEvents[std::size_t(event)];

    CrossOutWritten = false;
    FisRules = RulesLetter == 'N';
    m_nationForLocation = MeetType >= 14 && MeetType <= 16;
    if (!allEventsRegistered && !allEventsEveryone) {
        SingleEvent = 1;
        Layout = ev.Kind;
    } else {
        SingleEvent = 0;
        Layout = 0;
    }
    // Layout 0 is kept for split judging only. The all-events reports start from 0 as well, so
    // they become 5 when the event passed in is not split.
    if (Layout == 0 && !ev.SplitEvent) {
        Layout = 5;
        AerialsUnsplit = true;
    }
    // Moves "both" to 0, so that 0 means no filter: female 0 becomes 1, male 1 becomes 2, and both
    // 2 becomes 0.
    SexFilter = sex == 2 ? 0 : sex + 1;
    TieMarkEnd = -1;
    ReportBodyEnd = 0;
    ShowEventTotal = Format == FormatRunResults && run != 0 && ev.RunRule == 0;

    int n = 2;
    if (ev.Kind == KindDuals || ev.Kind == KindFeatures || ev.Kind == KindHalfpipe)
        n = 9;
    else if (IsAirOrMoguls(ev.Kind) && ev.RunRule == 2 && ev.QualEvent >= 0)
        n = 9;
    else if (ev.Kind == KindAerials && ev.RunRule == 3)
        n = 9;
    // HighestRun counts from 0. With HighestRun 4, five runs are shown where the limit is 9 and
    // two where it is 2; with no run yet at -1, one is still shown.
    m_runsShown = std::max(1, std::min(n, ev.HighestRun + 1));

    FeatureCount = ev.Features;
    SelectColumns(CurrentKind, ev.SplitEvent);
    JudgeColumns = ev.Judges == 8 ? 4 : ev.Judges;
    m_countF.fill(0);
    m_countM.fill(0);
    m_paidSum = m_owedSum = 0;
    SplitJudging = ev.SplitEvent;
    GroupSplit = SplitJudging ? JudgeGroup1 : 100;
    CodeSeen.assign(std::size_t(std::max(JumpCodePool.Count(), 1)), false);

    const bool heatsShown = SingleEvent && ev.HasHeats && Layout != KindDuals;
    int heatFilter = -1;
    if (heatsShown && Heat != 0) {
        // Entrants' heats count from 0, so heat 2 of the dialog becomes 1 here, in the member as
        // well as in the filter. The filter stays at -1 when heats are not in use or all are
        // wanted.
        Heat = Heat - 1;
        heatFilter = Heat;
    }

    FormatReportHeader(run, order, heatsShown);
    const std::string indentText(std::size_t(std::max(Indent, 0)), ' ');

    if (Format == FormatSummary || Format == FormatFinals)
        ReportNotePending = false;
    if (Layout == 5 && ev.QualEvent >= 0 && ReportNotePending) {
        ReportNotePending = false;
        AskId(203, Buttons::Ok, PromptIcon::Information);
    }

    if (Layout == KindDuals) {
        if (DualBracket) {
            if (ev.QualEvent >= 0 && ReportNotePending) {
                ReportNotePending = false;
                AskId(203, Buttons::Ok, PromptIcon::Information);
            }
            // The brackets are sized (and advanced) before the bout numbers
            // are counted over both sexes.
            SetCurrentEvent(event, "S:\\Printfmt", 2572);
            DualAdvanceRounds('F');
            DualAdvanceRounds('M');
            DualBouts = ComputeDualBoutTable({ev.DualPairsF, ev.DualPairsM}, MalesFirst, StartAfterRun);
            auto writeLadder = [&](char letter, int runoff) {
                std::vector<std::string> ladder;
                // A negative result of the ladder is stored as no rounds.
                DualRounds[DualSexIndex(letter)] =
                    std::max(0, WriteDualLadder(ladder, event, letter, Option2, DualRunOrder, runoff, DualBouts));
                for (const std::string& line : ladder)
                    AddReportLine(line);
            };
            if (sex == 0 || sex == 2) {
                if (sex == 2)
                    AddReportLine("Female:");
                writeLadder('F', ev.RunoffF);
            }
            if (sex == 1 || sex == 2) {
                if (sex == 2)
                    AddReportText("\n\nMale:");
                writeLadder('M', ev.RunoffM);
            }
            // A bracket ends here: it has no entrant rows, legend or footer, and its body end is
            // left at 0.
            ReportBodyEnd = 0;
            return true;
        }
        // Without a bracket only the rounds of the sexes to be listed are advanced, and the duals
        // then go through the same row loop as other events.
        SetCurrentEvent(event, "S:\\Printfmt", 2572);
        AskIneligibleSkiers = true;
        if (sex == 0 || sex == 2)
            DualAdvanceRounds('F');
        if (sex == 1 || sex == 2)
            DualAdvanceRounds('M');
        ReportNotePending = false;
    }

    std::string row;
    // From here the line helpers write into row, so it must be emptied after each entrant, whether
    // the row is used or not.
    CLineBufferScope useRow(row);
    bool firstRow = true;
    std::string previousKey;
    std::string previousRound;
    bool blankWritten = false;
    int clubHeadingAt = -1000;

    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[std::size_t(i)];
        RunScore& rs = *e.ScoreAt(event, run);
        const bool registered = e.Registered[std::size_t(event)];
        // Entrants filtered out here leave before the key is compared, so they neither open a
        // group nor change the previous key or round.
        if ((SexFilter == 1 && e.Sex != 'F') || (SexFilter == 2 && e.Sex != 'M'))
            continue;
        if (heatFilter >= 0 && e.HeatOrSeed[std::size_t(event)] != heatFilter)
            continue;
        if (SuppressNonFis && e.FisNumber.empty())
            continue;
        const std::string& location = m_nationForLocation ? e.Nation : e.Location;

        // The key decides where a group ends. Bibs are grouped by tens, so 10 to 19 stay together;
        // run orders by fives, so 1 to 5 give key 1 and 6 to 10 give key 2.
        std::string key;
        switch (order) {
        case OrderAlphabetical: key = e.Name.substr(0, 1); break;
        case OrderBib: key = std::to_string(e.Bib / 10); break;
        case OrderRunorder:
            if (Format == FormatRegistration && Option1) {
                key = std::string(1, e.Sex);
                if (ev.HasHeats && e.Sex != 'M')
                    key += std::to_string(e.HeatOrSeed[std::size_t(event)] + 100);
            } else {
                key = std::to_string((e.ScoreAt(event, orderRun)->Order + 4) / 5);
            }
            break;
        case OrderScores:
            key = std::string(1, e.Sex);
            if (Format == FormatFinals && IsAirOrMoguls(ev.Kind) && ev.RunRule == 2 && ev.QualEvent >= 0)
                key += e.RoundMark[event];
            break;
        case OrderGroupScores: key = e.ClassLabel; break;
        case OrderClub: key = location; break;
        case OrderSeed: key = std::string(1, e.Sex); break;
        default: break;
        }

        const std::string round = e.RoundMark[event];
        // A change of round also sets a blank line. The blankWritten flag stops the group change
        // below from adding a second one when both happen at the same row.
        if (!firstRow && round != previousRound && !blankWritten) {
            AddReportLine("");
            blankWritten = true;
        }
        previousRound = round;

        if (firstRow || key != previousKey) {
            // Places start again in every group; the first row of a group is
            // never tied with the last row of the one before.
            m_groupRow = 0;
            m_prevValue = 9999;
            m_prevTie = 9999;
            if (Format != FormatScoringSheets && !blankWritten) {
                AddReportLine(Option1 ? indentText : std::string());
                blankWritten = true;
            }
            if (order == OrderClub) {
                if (Option1) {
                    if (ReportLineCount - clubHeadingAt == 2)
                        ReportLineCount -= 2;
                    clubHeadingAt = ReportLineCount;
                    AddReportLine(indentText);
                    AddReportLine(FitText(location + ":" + indentText, Indent));
                } else {
                    AddReportLine("");
                    AddReportLine(location + ":");
                }
                ClearLine();
            }
        }
        previousKey = key;
        firstRow = false;

        // The group column shows the class, or the sex letter where there is none. A heat is
        // written over its second and third characters: "F" in heat index 1 becomes "F-2". On a
        // registration list without heats of its own, the qualifying event's heat is shown with
        // "~" instead.
        std::string group = e.ClassLabel.empty() ? std::string(1, e.Sex) : e.ClassLabel;
        if (Layout != KindDuals && order != OrderGroupScores) {
            int qual = ev.QualEvent;
            if (ev.HasHeats) {
                if (group.size() < 3)
                    group.resize(3, ' ');
                group[1] = '-';
                group[2] = char('1' + e.HeatOrSeed[std::size_t(event)]);
            } else if (Format == FormatRegistration && qual >= 0 && qual < kMaxEvents &&
                       MeetEvents[std::size_t(qual)].HasHeats) {
                if (group.size() < 3)
                    group.resize(3, ' ');
                group[1] = '~';
                group[2] = char('1' + e.HeatOrSeed[std::size_t(qual)]);
            }
        }

        // In seed order an entrant with neither a seed nor a registration for the event gets no
        // row.
        if (order == OrderSeed && e.HeatOrSeed[std::size_t(event)] <= 0 && !registered)
            continue;

        CrossOutWritten = false;
        bool written = false;
        switch (Format) {
        case FormatRegistration: written = WriteRegistrationRow(e, group, location); break;
        case FormatScoringSheets: written = WriteScoringSheetRow(e, group); break;
        case FormatRunResults: written = WriteRunResultRow(e, rs, group, location); break;
        case FormatDetailed:
        case FormatSummary:
        case FormatFinals: written = WriteEventResultRow(e, group, location); break;
        case FormatCombined: written = WriteCombinedRow(e, group); break;
        default: break;
        }
        // A row writer returns false to leave the entrant out, possibly after appending some text,
        // so the buffer is emptied. The blankWritten flag keeps its value, which prevents a second
        // blank line before the next group.
        if (!written) {
            row.clear();
            continue;
        }
        row += '\n';
        AddReportText(row);
        row.clear();
        blankWritten = false;
    }

    // Taken before the legend, counts and footer are added, so it marks the end of the entrant
    // rows.
    ReportBodyEnd = ReportLineCount;
    AddLegend(event);
    if (Format == FormatRegistration)
        WriteCountsAndPayments();
    WriteFooter();
    return true;
}

// Uses a line buffer of its own. Registration lists with Option1 get the short rules mark and no
// event names; other reports name the single event or, for all events, go through the whole event
// list.
void ReportFormat::WriteFooter()
{
    std::string footer;
    CLineBufferScope use(footer);
    AppendToLine(FormatC("\nQuorvia %04u.%02u", 2027u, 1u));
    if (Format == FormatRegistration && Option1) {
        AppendToLine(ShortRulesMark(RulesLetter));
        AppendToLine(FormatC(",Rand=%d", MeetRand));
    } else {
        AppendToLine(LongRulesMark(RulesLetter));
        if (SingleEvent) {
            AppendToLine(", Rand=" + RandStampText(MeetRand, m_event, ' '));
            if (Layout == KindFeatures)
                AppendToLine(FormatC(", Features=%d", MeetEvents[std::size_t(m_event)].Features));
        } else {
            AppendToLine(FormatC(", Rand=%d", MeetRand));
        }
        const int first = SingleEvent ? m_event : 0;
        const int last = SingleEvent ? m_event : EventCount - 1;
        for (int i = first; i <= last; ++i) {
            AppendToLine(", ");
            // The length is tested after the comma and before the next name, so a long list breaks
            // between events and not inside a name.
            if (LineLength() > 100)
                EndLine();
            AppendToLine(EventShortName(i));
            const MeetEvent& ev = MeetEvents[std::size_t(i)];
            if (ev.Kind != KindDuals && ev.RunRule != 0)
                AppendToLine(" (Elim)");
        }
        if (Format == FormatCombined && Option1)
            AppendToLine(", All in Combined");
    }
    // FormatReport resets the position to -1, so a stop is added only if a positive one was set
    // while this report was being written.
    if (TieMarkEnd > 0)
        AddColumnStop(TieMarkEnd);
    AppendToLine("\n");
    AddReportText(footer);
}
