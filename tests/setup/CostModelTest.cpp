// Cost & Alt: heats and seeds as typed, the texts they show, and what is
// stored into the entrant.

#include "setup/CostModel.h"

#include "setup/RegisterTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Adds a moguls, a duals and an aerials event in that order to an empty meet. The parse table
// below uses their indexes 0 and 1 directly, so the order must stay.
class CostModel : public RegisterFixture {
protected:
    CostModel()
    {
        m_moguls = AddTestEvent(KindMoguls);
        m_duals = AddTestEvent(KindDuals);
        m_aerials = AddTestEvent(KindAerials);
    }
    int m_moguls = 0;
    int m_duals = 0;
    int m_aerials = 0;
};

TEST_F(CostModel, ParseHeatOrSeed)
{
    // A heat is stored counting from 0, so "3" gives 2, while a dual seed is stored as typed. For
    // both kinds -1 means refused.
    struct Case { int event; const char* text; int value; bool heats; const char* why; };
    const Case kCases[] = {
        {0, "1", 0, false, "heat 1 does not give the event heats"},
        {0, "", -1, false, "empty is refused"},
        {0, "12", -1, false, "one character only"},
        {0, "a", -1, false, "not a digit"},
        {0, "0", -1, false, "heats start at 1"},
        {0, "3", 2, true, "heat 3 gives the event heats at once"},
        {0, "9", 8, true, "the last heat"},
        {1, "12", 12, false, "a dual seed"},
        {1, "x", 0, false, "no number is seed 0"},
        {1, "-1", -1, false, "a negative seed is refused"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // A heat above 1 turns this flag on in the event itself, so without the reset one case
        // would leak into the next.
        MeetEvents[0].HasHeats = false;
        EXPECT_EQ(ParseHeatOrSeed(c.event, c.text), c.value);
        EXPECT_EQ(MeetEvents[0].HasHeats, c.heats);
        EXPECT_FALSE(MeetEvents[1].HasHeats);
    }
}

TEST_F(CostModel, GivingAnEventHeatsMarksTheMeetChangedOnce)
{
    // The event keeps its heats even when the form is cancelled, so the
    // document must know.
    ParseHeatOrSeed(m_moguls, "3");
    // The first call has already given the event heats, so the second finds nothing to switch on
    // and adds no change.
    ParseHeatOrSeed(m_moguls, "4");
    EXPECT_EQ(Changes(), 1);
}

TEST_F(CostModel, HeatTextsOfANewEntrantByKind)
{
    MeetEvents[size_t(m_moguls)].HasHeats = true;
    CCostModel cost;
    cost.Clear();
    EXPECT_EQ(cost.HeatText[size_t(m_moguls)], "1");
    EXPECT_EQ(cost.HeatText[size_t(m_duals)], "0");
    EXPECT_EQ(cost.HeatText[size_t(m_aerials)], "");
    // The stored value 12 would be heat 13, beyond the single digit a heat field takes. A seed has
    // no such limit.
    EXPECT_EQ(HeatOrSeedText(m_moguls, 12), "9") << "held to heat 9";
    EXPECT_EQ(HeatOrSeedText(m_duals, 12), "12");
}

TEST_F(CostModel, RefusedHeatKeepsTheValueTakenBefore)
{
    CCostModel cost;
    cost.Clear();
    // Message 188 is for "22" only; "2" is taken silently and stored as 1.
    m_prompter.Expect(188, Answer::Ok);
    EXPECT_TRUE(cost.CheckHeatField(m_moguls, "2"));
    EXPECT_FALSE(cost.CheckHeatField(m_moguls, "22"));
    EXPECT_EQ(cost.HeatValue[size_t(m_moguls)], 1);
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(188));
}

TEST_F(CostModel, StoreToEntrant)
{
    Entrant& e = AddTestEntrant("SMITH,Ann", 1);
    RegisterTestEntrant(e, m_moguls);
    e.Alternate[5] = 9;     // an event slot the meet does not use keeps its value

    CCostModel cost;
    cost.LoadFromEntrant(e);
    cost.Cost = 50;
    cost.Paid = 20;
    cost.Alternate[size_t(m_moguls)] = 3;   // registered there: stored as 0
    cost.Alternate[size_t(m_duals)] = 2;
    cost.StoreToEntrant(e);

    EXPECT_EQ(e.Cost, 50);
    EXPECT_EQ(e.Paid, 20);
    EXPECT_EQ(e.Alternate[size_t(m_moguls)], 0);
    EXPECT_EQ(e.Alternate[size_t(m_duals)], 2);
    EXPECT_EQ(e.Alternate[5], 9);
    EXPECT_TRUE(e.HasAlternate);
    EXPECT_TRUE(AlternatesEntered);
    EXPECT_THAT(m_prompter.Shown(), IsEmpty()) << "no heat changed";

    // This was the last alternate in an event of the meet. Slot 5 still holds 9, but unused slots
    // do not count towards HasAlternate.
    cost.Alternate[size_t(m_duals)] = 0;
    cost.StoreToEntrant(e);
    EXPECT_FALSE(e.HasAlternate);
}

TEST_F(CostModel, FirstHeatChangeOfTheRunIsExplainedOnce)
{
    Entrant& e = AddTestEntrant("SMITH,Ann", 1);
    CCostModel cost;
    cost.LoadFromEntrant(e);
    ASSERT_TRUE(cost.CheckHeatField(m_moguls, "2"));
    // The heat goes from 0 to 1 here and from 1 to 2 further down. Both are changes, but only the
    // first may bring message 366.
    m_prompter.Expect(366, Answer::Ok);
    cost.StoreToEntrant(e);
    EXPECT_EQ(e.HeatOrSeed[size_t(m_moguls)], 1);

    ASSERT_TRUE(cost.CheckHeatField(m_moguls, "3"));
    cost.StoreToEntrant(e);
    EXPECT_EQ(e.HeatOrSeed[size_t(m_moguls)], 2);
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(366));
}

} // namespace
