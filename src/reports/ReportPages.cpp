/*
 * Turns finished report lines and the print settings into a page job and draws its pages on a
 * canvas. BuildPageJob copies what the pages need and ends in PreparePageJob, which can only
 * estimate the page count because no device is known yet. The first page drawn then runs
 * FitPageJob, which for an ordinary report measures the font on that canvas and settles line
 * height, header room and page count. DrawReportPage passes positions from step to step through
 * fields of the job, so the order of its steps matters. LinesPerPage is shared between jobs: one
 * job's layout feeds the next one's estimate.
 */
#include "reports/ReportPages.h"

#include "meet/DualOrder.h"
#include "meet/Quorvia.h"
#include "platform/Operator.h"
#include "reports/FontFitting.h"
#include "reports/PageBody.h"
#include "reports/EventHeaderLines.h"
#include "reports/PageFurniture.h"
#include "reports/PrintSettings.h"
#include "reports/ReportLines.h"

#include <algorithm>

int LinesPerPage = 48;

// Left and right are counted apart and the longer column sets the room. Four officials, three site
// values and two statistics on the left give left 6 and right 5, hence 6 lines.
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
        // The first slot with neither name nor value ends the statistics; slots filled after it
        // are not counted.
        if (s.Name.empty() && s.Value.empty())
            break;
        ++(s.Left ? left : right);
    }
    return std::max(left, right);
}

void PreparePageJob(PageJob& job, int headerLineCount)
{
    // Only the pages that draw the officials block keep room for it: a
    // summary's first page was left with that room empty.
    job.HeaderLineCount = DrawsOfficialsBlock(job.settings) ? headerLineCount : 0;
    // Uses the lines per page of an earlier layout and may come out one page high: 96 lines
    // without header room at 48 a page give 96 / 48 + 1 = 3, where FitPageJob gives 2.
    job.PageCount = job.settings.SinglePage
        ? 1 : (job.LineCount() + job.HeaderLineCount) / std::max(1, LinesPerPage) + 1;
    job.ColumnHeaderLine = job.FindReportLine('=');
    job.FitPending = true;
}

bool FitPageJob(PageJob& job, ICanvas& canvas)
{
    if (!job.FitPending)
        return true;
    // Cleared before the work, so the fitting and its message come once per preparation; later
    // calls return true at once, also after one that returned false.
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
    // The fitting reads SinglePage, so it has to come before the folding below, which clears the
    // flag. A FontMode other than 0, or format 10, keeps the pitch from the settings.
    if (ps.FontMode == 0 && ps.Format != 10)
        ps.Pitch = ps.SinglePage ? FitSinglePageFontSize(job, canvas) : FitPrintFontSize(job, canvas);

    const FontSpec previous = canvas.Font();
    canvas.SetFont(PrintFont(ps.Pitch));
    job.LineHeight = canvas.Metrics().LineHeight();
    canvas.SetFont(previous);
    // The officials block placed under the side logos takes the room of
    // more lines on page 1 than its own.
    if (const int drop = OfficialsBlockDrop(job, canvas); drop > 0 && job.LineHeight > 0)
        job.HeaderLineCount += (drop + job.LineHeight - 1) / job.LineHeight;
    // The header room is not taken off here; the folding and the page count below each allow for
    // it.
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
        // Taking one off before dividing keeps an exactly full last page from adding an empty one:
        // without header room, 96 lines at 48 a page give 95 / 48 + 1 = 2, and 97 give 3.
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
    // Y falls towards the foot of the page: the cursor starts at -1080 and loses LineHeight with
    // each heading line.
    job.CursorX = 270;
    job.CursorY = -1080;
    const int B = PageBottom(job);
    job.Separators.clear();

    CCanvasState keep(canvas);
    canvas.SetFont(PrintFont(ps.Pitch));
    const TextMetrics tm = canvas.Metrics();
    // The line height the job was laid out with: measured again on each
    // device (the preview's screen, the printer), the lines of a page and
    // the page count came out differently for the preview and the print.
    if (job.LineHeight <= 0)
        job.LineHeight = tm.LineHeight();
    const double cw = PrintCharWidth(canvas);
    const int lpp = std::max(1, LinesPerPageFor(B, job.LineHeight));
    LinesPerPage = lpp;

    // Page numbers beyond the count wrap round: with 3 pages, page 4 is drawn as page 1 again and
    // page 6 as page 3.
    job.PageInSet = (page - 1) % std::max(1, job.PageCount) + 1;
    job.FooterOffset = -360 - B;

    if (job.DualLayout) {
        DrawPageHeader(job, canvas);
        // The drawing holds pointers into this job, so they are set again for each page drawn.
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
    // These extents start afresh before the body and are read after it to bound the grid.
    job.WidestLine = 1;
    job.GridRight = 0;
    job.GridTop = job.CursorY;
    job.HeaderRuleY = 0;
    // Pages after the first repeat the line at ColumnHeaderLine and the one above it, so the index
    // has to be above 0. HeaderRuleY marks the foot of the repeated heading and stays 0 where none
    // is repeated.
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

    // The grid is limited by the right margin or the widest line, whichever is nearer: from x 270,
    // 80 characters averaging 100 units reach 270 + 1 + 8000 = 8271.
    const double limit = std::min<double>(job.Right, job.CursorX + 1 + job.WidestLine * tm.aveCharWidth);
    const int G = DrawReportGrid(job, canvas, job.CursorX, job.GridRight, job.GridTop, job.CursorY, cw, limit);
    DrawSeparatorLines(job, canvas, job.CursorX, job.GridRight, G);
    DrawPageFooter(job, canvas);
}

bool WantsLandscape(const PrintSettings& settings)
{
    return settings.DualLayout &&
           (settings.DualPagesFemale == DualFivePagesLarge || settings.DualPagesMale == DualFivePagesLarge);
}

void BuildPageJob(PageJob& job, const PrintSettings& s, const std::string& fileTitle)
{
    // The job owns a copy of the lines, so its pages can still be drawn after the report buffer
    // has been cleared for another report.
    job.lines.clear();
    job.lines.reserve(static_cast<size_t>(ReportLineCount));
    for (int i = 0; i < ReportLineCount; ++i)
        job.lines.push_back(ReportLines[static_cast<size_t>(i)]);

    PageSettings& ps = job.settings;
    ps.Format = s.Format;
    ps.Draft = s.Draft != 0;
    ps.Pitch = s.Pitch > 0 ? s.Pitch : 9.5;
    ps.FontMode = s.FontMode;
    ps.Title = s.Title;
    ps.SinglePage = s.SinglePage != 0;
    ps.SinglePageGrid = s.SinglePageGrid != 0;
    ps.HasColumnStops = s.HasColumnStops != 0;
    ps.HorizontalDots = s.HorizontalDots != 0;
    ps.Option1 = s.Option1;
    ps.HeaderCaptionLine = s.HeaderCaptionLine;
    // A ladder printed as text boxes its rounds; one drawn is a bracket.
    ps.DualBracket = s.DualBracket != 0;
    ps.FastPrint = s.FastPrint != 0;
    ps.BottomMargin = BottomMargin;
    // The clamp keeps the copied range inside the array whatever the count holds.
    ps.ColumnStops.assign(ColumnStops.begin(), ColumnStops.begin() + std::clamp(ColumnStopCount, 0, kMaxColumnStops));
    ps.MogulsEvent = CurrentKind == KindMoguls;
    ps.Language = ReportLanguage == 1 ? 1 : 0;
    ps.FileTitle = fileTitle;
    ps.ShowLogos = ShowLogos;
    ps.MeetRand = MeetRand;
    ps.MeetTitle = MeetTitle;

    // The officials block of the event printed (formats 0, 3 and 5 draw it).
    job.header = HeaderBlock{};
    const bool event = EventCount > 0 && CurrentMeetEvent != nullptr;
    if (event && !ps.Draft) {
        // Positions 7 to 10 head the left column, before 0 to 6; empty lines are left out and take
        // no room.
        for (int p : {7, 8, 9, 10, 0, 1, 2, 3, 4, 5, 6}) {
            std::string line = OfficialLine(p);
            if (!line.empty())
                job.header.left.push_back(std::move(line));
        }
        for (int k = 0; k < 8; ++k) {
            std::string line = SiteValueLine(k);
            if (!line.empty())
                job.header.site.push_back(std::move(line));
        }
        const MeetEvent& ev = *CurrentMeetEvent;
        if (ev.Kind == KindMoguls && (ev.PaceMale != 5.0 || ev.PaceFemale != 5.0))
            job.header.pace = PaceLine();
        for (int i = 0; i < 8; ++i) {
            std::string text = DiyStatText(i);
            if (text.empty())
                break;
            (ev.DiyStats[static_cast<size_t>(i)].Left ? job.header.left : job.header.right).push_back(std::move(text));
        }
    }

    job.DualLayout = s.DualLayout != 0;
    if (job.DualLayout) {
        job.dualEntries = s.DualEntries;
        DualDrawing& d = job.dual;
        d = DualDrawing{};
        // Index 0 holds the women's figures and index 1 the men's; without a current event the
        // entrant and runoff counts are 0.
        d.sexes[0] = {s.DualRounds[0], event ? CurrentMeetEvent->DualEntrantsF : 0, event ? CurrentMeetEvent->RunoffF : 0};
        d.sexes[1] = {s.DualRounds[1], event ? CurrentMeetEvent->DualEntrantsM : 0, event ? CurrentMeetEvent->RunoffM : 0};
        d.bouts = s.DualBouts;
        d.knockout = event && CurrentMeetEvent->SubKind == SubKnockout;
        d.language = ps.Language;
        d.fontScaling = s.DualFontScaling != 0;
        d.malesFirst = MalesFirst;
    }

    // PreparePageJob sets the page count and the heading line for an ordinary report, so the dual
    // values have to be written after it or they would be lost.
    PreparePageJob(job, event ? HeaderLineCountOf(*CurrentMeetEvent) : 0);
    if (job.DualLayout) {
        job.PageCount = std::max(1, s.DualPageTotal);
        job.ColumnHeaderLine = s.ColumnHeaderLine;
    }
}
