/*
 * Draws what surrounds the report lines on a page and moves the job's cursor to where the body may
 * begin. On page 1 DrawPageHeader goes down through title, heading lines and the two-column
 * officials block, and leaves the cursor under the longer column. Later pages get only the bottom
 * logo from it and their headings from DrawRunningHeader. OfficialsBlockDrop repeats the header's
 * cursor arithmetic without drawing, so the two must change together. Positions are twips with y
 * growing upward, hence lower means smaller throughout.
 */
#include "reports/PageFurniture.h"

#include "platform/Operator.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Half of the default page width of 11520 twips; titles are centred here even if the job's Right
// differs.
constexpr int kTitleCentre = 5760;
constexpr int kRightColumn = 7200;
// Space kept between a logo and text printed beside it.
constexpr int kLogoClearance = 60;

// The same condition under which PageBottom raises the page end, so that footer and body make room
// for the logo together.
bool BottomLogoDrawn(const PageJob& job)
{
    const PageSettings& ps = job.settings;
    return !ps.Draft && ps.ShowLogos && ps.HasBottomLogo && job.logos[static_cast<int>(LogoSlot::Bottom)].ready;
}

// Title and headings scale with the print font: at pitch 9.5 the heights are -345 and -207.
FontSpec TitleFont(double pitch) { return {"Times New Roman", static_cast<int>(pitch / 11 * -400), 700}; }
FontSpec HeadingFont(double pitch) { return {"Times New Roman", static_cast<int>(pitch / 11 * -240), 700}; }

// The y the text beside the side logos must stay under: below the lower of
// the logos drawn, 0 when none is.
int UnderSideLogos(const PageJob& job)
{
    if (!job.settings.ShowLogos)
        return 0;
    int lowest = 0;
    for (LogoSlot slot : {LogoSlot::Left, LogoSlot::Right}) {
        const PreparedLogo& logo = job.logos[static_cast<int>(slot)];
        if (logo.ready && logo.height > 0)
            lowest = std::min(lowest, -50 - logo.height - kLogoClearance);
    }
    return lowest;
}

// The first report line of page 1's body: the heading lines 1 to 4 stop at
// the first line that begins with '-'.
int FirstBodyLine(const PageJob& job)
{
    // Without a '-' line the result is 5. Lines past the end of a short report read as empty and
    // count as heading lines.
    int k = 1;
    for (; k <= 4; ++k) {
        const std::string& line = job.GetReportLine(k);
        if (!line.empty() && line[0] == '-')
            break;
    }
    return k;
}

void Centred(ICanvas& canvas, int y, const std::string& text)
{
    canvas.Text(kTitleCentre - canvas.TextWidth(text) / 2, y, text);
}

void DrawLogo(const PageJob& job, ICanvas& canvas, LogoSlot slot, int x, int y)
{
    const PreparedLogo& logo = job.logos[static_cast<int>(slot)];
    if (logo.ready)
        canvas.Logo(slot, x, y, logo.width, logo.height);
}

void DrawBottomLogo(const PageJob& job, ICanvas& canvas)
{
    const PreparedLogo& logo = job.logos[static_cast<int>(LogoSlot::Bottom)];
    if (!logo.ready)
        return;
    // The y is the logo's top: with Bottom -14400 and height 720 it is -13630, and the picture
    // ends 50 above the page's edge. PageBottom and the footer use the same sum.
    const int x = (job.Right - logo.width - 0) / 2 - 50;
    const int y = job.Bottom + logo.height + 50;
    canvas.Logo(LogoSlot::Bottom, x, y, logo.width, logo.height);
}

// A line of the right column cut into lines that each fit the room: after
// a comma where one serves, else at a blank. The French pace line ran past
// the page's right margin. A word longer than the room stays whole.
std::vector<std::string> WrapToRoom(const ICanvas& canvas, const std::string& text, int room)
{
    std::vector<std::string> out;
    std::string rest = text;
    while (canvas.TextWidth(rest) > room) {
        size_t cut = std::string::npos;
        // Commas are tried over the whole text before any blank, so a pace line breaks between its
        // two values even where a later blank would fit more.
        for (const char* at : {", ", " "}) {
            const size_t keep = at[0] == ',' ? 1 : 0;
            // Searches from the right for the longest piece that fits. Position 0 is refused,
            // since a cut there would take nothing off and p - 1 would wrap around.
            for (size_t p = rest.rfind(at); p != std::string::npos && p > 0; p = rest.rfind(at, p - 1)) {
                if (canvas.TextWidth(rest.substr(0, p + keep)) <= room) {
                    cut = p + keep;
                    break;
                }
            }
            if (cut != std::string::npos)
                break;
        }
        // No cut fits, so what is left goes out in one piece; without this the loop would not end.
        if (cut == std::string::npos || cut == 0)
            break;
        out.push_back(rest.substr(0, cut));
        const size_t next = rest.find_first_not_of(' ', cut);
        rest = next == std::string::npos ? std::string() : rest.substr(next);
    }
    // An empty text still gives one empty line, which takes up a row of the column.
    if (!rest.empty() || out.empty())
        out.push_back(rest);
    return out;
}

} // namespace

bool DrawsOfficialsBlock(const PageSettings& ps)
{
    return !ps.Draft && (ps.Format == 0 || ps.Format == 3 || ps.Format == 5);
}

std::optional<PreparedLogo> SideLogoSize(int w, int h, int scalePercent)
{
    if (w <= 0 || h <= 0)
        return std::nullopt;
    // 3168 twips are 2.2 inches. A 400 x 300 image at 50 percent gets L 1584 and becomes 1584 x
    // 1188; a square one gets L on both sides.
    const int L = scalePercent * 3168 / 100;
    PreparedLogo p{true, 0, 0};
    if (w > h) {
        p.width = L;
        // Multiplied in 64 bits, as the pixels of a large image times L can overflow an int.
        p.height = static_cast<int>(static_cast<long long>(h) * L / w);
    } else {
        p.height = L;
        p.width = static_cast<int>(static_cast<long long>(L) * w / h);
    }
    return p;
}

std::optional<PreparedLogo> BottomLogoSize(int w, int h)
{
    if (w <= 0 || h <= 0)
        return std::nullopt;
    PreparedLogo p{true, static_cast<int>(720LL * w / h), 720};
    if (p.width > 11520) {
        const int computed = p.width;
        p.width = 11520;
        // 8294400 is 11520 x 720, so the shape is kept: 2000 x 100 pixels would be 14400 wide and
        // become 11520 x 576.
        p.height = 8294400 / computed;
    }
    return p;
}

std::vector<std::string> SignatureLines(int language)
{
    static const char* const kTitles[2][3] = {
        {"Head Judge", "Chief of Scoring", "T.D."},
        {"Juge en Chef", "Chef de Compilation", "D.T."},
    };
    // Any language other than 1 gets the English titles.
    const int l = language == 1 ? 1 : 0;
    std::vector<std::string> out;
    for (const char* t : kTitles[l])
        out.push_back(std::string(t) + "_____________");
    return out;
}

int OfficialsBlockDrop(const PageJob& job, ICanvas& canvas)
{
    const PageSettings& ps = job.settings;
    const int under = UnderSideLogos(job);
    if (!DrawsOfficialsBlock(ps) || under == 0)
        return 0;
    CCanvasState keep(canvas);
    // The cursor's starting y in a new job, lowered as DrawPageHeader lowers it, with the same
    // fonts selected for measuring.
    int y = -1080;
    canvas.SetFont(TitleFont(ps.Pitch));
    if (!ps.MeetTitle.empty())
        y -= canvas.Metrics().LineHeight();
    canvas.SetFont(HeadingFont(ps.Pitch));
    y -= (FirstBodyLine(job) - 1) * canvas.Metrics().LineHeight();
    // With a title line of 400 and two heading lines of 240 the block would start at -1960; side
    // logos reaching to -3278 push it down by 1318.
    return std::max(0, y - under);
}

int DrawPageHeader(PageJob& job, ICanvas& canvas)
{
    const PageSettings& ps = job.settings;
    if (ps.Draft)
        return 0;
    if (job.PageInSet > 1) {
        if (ps.ShowLogos && ps.HasBottomLogo)
            DrawBottomLogo(job, canvas);
        return 0;
    }
    CCanvasState keep(canvas);
    canvas.SetFont(TitleFont(ps.Pitch));
    const int T = canvas.Metrics().LineHeight();
    if (ps.ShowLogos) {
        DrawLogo(job, canvas, LogoSlot::Left, 50, -50);
        DrawLogo(job, canvas, LogoSlot::Right, job.Right - job.logos[1].width, -50);
        if (ps.HasBottomLogo)
            DrawBottomLogo(job, canvas);
    }
    if (!ps.MeetTitle.empty()) {
        Centred(canvas, job.CursorY, job.GetReportLine(0));
        job.CursorY -= T;
    }
    canvas.SetFont(HeadingFont(ps.Pitch));
    const int H = canvas.Metrics().LineHeight();
    // Must stop where FirstBodyLine stops: k is both the first body line returned and the count
    // behind OfficialsBlockDrop.
    int k = 1;
    for (; k <= 4; ++k) {
        const std::string& line = job.GetReportLine(k);
        if (!line.empty() && line[0] == '-')
            break;
        Centred(canvas, job.CursorY, line);
        job.CursorY -= H;
    }
    if (DrawsOfficialsBlock(ps)) {
        // Under the side logos, never over them: a logo of the usual size
        // reaches below the heading lines, and the officials' names were
        // printed across its picture.
        if (const int under = UnderSideLogos(job); under != 0)
            job.CursorY = std::min(job.CursorY, under);
        // Both columns start at this height; the left one is drawn first and its end kept in yl.
        const int y0 = job.CursorY;
        for (const auto& line : job.header.left) {
            canvas.Text(job.CursorX, job.CursorY, line);
            job.CursorY -= H;
        }
        const int yl = job.CursorY;
        job.CursorY = y0;
        std::vector<std::string> right = job.header.site;
        // The pace line goes between course values and statistics, and only for formats 3 and 5,
        // so a registration list leaves it out.
        if (!job.header.pace.empty() && (ps.Format == 3 || ps.Format == 5))
            right.push_back(job.header.pace);
        right.insert(right.end(), job.header.right.begin(), job.header.right.end());
        for (const auto& s : SignatureLines(ps.Language))
            right.push_back(s);
        // The column ends as far inside the page's right edge as the left
        // column starts inside its left edge.
        const int room = job.Right - job.CursorX - kRightColumn;
        // Measured with the heading font still selected, the one the pieces are drawn in. With
        // Right 11520 and the cursor at 270 the room is 4050 twips.
        for (const auto& line : right)
            for (const auto& piece : WrapToRoom(canvas, line, room)) {
                canvas.Text(kRightColumn, job.CursorY, piece);
                job.CursorY -= H;
            }
        job.CursorX = 270;
        // The lower end of the two columns, so the body clears both.
        job.CursorY = std::min(yl, job.CursorY);
    }
    return k;
}

void DrawRunningHeader(const PageJob& job, ICanvas& canvas)
{
    if (job.PageInSet < 2)
        return;
    // Without a '-' line nothing is drawn, not even the print title.
    const int a = job.FindReportLine('-');
    if (a < 0)
        return;
    // The three lines sit at 0, -1 and -2 line heights and the title at -3. Indexes past the
    // report give empty text, so a short report needs no check.
    for (int i = 1; i <= 3; ++i)
        canvas.Text(720, -(i - 1) * job.LineHeight, job.GetReportLine(a + i));
    canvas.Text(720, -3 * job.LineHeight, job.settings.Title);
}

std::string FooterFileText(int language, const std::string& fileTitle)
{
    return FormatC(language == 1 ? "Nom de fichier: %s" : "Filename: %s", fileTitle.c_str());
}

std::string FooterPageText(int page)
{
    return FormatC("Page %d", page);
}

std::string FooterVersionText(int meetRand)
{
    // A draw number of 5 gives "Qv 27.01, Rand=5".
    return FormatC("Qv %02u.%02u, Rand=%i", 27u, 1u, meetRand);
}

void DrawPageFooter(const PageJob& job, ICanvas& canvas)
{
    int y = -job.FooterOffset;
    if (BottomLogoDrawn(job)) {
        // Above the bottom logo: with a small bottom margin the footer line
        // fell across its picture.
        const int logoTop = job.Bottom + job.logos[static_cast<int>(LogoSlot::Bottom)].height + 50;
        // y is the top of the footer text, so its height is added: with the logo's top at -13630
        // and text 200 high the footer goes no lower than -13370.
        y = std::max(y, logoTop + kLogoClearance + canvas.Metrics().height);
    }
    canvas.Text(200, y, FooterFileText(job.settings.Language, job.settings.FileTitle));
    const std::string page = FooterPageText(job.PageInSet);
    // Ends the page number at 11520 whatever its digits; the version text below starts halfway to
    // it.
    const int P = 11520 - canvas.TextWidth(page);
    canvas.Text(P, y, page);
    if (job.settings.DualBracket)
        canvas.Text(P - P / 2, y, FooterVersionText(job.settings.MeetRand));
}
