#include "platform/ui/ButtonKeys.h"

#include <wx/button.h>
#include <wx/control.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <vector>

namespace {

bool Usable(const wxWindow* w) { return w && w->IsShownOnScreen() && w->IsEnabled(); }

// The letter Alt goes with for a label ("&Open" -> 'O'), 0 for none.
wxChar MnemonicOf(const wxString& label)
{
    wxString plain;
    const int at = wxControl::FindAccelIndex(label, &plain);
    return at >= 0 && size_t(at) < plain.length() ? wxChar(wxToupper(plain[size_t(at)])) : wxChar(0);
}

// The controls under `w` that Alt and `letter` would reach, not looking into
// other top-level windows; stops counting at two.
void CollectMarked(wxWindow* w, wxChar letter, std::vector<wxWindow*>& found)
{
    for (wxWindow* child : w->GetChildren()) {
        if (found.size() > 1)
            return;
        if (child->IsTopLevel() || !child->IsShownOnScreen())
            continue;
        if (auto* control = dynamic_cast<wxControl*>(child); control && control->IsEnabled()
            && MnemonicOf(control->GetLabel()) == letter)
            found.push_back(control);
        CollectMarked(child, letter, found);
    }
}

bool Press(wxButton& button)
{
    wxCommandEvent press(wxEVT_BUTTON, button.GetId());
    press.SetEventObject(&button);
    button.ProcessWindowEvent(press);
    return true;
}

// A field where Enter means the window's default button: a one-line text
// field that does not take Enter itself.
bool EnterMeansDefault(const wxWindow* focus)
{
    const auto* text = dynamic_cast<const wxTextCtrl*>(focus);
    return text && !text->IsMultiLine() && !text->HasFlag(wxTE_PROCESS_ENTER) && text->IsEditable();
}

} // namespace

bool PressButtonForKey(wxWindow& top, const wxKeyEvent& key)
{
    const int code = key.GetKeyCode();
    const int modifiers = key.GetModifiers();
    if (modifiers == wxMOD_NONE && (code == WXK_SPACE || code == WXK_RETURN || code == WXK_NUMPAD_ENTER)) {
        wxWindow* focus = wxWindow::FindFocus();
        if (!focus || wxGetTopLevelParent(focus) != &top)
            return false;
        // A focused button is left to the toolkit, which presses it as the
        // key comes up: pressed at the key going down, a button that opened
        // a modal window left the main window deaf to the desktop's close
        // request afterwards.
        if (code == WXK_SPACE || !EnterMeansDefault(focus))
            return false;
        auto* window = dynamic_cast<wxTopLevelWindow*>(&top);
        auto* button = window ? dynamic_cast<wxButton*>(window->GetDefaultItem()) : nullptr;
        return Usable(button) && Press(*button);
    }
    if (modifiers != wxMOD_ALT)
        return false;
    const wxChar letter = wxChar(wxToupper(key.GetUnicodeKey()));
    if (letter == WXK_NONE || letter <= ' ')
        return false;
    // A menu title of the window with the same letter: the toolkit's choice.
    if (auto* frame = dynamic_cast<wxFrame*>(&top))
        if (wxMenuBar* menus = frame->GetMenuBar())
            for (size_t i = 0; i < menus->GetMenuCount(); ++i)
                if (menus->IsEnabledTop(i) && MnemonicOf(menus->GetMenuLabel(i)) == letter)
                    return false;
    std::vector<wxWindow*> marked;
    CollectMarked(&top, letter, marked);
    if (marked.size() != 1)
        return false;
    auto* button = dynamic_cast<wxButton*>(marked.front());
    return button && Usable(button) && Press(*button);
}

void PressButtonsFromKeys(wxEvtHandler& handler)
{
    handler.Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& key) {
        auto* from = dynamic_cast<wxWindow*>(key.GetEventObject());
        wxWindow* top = from ? wxGetTopLevelParent(from) : nullptr;
        if (top && PressButtonForKey(*top, key))
            return;
        key.Skip();
    });
}
