#include "reports/ReportPages.h"

#include "meet/Quorvia.h"
#include "platform/Operator.h"
#include "reports/FontFitting.h"
#include "reports/PageBody.h"
#include "reports/PageFurniture.h"

#include <algorithm>

int LinesPerPage = 48;

int HeaderLineCountOf(const MeetEvent& event)
{
    int left = 0;
    for (int p = 0; p <= 10; ++p)
        if (!event.Officials[static_cast<size_t>(p)].empty())
            ++left;
    int right = 2;
    for (const auto& v : event.SiteValues)
        if (!v.empty())
            ++right;
    for (int i = 0; i < 15; ++i) {
        const DiyStat& s = event.DiyStats[static_cast<size_t>(i)];
        if (s.Name.empty() && s.Value.empty())
            break;
        ++(s.Left ? left : right);
    }
    return std::max(left, right);
}

void PreparePageJob(PageJob& job, int headerLineCount)
{
    job.HeaderLineCount = job.settings.Draft ? 0 : headerLineCount;
    job.PageCount = job.settings.SinglePage
        ? 1 : (job.LineCount() + job.HeaderLineCount) / std::max(1, LinesPerPage) + 1;
    job.ColumnHeaderLine = job.FindReportLine('=');
    job.FitPending = true;
}

bool FitPageJob(PageJob& job, ICanvas& canvas)
{
    if (!job.FitPending)
        return true;
    job.FitPending = false;
    PageSettings& ps = job.settings;
    if (job.DualLayout) {
        // The layout dialog numbered the pages; the heading's size is the
        // print font's.
        ps.Pitch = job.dualEntries[0].FontSize > 0 ? job.dualEntries[0].FontSize : 9.5;
        job.PageCount = std::max(1, job.PageCount);
        return true;
    }
    const int bottom = PageBottom(job);
    if (ps.FontMode == 0 && ps.Format != 10)
        ps.Pitch = ps.SinglePage ? FitSinglePageFontSize(job, canvas) : FitPrintFontSize(job, canvas);

    const FontSpec previous = canvas.Font();
    canvas.SetFont(PrintFont(ps.Pitch));
    job.LineHeight = canvas.Metrics().LineHeight();
    canvas.SetFont(previous);
    LinesPerPage = LinesPerPageFor(bottom, job.LineHeight);
    if (LinesPerPage < 1) {
        // A bottom margin can leave no room for a line; every page count
        // below divides by the lines per page.
        AskText(job.settings.Language == 1
                    ? "La marge du bas ne laisse de place pour aucune ligne sur la page."
                    : "The bottom margin leaves no room for a line on the page.",
                Buttons::Ok, PromptIcon::Warning);
        LinesPerPage = 48;
        return false;
    }
    if (ps.SinglePage) {
        ps.SinglePage = false;
        FoldReportIntoColumns(job.lines, LinesPerPage - job.HeaderLineCount, job.ColumnHeaderLine);
        job.PageCount = 1;
    } else {
        job.PageCount = (job.LineCount() - 1 + job.HeaderLineCount) / LinesPerPage + 1;
    }
    job.PageCount = std::max(1, job.PageCount);
    return true;
}

PageLines PageLineRange(int page, int linesPerPage, int headerLineCount, int firstBodyLine)
{
    const int F = (page - 1) * linesPerPage;
    const int E = F + linesPerPage;
    PageLines r;
    r.first = page == 1 ? F + firstBodyLine : F + firstBodyLine - headerLineCount;
    r.end = E - headerLineCount;
    return r;
}

void DrawReportPage(PageJob& job, ICanvas& canvas, int page)
{
    FitPageJob(job, canvas);
    const PageSettings& ps = job.settings;
    job.CursorX = 270;
    job.CursorY = -1080;
    const int B = PageBottom(job);
    job.Separators.clear();

    CCanvasState keep(canvas);
    canvas.SetFont(PrintFont(ps.Pitch));
    const TextMetrics tm = canvas.Metrics();
    job.LineHeight = tm.LineHeight();
    const double cw = PrintCharWidth(canvas);
    const int lpp = std::max(1, LinesPerPageFor(B, job.LineHeight));
    LinesPerPage = lpp;

    job.PageInSet = (page - 1) % std::max(1, job.PageCount) + 1;
    job.FooterOffset = -360 - B;

    if (job.DualLayout) {
        DrawPageHeader(job, canvas);
        DualDrawing& d = job.dual;
        d.lines = &job.lines;
        d.entries = &job.dualEntries;
        d.columnHeaderLine = job.ColumnHeaderLine;
        d.right = job.Right;
        d.footerOffset = job.FooterOffset;
        d.x = job.CursorX;
        d.y = job.CursorY;
        DrawDualPage(d, canvas, job.PageInSet);
        canvas.SetFont(PrintFont(ps.Pitch));
        DrawPageFooter(job, canvas);
        return;
    }

    const int R = DrawPageHeader(job, canvas);
    const PageLines range = PageLineRange(job.PageInSet, lpp, job.HeaderLineCount, R);

    DrawRunningHeader(job, canvas);
    job.WidestLine = 1;
    job.GridRight = 0;
    job.GridTop = job.CursorY;
    job.HeaderRuleY = 0;
    if (job.PageInSet > 1 && job.ColumnHeaderLine > 0) {
        if (ps.HeaderCaptionLine) {
            canvas.Text(job.CursorX, job.CursorY, job.GetReportLine(job.ColumnHeaderLine - 2));
            job.CursorY -= job.LineHeight;
        }
        for (int i = job.ColumnHeaderLine - 1; i <= job.ColumnHeaderLine; ++i) {
            canvas.Text(job.CursorX, job.CursorY, job.GetReportLine(i));
            job.CursorY -= job.LineHeight;
        }
        job.HeaderRuleY = job.CursorY;
    }
    DrawPageBody(job, canvas, range.first, range.end);

    const double limit = std::min<double>(job.Right, job.CursorX + 1 + job.WidestLine * tm.aveCharWidth);
    const int G = DrawReportGrid(job, canvas, job.CursorX, job.GridRight, job.GridTop, job.CursorY, cw, limit);
    DrawSeparatorLines(job, canvas, job.CursorX, job.GridRight, G);
    DrawPageFooter(job, canvas);
}
