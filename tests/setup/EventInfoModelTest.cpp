// "Event: Info": what the page shows for each kind and rules, the judge
// count questions of duals, the qualifier checks, the change of event type,
// and the apply with its refusals, which never leave half an apply behind.

#include "setup/AddEventModel.h"
#include "setup/EventInfoModel.h"
#include "setup/EventOptionsTesting.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// UseEvent adds an event, makes it the current one and returns its index. Models built afterwards
// work on that event, so the order of the UseEvent calls matters in tests with several events.
class EventInfoTest : public EventOptionsFixture {
protected:
    // A halfpipe event with one scored entrant whose first run has the
    // judges' values given.
    int ScoredHalfpipe(std::vector<double> values, bool split = false)
    {
        // The number of values given is also the number of judges, so {75, 80, 85} makes an event
        // with three judges.
        const int e = UseEvent(KindHalfpipe, SubHalfPipe, int(values.size()));
        MeetEvents[size_t(e)].SplitEvent = split;
        Entrant& who = AddTestEntrant("SKIER,One", 1, 'F');
        RegisterTestEntrant(who, e);
        RunScore& rs = *who.ScoreAt(e, 0);
        for (size_t i = 0; i < values.size(); ++i)
            rs.JudgeValues[i] = values[i];
        // The flag is set by hand because writing judge values directly does not set it. The
        // questions about existing scores depend on it.
        MeetEvents[size_t(e)].ScoredAny = true;
        return e;
    }
    // Reads the first row of the table, so it needs ScoredHalfpipe to have put its entrant there,
    // with no other added before.
    static const RunScore& FirstRun(int e) { return *EntrantTable[0]->ScoreAt(e, 0); }
};

} // namespace

// Constructing the model is not free of side effects. For a kind other than features it resets the
// feature count to 1 in the event itself and marks the meet modified. The features event keeps its
// 3, so the number of changes stays at 1.
TEST_F(EventInfoTest, BuildingThePageTakesTheEventAndResetsFeaturesOfOtherKinds)
{
    const int e = UseEvent(KindHalfpipe, SubHalfPipe, 4);
    MeetEvents[size_t(e)].Features = 3;
    MeetEvents[size_t(e)].RunRule = 2;
    CEventInfoModel m;
    EXPECT_EQ(m.Name, "Halfpipe");
    // The judge radios count from two judges: choice 0 is 2, choice 2 is 4, choice 6 is 8.
    EXPECT_EQ(m.JudgeChoice, 2);
    EXPECT_EQ(SheetJudgeCount, 4);
    EXPECT_EQ(m.RunRule, 2);
    EXPECT_EQ(m.Features, "1");
    EXPECT_EQ(MeetEvents[size_t(e)].Features, 1) << "written at once, before any OK";
    EXPECT_EQ(Changes(), 1);

    const int f = UseEvent(KindFeatures, SubOther, 3);
    MeetEvents[size_t(f)].Features = 3;
    CEventInfoModel features;
    EXPECT_EQ(features.Features, "3");
    EXPECT_EQ(Changes(), 1);
}

// Each row builds a fresh meet, since the layout depends on kind, sub-kind and rules letter
// together. Tabletop gains the last-run rule under 'B' alone, (2+2) belongs to moguls under 'A'
// and 'R', and duals trade the whole run-rule group for the runoffs. The note appears for moguls
// and for no other row.
TEST_F(EventInfoTest, ControlsShowByKindSubKindAndRules)
{
    struct Case {
        int kind, subKind;
        char rules;
        bool features, runRules, lastRun, bestTwo, twoPlusTwo, split, runoff;
        const char* why;
    };
    const Case kCases[] = {
        {KindAerials, SubAerials, 'A', false, true, true, true, false, true, false, "aerials"},
        {KindAerials, SubTableTop, 'A', false, true, false, true, false, true, false, "tabletop: no last run"},
        {KindAerials, SubTableTop, 'B', false, true, true, true, false, true, false, "tabletop under 'B'"},
        {KindMoguls, SubMoguls, 'A', false, true, true, false, true, false, false, "moguls under 'A': (2+2)"},
        {KindMoguls, SubMoguls, 'R', false, true, true, false, true, false, false, "moguls under 'R'"},
        {KindMoguls, SubMoguls, 'N', false, true, true, false, false, false, false, "moguls under 'N'"},
        {KindDuals, SubDuals, 'A', false, false, false, false, false, false, true, "duals: runoffs only"},
        {KindHalfpipe, SubBigAir, 'A', false, true, false, true, false, true, false, "big air: best two"},
        {KindHalfpipe, SubHalfPipe, 'A', false, true, false, false, false, true, false, "halfpipe"},
        {KindFeatures, SubOther, 'A', true, true, false, false, false, false, false, "features"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        RulesLetter = c.rules;
        UseEvent(c.kind, c.subKind, 3);
        CEventInfoModel m;
        // The layout is read after Open and Activate, the same two steps the page goes through
        // when it is shown.
        m.Open();
        m.Activate();
        const EventInfoLayout& l = m.Layout();
        EXPECT_EQ(l.Features, c.features);
        EXPECT_EQ(l.RunRuleGroup, c.runRules);
        EXPECT_EQ(l.LastRunWins, c.lastRun);
        EXPECT_EQ(l.BestTwoJumps, c.bestTwo);
        EXPECT_EQ(l.TwoPlusTwo, c.twoPlusTwo);
        EXPECT_EQ(l.Split, c.split);
        EXPECT_EQ(l.Runoff, c.runoff);
        EXPECT_EQ(m.Note().empty(), c.kind != KindMoguls);
    }
}

// For aerials the lock depends on the event's state: unsplit ones cannot be switched, split ones
// can. Halfpipe and slopestyle are locked under 'A' whether split or not, as the slopestyle row
// with split on shows, while the sub-kind SubOther stays open.
TEST_F(EventInfoTest, SplitCheckIsLockedForUnsplitAerialsAndForParkEventsUnderRulesA)
{
    struct Case {
        int kind, subKind;
        bool split;
        char rules;
        bool enabled;
    };
    const Case kCases[] = {
        {KindAerials, SubAerials, false, 'A', false}, {KindAerials, SubAerials, true, 'A', true},
        {KindHalfpipe, SubHalfPipe, false, 'A', false}, {KindHalfpipe, SubSlopestyle, true, 'A', false},
        {KindHalfpipe, SubHalfPipe, false, 'N', true},  {KindHalfpipe, SubOther, false, 'A', true},
    };
    for (const Case& c : kCases) {
        ClearMeet();
        RulesLetter = c.rules;
        const int e = UseEvent(c.kind, c.subKind);
        MeetEvents[size_t(e)].SplitEvent = c.split;
        CEventInfoModel m;
        m.Open();
        EXPECT_EQ(m.Layout().SplitEnabled, c.enabled) << c.kind << "/" << c.subKind << " " << c.rules;
        // Label 0 belongs to the radio for two judges, so a split event shows one plus one there.
        EXPECT_EQ(m.SplitLabels()[0], c.split ? "(1+1)" : "");
    }
}

// Showing the page already writes the event: five judges become three, the radio moves to choice
// 1, and the other radios are disabled. Since this happens outside the apply, Cancel does not take
// it back.
TEST_F(EventInfoTest, AussieMogulsAreForcedToThreeJudgesAtOnceAndOnlyOnce)
{
    const int e = UseEvent(KindHalfpipe, SubMoguls, 5);
    CEventInfoModel m;
    m.Open();
    m_prompter.Expect(0, Answer::Ok);
    m.Activate();
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Number of judges changed to 3 in Aussie Moguls"));
    EXPECT_EQ(MeetEvents[size_t(e)].Judges, 3) << "kept even if the sheet is cancelled";
    EXPECT_EQ(Changes(), 1) << "the forced count marks the meet modified";
    EXPECT_EQ(m.JudgeChoice, 1);
    EXPECT_EQ(SheetJudgeCount, 3);
    EXPECT_THAT(m.Layout().JudgeEnabled, ElementsAre(false, true, false, false, false, false));
    m.Split = false;
    m.ClickSplit();
    EXPECT_EQ(m.SplitLabels()[1], "(2+1)") << "Aussie moguls show (2+1) even unsplit";
    EXPECT_EQ(m.SplitLabels()[0], "");

    m.Activate();   // 3 judges now: no second message
    EXPECT_EQ(m_prompter.Texts().size(), 1u);
}

// An unusual count in duals costs one question, and an even one costs a second about odd numbers.
// A No, or existing scores, puts both the radio and the sheet's count back to the last accepted
// value.
TEST_F(EventInfoTest, DualJudgeCountsOtherThanFiveOrSevenNeedAYes)
{
    const int e = UseEvent(KindDuals, SubDuals, 5);
    CEventInfoModel m;
    m.Open();

    m_prompter.Expect(0, Answer::No);
    m.JudgeChoice = 2;          // 4 judges
    m.ClickJudge();
    EXPECT_EQ(m.JudgeChoice, 3) << "No puts the radio back";
    EXPECT_EQ(SheetJudgeCount, 5);

    // Four judges is neither 5 nor 7 and also even, hence two answers. With the earlier No at
    // index 0, the question about odd numbers is entry 2 of the texts.
    m_prompter.Expect(0, Answer::Yes);
    m_prompter.Expect(0, Answer::Yes);
    m.JudgeChoice = 2;
    m.ClickJudge();
    EXPECT_EQ(SheetJudgeCount, 4);
    EXPECT_THAT(m_prompter.Texts()[2], ::testing::HasSubstr("odd number"));

    m_prompter.Clear();
    m.JudgeChoice = 1;          // 3 judges: odd, one question
    m_prompter.Expect(0, Answer::Yes);
    m.ClickJudge();
    EXPECT_EQ(SheetJudgeCount, 3);

    // Set after the page was opened: the click looks at the event as it is now, not at a copy
    // taken by Open.
    MeetEvents[size_t(e)].ScoredAny = true;
    m_prompter.Clear();
    m_prompter.Expect(0, Answer::Ok);
    m.JudgeChoice = 5;          // 7 judges: no question, but scores
    m.ClickJudge();
    EXPECT_THAT(m_prompter.Texts(),
                ElementsAre("You cannot change the number of judges in a dual event with scores."));
    EXPECT_EQ(m.JudgeChoice, 1);
    EXPECT_EQ(SheetJudgeCount, 3);

    // The event still has its scores at this point, yet the count goes through, so knockout skips
    // the refusal as well as the questions.
    MeetEvents[size_t(e)].SubKind = SubKnockout;
    m_prompter.Clear();
    m.JudgeChoice = 2;
    m.ClickJudge();
    EXPECT_TRUE(m_prompter.Texts().empty()) << "knockout takes any count";
    EXPECT_EQ(SheetJudgeCount, 4);
}

TEST_F(EventInfoTest, QualifierChecksRefuseTheEventItselfAndFixHalfpipeRunRules)
{
    const int qual = UseEvent(KindHalfpipe, SubHalfPipe);
    MeetEvents[size_t(qual)].RunRule = 1;
    // Added last, so this is the event the page edits, and the other one is offered as its
    // qualifier.
    const int final = UseEvent(KindHalfpipe, SubHalfPipe);
    MeetEvents[size_t(final)].Title = "Final";
    MeetEvents[size_t(qual)].Title = "Qual";
    CEventInfoModel m;
    m.Open();
    EXPECT_THAT(m.QualRows(), ElementsAre("(none)", "Qual", "Final"));

    m_prompter.Expect(335, Answer::Ok);
    // Row 0 is "(none)", so an event's row is its index plus one. Picking the event itself gives
    // message 335 and falls back to row 0.
    m.QualRow = final + 1;
    m.ChangeQualifier();
    EXPECT_EQ(m.QualRow, 0);

    // Both events now carry run rule 1, so each is asked about and reported in turn: 336 and 338
    // for the final, 337 and 338 for the qualifier. With the earlier 335 at index 0, the two
    // reports are entries 2 and 4 of the texts.
    m.RunRule = 1;
    m_prompter.Expect(336, Answer::Yes);
    m_prompter.Expect(338, Answer::Ok);
    m_prompter.Expect(337, Answer::Yes);
    m_prompter.Expect(338, Answer::Ok);
    m.QualRow = qual + 1;
    m.ChangeQualifier();
    EXPECT_EQ(m.RunRule, 0);
    EXPECT_EQ(MeetEvents[size_t(final)].RunRule, 0) << "the final's own rule waits for the apply";
    EXPECT_EQ(MeetEvents[size_t(qual)].RunRule, 0) << "the qualifier's rule is fixed at once";
    const auto texts = m_prompter.Texts();
    EXPECT_EQ(texts[2], "Final changed!");
    EXPECT_EQ(texts[4], "Qual changed!");
    EXPECT_EQ(Changes(), 1) << "the qualifier's new rule marks the meet modified";
    EXPECT_TRUE(m_prompter.ScriptDone());
}

// What counts is the kind, not the sub-kind. Halfpipe to slopestyle stays within one kind and
// passes despite the scores; aerials is another kind and is refused with 339, leaving kind,
// sub-kind and change count alone.
TEST_F(EventInfoTest, ChangeOfTypeIsRefusedWithScoresOnlyWhenTheKindChanges)
{
    const int e = UseEvent(KindHalfpipe, SubHalfPipe, 3);
    MeetEvents[size_t(e)].ScoredAny = true;
    CEventInfoModel m;
    m.Open();
    CAddEventModel dialog;
    // Puts the dialog into its change mode, so that Open preselects the event's present type.
    m.PrepareTypeChange(dialog);
    EXPECT_TRUE(dialog.ChangeType);
    dialog.Open();
    EXPECT_EQ(dialog.Choice, ChoiceHalfpipe);

    dialog.Check(ChoiceSlopestyle);
    dialog.Ok();
    EXPECT_TRUE(m.ChangeType(dialog)) << "halfpipe to slopestyle keeps kind 5";
    EXPECT_EQ(MeetEvents[size_t(e)].SubKind, SubSlopestyle);
    EXPECT_EQ(MeetEvents[size_t(e)].UserCode, "S");
    EXPECT_EQ(MeetEvents[size_t(e)].Title, "Halfpipe") << "the title stays";
    EXPECT_EQ(Changes(), 1);

    dialog.Check(ChoiceAerials);
    dialog.Ok();
    m_prompter.Expect(339, Answer::Ok);
    EXPECT_FALSE(m.ChangeType(dialog));
    EXPECT_EQ(MeetEvents[size_t(e)].Kind, KindHalfpipe);
    EXPECT_EQ(MeetEvents[size_t(e)].SubKind, SubSlopestyle);
    EXPECT_EQ(Changes(), 1);

    // With the scores gone the kind may change. The new duals event loses its feature count of 4,
    // and the dialog's Hundred goes both into the event and into the page's split check, while the
    // event's own split flag stays as it is until the apply.
    MeetEvents[size_t(e)].ScoredAny = false;
    MeetEvents[size_t(e)].Features = 4;
    dialog.Check(ChoiceKnockout);
    dialog.Hundred = true;
    dialog.Ok();
    EXPECT_TRUE(m.ChangeType(dialog));
    EXPECT_EQ(CurrentKind, KindDuals);
    EXPECT_EQ(MeetEvents[size_t(e)].KindCode, "D");
    EXPECT_EQ(MeetEvents[size_t(e)].Features, 1);
    EXPECT_TRUE(MeetEvents[size_t(e)].DualHundred);
    EXPECT_TRUE(m.Split);
    EXPECT_FALSE(MeetEvents[size_t(e)].SplitEvent) << "the split flag waits for the apply";
    m.Activate();
    EXPECT_FALSE(m.Layout().RunRuleGroup) << "a duals event has no run rules";
}

// Under 'A' or meet types 4 and 5, turning the split on needs 3 to 5 judges, or 329 refuses the
// apply. Otherwise a notice follows and the apply goes on: 348 for slopestyle and big air, 330 for
// the others. The sub-kind SubOther is outside the limit, so 7 judges pass even under 'A'.
TEST_F(EventInfoTest, TenPointJudgeCountIsRefusedOnlyUnderRulesAOrMeetTypesFourAndFive)
{
    struct Case {
        char rules;
        int meetType, subKind, judges;
        int shown;          // message number, 0 none
        bool applied;
    };
    const Case kCases[] = {
        {'A', 0, SubHalfPipe, 3, 330, true},  {'A', 0, SubSlopestyle, 5, 348, true},
        {'A', 0, SubBigAir, 4, 348, true},    {'A', 0, SubHalfPipe, 6, 329, false},
        {'A', 0, SubHalfPipe, 2, 329, false}, {'B', 4, SubHalfPipe, 7, 329, false},
        {'R', 5, SubSlopestyle, 7, 329, false}, {'N', 11, SubHalfPipe, 7, 330, true},
        {'N', 11, SubBigAir, 2, 348, true},   {'A', 0, SubOther, 7, 330, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(1, c.rules) + " type " + std::to_string(c.meetType) + " judges "
                     + std::to_string(c.judges));
        ClearMeet();
        RulesLetter = c.rules;
        MeetType = c.meetType;
        const int e = UseEvent(KindHalfpipe, c.subKind, 3);
        CEventInfoModel m;
        m.Open();
        m.Split = true;
        // Turns a judge count into its radio, so 6 judges are choice 4.
        m.JudgeChoice = c.judges - 2;
        m_prompter.Clear();
        m_prompter.Expect(c.shown, Answer::Ok);
        EXPECT_EQ(m.Apply(), c.applied);
        EXPECT_THAT(m_prompter.Shown(), ElementsAre(c.shown));
        EXPECT_EQ(MeetEvents[size_t(e)].SplitEvent, c.applied) << "a refusal writes nothing";
        EXPECT_EQ(MeetEvents[size_t(e)].Judges, c.applied ? c.judges : 3);
    }
}

// A judge value of -1 means not marked and must stay -1, as scaling would turn it into -0.1. Every
// run is covered, not just the first, and entrants who are not registered are included.
TEST_F(EventInfoTest, ScaleEventScoresMultipliesOnlyMarkedValuesOfTheCountedJudges)
{
    const int e = ScoredHalfpipe({75, 0, -1, 8.25});
    Entrant& other = AddTestEntrant("OTHER,Not", 2, 'M');   // not registered: scaled too
    other.ScoreAt(e, 3)->JudgeValues[0] = 50;
    other.ScoreAt(e, 0)->JudgeValues[5] = 60;                // past JudgeCount
    // The scaling loop is bounded by this global count. With 4 set, value index 5 of the other
    // entrant keeps its 60.
    JudgeCount = 4;
    ScaleEventScores(0.1);
    using ::testing::DoubleEq;
    EXPECT_THAT(FirstRun(e).JudgeValues,
                ElementsAre(DoubleEq(7.5), 0, -1, DoubleEq(0.825), -1, -1, -1));
    EXPECT_DOUBLE_EQ(other.ScoreAt(e, 3)->JudgeValues[0], 5);
    EXPECT_DOUBLE_EQ(other.ScoreAt(e, 0)->JudgeValues[5], 60);
    // Factor 10 undoes 0.1 for the marked values. The comparison is approximate because 0.1 has no
    // exact binary form.
    ScaleEventScores(10);
    EXPECT_DOUBLE_EQ(FirstRun(e).JudgeValues[0], 75);
    EXPECT_DOUBLE_EQ(FirstRun(e).JudgeValues[3], 8.25);
}

// Turning the split on offers to divide the scores by ten with 332, so 75 becomes 7.5; turning it
// off offers the reverse with 333, so 75 becomes 750. No keeps the scores but still switches the
// event, while Cancel refuses the apply and leaves both alone.
TEST_F(EventInfoTest, SwitchingSplitWithScoresAsksToScale)
{
    struct Case {
        bool splitBefore;
        Answer answer;
        double expected;
        bool applied;
    };
    const Case kCases[] = {
        {false, Answer::Yes, 7.5, true},  {false, Answer::No, 75, true}, {false, Answer::Cancel, 75, false},
        {true, Answer::Yes, 750, true},
    };
    for (const Case& c : kCases) {
        ClearMeet();
        const int e = ScoredHalfpipe({75, 80, 85}, c.splitBefore);
        CEventInfoModel m;
        m.Open();
        m.Split = !c.splitBefore;
        m_prompter.Clear();
        // Covers the notice about judge counts that turning the split on also raises, so that the
        // script names just the question under test.
        m_prompter.AnswerOthers(Answer::Ok);
        m_prompter.Expect(c.splitBefore ? 333 : 332, c.answer);
        EXPECT_EQ(m.Apply(), c.applied);
        EXPECT_DOUBLE_EQ(FirstRun(e).JudgeValues[0], c.expected);
        EXPECT_EQ(MeetEvents[size_t(e)].SplitEvent, c.applied ? !c.splitBefore : c.splitBefore);
    }
}

// Regression: Yes to the scaling question, then a refusal (qualifier is
// the event itself), then OK again with the qualifier fixed and Yes again
// scaled the scores twice (75 -> 0.75).
TEST_F(EventInfoTest, ARefusedApplyNeverScalesScoresTwice)
{
    const int e = ScoredHalfpipe({75, 80, 85});
    CEventInfoModel m;
    m.Open();
    m.Split = true;
    // Set directly on the model, without ChangeQualifier, so the event reaches the apply as its
    // own qualifier. The refusal 372 comes after the Yes to scaling, which is why the scaling has
    // to wait until every check has passed.
    m.QualRow = e + 1;
    m_prompter.Expect(330, Answer::Ok);
    m_prompter.Expect(332, Answer::Yes);
    m_prompter.Expect(372, Answer::Ok);
    EXPECT_FALSE(m.Apply());
    EXPECT_DOUBLE_EQ(FirstRun(e).JudgeValues[0], 75) << "nothing written by a refused apply";
    EXPECT_FALSE(MeetEvents[size_t(e)].SplitEvent);

    m.QualRow = 0;
    m_prompter.Expect(330, Answer::Ok);
    m_prompter.Expect(332, Answer::Yes);
    EXPECT_TRUE(m.Apply());
    EXPECT_DOUBLE_EQ(FirstRun(e).JudgeValues[0], 7.5);

    // Applied again in the same sheet (another page refused): no new question.
    m_prompter.Expect(330, Answer::Ok);
    // The event is split by now and agrees with the page, so 332 does not come up and the scores
    // stay at 7.5.
    EXPECT_TRUE(m.Apply());
    EXPECT_DOUBLE_EQ(FirstRun(e).JudgeValues[0], 7.5);
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(EventInfoTest, ApplyStoresTheValuesAndChecksTheFields)
{
    const int mog = UseEvent(KindMoguls, SubMoguls);
    const int aussie = UseEvent(KindHalfpipe, SubMoguls, 3);
    const int duals = UseEvent(KindDuals, SubDuals, 5);
    MeetEvents[size_t(duals)].RunoffF = 6;
    MeetEvents[size_t(duals)].RunoffM = 8;
    MeetEvents[size_t(duals)].QualEvent = mog;

    CEventInfoModel m;
    m.Open();
    // The runoff radio stands for a place: choice 1 is 4th and choice 2 is 8th. A stored 6 is
    // shown as choice 1 and therefore written back as 4, while 8 survives unchanged.
    EXPECT_EQ(m.RunoffF, 1) << "6 shows as runoff to 4th place";
    EXPECT_EQ(m.RunoffM, 2);
    m.QualRow = aussie + 1;
    m.Name = "";
    // Message 334 drops just the qualifier. The apply still succeeds, stores the other fields and
    // keeps the former qualifier.
    m_prompter.Expect(334, Answer::Ok);
    EXPECT_TRUE(m.Apply());
    const MeetEvent& ev = MeetEvents[size_t(duals)];
    EXPECT_EQ(ev.QualEvent, mog) << "an Aussie moguls qualifier is refused for duals";
    EXPECT_EQ(ev.RunoffF, 4);
    EXPECT_EQ(ev.RunoffM, 8);
    EXPECT_EQ(ev.Title, "Duals") << "an empty name keeps the title";

    MeetEvents[size_t(duals)].SubKind = SubKnockout;
    m.QualRow = aussie + 1;
    EXPECT_TRUE(m.Apply());
    EXPECT_EQ(ev.QualEvent, aussie) << "knockout takes any qualifier";

    // One character over the limit of 20. Unlike the rejected qualifier, this refuses the whole
    // apply.
    m.Name = std::string(21, 'x');
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_FALSE(m.Apply());
    EXPECT_EQ(m_prompter.Texts().back(), "Enter no more than 20 characters.");
    m.Name = "Dual Final";
    m.JudgeChoice = 6;      // (2+2)
    EXPECT_TRUE(m.Apply());
    EXPECT_EQ(ev.Title, "Dual Final");
    EXPECT_EQ(ev.Judges, 8);

    // A model works on the event that is current when it is built, so the moguls event is selected
    // first and gets a model of its own.
    Select(mog);
    CEventInfoModel moguls;
    moguls.Open();
    EXPECT_TRUE(moguls.Apply());
    EXPECT_EQ(MeetEvents[size_t(mog)].RunoffF, 0) << "the runoffs of other kinds store 0";
}

// Two checks follow each other. Text that is no number or has a minus sign fails the first; "0"
// passes that one and fails the range from 1 to 5, so it gets the other message. The page is used
// again after each refusal, and the last row must still be able to store its 4.
TEST_F(EventInfoTest, FeaturesOfAFeaturesEventMustBeOneToFive)
{
    const int e = UseEvent(KindFeatures, SubOther, 3);
    CEventInfoModel m;
    m.Open();
    const struct {
        const char* text;
        const char* message;
    } kCases[] = {
        {"0", "Enter an integer between 1 and 5."},
        {"6", "Enter an integer between 1 and 5."},
        {"x", "Enter a positive integer."},
        {"-2", "Enter a positive integer."},
        {"4", nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        m_prompter.Clear();
        m.Features = c.text;
        if (c.message)
            m_prompter.Expect(0, Answer::Ok);
        EXPECT_EQ(m.Apply(), c.message == nullptr);
        if (c.message) {
            EXPECT_THAT(m_prompter.Texts(), ElementsAre(c.message));
        }
    }
    EXPECT_EQ(MeetEvents[size_t(e)].Features, 4);
}
