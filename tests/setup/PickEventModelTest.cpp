// "Options - Select Event": the change flag, the four-judges reminder, the
// pace statistics recorded after an event sheet, and the language notice.

#include "setup/PickEventModel.h"

#include "setup/MeetOptionsTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// The tests follow the order the dialog keeps: Open, then BeforeEventSheet, then the texts a sheet
// would leave in PendingDiyTextF and PendingDiyTextM, then AfterEventSheet with the sheet's
// answer.
class PickEventModelTest : public MeetOptionsFixture {
protected:
    // Gives null when the event has no statistic of that name. The pointer leads into the event's
    // own list, so the tests look it up anew after each sheet.
    static const DiyStat* StatNamed(int event, const std::string& name)
    {
        for (const DiyStat& s : MeetEvents[size_t(event)].DiyStats)
            if (s.Name == name)
                return &s;
        return nullptr;
    }
};

TEST_F(PickEventModelTest, OpensOnTheLanguageSettingWithNothingChanged)
{
    LanguageSetting = 2;
    AddTestEvent(KindAerials);
    AddTestEvent(KindMoguls);
    CPickEventModel model;
    // Set by hand so that the check below proves Open clears it.
    model.Changed = true;
    model.Open();
    EXPECT_EQ(model.LanguageChoice, 2);
    EXPECT_FALSE(model.Changed);
    EXPECT_THAT(CPickEventModel::EventTitles(), ElementsAre("Aerials", "Moguls"));
}

TEST_F(PickEventModelTest, AnEventSheetSelectsTheEventAndEmptiesThePendingPaces)
{
    AddTestEvent(KindAerials);
    const int moguls = AddTestEvent(KindMoguls);
    PendingDiyTextF = "left over";
    CPickEventModel model;
    model.Open();
    model.BeforeEventSheet(moguls);
    EXPECT_EQ(CurrentEvent, moguls);
    EXPECT_TRUE(PendingDiyTextF.empty());

    // With two events the valid numbers are 0 and 1, so 2 is the first out of bounds. The Abort
    // answer ends the program, and CThrowingExit turns that into an exception the test can catch.
    m_prompter.Expect(0, Answer::Abort);
    CThrowingExit exit;
    CScopedProgramExit useExit(exit);
    EXPECT_THROW(model.BeforeEventSheet(2), ProgramExited);
    EXPECT_THAT(m_prompter.Texts().back(), testing::HasSubstr("Event out of bounds"));
}

TEST_F(PickEventModelTest, FourMogulJudgesGetTheReminderAfterOk)
{
    struct Case {
        int kind;
        int judges;
        bool ok;
        bool reminder;
    };
    const Case kCases[] = {
        {KindMoguls, 4, true, true},
        {KindMoguls, 8, true, false},   // "(2+2)"
        {KindMoguls, 5, true, false},
        {KindAerials, 4, true, false},
        {KindMoguls, 4, false, false},  // the sheet was cancelled
    };
    for (const Case& c : kCases) {
        // The judge count stays below ten, so the last two digits name the case: 41 is four judges
        // and OK, 40 four judges and Cancel.
        SCOPED_TRACE(c.kind * 100 + c.judges * 10 + c.ok);
        // Each case starts without events and without recorded prompts, so the prompt count below
        // is that of one case alone.
        ClearMeet();
        m_prompter.Clear();
        const int e = AddTestEvent(c.kind, c.judges);
        CPickEventModel model;
        model.Open();
        model.BeforeEventSheet(e);
        if (c.reminder)
            m_prompter.Expect(0, Answer::Ok);
        model.AfterEventSheet(c.ok);
        // OK marks a change whether or not the reminder comes; Cancel leaves the flag as Open set
        // it.
        EXPECT_EQ(model.Changed, c.ok);
        ASSERT_EQ(m_prompter.Prompts().size(), c.reminder ? 1u : 0u);
        if (c.reminder) {
            EXPECT_EQ(m_prompter.Texts()[0], "Four mogul judges. Please tell judges they need 3 T&L and 1 Air judges");
            EXPECT_EQ(m_prompter.Prompts()[0].icon, PromptIcon::Warning);
        }
    }
}

TEST_F(PickEventModelTest, TheReminderSpeaksTheOperatorsLanguage)
{
    // The reminder follows UiLanguage; the names of the pace statistics follow ReportLanguage
    // instead.
    UiLanguage = 1;
    const int e = AddTestEvent(KindMoguls, 4);
    CPickEventModel model;
    model.BeforeEventSheet(e);
    m_prompter.Expect(0, Answer::Ok);
    model.AfterEventSheet(true);
    EXPECT_EQ(m_prompter.Texts()[0], "Quatre juges de bosses. Veuillez indiquer aux juges qu'ils ont besoin de 3 "
                                     "juges T & L et 1 juges Saut");
}

TEST_F(PickEventModelTest, PendingPacesBecomeTheEventsPaceStatisticsOnTheRight)
{
    const int e = AddTestEvent(KindMoguls);
    CPickEventModel model;
    model.Open();
    // Must come before the pending text is set, because it empties both pending texts; the other
    // way round nothing would be recorded.
    model.BeforeEventSheet(e);
    PendingDiyTextF = "( 25.31 + 26.00 + 27.12) / 3 = 26.14";
    model.AfterEventSheet(true);
    const DiyStat* pace = StatNamed(e, "F Pace");
    ASSERT_NE(pace, nullptr);
    EXPECT_EQ(pace->Value, "( 25.31 + 26.00 + 27.12) / 3 = 26.14");
    EXPECT_FALSE(pace->Left);
    EXPECT_EQ(StatNamed(e, "M Pace"), nullptr) << "no pending text, no statistic";

    // Turning the override off leaves "~": the statistic goes.
    model.BeforeEventSheet(e);
    // One sheet can do both: "~" removes the women's statistic recorded above, and the men's text
    // adds a new one.
    PendingDiyTextF = "~";
    PendingDiyTextM = "24.00";
    model.AfterEventSheet(true);
    EXPECT_EQ(StatNamed(e, "F Pace"), nullptr);
    ASSERT_NE(StatNamed(e, "M Pace"), nullptr);

    // A cancelled sheet records nothing.
    model.BeforeEventSheet(e);
    // "F Pace" is already gone at this point, so finding it again would mean that the cancelled
    // text was recorded.
    PendingDiyTextF = "30.00";
    model.AfterEventSheet(false);
    EXPECT_EQ(StatNamed(e, "F Pace"), nullptr);
}

TEST_F(PickEventModelTest, FrenchReportsNameThePaceStatisticInFrench)
{
    ReportLanguage = 1;
    const int e = AddTestEvent(KindMoguls);
    // RecordPendingPaceStats takes no event and works on the current one. BeforeEventSheet, which
    // otherwise selects it, is not called here.
    SetCurrentEvent(e, "PickEventModelTest", __LINE__);
    PendingDiyTextM = "25.00";
    RecordPendingPaceStats();
    EXPECT_NE(StatNamed(e, "M Temps de base"), nullptr);
}

TEST_F(PickEventModelTest, AcceptingTheMeetSheetIsAChange)
{
    CPickEventModel model;
    model.Open();
    model.AfterMeetSheet(false);
    EXPECT_FALSE(model.Changed);

    model.Open();
    LanguageSetting = 1;    // the meet sheet's advanced page changed it
    // Takes the new setting over into LanguageChoice. With the old choice left there, Close would
    // see a difference and write the old language back.
    model.AfterMeetSheet(true);
    EXPECT_TRUE(model.Changed);
    EXPECT_EQ(model.LanguageChoice, 1);
}

TEST_F(PickEventModelTest, CloseTellsAboutANewLanguageOnce)
{
    CPickEventModel model;
    model.Open();
    model.Close();
    EXPECT_TRUE(m_prompter.Prompts().empty());

    // Close compares the choice with LanguageSetting. The choice 2 differs, so it is stored and
    // the notice shown; the third Close finds both equal and stays silent, leaving one prompt in
    // all.
    model.LanguageChoice = 2;
    m_prompter.Expect(0, Answer::Ok);
    model.Close();
    EXPECT_EQ(m_prompter.Texts().back(), "Svp quitter et relancement");
    EXPECT_EQ(LanguageSetting, 2);
    model.Close();
    EXPECT_EQ(m_prompter.Prompts().size(), 1u);
}

} // namespace
