// "Event: Stats": course labels by kind and language, the pacesetter
// calculation over the qualifier chain, the moguls pace preview and
// "Calculate", and the apply with its copy to similar events.

#include "setup/CourseStatsModel.h"
#include "setup/EventOptionsTesting.h"

#include "scoring/Recalc.h"

#include <gmock/gmock.h>

#include <algorithm>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Builds moguls events and skiers whose marks and times make it visible which runs the pacesetter
// calculation picked. The helpers are static and write to the global meet tables.
class CourseStatsTest : public EventOptionsFixture {
protected:
    CourseStatsTest() { RulesLetter = 'A'; }

    // A moguls event (5 judges, split) whose paces are 25 s.
    static int Moguls()
    {
        const int e = UseEvent(KindMoguls, SubMoguls, 5);
        MeetEvent& ev = MeetEvents[size_t(e)];
        ev.SplitEvent = true;
        // Both paces start at a known 25, so the tests can tell a pace that was left alone or put
        // back from one that was calculated.
        ev.PaceFemale = ev.PaceMale = 25;
        SetJudgePanel();
        return e;
    }

    // A skier with a run 1 of three turns marks (their sum orders the
    // skiers) and a time.
    static Entrant& Skier(int e, const char* name, int bib, char sex, double marks, double time,
                          bool registered = true)
    {
        Entrant& who = AddTestEntrant(name, bib, sex);
        if (registered)
            RegisterTestEntrant(who, e);
        // The run is written even for an unregistered skier. Such a skier has full marks and a
        // time, and only the registration check can keep them out of the average.
        RunScore& rs = *who.ScoreAt(e, 0);
        rs.JudgeValues[0] = rs.JudgeValues[1] = rs.JudgeValues[2] = marks;
        rs.TimeOrJump = time;
        return who;
    }

    // The three men of the example (and others who must not count).
    static void ThreeMen(int e)
    {
        // Added out of order on purpose. LOW has the fastest time of the registered men but the
        // lowest marks, so ranking by time would pick him. WOMAN and GUEST have the highest marks
        // and must drop out by sex and registration. That leaves FAST, MID and SLOW, with marks
        // 6.7, 6.5 and 6.0.
        Skier(e, "LOW,Last", 14, 'M', 3.0, 20.00);
        Skier(e, "SLOW,Sam", 13, 'M', 6.0, 27.12);
        Skier(e, "WOMAN,Wendy", 21, 'F', 9.0, 22.00);
        Skier(e, "FAST,Fred", 11, 'M', 6.7, 25.31);
        Skier(e, "GUEST,Gus", 15, 'M', 9.5, 21.00, false);
        Skier(e, "MID,Max", 12, 'M', 6.5, 26.00);
    }
};

} // namespace

TEST_F(CourseStatsTest, LabelsFollowTheKindAndTheLanguage)
{
    // The shown fields fill the layout from the front, so the last label is at index shown - 1.
    // Training shows none and has no such index, hence the null pointer.
    struct Case {
        int kind;
        int shown;
        const char* last;
    };
    const Case kCases[] = {
        {KindTraining, 0, nullptr},         {KindHalfpipe, 5, "Wall Height (m)"},
        {KindAerials, 7, "Table Pitch (deg)"}, {KindMoguls, 4, "Pitch (deg)"},
        {KindFeatures, 6, "Take-off Angle (deg)"}, {KindBigAir, 5, "Nmbr Jumps"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kind);
        ClearMeet();
        UseEvent(c.kind, KindToSubKind[c.kind]);
        CCourseStatsModel m;
        m.Activate();
        const auto& l = m.Layout();
        EXPECT_EQ(std::count(l.ValueShown.begin(), l.ValueShown.end(), true), c.shown);
        if (c.last) {
            EXPECT_EQ(l.Labels[size_t(c.shown - 1)], c.last);
        }
        EXPECT_EQ(l.Pace, c.kind == KindMoguls);
    }
    ClearMeet();
    UiLanguage = 1;
    UseEvent(KindAerials, SubAerials);
    CCourseStatsModel aerials;
    aerials.Activate();
    // The literal is split after \x92 because a hex escape takes in every hex digit that follows,
    // and the "a" of the next word is one.
    EXPECT_EQ(aerials.Layout().Labels[3], "Longueur d\x92" "atterrissage (m)");
    EXPECT_EQ(aerials.SubKindName(), "Sauts");
}

TEST_F(CourseStatsTest, PacesetterTimeAveragesTheThreeBestRegisteredSkiersOfTheSex)
{
    const int e = Moguls();
    ThreeMen(e);
    // The messages of this calculation come under number 0, so the tests tell them apart by their
    // text.
    m_prompter.Expect(0, Answer::Ok);
    // The sum is 78.43 and the mean 26.1433. The returned value keeps its full precision; only the
    // text is rounded to 26.14.
    EXPECT_NEAR(CalculatePacesetterTime('M'), (25.31 + 26.00 + 27.12) / 3, 1e-9);
    EXPECT_EQ(m_prompter.Texts()[0],
              "Note: Calculation used  FAST,Fred(11) = 25.31,  MID,Max(12) = 26.00,  SLOW,Sam(13) = 27.12");
    EXPECT_EQ(m_prompter.Prompts()[0].icon, PromptIcon::Information);
    EXPECT_EQ(PendingDiyTextM, "( 25.31 + 26.00 + 27.12) / 3 = 26.14");
    EXPECT_EQ(PendingDiyTextF, "");
    // The calculation works on run 1 of the base event and has to leave the caller's event and run
    // selected.
    EXPECT_EQ(CurrentEvent, e);
    EXPECT_EQ(CurrentRun, 0);

    m_prompter.Expect(0, Answer::Ok);
    // The divisor is the number of skiers found, here one, not a fixed three. Each sex has its own
    // pending text.
    EXPECT_DOUBLE_EQ(CalculatePacesetterTime('F'), 22.00);
    EXPECT_EQ(PendingDiyTextF, "( 22.00) / 1 = 22.00");
}

TEST_F(CourseStatsTest, PacesetterTimeWithTwoOrNoSkiers)
{
    const int e = Moguls();
    Skier(e, "FAST,Fred", 11, 'M', 6.7, 25.31);
    Skier(e, "MID,Max", 12, 'M', 6.5, 26.00);
    Skier(e, "NOTIME,Ned", 16, 'M', -1, 24.00);   // unmarked: no total
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_NEAR(CalculatePacesetterTime('M'), (25.31 + 26.00) / 2, 1e-9);
    // The mean is 25.655, which the text shows as 25.66.
    EXPECT_EQ(PendingDiyTextM, "( 25.31 + 26.00) / 2 = 25.66");

    m_prompter.Expect(0, Answer::Ok);
    EXPECT_EQ(CalculatePacesetterTime('F'), -1);
    EXPECT_THAT(m_prompter.Texts().back(), "No times available");
    // The message follows the report language, not the language of the user interface.
    ReportLanguage = 1;
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_EQ(CalculatePacesetterTime('F'), -1);
    EXPECT_THAT(m_prompter.Texts().back(), "Pas de temps disponible");
}

TEST_F(CourseStatsTest, PacesetterTimeComesFromTheEndOfTheQualifierChain)
{
    // Twelve linked events: the walk stops after ten links, at event 10.
    for (int i = 0; i < 12; ++i) {
        const int e = Moguls();
        // Event i links to event i + 1, and -1 ends the chain at event 11.
        MeetEvents[size_t(e)].QualEvent = i < 11 ? i + 1 : -1;
    }
    // Each of these events has one skier with a time of their own, so the result tells where the
    // walk stopped: 50 after one link, 30 after ten, 40 had it gone on to the end.
    Skier(10, "TENTH,Ten", 10, 'M', 6, 30.00);
    Skier(11, "LAST,Eleven", 11, 'M', 6, 40.00);
    Skier(1, "FIRST,One", 1, 'M', 6, 50.00);
    // Moguls() leaves the newest event selected, so the final has to be selected again. Run 4 is
    // not the run the calculation uses, which makes the restored value visible.
    Select(0);
    CurrentRun = 4;
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_DOUBLE_EQ(CalculatePacesetterTime('M'), 30.00);
    EXPECT_EQ(CurrentEvent, 0) << "the final is selected again";
    EXPECT_EQ(CurrentRun, 4);

    // A link past the event table is an internal check failure; the final
    // stays selected.
    MeetEvents[3].QualEvent = 20;
    // Answering Retry to the failed check ends in CheckAbandoned. The checks after it show that
    // event and run are restored on the way out through an exception too.
    m_prompter.Expect(0, Answer::Retry);
    EXPECT_THROW(CalculatePacesetterTime('M'), CheckAbandoned);
    EXPECT_THAT(m_prompter.Texts().back(), HasSubstr("Event out of bounds"));
    EXPECT_EQ(CurrentEvent, 0);
    EXPECT_EQ(CurrentRun, 4);
}

TEST_F(CourseStatsTest, CalculateNeedsOverrideAndSetsThePaceAtOnce)
{
    const int e = Moguls();
    ThreeMen(e);
    CCourseStatsModel m;
    m.Activate();
    m_prompter.Expect(0, Answer::Ok);
    m.Calculate('M');
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Turn on 'Override'"));
    // Without the override the call stops at the message, before anything is calculated or stored.
    EXPECT_EQ(MeetEvents[size_t(e)].PaceMale, 25);

    m.OverrideM = true;
    m.ClickOverride('M');
    m_prompter.Expect(0, Answer::Ok);
    m.Calculate('M');
    EXPECT_EQ(m.PaceTextM, "26.14");
    // The event gets the unrounded mean, while the page shows 26.14.
    EXPECT_NEAR(MeetEvents[size_t(e)].PaceMale, 26.1433333, 1e-6) << "kept even if the sheet is cancelled";
    EXPECT_EQ(PendingDiyTextM, "( 25.31 + 26.00 + 27.12) / 3 = 26.14");
    EXPECT_EQ(Changes(), 1) << "the new pace marks the meet modified";
}

// Regression: the calculation computes the base event's run 1 with a
// provisional pace of 1.0; when the base event is the event itself those
// totals stayed (judges' marks only, no time points) after the pace was set.
TEST_F(CourseStatsTest, CalculateLeavesNoTotalComputedWithTheProvisionalPace)
{
    const int e = Moguls();
    ThreeMen(e);
    CCourseStatsModel m;
    m.OverrideM = true;
    m.OverrideF = true;
    // Both calculations below bring a message of their own, and its wording does not matter here.
    m_prompter.AnswerOthers(Answer::Ok);
    m.Calculate('M');
    // The totals are taken as Calculate left them and compared with those of a full recalculation.
    // Any total still based on the provisional pace would differ.
    std::vector<double> totals;
    for (int i = 0; i < EntrantCount; ++i)
        totals.push_back(EntrantTable[size_t(i)]->ScoreAt(e, 0)->Total);
    RecalcEvent(e);
    for (int i = 0; i < EntrantCount; ++i)
        EXPECT_DOUBLE_EQ(EntrantTable[size_t(i)]->ScoreAt(e, 0)->Total, totals[size_t(i)])
            << EntrantTable[size_t(i)]->Name;

    // No times for women: the old pace is back, and so are totals made with it.
    for (int i = 0; i < EntrantCount; ++i)
        if (EntrantTable[size_t(i)]->Sex == 'F')
            EntrantTable[size_t(i)]->Registered[size_t(e)] = false;
    // With no registered woman left the result is -1, which must not be stored as a pace; the
    // event goes back to 25.
    m.Calculate('F');
    EXPECT_EQ(MeetEvents[size_t(e)].PaceFemale, 25);
    for (int i = 0; i < EntrantCount; ++i)
        if (EntrantTable[size_t(i)]->Sex == 'F') {
            EXPECT_GT(EntrantTable[size_t(i)]->ScoreAt(e, 0)->TimePointsOrDD, 0) << "time points need the pace";
        }
}

TEST_F(CourseStatsTest, CourseLengthPreviewShowsTheAutomaticPaceWithoutChangingTheEvent)
{
    const int e = Moguls();
    CCourseStatsModel m;
    m.Activate();
    EXPECT_EQ(m.PaceTextF, "25.00");
    m.OverrideM = true;
    m.PaceTextM = "31.5";
    m.Specs[1] = "235";
    m.PreviewCourseLength();
    // 235 / 8.2 is 28.6585, and the pace is cut to hundredths, not rounded up to 28.66.
    EXPECT_EQ(m.PaceTextF, "28.65") << "235 m at 8.2 m/s";
    EXPECT_EQ(m.PaceTextM, "31.50") << "an overridden side keeps what was typed";
    EXPECT_EQ(MeetEvents[size_t(e)].PaceFemale, 25);
    EXPECT_TRUE(MeetEvents[size_t(e)].PaceAutoF);

    m.Specs[1] = "90";
    m_prompter.Expect(344, Answer::Ok);
    m.PreviewCourseLength();
    EXPECT_EQ(m.PaceTextF, "28.65") << "a length out of range leaves the pace shown";

    // Opening the page handles each unoverridden side as clicked off.
    PendingDiyTextF = PendingDiyTextM = "x";
    m.Specs[1] = "";
    // The female side is not overridden, so its pending text becomes "~", the value that removes a
    // statistic in SetDiyStat. The male side is overridden and keeps its "x". An empty length
    // brings no message 344.
    m.Open();
    EXPECT_EQ(PendingDiyTextF, "~");
    EXPECT_EQ(PendingDiyTextM, "x");
}

TEST_F(CourseStatsTest, OtherKindsNeverPreviewAMogulsPace)
{
    const int e = UseEvent(KindAerials, SubAerials);
    MeetEvents[size_t(e)].SiteValues[1] = "60";   // an inrun length, not a moguls course
    CCourseStatsModel m;
    m.Open();   // no message 344
    // The pending text is still reset for a kind without a pace; only the preview of the course
    // length is left out.
    EXPECT_EQ(PendingDiyTextF, "~");
}

TEST_F(CourseStatsTest, ApplyStoresSpecsAndPacesAndCopiesToSimilarEvents)
{
    const int e = Moguls();
    const int other = Moguls();
    const int aerials = UseEvent(KindAerials, SubAerials);
    // The second moguls event starts with a filled length and a manual female pace, to show that
    // the copy fills in site values but replaces the pace settings.
    MeetEvents[size_t(other)].SiteValues[1] = "200";
    MeetEvents[size_t(other)].PaceAutoF = false;
    // UseEvent selected the aerials event, and the page works on the selected one.
    Select(e);
    CCourseStatsModel m;
    m.Activate();
    m.Specs = {"North", "235", "18", "26", "", "", "", ""};
    m.OverrideM = true;
    m.PaceTextM = "1:05.5";     // typed as minutes
    m.CopySpecs = true;
    EXPECT_TRUE(m.Apply());
    const MeetEvent& ev = MeetEvents[size_t(e)];
    EXPECT_EQ(ev.SiteValues[0], "North");
    EXPECT_FALSE(ev.PaceAutoM);
    // One minute and 5.5 seconds are stored as 65.5 seconds.
    EXPECT_DOUBLE_EQ(ev.PaceMale, 65.5);
    EXPECT_DOUBLE_EQ(ev.PaceFemale, 28.65) << "the new length sets the automatic side";

    const MeetEvent& o = MeetEvents[size_t(other)];
    EXPECT_EQ(o.SiteValues[1], "200") << "a filled value is kept";
    EXPECT_EQ(o.SiteValues[2], "18") << "an empty one is filled";
    EXPECT_DOUBLE_EQ(o.PaceMale, 65.5) << "paces are overwritten";
    // The automatic setting is copied along with the paces, although this event keeps its own
    // length of 200.
    EXPECT_TRUE(o.PaceAutoF);
    EXPECT_EQ(MeetEvents[size_t(aerials)].SiteValues[2], "") << "other kinds are untouched";
}
