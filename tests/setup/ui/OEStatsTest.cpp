// COEStats on screen: labels by kind, the moguls pace preview as the course
// length is left, the override switches and "Calculate".

#include "setup/ui/OEStats.h"

#include "setup/CourseStatsModel.h"
#include "setup/ui/EventSheetUiTesting.h"

#include <gtest/gtest.h>

#include <wx/stattext.h>

namespace {

// Checks that the Stats page of the event sheet fits the kind of event, and that paces move
// correctly between the page and the event. A test prepares its event first, then OpenOn makes it
// current and builds the sheet, whose page is used until Destroy. What is typed reaches MeetEvents
// on PressOk, but "Calculate" marks the document changed at once.
class COEStatsTest : public EventSheetUiFixture {
protected:
    // The sheet on the Stats page of the event, shown without its own loop.
    static COptEvSheet* OpenOn(int e)
    {
        SetCurrentEvent(e, "test", __LINE__);
        auto* sheet = new COptEvSheet(ToWx(MeetEvents[size_t(e)].Title), nullptr, COptEvSheet::PageStats);
        // ShowModal would initialise the dialog, but it would also hold the test in its loop, so
        // the init event is sent by hand. The caller must Destroy the sheet returned.
        sheet->InitDialog();
        return sheet;
    }
    static std::string Label(wxWindow& page, int id)
    {
        return FromWx(ControlOf<wxStaticText>(page, id).GetLabel());
    }
};

} // namespace

TEST_F(COEStatsTest, LabelsFollowTheKind)
{
    const int halfpipe = AddTestEvent(KindHalfpipe);
    COptEvSheet* sheet = OpenOn(halfpipe);
    COEStats& page = *sheet->StatsPage();
    EXPECT_EQ(Label(page, COEStats::IDC_FIRSTLABEL + 4), "Wall Height (m)");
    EXPECT_TRUE(Shown(page, COEStats::IDC_FIRSTSPEC + 4));
    EXPECT_FALSE(Shown(page, COEStats::IDC_FIRSTSPEC + 5));
    EXPECT_FALSE(Shown(page, COEStats::IDC_PACEBOX)) << "paces are for moguls";
    // Field offset 4 and SiteValues[4] belong together, and the value is kept as the text typed.
    TypeText(page, COEStats::IDC_FIRSTSPEC + 4, "6.7");
    sheet->PressOk();
    EXPECT_EQ(sheet->GetReturnCode(), wxID_OK);
    EXPECT_EQ(MeetEvents[size_t(halfpipe)].SiteValues[4], "6.7");
    sheet->Destroy();
}

TEST_F(COEStatsTest, PacePreviewOverrideAndCalculate)
{
    const int e = AddTestEvent(KindMoguls, 5);
    MeetEvent& ev = MeetEvents[size_t(e)];
    ev.SplitEvent = true;
    ev.PaceFemale = ev.PaceMale = 25;
    const double times[] = {25.31, 26.00, 27.12};
    for (int i = 0; i < 3; ++i) {
        Entrant& who = AddTestEntrant("SKIER,No" + std::to_string(i), 10 + i, 'M');
        RegisterTestEntrant(who, e);
        RunScore& rs = *who.ScoreAt(e, 0);
        // The marks fall as the times rise, 6.7, 6.5 and 6.3, so marks and times put the three
        // skiers in the same order.
        rs.JudgeValues[0] = rs.JudgeValues[1] = rs.JudgeValues[2] = 6.7 - i * 0.2;
        rs.TimeOrJump = times[i];
    }
    // A marker set before the page opens, so the "~" found below must have been written by the
    // page.
    PendingDiyTextM = "x";
    COptEvSheet* sheet = OpenOn(e);
    COEStats& page = *sheet->StatsPage();
    EXPECT_TRUE(Shown(page, COEStats::IDC_PACEBOX));
    EXPECT_EQ(TextOf(page, COEStats::IDC_PACEF), "25.00");
    EXPECT_FALSE(ControlOf<wxTextCtrl>(page, COEStats::IDC_PACEF).IsEnabled()) << "automatic pace";
    EXPECT_EQ(PendingDiyTextM, "~") << "an automatic side removes its pace statistic";

    TypeText(page, COEStats::IDC_FIRSTSPEC + 1, "235");
    // Leaving the length field recomputes the automatic pace: with 235 the women's box goes from
    // 25.00 to 28.65.
    page.LeaveCourseLength();
    EXPECT_EQ(TextOf(page, COEStats::IDC_PACEF), "28.65");
    EXPECT_EQ(ev.PaceFemale, 25) << "only shown until OK";

    // The message is expected under number 0, so its wording is checked afterwards through
    // Texts().
    m_prompter.Expect(0, Answer::Ok);
    PressButton(page, COEStats::IDC_CALCM);
    EXPECT_EQ(m_prompter.Texts().back(), "Turn on 'Override'");

    ClickCheck(page, COEStats::IDC_OVERRIDEM, true);
    EXPECT_TRUE(ControlOf<wxTextCtrl>(page, COEStats::IDC_PACEM).IsEnabled());
    m_prompter.Expect(0, Answer::Ok);
    PressButton(page, COEStats::IDC_CALCM);
    // 25.31 + 26.00 + 27.12 is 78.43, and a third of that is 26.143, shown as 26.14. After OK the
    // event holds the rounded 26.14 too.
    EXPECT_EQ(TextOf(page, COEStats::IDC_PACEM), "26.14");
    EXPECT_EQ(PendingDiyTextM, "( 25.31 + 26.00 + 27.12) / 3 = 26.14");
    EXPECT_TRUE(m_doc.IsModified()) << "the calculated pace is written at once";

    sheet->PressOk();
    EXPECT_DOUBLE_EQ(ev.PaceMale, 26.14);
    EXPECT_DOUBLE_EQ(ev.PaceFemale, 28.65);
    EXPECT_FALSE(ev.PaceAutoM);
    EXPECT_EQ(ev.SiteValues[1], "235");
    sheet->Destroy();
}
