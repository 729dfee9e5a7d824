// The score cells of a run on result rows, the judges' entry formulas and
// the legend of maneuver codes printed as numbers.

#include "reports/ReportFormat.h"

#include "meet/Quorvia.h"
#include "meet/SubNumbers.h"
#include "platform/Operator.h"
#include "reports/ReportLines.h"
#include "scoring/AirRecords.h"
#include "scoring/ManeuverCodes.h"

#include <algorithm>

namespace {

// Text that already fills the width comes back whole and is never cut, so a long one pushes later
// cells to the right. "7.5" at width 5 becomes "  7.5".
std::string PadLeftTo(const std::string& text, int width)
{
    return int(text.size()) >= width ? text : std::string(std::size_t(width) - text.size(), ' ') + text;
}

// PadLeftTo's text appended to out.
void AppendPadLeft(std::string& out, std::string_view text, int width)
{
    if (int(text.size()) < width)
        out.append(std::size_t(width) - text.size(), ' ');
    out.append(text);
}

// SlashPart without a copy.
std::string_view SlashView(std::string_view text, int which)
{
    // 0 takes the whole text, 1 the part before the slash, 2 the part after it: "78/81" gives "78"
    // and "81". Without a slash the whole text counts as the first part and the second is empty.
    // The view points into the caller's text, which must outlive it.
    if (which == 0)
        return text;
    const std::size_t slash = text.find('/');
    if (which == 1)
        return slash == std::string_view::npos ? text : text.substr(0, slash);
    return slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);
}

// Takes the next part of a judge's formula: up to the first '+' or '-' that
// is not the first character, so the sign stays with its part.
std::string TakeFormulaPart(std::string& text)
{
    // Starting at 1 keeps a leading sign: "-2.5+3-1" gives "-2.5" and leaves "+3-1". An empty text
    // finds nothing and yields an empty part, so a judge whose formula has run out can still be
    // asked.
    std::size_t at = text.find_first_of("+-", 1);
    std::string part;
    if (at == std::string::npos) {
        part = text;
        text.clear();
    } else {
        part = text.substr(0, at);
        text.erase(0, at);
    }
    return part;
}

} // namespace

std::string SlashPart(const std::string& text, int which)
{
    return std::string(SlashView(text, which));
}

// The last digit becomes the tenths: "75" gives "7.5" and "5" gives ".5".
std::string InsertTenthsPoint(const std::string& text, bool apply)
{
    if (!apply || text.empty())
        return text;
    std::string out = text;
    out.insert(out.size() - 1, ".");
    return out;
}

// ComputeJumpDD's results are divided by 1000, so 1230 and 1450 print as " 1.230/1.450". The first
// call gets the whole text, the second only what follows the slash. If the first DD is not above
// zero the result is empty and the second is not worked out. Don't return before the end, or
// QuietJumpCheck would stay set.
std::string JumpDDText(const std::string& codes, bool male)
{
    const bool quiet = QuietJumpCheck;
    QuietJumpCheck = true;     // a report never stops for a message about a code
    std::string first = codes;
    const double dd1 = ComputeJumpDD(first, male) / 1000.0;
    std::string text;
    if (dd1 > 0) {
        std::size_t slash = codes.find('/');
        if (slash != std::string::npos) {
            std::string second = codes.substr(slash + 1);
            const double dd2 = ComputeJumpDD(second, male) / 1000.0;
            text = FormatC(" %.3f/%.3f", dd1, dd2);
        } else {
            text = FormatC(" %.3f", dd1);
        }
    }
    QuietJumpCheck = quiet;
    return text;
}

// A text that begins with "lP" loses the P after every such l, so "lPa/lPb" becomes "la/lb"; other
// texts are left alone. The padding is counted after that.
std::string RightAlignCodeText(const std::string& text, int width)
{
    std::string out = text;
    if (out.size() > 1 && out.compare(0, 2, "lP") == 0) {
        for (std::size_t at = out.find("lP"); at != std::string::npos; at = out.find("lP", at))
            out.erase(at + 1, 1);
    }
    return PadLeftTo(out, width);
}

// Gives the code's text when it fits the width, otherwise the index itself. asNumber tells the
// caller that the reader will need the legend. An index outside the pool's range is also printed
// as a number.
std::string ManeuverCodeCell(int index, int width, bool& asNumber)
{
    asNumber = false;
    std::string text;
    bool tooLong = true;
    if (index >= 1 && index < CJumpCodePool::kNominalSize) {
        text = JumpCodePool.Text(index);
        // One character replaces another here, so the length test below is not affected.
        if (text.size() >= 2 && text.compare(0, 2, "lP") == 0) {
            text[0] = ' ';
            text[1] = 'l';
        }
        tooLong = int(text.size()) > width;
    }
    if (tooLong) {
        asNumber = true;
        return FixedWidthNumber(index, width, 0);
    }
    return PadLeftTo(text, width);
}

const std::string& ReportFormat::JumpDDCell(const std::string& codes, bool male)
{
    // The same codes come back row after row, and a run on two lines asks
    // twice: each code's DDs are worked out once per report.
    auto& known = m_ddTexts[male ? 1 : 0];
    // The two sexes have separate maps, since the DD is worked out with the sex as an input.
    auto found = known.find(codes);
    if (found == known.end())
        found = known.emplace(codes, JumpDDText(codes, male)).first;
    return found->second;
}

// half is 0 for a run on one line, 1 and 2 for the upper and lower line of a run on two. The
// judges' cells, jump codes and DDs go on each line; sums, time and totals are left off the lower
// one. The result is true when the row printed a code number not seen before.
bool ReportFormat::WriteScoreCells(RunScore& rs, Entrant& e, bool lastLine, int half)
{
    // Every cell is written straight into the line: a long report writes
    // tens of thousands of them.
    std::string& line = CurrentLine();
    bool listed = false;
    int w = Widths[0];
    int d = Decimals[0];
    bool hasFormulas = false;
    // One column more for each judge leaves room for the "=" before a formula's result.
    if (FormulasMode == 2) {
        ++w;
        for (int j = 0; j < JudgeColumns && j < kMaxJudges; ++j)
            if (!rs.JudgeTexts[std::size_t(j)].empty())
                hasFormulas = true;
    }
    for (int j = 0; j < JudgeColumns && j < kMaxJudges; ++j) {
        // The first group's subtotal goes just before the first judge of the second group. The new
        // w and d matter for feature cells; the other layouts set them again below.
        if (j == GroupSplit && (half == 1 || Layout == KindAerials)) {
            AppendFixedWidthNumber(line, rs.Group1Part, 5, 1);
            w = 5;
            d = 1;
        }
        if (Layout == KindFeatures) {
            // The text goes straight into the line, so the start of the cell is kept for FitTail.
            const std::size_t cell = line.size();
            line += FeatureCount == 1 ? "  " : " ";
            rs.Features[std::size_t(j)].AppendFormatted(line, FeatureTwoDigits);
            FitTail(line, cell, w);
            continue;
        }
        double v = rs.JudgeValues[std::size_t(j)];
        if (j >= GroupSplit) {
            w = Widths[1] + (FormulasMode == 2 ? 1 : 0);
            d = Decimals[1];
            if (Layout == KindMoguls && v >= 0) {
                // The judge's part of the air scores, a full 100 as "10.",
                // on a row of two lines with the tenths point put in.
                const std::string air = AirScoreText(j - GroupSplit == 1, rs);
                const std::size_t cell = line.size();
                const std::string_view part = SlashView(air, half);
                if (part == "100") {
                    line += "10.";
                } else if (half != 0 && !part.empty()) {
                    line.append(part.substr(0, part.size() - 1));
                    line += '.';
                    line += part.back();
                } else {
                    line.append(part);
                }
                FitTail(line, cell, -w);
                continue;
            }
        }
        // Judges' values stand on the upper line; the lower one passes 0 instead.
        if (half == 2)
            v = 0;
        // WriteFormulaParts sets CrossOutWritten when it marks a dropped part. The judges' results
        // are then left blank, though the cells keep their width.
        if (FormulasMode == 2 && half != 2 && hasFormulas) {
            if (CrossOutWritten)
                line.append(std::size_t(w), ' ');
            else
                AppendToLine(RightAlignCodeText("=" + FixedWidthNumber(v, 0, d), w));
        } else {
            AppendFixedWidthNumber(line, v, w, d);
        }
    }
    // A width of zero turns the column off. Codes starting with "lP" need RightAlignCodeText; the
    // others are padded directly into the line.
    if (Widths[2]) {
        const std::string_view codes = SlashView(rs.JumpCodes, half);
        if (codes.starts_with("lP"))
            AppendToLine(RightAlignCodeText(std::string(codes), Widths[2]));
        else
            AppendPadLeft(line, codes, Widths[2]);
    }
    if (Widths[3])
        AppendPadLeft(line, SlashView(JumpDDCell(rs.JumpCodes, e.Sex == 'M'), half), Widths[3]);
    if (half == 2)
        return listed;
    if (half == 1 || Layout == KindAerials) {
        AppendFixedWidthNumber(line, rs.Group2Part, 6, 2);
        line += ' ';
    }
    if (Widths[4])
        AppendFixedWidthNumber(line, rs.JudgeSum, Widths[4], Decimals[4]);
    if (AerialsUnsplit || Layout == KindAerials) {
        if (rs.TimeOrJump >= 0) {
            bool asNumber = false;
            const int index = int(rs.TimeOrJump);
            AppendToLine(ManeuverCodeCell(index, Widths[5], asNumber));
            if (asNumber) {
                // This must be asked before MarkCodeSeen, or every code would look familiar. An
                // index beyond the end of CodeSeen counts as new.
                listed = index >= int(CodeSeen.size()) || !CodeSeen[std::size_t(index)];
                MarkCodeSeen(index);
            }
        } else {
            line.append(9, ' ');
        }
    } else if (Layout == KindMoguls) {
        // TimeOrJump is a time here, not a code index. Zero prints "(none)" and a negative value
        // leaves the same eight columns blank.
        if (rs.TimeOrJump > 0)
            AppendToLine(RunTimeText(rs.TimeOrJump, Widths[5]));
        else if (rs.TimeOrJump == 0)
            AppendToLine("  (none)");
        else
            line.append(8, ' ');
    }
    if (Widths[6])
        AppendFixedWidthNumber(line, rs.TimePointsOrDD, Widths[6], Decimals[6]);
    AppendFixedWidthNumber(line, rs.Total, Widths[7], Decimals[7]);
    if (Layout != KindDuals) {
        if (ShowEventTotal) {
            line += ' ';
            AppendFixedWidthNumber(line, e.EventResult[std::size_t(CurrentEvent)], Widths[8], Decimals[7]);
        } else if (lastLine) {
            // As wide as the event total with its space, so that a tie mark starts in the same
            // column either way.
            line.append(std::size_t(Widths[8] + 1), ' ');
        } else {
            return listed;
        }
    }
    if (lastLine && e.TieFlag > 0) {
        AppendToLine(FormatC("+%d", e.TieFlag));
        // Keeps the furthest column that any tie mark has reached so far.
        TieMarkEnd = std::max(TieMarkEnd, LineLength());
    }
    return listed;
}

// Writes the formulas downwards, one part of each judge's formula per line, with that component's
// score at the end. A judge without a formula shows the plain value on the first line. Returns how
// many lines it ended, 0 when there was nothing to write.
int ReportFormat::WriteFormulaParts(RunScore& rs)
{
    if (FormulasMode != 2)
        return 0;
    bool any = false;
    for (int j = 0; j < JudgeColumns && j < kMaxJudges; ++j)
        if (!rs.JudgeTexts[std::size_t(j)].empty())
            any = true;
    if (!any)
        return 0;
    const int start = LineLength();
    const int w = Widths[0] + 1;
    const int d = Decimals[0];
    const int judges = std::min(JudgeGroup1, kMaxJudges);
    std::vector<std::string> texts(std::size_t(std::max(judges, 0)));
    for (int j = 0; j < judges; ++j)
        texts[std::size_t(j)] = !rs.JudgeTexts[std::size_t(j)].empty()
                                    ? rs.JudgeTexts2[std::size_t(j)]
                                    : FixedWidthNumber(rs.JudgeValues[std::size_t(j)], w, d);
    const double factor = CurrentKind == KindAerials || CurrentKind == KindMoguls ? 3.0 : 1.0;
    int lines = 0;
    // k also indexes the dropped judges and component scores, so at most nine parts are written.
    // The loop ends sooner once no judge has text left.
    for (int k = 0; k < 9; ++k) {
        bool more = false;
        for (int j = 0; j < judges; ++j) {
            std::string part = TakeFormulaPart(texts[std::size_t(j)]);
            if (!texts[std::size_t(j)].empty())
                more = true;
            std::string cell = PadLeftTo(part, w);
            // The marks go in after padding so that they enclose the part and not the blanks; the
            // cell becomes two characters longer than w.
            if (j == rs.DroppedHigh[std::size_t(k)] || j == rs.DroppedLow[std::size_t(k)]) {
                std::size_t first = cell.find_first_not_of(' ');
                if (first == std::string::npos)
                    first = cell.size();
                cell.insert(first, "\x18");
                cell += '\x19';
                CrossOutWritten = true;
            }
            AppendToLine(cell);
        }
        AppendToLine(FormatC("%5.1f", rs.ComponentScores[std::size_t(k)] * factor));
        EndLine();
        ++lines;
        // Each new line is indented to where the cells began, the last one too, so whatever is
        // written next lines up with them.
        AppendToLine(std::string(std::size_t(start), ' '));
        if (!more)
            break;
    }
    return lines;
}

// Writes the formulas along an indented line as items like "J.2=3+4=7.0". The last line is left
// open for the caller, but it is included in the count returned.
int ReportFormat::WriteFormulaLine(RunScore& rs)
{
    if (FormulasMode != 1)
        return 0;
    EndLine();
    AppendToLine(std::string(8, ' '));
    int lines = 1;
    for (int j = 0; j < JudgeColumns && j < kMaxJudges; ++j) {
        if (Layout == KindMoguls && j >= GroupSplit)
            break;
        if (j > 0)
            AppendToLine(", ");
        std::string item = FormatC("J.%d=", j + 1);
        if (!rs.JudgeTexts[std::size_t(j)].empty())
            item += rs.JudgeTexts[std::size_t(j)] + "=";
        item += FixedWidthNumber(rs.JudgeValues[std::size_t(j)], 0, Decimals[0]);
        // The separator is already on the old line, so a wrapped line ends with its comma. An item
        // too long for any line is still written whole.
        if (LineLength() + int(item.size()) > HeaderWidth) {
            EndLine();
            AppendToLine(std::string(8, ' '));
            ++lines;
        }
        AppendToLine(item);
    }
    return lines;
}

// For moguls it writes the pace times if either differs from 5.0, and for aerials the codes that
// were printed as numbers.
void ReportFormat::AddLegend(int event)
{
    if (Format != 0 && Format != 3 && Format != 5 && Format != 6 && Format != 8)
        return;
    std::string text;
    CLineBufferScope use(text);
    const MeetEvent& ev = MeetEvents[std::size_t(event)];
    const int lang = LanguageRow(ReportLanguage);
    if (Layout == KindMoguls && (ev.PaceMale != 5.0 || ev.PaceFemale != 5.0))
        text = std::string("\n") + ReportTexts[lang][22] + " =" + FixedWidthNumber(ev.PaceMale, 6, 2) +
               ", " + ReportTexts[lang][21] + " =" + FixedWidthNumber(ev.PaceFemale, 6, 2);
    // Unsplit aerials print codes as numbers too: they get their legend.
    if (Layout == KindAerials || AerialsUnsplit) {
        bool first = true;
        for (std::size_t i = 0; i < CodeSeen.size(); ++i) {
            if (!CodeSeen[i])
                continue;
            // An entry takes 15 characters for indexes below 1000, so a line is sent after five:
            // 60 is not above 65, 75 is. The first code also sends out any pace text already
            // collected.
            if (first || text.size() > 65) {
                text += '\n';
                AddReportText(text);
                text.clear();
                first = false;
            }
            text += FormatC("%3d=%-10.10s ", int(i), JumpCodePool.Text(int(i)).c_str());
            // Clearing the flag keeps the code out of the next legend unless it is printed again.
            CodeSeen[i] = false;
        }
    }
    if (!text.empty())
        AddReportText(text);
}
