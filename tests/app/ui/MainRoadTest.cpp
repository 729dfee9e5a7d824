// The main road of a meet, driven from the keyboard as an operator does it,
// in the program as it starts: a new meet, a moguls event added through
// Options, three entrants typed in by hand and one taken from the member
// list, their marks entered from the score list, the places, a save, and
// the meet opened again from its file with everything as it was. Then a
// whole meet evening in each language, from the keyboard alone.

#include "app/Hub.h"
#include "app/ui/MainFrame.h"
#include "app/ui/QuorviaApp.h"
#include "app/ui/QuorviaDoc.h"
#include "app/ui/QuorviaView.h"
#include "document/Document.h"
#include "exchange/ImpExpModel.h"
#include "exchange/ui/ImpExpD.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "platform/ui/TextWx.h"
#include "reports/ui/PrintDlg.h"
#include "runorder/RunOrderSettings.h"
#include "runorder/RunWizardModel.h"
#include "runorder/ui/RunOrderDlg.h"
#include "runorder/ui/RunSheet.h"
#include "scoring/ScoreEntryModel.h"
#include "scoring/ui/Leader.h"
#include "scoring/ui/ScoreDlg.h"
#include "scoring/ui/ScoreEnter.h"
#include "setup/EventOfficialsModel.h"
#include "setup/MemberList.h"
#include "setup/ui/AddEvent.h"
#include "setup/ui/EntrantDlg.h"
#include "setup/ui/EventSheetUiTesting.h"
#include "setup/ui/NameDlg.h"
#include "setup/ui/OptEvDate.h"
#include "setup/ui/OptEvJName.h"
#include "setup/ui/OptEvSheet.h"
#include "setup/ui/OptMtSheet.h"
#include "setup/ui/OptMtTitle.h"
#include "setup/ui/PickEv.h"
#include "setup/ui/RegisterUiTesting.h"
#include "support/ui/AppTesting.h"
#include "support/ui/UserSteps.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/control.h>
#include <wx/prntbase.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Where the keyboard is: the focused control's id and the active window.
std::string Where()
{
    wxWindow* f = Focused();
    wxTopLevelWindow* top = ActiveTopLevel();
    return "focus " + std::to_string(f ? f->GetId() : 0) + " in " +
           (top ? std::string(top->GetTitle().utf8_str()) : std::string("no window of ours"));
}

// Waits for a modal dialog of that class, runs the steps on it, and makes
// sure it is closed afterwards (a failing step must not leave it waiting
// for a person).
template <class Dialog>
void OnModal(std::function<void(Dialog&)> steps, std::shared_ptr<bool> ran = nullptr)
{
    WhenOpen<Dialog>(
        [steps](Dialog& d) {
            steps(d);
            if (d.IsModal() && !WaitUntil([&] { return !d.IsModal(); }, 2)) {
                ADD_FAILURE() << "the dialog was still open: " << Where();
                d.EndModal(wxID_CANCEL);
            }
        },
        ran);
}

struct Person {
    const char* typed;   // as the operator types the name
    const char* sex;
    const char* year;
    const char* bib;
};

// A moguls run typed into the score entry dialog as it opens: the time,
// the three turns judges' marks, both air judges and the jumps, each typed
// over what its field holds and Tab to the next.
void TypeMogulsMarks(const char* time, const char* judge, const char* air1, const char* air2)
{
    ASSERT_TRUE(WaitUntil([] { return FocusedId() == IDC_SE_TIME; })) << Where();
    Retype(time);
    Tab();
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(FocusedId(), ScoreEntryJudgeEdits[j]) << Where();
        Retype(judge);
        Tab();
    }
    EXPECT_EQ(FocusedId(), IDC_SE_AIR1) << Where();
    Retype(air1);
    Tab();
    Retype(air2);
    Tab();
    EXPECT_EQ(FocusedId(), IDC_SE_JUMPS) << Where();
    Retype("bF,3oG");
}

Entrant* Named(const std::string& name)
{
    for (int i = 0; i < EntrantCount; ++i)
        if (EntrantTable[size_t(i)]->Name == name)
            return EntrantTable[size_t(i)].get();
    return nullptr;
}

class MainRoadTest : public AppTest {
protected:
    MainRoadTest()
    {
        m_savedHome = HomeFolder;
        ChangesBeforeSave = 5;
        AutoSaveSilently = true;
        ArchiveOnSave = false;
    }
    ~MainRoadTest() override
    {
        HomeFolder = m_savedHome;
        ResetMemberLists();
    }

    // Tab round the hub's buttons to that one, Enter.
    static void HubButton(int id)
    {
        for (int i = 0; i < 14 && FocusedId() != id; ++i)
            Tab();
        ASSERT_EQ(FocusedId(), id) << Where();
        Enter();
    }

    std::string m_savedHome;
};

TEST_F(MainRoadTest, NewMeetEntrantsMarksPlacesSavedAndOpenedAgain)
{
    ASSERT_TRUE(WindowManagerRunning());
    ASSERT_TRUE(Start());
    wxFrame* frame = App().MainFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(WaitActive(frame, 10)) << Where();
    HomeFolder = std::string(QV_TEST_DATA) + "/members/";
    ResetMemberLists();
    const std::string path = MeetPath("road.qvm");

    // A new meet.
    Press('N', wxMOD_CONTROL);
    ASSERT_TRUE(WaitUntil([] { return CQuorviaView::Current() != nullptr; }, 5)) << "the hub comes up";
    Settle(300);
    // Where the meet is kept. The desktop's save dialog, which a new meet
    // asks at its first save, runs a loop of its own that no key of a test
    // reaches: the meet is given the file as that dialog would give it.
    CQuorviaDoc::Current()->Controller().SetPath(path);
    std::string written;

    // Options, Add Event, Moguls, Enter; the dialog left with Esc.
    auto picked = std::make_shared<bool>(false);
    OnModal<CPickEv>(
        [](CPickEv& pick) {
            ASSERT_TRUE(WaitActive(&pick)) << Where();
            OnModal<CAddEvent>([](CAddEvent& add) {
                ASSERT_TRUE(WaitActive(&add)) << Where();
                for (int i = 0; i < 3; ++i)
                    Press(WXK_DOWN);
                Enter();
            });
            Tab();
            EXPECT_EQ(FocusedId(), CPickEv::IDC_ADDEVENT) << Where();
            Enter();
            // The new event's button, its sheet, the Stats page (two pages
            // on with Ctrl+PageDown): the course's name and length, from
            // which the pace times come. Enter in a field presses OK.
            OnModal<COptEvSheet>([](COptEvSheet& sheet) {
                ASSERT_TRUE(WaitActive(&sheet)) << Where();
                Press(WXK_PAGEDOWN, wxMOD_CONTROL);
                Press(WXK_PAGEDOWN, wxMOD_CONTROL);
                ASSERT_EQ(sheet.CurrentPage(), COptEvSheet::PageStats) << Where();
                for (int i = 0; i < 12 && FocusedId() != 1738; ++i)
                    Tab();
                ASSERT_EQ(FocusedId(), 1738) << "the course's name: " << Where();
                Type("Lynx Run");
                Tab();
                Type("235");
                Tab();
                BackTab();
                Enter();
            });
            BackTab();
            EXPECT_EQ(FocusedId(), CPickEv::EventButtonIds[0]) << Where();
            Enter();
            Escape();
        },
        picked);
    HubButton(HubOptions);
    ASSERT_TRUE(WaitUntil([&] { return *picked && !RunningModal<CPickEv>(); }, 10)) << Where();
    ASSERT_EQ(EventCount, 1);
    ASSERT_EQ(MeetEvents[0].Kind, KindMoguls);
    EXPECT_EQ(MeetEvents[0].SiteValues[1], "235");
    EXPECT_GT(MeetEvents[0].PaceMale, 10);

    // Register: three people typed in, the fourth a member of the national
    // list whose number, sex and year come with the name. The fifth change
    // (the added event, its accepted sheet, three entrants) saves the meet
    // by itself, as the automatic save does until told to ask.
    const Person people[] = {
        {"cy clark", "m", "2004", "30"},
        {"ann smith", "f", "2006", "12"},
        {"bo jones", "m", "2005", "7"},
    };
    auto registered = std::make_shared<bool>(false);
    OnModal<CEntrantDlg>(
        [&people](CEntrantDlg& list) {
            ASSERT_TRUE(WaitActive(&list)) << Where();
            for (const Person& p : people) {
                OnModal<CNameDlg>([p](CNameDlg& form) {
                    ASSERT_TRUE(WaitActive(&form)) << Where();
                    Type(p.typed);
                    Settle(300);    // names from the member list offered
                    Tab();
                    Tab();          // no member number
                    Type(p.sex);
                    Tab();
                    Type(p.year);
                    Tab();
                    Type("frostvale");
                    // A place typed before is offered in a list a moment
                    // after the typing; a person sees it before going on.
                    Settle(300);
                    Tab();
                    Type(p.bib);
                    Tab();
                    EXPECT_EQ(FocusedId(), CNameDlg::IDC_FIRST_EVENT) << Where();
                    Press(WXK_SPACE);
                    for (int k = 0; k < 6 && FocusedId() != wxID_OK; ++k)
                        Tab();
                    EXPECT_EQ(FocusedId(), wxID_OK) << Where();
                    Enter();
                });
                ClickOn(*list.FindWindow(CEntrantDlg::IDC_NEW));
            }
            OnModal<CNameDlg>([](CNameDlg& form) {
                ASSERT_TRUE(WaitActive(&form)) << Where();
                Type("Pim Ashgrove");
                Tab();
                EXPECT_EQ(FocusedId(), CNameDlg::IDC_ID) << Where();
                for (int i = 0; i < 4; ++i)
                    Tab();
                EXPECT_EQ(FocusedId(), CNameDlg::IDC_BIB) << Where();
                Type("4");
                Tab();
                Press(WXK_SPACE);
                EXPECT_EQ(FromWx(ControlOf<wxTextCtrl>(form, CNameDlg::IDC_ID).GetValue()), "1000001")
                    << "the member's number came with the name";
                for (int k = 0; k < 5 && FocusedId() != wxID_OK; ++k)
                    Tab();
                EXPECT_EQ(FocusedId(), wxID_OK) << Where();
                Enter();
            });
            ClickOn(*list.FindWindow(CEntrantDlg::IDC_NEW));
            Escape();
        },
        registered);
    HubButton(HubRegister);
    ASSERT_TRUE(WaitUntil([&] { return *registered && !RunningModal<CEntrantDlg>(); }, 30)) << Where();
    ASSERT_EQ(EntrantCount, 4);
    // The added event, the accepted sheet and three entrants: the fifth
    // change saved the meet, the sixth is not saved yet.
    ASSERT_TRUE(ReadFileBytes(path, written)) << "the fifth change saved the meet";
    EXPECT_NE(written.find("JONES,Bo"), std::string::npos);
    EXPECT_EQ(written.find("ASHGROVE,Pim"), std::string::npos);

    // Scores: each bib typed into the list's find field, Enter opens its
    // entry; each mark typed over what its field holds, Tab to the next,
    // Enter on OK.
    struct Marks {
        const char* bib;
        const char* time;
        const char* judge;   // the three turns judges
        const char* air1;
        const char* air2;
    };
    const Marks marks[] = {
        {"30", "27.50", "3.8", "75/80", "70/75"},
        {"12", "28.10", "3.0", "60/65", "60/60"},
        {"7", "29.00", "3.2", "65/60", "60/65"},
        {"4", "27.90", "3.6", "70/70", "75/70"},
    };
    auto scored = std::make_shared<bool>(false);
    OnModal<CScoreDlg>(
        [&marks](CScoreDlg& list) {
            ASSERT_TRUE(WaitActive(&list)) << Where();
            for (const Marks& m : marks) {
                OnModal<CScoreEnter>([m](CScoreEnter& entry) {
                    ASSERT_TRUE(WaitActive(&entry)) << Where();
                    TypeMogulsMarks(m.time, m.judge, m.air1, m.air2);
                    for (int k = 0; k < 6 && FocusedId() != wxID_OK; ++k)
                        Tab();
                    EXPECT_EQ(FocusedId(), wxID_OK) << Where();
                    Enter();
                });
                Retype(m.bib);
                Enter();
                EXPECT_EQ(ActiveTopLevel(), &list) << "the list has the keyboard again: " << Where();
            }
            Escape();
        },
        scored);
    HubButton(HubScores);
    ASSERT_TRUE(WaitUntil([&] { return *scored && !RunningModal<CScoreDlg>(); }, 30)) << Where();

    // The places: in each sex, the higher total first.
    struct Expected { const char* name; int place; };
    const Expected places[] = {{"CLARK,Cy", 1}, {"JONES,Bo", 2}, {"ASHGROVE,Pim", 1}, {"SMITH,Ann", 2}};
    for (const Expected& e : places) {
        Entrant* who = Named(e.name);
        ASSERT_NE(who, nullptr) << e.name;
        EXPECT_GT(who->ScoreAt(0, 0)->Total, 0) << e.name;
        EXPECT_EQ(who->EventPlace[0], e.place) << e.name;
    }

    // Saved with Ctrl+S; what the meet holds is noted, then the meet is
    // closed and opened again from its file.
    Press('S', wxMOD_CONTROL);
    EXPECT_TRUE(WaitUntil([] { return !CQuorviaDoc::Current()->IsModified(); })) << "saved";
    struct Row {
        std::string name, id, location;
        int bib, year, place;
        char sex;
        bool registered;
        double total, time;
        bool operator==(const Row&) const = default;
    };
    auto rows = [] {
        std::vector<Row> all;
        for (int i = 0; i < EntrantCount; ++i) {
            Entrant& e = *EntrantTable[size_t(i)];
            const RunScore* run = e.ScoreAt(0, 0);
            // "?" is the form's way of showing no number; the file keeps
            // none for it.
            all.push_back({e.Name, e.IdNumber == "?" ? std::string() : e.IdNumber, e.Location, e.Bib, e.BirthYear, e.EventPlace[0], e.Sex,
                           bool(e.Registered[0]), run ? run->Total : -9, run ? run->TimeOrJump : -9});
        }
        return all;
    };
    const std::vector<Row> before = rows();
    const std::string title = MeetEvents[0].Title;
    ASSERT_TRUE(App().DocManager()->CloseDocuments(false));
    ASSERT_EQ(EntrantCount, 0);
    ASSERT_NE(OpenMeet(path), nullptr);
    ASSERT_TRUE(WaitUntil([] { return CQuorviaView::Current() != nullptr; }, 5));
    Settle(300);
    EXPECT_EQ(EventCount, 1);
    EXPECT_EQ(MeetEvents[0].Kind, KindMoguls);
    EXPECT_EQ(MeetEvents[0].Title, title);
    // The places as the score list shows them again.
    auto looked = std::make_shared<bool>(false);
    OnModal<CScoreDlg>(
        [](CScoreDlg& list) {
            ASSERT_TRUE(WaitActive(&list)) << Where();
            Escape();
        },
        looked);
    HubButton(HubScores);
    ASSERT_TRUE(WaitUntil([&] { return *looked && !RunningModal<CScoreDlg>(); }, 10)) << Where();
    const std::vector<Row> after = rows();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(after[i] == before[i])
            << "entrant " << before[i].name << " as it was saved: id " << after[i].id << " " << before[i].id
            << ", location " << after[i].location << " " << before[i].location << ", bib " << after[i].bib << " "
            << before[i].bib << ", year " << after[i].year << " " << before[i].year << ", place " << after[i].place
            << " " << before[i].place << ", sex " << after[i].sex << before[i].sex << ", total " << after[i].total
            << " " << before[i].total << ", time " << after[i].time << " " << before[i].time;
    EXPECT_TRUE(m_prompter.ScriptDone());
}

} // namespace

namespace {

// The letter after '&' in a control's label, as the operator reads it on
// the screen; 0 when it has none.
int AccessLetter(wxWindow& top, int id)
{
    wxWindow* w = top.FindWindow(id);
    if (!w)
        return 0;
    wxString plain;
    const int at = wxControl::FindAccelIndex(w->GetLabel(), &plain);
    return at < 0 ? 0 : int(wxString(plain[size_t(at)]).Lower()[0]);
}

// Alt and the letter of that control's label.
void AltOf(wxWindow& top, int id)
{
    const int letter = AccessLetter(top, id);
    ASSERT_NE(letter, 0) << "control " << id << " has a letter";
    Press(letter, wxMOD_ALT);
}

// Tab on until that control holds the keyboard.
bool TabTo(int id, int most = 30)
{
    for (int i = 0; i < most && FocusedId() != id; ++i)
        Tab();
    return FocusedId() == id;
}

int PageOf(CRunSheet& sheet)
{
    auto* page = dynamic_cast<CRunPage*>(sheet.GetCurrentPage());
    return page ? page->Flag : -1;
}

// Enter on each page of the wizard until that page shows.
bool EnterTo(CRunSheet& sheet, int page)
{
    for (int step = 0; step < 12 && PageOf(sheet) != page; ++step) {
        const int before = PageOf(sheet);
        Enter();
        WaitUntil([&] { return PageOf(sheet) != before; });
    }
    return PageOf(sheet) == page;
}

// Up or Down on a drop-down list that holds the keyboard until it shows
// the row wanted.
void ChooseRow(wxChoice& choice, int row)
{
    for (int i = 0; i < 12 && choice.GetSelection() != row; ++i) {
        const int before = choice.GetSelection();
        Press(row > before ? WXK_DOWN : WXK_UP);
        WaitUntil([&] { return choice.GetSelection() != before; }, 1);
    }
}

} // namespace

// A meet evening played from the keyboard alone, in the program as it
// starts in the operator's language: a new meet with moguls, aerials and
// dual moguls; the moguls course and judges; four entrants in every event;
// the moguls run 1 drawn, marks with a DNF and a DSQ, the leader board, run
// 2 set in reverse of run 1; the duals' wizard left with Cancel; a print
// preview; the event ID the export asks for, the event results exported as
// a text report and the file read; saved, and the file read and opened
// again.
class MeetEveningTest : public MainRoadTest {
protected:
    MeetEveningTest() : m_exportFolder(ExportFolder) {}
    // What the export remembers while the program runs goes back to a
    // program just started, for the tests after this one.
    ~MeetEveningTest() override
    {
        RememberedExchangeFormat[0] = FormatTransmit;
        RememberedReportKind = 0;
        ExportFolder = m_exportFolder;
    }
    void PlayEvening(const char* language);
    std::string m_exportFolder;
};

void MeetEveningTest::PlayEvening(const char* language)
{
    const bool french = std::string(language) == "2";
    ASSERT_TRUE(WindowManagerRunning());
    // A whole evening: the runner's own limit for one test is five minutes.
    AllowTestTime(280);
    // Each stage named with the time it began, for a failure's report.
    const auto began = std::chrono::steady_clock::now();
    auto stage = [&](const char* name) {
        const auto s = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
        ::testing::Test::RecordProperty(name, int(s.count()));
        std::fprintf(stderr, "[evening %s] %3d s: %s\n", language, int(s.count()), name);
    };
    m_store.WriteText("Startup", "Language", language);
    ASSERT_TRUE(Start());
    wxFrame* frame = App().MainFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(WaitActive(frame, 10)) << Where();
    ASSERT_EQ(UiLanguage, french ? 1 : 0);
    HomeFolder = std::string(QV_TEST_DATA) + "/members/";
    ResetMemberLists();
    // Questions on the way (the DSQ's "eliminate the skier", the files
    // written) are answered OK, as the operator does.
    m_prompter.AnswerOthers(Answer::Ok);
    const std::string path = MeetPath("evening.qvm");

    stage("new meet");
    Press('N', wxMOD_CONTROL);
    ASSERT_TRUE(WaitUntil([] { return CQuorviaView::Current() != nullptr; }, 5)) << "the hub comes up";
    Settle(300);
    // The desktop's save dialog runs a loop of its own that no key of a
    // test reaches: the meet is given its file as that dialog would.
    CQuorviaDoc::Current()->Controller().SetPath(path);

    stage("events");
    // Options: three events added, each with Down to its kind in the list
    // and Enter; then the moguls sheet: its course on the Stats page, its
    // judges on the Officials page, Enter for OK.
    const int kinds[] = {3, 0, 4};     // rows of moguls, aerials, dual moguls
    const char* judges[] = {"NAGY,Eva [HUN]", "OLSEN,Per [NOR]", "BRUN,Lea [FRA]"};
    auto picked = std::make_shared<bool>(false);
    OnModal<CPickEv>(
        [&](CPickEv& pick) {
            ASSERT_TRUE(WaitActive(&pick)) << Where();
            for (int rows : kinds) {
                ASSERT_TRUE(TabTo(CPickEv::IDC_ADDEVENT)) << Where();
                auto added = std::make_shared<bool>(false);
                OnModal<CAddEvent>(
                    [rows](CAddEvent& add) {
                        ASSERT_TRUE(WaitActive(&add)) << Where();
                        for (int i = 0; i < rows; ++i)
                            Press(WXK_DOWN);
                        Enter();
                    },
                    added);
                Enter();
                ASSERT_TRUE(WaitUntil([&] { return *added && !RunningModal<CAddEvent>(); }, 10)) << Where();
                ASSERT_TRUE(WaitActive(&pick)) << Where();
            }
            OnModal<COptEvSheet>([&](COptEvSheet& sheet) {
                ASSERT_TRUE(WaitActive(&sheet)) << Where();
                Press(WXK_PAGEDOWN, wxMOD_CONTROL);
                Press(WXK_PAGEDOWN, wxMOD_CONTROL);
                ASSERT_EQ(sheet.CurrentPage(), COptEvSheet::PageStats) << Where();
                ASSERT_TRUE(TabTo(1738, 12)) << "the course's name: " << Where();
                Type("Lynx Run");
                Tab();
                Type("235");
                // Leaving the length works out the pace times.
                Tab();
                BackTab();
                Press(WXK_PAGEDOWN, wxMOD_CONTROL);
                ASSERT_EQ(sheet.CurrentPage(), COptEvSheet::PageOfficials) << Where();
                COptEvJName& officials = *sheet.OfficialsPage();
                ASSERT_TRUE(TabTo(officials.Box(0)->GetId(), 12)) << "the first judge: " << Where();
                for (const char* name : judges) {
                    Type(name);
                    Tab();
                }
                ASSERT_TRUE(TabTo(wxID_OK)) << Where();
                Enter();
            });
            ASSERT_TRUE(TabTo(CPickEv::EventButtonIds[0])) << Where();
            Enter();
            ASSERT_TRUE(WaitUntil([] { return !RunningModal<COptEvSheet>(); }, 10)) << Where();
            ASSERT_TRUE(WaitActive(&pick)) << Where();
            Escape();
        },
        picked);
    HubButton(HubOptions);
    ASSERT_TRUE(WaitUntil([&] { return *picked && !RunningModal<CPickEv>(); }, 30)) << Where();
    ASSERT_EQ(EventCount, 3);
    const int moguls = 0, aerials = 1, duals = 2;
    ASSERT_EQ(MeetEvents[moguls].Kind, KindMoguls);
    ASSERT_EQ(MeetEvents[aerials].Kind, KindAerials);
    ASSERT_EQ(MeetEvents[duals].Kind, KindDuals);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(MeetEvents[moguls].Officials[size_t(j)], judges[j]) << "judge " << j + 1;
    EXPECT_EQ(MeetEvents[moguls].SiteValues[1], "235");
    EXPECT_GT(MeetEvents[moguls].PaceMale, 10);
    EXPECT_GT(MeetEvents[moguls].PaceFemale, 10);
    EXPECT_EQ(MeetEvents[duals].RunoffF, 8);
    EXPECT_EQ(MeetEvents[duals].RunoffM, 8);

    stage("entrants");
    // Five entrants typed in, each registered in every event with the
    // space bar on its box.
    const Person people[] = {
        {"cy clark", "m", "2004", "30"},
        {"ann smith", "f", "2006", "12"},
        {"bo jones", "m", "2005", "7"},
        {"eve north", "f", "2003", "4"},
        {"dan west", "m", "2002", "21"},
    };
    auto registered = std::make_shared<bool>(false);
    OnModal<CEntrantDlg>(
        [&people](CEntrantDlg& list) {
            ASSERT_TRUE(WaitActive(&list)) << Where();
            for (const Person& p : people) {
                auto typed = std::make_shared<bool>(false);
                OnModal<CNameDlg>(
                    [p](CNameDlg& form) {
                        ASSERT_TRUE(WaitActive(&form)) << Where();
                        ASSERT_TRUE(WaitUntil([] { return FocusedId() == CNameDlg::IDC_NAME; })) << Where();
                        Type(p.typed);
                        Settle(300);    // names from the member list offered
                        ASSERT_TRUE(TabTo(CNameDlg::IDC_SEX, 4)) << Where();
                        Type(p.sex);
                        Tab();
                        Type(p.year);
                        ASSERT_TRUE(TabTo(CNameDlg::IDC_BIB, 4)) << Where();
                        Type(p.bib);
                        Tab();
                        for (int e = 0; e < 3; ++e) {
                            ASSERT_TRUE(TabTo(CNameDlg::IDC_FIRST_EVENT + e, 3)) << Where();
                            Press(WXK_SPACE);
                        }
                        ASSERT_TRUE(TabTo(wxID_OK, 8)) << Where();
                        Enter();
                    },
                    typed);
                Press('n', wxMOD_ALT);
                ASSERT_TRUE(WaitUntil([&] { return *typed && !RunningModal<CNameDlg>(); }, 20)) << Where();
                ASSERT_TRUE(WaitActive(&list)) << Where();
            }
            Escape();
        },
        registered);
    HubButton(HubRegister);
    ASSERT_TRUE(WaitUntil([&] { return *registered && !RunningModal<CEntrantDlg>(); }, 60)) << Where();
    ASSERT_EQ(EntrantCount, 5);
    for (int i = 0; i < EntrantCount; ++i)
        for (int e : {moguls, aerials, duals})
            EXPECT_TRUE(EntrantTable[size_t(i)]->Registered[size_t(e)]) << EntrantTable[size_t(i)]->Name << " in " << e;

    // The run-order dialog on an event and run, chosen with the arrows in
    // its lists, the wizard from its key; `walk` drives the wizard.
    auto runOrder = [&](int event, int run, std::function<void(CRunSheet&)> walk) {
        auto done = std::make_shared<bool>(false);
        OnModal<CRunOrder>(
            [&, event, run, walk](CRunOrder& dialog) {
                ASSERT_TRUE(WaitActive(&dialog)) << Where();
                ASSERT_TRUE(TabTo(CRunOrder::IDC_EVENT, 16)) << Where();
                ChooseRow(*static_cast<wxChoice*>(dialog.FindWindow(CRunOrder::IDC_EVENT)), event);
                ASSERT_EQ(CurrentEvent, event) << Where();
                if (MeetEvents[size_t(event)].Kind != KindDuals) {
                    ASSERT_TRUE(TabTo(CRunOrder::IDC_RUN, 16)) << Where();
                    ChooseRow(*static_cast<wxChoice*>(dialog.FindWindow(CRunOrder::IDC_RUN)), run);
                    ASSERT_EQ(CurrentRun, run) << Where();
                }
                auto wizard = std::make_shared<bool>(false);
                OnModal<CRunSheet>(
                    [walk](CRunSheet& sheet) {
                        ASSERT_TRUE(WaitActive(&sheet)) << Where();
                        walk(sheet);
                        WaitUntil([&] { return !sheet.IsModal(); });
                    },
                    wizard);
                AltOf(dialog, CRunOrder::IDC_WIZARD);
                ASSERT_TRUE(WaitUntil([&] { return *wizard && !RunningModal<CRunSheet>(); }, 20)) << Where();
                ASSERT_TRUE(WaitActive(&dialog)) << Where();
                Escape();
            },
            done);
        HubButton(HubRunOrder);
        ASSERT_TRUE(WaitUntil([&] { return *done && !RunningModal<CRunOrder>(); }, 30)) << Where();
    };

    stage("draw");
    // Moguls run 1 drawn by sex: Enter on every page, Finish last.
    runOrder(moguls, 0, [](CRunSheet& sheet) {
        ASSERT_TRUE(EnterTo(sheet, PageFinish)) << Where();
        Enter();
    });
    for (int i = 0; i < EntrantCount; ++i)
        EXPECT_GT(EntrantTable[size_t(i)]->ScoreAt(moguls, 0)->Order, 0) << EntrantTable[size_t(i)]->Name;
    EXPECT_GT(MeetEvents[moguls].Stamp.Number, 0) << "the draw is stamped";

    stage("marks");
    // Marks of run 1 from the score list: two runs scored, one DNS, one
    // DNF, one DSQ with its rule; then the leader board.
    struct Marks {
        const char* bib;
        int status;          // index of the status button, 0 scored
        const char* time;
        const char* judge;
        const char* air1;
        const char* air2;
    };
    const Marks marks[] = {
        {"30", 0, "27.50", "3.8", "75/80", "70/75"},
        {"12", 0, "28.10", "3.0", "60/65", "60/60"},
        {"21", 1, "", "", "", ""},
        {"7", 2, "", "", "", ""},
        {"4", 3, "", "", "", ""},
    };
    auto scored = std::make_shared<bool>(false);
    OnModal<CScoreDlg>(
        [&marks](CScoreDlg& list) {
            ASSERT_TRUE(WaitActive(&list)) << Where();
            for (const Marks& m : marks) {
                auto entered = std::make_shared<bool>(false);
                OnModal<CScoreEnter>(
                    [m](CScoreEnter& entry) {
                        ASSERT_TRUE(WaitActive(&entry)) << Where();
                        if (m.status == 0) {
                            TypeMogulsMarks(m.time, m.judge, m.air1, m.air2);
                        } else {
                            ASSERT_TRUE(WaitUntil([] { return FocusedId() == IDC_SE_TIME; })) << Where();
                            // DNS has a letter; DNF is the next with Down,
                            // DSQ has its own letter.
                            const int id = ScoreEntryStatusButtons[m.status];
                            if (AccessLetter(entry, id)) {
                                AltOf(entry, id);
                            } else {
                                AltOf(entry, ScoreEntryStatusButtons[m.status - 1]);
                                Press(WXK_DOWN);
                            }
                            ASSERT_TRUE(WaitUntil([&] {
                                return static_cast<wxRadioButton*>(entry.FindWindow(id))->GetValue();
                            })) << Where();
                            if (id == IDC_SE_DSQ) {
                                ASSERT_TRUE(TabTo(IDC_SE_DSQ_REASON, 12)) << Where();
                                Type("403");
                            }
                        }
                        ASSERT_TRUE(TabTo(wxID_OK, 16)) << Where();
                        const wxSize ok = entry.FindWindow(wxID_OK)->GetSize();
                        EXPECT_GE(ok.y, entry.FindWindow(wxID_OK)->GetBestSize().y) << "OK whole";
                        Enter();
                    },
                    entered);
                Retype(m.bib);
                Enter();
                ASSERT_TRUE(WaitUntil([&] { return *entered && !RunningModal<CScoreEnter>(); }, 20)) << Where();
                EXPECT_TRUE(WaitActive(&list)) << "the list has the keyboard again: " << Where();
            }
            AltOf(list, IDC_SL_LEADERS);
            EXPECT_TRUE(WaitUntil([] { return ShownWindow<CLeader>() != nullptr; }, 5)) << "the leader board";
            Settle(200);
            EXPECT_TRUE(WaitActive(&list)) << "the keys stay with the list: " << Where();
            Escape();
        },
        scored);
    HubButton(HubScores);
    ASSERT_TRUE(WaitUntil([&] { return *scored && !RunningModal<CScoreDlg>(); }, 60)) << Where();
    Entrant* clark = Named("CLARK,Cy");
    Entrant* smith = Named("SMITH,Ann");
    Entrant* jones = Named("JONES,Bo");
    Entrant* north = Named("NORTH,Eve");
    Entrant* west = Named("WEST,Dan");
    ASSERT_TRUE(clark && smith && jones && north && west);
    EXPECT_GT(clark->ScoreAt(moguls, 0)->Total, 0);
    EXPECT_GT(smith->ScoreAt(moguls, 0)->Total, 0);
    EXPECT_DOUBLE_EQ(west->ScoreAt(moguls, 0)->Total, StatusDidNotStart);
    EXPECT_DOUBLE_EQ(jones->ScoreAt(moguls, 0)->Total, StatusDidNotFinish);
    EXPECT_DOUBLE_EQ(north->ScoreAt(moguls, 0)->Total, StatusDisqualified);
    EXPECT_EQ(north->DsqReason[moguls], "403");
    EXPECT_EQ(clark->EventPlace[moguls], 1) << "the better of the men who finished";
    EXPECT_EQ(smith->EventPlace[moguls], 1) << "the only woman not disqualified";

    stage("run 2");
    // Run 2 in reverse of run 1: the type "results of previous run" one row
    // up from the proposed copy, the options page's straight reverse as it
    // stands, Enter on to Finish.
    runOrder(moguls, 1, [](CRunSheet& sheet) {
        ASSERT_TRUE(EnterTo(sheet, PageType)) << Where();
        ChooseRow(*static_cast<wxChoice*>(sheet.GetCurrentPage()->FindWindow(1524)), OrderFromPreviousRun);
        ASSERT_TRUE(EnterTo(sheet, PageOptions)) << Where();
        ASSERT_TRUE(static_cast<wxRadioButton*>(sheet.GetCurrentPage()->FindWindow(1760))->GetValue());
        ASSERT_TRUE(EnterTo(sheet, PageFinish)) << Where();
        Enter();
    });
    EXPECT_EQ(RunOrderMethodOf(MeetEvents[moguls], 1), 7) << "run 2 from the results of run 1";
    // The best of run 1 goes last of the men in run 2.
    for (Entrant* man : {clark, jones})
        EXPECT_GT(man->ScoreAt(moguls, 1)->Order, 0) << man->Name << " in run 2";
    EXPECT_GT(clark->ScoreAt(moguls, 1)->Order, jones->ScoreAt(moguls, 1)->Order) << "run 2 reversed";

    stage("duals");
    // The duals' wizard to its dual random page, which shows the event's
    // runoffs to 8, then Cancel on the last page: nothing changes.
    std::map<int, bool> runoffShown;
    runOrder(duals, 0, [&runoffShown](CRunSheet& sheet) {
        ASSERT_TRUE(EnterTo(sheet, PageDualRandom)) << Where();
        for (int id : {1994, 2153})
            runoffShown[id] = static_cast<wxRadioButton*>(sheet.GetCurrentPage()->FindWindow(id))->GetValue();
        ASSERT_TRUE(EnterTo(sheet, PageFinish)) << Where();
        Escape();
    });
    EXPECT_TRUE(runoffShown[1994]) << "women's runoff to 8";
    EXPECT_TRUE(runoffShown[2153]) << "men's runoff to 8";
    EXPECT_EQ(MeetEvents[duals].RunoffF, 8);
    EXPECT_EQ(MeetEvents[duals].RunoffM, 8);

    stage("preview");
    // Print preview of the moguls results: Go in the print dialog, Esc in
    // the preview.
    auto previewed = std::make_shared<bool>(false);
    OnModal<CPrintDlg>(
        [](CPrintDlg& print) {
            ASSERT_TRUE(WaitActive(&print)) << Where();
            ASSERT_TRUE(TabTo(wxID_OK)) << Where();
            // The meet has no title nor place yet: the print job asks for
            // them on the meet sheet, the keyboard in its title field;
            // Enter there is OK.
            OnModal<COptMtSheet>([](COptMtSheet& sheet) {
                ASSERT_TRUE(WaitActive(&sheet)) << Where();
                ASSERT_TRUE(WaitUntil([] { return FocusedId() == COptMtTitle::IDC_TITLE; })) << Where();
                Type("Lynx Evening Cup");
                ASSERT_TRUE(TabTo(COptMtTitle::IDC_LOCATION, 8)) << Where();
                Type("Val Norde");
                Enter();
            });
            Enter();
        },
        previewed);
    HubButton(HubPreview);
    ASSERT_TRUE(WaitUntil([&] { return *previewed && !RunningModal<CPrintDlg>(); }, 20)) << Where();
    wxPreviewFrame* preview = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (preview = ShownWindow<wxPreviewFrame>()) != nullptr; }, 20)) << Where();
    EXPECT_TRUE(WaitActive(preview, 10)) << "the preview has the keyboard: " << Where();
    Escape();
    EXPECT_TRUE(WaitUntil([] { return ShownWindow<wxPreviewFrame>() == nullptr; }, 10)) << "Esc closes the preview";
    ASSERT_TRUE(WaitActive(frame, 10)) << Where();

    stage("export");
    // Export from the hub. The program as it starts offers the federation's
    // zip, named after the lowest event ID; the meet has none yet, so the
    // moguls sheet opens on its dates page for one (the question before it
    // is answered OK): the women's ID typed, Enter for OK. Then in the
    // export dialog: Tab into the formats, Up to the report (a text file),
    // the meet's folder and a name typed over the proposed ones, Enter for
    // Start; Go in the print dialog makes the report written to the file.
    RememberedExchangeFormat[0] = FormatTransmit;
    RememberedReportKind = 0;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    auto exported = std::make_shared<bool>(false);
    auto printed = std::make_shared<bool>(false);
    auto idAsked = std::make_shared<bool>(false);
    OnModal<COptEvSheet>(
        [](COptEvSheet& sheet) {
            ASSERT_TRUE(WaitActive(&sheet)) << Where();
            ASSERT_EQ(sheet.CurrentPage(), COptEvSheet::PageDate) << Where();
            ASSERT_TRUE(TabTo(COptEvDate::IDC_IDF, 16)) << "the women's event ID: " << Where();
            Type("A1234");
            ASSERT_TRUE(TabTo(wxID_OK)) << Where();
            Enter();
        },
        idAsked);
    OnModal<CImpExpD>(
        [&](CImpExpD& exchange) {
            ASSERT_TRUE(WaitActive(&exchange)) << Where();
            EXPECT_TRUE(*idAsked) << "the event ID asked before the dialog shows";
            EXPECT_EQ(FromWx(ControlOf<wxTextCtrl>(exchange, CImpExpD::IDC_NAME).GetValue()), "SFA1234")
                << "the zip named after the event ID";
            auto checked = [&](int id) { return static_cast<wxRadioButton*>(exchange.FindWindow(id))->GetValue(); };
            const int formats[] = {CImpExpD::IDC_FORMAT_REPORT, CImpExpD::IDC_FORMAT_TRANSMIT, CImpExpD::IDC_FORMAT_TD};
            // Tab stops on the format that is on, as it was last started.
            for (int i = 0; i < 16 && std::find(std::begin(formats), std::end(formats), FocusedId()) == std::end(formats); ++i)
                Tab();
            ASSERT_TRUE(checked(FocusedId())) << Where();
            for (int i = 0; i < 3 && !checked(CImpExpD::IDC_FORMAT_REPORT); ++i) {
                Press(WXK_UP);
                WaitUntil([&] { return checked(CImpExpD::IDC_FORMAT_REPORT); }, 1);
            }
            ASSERT_TRUE(checked(CImpExpD::IDC_FORMAT_REPORT)) << Where();
            EXPECT_TRUE(ActiveTopLevel() == &exchange) << "the arrows open nothing: " << Where();
            ASSERT_TRUE(TabTo(CImpExpD::IDC_KIND_TEXT, 4)) << Where();
            ASSERT_TRUE(TabTo(CImpExpD::IDC_FOLDER, 8)) << Where();
            Retype(folder.c_str());
            ASSERT_TRUE(TabTo(CImpExpD::IDC_NAME, 4)) << Where();
            Retype("evening-results");
            OnModal<CPrintDlg>(
                [](CPrintDlg& print) {
                    ASSERT_TRUE(WaitActive(&print)) << Where();
                    // The guide list holds the keyboard: Down to "Event
                    // results (details)", which lists the runs' scores.
                    auto& guide = *static_cast<wxListBox*>(print.FindWindow(CPrintDlg::IDC_GUIDE));
                    ASSERT_EQ(FocusedId(), CPrintDlg::IDC_GUIDE) << Where();
                    for (int i = 0; i < 22 && guide.GetSelection() != 16; ++i) {
                        const int before = guide.GetSelection();
                        Press(before > 16 ? WXK_UP : WXK_DOWN);
                        WaitUntil([&] { return guide.GetSelection() != before; }, 1);
                    }
                    ASSERT_EQ(guide.GetSelection(), 16) << Where();
                    ASSERT_TRUE(TabTo(wxID_OK)) << Where();
                    Enter();
                },
                printed);
            Enter();
            ASSERT_TRUE(WaitUntil([&] { return *printed && !exchange.IsModal(); }, 20)) << Where();
        },
        exported);
    HubButton(HubExport);
    ASSERT_TRUE(WaitUntil([&] { return *exported && !RunningModal<CImpExpD>(); }, 30)) << Where();
    EXPECT_TRUE(*printed) << "the report went through the print dialog";
    {
        std::string report;
        const std::string file = folder + "/evening-results.TXT";
        ASSERT_TRUE(ReadFileBytes(file, report)) << file;
        // Each entrant's line holds the event's score as the meet has it.
        auto lineOf = [&](const char* name) {
            const size_t at = report.find(name);
            return at == std::string::npos ? std::string() : report.substr(at, report.find('\n', at) - at);
        };
        char total[32];
        std::snprintf(total, sizeof total, " %.2f", clark->ScoreAt(moguls, 0)->Total);
        EXPECT_NE(lineOf("CLARK,Cy").find(total), std::string::npos) << total << " in\n" << report;
        std::snprintf(total, sizeof total, " %.2f", smith->ScoreAt(moguls, 0)->Total);
        EXPECT_NE(lineOf("SMITH,Ann").find(total), std::string::npos) << total << " in\n" << report;
        EXPECT_NE(lineOf("JONES,Bo").find("dnf"), std::string::npos) << report;
        EXPECT_NE(lineOf("WEST,Dan").find("dns"), std::string::npos) << report;
        EXPECT_NE(lineOf("NORTH,Eve").find("dsq"), std::string::npos) << report;
    }
    ASSERT_TRUE(WaitActive(frame, 10)) << Where();

    stage("save");
    // Saved with Ctrl+S, the file read, the meet opened again from it.
    ASSERT_TRUE(WaitActive(frame, 10)) << Where();
    Press('S', wxMOD_CONTROL);
    EXPECT_TRUE(WaitUntil([] { return !CQuorviaDoc::Current()->IsModified(); }, 10)) << "saved";
    std::string written;
    ASSERT_TRUE(ReadFileBytes(path, written));
    EXPECT_NE(written.find("Lynx Evening Cup"), std::string::npos) << "the meet's title";
    for (const char* line : {"JName0=NAGY,Eva [HUN]", "JName1=OLSEN,Per [NOR]", "JName2=BRUN,Lea [FRA]"})
        EXPECT_NE(written.find(line), std::string::npos) << line;
    EXPECT_NE(written.find("Runoff=8"), std::string::npos) << "the duals' runoffs kept";
    EXPECT_EQ(written.find("RunoffF="), std::string::npos) << "both sexes' runoffs alike";
    const int order2Clark = clark->ScoreAt(moguls, 1)->Order;
    const int order2Smith = smith->ScoreAt(moguls, 1)->Order;
    ASSERT_TRUE(App().DocManager()->CloseDocuments(false));
    ASSERT_EQ(EntrantCount, 0);
    ASSERT_NE(OpenMeet(path), nullptr);
    ASSERT_TRUE(WaitUntil([] { return CQuorviaView::Current() != nullptr; }, 5));
    Settle(300);
    ASSERT_EQ(EventCount, 3);
    EXPECT_EQ(MeetTitle, "Lynx Evening Cup");
    EXPECT_EQ(MeetLocation, "Val Norde");
    EXPECT_EQ(MeetEvents[moguls].Kind, KindMoguls);
    EXPECT_EQ(MeetEvents[aerials].Kind, KindAerials);
    EXPECT_EQ(MeetEvents[duals].Kind, KindDuals);
    // The judges' names come back as they were typed, nations in capitals.
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(MeetEvents[moguls].Officials[size_t(j)], judges[j]);
    EXPECT_EQ(MeetEvents[duals].RunoffF, 8);
    EXPECT_EQ(MeetEvents[duals].RunoffM, 8);
    clark = Named("CLARK,Cy");
    smith = Named("SMITH,Ann");
    jones = Named("JONES,Bo");
    north = Named("NORTH,Eve");
    west = Named("WEST,Dan");
    ASSERT_TRUE(clark && smith && jones && north && west);
    EXPECT_GT(clark->ScoreAt(moguls, 0)->Total, 0);
    EXPECT_GT(smith->ScoreAt(moguls, 0)->Total, 0);
    EXPECT_DOUBLE_EQ(west->ScoreAt(moguls, 0)->Total, StatusDidNotStart);
    EXPECT_DOUBLE_EQ(jones->ScoreAt(moguls, 0)->Total, StatusDidNotFinish);
    EXPECT_DOUBLE_EQ(north->ScoreAt(moguls, 0)->Total, StatusDisqualified);
    EXPECT_EQ(north->DsqReason[moguls], "403");
    EXPECT_EQ(clark->ScoreAt(moguls, 1)->Order, order2Clark);
    EXPECT_EQ(smith->ScoreAt(moguls, 1)->Order, order2Smith);
}

TEST_F(MeetEveningTest, EveningInEnglish) { PlayEvening("1"); }
TEST_F(MeetEveningTest, EveningInFrench) { PlayEvening("2"); }
