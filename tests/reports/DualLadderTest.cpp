/*
 * Writes ladders from meet data and checks their text: which nodes appear, what names, marks and
 * bout numbers they carry, and where the quarter marks fall. The fixture creates a duals event and
 * skiers whose start order is their slot, plays the first round, then advances both sexes before
 * the bout table and the ladder are made. Entrants and events live in global tables and scores are
 * reached through CurrentEvent, so the event has to be current before a run is touched.
 */
#include "reports/DualLadder.h"

#include "scoring/DualBracket.h"
#include "support/MeetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class DualLadderTest : public MeetFixture {
protected:
    DualLadderTest()
    {
        FillPlacePointsTable();
        ClearDualFinalists();
        m_event = AddTestEvent(KindDuals);
        // Plain ladders unless a test asks for runoffs.
        MeetEvents[size_t(m_event)].RunoffF = MeetEvents[size_t(m_event)].RunoffM = 0;
        SetCurrentEvent(m_event, "test", __LINE__);
    }

    // Dereferences what ScoreAt returns without a check, so the entrant needs a score for that run
    // in the current event.
    static RunScore& Run(Entrant& e, int run) { return *e.ScoreAt(CurrentEvent, run); }

    // Name, seed and start order all come from k + 1, and so does a woman's bib: F1 reads 1)F1(1)
    // in a ladder and meets F2 in the first bout. Men's bibs begin at 101, apart from the women's.
    void AddSkiers(char sex, int count)
    {
        for (int k = 0; k < count; ++k) {
            Entrant& e = AddTestEntrant(std::string(1, sex) + std::to_string(k + 1), k + 1 + (sex == 'M' ? 100 : 0),
                                        sex);
            RegisterTestEntrant(e, m_event);
            e.HeatOrSeed[size_t(m_event)] = k + 1;
            Run(e, 0).Order = k + 1;
        }
    }

    // Every heat of round 0 won by the skier in the odd slot.
    void PlayFirstRound(char sex)
    {
        // Rounds are advanced here before the results go in, and again in Ladder, which moves the
        // winners up. Odd start orders get 20 against 10, so F1 and F3 win their heats. The marks
        // 7.2, 6.9 and 6.1 print as 7+6+6, and -1 fills the four judges not used.
        DualAdvanceRounds(sex);
        for (int i = 0; i < EntrantCount; ++i) {
            Entrant& e = *EntrantTable[size_t(i)];
            if ((e.Sex == 'M') == (sex == 'M') && Run(e, 0).Order) {
                Run(e, 0).Total = Run(e, 0).Order % 2 ? 20 : 10;
                Run(e, 0).JudgeValues = {7.2, 6.9, 6.1, -1, -1, -1, -1};
            }
        }
    }

    std::vector<std::string> Ladder(char sex, bool textOnly, bool drawOnly, int runoff = 0)
    {
        std::vector<std::string> out;
        const auto& ev = MeetEvents[size_t(m_event)];
        // ev is a reference, so the pair counts handed to the bout table are those that stand
        // after both advances.
        DualAdvanceRounds('F');
        DualAdvanceRounds('M');
        const DualBoutTable bouts = ComputeDualBoutTable({ev.DualPairsF, ev.DualPairsM}, 0, 0);
        WriteDualLadder(out, m_event, sex, textOnly, drawOnly, runoff, bouts);
        return out;
    }

    int m_event = 0;
};

int Count(const std::vector<std::string>& lines, const std::function<bool(const std::string&)>& pred)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), pred));
}

} // namespace

TEST_F(DualLadderTest, EightSkiers)
{
    AddSkiers('F', 8);
    PlayFirstRound('F');
    const auto lines = Ladder('F', false, false);
    EXPECT_EQ(Count(lines, [](const std::string& l) { return l.find('r') != std::string::npos; }), 15);
    EXPECT_EQ(Count(lines, [](const std::string& l) { return l.find_first_not_of(" |") == std::string::npos; }), 8);
    EXPECT_EQ(Count(lines, [](const std::string& l) { return l == "{q}"; }), 0);

    // The first lines: a prefix-only line above the upper first-round skier,
    // whose node carries the judges' marks and its bout number.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "        ");
    // Eight characters of prefix and the connector come first. Then r1.1r:1)F1(1) takes 13
    // characters, and 27 blanks bring it to the 40 where the marks begin.
    EXPECT_EQ(lines[1], "        /---r1.1r:1)F1(1)" + std::string(27, ' ') + "7+6+6=20<1>");
    // The winner in round 1, not raced yet: score blanks for 3 judges.
    const auto second = std::find_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.find("r2.1") != std::string::npos; });
    ASSERT_NE(second, lines.end());
    EXPECT_NE(second->find(")F1(1)"), std::string::npos);
    // Eight skiers have four first-round bouts, so F1 races next in bout 5; bouts 5 and 6 then put
    // the final at 7.
    EXPECT_NE(second->find("__+__+__=__<5>"), std::string::npos);
    // The final's skiers are not known yet.
    const auto final = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.find("r3.1") != std::string::npos; });
    ASSERT_NE(final, lines.end());
    EXPECT_NE(final->find("  ____________________"), std::string::npos);
    EXPECT_NE(final->find("<7>"), std::string::npos);
    // The champion, not known yet.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "r4:  ______________"), lines.end());
}

TEST_F(DualLadderTest, TextOnlyAndDrawOnly)
{
    AddSkiers('F', 4);
    PlayFirstRound('F');
    // names is how often F1's label appears among four skiers: in the first round and, as winner,
    // once more in the second. Draw only leaves just the first of these.
    struct Case { bool textOnly, drawOnly; bool bouts; bool scores; size_t names; const char* why; };
    const Case cases[] = {
        {false, false, true, true, 2, "full"},
        {true, false, false, true, 2, "text only: no bout numbers"},
        {false, true, true, false, 1, "draw only: later rounds and scores blank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto lines = Ladder('F', c.textOnly, c.drawOnly);
        std::string all;
        for (const auto& l : lines)
            all += l + "\n";
        EXPECT_EQ(all.find('<') != std::string::npos, c.bouts) << all;
        EXPECT_EQ(all.find("7+6+6=20") != std::string::npos, c.scores) << all;
        size_t names = 0;
        for (size_t at = all.find(")F1(1)"); at != std::string::npos; at = all.find(")F1(1)", at + 1))
            ++names;
        EXPECT_EQ(names, c.names) << all;
    }
}

// A 40-character name ran into the judges' marks and lost its seed: the
// name gives way, the seed stays, and a blank keeps the marks apart, at every
// depth of the ladder.
TEST_F(DualLadderTest, ALongNameKeepsItsSeedAndItsDistanceFromTheMarks)
{
    AddSkiers('F', 8);
    struct Case { int slot; const char* name; };
    const Case kCases[] = {
        {0, "VANDERHOOGENBAND-LLEWELLYN,Maximiliana X"},   // 40 characters
        {1, "O'NEILL-SMITH,Anne"},                          // fits as it is
        {2, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    };
    std::vector<const Entrant*> skiers;
    for (const Case& c : kCases) {
        EntrantTable[size_t(c.slot)]->Name = c.name;
        skiers.push_back(EntrantTable[size_t(c.slot)].get());
    }
    PlayFirstRound('F');
    const auto lines = Ladder('F', false, false);
    int checked = 0;
    for (size_t k = 0; k < skiers.size(); ++k) {
        const Case& c = kCases[k];
        const Entrant& e = *skiers[k];
        const std::string seed = "(" + std::to_string(e.HeatOrSeed[size_t(m_event)]) + ")";
        // The bib and ten characters of the name still find a skier whose name was cut. The r1.
        // test below drops the line on which a winner shows up again in the next round.
        const std::string head = std::to_string(e.Bib) + ")" + std::string(c.name).substr(0, 10);
        for (const std::string& line : lines) {
            const size_t at = line.find(head);
            if (at == std::string::npos || line.find("r1.") == std::string::npos)
                continue;
            SCOPED_TRACE(line);
            ++checked;
            const size_t marks = line.find("7+6+6=", at);
            ASSERT_NE(marks, std::string::npos);
            const std::string label = line.substr(at, marks - at);
            EXPECT_NE(label.find(seed + " "), std::string::npos) << "the seed, then a blank";
            // The column is 40 characters from the connector on.
            EXPECT_EQ(marks - line.find("r1."), 40u);
            // Only the 18-character name qualifies. With 6 characters for the node, 2 for the bib
            // and 3 for the seed it comes to 29, well inside the 40.
            if (std::string(c.name).size() < 20)
                EXPECT_NE(label.find(std::string(c.name) + seed), std::string::npos) << "a short name stays whole";
        }
    }
    // The checks above run only on matching lines, so a ladder that lost a name would pass without
    // this count of one first-round line per skier.
    EXPECT_EQ(checked, 3);
}

TEST_F(DualLadderTest, QuartersOfThirtyTwo)
{
    AddSkiers('F', 32);
    const auto lines = Ladder('F', false, false);
    EXPECT_EQ(Count(lines, [](const std::string& l) { return l == "{q}"; }), 4);

    DualPageEntries entries;
    DualSplitShape shape;
    shape.rounds[0] = 5;
    shape.pageChoice[0] = DualThreePages;
    // Seven heading lines put the column header at 6, as passed to the split, and the first ladder
    // line at 7.
    std::vector<std::string> report = {"t", "h", "h", "h", "-", "c", "="};
    report.insert(report.end(), lines.begin(), lines.end());
    EXPECT_EQ(SplitDualPages(entries, report, 6, 0, shape), 5);
    EXPECT_EQ(entries[1].FirstLine, 7);
    EXPECT_EQ(report[size_t(entries[1].LastLine + 1)], "{q}");
    EXPECT_EQ(entries[5].FirstLine, 7);
    EXPECT_EQ(entries[5].LastLine, static_cast<int>(report.size()));
}

TEST_F(DualLadderTest, RunoffLadder)
{
    AddSkiers('F', 4);
    MeetEvents[size_t(m_event)].RunoffF = 4;
    PlayFirstRound('F');
    const auto lines = Ladder('F', false, false, 4);
    std::string all;
    for (const auto& l : lines)
        all += l + "\n";
    // The pair for third place: a second ladder rooted at the winners' slot
    // 2, holding the two losers of the first round.
    EXPECT_EQ(Count(lines, [](const std::string& l) { return l.rfind("r3:", 0) == 0; }), 2) << all;
    // The first-round losers F2 and F4, in the even slots, meet as pair 2 of the second round,
    // beside the winners' pair 1.
    EXPECT_NE(all.find("r2.2r:4)F4(4)"), std::string::npos) << all;
    EXPECT_NE(all.find("r2.2b:2)F2(2)"), std::string::npos) << all;
}
