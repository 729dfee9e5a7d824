// Select Combined as it shows on the screen, in English and French, with
// one column of events and with two: every event's box and letter inside
// its frame, nothing cut at the window's edge.

#include "reports/ui/PrintDlg.h"

#include "app/Startup.h"
#include "meet/Quorvia.h"
#include "platform/ResourceLibrary.h"
#include "reports/PrintDialogModel.h"
#include "scoring/Combined.h"
#include "support/MeetFixture.h"
#include "support/ui/UiTesting.h"
#include "support/ui/UserSteps.h"
#include "support/ui/WholeWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class SelectCombinedTest : public MeetFixture {
protected:
    SelectCombinedTest() { EnsureWxApp(); }
    ~SelectCombinedTest() override
    {
        CombineByGroupLetters = false;
        ReleaseFrenchLibrary();
        UiLanguage = 0;
    }

    static void AddEvents(int count)
    {
        const int kinds[] = {KindAerials, KindMoguls, KindDuals, KindHalfpipe};
        for (int i = EventCount; i < count; ++i) {
            const int e = AddTestEvent(kinds[i % 4]);
            MeetEvents[size_t(e)].Title = "Ladies' Moguls Qualification " + std::to_string(i + 1);
        }
    }

    static void ExpectWholeInBothLanguages(const std::string& what)
    {
        for (int language : {0, 1}) {
            SCOPED_TRACE(language ? "French" : "English");
            if (language == 1) {
                ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
            }
            UiLanguage = language;
            CCombinedModel model;
            model.Open();
            auto* dlg = new CCombDlg(nullptr, model);
            dlg->Show();
            ASSERT_TRUE(WaitUntil([&] { return dlg->IsShownOnScreen(); }));
            EXPECT_EQ(CutParts(*dlg), "") << what;
            dlg->Destroy();
            Settle();
        }
        ReleaseFrenchLibrary();
        UiLanguage = 0;
    }
};

// The letters' boxes were laid out narrower than GTK draws a text box and
// spilled over the right edge of the Events frame, cut there.
TEST_F(SelectCombinedTest, EveryEventAndLetterShowsWholeInOneColumnAndInTwo)
{
    ASSERT_TRUE(WindowManagerRunning());
    AddEvents(2);
    ExpectWholeInBothLanguages("two events");
    AddEvents(12);
    ExpectWholeInBothLanguages("twelve events");
}

// From the keyboard alone: Tab walks each event's box and letter, then the
// rest in order and round again; a letter typed in each box and Enter is
// OK; Esc takes nothing.
TEST_F(SelectCombinedTest, WalkedWithTheKeyboard)
{
    ASSERT_TRUE(WindowManagerRunning());
    AddEvents(2);
    auto run = [](const std::function<void(CCombDlg&)>& keys) {
        CCombinedModel model;
        model.Open();
        CCombDlg dlg(nullptr, model);
        WhenModal<CCombDlg>([&](CCombDlg& d) {
            EXPECT_TRUE(WaitActive(&d)) << "opened without the keyboard";
            keys(d);
            if (!WaitUntil([&] { return !d.IsModal(); })) {
                ADD_FAILURE() << "the keys left the dialog open";
                d.EndModal(wxID_CANCEL);
            }
        });
        return dlg.ShowModal();
    };
    std::vector<int> round;
    EXPECT_EQ(run([&](CCombDlg&) {
                  for (int i = 0; i < 12 && FocusedId() != CCombDlg::IDC_INCLUDE; ++i)
                      Tab();
                  round.push_back(FocusedId());
                  for (int i = 0; i < 12; ++i) {
                      Tab();
                      round.push_back(FocusedId());
                      if (round.back() == round.front())
                          break;
                  }
                  for (int i = 0; i < 12 && FocusedId() != CCombDlg::LetterIds[0]; ++i)
                      Tab();
                  Type("g");
                  Tab();
                  Tab();
                  EXPECT_EQ(FocusedId(), CCombDlg::LetterIds[1]);
                  Type("g");
                  Enter();
              }),
              wxID_OK);
    EXPECT_EQ(round, (std::vector<int>{CCombDlg::IDC_INCLUDE, CCombDlg::LetterIds[0], CCombDlg::IDC_INCLUDE + 1,
                                       CCombDlg::LetterIds[1], CCombDlg::IDC_NONCOMBINED, CCombDlg::IDC_STANDARD,
                                       CCombDlg::IDC_NOGROUPS, wxID_OK, wxID_CANCEL, CCombDlg::IDC_INCLUDE}));
    EXPECT_EQ(MeetEvents[0].CombinedGroup, 'g');
    EXPECT_EQ(MeetEvents[1].CombinedGroup, 'g');
    EXPECT_TRUE(CombineByGroupLetters);

    EXPECT_EQ(run([](CCombDlg&) {
                  for (int i = 0; i < 12 && FocusedId() != CCombDlg::IDC_INCLUDE; ++i)
                      Tab();
                  Press(WXK_SPACE);
                  Escape();
              }),
              wxID_CANCEL);
    EXPECT_TRUE(MeetEvents[0].InCombined) << "Esc takes nothing";
}

} // namespace
