// The main road of a meet, driven from the keyboard as an operator does it,
// in the program as it starts: a new meet, a moguls event added through
// Options, three entrants typed in by hand and one taken from the member
// list, their marks entered from the score list, the places, a save, and
// the meet opened again from its file with everything as it was.

#include "app/Hub.h"
#include "app/ui/MainFrame.h"
#include "app/ui/QuorviaApp.h"
#include "app/ui/QuorviaDoc.h"
#include "app/ui/QuorviaView.h"
#include "document/Document.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "platform/ui/TextWx.h"
#include "scoring/ScoreEntryModel.h"
#include "scoring/ui/ScoreDlg.h"
#include "scoring/ui/ScoreEnter.h"
#include "setup/MemberList.h"
#include "setup/ui/AddEvent.h"
#include "setup/ui/EntrantDlg.h"
#include "setup/ui/EventSheetUiTesting.h"
#include "setup/ui/NameDlg.h"
#include "setup/ui/OptEvSheet.h"
#include "setup/ui/PickEv.h"
#include "setup/ui/RegisterUiTesting.h"
#include "support/ui/AppTesting.h"
#include "support/ui/UserSteps.h"

#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <functional>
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
                    ASSERT_TRUE(WaitUntil([] { return FocusedId() == IDC_SE_TIME; })) << Where();
                    Retype(m.time);
                    Tab();
                    for (int j = 0; j < 3; ++j) {
                        EXPECT_EQ(FocusedId(), ScoreEntryJudgeEdits[j]) << Where();
                        Retype(m.judge);
                        Tab();
                    }
                    EXPECT_EQ(FocusedId(), IDC_SE_AIR1) << Where();
                    Retype(m.air1);
                    Tab();
                    Retype(m.air2);
                    Tab();
                    EXPECT_EQ(FocusedId(), IDC_SE_JUMPS) << Where();
                    Retype("bF,3oG");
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
    auto entrant = [](const char* name) -> Entrant* {
        for (int i = 0; i < EntrantCount; ++i)
            if (EntrantTable[size_t(i)]->Name == name)
                return EntrantTable[size_t(i)].get();
        return nullptr;
    };
    struct Expected { const char* name; int place; };
    const Expected places[] = {{"CLARK,Cy", 1}, {"JONES,Bo", 2}, {"ASHGROVE,Pim", 1}, {"SMITH,Ann", 2}};
    for (const Expected& e : places) {
        Entrant* who = entrant(e.name);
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
