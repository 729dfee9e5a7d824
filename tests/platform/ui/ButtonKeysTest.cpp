#include "platform/ui/ButtonKeys.h"

#include "support/ui/UiTesting.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <map>

namespace {

enum Ids : int { IdGo = 5001, IdStop, IdKeep, IdOff, IdPlain, IdOwnEnter };

// A dialog with the cases: a button with a letter of its own, a button that
// is the default, a letter a button shares with a label, a disabled
// button's letter, a plain field (Enter means the default button) and a
// field that takes Enter itself. Each button counts its presses.
class ButtonKeysTest : public ::testing::Test {
protected:
    ButtonKeysTest()
    {
        EnsureWxApp();
        m_dialog = new wxDialog(nullptr, wxID_ANY, "keys");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        m_plain = new wxTextCtrl(m_dialog, IdPlain, "");
        m_ownEnter = new wxTextCtrl(m_dialog, IdOwnEnter, "", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
        m_ownEnter->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { ++m_textEnters; });
        sizer->Add(m_plain);
        sizer->Add(m_ownEnter);
        sizer->Add(new wxStaticText(m_dialog, wxID_ANY, "&Kind"));
        for (const auto& [id, label] : {std::pair{IdGo, "&Go"}, std::pair{IdStop, "&Stop"}, std::pair{IdKeep, "&Keep"},
                                        std::pair{IdOff, "&Off"}}) {
            auto* button = new wxButton(m_dialog, id, label);
            button->Bind(wxEVT_BUTTON, [this, id = id](wxCommandEvent&) { ++m_presses[id]; });
            sizer->Add(button);
        }
        static_cast<wxButton*>(m_dialog->FindWindow(IdStop))->SetDefault();
        m_dialog->FindWindow(IdOff)->Disable();
        m_dialog->SetSizerAndFit(sizer);
        PressButtonsFromKeys(*m_dialog);
        m_dialog->Show();
        EXPECT_TRUE(WaitActive(m_dialog));
    }
    ~ButtonKeysTest() override
    {
        // Gone before the next test: a window still waiting for deletion
        // could become the parent of that test's dialogs.
        m_dialog->Destroy();
        wxTheApp->ProcessIdle();
    }

    // The key goes down and stays down for a moment, as a person's does:
    // the toolkit's own handling runs a button only when the key comes up
    // (or a quarter of a second later).
    void HoldThenRelease(int key, int modifiers, const std::map<int, int>& whileDown)
    {
        wxUIActionSimulator sim;
        sim.KeyDown(key, modifiers);
        Settle(80);
        EXPECT_EQ(m_presses, whileDown) << "while the key is down";
        sim.KeyUp(key, modifiers);
        Settle(350);
    }

    wxDialog* m_dialog = nullptr;
    wxTextCtrl* m_plain = nullptr;
    wxTextCtrl* m_ownEnter = nullptr;
    std::map<int, int> m_presses;
    int m_textEnters = 0;
};

} // namespace

TEST_F(ButtonKeysTest, AltAndALetterPressTheButtonAtTheKeyOnce)
{
    m_plain->SetFocus();
    Settle();
    HoldThenRelease('G', wxMOD_ALT, {{IdGo, 1}});
    EXPECT_EQ(m_presses, (std::map<int, int>{{IdGo, 1}})) << "pressed once, not again when the key came up";
    // The letter of a disabled button, and one a label shares with a
    // button, press nothing here.
    HoldThenRelease('O', wxMOD_ALT, {{IdGo, 1}});
    HoldThenRelease('K', wxMOD_ALT, {{IdGo, 1}});
    EXPECT_EQ(m_presses, (std::map<int, int>{{IdGo, 1}}));
}

TEST_F(ButtonKeysTest, SpaceAndEnterPressTheFocusedButtonEnterInAFieldTheDefault)
{
    // A focused button is the toolkit's: pressed once, as the key comes up.
    m_dialog->FindWindow(IdGo)->SetFocus();
    Settle();
    HoldThenRelease(WXK_SPACE, wxMOD_NONE, {});
    EXPECT_EQ(m_presses, (std::map<int, int>{{IdGo, 1}}));
    HoldThenRelease(WXK_RETURN, wxMOD_NONE, {{IdGo, 1}});
    EXPECT_EQ(m_presses, (std::map<int, int>{{IdGo, 2}}));

    m_plain->SetFocus();
    Settle();
    HoldThenRelease(WXK_RETURN, wxMOD_NONE, {{IdGo, 2}, {IdStop, 1}});
    // Space in a field is typed, not a press.
    HoldThenRelease(WXK_SPACE, wxMOD_NONE, {{IdGo, 2}, {IdStop, 1}});
    EXPECT_EQ(m_plain->GetValue(), " ");

    // A field that takes Enter itself keeps it.
    m_ownEnter->SetFocus();
    Settle();
    HoldThenRelease(WXK_RETURN, wxMOD_NONE, {{IdGo, 2}, {IdStop, 1}});
    EXPECT_EQ(m_textEnters, 1);
    EXPECT_EQ(m_presses, (std::map<int, int>{{IdGo, 2}, {IdStop, 1}}));
}
