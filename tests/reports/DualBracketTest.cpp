/*
 * Checks how ladder text becomes a drawn bracket: lines are parsed into round, name, bout and
 * place, bouts are numbered across both sexes, and pages are drawn on a canvas that records its
 * operations. A small writer in the test makes the ladder text, so box positions, bout numbers and
 * page splits can be worked out by hand. Page entries are filled by the test or cut by
 * SplitDualPages; DrawDualPage then reads lines and entries through pointers and moves the drawing
 * position. Font scaling also writes the global SavedDualLayout, which outlives a test.
 */
#include "reports/DualBracketDrawing.h"
#include "reports/DualLadder.h"
#include "reports/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

// Round is the printed number less one, so r10 gives 9, and -1 marks a line that holds no node.
// Info ends with the colon and a blank, and BoutWidth is the length of the bout text, 3 for 123.
TEST(DualBracket, ParseBracketLine)
{
    struct Case { const char* line; int round; const char* name; const char* info; const char* bout;
                  const char* place; int width; };
    const std::string pad(30, ' ');
    // From r3 on the node text has 19 characters, so 21 blanks bring it to 40, the column where
    // the scores begin.
    const std::string skier = "    |   r3.1b:12)ROY,Lea(3)" + pad.substr(0, 40 - 19) + "3+2+0=5<13><2nd>";
    const Case cases[] = {
        {"no node at all", -1, "", "", "", "", 0},
        {"Female:", -1, "", "", "", "", 0},
        {"r1.1b:Anna<7>", 0, "Anna", "1.1b: ", "7", "", 2},
        {"r10.1r:Bea<123>", 9, "Bea", "10.1r: ", "123", "", 3},
        {"r11:  ______________", 10, "  ______________", "11: ", "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const BracketLine b = ParseBracketLine(c.line);
        EXPECT_EQ(b.Round, c.round);
        EXPECT_EQ(b.Name, c.name);
        EXPECT_EQ(b.Info, c.info);
        EXPECT_EQ(b.BoutText, c.bout);
        EXPECT_EQ(b.PlaceText, c.place);
        EXPECT_EQ(b.BoutWidth, c.width);
    }
    const BracketLine b = ParseBracketLine(skier);
    EXPECT_EQ(b.Round, 2);
    EXPECT_EQ(b.BoutText, "13");
    EXPECT_EQ(b.PlaceText, "2nd");
    EXPECT_EQ(b.BoutWidth, 2);
    // The 13 characters of 12)ROY,Lea(3) are followed by 12 of the 21 padding blanks; the cut does
    // not trim them.
    EXPECT_EQ(b.Name, "12)ROY,Lea(3)" + std::string(12, ' ')) << "cut to 25";
    EXPECT_EQ(b.Info.substr(0, 6), "3.1b: ");
    EXPECT_NE(b.Info.find("3+2+0=5"), std::string::npos);
}

// A table entry is the number of bouts before that sex's round, so adding the pair, counted from
// 1, gives the bout. Two brackets of 8 take turns: women 1 to 4, men 5 to 8, semi-finals 9 and 10
// against 11 and 12, finals 13 and 14.
TEST(DualBracket, BoutTable)
{
    struct Case { std::array<int, 10> f, m; int malesFirst, start; int sex, round, pair, bout; const char* why; };
    const std::array<int, 10> p8 = {4, 2, 1}, p16 = {8, 4, 2, 1};
    const Case cases[] = {
        {p8, p8, 0, 0, 0, 0, 1, 1, "women first, round 0 from 1"},
        {p8, p8, 0, 0, 0, 0, 4, 4, ""},
        {p8, p8, 0, 0, 1, 0, 1, 5, "men's round 0 after the women's"},
        {p8, p8, 0, 0, 1, 0, 4, 8, ""},
        {p8, p8, 0, 0, 0, 1, 1, 9, "women's semi-finals"},
        {p8, p8, 0, 0, 1, 1, 2, 12, "men's semi-finals"},
        {p8, p8, 0, 0, 0, 2, 1, 13, "women's final"},
        {p8, p8, 0, 0, 1, 2, 1, 14, "men's final"},
        {p8, p16, 1, 1, 1, 0, 8, 8, "men first, round 0"},
        {p8, p16, 1, 1, 1, 1, 1, 9, "men's round 1 before the women start"},
        {p8, p16, 1, 1, 1, 1, 4, 12, ""},
        {p8, p16, 1, 1, 0, 0, 1, 13, "women after run 2 of the men"},
        {p8, p16, 1, 1, 0, 0, 4, 16, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // With men first and start 1, the men run rounds 0 and 1 alone, 8 + 4 = 12 bouts, so the
        // women's first entry is 12 and their first pair is bout 13.
        const DualBoutTable t = ComputeDualBoutTable({c.f, c.m}, c.malesFirst, c.start);
        EXPECT_EQ(t[static_cast<size_t>(c.sex)][static_cast<size_t>(c.round)] + c.pair, c.bout);
    }
    // A start value past the table is kept inside it, and every round of the
    // later sex is still numbered.
    const std::array<int, 10> p1024 = {512, 256, 128, 64, 32, 16, 8, 4, 2, 1};
    const DualBoutTable t = ComputeDualBoutTable({p1024, p1024}, 0, 42);
    // Before the men's final come all 1023 bouts of the women and the other 1022 of the men, so
    // the entry is 2045 and the final itself bout 2046.
    EXPECT_EQ(t[1][9], 1023 + 1022);
    EXPECT_EQ(DualBracketRow(ComputeDualBoutTable({p8, p8}, 0, 0), 0, 2, 1, 3, 8), 8 + 3 + 2 - 1)
        << "the final counts back from the runoff bouts";
}

namespace {

// A ladder as the formatter writes it, for a bracket of 2^R skiers: the upper
// child, the node, the lower child, prefixes four characters a level, node
// text brought to 40 characters, scores, and the bout number.
struct LadderWriter {
    // The number of rounds, and also the round index of the champion's node at the root;
    // first-round skiers have index 0.
    int R;
    DualBoutTable bouts{};
    bool quarters;
    std::vector<std::string> lines;
    int firstPairs = 0, semiPairs = 0;

    // Writes a subtree with the parent between its children, so the list reads from top to bottom.
    // conn is the node's own connector; upper and lower are what the prefixes of its upper and
    // lower child gain. A node above its parent has the bar on its lower side, one below has it on
    // its upper side, and so the bars join child and parent.
    void Node(int r, int slot, bool up, const std::string& prefix, const std::string& lower,
              const std::string& conn, const std::string& upper)
    {
        if (r < 0)
            return;
        const bool leaf = r == 0;
        // A first-round skier on an upper branch gets a prefix-only line above it, one on a lower
        // branch gets it below, so eight skiers give eight such lines.
        if (leaf && !conn.empty() && conn[0] == '/')
            lines.push_back(prefix);
        Node(r - 1, 2 * slot - 1, !up, prefix + upper, "|   ", "/---", "    ");
        std::string text = prefix + conn + "r" + std::to_string(r + 1);
        // Only the root comes with neither connector nor lower part; it has no pair, scores or
        // bout number.
        if (lower.empty() && conn.empty()) {
            lines.push_back(text + ":  ______________");
        } else {
            // Neighbouring slots share a pair: for slots 5 and 6 both divisions give 3. The two
            // counted cases agree with this, because the recursion reaches the slots of a round in
            // ascending order.
            int p = (slot + 1) / 2;
            if (r == 0)
                p = (++firstPairs + 1) / 2;
            else if (r == R - 2)
                p = (++semiPairs + 1) / 2;
            const size_t len0 = prefix.size() + conn.size();
            // up flips at each level. With three rounds it is false at round 0, so slot 1 gets r
            // and slot 2 gets b; one round later the letters swap.
            text += "." + std::to_string(p) + ((slot % 2 == 1) == up ? "b" : "r") + ":";
            if (r == 0)
                text += std::to_string(100 + slot) + ")SKIER,No" + std::to_string(slot) + "(" + std::to_string(slot) + ")";
            else
                text += "  ____________________";
            // resize would lengthen a string with null characters, so enough blanks go on first
            // for it always to cut. The 40 count from the end of the connector, which keeps the
            // scores equally far from the node at each depth.
            text += std::string(58, ' ');
            text.resize(len0 + 40);
            text += "__+__+__=__<" + std::to_string(bouts[0][static_cast<size_t>(r)] + p) + ">";
            lines.push_back(text);
        }
        Node(r - 1, 2 * slot, !up, prefix + lower, "    ", "\\---", "|   ");
        if (leaf && !conn.empty() && conn[0] != '/')
            lines.push_back(prefix);
        // Four nodes stand at R - 2. The mark is written after the lower half of each one's
        // subtree, so it closes a quarter.
        if (quarters && R - r == 2 && R >= 5)
            lines.push_back("{q}");
    }
};

std::vector<std::string> Ladder(int R)
{
    LadderWriter w{R, {}, true, {"Spring Cup", "Dual Moguls  Women", "Bracket", "Jan 12, 2027",
                                 "------------", "Ladder", "======"}};
    std::array<int, 10> pairs{};
    for (int r = 0; r < R; ++r)
        pairs[static_cast<size_t>(r)] = 1 << (R - 1 - r);
    // Node reads the bout numbers, so the table comes first. The other sex has no pairs, and for R
    // = 3 the rounds are numbered 1 to 4, 5 and 6, then 7.
    w.bouts = ComputeDualBoutTable({pairs, {}}, 0, 0);
    w.Node(R, 1, true, "", "", "", "");
    return w.lines;
}

// The drawing only points at the lines and entries, so both must outlive it; with font scaling the
// entries are changed through that pointer.
DualDrawing Drawing(const std::vector<std::string>& lines, DualPageEntries& entries, int R)
{
    DualDrawing d;
    d.lines = &lines;
    d.columnHeaderLine = 6;
    d.entries = &entries;
    d.sexes[0] = {R, 1 << R, 0};
    d.fontScaling = false;
    return d;
}

// Compares only the start, since a parsed name keeps its padding blanks. Null when no text
// matches.
const CanvasOp* FindStart(const CRecordingCanvas& c, const std::string& start)
{
    for (const auto& op : c.Ops())
        if (op.kind == CanvasOp::Text && op.text.rfind(start, 0) == 0)
            return &op;
    return nullptr;
}

} // namespace

TEST(DualBracket, LadderOfEightSkiers)
{
    const auto lines = Ladder(3);
    int nodes = 0, prefixOnly = 0, quarters = 0;
    // Starts past the heading, whose words also contain a lower-case r. In the ladder only node
    // lines have one: 8 + 4 + 2 + 1 = 15.
    for (size_t i = 7; i < lines.size(); ++i) {
        nodes += lines[i].find('r') != std::string::npos;
        prefixOnly += lines[i].find_first_not_of(" |") == std::string::npos;
        quarters += lines[i] == "{q}";
    }
    EXPECT_EQ(nodes, 15);
    EXPECT_EQ(prefixOnly, 8);
    EXPECT_EQ(quarters, 0);
    const auto five = Ladder(5);
    EXPECT_EQ(std::count(five.begin(), five.end(), "{q}"), 4);
}

TEST(DualBracket, OnePageBracketOfThreeRounds)
{
    const auto lines = Ladder(3);
    DualPageEntries entries;
    entries[0] = {0, 6, 0, 0, 999, 1, 8.3, false, "Heading"};
    entries[1] = {6, static_cast<int>(lines.size()), 0, 3, 0, 1, 10.0, false, "Female"};
    DualDrawing d = Drawing(lines, entries, 3);
    CRecordingCanvas canvas;
    canvas.SetFont({"Arial", -200, 700});
    DrawDualPage(d, canvas, 1);

    // The heading lines as text, the description in a box.
    EXPECT_NE(canvas.FindText("Spring Cup"), nullptr);
    EXPECT_EQ(canvas.FindText("Spring Cup")->font.face, "Courier New");
    EXPECT_EQ(canvas.OpsOf(CanvasOp::Rectangle).size(), 1u);
    // Eight first-round skiers, one box each, and 7 bout ellipses.
    EXPECT_NE(FindStart(canvas, "101)SKIER,No1(1)"), nullptr);
    EXPECT_NE(FindStart(canvas, "108)SKIER,No8(8)"), nullptr);
    EXPECT_EQ(canvas.OpsOf(CanvasOp::Ellipse).size(), 7u);
    // Four columns: round 0 at x, rounds 1 and 2 28 boxes apart; the
    // champion's box shifted back into column 2 with "1st" at its end.
    const CanvasOp* first = canvas.FindText("1st");
    ASSERT_NE(first, nullptr);
    const CanvasOp* champion = canvas.FindText("  ______________");
    ASSERT_NE(champion, nullptr);
    // Half the font height, 100, times 1.3 makes a box 130 wide. The champion then stands at 270 +
    // 28 * 130 * 2 = 7550 and 1st at 7550 + 25 * 130 = 10800.
    const int W = (200 * 5 / 10) * 13 / 10;
    EXPECT_EQ(champion->x1, 270 + 28 * W * 2) << "column 3 drawn in column 2";
    EXPECT_EQ(first->x1, 270 + 28 * W * 2 + 25 * W);
    bool infoCut = false;
    // y falls towards the foot of the page, so 220 less is below the name. The champion's node is
    // r4:, and of its info only the 4 may be left.
    for (const auto& op : canvas.OpsOf(CanvasOp::Text))
        infoCut |= op.x1 == champion->x1 && op.y1 == champion->y1 - 220 && op.text == "4";
    EXPECT_TRUE(infoCut) << "the shifted box's info is cut at its colon";
    EXPECT_LT(d.y, -1080);
}

TEST(DualBracket, QuarterAndSemiFinalPages)
{
    // A 32-skier bracket split into quarters and semi-finals.
    const auto lines = Ladder(5);
    DualPageEntries entries;
    entries[0] = {0, 6, 0, 0, 999, 1, 8.3, false, "Heading"};
    DualSplitShape shape;
    shape.rounds[0] = 5;
    shape.pageChoice[0] = DualFivePages;
    // Four quarters and the semi-finals make 5 entries after the heading. Round 3 ends a quarter
    // and opens the semi-finals, so the skiers who come through appear on both.
    EXPECT_EQ(SplitDualPages(entries, lines, 6, 0, shape), 5);
    for (int k = 1; k <= 5; ++k) {
        entries[static_cast<size_t>(k)].Sex = 0;
        entries[static_cast<size_t>(k)].Page = k;
        entries[static_cast<size_t>(k)].FontSize = 8.3;
    }
    EXPECT_EQ(entries[1].LastRound, 3);
    EXPECT_EQ(entries[5].FirstRound, 3);
    EXPECT_EQ(entries[5].LastRound, 5);

    DualDrawing d = Drawing(lines, entries, 5);
    d.bouts = ComputeDualBoutTable({std::array<int, 10>{16, 8, 4, 2, 1}, {}}, 0, 0);
    CRecordingCanvas canvas;
    canvas.SetFont({"Arial", -166, 700});
    DrawDualPage(d, canvas, 2);
    // Four columns, rounds 0 to 3, none shifted: the quarter's last round
    // stands in column 3.
    int maxColumn = 0;
    // In whole numbers W is 83 * 13 / 10 = 107 and a column 28 * 107 = 2996 wide; the division
    // below maps text anywhere in a column to that column's index.
    const int W = (166 * 5 / 10) * 13 / 10;
    for (const auto& t : canvas.OpsOf(CanvasOp::Text))
        maxColumn = std::max(maxColumn, (t.x1 - 270) / (28 * W));
    EXPECT_EQ(maxColumn, 3);
    EXPECT_EQ(canvas.FindText("1st"), nullptr);

    // The semi-finals page: skiers not known yet say which bout they won.
    canvas.Clear();
    // Drawing leaves the position at the end of the page before, so it is put back to the top
    // left.
    d.x = 270;
    d.y = -1080;
    DrawDualPage(d, canvas, 5);
    // Round 3 skiers come from the quarter-final bouts 25 to 28.
    EXPECT_NE(canvas.FindText("Won 25:"), nullptr);
    EXPECT_NE(canvas.FindText("Won 28:"), nullptr);
    EXPECT_NE(canvas.FindText("1st"), nullptr);

    // A quarter without its closing line: the split stops.
    auto broken = lines;
    // All four marks go, each search starting afresh because erase invalidates iterators. The
    // split then returns 0, not a partial count.
    broken.erase(std::find(broken.begin(), broken.end(), "{q}"));
    broken.erase(std::find(broken.begin(), broken.end(), "{q}"));
    broken.erase(std::find(broken.begin(), broken.end(), "{q}"));
    broken.erase(std::find(broken.begin(), broken.end(), "{q}"));
    EXPECT_EQ(SplitDualPages(entries, broken, 6, 0, shape), 0);
}

TEST(DualBracket, ScalingATallBracket)
{
    const auto lines = Ladder(6);
    DualPageEntries entries;
    entries[0] = {0, 6, 0, 0, 999, 1, 8.3, false, "Heading"};
    entries[1] = {6, static_cast<int>(lines.size()), 0, 6, 0, 1, 10.0, false, "Female"};
    // Scaling stores its sizes in this global, so it is cleared here and again at the end to keep
    // tests independent.
    SavedDualLayout = DualLayoutMemory{};
    DualDrawing d = Drawing(lines, entries, 6);
    d.fontScaling = true;
    d.footerOffset = 14040;
    CRecordingCanvas canvas;
    canvas.SetFont({"Arial", -200, 700});
    DrawDualPage(d, canvas, 1);
    EXPECT_LT(entries[1].FontSize, 10.0);
    EXPECT_DOUBLE_EQ(entries[1].FontSize * 10, std::trunc(entries[1].FontSize * 10)) << "tenths";
    EXPECT_DOUBLE_EQ(SavedDualLayout.FontSizes[1], entries[1].FontSize) << "offered next time";
    EXPECT_GT(d.y, -14040 - 2000) << "drawn again smaller";
    SavedDualLayout = DualLayoutMemory{};
}

TEST(DualBracket, ScalingKeepsItsSizesWithoutRoom)
{
    // No room across the page: the width ratio divided by zero and every
    // font became 0.
    const auto lines = Ladder(3);
    DualPageEntries entries;
    entries[0] = {0, 6, 0, 0, 999, 1, 8.3, false, "Heading"};
    entries[1] = {6, static_cast<int>(lines.size()), 0, 3, 0, 1, 10.0, false, "Female"};
    DualDrawing d = Drawing(lines, entries, 3);
    d.fontScaling = true;
    // The right edge now lies at 270, where the first column begins, which leaves a width of zero.
    d.right = 270;
    CRecordingCanvas canvas;
    canvas.SetFont({"Arial", -200, 700});
    DrawDualPage(d, canvas, 1);
    EXPECT_DOUBLE_EQ(entries[1].FontSize, 10.0);
    EXPECT_NE(FindStart(canvas, "101)SKIER"), nullptr);

    // Only heading lines, no boxes: drawn as they are.
    const std::vector<std::string> heading = {"Spring Cup", "Duals", "Bracket", "Jan", "----", "x", "===="};
    DualPageEntries only;
    only[0] = {0, 6, 0, 0, 999, 1, 8.3, false, "Heading"};
    DualDrawing h = Drawing(heading, only, 3);
    h.fontScaling = true;
    canvas.Clear();
    DrawDualPage(h, canvas, 1);
    EXPECT_DOUBLE_EQ(only[0].FontSize, 8.3);
    EXPECT_NE(canvas.FindText("Spring Cup"), nullptr);
}

namespace {

// A device that measures in whole units of its own, as a screen or a
// preview does (15 twips at 96 dots to the inch): the average character
// width of a font is rounded up to them, so it does not follow the font's
// size, and small fonts come out relatively wider.
class CCoarseCanvas final : public ICanvas {
public:
    void SetFont(const FontSpec& font) override { m_inner.SetFont(font); }
    FontSpec Font() const override { return m_inner.Font(); }
    TextMetrics Metrics() const override
    {
        TextMetrics m = m_inner.Metrics();
        // Rounds up to a multiple of 15: 83 becomes 97 / 15 * 15 = 90, about 8 per cent wider,
        // while 100 becomes 105, only 5 per cent. TextWidth is passed on unrounded.
        m.aveCharWidth = (m.aveCharWidth + 14) / 15 * 15;
        return m;
    }
    int TextWidth(std::string_view text) const override { return m_inner.TextWidth(text); }
    void Text(int x, int y, std::string_view text) override { m_inner.Text(x, y, text); }
    void SetPen(const PenSpec& pen) override { m_inner.SetPen(pen); }
    PenSpec Pen() const override { return m_inner.Pen(); }
    void Line(int x1, int y1, int x2, int y2) override { m_inner.Line(x1, y1, x2, y2); }
    void Rectangle(int l, int t, int r, int b) override { m_inner.Rectangle(l, t, r, b); }
    void Ellipse(int l, int t, int r, int b) override { m_inner.Ellipse(l, t, r, b); }
    void Logo(LogoSlot slot, int x, int y, int w, int h) override { m_inner.Logo(slot, x, y, w, h); }

    const CRecordingCanvas& Recorded() const { return m_inner; }

private:
    CRecordingCanvas m_inner;
};

} // namespace

// The 64-skier bracket ran off the right edge of the page: scaled once by
// what the first measure found, its fonts came out wider than their sizes
// promised. With font scaling every page of it ends inside the page, on
// letter and A4 paper, and the line drawn last stays above the footer.
TEST(DualBracket, ScaledBracketFitsThePage)
{
    const auto lines = Ladder(6);
    for (int right : {11520, 11189}) {
        SCOPED_TRACE(right);
        DualPageEntries entries;
        entries[0] = {0, 6, 0, 0, 999, 1, 8.3, false, "Heading"};
        DualSplitShape shape;
        shape.rounds[0] = 6;
        shape.pageChoice[0] = DualThreePages;
        ASSERT_EQ(SplitDualPages(entries, lines, 6, 0, shape), 5);
        // Indexed by entry: quarters 1 and 2 share page 1, 3 and 4 share page 2, and the
        // semi-finals have page 3. Index 0 is not read.
        const int pages[] = {0, 1, 1, 2, 2, 3};
        for (int k = 1; k <= 5; ++k) {
            entries[static_cast<size_t>(k)].Sex = 0;
            entries[static_cast<size_t>(k)].Page = pages[k];
            entries[static_cast<size_t>(k)].FontSize = k == 5 ? 10.0 : 8.3;
        }
        // Cleared for each paper width, so the second run does not start from sizes found for the
        // first.
        SavedDualLayout = DualLayoutMemory{};
        DualDrawing d = Drawing(lines, entries, 6);
        d.bouts = ComputeDualBoutTable({std::array<int, 10>{32, 16, 8, 4, 2, 1}, {}}, 0, 0);
        d.fontScaling = true;
        d.right = right;
        d.footerOffset = 14040;
        for (int page = 1; page <= 3; ++page) {
            SCOPED_TRACE(page);
            CCoarseCanvas canvas;
            canvas.SetFont({"Arial", -166, 700});
            d.x = 270;
            d.y = -1080;
            DrawDualPage(d, canvas, page);
            int reach = 0;
            for (const CanvasOp& op : canvas.Recorded().Ops()) {
                // Shapes count with both ends, text with its width in the font it was drawn in.
                // Heading lines in Courier New are left out.
                if (op.kind == CanvasOp::Line || op.kind == CanvasOp::Rectangle || op.kind == CanvasOp::Ellipse)
                    reach = std::max({reach, op.x1, op.x2});
                else if (op.kind == CanvasOp::Text && op.font.face == "Arial") {
                    CRecordingCanvas measure;
                    measure.SetFont(op.font);
                    reach = std::max(reach, op.x1 + measure.TextWidth(op.text));
                }
            }
            // A bracket shrunk to almost nothing would also stay inside the edge, so it has to
            // reach past the middle, 5760 on the wider page.
            EXPECT_GT(reach, right / 2) << "the bracket spreads across the page";
            EXPECT_LE(reach, right);
            EXPECT_GE(d.y, -14040) << "above the footer";
        }
    }
    SavedDualLayout = DualLayoutMemory{};
}
