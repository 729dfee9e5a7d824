// An aerial code the check refuses, typed into the score entry from the
// keyboard: the message shows once, the focus goes back to the code, and OK
// keeps the dialog open with what was typed and stores nothing.

#include "scoring/ui/ScoreEnter.h"

#include "scoring/DualBracket.h"
#include "scoring/JudgePanel.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/ScoreEntryModel.h"
#include "support/MeetFixture.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/textctrl.h>

namespace {

class AerialCodeUiTest : public MeetFixture {
protected:
    AerialCodeUiTest()
    {
        EnsureWxApp();
        ResetScoreEntryState();
        DecimalHintPending = false;
        SingleJumpHintPending = false;
        FillPlacePointsTable();
        m_event = AddTestEvent(KindAerials, 3);
        SetCurrentEvent(m_event, "test", __LINE__);
        SetJudgePanel();
        CurrentRun = 0;
        m_skier = &AddTestEntrant("ROY,Ben", 102, 'M');
        RegisterTestEntrant(*m_skier, m_event);
        m_previous = InstalledScoreEntryView();
        InstallScoreEntryDialogs();
    }
    ~AerialCodeUiTest() override
    {
        InstallScoreEntryView(m_previous);
        ResetScoreEntryState();
    }

    static wxTextCtrl& Field(wxWindow& dlg, int id) { return *dynamic_cast<wxTextCtrl*>(dlg.FindWindow(id)); }

    size_t RefusalsShown() const
    {
        size_t n = 0;
        for (const std::string& t : m_prompter.Texts())
            n += t.find("qqq") != std::string::npos;
        return n;
    }

    int m_event = 0;
    Entrant* m_skier = nullptr;
    IScoreEntryView* m_previous = nullptr;
};

TEST_F(AerialCodeUiTest, LeavingARefusedCodeShowsOneMessageAndComesBack)
{
    m_prompter.AnswerOthers(Answer::Ok);
    bool ran = false;
    WhenModal<CScoreEnter>([&](CScoreEnter& dlg) {
        ran = true;
        ASSERT_TRUE(WaitActive(&dlg));
        ClickOn(Field(dlg, IDC_SE_TIME));
        Type("qqq");
        Tab();
        Settle(200);
        EXPECT_EQ(RefusalsShown(), 1u) << ::testing::PrintToString(m_prompter.Texts());
        EXPECT_EQ(FocusedId(), IDC_SE_TIME) << "the focus goes back to the refused code";
        EXPECT_EQ(Field(dlg, IDC_SE_TIME).GetValue(), "qqq");
        Escape();
    });
    EXPECT_EQ(EnterEntrantScores(0, 0), 0);
    EXPECT_TRUE(ran);
}

// The marks typed before the refused code stay as typed: the third judge's
// box used to show -1.0 instead of the 9.0 typed there, as the keys landed
// in a box that held the unmarked judge's -1.0.
TEST_F(AerialCodeUiTest, OkWithARefusedCodeStoresNothingAndStaysOpen)
{
    m_prompter.AnswerOthers(Answer::Ok);
    bool ran = false;
    WhenModal<CScoreEnter>([&](CScoreEnter& dlg) {
        ran = true;
        ASSERT_TRUE(WaitActive(&dlg));
        ClickOn(Field(dlg, IDC_SE_JUDGE1));
        Type("9.0");
        Tab();
        Type("9.0");
        Tab();
        Type("9.0");
        ClickOn(Field(dlg, IDC_SE_TIME));
        Type("qqq");
        ClickOn(*dlg.FindWindow(wxID_OK));
        Settle(200);
        EXPECT_TRUE(dlg.IsModal()) << "a refused code keeps the dialog open";
        EXPECT_EQ(RefusalsShown(), 1u) << ::testing::PrintToString(m_prompter.Texts());
        EXPECT_EQ(FocusedId(), IDC_SE_TIME);
        EXPECT_EQ(Field(dlg, IDC_SE_TIME).GetValue(), "qqq") << "what was typed stays";
        EXPECT_EQ(Field(dlg, ScoreEntryJudgeEdits[2]).GetValue(), "9.0");
        Escape();
    });
    EXPECT_EQ(EnterEntrantScores(0, 0), 0);
    EXPECT_TRUE(ran);
    const RunScore* run = m_skier->Scores[size_t(m_event * kRunsPerEvent)].get();
    if (run) {
        EXPECT_EQ(run->JumpCodes, "");
        EXPECT_LT(run->Total, 0.01);
    }
}

} // namespace
