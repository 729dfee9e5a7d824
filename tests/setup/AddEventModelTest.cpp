// "Add an Event": the choice of discipline and rule type turned into the
// event's kind, sub-kind and flags, the change-mode preselection, and the
// new-event values of Add Event.

#include "setup/AddEventModel.h"
#include "setup/EventOptionsTesting.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The tests rely on the base fixture and the included headers for the meet's state and for the
// scripted prompter; this class only gives the suite its own name.
class AddEventTest : public EventOptionsFixture {};

} // namespace

TEST_F(AddEventTest, EveryChoiceAndRuleRowGivesItsKindAndFlags)
{
    // The first two fields are the input, the others the expected result of Ok. A row of -1 stands
    // for the empty rule list of training.
    struct Case {
        int choice, row;
        int subKind, kind;
        bool split;
        bool messageShown;
        const char* why;
    };
    // The rule row can change the kind as well as the flags: moguls with row 0 give KindMoguls and
    // split, with row 1 KindHalfpipe and no split. Dual moguls come out the same for both rows,
    // and only the message tells them apart.
    const Case kCases[] = {
        {ChoiceAerials, 0, SubAerials, KindAerials, true, false, "aerials"},
        {ChoiceTableTop, 0, SubTableTop, KindAerials, true, false, "tabletop is scored as aerials"},
        {ChoiceKnockout, 0, SubKnockout, KindDuals, true, false, "knockout is scored on the duals panel"},
        {ChoiceMoguls, 0, SubMoguls, KindMoguls, true, false, "standard moguls"},
        {ChoiceMoguls, 1, SubMoguls, KindHalfpipe, false, false, "Aussie moguls: 100-point judging"},
        {ChoiceDualMoguls, 0, SubDuals, KindDuals, true, false, "dual moguls, 5-point"},
        {ChoiceDualMoguls, 1, SubDuals, KindDuals, true, true, "dual moguls, 100-point refused"},
        {ChoiceHalfpipe, 0, SubHalfPipe, KindHalfpipe, false, false, "halfpipe"},
        {ChoiceSlopestyle, 0, SubSlopestyle, KindHalfpipe, false, false, "slopestyle"},
        {ChoiceBigAir, 0, SubBigAir, KindHalfpipe, false, false, "big air"},
        {ChoiceOther, 0, SubOther, KindHalfpipe, true, false, "other, 10-point added"},
        {ChoiceOther, 1, SubOther, KindHalfpipe, false, false, "other, 100-point averaged"},
        {ChoiceOther, 2, SubOther, KindFeatures, false, false, "other, multi-feature"},
        {ChoiceTraining, -1, SubTraining, KindTraining, true, false, "training"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // The prompter outlives the pass. Without this the message of the refused 100-point row
        // would still be there when the halfpipe row expects none.
        m_prompter.Clear();
        m_prompter.AnswerOthers(Answer::Ok);
        CAddEventModel m;
        // Set on every pass, so that the last check of the loop can tell a flag that Ok cleared
        // from one that was never set.
        m.Hundred = true;
        m.Open();
        // Check also settles the selected rule row, as the training case of the next test shows,
        // so the row under test has to be set after it and before Ok.
        m.Check(c.choice);
        m.RuleRow = c.row;
        m.Ok();
        EXPECT_EQ(m.SubKind, c.subKind);
        EXPECT_EQ(m.Kind, c.kind);
        EXPECT_EQ(m.SplitOrSum, c.split);
        if (c.messageShown) {
            // An ASSERT, because the lines below index the first prompt and may not run on an
            // empty list.
            ASSERT_EQ(m_prompter.Texts().size(), 1u);
            EXPECT_EQ(m_prompter.Texts()[0], "Dual Moguls may not use 100-point scoring. Changed to 5-point.");
            EXPECT_EQ(m_prompter.Prompts()[0].icon, PromptIcon::Information);
        } else {
            EXPECT_TRUE(m_prompter.Texts().empty());
        }
        // Only dual moguls clear the 100-point flag; knockout keeps it.
        EXPECT_EQ(m.Hundred, c.choice != ChoiceDualMoguls);
    }
}

TEST_F(AddEventTest, RuleTypeRowsFollowTheRadioButtonInTheUiLanguage)
{
    EXPECT_THAT(CAddEventModel::RowsOf(ChoiceAerials), ElementsAre("Aerials"));
    EXPECT_THAT(CAddEventModel::RowsOf(ChoiceKnockout), ElementsAre("Dual Moguls"));
    EXPECT_THAT(CAddEventModel::RowsOf(ChoiceBigAir), ElementsAre("100-point (averaged)"));
    // Three rows, which are the rows 0, 1 and 2 that the table of the first test uses for
    // ChoiceOther.
    EXPECT_EQ(CAddEventModel::RowsOf(ChoiceOther).size(), 3u);
    EXPECT_TRUE(CAddEventModel::RowsOf(ChoiceTraining).empty());

    // From here the rows and the refusal message are expected in French, so the message is
    // compared with index 1 of DualScaleMessage.
    UiLanguage = 1;
    EXPECT_THAT(CAddEventModel::RowsOf(ChoiceDualMoguls),
                ElementsAre("Score en 5 points (classique)", "Score en 100 points (comparaison directe)"));
    m_prompter.Expect(0, Answer::Ok);
    CAddEventModel m;
    m.Open();
    m.Check(ChoiceDualMoguls);
    // Row 1 is the 100-point row that Ok refuses for dual moguls, which is why one prompt is
    // scripted above.
    m.RuleRow = 1;
    m.Ok();
    EXPECT_EQ(m_prompter.Texts()[0], DualScaleMessage[1]);

    CAddEventModel training;
    training.Open();
    training.Check(ChoiceTraining);
    EXPECT_EQ(training.RuleRow, -1) << "an empty list has no selection";
}

TEST_F(AddEventTest, ChangeModeOpensOnTheEventsRadioAndRow)
{
    struct Case {
        int subKind, kind;
        bool split, hundred;
        int choice, row;
        const char* why;
    };
    // This is the way back from a stored event to the dialog. The sub-kind picks the radio button;
    // the row then depends on the kind for moguls, on the 100-point flag for duals, and on kind
    // and split for "other". SubOther with KindHalfpipe gives row 0 when split and row 1 when not,
    // and with another kind row 2. Knockout stays on row 0 even with the 100-point flag set.
    const Case kCases[] = {
        {SubAerials, KindAerials, false, false, ChoiceAerials, 0, "aerials"},
        {SubTableTop, KindAerials, false, false, ChoiceTableTop, 0, "tabletop"},
        {SubKnockout, KindDuals, true, true, ChoiceKnockout, 0, "knockout"},
        {SubMoguls, KindMoguls, true, false, ChoiceMoguls, 0, "standard moguls"},
        {SubMoguls, KindHalfpipe, false, false, ChoiceMoguls, 1, "Aussie moguls"},
        {SubDuals, KindDuals, true, false, ChoiceDualMoguls, 0, "duals, 5-point"},
        {SubDuals, KindDuals, true, true, ChoiceDualMoguls, 1, "duals marked 100-point"},
        {SubHalfPipe, KindHalfpipe, false, false, ChoiceHalfpipe, 0, "halfpipe"},
        {SubSlopestyle, KindHalfpipe, false, false, ChoiceSlopestyle, 0, "slopestyle"},
        {SubBigAir, KindHalfpipe, false, false, ChoiceBigAir, 0, "big air"},
        {SubTraining, KindTraining, true, false, ChoiceTraining, -1, "training is radio 9"},
        {SubOther, KindHalfpipe, true, false, ChoiceOther, 0, "other, added"},
        {SubOther, KindHalfpipe, false, false, ChoiceOther, 1, "other, averaged"},
        {SubOther, KindFeatures, false, false, ChoiceOther, 2, "other, multi-feature"},
        {SubOther, KindAcroSki, true, false, ChoiceOther, 2, "other of any other kind"},
        {SubNone, KindAcroSki, true, false, ChoiceNone, -1, "none: no radio, empty list"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CAddEventModel m;
        // The mode and the event's values have to be in place before Open, which works out the
        // radio button and the row from them.
        m.ChangeType = true;
        m.SubKind = c.subKind;
        m.Kind = c.kind;
        m.SplitOrSum = c.split;
        m.Hundred = c.hundred;
        m.Open();
        EXPECT_EQ(m.Choice, c.choice);
        EXPECT_EQ(m.RuleRow, c.row);
        EXPECT_EQ(m.Caption(), "Change type");
    }
    CAddEventModel add;
    add.Open();
    EXPECT_EQ(add.Choice, ChoiceAerials);
    EXPECT_EQ(add.Caption(), "") << "add mode keeps the dialog's own caption";

    // OK without a choice keeps the event's kind and sub-kind.
    CAddEventModel none;
    none.ChangeType = true;
    none.SubKind = SubNone;
    none.Kind = KindAcroSki;
    // Starts as false so that the final check proves Ok wrote true here, while it left the kind
    // and sub-kind alone.
    none.SplitOrSum = false;
    none.Open();
    none.Ok();
    EXPECT_EQ(none.SubKind, SubNone);
    EXPECT_EQ(none.Kind, KindAcroSki);
    EXPECT_TRUE(none.SplitOrSum);
}

TEST_F(AddEventTest, NewEventsTakeTheirValuesUnderTheMeetsRules)
{
    // The split and hundred fields are what the stored event must hold, which can differ from the
    // flags the dialog model ends with.
    struct Case {
        char rules;
        int choice, row;
        int judges, runRule;
        bool split, hundred;
        const char* why;
    };
    // Aerials leave the dialog with SplitOrSum true, yet the event is stored unsplit, while
    // knockout is stored split. The run rule is 1 only in the moguls row under 'N'; the same
    // choice under 'A' gives 0.
    const Case kCases[] = {
        {'A', ChoiceAerials, 0, 5, 0, false, false, "aerials are never split although the dialog says so"},
        {'A', ChoiceTableTop, 0, 5, 0, false, false, "tabletop neither"},
        {'N', ChoiceMoguls, 0, 5, 1, true, false, "moguls under 'N': second run wins"},
        {'A', ChoiceMoguls, 0, 5, 0, true, false, "moguls elsewhere: greatest run"},
        {'A', ChoiceMoguls, 1, 5, 0, false, false, "Aussie moguls: kind 5, not split"},
        {'B', ChoiceHalfpipe, 0, 4, 0, false, false, "rules 'B' keep the slot's judge count"},
        {'A', ChoiceKnockout, 0, 5, 0, true, true, "knockout keeps the 100-point flag it was given"},
        {'A', ChoiceOther, 0, 5, 0, true, false, "other, added: kind 5 split"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Empties the meet so that each pass adds its event at index 0 with a count of 1.
        ClearMeet();
        RulesLetter = c.rules;
        // Puts a count other than 5 into the slot before the event is added. Under 'B' the 4 must
        // survive; in the other rows it must be overwritten with 5.
        MeetEvents[0].Judges = 4;
        CAddEventModel m;
        m.Open();
        m.Check(c.choice);
        m.RuleRow = c.row;
        // Set for every choice, though only knockout may pass it on. Ok leaves it set for
        // everything but dual moguls, so for the other rows it is AddChosenEvent that keeps it out
        // of DualHundred.
        m.Hundred = true;
        m.Ok();
        // Read right before the add, so that changes counted during the setup do not matter.
        const int changes = Changes();
        EXPECT_EQ(AddChosenEvent(m), 0);
        const MeetEvent& ev = MeetEvents[0];
        EXPECT_EQ(EventCount, 1);
        EXPECT_EQ(ev.Kind, m.Kind);
        EXPECT_EQ(ev.SubKind, m.SubKind);
        EXPECT_EQ(ev.Judges, c.judges);
        EXPECT_EQ(ev.RunRule, c.runRule);
        EXPECT_EQ(ev.SplitEvent, c.split);
        EXPECT_EQ(ev.DualHundred, c.hundred);
        EXPECT_EQ(ev.Title, SubKindNames[0][m.SubKind]);
        EXPECT_EQ(Changes(), changes + 1) << "adding an event marks the meet modified";
    }
}

TEST_F(AddEventTest, TheSixteenthEventIsRefusedAndPerEventBibsAreMentioned)
{
    // Fills indexes 0 to 13, so the next event gets index 14 and is the last one allowed.
    for (int i = 0; i < 14; ++i)
        AddTestEvent(KindAerials);
    EXPECT_TRUE(EventRoomLeft()) << "the 15th event may still be added";
    CAddEventModel m;
    m.Open();
    m.Ok();
    BibsPerEvent = true;
    // With bibs per event a successful add also shows a note, and still returns the new index.
    m_prompter.Expect(200, Answer::Ok);
    EXPECT_EQ(AddChosenEvent(m), 14);
    EXPECT_EQ(m_prompter.Texts().back(), "Note: To fill bibs from another event, use Register > Change All");

    // EventRoomLeft shows the refusal itself when the meet is full; above, with 14 events, it
    // answered without a prompt.
    m_prompter.Expect(199, Answer::Ok);
    EXPECT_FALSE(EventRoomLeft());
    EXPECT_EQ(m_prompter.Texts().back(), "No more than 15 events per meet");
    // The add checks the limit on its own too: it returns -1 and leaves the count at 15.
    EXPECT_EQ(AddChosenEvent(m), -1);
    EXPECT_EQ(EventCount, 15);
    // A global setting, put back so that it does not carry over into other tests.
    BibsPerEvent = false;
}
