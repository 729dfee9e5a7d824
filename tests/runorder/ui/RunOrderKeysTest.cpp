// The run-order wizard from the keyboard alone, opened from the run-order
// dialog with its key: each page comes up with the keyboard on the field
// the page asks for, or on Next where the page only tells, and Enter goes on
// to the next page rather than opening a drop-down list.

#include "runorder/ui/RunOrderDlg.h"
#include "runorder/ui/RunSheet.h"

#include "runorder/RunOrderSettings.h"
#include "runorder/RunOrderTesting.h"
#include "setup/ui/RegisterUiTesting.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/radiobut.h>

namespace {

class RunOrderKeysTest : public RunOrderFixture {
protected:
    RunOrderKeysTest()
    {
        EnsureWxApp();
        ResetWizardPageFlags();
        AddTestEvent(KindMoguls);
        Add("ALDER,Anna", 11, "FA");
        Add("BRUNE,Ben", 21, "MA");
        Add("CORLISS,Cara", 12, "FB");
        Select(0, 0);
    }
    ~RunOrderKeysTest() override { ResetWizardPageFlags(); }

    static int PageOf(CRunSheet& sheet)
    {
        auto* page = dynamic_cast<CRunPage*>(sheet.GetCurrentPage());
        return page ? page->Flag : -1;
    }
};

TEST_F(RunOrderKeysTest, EnterGoesOnFromPageToPageAndNeverOpensAList)
{
    struct Step {
        int page;      // the page shown
        int focus;     // the control that has the keyboard when it shows
    };
    // The intro page only tells: Next has the keyboard. The event and type
    // pages begin at their first question, a drop-down list, where Enter
    // still means Next.
    const Step kSteps[] = {
        {PageIntro, wxID_FORWARD},
        {PageEvent, 1518},
        {PageType, 1524},
    };
    std::vector<int> pages, focus;
    WhenModal<CRunOrder>([&](CRunOrder& dialog) {
        EXPECT_TRUE(WaitActive(&dialog));
        // Found by a timer: the wizard runs inside the key press that opens it.
        WhenOpen<CRunSheet>([&](CRunSheet& sheet) {
            EXPECT_TRUE(WaitActive(&sheet)) << "the wizard opened without the keyboard";
            for (const Step& step : kSteps) {
                WaitUntil([&] { return PageOf(sheet) == step.page; });
                pages.push_back(PageOf(sheet));
                focus.push_back(FocusedId());
                Enter();
            }
            WaitUntil([&] { return PageOf(sheet) != PageType; });
            pages.push_back(PageOf(sheet));
            Escape();
            WaitUntil([&] { return !sheet.IsModal(); });
            if (sheet.IsModal())
                sheet.EndModal(wxID_CANCEL);
        });
        Press('w', wxMOD_ALT);
        WaitUntil([&] { return ActiveTopLevel() == &dialog; });
        Escape();
        WaitUntil([&] { return !dialog.IsModal(); });
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    });
    CRunOrder dialog(nullptr);
    dialog.ShowModal();
    EXPECT_EQ(pages, (std::vector<int>{PageIntro, PageEvent, PageType, PageRandom}))
        << "Enter on a drop-down list opened the list instead of going on";
    std::vector<int> expected;
    for (const Step& step : kSteps)
        expected.push_back(step.focus);
    EXPECT_EQ(focus, expected) << "the keyboard where each page begins";
}

// The dual random page shows the event's own runoff depths, each sex's
// choice stands alone, and they reach the event only with Finish: the
// women's and men's radios shared one group, so the page showed women "0"
// for an event set to 8 and 8, choosing the women's 8 cleared the men's,
// and a Next then Cancel saved no runoff for either sex.
TEST_F(RunOrderKeysTest, DualRunoffsShowTheEventsOwnAndChangeOnlyWithFinish)
{
    ASSERT_TRUE(WindowManagerRunning());
    ClearMeet();
    ResetWizardPageFlags();
    const int duals = AddTestEvent(KindDuals);
    const int source = AddTestEvent(KindMoguls);
    // Five women and eight men: runoffs to 4 and to 8 both stand.
    for (int i = 0; i < 13; ++i) {
        const bool woman = i < 5;
        Entrant& e = Add(std::string(woman ? "WOMAN" : "MAN") + "," + char('A' + i), 10 + i, woman ? "FA" : "MA", duals);
        RegisterTestEntrant(e, source);
        e.EventResult[size_t(source)] = 50 + i;
        e.ScoreAt(source, 0)->Total = 60 + i;
    }
    MeetEvents[size_t(duals)].RunoffF = MeetEvents[size_t(duals)].RunoffM = 8;
    Select(duals, 0);
    m_prompter.AnswerOthers(Answer::Ok);
    const int women[3] = {2150, 1993, 1994};
    const int men[3] = {2151, 2152, 2153};
    auto checked = [](wxWindow& page, const int (&ids)[3]) {
        for (int r = 0; r < 3; ++r)
            if (auto* radio = dynamic_cast<wxRadioButton*>(page.FindWindow(ids[r])); radio && radio->GetValue())
                return r;
        return -1;
    };
    struct Shown {
        int women = -1, men = -1;           // as the page opens
        int womenAfter = -1, menAfter = -1; // after the women's 4 is clicked
    };
    // Through the wizard with Enter to the dual random page, the women's
    // runoff to 4 clicked, Enter to the last page, then Esc or Enter there.
    auto walk = [&](bool finish) {
        Shown shown;
        WhenModal<CRunOrder>([&](CRunOrder& dialog) {
            EXPECT_TRUE(WaitActive(&dialog));
            WhenOpen<CRunSheet>([&](CRunSheet& sheet) {
                EXPECT_TRUE(WaitActive(&sheet));
                for (int step = 0; step < 8 && PageOf(sheet) != PageDualRandom; ++step) {
                    const int before = PageOf(sheet);
                    Enter();
                    WaitUntil([&] { return PageOf(sheet) != before; });
                }
                ASSERT_EQ(PageOf(sheet), PageDualRandom);
                wxWindow& page = *sheet.GetCurrentPage();
                shown.women = checked(page, women);
                shown.men = checked(page, men);
                ClickOn(*page.FindWindow(women[1]));
                WaitUntil([&] { return checked(page, women) == 1; });
                shown.womenAfter = checked(page, women);
                shown.menAfter = checked(page, men);
                Enter();
                WaitUntil([&] { return PageOf(sheet) == PageFinish; });
                EXPECT_EQ(PageOf(sheet), PageFinish);
                if (finish)
                    Enter();
                else
                    Escape();
                WaitUntil([&] { return !sheet.IsModal(); });
                if (sheet.IsModal())
                    sheet.EndModal(wxID_CANCEL);
            });
            Press('w', wxMOD_ALT);
            WaitUntil([&] { return ActiveTopLevel() == &dialog; });
            Escape();
            WaitUntil([&] { return !dialog.IsModal(); });
            if (dialog.IsModal())
                dialog.EndModal(wxID_CANCEL);
        });
        CRunOrder dialog(nullptr);
        dialog.ShowModal();
        return shown;
    };

    const Shown cancelled = walk(false);
    EXPECT_EQ(cancelled.women, 2) << "the event's women's runoff to 8";
    EXPECT_EQ(cancelled.men, 2) << "the event's men's runoff to 8";
    EXPECT_EQ(cancelled.womenAfter, 1);
    EXPECT_EQ(cancelled.menAfter, 2) << "the women's choice left the men's alone";
    EXPECT_EQ(MeetEvents[size_t(duals)].RunoffF, 8) << "Cancel changed nothing";
    EXPECT_EQ(MeetEvents[size_t(duals)].RunoffM, 8) << "Cancel changed nothing";

    const Shown finished = walk(true);
    EXPECT_EQ(finished.women, 2);
    EXPECT_EQ(finished.men, 2);
    EXPECT_EQ(MeetEvents[size_t(duals)].RunoffF, 4) << "Finish took the women's runoff";
    EXPECT_EQ(MeetEvents[size_t(duals)].RunoffM, 8);
}

} // namespace
