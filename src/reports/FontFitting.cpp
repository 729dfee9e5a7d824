#include "reports/FontFitting.h"

#include "platform/Operator.h"
#include "reports/PageBody.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Pitches are compared and stepped in whole tenths: repeated subtraction of
// 0.1 drifts, and the sizes the wizard offers are tenths.
int Tenths(double pitch)
{
    return static_cast<int>(std::floor(pitch * 10 + 0.5));
}

constexpr int kSmallestTenths = 40;

// The page count of n lines at p lines a page; a page with no room for a
// line can never hold the report.
int PagesFor(int n, int p)
{
    if (p <= 0)
        return std::numeric_limits<int>::max();
    return (n - 1) / p + 1;
}

} // namespace

bool WidestLineFits(const PageJob& job, ICanvas& canvas, int characters, double pitch)
{
    if (characters <= 0)
        return true;
    // A screen rounds each character to whole pixels, up or down, where a
    // printer draws the font's own width: the font is measured at a hundred
    // times the pitch, where a pixel is a hundredth of that error.
    const FontSpec previous = canvas.Font();
    canvas.SetFont(PrintFont(pitch * 100));
    const double width = characters * PrintCharWidth(canvas) / 100;
    canvas.SetFont(previous);
    return kBodyLeft + width <= job.Right - kRightSlack;
}

TextMetrics MeasurePrintFont(ICanvas& canvas, double pitch)
{
    const FontSpec previous = canvas.Font();
    canvas.SetFont(MeasuringFont(pitch));
    TextMetrics m = canvas.Metrics();
    m.height = m.LineHeight();
    m.externalLeading = 0;
    canvas.SetFont(previous);
    return m;
}

double FitPrintFontSize(const PageJob& job, ICanvas& canvas)
{
    const int bottom = PageBottom(job);
    double R = 9.5;
    const TextMetrics at95 = MeasurePrintFont(canvas, 9.5);

    const int n0 = job.LineCount();
    size_t M = 0;
    for (int i = 0; i < n0 - 2; ++i)
        M = std::max(M, job.lines[static_cast<size_t>(i)].size());
    const int K = at95.aveCharWidth > 0 ? job.Right / at95.aveCharWidth : 0;
    if (K - 3 > 0 && static_cast<int>(M) > K - 3)
        R = std::floor(9.5 / (static_cast<double>(M) / (K - 3)) * 10) / 10;
    else if (K - 3 <= 0 && M > 0)
        R = kSmallestPitch;
    R = std::max(R, kSmallestPitch);
    // That estimate rests on one character's average width, which a screen
    // gives in whole pixels: the widest sheet ran past the page's right edge.
    // The widest line itself, at the size the pages draw, must end inside.
    // The search starts a little above the estimate, which a rounded
    // character width may also have put too low.
    int r = R < 9.5 ? std::min(95, Tenths(R) + 5) : 95;
    while (r > kSmallestTenths && !WidestLineFits(job, canvas, static_cast<int>(M), r / 10.0))
        --r;
    R = r / 10.0;

    // The page count and the search for a page saved start from the size
    // the width allows, not from 9.5: the operator was asked to go "from 22
    // to 15 pages by changing from 6.30 to 6.30 pitch".
    TextMetrics prev = MeasurePrintFont(canvas, R);
    const int P = LinesPerPageFor(bottom, prev.height);
    const int N = n0 + job.HeaderLineCount;
    if (P <= 0 || N <= 0)
        return R;
    const int pages = PagesFor(N, P);
    if (pages < 1)
        return R;
    const double f = static_cast<double>(N - N % P) / N;
    if (f < 0.75 || f >= 1.0)
        return R;

    int a = std::min(Tenths(f * R + 0.3), Tenths(R));
    int Q = pages + 1;
    while (a >= kSmallestTenths) {
        const TextMetrics m = MeasurePrintFont(canvas, a / 10.0);
        if (m.aveCharWidth != prev.aveCharWidth || m.height != prev.height) {
            Q = PagesFor(N, LinesPerPageFor(bottom, m.height));
            prev = m;
        }
        --a;
        if (Q < pages)
            break;
    }
    if (Q >= pages)
        return R;       // no size above the smallest saves the page
    const double F = (a + 1) / 10.0;
    // Asked only when a change is proposed.
    if (Tenths(F) == Tenths(R) || Tenths(F) == Tenths(job.settings.Pitch) || Tenths(F) == 95)
        return F;
    return AskIdf(297, Buttons::YesNo, pages, Q, R, F) == Answer::Yes ? F : R;
}

double FitSinglePageFontSize(const PageJob& job, ICanvas& canvas)
{
    const int n0 = job.LineCount();
    if (n0 < 100 && Tenths(job.settings.Pitch) == 95)
        return 9.5;
    const int bottom = PageBottom(job);
    const int m = job.ColumnHeaderLine + 1;
    const double V = job.Right - 270;
    double U = V + 1;
    int a = 95;
    TextMetrics prev{-1, 0, -1};
    while (U >= V && a >= kSmallestTenths) {
        const TextMetrics t = MeasurePrintFont(canvas, a / 10.0);
        if (t.aveCharWidth != prev.aveCharWidth || t.height != prev.height) {
            const int rows = LinesPerPageFor(bottom, t.height) - job.HeaderLineCount - m;
            if (rows > 0) {
                const int columns = 1 + (n0 - m - 3) / rows;
                U = 29.0 * columns * t.aveCharWidth;
            } else {
                U = std::numeric_limits<double>::infinity();
            }
            prev = t;
        }
        --a;
    }
    const double F = (a + 1) / 10.0;
    if (Tenths(F) == Tenths(job.settings.Pitch) || Tenths(F) == 95 || job.settings.FastPrint)
        return F;
    return AskIdf(298, Buttons::YesNo, 9.5, F) == Answer::Yes ? F : 9.5;
}

void FoldReportIntoColumns(std::vector<std::string>& lines, int rows, int headings)
{
    const int g = headings;
    if (g < 1 || g >= static_cast<int>(lines.size()))
        return;
    const std::string H = lines[static_cast<size_t>(g - 1)];
    const std::string E = lines[static_cast<size_t>(g)];
    if (rows - (g + 1) < 5)
        return;
    const int count = static_cast<int>(lines.size());
    int X = std::min(rows, count) - 1;
    if (count > rows) {
        lines[static_cast<size_t>(g - 1)] += H;
        lines[static_cast<size_t>(g)] += E;
        int t = g + 1;
        for (int j = rows; j < count; ++j) {
            const std::string line = lines[static_cast<size_t>(j)];
            if (line.empty())
                continue;
            if (t >= rows) {
                t = g + 1;
                lines[static_cast<size_t>(g - 1)] += H;
                lines[static_cast<size_t>(g)] += E;
            }
            lines[static_cast<size_t>(t)] += line;
            X = std::max(X, t);
            ++t;
        }
    }
    lines.resize(static_cast<size_t>(X + 1));
}
