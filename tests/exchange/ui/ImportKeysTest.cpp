// The import dialog used from the keyboard alone, opened by the main
// window's Import command over a meet without entrants: it comes up over
// the main window with the keyboard on Start, Tab walks every field in
// order and comes round again, the name of the meet to read is typed and
// Enter presses Start; the arrow keys choose the spreadsheet instead, and
// Esc gives it up without reading anything. Either
// way the main window has the keyboard again afterwards.

#include "exchange/ui/ImpExpD.h"
#include "exchange/ui/MergeDlg.h"

#include "app/Commands.h"
#include "app/Hub.h"
#include "exchange/ImpExpModel.h"
#include "exchange/MergeMap.h"
#include "meet/Quorvia.h"
#include "platform/ProgramSettings.h"
#include "platform/ui/TextWx.h"
#include "setup/ui/RegisterUiTesting.h"
#include "support/ui/AppTesting.h"
#include "support/ui/UserSteps.h"
#include "support/ui/WholeWindow.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ImportKeysTest : public AppTest {
protected:
    ImportKeysTest() : m_importFolder(ImportFolder), m_importName(LastImportedMeet) {}
    ~ImportKeysTest() override
    {
        ImportFolder = m_importFolder;
        LastImportedMeet = m_importName;
        RememberedExchangeFormat[1] = FormatMeetFile;
    }

    // The program over a meet of one event and nobody entered yet, the
    // meet to import beside it.
    void StartWithEmptyMeet()
    {
        WriteMeet("winter.qvm", "Winter Cup");      // Ann Morel 11, Bob Roy 12
        ClearMeet();
        AddTestEvent(KindMoguls);
        MeetTitle = "Spring Cup";
        const std::string path = MeetPath("spring.qvm");
        ASSERT_TRUE(SaveMeetFile(path));
        ClearMeet();
        ASSERT_TRUE(Start());
        ASSERT_NE(OpenMeet(path), nullptr);
        ASSERT_TRUE(WaitActive(m_app->MainFrame()));
        ASSERT_EQ(EntrantCount, 0);
        ImportFolder = (m_folder / "meets").string();
        LastImportedMeet.clear();
        RememberedExchangeFormat[1] = FormatMeetFile;
    }

    void Import()
    {
        wxCommandEvent menu(wxEVT_MENU, WxId(CmdHubImport));
        m_app->MainFrame()->ProcessWindowEvent(menu);
    }

    void Merge()
    {
        wxCommandEvent menu(wxEVT_MENU, WxId(CmdHubMerge));
        m_app->MainFrame()->ProcessWindowEvent(menu);
    }

    // In the Merge dialog: the name of the meet to read typed, and Enter
    // for Start; then `mapping` on the mapping of its events.
    void MergeTyped(const std::string& name, std::function<void(CMergeDlg&)> mapping, bool& mapped)
    {
        WhenModal<CImpExpD>([this, name, mapping, &mapped](CImpExpD& d) {
            ExpectOpenedOnTop(d);
            EXPECT_EQ(d.GetTitle(), "Merge");
            for (int i = 0; i < 16 && FocusedId() != CImpExpD::IDC_NAME; ++i)
                Tab();
            ASSERT_EQ(FocusedId(), CImpExpD::IDC_NAME);
            Retype(name);
            // A timer finds the mapping: it opens inside the key's handler.
            auto opened = std::make_shared<bool>(false);
            WhenOpen<CMergeDlg>(mapping, opened);
            Enter();
            if (!WaitUntil([&] { return !d.IsModal(); })) {
                ADD_FAILURE() << "Enter in the name did not press Start";
                d.EndModal(wxID_CANCEL);
            }
            mapped = *opened;
        });
        Merge();
    }

    // Opened over the main window, the keyboard on Start.
    void ExpectOpenedOnTop(CImpExpD& dialog)
    {
        EXPECT_TRUE(WaitActive(&dialog)) << "opened behind, or without the keyboard";
        EXPECT_TRUE(StackedAbove(&dialog, m_app->MainFrame()));
        EXPECT_EQ(FocusedId(), wxID_OK) << "Start has the keyboard";
    }

    std::string m_importFolder, m_importName;
};

TEST_F(ImportKeysTest, ImportWalkedWithTabTypedAndStartedWithEnter)
{
    StartWithEmptyMeet();
    bool opened = false;
    std::vector<int> round;
    WhenModal<CImpExpD>([&](CImpExpD& d) {
        opened = true;
        ExpectOpenedOnTop(d);
        EXPECT_EQ(d.GetTitle(), "Import");
        EXPECT_EQ(FromWx(dynamic_cast<wxTextCtrl*>(d.FindWindow(CImpExpD::IDC_NAME))->GetValue()), "spring") << "the open meet's name";
        // One round of Tab: the buttons, the categories beside them, then
        // the format, the folder and the name, and Start again. The
        // format's one radio is one stop.
        round.push_back(FocusedId());
        for (int i = 0; i < 16; ++i) {
            Tab();
            round.push_back(FocusedId());
            EXPECT_EQ(ActiveTopLevel(), &d) << "the dialog keeps the keyboard";
            if (round.back() == wxID_OK)
                break;
        }
        // Off with the bibs: the scores go with them and are greyed.
        for (int i = 0; i < 16 && FocusedId() != CImpExpD::IDC_BIBS; ++i)
            Tab();
        Press(WXK_SPACE);
        EXPECT_FALSE(dynamic_cast<wxCheckBox*>(d.FindWindow(CImpExpD::IDC_BIBS))->GetValue());
        EXPECT_FALSE(d.FindWindow(CImpExpD::IDC_SCORES)->IsEnabled());
        for (int i = 0; i < 16 && FocusedId() != CImpExpD::IDC_NAME; ++i)
            Tab();
        ASSERT_EQ(FocusedId(), CImpExpD::IDC_NAME);
        Retype("winter");
        Enter();
        if (!WaitUntil([&] { return !d.IsModal(); })) {
            ADD_FAILURE() << "Enter in the name did not press Start";
            d.EndModal(wxID_CANCEL);
        }
    });
    Import();
    EXPECT_TRUE(opened);
    const std::vector<int> expected = {wxID_OK,
                                       wxID_CANCEL,
                                       CImpExpD::IDC_NAMES,
                                       CImpExpD::IDC_BIBS,
                                       CImpExpD::IDC_REGISTRATION,
                                       CImpExpD::IDC_SCORES,
                                       CImpExpD::IDC_EVENT_OPTIONS,
                                       CImpExpD::IDC_MEET_OPTIONS,
                                       CImpExpD::IDC_FORMAT_MEET,
                                       CImpExpD::IDC_FOLDER,
                                       CImpExpD::IDC_BROWSE,
                                       CImpExpD::IDC_NAME,
                                       wxID_OK};
    EXPECT_EQ(round, expected);
    ASSERT_EQ(EntrantCount, 2) << "the people of the meet named";
    EXPECT_EQ(EntrantTable[0]->Name, "ANN MOREL");
    EXPECT_EQ(EntrantTable[0]->Bib, 0) << "the bibs were left out";
    EXPECT_EQ(LastImportedMeet, "winter");
    EXPECT_EQ(ImportFolder, (m_folder / "meets").string());
    EXPECT_TRUE(WaitActive(m_app->MainFrame(), 10)) << "the main window has the keyboard again";
    EXPECT_EQ(RunningModal<wxDialog>(), nullptr);
}

TEST_F(ImportKeysTest, EscapeGivesTheImportUpAndReadsNothing)
{
    StartWithEmptyMeet();
    bool opened = false;
    WhenModal<CImpExpD>([&](CImpExpD& d) {
        opened = true;
        ExpectOpenedOnTop(d);
        // Down on the format: the spreadsheet, whose default event and sex
        // lists take the categories' place in the round of Tab.
        for (int i = 0; i < 16 && FocusedId() != CImpExpD::IDC_FORMAT_MEET; ++i)
            Tab();
        Press(WXK_DOWN);
        EXPECT_TRUE(WaitUntil([&] { return FocusedId() == CImpExpD::IDC_FORMAT_SHEET; }));
        EXPECT_EQ(FromWx(d.FindWindow(CImpExpD::IDC_EXT)->GetLabel()), ".csv");
        std::vector<int> round{FocusedId()};
        for (int i = 0; i < 12; ++i) {
            Tab();
            round.push_back(FocusedId());
            EXPECT_EQ(ActiveTopLevel(), &d) << "no list holds the keyboard";
            if (round.back() == round.front())
                break;
        }
        EXPECT_EQ(round, (std::vector<int>{CImpExpD::IDC_FORMAT_SHEET, CImpExpD::IDC_FOLDER, CImpExpD::IDC_BROWSE,
                                           CImpExpD::IDC_NAME, wxID_OK, wxID_CANCEL, CImpExpD::IDC_DEFAULT_EVENT,
                                           CImpExpD::IDC_DEFAULT_SEX, CImpExpD::IDC_FORMAT_SHEET}));
        for (int i = 0; i < 16 && FocusedId() != CImpExpD::IDC_NAME; ++i)
            Tab();
        Retype("winter");
        Escape();
        if (!WaitUntil([&] { return !d.IsModal(); })) {
            ADD_FAILURE() << "Esc left the dialog open";
            d.EndModal(wxID_CANCEL);
        }
    });
    Import();
    EXPECT_TRUE(opened);
    EXPECT_EQ(EntrantCount, 0);
    EXPECT_EQ(LastImportedMeet, "") << "Cancel keeps the remembered name";
    EXPECT_EQ(RememberedExchangeFormat[1], FormatMeetFile) << "and the format last started";
    EXPECT_TRUE(WaitActive(m_app->MainFrame(), 10)) << "the main window has the keyboard again";
    EXPECT_EQ(RunningModal<wxDialog>(), nullptr);
}

// Merge from the keyboard alone: the meet's name typed in the Merge dialog
// and Enter; the mapping of its events comes up over it with the keyboard
// on the first incoming event, its headings naming the file read and the
// open meet, nothing cut. Esc there reads nothing; Down and Enter merge
// the incoming moguls event into the open meet's.
TEST_F(ImportKeysTest, MergeMappedFromTheKeyboard)
{
    StartWithEmptyMeet();
    bool mapped = false;
    MergeTyped("winter", [](CMergeDlg& m) {
        EXPECT_TRUE(WaitActive(&m)) << "opened behind, or without the keyboard";
        EXPECT_EQ(FromWx(m.FindWindow(CMergeDlg::IDC_FROM)->GetLabel()), "winter.qvm:") << "the file read";
        EXPECT_EQ(FromWx(m.FindWindow(CMergeDlg::IDC_TO)->GetLabel()), "spring.qvm:") << "the open meet";
        EXPECT_EQ(CutParts(m), "");
        EXPECT_EQ(FocusedId(), CMergeDlg::ListIds[0]);
        Escape();
        if (!WaitUntil([&] { return !m.IsModal(); })) {
            ADD_FAILURE() << "Esc left the mapping open";
            m.EndModal(wxID_CANCEL);
        }
    }, mapped);
    EXPECT_TRUE(mapped);
    EXPECT_EQ(EntrantCount, 0) << "the mapping given up reads nobody";
    EXPECT_EQ(MergeEventMap[0], -1);
    EXPECT_TRUE(WaitActive(m_app->MainFrame(), 10)) << "the main window has the keyboard again";

    mapped = false;
    MergeTyped("winter", [](CMergeDlg& m) {
        EXPECT_TRUE(WaitActive(&m));
        auto* list = dynamic_cast<wxChoice*>(m.FindWindow(CMergeDlg::ListIds[0]));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(FocusedId(), CMergeDlg::ListIds[0]);
        Press(WXK_DOWN);
        EXPECT_TRUE(WaitUntil([&] { return list->GetSelection() == 1; })) << "Down: into the open meet's moguls";
        // Enter on a list opens it: Tab on to OK, the default.
        for (int i = 0; i < 4 && FocusedId() != wxID_OK; ++i)
            Tab();
        EXPECT_EQ(FocusedId(), wxID_OK);
        Enter();
        if (!WaitUntil([&] { return !m.IsModal(); })) {
            ADD_FAILURE() << "Enter left the mapping open";
            m.EndModal(wxID_CANCEL);
        }
    }, mapped);
    EXPECT_TRUE(mapped);
    EXPECT_EQ(MergeEventMap[0], 0);
    EXPECT_EQ(EventCount, 1) << "no event added";
    ASSERT_EQ(EntrantCount, 2) << "the people of the meet merged";
    EXPECT_TRUE(WaitActive(m_app->MainFrame(), 10)) << "the main window has the keyboard again";
    EXPECT_EQ(RunningModal<wxDialog>(), nullptr);
}

} // namespace
