// CAddEvent on screen: Add Event makes an event of each kind from the radio
// buttons and the rule-type list, refuses a 16th, and a Cancel adds
// nothing.

#include "setup/ui/AddEvent.h"

#include "setup/ui/EventSheetUiTesting.h"

#include <gtest/gtest.h>

#include <wx/listbox.h>

#include <memory>

namespace {

// Puts CAddEvent through AddEventFromDialog, which returns the new event's index, or -1 when
// nothing was added. The call does not come back until the dialog is done with, so a test queues
// the user's steps with WhenOpen, and any expected prompt, before making it. What was chosen is
// then read back from MeetEvents and EventCount, which keep growing within a test.
class CAddEventTest : public EventSheetUiFixture {};

// Drives the dialog once it is open: the radio, then the rule row, then OK.
void ChooseAndOk(int choice, int row)
{
    // The lambda runs after ChooseAndOk has returned, so it holds copies of choice and row.
    WhenOpen<CAddEvent>([choice, row](CAddEvent& dlg) {
        ClickRadio(dlg, CAddEvent::RadioIds[choice]);
        // A negative row leaves the rule list alone, as the training case does with -1.
        if (row >= 0)
            dlg.SelectRuleRow(row);
        PressButton(dlg, wxID_OK);
    });
}

} // namespace

TEST_F(CAddEventTest, AddsAnEventOfEachKind)
{
    RulesLetter = 'N';
    struct Case {
        int choice, row;
        int kind, subKind;
        bool split;
        int runRule;
        const char* title;
    };
    // The kind comes from the radio and the row together: Moguls gives KindMoguls on row 0 but
    // KindHalfpipe on row 1, both with SubMoguls. The second event of a sort gets a number in its
    // title, so the order of the cases matters.
    const Case kCases[] = {
        {ChoiceAerials, 0, KindAerials, SubAerials, false, 0, "Aerials"},
        {ChoiceTableTop, 0, KindAerials, SubTableTop, false, 0, "TableTop"},
        {ChoiceKnockout, 0, KindDuals, SubKnockout, true, 0, "Knockout"},
        {ChoiceMoguls, 0, KindMoguls, SubMoguls, true, 1, "Moguls"},
        {ChoiceMoguls, 1, KindHalfpipe, SubMoguls, false, 0, "Moguls2"},
        {ChoiceDualMoguls, 0, KindDuals, SubDuals, true, 0, "Duals"},
        {ChoiceHalfpipe, 0, KindHalfpipe, SubHalfPipe, false, 0, "HalfPipe"},
        {ChoiceSlopestyle, 0, KindHalfpipe, SubSlopestyle, false, 0, "Slopestyle"},
        {ChoiceBigAir, 0, KindHalfpipe, SubBigAir, false, 0, "Big Air"},
        {ChoiceOther, 0, KindHalfpipe, SubOther, true, 0, "Other"},
        {ChoiceOther, 2, KindFeatures, SubOther, false, 0, "Other2"},
        {ChoiceTraining, -1, KindTraining, SubTraining, true, 0, "Training"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.title);
        // Cleared for each case, or the first add would satisfy the check for all that follow.
        m_doc.SetModifiedFlag(false);
        ChooseAndOk(c.choice, c.row);
        const int e = AddEventFromDialog(nullptr);
        // Stops here on -1, which as a size_t would index far outside the table.
        ASSERT_GE(e, 0);
        const MeetEvent& ev = MeetEvents[size_t(e)];
        EXPECT_EQ(ev.Kind, c.kind);
        EXPECT_EQ(ev.SubKind, c.subKind);
        EXPECT_EQ(ev.SplitEvent, c.split);
        EXPECT_EQ(ev.RunRule, c.runRule);
        EXPECT_EQ(ev.Judges, 5);
        EXPECT_EQ(ev.Title, c.title);
        EXPECT_TRUE(m_doc.IsModified()) << "adding marks the meet modified";
    }
    EXPECT_EQ(EventCount, 12);
    // Indexes 3 and 4 are the two Moguls cases.
    EXPECT_EQ(MeetEvents[3].KindCode, "M");
    EXPECT_EQ(MeetEvents[4].UserCode, "M2");
}

TEST_F(CAddEventTest, DualMoguls100PointIsRefusedAndCancelAddsNothing)
{
    // The choice is corrected, not turned down: after the prompt the event is still added, at
    // index 0.
    m_prompter.Expect(0, Answer::Ok);
    ChooseAndOk(ChoiceDualMoguls, 1);
    const int e = AddEventFromDialog(nullptr);
    ASSERT_EQ(e, 0);
    EXPECT_EQ(m_prompter.Texts().back(), "Dual Moguls may not use 100-point scoring. Changed to 5-point.");
    EXPECT_FALSE(MeetEvents[0].DualHundred);

    // A dialog that never opened would also give -1, so the flag proves that Cancel was what
    // caused it.
    auto ran = std::make_shared<bool>(false);
    WhenOpen<CAddEvent>(
        [](CAddEvent& dlg) {
            EXPECT_EQ(dlg.GetTitle(), "Add an Event");
            EXPECT_EQ(dlg.RuleList()->GetString(0), "Aerials") << "add mode opens on Aerials";
            ClickRadio(dlg, CAddEvent::RadioIds[ChoiceOther]);
            EXPECT_EQ(dlg.RuleList()->GetCount(), 3u);
            PressButton(dlg, wxID_CANCEL);
        },
        ran);
    EXPECT_EQ(AddEventFromDialog(nullptr), -1);
    EXPECT_TRUE(*ran);
    EXPECT_EQ(EventCount, 1);
}

TEST_F(CAddEventTest, TheSixteenthEventOpensNoDialog)
{
    for (int i = 0; i < kMaxEvents; ++i)
        AddTestEvent(KindAerials);
    m_prompter.Expect(199, Answer::Ok);
    EXPECT_EQ(AddEventFromDialog(nullptr), -1);
    EXPECT_EQ(m_prompter.Texts().back(), "No more than 15 events per meet");
    EXPECT_EQ(OpenDialog<CAddEvent>(), nullptr);
}
