// The meet options sheet's first three pages: the meet type and what it
// derives, the paces and age classes it re-derives, the logos, and the fees.

#include "setup/MeetOptionsModel.h"

#include "setup/MeetOptionsTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// Covers the title, logo and fee pages of the meet options sheet. Applying a meet type sets the
// rules and variants and then works through the whole meet, giving moguls events new paces and
// entrants new age classes. Logos are checked through a log of what the image hooks were asked to
// do, so a needless reload shows as well as a missing one. Fees pass from texts on the page to
// numbers in EventFees, with blanks worked out from the fee for a single event.
class MeetOptionsModelTest : public MeetOptionsFixture {};

TEST_F(MeetOptionsModelTest, EveryMeetTypeDerivesItsRulesAndVariants)
{
    struct Case {
        int type;
        char rules;
        int location;
        int dualRandom;
        int country;
        bool skateboard;
    };
    // Rows run from type 0 to 19. Type 18 is tested from type 13, which differs from it in all
    // five derived values; the other rows start from 18, the only one with the letter S and the
    // skateboard rules.
    const Case kCases[] = {
        {0, 'A', 0, 0, 0, false},  {1, 'A', 1, 0, 0, false},  {2, 'A', 1, 0, 0, false},
        {3, 'A', 0, 0, 0, false},  {4, 'B', 0, 0, 0, false},  {5, 'R', 0, 0, 0, false},
        {6, 'C', 1, 0, 1, false},  {7, 'C', 0, 0, 1, false},  {8, 'C', 0, 0, 1, false},
        {9, 'C', 0, 0, 1, false},  {10, 'C', 1, 0, 1, false}, {11, 'N', 1, 1, 0, false},
        {12, 'N', 1, 1, 0, false}, {13, 'N', 2, 1, 1, false}, {14, 'N', 2, 1, 0, false},
        {15, 'N', 0, 1, 0, false}, {16, 'N', 0, 1, 0, false}, {17, 'A', 2, 0, 0, false},
        {18, 'S', 0, 0, 0, true},  {19, 'N', 0, 1, 0, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        // Start from the opposite of everything, so a value left alone shows.
        SetMeetTypeValues(c.type == 18 ? 13 : 18);
        // Built after the starting type is set, because the page reads the meet in its constructor
        // and has no separate Open.
        CMeetTitleModel page;
        page.Type = c.type;
        page.Apply();
        EXPECT_EQ(MeetType, c.type);
        EXPECT_EQ(RulesLetter, c.rules);
        EXPECT_EQ(LocationSource, c.location);
        EXPECT_EQ(DualRandomMode, c.dualRandom);
        EXPECT_EQ(CountryVariant, c.country);
        EXPECT_EQ(SkateboardRules, c.skateboard);
    }
}

TEST_F(MeetOptionsModelTest, TitlePageReadsTheMeetWhenBuiltAndWritesItBack)
{
    MeetTitle = "Winter Cup";
    MeetLocation = "Hollow Peak";
    SetMeetTypeValues(6);
    CMeetTitleModel page;
    EXPECT_EQ(page.Title, "Winter Cup");
    EXPECT_EQ(page.Location, "Hollow Peak");
    EXPECT_EQ(page.Type, 6);
    page.Title = "Spring Open";
    // \xC9 is a single Latin-1 byte and must come back unchanged. The escape ends at the t, which
    // is no hex digit.
    page.Location = "Ridge \xC9toile";
    page.Apply();
    EXPECT_EQ(MeetTitle, "Spring Open");
    EXPECT_EQ(MeetLocation, "Ridge \xC9toile");
    EXPECT_EQ(MeetType, 6);
}

TEST_F(MeetOptionsModelTest, NewRulesGiveEveryMogulsEventItsAutomaticPacesAndKeepTheCurrentEvent)
{
    SetMeetTypeValues(0);
    const int aerials = AddTestEvent(KindAerials);
    const int moguls = AddTestEvent(KindMoguls);
    const int fixed = AddTestEvent(KindMoguls);
    // SiteValues[1] is the course length, kept as text. With 200 for both events, any difference
    // in their paces comes from the override below.
    for (int e : {moguls, fixed})
        MeetEvents[size_t(e)].SiteValues[1] = "200";
    // Only the men's pace is overridden. The women's pace of the same event stays automatic, which
    // is why it changes to 27.73 while 31.5 remains.
    MeetEvents[size_t(fixed)].PaceAutoM = false;
    MeetEvents[size_t(fixed)].PaceMale = 31.5;
    // An aerials event is current while the moguls events are recalculated. The selected event and
    // run have to be the same afterwards, or the user would be moved to another event by a change
    // of rules.
    Select(aerials);
    CurrentRun = 1;

    CMeetTitleModel page;
    page.Type = 4;  // KMV rules 'B'
    page.Apply();
    EXPECT_DOUBLE_EQ(MeetEvents[size_t(moguls)].PaceMale, 25.28);
    EXPECT_DOUBLE_EQ(MeetEvents[size_t(moguls)].PaceFemale, 27.73);
    EXPECT_DOUBLE_EQ(MeetEvents[size_t(fixed)].PaceMale, 31.5) << "an overridden pace stays";
    EXPECT_DOUBLE_EQ(MeetEvents[size_t(fixed)].PaceFemale, 27.73);
    EXPECT_EQ(CurrentEvent, aerials);
    EXPECT_EQ(CurrentRun, 1);

    page.Type = 11;  // FIS rules
    page.Apply();
    EXPECT_DOUBLE_EQ(MeetEvents[size_t(moguls)].PaceMale, 19.41);
    EXPECT_DOUBLE_EQ(MeetEvents[size_t(moguls)].PaceFemale, 22.22);
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

TEST_F(MeetOptionsModelTest, AnIllegalCourseLengthIsToldOncePerMogulsEvent)
{
    // One length too short, one too long and one empty. The first two are told and the empty one
    // is passed over, so three events give two prompts.
    for (const char* length : {"50", "350", ""}) {
        const int e = AddTestEvent(KindMoguls);
        MeetEvents[size_t(e)].SiteValues[1] = length;
        // A pace that serves as a marker: it must still be 12.0 for all three events, since
        // without a legal length nothing is calculated.
        MeetEvents[size_t(e)].PaceMale = 12.0;
    }
    m_prompter.Expect(344, Answer::Ok);
    m_prompter.Expect(344, Answer::Ok);
    CMeetTitleModel page;
    page.Type = 4;
    page.Apply();
    EXPECT_TRUE(m_prompter.ScriptDone());
    for (int e = 0; e < 3; ++e)
        EXPECT_DOUBLE_EQ(MeetEvents[size_t(e)].PaceMale, 12.0);
}

TEST_F(MeetOptionsModelTest, EveryEntrantsAgeClassFollowsTheMeetType)
{
    Entrant& ada = AddTestEntrant("ALDER,Ada", 1, 'F');
    // Only Ada is given a birth year here. Her group is the sex letter followed by a class letter,
    // while Bo's is the bare M.
    ada.BirthYear = 2010;
    Entrant& bo = AddTestEntrant("BIRCH,Bo", 2, 'M');
    CMeetTitleModel page;
    page.Type = 0;
    page.Apply();
    EXPECT_EQ(ada.Group, "FF");
    EXPECT_EQ(bo.Group, "M");
    page.Type = 6;  // Canada's own age table
    page.Apply();
    EXPECT_EQ(ada.Group, "FG");
    page.Type = 16;  // no age classes
    page.Apply();
    EXPECT_EQ(ada.Group, "F");
    // The group is rebuilt from the sex and the class. Losing the class letter must leave the sex
    // itself alone.
    EXPECT_EQ(ada.Sex, 'F');
}

// ---------------------------------------------------------------------------
// Logos

TEST_F(MeetOptionsModelTest, OnlyLogosWhoseFileChangedAreLoadedAgain)
{
    // The paths the image hooks will accept; no real files are read. A release comes before each
    // load in the log, so a slot gives up its old image first.
    m_logos.Readable = {"/l.png", "/r.png", "/b.png", "/r2.png"};
    LogoLeftFile = "/l.png";
    LogoRightFile = "/r.png";
    LogoBottomFile = "/b.png";
    LoadMeetLogos();
    EXPECT_THAT(m_logos.Log, ElementsAre("release 0", "load 0 /l.png", "release 1", "load 1 /r.png",
                                         "release 2", "load 2 /b.png"));
    m_logos.Log.clear();

    // Nothing has changed since the last call, so neither a release nor a load may appear.
    LoadMeetLogos();
    EXPECT_TRUE(m_logos.Log.empty());

    LogoRightFile = "/r2.png";
    LoadMeetLogos();
    EXPECT_THAT(m_logos.Log, ElementsAre("release 1", "load 1 /r2.png"));
    EXPECT_EQ(LoadedLogoFile(LogoRight), "/r2.png");
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

TEST_F(MeetOptionsModelTest, AnUnreadableOrClearedLogoIsToldWithItsName)
{
    m_logos.Readable = {"/l.png"};
    LogoLeftFile = "/l.png";
    LogoRightFile = "/broken.png";
    m_prompter.Expect(368, Answer::Ok);
    LoadMeetLogos();
    ASSERT_EQ(m_prompter.Texts().size(), 1u) << "the bottom logo never had a file: nothing to load";
    EXPECT_EQ(m_prompter.Texts()[0], "Cannot read logo: file: /broken.png");
    EXPECT_EQ(m_prompter.Prompts()[0].icon, PromptIcon::Warning);

    // Clearing the left file gives up its image and says so, with no name.
    m_logos.Log.clear();
    // The left logo was loaded above, so an empty name is a change and is told. The bottom logo is
    // just as empty but was never loaded, and stays silent.
    LogoLeftFile.clear();
    m_prompter.Expect(368, Answer::Ok);
    LoadMeetLogos();
    EXPECT_THAT(m_logos.Log, ElementsAre("release 0"));
    EXPECT_EQ(m_prompter.Texts().back(), "Cannot read logo: file: ");
}

TEST_F(MeetOptionsModelTest, LogoPageStoresItsValuesAndMarksTheFilesForTheSettings)
{
    m_logos.Readable = {"/l.png", "/b.png"};
    LogoLeftFile = "/l.png";
    LogoBottomFile = "/b.png";
    LoadMeetLogos();
    m_logos.Log.clear();
    LogoScaleLeft = LogoScaleRight = LogoScaleBottom = 100;
    ShowLogos = true;

    CMeetLogoModel page;
    page.Open();
    EXPECT_EQ(page.Files[LogoLeft], "/l.png");
    EXPECT_TRUE(page.Show);
    page.Files[LogoRight] = "";
    page.Files[LogoBottom] = "/b.png";
    // Blanks are trimmed and 150 is kept on the page; the global LogoScaleRight gets it with
    // Apply.
    EXPECT_TRUE(page.TakeScale(LogoRight, " 150 "));
    page.Show = false;
    page.Apply();
    EXPECT_EQ(LogoScaleRight, 150);
    EXPECT_FALSE(ShowLogos);
    // Set although all the file names are the same as before: the flag marks the files for the
    // settings and does not mean that an image has to be read again.
    EXPECT_TRUE(LogosChanged);
    EXPECT_TRUE(m_logos.Log.empty()) << "no file changed, nothing is read";
}

TEST_F(MeetOptionsModelTest, ScalesOutsideTwentyToTwoHundredAreRefused)
{
    struct Case {
        const char* text;
        bool ok;
        const char* message;
    };
    // Both limits are themselves allowed. A text that is no whole number gets a different message
    // from a number out of range.
    const Case kCases[] = {
        {"20", true, nullptr},
        {"200", true, nullptr},
        {"10", false, "Enter an integer between 20 and 200."},
        {"201", false, "Enter an integer between 20 and 200."},
        {"1.5", false, "Enter an integer."},
        {"", false, "Enter an integer."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        m_prompter.Clear();
        CMeetLogoModel page;
        // 77 lies inside the range and in none of the rows, so finding it afterwards proves that a
        // refused text has left the scale alone.
        page.Scales = {77, 77, 77};
        if (c.message)
            m_prompter.Expect(0, Answer::Ok);
        EXPECT_EQ(page.TakeScale(LogoBottom, c.text), c.ok);
        if (c.message) {
            EXPECT_EQ(m_prompter.Texts().back(), c.message);
            EXPECT_EQ(page.Scales[LogoBottom], 77);
        }
    }
}

// ---------------------------------------------------------------------------
// Fees

TEST_F(MeetOptionsModelTest, MissingFeesFollowFromTheFeeForOneEventFewer)
{
    // Entry 0 is the fee for one event, entry 1 for two, and so on; 0 means missing. A missing fee
    // is the one before it plus the first: 50 + 50 = 100, 100 + 50 = 150. The given 120 is kept
    // even though it is lower, and the next is 120 + 50 = 170.
    const std::array<int, kMaxEvents> fees = FillEventFees({50, 0, 0, 120, 0, 0, 0});
    EXPECT_THAT(fees, ElementsAre(50, 100, 150, 120, 170, 220, 270, 320, 370, 420, 470, 520, 570, 620, 670));

    CMeetCostModel page;
    // "0", an empty text and a blank all count as missing.
    page.FeeTexts = {"50", "0", "", "120", " ", "", ""};
    ASSERT_TRUE(page.FillBlanks());
    EXPECT_THAT(page.FeeTexts, ElementsAre("50", "100", "150", "120", "170", "220", "270"));
    ASSERT_TRUE(page.Apply());
    // The page shows seven fees, but Apply continues the rule to all fifteen: 270 + 50 = 320 for
    // eight events, and 670 for fifteen.
    EXPECT_EQ(EventFees[7], 320);
    EXPECT_EQ(EventFees[14], 670);
}

TEST_F(MeetOptionsModelTest, AFeeThatIsNoNumberStoresNothing)
{
    // Filled before the page is built, since the constructor turns the fees into texts.
    EventFees.fill(5);
    CMeetCostModel page;
    EXPECT_EQ(page.FeeTexts[0], "5");
    page.FeeTexts[2] = "ten";
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_FALSE(page.Apply());
    EXPECT_EQ(m_prompter.Texts().back(), "Enter an integer.");
    EXPECT_EQ(EventFees[2], 5);
}

TEST_F(MeetOptionsModelTest, UpdatingPresentSkiersCostsEachTheFeeOfItsEventsAtOnce)
{
    for (int e = 0; e < 4; ++e)
        AddTestEvent(KindMoguls);
    Entrant& three = AddTestEntrant("ALDER,Ada", 1);
    // Three registrations cost the third fee, 100, as one price; the fees for one, two and three
    // events are not added up.
    for (int e : {0, 2, 3})
        RegisterTestEntrant(three, e);
    Entrant& one = AddTestEntrant("BIRCH,Bo", 2);
    RegisterTestEntrant(one, 1);
    Entrant& none = AddTestEntrant("CEDAR,Cy", 3);
    none.Cost = 999;

    CMeetCostModel page;
    // The blank second fee is filled as 40 + 40 = 80 on the page. With Ada at 100 and Bo at 40,
    // the message reports two people and $140.
    page.FeeTexts = {"40", "", "100", "", "", "", ""};
    m_prompter.Expect(342, Answer::Ok);
    ASSERT_TRUE(page.UpdatePresentSkiers());
    EXPECT_EQ(three.Cost, 100);
    EXPECT_EQ(one.Cost, 40);
    EXPECT_EQ(none.Cost, 999) << "registered in no event: untouched";
    EXPECT_EQ(m_prompter.Texts().back(), "2 people with $140");
    // Two entrants changed, but the meet is marked once for the whole update.
    EXPECT_EQ(Changes(), 1) << "the costs changed before any OK";
    EXPECT_EQ(page.FeeTexts[1], "80");
    EXPECT_EQ(EventFees[0], 0) << "the fees themselves wait for OK";
}

TEST_F(MeetOptionsModelTest, UpdatingWithoutAFeeForOneEventChangesNobody)
{
    AddTestEvent(KindMoguls);
    Entrant& ada = AddTestEntrant("ALDER,Ada", 1);
    RegisterTestEntrant(ada, 0);
    ada.Cost = 25;
    CMeetCostModel page;
    // The fee for two events is no help: without a fee for one event no costs are set, and Ada
    // keeps her 25.
    page.FeeTexts = {"", "60", "", "", "", "", ""};
    m_prompter.Expect(341, Answer::Ok);
    // True even though nothing was updated, so the result does not tell whether costs were set;
    // the prompt does.
    ASSERT_TRUE(page.UpdatePresentSkiers());
    EXPECT_EQ(m_prompter.Texts().back(), "No costs set");
    EXPECT_EQ(ada.Cost, 25);
    EXPECT_EQ(Changes(), 0);
}

} // namespace
