// The score list, its leader board and the score entry windows used as a
// person uses them, over a maximised main window: real keys and clicks,
// where each window opens, whether anything is cut off or covered, what an
// unscored run shows, and the Tab walk through every field of each entry.

#include "scoring/ui/ScoreDlg.h"

#include "document/Document.h"
#include "document/MeetFile.h"
#include "app/Startup.h"
#include "platform/Calculator.h"
#include "platform/ResourceLibrary.h"
#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "scoring/DualBracket.h"
#include "scoring/JudgePanel.h"
#include "scoring/Recalc.h"
#include "scoring/ScoreEntryModel.h"
#include "scoring/ui/FactDlg.h"
#include "scoring/ui/Leader.h"
#include "scoring/ui/Manual.h"
#include "scoring/ui/ScoreDuals.h"
#include "scoring/ui/ScoreEnter.h"
#include "support/MeetFixture.h"
#include "../bench/FullMeet.h"
#include "support/ui/Mnemonics.h"
#include "support/ui/UiTesting.h"
#include "support/ui/UserSteps.h"
#include "support/ui/XWindows.h"
#include "setup/ui/RegisterUiTesting.h"

#include <gmock/gmock.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

class CNoDocumentHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string&) override { return {}; }
    bool RunAutoSaveDialog(AutoSaveValues&) override { return false; }
};

std::string Cell(wxListCtrl& list, int row, int column) { return FromWx(list.GetItemText(row, column)); }

std::string Describe(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x"
           + std::to_string(r.height);
}

// The part of the screen a window may use (the desktop's panels left out).
wxRect WorkArea(wxWindow& window)
{
    const int d = wxDisplay::GetFromWindow(&window);
    return wxDisplay(unsigned(d == wxNOT_FOUND ? 0 : d)).GetClientArea();
}

// Every control shown in the window lies inside its client area and is not
// cut below the size its text needs.
void ExpectNothingCutOff(wxWindow& top)
{
    const wxRect client(top.ClientToScreen(wxPoint(0, 0)), top.GetClientSize());
    std::function<void(wxWindow&)> visit = [&](wxWindow& w) {
        for (wxWindow* child : w.GetChildren()) {
            if (!child->IsShown() || child->IsTopLevel())
                continue;
            const wxRect r = child->GetScreenRect();
            if (r.width > 0 && r.height > 0) {
                EXPECT_TRUE(client.Contains(r))
                    << "control " << child->GetId() << " '" << child->GetLabel().utf8_str() << "' at "
                    << Describe(r) << " outside " << Describe(client);
            }
            // A label or a button squeezed below the size its text needs.
            if ((dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxButton*>(child)) && !child->GetLabel().empty()) {
                const wxSize best = child->GetBestSize();
                EXPECT_TRUE(r.width + 1 >= best.x && r.height + 1 >= best.y)
                    << "'" << child->GetLabel().utf8_str() << "' cut to " << Describe(r) << " of "
                    << best.x << "x" << best.y;
            }
            visit(*child);
        }
    };
    visit(top);
}

// A list whose columns all show without scrolling sideways.
void ExpectColumnsFit(wxListCtrl& list)
{
    int total = 0;
    for (int c = 0; c < list.GetColumnCount(); ++c)
        total += list.GetColumnWidth(c);
    EXPECT_LE(total, list.GetClientSize().x) << "the last columns are cut off";
}

// A column header whose text shows whole.
void ExpectHeadersWhole(wxListCtrl& list)
{
    for (int c = 0; c < list.GetColumnCount(); ++c) {
        wxListItem item;
        item.SetMask(wxLIST_MASK_TEXT);
        list.GetColumn(c, item);
        const int width = list.GetColumnWidth(c);
        if (width == 0 || item.GetText().empty())
            continue;
        EXPECT_GE(width, list.GetTextExtent(item.GetText()).x + 8)
            << "header '" << item.GetText().utf8_str() << "' clipped";
    }
}

class ScoreWindowsKeysTest : public MeetFixture {
protected:
    ScoreWindowsKeysTest() : m_clock(2027, 3, 14), m_useClock(m_clock)
    {
        EnsureWxApp();
        ResetScoreEntryState();
        DecimalHintPending = false;
        SingleJumpHintPending = false;
        FillPlacePointsTable();
        ClearDualFinalists();
        ChangesBeforeSave = 0;
        ScoreSortChoice = 0;
        ScoreListRect = {};
        LeaderBoardRect = {};
        LeaderBoardSex = 'F';
        LeaderBoardRow = 100;
        InstallScoreEntryDialogs();
        // The main window the list opens over, maximised as the program has it.
        m_main = new wxFrame(nullptr, wxID_ANY, "Quorvia");
        m_main->Maximize();
        m_main->Show();
        WaitActive(m_main);
        Settle(100);
    }
    ~ScoreWindowsKeysTest() override
    {
        ResetScoreEntryState();
        ScoreSortChoice = 2;
        ScoreListRect = {};
        LeaderBoardRect = {};
        LeaderBoardSex = 'F';
        LeaderBoardRow = 100;
        ChangesBeforeSave = 5;
        m_doc.SetModifiedFlag(false);
        m_main->Destroy();
        wxTheApp->ProcessIdle();
        English();
    }

    static int TodayEvent(int kind, int judges)
    {
        const int e = AddTestEvent(kind, judges);
        MeetEvent& ev = MeetEvents[size_t(e)];
        ev.DateMonth = 3;
        ev.DateDay = 14;
        ev.DateYear = 27;
        ev.PaceFemale = ev.PaceMale = 25;
        return e;
    }
    static Entrant& Skier(const std::string& name, int bib, char sex, int event)
    {
        Entrant& s = AddTestEntrant(name, bib, sex);
        RegisterTestEntrant(s, event);
        return s;
    }

    // A moguls event of five judges (three for turns, two for airs) with
    // a field of skiers, the widest list the program shows.
    int MogulsField(bool someScored = false)
    {
        const int e = TodayEvent(KindMoguls, 5);
        MeetEvents[size_t(e)].SplitEvent = true;
        const char* names[] = {"ABERNOOK,Tilda", "BRANDT-OSTERHOLM,Oskar", "CALLOWAY,Rue", "ELLSWORTH,Juno",
                               "FAIRWEATHER,Constance", "GUNDERSEN,Ingrid", "HOLLOWAY,Pip", "IVERSEN,Magnus"};
        int bib = 101;
        for (const char* n : names) {
            Skier(n, bib, bib % 2 ? 'F' : 'M', e);
            ++bib;
        }
        // Two women scored, so that the board shows its rows.
        if (someScored) {
            for (int i : {2, 4}) {
                RunScore& run = *EntrantTable[size_t(i)]->ScoreAt(e, 0);
                run.TimeOrJump = 27.43 + i;
                run.JudgeValues = {3.5, 3.6 - 0.1 * i, 3.4, 1, 1, -1, -1};
                run.JumpCodes = "bF/3oG";
                run.Air[0].Set(75, 880, 80, 800);
                run.Air[1].Set(70, 880, 75, 800);
            }
            LastBibs[0] = 105;
            LastBibs[1] = 103;
        }
        // As the program has it after reading a meet: every run computed.
        RecalcAllEvents();
        return e;
    }

    void French()
    {
        ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        UiLanguage = 1;
    }
    // Emptying the meet sets the language back but leaves the library
    // loaded: it goes here whatever the language says.
    static void English()
    {
        ReleaseFrenchLibrary();
        UiLanguage = 0;
    }

    // The event and run an entry is opened for, as the list leaves them.
    static void SelectForEntry(int event)
    {
        SetCurrentEvent(event, "test", __LINE__);
        SetJudgePanel();
        CurrentRun = 0;
    }
    // An event of that kind held today (moguls split into turns and airs)
    // with one skier, selected for the skier's first run.
    static Entrant& OneSkierToScore(int kind, int judges, const std::string& name = "ABERNOOK,Tilda", int bib = 101,
                                    char sex = 'F')
    {
        const int e = TodayEvent(kind, judges);
        MeetEvents[size_t(e)].SplitEvent = kind == KindMoguls;
        Entrant& skier = Skier(name, bib, sex, e);
        SelectForEntry(e);
        return skier;
    }

    // Runs the person's steps in a window of that class once it is up and
    // has the keys; a window still open after them is given up.
    template <class Window>
    static void StepsIn(Window& window, const std::function<void(Window&)>& steps, bool& ran)
    {
        ran = true;
        if (!WaitActive(&window)) {
            ADD_FAILURE() << "the window never got the keys";
        } else {
            Settle(100);
            steps(window);
        }
        if (window.IsModal())
            window.EndModal(wxID_CANCEL);
    }
    // The score entry of EntrantTable[0] for the current event and run, typed
    // with the steps; what the entry gave (1 stored, 0 given up).
    static int TypeEntry(const std::function<void(CScoreEnter&)>& steps)
    {
        bool ran = false;
        WhenModal<CScoreEnter>([&](CScoreEnter& entry) { StepsIn(entry, steps, ran); });
        const int result = EnterEntrantScores(0, 0);
        EXPECT_TRUE(ran) << "the entry never opened";
        return result;
    }
    static int TypeDualEntry(const std::function<void(CScoreDuals&)>& steps)
    {
        bool ran = false;
        WhenModal<CScoreDuals>([&](CScoreDuals& entry) { StepsIn(entry, steps, ran); });
        const int result = EnterDualScores(0);
        EXPECT_TRUE(ran) << "the entry never opened";
        return result;
    }
    // The score list over the main window, with its board up, used with the
    // steps and closed with Esc.
    void UseScoreList(const std::function<void(CScoreDlg&)>& steps)
    {
        bool ran = false;
        WhenModal<CScoreDlg>([&](CScoreDlg& dlg) {
            ran = true;
            if (!WaitActive(&dlg))
                ADD_FAILURE() << "the list opens on top and has the keys";
            else if (!WaitUntil([&] { return dlg.LeaderBoard() && dlg.LeaderBoard()->IsShownOnScreen(); }))
                ADD_FAILURE() << "the leader board opens with the list";
            else {
                Settle(200);
                steps(dlg);
            }
            if (dlg.IsModal()) {
                Escape();
                EXPECT_TRUE(WaitUntil([&] { return !dlg.IsModal(); })) << "Esc closes the list";
            }
            if (dlg.IsModal())
                dlg.EndModal(wxID_OK);
        });
        RunScoreDialog(m_main, m_doc);
        EXPECT_TRUE(ran) << "the list never opened";
    }

    CNoDocumentHost m_host;
    CDocumentController m_doc{m_host};
    CFixedClock m_clock;
    CScopedClock m_useClock;
    wxFrame* m_main = nullptr;
};

// The list used to open at the screen's corner cut off at its Close button
// and its "Left" column, with the leader board over its Find Bib, Event and
// Run boxes and its first row.
TEST_F(ScoreWindowsKeysTest, TheListOpensWholeOverItsParentAndTheBoardCoversNoneOfIt)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        ClearMeet();
        if (language == 1)
            French();
        MogulsField(true);
        const std::string suffix = language ? "-fr.png" : "-en.png";
        UseScoreList([&](CScoreDlg& dlg) {
            CLeader& board = *dlg.LeaderBoard();
            Settle(100);
            const wxRect area = WorkArea(dlg);
            const wxRect list = dlg.GetScreenRect();
            EXPECT_TRUE(area.Contains(list)) << Describe(list) << " not inside " << Describe(area);
            const wxPoint parentCentre = m_main->GetScreenRect().GetPosition()
                                         + wxPoint(m_main->GetSize().x / 2, m_main->GetSize().y / 2);
            const wxPoint centre = list.GetPosition() + wxPoint(list.width / 2, list.height / 2);
            EXPECT_LE(std::abs(centre.x - parentCentre.x), 40) << "centred on the main window";
            ExpectNothingCutOff(dlg);
            ExpectColumnsFit(dlg.List());
            EXPECT_EQ(FocusedId(), IDC_SL_FIND);

            const wxRect boardRect = board.GetScreenRect();
            EXPECT_TRUE(area.Contains(boardRect)) << Describe(boardRect);
            for (int id : {int(IDC_SL_FIND), int(IDC_SL_EVENT), int(IDC_SL_RUN), int(IDC_SL_SORT), int(wxID_OK)}) {
                EXPECT_FALSE(boardRect.Intersects(dlg.FindWindow(id)->GetScreenRect()))
                    << "the board covers control " << id;
            }
            wxRect firstRows = dlg.List().GetScreenRect();
            firstRows.height = std::min(firstRows.height, dlg.List().GetCharHeight() * 6);
            EXPECT_FALSE(boardRect.Intersects(firstRows)) << "the board covers the list's first rows";
            ExpectNothingCutOff(board);
            ExpectHeadersWhole(board.Leaders());
            ExpectHeadersWhole(board.Changed());
            ExpectColumnsFit(board.Leaders());
            ExpectColumnsFit(board.Changed());

            Screenshot(dlg, "score-list" + suffix);
            Screenshot(board, "leader-board" + suffix);
            // The picture raised the board: the list takes the keys again at a click.
            ClickOn(*dlg.FindWindow(IDC_SL_FIND));
            EXPECT_TRUE(WaitActive(&dlg));
            Escape();
            EXPECT_TRUE(WaitUntil([&] { return !dlg.IsModal(); })) << "Esc closes the list";
        });
        if (language == 1)
            English();
        ScoreListRect = {};
        LeaderBoardRect = {};
    }
}

// The list and its board as the window manager frames them, title bars
// and borders included, apart at the first opening and at each opening
// again (which puts both back where they were left), with the main window
// low on the screen and maximised: a board placed above the list ended
// over its top, by the part of its frame not yet known when it opened.
TEST_F(ScoreWindowsKeysTest, ListAndBoardStayApartWhenTheListOpensAgain)
{
    MogulsField(true);
    // The main window low on the screen, so that the board has no room
    // below the list, and then as the program has it.
    m_main->Maximize(false);
    m_main->SetSize(0, 420, 1280, 600);
    Settle(300);
    for (int opening = 1; opening <= 4; ++opening) {
        SCOPED_TRACE(::testing::Message() << "opening " << opening);
        if (opening == 3) {
            ScoreListRect = {};
            LeaderBoardRect = {};
            m_main->Maximize();
            Settle(300);
        }
        UseScoreList([&](CScoreDlg& dlg) {
            CLeader& board = *dlg.LeaderBoard();
            ScreenRect list, framed;
            // Both windows settle where the manager puts them.
            Settle(500);
            ASSERT_TRUE(FramedRectOf(XidOf(&dlg), list));
            ASSERT_TRUE(FramedRectOf(XidOf(&board), framed));
            const wxRect a(list.X, list.Y, list.Width, list.Height);
            const wxRect b(framed.X, framed.Y, framed.Width, framed.Height);
            EXPECT_FALSE(a.Intersects(b)) << "list " << Describe(a) << " and board " << Describe(b) << " overlap by "
                                          << Describe(a.Intersect(b));
            Escape();
            EXPECT_TRUE(WaitUntil([&] { return !dlg.IsModal(); })) << "Esc closes the list";
        });
        EXPECT_FALSE(ScoreListRect.IsEmpty()) << "the list's place is kept for the next opening";
    }
}

// The list's Calculator without a calculator program on the machine: the
// operator reads which programs were looked for, in the program's language
// (the button did nothing, and the score entry's only beeped).
TEST_F(ScoreWindowsKeysTest, CalculatorWithoutAProgramSaysSoInBothLanguages)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        ClearMeet();
        if (language == 1)
            French();
        MogulsField();
        SetCalculatorCommand({"quorvia-no-such-calculator"});
        m_prompter.Clear();
        m_prompter.Expect(396, Answer::Ok);
        UseScoreList([&](CScoreDlg& dlg) {
            ClickOn(*dlg.FindWindow(IDC_SL_CALCULATOR));
            EXPECT_TRUE(WaitUntil([&] { return !m_prompter.Texts().empty(); })) << "nothing said";
            Escape();
            EXPECT_TRUE(WaitUntil([&] { return !dlg.IsModal(); })) << "Esc closes the list";
        });
        ASSERT_EQ(m_prompter.Texts().size(), 1u);
        EXPECT_NE(m_prompter.Texts()[0].find("quorvia-no-such-calculator"), std::string::npos);
        EXPECT_EQ(m_prompter.Texts()[0].rfind(language ? "La calculatrice" : "The calculator", 0), 0u)
            << m_prompter.Texts()[0];
        SetCalculatorCommand({});
        if (language == 1)
            English();
        ScoreListRect = {};
        LeaderBoardRect = {};
    }
}

// A run nobody has scored shows "--" in the list and empty fields in the
// entry, before a save and after the meet is read again: it used to show
// the time's "dns", the air judges' "0.00" once recalculated, and "-1.0" in
// the judges' boxes with Correct as the run's status.
TEST_F(ScoreWindowsKeysTest, AnUnscoredRunShowsNoInternalValues)
{
    const int e = MogulsField();
    ASSERT_EQ(MeetEvents[size_t(e)].Judges, 5);
    const auto expectUnscoredRow = [](CScoreDlg& dlg) {
        CMyListCtrl& list = dlg.List();
        ASSERT_GT(list.GetItemCount(), 0);
        EXPECT_EQ(Cell(list, 0, 0), "101");
        for (int c : {3, 4, 5, 6, 7, 8, 12, 13})
            EXPECT_EQ(Cell(list, 0, c), "--") << "column " << c;
    };
    const auto lookAtBib101 = [&](CScoreDlg& dlg) {
        expectUnscoredRow(dlg);
        Type("101");
        bool entered = false;
        // Opened while this step still runs: found by a timer, not a queued call.
        WhenOpen<CScoreEnter>([&](CScoreEnter& entry) {
            entered = true;
            EXPECT_TRUE(WaitActive(&entry));
            const auto text = [&](int id) { return FromWx(static_cast<wxTextCtrl*>(entry.FindWindow(id))->GetValue()); };
            EXPECT_EQ(text(IDC_SE_TIME), "");
            for (int s = 0; s < 3; ++s)
                EXPECT_EQ(text(ScoreEntryJudgeEdits[s]), "") << "judge " << s + 1;
            EXPECT_EQ(text(IDC_SE_AIR1), "");
            EXPECT_EQ(text(IDC_SE_AIR2), "");
            EXPECT_TRUE(static_cast<wxRadioButton*>(entry.FindWindow(IDC_SE_OK_STATUS))->GetValue());
            Screenshot(entry, "score-entry-unscored-en.png");
            Escape();
            EXPECT_TRUE(WaitUntil([&] { return !entry.IsModal(); })) << "Esc cancels the entry";
            if (entry.IsModal())
                entry.EndModal(wxID_CANCEL);
        });
        Enter();
        EXPECT_TRUE(WaitUntil([&] { return entered; }));
        expectUnscoredRow(dlg);
    };
    UseScoreList(lookAtBib101);
    EXPECT_DOUBLE_EQ(EntrantTable[0]->ScoreAt(e, 0)->Total, -1) << "Esc stored nothing";

    const std::filesystem::path file = std::filesystem::temp_directory_path()
                                       / ("qv-unscored-" + std::to_string(getpid()) + ".qvm");
    ASSERT_TRUE(SaveMeetFile(file.string()));
    ClearMeet();
    ASSERT_EQ(LoadMeetFile(file.string()), MeetReadResult::Read);
    std::filesystem::remove(file);
    UseScoreList(lookAtBib101);
}

// The ids the focus visits from the entry's first field with Tab, until it
// comes back.
std::vector<int> TabWalk(wxWindow& dlg)
{
    std::vector<int> seen{FocusedId()};
    for (int i = 0; i < 40; ++i) {
        Tab();
        Settle(60);
        const int id = FocusedId();
        if (id == seen.front() || wxGetTopLevelParent(Focused()) != &dlg)
            break;
        seen.push_back(id);
    }
    return seen;
}

// Tab walks every field of each kind of score entry in the order they
// show, past the read-only bib, name and sums (they used to be two and three
// extra stops), and comes back to the first field. Tab from the moguls time
// goes to the first mark: it used to stop on the Manual button first.
TEST_F(ScoreWindowsKeysTest, TabWalksTheFieldsOfEveryKindOfEntryInOrder)
{
    const int ok = wxID_OK;
    const int cancel = wxID_CANCEL;
    struct Case {
        int kind;
        const char* why;
        std::vector<int> walk;
    };
    const Case cases[] = {
        {KindMoguls, "moguls: time, turns judges, two air judges, jumps, then Manual with the buttons",
         {IDC_SE_TIME, 1057, 1058, 1059, IDC_SE_AIR1, IDC_SE_AIR2, IDC_SE_JUMPS, IDC_SE_OK_STATUS, IDC_SE_MANUAL,
          IDC_SE_CALCULATOR, IDC_SE_CLEAR, ok, cancel}},
        {KindAerials, "aerials: the jump's code, then the judges",
         {IDC_SE_TIME, 1057, 1058, 1059, 1060, 1061, IDC_SE_OK_STATUS, IDC_SE_CALCULATOR, IDC_SE_CLEAR, ok, cancel}},
        {KindHalfpipe, "halfpipe: the judges only",
         {1057, 1058, 1059, 1060, 1061, IDC_SE_OK_STATUS, IDC_SE_CALCULATOR, IDC_SE_CLEAR, ok, cancel}},
        {KindFeatures, "slopestyle",
         {1057, 1058, 1059, 1060, 1061, IDC_SE_OK_STATUS, IDC_SE_CALCULATOR, IDC_SE_CLEAR, ok, cancel}},
        {KindBigAir, "big air",
         {1057, 1058, 1059, 1060, 1061, IDC_SE_OK_STATUS, IDC_SE_CALCULATOR, IDC_SE_CLEAR, ok, cancel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        OneSkierToScore(c.kind, 5);
        EXPECT_EQ(TypeEntry([&](CScoreEnter& entry) { EXPECT_EQ(TabWalk(entry), c.walk); }), 0);
    }

    // Dual moguls: judge by judge, each judge's points for the two skiers.
    ClearMeet();
    DualJudgeRange = 5;
    const int e = TodayEvent(KindDuals, 5);
    Entrant& ann = Skier("ALPHA,Ann", 1, 'F', e);
    Entrant& bea = Skier("BRAVO,Bea", 2, 'F', e);
    ann.ScoreAt(e, 0)->Order = 1;
    bea.ScoreAt(e, 0)->Order = 2;
    MeetEvents[size_t(e)].DualRoundsF = 2;
    SelectForEntry(e);
    EXPECT_EQ(TypeDualEntry([&](CScoreDuals& entry) {
                  const std::vector<int> walk = TabWalk(entry);
                  const std::vector<int> points = {1872, 1882, 1876, 1883, 1877, 1884, 1878, 1885, 1879, 1886};
                  ASSERT_GE(walk.size(), points.size() + 2);
                  EXPECT_EQ(std::vector<int>(walk.begin(), walk.begin() + long(points.size())), points);
                  for (int shown : {1870, 1890, 1891})
                      EXPECT_EQ(std::count(walk.begin(), walk.end(), shown), 0) << "the read-only total " << shown;
                  EXPECT_EQ(walk[walk.size() - 2], ok);
                  EXPECT_EQ(walk.back(), cancel);
              }),
              0);
}

// A moguls run typed with the keyboard alone: Enter goes from field to
// field (past the Manual button, which the next Enter would have pressed),
// Tab reaches OK, Enter presses it.
TEST_F(ScoreWindowsKeysTest, AMogulsRunTypedWithTheKeyboardAlone)
{
    Entrant& skier = OneSkierToScore(KindMoguls, 5);
    const int e = CurrentEvent;
    ASSERT_EQ(TypeEntry([&](CScoreEnter& entry) {
        const std::pair<int, const char*> steps[] = {
            {IDC_SE_TIME, "27.43"}, {1057, "3.5"}, {1058, "3.6"}, {1059, "3.4"},
            {IDC_SE_AIR1, "75/80"}, {IDC_SE_AIR2, "75/80"}, {IDC_SE_JUMPS, "bF/3oG"},
        };
        for (const auto& [id, text] : steps) {
            EXPECT_EQ(FocusedId(), id);
            Type(text);
            Enter();
            Settle(100);
            EXPECT_TRUE(entry.IsModal()) << "Enter in a field never closes the entry";
        }
        EXPECT_EQ(FocusedId(), IDC_SE_OK_STATUS);
        EXPECT_TRUE(m_prompter.Texts().empty()) << ::testing::PrintToString(m_prompter.Texts());
        while (FocusedId() != wxID_OK && wxGetTopLevelParent(Focused()) == &entry)
            Tab();
        Enter();
        EXPECT_TRUE(WaitUntil([&] { return !entry.IsModal(); })) << "Enter on OK stores the run";
    }), 1);
    const RunScore& run = *skier.ScoreAt(e, 0);
    EXPECT_DOUBLE_EQ(run.TimeOrJump, 27.43);
    EXPECT_DOUBLE_EQ(run.JudgeValues[0], 3.5);
    EXPECT_DOUBLE_EQ(run.JudgeValues[1], 3.6);
    EXPECT_DOUBLE_EQ(run.JudgeValues[2], 3.4);
    EXPECT_EQ(run.JumpCodes, "bF/3oG");
    EXPECT_GT(run.Total, 0);
}

// An aerial jump typed with its marks and given up with Esc stores nothing.
TEST_F(ScoreWindowsKeysTest, EscGivesUpAnAerialEntryAndStoresNothing)
{
    Entrant& skier = OneSkierToScore(KindAerials, 3, "ROY,Ben", 102, 'M');
    const int e = CurrentEvent;
    EXPECT_EQ(TypeEntry([&](CScoreEnter& entry) {
        EXPECT_EQ(FocusedId(), IDC_SE_TIME);
        for (const char* text : {"bLF", "7.0", "7.5", "8.0"}) {
            Type(text);
            Enter();
            Settle(100);
        }
        EXPECT_EQ(FocusedId(), IDC_SE_OK_STATUS);
        Escape();
        EXPECT_TRUE(WaitUntil([&] { return !entry.IsModal(); })) << "Esc gives the entry up";
    }), 0);
    const RunScore& run = *skier.ScoreAt(e, 0);
    EXPECT_EQ(run.JumpCodes, "");
    EXPECT_DOUBLE_EQ(run.JudgeValues[0], -1);
    EXPECT_DOUBLE_EQ(run.Total, -1);
}

// The score list: Tab from the find box through the combos, the rows and
// the buttons down their column, Close last, and back to the find box.
TEST_F(ScoreWindowsKeysTest, TabWalksTheScoreListDownItsButtons)
{
    MogulsField();
    UseScoreList([&](CScoreDlg&) {
        ASSERT_EQ(FocusedId(), IDC_SL_FIND);
        std::vector<int> walk;
        for (int i = 0; i < 20; ++i) {
            Tab();
            const int id = FocusedId();
            if (id == IDC_SL_FIND)
                break;
            // The toolkit's drop-down boxes hold the focus in a part of their own.
            if (id != 0 && id != IDC_SL_EVENT && id != IDC_SL_RUN && id != IDC_SL_SORT)
                walk.push_back(id);
        }
        EXPECT_EQ(walk, (std::vector<int>{IDC_SL_LIST, IDC_SL_FAST_PRINT, IDC_SL_CALCULATOR, IDC_SL_REGISTER,
                                          IDC_SL_LEADERS, IDC_SL_SAY, IDC_SL_OPTIONS, wxID_OK}));
        EXPECT_EQ(FocusedId(), IDC_SL_FIND) << "Tab comes back to the find box";
    });
}

// Every column of the list shows in the window once runs are typed in: the
// columns used to widen with the first time and marks (the time, air marks,
// jumps, run and event cells) past the list, pushing Event and Left out of
// view.
TEST_F(ScoreWindowsKeysTest, RunsTypedInKeepEveryColumnInView)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        ClearMeet();
        if (language == 1)
            French();
        MogulsField();
        UseScoreList([&](CScoreDlg& dlg) {
            ExpectColumnsFit(dlg.List());
            Type("101");
            bool stored = false;
            WhenOpen<CScoreEnter>([&](CScoreEnter& entry) {
                if (!WaitActive(&entry)) {
                    ADD_FAILURE() << "the entry never got the keys";
                    entry.EndModal(wxID_CANCEL);
                    return;
                }
                Settle(100);
                for (const char* text : {"31.07", "3.5", "3.6", "3.4", "75/80", "70/75", "bF/3oG"}) {
                    Type(text);
                    Enter();
                    Settle(100);
                }
                while (FocusedId() != wxID_OK && wxGetTopLevelParent(Focused()) == &entry)
                    Tab();
                Enter();
                stored = WaitUntil([&] { return !entry.IsModal(); });
                if (entry.IsModal())
                    entry.EndModal(wxID_CANCEL);
            });
            Enter();
            ASSERT_TRUE(WaitUntil([&] { return stored; })) << "the run was stored";
            Settle(300);
            CMyListCtrl& list = dlg.List();
            EXPECT_EQ(Cell(list, 0, 3), "31.07");
            EXPECT_EQ(Cell(list, 0, 11), "bF/3oG");
            EXPECT_EQ(Cell(list, 0, 13).front(), '{');
            ExpectColumnsFit(list);
            ExpectNothingCutOff(dlg);
            EXPECT_TRUE(WorkArea(dlg).Contains(dlg.GetScreenRect()));
            Screenshot(dlg, language ? "score-list-typed-fr.png" : "score-list-typed-en.png");
        });
        if (language == 1)
            English();
        ScoreListRect = {};
        LeaderBoardRect = {};
    }
}

// The full meet (500 skiers, 15 events of every kind): each event chosen in
// the list shows all its columns, with the scroll bar of a long field.
TEST_F(ScoreWindowsKeysTest, EveryEventOfAFullMeetShowsAllItsColumns)
{
    struct CAfterFullMeet {
        ~CAfterFullMeet()
        {
            QuietJumpCheck = false;
            ClearDualFinalists();
        }
    } after;
    fullmeet::BuildFullMeet();
    for (int e = 0; e < EventCount; ++e) {
        MeetEvent& ev = MeetEvents[size_t(e)];
        ev.DateMonth = 3;
        ev.DateDay = 14;
        ev.DateYear = 27;
    }
    ScoreEvent = 0;
    ScoreRun = 0;
    UseScoreList([&](CScoreDlg& dlg) {
        auto* events = static_cast<wxChoice*>(dlg.FindWindow(IDC_SL_EVENT));
        for (int e = 0; e < EventCount; ++e) {
            SCOPED_TRACE(MeetEvents[size_t(e)].Title);
            events->SetSelection(e);
            wxCommandEvent chosen(wxEVT_CHOICE, IDC_SL_EVENT);
            chosen.SetEventObject(events);
            chosen.SetInt(e);
            events->ProcessWindowEvent(chosen);
            Settle(150);
            ASSERT_EQ(CurrentEvent, e);
            ASSERT_GT(dlg.List().GetItemCount(), 20);
            ExpectColumnsFit(dlg.List());
            EXPECT_TRUE(WorkArea(dlg).Contains(dlg.GetScreenRect())) << Describe(dlg.GetScreenRect());
        }
    });
}

// Alt+O presses OK in the score entry, in both languages, as its label
// says: "C&orrect" shares the letter, and the toolkit only moved the focus
// between the two, to the run status, and stored nothing.
TEST_F(ScoreWindowsKeysTest, AltOStoresTheRun)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        ClearMeet();
        if (language == 1)
            French();
        Entrant& skier = OneSkierToScore(KindAerials, 3, "ROY,Ben", 102, 'M');
        const int e = CurrentEvent;
        EXPECT_EQ(TypeEntry([&](CScoreEnter& entry) {
                      for (const char* text : {"bLF", "7.0", "7.5", "8.0"}) {
                          Type(text);
                          Enter();
                          Settle(100);
                      }
                      Press('o', wxMOD_ALT);
                      EXPECT_TRUE(WaitUntil([&] { return !entry.IsModal(); })) << "Alt+O presses OK";
                  }),
                  1);
        EXPECT_EQ(skier.ScoreAt(e, 0)->JumpCodes, "bLF");
        EXPECT_GT(skier.ScoreAt(e, 0)->Total, 0);
        if (language == 1)
            English();
    }
}

// No two controls of a score window share their Alt letter, in either
// language (the French list had three such pairs and the entry one more),
// except OK's letter in the entry, which the entry itself gives to OK.
TEST_F(ScoreWindowsKeysTest, NoTwoControlsShareAnAltLetter)
{
    using ::testing::IsEmpty;
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        ClearMeet();
        if (language == 1)
            French();
        MogulsField(true);
        UseScoreList([&](CScoreDlg& dlg) {
            EXPECT_THAT(SharedMnemonics(dlg), IsEmpty()) << "the score list";
            EXPECT_THAT(SharedMnemonics(*dlg.LeaderBoard()), IsEmpty()) << "the leader board";
        });
        for (int kind : {KindMoguls, KindAerials, KindHalfpipe}) {
            SCOPED_TRACE(kind);
            ClearMeet();
            if (language == 1)
                French();
            OneSkierToScore(kind, 5);
            TypeEntry([&](CScoreEnter& entry) {
                const wxString okLetter = entry.FindWindow(wxID_OK)->GetLabel().AfterFirst('&').Left(1);
                EXPECT_THAT(SharedMnemonics(entry, okLetter), IsEmpty());
                // The status DSQ shows the rule number's fields.
                ClickOn(*entry.FindWindow(IDC_SE_DSQ));
                EXPECT_THAT(SharedMnemonics(entry, okLetter), IsEmpty());
            });
        }
        ClearMeet();
        if (language == 1)
            French();
        DualJudgeRange = 5;
        const int e = TodayEvent(KindDuals, 5);
        Skier("ALPHA,Ann", 1, 'F', e).ScoreAt(e, 0)->Order = 1;
        Skier("BRAVO,Bea", 2, 'F', e).ScoreAt(e, 0)->Order = 2;
        MeetEvents[size_t(e)].DualRoundsF = 2;
        SelectForEntry(e);
        TypeDualEntry([&](CScoreDuals& entry) { EXPECT_THAT(SharedMnemonics(entry), IsEmpty()); });
        // The hand times and the factor, opened from a moguls entry.
        for (wxDialog* timing : std::initializer_list<wxDialog*>{new CManual(m_main), new CFactDlg(m_main)}) {
            timing->Show();
            EXPECT_TRUE(WaitUntil([&] { return timing->IsShownOnScreen(); }));
            EXPECT_THAT(SharedMnemonics(*timing), IsEmpty()) << timing->GetTitle().utf8_string();
            timing->Destroy();
        }
        wxTheApp->ProcessIdle();
        if (language == 1)
            English();
    }
}

// The board stays on top of the list, yet a window opened from the list is
// the operator's work and comes over the board: the score entry (and the
// hand times opened from it) used to open under a board moved over the
// list's middle, its marks hidden while they were typed.
TEST_F(ScoreWindowsKeysTest, AWindowOpenedFromTheListComesOverTheBoard)
{
    MogulsField(true);
    // The operator has moved the board over the middle of the list, where
    // the entry opens.
    const wxRect screen = WorkArea(*m_main);
    LeaderBoardRect = {screen.x + screen.width / 2 - 300, screen.y + screen.height / 2 - 80, 600, 10};
    UseScoreList([&](CScoreDlg& dlg) {
        CLeader& board = *dlg.LeaderBoard();
        EXPECT_TRUE(StackedAbove(&board, &dlg)) << "the board is over the list";
        Type("101");
        bool entered = false;
        WhenOpen<CScoreEnter>([&](CScoreEnter& entry) {
            entered = true;
            EXPECT_TRUE(WaitActive(&entry)) << "the entry has the keys";
            Settle(200);
            EXPECT_TRUE(board.GetScreenRect().Intersects(entry.GetScreenRect())) << "the board is where the entry opens";
            EXPECT_TRUE(StackedAbove(&entry, &board)) << "the entry is over the board";
            EXPECT_EQ(FocusedId(), IDC_SE_TIME);
            // The hand times, opened from the entry with its button.
            bool timed = false;
            WhenOpen<CManual>([&](CManual& manual) {
                timed = true;
                EXPECT_TRUE(WaitActive(&manual)) << "the hand times have the keys";
                Settle(200);
                EXPECT_TRUE(StackedAbove(&manual, &board)) << "the hand times are over the board";
                Escape();
                EXPECT_TRUE(WaitUntil([&] { return !manual.IsModal(); }));
                if (manual.IsModal())
                    manual.EndModal(wxID_CANCEL);
            });
            ClickOn(*entry.FindWindow(IDC_SE_MANUAL));
            EXPECT_TRUE(WaitUntil([&] { return timed; })) << "the hand times never opened";
            EXPECT_TRUE(WaitActive(&entry));
            Escape();
            EXPECT_TRUE(WaitUntil([&] { return !entry.IsModal(); })) << "Esc cancels the entry";
            if (entry.IsModal())
                entry.EndModal(wxID_CANCEL);
        });
        Enter();
        EXPECT_TRUE(WaitUntil([&] { return entered; })) << "the entry never opened";
        EXPECT_TRUE(WaitActive(&dlg)) << "the list has the keys again";
        Settle(200);
        EXPECT_TRUE(StackedAbove(&board, &dlg)) << "the board is over the list again";
    });
}

// A factor worked out from hand-timed runs shows whole, in the factor
// dialog and in the hand times it goes back to: three rows give an average
// with nine decimals, and the factor dialog's field, as narrow as the
// differences', showed "-0.2083".
TEST_F(ScoreWindowsKeysTest, AFactorWorkedOutFromTheRunsShowsWhole)
{
    const double kept = HandTimeFactor;
    HandTimeFactor = 0.2;
    const auto expectWhole = [](wxWindow& dialog, int id, const std::string& value) {
        auto& field = *static_cast<wxTextCtrl*>(dialog.FindWindow(id));
        EXPECT_EQ(FromWx(field.GetValue()), value);
        const int needed = field.GetSizeFromTextSize(field.GetTextExtent(field.GetValue())).x;
        EXPECT_GE(field.GetSize().x, needed) << "'" << value << "' cut off in a field of " << field.GetSize().x;
    };
    bool ran = false;
    WhenModal<CManual>([&](CManual& manual) {
        ran = true;
        if (!WaitActive(&manual)) {
            ADD_FAILURE() << "the hand times never got the keys";
            manual.EndModal(wxID_CANCEL);
            return;
        }
        Retype("50.20");
        bool factored = false;
        WhenOpen<CFactDlg>([&](CFactDlg& factor) {
            factored = true;
            EXPECT_TRUE(WaitActive(&factor)) << "the factor dialog has the keys";
            // Hand times slower than the automatic ones by 0.2, 0.325 and 0.1.
            const char* rows[][3] = {{"50.20", "50.20", "50.00"}, {"61.65", "61.70", "61.35"}, {"48.90", "0", "48.80"}};
            for (int r = 0; r < 3; ++r) {
                const int ids[] = {CFactDlg::IDC_HAND1_FIRST + r, CFactDlg::IDC_HAND2_FIRST + r,
                                   CFactDlg::IDC_AUTO_FIRST + r};
                for (int c = 0; c < 3; ++c) {
                    ClickOn(*factor.FindWindow(ids[c]));
                    Retype(rows[r][c]);
                }
            }
            ClickOn(*factor.FindWindow(CFactDlg::IDC_HAND1_FIRST + 3));
            Settle(100);
            expectWhole(factor, CFactDlg::IDC_DIFF_FIRST + 1, "-0.325");
            expectWhole(factor, CFactDlg::IDC_FACTOR, "-0.208333333");
            Enter();
            EXPECT_TRUE(WaitUntil([&] { return !factor.IsModal(); })) << "Enter presses OK";
            if (factor.IsModal())
                factor.EndModal(wxID_CANCEL);
        });
        ClickOn(*manual.FindWindow(CManual::IDC_RECALC));
        EXPECT_TRUE(WaitUntil([&] { return factored; })) << "the factor dialog never opened";
        EXPECT_TRUE(WaitActive(&manual));
        Settle(100);
        expectWhole(manual, CManual::IDC_FACTOR, "-0.208333333");
        Escape();
        EXPECT_TRUE(WaitUntil([&] { return !manual.IsModal(); }));
        if (manual.IsModal())
            manual.EndModal(wxID_CANCEL);
    });
    CManual manual(m_main);
    manual.ShowModal();
    EXPECT_TRUE(ran);
    EXPECT_NEAR(HandTimeFactor, -0.625 / 3, 1e-9) << "the factor is kept for the next run";
    HandTimeFactor = kept;
}

} // namespace
