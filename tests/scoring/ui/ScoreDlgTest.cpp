// The score list, the leader board and the status dialog on screen: a bib
// typed into the find box, the marks typed into the real entry window, the
// row and the places changing, the leader board following, Undo, the meet
// marked modified; the combos, the hidden columns, the board's own buttons
// and the dialogs reached through the document's openers.

#include "scoring/ui/ScoreDlg.h"

#include "app/ui/StatusDlg.h"
#include "document/Document.h"
#include "platform/Agent.h"
#include "platform/Speech.h"
#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "scoring/DualEntryModel.h"
#include "scoring/JudgePanel.h"
#include "scoring/ui/Leader.h"
#include "scoring/ui/ScoreEnter.h"
#include "support/MeetFixture.h"
#include "support/ui/UiTesting.h"
#include "support/ui/UserSteps.h"

#include <gmock/gmock.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Answers every question of the document with an empty path or false, so no file or auto-save
// dialog can stop a test.
class CNoDocumentHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string&) override { return {}; }
    bool RunAutoSaveDialog(AutoSaveValues&) override { return false; }
};

// The real entry window, built on the entry's model and driven by the
// test without a modal loop of its own.
class CDrivenEntry final : public IScoreEntryView {
public:
    // Called inside Run while the window exists; the reference it gets must not be kept, as Run
    // destroys the window right after. With no Operator set nothing presses OK, and Run returns
    // false.
    std::function<void(CScoreEnter&)> Operator;
    int Shown = 0;
    bool Run(CScoreEntryModel& model) override
    {
        ++Shown;
        auto* dlg = new CScoreEnter(nullptr, model);
        if (Operator)
            Operator(*dlg);
        // The return code is read before Destroy, after which the window must not be touched.
        const bool ok = dlg->GetReturnCode() == wxID_OK;
        dlg->Destroy();
        return ok;
    }
};

// Takes the place of the speech engine: it makes no sound and keeps each text in Spoken, so a test
// can compare the exact words.
class CSilentSpeech final : public ISpeechBackend {
public:
    int Start() override { return 0; }
    int SetVoice(const std::string&) override { return 0; }
    int Speak(const std::string& text) override
    {
        Spoken.push_back(text);
        return 1;
    }
    void Stop() override {}
    std::vector<std::string> Spoken;
};

// Throws on a missing or wrong control, so that the test fails with the id in the message instead
// of going on with a null pointer.
wxTextCtrl& Edit(wxWindow& dlg, int id)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(id));
    if (!edit)
        throw std::runtime_error("no edit " + std::to_string(id));
    return *edit;
}

wxChoice& Combo(wxWindow& dlg, int id)
{
    auto* choice = dynamic_cast<wxChoice*>(dlg.FindWindow(id));
    if (!choice)
        throw std::runtime_error("no combo " + std::to_string(id));
    return *choice;
}

// SetSelection changes a wxChoice without sending an event, so the event a user's choice would
// cause is built here by hand and sent through the control. Both steps are needed: the first
// changes what the combo shows, the second tells the dialog.
void Choose(wxWindow& dlg, int id, int index)
{
    wxChoice& choice = Combo(dlg, id);
    choice.SetSelection(index);
    wxCommandEvent e(wxEVT_CHOICE, id);
    e.SetEventObject(&choice);
    e.SetInt(index);
    choice.ProcessWindowEvent(e);
}

// Types the bib as the operator does: the text changes, the list follows.
void TypeBib(CScoreDlg& dlg, const std::string& bib) { Edit(dlg, IDC_SL_FIND).SetValue(ToWx(bib)); }

// Sends the event of the Enter key straight to the find box, so neither keyboard focus nor a
// running event loop is needed.
void PressEnterInFind(CScoreDlg& dlg)
{
    wxTextCtrl& find = Edit(dlg, IDC_SL_FIND);
    wxCommandEvent e(wxEVT_TEXT_ENTER, IDC_SL_FIND);
    e.SetEventObject(&find);
    find.ProcessWindowEvent(e);
}

std::string Cell(CMyListCtrl& list, int row, int column) { return FromWx(list.GetItemText(row, column)); }

// Setting a value moves no focus, so LeaveField is called by hand after each field, as if the
// operator had tabbed on. The code goes in before the marks, and a null code leaves its field
// alone. There must be no more marks than entries in ScoreEntryJudgeEdits. OK comes last, and its
// result is what CDrivenEntry::Run reads.
void TypeMarks(CScoreEnter& dlg, const std::vector<std::string>& marks, const char* code)
{
    if (code) {
        Edit(dlg, IDC_SE_TIME).SetValue(code);
        dlg.LeaveField(IDC_SE_TIME);
    }
    for (size_t s = 0; s < marks.size(); ++s) {
        Edit(dlg, ScoreEntryJudgeEdits[s]).SetValue(ToWx(marks[s]));
        dlg.LeaveField(ScoreEntryJudgeEdits[s]);
    }
    PressButton(dlg, wxID_OK);
}

// Runs each test against a fixed date, a driven entry window and a silent speech backend, with the
// globals of the score list and the leader board set to known values. Those globals outlive the
// fixture, so the destructor sets them again; a test that changes another one, such as UiLanguage
// or BibsPerSex, puts it back itself.
class ScoreDlgUiTest : public MeetFixture {
protected:
    ScoreDlgUiTest()
        : m_clock(2027, 3, 14), m_useClock(m_clock), m_useEntry(m_entry), m_useDuals(NoDuals()),
          m_useSpeech(m_speech)
    {
        EnsureWxApp();
        ResetScoreEntryState();
        DecimalHintPending = false;
        SingleJumpHintPending = false;
        ChangesBeforeSave = 0;
        ScoreSortChoice = 2;
        // The empty rectangles matter to the tests: one that is no longer empty after a window
        // closes shows that its position was stored.
        ScoreListRect = {};
        LeaderBoardRect = {};
        LeaderBoardSex = 'F';
        LeaderBoardRow = 100;
        // With the assistant off at the start, the test of the Say button can tell that the press
        // turned it on.
        AgentOn = false;
        AgentLoaded = false;
    }
    ~ScoreDlgUiTest() override
    {
        ResetScoreEntryState();
        ScoreSortChoice = 2;
        ScoreListRect = {};
        LeaderBoardRect = {};
        LeaderBoardSex = 'F';
        LeaderBoardRow = 100;
        AgentOn = false;
        AgentLoaded = false;
        ChangesBeforeSave = 5;
        // Entries leave the document modified. The flag is cleared here because m_doc is still
        // alive: members go only after this body ends.
        m_doc.SetModifiedFlag(false);
        // Windows destroyed here go now, not in a later test's modal loop
        // where one of them may be the parent of that test's dialog.
        wxTheApp->ProcessIdle();
    }

    // A static object, so the reference handed to m_useDuals stays valid for every fixture built
    // in this program. Dual entry reached by mistake fails the test and returns false, as a
    // cancelled entry would.
    static IDualEntryView& NoDuals()
    {
        struct CNone final : IDualEntryView {
            bool Run(CDualEntryModel&) override
            {
                ADD_FAILURE() << "no dual entry in these tests";
                return false;
            }
        };
        static CNone none;
        return none;
    }

    // Dates the event on the day of the fixture's clock, 14 March 2027, with the year held as two
    // digits. Returns the index under which the event is found in MeetEvents.
    static int TodayEvent(int kind, int judges = 3)
    {
        const int e = AddTestEvent(kind, judges);
        MeetEvent& ev = MeetEvents[size_t(e)];
        ev.DateMonth = 3;
        ev.DateDay = 14;
        ev.DateYear = 27;
        return e;
    }
    // The entrant is registered before a result is written, because the result goes into the run
    // reached through ScoreAt. A result above 0 is stored both as the total of the first run and
    // as the event result, so the skier counts as scored without any entry; with 0 the run stays
    // unscored and the list shows it as "--".
    static Entrant& Skier(const std::string& name, int bib, char sex, int event = 0, double result = 0)
    {
        Entrant& s = AddTestEntrant(name, bib, sex);
        RegisterTestEntrant(s, event);
        if (result > 0) {
            s.ScoreAt(event, 0)->Total = result;
            s.EventResult[size_t(event)] = result;
        }
        return s;
    }

    // The order of these members matters: each document or scoped member is built from the object
    // declared just before it, and being destroyed in reverse order it goes before that object
    // does.
    CNoDocumentHost m_host;
    CDocumentController m_doc{m_host};
    CFixedClock m_clock;
    CScopedClock m_useClock;
    CDrivenEntry m_entry;
    CScopedScoreEntryView m_useEntry;
    CScopedDualEntryView m_useDuals;
    CSilentSpeech m_speech;
    CScopedSpeechBackend m_useSpeech;
};

// Follows one entry through everything it touches: find box, entry window, run total, sorted list,
// leader board, modified flag and Undo. Cat starts unscored in last place and ends up first, so a
// row or board that was not refreshed would show.
TEST_F(ScoreDlgUiTest, EntryFromTheListMovesTheRowTheBoardAndMarksTheMeet)
{
    const int e = TodayEvent(KindAerials);
    Skier("ALPHA,Ann", 1, 'M', e, 40);
    Skier("BRAVO,Bea", 2, 'M', e, 30);
    Entrant& cat = Skier("CHARLIE,Cat", 3, 'M', e);
    ScoreSortChoice = 1;
    LeaderBoardSex = 'M';

    // Created on the heap because wx windows are freed through Destroy, not delete.
    auto* dlg = new CScoreDlg(nullptr, m_doc);
    dlg->OpenLeaderBoard();
    CMyListCtrl& list = dlg->List();
    ASSERT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(Cell(list, 0, 2), "Alpha,Ann");
    EXPECT_EQ(Cell(list, 2, 12), "--");
    EXPECT_EQ(list.GetColumnWidth(11), 0) << "no jumps column in aerials";
    // Judge n stands in column 3 + n: three judges end at column 6, five at 8 and seven at 10, and
    // the columns after the last judge have width 0.
    EXPECT_EQ(list.GetColumnWidth(7), 0) << "three judges";
    EXPECT_GT(list.GetColumnWidth(6), 0);
    ASSERT_NE(dlg->LeaderBoard(), nullptr);
    // Two of the three skiers have results, so the board lists two and counts one still to come.
    EXPECT_EQ(dlg->LeaderBoard()->Leaders().GetItemCount(), 2);
    EXPECT_EQ(dlg->LeaderBoard()->LeftText(), "1");
    EXPECT_FALSE(dlg->FindWindow(IDC_SL_UNDO)->IsEnabled());

    TypeBib(*dlg, "3");
    EXPECT_EQ(list.GetFocusedRow(), 2);
    // The Operator must be set before Enter is pressed, since the entry opens and closes within
    // that one call.
    m_entry.Operator = [](CScoreEnter& entry) { TypeMarks(entry, {"7.0", "7.5", "8.0"}, "bLF"); };
    PressEnterInFind(*dlg);
    ASSERT_EQ(m_entry.Shown, 1);
    // The marks add up to 22.5, and 65.25 is 2.9 times that. It beats the 40 and 30 already there,
    // so Cat takes the lead.
    EXPECT_DOUBLE_EQ(cat.ScoreAt(e, 0)->Total, 65.25);

    // Sorted by results: the new leader is on top, with its cells.
    EXPECT_EQ(Cell(list, 0, 0), "3");
    EXPECT_EQ(Cell(list, 0, 3), "bLF");
    EXPECT_EQ(Cell(list, 0, 4), " 7.0");
    EXPECT_EQ(Cell(list, 0, 12), "  65.25");
    EXPECT_EQ(Cell(list, 0, 13), "{  65.25}");
    EXPECT_EQ(Cell(list, 0, 14), "1");
    EXPECT_EQ(list.GetFocusedRow(), 0);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(dlg->FindWindow(IDC_SL_UNDO)->IsEnabled());
    EXPECT_EQ(LastBibs[0], 3);

    // The board: Cat first and selected, and nobody left to score.
    CLeader& board = *dlg->LeaderBoard();
    ASSERT_EQ(board.Leaders().GetItemCount(), 3);
    EXPECT_EQ(Cell(board.Leaders(), 0, 4), "CHARLIE,Cat");
    EXPECT_EQ(board.Leaders().GetFocusedRow(), 0);
    EXPECT_EQ(Cell(board.Changed(), 0, 0), "  65.25");
    EXPECT_EQ(board.LeftText(), "0");
    EXPECT_EQ(LeaderBoardRow, 1);

    // Undo puts Cat's run back and the list places him again.
    m_prompter.Expect(243, Answer::Ok);
    PressButton(*dlg, IDC_SL_UNDO);
    // A run without a score has the total -1, which the list shows as "--". Back in that state,
    // Cat drops from row 0 to row 2.
    EXPECT_DOUBLE_EQ(cat.ScoreAt(e, 0)->Total, -1);
    EXPECT_EQ(Cell(list, 2, 0), "3");
    EXPECT_EQ(Cell(list, 2, 12), "--");
    EXPECT_FALSE(dlg->FindWindow(IDC_SL_UNDO)->IsEnabled());
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(243));

    // Closing the list takes its board along, sets LeaderBoardRow back to 100 and stores the
    // positions of both windows.
    PressButton(*dlg, wxID_OK);
    EXPECT_EQ(dlg->LeaderBoard(), nullptr);
    EXPECT_EQ(LeaderBoardRow, 100);
    EXPECT_FALSE(ScoreListRect.IsEmpty());
    EXPECT_FALSE(LeaderBoardRect.IsEmpty());
    dlg->Destroy();
}

// The list holds no cells of its own: it shows the model's, on screen only.
// Sorting, finding a bib and an entry that places the skier again, with the
// headers of each language.
TEST_F(ScoreDlgUiTest, VirtualListSortsFindsAndPlacesAnEntryInBothLanguages)
{
    struct Case {
        int language;
        const char* bibHeader;
        const char* scoreHeader;
    };
    for (const Case& c : {Case{0, "Bib", "Run"}, Case{1, "Dos", "Desc"}}) {
        SCOPED_TRACE(c.language);
        // Each pass starts from an empty meet; without this the second would find the skiers of
        // the first still there. The language is set before the dialog is built, as the headers
        // are read from the new dialog.
        ClearMeet();
        UiLanguage = c.language;
        const int e = TodayEvent(KindAerials);
        Skier("DELTA,Dan", 4, 'M', e, 30);
        Skier("ALPHA,Ann", 1, 'M', e, 50);
        Entrant& bea = Skier("BRAVO,Bea", 2, 'M', e, 40);
        Entrant& cat = Skier("CHARLIE,Cat", 3, 'M', e);
        ScoreSortChoice = 0;
        // m_entry lives through both passes, so its count is reset to let each pass expect exactly
        // one entry.
        m_entry.Shown = 0;

        auto* dlg = new CScoreDlg(nullptr, m_doc);
        CMyListCtrl& list = dlg->List();
        EXPECT_TRUE(list.HasFlag(wxLC_VIRTUAL));
        wxListItem header;
        header.SetMask(wxLIST_MASK_TEXT);
        list.GetColumn(0, header);
        EXPECT_EQ(FromWx(header.GetText()), c.bibHeader);
        list.GetColumn(12, header);
        EXPECT_EQ(FromWx(header.GetText()), c.scoreHeader);

        // By bib, then by results.
        ASSERT_EQ(list.GetItemCount(), 4);
        std::vector<std::string> bibs;
        for (int r = 0; r < 4; ++r)
            bibs.push_back(Cell(list, r, 0));
        EXPECT_THAT(bibs, ElementsAre("1", "2", "3", "4"));
        Choose(*dlg, IDC_SL_SORT, 1);
        bibs.clear();
        for (int r = 0; r < 4; ++r)
            bibs.push_back(Cell(list, r, 0));
        // The results are 50, 40 and 30 for bibs 1, 2 and 4; bib 3 has none and comes last.
        EXPECT_THAT(bibs, ElementsAre("1", "2", "4", "3"));

        // Finding a bib focuses its row.
        TypeBib(*dlg, "4");
        // The row found depends on the sort: by results bib 4 is in row 2, while by bib it was in
        // row 3.
        EXPECT_EQ(list.GetFocusedRow(), 2);
        TypeBib(*dlg, "2");
        EXPECT_EQ(list.GetFocusedRow(), 1);
        EXPECT_EQ(dlg->Model().RowEntrant(1), &bea);

        // Cat's entry puts him first: his row shows the run, the others
        // move down one place, each with its own cells.
        const int nameWidth = list.GetColumnWidth(2);
        TypeBib(*dlg, "3");
        EXPECT_EQ(list.GetFocusedRow(), 3);
        m_entry.Operator = [](CScoreEnter& entry) { TypeMarks(entry, {"7.0", "7.5", "8.0"}, "bLF"); };
        PressEnterInFind(*dlg);
        ASSERT_EQ(m_entry.Shown, 1);
        EXPECT_DOUBLE_EQ(cat.ScoreAt(e, 0)->Total, 65.25);
        bibs.clear();
        for (int r = 0; r < 4; ++r)
            bibs.push_back(Cell(list, r, 0));
        EXPECT_THAT(bibs, ElementsAre("3", "1", "2", "4"));
        EXPECT_EQ(Cell(list, 0, 2), "Charlie,Cat");
        EXPECT_EQ(Cell(list, 0, 3), "bLF");
        EXPECT_EQ(Cell(list, 0, 12), "  65.25");
        EXPECT_EQ(Cell(list, 1, 2), "Alpha,Ann");
        EXPECT_EQ(Cell(list, 3, 2), "Delta,Dan");
        EXPECT_EQ(list.GetFocusedRow(), 0);
        EXPECT_EQ(list.GetItemCount(), 4);
        EXPECT_GE(list.GetColumnWidth(2), nameWidth);
        // Every row as wide as its longest text, its header included.
        for (int col : {0, 2, 3, 12, 13})
            EXPECT_GE(list.GetColumnWidth(col),
                      list.GetTextExtent(list.GetItemText(0, col)).x) << "column " << col;
        dlg->Destroy();
        // Destroy only queues a top-level window. The idle call deletes it now, before the next
        // pass clears the meet it was showing.
        wxTheApp->ProcessIdle();
    }
    UiLanguage = 0;
}

// Two different cases get the same refusal: bib 9 belongs to nobody, while 0 is held by a skier
// without a bib and must not find him. No entry opens, and the meet stays unmodified.
TEST_F(ScoreDlgUiTest, UnknownBibAndBibZeroOpenNoEntry)
{
    TodayEvent(KindAerials);
    Skier("A", 1, 'M');
    Skier("Nobib", 0, 'M');
    auto* dlg = new CScoreDlg(nullptr, m_doc);
    for (const char* typed : {"9", "0"}) {
        SCOPED_TRACE(typed);
        // Drops the message of the previous pass, so that Texts holds just the one from this bib.
        m_prompter.Clear();
        TypeBib(*dlg, typed);
        m_prompter.Expect(239, Answer::Ok);
        PressEnterInFind(*dlg);
        EXPECT_THAT(m_prompter.Texts(), ElementsAre("Non-existant bib"));
    }
    EXPECT_EQ(m_entry.Shown, 0);
    EXPECT_FALSE(m_doc.IsModified());
    dlg->Destroy();
}

TEST_F(ScoreDlgUiTest, CombosChooseEventRunAndSort)
{
    const int aerials = TodayEvent(KindAerials);
    const int moguls = TodayEvent(KindMoguls, 7);
    MeetEvents[size_t(moguls)].SplitEvent = true;
    MeetEvents[size_t(aerials)].RunOrderMethods[0] = 1;
    Entrant& a = Skier("A", 1, 'F', aerials);
    Entrant& b = Skier("B", 2, 'F', aerials);
    RegisterTestEntrant(a, moguls);
    RegisterTestEntrant(b, moguls);
    // The orders run against the bibs, so run order puts bib 2 on top and sorting by bib puts bib
    // 1 there; the first row tells the two sorts apart.
    a.ScoreAt(aerials, 0)->Order = 2;
    b.ScoreAt(aerials, 0)->Order = 1;

    auto* dlg = new CScoreDlg(nullptr, m_doc);
    CMyListCtrl& list = dlg->List();
    EXPECT_FALSE(dlg->FindWindow(IDC_SL_SEX)->IsShown()) << "the sex slider only under per-sex bibs";
    EXPECT_EQ(Combo(*dlg, IDC_SL_EVENT).GetCount(), 2u);
    EXPECT_EQ(Combo(*dlg, IDC_SL_RUN).GetCount(), 2u);
    EXPECT_EQ(Combo(*dlg, IDC_SL_SORT).GetSelection(), 2);
    EXPECT_EQ(Cell(list, 0, 0), "2") << "run order";

    Choose(*dlg, IDC_SL_SORT, 0);
    EXPECT_EQ(ScoreSortChoice, 0);
    EXPECT_EQ(Cell(list, 0, 0), "1");

    // Choosing a run changes CurrentRun and ScoreRun together and marks the meet modified, though
    // no score was entered.
    Choose(*dlg, IDC_SL_RUN, 1);
    EXPECT_EQ(CurrentRun, 1);
    EXPECT_EQ(ScoreRun, 1);
    EXPECT_TRUE(m_doc.IsModified());

    // The combo lists both events in the order of MeetEvents, so the event's index serves as the
    // selection. The run chosen above does not carry over: a new event starts at run 0.
    Choose(*dlg, IDC_SL_EVENT, moguls);
    EXPECT_EQ(CurrentEvent, moguls);
    EXPECT_EQ(CurrentRun, 0);
    EXPECT_EQ(Combo(*dlg, IDC_SL_RUN).GetSelection(), 0);
    EXPECT_GT(list.GetColumnWidth(11), 0) << "the jumps column of moguls";
    EXPECT_GT(list.GetColumnWidth(10), 0) << "seven judges";
    EXPECT_EQ(FromWx(dlg->FindWindow(IDC_SL_RUN_LABEL)->GetLabel()), "Run");

    // A header click sorts by the event score.
    wxListEvent click(wxEVT_LIST_COL_CLICK, IDC_SL_LIST);
    click.SetEventObject(&list);
    // Column 13 holds the event score. Clicking its header must move the sort combo as well as
    // ScoreSortChoice, or the two would disagree.
    click.m_col = 13;
    list.ProcessWindowEvent(click);
    EXPECT_EQ(ScoreSortChoice, 1);
    EXPECT_EQ(Combo(*dlg, IDC_SL_SORT).GetSelection(), 1);
    dlg->Destroy();
}

TEST_F(ScoreDlgUiTest, LeaderBoardButtonsAndWatch)
{
    const int e = TodayEvent(KindAerials);
    Skier("W", 1, 'F', e, 50);
    Skier("M", 2, 'M', e, 60);
    auto* dlg = new CScoreDlg(nullptr, m_doc);
    dlg->OpenLeaderBoard();
    CLeader* board = dlg->LeaderBoard();
    ASSERT_NE(board, nullptr);
    // The fixture starts the board on 'F', so bib 1 leads although the man has the higher result;
    // the Sex button then shows bib 2.
    EXPECT_EQ(Cell(board->Leaders(), 0, 2), "1");

    PressButton(*board, IDC_LB_SEX);
    EXPECT_EQ(LeaderBoardSex, 'M');
    EXPECT_EQ(Cell(board->Leaders(), 0, 2), "2");

    // Watch: the event options give the event five judges; the list and the
    // next entries use the new panel.
    RegisterDocumentDialog(DocDialog::EventOptions, [e](int page) {
        EXPECT_EQ(page, 5);
        MeetEvents[size_t(e)].Judges = 5;
        MeetEvents[size_t(e)].WatchM = 5;
        return true;
    });
    PressButton(*board, IDC_LB_WATCH);
    // An empty function takes the handler out again, so that it does not answer in later tests.
    RegisterDocumentDialog(DocDialog::EventOptions, {});
    EXPECT_EQ(JudgeCount, 5);
    EXPECT_GT(dlg->List().GetColumnWidth(8), 0);
    // Both windows must accept input again once the options have returned.
    EXPECT_TRUE(board->IsEnabled());
    EXPECT_TRUE(dlg->IsEnabled());

    PressButton(*board, wxID_OK);
    EXPECT_EQ(dlg->LeaderBoard(), nullptr);
    EXPECT_EQ(LeaderBoardRow, 100);
    EXPECT_FALSE(LeaderBoardRect.IsEmpty());

    PressButton(*dlg, IDC_SL_LEADERS);
    ASSERT_NE(dlg->LeaderBoard(), nullptr);
    EXPECT_EQ(LeaderBoardSex, 'M') << "the sex shown last";
    dlg->Destroy();
}

// While the score list is open, its leader board takes clicks and keys: it
// used to be made after the list's modal loop had started and got none.
TEST_F(ScoreDlgUiTest, TheLeaderBoardTakesClicksAndKeysWhileTheListIsOpen)
{
    const int e = TodayEvent(KindAerials);
    Skier("W", 1, 'F', e, 50);
    Skier("M", 2, 'M', e, 60);
    bool ran = false;
    // Registered before RunScoreDialog, which returns only when the list closes. The steps run
    // while the list is modal, and ran shows that they ran at all: without it, a list that never
    // opened would pass.
    WhenModal<CScoreDlg>([&](CScoreDlg& dlg) {
        ran = true;
        ASSERT_TRUE(WaitUntil([&] { return dlg.LeaderBoard() != nullptr; }));
        CLeader& board = *dlg.LeaderBoard();
        // Real clicks need a window that is on screen and has an X window id, so the test waits
        // for both before it clicks.
        ASSERT_TRUE(WaitUntil([&] { return board.IsShownOnScreen() && XidOf(&board) != 0; }));
        Settle(200);
        const char before = LeaderBoardSex;
        ClickOn(*board.FindWindow(IDC_LB_SEX));
        EXPECT_NE(LeaderBoardSex, before) << "Sex on the board answers a click";
        EXPECT_TRUE(WaitActive(&board)) << "a click on the board makes it the active window";
        Escape();
        EXPECT_TRUE(WaitUntil([&] { return dlg.LeaderBoard() == nullptr; })) << "Esc closes the board";
        PressButton(dlg, IDC_SL_LEADERS);
        ASSERT_NE(dlg.LeaderBoard(), nullptr);
        // The first board is gone by now, so the new one is fetched again instead of using the old
        // reference.
        CLeader& again = *dlg.LeaderBoard();
        Settle(200);
        ClickOn(*again.FindWindow(wxID_OK));
        EXPECT_TRUE(WaitUntil([&] { return dlg.LeaderBoard() == nullptr; })) << "Close on the board answers a click";
        ClickOn(dlg.List());
        Escape();
        // Escape may have closed the list already. If not, Cancel ends the modal loop so that
        // RunScoreDialog can return.
        if (dlg.IsModal())
            PressButton(dlg, wxID_CANCEL);
    });
    RunScoreDialog(nullptr, m_doc);
    EXPECT_TRUE(ran);
}

TEST_F(ScoreDlgUiTest, FastPrintAndViewGoToTheReportsAndKeepTheList)
{
    const int e = TodayEvent(KindAerials);
    const int other = TodayEvent(KindMoguls);
    Skier("A", 1, 'F', e);
    Skier("B", 2, 'M', e);
    auto* dlg = new CScoreDlg(nullptr, m_doc);
    TypeBib(*dlg, "2");
    // The print commands of the reports, as the program installs them; a
    // print selects another event, as a job may.
    std::vector<std::pair<DocDialog, int>> calls;
    // The handlers keep a reference to calls, so they are taken out below while it still exists.
    // which is captured by value, giving each handler its own command.
    for (DocDialog which : {DocDialog::FastPrint, DocDialog::FastView})
        RegisterDocumentDialog(which, [&calls, which, other](int sex) {
            calls.emplace_back(which, sex);
            SetCurrentEvent(other, "test", __LINE__);
            return true;
        });
    PressButton(*dlg, IDC_SL_FAST_PRINT);
    PressButton(*dlg, IDC_SL_FAST_VIEW);
    RegisterDocumentDialog(DocDialog::FastPrint, {});
    RegisterDocumentDialog(DocDialog::FastView, {});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, DocDialog::FastPrint);
    EXPECT_EQ(calls[1].first, DocDialog::FastView);
    // The sex handed over is the sex of the entrant last looked up.
    EXPECT_EQ(calls[0].second, calls[1].second);
    EXPECT_TRUE(m_prompter.Texts().empty());
    // The handlers switched to the other event. The list must bring its own event back and keep
    // bib 2 focused in row 1.
    EXPECT_EQ(CurrentEvent, e);
    EXPECT_EQ(dlg->List().GetFocusedRow(), 1);
    dlg->Destroy();

    // Without the reports, the shell's own answer.
    auto* again = new CScoreDlg(nullptr, m_doc);
    // With the handlers removed, the same button ends in a message instead of a report.
    m_prompter.Expect(0, Answer::Ok);
    PressButton(*again, IDC_SL_FAST_PRINT);
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("This function is not available in this version."));
    again->Destroy();
}

TEST_F(ScoreDlgUiTest, SayTurnsTheAssistantOnAndSpeaksTheRow)
{
    const int e = TodayEvent(KindAerials);
    Skier("A", 4, 'F', e, 20);
    auto* dlg = new CScoreDlg(nullptr, m_doc);
    TypeBib(*dlg, "4");
    PressButton(*dlg, IDC_SL_SAY);
    EXPECT_TRUE(AgentOn);
    ASSERT_EQ(m_speech.Spoken.size(), 1u);
    // The skier was given only a total, without marks or a code, so each of the three judges is
    // read as None and the jump is left blank.
    EXPECT_EQ(m_speech.Spoken[0], "Bib 4\t. Scores: None, None, None. Jump:,dash,dash, . Total: 20.00");
    dlg->Destroy();
}

TEST_F(ScoreDlgUiTest, PerSexBibsShowTheSliderWhichFindsTheSex)
{
    TodayEvent(KindAerials);
    // Set before the dialog is built, because the slider is shown only under per-sex bibs. Here
    // both skiers wear bib 12, and only the sex tells them apart.
    BibsPerSex = true;
    Skier("Ann", 12, 'F');
    Entrant& al = Skier("Al", 12, 'M');
    auto* dlg = new CScoreDlg(nullptr, m_doc);
    auto* slider = dynamic_cast<wxSlider*>(dlg->FindWindow(IDC_SL_SEX));
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->IsShown());
    // Position 1 picks the man. It is set before the bib is typed, since typing is what starts the
    // search.
    slider->SetValue(1);
    TypeBib(*dlg, "12");
    EXPECT_EQ(dlg->Model().RowEntrant(dlg->List().GetFocusedRow()), &al);
    EXPECT_EQ(Cell(dlg->List(), dlg->List().GetFocusedRow(), 0), "12 M");
    // OK keeps the slider position in ScoreListSexChoice. That global and BibsPerSex are put back
    // at the end, as the fixture does not reset them.
    PressButton(*dlg, wxID_OK);
    EXPECT_EQ(ScoreListSexChoice, 1);
    dlg->Destroy();
    BibsPerSex = false;
    ScoreListSexChoice = 0;
}

TEST_F(ScoreDlgUiTest, StatusDialogThroughTheDocument)
{
    const int e = TodayEvent(KindAerials);
    MeetEvents[size_t(e)].HighestRun = 0;
    Skier("A", 1, 'M', e, 20);
    Skier("B", 2, 'F', e);
    // Registers the dialog as the document's Status opener; without it OpenStatusDialog would not
    // reach the real window. The registration is undone after the call.
    InstallStatusDialog();
    bool shown = false;
    WhenModal<CStatusDlg>([&](CStatusDlg& dlg) {
        shown = true;
        EXPECT_EQ(dlg.MeetCodeText(), "DIV");
        CMyListCtrl& list = dlg.List();
        // One event fills a row for each sex, followed by the totals from row 2. Column 7 is 1 for
        // the men, where A has a result, and blank for the women, where B has none.
        ASSERT_EQ(list.GetItemCount(), 4);
        EXPECT_EQ(Cell(list, 0, 1), "Aerials");
        EXPECT_EQ(Cell(list, 0, 2), " 3/14/27");
        EXPECT_EQ(Cell(list, 0, 6), "1");
        EXPECT_EQ(Cell(list, 0, 7), "1");
        EXPECT_EQ(Cell(list, 1, 4), "F");
        EXPECT_EQ(Cell(list, 1, 7), "");
        EXPECT_EQ(Cell(list, 2, 1), "TOTAL");
        EXPECT_GT(list.GetColumnWidth(1), 0);
        PressButton(dlg, wxID_OK);
    });
    m_doc.OpenStatusDialog();
    RegisterDocumentDialog(DocDialog::Status, {});
    EXPECT_TRUE(shown);
}

} // namespace
