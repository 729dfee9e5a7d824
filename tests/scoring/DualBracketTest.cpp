// The dual-moguls bracket: sizes, advancing the heats' winners and runoff
// skiers, final places, and the question about skiers scored out of turn.

#include "document/MeetFile.h"
#include "scoring/DualBracket.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Drives the dual-moguls bracket through a meet built in memory. Each test adds skiers with
// round-1 slots, enters run totals, and calls DualAdvanceRounds, which fills the slots of the
// following rounds, the event results and the DualFinalists pairs. Slots 2n-1 and 2n form a heat,
// and slot 0 means not in that round. The bracket's state sits in globals and in the current
// event, so the constructor resets it, and a test that clears the meet must add an event and make
// it current again before adding skiers.
class DualBracketTest : public MeetFixture {
protected:
    // The place table and finalists are globals that outlive a test, and the finalists hold
    // entrant pointers, so both are set up afresh. The two flags are switched off so that ordinary
    // tests meet no question about ineligible skiers.
    DualBracketTest()
    {
        FillPlacePointsTable();
        ClearDualFinalists();
        AskIneligibleSkiers = false;
        DeleteIneligibleScores = false;
        m_event = AddTestEvent(KindDuals);
        SetCurrentEvent(m_event, "test", __LINE__);
    }

    // Runs count from 0, so run 0 is round 1. The pointer is not checked, so the run must exist in
    // the current event.
    static RunScore& Run(Entrant& e, int run) { return *e.ScoreAt(CurrentEvent, run); }
    static int Slot(Entrant& e, int run) { return Run(e, run).Order; }
    double Result(const Entrant& e) const { return e.EventResult[size_t(m_event)]; }

    // Registered skiers of one sex named <sex><seed>; seed k sits in round-1
    // slot slots[k - 1] (0: not seeded).
    std::vector<Entrant*> AddSkiers(char sex, const std::vector<int>& slots)
    {
        // Seeds, names and bibs start again at 1 with every call. Men's bibs begin at 101 to keep
        // them apart from the women's, but a second call for the same sex repeats the numbers.
        std::vector<Entrant*> skiers;
        for (size_t k = 0; k < slots.size(); ++k) {
            Entrant& e = AddTestEntrant(std::string(1, sex) + std::to_string(k + 1),
                                        int(k) + 1 + (sex == 'M' ? 100 : 0), sex);
            RegisterTestEntrant(e, m_event);
            e.HeatOrSeed[size_t(m_event)] = int(k) + 1;
            Run(e, 0).Order = slots[k];
            skiers.push_back(&e);
        }
        return skiers;
    }

    // Plays the whole bracket: in every heat the skier in the odd slot wins.
    int PlayOddSlotsWin(char sex)
    {
        // The first call comes before any score, so that byes are settled and the number of rounds
        // is known. A bracket without heats gives 0 or -1 and skips the loop.
        int rounds = DualAdvanceRounds(sex);
        for (int r = 0; r < rounds; ++r) {
            for (int i = 0; i < EntrantCount; ++i) {
                Entrant& e = *EntrantTable[size_t(i)];
                // Compares "is a man" on both sides instead of the letters, so skiers of unknown
                // sex play along with the women.
                if ((e.Sex == 'M') != (sex == 'M') || Slot(e, r) == 0)
                    continue;
                // Slot 3 gets 20 and slot 4 gets 10, so the odd slot wins. Totals go in for one
                // round at a time because the next round's slots do not exist until the heats are
                // advanced.
                Run(e, r).Total = Slot(e, r) % 2 ? 20 : 10;
            }
            rounds = DualAdvanceRounds(sex);
        }
        return rounds;
    }

    static std::vector<int> Pairs(const std::array<int, 10>& pairs, int rounds)
    {
        // An empty bracket reports -1 rounds, which would put the end of the range before its
        // start, hence the lower bound of 0.
        return std::vector<int>(pairs.begin(), pairs.begin() + std::max(rounds, 0));
    }

    int m_event = 0;
};

// --- place values ------------------------------------------------------------

TEST_F(DualBracketTest, PlacePointsTable)
{
    // Entries 1 to 8 are the results the tests below expect for places one to eight, from 30 for
    // the winner to 26.04.
    const double kValues[15] = {30.61, 30,    29.4,  28.81, 28.23, 27.67, 27.11, 26.57,
                                26.04, 28.52, 26.84, 23.78, 18.66, 11.49, 4.35};
    for (int i = 0; i < 15; ++i)
        EXPECT_DOUBLE_EQ(PlacePointsTable[size_t(i)], kValues[i]) << "entry " << i;
}

// --- sizes -------------------------------------------------------------------

TEST_F(DualBracketTest, BracketSizes)
{
    // Round 1 has just enough heats to bring the field down to the next power of two: 12 skiers
    // need 12 - 8 = 4 heats, and 497 need 497 - 256 = 241. Runoffs add pairs to the late rounds.
    // To fourth place the last round has 2 pairs, and to eighth place the semifinal and final
    // rounds have 4 each, even when there are just two skiers.
    struct Case { int skiers, runoff, rounds; std::vector<int> pairs; const char* why; };
    const Case kCases[] = {
        {0, 0, -1, {}, "nobody"},
        {1, 8, 0, {}, "one skier: no heat"},
        {2, 0, 1, {1}, "a final alone"},
        {2, 8, 1, {4}, "runoff pairs on a one-round bracket"},
        {3, 0, 2, {1, 1}, "one heat and a bye into the final"},
        {5, 0, 3, {1, 2, 1}, "three byes"},
        {8, 4, 3, {4, 2, 2}, "the small final"},
        {8, 8, 3, {4, 4, 4}, "runoffs to eighth place"},
        {12, 0, 4, {4, 4, 2, 1}, "four pairs race while four skiers have byes"},
        {16, 8, 4, {8, 4, 4, 4}, "a full bracket with runoffs"},
        {497, 0, 9, {241, 128, 64, 32, 16, 8, 4, 2, 1}, "nearly the largest meet"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // The size counts registered skiers, so those of the previous row must go first.
        ClearMeet();
        m_event = AddTestEvent(KindDuals);
        SetCurrentEvent(m_event, "test", __LINE__);
        CurrentMeetEvent->RunoffF = c.runoff;
        // Nobody holds a slot here, which shows that the size follows from registration and not
        // from the seeding.
        AddSkiers('F', std::vector<int>(size_t(c.skiers), 0));
        // Two men who would make a bracket of one round. Sizing the women must leave the men's
        // round count at -1.
        AddSkiers('M', {0, 0});
        AddTestEntrant("not registered", 999, 'F');
        EXPECT_EQ(DualBracketSize('F'), c.rounds);
        EXPECT_EQ(CurrentMeetEvent->DualRoundsF, c.rounds);
        EXPECT_EQ(CurrentMeetEvent->DualEntrantsF, c.skiers);
        EXPECT_EQ(Pairs(CurrentMeetEvent->DualPairsF, c.rounds), c.pairs);
        EXPECT_EQ(CurrentMeetEvent->DualRoundsM, -1) << "the men's bracket is apart";
    }
}

TEST_F(DualBracketTest, SkiersOfUnknownSexAreInTheWomensBracket)
{
    AddSkiers('F', {1, 0});
    AddSkiers('?', {2});
    AddSkiers('M', {0, 0, 0});
    CurrentMeetEvent->RunoffM = 0;
    EXPECT_EQ(DualBracketSize('F'), 2);
    EXPECT_EQ(CurrentMeetEvent->DualEntrantsF, 3);
    EXPECT_EQ(DualBracketSize('M'), 2);
    EXPECT_EQ(CurrentMeetEvent->DualEntrantsM, 3);
    // Third in the table, after the two women. Slot 2 faces slot 1, so the first woman has to be
    // found as the opponent across the two different sex letters.
    Entrant& unknown = *EntrantTable[2];
    EXPECT_EQ(DualOpponent(unknown, 0), EntrantTable[0].get());
}

// --- advancing ---------------------------------------------------------------

TEST_F(DualBracketTest, TwoSkiersRaceTheFinal)
{
    CurrentMeetEvent->RunoffF = 8;
    auto s = AddSkiers('F', {1, 2});
    Run(*s[0], 0).Total = 3;
    Run(*s[1], 0).Total = 4;
    EXPECT_EQ(DualAdvanceRounds('F'), 1);
    // The final's winner moves on like any other, into slot 1 of the run after it, though no heat
    // is raced there. That slot marks the winner.
    EXPECT_EQ(Slot(*s[1], 1), 1);
    EXPECT_EQ(Slot(*s[0], 1), 0);
    EXPECT_DOUBLE_EQ(Result(*s[1]), 30);
    EXPECT_DOUBLE_EQ(Result(*s[0]), 29.4);
    EXPECT_EQ(DualFinalists[0][0].Winner, s[1]);
    EXPECT_EQ(DualFinalists[0][0].Loser, s[0]);
    // Runoffs are set to eighth place, but two skiers fill one pair, so the next pair stays empty.
    EXPECT_EQ(DualFinalists[0][1].Winner, nullptr);
    EXPECT_EQ(CurrentMeetEvent->DualRoundSkiersF[0], 2);
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

TEST_F(DualBracketTest, HeatWinners)
{
    // Odd slot skier E (run A) against even slot skier O (run B).
    struct Case {
        double totalA; int statusA; bool noShowE;
        double totalB; int statusB; bool noShowO;
        int winner;     // 1 E, 2 O, 0 nobody
        const char* why;
    };
    // A total of -1 with status 0 means the score is still to come, and the heat waits. The same
    // total with status -1 means did not start, which loses to a skier with a score. A skier
    // marked as not here loses whatever the totals say, as 5 against 1 shows.
    const Case kCases[] = {
        {5, 0, false, 4, 0, false, 1, "the higher total"},
        {4, 0, false, 5, 0, false, 2, "the higher total in the even slot"},
        {5, 0, false, 5, 0, false, 2, "a tie goes to the even slot"},
        {5, 0, false, -1, 0, false, 0, "the even skier has no score yet"},
        {-1, 0, false, 5, 0, false, 0, "the odd skier has no score yet"},
        {-1, -1, false, -1, -1, false, 0, "neither started"},
        {-1, -1, false, 5, 0, false, 2, "the odd skier did not start"},
        {5, 0, false, -1, -1, false, 1, "the even skier did not start"},
        {5, 0, true, 1, 0, false, 2, "the odd skier is not here"},
        {1, 0, false, 5, 0, true, 1, "the even skier is not here"},
        {-2, -2, false, 3, 0, false, 2, "did not finish loses"},
    };
    // The same two skiers serve all rows, so advancing must also take back an earlier result.
    // After the tie is won by the even slot, the next row expects that winner's slot in round 2 to
    // be 0 again.
    auto s = AddSkiers('F', {1, 2});
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Run(*s[0], 0).Total = c.totalA;
        Run(*s[0], 0).Status = c.statusA;
        s[0]->NoShow[size_t(m_event)] = c.noShowE;
        Run(*s[1], 0).Total = c.totalB;
        Run(*s[1], 0).Status = c.statusB;
        s[1]->NoShow[size_t(m_event)] = c.noShowO;
        DualAdvanceRounds('F');
        EXPECT_EQ(Slot(*s[0], 1), c.winner == 1 ? 1 : 0);
        EXPECT_EQ(Slot(*s[1], 1), c.winner == 2 ? 1 : 0);
        EXPECT_EQ(DualFinalists[0][0].Winner, c.winner == 1 ? s[0] : c.winner == 2 ? s[1] : nullptr);
    }
}

TEST_F(DualBracketTest, ByesInTheFirstRound)
{
    // Five seeds on a ladder of eight: seeds 1, 2 and 3 meet nobody.
    CurrentMeetEvent->RunoffF = 0;
    // Seeds 4 and 5 share the heat of slots 3 and 4. Seeds 1, 3 and 2 sit alone in slots 1, 5 and
    // 8.
    auto s = AddSkiers('F', {1, 8, 5, 4, 3});
    Run(*s[3], 0).Total = 6;
    Run(*s[4], 0).Total = 7;
    s[3]->DualBye[size_t(m_event)] = true;     // left over from an earlier draw
    EXPECT_EQ(DualAdvanceRounds('F'), 3);
    // The flags are worked out anew on every advance, so the stale one on seed 4 must be cleared.
    const bool byes[] = {true, true, true, false, false};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(s[size_t(k)]->DualBye[size_t(m_event)], byes[k]) << "seed " << k + 1;
    EXPECT_EQ(Slot(*s[1], 0), 7) << "alone in an even slot: moved to the odd one";
    // A skier from slot n goes on to slot (n + 1) / 2, rounded down: slot 1 leads to 1, 3 to 2, 5
    // to 3 and 7 to 4.
    EXPECT_EQ(Slot(*s[0], 1), 1);
    EXPECT_EQ(Slot(*s[4], 1), 2) << "seed 5 won its heat";
    EXPECT_EQ(Slot(*s[3], 1), 0);
    EXPECT_EQ(Slot(*s[2], 1), 3);
    EXPECT_EQ(Slot(*s[1], 1), 4);
    EXPECT_EQ(CurrentMeetEvent->DualRoundSkiersF[0], 5);
    // Three byes and one heat winner make four skiers in round 2.
    EXPECT_EQ(CurrentMeetEvent->DualRoundSkiersF[1], 4);
    EXPECT_EQ(DualOpponent(*s[0], 1), s[4]);
    EXPECT_EQ(DualOpponent(*s[2], 1), s[1]);
}

TEST_F(DualBracketTest, SmallFinalWithRunoffToFourth)
{
    // The same bracket is played with and without the small final, so the places of the semifinal
    // losers are the difference under test.
    for (int runoff : {4, 0}) {
        SCOPED_TRACE(runoff);
        ClearMeet();
        m_event = AddTestEvent(KindDuals);
        SetCurrentEvent(m_event, "test", __LINE__);
        CurrentMeetEvent->RunoffM = runoff;
        auto s = AddSkiers('M', {1, 2, 3, 4, 5, 6, 7, 8});
        EXPECT_EQ(PlayOddSlotsWin('M'), 3);
        // Semifinals: M1 v M3 and M5 v M7.
        EXPECT_DOUBLE_EQ(Result(*s[0]), 30);
        EXPECT_DOUBLE_EQ(Result(*s[4]), 29.4);
        if (runoff == 4) {
            // The losers cross over: the first semifinal's loser takes the even slot 4 and the
            // second one's takes slot 3. As odd slots win here, M7 ends third and M3 fourth.
            EXPECT_EQ(Slot(*s[2], 2), 4) << "loser of the first semifinal";
            EXPECT_EQ(Slot(*s[6], 2), 3);
            EXPECT_DOUBLE_EQ(Result(*s[6]), 28.81);
            EXPECT_DOUBLE_EQ(Result(*s[2]), 28.23);
            // The first index is 0 for the women and 1 for the men. The second is the pair, where
            // 0 is the final and 1 the small final.
            EXPECT_EQ(DualFinalists[1][1].Winner, s[6]);
            EXPECT_EQ(DualFinalists[1][1].Loser, s[2]);
        } else {
            EXPECT_EQ(Slot(*s[2], 2), 0) << "no runoff: out";
            EXPECT_EQ(Slot(*s[6], 2), 0);
            EXPECT_EQ(DualFinalists[1][1].Winner, nullptr);
        }
    }
}

TEST_F(DualBracketTest, SixteenSkiersWithRunoffsToEighth)
{
    CurrentMeetEvent->RunoffF = 8;
    std::vector<int> slots;
    for (int k = 1; k <= 16; ++k)
        slots.push_back(k);
    auto s = AddSkiers('F', slots);     // s[k - 1] starts in slot k
    // Looks skiers up by their round-1 slot, which stays their name through the test while their
    // actual slots change.
    auto F = [&](int startSlot) { return s[size_t(startSlot - 1)]; };
    ASSERT_EQ(PlayOddSlotsWin('F'), 4);

    // Quarterfinal (round 2) losers go to slots 9 to 12 of the semifinal round.
    EXPECT_EQ(Slot(*F(3), 2), 10);
    EXPECT_EQ(Slot(*F(7), 2), 9);
    EXPECT_EQ(Slot(*F(11), 2), 12);
    EXPECT_EQ(Slot(*F(15), 2), 11);
    // Their winners to slots 5 and 6 of the last round, their losers to 8 and 7.
    EXPECT_EQ(Slot(*F(7), 3), 5);
    EXPECT_EQ(Slot(*F(15), 3), 6);
    EXPECT_EQ(Slot(*F(3), 3), 8);
    EXPECT_EQ(Slot(*F(11), 3), 7);

    struct Place { int startSlot; double value; };
    // Listed in order of place, two to a pair: entries 2i and 2i + 1 are winner and loser of
    // DualFinalists pair i. Slots 1 and 9 raced the final, and 11 and 3 raced for seventh.
    const Place kPlaces[] = {{1, 30},    {9, 29.4},   {13, 28.81}, {5, 28.23},
                             {7, 27.67}, {15, 27.11}, {11, 26.57}, {3, 26.04}};
    for (const Place& p : kPlaces)
        EXPECT_DOUBLE_EQ(Result(*F(p.startSlot)), p.value) << "skier from slot " << p.startSlot;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(DualFinalists[0][i].Winner, F(kPlaces[2 * i].startSlot)) << "pair " << i;
        EXPECT_EQ(DualFinalists[0][i].Loser, F(kPlaces[2 * i + 1].startSlot)) << "pair " << i;
    }
    // Rounds 3 and 4 keep eight skiers each because the quarterfinal losers race on: four in the
    // semifinals plus four in the runoffs.
    EXPECT_THAT(std::vector<int>(CurrentMeetEvent->DualRoundSkiersF.begin(),
                                 CurrentMeetEvent->DualRoundSkiersF.begin() + 4),
                ElementsAre(16, 8, 8, 8));

    // An ineligible finalist, winner or loser, gets -3 instead of his place.
    F(9)->Ineligible[size_t(m_event)] = true;
    // The flags are set after the places were given, so the next advance has to replace results
    // already stored. The others keep their values and nobody moves up.
    F(11)->Ineligible[size_t(m_event)] = true;
    DualAdvanceRounds('F');
    EXPECT_DOUBLE_EQ(Result(*F(9)), -3);
    EXPECT_DOUBLE_EQ(Result(*F(11)), -3);
    EXPECT_DOUBLE_EQ(Result(*F(1)), 30);
}

TEST_F(DualBracketTest, FewSkiersWithRunoffsToEighthRaceAlone)
{
    struct Case { std::vector<int> slots; std::vector<double> results; };
    // Seeds on a ladder of eight (seed k in slot slots[k - 1]); the odd slot
    // wins every heat. Results by seed.
    const Case kCases[] = {
        {{1, 8, 5, 4, 3, 6}, {30, 28.81, 29.4, 27.67, 28.23, 27.11}},
        {{1, 8, 5, 4, 3}, {30, 28.81, 29.4, 27.67, 28.23}},
        {{1, 8, 5, 4, 3, 6, 7}, {30, 27.11, 29.4, 27.67, 28.23, 26.57, 28.81}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.slots.size());
        ClearMeet();
        m_event = AddTestEvent(KindDuals);
        SetCurrentEvent(m_event, "test", __LINE__);
        CurrentMeetEvent->RunoffF = 8;
        auto s = AddSkiers('F', c.slots);
        EXPECT_EQ(PlayOddSlotsWin('F'), 3);
        std::vector<double> results;
        for (Entrant* e : s)
            results.push_back(Result(*e));
        EXPECT_THAT(results, ElementsAreArray(c.results));
    }
}

// --- skiers scored in a round where they hold no slot ------------------------

class FakeDocumentHooks final : public IMeetFileHooks {
public:
    void SetModifiedFlag(bool modified) override { changes.push_back(modified); }
    void LoadMeetLogos() override {}
    std::vector<bool> changes;
};

// Both brackets get a proper heat in slots 1 and 2 plus one skier in slot 0 who has a score all
// the same: Ann among the women, Bob among the men. Advancing has to notice these two and leave
// the slotted skiers alone.
class IneligibleSkiersTest : public DualBracketTest {
protected:
    IneligibleSkiersTest()
    {
        auto s = AddSkiers('F', {1, 2});
        Run(*s[0], 0).Total = 5;
        Run(*s[1], 0).Total = 4;
        m_ann = AddSkiers('F', {0})[0];
        // The second call for women started again at bib 1, so Ann gets a number of her own by
        // which the question can be recognised.
        m_ann->Bib = 3;
        m_bob = AddSkiers('M', {0})[0];
        AddSkiers('M', {1, 2});
        for (Entrant* e : {m_ann, m_bob}) {
            RunScore& r = Run(*e, 0);
            r.JudgeValues.fill(2.0);
            r.Total = 6;
            e->HighestRunInEvent[size_t(m_event)] = 0;
        }
        // Bob has no total, just a status, and must still be asked about.
        Run(*m_bob, 0).Total = -1;
        Run(*m_bob, 0).Status = StatusDidNotFinish;   // a status is a score too
    }

    // Deleted means back to a run not yet scored: -1 in the values and the total, and a plain
    // status, so that a did-not-finish does not linger.
    static void ExpectDeleted(Entrant& e, int run)
    {
        const RunScore& r = Run(e, run);
        EXPECT_THAT(r.JudgeValues, ::testing::Each(-1.0));
        EXPECT_EQ(r.Total, -1.0);
        EXPECT_EQ(r.Status, StatusScored);
    }

    FakeDocumentHooks m_hooks;
    // Declared after m_hooks, because members are built in order and destroyed in reverse: the
    // hooks exist for as long as they are installed.
    CScopedMeetFileHooks m_useHooks{m_hooks};
    Entrant* m_ann = nullptr;
    Entrant* m_bob = nullptr;
};

TEST_F(IneligibleSkiersTest, OneQuestionThenOnePerSkier)
{
    // The opening question carries no message number and is expected as 0. The women's bracket is
    // handled first, so the first 373 is for Ann.
    m_prompter.Expect(0, Answer::Yes);     // check for them?
    m_prompter.Expect(373, Answer::Yes);   // Ann
    m_prompter.Expect(373, Answer::No);    // Bob
    // Arms the question itself, as the fixture has switched it off, and then advances both
    // brackets.
    DualAdvanceAll();
    ASSERT_THAT(m_prompter.Shown(), ElementsAre(0, 373, 373));
    const auto& prompts = m_prompter.Prompts();
    EXPECT_EQ(prompts[0].text, "Do you want to check for dual skiers who are ineligible in specific runs?");
    EXPECT_EQ(prompts[0].buttons, Buttons::YesNo);
    EXPECT_EQ(prompts[0].icon, PromptIcon::Warning);
    EXPECT_EQ(prompts[1].text, "Ineligible duals skier with scores, bib 3, round 1. Permanently delete scores?");
    EXPECT_EQ(prompts[2].text, "Ineligible duals skier with scores, bib 101, round 1. Permanently delete scores?");
    EXPECT_EQ(prompts[2].buttons, Buttons::YesNo);
    // Enter must never delete scores: No is the default of both questions.
    EXPECT_EQ(prompts[0].defaultAnswer, Answer::No);
    EXPECT_EQ(prompts[1].defaultAnswer, Answer::No);
    EXPECT_EQ(prompts[2].defaultAnswer, Answer::No);

    ExpectDeleted(*m_ann, 0);
    // Her one scored run is gone, so the highest run falls back to -1, meaning none.
    EXPECT_EQ(m_ann->HighestRunInEvent[size_t(m_event)], -1);
    EXPECT_EQ(Run(*m_bob, 0).Status, StatusDidNotFinish) << "No keeps the scores";
    EXPECT_EQ(m_bob->HighestRunInEvent[size_t(m_event)], 0);
    EXPECT_FALSE(AskIneligibleSkiers);
    // The deletion is a change of the meet: the document hears of it, so it
    // is saved and reaches the live feed.
    EXPECT_THAT(m_hooks.changes, ElementsAre(true));

    // Not armed again: the answer stands and each skier is asked again.
    m_prompter.Clear();
    // Ann has no scores left and the women are not advanced here, so one question remains, about
    // Bob. The opening question does not come again, as its Yes still holds.
    m_prompter.Expect(373, Answer::No);
    DualAdvanceRounds('M');
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(373));
}

TEST_F(IneligibleSkiersTest, NoToTheQuestionSkipsThemAll)
{
    m_prompter.Expect(0, Answer::No);
    DualAdvanceAll();
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(0));
    EXPECT_EQ(Run(*m_ann, 0).Total, 6);
    EXPECT_TRUE(m_hooks.changes.empty());

    m_prompter.Clear();
    // Advancing a single bracket does not arm the question, so the earlier No stays in force
    // although Ann and Bob still have their scores.
    DualAdvanceRounds('F');
    DualAdvanceRounds('M');
    EXPECT_TRUE(m_prompter.Prompts().empty()) << "nothing asked until armed again";
}

TEST_F(IneligibleSkiersTest, TheQuestionFollowsTheReportLanguage)
{
    ReportLanguage = 1;
    m_prompter.Expect(0, Answer::No);
    DualAdvanceAll();
    ASSERT_EQ(m_prompter.Prompts().size(), 1u);
    // The accented letters are single bytes written as hex escapes. The last word is split into
    // two literals because a hex escape takes in every hex digit after it, and the c of "cifiques"
    // is one.
    EXPECT_EQ(m_prompter.Prompts()[0].text,
              "Voulez-vous v\xE9rifier les skieurs bosses en parall\xE8le qui ne sont pas "
              "\xE9ligibles dans des descente sp\xE9" "cifiques?");
}

// --- lookups -----------------------------------------------------------------

TEST_F(DualBracketTest, OpponentsAndLabels)
{
    // Women and men hold neighbouring slots of the same numbers, and two women share slot 3, so a
    // lookup by slot alone would return the wrong skier.
    auto women = AddSkiers('F', {1, 3, 3});
    auto men = AddSkiers('M', {2, 4});
    EXPECT_EQ(DualOpponent(*women[0], 0), nullptr) << "a man in the partner slot is no opponent";
    EXPECT_EQ(DualOpponent(*men[1], 0), nullptr);
    EXPECT_EQ(DualFindBySlot(0, 3, 'F'), women[1]) << "the first in table order";
    EXPECT_EQ(DualFindBySlot(0, 2, 'M'), men[0]);
    EXPECT_EQ(DualFindBySlot(0, 2, 'F'), nullptr);
    // Rounds outside the event's runs, above or below, give no skier instead of an access past the
    // scores.
    EXPECT_EQ(DualFindBySlot(10, 1, 'F'), nullptr) << "no round past the event's runs";
    EXPECT_EQ(DualOpponent(*women[0], -1), nullptr);
    Run(*women[0], 0).Order = 0;
    EXPECT_EQ(DualOpponent(*women[0], 0), nullptr) << "not in the round";

    // The number in parentheses is not the slot, which is 3 for this skier. Her seed and her bib
    // are both 2.
    EXPECT_EQ(DualSkierLabel(*women[1]), "F2(2)");
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

TEST_F(DualBracketTest, NoBracketLeavesNoFinalists)
{
    auto s = AddSkiers('F', {1, 2});
    Run(*s[0], 0).Total = 5;
    Run(*s[1], 0).Total = 4;
    DualAdvanceRounds('F');
    // Makes sure a finalist was stored first, as the null checks at the end would otherwise prove
    // nothing.
    ASSERT_EQ(DualFinalists[0][0].Winner, s[0]);
    // One registered skier is left and there is no heat. The old pair has to be cleared as well,
    // or the finalists would go on showing a final that no longer exists.
    s[1]->Registered[size_t(m_event)] = false;
    EXPECT_EQ(DualAdvanceRounds('F'), 0);
    EXPECT_EQ(DualFinalists[0][0].Winner, nullptr);
    EXPECT_EQ(DualFinalists[0][0].Loser, nullptr);
}

} // namespace
