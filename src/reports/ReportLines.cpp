/*
 * Collects the finished lines of a report in a bounded buffer and provides the tools to build each
 * line. Text is appended to a current line owned by the caller and chosen with SetLineBuffer;
 * EndLine moves it into the report. Column stops and separator lines are kept beside it in fixed
 * tables with their own clear calls, as ClearReportLines does not touch them. All of this is
 * global state, so one report is built at a time.
 */
#include "reports/ReportLines.h"

#include "meet/Quorvia.h"
#include "platform/Operator.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

int ReportLinesDropped = 0;
int ReportBodyEnd = 0;
std::array<int, kMaxColumnStops> ColumnStops{};
int ColumnStopCount = 0;
std::array<int, kMaxSeparatorLines> SeparatorLines{};
int SeparatorLineCount = 0;

namespace {

// Takes what is appended while no line buffer is set, so CurrentLine can always return a
// reference.
std::string g_noBuffer;
std::string* g_lineBuffer = nullptr;

} // namespace

bool AddReportLine(std::string_view text)
{
    if (ReportLineCount < kMaxReportLines) {
        // A buffer with room again belongs to a new report. The slot keeps
        // its storage from report to report, so a line is a copy, not an
        // allocation.
        ReportLinesDropped = 0;
        ReportLines[std::size_t(ReportLineCount++)].assign(text);
        return true;
    }
    // Only the first dropped line brings up the message; later ones are just counted. The figure
    // in the message is plain text and does not follow kMaxReportLines.
    if (ReportLinesDropped++ == 0)
        AskText(UiLanguage == 1
                    ? "Le rapport d\xE9passe 200000 lignes : les lignes suivantes sont omises."
                    : "The report is longer than 200000 lines: the lines past that are left out.",
                Buttons::Ok, PromptIcon::Warning);
    return false;
}

// A final newline adds no empty line, but "a\n\nb" gives three lines. Empty text adds nothing.
void AddReportText(std::string_view text)
{
    std::size_t from = 0;
    for (;;) {
        std::size_t nl = text.find('\n', from);
        if (nl == std::string_view::npos)
            break;
        AddReportLine(text.substr(from, nl - from));
        from = nl + 1;
    }
    if (from < text.size())
        AddReportLine(text.substr(from));
}

// The strings keep their old text, so readers must stop at ReportLineCount.
void ClearReportLines()
{
    ReportLineCount = 0;
    ReportLinesDropped = 0;
    ReportBodyEnd = 0;
}

int FindReportLine(char first, int start)
{
    for (int i = start < 0 ? 0 : start; i < ReportLineCount; ++i) {
        const std::string& line = ReportLines[std::size_t(i)];
        if (!line.empty() && line[0] == first)
            return i;
    }
    return -1;
}

void ClearColumnStops() { ColumnStopCount = 0; }

void AddColumnStop(int layout, int format, int stop)
{
    // For duals, only formats 0, 6 and 8 get stops.
    if (layout == KindDuals && format != 0 && format != 6 && format != 8)
        return;
    if (ColumnStopCount < kMaxColumnStops)
        ColumnStops[std::size_t(ColumnStopCount++)] = stop;
}

int ColumnStopAt(int i)
{
    // The 0 for a bad index looks the same as a real stop at 0.
    return i >= 0 && i < ColumnStopCount ? ColumnStops[std::size_t(i)] : 0;
}

void ClearSeparatorLines() { SeparatorLineCount = 0; }

void AddSeparatorLine(int y)
{
    if (SeparatorLineCount < kMaxSeparatorLines)
        SeparatorLines[std::size_t(SeparatorLineCount++)] = y;
}

int SeparatorLineAt(int i)
{
    return i >= 0 && i < SeparatorLineCount ? SeparatorLines[std::size_t(i)] : 0;
}

// The buffer is not owned and must outlive its use; the returned one lets the caller restore it.
std::string* SetLineBuffer(std::string* buffer)
{
    std::string* previous = g_lineBuffer;
    g_lineBuffer = buffer;
    return previous;
}

std::string& CurrentLine() { return g_lineBuffer ? *g_lineBuffer : g_noBuffer; }

void AppendToLine(std::string_view text) { CurrentLine().append(text); }

void ClearLine() { CurrentLine().clear(); }

int LineLength() { return int(CurrentLine().size()); }

void EndLine()
{
    std::string& line = CurrentLine();
    // The added newline makes even an empty line count as a report line.
    line += '\n';
    AddReportText(line);
    line.clear();
}

std::string FitText(std::string_view text, int width, char fill)
{
    std::string out;
    AppendFitted(out, text, width, fill);
    return out;
}

// Fits only the part from that position on, in place: "ab:7" from 3 with width -3 and blanks
// becomes "ab:  7".
void FitTail(std::string& out, std::size_t from, int width, char fill)
{
    const std::size_t w = std::size_t(std::min(std::abs(width), kMaxFitWidth));
    const std::size_t n = out.size() - std::min(from, out.size());
    if (n >= w)
        out.resize(out.size() - n + w);
    else if (width < 0)
        out.insert(out.size() - n, w - n, fill);
    else
        out.append(w - n, fill);
}

// A number wider than the width is written in full, not cut.
void AppendPaddedInt(std::string& out, long long value, int width)
{
    char digits[24];
    const std::size_t n = std::size_t(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    const std::size_t w = std::size_t(std::max(width, 0));
    if (n < w)
        out.append(w - n, ' ');
    out.append(digits, n);
}

// A negative width right-aligns, a positive one left-aligns. Text that is too long keeps its
// beginning either way, and width 0 appends nothing.
void AppendFitted(std::string& out, std::string_view text, int width, char fill)
{
    const std::size_t w = std::size_t(std::min(std::abs(width), kMaxFitWidth));
    if (text.size() >= w) {
        out.append(text.substr(0, w));
        return;
    }
    if (width < 0)
        out.append(w - text.size(), fill);
    out.append(text);
    if (width > 0)
        out.append(w - text.size(), fill);
}
