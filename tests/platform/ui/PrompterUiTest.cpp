// The program's message boxes used from the keyboard, as the operator meets
// them: Enter presses the question's default button (the safe answer where
// the answer destroys data), Esc cancels, the box opens on top of the window
// the operator works in and takes the keyboard, shows its icon, its text as
// plain text, and buttons in the operator's language.

#include "app/Startup.h"
#include "platform/ResourceLibrary.h"
#include "platform/ui/GaugeDlg.h"
#include "platform/ui/WxPrompter.h"
#include "support/MeetFixture.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/richmsgdlg.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

template <class Control>
std::vector<Control*> ControlsOf(wxWindow& parent)
{
    std::vector<Control*> found;
    for (wxWindow* child : parent.GetChildren()) {
        if (auto* c = dynamic_cast<Control*>(child))
            found.push_back(c);
        for (Control* inner : ControlsOf<Control>(*child))
            found.push_back(inner);
    }
    return found;
}

class PrompterUiTest : public MeetFixture {
protected:
    PrompterUiTest()
    {
        EnsureWxApp();
        m_frame = new wxFrame(nullptr, wxID_ANY, "Quorvia", wxPoint(100, 100), wxSize(700, 500));
        m_frame->Show();
        WaitActive(m_frame);
    }
    ~PrompterUiTest() override
    {
        m_frame->Destroy();
        Settle(30);
        ReleaseFrenchLibrary();
    }

    // Shows the prompt with the program's prompter; `act` runs on the box
    // once it is up and holds the keyboard.
    Answer Show(const Prompt& p, std::function<void(wxRichMessageDialog&)> act)
    {
        bool ran = false;
        WhenModal<wxRichMessageDialog>([&](wxRichMessageDialog& box) {
            ran = true;
            EXPECT_TRUE(WaitActive(&box)) << "the message box did not get the keyboard";
            act(box);
        });
        const Answer a = m_prompter.Ask(p);
        EXPECT_TRUE(ran);
        return a;
    }

    static Prompt Question(Buttons buttons, std::optional<Answer> def, PromptIcon icon = PromptIcon::Question)
    {
        Prompt p;
        p.text = "Permanently delete scores?";
        p.buttons = buttons;
        p.icon = icon;
        p.defaultAnswer = def;
        return p;
    }

    CWxPrompter m_prompter;
    wxFrame* m_frame = nullptr;
};

TEST_F(PrompterUiTest, EnterPressesTheDefaultButtonAndEscCancels)
{
    const struct {
        Buttons buttons;
        std::optional<Answer> def;
        int key;
        Answer expected;
    } cases[] = {
        {Buttons::YesNo, Answer::No, WXK_RETURN, Answer::No},
        {Buttons::YesNo, std::nullopt, WXK_RETURN, Answer::Yes},
        {Buttons::OkCancel, Answer::Cancel, WXK_RETURN, Answer::Cancel},
        {Buttons::OkCancel, std::nullopt, WXK_RETURN, Answer::Ok},
        {Buttons::OkCancel, std::nullopt, WXK_ESCAPE, Answer::Cancel},
        {Buttons::YesNoCancel, Answer::Cancel, WXK_RETURN, Answer::Cancel},
        {Buttons::Ok, std::nullopt, WXK_RETURN, Answer::Ok},
    };
    for (const auto& c : cases) {
        const Answer a = Show(Question(c.buttons, c.def), [&](wxRichMessageDialog&) { Press(c.key); });
        EXPECT_EQ(int(a), int(c.expected)) << "buttons " << int(c.buttons) << ", key " << c.key;
    }
}

TEST_F(PrompterUiTest, LooksLikeTheDesktopsOwnBoxOnTopOfItsWindow)
{
    for (PromptIcon icon : {PromptIcon::Question, PromptIcon::Warning, PromptIcon::Information, PromptIcon::None}) {
        Show(Question(Buttons::OkCancel, Answer::Cancel, icon), [&](wxRichMessageDialog& box) {
            EXPECT_EQ(ControlsOf<wxStaticBitmap>(box).size(), icon == PromptIcon::None ? 0u : 1u)
                << "icon " << int(icon);
            // Plain text, never a selected text field.
            bool textShown = false;
            for (wxStaticText* t : ControlsOf<wxStaticText>(box))
                textShown |= t->GetLabel().Contains("Permanently delete scores?");
            EXPECT_TRUE(textShown);
            for (wxButton* b : ControlsOf<wxButton>(box))
                EXPECT_LT(b->GetSize().x, box.GetClientSize().x / 2) << b->GetLabel();
            EXPECT_TRUE(StackedAbove(&box, m_frame));
            EXPECT_EQ(box.GetParent(), m_frame);
            EXPECT_EQ(box.GetWindowStyleFlag() & (wxMINIMIZE_BOX | wxMAXIMIZE_BOX), 0);
            if (icon == PromptIcon::Question)
                Screenshot(box, "message-box-en.png");
            Escape();
        });
    }
}

// The export's checks ask while its progress window shows "Exporting XML":
// that window stays on top of every other, and the question came up under
// it with its text hidden. The progress steps aside while the question is
// answered and comes back afterwards.
TEST_F(PrompterUiTest, AQuestionAskedDuringAProgressIsNotUnderTheProgressWindow)
{
    auto* progress = new CGaugeDlg("Exporting XML");
    progress->Show();
    ASSERT_TRUE(WaitUntil([&] { return progress->IsShown(); }));
    Settle(150);
    const Answer a = Show(Question(Buttons::OkCancel, std::nullopt, PromptIcon::Warning), [&](wxRichMessageDialog& box) {
        Settle(150);
        EXPECT_TRUE(!progress->IsShown() || StackedAbove(&box, progress)) << "the question is not under the progress";
        Enter();
    });
    EXPECT_EQ(int(a), int(Answer::Ok));
    EXPECT_TRUE(progress->IsShown()) << "the progress comes back once answered";
    progress->Close();
    Settle(30);
}

TEST_F(PrompterUiTest, ButtonsFollowTheOperatorsLanguage)
{
    ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
    const struct {
        Buttons buttons;
        std::vector<wxString> labels;
    } cases[] = {
        {Buttons::OkCancel, {"OK", "Annuler"}},
        {Buttons::YesNo, {"&Oui", "&Non"}},
        {Buttons::YesNoCancel, {"&Oui", "&Non", "Annuler"}},
        {Buttons::Ok, {"OK"}},
    };
    for (const auto& c : cases) {
        Show(Question(c.buttons, std::nullopt), [&](wxRichMessageDialog& box) {
            std::vector<wxString> labels;
            for (wxButton* b : ControlsOf<wxButton>(box))
                if (b->IsShown())
                    labels.push_back(b->GetLabel());
            for (const wxString& expected : c.labels)
                EXPECT_NE(std::find(labels.begin(), labels.end(), expected), labels.end())
                    << expected << " in buttons " << int(c.buttons);
            EXPECT_EQ(labels.size(), c.labels.size());
            if (c.buttons == Buttons::YesNoCancel)
                Screenshot(box, "message-box-fr.png");
            Enter();
        });
    }
}

// Every kind of message box the program shows, in French: the desktop's
// icon of its kind, the prompt's buttons and nothing else, each labelled in
// the operator's language, the prompt's default button (the one Enter
// presses), and a frame asked for as a dialog over the window it belongs
// to, without minimise or maximise buttons. Boxes once had no icon, one
// English Cancel under French text, and Yes as the default of a question
// whose safe answer is No.
TEST_F(PrompterUiTest, EveryKindShowsItsIconButtonsAndDefaultInTheOperatorsLanguage)
{
    ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
    using B = std::pair<int, wxString>;
    const struct {
        const char* what;
        PromptIcon icon;
        Buttons buttons;
        std::optional<Answer> def;
        long iconStyle;
        std::vector<B> shown;   // button id and label
        int defaultId;
        Answer onEnter;
    } kCases[] = {
        {"information", PromptIcon::Information, Buttons::Ok, {}, wxICON_INFORMATION, {{wxID_OK, "OK"}}, wxID_OK,
         Answer::Ok},
        {"warning", PromptIcon::Warning, Buttons::Ok, {}, wxICON_WARNING, {{wxID_OK, "OK"}}, wxID_OK, Answer::Ok},
        {"error", PromptIcon::Error, Buttons::Ok, {}, wxICON_ERROR, {{wxID_OK, "OK"}}, wxID_OK, Answer::Ok},
        {"warning, OK or Cancel", PromptIcon::Warning, Buttons::OkCancel, {}, wxICON_WARNING,
         {{wxID_OK, "OK"}, {wxID_CANCEL, "Annuler"}}, wxID_OK, Answer::Ok},
        {"warning, OK or Cancel, Cancel the default", PromptIcon::Warning, Buttons::OkCancel, Answer::Cancel,
         wxICON_WARNING, {{wxID_OK, "OK"}, {wxID_CANCEL, "Annuler"}}, wxID_CANCEL, Answer::Cancel},
        {"question, Yes or No", PromptIcon::Question, Buttons::YesNo, {}, wxICON_QUESTION,
         {{wxID_YES, "&Oui"}, {wxID_NO, "&Non"}}, wxID_YES, Answer::Yes},
        {"question, Yes or No, No the default", PromptIcon::Question, Buttons::YesNo, Answer::No, wxICON_QUESTION,
         {{wxID_YES, "&Oui"}, {wxID_NO, "&Non"}}, wxID_NO, Answer::No},
        {"question, Yes, No or Cancel", PromptIcon::Question, Buttons::YesNoCancel, Answer::Yes, wxICON_QUESTION,
         {{wxID_YES, "&Oui"}, {wxID_NO, "&Non"}, {wxID_CANCEL, "Annuler"}}, wxID_YES, Answer::Yes},
        {"question, Yes, No or Cancel, No the default", PromptIcon::Question, Buttons::YesNoCancel, Answer::No,
         wxICON_QUESTION, {{wxID_YES, "&Oui"}, {wxID_NO, "&Non"}, {wxID_CANCEL, "Annuler"}}, wxID_NO, Answer::No},
        {"question, Yes, No or Cancel, Cancel the default", PromptIcon::Question, Buttons::YesNoCancel,
         Answer::Cancel, wxICON_QUESTION, {{wxID_YES, "&Oui"}, {wxID_NO, "&Non"}, {wxID_CANCEL, "Annuler"}},
         wxID_CANCEL, Answer::Cancel},
        {"error, Abort, Retry or Ignore", PromptIcon::Error, Buttons::AbortRetryIgnore, {}, wxICON_ERROR,
         {{wxID_YES, "A&bandonner"}, {wxID_NO, wxString::FromUTF8("&R\xc3\xa9" "essayer")}, {wxID_CANCEL, "&Ignorer"}},
         wxID_YES, Answer::Abort},
        {"warning, Retry or Cancel", PromptIcon::Warning, Buttons::RetryCancel, {}, wxICON_WARNING,
         {{wxID_OK, wxString::FromUTF8("&R\xc3\xa9" "essayer")}, {wxID_CANCEL, "Annuler"}}, wxID_OK, Answer::Retry},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const Answer a = Show(Question(c.buttons, c.def, c.icon), [&](wxRichMessageDialog& box) {
            EXPECT_EQ(box.GetMessageDialogStyle() & wxICON_MASK, c.iconStyle);
            EXPECT_EQ(ControlsOf<wxStaticBitmap>(box).size(), 1u) << "the icon shows";
            std::vector<B> shown;
            for (wxButton* b : ControlsOf<wxButton>(box))
                if (b->IsShown())
                    shown.emplace_back(b->GetId(), b->GetLabel());
            std::sort(shown.begin(), shown.end());
            std::vector<B> expected = c.shown;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(shown, expected);
            auto* def = dynamic_cast<wxButton*>(box.GetDefaultItem());
            EXPECT_EQ(def ? def->GetId() : 0, c.defaultId) << "the default button";
            EXPECT_EQ(DialogFrameFaults(box, *m_frame), "");
            Enter();
        });
        EXPECT_EQ(int(a), int(c.onEnter)) << "Enter presses the default button";
    }
}

} // namespace
