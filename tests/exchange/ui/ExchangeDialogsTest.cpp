// The federation export's picker, the merge mapping and the import/export
// dialog on screen: rows by event, the narrow and wide forms, what OK
// applies, and pictures in English and French.

#include "exchange/ui/ImpExpD.h"
#include "exchange/ui/MergeDlg.h"
#include "exchange/ui/XmlPickDlg.h"

#include "app/Startup.h"
#include "document/Document.h"
#include "exchange/MergeMap.h"
#include "platform/ProgramSettings.h"
#include "platform/ResourceLibrary.h"
#include "platform/ui/TextWx.h"
#include "support/MeetFixture.h"
#include "support/ui/UiTesting.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>

namespace {

// Answers the document's questions at once, so that no save dialog opens and waits during a test.
class CFakeDocHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string&) override { return {}; }
    bool RunAutoSaveDialog(AutoSaveValues&) override { return false; }
};

// The file's event lists and the remembered formats are globals that outlive a dialog, so the
// destructor puts them back. Otherwise the next test would open with another test's rows or
// format.
class ExchangeDialogsTest : public MeetFixture {
protected:
    ExchangeDialogsTest() { EnsureWxApp(); }
    ~ExchangeDialogsTest() override
    {
        for (auto& c : FileEventCodes)
            c.clear();
        for (auto& n : FileEventNames)
            n.clear();
        // Index 0 is the export and index 1 the import, the same numbers that CImpExpD takes as
        // its direction.
        RememberedExchangeFormat[0] = FormatTransmit;
        RememberedExchangeFormat[1] = FormatMeetFile;
    }
    // Gives null both when no window has the id and when it is of another type. Tests compare with
    // null where a control must not exist, and use IsShown where it exists but is hidden.
    template <class T>
    static T* Find(wxWindow& w, int id)
    {
        return dynamic_cast<T*>(w.FindWindow(id));
    }
};

TEST_F(ExchangeDialogsTest, PickerRowsArePresetByResultsAndOkTakesTheBoxes)
{
    const int mo = AddTestEvent(KindMoguls);
    const int ae = AddTestEvent(KindAerials);
    // One woman with a result in Moguls only: of the boxes checked below, just the women's box of
    // row 0 may start ticked.
    Entrant& a = AddTestEntrant("A,B", 1, 'F');
    RegisterTestEntrant(a, mo);
    a.EventResult[size_t(mo)] = 40.0;
    // Aerials is made current, and not the event with the result, so that a picker leaving the
    // current event changed would be noticed.
    SetCurrentEvent(ae, __FILE__, __LINE__);

    auto* dlg = new CXmlPickDlg(nullptr);
    EXPECT_EQ(CurrentEvent, ae) << "the picker gives the current event back";
    EXPECT_FALSE(dlg->Wide());
    EXPECT_EQ(dlg->GetTitle(), "Select Events to Include");
    EXPECT_EQ(Find<wxStaticText>(*dlg, CXmlPickDlg::LabelIds[0])->GetLabel(), "Moguls");
    EXPECT_TRUE(Find<wxCheckBox>(*dlg, CXmlPickDlg::FemaleIds[0])->GetValue());
    EXPECT_FALSE(Find<wxCheckBox>(*dlg, CXmlPickDlg::MaleIds[0])->GetValue());
    EXPECT_FALSE(Find<wxCheckBox>(*dlg, CXmlPickDlg::FemaleIds[1])->GetValue());
    // Row 2 has no event, but its box is still created and only hidden. Box 12 belongs to the
    // right column, which the narrow form does not create at all.
    EXPECT_FALSE(Find<wxCheckBox>(*dlg, CXmlPickDlg::FemaleIds[2])->IsShown());
    EXPECT_EQ(Find<wxCheckBox>(*dlg, CXmlPickDlg::FemaleIds[12]), nullptr) << "narrow: no right column";
    // Nobody has a men's result in Aerials, so this tick can reach the choice only if Choice reads
    // the boxes and not the results again.
    Find<wxCheckBox>(*dlg, CXmlPickDlg::MaleIds[1])->SetValue(true);
    const FisPickChoice choice = dlg->Choice();
    EXPECT_TRUE(choice.IncludeFemale[0]);
    EXPECT_TRUE(choice.IncludeMale[1]);
    EXPECT_FALSE(choice.IncludeFemale[1]);
    dlg->Destroy();

    // Fills the meet up to 11 events, which needs the wide form; index 10 is the row of the
    // eleventh.
    for (int i = EventCount; i < 11; ++i)
        AddTestEvent(KindTraining);
    auto* wide = new CXmlPickDlg(nullptr);
    EXPECT_TRUE(wide->Wide());
    EXPECT_TRUE(Find<wxCheckBox>(*wide, CXmlPickDlg::FemaleIds[10])->IsShown());
    wide->Destroy();
}

TEST_F(ExchangeDialogsTest, PickerCancelEndsTheExport)
{
    AddTestEvent(KindMoguls);
    CWxFisEventPicker picker;
    // The step is set up before Pick is called, because Pick does not return until its dialog has
    // ended.
    WhenModal<CXmlPickDlg>([](CXmlPickDlg& d) { d.EndModal(wxID_CANCEL); });
    FisPickChoice choice;
    EXPECT_FALSE(picker.Pick(choice));
    WhenModal<CXmlPickDlg>([](CXmlPickDlg& d) { PressButton(d, wxID_OK); });
    EXPECT_TRUE(picker.Pick(choice));
}

// The merge file has two events and the meet one. The first is merged into the meet's Moguls and
// the second is created, so the map must give event indexes 0 and 1, and the meet ends with two
// events.
TEST_F(ExchangeDialogsTest, MergeRowsAndOk)
{
    const int mo = AddTestEvent(KindMoguls);
    FileEventCodes[0] = "M";
    FileEventCodes[1] = "A";
    FileEventNames[0] = "Moguls Final";
    FileEventNames[1] = "Aerials";
    auto* dlg = new CMergeDlg(nullptr, "cup.qvm");
    EXPECT_EQ(dlg->GetTitle(), "Map Merge File");
    EXPECT_FALSE(dlg->Wide());
    EXPECT_EQ(Find<wxStaticText>(*dlg, CMergeDlg::IDC_TO)->GetLabel(), "cup.qvm:");
    EXPECT_EQ(Find<wxStaticText>(*dlg, CMergeDlg::LabelIds[0])->GetLabel(), "Moguls Final");
    wxChoice* first = Find<wxChoice>(*dlg, CMergeDlg::ListIds[0]);
    ASSERT_EQ(first->GetCount(), 3u);
    EXPECT_EQ(first->GetString(1), "Merge into 'Moguls'");
    EXPECT_FALSE(Find<wxChoice>(*dlg, CMergeDlg::ListIds[2])->IsShown());
    first->SetSelection(1);
    // The same position means different things in different rows: entry 1 merges in the Moguls
    // row, but creates an event here, where the meet has no Aerials to merge into.
    Find<wxChoice>(*dlg, CMergeDlg::ListIds[1])->SetSelection(1);   // create
    // Called directly, as the dialog is never shown modally; this is the step that applies the
    // choices.
    EXPECT_TRUE(dlg->TransferDataFromWindow());
    EXPECT_EQ(MergeEventMap[0], mo);
    EXPECT_EQ(MergeEventMap[1], 1);
    EXPECT_EQ(EventCount, 2);
    dlg->Destroy();
}

TEST_F(ExchangeDialogsTest, ImportExportDirections)
{
    CFakeDocHost host;
    CDocumentController doc(host);
    const int ev = AddTestEvent(KindMoguls);
    // The event's id becomes part of the file name the export proposes, "SFA1234".
    MeetEvents[size_t(ev)].EventIdF = "A1234";

    auto* exp = new CImpExpD(nullptr, doc, 0);
    EXPECT_EQ(exp->GetTitle(), "Export");
    EXPECT_TRUE(Find<wxRadioButton>(*exp, CImpExpD::IDC_FORMAT_TRANSMIT)->GetValue());
    EXPECT_EQ(Find<wxRadioButton>(*exp, CImpExpD::IDC_FORMAT_MEET), nullptr) << "no import formats in an export";
    EXPECT_EQ(Find<wxTextCtrl>(*exp, CImpExpD::IDC_NAME)->GetValue(), "SFA1234");
    EXPECT_EQ(Find<wxStaticText>(*exp, CImpExpD::IDC_EXT)->GetLabel(), ".zip");
    EXPECT_EQ(Find<wxCheckBox>(*exp, CImpExpD::IDC_NAMES), nullptr) << "no category pane";
    // The report kinds follow the report format.
    auto* report = Find<wxRadioButton>(*exp, CImpExpD::IDC_FORMAT_REPORT);
    report->SetValue(true);
    // SetValue changes a radio button without sending an event, so the click is sent by hand.
    // Without it the dialog would not learn of the new format, and the extension would stay
    // ".zip".
    wxCommandEvent pick(wxEVT_RADIOBUTTON, CImpExpD::IDC_FORMAT_REPORT);
    pick.SetEventObject(report);
    report->ProcessWindowEvent(pick);
    EXPECT_EQ(Find<wxStaticText>(*exp, CImpExpD::IDC_EXT)->GetLabel(), ".txt");
    EXPECT_TRUE(Find<wxRadioButton>(*exp, CImpExpD::IDC_KIND_TEXT)->IsEnabled());
    exp->Destroy();

    auto* imp = new CImpExpD(nullptr, doc, 1);
    EXPECT_EQ(imp->GetTitle(), "Import");
    EXPECT_TRUE(Find<wxRadioButton>(*imp, CImpExpD::IDC_FORMAT_MEET)->GetValue());
    EXPECT_EQ(Find<wxRadioButton>(*imp, CImpExpD::IDC_FORMAT_TRANSMIT), nullptr);
    EXPECT_TRUE(Find<wxCheckBox>(*imp, CImpExpD::IDC_NAMES)->IsShown());
    // The list of default events exists from the start but is hidden, as only a spreadsheet needs
    // it. Choosing that format swaps it with the names box, both ways checked below.
    EXPECT_FALSE(Find<wxChoice>(*imp, CImpExpD::IDC_DEFAULT_EVENT)->IsShown());
    auto* sheet = Find<wxRadioButton>(*imp, CImpExpD::IDC_FORMAT_SHEET);
    sheet->SetValue(true);
    wxCommandEvent toSheet(wxEVT_RADIOBUTTON, CImpExpD::IDC_FORMAT_SHEET);
    toSheet.SetEventObject(sheet);
    sheet->ProcessWindowEvent(toSheet);
    EXPECT_FALSE(Find<wxCheckBox>(*imp, CImpExpD::IDC_NAMES)->IsShown());
    EXPECT_TRUE(Find<wxChoice>(*imp, CImpExpD::IDC_DEFAULT_EVENT)->IsShown());
    // The meet's first event is entry 1, not 0.
    EXPECT_EQ(Find<wxChoice>(*imp, CImpExpD::IDC_DEFAULT_EVENT)->GetString(1), "Moguls");
    imp->Destroy();
}

// Pictures for a person to look at, in English and French, when
// QV_SCREENSHOT_DIR names a folder.
TEST_F(ExchangeDialogsTest, Screenshots)
{
    const char* folder = std::getenv("QV_SCREENSHOT_DIR");
    // Without the variable the test passes and takes no pictures.
    if (!folder)
        return;
    CFakeDocHost host;
    CDocumentController doc(host);
    MeetEvents[size_t(AddTestEvent(KindMoguls))].EventIdF = "A1234";
    AddTestEvent(KindAerials);
    FileEventCodes[0] = "M";
    FileEventNames[0] = "Moguls Final";
    const std::string lastImported = LastImportedMeet;
    LastImportedMeet = "winter";     // as Start leaves it before the mapping opens
    // Takes over the window it is given and deletes it, so callers pass a fresh one from new and
    // must not touch it afterwards. Settle then lets the screen catch up before the next picture.
    auto shoot = [&](wxWindow& window, const std::string& file) {
        window.Show();
        EXPECT_TRUE(Screenshot(window, file)) << file;
        delete &window;     // at once: the next picture must not show it
        Settle();
    };
    for (int language : {0, 1}) {
        if (language == 1) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        // Set before the dialogs are built, so that each is made in the language of its picture.
        UiLanguage = language;
        const std::string suffix = language ? "-fr.png" : "-en.png";
        shoot(*new CXmlPickDlg(nullptr), "xmlpick" + suffix);
        shoot(*new CMergeDlg(nullptr, "cup.qvm"), "merge" + suffix);
        shoot(*new CImpExpD(nullptr, doc, 0), "export" + suffix);
        shoot(*new CImpExpD(nullptr, doc, 1), "import" + suffix);
        // The dialog opens on the remembered format, so this gives the spreadsheet form without a
        // click. It is set back afterwards, or the plain import picture of the next language would
        // show the spreadsheet form too.
        RememberedExchangeFormat[1] = FormatSpreadsheet;
        shoot(*new CImpExpD(nullptr, doc, 1), "import-spreadsheet" + suffix);
        RememberedExchangeFormat[1] = FormatMeetFile;
    }
    LastImportedMeet = lastImported;
    ReleaseFrenchLibrary();
    UiLanguage = 0;
}

} // namespace
