/*
 * Prints report lines as fixed-width text at the job's cursor and notes, as it goes, where the
 * rules of the page belong. DrawPageBody leaves the grid top, the heading rule, the widest line
 * and the dotted rule positions in the job. The grid and separator drawing depend on them, so the
 * lines have to be drawn before the rules. A "{v}" line makes the body draw the grid itself, from
 * what the lines above it recorded. y grows upward, so each step down the page subtracts.
 */
#include "reports/PageBody.h"

#include <algorithm>
#include <cctype>

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

// Both marks of a pair are erased before its stretch is stored, so positions count in the cleaned
// text: a 24 before B and a 25 after C in "ABCD" give start 1 and end 3.
std::string StripCrossOutMarks(std::string_view text, std::vector<CrossOut>& stretches)
{
    stretches.clear();
    std::string s(text);
    while (!s.empty()) {
        const size_t start = s.find(kCrossOutStart);
        if (start == std::string::npos)
            break;
        s.erase(start, 1);
        if (s.empty())
            break;
        const size_t end = s.find(kCrossOutEnd);
        if (end == std::string::npos)
            break;
        s.erase(end, 1);
        // Positions are ints: a stretch past column 127 is crossed out where
        // it stands, not wrapped to a negative column.
        stretches.push_back({static_cast<int>(start), static_cast<int>(end)});
    }
    return s;
}

void DrawCrossOuts(ICanvas& canvas, int x, int y, int w, int h, const std::vector<CrossOut>& stretches)
{
    if (stretches.empty())
        return;
    CCanvasState keep(canvas);
    canvas.SetPen({6, PenStyle::Solid});
    for (const auto& c : stretches) {
        const int xs = x + w * c.start;
        const int xe = x + w * c.end;
        // y is the top of the text: with y -1000 and h 200 the strokes reach down to -1160.
        const int yb = static_cast<int>(y - h + 0.2 * h);
        canvas.Line(static_cast<int>(xs + 0.2 * w), yb, xe, y);
        canvas.Line(xs, y, xe, yb);
    }
}

double PrintCharWidth(const ICanvas& canvas)
{
    const double cw = canvas.TextWidth(std::string(100, '=')) / 100.0;
    // A canvas that measures no width for the sample falls back on the font's average width.
    return cw != 0 ? cw : canvas.Metrics().aveCharWidth;
}

void DrawPageBody(PageJob& job, ICanvas& canvas, int first, int end)
{
    const PageSettings& ps = job.settings;
    const TextMetrics tm = canvas.Metrics();
    const double cw = PrintCharWidth(canvas);
    std::vector<CrossOut> stretches;
    for (int v = first; v < end && v < job.LineCount(); ++v) {
        const std::string& line = job.lines[static_cast<size_t>(v)];
        // Takes no row: the cursor stays where it is, unlike for "{v}" below.
        if (EqualsNoCase(line, "{q}"))
            continue;
        if (EqualsNoCase(line, "{v}")) {
            // A copy, because DrawReportGrid moves its right edge and the job's own value is to
            // stay.
            int right = job.GridRight;
            const double limit = std::min<double>(job.Right, job.CursorX + 1 + job.WidestLine * tm.aveCharWidth);
            DrawReportGrid(job, canvas, job.CursorX, right, job.GridTop, job.CursorY, cw, limit);
            job.CursorY -= job.LineHeight;
            continue;
        }
        const size_t blanks = line.find_first_not_of(' ');
        std::string kept;
        if (blanks != std::string::npos && blanks > 0) {
            // Leading blanks become an offset instead of text: 5 blanks at width 108.5 move the
            // start 542 twips right. The stretches then count from the first drawn character, so
            // the strokes use the same x.
            const std::string text = StripCrossOutMarks(std::string_view(line).substr(blanks), stretches);
            const int x = job.CursorX + static_cast<int>(static_cast<double>(blanks) * cw);
            canvas.Text(x, job.CursorY, text);
            DrawCrossOuts(canvas, x, job.CursorY, static_cast<int>(cw), tm.height, stretches);
            // The line with its blanks, which the continuation test below looks for.
            kept = line;
        } else {
            kept = StripCrossOutMarks(line, stretches);
            canvas.Text(job.CursorX, job.CursorY, kept);
            DrawCrossOuts(canvas, job.CursorX, job.CursorY, static_cast<int>(cw), tm.height, stretches);
        }
        // Continuation lines start with five blanks and get no rule above them.
        const bool continuation = kept.size() >= 5 && kept.compare(0, 5, "     ") == 0;
        // Recorded before the cursor is lowered, so the rule runs along the top of this line.
        if (ps.HorizontalDots && ps.Format != 1 && !(ps.Format == 0 && ps.Option1) && !continuation)
            job.Separators.push_back(job.CursorY);
        job.CursorY -= job.LineHeight;
        // The cursor is now at the foot of the line; the box rises from there by the text height,
        // from the first 'r' to the end of the line.
        if (ps.DualBracket && v >= job.ColumnHeaderLine && !kept.empty()) {
            const size_t p = kept.find('r');
            if (p != std::string::npos) {
                const int x1 = job.CursorX + static_cast<int>(p) * tm.aveCharWidth;
                const int x2 = job.CursorX + static_cast<int>(kept.size()) * tm.aveCharWidth;
                const int y0 = job.CursorY;
                canvas.Line(x1, y0, x2, y0);
                canvas.Line(x1, y0, x1, y0 + tm.height);
                canvas.Line(x1, y0 + tm.height, x2, y0 + tm.height);
                canvas.Line(x2, y0 + tm.height, x2, y0);
            }
        }
        // Also after the step down: the grid top and the heading rule lie just under the '-' and
        // '=' lines.
        if (ps.SinglePageGrid || ps.HasColumnStops) {
            job.WidestLine = std::max(job.WidestLine, static_cast<int>(kept.size()));
            if (!kept.empty() && kept[0] == '-')
                job.GridTop = job.CursorY;
            if (!kept.empty() && kept[0] == '=')
                job.HeaderRuleY = job.CursorY;
        }
    }
}

int DrawReportGrid(PageJob& job, ICanvas& canvas, int left, int& right, int top, int bottom,
                   double charWidth, double limit)
{
    // When both kinds of rules are set, the column stops are drawn last and decide where the frame
    // ends.
    const PageSettings& ps = job.settings;
    CCanvasState keep(canvas);
    if (ps.SinglePageGrid && limit >= left) {
        // From left 270 with width 108 and limit 11520 the rules fall at 270, 3402, 6534 and 9666,
        // and right becomes 9666.
        for (double x = left; x <= limit; x += 29 * charWidth) {
            const int xi = static_cast<int>(x);
            canvas.Line(xi, top, xi, bottom);
            right = xi;
            // With no width x would never pass the limit, so one rule is drawn and the loop ends.
            if (charWidth <= 0)
                break;
        }
    }
    if (ps.HasColumnStops) {
        canvas.SetPen({6, PenStyle::Dash});
        // The raises add up: a registration list of a moguls event ends 8 text heights higher,
        // another registration list 5.
        if (job.PageInSet == job.PageCount) {
            const int h = canvas.Metrics().height;
            bottom += h;
            if (ps.MogulsEvent)
                bottom += 2 * h;
            if (ps.Format == 0)
                bottom += 4 * h;
            if (ps.MogulsEvent && ps.Format == 0)
                bottom += h;
        }
        for (size_t i = 0; i < ps.ColumnStops.size(); ++i) {
            double x = left + ps.ColumnStops[i] * charWidth;
            if (i > 0)
                x += charWidth / 4;
            const int xi = static_cast<int>(x);
            canvas.Line(xi, top, xi, bottom);
            right = xi;
        }
    }
    // The frame comes last, when right and bottom have their final values.
    if (ps.SinglePageGrid || ps.HasColumnStops) {
        canvas.SetPen({30, PenStyle::Solid});
        canvas.Line(left, top, right, top);
        canvas.Line(left, bottom, right, bottom);
        canvas.Line(left, job.HeaderRuleY, right, job.HeaderRuleY);
        canvas.Line(left, top, left, bottom);
        canvas.Line(right, top, right, bottom);
    }
    return bottom;
}

void DrawSeparatorLines(PageJob& job, ICanvas& canvas, int left, int right, int bottom)
{
    // The list is only read here and DrawPageBody only appends to it, so each page must start with
    // an empty one.
    if (job.Separators.empty())
        return;
    CCanvasState keep(canvas);
    canvas.SetPen({6, PenStyle::Dot});
    for (int y : job.Separators)
        if (y > bottom && y <= job.HeaderRuleY)
            canvas.Line(left, y, right, y);
}
