// CPickEv on screen: one button per event captioned with its title, Add
// Event and the sheets refreshing them, the four-judges reminder, the
// language notice at Close, and the document marking a change however the
// dialog was closed.

#include "setup/ui/PickEv.h"

#include "app/Startup.h"
#include "document/Document.h"
#include "meet/SubEvents.h"
#include "platform/ui/TextWx.h"
#include "setup/MeetOptionsTesting.h"
#include "setup/ui/OptEvSheet.h"
#include "setup/ui/OptMtSheet.h"
#include "setup/ui/RegisterUiTesting.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>

namespace {

// Tests the event picker by building the dialog directly, pressing its buttons and comparing
// captions, prompts and the meet's globals afterwards. Where the sheets themselves don't matter,
// the AddEvent and RunEventSheet hooks are replaced by lambdas that change the meet as a user
// would. The last two tests let real modal windows open, so each WhenOpen has to be set before the
// call that blocks on the dialog. Events, language and prompts are shared state, so every test
// sets up what it needs before acting.
class CFakeDocumentHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string&) override { return {}; }
    bool RunAutoSaveDialog(AutoSaveValues&) override { return false; }
};

class CPickEvTest : public MeetOptionsFixture {
protected:
    CPickEvTest() { EnsureWxApp(); }

    static wxButton* EventButton(CPickEv& dlg, int event)
    {
        return dynamic_cast<wxButton*>(dlg.FindWindow(CPickEv::EventButtonIds[event]));
    }
    // Buttons without an event still exist but are hidden, so visibility gives the count, not
    // whether the window is found.
    static int ShownEventButtons(CPickEv& dlg)
    {
        int shown = 0;
        for (int e = 0; e < 15; ++e)
            if (EventButton(dlg, e)->IsShown())
                ++shown;
        return shown;
    }
};

TEST_F(CPickEvTest, EventButtonsFollowTheEventsAndAddEvent)
{
    AddTestEvent(KindAerials);
    AddTestEvent(KindMoguls);
    AddTestEvent(KindMoguls);
    auto* dlg = new CPickEv(nullptr);
    EXPECT_EQ(dlg->GetTitle(), "Options - Select Event");
    EXPECT_EQ(ShownEventButtons(*dlg), 3);
    EXPECT_EQ(EventButton(*dlg, 2)->GetLabel(), "Moguls 2");

    // Stands in for the Add Event dialog: it returns the new event's index, or -1 when none was
    // added. The count is read before adding, so with three events present the new one gets index
    // 3.
    dlg->AddEvent = [](wxWindow*) {
        const int n = EventCount;
        return AddEventOfKind(KindDuals) ? n : -1;
    };
    PressButton(*dlg, CPickEv::IDC_ADDEVENT);
    EXPECT_EQ(ShownEventButtons(*dlg), 4);
    EXPECT_EQ(EventButton(*dlg, 3)->GetLabel(), ToWx(MeetEvents[3].Title));
    EXPECT_FALSE(dlg->Model().Changed) << "the added event marks the meet itself, once";
    dlg->Destroy();
}

TEST_F(CPickEvTest, AnAcceptedEventSheetRenamesItsButtonAndRemindsOfFourMogulJudges)
{
    AddTestEvent(KindAerials);
    const int moguls = AddTestEvent(KindMoguls, 5);
    auto* dlg = new CPickEv(nullptr);
    int sheets = 0;
    // Plays a sheet closed with OK. CurrentEvent must already be the pressed event when the sheet
    // starts, and the drop from five judges to four is what brings up the reminder.
    dlg->RunEventSheet = [&](wxWindow*, int event) {
        ++sheets;
        EXPECT_EQ(CurrentEvent, event);
        MeetEvents[size_t(event)].Title = "Moguls Final";
        MeetEvents[size_t(event)].Judges = 4;
        PendingDiyTextM = "24.50";
        return true;
    };
    // The answer is queued first because the prompt appears while the button press is still being
    // handled.
    m_prompter.Expect(0, Answer::Ok);
    PressButton(*dlg, CPickEv::EventButtonIds[moguls]);
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(EventButton(*dlg, moguls)->GetLabel(), "Moguls Final");
    EXPECT_EQ(m_prompter.Texts().back(), "Four mogul judges. Please tell judges they need 3 T&L and 1 Air judges");
    EXPECT_EQ(MeetEvents[size_t(moguls)].DiyStats[0].Name, "M Pace");
    EXPECT_TRUE(dlg->Model().Changed);
    dlg->Destroy();
}

TEST_F(CPickEvTest, CloseKeepsANewLanguageForTheNextStart)
{
    LanguageSetting = 0;
    auto* dlg = new CPickEv(nullptr);
    auto* language = dynamic_cast<wxChoice*>(dlg->FindWindow(CPickEv::IDC_LANGUAGE));
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->GetSelection(), 0);
    EXPECT_EQ(language->GetString(2), "French");
    language->SetSelection(2);
    m_prompter.Expect(0, Answer::Ok);
    PressButton(*dlg, wxID_OK);
    // The notice is already in the language just picked, although that language is only stored for
    // later.
    EXPECT_EQ(m_prompter.Texts().back(), "Svp quitter et relancement");
    EXPECT_EQ(LanguageSetting, 2);
    EXPECT_EQ(dlg->GetReturnCode(), wxID_OK);
    dlg->Destroy();
}

// Esc used to drop every change made through the dialog: the document
// neither recalculated nor marked the meet modified.
TEST_F(CPickEvTest, TheDocumentMarksAChangeWhateverClosedTheDialog)
{
    CFakeDocumentHost host;
    CDocumentController doc(host);
    AddTestEvent(KindMoguls);
    RegisterPickEventDialog();
    InstallLogoImages(&m_logos);
    // RunDocumentDialog returns only once the sheet has closed, so the closing step is armed
    // beforehand and runs from a timer inside the sheet's own event loop.
    WhenOpen<COptMtSheet>([](COptMtSheet& sheet) { sheet.EndModal(wxID_CANCEL); });
    EXPECT_EQ(RunDocumentDialog(DocDialog::MeetOptions, 0), DialogResult::Cancel) << "the meet sheet comes along";

    // The baseline: cancelling with nothing accepted reports no change and leaves the document
    // unmodified.
    WhenOpen<CPickEv>([](CPickEv& dlg) { dlg.EndModal(wxID_CANCEL); });
    EXPECT_FALSE(doc.RunPickEvent());
    EXPECT_FALSE(doc.IsModified());

    LanguageSetting = 0;
    WhenOpen<CPickEv>([](CPickEv& dlg) {
        // Accepting without opening a window is enough to record a change before Esc arrives.
        dlg.RunEventSheet = [](wxWindow*, int) { return true; };
        dlg.OnEventButton(0);
        dynamic_cast<wxChoice*>(dlg.FindWindow(CPickEv::IDC_LANGUAGE))->SetSelection(2);
        // The key is handed straight to the dialog as an event, so the test doesn't depend on
        // keyboard focus.
        wxKeyEvent esc(wxEVT_CHAR_HOOK);
        esc.m_keyCode = WXK_ESCAPE;
        dlg.ProcessWindowEvent(esc);
    });
    EXPECT_TRUE(doc.RunPickEvent());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(LanguageSetting, 0) << "Esc drops the language chosen";
    // The language notice belongs to Close, so leaving by Esc must not prompt even with French
    // selected.
    EXPECT_TRUE(m_prompter.Prompts().empty());
    // Registrations outlive the test, so they are emptied here to keep later tests from inheriting
    // these dialogs.
    RegisterDocumentDialog(DocDialog::PickEvent, {});
    RegisterDocumentDialog(DocDialog::MeetOptions, {});
    SetMeetLogoLoader({});
}

TEST_F(CPickEvTest, TheButtonsOpenTheRealSheets)
{
    const int aerials = AddTestEvent(KindAerials);
    auto* dlg = new CPickEv(nullptr);

    // If the sheet never opened, the checks inside the lambda would be skipped silently; this flag
    // turns that into a failure.
    auto ran = std::make_shared<bool>(false);
    WhenOpen<COptEvSheet>(
        [](COptEvSheet& sheet) {
            EXPECT_EQ(sheet.GetTitle(), "Aerials");
            EXPECT_EQ(sheet.CurrentPage(), COptEvSheet::PageInfo);
            sheet.EndModal(wxID_CANCEL);
        },
        ran);
    dlg->OnEventButton(aerials);
    EXPECT_TRUE(*ran);
    EXPECT_FALSE(dlg->Model().Changed);

    WhenOpen<COptMtSheet>([](COptMtSheet& sheet) {
        EXPECT_EQ(sheet.CurrentPage(), COptMtSheet::PageTitle);
        PressButton(sheet, wxID_OK);
    });
    dlg->OnMeet();
    // OK on the meet sheet counts as a change even though no field was edited, while the cancelled
    // event sheet above did not.
    EXPECT_TRUE(dlg->Model().Changed);
    dlg->Destroy();
}

} // namespace
