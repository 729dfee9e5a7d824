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

} // namespace
