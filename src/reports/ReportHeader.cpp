// The header block and column header of a report.

#include "reports/ReportFormat.h"

#include "meet/SubDates.h"
#include "platform/Operator.h"
#include "reports/PrintSettings.h"
#include "reports/ReportLines.h"
#include "scoring/Combined.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

// Leaves the text alone when " Gp" does not occur. Tildes in the inserted text stand for blanks
// that still get underlined; FormatReportHeader turns them into spaces at its end.
void InsertBeforeFirstGp(std::string& text, const char* insert)
{
    std::size_t at = text.find(" Gp");
    if (at != std::string::npos)
        text.insert(at, insert);
}

// The kind whose column titles a report shows; training reads like big air.
int HeaderKind()
{
    // A kind outside 0 to kLayoutKinds - 1 falls back to big air, which keeps the index into
    // KindColumnHeaders within its rows.
    return CurrentKind >= 0 && CurrentKind < kLayoutKinds ? CurrentKind : KindBigAir;
}

// The description field of the header block is 25 characters wide; a
// longer one ran into the report's name ("Moguls Run 1Run"). The event
// title gives way so that the run number stays, and a blank always follows.
std::string FieldDescription(const std::string& title, const std::string& suffix)
{
    // One less than the %-25s field the result is printed in. That format pads but does not cut,
    // so the limit has to be kept here.
    constexpr std::size_t kRoom = 24;
    if (title.size() + suffix.size() <= kRoom)
        return title + suffix;
    // Without this exit a suffix longer than kRoom would wrap the unsigned subtraction below into
    // a huge count, and the title would not be cut at all.
    if (suffix.size() >= kRoom)
        return suffix.substr(0, kRoom);
    std::string cut = title.substr(0, kRoom - suffix.size());
    // The suffix brings its own leading blank, so a cut that ends on a blank would show two.
    // "Moguls qualification" with " Run 1" keeps 18 characters and gives "Moguls qualificati Run
    // 1".
    while (!cut.empty() && cut.back() == ' ')
        cut.pop_back();
    return cut + suffix;
}

// The titles of the combined results' event columns, five characters each:
// the event titles, cut. Two events whose titles begin alike ("Moguls
// qualification" and "Moguls final") gave two columns headed the same; then every
// column is headed by its event's short name instead, which is unique.
std::vector<std::string> CombinedColumnTitles()
{
    // Filled in step, one entry in each per combined event in MeetEvents order. The group-letter
    // line in FormatReportHeader walks the same events with the same test, so its letters stand
    // over the right titles.
    std::vector<std::string> titles, codes;
    for (int i = 0; i < EventCount; ++i) {
        const MeetEvent& e = MeetEvents[std::size_t(i)];
        if (!e.InCombined)
            continue;
        titles.push_back(FitText(e.Title, -5, '~'));
        codes.push_back(FitText(EventShortName(i), -5, '~'));
    }
    // Compares the cut texts, not the full titles. One equal pair switches every column to short
    // names, so the two styles are never mixed.
    for (std::size_t a = 0; a < titles.size(); ++a)
        for (std::size_t b = a + 1; b < titles.size(); ++b)
            if (titles[a] == titles[b])
                return codes;
    return titles;
}

} // namespace

// Hours 13 to 23 lose 12 and hour 0 becomes 12, so 00:05 reads "12:05 am" and 12:05 reads "12:05
// pm". The am/pm letter comes from the untouched tm_hour.
std::string ReportTimeText(const std::tm& now)
{
    int hour = now.tm_hour;
    if (hour > 12)
        hour -= 12;
    if (hour == 0)
        hour = 12;
    return FormatC("%d%s %cm", hour, FormatC(":%02d", now.tm_min).c_str(),
                   now.tm_hour >= 12 ? 'p' : 'a');
}

// Appends one right-aligned title to the current line, cut to the width of its slot. The judge
// number counts from 0 and matters only for the two judge slots.
void ReportFormat::ColumnHeaderCell(int slot, int judge)
{
    // Width 0 means the layout does not have this column, so nothing is appended.
    int w = Widths[std::size_t(slot)];
    if (w == 0)
        return;
    std::string title;
    if (slot <= SlotJudges2) {
        if (FormulasMode == 2)
            ++w;
        title = FormatC("J.%d", judge + 1);
    } else {
        // The title table has no entries for the two judge slots, hence slot - 2: SlotJumpCodes
        // takes entry 0.
        title = KindColumnHeaders[LanguageRow(ReportLanguage)][HeaderKind()][slot - 2];
        if (slot == SlotEventTotal)
            ++w;
    }
    // The tilde padding is underlined later, but a leading one is blanked to leave a gap between
    // neighbouring underlines. "J.1" in width 5 becomes "~~J.1", then " ~J.1", underlined as "
    // ====". A title that fills its width gets no gap.
    std::string cell = FitText(title, -w, '~');
    if (!cell.empty() && cell[0] == '~')
        cell[0] = ' ';
    AppendToLine(cell);
}

// Writes the ruled block first, then builds the column header in one buffer, recording column
// stops at the buffer's length as it grows. Text must therefore be appended before the stop that
// closes it. Lines that belong above the column header are added to the report while it is still
// being built, since the header and its underline go out last.
void ReportFormat::FormatReportHeader(int run, int order, bool heatsShown)
{
    std::string buffer;
    CLineBufferScope use(buffer);
    const std::string rule(78, '-');
    // The stops are shared by all reports, so those of the previous header have to go before the
    // first one is added here.
    ClearColumnStops();
    HeaderWidth = 0;
    const MeetEvent& ev = *CurrentMeetEvent;
    const int lang = LanguageRow(ReportLanguage);

    // Stays empty for formats not named below and for a registration list that is not for a single
    // event. The run counts from 0 and is printed as one digit, so run 0 reads 1.
    std::string description;
    if (Format == FormatScoringSheets || Format == FormatRunResults ||
        (Format == FormatRegistration && SingleEvent))
        description = FieldDescription(ev.Title, std::string(" ") + ReportTexts[lang][0] + " " + char('1' + run));
    else if (Format == FormatDetailed || Format == FormatSummary || Format == FormatFinals)
        description = FieldDescription(ev.Title, "");
    if (Format != FormatRegistration)
        AddColumnStop(0);

    // Out-of-range values fall back to entry 0 here and for the sex and title below, so the text
    // tables are not read past their ends.
    const int orderIndex = order >= 0 && order < 7 ? order : 0;
    const std::string clause = FormatC("(%s %s %s)", ReportTexts[lang][1],
                                       order == OrderRunorder ? ev.Title.c_str() : "",
                                       OrderWords[lang][orderIndex]);
    const std::string time = ReportTimeText(Clock().Now());
    const std::string date = TodayText();
    const int sexIndex = SexFilter >= 0 && SexFilter <= 2 ? SexFilter : 0;
    const int titleIndex = Format >= 0 && Format < 10 ? Format : 0;

    // The block is one text with two newlines, which AddReportText splits into three lines.
    // Location, meet title and note are each cut to 20 characters.
    AddReportLine(rule);
    AddReportText(FormatC("%-25s%-25s Date: %s\n%-25s%-25s %-4s: %s\n%-20.20s     %-20.20s      %-20.20s",
                          description.c_str(), ReportTitles[lang][titleIndex], date.c_str(),
                          SexWords[lang][sexIndex], clause.c_str(), ReportTexts[lang][2],
                          time.c_str(), MeetLocation.c_str(), MeetTitle.c_str(),
                          HeaderNote.c_str()));
    AddReportLine(rule);
    AddReportLine("");

    // Another name for the buffer that AppendToLine writes to, so direct assignments and appended
    // cells build the same line.
    std::string& text = buffer;
    if (Format == FormatRunResults || Format == FormatDetailed || Format == FormatSummary ||
        Format == FormatFinals) {
        if (Format == FormatRunResults || Format == FormatDetailed)
            text = RunHeader[lang];
        else if (Format == FormatSummary)
            text = ResultsHeader[lang];
        else if (Layout == KindDuals)
            text = ev.QualEvent >= 0 ? DualsQualHeader[lang] : DualsHeader[lang];
        else if ((ev.Kind == KindAerials || ev.Kind == KindMoguls) && ev.RunRule == 2)
            text = PhaseHeader[lang];
        else
            text = ResultsHeader[lang];
        AddColumnStop(3);
        // Has to come before the stop at the text's end, which would otherwise miss the eight
        // added characters. The same eight separate the fixed stops 54 and 46 below.
        if (FisRules)
            InsertBeforeFirstGp(text, " FIS#~~~");
        AddColumnStopAtText(text);
        if (Format == FormatSummary || Format == FormatFinals) {
            AddColumnStop(FisRules ? 54 : 46);
            AddColumnStopAtText(text);
        } else {
            int judgeStart = LineLength();
            int groupStart = -1;
            // A GroupSplit at or beyond JudgeColumns, such as the default 100, is never met: all
            // judges then use the first slot and groupStart stays -1.
            for (int j = 0; j < JudgeColumns; ++j) {
                if (j == GroupSplit) {
                    if (MogulTwoLines) {
                        AppendToLine(ReportTexts[lang][4]);
                        AddColumnStopAtText(text);
                    } else if (Layout == KindMoguls) {
                        AddColumnStopAtText(text);
                    } else if (Layout == KindAerials) {
                        AppendToLine(ReportTexts[lang][6]);
                        AddColumnStopAtText(text);
                    }
                    groupStart = LineLength();
                }
                if (j == 0)
                    judgeStart = LineLength();
                ColumnHeaderCell(j >= GroupSplit ? SlotJudges2 : SlotJudges1, j);
            }
            if (Layout == KindAerials || Layout == KindMoguls) {
                // Each caption starts one character inside its judge group. If the first caption
                // already reaches past the second group's start, or there is no second group, the
                // second follows it directly.
                std::string arrows(std::size_t(judgeStart + 1), ' ');
                const int row = Layout == KindAerials ? 0 : 2;
                arrows += JudgeArrows[lang][row][0];
                if (int(arrows.size()) < groupStart + 1)
                    arrows.resize(std::size_t(groupStart + 1), ' ');
                arrows += JudgeArrows[lang][row][1];
                AddReportLine(arrows);
                ExtraHeaderLine = true;
            }
            if (LayoutKind == 4 && (RulesLetter == 'A' || MeetType == 4 || MeetType == 5)) {
                std::string criteria(std::size_t(judgeStart), ' ');
                // Captions are right-aligned to the judge column width, starting where the first
                // judge's column starts.
                const int count = JudgeColumns == 5 ? 5 : 3;
                for (int c = 0; c < count; ++c)
                    criteria += FitText(JudgeColumns == 5 ? HalfpipeCaptionsFive[c]
                                                          : HalfpipeCaptionsOther[c],
                                        -Widths[0], ' ');
                AddReportLine(criteria);
                ExtraHeaderLine = true;
            }
            // Closes the judge columns. Two-line moguls and aerials get their stop in the loop
            // below instead, after the text inserted before the judge sum.
            if (!MogulTwoLines && Layout != KindAerials)
                AddColumnStopAtText(text);
            const int lastSlot = Format == FormatDetailed || ShowEventTotal ? 8 : 7;
            for (int slot = SlotJumpCodes; slot <= lastSlot; ++slot) {
                if (slot == SlotJudgeSum) {
                    if (MogulTwoLines) {
                        AppendToLine(ReportTexts[lang][5]);
                        AddColumnStopAtText(text);
                        AppendToLine(" ");
                    } else if (Layout == KindMoguls) {
                        AddColumnStopAtText(text);
                    } else if (Layout == KindAerials) {
                        AppendToLine(ReportTexts[lang][7]);
                        AddColumnStopAtText(text);
                        AppendToLine(" ");
                    }
                }
                if ((slot == SlotManeuver && (Layout == KindAerials || Layout == KindMoguls)) ||
                    slot == SlotRunTotal)
                    AddColumnStopAtText(text);
                ColumnHeaderCell(slot, 0);
            }
            AddColumnStopAtText(text);
        }
    } else if (Format == FormatScoringSheets) {
        // EndLine sends this line to the report and empties the buffer for the start-list header.
        if (Layout == KindMoguls) {
            AppendToLine(ReportTexts[lang][3]);
            EndLine();
        }
        const int box = Layout == KindAerials ? 0 : Layout == KindMoguls ? 2 : 1;
        text = std::string(StartListHeader[lang]) + ScoringBoxes[lang][box];
        AddColumnStop(int(text.find(' ')));
        // Bars in the header texts mark the column stops. Each position is recorded and the bar
        // blanked, so the next search can resume at the same place.
        for (std::size_t at = text.find('|'); at != std::string::npos; at = text.find('|', at)) {
            AddColumnStop(int(at));
            text[at] = ' ';
        }
    } else if (Format == FormatRegistration && Option1) {
        text = CompactRegistrationHeader[lang];
        if (order == OrderSeed)
            text.replace(0, 3, ReportTexts[lang][8]);
        else if (order == OrderClub && Layout == KindDuals)
            text.replace(0, 3, std::string(ReportTexts[lang][8]).substr(0, 3));
        // Taken after the replacements above, which can change the length of the header.
        Indent = int(text.size());
    } else if (Format == FormatRegistration) {
        text = RegistrationHeader[lang];
        if (order == OrderSeed)
            text.replace(0, 5, ReportTexts[lang][9]);
        if (FisRules)
            InsertBeforeFirstGp(text, " FIS#~~~ ");
        AddColumnStop(int(text.find(' ')));
        AppendToLine("       ");
        AddColumnStop(LineLength() - 1);
        // Three characters for each event of the meet, the caption being cut or padded to fit.
        AppendToLine(FitText(ReportTexts[lang][10], 3 * EventCount, ' '));
        if (Option2) {
            AppendToLine(ReportTexts[lang][11]);
            AddColumnStopAtText(text);
        }
        if (AlternatesEntered && order != OrderRunorder) {
            AppendToLine(ReportTexts[lang][12]);
            AddColumnStopAtText(text);
        }
        AddColumnStopAtText(text);
    } else if (Format == FormatCombined) {
        const std::string combined = CombinedHeader[lang];
        // The last 13 characters of the stored header are replaced by the event columns, so it
        // must hold at least 14. Each event takes two blanks and five characters in both lines;
        // starting from size - 14, a bracketed letter ends one character left of its title's end.
        if (CombineByGroupLetters) {
            std::string letters(combined.size() - 14, ' ');
            for (int i = 0; i < EventCount; ++i) {
                const MeetEvent& e = MeetEvents[std::size_t(i)];
                if (!e.InCombined)
                    continue;
                letters += "  ";
                letters += e.CombinedGroup ? FitText(std::string("[") + e.CombinedGroup + "]", -5, ' ')
                                           : std::string(5, ' ');
            }
            AddReportLine(letters);
        }
        text = combined.substr(0, combined.size() - 13);
        AddColumnStopAtText(text);
        for (const std::string& title : CombinedColumnTitles()) {
            AppendToLine("  ");
            AppendToLine(title);
        }
        AddColumnStopAtText(text);
        AppendToLine(ReportTexts[lang][13]);
        AddColumnStopAtText(text);
    } else {
        text.clear();
    }

    if (DualBracket) {
        // Stored without its newline, so that the underline is the next line.
        text = ReportTexts[lang][25];
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
    }
    // Both texts have two characters, so the column stops stay valid. The swap must follow
    // InsertBeforeFirstGp, which searches for "Gp".
    if (heatsShown) {
        for (std::size_t at = text.find("Gp"); at != std::string::npos; at = text.find("Gp", at))
            text.replace(at, 2, "Ht");
    }
    // Copied while the tildes are still in place, so " FIS#~~~" is underlined as " =======".
    // Blanking them first would shorten the underline to the visible letters.
    std::string underline = text;
    // The cast matters for accented letters: where char is signed they are negative, which isspace
    // does not accept.
    for (char& c : underline)
        if (!std::isspace(static_cast<unsigned char>(c)))
            c = '=';
    for (char& c : text)
        if (c == '~')
            c = ' ';
    AddReportLine(text);
    HeaderWidth = int(text.size());
    AddReportLine(underline);
    text.clear();
}
