/*
 * Numbers the bouts of a dual moguls day, draws one sex's bracket as sideways text lines and cuts
 * those lines into page entries. WriteDualLadder sets up a Ladder and starts Node, which recurses
 * from the winner's line towards round 0 and appends to the caller's vector; a bout table computed
 * beforehand supplies the numbers in angle brackets. In brackets of five rounds or more Node also
 * writes a {q} line after each quarter, and SplitDualPages searches for those lines to place the
 * quarter entries, so both sides depend on that marker and on the same five-round limit.
 */
#include "reports/DualLadder.h"

#include "meet/Quorvia.h"
#include "meet/SubNumbers.h"
#include "scoring/DualBracket.h"
#include "scoring/ManeuverCodes.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

bool EqualsNoCase(const std::string& a, const char* b)
{
    const std::string_view bv(b);
    if (a.size() != bv.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(bv[i])))
            return false;
    return true;
}

} // namespace

DualBoutTable ComputeDualBoutTable(const std::array<std::array<int, 10>, 2>& pairs, int malesFirst,
                                   int startAfterRun)
{
    const int first = malesFirst == 1 ? 1 : 0;
    const int second = 1 - first;
    // A start value past the table would number rounds that do not exist.
    const int S = std::clamp(startAfterRun, 0, 9);
    DualBoutTable table{};
    int T = 0;
    // The walk goes on past round 9 of the first sex so that every round of
    // the later sex gets its numbers.
    for (int k = 0; k <= 9 + S; ++k) {
        if (k <= 9) {
            // The total is stored before this round's pairs are added, so the bout number of a
            // pair is the stored value plus the pair's number, counted from 1.
            table[first][k] = T;
            T += pairs[first][k];
        }
        // With S = 1 the later sex's round 0 falls at k = 1, after rounds 0 and 1 of the first
        // sex. If those had 8 and 4 pairs, the later sex starts with 12 bouts already run.
        if (k - S >= 0 && k - S <= 9) {
            table[second][k - S] = T;
            T += pairs[second][k - S];
        }
    }
    return table;
}

int DualBracketRow(const DualBoutTable& table, int sex, int round, int k, int rounds, int runoff)
{
    const int s = sex == 1 ? 1 : 0;
    if (round <= 0)
        return s == 0 ? k : table[0][9] + k;
    const int r = std::min(round - 1, 9);
    // Here the numbers run backwards: with runoff 8, k = 1 to 4 give the stored value plus 4 down
    // to plus 1; otherwise k = 1 and 2 give plus 2 and plus 1.
    if (round == rounds - 1)
        return table[s][r] + 3 + 2 * (runoff == 8) - k;
    return table[s][r] + k;
}

namespace {

// Fills one sex's entries from k0 on and returns the last one filled. Quarters filled before a {q}
// line turns out to be missing keep their new values, so a result of 0 means the entries are only
// partly set.
int Assign(DualPageEntries& entries, int k0, int sex, int from, int to, const std::vector<std::string>& lines,
           int h, const DualSplitShape& shape)
{
    const int R = shape.rounds[sex];
    const int n = static_cast<int>(lines.size());
    if (k0 < 1 || k0 >= kDualEntries)
        return 0;
    if (R >= 5 && shape.pageChoice[sex] != 0) {
        // Four quarters and the semi-finals take k0 to k0 + 4. Two such sexes use 1 to 5 and 6 to
        // 10, which just fits beside the heading.
        if (k0 + 4 >= kDualEntries)
            return 0;
        // When from is the column header line itself, the first quarter starts one line below it.
        const int sexStart = std::max(from, h + 1);
        int start = sexStart;
        for (int q = 0; q < 4; ++q) {
            int i = start;
            while (i < to && i < n && !EqualsNoCase(lines[static_cast<size_t>(i)], "{q}"))
                ++i;
            if (i >= n || i >= to)
                return 0;
            DualPageEntry& e = entries[static_cast<size_t>(k0 + q)];
            e.FirstLine = start;
            e.LastLine = i - 1;
            e.FirstRound = 0;
            e.LastRound = R - 2;
            start = i + 1;
        }
        // The semi-final entry spans all the sex's lines, because the lines of the later rounds
        // lie in between the quarters; its round range is what sets it apart.
        DualPageEntry& semi = entries[static_cast<size_t>(k0 + 4)];
        semi.FirstLine = sexStart;
        semi.LastLine = to;
        semi.FirstRound = R - 2;
        semi.LastRound = R;
        return k0 + 4;
    }
    DualPageEntry& e = entries[static_cast<size_t>(k0)];
    e.FirstLine = from;
    e.LastLine = to;
    e.FirstRound = 0;
    e.LastRound = R;
    return k0;
}

} // namespace

int SplitDualPages(DualPageEntries& entries, const std::vector<std::string>& lines, int columnHeaderLine,
                   int sexFilter, const DualSplitShape& shape)
{
    const int h = columnHeaderLine;
    const int n = static_cast<int>(lines.size());
    entries[0].FirstLine = shape.draft ? 0 : 4;
    entries[0].LastLine = h;
    entries[0].FirstRound = entries[0].LastRound = 0;
    if (sexFilter == 0 || sexFilter == 1)
        return Assign(entries, 1, sexFilter, h, n, lines, h, shape);
    int m = n;
    for (int i = 0; i < n; ++i)
        if (EqualsNoCase(lines[static_cast<size_t>(i)], "Male:")) {
            m = i;
            break;
        }
    // The first range ends just above the Male: line. The second sex goes on at entry k + 1, which
    // is 2 after a whole bracket and 6 after four quarters and semi-finals.
    const int k = Assign(entries, 1, 0, h, m - 1, lines, h, shape);
    if (k == 0)
        return 0;
    return Assign(entries, k + 1, 1, m, n, lines, h, shape);
}

// ---------------------------------------------------------------------------
// The ladder

namespace {

const char* const kLost[2] = {"Lost %d:", "Perdu %d:"};
// Accented letters are single bytes here; Node lines up its columns by string size, so a two-byte
// letter would shift them.
const char* const kMissing[2] = {"  (MIA)", " (All\xE9)"};
const char* const kStatusMarks[2][4] = {
    {"(DNS)", "(DNF)", "(DSQ)", "(NoShow)"},
    {"(DNS)", "(DNR)", "(DSQ)", "(Absent)"},
};
const char* const kPlaceMarks[2][5] = {
    {"<zero>", "<2nd>", "<4th>", "<6th>", "<8th>"},
    {"<z\xE9ro>", "<2\xE8me>", "<4\xE8me>", "<6\xE8me>", "<8\xE8me>"},
};

std::string Formatted(const char* format, int n)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, format, n);
    return buf;
}

// State shared by the Node calls for one sex. The members down to bouts are filled by position in
// WriteDualLadder, so their order matters.
struct Ladder {
    std::vector<std::string>& out;
    int event;
    char sex;
    int sexIndex;
    bool textOnly;
    bool drawOnly;
    int runoff;
    const DualBoutTable& bouts;
    int R = 0;
    // Node draws nothing below this round. 0 gives the full bracket; a runoff ladder raises it, so
    // that its lowest empty lines name a lost bout instead of branching further.
    int minRound = 0;
    int firstPairs = 0;
    int semiPairs = 0;
    int language = 0;

    void Node(int r, int slot, bool up, const std::string& prefix, const std::string& lower,
              const std::string& conn, const std::string& upper);
    std::string Blanks() const;
};

// The judge count follows the rule Node uses for real marks, 8 counting as 4, so blanks and marks
// have the same number of fields. Three judges give __+__+__=__.
std::string Ladder::Blanks() const
{
    const MeetEvent& ev = MeetEvents[static_cast<size_t>(event)];
    if (ev.SubKind == 2)
        return "__,__,__,__,__,__,__/____=____";
    const int judges = ev.Judges == 8 ? 4 : std::max(ev.Judges, 1);
    std::string s;
    for (int j = 0; j < judges; ++j)
        s += j + 1 < judges ? "__+" : "__=";
    return s + "__";
}

// Draws a subtree from top to bottom: the feeder at 2 * slot - 1, this node's own line, then the
// feeder at 2 * slot. prefix is the text left of the subtree; upper and lower extend it for the
// lines above and below this node, so the vertical bar appears on the side facing the parent.
void Ladder::Node(int r, int slot, bool up, const std::string& prefix, const std::string& lower,
                  const std::string& conn, const std::string& upper)
{
    if (r < 0 || r < minRound)
        return;
    Entrant* e = DualFindBySlot(r, slot, sex);
    // A skier with a bye is drawn in round 1 as a leaf, and the recursion stops there, so no
    // first-round pair is printed for that skier.
    const bool bye = e && r == 1 && e->DualBye[static_cast<size_t>(event)];
    const bool leaf = e && (r == 0 || bye);
    if (leaf && !conn.empty() && conn[0] == '/')
        out.push_back(prefix);
    if (!bye)
        Node(r - 1, 2 * slot - 1, !up, prefix + upper, "|   ", "/---", "    ");

    std::string line = prefix + conn + "r" + std::to_string(r + 1);
    // Only the starting call passes an empty lower, so this is the winner's line of a ladder,
    // which has no pair, course or score.
    if (lower.empty()) {
        line += e && !drawOnly ? ":" + DualSkierLabel(*e) : std::string(":  ______________");
    } else {
        const MeetEvent& ev = MeetEvents[static_cast<size_t>(event)];
        const bool knockout = ev.SubKind == 2;
        int p = (slot + 1) / 2;
        // First-round pairs are counted as they are drawn, because byes leave gaps in the slots:
        // the third and fourth skiers drawn get p = 2 whatever their slots are.
        if (r == 0)
            p = (++firstPairs + 1) / 2;
        else if (r == R - 2)
            p = (++semiPairs + 1) / 2;
        // The course is first derived from the position in the bracket; a recorded course of 1 or
        // 0 replaces it below.
        char course = ((slot % 2 == 1) == up) ? 'b' : 'r';
        RunScore* score = e ? e->ScoreAt(event, r) : nullptr;
        if (score && score->Course == 1)
            course = 'b';
        else if (score && score->Course == 0)
            course = 'r';
        line += "." + std::to_string(p) + course + ":";
        const size_t len0 = prefix.size() + conn.size();
        bool skier = false;
        if (!e && r == 0) {
            line += kMissing[language];
        } else if (!e || (drawOnly && r > 0 && !bye)) {
            if (r == minRound && minRound > 0) {
                int q = slot % 2 == 1 ? slot + 2 : slot;
                q -= q >= 9 ? 9 : q >= 7 ? 5 : 3;
                line += Formatted(kLost[language], DualBracketRow(bouts, sexIndex, r, q, R, runoff));
            } else {
                line += "  ____________________";
            }
            line += std::string(58, ' ');
            // Padding first and then cutting puts the blanks at column len0 + 40, where a skier's
            // marks begin too.
            line.resize(len0 + 40);
            line += Blanks();
        } else {
            skier = true;
            line += std::to_string(e->Bib);
            if (knockout)
                line += course;
            line += ")";
            // The name gives way to the seed and a blank before the marks: a
            // long name was cut at the column's end together with its seed,
            // and ran straight into the score.
            std::string label = DualSkierLabel(*e);
            // With len0 = 12 and "r1.3b:17)" written, the line holds 21 characters and room is 30;
            // a seed of "(12)" leaves 26 for the name. The comparison keeps the unsigned
            // subtraction from wrapping when the line is already too long.
            const std::size_t room = len0 + 39 > line.size() ? len0 + 39 - line.size() : 0;
            if (label.size() > room) {
                const std::string seed = "(" + std::to_string(e->HeatOrSeed[static_cast<size_t>(event)]) + ")";
                const std::size_t keep = room > seed.size() ? room - seed.size() : 0;
                label = e->Name.substr(0, std::min(e->Name.size(), keep)) + seed;
            }
            line += label + std::string(31, ' ');
            if (line.size() > len0 + 40)
                line.resize(len0 + 40);
            // Status -1 to -4 pick marks 0 to 3. This test comes before the total, so a status
            // mark replaces any score.
            if (score->Status < 0 && score->Status >= -4) {
                line += kStatusMarks[language][-score->Status - 1];
            } else if (score->Total >= 0 && !drawOnly) {
                const int judges = ev.Judges == 8 ? 4 : ev.Judges;
                if (knockout) {
                    for (int j = 0; j < judges; ++j) {
                        const double v = score->JudgeValues[static_cast<size_t>(std::min(j, kMaxJudges - 1))];
                        // A missing mark prints nothing, but its comma stays and the other judges
                        // keep their places.
                        if (v >= 0)
                            line += std::to_string(static_cast<int>(v) * 10);
                        line += j + 1 < judges ? "," : "/";
                    }
                    line += JumpCodePool.Text(static_cast<int>(score->TimeOrJump)) + "=" +
                            FixedWidthNumber(score->Total, 5, 2);
                } else {
                    std::string marks;
                    for (int j = 0; j < judges; ++j) {
                        const double v = score->JudgeValues[static_cast<size_t>(std::min(j, kMaxJudges - 1))];
                        if (v >= 0)
                            marks += std::to_string(static_cast<int>(v)) + (j + 1 < judges ? "+" : "=");
                    }
                    // If the last judge's mark is missing the text ends in a plus, which gives way
                    // to the equals sign: "3+2+" becomes "3+2=".
                    if (marks.empty() || marks.back() == '+')
                        marks = marks.empty() ? "=" : marks.substr(0, marks.size() - 1) + "=";
                    line += marks + std::to_string(static_cast<int>(score->Total));
                }
            } else {
                line += Blanks();
            }
        }
        if (!textOnly) {
            line += "<" + std::to_string(bouts[static_cast<size_t>(sexIndex)][static_cast<size_t>(std::min(r, 9))] + p) + ">";
            if (skier && r == R - 1) {
                // Entry 0 gives the loser <2nd> and entry 3 gives <8th>, hence the i + 1.
                for (int i = 0; i < 4; ++i)
                    if (DualFinalists[sexIndex][i].Loser == e)
                        line += kPlaceMarks[language][i + 1];
            }
        }
    }
    out.push_back(line);
    if (!bye)
        Node(r - 1, 2 * slot, !up, prefix + lower, "    ", "\\---", "|   ");
    if (leaf && !conn.empty() && conn[0] != '/')
        out.push_back(prefix);
    if (R - r == 2 && R >= 5)
        out.push_back("{q}");
}

} // namespace

int WriteDualLadder(std::vector<std::string>& out, int event, char sex, bool textOnly, bool drawOnly, int runoff,
                    const DualBoutTable& bouts)
{
    // The event is made current before DualAdvanceRounds, which is given only the sex.
    SetCurrentEvent(event, "S:\\Printfmt", 2254);
    AskIneligibleSkiers = true;
    const int R = DualAdvanceRounds(sex);
    if (R < 1)
        return R;
    Ladder ladder{out, event, sex, DualSexIndex(sex), textOnly, drawOnly, runoff, bouts};
    ladder.R = R;
    ladder.language = ReportLanguage == 1 ? 1 : 0;
    // The full bracket has to be drawn first: the runoff for 8 can add {q} lines of its own, and
    // Assign takes the first four it meets as the quarters.
    ladder.Node(R, 1, true, "", "", "", "");
    if (runoff == 0)
        return R;
    ladder.minRound = R - 1;
    ladder.Node(R, 2, true, "", "", "", "");
    if (runoff == 8 && R > 2) {
        ladder.minRound = R - 2;
        ladder.Node(R, 3, true, "", "", "", "");
        ladder.minRound = R - 1;
        ladder.Node(R, 4, true, "", "", "", "");
    }
    return R;
}
