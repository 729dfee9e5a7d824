// The run-order windows on screen, driven with real input: the dialog over
// an event's order, the wizard to Finish for every order type and to
// Cancel, the manual seeding dialog by bib and by name, and pictures of
// them in English and French.

#include "runorder/ui/DualOrd.h"
#include "runorder/ui/RunOrderDlg.h"
#include "runorder/ui/RunSheet.h"

#include "app/Startup.h"
#include "document/Document.h"
#include "platform/ProgramSettings.h"
#include "platform/ResourceLibrary.h"
#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "runorder/RunOrderSettings.h"
#include "runorder/RunOrderTesting.h"
#include "setup/ui/RegisterUiTesting.h"
#include "support/ui/ScreenPicture.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

void Settle(int rounds = 10)
{
    for (int i = 0; i < rounds; ++i) {
        PumpEvents();
        wxMilliSleep(10);
    }
}

// A click at the centre of the window, as the mouse would give it.
void Click(wxWindow& w)
{
    wxUIActionSimulator sim;
    const wxRect r = w.GetScreenRect();
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    Settle(2);
    sim.MouseClick();
    Settle();
}

// Input events arrive in their own time on a busy display: waits (at most
// three seconds) until the condition holds.
bool WaitFor(const std::function<bool()>& done)
{
    for (int i = 0; i < 150 && !done(); ++i)
        Settle(1);
    return done();
}

// Keys go to the window under the pointer when no window manager runs:
// the field is clicked first, as a person would.
void Type(wxWindow& w, const char* text)
{
    Click(w);
    w.SetFocus();
    Settle(2);
    wxUIActionSimulator sim;
    sim.Char('a', wxMOD_CONTROL);
    sim.Text(text);
    Settle();
    if (auto* entry = dynamic_cast<wxTextEntry*>(&w))
        WaitFor([&] { return entry->GetValue() == text; });
}

void PointAt(wxWindow& w)
{
    wxUIActionSimulator sim;
    const wxRect r = w.GetScreenRect();
    sim.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    Settle();
}

void Key(int key, int modifiers = wxMOD_NONE)
{
    wxUIActionSimulator sim;
    sim.Char(key, modifiers);
    Settle();
}

// Real input goes to the one pointer and keyboard of the test display:
// these windows sit in the bottom right corner, away from the centred
// windows of the other test programs running at the same time.
void ToCorner(wxWindow& w)
{
    const wxSize size = w.GetSize();
    w.Move(1270 - size.x, 1014 - size.y);
    Settle();
}

// A modal window the driving left open is closed, so that a fault fails the
// test instead of hanging it.
void CloseIfOpen(wxDialog& d)
{
    if (d.IsModal()) {
        ADD_FAILURE() << "still open: " << FromWx(d.GetTitle());
        d.EndModal(wxID_CANCEL);
    }
}

wxTopLevelWindow* ActiveWindow()
{
    wxWindow* focus = wxWindow::FindFocus();
    return focus ? dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(focus)) : nullptr;
}

class RunOrderUi : public RunOrderFixture {
protected:
    RunOrderUi()
    {
        // One test with real input at a time, whatever ctest runs beside it.
        m_lock = open("/tmp/quorvia-ui-input.lock", O_CREAT | O_RDWR, 0666);
        if (m_lock >= 0)
            flock(m_lock, LOCK_EX);
        EnsureWxApp();
        ResetWizardPageFlags();
        m_prompter.AnswerOthers(Answer::Ok);
    }
    ~RunOrderUi() override
    {
        RegisterDocumentDialog(DocDialog::RunOrder, {});
        ResetWizardPageFlags();
        Settle(3);
        if (m_lock >= 0) {
            flock(m_lock, LOCK_UN);
            close(m_lock);
        }
    }
    int m_lock = -1;
    // A moguls event with three women and two men, registered with bibs.
    static void SmallMeet()
    {
        AddTestEvent(KindMoguls);
        MeetEvents[0].Title = "Moguls Final";
        Add("ALDER,Anna", 11, "FA");
        Add("BRUNE,Ben", 21, "MA");
        Add("CORLISS,Cara", 12, "FB");
        Add("DORN,Dan", 22, "MB");
        Add("ESKER,Eve", 13, "FA");
        Select(0, 0);
    }
    static std::vector<std::string> ListNames(CRunOrder& dlg)
    {
        auto* list = dynamic_cast<CMyListCtrl*>(dlg.FindWindow(CRunOrder::IDC_LIST));
        std::vector<std::string> names;
        for (long i = 0; i < list->GetItemCount(); ++i)
            names.push_back(FromWx(list->GetItemText(i, 3)));
        return names;
    }
    static wxButton* Button(wxWindow& w, int id) { return dynamic_cast<wxButton*>(w.FindWindow(id)); }
};

TEST_F(RunOrderUi, DialogShowsTheOrderOfTheEventRunAndSex)
{
    SmallMeet();
    SetPos("ESKER,Eve", 1);
    SetPos("ALDER,Anna", 2);
    SetPos("DORN,Dan", 1);
    SetRunOrderMethod(MeetEvents[0], 0, 1);
    RunOrderSettings.Sex = 2;
    InstallRunOrderDialog();
    bool checked = false;
    WhenOpen<CRunOrder>([&](CRunOrder& dlg) {
        ToCorner(dlg);
        PointAt(dlg);
        EXPECT_EQ(ActiveWindow(), &dlg) << "the dialog holds the keyboard";
        EXPECT_EQ(ListNames(dlg), (std::vector<std::string>{"ESKER,Eve", "ALDER,Anna", "DORN,Dan"}));
        EXPECT_EQ(FromWx(dlg.FindWindow(CRunOrder::IDC_METHOD)->GetLabel()), "By sex");
        EXPECT_FALSE(dlg.FindWindow(CRunOrder::IDC_REDRAW)->IsShown());
        Click(*dlg.FindWindow(CRunOrder::IDC_MALE));
        WaitFor([&] { return RunOrderSettings.Sex == 1; });
        EXPECT_EQ(ListNames(dlg), (std::vector<std::string>{"DORN,Dan"}));
        EXPECT_EQ(RunOrderSettings.Sex, 1);
        Key(WXK_ESCAPE);
        WaitFor([&] { return !dlg.IsModal(); });
        checked = true;
        CloseIfOpen(dlg);
    });
    EXPECT_EQ(RunDocumentDialog(DocDialog::RunOrder), DialogResult::Ok);
    EXPECT_TRUE(checked);
    EXPECT_EQ(RunningModal<CRunOrder>(), nullptr);
}

// Every group box of the page shows its whole title: the Dual Random page's
// read "ndomize which skier", its box narrower than its title.
void ExpectBoxTitlesWhole(wxWindow& page)
{
    for (wxWindow* child : page.GetChildren()) {
        auto* box = dynamic_cast<wxStaticBox*>(child);
        if (!box || !box->IsShownOnScreen())
            continue;
        // Once the page has been laid out.
        const int needed = box->GetTextExtent(box->GetLabelText()).x + page.FromDIP(16);
        WaitFor([&] { return box->GetSize().x >= needed; });
        EXPECT_GE(box->GetSize().x, needed)
            << "'" << box->GetLabelText().utf8_str() << "' cut";
    }
}

// Walks the wizard with the Next button, choosing the type's row on the
// type page, to the end; returns the pages shown.
std::vector<int> WalkToFinish(CRunSheet& sheet, int typeRow, bool finish)
{
    ToCorner(sheet);
    std::vector<int> pages;
    for (int step = 0; step < 20; ++step) {
        auto* page = dynamic_cast<CRunPage*>(sheet.GetCurrentPage());
        if (!page)
            break;
        if (pages.empty() || pages.back() != page->Flag) {
            pages.push_back(page->Flag);
            Settle();
            ExpectBoxTitlesWhole(*page);
        }
        if (page->Flag == PageType)
            dynamic_cast<wxChoice*>(page->FindWindow(1524))->SetSelection(typeRow);
        if (page->Flag == PageFinish && !finish)
            break;
        auto* next = dynamic_cast<wxButton*>(sheet.FindWindow(wxID_FORWARD));
        Click(*next);
        WaitFor([&] { return !sheet.IsModal() || sheet.GetCurrentPage() != page; });
        if (RunningModal<CRunSheet>() != &sheet)
            break;
    }
    return pages;
}

TEST_F(RunOrderUi, WizardReachesFinishForEveryOrderType)
{
    struct Case {
        int kind;
        int run;
        int row;
        std::vector<int> pages;
        int method;
    };
    const Case cases[] = {
        {KindMoguls, 0, 0, {PageIntro, PageEvent, PageType, PageRandom, PageFinish}, 1},
        {KindMoguls, 0, 1, {PageIntro, PageEvent, PageType, PageRandom, PageFinish}, 2},
        {KindMoguls, 0, 2, {PageIntro, PageEvent, PageType, PageRandom, PageFinish}, 3},
        {KindMoguls, 0, 3, {PageIntro, PageEvent, PageType, PageRandom, PageFinish}, 4},
        {KindMoguls, 0, 4, {PageIntro, PageEvent, PageType, PageRandom, PageFinish}, 5},
        {KindMoguls, 0, 5, {PageIntro, PageEvent, PageType, PageHeats, PageRandom, PageFinish}, 6},
        {KindMoguls, 1, 6, {PageIntro, PageEvent, PageType, PageOptions, PageCutoff, PageFinish}, 7},
        {KindMoguls, 1, 7, {PageIntro, PageEvent, PageType, PageFinish}, 1},
        {KindMoguls, 1, 8, {PageIntro, PageEvent, PageType, PageWhere, PageFinish}, 1},
        // No draw page: with no randomising no seed of a results seeding is drawn.
        {KindDuals, 0, 0, {PageIntro, PageEvent, PageType, PageFromEvent, PageCutoff, PageDualRandom, PageFinish}, 10},
        {KindDuals, 0, 2, {PageIntro, PageEvent, PageType, PageDualRandom, PageRandom, PageFinish}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " row " << c.row);
        ClearMeet();
        ResetRunOrderSettings();
        ResetWizardPageFlags();
        SmallMeet();
        AddTestEvent(KindMoguls);      // a source event
        for (int i = 0; i < EntrantCount; ++i) {
            RegisterTestEntrant(*EntrantTable[size_t(i)], 1);
            EntrantTable[size_t(i)]->EventResult[1] = 50 + i;
            EntrantTable[size_t(i)]->ScoreAt(0, 0)->Total = 60 + i;
        }
        MeetEvents[0].Kind = c.kind;
        MeetEvents[0].RunoffF = MeetEvents[0].RunoffM = 0;
        if (c.run == 1) {
            // Run 1 already has an order by sex.
            RunOrderSettings.OrderType = OrderBySex;
            ASSERT_EQ(ComputeRunOrder(2), RunOrderOutcome::Done);
        }
        Select(0, c.run);
        m_prompter.Clear();
        if (c.row == OrderAddDelete && c.kind != KindDuals)
            m_prompter.Expect(309, Answer::Yes);
        std::vector<int> pages;
        WhenOpen<CRunSheet>([&](CRunSheet& sheet) {
            Settle();
            pages = WalkToFinish(sheet, c.row, true);
            CloseIfOpen(sheet);
        });
        auto* dlg = new CRunOrder(nullptr);
        dlg->Show();
        ToCorner(*dlg);
        Settle();
        Click(*Button(*dlg, CRunOrder::IDC_WIZARD));
        EXPECT_EQ(pages, c.pages);
        EXPECT_EQ(RunOrderMethodOf(MeetEvents[0], c.run), c.method);
        EXPECT_TRUE(dlg->FindWindow(CRunOrder::IDC_REDRAW)->IsShown()) << "Redraw after Finish";
        EXPECT_FALSE(ListNames(*dlg).empty());
        dlg->Destroy();
        Settle(3);
    }
}

TEST_F(RunOrderUi, WizardKeyboardPathAndCancel)
{
    SmallMeet();
    auto* dlg = new CRunOrder(nullptr);
    dlg->Show();
    ToCorner(*dlg);
    // Esc on the last page cancels: nothing computed, nothing stamped.
    bool walked = false;
    WhenOpen<CRunSheet>([&](CRunSheet& sheet) {
        Settle();
        EXPECT_EQ(ActiveWindow(), &sheet);
        WalkToFinish(sheet, 0, false);
        Key(WXK_ESCAPE);
        WaitFor([&] { return !sheet.IsModal(); });
        walked = true;
        CloseIfOpen(sheet);
    });
    Click(*Button(*dlg, CRunOrder::IDC_WIZARD));
    EXPECT_TRUE(walked);
    EXPECT_EQ(Pos("ALDER,Anna"), 0);
    EXPECT_EQ(MeetEvents[0].Stamp.Number, 0);
    EXPECT_FALSE(dlg->FindWindow(CRunOrder::IDC_REDRAW)->IsShown());

    // Typing the random number on its page: the draw is stamped with it.
    WhenOpen<CRunSheet>([&](CRunSheet& sheet) {
        ToCorner(sheet);
        for (int step = 0; step < 10; ++step) {
            auto* page = dynamic_cast<CRunPage*>(sheet.GetCurrentPage());
            if (page->Flag == PageRandom) {
                Type(*page->FindWindow(1530), "77");
                EXPECT_EQ(wxWindow::FindFocus(), page->FindWindow(1530));
            }
            Click(*sheet.FindWindow(wxID_FORWARD));
            WaitFor([&] { return !sheet.IsModal() || sheet.GetCurrentPage() != page; });
            if (RunningModal<CRunSheet>() != &sheet)
                break;
        }
        CloseIfOpen(sheet);
    });
    Click(*Button(*dlg, CRunOrder::IDC_WIZARD));
    EXPECT_EQ(MeetRand, 77);
    EXPECT_EQ(MeetEvents[0].Stamp.Number, 77);
    EXPECT_GT(Pos("ALDER,Anna"), 0);
    EXPECT_NE(FromWx(dlg->FindWindow(CRunOrder::IDC_STAMP)->GetLabel()).find("77"), std::string::npos);

    // Redraw: a new number, the same kind of order.
    Click(*Button(*dlg, CRunOrder::IDC_REDRAW));
    EXPECT_NE(MeetEvents[0].Stamp.Number, 77);
    EXPECT_GT(Pos("ALDER,Anna"), 0);
    dlg->Destroy();
    Settle(3);
}

// Help explains the order types: its button is on the type page alone, and
// it and F1 there open the guide at its run-order section.
TEST_F(RunOrderUi, TypePageOffersHelpOnTheOrderTypes)
{
    SmallMeet();
    std::vector<std::string> opened;
    auto keep = CRunSheet::HelpOpener;
    CRunSheet::HelpOpener = [&](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    const std::string helpFile = HelpFilePath;
    HelpFilePath = "/opt/quorvia data/help/quorvia.html";
    std::vector<std::pair<int, bool>> shown;
    WhenOpen<CRunSheet>([&](CRunSheet& sheet) {
        ToCorner(sheet);
        wxWindow* help = sheet.FindWindow(wxID_HELP);
        ASSERT_NE(help, nullptr);
        for (int step = 0; step < 3; ++step) {
            auto* page = dynamic_cast<CRunPage*>(sheet.GetCurrentPage());
            shown.emplace_back(page->Flag, help->IsShown());
            if (page->Flag == PageType) {
                Click(*help);
                EXPECT_TRUE(WaitFor([&] { return opened.size() == 1u; }));
                PointAt(*page);
                Key(WXK_F1);
                EXPECT_TRUE(WaitFor([&] { return opened.size() == 2u; })) << "F1 on the type page";
                break;
            }
            Click(*sheet.FindWindow(wxID_FORWARD));
            WaitFor([&] { return sheet.GetCurrentPage() != page; });
        }
        Key(WXK_ESCAPE);
        WaitFor([&] { return !sheet.IsModal(); });
        CloseIfOpen(sheet);
    });
    auto* dlg = new CRunOrder(nullptr);
    dlg->Show();
    ToCorner(*dlg);
    Settle();
    Click(*Button(*dlg, CRunOrder::IDC_WIZARD));
    dlg->Destroy();
    Settle(3);
    CRunSheet::HelpOpener = keep;
    HelpFilePath = helpFile;
    EXPECT_EQ(shown, (std::vector<std::pair<int, bool>>{{PageIntro, false}, {PageEvent, false}, {PageType, true}}));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "file:///opt/quorvia%20data/help/quorvia.html#runorder");
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_EQ(Pos("ALDER,Anna"), 0) << "help changes nothing";
}

TEST_F(RunOrderUi, SeedingDialogTakesBibsAndNames)
{
    AddTestEvent(KindDuals);
    Select(0, 0);
    Add("ALDER,Anna", 11, "F");
    Add("CORLISS,Cara", 12, "F");
    Add("ESKER,Eve", 13, "F");
    m_prompter.AnswerOthers(Answer::No);      // no seeds added at the first fill
    bool done = false;
    WhenOpen<CDualOrd>([&](CDualOrd& dlg) {
        ToCorner(dlg);
        PointAt(dlg);
        EXPECT_EQ(ActiveWindow(), &dlg);
        EXPECT_EQ(wxWindow::FindFocus(), dlg.FindWindow(CDualOrd::IDC_NAME)) << "the name first";
        auto* bib = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(CDualOrd::IDC_BIB));
        auto* seed = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(CDualOrd::IDC_SEED));
        auto* name = dynamic_cast<wxComboBox*>(dlg.FindWindow(CDualOrd::IDC_NAME));
        // By bib: the name follows when the bib is left, Enter moves on.
        Type(*bib, "13");
        Key(WXK_RETURN);
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() != bib; })) << "Enter moves to the next field";
        EXPECT_EQ(FromWx(name->GetValue()), "ESKER,Eve");
        Type(*seed, "1");
        Click(*dlg.FindWindow(CDualOrd::IDC_DOIT));
        EXPECT_TRUE(WaitFor([&] { return seed->GetValue() == "2"; })) << "the next seed is proposed";
        // By name: the bib follows.
        Type(*name, "ALDER,Anna");
        Key(WXK_TAB);
        EXPECT_TRUE(WaitFor([&] { return bib->GetValue() == "11"; }));
        Type(*seed, "2");
        Click(*dlg.FindWindow(CDualOrd::IDC_DOIT));
        EXPECT_TRUE(WaitFor([&] { return dlg.Model().Rows.size() == 2u; }));
        Click(*dlg.FindWindow(wxID_OK));
        WaitFor([&] { return !dlg.IsModal(); });
        done = true;
        CloseIfOpen(dlg);
    });
    CDualOrd dialog(nullptr, 'F');
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_TRUE(done);
    EXPECT_EQ(ByName("ESKER,Eve").DualSeedOrder, 1);
    EXPECT_EQ(ByName("ALDER,Anna").DualSeedOrder, 2);
    EXPECT_EQ(ByName("CORLISS,Cara").DualSeedOrder, 0);
}

// The seeding list shows its headers and names whole, in both languages:
// the French "Dossard" was cut to "Doss" and a long name to
// "BRANDT-OSTERHOLM,..." while the list had room beside it.
TEST_F(RunOrderUi, SeedingListShowsHeadersAndNamesWhole)
{
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        ClearMeet();
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = language;
        AddTestEvent(KindDuals);
        Select(0, 0);
        Add("ALDER,Anna", 11, "F").HeatOrSeed[0] = 1;
        Add("BRANDT-OSTERHOLM,Wilhelmina", 12, "F");
        m_prompter.AnswerOthers(Answer::No);      // no seeds added at the first fill
        bool done = false;
        WhenOpen<CDualOrd>([&](CDualOrd& dlg) {
            ToCorner(dlg);
            PointAt(dlg);
            auto* list = dynamic_cast<CMyListCtrl*>(dlg.FindWindow(CDualOrd::IDC_LIST));
            Type(*dlg.FindWindow(CDualOrd::IDC_BIB), "12");
            Type(*dlg.FindWindow(CDualOrd::IDC_SEED), "2");
            Click(*dlg.FindWindow(CDualOrd::IDC_DOIT));
            EXPECT_TRUE(WaitFor([&] { return list->GetItemCount() == 2; })) << "the long name is seeded";
            Settle();
            int total = 0;
            for (int c = 0; c < list->GetColumnCount(); ++c) {
                wxListItem item;
                item.SetMask(wxLIST_MASK_TEXT);
                list->GetColumn(c, item);
                EXPECT_GE(list->GetColumnWidth(c), list->GetTextExtent(item.GetText()).x + 8)
                    << "header '" << item.GetText().utf8_str() << "' cut off";
                total += list->GetColumnWidth(c);
            }
            EXPECT_LE(total, list->GetClientSize().x) << "the columns need no scrolling sideways";
            for (int row = 0; row < list->GetItemCount(); ++row) {
                const wxString name = list->GetItemText(row, 3);
                EXPECT_GE(list->GetColumnWidth(3), list->GetTextExtent(name).x + 8)
                    << "'" << name.utf8_str() << "' cut off";
            }
            Click(*dlg.FindWindow(wxID_CANCEL));
            WaitFor([&] { return !dlg.IsModal(); });
            done = true;
            CloseIfOpen(dlg);
        });
        CDualOrd dialog(nullptr, 'F');
        dialog.ShowModal();
        EXPECT_TRUE(done);
    }
    ReleaseFrenchLibrary();
    UiLanguage = 0;
}

// Pictures of the dialog and two wizard pages for a person to look at, in
// English and French, when QV_SCREENSHOT_DIR names a folder.
TEST_F(RunOrderUi, Screenshots)
{
    const char* folder = std::getenv("QV_SCREENSHOT_DIR");
    if (!folder)
        return;
    SmallMeet();
    RunOrderSettings.OrderType = OrderByGroupSex;
    RunOrderSettings.RandomNumber = 5;
    ASSERT_EQ(ComputeRunOrder(2), RunOrderOutcome::Done);
    MeetRand = 5;
    MeetEvents[0].Stamp = {5, 1765987200};
    // The window as the screen shows it, read from the display itself.
    auto shoot = [&](wxWindow& window, const std::string& file) {
        window.Raise();
        Settle(20);
        const wxRect r = window.GetScreenRect();
        EXPECT_TRUE(SaveScreenArea(r.x, r.y, r.width, r.height, std::string(folder) + "/" + file)) << file;
    };
    for (int language : {0, 1}) {
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = language;
        const std::string suffix = language ? "-fr.png" : "-en.png";
        auto* dlg = new CRunOrder(nullptr);
        dlg->Move(0, 0);
        dlg->Show();
        shoot(*dlg, "runorder" + suffix);
        dlg->Destroy();
        Settle(3);

        auto* sheet = new CRunSheet(nullptr);
        sheet->Move(0, 0);
        sheet->ShowAt(PageType);
        shoot(*sheet, "runorder-wizard-type" + suffix);
        sheet->Model().A.OrderType = OrderFromPreviousRun;
        sheet->ShowAt(PageCutoff);
        shoot(*sheet, "runorder-wizard-cutoff" + suffix);
        sheet->Destroy();
        Settle(3);
    }

    // The dual seeding of the women of a dual-moguls event, two of them
    // seeded.
    ClearMeet();
    const int duals = AddTestEvent(KindDuals);
    MeetEvents[size_t(duals)].Title = "Dual Moguls";
    const std::pair<const char*, int> women[] = {
        {"ALDER,Anna", 2}, {"BRANDT-OSTERHOLM,Wilhelmina", 1}, {"CORLISS,Cara", 0}, {"ESKER,Eve", 0}};
    int bib = 11;
    for (const auto& [name, seed] : women)
        Add(name, bib++, "FA", duals).HeatOrSeed[size_t(duals)] = seed;
    Add("BRUNE,Ben", 21, "MA", duals);
    Select(duals, 0);
    ReleaseFrenchLibrary();
    for (int language : {0, 1}) {
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = language;
        auto* seeding = new CDualOrd(nullptr, 'F');
        seeding->Move(0, 0);
        seeding->Show();
        shoot(*seeding, std::string("dual-seeding") + (language ? "-fr.png" : "-en.png"));
        seeding->Destroy();
        Settle(3);
        // The dual random page of an event whose women run off to 4th, the
        // men to 8th.
        MeetEvents[size_t(duals)].RunoffF = 4;
        MeetEvents[size_t(duals)].RunoffM = 8;
        auto* sheet = new CRunSheet(nullptr);
        sheet->Move(0, 0);
        sheet->ShowAt(PageDualRandom);
        shoot(*sheet, std::string("runorder-wizard-dual-random") + (language ? "-fr.png" : "-en.png"));
        sheet->Destroy();
        Settle(3);
    }
    ReleaseFrenchLibrary();
    UiLanguage = 0;
}

} // namespace
