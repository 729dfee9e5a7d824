// Registration from the keyboard alone: the one-person form from the
// register list's New, every field typed and left with Tab (a drop-down's
// button used to be a Tab stop of its own, so Tab from the name landed
// nowhere and the member number's seven-digit question came up for a
// number nobody had finished typing), Enter going on to the next field as
// the form's hidden default does, Cost & Alt from Advanced taking Enter for
// OK; and automatic registration, where Enter flags the focused person.

#include "setup/ui/Autoreg.h"
#include "setup/ui/CostDlg.h"
#include "setup/ui/EntAll.h"
#include "setup/ui/EntrantDlg.h"
#include "setup/ui/NameDlg.h"

#include "app/Startup.h"
#include "document/Document.h"
#include "meet/Quorvia.h"
#include "platform/ResourceLibrary.h"
#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "setup/MemberList.h"
#include "setup/ui/EventSheetUiTesting.h"
#include "setup/ui/SetupKeysTesting.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>

#include <iterator>
#include <memory>
#include <vector>

namespace {

// Types into the focused field, then Tab: the next field named has the
// focus, and the dialog still has the keyboard.
struct Step {
    const char* typed;
    int next;
};

void Walk(wxWindow& dialog, const std::vector<Step>& steps)
{
    for (const Step& s : steps) {
        if (*s.typed)
            Type(s.typed);
        Tab();
        EXPECT_EQ(FocusedId(), s.next) << "Tab after typing \"" << s.typed << "\"";
        EXPECT_EQ(ActiveTopLevel(), &dialog) << "no list holds the keyboard";
    }
}

class EntrantKeysTest : public EventSheetUiFixture {
protected:
    EntrantKeysTest()
    {
        InstallRegisterDialog();
        InstallAutoregDialog();
        RegisterWindowRect = wxRect();
        KnownLocations = {"?"};
        HeatsMessageShown = false;
        AutoRegFilter = 0;
        LocationSource = 0;
        ChangesBeforeSave = 1000;
        ChangesSinceSave = 0;
        m_frame = OpenWorkWindow();
    }
    ~EntrantKeysTest() override
    {
        RegisterDocumentDialog(DocDialog::Register, {});
        RegisterDocumentDialog(DocDialog::AutoReg, {});
        CloseWorkWindow(m_frame);
        PumpEvents();
        RegisterWindowRect = wxRect();
        ChangesBeforeSave = 0;
        ChangesSinceSave = 0;
        AutoRegFilter = 0;
    }

    wxFrame* m_frame = nullptr;
};

TEST_F(EntrantKeysTest, OnePersonTypedFieldByFieldWithCostsFromAdvanced)
{
    ASSERT_TRUE(WindowManagerRunning());
    AddTestEvent(KindMoguls);
    AddTestEvent(KindAerials);
    auto ran = std::make_shared<bool>(false);
    WhenOpen<CEntrantDlg>(
        [this](CEntrantDlg& list) {
            ExpectOnTopOf(list, *m_frame);
            WhenOpen<CNameDlg>([&list](CNameDlg& form) {
                ExpectOnTopOf(form, list);
                EXPECT_EQ(FocusedId(), CNameDlg::IDC_NAME);
                Walk(form, {{"ann smith", CNameDlg::IDC_ID},
                            {"1234567", CNameDlg::IDC_SEX},
                            {"f", CNameDlg::IDC_YEAR}});
                Type("2008");
                Enter();
                EXPECT_EQ(FocusedId(), CNameDlg::IDC_LOCATION) << "Enter goes on to the next field";
                Walk(form, {{"vail", CNameDlg::IDC_BIB},
                            {"12", CNameDlg::IDC_FIRST_EVENT}});
                Press(WXK_SPACE);
                Walk(form, {{"", CNameDlg::IDC_FIRST_EVENT + 1}, {"", CNameDlg::IDC_ADVANCED}});
                EXPECT_EQ(FromWx(ControlOf<wxComboBox>(form, CNameDlg::IDC_NAME).GetValue()), "SMITH,Ann");

                WhenOpen<CCostDlg>([&form](CCostDlg& cost) {
                    ExpectOnTopOf(cost, form);
                    EXPECT_EQ(FocusedId(), CCostDlg::IDC_COST);
                    Retype("60");
                    Tab();
                    EXPECT_EQ(FocusedId(), CCostDlg::IDC_PAID);
                    Retype("20");
                    Enter();
                    ExpectClosedWithOk(cost);
                });
                Enter();    // on Advanced
                EXPECT_EQ(ActiveTopLevel(), &form);
                EXPECT_EQ(FocusedId(), wxID_OK) << "back from Cost & Alt on OK";
                Enter();
                ExpectClosedWithOk(form);
            });
            ClickOn(*list.FindWindow(CEntrantDlg::IDC_NEW));
            EXPECT_EQ(ActiveTopLevel(), &list);
            Escape();
        },
        ran);
    m_doc.OpenEntrantDialog();
    EXPECT_TRUE(*ran);
    EXPECT_TRUE(m_prompter.Prompts().empty()) << "no question of the member number, no other message";
    ASSERT_EQ(EntrantCount, 1);
    const Entrant& ann = *EntrantTable[0];
    EXPECT_EQ(ann.Name, "SMITH,Ann");
    EXPECT_EQ(ann.IdNumber, "1234567");
    EXPECT_EQ(ann.Sex, 'F');
    EXPECT_EQ(ann.BirthYear, 2008);
    EXPECT_EQ(ann.Location, "Vail");
    EXPECT_EQ(ann.Bib, 12);
    EXPECT_TRUE(ann.Registered[0]);
    EXPECT_FALSE(ann.Registered[1]);
    EXPECT_EQ(ann.Cost, 60);
    EXPECT_EQ(ann.Paid, 20);
    EXPECT_EQ(ChangesSinceSave, 1) << "one entrant, one change";
}

// An empty list has nobody to find: New has the focus, so that Enter opens
// the one-person form. The keys went nowhere, the find field being off.
TEST_F(EntrantKeysTest, EmptyListOpensWithNewReadyForEnter)
{
    ASSERT_TRUE(WindowManagerRunning());
    AddTestEvent(KindMoguls);
    auto ran = std::make_shared<bool>(false);
    auto formOpened = std::make_shared<bool>(false);
    WhenOpen<CEntrantDlg>(
        [formOpened](CEntrantDlg& list) {
            ASSERT_TRUE(WaitActive(&list));
            EXPECT_EQ(FocusedId(), CEntrantDlg::IDC_NEW);
            WhenOpen<CNameDlg>([](CNameDlg& form) { form.EndModal(wxID_CANCEL); }, formOpened);
            Enter();
            WaitUntil([formOpened] { return *formOpened; });
            Settle(100);
            Escape();
        },
        ran);
    m_doc.OpenEntrantDialog();
    EXPECT_TRUE(*ran);
    EXPECT_TRUE(*formOpened) << "Enter on New opened the form";
    EXPECT_EQ(EntrantCount, 0);
}

// A person of the member list offered as the name is typed, picked with
// Down and taken with Enter or Tab, as the form's hint says: the desktop's
// list used to highlight the name only, so both keys left the few letters
// typed and the person could be taken with the mouse alone.
TEST_F(EntrantKeysTest, NameOfferedAsTypedIsTakenWithDownThenEnterOrTab)
{
    ASSERT_TRUE(WindowManagerRunning());
    AddTestEvent(KindMoguls);
    // Tab first, then Cancel: nothing is stored. Enter next, then OK.
    for (const int key : {int(WXK_TAB), int(WXK_RETURN)}) {
        SCOPED_TRACE(key == WXK_RETURN ? "Enter" : "Tab");
        auto ran = std::make_shared<bool>(false);
        WhenOpen<CEntrantDlg>(
            [key](CEntrantDlg& list) {
                WhenOpen<CNameDlg>([key](CNameDlg& form) {
                    EXPECT_EQ(FocusedId(), CNameDlg::IDC_NAME);
                    Type("corr");
                    Settle(600);    // the names come up after a short pause
                    Press(WXK_DOWN);
                    Press(key);
                    EXPECT_EQ(ActiveTopLevel(), &form) << "no list holds the keyboard";
                    EXPECT_EQ(FocusedId(), CNameDlg::IDC_ID);
                    EXPECT_EQ(FromWx(ControlOf<wxComboBox>(form, CNameDlg::IDC_NAME).GetValue()), "CORRIVEAU,Lune");
                    ClickOn(*form.FindWindow(key == WXK_RETURN ? wxID_OK : wxID_CANCEL));
                    EXPECT_FALSE(form.IsShown());
                });
                ASSERT_TRUE(WaitActive(&list));
                // The list may still be moving into place once active; a
                // click aimed before it settles lands beside New.
                Settle(300);
                ClickOn(*list.FindWindow(CEntrantDlg::IDC_NEW));
                Escape();
            },
            ran);
        m_doc.OpenEntrantDialog();
        EXPECT_TRUE(*ran);
        EXPECT_EQ(EntrantCount, key == WXK_RETURN ? 1 : 0);
        EXPECT_TRUE(m_prompter.Prompts().empty());
    }
    ASSERT_EQ(EntrantCount, 1);
    EXPECT_EQ(EntrantTable[0]->Name, "CORRIVEAU,Lune");
    EXPECT_EQ(EntrantTable[0]->IdNumber, "1000004") << "the member's number comes with the name";
}

// A name typed into the find field selects the person; Enter flags that
// person (the dialog's hidden default); Enter on OK, now "Apply", makes the
// person an entrant.
TEST_F(EntrantKeysTest, AutomaticRegistrationFlagsWithEnterAndAppliesWithOk)
{
    ASSERT_TRUE(WindowManagerRunning());
    AddTestEvent(KindMoguls);
    auto ran = std::make_shared<bool>(false);
    WhenOpen<CAutoreg>(
        [this](CAutoreg& reg) {
            ExpectOnTopOf(reg, *m_frame);
            reg.FindWindow(CAutoreg::IDC_FINDNAME)->SetFocus();
            Settle();
            Type("corr");
            auto& list = ControlOf<CMyListCtrl>(reg, CAutoreg::IDC_LIST);
            const int row = list.GetFocusedRow();
            ASSERT_GE(row, 0);
            EXPECT_EQ(FromWx(list.GetItemText(row, 2)), "CORRIVEAU,Lune");
            Enter();    // in the find field: the focused row is flagged
            EXPECT_EQ(FromWx(list.GetItemText(row, 0)), "Add");
            EXPECT_EQ(ActiveTopLevel(), &reg);
            reg.FindWindow(wxID_OK)->SetFocus();
            Settle();
            EXPECT_EQ(reg.FindWindow(wxID_OK)->GetLabel(), "Apply");
            Enter();
            ExpectClosedWithOk(reg);
        },
        ran);
    m_doc.OpenAutoRegDialog();
    EXPECT_TRUE(*ran);
    ASSERT_EQ(EntrantCount, 1);
    EXPECT_EQ(EntrantTable[0]->Name, "CORRIVEAU,Lune");
    EXPECT_EQ(EntrantTable[0]->IdNumber, "1000004");
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(ChangesSinceSave, 1);

    // Esc gives up: nothing flagged is applied, nothing counted.
    WhenOpen<CAutoreg>([this](CAutoreg& reg) {
        ExpectOnTopOf(reg, *m_frame);
        reg.FindWindow(CAutoreg::IDC_FINDNAME)->SetFocus();
        Settle();
        Type("ash");
        Enter();
        Escape();
    });
    m_doc.OpenAutoRegDialog();
    EXPECT_EQ(EntrantCount, 1);
    EXPECT_EQ(ChangesSinceSave, 1);
}

// Change Everyone from the register list's Change All: over the list with
// the keyboard on the old location, Tab walks the three groups (bibs by
// event on) and Close, each list one stop; the new location typed, Enter
// on GO makes the change and tells how many people changed, the dialog
// stays for the next one; Esc closes it, and the list, rebuilt, has the
// keyboard again.
TEST_F(EntrantKeysTest, ChangeEveryoneWalkedTypedGoneAndClosedWithEsc)
{
    ASSERT_TRUE(WindowManagerRunning());
    AddTestEvent(KindMoguls);
    AddTestEvent(KindAerials);
    BibsPerEvent = true;
    AddTestEntrant("ASH,Pim", 7).Location = "Alta";
    AddTestEntrant("ROY,Bo", 9, 'M').Location = "Brighton";
    KnownLocations = {"Alta", "Brighton"};
    m_prompter.Expect(218, Answer::Ok);
    auto ran = std::make_shared<bool>(false);
    auto changed = std::make_shared<bool>(false);
    WhenOpen<CEntrantDlg>(
        [changed](CEntrantDlg& list) {
            ASSERT_TRUE(WaitActive(&list));
            WhenOpen<CEntAll>(
                [&list](CEntAll& all) {
                    ExpectOnTopOf(all, list);
                    EXPECT_EQ(FocusedId(), CEntAll::IDC_OLD_LOCATION);
                    ExpectTabWalk(all, {CEntAll::IDC_NEW_LOCATION, CEntAll::IDC_GO_LOCATION, CEntAll::IDC_MERGE_FROM,
                                        CEntAll::IDC_MERGE_TO, CEntAll::IDC_GO_MERGE, CEntAll::IDC_BIB_FROM,
                                        CEntAll::IDC_BIB_TO, CEntAll::IDC_GO_BIBS, wxID_CANCEL,
                                        CEntAll::IDC_OLD_LOCATION, CEntAll::IDC_NEW_LOCATION});
                    Retype("Snowbasin");
                    Enter();
                    EXPECT_TRUE(all.IsModal()) << "Enter in a field changes nothing: the dialog has no OK";
                    EXPECT_EQ(ActiveTopLevel(), &all);
                    ExpectTabWalk(all, {CEntAll::IDC_GO_LOCATION});
                    Enter();
                    EXPECT_TRUE(all.IsModal()) << "the dialog stays for the next change";
                    EXPECT_EQ(ActiveTopLevel(), &all) << "the keyboard is back after the message";
                    wxWindow* focus = Focused();
                    EXPECT_TRUE(focus && wxGetTopLevelParent(focus) == &all);
                    EXPECT_EQ(FromWx(ControlOf<wxChoice>(all, CEntAll::IDC_OLD_LOCATION).GetStringSelection()),
                              "Brighton")
                        << "the lists start again, without the old location";
                    Escape();
                    if (!WaitUntil([&] { return !all.IsModal(); })) {
                        ADD_FAILURE() << "Esc left the dialog open";
                        all.EndModal(wxID_CANCEL);
                    }
                },
                changed);
            list.FindWindow(CEntrantDlg::IDC_CHANGE_ALL)->SetFocus();
            Settle();
            Enter();
            EXPECT_EQ(ActiveTopLevel(), &list) << "the list has the keyboard again";
            wxWindow* focus = Focused();
            EXPECT_TRUE(focus && wxGetTopLevelParent(focus) == &list);
            Escape();
        },
        ran);
    m_doc.OpenEntrantDialog();
    EXPECT_TRUE(*ran);
    EXPECT_TRUE(*changed);
    EXPECT_EQ(m_prompter.Texts(), std::vector<std::string>{"1 people changed"});
    EXPECT_EQ(EntrantTable[0]->Location, "Snowbasin");
    EXPECT_EQ(EntrantTable[1]->Location, "Brighton");
    EXPECT_TRUE(m_doc.IsModified());
    BibsPerEvent = false;
}

} // namespace

namespace {

// The row whose name cell reads `name`, -1 when none.
int RowNamed(CMyListCtrl& list, const std::string& name)
{
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (FromWx(list.GetItemText(row, 0)) == name)
            return row;
    return -1;
}

} // namespace

// The register list in both languages: every name and club shows whole
// (the columns were fitted to the text of most letters, and a shorter text
// of wide letters was cut while the list had room to spare); the member
// number a person typed in left empty (the form's "pending") shows as no
// number, as it does once the meet is read again (it showed "?", and "--"
// in the next run); the French help says "le dossard".
TEST_F(EntrantKeysTest, NamesAndClubsShowWholeAndAPendingNumberAsNoneInBothLanguages)
{
    ASSERT_TRUE(WindowManagerRunning());
    for (int language : {0, 1}) {
        SCOPED_TRACE(language ? "French" : "English");
        ClearMeet();
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = language;
        AddTestEvent(KindMoguls);
        AddTestEntrant("FILLION,Lilie", 1).Location = "Lillie Fill Ltd";
        AddTestEntrant("WAMMOW,Max", 2).Location = "Mammoth Wa";
        auto ran = std::make_shared<bool>(false);
        WhenOpen<CEntrantDlg>(
            [language](CEntrantDlg& list) {
                ASSERT_TRUE(WaitActive(&list));
                const wxString help = list.FindWindow(CEntrantDlg::IDC_MODE_TEXT)->GetLabel();
                if (language == 1) {
                    EXPECT_NE(help.Find("le dossard"), wxNOT_FOUND) << help.utf8_str();
                    EXPECT_EQ(help.Find("la dossard"), wxNOT_FOUND);
                }
                WhenOpen<CNameDlg>([](CNameDlg& form) {
                    ASSERT_TRUE(WaitActive(&form));
                    Walk(form, {{"ada roe", CNameDlg::IDC_ID}, {"", CNameDlg::IDC_SEX}});
                    ClickOn(*form.FindWindow(wxID_OK));
                    ExpectClosedWithOk(form);
                });
                ClickOn(*list.FindWindow(CEntrantDlg::IDC_NEW));
                ASSERT_TRUE(WaitActive(&list));
                Settle(200);
                CMyListCtrl& rows = *list.List();
                const int ada = RowNamed(rows, "ROE,Ada");
                ASSERT_GE(ada, 0);
                EXPECT_EQ(FromWx(rows.GetItemText(ada, 2)), "--") << "the number typed in left pending";
                for (int row = 0; row < rows.GetItemCount(); ++row)
                    for (int column : {0, 5}) {
                        const wxString text = rows.GetItemText(row, column);
                        EXPECT_LE(rows.GetTextExtent(text).x + 8, rows.GetColumnWidth(column))
                            << "'" << text.utf8_str() << "' cut in column " << column;
                    }
                Escape();
            },
            ran);
        m_doc.OpenEntrantDialog();
        EXPECT_TRUE(*ran);
        ASSERT_EQ(EntrantCount, 3);
        ReleaseFrenchLibrary();
        UiLanguage = 0;
    }
}

// A form opened for a new entrant, whose name is empty, shows the member
// list's names under the name box; the keyboard stays in the box: Down
// picks a name and Enter takes it and goes on, Esc closes only the list.
// A form opened for an entrant with a name shows none.
TEST_F(EntrantKeysTest, AFormWithoutANameShowsTheNamesUnderTheBox)
{
    ASSERT_TRUE(WindowManagerRunning());
    AddTestEvent(KindMoguls);
    ReadMemberFiles();
    ASSERT_GE(PersonList.size(), 2u);
    const std::string second = (*std::next(PersonList.begin()))->Name;
    auto ran = std::make_shared<bool>(false);
    WhenOpen<CEntrantDlg>(
        [&second](CEntrantDlg& list) {
            ASSERT_TRUE(WaitActive(&list));
            // Esc closes the list only; the form stays with the keyboard.
            WhenOpen<CNameDlg>([](CNameDlg& form) {
                ASSERT_TRUE(WaitActive(&form));
                ASSERT_TRUE(WaitUntil([&] { return form.NameList().IsShown(); })) << "the names show";
                EXPECT_EQ(form.NameList().Count(), int(PersonList.size()));
                Screenshot(form, "one-person-name-list-en.png");
                EXPECT_TRUE(form.NameList().IsShown()) << "still shown after the picture";
                EXPECT_EQ(FocusedId(), CNameDlg::IDC_NAME);
                EXPECT_EQ(ActiveTopLevel(), &form) << "the list does not hold the keyboard";
                Escape();
                EXPECT_FALSE(form.NameList().IsShown());
                EXPECT_TRUE(form.IsModal()) << "Esc closed the list, not the form";
                Escape();
                EXPECT_TRUE(WaitUntil([&] { return !form.IsModal(); }));
            });
            ClickOn(*list.FindWindow(CEntrantDlg::IDC_NEW));
            ASSERT_TRUE(WaitActive(&list));
            // Down twice picks the second name; Enter takes it and goes on.
            WhenOpen<CNameDlg>([&second](CNameDlg& form) {
                ASSERT_TRUE(WaitActive(&form));
                ASSERT_TRUE(WaitUntil([&] { return form.NameList().IsShown(); }));
                Press(WXK_DOWN);
                Press(WXK_DOWN);
                EXPECT_EQ(form.NameList().Chosen(), 1);
                Enter();
                EXPECT_FALSE(form.NameList().IsShown());
                EXPECT_EQ(FocusedId(), CNameDlg::IDC_ID);
                EXPECT_EQ(FromWx(ControlOf<wxComboBox>(form, CNameDlg::IDC_NAME).GetValue()), second);
                ClickOn(*form.FindWindow(wxID_OK));
                ExpectClosedWithOk(form);
            });
            ClickOn(*list.FindWindow(CEntrantDlg::IDC_NEW));
            ASSERT_TRUE(WaitActive(&list));
            // The entrant now has a name: Change opens the form without the list.
            WhenOpen<CNameDlg>([](CNameDlg& form) {
                ASSERT_TRUE(WaitActive(&form));
                Settle(300);
                EXPECT_FALSE(form.NameList().IsShown());
                Escape();
                EXPECT_TRUE(WaitUntil([&] { return !form.IsModal(); }));
            });
            ClickOn(*list.FindWindow(CEntrantDlg::IDC_CHANGE));
            ASSERT_TRUE(WaitActive(&list));
            Escape();
        },
        ran);
    m_doc.OpenEntrantDialog();
    EXPECT_TRUE(*ran);
    ASSERT_EQ(EntrantCount, 1);
    EXPECT_EQ(EntrantTable[0]->Name, second);
}
