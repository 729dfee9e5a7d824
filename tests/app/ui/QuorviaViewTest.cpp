// The hub of the meet window under Xvfb: the real main frame, the wx
// document and the hub view, driven through its buttons and menu commands.

#include "app/ui/QuorviaView.h"

#include "app/Commands.h"
#include "app/Startup.h"
#include "app/ui/MainFrame.h"
#include "app/ui/QuorviaDoc.h"
#include "document/Document.h"
#include "meet/Quorvia.h"
#include "platform/ResourceLibrary.h"
#include "platform/ui/TextWx.h"
#include "support/MeetFixture.h"
#include "support/ui/UiTesting.h"
#include "support/ui/UserSteps.h"

#include <wx/button.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>

#include <memory>
#include <vector>

namespace {

class CHubTemplate final : public wxDocTemplate {
public:
    explicit CHubTemplate(wxDocManager* m)
        : wxDocTemplate(m, "Quorvia Files (*.qvm)", "*.qvm", "", "qvm", "Quorvia Document", "Quorvia View",
                        nullptr, nullptr)
    {
    }
protected:
    wxDocument* DoCreateDocument() override { return new CQuorviaDoc; }
    wxView* DoCreateView() override { return new CQuorviaView; }
};

// A dialog registered with the document for one test; it notes what the
// hub had set when it ran.
class CFakeDialog {
public:
    CFakeDialog(DocDialog which, bool ok) : m_which(which)
    {
        RegisterDocumentDialog(which, [this, ok](int) {
            ++runs;
            mergeMode = MergeMode;
            return ok;
        });
    }
    ~CFakeDialog() { RegisterDocumentDialog(m_which, {}); }
    int runs = 0;
    bool mergeMode = false;
private:
    DocDialog m_which;
};

class QuorviaViewTest : public MeetFixture {
protected:
    QuorviaViewTest()
    {
        EnsureWxApp();     // before the document manager, which needs the application
        m_manager = std::make_unique<wxDocManager>();
        new CHubTemplate(m_manager.get());
        m_frame = new CMainFrame(m_manager.get(), "Quorvia");
    }
    ~QuorviaViewTest() override
    {
        // Nothing to save: the meets of these tests are thrown away.
        if (CQuorviaDoc* doc = CQuorviaDoc::Current())
            doc->Modify(false);
        m_manager->CloseDocuments(true);
        // At once, not at the next idle time: the frame points at this
        // test's document manager, which goes now.
        delete m_frame;
    }

    // A new meet in the window: the hub appears.
    CQuorviaView& OpenNewMeet()
    {
        wxDocument* doc = m_manager->CreateDocument(wxString(), wxDOC_NEW);
        EXPECT_NE(doc, nullptr);
        CQuorviaView* view = CQuorviaView::Current();
        EXPECT_NE(view, nullptr);
        EXPECT_NE(view->Form(), nullptr);
        return *view;
    }
    void Menu(int command)
    {
        wxCommandEvent e(wxEVT_MENU, WxId(command));
        e.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(e);
    }
    bool Modified() { return CQuorviaDoc::Current() && CQuorviaDoc::Current()->IsModified(); }

    std::unique_ptr<wxDocManager> m_manager;
    CMainFrame* m_frame = nullptr;
};

} // namespace

TEST_F(QuorviaViewTest, TwelveButtonsWithTheirCaptionsOnTheHubColour)
{
    HubBackColor = 0xC8C896;    // red 150, green 200, blue 200
    CQuorviaView& view = OpenNewMeet();
    const char* const kCaptions[] = {"&Register", "&AutoReg", "Run - &Order", "&Scores", "&Merge", "&Export",
                                      "Optio&ns", "S&tatus", "Pre&view", "&Print", "&Help!", "E&xit"};
    for (int i = 0; i < 12; ++i) {
        auto* button = dynamic_cast<wxButton*>(view.Form()->FindWindow(kHubButtons[i]));
        ASSERT_NE(button, nullptr) << kHubButtons[i];
        EXPECT_EQ(FromWx(button->GetLabel()), kCaptions[i]);
    }
    EXPECT_EQ(view.Form()->GetParent()->GetBackgroundColour(), wxColour(150, 200, 200));
}

TEST_F(QuorviaViewTest, ExportAndImportRefuseBeforeTheDialogOpens)
{
    CQuorviaView& view = OpenNewMeet();
    CFakeDialog exchange(DocDialog::ImportExport, true);
    m_prompter.Expect(291, Answer::Ok);
    PressButton(*view.Form(), HubExport);
    EXPECT_EQ(exchange.runs, 0);

    AddTestEntrant("Ann", 7);
    m_prompter.Expect(301, Answer::Ok);
    Menu(CmdHubImport);                 // File/Import reaches the hub
    EXPECT_EQ(exchange.runs, 0);
    EXPECT_EQ(m_prompter.Shown(), (std::vector<int>{291, 301}));

    AddTestEvent(KindAerials);
    PressButton(*view.Form(), HubExport);
    EXPECT_EQ(exchange.runs, 1);
    EXPECT_EQ(view.Hub().ExchangeDirection, 0);
}

TEST_F(QuorviaViewTest, MergeButtonAndMenuRunTheMergeInMergeMode)
{
    CQuorviaView& view = OpenNewMeet();
    AddTestEntrant("Ann", 150);
    CFakeDialog merge(DocDialog::Merge, false);
    PressButton(*view.Form(), HubMerge);
    EXPECT_EQ(merge.runs, 1);
    EXPECT_TRUE(merge.mergeMode);
    EXPECT_FALSE(MergeMode);
    EXPECT_EQ(NextMergeBib, 600);
    EXPECT_EQ(view.Hub().ExchangeDirection, 1);

    Menu(CmdHubMerge);
    EXPECT_EQ(merge.runs, 2);
    EXPECT_FALSE(MergeMode);
}

TEST_F(QuorviaViewTest, AutoRegMarksTheMeetModifiedOnlyOnOk)
{
    CQuorviaView& view = OpenNewMeet();
    ASSERT_FALSE(Modified());
    {
        CFakeDialog autoReg(DocDialog::AutoReg, false);
        PressButton(*view.Form(), HubAutoReg);
        EXPECT_EQ(autoReg.runs, 1);
        EXPECT_FALSE(Modified());
    }
    CFakeDialog autoReg(DocDialog::AutoReg, true);
    PressButton(*view.Form(), HubAutoReg);
    EXPECT_TRUE(Modified());
}

TEST_F(QuorviaViewTest, ButtonsWhoseDialogComesLaterSaySo)
{
    CQuorviaView& view = OpenNewMeet();
    AddTestEvent(KindMoguls);
    m_prompter.AnswerOthers(Answer::Ok);
    // Printing and preview belong to the reports, which this test does not
    // install; the other buttons' dialogs exist.
    for (int id : {int(HubPreview), int(HubPrint)}) {
        SCOPED_TRACE(id);
        const size_t before = m_prompter.Prompts().size();
        PressButton(*view.Form(), id);
        ASSERT_EQ(m_prompter.Prompts().size(), before + 1);
        EXPECT_EQ(m_prompter.Texts().back(), NotAvailableText());
    }
    CFakeDialog runOrder(DocDialog::RunOrder, true);
    PressButton(*view.Form(), HubRunOrder);
    EXPECT_EQ(runOrder.runs, 1) << "the run-order button opens the run-order dialog";
    EXPECT_FALSE(Modified());
    EXPECT_EQ(EventCount, 1);
}

TEST_F(QuorviaViewTest, HubSpeaksFrenchWithTheFrenchLibrary)
{
    ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
    CQuorviaView& view = OpenNewMeet();
    EXPECT_EQ(FromWx(view.Form()->FindWindow(HubExit)->GetLabel()), "&Quitter");
    EXPECT_EQ(FromWx(view.Form()->FindWindow(HubRegister)->GetLabel()), "Ins&crire");
    ReleaseFrenchLibrary();
}

// Alt and a button's underlined letter press that button, in either
// language. In French "&Notes" and "Optio&ns" shared N, so Alt+N only moved
// the focus between the two and the score list could not be reached.
TEST_F(QuorviaViewTest, EveryHubButtonHasALetterOfItsOwnInBothLanguages)
{
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "English");
        if (french) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        CQuorviaView& view = OpenNewMeet();
        std::map<wxChar, wxString> letters;
        for (const int id : kHubButtons) {
            const wxString label = view.Form()->FindWindow(id)->GetLabel();
            const int amp = label.Find('&');
            ASSERT_NE(amp, wxNOT_FOUND) << label;
            const wxChar letter = wxToupper(label[size_t(amp) + 1]);
            EXPECT_TRUE(letters.emplace(letter, label).second)
                << FromWx(label) << " and " << FromWx(letters[letter]) << " share Alt+" << FromWx(wxString(letter));
        }
        if (CQuorviaDoc* doc = CQuorviaDoc::Current())
            doc->Modify(false);
        m_manager->CloseDocuments(true);
        if (french)
            ReleaseFrenchLibrary();
    }
}

// Alt and a big button's letter press that button also where a menu of the
// main window has the same letter: Alt+M, Alt+E and Alt+V only moved the
// focus to Merge, Export and Preview (the Meet, Edit and View menus share
// the letters), and in French Alt+F and Alt+N to Fusionner and Notes
// (Fichier and the window menu). The keys are real ones on the shown window.
TEST_F(QuorviaViewTest, AltAndAButtonsLetterPressItWhereAMenuSharesTheLetter)
{
    struct Case {
        const char* what;
        int key;
        std::function<int()> count;
    };
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "English");
        if (french) {
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        CQuorviaView& view = OpenNewMeet();
        m_frame->UseMeetMenus(true);
        AddTestEvent(KindMoguls);
        AddTestEntrant("Ann", 150);
        CFakeDialog merge(DocDialog::Merge, false);
        CFakeDialog exchange(DocDialog::ImportExport, false);
        CFakeDialog scores(DocDialog::Scores, false);
        m_prompter.AnswerOthers(Answer::Ok);
        m_frame->Show();
        m_frame->Raise();
        ASSERT_TRUE(WaitActive(m_frame, 5));
        view.Form()->FindWindow(HubRegister)->SetFocus();
        Settle(100);
        std::vector<Case> cases;
        if (french) {
            cases = {{"Fusionner", 'F', [&] { return merge.runs; }},
                     {"Notes", 'N', [&] { return scores.runs; }}};
        } else {
            cases = {{"Merge", 'M', [&] { return merge.runs; }},
                     {"Export", 'E', [&] { return exchange.runs; }},
                     {"Preview", 'V', [&] { return int(m_prompter.Prompts().size()); }}};
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const int before = c.count();
            Press(c.key, wxMOD_ALT);
            Settle(150);
            EXPECT_EQ(c.count(), before + 1) << "Alt+" << char(c.key) << " pressed the button";
            EXPECT_EQ(ActiveTopLevel(), m_frame) << "no menu holds the keyboard";
            // A menu opened instead must not keep the keyboard from the rest.
            Escape();
            Escape();
            view.Form()->FindWindow(HubRegister)->SetFocus();
            Settle(100);
        }
        m_frame->Hide();
        if (CQuorviaDoc* doc = CQuorviaDoc::Current())
            doc->Modify(false);
        m_manager->CloseDocuments(true);
        m_frame->UseMeetMenus(false);
        ClearMeet();
        if (french)
            ReleaseFrenchLibrary();
    }
}

// File/Import, File/Merge and Export/Email are in the meet's menus and
// reach the hub through the numbers the menus carry.
TEST_F(QuorviaViewTest, MeetMenusCarryTheHubCommands)
{
    OpenNewMeet();
    m_frame->UseMeetMenus(true);
    wxMenuBar* bar = m_frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    for (int command : {int(CmdHubImport), int(CmdHubMerge), int(CmdHubExport), int(CmdSendResults)})
        EXPECT_NE(bar->FindItem(WxId(command)), nullptr) << command;
    EXPECT_EQ(FromWx(bar->FindItem(WxId(CmdHubImport))->GetItemLabel()), "&Import");

    AddTestEntrant("Ann", 7);
    m_prompter.Expect(301, Answer::Ok);
    Menu(CmdHubImport);
    CFakeDialog merge(DocDialog::Merge, true);
    Menu(CmdHubMerge);
    EXPECT_EQ(merge.runs, 1);
    // The results e-mail needs the mail program: without one on PATH it
    // says so and exports nothing.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", "/nonexistent", 1);
    m_prompter.Expect(61840, Answer::Ok);
    Menu(CmdSendResults);
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(m_prompter.Shown().back(), 61840);
}
