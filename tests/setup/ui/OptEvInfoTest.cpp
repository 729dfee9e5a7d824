// COptEvInfo on screen: what shows for each kind and rules, the split
// labels, the duals judge questions, and the qualifier check.

#include "setup/ui/OptEvInfo.h"

#include "setup/ui/EventSheetUiTesting.h"

#include <gtest/gtest.h>

#include <wx/stattext.h>

namespace {

// Checks which controls the Info page shows for an event's kind and the meet's rules, and what it
// refuses or corrects before the event is written. Rules and event are set up before OpenOn,
// because the page reads them as it opens. Each sheet has its own page, so a page reference is
// good only until that sheet is destroyed.
class COptEvInfoTest : public EventSheetUiFixture {
protected:
    // Showing a dialog would initialise it; here InitDialog is called by hand so that no modal
    // loop holds the test. The caller destroys the sheet.
    static COptEvSheet* OpenOn(int e)
    {
        SetCurrentEvent(e, "test", __LINE__);
        auto* sheet = new COptEvSheet(ToWx(MeetEvents[size_t(e)].Title), nullptr, COptEvSheet::PageInfo);
        sheet->InitDialog();
        return sheet;
    }
};

} // namespace

TEST_F(COptEvInfoTest, ControlsFollowTheKindAndTheRules)
{
    RulesLetter = 'A';
    const int moguls = AddTestEvent(KindMoguls, 8);
    const int features = AddTestEvent(KindFeatures, 3);
    const int duals = AddTestEvent(KindDuals, 5);
    MeetEvents[size_t(duals)].RunoffF = 6;

    COptEvSheet* sheet = OpenOn(moguls);
    COptEvInfo& info = *sheet->InfoPage();
    EXPECT_TRUE(Shown(info, COptEvInfo::JudgeIds[6])) << "(2+2) for moguls under rules A";
    // The button's index is two less than the judge count: 8 judges select index 6, and 5 judges
    // index 3.
    EXPECT_TRUE(ControlOf<wxRadioButton>(info, COptEvInfo::JudgeIds[6]).GetValue());
    EXPECT_TRUE(Shown(info, COptEvInfo::RunRuleIds[2]));
    EXPECT_FALSE(Shown(info, COptEvInfo::IDC_FEATURES));
    EXPECT_FALSE(Shown(info, COptEvInfo::IDC_SPLIT));
    EXPECT_NE(FromWx(ControlOf<wxStaticText>(info, COptEvInfo::IDC_NOTE).GetLabel()).find("Pace times"),
              std::string::npos);
    sheet->PressOk();
    EXPECT_EQ(MeetEvents[size_t(moguls)].Judges, 8);
    sheet->Destroy();

    sheet = OpenOn(features);
    COptEvInfo& f = *sheet->InfoPage();
    EXPECT_TRUE(Shown(f, COptEvInfo::IDC_FEATURES));
    EXPECT_FALSE(Shown(f, COptEvInfo::JudgeIds[6]));
    // A refused value leaves the sheet usable: 6 brings the message on OK, and the same sheet then
    // accepts 3.
    TypeText(f, COptEvInfo::IDC_FEATURES, "6");
    m_prompter.Expect(0, Answer::Ok);
    sheet->PressOk();
    EXPECT_EQ(m_prompter.Texts().back(), "Enter an integer between 1 and 5.");
    TypeText(f, COptEvInfo::IDC_FEATURES, "3");
    sheet->PressOk();
    EXPECT_EQ(MeetEvents[size_t(features)].Features, 3);
    sheet->Destroy();

    sheet = OpenOn(duals);
    COptEvInfo& d = *sheet->InfoPage();
    EXPECT_TRUE(Shown(d, COptEvInfo::IDC_RUNOFFBOX));
    EXPECT_FALSE(Shown(d, COptEvInfo::IDC_RUNRULEBOX));
    EXPECT_TRUE(ControlOf<wxRadioButton>(d, COptEvInfo::RunoffFIds[1]).GetValue()) << "6 shows as 4th place";
    // The page asks before it changes a duals panel. The answer No puts the selection back from 4
    // judges to 5.
    m_prompter.Expect(0, Answer::No);
    ClickRadio(d, COptEvInfo::JudgeIds[2]);     // 4 judges, refused
    EXPECT_TRUE(ControlOf<wxRadioButton>(d, COptEvInfo::JudgeIds[3]).GetValue()) << "back to 5";
    sheet->PressOk();
    EXPECT_EQ(MeetEvents[size_t(duals)].Judges, 5);
    // The 6 set above was shown as 4th place, so OK writes 4 although nobody touched the runoff
    // buttons.
    EXPECT_EQ(MeetEvents[size_t(duals)].RunoffF, 4);
    sheet->Destroy();
}

TEST_F(COptEvInfoTest, SplitLabelsAndTheQualifierCheck)
{
    const int hp = AddTestEvent(KindHalfpipe, 4);
    MeetEvents[size_t(hp)].SubKind = SubOther;
    COptEvSheet* sheet = OpenOn(hp);
    COptEvInfo& info = *sheet->InfoPage();
    EXPECT_EQ(FromWx(ControlOf<wxStaticText>(info, COptEvInfo::SplitLabelIds[2]).GetLabel()), "");
    ClickCheck(info, COptEvInfo::IDC_SPLIT, true);
    EXPECT_EQ(FromWx(ControlOf<wxStaticText>(info, COptEvInfo::SplitLabelIds[2]).GetLabel()), "(3+1)");

    m_prompter.Expect(335, Answer::Ok);
    // Row 0 means no qualifier and event i stands in row i + 1, so this picks the event itself.
    // The page objects and falls back to row 0.
    ChooseRow(info, COptEvInfo::IDC_QUALIFIER, hp + 1);
    EXPECT_EQ(ControlOf<wxChoice>(info, COptEvInfo::IDC_QUALIFIER).GetSelection(), 0);
    // This message comes up on OK but does not stop it: the split is still stored.
    m_prompter.Expect(330, Answer::Ok);
    sheet->PressOk();
    EXPECT_TRUE(MeetEvents[size_t(hp)].SplitEvent);
    sheet->Destroy();
}
