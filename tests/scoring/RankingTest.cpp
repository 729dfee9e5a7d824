// Ranking: the thirteen sort keys, places and shared places, tie breaks of
// every event kind, ties of three, head to head, qualifier chains and the
// saved order of the entrant table.

#include "scoring/Combined.h"
#include "scoring/DualBracket.h"
#include "scoring/JudgePanel.h"
#include "scoring/Ranking.h"
#include "scoring/Recalc.h"
#include "support/MeetFixture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

class RankingTest : public MeetFixture {
protected:
    RankingTest()
    {
        TieBreakRun = -1;
        SuppressNonFis = false;
        CombineByGroupLetters = false;
        UsePointsKey = 0;
        FillPlacePointsTable();
    }
    ~RankingTest() override
    {
        TieBreakRun = -1;
        SuppressNonFis = false;
        CombineByGroupLetters = false;
        BibsPerSex = false;
    }

    static int UseEvent(int kind, int judges = 3, bool split = false, int rule = 0)
    {
        const int e = AddTestEvent(kind, judges);
        MeetEvent& ev = MeetEvents[size_t(e)];
        ev.SplitEvent = split;
        ev.RunRule = rule;
        SetCurrentEvent(e, "RankingTest", __LINE__);
        SetJudgePanel();
        return e;
    }

    // An entrant registered in the current event with that result.
    static Entrant& Ranked(const std::string& name, char sex, double result, int bib = 0)
    {
        static int nextBib = 1;
        Entrant& e = AddTestEntrant(name, bib ? bib : nextBib++, sex);
        RegisterTestEntrant(e, CurrentEvent);
        e.EventResult[size_t(CurrentEvent)] = result;
        return e;
    }

    static RunScore& Run(Entrant& e, int run) { return *e.ScoreAt(CurrentEvent, run); }

    static std::vector<std::string> Order()
    {
        std::vector<std::string> out;
        for (int i = 0; i < EntrantCount; ++i)
            out.push_back(EntrantTable[size_t(i)]->Name);
        return out;
    }

    static std::vector<int> Places()
    {
        std::vector<int> out;
        for (int i = 0; i < EntrantCount; ++i)
            out.push_back(EntrantTable[size_t(i)]->PlaceInSex);
        return out;
    }

    static Entrant* Find(const std::string& name)
    {
        for (int i = 0; i < EntrantCount; ++i)
            if (EntrantTable[size_t(i)]->Name == name)
                return EntrantTable[size_t(i)].get();
        return nullptr;
    }
};

using Names = std::vector<std::string>;
using Ints = std::vector<int>;

TEST_F(RankingTest, SexThenResultPutsStatusesAfterScoresAndRestartsPlaces)
{
    UseEvent(KindAerials);
    Ranked("Fa", 'F', 25.0);
    Ranked("Fb", 'F', -1);
    Ranked("Ma", 'M', 20.0);
    Ranked("Fc", 'F', -2);
    Ranked("Fd", 'F', 30.0);
    Ranked("Fe", 'F', -3);
    Ranked("Ff", 'F', -4);
    Ranked("Fg", 'F', -1 + 87.5 / 10000 - 12 / 1e8);   // entered in the qualifier only
    Ranked("Fh", 'F', -2 + 60.0 / 10000);              // did not finish, qualifier result added
    Ranked("Mb", 'M', -1);
    Ranked("Xa", '?', 5.0);
    Ranked("Fi", 'F', 0.0);

    SortEntrants(SortBySex, SortByResult, 1, 0);

    EXPECT_EQ(Order(), (Names{"Xa", "Fd", "Fa", "Fi", "Fh", "Fc", "Fg", "Fb", "Fe", "Ff", "Ma", "Mb"}));
    EXPECT_EQ(Places(), (Ints{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2}));
    EXPECT_EQ(Find("Fa")->EventPlace[0], 2);
}

TEST_F(RankingTest, SameKeyTwiceSortsAloneWithoutPlacesOrTies)
{
    UseEvent(KindMoguls);
    Ranked("a", 'F', 10).PlaceInSex = 99;
    Ranked("b", 'F', 30).PlaceInSex = 99;
    Ranked("c", 'F', 20).PlaceInSex = 99;
    SortEntrants(SortByResult, SortByResult, 1, 0);
    EXPECT_EQ(Order(), (Names{"b", "c", "a"}));
    EXPECT_EQ(Places(), (Ints{99, 99, 99}));
}

TEST_F(RankingTest, EqualResultsSharePlacesAndSkipTheNext)
{
    UseEvent(KindTraining);   // no tie-break rule: equal results stay tied
    Ranked("a", 'F', 30);
    Ranked("b", 'F', 25);
    Ranked("c", 'F', 25);
    Ranked("d", 'F', 20);
    Ranked("e", 'F', 20.004);   // the same to the hundredth, but a different result
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(Order(), (Names{"a", "b", "c", "e", "d"}));
    EXPECT_EQ(Places(), (Ints{1, 2, 2, 4, 5}));
}

TEST_F(RankingTest, SuppressedNonFisEntrantsAreNeitherPlacedNorCounted)
{
    UseEvent(KindTraining);
    Ranked("a", 'F', 30).FisNumber = "101";
    Ranked("b", 'F', 25).PlaceInSex = 77;   // no FIS number
    Ranked("c", 'F', 20).FisNumber = "103";
    Entrant& away = AddTestEntrant("d", 50, 'F');   // not registered
    away.EventResult[0] = 40;
    away.FisNumber = "104";
    away.PlaceInSex = 66;
    SuppressNonFis = true;
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(Order(), (Names{"d", "a", "b", "c"}));
    EXPECT_EQ(Places(), (Ints{66, 1, 77, 2}));
}

// Every comparator must be a strict weak ordering over any mix of values, or
// the sort of the table is undefined.
TEST_F(RankingTest, EveryComparatorIsAStrictWeakOrdering)
{
    const int e = UseEvent(KindAerials);
    BibsPerSex = true;
    const double results[] = {30.5, 30.5, 0, -0.2, -0.99125, -1, -1.0002, -2, -1.9, -3, -4, -3.5,
                              1000.5, std::numeric_limits<double>::quiet_NaN()};
    const char* names[] = {"\xC9mile", "emile", "Zoe", "zo\xE9", "Adam", "", "adam b", "\xC8ve",
                           "Lee", "lee", "Ann", "ann", "Bo", "Cy"};
    const char* groups[] = {"FA", "fa", "MB", "mb", "F", "M", "?", "FB", "fb", "F", "M", "MA", "FA", "F"};
    const int orders[] = {3, 0, 1, 3, 0, 2, -1, 5, 1, 0, 4, 4, 2, 9};
    for (int i = 0; i < 14; ++i) {
        Entrant& x = Ranked(names[i], "FM?"[i % 3], results[i], 1 + i % 4);
        x.Group = groups[i];
        x.Location = names[(i + 5) % 14];
        x.EventPoints[size_t(e)] = results[(i + 3) % 14];
        x.CombinedTotal = results[(i + 7) % 14];
        x.DualSeed = results[(i + 2) % 14];
        x.DualSeedOrder = orders[(i + 1) % 14];
        x.OrderKey[0] = "AAB\xC9"[i % 4];
        x.OrderKey[1] = "xy"[i % 2];
        RunScore& r = Run(x, 0);
        r.Total = results[(i + 5) % 14];
        r.Order = orders[i];
    }
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (int usePoints = 0; usePoints < 2; ++usePoints) {
        UsePointsKey = usePoints;
        for (int key = 0; key < kSortKeyCount; ++key) {
            SCOPED_TRACE("key " + std::to_string(key));
            const EntrantComparator cmp = EntrantComparators[key];
            ASSERT_NE(cmp, nullptr);
            for (int a = 0; a < EntrantCount; ++a) {
                const Entrant& x = *EntrantTable[size_t(a)];
                ASSERT_EQ(cmp(x, x), 0);
                for (int b = 0; b < EntrantCount; ++b) {
                    const Entrant& y = *EntrantTable[size_t(b)];
                    ASSERT_EQ(sign(cmp(x, y)), -sign(cmp(y, x)));
                    for (int c = 0; c < EntrantCount; ++c) {
                        const Entrant& z = *EntrantTable[size_t(c)];
                        if (cmp(x, y) < 0 && cmp(y, z) < 0) {
                            ASSERT_LT(cmp(x, z), 0);
                        }
                        if (cmp(x, y) == 0 && cmp(y, z) == 0) {
                            ASSERT_EQ(cmp(x, z), 0);
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(EntrantComparators[kSortKeyCount], nullptr);
}

TEST_F(RankingTest, KeysSortAsTheirTableSays)
{
    const int e = UseEvent(KindAerials);
    Entrant& a = Ranked("\xC9mile", 'M', 0, 7);
    Entrant& b = Ranked("eric", 'F', 0, 7);
    Entrant& c = Ranked("Dana", 'F', 0, 3);
    a.Group = "mb";
    b.Group = "FA";
    c.Group = "Fb";
    a.Location = "zurich";
    b.Location = "\xC5lesund";   // the ring folds away: with the A's, before Aspen
    c.Location = "Aspen";
    Run(a, 0).Order = 0;
    Run(b, 0).Order = 2;
    Run(c, 0).Order = 1;
    Run(a, 0).Total = -1;
    Run(b, 0).Total = -2;
    Run(c, 0).Total = 0;
    a.OrderKey[0] = 'B';
    a.OrderKey[1] = 'a';
    b.OrderKey[0] = 'A';
    b.OrderKey[1] = 'z';
    c.OrderKey[0] = 'A';
    c.OrderKey[1] = 'b';
    a.DualSeed = 0.5;
    b.DualSeed = 0.25;
    c.DualSeed = 2;
    a.DualSeedOrder = 1;
    b.DualSeedOrder = 3;
    c.DualSeedOrder = 2;
    a.CombinedTotal = 12;
    b.CombinedTotal = -1;
    c.CombinedTotal = 40;
    a.EventPoints[size_t(e)] = 3;
    c.EventPoints[size_t(e)] = 5;

    struct Case {
        int key;
        Names order;
    };
    const Case cases[] = {
        {SortByBib, {"Dana", "\xC9mile", "eric"}},           // equal bibs: table order kept
        {SortByRunTotal, {"Dana", "eric", "\xC9mile"}},      // 0, did not finish, did not start
        {SortByCombined, {"Dana", "\xC9mile", "eric"}},
        {SortByLocation, {"eric", "Dana", "\xC9mile"}},
        {SortByName, {"Dana", "\xC9mile", "eric"}},          // the accent folds away
        {SortByGroup, {"eric", "Dana", "\xC9mile"}},         // FA, Fb, mb
        {SortBySex, {"Dana", "eric", "\xC9mile"}},
        {SortByStartOrder, {"Dana", "eric", "\xC9mile"}},    // 1, 2, none
        {SortByDualSeedOrder, {"\xC9mile", "Dana", "eric"}},
        {SortByOrderKey, {"Dana", "eric", "\xC9mile"}},
        {SortByDualSeed, {"eric", "\xC9mile", "Dana"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("key " + std::to_string(k.key));
        SortEntrants(SortByBib, SortByBib, 0, 0);   // a known start: Dana, then table order
        SortEntrants(k.key, 0, 0, 0);
        EXPECT_EQ(Order(), k.order);
    }
    BibsPerSex = true;   // equal bibs: then the group, case-blind
    SortEntrants(SortByBib, 0, 0, 0);
    EXPECT_EQ(Order(), (Names{"Dana", "eric", "\xC9mile"}));

    MeetEvents[size_t(e)].RunRule = 1;   // key 2 reads the event points
    SortEntrants(SortByResult, 0, 0, 0);
    EXPECT_EQ(UsePointsKey, 1);
    EXPECT_EQ(Order(), (Names{"Dana", "\xC9mile", "eric"}));
}

// One two-way tie per kind: who wins, and the tie flags the reports print.
TEST_F(RankingTest, TwoWayTiesAreBrokenByTheRulesOfTheKind)
{
    struct Case {
        const char* why;
        int kind;
        int judges;
        bool split;
        // per entrant, runs 0 and 1: judges' sum, first-group part, second
        // part, DD or time, total
        double a[2][5];
        double b[2][5];
        const char* winner;
        int flagA;
        int flagB;
    };
    const Case cases[] = {
        {"aerials: the judges' sum of both jumps", KindAerials, 3, false,
         {{25, 0, 0, 3.5, 87.5}, {20, 0, 0, 3.0, 60}},
         {{24, 0, 0, 3.5, 84}, {20, 0, 0, 3.0, 60}}, "A", 450, 440},
        {"aerials, split: then the first group", KindAerials, 3, true,
         {{25, 15, 10, 3.5, 87.5}, {20, 12, 8, 3.0, 60}},
         {{25, 14, 11, 3.5, 87.5}, {20, 12, 8, 3.0, 60}}, "A", 135, 130},
        {"aerials: then the lower degree of difficulty", KindAerials, 3, false,
         {{25, 0, 0, 3.5, 87.5}, {20, 0, 0, 3.25, 65}},
         {{25, 0, 0, 3.0, 75}, {20, 0, 0, 3.25, 65}}, "B", 6625, 6875},
        {"moguls: turns of the better run", KindMoguls, 5, true,
         {{0, 12.5, 3, 22.0, 30}, {0, 0, 0, 0, -1}},
         {{0, 12.0, 4, 21.0, 30}, {0, 0, 0, 0, -1}}, "A", 1250, 1200},
        {"moguls: then air", KindMoguls, 5, true,
         {{0, 12.5, 3, 22.0, 30}, {0, 0, 0, 0, -1}},
         {{0, 12.5, 3.5, 21.0, 30}, {0, 0, 0, 0, -1}}, "B", 300, 350},
        {"moguls: then the faster time", KindMoguls, 5, true,
         {{0, 12.5, 3, 22.0, 30}, {0, 0, 0, 0, -1}},
         {{0, 12.5, 3, 21.0, 30}, {0, 0, 0, 0, -1}}, "B", -2100, -2000},
        {"duals: never broken", KindDuals, 3, false,
         {{0, 0, 0, 0, 5}, {0, 0, 0, 0, -1}},
         {{0, 0, 0, 0, 6}, {0, 0, 0, 0, -1}}, "=", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        const int e = UseEvent(c.kind, c.judges, c.split);
        Entrant& a = Ranked("A", 'F', 30);
        Entrant& b = Ranked("B", 'F', 30);
        for (int run = 0; run < 2; ++run) {
            for (int who = 0; who < 2; ++who) {
                const double* v = who == 0 ? c.a[run] : c.b[run];
                RunScore& r = Run(who == 0 ? a : b, run);
                r.JudgeSum = v[0];
                r.Group1Part = v[1];
                r.Group2Part = v[2];
                if (c.kind == KindAerials)
                    r.TimePointsOrDD = v[3];
                else
                    r.TimeOrJump = v[3];
                r.Total = v[4];
            }
        }
        SortEntrants(SortBySex, SortByResult, 1, 0);
        if (c.winner[0] == '=') {
            EXPECT_EQ(Places(), (Ints{1, 1}));
        } else {
            EXPECT_EQ(Order()[0], c.winner);
            EXPECT_EQ(Places(), (Ints{1, 2}));
        }
        EXPECT_EQ(a.TieFlag, c.flagA);
        EXPECT_EQ(b.TieFlag, c.flagB);
        EXPECT_EQ(a.EventPlace[size_t(e)], c.winner[0] == 'B' ? 2 : 1);
    }
}

TEST_F(RankingTest, JudgeDropScoreDropsLowAndHighFromFiveJudges)
{
    struct Case {
        double values[7];
        int count;
        int n;
        int expected;
    };
    const Case cases[] = {
        {{80, 90, 70, 85, 60}, 5, 2, 85 + 80},          // 60 and 90 dropped
        {{80, 90, 70, 85, 60}, 5, 3, 85 + 80 + 70},
        {{80, 90, 70, 85, 60}, 5, 5, 85 + 80 + 70},     // the dropped count as 0
        {{80, 90, 70, 85}, 4, 2, 90 + 85},              // four: nothing dropped
        {{80, 0, 70, 85, 60}, 5, 2, 80 + 70},           // a 0 keeps the lowest: only 85 goes
        {{7.9, 8.6, 8.6, 7.2, 9.4}, 5, 2, 8 + 8},        // integer parts
        {{-1, -1, -1}, 3, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JudgeDropScore(c.values, c.count, c.n), c.expected);

    double values[] = {5, 5, 3};
    EXPECT_EQ(TakeHighestValue(values, 3), 5);   // the first of equal values
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 5);
    EXPECT_EQ(TakeLowestValue(values, 3), 0);    // a 0 met: nothing taken
    EXPECT_EQ(values[2], 3);
}

TEST_F(RankingTest, HalfpipeTieOfThreeTakesTheJudgesAfterDroppingExtremes)
{
    UseEvent(KindHalfpipe, 5);
    const double marks[3][5] = {
        {80, 90, 70, 85, 60},   // 85 + 80 = 165
        {88, 50, 86, 95, 70},   // 88 + 86 = 174
        {82, 83, 99, 40, 70},   // 83 + 82 = 165, and 70 next as for A
    };
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        Entrant& e = Ranked(names[i], 'F', 25.0);
        RunScore& r = Run(e, 0);
        r.Total = 25.0;
        for (int j = 0; j < 5; ++j)
            r.JudgeValues[size_t(j)] = marks[i][j];
        // the other run decides after the better one: A and C equal there too
        RunScore& other = Run(e, 1);
        other.Total = 10.0;
        for (int j = 0; j < 5; ++j)
            other.JudgeValues[size_t(j)] = 50;
    }
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(Order(), (Names{"B", "A", "C"}));
    EXPECT_EQ(Places(), (Ints{1, 2, 2}));
    // B above; A and C equal on every rule. Pair by pair, A and C took
    // their flags from different pairs (150 and 165) and got two places.
    EXPECT_EQ(Find("B")->TieFlag, 2);
    EXPECT_EQ(Find("A")->TieFlag, 1);
    EXPECT_EQ(Find("C")->TieFlag, 1);
}

// Ranking an event whose judge panel was not the one last set (a qualifier
// ranked for its final): its ties are still broken on its own five judges.
TEST_F(RankingTest, HalfpipeTieUsesTheEventsOwnJudges)
{
    UseEvent(KindHalfpipe, 5);
    const double marks[2][5] = {
        {95, 40, 60, 90, 90},   // five judges: 90 + 90; the first three alone: 95 + 60
        {85, 85, 85, 85, 85},   // 170 either way
    };
    const char* names[] = {"A", "B"};
    for (int i = 0; i < 2; ++i) {
        RunScore& r = Run(Ranked(names[i], 'F', 25.0), 0);
        r.Total = 25.0;
        for (int j = 0; j < 5; ++j)
            r.JudgeValues[size_t(j)] = marks[i][j];
    }
    JudgeCount = 3;   // the panel of some other event
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(Order(), (Names{"A", "B"}));
    EXPECT_EQ(Find("A")->TieFlag, 180);
    EXPECT_EQ(Find("B")->TieFlag, 170);
}

TEST_F(RankingTest, TieOfThreeSeparatedByOneRuleKeepsThatRulesScores)
{
    UseEvent(KindHalfpipe, 5);
    const double marks[3][5] = {
        {80, 90, 70, 85, 60},   // 165
        {88, 50, 86, 95, 70},   // 174
        {72, 83, 99, 40, 75},   // 83 + 75 = 158
    };
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        RunScore& r = Run(Ranked(names[i], 'F', 25.0), 0);
        r.Total = 25.0;
        for (int j = 0; j < 5; ++j)
            r.JudgeValues[size_t(j)] = marks[i][j];
    }
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(Order(), (Names{"B", "A", "C"}));
    EXPECT_EQ(Places(), (Ints{1, 2, 3}));
    EXPECT_EQ(Find("B")->TieFlag, 174);
    EXPECT_EQ(Find("A")->TieFlag, 165);
    EXPECT_EQ(Find("C")->TieFlag, 158);
}

// A tie of three decided on different rules for different pairs: comparing
// pair by pair, A and B took their flags from air and C's from turns, so A
// and B shared a place though B had the better air.
TEST_F(RankingTest, TieOfThreeOrdersByEachEntrantsWholeSetOfScores)
{
    UseEvent(KindMoguls, 5, true);
    struct Skier {
        const char* name;
        double turns;
        double air;
    };
    const Skier skiers[] = {{"A", 15.0, 2.0}, {"B", 15.0, 2.5}, {"C", 14.5, 4.0}};
    for (const Skier& s : skiers) {
        RunScore& r = Run(Ranked(s.name, 'M', 24.0), 0);
        r.Group1Part = s.turns;
        r.Group2Part = s.air;
        r.TimeOrJump = 25.0;
        r.Total = 24.0;
    }
    for (int start = 0; start < 3; ++start) {
        // whatever order the sort left them in
        std::rotate(EntrantTable.begin(), EntrantTable.begin() + 1, EntrantTable.begin() + 3);
        SortEntrants(SortBySex, SortByResult, 1, 0);
        EXPECT_EQ(Order(), (Names{"B", "A", "C"}));
        EXPECT_EQ(Places(), (Ints{1, 2, 3}));
    }
}

// With sex as the primary key, the last woman and the first man with equal
// results are not tied: tie-breaking them swapped a man in among the women
// and numbered the places from 1 twice.
TEST_F(RankingTest, TiesNeverReachAcrossThePrimaryKey)
{
    UseEvent(KindAerials);
    Entrant& w1 = Ranked("W1", 'F', 90);
    Entrant& w2 = Ranked("W2", 'F', 80);
    Entrant& m1 = Ranked("M1", 'M', 80);
    Entrant& m2 = Ranked("M2", 'M', 70);
    for (Entrant* e : {&w1, &w2, &m1, &m2}) {
        Run(*e, 0).Total = e->EventResult[0];
        Run(*e, 0).JudgeSum = e == &m1 ? 29 : 20;   // the man would win the tie
        Run(*e, 0).TimePointsOrDD = 3;
    }
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(Order(), (Names{"W1", "W2", "M1", "M2"}));
    EXPECT_EQ(Places(), (Ints{1, 2, 1, 2}));
    EXPECT_EQ(w2.TieFlag, 0);
    EXPECT_EQ(m1.TieFlag, 0);
}

// A tie is one of the key the table is sorted by. Entrants whose keys
// differ are never reordered by a tie-break, whatever other value they
// share (their event results while a run is sorted by run totals, an event
// result left from before a correction while points are sorted); entrants
// with equal keys are tied whatever else differs.
TEST_F(RankingTest, TiesAreTiesOfTheSortedKeyOnly)
{
    struct Case {
        const char* why;
        int key2;
        int usePoints;
        double totalA, totalB;      // run 1 totals
        double resultA, resultB;    // event results
        double pointsA, pointsB;    // event points
        Names order;
        Ints places;
    };
    const Case cases[] = {
        {"run totals differ, event results equal: no tie", SortByRunTotal, 0, 84, 81, 90, 90, 0, 0,
         {"A", "B"}, {1, 2}},
        {"run totals equal, event results differ: a tie, broken", SortByRunTotal, 0, 81, 81, 90, 80, 0, 0,
         {"B", "A"}, {1, 2}},
        {"points differ, stale event results equal: no tie", SortByResult, 1, 84, 81, 90, 90, 84, 81,
         {"A", "B"}, {1, 2}},
        {"a run total that is not a number sorts last and ties nobody", SortByRunTotal, 0, std::nan(""), 81,
         90, 90, 0, 0, {"B", "A"}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        UseEvent(KindAerials);
        Entrant& a = Ranked("A", 'F', c.resultA);
        Entrant& b = Ranked("B", 'F', c.resultB);
        a.EventPoints[size_t(CurrentEvent)] = c.pointsA;
        b.EventPoints[size_t(CurrentEvent)] = c.pointsB;
        Run(a, 0).Total = c.totalA;
        Run(b, 0).Total = c.totalB;
        Run(a, 0).TimePointsOrDD = Run(b, 0).TimePointsOrDD = 3.0;
        Run(a, 0).JudgeSum = 20;
        Run(b, 0).JudgeSum = 27;                   // B wins any tie
        CurrentRun = 0;
        SortRankedTable(SortBySex, c.key2, 1, c.usePoints);
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(Places(), c.places);
    }
}

TEST_F(RankingTest, TiesAtZeroOrBelowStayUnbroken)
{
    UseEvent(KindMoguls, 5, true);
    Entrant& a = Ranked("A", 'F', 0.0);
    Entrant& b = Ranked("B", 'F', 0.0);
    Run(a, 0).Group1Part = 1;
    Run(b, 0).Group1Part = 9;
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(Order(), (Names{"A", "B"}));
    EXPECT_EQ(Places(), (Ints{1, 1}));
    EXPECT_EQ(b.TieFlag, 0);
}

TEST_F(RankingTest, TieBreakRunDecidesTiesByThatRun)
{
    UseEvent(KindMoguls, 5, true);
    Entrant& a = Ranked("A", 'F', 30.0);
    Entrant& b = Ranked("B", 'F', 30.0);
    Run(a, 0).Total = 30;
    Run(b, 0).Total = 30;
    Run(a, 0).Group1Part = 15;
    Run(b, 0).Group1Part = 14;
    Run(a, 1).Total = 20;   // run 2: equal totals, B the better turns
    Run(b, 1).Total = 20;
    Run(a, 1).Group1Part = 10;
    Run(b, 1).Group1Part = 11;
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(Order(), (Names{"A", "B"}));
    TieBreakRun = 1;
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(Order(), (Names{"B", "A"}));
    EXPECT_EQ(Places(), (Ints{1, 2}));
}

TEST_F(RankingTest, CombinedTiesGoHeadToHeadAndOnlyRankedEntrantsArePlaced)
{
    UseEvent(KindAcroSki);
    UseEvent(KindMoguls);
    UseEvent(KindAerials);
    MeetEvents[2].InCombined = false;
    struct Skier {
        const char* name;
        double points[3];
        int ranked;
    };
    // A beats B in both counted events, B beats C in both, C beats A in one.
    const Skier skiers[] = {
        {"C", {9.0, 2.0, 99}, 1},    // vs A: 1 win; vs B: 0
        {"B", {8.0, 3.0, 99}, 1},
        {"A", {7.0, 4.0, 0}, 1},
        {"Out", {6.0, 5.0, 0}, 0},
        {"D", {1.0, 1.0, 0}, 1},
    };
    for (const Skier& s : skiers) {
        Entrant& e = AddTestEntrant(s.name, 1, 'F');
        for (int x = 0; x < 3; ++x)
            e.FactoredPoints[size_t(x)] = s.points[x];
        e.CombinedRanked = s.ranked;
        e.CombinedTotal = 11;
        e.PlaceInSex = 42;
    }
    Find("D")->CombinedTotal = 2;
    SortEntrants(SortBySex, SortByCombined, 1, 0);
    // Each of the four beats each other one in exactly one counted event
    // (event 2 does not count): 2 wins per pair, 6 each.
    for (const char* n : {"C", "B", "A", "Out"})
        EXPECT_EQ(Find(n)->TieFlag, 6) << n;
    EXPECT_EQ(Order().back(), "D");
    for (const char* n : {"C", "B", "A"})
        EXPECT_EQ(Find(n)->PlaceInSex, 1) << n;
    EXPECT_EQ(Find("Out")->PlaceInSex, 42);
    EXPECT_EQ(Find("D")->PlaceInSex, 4);
}

TEST_F(RankingTest, HeadToHeadCountsWinsOverCountedEventsOnly)
{
    UseEvent(KindAcroSki);
    UseEvent(KindMoguls);
    UseEvent(KindAerials);
    MeetEvents[1].InCombined = false;
    Entrant& a = AddTestEntrant("A", 1, 'F');
    Entrant& b = AddTestEntrant("B", 2, 'F');
    a.FactoredPoints = {10.004, 1, -5};
    b.FactoredPoints = {10.001, 9, -1};   // equal to the hundredth; a negative counts as -1
    HeadToHead(a, b);
    EXPECT_EQ(a.TieFlag, 1 + 1);
    EXPECT_EQ(b.TieFlag, 1 + 1);
    b.FactoredPoints[0] = 9.99;
    a.TieFlag = b.TieFlag = 0;
    HeadToHead(a, b);
    EXPECT_EQ(a.TieFlag, 2 + 1);
    EXPECT_EQ(b.TieFlag, 1);
}

TEST_F(RankingTest, CombinedTieHeadToHeadReordersTheTie)
{
    UseEvent(KindAcroSki);
    UseEvent(KindMoguls);
    UseEvent(KindAerials);
    const double points[3][3] = {{5, 5, 5}, {6, 6, 3}, {4, 4, 7}};
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        Entrant& e = AddTestEntrant(names[i], i + 1, 'F');
        for (int x = 0; x < 3; ++x)
            e.FactoredPoints[size_t(x)] = points[i][x];
        e.CombinedRanked = 1;
        e.CombinedTotal = 15;
    }
    SortEntrants(SortBySex, SortByCombined, 1, 0);
    // B beats A twice and C twice: 8; A beats C twice: 4 + 2 (event 2 vs B) = 6; C: 2 + 2 = 4
    EXPECT_EQ(Order(), (Names{"B", "A", "C"}));
    EXPECT_EQ(Places(), (Ints{1, 2, 3}));
}

// A final linked to a qualifier linked to another qualifier: the deepest is
// ranked first, so each final takes its qualifier-only entrants' new places.
TEST_F(RankingTest, QualifierChainIsRankedFromTheDeepestUp)
{
    const int q0 = UseEvent(KindAcroSki, 1);
    const int q1 = UseEvent(KindAcroSki, 1);
    const int fin = UseEvent(KindAcroSki, 1);
    MeetEvents[size_t(q1)].QualEvent = q0;
    MeetEvents[size_t(fin)].QualEvent = q1;
    struct Skier {
        const char* name;
        bool in[3];
        double marks[3];
    };
    const Skier skiers[] = {
        {"Top", {true, true, true}, {9, 9, 9}},
        {"Mid", {true, true, false}, {8, 8, 0}},
        {"Low", {true, false, false}, {7, 0, 0}},
        {"Best", {true, false, false}, {9.5, 0, 0}},
    };
    for (const Skier& s : skiers) {
        Entrant& e = AddTestEntrant(s.name, 1, 'F');
        for (int x = 0; x < 3; ++x) {
            e.Registered[size_t(x)] = s.in[x];
            if (s.in[x])
                e.ScoreAt(x, 0)->JudgeValues[0] = s.marks[x];
        }
    }
    RecalcAllEvents();
    for (int i = 0; i < EntrantCount; ++i)
        EntrantTable[size_t(i)]->EventPlace.fill(0);   // stale places

    SetCurrentEvent(fin, "RankingTest", __LINE__);
    SortEntrants(SortBySex, SortByResult, 1, 0);

    EXPECT_EQ(CurrentEvent, fin);
    const Entrant& low = *Find("Low");
    const Entrant& best = *Find("Best");
    const Entrant& mid = *Find("Mid");
    EXPECT_EQ(best.EventPlace[size_t(q0)], 1);
    EXPECT_EQ(low.EventPlace[size_t(q0)], 4);
    // in the middle qualifier: Mid 24, then Best and Low from the first
    EXPECT_EQ(mid.EventPlace[size_t(q1)], 2);
    EXPECT_EQ(best.EventPlace[size_t(q1)], 3);
    EXPECT_EQ(low.EventPlace[size_t(q1)], 4);
    EXPECT_DOUBLE_EQ(best.EventResult[size_t(q1)], -1 + 28.5 / 10000 - 1 / 1e8);
    EXPECT_DOUBLE_EQ(low.EventResult[size_t(q1)], -1 + 21.0 / 10000 - 4 / 1e8);
    EXPECT_DOUBLE_EQ(mid.EventResult[size_t(fin)], -1 + 24.0 / 10000 - 2 / 1e8);
    // in neither the final nor its qualifier: did not start, with the
    // qualifier's result added
    EXPECT_DOUBLE_EQ(best.EventResult[size_t(fin)], -1 + best.EventResult[size_t(q1)] / 10000);
    EXPECT_EQ(Order(), (Names{"Top", "Mid", "Best", "Low"}));
    EXPECT_EQ(Find("Top")->EventPlace[size_t(fin)], 1);
    EXPECT_EQ(mid.EventPlace[size_t(fin)], 2);
}

TEST_F(RankingTest, TooManyQualifierLevelsIsReportedOnce)
{
    for (int i = 0; i < 8; ++i) {
        const int e = UseEvent(KindAcroSki, 1);
        MeetEvents[size_t(e)].QualEvent = e - 1;
    }
    Ranked("A", 'F', 0);
    m_prompter.Expect(376, Answer::Ok);
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(m_prompter.Shown(), (std::vector<int>{376}));
    EXPECT_EQ(m_prompter.Texts()[0], "Too many qualifier levels");
    EXPECT_EQ(CurrentEvent, 7);
}

TEST_F(RankingTest, SortingKeepsTheCurrentEventAndRun)
{
    const int q = UseEvent(KindAcroSki, 1);
    const int fin = UseEvent(KindAcroSki, 1);
    MeetEvents[size_t(fin)].QualEvent = q;
    Ranked("A", 'F', 10);
    CurrentRun = 1;
    SortEntrants(SortBySex, SortByResult, 1, 0);
    EXPECT_EQ(CurrentEvent, fin);
    EXPECT_EQ(CurrentRun, 1);
}

TEST_F(RankingTest, SavedOrderSwapsBackAndSurvivesAChangedTable)
{
    UseEvent(KindTraining);
    Ranked("c", 'F', 1);
    Ranked("a", 'F', 3);
    Ranked("b", 'F', 2);
    SaveEntrantOrder();
    SortEntrants(SortByResult, 0, 0, 0);
    EXPECT_EQ(Order(), (Names{"a", "b", "c"}));
    SwapEntrantOrder();
    EXPECT_EQ(Order(), (Names{"c", "a", "b"}));
    SwapEntrantOrder();
    EXPECT_EQ(Order(), (Names{"a", "b", "c"}));

    // An entrant added after the save: the saved order no longer holds the
    // same entrants, and exchanging must neither lose nor double any.
    Ranked("d", 'F', 0);
    SwapEntrantOrder();
    EXPECT_EQ(Order(), (Names{"a", "b", "c", "d"}));
    SwapEntrantOrder();
    EXPECT_EQ(Order(), (Names{"a", "b", "c", "d"}));
}

} // namespace

// ---------------------------------------------------------------------------
// The full-size meet of the benchmarks: every event ranked whole

#include "../bench/FullMeet.h"

namespace {

TEST_F(RankingTest, FullMeetRanksEveryEventIntoConsistentPlaces)
{
    // The builder silences the maneuver-code checks and leaves dual
    // finalists noted; neither may outlive this test.
    struct CAfterFullMeet {
        ~CAfterFullMeet()
        {
            QuietJumpCheck = false;
            ClearDualFinalists();
        }
    } after;
    fullmeet::BuildFullMeet();
    ASSERT_EQ(EntrantCount, kMaxEntrants);
    for (int ev = 0; ev < EventCount; ++ev) {
        SCOPED_TRACE(MeetEvents[size_t(ev)].Title);
        SetCurrentEvent(ev, "RankingTest", __LINE__);
        SetJudgePanel();
        SortEntrants(SortBySex, SortByResult, 1, 0);
        ASSERT_EQ(CurrentEvent, ev);
        const int q = MeetEvents[size_t(ev)].QualEvent;
        const Entrant* previous = nullptr;
        int count = 0;
        int lastPlace = 0;
        int placed = 0;
        for (int i = 0; i < EntrantCount; ++i) {
            const Entrant& e = *EntrantTable[size_t(i)];
            ASSERT_TRUE(std::isfinite(e.EventResult[size_t(ev)])) << e.Name;
            ASSERT_TRUE(std::isfinite(e.EventPoints[size_t(ev)])) << e.Name;
            if (i > 0) {
                const Entrant& before = *EntrantTable[size_t(i - 1)];
                ASSERT_LE(EntrantComparators[SortBySex](before, e), 0);
                if (before.Sex == e.Sex) {
                    ASSERT_LE(EntrantComparators[SortByResult](before, e), 0) << e.Name;
                }
            }
            if (!(e.Registered[size_t(ev)] || (q >= 0 && e.Registered[size_t(q)])))
                continue;
            ++placed;
            if (!previous || previous->Sex != e.Sex) {
                count = 1;
                ASSERT_EQ(e.PlaceInSex, 1) << e.Name;
            } else {
                ++count;
                ASSERT_TRUE(e.PlaceInSex == lastPlace || e.PlaceInSex == count) << e.Name;
            }
            ASSERT_EQ(e.EventPlace[size_t(ev)], e.PlaceInSex);
            lastPlace = e.PlaceInSex;
            previous = &e;
        }
        EXPECT_GT(placed, 20);
    }
    ComputeCombined(false, false, true);
    SortEntrants(SortBySex, SortByCombined, 1, 0);
    for (int i = 0; i < EntrantCount; ++i)
        ASSERT_TRUE(std::isfinite(EntrantTable[size_t(i)]->CombinedTotal));
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

} // namespace
