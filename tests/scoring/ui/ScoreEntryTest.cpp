// The score entry windows on screen: marks typed into the real dialogs for
// every event kind, fields checked as they are left, OK storing the run
// score and the event result; the whole round trip from the score list with
// the meet marked modified; the modal windows with Enter moving field to
// field; the dual-moguls window with its fill-in.

#include "scoring/ui/ScoreDuals.h"
#include "scoring/ui/ScoreEnter.h"

#include "app/Startup.h"
#include "platform/ResourceLibrary.h"
#include "platform/ui/TextWx.h"
#include "scoring/DualBracket.h"
#include "scoring/JudgePanel.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/ScoreListModel.h"
#include "scoring/ui/FactDlg.h"
#include "scoring/ui/Manual.h"
#include "support/MeetFixture.h"
#include "support/ui/UiTesting.h"
#include "support/ui/UserSteps.h"

#include <gmock/gmock.h>

#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

wxTextCtrl& Edit(wxWindow& dlg, int id)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(id));
    if (!edit)
        throw std::runtime_error("no edit " + std::to_string(id));
    return *edit;
}

std::string TextOf(wxWindow& dlg, int id)
{
    wxWindow* w = dlg.FindWindow(id);
    if (!w)
        throw std::runtime_error("no control " + std::to_string(id));
    if (auto* edit = dynamic_cast<wxTextCtrl*>(w))
        return FromWx(edit->GetValue());
    return FromWx(w->GetLabel());
}

// Types into a field of the score entry and leaves it.
void TypeInto(CScoreEnter& dlg, int id, const std::string& text)
{
    Edit(dlg, id).SetValue(ToWx(text));
    dlg.LeaveField(id);
}

void TypeInto(CScoreDuals& dlg, int id, const std::string& text)
{
    Edit(dlg, id).SetValue(ToWx(text));
    dlg.LeaveField(id);
}

void Click(wxWindow& dlg, int id)
{
    auto* radio = dynamic_cast<wxRadioButton*>(dlg.FindWindow(id));
    if (!radio)
        throw std::runtime_error("no radio button " + std::to_string(id));
    radio->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, id);
    click.SetEventObject(radio);
    click.SetInt(1);
    radio->ProcessWindowEvent(click);
}

// The real windows, built on the model the entry point gives and driven by
// the scripted operator without a modal loop of their own.
class CDrivenEntryView final : public IScoreEntryView {
public:
    std::function<void(CScoreEnter&)> Operator;
    bool Run(CScoreEntryModel& model) override
    {
        auto* dlg = new CScoreEnter(nullptr, model);
        Operator(*dlg);
        const bool ok = dlg->GetReturnCode() == wxID_OK;
        // Never shown: deleted at once, before the model it refers to goes.
        delete dlg;
        return ok;
    }
};

class CDrivenDualView final : public IDualEntryView {
public:
    std::function<void(CScoreDuals&)> Operator;
    bool Run(CDualEntryModel& model) override
    {
        auto* dlg = new CScoreDuals(nullptr, model);
        Operator(*dlg);
        const bool ok = dlg->GetReturnCode() == wxID_OK;
        // Never shown: deleted at once, before the model it refers to goes.
        delete dlg;
        return ok;
    }
};

// The open modal dialog of that class; any other modal dialog found is ended,
// so that a test that goes wrong never hangs in a modal loop.
template <class D>
D* OpenModal()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<D*>(w); d && d->IsModal())
            return d;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal())
            d->EndModal(wxID_CANCEL);
    return nullptr;
}

// Runs the operator's steps inside the modal loop of the dialog, then makes
// sure the dialog ends.
template <class D>
void WhenShown(std::function<void(D&)> steps)
{
    wxTheApp->CallAfter([steps] {
        D* d = OpenModal<D>();
        if (!d) {
            ADD_FAILURE() << "no modal dialog";
            return;
        }
        steps(*d);
        if (d->IsModal())
            d->EndModal(wxID_CANCEL);
    });
}

class ScoreEntryUiTest : public MeetFixture {
protected:
    ScoreEntryUiTest() : m_useEntry(m_entry), m_useDuals(m_duals)
    {
        EnsureWxApp();
        ResetScoreEntryState();
        DecimalHintPending = false;
        SingleJumpHintPending = false;
        FillPlacePointsTable();
        ClearDualFinalists();
    }
    ~ScoreEntryUiTest() override { ResetScoreEntryState(); }

    int Event(int kind, int judges, bool split = false)
    {
        const int e = AddTestEvent(kind, judges);
        MeetEvent& ev = MeetEvents[size_t(e)];
        ev.SplitEvent = split;
        ev.PaceFemale = ev.PaceMale = 25;
        ev.Features = kind == KindFeatures ? 2 : 1;
        SetCurrentEvent(e, "test", __LINE__);
        SetJudgePanel();
        CurrentRun = 0;
        return e;
    }
    static Entrant& Skier(const std::string& name, int bib, char sex)
    {
        Entrant& s = AddTestEntrant(name, bib, sex);
        RegisterTestEntrant(s, CurrentEvent);
        return s;
    }

    CDrivenEntryView m_entry;
    CDrivenDualView m_duals;
    CScopedScoreEntryView m_useEntry;
    CScopedDualEntryView m_useDuals;
};

TEST_F(ScoreEntryUiTest, MarksOfEveryKindAreStoredAndComputed)
{
    struct Case {
        int kind;
        int judges;
        bool split;
        const char* code;               // aerials code or moguls time; "" none
        std::vector<std::string> marks; // by slot
        double total;                   // -2: above 0, not pinned
        const char* why;
    } const cases[] = {
        {KindAerials, 3, false, "b l f", {"7.0", "75", "8.0"}, 65.25, "code cleaned, implied point"},
        {KindAcroSki, 3, false, "", {"4.0", "4.5", "5.0"}, 13.5, "acro"},
        {KindMoguls, 7, true, "27.5", {"3.5-0.5", "3.5-0.3", "3.5-0.2", "3.5-0.1", "3.6-0.1"}, -2,
         "moguls turns marks less deductions, no air scores"},
        {KindBigAir, 3, false, "", {"8.0", "8.5", "9.0"}, 8.5, "big air"},
        {KindHalfpipe, 3, false, "", {"80", "85", "90"}, 85, "halfpipe, whole marks"},
        {KindFeatures, 3, false, "", {"56/21", "60/20", "50/30"}, 39.5, "features, two per judge"},
        {KindTraining, 3, false, "", {"5.0", "6.0", "7.0"}, -1, "training is not scored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        const int e = Event(c.kind, c.judges, c.split);
        Entrant& who = Skier("ALPHA,Ann", 7, 'M');
        m_entry.Operator = [&c](CScoreEnter& dlg) {
            EXPECT_EQ(TextOf(dlg, IDC_SE_BIB), "Bib: 7");
            EXPECT_EQ(TextOf(dlg, IDC_SE_NAME), "(ALPHA,Ann)");
            if (*c.code)
                TypeInto(dlg, IDC_SE_TIME, c.code);
            for (size_t s = 0; s < c.marks.size(); ++s) {
                EXPECT_TRUE(dlg.FindWindow(ScoreEntryJudgeEdits[s])->IsShown());
                TypeInto(dlg, ScoreEntryJudgeEdits[s], c.marks[s]);
            }
            EXPECT_FALSE(dlg.FindWindow(ScoreEntryJudgeEdits[c.marks.size()])->IsShown())
                << "edits of judges the panel lacks are hidden";
            PressButton(dlg, wxID_OK);
        };
        ASSERT_EQ(EnterEntrantScores(0, 0), 1);
        const RunScore& run = *who.ScoreAt(e, 0);
        if (c.total == -2) {
            EXPECT_GT(run.Total, 0);
        } else {
            EXPECT_DOUBLE_EQ(run.Total, c.total);
        }
        if (run.Total > 0) {
            EXPECT_DOUBLE_EQ(who.EventResult[size_t(e)], run.Total);
        }
        if (c.kind == KindAerials) {
            EXPECT_EQ(run.JumpCodes, "bLF");
        }
        if (c.kind == KindMoguls) {
            EXPECT_DOUBLE_EQ(run.TimeOrJump, 27.5);
        }
        EXPECT_THAT(m_prompter.Shown(), IsEmpty());
    }
}

TEST_F(ScoreEntryUiTest, MogulsWithAirJudgesShowDdAndPoints)
{
    const int e = Event(KindMoguls, 7, true);   // 5 turns judges, 2 air judges
    Entrant& who = Skier("BRAVO,Bo", 9, 'M');
    m_entry.Operator = [](CScoreEnter& dlg) {
        EXPECT_TRUE(dlg.FindWindow(IDC_SE_AIR1)->IsShown());
        EXPECT_FALSE(dlg.FindWindow(IDC_SE_JUDGE6)->IsShown());
        EXPECT_EQ(TextOf(dlg, IDC_SE_TIME_LABEL), "Time:");
        TypeInto(dlg, IDC_SE_TIME, "1:05.5");
        EXPECT_EQ(TextOf(dlg, IDC_SE_TIME), "1:05.50");
        TypeInto(dlg, IDC_SE_JUMPS, "bF,3oG");
        EXPECT_EQ(TextOf(dlg, IDC_SE_JUMPS), "bF/3oG");
        EXPECT_EQ(TextOf(dlg, IDC_SE_MOG_DD), "DD = 0.880 / 0.800");
        for (int s = 0; s < 5; ++s)
            TypeInto(dlg, ScoreEntryJudgeEdits[s], "3.5-0.5");
        TypeInto(dlg, IDC_SE_AIR1, "7.5/80");
        TypeInto(dlg, IDC_SE_AIR2, "65/70");
        EXPECT_EQ(TextOf(dlg, IDC_SE_AIR1), "75/80");
        EXPECT_EQ(TextOf(dlg, IDC_SE_MOG_PTS), "Points = 6.160 / 6.000");
        PressButton(dlg, wxID_OK);
    };
    m_prompter.Expect(0, Answer::Ok);      // the point of 7.5 is not needed
    ASSERT_EQ(EnterEntrantScores(0, 0), 1);
    const RunScore& run = *who.ScoreAt(e, 0);
    EXPECT_DOUBLE_EQ(run.TimeOrJump, 65.5);
    EXPECT_EQ(run.Air[0].Score1, 75);
    EXPECT_EQ(run.Air[1].Dd2, 800);
    EXPECT_GT(run.Total, 0);
    EXPECT_DOUBLE_EQ(who.EventResult[size_t(e)], run.Total);
}

TEST_F(ScoreEntryUiTest, RefusedMarkKeepsTheDialogOnItsJudge)
{
    const int e = Event(KindAerials, 5, true);      // 3 + 2
    Entrant& who = Skier("CHARLIE,Cy", 3, 'F');
    int shown = 0;
    m_entry.Operator = [&shown](CScoreEnter& dlg) {
        ++shown;
        if (shown == 1) {
            EXPECT_EQ(TextOf(dlg, 1607), "J-4");
            TypeInto(dlg, IDC_SE_TIME, "bLF");
            for (int s = 0; s < 3; ++s)
                TypeInto(dlg, ScoreEntryJudgeEdits[s], "6.5");
            TypeInto(dlg, IDC_SE_JUDGE6, "3.4");      // refused: the limit is 3
            TypeInto(dlg, IDC_SE_JUDGE7, "2.5");
            PressButton(dlg, wxID_OK);
            return;
        }
        // Shown again after the refusal on OK, everything as typed.
        EXPECT_EQ(TextOf(dlg, IDC_SE_JUDGE6), "3.4");
        EXPECT_EQ(dlg.Model().FocusControl(), IDC_SE_JUDGE6);
        TypeInto(dlg, IDC_SE_JUDGE6, "2.9");
        PressButton(dlg, wxID_OK);
    };
    m_prompter.Expect(0, Answer::Ok);
    m_prompter.Expect(0, Answer::Ok);
    ASSERT_EQ(EnterEntrantScores(0, 0), 1);
    EXPECT_EQ(shown, 2);
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Judge 4 exceeds  3.00", "Judge 4 exceeds  3.00"));
    EXPECT_THAT(who.ScoreAt(e, 0)->JudgeValues, ElementsAre(6.5, 6.5, 6.5, 2.9, 2.5, 0, 0));
}

TEST_F(ScoreEntryUiTest, CancelAndStatusButtons)
{
    const int e = Event(KindAerials, 3);
    Entrant& who = Skier("DELTA,Di", 4, 'F');
    m_entry.Operator = [](CScoreEnter& dlg) {
        Click(dlg, IDC_SE_DSQ);
        EXPECT_TRUE(dlg.FindWindow(IDC_SE_DSQ_REASON)->IsShown());
        EXPECT_EQ(TextOf(dlg, IDC_SE_DSQ_CAPTION), "DSQ rule number");
        Click(dlg, IDC_SE_DNS);
        EXPECT_FALSE(dlg.FindWindow(IDC_SE_DSQ_REASON)->IsShown());
        // Cancel: the dialog ends without OK.
    };
    EXPECT_EQ(EnterEntrantScores(0, 0), 0);
    EXPECT_EQ(who.ScoreAt(e, 0)->Status, StatusScored);

    m_entry.Operator = [](CScoreEnter& dlg) {
        Click(dlg, IDC_SE_DSQ);
        Edit(dlg, IDC_SE_DSQ_REASON).SetValue("403");
        PressButton(dlg, wxID_OK);
    };
    m_prompter.Expect(0, Answer::Ok);
    ASSERT_EQ(EnterEntrantScores(0, 0), 1);
    EXPECT_EQ(m_prompter.Texts()[0], "You are about to eliminate the skier from the event. OK?");
    EXPECT_DOUBLE_EQ(who.ScoreAt(e, 0)->Total, StatusDisqualified);
    EXPECT_EQ(who.DsqReason[size_t(e)], "403");
    EXPECT_TRUE(who.Ineligible[size_t(e)]);
}

// Each run status, clicked as the operator does, keeps OK, Cancel, Clear and
// Calculator whole and inside the window: the DSQ rule fields pushed them
// out and squashed them to a few pixels, so only Alt+O still worked. For
// the kinds with the tallest and the shortest columns, in both languages.
TEST_F(ScoreEntryUiTest, EveryRunStatusKeepsEveryButtonWhole)
{
    ASSERT_TRUE(WindowManagerRunning());
    IScoreEntryView* driven = InstalledScoreEntryView();
    for (int language : {0, 1}) {
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = language;
        for (int kind : {KindAerials, KindMoguls}) {
            SCOPED_TRACE(std::string(language ? "French" : "English") + ", kind " + std::to_string(kind));
            ClearMeet();
            Event(kind, 5, kind == KindMoguls);
            Skier("DELTA,Di", 4, 'F');
            bool ran = false;
            WhenShown<CScoreEnter>([&](CScoreEnter& dlg) {
                ran = true;
                ASSERT_TRUE(WaitActive(&dlg));
                for (int status : ScoreEntryStatusButtons) {
                    wxWindow* radio = dlg.FindWindow(status);
                    if (!radio || !radio->IsShown())
                        continue;
                    SCOPED_TRACE("status " + FromWx(radio->GetLabel()));
                    ClickOn(*radio);
                    WaitUntil([&] { return static_cast<wxRadioButton*>(radio)->GetValue(); });
                    ASSERT_TRUE(static_cast<wxRadioButton*>(radio)->GetValue()) << "the click chose the status";
                    Settle(100);
                    const wxRect inside(wxPoint(0, 0), dlg.GetClientSize());
                    for (int id : {int(wxID_OK), int(wxID_CANCEL), int(IDC_SE_CLEAR), int(IDC_SE_CALCULATOR),
                                   int(IDC_SE_DSQ_REASON)}) {
                        wxWindow* w = dlg.FindWindow(id);
                        ASSERT_NE(w, nullptr);
                        if (!w->IsShown())
                            continue;
                        // The size it was made with, else the toolkit's least.
                        const wxSize need = w->GetEffectiveMinSize();
                        EXPECT_GE(w->GetSize().x, need.x) << "control " << id << " cut in width";
                        EXPECT_GE(w->GetSize().y, need.y) << "control " << id << " cut in height";
                        EXPECT_TRUE(inside.Contains(w->GetRect()))
                            << "control " << id << " at " << w->GetRect().x << "," << w->GetRect().y << " "
                            << w->GetSize().x << "x" << w->GetSize().y << " outside the window's "
                            << inside.width << "x" << inside.height;
                    }
                }
            });
            InstallScoreEntryDialogs();
            EnterEntrantScores(0, 0);
            InstallScoreEntryView(driven);
            EXPECT_TRUE(ran);
        }
    }
    ReleaseFrenchLibrary();
    UiLanguage = 0;
}

// --- the round trip from the score list -------------------------------------------

class CCountingHost final : public IScoreListHost {
public:
    int Modified = 0;
    void MarkModified() override { ++Modified; }
    bool OpenMeetAdvancedPage() override { return false; }
    bool OpenEventAdvancedPage() override { return false; }
    bool EditEntrant(int, int) override { return false; }
    void FastPrint(int, bool) override {}
    void OpenCalculator() override {}
};

TEST_F(ScoreEntryUiTest, FromTheScoreListToTheStoredRunAndTheModifiedMeet)
{
    CFixedClock today(2027, 2, 14);
    CScopedClock useClock(today);
    const int e = Event(KindAerials, 3);
    MeetEvent& ev = MeetEvents[size_t(e)];
    ev.DateMonth = 2;
    ev.DateDay = 14;
    ev.DateYear = 27;
    Entrant& ann = Skier("ALPHA,Al", 11, 'M');
    Entrant& bea = Skier("BRAVO,Bo", 12, 'M');
    ScoreSortChoice = 1;        // by event result: the list is placed again after an entry

    CCountingHost host;
    CScoreListModel list(host);
    list.Open();
    m_entry.Operator = [](CScoreEnter& dlg) {
        TypeInto(dlg, IDC_SE_TIME, "bLF");
        for (int s = 0; s < 3; ++s)
            TypeInto(dlg, ScoreEntryJudgeEdits[s], "7.0");
        PressButton(dlg, wxID_OK);
    };
    list.FindBib("12", 1);
    list.EnterPressed();
    EXPECT_DOUBLE_EQ(bea.ScoreAt(e, 0)->Total, 60.9);
    EXPECT_GE(host.Modified, 1) << "the meet is marked modified after the entry";
    EXPECT_EQ(list.RowEntrant(0), &bea) << "placed first by the new result";
    EXPECT_TRUE(list.UndoEnabled());

    // Undo puts back the entrant that was scored, not another one.
    const int before = host.Modified;
    m_prompter.Expect(243, Answer::Ok);
    list.Undo();
    EXPECT_DOUBLE_EQ(bea.ScoreAt(e, 0)->Total, -1);
    EXPECT_DOUBLE_EQ(ann.ScoreAt(e, 0)->Total, -1);
    EXPECT_GT(host.Modified, before);
    ScoreSortChoice = 2;
}

// --- the modal windows ----------------------------------------------------------------

TEST_F(ScoreEntryUiTest, ModalEntryWithEnterMovingToTheNextField)
{
    InstallScoreEntryDialogs();
    const int e = Event(KindBigAir, 3);
    Entrant& who = Skier("ECHO,Ed", 5, 'M');
    bool ran = false;
    WhenShown<CScoreEnter>([&](CScoreEnter& dlg) {
        ran = true;
        ASSERT_TRUE(WaitActive(&dlg));
        wxWindow* first = dlg.FindWindow(IDC_SE_JUDGE1);
        first->SetFocus();
        wxYield();
        Edit(dlg, IDC_SE_JUDGE1).ChangeValue("8.0");
        // Enter in a field goes to the next one instead of closing.
        ASSERT_EQ(wxWindow::FindFocus(), first);
        wxKeyEvent enter(wxEVT_CHAR_HOOK);
        enter.m_keyCode = WXK_RETURN;
        enter.SetEventObject(first);
        dlg.ProcessWindowEvent(enter);
        EXPECT_TRUE(dlg.IsModal());
        EXPECT_EQ(wxWindow::FindFocus(), dlg.FindWindow(ScoreEntryJudgeEdits[1]));
        dlg.LeaveField(IDC_SE_JUDGE1);
        TypeInto(dlg, ScoreEntryJudgeEdits[1], "8.5");
        TypeInto(dlg, ScoreEntryJudgeEdits[2], "9.0");
        PressButton(dlg, wxID_OK);
    });
    IScoreEntryView* driven = InstalledScoreEntryView();
    InstallScoreEntryDialogs();
    const int stored = EnterEntrantScores(0, 0);
    InstallScoreEntryView(driven);
    ASSERT_TRUE(ran);
    ASSERT_EQ(stored, 1);
    EXPECT_DOUBLE_EQ(who.ScoreAt(e, 0)->Total, 8.5);
}

TEST_F(ScoreEntryUiTest, ModalDualEntry)
{
    DualJudgeRange = 5;
    const int e = Event(KindDuals, 5);
    Entrant& ann = Skier("ALPHA,Ann", 1, 'F');
    Entrant& bea = Skier("BRAVO,Bea", 2, 'F');
    ann.ScoreAt(e, 0)->Order = 1;
    bea.ScoreAt(e, 0)->Order = 2;
    MeetEvents[size_t(e)].DualRoundsF = 2;
    bool ran = false;
    WhenShown<CScoreDuals>([&](CScoreDuals& dlg) {
        ran = true;
        const int points[5] = {3, 2, 4, 1, 3};
        for (int j = 0; j < 5; ++j)
            TypeInto(dlg, DualPointEdits[0][j], std::to_string(points[j]));
        EXPECT_EQ(TextOf(dlg, DualPointEdits[1][0]), "2");
        EXPECT_EQ(TextOf(dlg, IDC_SD_TOTAL1), "13");
        EXPECT_EQ(TextOf(dlg, IDC_SD_TOTAL2), "12");
        EXPECT_EQ(TextOf(dlg, IDC_SD_SUM), "25");
        EXPECT_FALSE(dlg.FindWindow(DualPointEdits[0][5])->IsShown()) << "judges 6 and 7 are not on the panel";
        Click(dlg, IDC_SD_RED1);
        EXPECT_TRUE(dynamic_cast<wxRadioButton*>(dlg.FindWindow(IDC_SD_BLUE2))->GetValue());
        PressButton(dlg, wxID_OK);
    });
    IDualEntryView* driven = InstalledDualEntryView();
    InstallScoreEntryDialogs();
    const int stored = EnterDualScores(0);
    InstallDualEntryView(driven);
    ASSERT_TRUE(ran);
    ASSERT_EQ(stored, 1);
    EXPECT_DOUBLE_EQ(ann.ScoreAt(e, 0)->Total, 13);
    EXPECT_DOUBLE_EQ(bea.ScoreAt(e, 0)->Total, 12);
    EXPECT_EQ(ann.ScoreAt(e, 0)->Course, 0);
    EXPECT_EQ(bea.ScoreAt(e, 0)->Course, 1);
}

TEST_F(ScoreEntryUiTest, DualPointOutOfRangeIsRefusedAsItIsLeft)
{
    DualJudgeRange = 5;
    const int e = Event(KindDuals, 3);
    Entrant& ann = Skier("ALPHA,Ann", 1, 'F');
    Entrant& bea = Skier("BRAVO,Bea", 2, 'F');
    ann.ScoreAt(e, 0)->Order = 1;
    bea.ScoreAt(e, 0)->Order = 2;
    MeetEvents[size_t(e)].DualRoundsF = 1;
    m_duals.Operator = [this](CScoreDuals& dlg) {
        m_prompter.Expect(255, Answer::Ok);
        TypeInto(dlg, DualPointEdits[0][0], "6");
        EXPECT_EQ(TextOf(dlg, DualPointEdits[1][0]), "-1") << "not filled in";
        TypeInto(dlg, DualPointEdits[0][0], "4");
        TypeInto(dlg, DualPointEdits[0][1], "4");
        TypeInto(dlg, DualPointEdits[0][2], "0");
        PressButton(dlg, wxID_OK);
    };
    ASSERT_EQ(EnterDualScores(0), 1);
    EXPECT_THAT(ann.ScoreAt(e, 0)->JudgeValues, ElementsAre(4, 4, 0, 0, 0, 0, 0));
    EXPECT_THAT(bea.ScoreAt(e, 0)->JudgeValues, ElementsAre(1, 1, 5, 0, 0, 0, 0));
}

// Pictures of the entry windows for a person to look at, in English and
// French, when QV_SCREENSHOT_DIR names a folder.
TEST_F(ScoreEntryUiTest, Screenshots)
{
    const char* folder = std::getenv("QV_SCREENSHOT_DIR");
    if (!folder)
        return;
    const auto shoot = [&](wxWindow& window, const std::string& file) {
        EXPECT_TRUE(Screenshot(window, file)) << file;
    };
    for (int language : {0, 1}) {
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        const std::string suffix = language ? "-fr.png" : "-en.png";
        ClearMeet();
        UiLanguage = language;
        ExplainDD = true;       // as while the entry is open: the jumps' explanations show

        const int moguls = Event(KindMoguls, 7, true);
        Entrant& bo = Skier("BRANDT,Oskar", 214, 'M');
        RunScore& run = *bo.ScoreAt(moguls, 0);
        run.JumpCodes = "bF/3oG";
        run.TimeOrJump = 27.43;
        run.JudgeValues = {3.1, 3.3, 3.2, 3.4, 3.0, 1.0, 1.0};
        run.JudgeTexts = {"3.5-0.4", "", "", "", "", "", ""};
        run.Air[0].Set(75, 880, 80, 800);
        run.Air[1].Set(70, 880, 75, 800);
        CScoreEntryModel mogulsModel;
        ASSERT_TRUE(mogulsModel.Open(0, 0));
        auto* mogulsDlg = new CScoreEnter(nullptr, mogulsModel);
        shoot(*mogulsDlg, "score-entry-moguls" + suffix);
        delete mogulsDlg;     // its checks must not run on the next event

        const int aerials = Event(KindAerials, 5, true);
        Entrant& tilda = Skier("ABERNOOK,Tilda", 101, 'F');
        tilda.ScoreAt(aerials, 0)->JumpCodes = "bLF";
        tilda.ScoreAt(aerials, 0)->JudgeValues = {6.5, 6.8, 6.6, 2.7, 2.8, -1, -1};
        CScoreEntryModel aerialsModel;
        ASSERT_TRUE(aerialsModel.Open(1, 0));
        auto* aerialsDlg = new CScoreEnter(nullptr, aerialsModel);
        Click(*aerialsDlg, IDC_SE_DSQ);
        shoot(*aerialsDlg, "score-entry-aerials" + suffix);
        delete aerialsDlg;     // its checks must not run on the next event

        DualJudgeRange = 5;
        const int duals = Event(KindDuals, 5);
        Entrant& rue = Skier("CALLOWAY,Rue", 215, 'F');
        Entrant& juno = Skier("ELLSWORTH,Juno", 331, 'F');
        rue.ScoreAt(duals, 0)->Order = 1;
        juno.ScoreAt(duals, 0)->Order = 2;
        MeetEvents[size_t(duals)].DualRoundsF = 2;
        CDualEntryModel dualModel;
        ASSERT_TRUE(dualModel.Open(2));
        auto* dualDlg = new CScoreDuals(nullptr, dualModel);
        const int points[5] = {3, 2, 4, 1, 3};
        for (int j = 0; j < 5; ++j)
            TypeInto(*dualDlg, DualPointEdits[0][j], std::to_string(points[j]));
        shoot(*dualDlg, "dual-entry" + suffix);
        delete dualDlg;     // its checks must not run on the next event

        // A moguls run nobody has scored yet, as the list opens it.
        const int unscored = Event(KindMoguls, 5, true);
        Skier("CALLOWAY,Rue", 103, 'F');
        CScoreEntryModel unscoredModel;
        ASSERT_TRUE(unscoredModel.Open(int(EntrantCount) - 1, 0));
        ASSERT_EQ(CurrentEvent, unscored);
        auto* unscoredDlg = new CScoreEnter(nullptr, unscoredModel);
        // The English one is taken from the list, the way a person opens it.
        if (language == 1)
            shoot(*unscoredDlg, "score-entry-unscored" + suffix);
        delete unscoredDlg;

        // The hand times of a moguls run and the factor worked out from
        // runs timed both ways.
        HandTimeFactor = 0.2;
        auto* manual = new CManual(nullptr, [](wxWindow*) { return std::optional<double>(); });
        Edit(*manual, CManual::IDC_HAND1).SetValue("1:20.47");
        Edit(*manual, CManual::IDC_HAND2).SetValue("1:20.23");
        PressButton(*manual, CManual::IDC_NEXT);
        shoot(*manual, "manual-time" + suffix);
        manual->Destroy();
        auto* factor = new CFactDlg(nullptr);
        const char* rows[][3] = {{"50.00", "50.10", "50.20"}, {"61.35", "61.40", "61.70"}, {"48.90", "0", "49.05"}};
        for (int r = 0; r < 3; ++r) {
            Edit(*factor, CFactDlg::IDC_HAND1_FIRST + r).SetValue(rows[r][0]);
            Edit(*factor, CFactDlg::IDC_HAND2_FIRST + r).SetValue(rows[r][1]);
            Edit(*factor, CFactDlg::IDC_AUTO_FIRST + r).SetValue(rows[r][2]);
        }
        PressButton(*factor, CFactDlg::IDC_RECALC);
        shoot(*factor, "manual-factor" + suffix);
        factor->Destroy();
        HandTimeFactor = 0;
        ExplainDD = false;
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
    ReleaseFrenchLibrary();
    UiLanguage = 0;
}

} // namespace
