// The exchange dialogs walked with the keyboard alone: Tab round the export
// dialog, the arrow keys through its formats, a name typed and Enter for
// Start, through the print dialog to the file written; the event picker's
// boxes with the space bar, Enter and Escape; the merge mapping's lists with
// the arrow keys.

#include "exchange/ui/ImpExpD.h"
#include "exchange/ui/MergeDlg.h"
#include "exchange/ui/XmlPickDlg.h"

#include "document/Document.h"
#include "exchange/ImpExpModel.h"
#include "exchange/MergeMap.h"
#include "exchange/TdReport.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramSettings.h"
#include "reports/ui/PrintDlg.h"
#include "setup/ui/RegisterUiTesting.h"
#include "support/MeetFixture.h"
#include "support/ui/UiTesting.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A person's steps on the shared test display: keys go to the window under
// the pointer when no window manager runs, so the pointer is put on the
// dialog first; every step lets the program handle it before the next.
void Pump(int rounds = 6)
{
    for (int i = 0; i < rounds; ++i) {
        PumpEvents();
        wxMilliSleep(10);
    }
}

bool WaitFor(const std::function<bool()>& done, double seconds = 3.0)
{
    for (int i = 0; i < int(seconds * 50) && !done(); ++i)
        Pump(1);
    return done();
}

void Key(int key, int modifiers = wxMOD_NONE)
{
    wxUIActionSimulator sim;
    sim.Char(key, modifiers);
    Pump();
}

void TabKey() { Key(WXK_TAB); }
void EnterKey() { Key(WXK_RETURN); }
void EscapeKey() { Key(WXK_ESCAPE); }

void RetypeText(const std::string& text)
{
    Key('a', wxMOD_CONTROL);
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    Pump();
}

int FocusId()
{
    wxWindow* w = wxWindow::FindFocus();
    return w ? w->GetId() : 0;
}

// The dialog in the bottom right corner, away from other tests' windows,
// with the pointer on it; true once it holds the keyboard.
bool TakeKeyboard(wxWindow& dialog)
{
    const wxSize size = dialog.GetSize();
    dialog.Move(1270 - size.x, 1014 - size.y);
    Pump();
    const wxRect r = dialog.GetScreenRect();
    wxUIActionSimulator sim;
    sim.MouseMove(r.x + 4, r.y + 4);
    Pump();
    return WaitFor([&] {
        wxWindow* focus = wxWindow::FindFocus();
        return focus && wxGetTopLevelParent(focus) == &dialog;
    });
}

class CQuietDocHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string&) override { return {}; }
    bool RunAutoSaveDialog(AutoSaveValues&) override { return false; }
};

class ExchangeKeysTest : public MeetFixture {
protected:
    ExchangeKeysTest()
    {
        // One test with real input at a time, whatever ctest runs beside it.
        m_lock = open("/tmp/quorvia-ui-input.lock", O_CREAT | O_RDWR, 0666);
        if (m_lock >= 0)
            flock(m_lock, LOCK_EX);
        EnsureWxApp();
        m_folder = fs::temp_directory_path() / ("qv-exchange-keys-" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_home = HomeFolder;
        HomeFolder = m_folder.string() + "/";
        ExportFolder = m_folder.string();
    }
    ~ExchangeKeysTest() override
    {
        HomeFolder = m_home;
        ExportFolder.clear();
        RememberedExchangeFormat[0] = FormatTransmit;
        RememberedReportKind = 0;
        InstallExportPrintJob(nullptr, nullptr);
        fs::remove_all(m_folder);
        Pump(3);
        if (m_lock >= 0) {
            flock(m_lock, LOCK_UN);
            close(m_lock);
        }
    }
    int m_lock = -1;
    // Tab until the control with that id holds the keyboard (at most a
    // round of the dialog); false when it never does.
    static bool TabTo(int id)
    {
        for (int i = 0; i < 16 && FocusId() != id; ++i)
            TabKey();
        return FocusId() == id;
    }
    template <class T>
    static T* Find(wxWindow& w, int id)
    {
        return dynamic_cast<T*>(w.FindWindow(id));
    }
    fs::path m_folder;
    std::string m_home;
};

TEST_F(ExchangeKeysTest, ExportDialogWritesTheDelegatesReportFromTheKeyboard)
{
    CQuietDocHost host;
    CDocumentController doc(host);
    MeetTitle = "Spring Open";
    MeetEvents[size_t(AddTestEvent(KindMoguls))].EventIdF = "A1234";
    ASSERT_TRUE(WriteFileAtomically(TdReportTemplatePath(), "{\\rtf1 <Meet-Name>}"));
    m_prompter.AnswerOthers(Answer::Ok);
    std::set<int> reached;
    bool walked = false;
    WhenModal<CImpExpD>([&](CImpExpD& d) {
        EXPECT_TRUE(TakeKeyboard(d)) << "the dialog holds the keyboard";
        EXPECT_EQ(FocusId(), wxID_OK) << "Start first";
        // One round of Tab reaches every field and button and comes back.
        for (int i = 0; i < 16; ++i) {
            TabKey();
            reached.insert(FocusId());
            if (FocusId() == wxID_OK)
                break;
        }
        EXPECT_EQ(FocusId(), wxID_OK);
        // The remembered transmit format, then Down to the delegate's report.
        ASSERT_TRUE(TabTo(CImpExpD::IDC_FORMAT_TRANSMIT));
        Key(WXK_DOWN);
        EXPECT_TRUE(WaitFor([&] { return Find<wxRadioButton>(d, CImpExpD::IDC_FORMAT_TD)->GetValue(); }));
        EXPECT_EQ(Find<wxStaticText>(d, CImpExpD::IDC_EXT)->GetLabel(), ".rtf");
        ASSERT_TRUE(TabTo(CImpExpD::IDC_NAME));
        RetypeText("Meet");
        EnterKey();
        walked = WaitFor([&] { return !d.IsModal(); });
    });
    CImpExpD dialog(nullptr, doc, 0);
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_TRUE(walked);
    for (int id : {int(CImpExpD::IDC_FOLDER), int(CImpExpD::IDC_BROWSE), int(CImpExpD::IDC_NAME),
                   int(CImpExpD::IDC_DUPLICATE), int(wxID_CANCEL)})
        EXPECT_TRUE(reached.count(id)) << "Tab reaches " << id;
    std::string rtf;
    EXPECT_TRUE(ReadFileBytes((m_folder / "Meet.RTF").string(), rtf));
    EXPECT_EQ(rtf, "{\\rtf1 Spring Open}");
    ASSERT_FALSE(m_prompter.Texts().empty());
    EXPECT_EQ(m_prompter.Texts().back(), "File '" + (m_folder / "Meet").string() + ".RTF' written.");
    EXPECT_EQ(RememberedExchangeFormat[0], FormatTdReport);
}

// The whole road of a report: the export dialog's Start opens the print
// dialog, whose Go makes the report that is written as a web page.
TEST_F(ExchangeKeysTest, ReportGoesThroughThePrintDialogToAWebPage)
{
    CQuietDocHost host;
    CDocumentController doc(host);
    MeetTitle = "Spring Open";
    MeetLocation = "Val d'Is\xE8re";
    const int ev = AddTestEvent(KindMoguls);
    MeetEvents[size_t(ev)].EventIdF = "A1234";
    RegisterTestEntrant(AddTestEntrant("O'NEIL & SONS,Bo", 7, 'F'), ev);
    CWxPrintJobDialogs printDialogs(nullptr);
    InstallExportPrintJob(&printDialogs, &HubPrintSettings());
    RememberedExchangeFormat[0] = FormatReport;
    RememberedReportKind = 1;      // web page
    m_prompter.AnswerOthers(Answer::Ok);
    bool printed = false;
    std::string name;
    WhenModal<CImpExpD>([&](CImpExpD& d) {
        EXPECT_TRUE(TakeKeyboard(d));
        name = d.Model().MeetName;
        EXPECT_TRUE(Find<wxRadioButton>(d, CImpExpD::IDC_KIND_WEB)->GetValue());
        // Opened while this step still runs: found by a timer, not a queued call.
        WhenOpen<CPrintDlg>([&](CPrintDlg& print) {
            EXPECT_TRUE(TakeKeyboard(print)) << "the print dialog in front of the export dialog";
            // Enter moves from field to field there; on Go it makes the report.
            EXPECT_TRUE(TabTo(wxID_OK));
            EnterKey();
            printed = WaitFor([&] { return !print.IsModal(); });
            if (!printed)
                print.EndModal(wxID_CANCEL);
        });
        EnterKey();
        WaitFor([&] { return !d.IsModal(); }, 10);
    });
    CImpExpD dialog(nullptr, doc, 0);
    dialog.ShowModal();
    EXPECT_TRUE(printed);
    const fs::path page = m_folder / (name + ".HTM");
    std::string html;
    ASSERT_TRUE(ReadFileBytes(page.string(), html)) << page;
    EXPECT_EQ(html.rfind("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                         "charset=windows-1252\"><title>Result for ", 0), 0u) << html.substr(0, 200);
    EXPECT_NE(html.find("O'NEIL &amp; SONS"), std::string::npos) << html;
    EXPECT_EQ(m_prompter.Texts().back(), "File '" + (m_folder / name).string() + ".HTM' written.") << "the name between its quotes";
}

TEST_F(ExchangeKeysTest, PickerBoxesWithTheSpaceBar)
{
    const int mo = AddTestEvent(KindMoguls);
    AddTestEvent(KindAerials);
    Entrant& a = AddTestEntrant("A,B", 1, 'F');
    RegisterTestEntrant(a, mo);
    a.EventResult[size_t(mo)] = 40.0;
    CWxFisEventPicker picker;
    FisPickChoice choice;
    WhenModal<CXmlPickDlg>([&](CXmlPickDlg& d) {
        EXPECT_TRUE(TakeKeyboard(d));
        // The men's box of the second event, from the keyboard.
        for (int i = 0; i < 12 && FocusId() != CXmlPickDlg::MaleIds[1]; ++i)
            TabKey();
        EXPECT_EQ(FocusId(), CXmlPickDlg::MaleIds[1]);
        Key(' ');
        EXPECT_TRUE(WaitFor([&] { return Find<wxCheckBox>(d, CXmlPickDlg::MaleIds[1])->GetValue(); }));
        EnterKey();
        WaitFor([&] { return !d.IsModal(); });
    });
    EXPECT_TRUE(picker.Pick(choice));
    EXPECT_TRUE(choice.IncludeFemale[0]) << "preset by the results";
    EXPECT_TRUE(choice.IncludeMale[1]);
    EXPECT_FALSE(choice.IncludeFemale[1]);

    WhenModal<CXmlPickDlg>([&](CXmlPickDlg& d) {
        EXPECT_TRUE(TakeKeyboard(d));
        EscapeKey();
        WaitFor([&] { return !d.IsModal(); });
    });
    EXPECT_FALSE(picker.Pick(choice)) << "Escape ends the export";
}

// The merge mapping row by row: the first list holds the keyboard, the
// arrow keys choose what becomes of each incoming event, Tab on to OK.
TEST_F(ExchangeKeysTest, MergeMappingFromTheKeyboard)
{
    const int moguls = AddTestEvent(KindMoguls);
    FileEventCodes[0] = "M";
    FileEventCodes[1] = "A";
    FileEventNames[0] = "Moguls Final";
    FileEventNames[1] = "Aerials";
    CWxMergeMapper mapper([] { return std::string("cup.qvm"); });
    bool walked = false;
    WhenModal<CMergeDlg>([&](CMergeDlg& d) {
        EXPECT_TRUE(TakeKeyboard(d));
        EXPECT_EQ(FocusId(), CMergeDlg::ListIds[0]) << "the first incoming event first";
        wxChoice* first = Find<wxChoice>(d, CMergeDlg::ListIds[0]);
        wxChoice* second = Find<wxChoice>(d, CMergeDlg::ListIds[1]);
        Key(WXK_DOWN);
        EXPECT_TRUE(WaitFor([&] { return first->GetSelection() == 1; }))
            << "Down: merge into the open meet's moguls event";
        // (wx may still name the first list as focused: the lists' own
        // selections show where the keys went.)
        TabKey();
        Key(WXK_DOWN);
        EXPECT_TRUE(WaitFor([&] { return second->GetSelection() == 1; })) << "Tab, Down: create a new event";
        EXPECT_EQ(first->GetSelection(), 1);
        // Enter on a list opens it; OK is the next stop.
        EXPECT_TRUE(TabTo(wxID_OK));
        EnterKey();
        walked = WaitFor([&] { return !d.IsModal(); });
        if (!walked)
            d.EndModal(wxID_CANCEL);
    });
    EXPECT_TRUE(mapper.MapMergeEvents());
    EXPECT_TRUE(walked);
    EXPECT_EQ(MergeEventMap[0], moguls);
    EXPECT_EQ(MergeEventMap[1], 1);
    EXPECT_EQ(EventCount, 2);
    EXPECT_EQ(MeetEvents[1].Kind, KindAerials);
    for (auto& c : FileEventCodes)
        c.clear();
    for (auto& n : FileEventNames)
        n.clear();
}

} // namespace
