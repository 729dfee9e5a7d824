// Orders from results: the previous run, another event, a qualifier's two
// passes and a final's heats; cut-offs, byes, reversal and eligibility.

#include "runorder/RunOrderEngine.h"
#include "runorder/RunOrderTesting.h"
#include "setup/DiyStatsModel.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Event 0 holds the results that the new orders are made from. Questions are all answered OK,
// because these tests look at the resulting positions.
class FromResults : public RunOrderFixture {
protected:
    FromResults()
    {
        AddTestEvent(KindMoguls);
        m_prompter.AnswerOthers(Answer::Ok);
    }
    // Twenty women ranked in run 1: W1 first ... W20 last.
    static void TwentyRankedWomen()
    {
        for (int i = 1; i <= 20; ++i) {
            Entrant& e = Add("W" + std::to_string(i), i, "F");
            // Totals run from 99 for W1 down to 80 for W20, so the number in the name is also the
            // place in run 1.
            e.ScoreAt(0, 0)->Total = 100.0 - i;
        }
        Select(0, 1);
    }
    // Positions of W1..W20 in run 2.
    static std::vector<int> Run2Positions()
    {
        // Element i - 1 belongs to place i; 0 means that she does not start.
        std::vector<int> p;
        for (int i = 1; i <= 20; ++i)
            p.push_back(Pos("W" + std::to_string(i), 0, 1));
        return p;
    }
};

struct WindowCase {
    int revise;
    int cutoff;
    int bye;
    int bestFirst;
    std::vector<int> positions;     // of places 1..20
    const char* why;
};

TEST_F(FromResults, PreviousRunWindowAndRevision)
{
    TwentyRankedWomen();
    // The window covers the places bye + 1 to bye + cutoff. With a cut-off of 8 and a bye of 3 it
    // is 4 to 11, and reversing makes place 4 start 8th and place 11 first. Best first reverses
    // only the first n of the window: with n = 2, places 4 and 5 start 2nd and 1st, and place 6
    // follows as 3rd.
    const WindowCase cases[] = {
        {ReviseReverse, 12, 0, 0, {12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0},
         "straight reverse: the winner starts 12th, places 13-20 do not start"},
        {ReviseBestFirst, 12, 0, 4, {4, 3, 2, 1, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 0, 0, 0, 0, 0},
         "best first, n = 4"},
        {ReviseReverse, 8, 3, 0, {0, 0, 0, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "a bye of 3: places 1-3 go straight to the final"},
        {ReviseBestFirst, 8, 3, 2, {0, 0, 0, 2, 1, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "best first after byes counts from the first place of the window"},
        {ReviseRandom, 12, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 0, 0, 0, 0, 0, 0, 0},
         "the 'random' revision keeps the ranking on run 2"},
    };
    // The cases share one meet, so each also proves that positions left by the case before go back
    // to 0 outside the new window.
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.why);
        RunOrderSettings.OrderType = OrderFromPreviousRun;
        RunOrderSettings.ReviseMode = c.revise;
        RunOrderSettings.FemaleCutoff = c.cutoff;
        RunOrderSettings.FemaleBye = c.bye;
        RunOrderSettings.BestFirstFemale = c.bestFirst;
        ASSERT_EQ(ComputeRunOrder(0), RunOrderOutcome::Done);
        EXPECT_EQ(Run2Positions(), c.positions);
        // The method is 7 for every revision; the revision itself is not told apart there.
        EXPECT_EQ(RunOrderMethodOf(MeetEvents[0], 1), 7);
    }
}

TEST_F(FromResults, CopyRevisionTakesThePreviousRunsOrder)
{
    TwentyRankedWomen();
    // Gives run 1 a start order opposite to its ranking: W1 started 20th and W20 first. Event and
    // run are passed because the selection is already on run 2.
    for (int i = 1; i <= 20; ++i)
        SetPos("W" + std::to_string(i), 21 - i, 0, 0);
    RunOrderSettings.OrderType = OrderFromPreviousRun;
    RunOrderSettings.ReviseMode = ReviseCopy;
    RunOrderSettings.FemaleCutoff = 20;
    ASSERT_EQ(ComputeRunOrder(0), RunOrderOutcome::Done);
    EXPECT_EQ(Pos("W1", 0, 1), 20);
    EXPECT_EQ(Pos("W20", 0, 1), 1);
}

TEST_F(FromResults, BestFirstWritesTheBreakPoints)
{
    TwentyRankedWomen();
    RunOrderSettings.OrderType = OrderFromPreviousRun;
    RunOrderSettings.ReviseMode = ReviseBestFirst;
    RunOrderSettings.FemaleCutoff = 12;
    RunOrderSettings.BestFirstFemale = 4;
    // Only the women are computed, yet the men's break point is written as well.
    RunOrderSettings.BestFirstMale = 6;
    ASSERT_EQ(ComputeRunOrder(0), RunOrderOutcome::Done);
    std::map<std::string, std::string> stats;
    for (const DiyStat& s : MeetEvents[0].DiyStats)
        stats[s.Name] = s.Value;
    EXPECT_EQ(stats["F Break Pt"], "4");
    EXPECT_EQ(stats["M Break Pt"], "6");
}

TEST_F(FromResults, FinalFromAQualifierTakesTheByesFromItsFirstRun)
{
    const int final = AddTestEvent(KindMoguls);
    MeetEvents[size_t(final)].QualEvent = 0;
    // Runs count from 0, so the qualifier has two, and the byes can be taken from the first.
    MeetEvents[0].HighestRun = 1;
    for (int i = 1; i <= 16; ++i) {
        Entrant& e = Add("W" + std::to_string(i), i, "F", 0);
        // The two rankings are opposed on purpose: W1 leads run 1 and W16 the overall result, so
        // it shows which of them chose each finalist.
        e.ScoreAt(0, 0)->Total = 100.0 - i;     // W1 best in run 1
        e.EventResult[0] = i;                   // W16 best overall
    }
    Select(final, 0);
    RunOrderSettings.OrderType = OrderFromEvent;
    RunOrderSettings.SourceEvent = 0;
    RunOrderSettings.FemaleBye = 4;
    // Here the cut-off includes the byes: 12 starters are 4 byes and 8 from the overall result. In
    // the window of a previous run the byes come on top of it.
    RunOrderSettings.FemaleCutoff = 12;
    ASSERT_EQ(ComputeRunOrder(0), RunOrderOutcome::Done);
    // The eight of the second pass start first, worst first; the four byes
    // after them, the best of run 1 last.
    EXPECT_THAT(StartList('F'), ElementsAre("W9", "W10", "W11", "W12", "W13", "W14", "W15", "W16",
                                            "W4", "W3", "W2", "W1"));
    // W5 to W8 just miss both ways in. They are not among the first four of run 1, and without the
    // byes their overall results rank 9th to 12th for eight places.
    for (int i = 5; i <= 8; ++i) {
        EXPECT_EQ(Pos("W" + std::to_string(i)), 0);
        EXPECT_FALSE(ByName("W" + std::to_string(i)).Registered[size_t(final)]);
    }
    EXPECT_TRUE(ByName("W1").Registered[size_t(final)]);
    EXPECT_EQ(RunOrderMethodOf(MeetEvents[size_t(final)], 0), 10);
}

TEST_F(FromResults, AnotherEventAdmitsFinishersAndTheChosenClasses)
{
    const int target = AddTestEvent(KindMoguls);
    struct Skier {
        const char* name;
        const char* group;
        double result;
        bool eligible;
    };
    // A negative result alone does not shut a skier out: -2 is admitted while -1 and -3 are not.
    // OtherClass has a better result than the starters, so only her class keeps her out.
    const Skier skiers[] = {
        {"Scored", "FA", 60.0, true},
        {"DidNotFinish", "FA", -2.0, true},
        {"DidNotStart", "FA", -1.0, false},
        {"Disqualified", "FA", -3.0, false},
        {"OtherClass", "FB", 70.0, false},
        {"ThirdClass", "FC", 65.0, true},
    };
    for (const Skier& s : skiers) {
        Entrant& e = Add(s.name, int(EntrantCount) + 1, s.group, 0);
        e.EventResult[0] = s.result;
    }
    Entrant& noLabel = Add("NoLabel", 40, "F", 0);
    noLabel.ClassLabel.clear();
    // The best result of all, so that nothing but the missing label can explain why she does not
    // start.
    noLabel.EventResult[0] = 80.0;
    Select(target, 0);
    RunOrderSettings.OrderType = OrderFromEvent;
    RunOrderSettings.SourceEvent = 0;
    // Larger than the number of eligible skiers, so the cut-off removes nobody.
    RunOrderSettings.FemaleCutoff = 10;
    RunOrderSettings.GroupFilter = "/FAx/FCx";
    ASSERT_EQ(ComputeRunOrder(0), RunOrderOutcome::Done);
    for (const Skier& s : skiers) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(Pos(s.name) > 0, s.eligible);
        EXPECT_EQ(ByName(s.name).Registered[size_t(target)], s.eligible);
    }
    EXPECT_EQ(Pos("NoLabel"), 0) << "no class label is in no class";
    // Worst first: the negative result of DidNotFinish sorts below 60, and the best, 65, starts
    // last.
    EXPECT_THAT(StartList('F'), ElementsAre("DidNotFinish", "Scored", "ThirdClass"));
}

TEST_F(FromResults, HeatsOfAFinalTakeTheBestOfEachHeatThenTheRest)
{
    const int final = AddTestEvent(KindMoguls);
    MeetEvents[size_t(final)].QualEvent = 0;
    MeetEvents[0].HighestRun = 0;
    for (int i = 1; i <= 12; ++i) {
        Entrant& e = Add("M" + std::to_string(i), i, "M", 0);
        e.EventResult[0] = 100.0 - i;           // M1 best
        // M1, M4, M7 and M10 are in heat 0, and the other two heats follow the same pattern.
        e.HeatOrSeed[0] = (i - 1) % 3;          // three semifinal heats
    }
    // Without M5, heat 1 sends M2 and M8. He still competes for the remaining places on his
    // result.
    ByName("M5").HeatOrSeed[0] = 70;            // no such heat: not taken from a heat
    Select(final, 0);
    RunOrderSettings.OrderType = OrderByHeats;
    // Counted per heat: two from each of three heats fill six of the eight places, and the other
    // two go to the best of the rest.
    RunOrderSettings.MaleBye = 2;               // from each heat
    RunOrderSettings.MaleCutoff = 8;
    ASSERT_EQ(ComputeRunOrder(1), RunOrderOutcome::Done);
    // Two from each heat (M1, M4; M2, M8; M3, M6), then the two best of the
    // rest (M5, outside every heat, and M7); the best semifinal man starts
    // last.
    EXPECT_THAT(StartList('M'), ElementsAre("M8", "M7", "M6", "M5", "M4", "M3", "M2", "M1"));
    EXPECT_TRUE(ByName("M8").Registered[size_t(final)]);
    // M9 is third in his heat behind M3 and M6, and M5 and M7 are ahead of him for the last two
    // places.
    EXPECT_FALSE(ByName("M9").Registered[size_t(final)]);
}

} // namespace
