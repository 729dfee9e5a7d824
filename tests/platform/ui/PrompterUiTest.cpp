// The program's message boxes used from the keyboard, as the operator meets
// them: Enter presses the question's default button (the safe answer where
// the answer destroys data), Esc cancels, the box opens on top of the window
// the operator works in and takes the keyboard, shows its icon, its text as
// plain text, and buttons in the operator's language.

#include "app/Startup.h"
#include "platform/ResourceLibrary.h"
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

} // namespace
