// Judge panels, run totals and the ranking key of an event, for every event
// kind and run rule. Every number is checked to the hundredth as the chief of
// scoring signs it.

#include "scoring/JudgePanel.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/RunScore.h"
#include "support/MeetFixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The dual place values, as start-up fills them.
const double kPlaceValues[15] = {30.61, 30,    29.4,  28.81, 28.23, 27.67, 27.11, 26.57,
                                 26.04, 28.52, 26.84, 23.78, 18.66, 11.49, 4.35};

class RunScoreTest : public MeetFixture {
protected:
    RunScoreTest()
    {
        RulesLetter = 'A';
        MeetType = 0;
        ExportingForFederation = 0;
        for (int i = 0; i < 15; ++i)
            PlacePointsTable[size_t(i)] = kPlaceValues[i];
    }
    ~RunScoreTest() override { ExportingForFederation = 0; }

    // Adds an event and makes it current with its judge panel.
    static int UseEvent(int kind, int judges, bool split = false, int rule = 0)
    {
        const int e = AddTestEvent(kind, judges);
        MeetEvent& ev = MeetEvents[size_t(e)];
        ev.SplitEvent = split;
        ev.RunRule = rule;
        ev.PaceMale = 25;
        ev.PaceFemale = 25;
        SetCurrentEvent(e, "RunScoreTest", __LINE__);
        SetJudgePanel();
        return e;
    }

    static RunScore& Run(Entrant& who, int run) { return *who.ScoreAt(CurrentEvent, run); }

    static void Compute(Entrant& who, int run)
    {
        CurrentRun = run;
        ComputeRunScore(who, Run(who, run));
    }

    static void Marks(RunScore& rs, std::vector<double> values)
    {
        for (size_t i = 0; i < values.size(); ++i)
            rs.JudgeValues[i] = values[i];
    }

    static int CodeIndex(const char* code)
    {
        std::string text = code;
        return JumpCodeIndex(text, true);
    }

    // Gives a run of the current event (one judge per group, see KeyCase)
    // marks that make its total `total`, or the status when total is
    // negative, and computes it. A total of kUntouched leaves the run as a
    // fresh run score.
    static constexpr double kUntouched = -9;
    void ScoreRun(Entrant& who, int run, double total)
    {
        RunScore& rs = Run(who, run);
        if (total == kUntouched)
            return;
        if (total < 0) {
            rs.Status = int(total);
        } else {
            const int kind = CurrentKind;
            const double factor = kind <= KindMoguls ? 3 : 1;
            rs.JudgeValues.fill(total / factor);
            if (kind == KindAerials)
                rs.TimeOrJump = CodeIndex("@1000");
            if (kind == KindMoguls)
                rs.TimeOrJump = 0;  // counts as 990 s: no time points
        }
        Compute(who, run);
    }
};

// ---------------------------------------------------------------------------
// The panel

TEST_F(RunScoreTest, PanelSizesFollowTheStoredJudgeCount)
{
    struct Case { int stored; bool split; int count, group1, group2; };
    const Case kCases[] = {
        {0, false, 0, 0, 0}, {0, true, 0, 0, 0},
        {1, false, 1, 1, 0}, {1, true, 1, 1, 0},
        {2, false, 2, 2, 0}, {2, true, 2, 1, 1},
        {3, false, 3, 3, 0}, {3, true, 3, 2, 1},
        {4, false, 4, 4, 0}, {4, true, 4, 3, 1},
        {5, false, 5, 5, 0}, {5, true, 5, 3, 2},
        {6, false, 6, 6, 0}, {6, true, 6, 4, 2},
        {7, false, 7, 7, 0}, {7, true, 7, 5, 2},
        {8, false, 4, 4, 0}, {8, true, 4, 2, 2},
        // Damaged meet files: a panel past the seven marks of a run would read
        // beyond them; such a panel has no judges at all.
        {9, true, 0, 0, 0}, {-1, false, 0, 0, 0}, {12, false, 0, 0, 0},
    };
    const int e = AddTestEvent(KindMoguls);
    SetCurrentEvent(e, "RunScoreTest", __LINE__);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << (c.split ? " split" : ""));
        MeetEvents[size_t(e)].Judges = c.stored;
        MeetEvents[size_t(e)].SplitEvent = c.split;
        SetJudgePanel();
        EXPECT_EQ(JudgeCount, c.count);
        EXPECT_EQ(SplitJudging, c.split);
        EXPECT_EQ(JudgeGroup1, c.group1);
        EXPECT_EQ(JudgeGroup2, c.group2);
    }
}

TEST_F(RunScoreTest, PanelTotalByKindAndSize)
{
    struct Case { const char* why; int kind; bool split; std::vector<double> values; double total; };
    const Case kCases[] = {
        {"four judges: half of both extremes dropped", KindAerials, false, {5, 6, 7, 8}, 6.5},
        {"five judges: both extremes dropped, over 3", KindMoguls, false, {5, 6, 7, 8, 9.5}, 7},
        {"three judges: the mean", KindAcroSki, false, {6, 7, 9.5}, 7.5},
        {"two judges: the mean", KindAerials, true, {7.5, 8}, 7.75},
        {"six judges in aerials: the mean", KindAerials, false, {6, 6, 6, 6, 6, 9}, 6.5},
        {"duals: the sum", KindDuals, false, {1, 2, 3.5}, 6.5},
        {"big air: the sum", KindBigAir, false, {60, 70, 80, 90, 10, 20, 30}, 360},
        {"halfpipe, seven judges: trimmed mean scaled back to seven", KindHalfpipe, false,
         {6, 7, 7.5, 8, 8.5, 9, 9.5}, 56},
        {"features, six judges: trimmed mean scaled back to six", KindFeatures, false,
         {10, 20, 30, 40, 50, 90}, 210},
        {"halfpipe split: the plain sum", KindHalfpipe, true, {6, 7, 7.5, 8, 8.5, 9, 9.5}, 55.5},
        {"halfpipe, five judges: the plain sum", KindHalfpipe, false, {6, 7, 8, 9, 9.5}, 39.5},
        {"an unmarked judge: no total", KindAerials, false, {5, -1, 7}, -1},
        {"an unmarked judge in a sum: no total", KindBigAir, false, {5, 6, -1}, -1},
        {"a hair below 0 still counts as 0", KindAcroSki, false, {-0.00005, 3, 6}, (-0.00005 + 3 + 6) / 3},
        {"no judges: no total", KindAerials, false, {}, -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        UseEvent(c.kind, std::max<int>(1, int(c.values.size())), c.split);
        EXPECT_DOUBLE_EQ(JudgePanelTotal(c.values.data(), int(c.values.size())), c.total);
    }
}

// ---------------------------------------------------------------------------
// Formula components

TEST_F(RunScoreTest, ComponentsDropTheExtremeJudgesOfFivePerComponent)
{
    UseEvent(KindAerials, 5);
    RunScore& rs = Run(AddTestEntrant("Ann", 1), 0);
    const char* texts[5] = {"2.1+5.0+2.4", "2.0+5.5+2.5", "2.2+4.8+2.4", "1.9+5.1+2.6", "2.1+5.0+2.3"};
    for (int j = 0; j < 5; ++j) {
        rs.JudgeTexts.Set(size_t(j), texts[j]);
        rs.JudgeTexts2.Set(size_t(j), texts[j]);
    }
    const double total = JudgeTextsToScores(rs);
    // Air: 2.1 2.0 2.2 1.9 2.1 -> 2.2 (judge 2) and 1.9 (judge 3) dropped.
    EXPECT_EQ(rs.DroppedHigh[0], 2);
    EXPECT_EQ(rs.DroppedLow[0], 3);
    EXPECT_NEAR(rs.ComponentScores[0], 6.2 / 3, 1e-12);
    // Form: 5.0 5.5 4.8 5.1 5.0 -> 5.5 (judge 1) and 4.8 (judge 2).
    EXPECT_EQ(rs.DroppedHigh[1], 1);
    EXPECT_EQ(rs.DroppedLow[1], 2);
    EXPECT_NEAR(rs.ComponentScores[1], 15.1 / 3, 1e-12);
    // Landing: 2.4 2.5 2.4 2.6 2.3 -> 2.6 (judge 3) and 2.3 (judge 4).
    EXPECT_EQ(rs.DroppedHigh[2], 3);
    EXPECT_EQ(rs.DroppedLow[2], 4);
    EXPECT_NEAR(rs.ComponentScores[2], 7.3 / 3, 1e-12);
    EXPECT_NEAR(total, (6.2 + 15.1 + 7.3) / 3, 1e-12);
    EXPECT_EQ(rs.PrecomputedTotal, total);
}

TEST_F(RunScoreTest, ComponentsOfEqualMarksDropTheFirstJudge)
{
    UseEvent(KindMoguls, 6, true);     // four turns judges, two air judges
    RunScore& rs = Run(AddTestEntrant("Ann", 1), 0);
    Marks(rs, {3.5, 4.0, 4.0, 3.5});
    EXPECT_NEAR(JudgeTextsToScores(rs), 7.5 / 3, 1e-12);
    EXPECT_EQ(rs.DroppedHigh[0], 1);
    EXPECT_EQ(rs.DroppedLow[0], 0);
}

TEST_F(RunScoreTest, ComponentsOfMixedFormulasAndPlainMarks)
{
    UseEvent(KindMoguls, 3, false);     // three judges: nothing dropped
    RunScore& rs = Run(AddTestEntrant("Ann", 1), 0);
    rs.JudgeTexts.Set(0, "-0.5+3");      // a leading sign
    rs.JudgeTexts2.Set(0, "-0.5+3");
    rs.JudgeTexts.Set(1, "4");
    rs.JudgeTexts2.Set(1, "4");
    rs.JudgeValues[2] = 5;                               // a plain number: component 0 only
    const double total = JudgeTextsToScores(rs);
    EXPECT_DOUBLE_EQ(rs.ComponentScores[0], (-0.5 + 4 + 5) / 3);
    EXPECT_DOUBLE_EQ(rs.ComponentScores[1], 3.0 / 3);
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(rs.DroppedHigh[size_t(t)], -1);
        EXPECT_EQ(rs.DroppedLow[size_t(t)], -1);
    }
    EXPECT_DOUBLE_EQ(total, 11.5 / 3);
}

TEST_F(RunScoreTest, ComponentsOfANegativeOrEmptyPanel)
{
    UseEvent(KindHalfpipe, 1);
    RunScore& rs = Run(AddTestEntrant("Ann", 1), 0);
    rs.JudgeTexts.Set(0, "-2");
    rs.JudgeTexts2.Set(0, "-2");
    EXPECT_DOUBLE_EQ(JudgeTextsToScores(rs), 0.1) << "a negative total counts as 0.1";

    // No judges: nothing to divide by. The run stays unscored, never
    // infinite or undefined.
    MeetEvents[size_t(CurrentEvent)].Judges = 0;
    SetJudgePanel();
    EXPECT_EQ(JudgeTextsToScores(rs), -1);
    EXPECT_EQ(rs.PrecomputedTotal, -1);
    EXPECT_FALSE(std::isnan(rs.ComponentScores[0]));
}

// ---------------------------------------------------------------------------
// Run totals, kind by kind

struct RunCase {
    const char* why;
    int kind;
    int judges;
    bool split;
    std::vector<double> marks;
    double total;
    double judgeSum;
    double points;      // time points or DD
    double group1;
    double group2;
    // setup
    char sex = 'M';
    double time = -1;
    const char* code = nullptr;
    int status = 0;
    int subKind = -1;
    int features = 1;
    double pace = 22.81;
    char rules = 'A';
    bool precompute = false;
};

TEST_F(RunScoreTest, RunTotalsOfEveryKind)
{
    const RunCase kCases[] = {
        // Aerials: DD x (3 x judges), floored after adding 0.0001 twice.
        {"aerials, three judges, DD 3.5", KindAerials, 3, false, {8, 8.5, 9}, 89.25, 25.5, 3.5, 25.5, 0,
         'M', -1, "@3500"},
        {"aerials, five judges from the formulas: 3.5 x 25", KindAerials, 5, false, {8, 8.5, 8.5, 7, 10},
         87.5, 25, 3.5, 25, 0, 'F', -1, "@3500", 0, -1, 1, 0, 'A', true},
        {"aerials split 1 + 1", KindAerials, 2, true, {8, 9}, 51, 51, 1, 24, 27, 'M', -1, "@1000"},
        {"aerials without a code: DD -0.001", KindAerials, 3, false, {8, 8.5, 9}, -0.03, 25.5, -0.001,
         -0.03, -0.03},
        {"aerials, a judge unmarked", KindAerials, 3, false, {8, -1, 9}, -1, -1, 3.5, -1, -1,
         'M', -1, "@3500"},
        {"aerials disqualified: the status, whatever the marks", KindAerials, 3, false, {8, 8.5, 9}, -3,
         25.5, 3.5, -3, -3, 'M', -1, "@3500", -3},
        {"knockout is scored as aerials on the duals panel", KindDuals, 2, false, {8, 9}, 34, 17, 2, 17, 0,
         'M', -1, "@2000", 0, SubKnockout},
        // Acro and duals: the judges' sum to hundredths.
        {"acro: 3 x 4.2333.. is 12.70, not 12.69", KindAcroSki, 3, false, {4.5, 4.0, 4.2}, 12.7,
         3 * (12.7 / 3), 0, 3 * (12.7 / 3), 0},
        {"duals: the judges' points summed", KindDuals, 3, false, {2, 3, 0}, 5, 5, 0, 5, 0},
        // Moguls: 3 x turns + air, then time points against the pace.
        {"moguls with time points", KindMoguls, 5, true, {4.5, 4.0, 4.2}, 12.7 + 12.92, 12.7, 12.92,
         3 * (12.7 / 3), 0, 'M', 25.0},
        {"moguls, a time of 0 counts as 990 s", KindMoguls, 5, true, {4.5, 4.0, 4.2}, 12.7, 12.7, 0,
         3 * (12.7 / 3), 0, 'M', 0.0},
        {"moguls, no time yet: total 0 though marked", KindMoguls, 5, true, {4.5, 4.0, 4.2}, 0,
         3 * (12.7 / 3), 0, 0, 0, 'M', -1},
        {"moguls, sex unknown: no pace", KindMoguls, 5, true, {4.5, 4.0, 4.2}, 0, 3 * (12.7 / 3), 0, 0, 0,
         '?', 25.0},
        {"moguls, pace below 10: the judges' sum", KindMoguls, 5, true, {4.5, 4.0, 4.2}, 12.7,
         3 * (12.7 / 3), 0, 3 * (12.7 / 3), 0, 'F', 25.0, nullptr, 0, -1, 1, 9.5},
        {"moguls without split judging: no air panel, no total", KindMoguls, 3, false, {4.5, 4.0, 4.2},
         -1, -1, 12.92, -1, -1, 'M', 25.0},
        {"moguls, six judges: turns from the formulas", KindMoguls, 6, true, {4, 4.5, 4.2, 3}, 8.2, 8.2,
         0, 8.2, 0, 'M', 0.0, nullptr, 0, -1, 1, 22.81, 'A', true},
        {"moguls under rules R: air counts twice", KindMoguls, 3, true, {4, 4}, 20.24, 20.24, 0, 12, 4.12,
         'M', 0.0, "@550/@900", 0, -1, 1, 22.81, 'R'},
        // Big air, halfpipe, features: the average per judge and feature, to tenths.
        {"big air: mean of three", KindBigAir, 3, false, {85, 90, 80.5}, 85.1, 255.5, 0, 255.5, 0},
        {"features, two features: per judge and feature", KindFeatures, 3, false, {170, 165, 160}, 82.5,
         495, 0, 495, 0, 'M', -1, nullptr, 0, -1, 2},
        {"halfpipe split: the plain sum", KindHalfpipe, 3, true, {85, 90, 80}, 255, 255, 0, 255, 0},
        {"halfpipe, seven judges", KindHalfpipe, 7, false, {6, 7, 7.5, 8, 8.5, 9, 9.5}, 8, 56, 0, 56, 0},
        {"halfpipe, an unmarked judge", KindHalfpipe, 3, false, {85, -1, 80}, -1, -1, 0, -1, -1},
        {"halfpipe without judges: unscored, not infinite", KindHalfpipe, 0, false, {85, 90, 80}, -1, -1,
         0, -1, -1},
        {"features without features: unscored, not infinite", KindFeatures, 3, false, {85, 90, 80}, -1,
         255, 0, -1, -1, 'M', -1, nullptr, 0, -1, 0},
        {"training is never scored", KindTraining, 3, false, {5, 6, 7}, -1, 0, -1, -1, -1},
    };
    for (const RunCase& c : kCases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        RulesLetter = c.rules;
        const int e = AddTestEvent(c.kind, c.judges);
        MeetEvent& ev = MeetEvents[size_t(e)];
        ev.SplitEvent = c.split;
        ev.Features = c.features;
        ev.PaceMale = ev.PaceFemale = c.pace;
        if (c.subKind >= 0)
            ev.SubKind = c.subKind;
        SetCurrentEvent(e, "RunScoreTest", __LINE__);
        SetJudgePanel();
        Entrant& who = AddTestEntrant("Skier", 7, c.sex);
        RegisterTestEntrant(who, e);
        RunScore& rs = Run(who, 0);
        Marks(rs, c.marks);
        rs.Status = c.status;
        rs.TimeOrJump = c.time;
        if (c.code && c.kind == KindMoguls) {
            rs.JumpCodes = c.code;
            rs.Air[0].Score1 = 75;      // 7.5 on the 0.55 jump: 4.12
        } else if (c.code) {
            rs.TimeOrJump = CodeIndex(c.code);
        }
        if (c.precompute)
            JudgeTextsToScores(rs);
        Compute(who, 0);
        EXPECT_DOUBLE_EQ(rs.Total, c.total);
        EXPECT_DOUBLE_EQ(rs.JudgeSum, c.judgeSum);
        EXPECT_DOUBLE_EQ(rs.TimePointsOrDD, c.points);
        EXPECT_DOUBLE_EQ(rs.Group1Part, c.group1);
        EXPECT_DOUBLE_EQ(rs.Group2Part, c.group2);
        EXPECT_FALSE(std::isnan(rs.Total) || std::isinf(rs.Total));
    }
}

TEST_F(RunScoreTest, AerialsFreshRunIsUnscoredThoughItsFormulasWereNeverRead)
{
    // A run that recalculation creates has never been through the formulas:
    // its precomputed total must read as "no marks", not as 0.
    UseEvent(KindAerials, 5);
    Entrant& who = AddTestEntrant("Ann", 1);
    RunScore& rs = Run(who, 0);
    EXPECT_EQ(rs.PrecomputedTotal, -1);
    rs.TimeOrJump = CodeIndex("@3500");
    Compute(who, 0);
    EXPECT_EQ(rs.Total, -1);
    EXPECT_EQ(rs.JudgeSum, -1);
}

TEST_F(RunScoreTest, MogulsCodeColumnGrowsWithTheLongestCode)
{
    UseEvent(KindMoguls, 3, true);
    Entrant& who = AddTestEntrant("Ann", 1);
    MeetEvents[size_t(CurrentEvent)].CodeColumnWidth = 4;
    Run(who, 0).JumpCodes = "@550/@900";
    Compute(who, 0);
    EXPECT_EQ(MeetEvents[size_t(CurrentEvent)].CodeColumnWidth, 9);
    Run(who, 1).JumpCodes = "@5";
    Compute(who, 1);
    EXPECT_EQ(MeetEvents[size_t(CurrentEvent)].CodeColumnWidth, 9);
}

// ---------------------------------------------------------------------------
// The ranking key

struct KeyCase {
    const char* why;
    int kind;
    int rule;
    std::vector<double> runs;       // totals computed in order; -1..-4 statuses
    double key;
    double points = 0;              // expected event points
    int bestRun = -1;               // expected under run rule 3
    int secondRun = -1;
};

TEST_F(RunScoreTest, RankingKeyOfEveryKindAndRunRule)
{
    const double U = kUntouched;
    const KeyCase kCases[] = {
        // Greatest run.
        // Two-run keys: the event points take the key before the checks
        // of did-not-start and did-not-finish.
        {"acro: the better run", KindAcroSki, 0, {12, 15}, 15, 15},
        {"acro: did not finish ranks before did not start", KindAcroSki, 0, {-2, -1}, -2, -1},
        {"acro: did not start twice", KindAcroSki, 0, {-1, -1}, -1, -1},
        {"acro: a fresh second run counts as not started", KindAcroSki, 0, {-2, U}, -2, -1},
        {"aerials: the better jump", KindAerials, 0, {87.5, 90}, 90, 90},
        {"aerials: a best of exactly 0 ranks as not started", KindAerials, 0, {0, -1}, -1, -1},
        {"aerials: a best of 0 beside a fall", KindAerials, 0, {0, -2}, -2, -2},
        {"moguls: the better run", KindMoguls, 0, {20, 14.2}, 20, 20},
        // Second run wins.
        {"moguls: the second run + 1000", KindMoguls, 1, {20, 14.2}, 1014.2, 1014.2},
        {"moguls: only a first run", KindMoguls, 1, {20, U}, 20, 20},
        {"moguls: second run not finished", KindMoguls, 1, {20, -2}, 998, 998},
        {"aerials: second run rule is the better jump", KindAerials, 1, {20, 14.2}, 20, 20},
        {"acro under last run wins: as second run", KindAcroSki, 2, {20, 14.2}, 1014.2, 1014.2},
        {"moguls under last run wins without a qualifier: the better run", KindMoguls, 2, {20, 14.2}, 20,
         20},
        // Best two jumps.
        {"aerials: sum of the two best jumps", KindAerials, 3, {80, 90, 85}, 175, 0, 1, 2},
        {"aerials: a second best of 0 or less leaves the best alone", KindAerials, 3, {80, -2, -1}, 80, 0,
         0, 8},
        {"moguls: mean of the two runs", KindMoguls, 3, {20, 14}, 17, 0, 0, 1},
        {"moguls: one run, halved", KindMoguls, 3, {20, -1}, 10, 0, 0, 1},
        {"moguls: not started stays a status, never halved", KindMoguls, 3, {-1, -1}, -1, 0, 1, 0},
        {"moguls: did not finish stays a status", KindMoguls, 3, {-2, -1}, -2, 0, 1, 1},
        {"halfpipe: equal runs, the later one is best", KindHalfpipe, 3, {70, 80, 80}, 80, 0, 2, 1},
        // Best run of kinds 4 to 6.
        {"halfpipe: best of nine", KindHalfpipe, 0, {70, 85.5, 80}, 85.5},
        {"halfpipe, second run wins: points follow the key", KindHalfpipe, 1, {70, 85.5, 80}, 85.5, 85.5},
        {"features, last run wins: points follow the key", KindFeatures, 2, {70, 85.5}, 85.5, 85.5},
        {"big air: a fall and a no-show", KindBigAir, 0, {-2, -1}, -2},
        {"big air: nothing at all", KindBigAir, 0, {U, U}, -1},
        {"training never ranks", KindTraining, 0, {5, 6}, -1, -1},
    };
    for (const KeyCase& c : kCases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        RulesLetter = 'A';
        UseEvent(c.kind, c.kind == KindMoguls ? 2 : 1, c.kind == KindMoguls, c.rule);
        Entrant& who = AddTestEntrant("Skier", 7, 'M');
        RegisterTestEntrant(who, CurrentEvent);
        for (size_t r = 0; r < c.runs.size(); ++r)
            ScoreRun(who, int(r), c.runs[r]);
        // The key is recomputed with every run: compute the first run again
        // last, as the score entry of an earlier run does.
        Compute(who, 0);
        const size_t e = size_t(CurrentEvent);
        EXPECT_DOUBLE_EQ(who.EventResult[e], c.key);
        EXPECT_DOUBLE_EQ(who.EventPoints[e], c.points);
        if (c.rule == 3) {
            EXPECT_EQ(who.BestRun[e], c.bestRun);
            EXPECT_EQ(who.SecondRun[e], c.secondRun);
        }
    }
}

TEST_F(RunScoreTest, SecondRunWinsRanksByTheBetterRunForFederationExports)
{
    UseEvent(KindMoguls, 2, true, 1);
    Entrant& who = AddTestEntrant("Ann", 1, 'F');
    RegisterTestEntrant(who, CurrentEvent);
    ExportingForFederation = 1;
    ScoreRun(who, 0, 20);
    ScoreRun(who, 1, 14.2);
    EXPECT_DOUBLE_EQ(who.EventResult[size_t(CurrentEvent)], 20);
    RulesLetter = 'N';      // these rules keep the second run while exporting
    Compute(who, 1);
    EXPECT_DOUBLE_EQ(who.EventResult[size_t(CurrentEvent)], 1014.2);
}

TEST_F(RunScoreTest, DualsKeyIsThePlaceValueOfTheLastRound)
{
    UseEvent(KindDuals, 1);
    MeetEvent& ev = MeetEvents[size_t(CurrentEvent)];
    const size_t e = size_t(CurrentEvent);
    ev.DualRoundsF = 3;     // 8 skiers
    ev.DualRoundsM = 9;     // a bracket past the place table
    Entrant& ann = AddTestEntrant("Ann", 1, 'F');
    RegisterTestEntrant(ann, CurrentEvent);
    ann.HeatOrSeed[e] = 5;

    Compute(ann, 0);
    EXPECT_EQ(ann.EventResult[e], -1) << "no round skied";

    ScoreRun(ann, 0, 4);
    ScoreRun(ann, 1, 3);
    NoteEntrantRun(ann, CurrentEvent, 1, false);
    Compute(ann, 1);
    // Lost in round 2 of 3: entry 7 + 3 - 1 = 9 (place 3.5).
    EXPECT_DOUBLE_EQ(ann.EventResult[e], 28.52 + (3 - 0.005) / 10000);
    EXPECT_DOUBLE_EQ(ann.EventPoints[e], 0) << "ranking sets the duals points";

    Run(ann, 1).Status = -2;
    Compute(ann, 1);
    EXPECT_DOUBLE_EQ(ann.EventResult[e], 28.52 + (-0.1 - 0.005) / 10000) << "a fall counts -0.1";

    // Brackets of eight rounds or more: early losers continue the table's
    // rule below its last entry, still above 0 and in round order.
    Entrant& bob = AddTestEntrant("Bob", 2, 'M');
    Entrant& cal = AddTestEntrant("Cal", 3, 'M');
    RegisterTestEntrant(bob, CurrentEvent);
    RegisterTestEntrant(cal, CurrentEvent);
    ScoreRun(bob, 0, 4);
    NoteEntrantRun(bob, CurrentEvent, 0, true);
    Compute(bob, 0);
    ScoreRun(cal, 0, 4);
    ScoreRun(cal, 1, 4);
    NoteEntrantRun(cal, CurrentEvent, 1, true);
    Compute(cal, 1);
    EXPECT_DOUBLE_EQ(cal.EventResult[e], 0.62 + 4.0 / 10000);     // entry 15, place 192.5
    EXPECT_DOUBLE_EQ(bob.EventResult[e], 0.01 + 4.0 / 10000);     // entry 16, place 384.5

    ann.Ineligible[e] = true;
    Compute(ann, 1);
    EXPECT_EQ(ann.EventResult[e], -3);
    EXPECT_EQ(ann.EventPoints[e], -3);
}

TEST_F(RunScoreTest, EntrantOfTheQualifierOnlyRanksBelowTheFinalists)
{
    struct Case { const char* why; int kind; int rule; double expected; };
    const Case kCases[] = {
        {"aerials final", KindAerials, 0, -1 + 87.5 / 10000 - 12 / 100000000.0},
        {"duals final", KindDuals, 0, 87.5 / 10000 - 12 / 100000000.0},
        {"qualifying rounds: left to the round ranking", KindAerials, 2, 5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        const int q = AddTestEvent(c.kind, 1);
        const int final = UseEvent(c.kind, 1, false, c.rule);
        MeetEvents[size_t(final)].QualEvent = q;
        Entrant& who = AddTestEntrant("Ann", 1, 'F');
        RegisterTestEntrant(who, q);
        who.EventResult[size_t(q)] = 87.5;
        who.EventPlace[size_t(q)] = 12;
        who.EventResult[size_t(final)] = 5;
        Marks(Run(who, 0), {8});
        Compute(who, 0);
        EXPECT_DOUBLE_EQ(who.EventResult[size_t(final)], c.expected);
        EXPECT_EQ(Run(who, 0).Total, -1) << "nothing of the run is computed";
    }
}

TEST_F(RunScoreTest, FinalistWithoutAResultTakesATraceOfTheQualifier)
{
    const int q = AddTestEvent(KindAcroSki, 1);
    const int final = UseEvent(KindAcroSki, 1);
    MeetEvents[size_t(final)].QualEvent = q;
    Entrant& who = AddTestEntrant("Ann", 1, 'F');
    RegisterTestEntrant(who, q);
    RegisterTestEntrant(who, final);
    who.EventResult[size_t(q)] = 50;
    Compute(who, 0);
    EXPECT_DOUBLE_EQ(who.EventResult[size_t(final)], -1 + 50.0 / 10000);
    ScoreRun(who, 0, 12);
    EXPECT_DOUBLE_EQ(who.EventResult[size_t(final)], 12);

    // A link past the event table reads no qualifier's result.
    MeetEvents[size_t(final)].QualEvent = 15;
    Run(who, 0).Status = -1;
    Compute(who, 0);
    EXPECT_EQ(who.EventResult[size_t(final)], -1);
}

// Decision: no qualifier fraction for run-rule-2 aerials and moguls finals.
TEST_F(RunScoreTest, QualifyingRoundsKeepTheRoundRankingsResult)
{
    // Run rule 2 with a qualifier: the result is the one the ranking by
    // rounds set. Adding the qualifier's trace to a negative result at every
    // recalculation would walk it towards 0, one step per recalculation.
    const int q = AddTestEvent(KindAerials, 1);
    const int final = UseEvent(KindAerials, 1, false, 2);
    MeetEvents[size_t(final)].QualEvent = q;
    Entrant& who = AddTestEntrant("Ann", 1, 'F');
    RegisterTestEntrant(who, q);
    RegisterTestEntrant(who, final);
    who.EventResult[size_t(q)] = 50;
    for (double set : {42.5, -2.0}) {
        who.EventResult[size_t(final)] = set;
        for (int i = 0; i < 3; ++i)
            ScoreRun(who, 0, 12);
        EXPECT_DOUBLE_EQ(who.EventResult[size_t(final)], set);
        EXPECT_DOUBLE_EQ(Run(who, 0).Total, 12) << "the run itself is computed";
    }
}

TEST_F(RunScoreTest, OverridesOfTheKey)
{
    UseEvent(KindMoguls, 2, true, 1);
    const size_t e = size_t(CurrentEvent);
    Entrant& who = AddTestEntrant("Ann", 1, 'F');
    RegisterTestEntrant(who, CurrentEvent);
    ScoreRun(who, 0, 20);
    ScoreRun(who, 1, 18);
    EXPECT_DOUBLE_EQ(who.EventPoints[e], 1018);

    // A disqualified or absent skier never ranks by his marks, neither by
    // the result nor by the points that "second run wins" ranks by.
    who.Ineligible[e] = true;
    Compute(who, 1);
    EXPECT_EQ(who.EventResult[e], -3);
    EXPECT_EQ(who.EventPoints[e], -3);
    who.NoShow[e] = true;
    Compute(who, 1);
    EXPECT_EQ(who.EventResult[e], -4);
    EXPECT_EQ(who.EventPoints[e], -4);

    // Without time points (no pace) the result is -1, last of all overrides.
    MeetEvents[e].PaceFemale = 0;
    Compute(who, 1);
    EXPECT_EQ(who.EventResult[e], -1);
    EXPECT_EQ(Run(who, 1).Total, 18);
}

// The other runs of a best-of event are only read: one never skied must not
// get a record (a full meet would hold one for every run of every entrant).
TEST_F(RunScoreTest, BestOfRunsReadsTheOtherRunsWithoutCreatingThem)
{
    UseEvent(KindHalfpipe, 1);
    Entrant& who = AddTestEntrant("Ann", 1, 'F');
    ScoreRun(who, 0, 50);
    EXPECT_TRUE(who.Scores[size_t(CurrentEvent * 10)]);
    for (int r = 1; r < 10; ++r)
        EXPECT_FALSE(who.Scores[size_t(CurrentEvent * 10 + r)]) << "run " << r;
    EXPECT_GT(who.EventResult[size_t(CurrentEvent)], 0);
}

// ---------------------------------------------------------------------------
// Run slots and pace

TEST_F(RunScoreTest, EventRunLimitByKindRuleAndQualifier)
{
    struct Case { int kind; int rule; bool qualifier; int limit; };
    const Case kCases[] = {
        {KindDuals, 0, false, 9},    {KindHalfpipe, 0, false, 9}, {KindFeatures, 1, false, 9},
        {KindBigAir, 0, false, 2},   {KindBigAir, 3, false, 2},   {KindAcroSki, 3, false, 2},
        {KindAerials, 0, false, 2},  {KindAerials, 2, false, 2},  {KindAerials, 2, true, 9},
        {KindAerials, 3, false, 9},  {KindMoguls, 2, true, 9},    {KindMoguls, 2, false, 2},
        {KindMoguls, 3, false, 2},   {KindMoguls, 1, true, 2},    {KindTraining, 0, false, 2},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " rule " << c.rule
                                        << (c.qualifier ? " linked" : ""));
        MeetEvents[3].Kind = c.kind;
        MeetEvents[3].RunRule = c.rule;
        MeetEvents[3].QualEvent = c.qualifier ? 1 : -1;
        EXPECT_EQ(EventRunLimit(3), c.limit);
        EXPECT_EQ(EventRunLimit(MeetEvents[3]), c.limit);
    }
    EXPECT_EQ(EventRunLimit(15), 2);
    EXPECT_EQ(EventRunLimit(-1), 2);
    // A link past the event table (a damaged meet file) is no link.
    MeetEvents[3].Kind = KindAerials;
    MeetEvents[3].RunRule = 2;
    MeetEvents[3].QualEvent = 15;
    EXPECT_EQ(EventRunLimit(3), 2);
}

TEST_F(RunScoreTest, PaceFromCourseLength)
{
    struct Case { int meetType; const char* length; double male, female; };
    const Case kCases[] = {
        {6, "235", 22.81, 26.11},      // rules C
        {0, "235", 24.22, 28.65},      // rules A
        {5, "235", 24.22, 28.65},      // meet type 5 (rules R) uses the same speeds
        {4, " 235.0", 29.70, 32.59},   // rules B
    };
    UseEvent(KindMoguls, 5, true);
    MeetEvent& ev = MeetEvents[size_t(CurrentEvent)];
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.length);
        MeetType = c.meetType;
        RulesLetter = RulesLetters[c.meetType];
        SetPaceFromCourseLength(c.length);
        EXPECT_DOUBLE_EQ(ev.PaceMale, c.male);
        EXPECT_DOUBLE_EQ(ev.PaceFemale, c.female);
    }
    EXPECT_TRUE(m_prompter.Shown().empty());

    // A pace typed by hand stays.
    MeetType = 6;
    RulesLetter = 'C';
    ev.PaceAutoM = false;
    ev.PaceMale = 30;
    SetPaceFromCourseLength("235");
    EXPECT_EQ(ev.PaceMale, 30);
    EXPECT_DOUBLE_EQ(ev.PaceFemale, 26.11);

    // Out of range: a message and nothing changes; an empty text does nothing.
    // "nan" is outside every range too: it must not make every pace NaN.
    ev.PaceAutoM = true;
    for (const char* bad : {"99.9", "300.5", "abc", "nan", "-NaN", "inf"}) {
        m_prompter.Expect(344, Answer::Ok);
        SetPaceFromCourseLength(bad);
    }
    SetPaceFromCourseLength("");
    EXPECT_EQ(ev.PaceMale, 30);
    EXPECT_DOUBLE_EQ(ev.PaceFemale, 26.11);
    EXPECT_EQ(m_prompter.Shown(), (std::vector<int>{344, 344, 344, 344, 344, 344}));
    EXPECT_EQ(m_prompter.Texts()[0], "Illegal course length. Pace time not reset.");
    EXPECT_TRUE(m_prompter.ScriptDone());
}

} // namespace
