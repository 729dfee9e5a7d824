#pragma once
// The report line store: every report is written as plain text lines into
// the report buffer (ReportLines, ReportLineCount in meet/Quorvia.h) and only
// then printed, previewed or exported. Beside the lines it keeps the column
// stops of the last column header (where the page grid draws its vertical
// rules) and the separator lines of the page being drawn, the current line
// buffer that report writers build their lines in, and the fixed-width text
// routine of every report row.

#include <array>
#include <string>
#include <string_view>

// Lines dropped since the buffer was last below its bound.
extern int ReportLinesDropped;

// ReportLineCount when the formatter finished the rows of its last report
// (before legend, totals and footer); 0 while a report is being formatted
// and after a dual ladder.
extern int ReportBodyEnd;

// Appends a line (stored as it is, no splitting) while fewer than
// kMaxReportLines are held and returns true. A line past the bound is
// dropped; the first one dropped in a report tells the operator that the
// report is cut short, so that a list never ends without notice.
bool AddReportLine(std::string_view text);

// Adds each piece of the text between newlines as a line. A piece before or
// between newlines is added even when empty; the rest after the last newline
// only when it is not empty: "a\n\nb" adds a, "", b; "a\n" adds a; "\n" adds
// one empty line; "" adds nothing.
void AddReportText(std::string_view text);

// Empties the buffer for a new job.
void ClearReportLines();

// The first line at or after start that begins with the character; -1 when
// none does.
int FindReportLine(char first, int start = 0);

// ---------------------------------------------------------------------------
// Column stops: character positions of the last column header written.

inline constexpr int kMaxColumnStops = 91;
extern std::array<int, kMaxColumnStops> ColumnStops;
extern int ColumnStopCount;

void ClearColumnStops();
// Appends the stop while fewer than 91 are held. A duals report (layout 3)
// records stops only for formats 0, 6 and 8: its other lists have no grid.
void AddColumnStop(int layout, int format, int stop);
int ColumnStopAt(int i);

// ---------------------------------------------------------------------------
// Separator lines: page positions of horizontal rules on the page drawn.

inline constexpr int kMaxSeparatorLines = 991;
extern std::array<int, kMaxSeparatorLines> SeparatorLines;
extern int SeparatorLineCount;

void ClearSeparatorLines();
void AddSeparatorLine(int y);
int SeparatorLineAt(int i);

// ---------------------------------------------------------------------------
// The current line buffer. Each writer that builds lines installs its own
// buffer and puts the previous one back when it is done.

// Makes the buffer current and returns the previous one (null: none).
std::string* SetLineBuffer(std::string* buffer);
std::string& CurrentLine();
void AppendToLine(std::string_view text);
void ClearLine();
int LineLength();
// Appends a newline, adds the buffer with AddReportText and empties it: an
// empty buffer adds one empty line, a buffer "x\ny" two lines.
void EndLine();

// Installs a line buffer for a scope and puts the previous one back.
class CLineBufferScope {
public:
    explicit CLineBufferScope(std::string& buffer) : m_previous(SetLineBuffer(&buffer)) {}
    ~CLineBufferScope() { SetLineBuffer(m_previous); }
    CLineBufferScope(const CLineBufferScope&) = delete;
    CLineBufferScope& operator=(const CLineBufferScope&) = delete;
private:
    std::string* m_previous;
};

// ---------------------------------------------------------------------------

inline constexpr int kMaxFitWidth = 131;

// The text fitted to |width| characters (at most 131): cut when longer,
// padded with fill when shorter: after the text for a positive width (left
// aligned), before it for a negative one (right aligned).
std::string FitText(std::string_view text, int width, char fill = ' ');
// What out holds from from on, fitted in place as FitText fits a text.
void FitTail(std::string& out, std::size_t from, int width, char fill = ' ');
// "%*lld": the number right-aligned in width characters, never cut.
void AppendPaddedInt(std::string& out, long long value, int width);
// The same text appended to out.
void AppendFitted(std::string& out, std::string_view text, int width, char fill = ' ');
