// The run-order wizard's rules without its windows: the proposed type, the
// pages each type shows, the checks of the type and the cut-off, and the
// end of the wizard.

#include "runorder/RunWizardModel.h"

#include "meet/MeetChanged.h"
#include "platform/ProgramSettings.h"
#include "runorder/RunOrderModel.h"
#include "runorder/RunOrderTesting.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// Counts the changes the wizard reports to the document.
class CChangeCounter final : public IMeetFileHooks {
public:
    int changes = 0;
    // A call with false adds nothing, so changes is the number of times the meet was reported
    // modified, which lets a test tell one report from two.
    void SetModifiedFlag(bool modified) override { changes += modified ? 1 : 0; }
    void LoadMeetLogos() override {}
};

class Wizard : public RunOrderFixture {
protected:
    Wizard() : m_useHooks(m_hooks)
    {
        // The page flags are global and outlive a test, so they are cleared here and again in the
        // destructor. Otherwise pages switched on by one test would show up in the next.
        ResetWizardPageFlags();
        // This event gets index 0, which the tests use directly as MeetEvents[0]. Several of them
        // overwrite its kind.
        AddTestEvent(KindAerials);
        Select(0, 0);
    }
    ~Wizard() override { ResetWizardPageFlags(); }
    // Must stay declared above m_useHooks, which is built from it. Members are built in
    // declaration order and destroyed in reverse, so the counter exists for as long as the hooks
    // scope does.
    CChangeCounter m_hooks;
    CScopedMeetFileHooks m_useHooks;
    CRunWizardModel m_model;
};

TEST_F(Wizard, ProposesATypeForTheEventAndRun)
{
    struct Case {
        int kind;
        int run;
        int runRule;
        bool heats;
        int ownMethod;
        int meetType;
        bool linked;
        int proposed;
        const char* why;
    };
    // Runs count from 0 here, so run 1 is the "run 2" of the texts. Two rows can differ in one
    // field: aerials on run 1 gives a copy with run rule 0 and an order from the previous run with
    // run rule 1.
    const Case cases[] = {
        {KindAerials, 1, 0, false, 0, 0, false, OrderCopyPrevious, "run 2, run rule 0: copy"},
        {KindAerials, 1, 1, false, 0, 0, false, OrderFromPreviousRun, "run 2 of an elimination"},
        {KindHalfpipe, 0, 0, false, 0, 0, false, OrderByHeats, "halfpipe: heats"},
        {KindMoguls, 0, 0, true, 0, 0, false, OrderByHeats, "an event with heats"},
        {KindDuals, 0, 0, false, 0, 0, false, 0, "duals: the first dual row"},
        {KindMoguls, 1, 0, false, 2, 0, false, OrderAddDelete, "a run with its own method"},
        {KindMoguls, 0, 0, false, 0, 4, false, OrderByGroupSex, "meet type 4"},
        {KindMoguls, 0, 0, false, 0, 0, false, OrderBySex, "run 1"},
        {KindMoguls, 0, 0, false, 0, 0, true, OrderFromPreviousRun, "run 1 of a final"},
    };
    // Gives index 1 a real event, because the linked row sets QualEvent to 1. The value -1 means
    // no link.
    AddTestEvent(KindMoguls);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        MeetEvent& e = MeetEvents[0];
        e.Kind = c.kind;
        e.RunRule = c.runRule;
        e.HasHeats = c.heats;
        // The rows share event 0, so each must set every field it depends on. A method left from
        // an earlier row would count as the run's own and change the proposal.
        e.RunOrderMethods = {};
        e.RunOrderMethods[size_t(c.run)] = c.ownMethod;
        e.QualEvent = c.linked ? 1 : -1;
        MeetType = c.meetType;
        EXPECT_EQ(ProposeOrderType(0, c.run), c.proposed);
    }
    MeetType = 0;
}

TEST_F(Wizard, EachTypeShowsItsPages)
{
    struct Case {
        int row;
        int run;
        std::vector<int> shown;     // pages 5..12 shown after the type page
    };
    const Case cases[] = {
        {OrderBySex, 0, {PageRandom}},
        {OrderByHeats, 0, {PageHeats, PageRandom}},
        {OrderFromPreviousRun, 1, {PageOptions, PageCutoff}},
        {OrderCopyPrevious, 1, {}},
        {OrderAddDelete, 1, {PageWhere, PageRandom}},
    };
    // Questions without a scripted answer get Yes, so that none of them makes TypeNext refuse and
    // end the test at its ASSERT.
    m_prompter.AnswerOthers(Answer::Yes);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        CurrentRun = c.run;
        // The flags are not cleared between rows, so TypeNext has to switch off what the last type
        // showed: PageHeats from the second row must be gone in the third.
        ASSERT_TRUE(m_model.TypeNext(c.row, false));
        std::vector<int> shown;
        // Only this range is read, so the pages before PageHeats and the finish page never enter
        // the comparison. The expected lists must be in ascending page order.
        for (int page = PageHeats; page <= PageRandom; ++page)
            if (WizardPageFlags[size_t(page)])
                shown.push_back(page);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(Wizard, ValidationKeepsTheOperatorOnTheTypePage)
{
    struct Case {
        int kind;
        int run;
        int type;
        bool copyToBibs;
        std::vector<std::pair<int, Answer>> script;
        bool ok;
    };
    // Types are paired with the run or the answer that decides them. OrderCopyPrevious stops at
    // message 308 on run 0 but passes on run 1 without a message, and 309 or 390 lets the type
    // through only with Yes.
    const Case cases[] = {
        {KindDuals, 0, OrderFromEvent, false, {{306, Answer::Ok}}, false},
        {KindMoguls, 0, OrderFromPreviousRun, false, {{307, Answer::Ok}}, false},
        {KindMoguls, 0, OrderCopyPrevious, false, {{308, Answer::Ok}}, false},
        {KindMoguls, 1, OrderAddDelete, false, {{309, Answer::No}}, false},
        {KindMoguls, 1, OrderAddDelete, false, {{309, Answer::Yes}}, true},
        {KindMoguls, 0, OrderBySex, true, {{390, Answer::No}}, false},
        {KindMoguls, 0, OrderBySex, true, {{390, Answer::Yes}}, true},
        {KindMoguls, 1, OrderCopyPrevious, false, {}, true},
    };
    MeetEvents[0].ScoredF = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MeetEvents[0].Kind = c.kind;
        CurrentRun = c.run;
        m_model.A.Sex = 0;
        m_model.A.CopyToBibs = c.copyToBibs;
        m_prompter.Clear();
        for (auto& [id, a] : c.script)
            m_prompter.Expect(id, a);
        EXPECT_EQ(m_model.ValidateOrderType(c.type), c.ok);
        // The result alone is not enough: a refusal that never showed its message would also
        // return false. This checks that the scripted message was really asked.
        EXPECT_TRUE(m_prompter.ScriptDone());
    }
}

TEST_F(Wizard, CountsAndCutoffTexts)
{
    Add("Fa", 1, "FA");
    Add("Fb", 2, "FB");
    // Bib 0 keeps this woman out of the count although she is registered, and NotEntered below is
    // left out for lack of a registration. That leaves Fa and Fb, and one man, Ma.
    Add("NoBib", 0, "FA");
    Add("Ma", 3, "MA");
    AddTestEntrant("NotEntered", 4, 'M');
    SetPos("Ma", 7);
    RunCounts c = CountRunEntrants(0, 0, false);
    EXPECT_EQ(c.Female, 2);
    EXPECT_EQ(c.Male, 1);
    // An entry is a slash, the sex letter and the class label. Add turns group "FA" into label
    // "FAx", so "/FFAx" matches Fa, while Fb with "FBx" drops out.
    RunOrderSettings.GroupFilter = "/FFAx";
    EXPECT_EQ(CountRunEntrants(0, 0, false).Female, 1);
    c = CountRunEntrants(0, 0, true);
    // With the last argument true the result is 7, the start position given to Ma, not the one man
    // entered.
    EXPECT_EQ(c.Male, 7);
    EXPECT_EQ(CountRunEntrants(-1, 0, false).Male, 0);

    EXPECT_EQ(CutoffText(12, 0), "12");
    EXPECT_EQ(CutoffText(12, 3), "12 (Q1->F1 is 3)");
    // The report language is global, so it is set back to 0 once the French wording has been
    // compared.
    ReportLanguage = 1;
    EXPECT_EQ(CutoffText(12, 3), "12 (Q1->F1 est 3)");
    ReportLanguage = 0;
}

TEST_F(Wizard, CutoffAboveTheCountIsSetBack)
{
    m_model.A.FemaleCount = 10;
    m_model.A.MaleCount = 8;
    m_prompter.Expect(311, Answer::Ok);
    // The men's 9 is above their count of 8, so it is cut to 8 and the page stays. The women's 10
    // equals their count and cuts nobody, so no text is stored.
    EXPECT_FALSE(m_model.CutoffNext(10, 9, 0, 0));
    EXPECT_EQ(m_model.A.MaleCutoff, 8);
    EXPECT_TRUE(RunOrderSettings.FemaleCutoffText.empty()) << "cut-off equal to the count";

    // A cut-off below the count on run 2 offers to make it an elimination,
    // which changes the meet.
    CurrentRun = 1;
    m_prompter.Expect(313, Answer::Yes);
    // Only the women are cut, 6 of 10, since the men's 8 is still their whole count. The third
    // argument supplies the 2 in the women's text.
    EXPECT_TRUE(m_model.CutoffNext(6, 8, 2, 0));
    EXPECT_EQ(RunOrderSettings.FemaleCutoffText, "6 (Q1->F1 is 2)");
    EXPECT_EQ(MeetEvents[0].RunRule, 1);
    EXPECT_EQ(m_hooks.changes, 1);
}

TEST_F(Wizard, GroupFilterAndClassHeats)
{
    static const char* const codes[] = {"07", "09", "11"};
    AgeClassCodes = codes;
    AgeClassCount = 3;
    EXPECT_EQ(BuildGroupFilter({"07", "09"}, {false, false}, {false, false}), "");
    // The men's classes come first, then the women's, each in list order: only 07 is ticked for
    // the men, both for the women.
    EXPECT_EQ(BuildGroupFilter({"07", "09"}, {true, false}, {true, true}), "/M07/F07/F09");
    m_model.A.HeatsM = m_model.A.HeatsF = 2;
    WizardPageFlags[PageHeats] = true;
    m_prompter.Expect(370, Answer::Ok);
    // The men's second class, "09", is ticked but has heat 0, so the page refuses and its message
    // names the class as M09.
    EXPECT_FALSE(m_model.GroupsNext({true, true, true}, {}, {1, 0, 2}, {1, 1, 1}));
    EXPECT_NE(m_prompter.Texts()[0].find("M09"), std::string::npos);
    EXPECT_TRUE(m_model.GroupsNext({true, true, true}, {}, {1, 2, 2}, {2, 1, 1}));
    EXPECT_EQ(RunOrderSettings.GroupFilter, "/M07/M09/M11");
    // Heats are stored by class index, not by code: index 1 is "09" for the men. The women's heats
    // are stored too, though none of their classes is ticked and the filter lists only men.
    EXPECT_EQ(RunOrderSettings.AgeClassHeatM[1], 2);
    EXPECT_EQ(RunOrderSettings.AgeClassHeatF[0], 2);
    AgeClassCodes = nullptr;
    AgeClassCount = 0;
}

TEST_F(Wizard, HeatCountsAreHeldToTheTableForBothSexes)
{
    m_prompter.Expect(391, Answer::Ok);
    EXPECT_FALSE(m_model.HeatsNext(0, 2, HeatsRandom, false)) << "the women's count is checked too";
    m_prompter.Expect(391, Answer::Ok);
    EXPECT_FALSE(m_model.HeatsNext(2, 65, HeatsRandom, false));
    // 64 is the highest count accepted, as 65 was refused just above. Heats by age group also
    // switch on the groups page.
    EXPECT_TRUE(m_model.HeatsNext(3, 64, HeatsByAgeGroup, false));
    EXPECT_TRUE(WizardPageFlags[PageGroups]);
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(Wizard, PagesThatChangeTheMeetSayIt)
{
    const int other = AddTestEvent(KindMoguls);
    MeetEvents[size_t(other)].Title = "Quali";
    BibsPerEvent = true;
    Entrant& e = Add("Ann", 5, "F");
    // Ann has no bib of her own in event 0 but has 9 in the source event, so the copy must replace
    // her current 5 with 9.
    e.EventBib[0] = 0;
    e.EventBib[size_t(other)] = 9;
    m_prompter.Expect(349, Answer::Yes);
    m_prompter.Expect(352, Answer::Yes);
    m_prompter.Expect(218, Answer::Ok);
    ASSERT_TRUE(m_model.FromEventNext(0, 0, false));
    EXPECT_EQ(MeetEvents[0].QualEvent, other);
    EXPECT_EQ(e.Bib, 9);
    EXPECT_EQ(m_hooks.changes, 2) << "the link and the bibs";
    EXPECT_NE(m_prompter.Texts()[0].find("Quali"), std::string::npos);

    // The runoff depths wait for Finish: a cancelled wizard leaves them.
    MeetEvents[0].RunoffF = MeetEvents[0].RunoffM = 8;
    // The first argument is the mode: mode 1 stands for the points 17 and 33, which is why
    // DualPoint1 becomes 17. The last two are the runoff radios of the women and the men.
    m_model.DualRandomNext(1, 0, 0, 0, 1);
    EXPECT_EQ(MeetEvents[0].RunoffF, 8);
    EXPECT_EQ(MeetEvents[0].RunoffM, 8);
    EXPECT_EQ(m_model.RunoffRadios(), std::make_pair(0, 1)) << "the page shows what was chosen";
    EXPECT_EQ(m_hooks.changes, 2);
    EXPECT_EQ(m_model.A.DualPoint1, 17);
    m_model.Close(false, nullptr);
    EXPECT_EQ(MeetEvents[0].RunoffF, 8) << "Cancel";
    EXPECT_EQ(MeetEvents[0].RunoffM, 8) << "Cancel";
    EXPECT_EQ(m_hooks.changes, 2);
}

// The runoffs chosen reach the event with Finish, before its seeding; the
// page of another event shows that event's own.
TEST_F(Wizard, RunoffsChosenReachTheEventWithFinish)
{
    const int other = AddTestEvent(KindDuals);
    MeetEvents[0].Kind = KindDuals;
    MeetEvents[0].RunoffF = MeetEvents[0].RunoffM = 8;
    MeetEvents[size_t(other)].RunoffF = 4;
    MeetEvents[size_t(other)].RunoffM = 0;
    // Fields deep enough for both runoffs.
    for (int i = 0; i < 18; ++i)
        Add("S" + std::to_string(i), i + 1, i % 2 ? "M" : "F");
    EXPECT_EQ(m_model.RunoffRadios(), std::make_pair(2, 2));
    // Radio 1 is a runoff to 4 and radio 2 one to 8. The choice is held for event 0: it disappears
    // while the other event is current, returns with event 0, and is written by Close.
    m_model.DualRandomNext(0, 0, 0, 1, 2);
    SetCurrentEvent(other, "test", __LINE__);
    EXPECT_EQ(m_model.RunoffRadios(), std::make_pair(1, 0)) << "the other event's own";
    SetCurrentEvent(0, "test", __LINE__);
    EXPECT_EQ(m_model.RunoffRadios(), std::make_pair(1, 2));
    m_model.A.OrderType = OrderDualManual;
    m_model.Close(true, nullptr);
    EXPECT_EQ(MeetEvents[0].RunoffF, 4);
    EXPECT_EQ(MeetEvents[0].RunoffM, 8);
    EXPECT_EQ(MeetEvents[size_t(other)].RunoffF, 4) << "only the event the page was shown for";
}

TEST_F(Wizard, DualRandomPointsAndRunoffs)
{
    EXPECT_EQ(DualModePoints(0), std::make_pair(1000, 1000));
    EXPECT_EQ(DualModePoints(1), std::make_pair(17, 33));
    EXPECT_EQ(DualModePoints(2), std::make_pair(1, 1));
    EXPECT_EQ(RunoffRadio(0), 0);
    // A depth without a radio of its own still selects one: 5 shows as radio 1, the same as 4.
    EXPECT_EQ(RunoffRadio(5), 1);
    EXPECT_EQ(RunoffRadio(8), 2);
    // Mode 3 takes the two points from the arguments, and values below 1 are raised to 1, here
    // both -4 and 0.
    m_model.DualRandomNext(3, -4, 0, 2, 2);
    EXPECT_EQ(m_model.A.DualPoint1, 1);
    EXPECT_EQ(m_model.A.DualPoint2, 1);
    m_model.A.OrderType = OrderDualManual;
    m_model.DualRandomNext(0, 0, 0, 2, 2);
    EXPECT_FALSE(WizardPageFlags[PageRandom]) << "manual seeds without randomising draw nothing";
}

TEST_F(Wizard, FinishStampsTheDrawAndComputes)
{
    for (int i = 0; i < 4; ++i)
        Add("S" + std::to_string(i), i + 1, i % 2 ? "M" : "F");
    RunOrderSettings.MaleCutoffText = "stale";
    m_model.Begin();
    EXPECT_TRUE(RunOrderSettings.MaleCutoffText.empty());
    EXPECT_EQ(m_model.A.UseCurrentRegistration, 1);
    m_model.A.RandomNumber = 321;
    m_model.A.OrderType = OrderBySex;
    // A count of 0 that must not reach the event: this order is by sex, so the event keeps the 2
    // it already had.
    m_model.A.HeatsF = 0;
    ASSERT_EQ(m_model.Close(true, nullptr), RunOrderOutcome::Done);
    EXPECT_EQ(MeetRand, 321);
    EXPECT_EQ(MeetEvents[0].Stamp.Number, 321);
    EXPECT_EQ(MeetEvents[0].HeatsF, 2) << "only a heats order writes the heat counts";
    EXPECT_EQ(StartList('F').size(), 2u);

    m_model.A.OrderType = OrderByHeats;
    m_model.A.HeatsF = 3;
    m_model.A.HeatsM = 4;
    // The first Close met no earlier order and asked nothing. From here on the event has one, and
    // message 4 must be answered before it is replaced.
    m_prompter.Expect(4, Answer::Ok);
    m_prompter.Expect(366, Answer::Ok);
    ASSERT_EQ(m_model.Close(true, nullptr), RunOrderOutcome::Done);
    EXPECT_EQ(MeetEvents[0].HeatsF, 3);
    EXPECT_EQ(MeetEvents[0].HeatsM, 4);

    // Cancel at message 4 puts back the stamp written before the computation.
    m_model.A.OrderType = OrderBySex;
    m_model.A.RandomNumber = 999;
    m_prompter.Expect(4, Answer::Cancel);
    // The stamp is written ahead of the computation, so 999 is already in place when message 4 is
    // cancelled. Both MeetRand and the event's stamp must return to 321.
    EXPECT_EQ(m_model.Close(true, nullptr), RunOrderOutcome::Cancelled);
    EXPECT_EQ(MeetRand, 321);
    EXPECT_EQ(MeetEvents[0].Stamp.Number, 321);
}

TEST_F(Wizard, CancelKeepsTheAnswersAndLeavesTheMeet)
{
    m_model.Begin();
    m_model.A.MaleCutoff = 14;
    m_model.A.OrderType = OrderBySex;
    EXPECT_EQ(m_model.Close(false, nullptr), RunOrderOutcome::Cancelled);
    // Cancel still stores the answers in the settings, while the event keeps its empty stamp and
    // no change is reported.
    EXPECT_EQ(RunOrderSettings.MaleCutoff, 14);
    EXPECT_EQ(MeetEvents[0].Stamp.Number, 0);
    EXPECT_EQ(m_hooks.changes, 0);
}

TEST_F(Wizard, ResultsOnRunOneOfAFinalComeFromItsQualifier)
{
    const int qual = AddTestEvent(KindAerials);
    m_model.Begin();
    m_model.A.OrderType = OrderFromPreviousRun;
    // Run 0 has no earlier run and the event no qualifier yet, so there are no results to order
    // by: message 279 ends the attempt before the stamp.
    m_prompter.Expect(279, Answer::Ok);
    EXPECT_EQ(m_model.Close(true, nullptr), RunOrderOutcome::Cancelled);
    EXPECT_EQ(MeetEvents[0].Stamp.Number, 0) << "nothing stamped, nothing computed";

    MeetEvents[0].QualEvent = qual;
    m_model.A.OrderType = OrderFromPreviousRun;
    m_model.A.FemaleCutoff = 5;
    ASSERT_EQ(m_model.Close(true, nullptr), RunOrderOutcome::Done);
    // With the link set, Close turns the type into an order from another event and takes the
    // qualifier as its source.
    EXPECT_EQ(RunOrderSettings.OrderType, OrderFromEvent);
    EXPECT_EQ(RunOrderSettings.SourceEvent, qual);
}

} // namespace
