/*
 * Lays a dual bracket page out by measuring it first and drawing it after. DrawDualPage runs the
 * page's entries through a canvas that draws nothing, derives font sizes and a column stretch from
 * the room they took, then draws on the real canvas. DrawDualBracket walks the ladder lines, has
 * ParseBracketLine take each apart and joins boxes by what it remembers per column. The passes
 * share DualDrawing, whose y falls as the page fills.
 */
#include "reports/DualBracketDrawing.h"

#include "platform/Operator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The column is the count of last-round boxes so far, so box n carries place 2n - 1, up to the
// fourth.
const char* const kPlacings[2][5] = {
    {"Zero", "1st", "3rd", "5th", "7th"},
    {"Z\xE9ro", "1er", "3\xE8me", "5\xE8me", "7\xE8me"},
};

constexpr int kColumns = 14;

// A surface that measures with the real one and draws nothing: the
// invisible pass of a page.
class CSilentCanvas final : public ICanvas {
public:
    explicit CSilentCanvas(ICanvas& real) : m_real(real) {}
    // The font goes through to the real surface, because widths and line heights come from it; the
    // pen stays here, as it changes no measure.
    void SetFont(const FontSpec& font) override { m_real.SetFont(font); }
    FontSpec Font() const override { return m_real.Font(); }
    TextMetrics Metrics() const override { return m_real.Metrics(); }
    int TextWidth(std::string_view text) const override { return m_real.TextWidth(text); }
    void Text(int, int, std::string_view) override {}
    void SetPen(const PenSpec& pen) override { m_pen = pen; }
    PenSpec Pen() const override { return m_pen; }
    void Line(int, int, int, int) override {}
    void Rectangle(int, int, int, int) override {}
    void Ellipse(int, int, int, int) override {}
    void Logo(LogoSlot, int, int, int, int) override {}
private:
    ICanvas& m_real;
    PenSpec m_pen;
};

} // namespace

// Cuts off the marks from '<' on before reading the rest, so that a colon or digit in them is not
// taken for the node's own. A line without an 'r' returns with Round -1.
BracketLine ParseBracketLine(std::string_view text)
{
    BracketLine b;
    const size_t r = text.find('r');
    if (r == std::string_view::npos)
        return b;
    std::string t(text.substr(r + 1));
    const size_t e = t.find('<');
    if (e != std::string::npos) {
        // The closing character is dropped: "<12>" gives bout "12". With "<12><5>" this leaves
        // "12><5", which the second '<', at 3, splits into bout "12" and place "5".
        b.BoutWidth = static_cast<int>(t.size()) - static_cast<int>(e) - 2;
        b.BoutText = t.substr(e + 1, static_cast<size_t>(std::max(0, b.BoutWidth)));
        t.resize(e);
        const size_t q = b.BoutText.find('<');
        if (q != std::string::npos) {
            b.BoutWidth = static_cast<int>(q) - 1;
            b.PlaceText = b.BoutText.substr(q + 1);
            b.BoutText.resize(static_cast<size_t>(std::max(0, b.BoutWidth)));
        }
        // At least 2 even for an empty mark, so a width of 0 means the line had no '<'.
        b.BoutWidth = std::max(b.BoutWidth, 2);
    }
    b.Name = t.substr(0, 39);
    b.Info = t.size() > 39 ? t.substr(39) : std::string();
    int round = 0;
    size_t digits = 0;
    while (digits < t.size() && digits < 2 && std::isdigit(static_cast<unsigned char>(t[digits]))) {
        round = round * 10 + (t[digits] - '0');
        ++digits;
    }
    b.Round = digits ? round - 1 : (t.empty() ? -1 : t[0] - '1');
    const size_t p = t.find(':');
    if (p != std::string::npos) {
        b.Info = t.substr(0, p + 1) + " " + b.Info;
        b.Name = b.Name.size() > p + 1 ? b.Name.substr(p + 1) : std::string();
    }
    if (b.Name.size() > 25)
        b.Name.resize(25);
    return b;
}

int NextLadderRound(const std::vector<std::string>& lines, int i)
{
    for (size_t j = static_cast<size_t>(std::max(i + 1, 0)); j < lines.size(); ++j)
        if (lines[j].find('r') != std::string::npos)
            return ParseBracketLine(lines[j]).Round;
    return -1;
}

void DrawDualBracket(DualDrawing& d, ICanvas& canvas, const DualPageEntry& entry, double stretch)
{
    if (entry.Page > 10 || !d.lines)
        return;
    const std::vector<std::string>& lines = *d.lines;
    const TextMetrics tm = canvas.Metrics();
    // 1.3 average character widths, in whole twips. The stretch widens boxes and columns, not the
    // text in them.
    const int W = static_cast<int>((tm.aveCharWidth * 13 / 10) * stretch);
    const int H = tm.LineHeight();
    const int FR = entry.FirstRound, LR = entry.LastRound;
    const bool sexEntry = entry.Sex == 0 || entry.Sex == 1;
    const int R = sexEntry ? d.sexes[entry.Sex].rounds : 0;
    const int N = sexEntry ? d.sexes[entry.Sex].entrants : 0;
    const int depth = sexEntry ? d.sexes[entry.Sex].runoff : 0;
    const bool wide = LR - FR >= 3;
    const int topY = wide ? d.y : 0;

    struct Box { int left = 0; int lineY = 0; bool set = false; };
    Box last[kColumns];
    // openUp[c]: the last box of column c is not yet joined to the box on its right.
    // awaitLower[c]: the box of column c has its upper feeder and waits for the lower one.
    bool openUp[kColumns] = {};
    bool awaitLower[kColumns] = {};
    int cR = 0, cR1 = 0, cR2 = 0;
    int previousRound = -1000;
    int lowest = d.y;
    const int h = d.columnHeaderLine;
    bool described = false;
    const int x = d.x;

    for (int i = entry.FirstLine; i < entry.LastLine && i < static_cast<int>(lines.size()); ++i) {
        if (i < 0)
            continue;
        const std::string& line = lines[static_cast<size_t>(i)];
        if (i <= h) {
            if (i < h - 1) {
                canvas.Text(x, d.y, line);
                lowest = std::min(lowest, d.y);
                d.y -= H;
            }
            continue;
        }
        if (!described) {
            described = true;
            if (!entry.Description.empty()) {
                const int len = static_cast<int>(entry.Description.size());
                canvas.Rectangle(x - W / 2, d.y + H / 2, x + len * W + W / 2, d.y - 3 * H / 2);
                canvas.Text(x, d.y, entry.Description);
                d.y -= H;
            }
            // Columns 0 and 1 place a box by the line above it in the same column, so both start
            // as if a line stood here.
            last[0].lineY = last[1].lineY = d.y;
        }
        BracketLine L = ParseBracketLine(line);
        if (L.Round < 0)
            continue;
        if (d.knockout && L.Info.size() > 5)
            L.Info.erase(0, 6);
        if (L.Round < FR || L.Round > LR)
            continue;
        const int col = std::min(L.Round - FR, kColumns - 2);
        // With H 200, a box at -1000 has its line at -1200 and leaves d.y at -1400. The next
        // first-column box then starts at -1500, one in a later column at -1220, just under that
        // line.
        d.y = col == 0 ? last[0].lineY - 3 * H / 2 : d.y + H - H / 10;
        // A round 2 box that comes ahead of a round 1 box: in a later column both steps add up to
        // 2 * H, level with the box before it.
        if (L.Round == 2 && previousRound != 1 && NextLadderRound(lines, i) == 1)
            d.y += H / 10 + H;
        previousRound = L.Round;
        awaitLower[col] = true;
        openUp[col] = true;
        // With no open box on its left, this one has no upper feeder here: it stacks under its own
        // column and waits for no lower one.
        if (col > 0 && !openUp[col - 1]) {
            awaitLower[col] = false;
            d.y = last[col].lineY - 3 * H / 2;
            if (col == 1)
                last[0].lineY = d.y;
        }
        // The counters number this entry's boxes of the last three rounds in ladder order. The
        // extra gaps hang on those numbers, so a change in the ladder's order moves them to other
        // boxes.
        if (L.Round >= R - 2) {
            if (L.Round == R)
                ++cR;
            else if (L.Round == R - 1)
                ++cR1;
            else if (L.Round == R - 2)
                ++cR2;
            const int gap = N >= 9 && N <= 15 ? H : 2 * H;
            if (L.Round == R - 1 && (cR1 == 3 || cR1 == 4))
                d.y -= gap;
            if (L.Round == R && cR == 2)
                d.y -= 3 * gap / 4;
            if (L.Round == R - 2 && cR2 == 5) {
                d.y -= 4 * H;
                if (LR - FR == 3)
                    d.y -= 5 * H / 2;
            }
            if (L.Round == R - 1 && cR1 == 7) {
                if (wide && R > 3) {
                    // Goes back up to the entry's start: from topY -1080 with H 200 the box lands
                    // at -1580, or at -1180 for 9 to 15 entrants.
                    d.y = topY - H / 2;
                    if (N >= 9 && N <= 15)
                        d.y += 2 * H;
                }
                d.y -= 2 * H;
            }
            if (L.Round == R - 1 && cR1 == 8)
                d.y -= 2 * H;
            if (L.Round == R && cR == 4)
                d.y -= H;
            // A first-column box whose name starts with a blank shows the row it was won in
            // instead; an empty name stays empty.
            if (L.Round == FR && cR2 <= 4 && !L.Name.empty() && L.Name[0] == ' ')
                L.Name = FormatC(d.language == 1 ? "Gagn\xE9 %d:" : "Won %d:",
                                 DualBracketRow(d.bouts, entry.Sex, L.Round, cR2, R, depth));
        }

        const int left = x + 28 * W * col;
        const int right = left + 25 * W;
        const int top = d.y;
        const int lineY = top - H;
        // The champion's box stands under the finalists, in the column
        // before its own; a quarter's last round keeps its column.
        const int shift = wide && L.Round == LR && LR == R ? 28 * W : 0;
        canvas.Text(left - shift, top, L.Name);
        d.y -= H;
        canvas.Text(left - shift, d.y, shift ? L.Info.substr(0, L.Info.find(':')) : L.Info);
        d.y -= H;
        lowest = std::min(lowest, d.y);
        canvas.Line(left - shift, lineY, right - shift, lineY);
        d.drawnRight = std::max(d.drawnRight, right + 2 * W - shift);
        if (L.Round == R && sexEntry) {
            canvas.Text(right - shift, top, kPlacings[d.language == 1][std::min(cR, 4)]);
            d.drawnRight = std::max(d.drawnRight, right + 5 * W - shift);
        }
        if (!L.PlaceText.empty()) {
            const int px = right - 4 * W - shift;
            canvas.Text(px, top + H, L.PlaceText);
            canvas.Line(px, top, px + static_cast<int>(L.PlaceText.size()) * W, top);
        }
        // Kept without the shift. The previous column's boxes end 3 * W left of this one, just
        // where a shifted box's line ends, so the joining line still meets it.
        last[col] = {left, lineY, true};

        if (col > 0 && openUp[col - 1]) {
            const int px = last[col - 1].left + 25 * W;
            canvas.Line(px, last[col - 1].lineY, px, lineY);
            canvas.Line(px, lineY, left, lineY);
        }
        // This box is the lower of a pair: it closes the join, and its own line supplies the bout
        // number for the ellipse.
        if (awaitLower[col + 1]) {
            const int X = right;
            if (last[col + 1].set) {
                canvas.Line(X, lineY, X, last[col + 1].lineY);
                canvas.Line(X, last[col + 1].lineY, last[col + 1].left, last[col + 1].lineY);
                awaitLower[col + 1] = false;
                openUp[col] = false;
            }
            if (L.BoutWidth * W > 0) {
                std::string bout = L.BoutText;
                // With a run-off the number moves by the box's count: bout 20 at the second box of
                // round R - 2 prints as 21, or as 23 at depth 8.
                if (depth != 0 && L.Round >= R - 2)
                    bout = FormatC("%d", std::atoi(bout.c_str()) + 3 + 2 * (depth == 8)
                                             - (L.Round == R - 2 ? cR2 : cR1));
                const int len = static_cast<int>(bout.size());
                canvas.Ellipse(X - W / 2, lineY + H / 4, X + std::max(2, len) * W + W / 2, lineY - 3 * H / 2);
                d.drawnRight = std::max(d.drawnRight, X + std::max(2, len) * W + W / 2);
                canvas.Text(X, lineY, bout);
            }
        }
    }
    // A box may have gone back up the page, so the end is taken from the lowest one, not from the
    // last.
    d.y = lowest - H;
}

namespace {

// Every entry's font size scaled down by m, to tenths of a point, and kept
// for the layout dialog.
void ScaleDualFonts(DualPageEntries& entries, int page, double m)
{
    for (int k = 0; k < kDualEntries; ++k) {
        DualPageEntry& e = entries[static_cast<size_t>(k)];
        // Entry 0 belongs to page 1 whatever its Page says. Truncating never rounds a size up past
        // the fit: 9.5 / 1.2 is 7.91 and becomes 7.9.
        if ((k == 0 && page == 1) || (k > 0 && e.Page == page))
            e.FontSize = std::trunc(e.FontSize / m * 10) / 10;
        SavedDualLayout.FontSizes[static_cast<size_t>(k)] = e.FontSize;
    }
}

// The smallest size a page entry is scaled to when the page is measured again.
constexpr double kSmallestDualFont = 1.0;
// Rounds of measuring again after the first scaling.
constexpr int kDualRemeasures = 4;

} // namespace

void DrawDualPage(DualDrawing& d, ICanvas& canvas, int page)
{
    if (!d.entries)
        return;
    DualPageEntries& entries = *d.entries;
    // The measuring passes select their fonts on the real canvas, so it needs restoring although
    // they draw nothing.
    CCanvasState keep(canvas);
    const int x0 = d.x, y0 = d.y;
    const int g = canvas.Metrics().LineHeight();
    double stretch = 1.0;
    const int order[2] = {d.malesFirst == 1 ? 1 : 0, d.malesFirst == 1 ? 0 : 1};
    CSilentCanvas silent(canvas);

    // Draws the page's entries from the start position; returns the y where
    // the drawing ended. The measuring passes give the start position back;
    // the page's own leaves the print position where the drawing ended.
    const auto drawPage = [&](ICanvas& target) {
        d.x = x0;
        d.y = y0;
        d.drawnRight = 0;
        for (int si = 0; si < 2; ++si) {
            for (int k = 0; k < kDualEntries; ++k) {
                const DualPageEntry& e = entries[static_cast<size_t>(k)];
                // Entry 0 comes once, ahead of the first sex; the others must match both page and
                // sex.
                const bool drawn = k == 0 ? page == 1 && si == 0 : e.Page == page && e.Sex == order[si];
                if (!drawn)
                    continue;
                d.y -= g;
                d.pitch = e.FontSize;
                target.SetFont({k == 0 ? "Courier New" : "Arial", static_cast<int>(-(e.FontSize * 20)), 700, k == 0});
                target.SetPen({10, PenStyle::Solid});
                DrawDualBracket(d, target, e, stretch);
            }
        }
        const int endY = d.y;
        if (&target == &silent) {
            d.x = x0;
            d.y = y0;
        }
        return endY;
    };

    const int endY = drawPage(silent);
    // The default position and footer give 14040 - 1080 - 720 = 12240 twips, with half an inch
    // kept free above the footer.
    const double heightRoom = d.footerOffset + y0 - 720;
    const double widthRoom = d.right - x0;
    // A page without boxes, or no room at all, keeps its sizes: the ratios
    // below would divide by zero or turn negative.
    if (d.fontScaling && heightRoom > 0 && widthRoom > 0 && d.drawnRight > x0) {
        const double v = (y0 - endY) / heightRoom;
        const double w = (d.drawnRight - x0) / widthRoom;
        const double m = std::max(v, w);
        // Height is the tighter side, so the columns widen into the spare width: v 1.2 and w 0.8
        // give 1.425, and once the fonts shrink by 1.2 the width ratio is about 0.95.
        if (v > w)
            stretch = v / w * 0.95;
        if (m > 1)
            ScaleDualFonts(entries, page, m);
        // The widths of a font do not follow its size exactly (a device
        // measures in whole units of its own, small sizes are hinted), so
        // the 64-skier bracket scaled once still ran off the page's right
        // edge. Measured again at the new sizes, a page that is still too
        // wide or too tall goes down once more.
        if (m > 1 || stretch != 1.0) {
            // The stretch stays as it is and only the fonts shrink. The scaling of the last round
            // is not measured again.
            for (int again = 0; again < kDualRemeasures; ++again) {
                const int y = drawPage(silent);
                const double over = std::max((y0 - y) / heightRoom, (d.drawnRight - x0) / widthRoom);
                if (over <= 1)
                    break;
                // One entry that stays at the smallest size or above is enough to go on; when none
                // would, the sizes are left as they are.
                bool room = false;
                for (int k = 0; k < kDualEntries; ++k) {
                    const DualPageEntry& e = entries[static_cast<size_t>(k)];
                    if (((k == 0 && page == 1) || (k > 0 && e.Page == page)) &&
                        std::trunc(e.FontSize / over * 10) / 10 >= kSmallestDualFont)
                        room = true;
                }
                if (!room)
                    break;
                ScaleDualFonts(entries, page, over);
            }
        }
    }
    // Runs whatever the measuring found, so a page that still does not fit is drawn past its room,
    // not dropped.
    drawPage(canvas);
}
