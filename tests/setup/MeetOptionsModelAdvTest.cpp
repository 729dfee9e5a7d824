// The computer and meet options page: the bib-mode checks and switches, the
// settings it writes (and that reach the computer's settings at exit), the
// language notice, the reading assistant and the colours.

#include "setup/MeetOptionsModelAdv.h"

#include "setup/MeetOptionsTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ::testing::ElementsAre;

// Drives the computer and meet options page through its model: Open loads the globals, a test
// changes fields or clicks a box, and Apply writes the globals back. The bib tests turn on two
// places that hold an entrant's number, the working Bib and the EventBib entry per event, which
// must agree before per-event bibs can go. Prompts are scripted by message number before the call
// that raises them. Settings meant for the computer are followed one step further, through
// WriteStartupSettings into a store in memory.
class MeetOptionsAdvTest : public MeetOptionsFixture {
protected:
    // Two events with per-event bibs on and the first selected.
    void TwoEventsWithEventBibs()
    {
        AddTestEvent(KindMoguls);
        AddTestEvent(KindAerials);
        BibsPerEvent = true;
    }
    static Entrant& WithBibs(const std::string& name, char sex, int working, int bib0, int bib1)
    {
        Entrant& e = AddTestEntrant(name, working, sex);
        e.EventBib[0] = bib0;
        e.EventBib[1] = bib1;
        return e;
    }
    // Looks for the whole entry, written as section/key=value, so a right key with a wrong value
    // does not count as found.
    static bool Written(const CMemorySettings& store, const std::string& entry)
    {
        const auto& w = store.Writes();
        return std::find(w.begin(), w.end(), entry) != w.end();
    }
};

TEST_F(MeetOptionsAdvTest, EventBibsMayGoOnlyWhenEveryEntrantHasOneBib)
{
    struct Case {
        const char* why;
        int working, bib0, bib1;    // first entrant
        int otherBib;               // second entrant's bib in both events (0: none)
        char otherSex;
        bool sexBibs;
        bool result;
        int workingAfter;           // first entrant's working bib afterwards
    };
    // A zero means no bib and cannot disagree with anything. With 0, 12 and 0 the working bib
    // becomes 12. With 0, 12 and 14 it also becomes 12, taken from event 0, before the 14 causes
    // the refusal, so even a refused check can change the working bib.
    const Case kCases[] = {
        {"a bib in one event and none in the other", 0, 12, 0, 0, 'F', false, true, 12},
        {"the working bib leads", 12, 0, 12, 0, 'F', false, true, 12},
        {"two different bibs", 0, 12, 14, 0, 'F', false, false, 12},
        {"working bib against an event bib", 9, 12, 0, 0, 'F', false, false, 9},
        {"two entrants share bib 7", 7, 7, 7, 7, 'F', false, false, 7},
        {"bib 7 for a man and a woman with bibs per sex", 7, 7, 7, 7, 'M', true, true, 7},
        {"bib 7 for a man and a woman without bibs per sex", 7, 7, 7, 7, 'M', false, false, 7},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        TwoEventsWithEventBibs();
        BibsPerSex = c.sexBibs;
        Entrant& first = WithBibs("ALDER,Ada", 'F', c.working, c.bib0, c.bib1);
        if (c.otherBib)
            WithBibs("BIRCH,Bo", c.otherSex, c.otherBib, c.otherBib, c.otherBib);
        // False asks for the check alone: the working bib may be filled in, but the event bibs
        // stay as they were.
        EXPECT_EQ(CanTurnOffEventBibs(false), c.result);
        EXPECT_EQ(first.Bib, c.workingAfter);
        EXPECT_EQ(first.EventBib[0], c.bib0) << "only checking empties nothing";
    }
}

TEST_F(MeetOptionsAdvTest, EventBibsAreEmptiedOnlyWhenClearingSucceeds)
{
    TwoEventsWithEventBibs();
    Entrant& ada = WithBibs("ALDER,Ada", 'F', 0, 0, 21);
    Entrant& bo = WithBibs("BIRCH,Bo", 'M', 0, 22, 23);
    // Ada's single 21 would pass, but Bo's 22 against 23 refuses the call for the whole meet, and
    // his 23 has to survive although clearing was asked for.
    EXPECT_FALSE(CanTurnOffEventBibs(true));
    EXPECT_THAT(bo.EventBib, testing::Contains(23));

    bo.EventBib[1] = 22;
    BibsPerEvent = false;   // the apply clears after the switch
    EXPECT_TRUE(CanTurnOffEventBibs(true));
    // Ada had no working bib, so her 21 is carried over from event 1 before that entry is emptied.
    // Without this step the number would be lost.
    EXPECT_EQ(ada.Bib, 21);
    EXPECT_EQ(bo.Bib, 22);
    EXPECT_EQ(ada.EventBib[1], 0);
    EXPECT_EQ(bo.EventBib[0], 0);

    // Without clearing and with per-event bibs already off, nothing is looked at.
    bo.Bib = 21;
    // Bo now has the same bib as Ada, which a check would have to look at; the answer is true
    // because the mode is already off.
    EXPECT_TRUE(CanTurnOffEventBibs(false));
}

TEST_F(MeetOptionsAdvTest, SexBibsMayGoOnlyWhenNoManAndWomanShareABibInAnyEvent)
{
    BibsPerSex = true;
    Entrant& ada = AddTestEntrant("ALDER,Ada", 5, 'F');
    Entrant& bo = AddTestEntrant("BIRCH,Bo", 6, 'M');
    Entrant& cy = AddTestEntrant("CEDAR,Cy", 5, '?');
    EXPECT_TRUE(CanTurnOffSexBibs()) << "an unknown sex shares with nobody";
    bo.Bib = 5;
    EXPECT_FALSE(CanTurnOffSexBibs());

    // Per event: apart in event 0, together in event 1.
    bo.Bib = 6;
    // Turns per-event bibs on, so from here the comparison goes event by event instead of using
    // the single working bib.
    TwoEventsWithEventBibs();
    ada.EventBib = {5, 8};
    bo.EventBib = {6, 8};
    cy.EventBib = {5, 5};
    EXPECT_FALSE(CanTurnOffSexBibs());
    bo.EventBib[1] = 9;
    // Loads event 0's bibs, which makes Bo's working bib 6. Finding 9 after the check shows that
    // the check itself loads one event after another, so a caller that needs the current event's
    // bibs must load them again.
    UseEventBibs(0);
    EXPECT_TRUE(CanTurnOffSexBibs());
    EXPECT_EQ(bo.Bib, 9) << "the working bibs are left as the last event's";

    BibsPerSex = false;
    // Brings back the clash on bib 8 in event 1. It no longer matters, because bibs per sex are
    // already off.
    bo.EventBib[1] = 8;
    EXPECT_TRUE(CanTurnOffSexBibs());
}

TEST_F(MeetOptionsAdvTest, ClickingEventBibsOffIsRefusedWhileBibsDisagree)
{
    TwoEventsWithEventBibs();
    // Event 1 is selected on purpose: its bib is 14, while the check starts with event 0's 12.
    // Working bibs that were not restored after the refusal would show as 12.
    Select(1);
    Entrant& ada = WithBibs("ALDER,Ada", 'F', 0, 12, 14);
    CMeetAdvModel page;
    page.Open();
    ASSERT_TRUE(page.EventBibs);

    page.EventBibs = false;
    m_prompter.Expect(236, Answer::Ok);
    page.ClickEventBibs();
    EXPECT_TRUE(page.EventBibs) << "the box goes back on";
    EXPECT_EQ(ada.Bib, 14) << "the current event's bibs are the working bibs again";
    EXPECT_EQ(m_prompter.Prompts().back().icon, PromptIcon::Warning);

    // With 12 in both events and as the working bib there is nothing left to refuse. No further
    // prompt is scripted, so this click has to pass silently.
    ada.EventBib[1] = 12;
    ada.Bib = 12;
    page.EventBibs = false;
    page.ClickEventBibs();
    EXPECT_FALSE(page.EventBibs);
    EXPECT_TRUE(BibsPerEvent) << "nothing is switched before OK";
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(MeetOptionsAdvTest, SwitchingABibModeOnWarnsOutsideFisRules)
{
    struct Case {
        int type;
        bool perEvent;
        int message;    // 0: none
    };
    // Types 0 and 6 warn and type 11 does not. Event bibs and sex bibs have messages of their own,
    // 235 and 233.
    const Case kCases[] = {{0, true, 235}, {0, false, 233}, {11, true, 0}, {11, false, 0}, {6, false, 233}};
    for (const Case& c : kCases) {
        // Packs both inputs into one number for the failure text: type 11 with event bibs reads
        // 111, with sex bibs 110.
        SCOPED_TRACE(c.type * 10 + c.perEvent);
        // The prompter is shared by the rows, so it is emptied to let the count at the end of the
        // loop stand for one click.
        m_prompter.Clear();
        RulesLetter = RulesLetters[c.type];
        CMeetAdvModel page;
        page.Open();
        if (c.message)
            m_prompter.Expect(c.message, Answer::Ok);
        if (c.perEvent) {
            page.EventBibs = true;
            page.ClickEventBibs();
        } else {
            page.SexBibs = true;
            page.ClickSexBibs();
        }
        EXPECT_EQ(m_prompter.Prompts().size(), c.message ? 1u : 0u);
    }
}

TEST_F(MeetOptionsAdvTest, ClickingSexBibsOffIsRefusedWhileAManAndAWomanShareABib)
{
    BibsPerSex = true;
    AddTestEntrant("ALDER,Ada", 5, 'F');
    Entrant& bo = AddTestEntrant("BIRCH,Bo", 5, 'M');
    CMeetAdvModel page;
    page.Open();
    page.SexBibs = false;
    m_prompter.Expect(234, Answer::Ok);
    page.ClickSexBibs();
    EXPECT_TRUE(page.SexBibs);
    // With 5 against 6 no man and woman share a bib, so the box may stay off and the one scripted
    // prompt remains the only one.
    bo.Bib = 6;
    page.SexBibs = false;
    page.ClickSexBibs();
    EXPECT_FALSE(page.SexBibs);
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(MeetOptionsAdvTest, ApplyWritesTheMeetAndComputerOptions)
{
    // The page holds the index of a radio button, not the range: a range of 5 opens as index 1,
    // and index 0 is stored as a range of 1.
    DualJudgeRange = 5;
    ChangesBeforeSave = 5;
    CMeetAdvModel page;
    page.Open();
    EXPECT_EQ(page.DualRange, 1);
    EXPECT_EQ(page.ChangesText, "5");
    page.Nation = 1;
    page.RandomColors = true;
    page.Archive = true;
    page.DualRange = 0;
    // Blanks around the number are accepted, and 0 is a valid count.
    page.ChangesText = " 0 ";
    page.OldDualSingleEntry = true;
    page.SuppressNonFis = true;
    page.LiveScoring = true;
    page.SexBibs = true;
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(CountryVariant, 1);
    EXPECT_TRUE(RandomColors);
    EXPECT_TRUE(ArchiveOnSave);
    EXPECT_EQ(DualJudgeRange, 1) << "the range, not the radio's index";
    EXPECT_EQ(ChangesBeforeSave, 0);
    EXPECT_TRUE(OldDualSingleEntry);
    EXPECT_TRUE(SuppressNonFis);
    EXPECT_TRUE(LiveScoring);
    EXPECT_TRUE(BibsPerSex);
    EXPECT_TRUE(m_prompter.Prompts().empty());

    CMeetAdvModel again;
    // A second page reads the stored range of 1 back as index 0, so the mapping holds in both
    // directions.
    again.Open();
    EXPECT_EQ(again.DualRange, 0);

    // The computer's half reaches its settings at exit.
    CMemorySettings store;
    WriteStartupSettings(store);
    EXPECT_TRUE(Written(store, "Startup/Nation=1"));
    EXPECT_TRUE(Written(store, "Startup/Archive=1"));
    EXPECT_TRUE(Written(store, "Startup/ColorRandom=1"));
}

TEST_F(MeetOptionsAdvTest, AChangeCountThatIsNoNumberKeepsThePageAndWritesNothing)
{
    ChangesBeforeSave = 5;
    CMeetAdvModel page;
    page.Open();
    page.ChangesText = "five";
    // A valid change beside the bad count. It must not reach the global, which shows that the
    // count is checked before the options are written.
    page.LiveScoring = true;
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_FALSE(page.Apply());
    EXPECT_EQ(m_prompter.Texts().back(), "Enter an integer.");
    EXPECT_FALSE(LiveScoring);
    EXPECT_EQ(ChangesBeforeSave, 5);
}

TEST_F(MeetOptionsAdvTest, ANewLanguageIsToldInTheLanguageChosen)
{
    CMeetAdvModel page;
    page.Open();
    // The notice is already French on the apply that makes the choice, so its wording follows the
    // new setting and not the language the program is running in.
    page.Language = 2;
    m_prompter.Expect(0, Answer::Ok);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(m_prompter.Texts().back(), "Svp quitter et relancement");
    EXPECT_EQ(m_prompter.Prompts().back().icon, PromptIcon::Information);
    EXPECT_EQ(LanguageSetting, 2);

    page.Language = 1;
    m_prompter.Expect(0, Answer::Ok);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(m_prompter.Texts().back(), "Please exit and restart");
    // Language 1 is stored by now. The notice depends on a change of the setting, so this apply
    // adds no third prompt.
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(m_prompter.Prompts().size(), 2u) << "the same choice again says nothing";

    CMemorySettings store;
    WriteStartupSettings(store);
    EXPECT_TRUE(Written(store, "Startup/Language=1"));
}

TEST_F(MeetOptionsAdvTest, EventBibsSwitchedOnAskWhichEventsGetTheBibs)
{
    int asked = 0;
    CMeetAdvModel page;
    // The page reaches the event selection through this callback; counting the calls stands in for
    // the dialog.
    page.SelectBibEvents = [&] { ++asked; };
    page.Open();
    page.EventBibs = true;
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(asked, 0) << "a meet without events has nothing to fill";

    // The first apply has left the mode on. It is put back so that the next apply is again a
    // switch from off to on, the case that asks.
    BibsPerEvent = false;
    AddTestEvent(KindMoguls);
    page.Open();
    page.EventBibs = true;
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(BibsPerEvent);
}

TEST_F(MeetOptionsAdvTest, SelectedEventsReceiveTheWorkingBibs)
{
    for (int e = 0; e < 3; ++e)
        AddTestEvent(KindMoguls);
    Entrant& ada = AddTestEntrant("ALDER,Ada", 31, 'F');
    Entrant& bo = AddTestEntrant("BIRCH,Bo", 32, 'M');
    // Flags 3 and 4 are set although the meet has events 0 to 2 only, and the flags not listed are
    // false. Ada's 31 therefore lands in events 0 and 2 and nowhere else.
    const bool checked[15] = {true, false, true, true, true};
    StoreBibsInEvents(checked);
    EXPECT_THAT(ada.EventBib, ElementsAre(31, 0, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0))
        << "events beyond the meet's get nothing";
    EXPECT_EQ(bo.EventBib[2], 32);
}

// Switching per-event bibs off with bibs that disagree used to report the
// failure yet switch off anyway, leaving each entrant with whichever bib the
// check had stopped at.
TEST_F(MeetOptionsAdvTest, EventBibsThatCannotGoStayOnWithTheCurrentEventsBibs)
{
    TwoEventsWithEventBibs();
    Select(1);
    Entrant& ada = WithBibs("ALDER,Ada", 'F', 0, 12, 14);
    CMeetAdvModel page;
    page.Open();
    page.EventBibs = false;
    m_prompter.Expect(232, Answer::Ok);
    // ClickEventBibs is not called here, so Apply has to make the check itself. It returns true
    // all the same: the refusal holds back this one switch, not the page.
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(m_prompter.Texts().back(), "Cannot turn off Event Bibs.");
    EXPECT_TRUE(BibsPerEvent);
    EXPECT_TRUE(page.EventBibs);
    EXPECT_EQ(ada.Bib, 14);
    EXPECT_EQ(ada.EventBib[0], 12) << "nothing was emptied";

    // Both events now hold 14, so the same apply goes through: 14 stays as the working bib and the
    // event entries are emptied.
    ada.EventBib[0] = 14;
    page.EventBibs = false;
    ASSERT_TRUE(page.Apply());
    EXPECT_FALSE(BibsPerEvent);
    EXPECT_EQ(ada.Bib, 14);
    EXPECT_EQ(ada.EventBib[0], 0);
}

TEST_F(MeetOptionsAdvTest, TheAssistantStartsAndStopsWithItsBox)
{
    CMeetAdvModel page;
    page.Open();
    page.Agent = true;
    ASSERT_TRUE(page.Apply());
    EXPECT_TRUE(AgentOn);
    // AgentOn is the stored choice and AgentLoaded tells whether the assistant is running; the
    // start and stop counts catch a repeated call that neither flag would show.
    EXPECT_TRUE(AgentLoaded);
    EXPECT_EQ(m_speech.Starts, 1);

    page.Agent = false;
    ASSERT_TRUE(page.Apply());
    EXPECT_FALSE(AgentLoaded);
    EXPECT_EQ(m_speech.Stops, 1);

    // "Change" turns it on at once; the apply then has nothing to start.
    page.ChangeAgent();
    EXPECT_TRUE(page.Agent);
    EXPECT_TRUE(AgentOn);
    EXPECT_EQ(m_speech.Starts, 2);
    ASSERT_TRUE(page.Apply());
    EXPECT_EQ(m_speech.Starts, 2);
}

TEST_F(MeetOptionsAdvTest, AllStandardSetsTheThreeColours)
{
    // One value that is none of the standards, so a colour that was left out would keep it and
    // fail below.
    HubBackColor = StartBackColor = DialogBackColor = 0x123456;
    CMeetAdvModel page;
    page.AllStandardColors();
    EXPECT_EQ(HubBackColor, 0xC8C896u);
    EXPECT_EQ(StartBackColor, 0xFF3232u);
    EXPECT_EQ(DialogBackColor, 0xFAFA78u);
    CMemorySettings store;
    WriteStartupSettings(store);
    // Colours are stored as decimal text: 0xC8C896 is written as 13158550.
    EXPECT_TRUE(Written(store, "Startup/ColorMain=" + std::to_string(0xC8C896)));
}

} // namespace
