// CEntrantDlg on screen: three entrants registered by hand through the
// one-person form, a cell edited in spreadsheet mode, delete and undo, the
// entrant limit before the form, and the document's Register command.

#include "setup/ui/EntrantDlg.h"

#include "app/Startup.h"
#include "document/Document.h"
#include "document/MeetFile.h"
#include "platform/ResourceLibrary.h"
#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "resources/Strings.h"
#include "setup/AddEntrant.h"
#include "setup/MemberList.h"
#include "setup/ui/CostDlg.h"
#include "setup/ui/Field.h"
#include "setup/ui/NameDlg.h"
#include "setup/ui/RegisterUiTesting.h"
#include "support/MeetFixture.h"
#include "support/ui/UserSteps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

class CChangeCount final : public IMeetFileHooks {
public:
    void SetModifiedFlag(bool modified) override { Changes += modified ? 1 : 0; }
    void LoadMeetLogos() override {}
    int Changes = 0;
};

void TypeInto(wxWindow& dialog, int id, const std::string& text)
{
    wxWindow* control = dialog.FindWindow(id);
    if (auto* combo = dynamic_cast<wxComboBox*>(control))
        combo->SetValue(ToWx(text));
    else if (auto* edit = dynamic_cast<wxTextCtrl*>(control))
        edit->SetValue(ToWx(text));
    else
        throw std::runtime_error("no text control " + std::to_string(id));
}

void Tick(wxWindow& dialog, int id, bool on)
{
    auto* box = dynamic_cast<wxCheckBox*>(dialog.FindWindow(id));
    if (!box)
        throw std::runtime_error("no check box " + std::to_string(id));
    box->SetValue(on);
}

struct Person {
    const char* typed;
    const char* sex;
    const char* year;
    const char* location;
    const char* bib;
    std::vector<int> events;
};

// Types a person into the open form, field by field, each field left as a
// Tab would leave it, then presses OK.
void FillForm(CNameDlg& form, const Person& p)
{
    TypeInto(form, CNameDlg::IDC_NAME, p.typed);
    form.LeaveField(CNameDlg::IDC_NAME);
    TypeInto(form, CNameDlg::IDC_SEX, p.sex);
    form.LeaveField(CNameDlg::IDC_SEX);
    TypeInto(form, CNameDlg::IDC_YEAR, p.year);
    form.LeaveField(CNameDlg::IDC_YEAR);
    TypeInto(form, CNameDlg::IDC_LOCATION, p.location);
    form.LeaveField(CNameDlg::IDC_LOCATION);
    TypeInto(form, CNameDlg::IDC_BIB, p.bib);
    form.LeaveField(CNameDlg::IDC_BIB);
    for (int e : p.events)
        Tick(form, CNameDlg::IDC_FIRST_EVENT + e, true);
    PressButton(form, wxID_OK);
}

std::vector<std::string> ListColumn(CMyListCtrl& list, int column)
{
    std::vector<std::string> cells;
    for (int row = 0; row < list.GetItemCount(); ++row)
        cells.push_back(FromWx(list.GetItemText(row, column)));
    return cells;
}

class CEntrantDlgTest : public MeetFixture {
protected:
    CEntrantDlgTest() : m_useHooks(m_changes)
    {
        EnsureWxApp();
        ScreenWidth = 1280;
        CellHintShown = false;
        HeatsMessageShown = false;
        RegisterWindowRect = wxRect();
        KnownLocations = {"?"};
        m_moguls = AddTestEvent(KindMoguls);
        m_aerials = AddTestEvent(KindAerials);
    }
    ~CEntrantDlgTest() override
    {
        if (m_dlg)
            m_dlg->Destroy();
        PumpEvents();
    }

    CEntrantDlg& Open()
    {
        m_dlg = new CEntrantDlg(nullptr);
        m_dlg->Show();
        PumpEvents();
        return *m_dlg;
    }

    void RegisterThree(CEntrantDlg& dlg)
    {
        const Person people[] = {
            {"ann smith", "f", "2004", "vail", "12", {0}},
            {"bo jones", "m", "01", "aspen", "7", {0, 1}},
            {"cy clark", "m", "1999", "vail", "30", {1}},
        };
        for (const Person& p : people) {
            WhenOpen<CNameDlg>([p](CNameDlg& form) { FillForm(form, p); });
            dlg.NewEntrant();
        }
    }

    CChangeCount m_changes;
    CScopedMeetFileHooks m_useHooks;
    CEntrantDlg* m_dlg = nullptr;
    int m_moguls = 0;
    int m_aerials = 0;
};

TEST_F(CEntrantDlgTest, ThreeEntrantsByHandACellEditAndUndo)
{
    CEntrantDlg& dlg = Open();
    EXPECT_FALSE(dlg.FindWindow(CEntrantDlg::IDC_FIND)->IsEnabled()) << "an empty meet has nothing to find";

    RegisterThree(dlg);
    ASSERT_EQ(EntrantCount, 3);
    EXPECT_TRUE(dlg.FindWindow(CEntrantDlg::IDC_FIND)->IsEnabled());
    EXPECT_THAT(ListColumn(*dlg.List(), 0), ElementsAre("CLARK,Cy", "JONES,Bo", "SMITH,Ann"));
    EXPECT_THAT(ListColumn(*dlg.List(), 1), ElementsAre("30", "7", "12"));
    EXPECT_THAT(ListColumn(*dlg.List(), kFirstEventColumn), ElementsAre(" ", "M", "M"));
    EXPECT_THAT(ListColumn(*dlg.List(), kFirstEventColumn + 1), ElementsAre("A", "A", " "));
    const Entrant& bo = *EntrantTable[1];
    EXPECT_EQ(bo.Sex, 'M');
    EXPECT_EQ(bo.BirthYear, 2001) << "a two-digit year is widened";
    EXPECT_EQ(bo.Location, "Aspen");
    EXPECT_THAT(KnownLocations, ElementsAre("Aspen", "Vail", "?"));
    EXPECT_EQ(m_changes.Changes, 3);
    EXPECT_TRUE(dlg.FindWindow(CEntrantDlg::IDC_UNDO)->IsEnabled());

    // Find by bib, then by name.
    dlg.SetFindText("7");
    EXPECT_EQ(dlg.SelectedRow(), 1);
    dlg.SetFindText("sm");
    EXPECT_EQ(dlg.SelectedRow(), 2);

    // Spreadsheet mode: a click on Ann's bib cell, "44" typed, Enter.
    dlg.SetMode(RegisterSpreadsheetMode);
    WhenOpen<CField>([](CField& field) {
        EXPECT_EQ(field.Text(), "12");
        field.Finish("44", CellEndAccept);
    });
    dlg.ClickCell(2, 1);
    EXPECT_EQ(EntrantTable[2]->Bib, 44);
    EXPECT_EQ(FromWx(dlg.List()->GetItemText(2, 1)), "44");
    EXPECT_EQ(m_changes.Changes, 4);
    EXPECT_FALSE(dlg.Model().CanUndo()) << "a cell edit clears the undo record";
    EXPECT_FALSE(dlg.FindWindow(CEntrantDlg::IDC_UNDO)->IsEnabled());

    // A click on an event cell enters Cy in moguls.
    dlg.ClickCell(0, kFirstEventColumn);
    EXPECT_TRUE(EntrantTable[0]->Registered[size_t(m_moguls)]);
    EXPECT_EQ(FromWx(dlg.List()->GetItemText(0, kFirstEventColumn)), "M");

    // Delete Bo, then Undo brings him back.
    dlg.SetMode(RegisterFormMode);
    dlg.SetFindText("jones");
    m_prompter.Expect(205, Answer::Ok);
    dlg.DeleteEntrant();
    EXPECT_THAT(ListColumn(*dlg.List(), 0), ElementsAre("CLARK,Cy", "SMITH,Ann"));
    m_prompter.Expect(209, Answer::Ok);
    dlg.UndoLast();
    EXPECT_THAT(ListColumn(*dlg.List(), 0), ElementsAre("CLARK,Cy", "JONES,Bo", "SMITH,Ann"));
    EXPECT_EQ(dlg.SelectedRow(), 1);
    EXPECT_TRUE(EntrantTable[1]->Registered[size_t(m_aerials)]);
    EXPECT_EQ(EntrantTable[1]->Bib, 7);
    EXPECT_EQ(m_changes.Changes, 7);
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(CEntrantDlgTest, ChangeByTheFormThenUndo)
{
    AddTestEntrant("ADAMS,Al", 3, 'M');
    AddTestEntrant("BROWN,Bea", 4, 'F');
    CEntrantDlg& dlg = Open();
    dlg.SetFindText("brown");
    WhenOpen<CNameDlg>([](CNameDlg& form) {
        TypeInto(form, CNameDlg::IDC_NAME, "bea abbott");
        form.LeaveField(CNameDlg::IDC_NAME);
        PressButton(form, wxID_OK);
    });
    dlg.ChangeFocused();
    EXPECT_THAT(ListColumn(*dlg.List(), 0), ElementsAre("ABBOTT,Bea", "ADAMS,Al"));
    EXPECT_EQ(dlg.SelectedRow(), 0);

    m_prompter.Expect(210, Answer::Ok);
    dlg.UndoLast();
    EXPECT_THAT(ListColumn(*dlg.List(), 0), ElementsAre("ADAMS,Al", "BROWN,Bea"));
    EXPECT_EQ(m_prompter.Texts().back(), "Unchange BROWN,Bea");
}

// Delete after a click below the last row chose nobody: the list keeps its
// focus mark on the row clicked before, and Delete used to ask about that
// entrant with OK the default, so Enter deleted someone nobody chose.
TEST_F(CEntrantDlgTest, DeleteAfterAClickBelowTheRowsChoosesNobody)
{
    AddTestEntrant("ADAMS,Al", 1, 'M');
    AddTestEntrant("BROWN,Bea", 2);
    AddTestEntrant("CLARK,Cy", 3, 'M');
    CEntrantDlg& dlg = Open();
    ASSERT_TRUE(WaitActive(&dlg));
    CMyListCtrl& list = *dlg.List();
    wxRect first;
    ASSERT_TRUE(list.GetItemRect(0, first));
    ClickOn(list, wxPoint(first.x + 20, first.y + first.height / 2));
    ASSERT_TRUE(list.GetItemState(0, wxLIST_STATE_SELECTED) & wxLIST_STATE_SELECTED);
    wxRect last;
    ASSERT_TRUE(list.GetItemRect(list.GetItemCount() - 1, last));
    ASSERT_LT(last.GetBottom() + 30, list.GetClientSize().y) << "room below the rows";
    ClickOn(list, wxPoint(first.x + 20, last.GetBottom() + 20));
    EXPECT_EQ(list.GetSelectedItemCount(), 0) << "a click outside the rows selects nothing";

    m_prompter.Expect(5, Answer::Ok);   // "Please select an entrant."
    ClickOn(*dlg.FindWindow(CEntrantDlg::IDC_DELETE));
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(5));
    EXPECT_EQ(EntrantCount, 3);

    // A chosen row is asked about, Cancel the default.
    ClickOn(list, wxPoint(first.x + 20, first.y + first.height + first.height / 2));
    m_prompter.Expect(205, Answer::Cancel);
    ClickOn(*dlg.FindWindow(CEntrantDlg::IDC_DELETE));
    ASSERT_EQ(m_prompter.Prompts().size(), 2u);
    EXPECT_EQ(m_prompter.Prompts()[1].defaultAnswer, Answer::Cancel);
    EXPECT_EQ(EntrantCount, 3);
}

// Register, New from the keyboard: the form opens on top with the keyboard,
// no name list drops down over it, typed keys reach the name, and Tab goes
// on to the member number (the drop-down's button used to be a Tab stop of
// its own, so the next keys went nowhere).
TEST_F(CEntrantDlgTest, NewPersonFormTakesTypedKeysAndTabsToTheNumber)
{
    CEntrantDlg& dlg = Open();
    ASSERT_TRUE(WaitActive(&dlg));
    auto ran = std::make_shared<bool>(false);
    WhenOpen<CNameDlg>(
        [&dlg](CNameDlg& form) {
            ASSERT_TRUE(WaitActive(&form)) << "the form opens on top and takes the keyboard";
            EXPECT_TRUE(StackedAbove(&form, &dlg));
            EXPECT_EQ(FocusedId(), CNameDlg::IDC_NAME);
            Type("zed");
            Settle(150);
            EXPECT_EQ(ActiveTopLevel(), &form) << "no list holds the keyboard";
            EXPECT_EQ(FromWx(dynamic_cast<wxComboBox&>(*form.FindWindow(CNameDlg::IDC_NAME)).GetValue()), "zed");
            Tab();
            EXPECT_EQ(FocusedId(), CNameDlg::IDC_ID);
            Type("12");
            EXPECT_EQ(FromWx(dynamic_cast<wxTextCtrl&>(*form.FindWindow(CNameDlg::IDC_ID)).GetValue()), "12");
            Escape();
        },
        ran);
    dlg.NewEntrant();
    EXPECT_TRUE(*ran);
    EXPECT_EQ(EntrantCount, 0);
}

TEST_F(CEntrantDlgTest, TheFormDoesNotOpenWhenTheTableIsFull)
{
    while (EntrantCount < kMaxEntrants)
        AddTestEntrant("FILL" + std::to_string(1000 + EntrantCount), 0);
    CEntrantDlg& dlg = Open();
    m_prompter.Expect(0, Answer::Ok);
    dlg.NewEntrant();     // no form may open: this would wait for it
    EXPECT_THAT(m_prompter.Texts(), ElementsAre(kEntrantLimitText));
    EXPECT_EQ(EntrantCount, kMaxEntrants);
    EXPECT_EQ(m_changes.Changes, 0);
}

TEST_F(CEntrantDlgTest, EditorKeysWalkTheCells)
{
    AddTestEntrant("ADAMS,Al", 3, 'M');
    AddTestEntrant("BROWN,Bea", 4, 'F');
    CEntrantDlg& dlg = Open();
    dlg.SetMode(RegisterSpreadsheetMode);
    // Tab from the name to the bib, Down to Bea's bib, Esc.
    auto press = [](CField& field, int key, bool shift) {
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = key;
        event.m_shiftDown = shift;
        field.GetEventHandler()->ProcessEvent(event);
    };
    std::vector<std::string> starts;
    WhenOpen<CField>([&](CField& name) {
        starts.push_back(name.Text());
        press(name, WXK_TAB, false);
        WhenOpen<CField>([&](CField& bib) {
            starts.push_back(bib.Text());
            press(bib, WXK_DOWN, false);
            WhenOpen<CField>([&](CField& next) {
                starts.push_back(next.Text());
                press(next, WXK_ESCAPE, false);
            });
        });
    });
    dlg.ClickCell(0, 0);
    EXPECT_THAT(starts, ElementsAre("ADAMS,Al", "3", "4"));
    EXPECT_EQ(dlg.SelectedRow(), 1);
    EXPECT_EQ(m_changes.Changes, 0);
}

TEST_F(CEntrantDlgTest, TheDocumentsRegisterCommandOpensTheList)
{
    InstallRegisterDialog();
    auto opened = std::make_shared<bool>(false);
    WhenOpen<CEntrantDlg>([](CEntrantDlg& dlg) { dlg.CloseList(wxID_OK); }, opened);
    EXPECT_EQ(RunDocumentDialog(DocDialog::Register), DialogResult::Ok);
    EXPECT_TRUE(*opened);
    EXPECT_FALSE(RegisterWindowRect.IsEmpty()) << "the place is kept for the next opening";
    RegisterDocumentDialog(DocDialog::Register, nullptr);
}

// The list holds no cells of its own: it shows the kept texts of the rows
// on screen. In both languages, with the keyboard and the mouse: the rows in
// name order, an entrant found by name and by bib, a cell changed in
// spreadsheet mode showing in its row (its column widened for the longer
// text), and a renamed entrant's row moving to its new place.
TEST_F(CEntrantDlgTest, VirtualListSortsFindsAndShowsAChangedRowInBothLanguages)
{
    struct Case {
        int language;
        const char* nameHeader;
        const char* bibHeader;
    };
    for (const Case& c : {Case{0, "Name", "Bib"}, Case{1, "Nom", "Dos"}}) {
        SCOPED_TRACE(c.language);
        if (c.language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        ClearMeet();
        UiLanguage = c.language;
        m_moguls = AddTestEvent(KindMoguls);
        for (const auto& [name, bib] : {std::pair{"DELTA,Dan", 4}, {"ALPHA,Ann", 1}, {"CHARLIE,Cat", 3},
                                        {"BRAVO,Bea", 2}})
            AddTestEntrant(name, bib);
        EntrantTable[0]->Location = "Hollow Peak Ridge";

        CEntrantDlg& dlg = Open();
        ASSERT_TRUE(WaitActive(&dlg));
        CMyListCtrl& list = *dlg.List();
        EXPECT_TRUE(list.HasFlag(wxLC_VIRTUAL));
        wxListItem header;
        header.SetMask(wxLIST_MASK_TEXT);
        list.GetColumn(0, header);
        EXPECT_EQ(FromWx(header.GetText()), c.nameHeader);
        list.GetColumn(1, header);
        EXPECT_EQ(FromWx(header.GetText()), c.bibHeader);
        EXPECT_THAT(ListColumn(list, 0), ElementsAre("ALPHA,Ann", "BRAVO,Bea", "CHARLIE,Cat", "DELTA,Dan"));
        EXPECT_THAT(ListColumn(list, 1), ElementsAre("1", "2", "3", "4"));
        EXPECT_GE(list.GetColumnWidth(5), list.GetTextExtent("Hollow Peak Ridge").x) << "no location cut off";

        // Found as the letters and digits are typed into Find.
        EXPECT_EQ(FocusedId(), CEntrantDlg::IDC_FIND);
        Type("ch");
        EXPECT_EQ(dlg.SelectedRow(), 2);
        Retype("4");
        EXPECT_EQ(dlg.SelectedRow(), 3);

        // Spreadsheet mode: a click on Bea's bib, a longer bib typed, Enter.
        ClickOn(*dlg.FindWindow(CEntrantDlg::IDC_SPREADSHEET_LABEL));
        ASSERT_EQ(dlg.Model().Mode, RegisterSpreadsheetMode);
        const int bibWidth = list.GetColumnWidth(1);
        bool edited = false;
        WhenOpen<CField>([&edited](CField& field) {
            edited = true;
            EXPECT_TRUE(WaitUntil([&field] { return field.HasFocus() || field.IsDescendant(Focused()); }))
                << "the cell editor takes the keys";
            Settle(200);
            EXPECT_EQ(field.Text(), "2");
            Retype("9876");
            Enter();
        });
        const wxRect cell = list.GetCellRect(1, 1);
        ClickOn(list, wxPoint(cell.x + cell.width / 2, cell.y + cell.height / 2));
        ASSERT_TRUE(WaitUntil([&] { return edited && !OpenDialog<CField>(); }));
        Settle(100);
        EXPECT_EQ(EntrantTable[1]->Bib, 9876);
        EXPECT_EQ(FromWx(list.GetItemText(1, 1)), "9876");
        EXPECT_EQ(FromWx(list.GetItemText(0, 1)), "1") << "the other rows keep their own cells";
        EXPECT_GT(list.GetColumnWidth(1), bibWidth);
        EXPECT_GE(list.GetColumnWidth(1), list.GetTextExtent("9876").x);

        // Form mode: Dan renamed through the form goes last but one.
        ClickOn(*dlg.FindWindow(CEntrantDlg::IDC_FORM_LABEL));
        ASSERT_EQ(dlg.Model().Mode, RegisterFormMode);
        ClickOn(*dlg.FindWindow(CEntrantDlg::IDC_FIND));
        Retype("delta");
        EXPECT_EQ(dlg.SelectedRow(), 3);
        WhenOpen<CNameDlg>([](CNameDlg& form) {
            EXPECT_TRUE(WaitActive(&form));
            TypeInto(form, CNameDlg::IDC_NAME, "BLAKE,Dan");
            form.LeaveField(CNameDlg::IDC_NAME);
            ClickOn(*form.FindWindow(wxID_OK));
        });
        Enter();
        Settle(100);
        EXPECT_THAT(ListColumn(list, 0), ElementsAre("ALPHA,Ann", "BLAKE,Dan", "BRAVO,Bea", "CHARLIE,Cat"));
        EXPECT_THAT(ListColumn(list, 1), ElementsAre("1", "4", "9876", "3"));
        EXPECT_EQ(dlg.SelectedRow(), 1);
        m_dlg->Destroy();
        m_dlg = nullptr;
        PumpEvents();
    }
    ReleaseFrenchLibrary();
    UiLanguage = 0;
}

// One click on the slider's other end switches the mode, and back (a click
// used to leave the slider where it was); the list stays where it is while
// the mode text changes its number of lines (the window used to jump).
TEST_F(CEntrantDlgTest, OneClickOnTheSliderSwitchesTheModeAndNothingMoves)
{
    AddTestEntrant("ADAMS,Al", 3, 'M');
    CEntrantDlg& dlg = Open();
    ASSERT_TRUE(WaitActive(&dlg));
    auto& slider = *dlg.FindWindow(CEntrantDlg::IDC_SLIDER);
    CMyListCtrl& list = *dlg.List();
    const wxRect listPlace = list.GetScreenRect();
    const wxRect window = dlg.GetScreenRect();
    const wxSize size = slider.GetSize();

    ClickOn(slider, wxPoint(size.x - 4, size.y / 2));
    EXPECT_EQ(dynamic_cast<wxSlider&>(slider).GetValue(), 1);
    EXPECT_EQ(dlg.Model().Mode, RegisterSpreadsheetMode);
    ASSERT_NE(Focused(), nullptr);
    EXPECT_TRUE(Focused() == &list || Focused()->GetParent() == &list) << "the spreadsheet mode works in the list";
    EXPECT_EQ(list.GetScreenRect(), listPlace) << "the list moved with the mode text";
    EXPECT_EQ(dlg.GetScreenRect(), window);

    ClickOn(slider, wxPoint(4, size.y / 2));
    EXPECT_EQ(dlg.Model().Mode, RegisterFormMode);
    EXPECT_EQ(list.GetScreenRect(), listPlace);
    EXPECT_EQ(dlg.GetScreenRect(), window);
}

// Pictures of the list and the form for a person to look at, in English
// and French, when QV_SCREENSHOT_DIR names a folder.
TEST_F(CEntrantDlgTest, Screenshots)
{
    const char* folder = std::getenv("QV_SCREENSHOT_DIR");
    if (!folder)
        return;
    ReadMemberFiles();
    const struct { const char* name; const char* loc; int bib; char sex; int year; int events; } rows[] = {
        {"ABERNOOK,Tilda", "Frostvale", 101, 'F', 2009, 1}, {"ASHGROVE,Pim", "Frostvale", 102, 'F', 2008, 3},
        {"BRANDT,Oskar", "Hollow Peak", 214, 'M', 2006, 2}, {"CALLOWAY,Rue", "Hollow Peak", 215, 'F', 2007, 3},
        {"DUNMORE,Ezra", "Pinecrest", 330, 'M', 2005, 1},   {"ELLSWORTH,Juno", "Pinecrest", 331, 'F', 2010, 2},
    };
    for (const auto& r : rows) {
        Entrant& e = AddTestEntrant(r.name, r.bib, r.sex);
        e.Location = r.loc;
        e.BirthYear = r.year;
        e.AssignAgeClass();
        e.IdNumber = "41" + std::to_string(r.bib * 1000 + 7);
        e.Registered[0] = r.events & 1;
        e.Registered[1] = (r.events & 2) != 0;
        e.Cost = 60;
        e.Paid = r.bib % 2 ? 60 : 20;
    }
    auto shoot = [&](wxWindow& window, const std::string& file) {
        EXPECT_TRUE(Screenshot(window, file)) << file;
    };
    for (int language : {0, 1}) {
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = language;
        const std::string suffix = language ? "-fr.png" : "-en.png";
        auto* list = new CEntrantDlg(nullptr);
        list->Move(0, 0);
        list->Show();
        list->SetFindText("call");
        shoot(*list, "register" + suffix);
        list->SetMode(RegisterSpreadsheetMode);
        shoot(*list, "register-sheet" + suffix);
        // The cell editor over a name, as a click on the cell opens it.
        bool edited = false;
        WhenOpen<CField>([&](CField& field) {
            edited = true;
            shoot(*list, "cell-editor" + suffix);
            field.Finish(field.Text(), CellEndCancel);
        });
        list->ClickCell(3, 0);
        EXPECT_TRUE(edited) << "the cell editor never opened";
        list->SetMode(RegisterFormMode);

        CEntrantModel model(2);
        auto* form = new CNameDlg(nullptr, model);
        form->Move(0, 0);
        form->Show();
        shoot(*form, "one-person" + suffix);
        auto* cost = new CCostDlg(nullptr, model.Cost);
        cost->TransferDataToWindow();
        cost->Move(0, 0);
        cost->Show();
        shoot(*cost, "cost" + suffix);
        cost->Destroy();
        form->Destroy();
        list->Destroy();
        PumpEvents();
    }
    ReleaseFrenchLibrary();
    UiLanguage = 0;
}

} // namespace
