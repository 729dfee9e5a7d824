// The manual dual seeding: seeds typed by bib, their ranks, the duplicate
// nudge and the first fill.

#include "runorder/DualOrdModel.h"

#include "runorder/RunOrderTesting.h"

#include <gmock/gmock.h>

#include <cmath>

using ::testing::ElementsAre;

namespace {

// Drives CDualOrdModel as the seeding window would: a test fills in a bib and a seed, calls DoIt,
// and reads the outcome from the model's rows and from the entrants themselves. Each message box
// is scripted on the prompter by its number before the call that raises it; Open raises 190 in all
// of these tests. The model is opened after the skiers are entered, since it works from the
// entrants present in the meet.
class DualOrd : public RunOrderFixture {
protected:
    DualOrd()
    {
        AddTestEvent(KindDuals);
        Select(0, 0);
    }
    // Sets the seed every time because DoIt moves m.Seed on to a proposal for the next skier.
    bool Seed(CDualOrdModel& m, int bib, double seed)
    {
        m.Bib = bib;
        m.Seed = seed;
        return m.DoIt();
    }
};

TEST_F(DualOrd, SeedsGiveRanksInSeedOrder)
{
    for (int i = 1; i <= 5; ++i)
        Add("S" + std::to_string(i), i, "F");
    m_prompter.Expect(190, Answer::No);
    CDualOrdModel m('F');
    m.Open();
    EXPECT_EQ(m.Caption, "FEMALE");
    ASSERT_TRUE(Seed(m, 1, 1));
    ASSERT_TRUE(Seed(m, 2, 2));
    ASSERT_TRUE(Seed(m, 3, 3));
    ASSERT_TRUE(Seed(m, 4, 2.5));
    EXPECT_EQ(m.Seed, 3.0) << "the next whole number after 2.5";
    EXPECT_EQ(m.Rows[size_t(m.Selected)].Name, "S4");
    // The rows stand in seed order 1, 2, 2.5, 3, so S4 is at index 2.
    EXPECT_EQ(m.Rows[2].Seed, "   2.50");
    ASSERT_TRUE(Seed(m, 5, 4));
    ASSERT_TRUE(Seed(m, 5, 0));      // removed again
    ASSERT_TRUE(m.Ok());
    std::vector<int> ranks;
    for (int i = 1; i <= 5; ++i)
        ranks.push_back(ByName("S" + std::to_string(i)).DualSeedOrder);
    // S4 with 2.5 comes between S2 and S3, which pushes S3 to rank 4; S5, whose seed was set back
    // to 0, has no rank.
    EXPECT_THAT(ranks, ElementsAre(1, 2, 4, 3, 0));
}

TEST_F(DualOrd, RefusedBibsChangeNoSeed)
{
    Add("Ann", 1, "F");
    Add("Bea", 2, "F");
    Add("Max", 3, "M");
    ByName("Bea").DualSeed = 4;
    ByName("Bea").HeatOrSeed[0] = 4;
    CDualOrdModel m('F');
    m_prompter.Expect(190, Answer::No);
    m.Open();
    struct Case {
        int bib;
        int message;
    };
    // Zero and negative bibs give 193, a bib nobody wears 195, and the bib of a man 196.
    const Case cases[] = {{0, 193}, {-2, 193}, {9, 195}, {3, 196}};
    for (const Case& c : cases) {
        m_prompter.Expect(c.message, Answer::Ok);
        EXPECT_FALSE(Seed(m, c.bib, 4)) << c.bib;
    }
    EXPECT_TRUE(m_prompter.ScriptDone());
    EXPECT_EQ(ByName("Bea").DualSeed, 4.0) << "looked up before any nudge";
    // Index 4 because 190 from Open and the three refusals before it (193, 193, 195) take 0 to 3.
    EXPECT_EQ(m_prompter.Texts()[4], "Person is of the other sex");

    BibsPerSex = true;      // the same bib of the other sex is simply not found
    m_prompter.Expect(195, Answer::Ok);
    EXPECT_FALSE(Seed(m, 3, 4));
    BibsPerSex = false;
}

TEST_F(DualOrd, DuplicateSeedMovesOneSkierALittle)
{
    Add("Ann", 1, "F");
    Add("Bea", 2, "F");
    // HeatOrSeed alone is enough for seed 4 to count as taken once the model is open.
    ByName("Bea").HeatOrSeed[0] = 4;
    CDualOrdModel m('F');
    m_prompter.Expect(190, Answer::No);
    m.Open();
    m_prompter.Expect(194, Answer::Ok);
    ASSERT_TRUE(Seed(m, 1, 4));
    const double a = ByName("Ann").DualSeed;
    const double b = ByName("Bea").DualSeed;
    EXPECT_NE(a, b);
    // Bounds the two shifts together, so it holds whichever of the skiers is moved.
    EXPECT_LE(std::fabs(a - 4) + std::fabs(b - 4), 0.00005);
    // A skier's own seed again is no duplicate.
    ASSERT_TRUE(Seed(m, 2, b));
    // Cancel on the duplicate box refuses the seed and leaves the old one in place.
    m_prompter.Expect(194, Answer::Cancel);
    EXPECT_FALSE(Seed(m, 2, a));
    EXPECT_EQ(ByName("Bea").DualSeed, b);
}

TEST_F(DualOrd, FirstFillOffersToAddAndDrop)
{
    Add("Cid", 3, "F");
    Add("Ann", 1, "F");
    // No longer registered but still holding a seed, which is the case the drop question is for.
    Add("Gone", 9, "F").Registered[0] = false;
    ByName("Gone").HeatOrSeed[0] = 1;
    m_prompter.Expect(190, Answer::Yes);
    m_prompter.Expect(191, Answer::Yes);
    CDualOrdModel m('F');
    m.Open();
    EXPECT_EQ(ByName("Gone").DualSeed, 0.0);
    EXPECT_EQ(ByName("Ann").DualSeed, 1000.0);
    // Skiers without a seed are filled in from 1000 upwards, Ann ahead of Cid although Cid was
    // entered first.
    EXPECT_EQ(ByName("Cid").DualSeed, 1001.0);
    EXPECT_THAT(m.Names, ElementsAre("Ann", "Cid", "Gone"));

    m.Bib = 3;
    m.BibLeft();
    EXPECT_EQ(m.NameText, "Cid");
    m.NameText = "Ann";
    m.NameChanged();
    EXPECT_EQ(m.Bib, 1);
    // Scripted once, for the click outside the rows; the click on row 1 then picks Cid.
    m_prompter.Expect(5, Answer::Ok);
    m.RowClicked(-1);
    m.RowClicked(1);
    EXPECT_EQ(m.Bib, 3);
}

} // namespace
