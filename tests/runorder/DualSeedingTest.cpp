// Dual moguls: the ladder, the randomising bands, runoffs, the national-list
// seedings and the manual seeds, each on a small bracket.

#include "runorder/DualSeeding.h"
#include "runorder/RunOrderEngine.h"
#include "runorder/RunOrderTesting.h"
#include "setup/MemberList.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Tests the ladder that spreads seeds over a knock-out bracket, and the dual draws laid out with
// it. The Ladder test calls BuildLadderOrder alone. The Duals tests fill the meet, set
// RunOrderSettings, script the message boxes and call ComputeRunOrder, then read slots with Pos
// and seeds from HeatOrSeed. For manual seeding the engine calls back into CSeedingHost, which
// writes DualSeedOrder on the entrants, and the draw turns those ranks into slots. Meet and
// settings are globals, so whatever a test depends on must be set before the draw.
TEST(Ladder, IsTheStandardKnockOutOrderAndItsOwnInverse)
{
    struct Case {
        int count;
        std::vector<int> slots;     // seed in slots 1..B
    };
    // The bracket is the field rounded up to a power of two: 3 skiers get 4 slots, and 5 skiers
    // get the same 8 as a full field of 8.
    const Case cases[] = {
        {2, {1, 2}},
        {3, {1, 4, 3, 2}},
        {5, {1, 8, 5, 4, 3, 6, 7, 2}},
        {8, {1, 8, 5, 4, 3, 6, 7, 2}},
        {16, {1, 16, 9, 8, 5, 12, 13, 4, 3, 14, 11, 6, 7, 10, 15, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const std::vector<int> ladder = BuildLadderOrder(c.count);
        // Slots count from 1, so element 0 is left out of the comparison.
        EXPECT_EQ(std::vector<int>(ladder.begin() + 1, ladder.end()), c.slots);
    }
    // Being its own inverse, the table serves both ways: in a bracket of 8, slot 3 holds seed 5
    // and slot 5 holds seed 3. The tests below rely on this when they index it by seed to get a
    // slot.
    for (int n : {1, 2, 7, 33, 64, 512}) {
        const std::vector<int> ladder = BuildLadderOrder(n);
        for (size_t k = 1; k < ladder.size(); ++k)
            EXPECT_EQ(ladder[size_t(ladder[k])], int(k)) << n << " skiers, slot " << k;
    }
}

// Records the manual seeding dialogs and types the seed ranks it was given.
class CSeedingHost final : public IRunOrderHost {
public:
    // Rank by entrant name; a skier of the asked sex who is not in the map gets 0.
    std::map<std::string, int> ranks;
    bool cancelAt = false;
    // The sex whose dialog is cancelled; 0 matches no sex letter, so by default none is.
    char cancelSex = 0;
    std::vector<char> asked;
    // A cancel returns before any rank of that sex is written, but ranks written for a sex asked
    // earlier are already on the entrants, and undoing them is left to the engine.
    bool RunDualSeeding(char sexLetter) override
    {
        asked.push_back(sexLetter);
        if (sexLetter == cancelSex)
            return false;
        for (int i = 0; i < EntrantCount; ++i) {
            Entrant& e = *EntrantTable[size_t(i)];
            if (e.Sex == sexLetter) {
                auto it = ranks.find(e.Name);
                e.DualSeedOrder = it == ranks.end() ? 0 : it->second;
            }
        }
        return true;
    }
};

// Starts with a single dual event as event 0, selected and without runoffs for either sex; a test
// that wants a runoff sets it itself.
class Duals : public RunOrderFixture {
protected:
    Duals()
    {
        AddTestEvent(KindDuals);
        Select(0, 0);
        MeetEvents[0].RunoffF = MeetEvents[0].RunoffM = 0;
    }
    // The member lists are global and would otherwise carry over into the next test.
    ~Duals() override { ResetMemberLists(); }

    // Skiers S1..Sn of one sex, seeded 1..n by hand.
    void Seeded(int n, char sex = 'F')
    {
        for (int i = 1; i <= n; ++i) {
            const std::string name = std::string(1, sex) + std::to_string(i);
            // Men's bibs start at 101, so F1 with bib 1 and M1 with bib 101 can be in the same
            // meet.
            Add(name, sex == 'M' ? 100 + i : i, std::string(1, sex));
            // The seed goes to the host and not to the entrant; it reaches DualSeedOrder when the
            // draw opens the seeding dialog.
            m_host.ranks[name] = i;
        }
    }
    // Sex is 0 for the women, 1 for the men and 2 for both, with the women drawn first.
    RunOrderOutcome Manual(int sex)
    {
        RunOrderSettings.OrderType = OrderDualManual;
        return ComputeRunOrder(sex, &m_host);
    }
    static void Members(const std::string& lines)
    {
        std::istringstream in("Type,Last,First,Div,Member,Sex,Born,Club,Status,DM,R,HP,BA,R,FIS\n" + lines);
        // A failed ASSERT leaves this helper only: the calling test runs on, with MemberFilesRead
        // not set here.
        ASSERT_TRUE(ReadMemberStream(in, MemberFileCurrent));
        MemberFilesRead = true;
    }
    CSeedingHost m_host;
};

TEST_F(Duals, ManualSeedsTakeTheirLadderSlots)
{
    Seeded(8);
    RunOrderSettings.RandomNumber = 0;
    ASSERT_EQ(Manual(0), RunOrderOutcome::Done);
    std::vector<int> slots;
    for (int i = 1; i <= 8; ++i) {
        slots.push_back(Pos("F" + std::to_string(i)));
        // HeatOrSeed keeps the seed itself while Pos gives the slot: seed 2 has 2 in the one and 8
        // in the other.
        EXPECT_EQ(ByName("F" + std::to_string(i)).HeatOrSeed[0], i);
    }
    EXPECT_THAT(slots, ElementsAre(1, 8, 5, 4, 3, 6, 7, 2));
    EXPECT_EQ(RunOrderMethodOf(MeetEvents[0], 0), 11);
    EXPECT_THAT(m_host.asked, ElementsAre('F'));
}

TEST_F(Duals, FiveSkiersLeaveTheTopThreeAByeInABracketOfEight)
{
    Seeded(5);
    ASSERT_EQ(Manual(0), RunOrderOutcome::Done);
    std::set<int> taken;
    for (int i = 1; i <= 5; ++i)
        taken.insert(Pos("F" + std::to_string(i)));
    // Neighbouring slots race each other (1-2, 3-4, 5-6, 7-8). Slots 2, 6 and 7 stay empty, which
    // leaves seeds 1, 3 and 2 without an opponent.
    EXPECT_EQ(taken, (std::set<int>{1, 8, 5, 4, 3}));
    EXPECT_EQ(Pos("F4"), 4);
    EXPECT_EQ(Pos("F5"), 3) << "seeds 4 and 5 race";
}

TEST_F(Duals, RandomisingStaysWithinItsBands)
{
    Seeded(40, 'M');
    DualRandomMode = 1;
    // Number 0 draws without shuffling, so every seed keeps its ladder slot; 321 shuffles.
    for (int number : {0, 321}) {
        SCOPED_TRACE(number);
        RunOrderSettings.RandomNumber = number;
        // On the second pass a bracket is already there, and further questions about redrawing it
        // get a Yes.
        m_prompter.AnswerOthers(Answer::Yes);
        m_prompter.Expect(4, Answer::Ok);
        ASSERT_EQ(Manual(1), RunOrderOutcome::Done);
        const std::vector<int> ladder = BuildLadderOrder(40);
        // Seeds 1 to 8 are never shuffled. The other bands trade slots within themselves, and the
        // last one ends at 40 because the field does.
        const int bands[][2] = {{1, 8}, {9, 16}, {17, 32}, {33, 40}};
        bool moved = false;
        for (const auto& band : bands) {
            std::set<int> expected, got;
            for (int seed = band[0]; seed <= band[1]; ++seed) {
                expected.insert(ladder[size_t(seed)]);
                const int slot = Pos("M" + std::to_string(seed));
                got.insert(slot);
                moved = moved || slot != ladder[size_t(seed)];
                if (band[0] == 1 || number == 0) {
                    EXPECT_EQ(slot, ladder[size_t(seed)]) << "seed " << seed;
                }
            }
            // Compares sets, so skiers may swap slots inside a band, but none may take a slot
            // belonging to another band.
            EXPECT_EQ(got, expected) << "band " << band[0] << "-" << band[1];
        }
        // The band checks would also pass if nothing had moved, so at least one changed slot is
        // demanded for 321.
        EXPECT_EQ(moved, number != 0);
        m_prompter.Clear();
    }
}

TEST_F(Duals, RunoffsTooDeepForTheFieldAreLowered)
{
    struct Case {
        int skiers;
        int runoff;
        Answer answer;
        int after;
        bool laidOut;
    };
    // For six skiers a runoff of 8 comes down to 4. For three, neither 8 nor 4 fits and it becomes
    // 0, not 2. Cancel keeps the 8 and lays out nothing.
    const Case cases[] = {
        {6, 8, Answer::Ok, 4, true},
        {3, 4, Answer::Ok, 0, true},
        {3, 8, Answer::Ok, 0, true},
        {6, 8, Answer::Cancel, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.skiers << " skiers, runoff " << c.runoff);
        // Wipes the event made by the constructor as well, so the event, the selection and the
        // host's ranks have to be set up again for each case.
        ClearMeet();
        AddTestEvent(KindDuals);
        Select(0, 0);
        m_host.ranks.clear();
        Seeded(c.skiers);
        // An earlier bracket the cancelled box must leave in place.
        for (int i = 1; i <= c.skiers; ++i) {
            SetPos("F" + std::to_string(i), c.skiers + 1 - i);
            ByName("F" + std::to_string(i)).HeatOrSeed[0] = c.skiers + 1 - i;
        }
        MeetEvents[0].RunoffF = c.runoff;
        m_prompter.Clear();
        m_prompter.Expect(4, Answer::Ok);
        m_prompter.Expect(285, Answer::Yes);
        // The runoff box comes after the redraw has been agreed to, so cancelling it must still
        // spare the old bracket.
        m_prompter.Expect(0, c.answer);
        // The outcome is Done even when the runoff box is cancelled; only the runoff value and the
        // slots below tell the cases apart.
        ASSERT_EQ(Manual(0), RunOrderOutcome::Done);
        EXPECT_TRUE(m_prompter.ScriptDone());
        EXPECT_EQ(MeetEvents[0].RunoffF, c.after);
        EXPECT_EQ(Pos("F1"), c.laidOut ? 1 : c.skiers);
        // Laid out, seed 2 goes to slot 8 with six skiers and to slot 4 with three; after the
        // cancel it is still in slot 5 from the reversed bracket.
        EXPECT_EQ(Pos("F2"), c.laidOut ? BuildLadderOrder(c.skiers)[2] : c.skiers - 1);
        EXPECT_EQ(ByName("F1").HeatOrSeed[0], c.laidOut ? 1 : c.skiers);
    }
}

TEST_F(Duals, OneSkierIsNoBracketAndTheOtherSexGoesOn)
{
    Seeded(1, 'F');
    Seeded(4, 'M');
    // A slot left from before, which brings up question 285 and shows afterwards whether the
    // women's draw was touched.
    SetPos("F1", 3);
    m_prompter.Expect(4, Answer::Ok);
    m_prompter.Expect(285, Answer::Yes);
    m_prompter.Expect(284, Answer::Ok);
    ASSERT_EQ(Manual(2), RunOrderOutcome::Done);
    EXPECT_EQ(Pos("F1"), 3) << "the women's draw is abandoned";
    // The women's dialog is still opened; their field is not turned down before it.
    EXPECT_THAT(m_host.asked, ElementsAre('F', 'M'));
    EXPECT_EQ(Pos("M1"), 1);
    // Four skiers fill a bracket of four, where the ladder 1, 4, 3, 2 puts seed 2 in slot 4.
    EXPECT_EQ(Pos("M2"), 4);
}

TEST_F(Duals, RedrawIsGuardedByThreeQuestions)
{
    struct Case {
        std::vector<std::pair<int, Answer>> script;
        bool redrawn;
    };
    // Yes to 285 redraws at once. No leads to 286, where Yes still redraws, and a second No ends
    // with the notice 287 and a cancelled draw.
    const Case cases[] = {
        {{{4, Answer::Cancel}}, false},
        {{{4, Answer::Ok}, {285, Answer::Yes}}, true},
        {{{4, Answer::Ok}, {285, Answer::No}, {286, Answer::Yes}}, true},
        {{{4, Answer::Ok}, {285, Answer::No}, {286, Answer::No}, {287, Answer::Ok}}, false},
    };
    Seeded(4);
    // Slots the ladder would not give to F1 and F2, so a redraw shows: F1 goes from 2 to 1.
    SetPos("F1", 2);
    SetPos("F2", 1);
    for (const Case& c : cases) {
        m_prompter.Clear();
        for (auto& [id, a] : c.script)
            m_prompter.Expect(id, a);
        EXPECT_EQ(Manual(0), c.redrawn ? RunOrderOutcome::Done : RunOrderOutcome::Cancelled);
        EXPECT_TRUE(m_prompter.ScriptDone());
        EXPECT_EQ(Pos("F1"), c.redrawn ? 1 : 2);
        // Put back because a redraw has moved both, and the next case starts from the same slots.
        SetPos("F1", 2);
        SetPos("F2", 1);
    }
}

TEST_F(Duals, CancelledSeedingDialogChangesNothing)
{
    Seeded(4);
    Seeded(4, 'M');
    ByName("F3").DualSeed = 2.5;
    // The women are asked first, so their ranks are already written when the men's dialog is
    // cancelled.
    m_host.cancelSex = 'M';
    const double seedBefore = ByName("F3").DualSeed;
    EXPECT_EQ(Manual(2), RunOrderOutcome::Cancelled);
    EXPECT_EQ(Pos("F1"), 0);
    EXPECT_EQ(ByName("F1").DualSeedOrder, 0) << "the ranks typed are put back too";
    EXPECT_EQ(ByName("F3").DualSeed, seedBefore);
}

TEST_F(Duals, NationalListSeedsTheMostPointsFirst)
{
    // The points are in the DM column. The two highest totals belong to an empty member number and
    // to 9999999, and neither may be credited to a skier.
    Members("P,Aa,Ann,E,101,F,2000,c,,80,,,,,\n"
            "P,Bb,Bea,E,102,F,2000,c,,120,,,,,\n"
            "P,Empty,Nobody,E,,F,2000,c,,500,,,,,\n"
            "P,Nine,Nina,E,9999999,F,2000,c,,600,,,,,\n");
    Add("Ann", 1, "F").IdNumber = "101";
    Add("Bea", 2, "F").IdNumber = "102";
    Add("Cat", 3, "F").IdNumber = "";            // must not take the empty number's points
    Add("Dee", 4, "F").IdNumber = "9999999";
    RunOrderSettings.OrderType = OrderDualNational;
    RunOrderSettings.UseCurrentRegistration = 1;
    RunOrderSettings.RandomNumber = 0;
    // No host is passed, since this seeding takes its order from the list and opens no dialog.
    ASSERT_EQ(ComputeRunOrder(0), RunOrderOutcome::Done);
    EXPECT_EQ(ByName("Bea").HeatOrSeed[0], 1);
    EXPECT_EQ(ByName("Ann").HeatOrSeed[0], 2);
    // Cat and Dee count as having no points and come after the listed skiers; which of the two is
    // ahead is left open.
    EXPECT_GT(ByName("Cat").HeatOrSeed[0], 2);
    EXPECT_GT(ByName("Dee").HeatOrSeed[0], 2);
    EXPECT_EQ(RunOrderMethodOf(MeetEvents[0], 0), 12);
}

TEST_F(Duals, NationalListAndAnotherEventTakeTheBetterRank)
{
    const int other = AddTestEvent(KindMoguls);
    Members("P,Aa,Ann,E,101,F,2000,c,,100,,,,,\n"
            "P,Bb,Bea,E,102,F,2000,c,,300,,,,,\n"
            "P,Cc,Cat,E,103,F,2000,c,,200,,,,,\n");
    const struct {
        const char* name;
        const char* id;
        double result;
    } skiers[] = {{"Ann", "101", 90}, {"Bea", "102", 80}, {"Cat", "103", 70}};
    for (const auto& s : skiers) {
        Entrant& e = Add(s.name, EntrantCount + 1, "F");
        e.IdNumber = s.id;
        RegisterTestEntrant(e, other);
        e.EventResult[size_t(other)] = s.result;
    }
    Select(0, 0);
    RunOrderSettings.OrderType = OrderDualNationalEvent;
    RunOrderSettings.SourceEvent = other;
    RunOrderSettings.UseCurrentRegistration = 1;
    RunOrderSettings.RandomNumber = 0;
    // Ann: 3rd on the list, 1st in the event: 10. Bea: 1st and 2nd: 11. Cat: 21.
    ASSERT_EQ(ComputeRunOrder(0), RunOrderOutcome::Done);
    // Ann and Bea both have a first as their better rank; the first in the event goes ahead of the
    // first on the list.
    EXPECT_EQ(ByName("Ann").HeatOrSeed[0], 1);
    EXPECT_EQ(ByName("Bea").HeatOrSeed[0], 2);
    EXPECT_EQ(ByName("Cat").HeatOrSeed[0], 3);
}

TEST_F(Duals, AMenOnlyRedrawLeavesTheWomensBracket)
{
    Members("P,Mm,Max,E,201,M,2000,c,,50,,,,,\n");
    for (int i = 1; i <= 5; ++i)
        Add("F" + std::to_string(i), i, "F");
    // The ladder slots of seeds 1 to 5 in a bracket of eight.
    const int womenSlots[] = {1, 8, 5, 4, 3};
    for (int i = 1; i <= 5; ++i)
        SetPos("F" + std::to_string(i), womenSlots[i - 1]);
    Add("Max", 20, "M").IdNumber = "201";
    // Has no member number, so no points, and is seeded behind Max.
    Add("Moe", 21, "M");
    // Neither F nor M: a draw of one sex must leave this slot alone too.
    Add("Unknown", 22, "?");
    SetPos("Unknown", 6);
    RunOrderSettings.OrderType = OrderDualNational;
    RunOrderSettings.UseCurrentRegistration = 1;
    ASSERT_EQ(ComputeRunOrder(1), RunOrderOutcome::Done);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(Pos("F" + std::to_string(i)), womenSlots[i - 1]);
    EXPECT_EQ(Pos("Unknown"), 6);
    EXPECT_EQ(Pos("Max"), 1);
    EXPECT_EQ(Pos("Moe"), 2);
}

TEST_F(Duals, FromAnotherEventRegistersTheSeededOnly)
{
    const int other = AddTestEvent(KindMoguls);
    for (int i = 1; i <= 6; ++i) {
        Entrant& e = Add("F" + std::to_string(i), i, "F", other);
        // Results run from 99 down to 94, which makes F1 the first seed and F6 the last.
        e.EventResult[size_t(other)] = 100 - i;
    }
    // Registered in the dual event beforehand although sixth, to show that the draw takes the
    // registration away again.
    ByName("F6").Registered[0] = true;
    Select(0, 0);
    RunOrderSettings.OrderType = OrderFromEvent;
    RunOrderSettings.SourceEvent = other;
    // Admits F1 to F4, who fill a bracket of four; F5 and F6 fall outside it.
    RunOrderSettings.FemaleCutoff = 4;
    RunOrderSettings.RandomNumber = 0;
    ASSERT_EQ(ComputeRunOrder(0), RunOrderOutcome::Done);
    EXPECT_EQ(Pos("F1"), 1);
    EXPECT_EQ(Pos("F2"), 4);
    EXPECT_EQ(Pos("F3"), 3);
    EXPECT_EQ(Pos("F4"), 2);
    EXPECT_EQ(ByName("F1").HeatOrSeed[0], 1);
    EXPECT_FALSE(ByName("F5").Registered[0]);
    EXPECT_FALSE(ByName("F6").Registered[0]) << "registration of the whole sex is rewritten";
    EXPECT_EQ(RunOrderMethodOf(MeetEvents[0], 0), 10);
}

} // namespace
