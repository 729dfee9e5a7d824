// The rows of the report formats: registration lists and scoring sheets,
// run and event results with their places, and combined results.

#include "reports/ReportFormat.h"

#include "meet/SubDates.h"
#include "meet/SubNumbers.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "reports/PrintSettings.h"
#include "reports/ReportLines.h"

#include <algorithm>
#include <cmath>

namespace {

// The marker -1 is tested as a range, so that a stored value a hair off still counts: -1.0001 is
// missing, -2 and 0 are not.
bool IsMissing(double score) { return score > -1.5 && score < -0.5; }

bool IsAirOrMoguls(int kind) { return kind == KindAerials || kind == KindMoguls; }

bool RegisteredAnywhere(const Entrant& e)
{
    // Scans the flags as raw bytes: one nonzero byte means registered in at least one event.
    return AnyByteSet(e.Registered.data(), e.Registered.size() * sizeof(bool));
}

// Picks the index into DualPlaceWords from the event result; -1, for results of 4 or less, means
// no word. The bands are tested from the top, so the first that fits wins. The runoff value then
// replaces some indexes: 27.8 gives 4 with a runoff of 8 but 9 with another, and 28.7 gives 2
// unless the runoff is 0, which gives 8.
int DualPlaceWordIndex(double r, int runoff)
{
    int word = -1;
    if (r > 29.5) word = 0;
    else if (r > 29) word = 1;
    else if (r > 28.5) word = 2;
    else if (r > 28) word = 3;
    else if (r > 27.5) word = 4;
    else if (r > 27) word = 5;
    else if (r > 26.3) word = 6;
    else if (r > 25) word = 7;
    else if (r > 23) word = 10;
    else if (r > 18) word = 11;
    else if (r > 11) word = 12;
    else if (r > 4) word = 13;
    if (runoff != 8 && r > 26 && r <= 28)
        word = 9;
    if (runoff == 0 && r > 28 && r <= 29)
        word = 8;
    return word;
}

} // namespace

// Numbers a row within its group and lets ties share a place: in a new group 90, 85, 85, 80 get 1,
// 2, 2, 4, since a changed value takes the row count and not the next number. Each call counts a
// row, so callers make it once per row, after the tests that leave rows out. Equal values with
// different tie marks are placed apart.
int ReportFormat::NextPlace(double value, int tieMark, double tolerance)
{
    ++m_groupRow;
    const double diff = std::fabs(value - m_prevValue);
    int place = m_prevPlace;
    // Duals results differ between skiers of the same round and last heat
    // only by their seeds, a ten-millionth apart, and the ranking places
    // them apart on any difference; a test against 1e-7 found some of those
    // differences a hair smaller and printed the ranking's 44 and 45 as
    // "44, 44".
    if (diff > tolerance || tieMark != m_prevTie || (Layout == KindDuals && value != m_prevValue))
        place = m_groupRow;
    m_prevPlace = place;
    // The next row is compared with this one, not with the first of a tie, so outside duals a
    // chain of small steps within the tolerance keeps one place.
    m_prevValue = value;
    m_prevTie = tieMark;
    return place;
}

// Builds the row in the current line without ending it. False means that the entrant is not
// listed; the tests come first, so nothing has been appended or counted by then.
bool ReportFormat::WriteRegistrationRow(Entrant& e, const std::string& group,
                                        const std::string& location)
{
    const std::size_t ev = std::size_t(m_event);
    const bool registered = e.Registered[ev];
    // In a single-event list an entrant who is not registered still shows as an alternate, except
    // in run order.
    if (SingleEvent && !registered && !(e.Alternate[ev] != 0 && m_order != OrderRunorder))
        return false;
    if (m_allRegistered && !RegisteredAnywhere(e))
        return false;
    const RunScore& orderScore = *e.ScoreAt(m_event, m_orderRun);
    if (SingleEvent && m_run != 0 && orderScore.Order <= 0)
        return false;

    const int position = m_order == OrderSeed || Layout == KindDuals ? e.HeatOrSeed[ev] : orderScore.Order;
    // The position cell is 3 characters wide in the short row and 5 in the full one, and a list
    // over all events fills it with as many blanks, so that the columns after it stay in line.
    // Position 7 prints as "  7" or "   7 ".
    std::string positionText = SingleEvent ? (Option1 ? FormatC("%3d", position) : FormatC("%4d ", position))
                                           : std::string(Option1 ? 3 : 5, ' ');
    std::string bibText = !SingleEvent && BibsPerEvent ? std::string(4, ' ') : FormatC("%4d", e.Bib);
    // Only a group that begins with M goes to the men's counts; the rest, an empty group included,
    // goes to the women's.
    const bool man = !group.empty() && group[0] == 'M';
    auto& counts = man ? m_countM : m_countF;

    if (Option1) {
        AppendToLine(FormatC("%-3.3s%-4.4s %-13.13s %-3.3s %-3.3s", positionText.c_str(), bibText.c_str(),
                             e.Name.c_str(), group.c_str(), location.c_str()));
        for (int i = 0; i < EventCount; ++i)
            if (e.Registered[std::size_t(i)])
                ++counts[std::size_t(i)];
        // The short row ends here with its registrations counted; payments and alternates belong
        // to the full row, so the payment sums do not grow.
        return true;
    }

    std::string age(7, ' ');
    // Each form is seven characters wide: a birth in April 1987 gives "(87-04)" under skateboard
    // rules and "(87)" with three blanks otherwise, and a birth year of 0 leaves seven blanks.
    if (e.BirthYear != 0)
        age = SkateboardRules ? FormatC("(%02d-%02d)", e.BirthYear % 100, e.BirthMonth)
                              : FormatC("(%02d)   ", e.BirthYear % 100);
    if (FisRules)
        AppendToLine(FormatC(" %-5.5s%-4.4s %-21.21s %-8.8s %-8.8s %-3s%-6s %-12.12s ", positionText.c_str(),
                             bibText.c_str(), e.Name.c_str(), e.IdNumber.c_str(), e.FisNumber.c_str(),
                             group.c_str(), age.c_str(), location.c_str()));
    else
        AppendToLine(FormatC(" %-5.5s%-4.4s %-21.21s %-8.8s %-3s%-6s %-12.12s ", positionText.c_str(),
                             bibText.c_str(), e.Name.c_str(), e.IdNumber.c_str(), group.c_str(),
                             age.c_str(), location.c_str()));
    AppendToLine("  ");
    // Each event takes three characters, blank where the entrant is not registered, so that the
    // event names stand under one another from row to row.
    for (int i = 0; i < EventCount; ++i) {
        if (e.Registered[std::size_t(i)]) {
            AppendToLine(FitText(EventShortName(i), 2, ' ') + " ");
            ++counts[std::size_t(i)];
        } else {
            AppendToLine("   ");
        }
    }
    if (Option2) {
        const int paid = e.Paid;
        const int owed = e.Cost - e.Paid;
        m_paidSum += paid;
        m_owedSum += owed;
        // Both forms fill 10 characters. "%5.0d" prints only blanks for a zero, so 0 paid of 0
        // shows no owed figure, while 50 paid of 80 shows 50 and 30. Paying 60 of 50 shows -10 and
        // lowers the owed sum.
        if (paid > 0 && owed == 0)
            AppendToLine(FormatC("%5d Pd  ", paid));
        else
            AppendToLine(FormatC("%5d%5.0d", paid, owed));
    }
    if (e.HasAlternate) {
        static const char kLetters[] = "asmc";
        for (int slot = 0; slot < 4; ++slot) {
            // A list for one of the first four events shows only that event's slot; other lists
            // show all four, with blanks for an alternate number of 0.
            if (SingleEvent && m_event < 4 && slot != m_event)
                continue;
            const int alternate = e.Alternate[std::size_t(slot)];
            AppendToLine(alternate != 0 ? FormatC(" %c%02d", kLetters[slot], alternate) : std::string(4, ' '));
        }
    }
    return true;
}

// The row goes straight to the report while the rule stays in the current line. That line has to
// be empty on entry, or its text would come out after the row and in front of the rule.
bool ReportFormat::WriteScoringSheetRow(Entrant& e, const std::string& group)
{
    const std::size_t ev = std::size_t(m_event);
    if (!e.Registered[ev])
        return false;
    const RunScore& orderScore = *e.ScoreAt(m_event, m_orderRun);
    if (m_order == OrderRunorder && orderScore.Order <= 0)
        return false;
    const int position = m_order == OrderSeed ? e.HeatOrSeed[ev] : orderScore.Order;
    const std::string groupCell = MeetEvents[ev].HasHeats ? group : std::string(" ");
    // The row and two empty lines for the judges' notes, then the rule.
    AddReportText(FormatC(" %4d %4d %-21s %-3s  %-20s %-20s \n\n\n", position, e.Bib, e.Name.c_str(),
                          groupCell.c_str(), "", ""));
    AppendToLine(std::string(78, '~'));
    return true;
}

bool ReportFormat::WriteRunResultRow(Entrant& e, RunScore& rs, const std::string& group,
                                     const std::string& location)
{
    const std::size_t ev = std::size_t(m_event);
    const MeetEvent& event = MeetEvents[ev];
    // An entrant who is not registered is still listed when there is something to show: an event
    // result of 0 or more when m_run is 1, otherwise a first judge value or a time or jump. In the
    // acro layout a time or jump of 0 counts as none.
    if (!e.Registered[ev]) {
        if (m_run == 1) {
            if (e.EventResult[ev] < 0)
                return false;
        } else {
            const bool noJump = Layout == KindAcroSki ? rs.TimeOrJump <= 0 : rs.TimeOrJump < 0;
            if (rs.JudgeValues[0] < 0 && noJump)
                return false;
        }
    }
    if (m_order == OrderScores && e.NoShow[ev])
        return false;
    // Here both scores have to be missing to drop the row; under run rules 1 to 3 the next test
    // drops it for one missing value. A run marked as not started passes both, so that it is
    // listed without a score.
    if (IsMissing(e.EventResult[ev]) && IsMissing(rs.Total) && rs.Status != StatusDidNotStart)
        return false;
    if (m_run > 0 && event.RunRule >= 1 && event.RunRule <= 3 &&
        (IsMissing(rs.Total) || IsMissing(rs.JudgeValues[0])) && rs.Status != StatusDidNotStart)
        return false;
    // Stands after the tests above, so that a run left out of the list is not marked. PrintedMarks
    // keeps the address of the score, which must therefore stay where it is until the marks are
    // used.
    if (Option1) {
        if (rs.Reported)
            return false;
        // Marked only once the print is made (the print job commits them).
        if (!m_preview && PrintedMarks)
            PrintedMarks->push_back(&rs);
    }
    const double value = m_run == 0 || (IsAirOrMoguls(event.Kind) && event.RunRule == 2) ? rs.Total
                                                                                         : e.EventResult[ev];
    // Called even when the place is replaced below, so that the row is counted and remembered for
    // the row after it.
    int place = NextPlace(value, e.TieFlag, 1e-4);
    if (m_order == OrderSeed)
        place = e.HeatOrSeed[ev];
    else if (value < 0)
        place = kNoPlace;   // did not start, finish or qualify: listed, not placed
    const std::string& ident = RowIdent(place, e, group, location);
    AppendToLine(ident);
    if (!MogulTwoLines) {
        WriteFormulaParts(rs);
        WriteScoreCells(rs, e, true, 0);
        WriteFormulaLine(rs);
        if (FormulasMode != 0 && !HorizontalDots)
            EndLine();
    } else {
        // The cells are split over two lines, the second indented by the width of the ident plus
        // 5: 33 + 5 = 38, or 41 + 5 = 46 under FIS rules. The ident is read again after the first
        // half is written, so RowIdent must not be called in between.
        WriteFormulaParts(rs);
        WriteScoreCells(rs, e, true, 1);
        EndLine();
        AppendToLine(std::string(ident.size() + 5, ' '));
        WriteScoreCells(rs, e, true, 2);
        WriteFormulaLine(rs);
    }
    return true;
}

// Returns a reference to m_ident, which the next call overwrites. The width is 3 + 4 + 1 + 17 + 1
// + 3 + 1 + 3 = 33, and 8 more with the FIS number. Names are cut to fit but numbers are not, so a
// bib of five digits makes it 34.
const std::string& ReportFormat::RowIdent(int place, const Entrant& e, const std::string& group,
                                         const std::string& location)
{
    // "%3d%4d %-17.17s %-7.7s %-3.3s %-3.3s", the FIS number under FIS rules
    // only; without printf, as every judged row starts with it.
    m_ident.clear();
    if (place == kNoPlace)
        m_ident += "   ";
    else
        AppendPaddedInt(m_ident, place, 3);
    AppendPaddedInt(m_ident, e.Bib, 4);
    m_ident += ' ';
    AppendFitted(m_ident, e.Name, 17);
    m_ident += ' ';
    if (FisRules) {
        AppendFitted(m_ident, e.FisNumber, 7);
        m_ident += ' ';
    }
    AppendFitted(m_ident, group, 3);
    m_ident += ' ';
    AppendFitted(m_ident, location, 3);
    return m_ident;
}

// The detailed format writes the runs one under another behind a single ident; the other formats
// write one line with the place and the result. Both take the place from NextPlace, after the
// tests that leave entrants out.
bool ReportFormat::WriteEventResultRow(Entrant& e, const std::string& group, const std::string& location)
{
    const std::size_t ev = std::size_t(m_event);
    const MeetEvent& event = MeetEvents[ev];
    const bool registered = e.Registered[ev];
    const bool hasQual = event.QualEvent >= 0 && event.QualEvent < kMaxEvents;
    // In the detailed format an entrant who is not registered needs a result of 0 or more, and the
    // event must have no qualifying event.
    if (Format == FormatDetailed && !registered && (e.EventResult[ev] < 0 || hasQual))
        return false;
    if (e.NoShow[ev])
        return false;
    // Summary and finals also list an entrant who is registered only in the qualifying event.
    if ((Format == FormatSummary || Format == FormatFinals) && !registered &&
        !(hasQual && e.Registered[std::size_t(event.QualEvent)]))
        return false;
    const bool points = IsAirOrMoguls(event.Kind) && event.RunRule == 2;
    const double value = points ? e.EventPoints[ev] : e.EventResult[ev];
    int place = NextPlace(value, e.TieFlag, points ? 1e-10 : 1e-6);
    if (m_order == OrderSeed)
        place = e.HeatOrSeed[ev];

    if (Format == FormatDetailed) {
        const bool oneRun = (event.RunRule == 1 && IsMissing(e.ScoreAt(m_event, 1)->Total)) || m_runsShown == 1;
        const std::string& ident = RowIdent(place, e, group, location);
        AppendToLine(ident);
        int n = m_runsShown;
        // With points, runs without a score are dropped from the end, but a gap between scored
        // runs stays: three runs shown with the last one missing give last 1 and n 2. When no run
        // has a score, n stays at m_runsShown.
        if (points) {
            int last = -1;
            for (int i = 0; i < m_runsShown; ++i) {
                const RunScore& r = *e.ScoreAt(m_event, i);
                if (r.Status != StatusDidNotStart && !IsMissing(r.Total))
                    last = i;
            }
            if (last >= 0)
                n = last + 1;
        }
        // The exit test stands at the end, so at least run 0 is written, and kRunsPerEvent bounds
        // the index. ShowEventTotal has to be set before the cells: the one-line form passes it
        // on, so that the total goes with the last run written.
        for (int i = 0;; ++i) {
            RunScore& r = *e.ScoreAt(m_event, i);
            ShowEventTotal = (i == 0 && oneRun) || i == n - 1;
            if (!MogulTwoLines) {
                WriteFormulaParts(r);
                WriteScoreCells(r, e, ShowEventTotal, 0);
                WriteFormulaLine(r);
            } else {
                WriteFormulaParts(r);
                WriteScoreCells(r, e, true, 1);
                EndLine();
                AppendToLine(std::string(ident.size() + 5, ' '));
                WriteScoreCells(r, e, true, 2);
                WriteFormulaLine(r);
            }
            if ((i == 0 && oneRun) || i >= n - 1 || i >= kRunsPerEvent - 1)
                break;
            EndLine();
            // 33 and 41 are the widths of RowIdent without and with the FIS number, which puts the
            // cells of later runs under those of the first. A change to the widths there has to be
            // made here too.
            AppendToLine(std::string(FisRules ? 41 : 33, ' '));
        }
        if ((MogulTwoLines || FormulasMode != 0) && !HorizontalDots)
            EndLine();
        return true;
    }

    AppendToLine(FisRules ? FormatC("%3d %4d %-20.20s %-7.7s %-3.3s %-12.12s", place, e.Bib, e.Name.c_str(),
                                    e.FisNumber.c_str(), group.c_str(), location.c_str())
                          : FormatC("%3d %4d %-20.20s %-3.3s %-12.12s", place, e.Bib, e.Name.c_str(),
                                    group.c_str(), location.c_str()));
    const double result = e.EventResult[ev];
    if (CurrentKind == KindDuals) {
        const int runoff = e.Sex == 'M' ? event.RunoffM : event.RunoffF;
        const int wordIndex = DualPlaceWordIndex(result, runoff);
        const std::string word = wordIndex >= 0 ? ReportWord(DualPlaceWords, wordIndex) : "";
        std::string loss;
        // With a runoff of 0 the first two places show no loss, with 8 only the first; with other
        // values each place from 1 on shows one.
        const bool showLoss = runoff == 0 ? place > 2 : runoff == 8 ? place > 1 : place > 0;
        if (showLoss) {
            // The runs are 0 to 9: a last run index of 10 would read the
            // next event's first run.
            const int last = e.HighestRunInEvent[ev];
            // The decimals are cut before the tests below, so 12.7 shows as 12 and -1.3 reads as
            // -1, "dns"; a total of -2 gives "dnf". An entrant without a usable last run counts as
            // 0.
            const double total = registered && last >= 0 && last < kRunsPerEvent
                                     ? std::trunc(e.ScoreAt(m_event, last)->Total)
                                     : 0.0;
            loss = total >= 0 ? CompactNumberText(total) : total == -1 ? "dns" : "dnf";
        }
        // This number hides the flag of the same name declared above; the branches after this
        // block read the flag again. For an ineligible entrant the points become 0 and the loss
        // "DSQ", even at a place that shows no loss.
        double points = e.EventPoints[ev];
        if (e.Ineligible[ev]) {
            loss = "DSQ";
            points = 0;
        }
        if (Format == FormatFinals && hasQual)
            AppendToLine(FormatC("  %-7.7s(%4.4s,%5d,%6.6s)   = %5.2f", word.c_str(), loss.c_str(),
                                 e.HeatOrSeed[ev],
                                 FixedWidthNumber(e.EventResult[std::size_t(event.QualEvent)], 6, 2).c_str(),
                                 points));
        else if (Format == FormatFinals)
            AppendToLine(FormatC("  %-7.7s(%4.4s,%5d)   = %5.2f", word.c_str(), loss.c_str(), e.HeatOrSeed[ev],
                                 points));
        else
            AppendToLine(FormatC("  %-7.7s %5.2f", word.c_str(), points));
    } else if (points && hasQual) {
        AppendToLine(FormatC("     %s %s   %s", e.RoundMark[ev], FixedWidthNumber(result, 6, 2).c_str(),
                             FixedWidthNumber(e.EventPoints[ev], 6, 2).c_str()));
    } else if (hasQual) {
        // A missing result leaves six blanks inside the brackets. One near -2 is passed on as
        // exactly -2, so that a stored value a hair off prints the same.
        const std::string resultText = IsMissing(result)                      ? std::string(6, ' ')
                                       : result > -2.5 && result < -1.5 ? FixedWidthNumber(-2, 6, 2)
                                                                              : FixedWidthNumber(result, 6, 2);
        AppendToLine(FormatC("  (%s, %s)", resultText.c_str(),
                             FixedWidthNumber(e.EventResult[std::size_t(event.QualEvent)], 6, 2).c_str()));
    } else {
        const int d = Layout == 4 || Layout == 5 || Layout == 6 ? 1 : 2;
        AppendToLine(" " + FixedWidthNumber(result, 6, d));
    }
    return true;
}

bool ReportFormat::WriteCombinedRow(Entrant& e, const std::string& group)
{
    if (!e.CombinedRanked)
        return false;
    const std::string bibText = BibsPerEvent ? std::string(4, ' ') : FormatC("%4d", e.Bib);
    // The cells before the member number take 3 + 3 + 4 + 1 + 20 + 1 + 3 = 35 characters, the
    // length the row is cut to below; the blank after them is added back when the row is appended.
    // Changing a width here means changing that number.
    std::string row = FormatC("%3d   %-4.4s %-20.20s %-3.3s %-9s", e.PlaceInSex, bibText.c_str(),
                              e.Name.c_str(), group.c_str(),
                              (FisRules ? e.FisNumber : e.IdNumber).c_str());
    // The member number column is not shown: cut where it begins, also when
    // a long number would have pushed the end further out.
    row.resize(35);
    AppendToLine(row + " ");
    for (int i = 0; i < EventCount; ++i) {
        if (!MeetEvents[std::size_t(i)].InCombined)
            continue;
        // Negative points are raised to 0, so they print as zero when counted and as blanks when
        // not.
        const double v = std::max(0.0, e.FactoredPoints[std::size_t(i)]);
        // The three forms are equally wide, 7 characters: 85 prints as " 85.00 " when counted and
        // as "(85.00)" when not, so the event columns stay in line.
        if (e.CountedInCombined[std::size_t(i)])
            AppendToLine(" " + FixedWidthNumber(v, 5, 2) + " ");
        else if (v == 0)
            AppendToLine(std::string(7, ' '));
        else
            AppendToLine("(" + FixedWidthNumber(v, 5, 2) + ")");
    }
    AppendToLine("    " + FixedWidthNumber(e.CombinedTotal, 7, 2));
    return true;
}

// Prints the counts and sums that WriteRegistrationRow gathers, so it has to run after the last
// row of the list.
void ReportFormat::WriteCountsAndPayments()
{
    const int lang = LanguageRow(ReportLanguage);
    // The two newlines become two empty lines in AddReportText. The six blanks stand above the row
    // labels, so counts and event names line up only while the labels are six characters wide.
    std::string text = "\n\n      ";
    for (int i = 0; i < EventCount; ++i)
        text += FormatC("%4.4s", EventShortName(i).c_str());
    text += "\n";
    text += ReportTexts[lang][21];
    for (int i = 0; i < EventCount; ++i)
        text += FormatC("%4d", m_countF[std::size_t(i)]);
    text += "\n";
    text += ReportTexts[lang][22];
    for (int i = 0; i < EventCount; ++i)
        text += FormatC("%4d", m_countM[std::size_t(i)]);
    text += "\n";
    AddReportText(text);
    if (m_paidSum > 0 || m_owedSum > 0) {
        // These texts are printf formats that take the sum as their argument, so each language's
        // text has to keep a conversion that fits it.
        AddReportText(FormatC(ReportTexts[lang][23], m_paidSum));
        AddReportText(FormatC(ReportTexts[lang][24], m_owedSum));
    }
}
