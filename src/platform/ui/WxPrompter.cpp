#include "platform/ui/WxPrompter.h"

#include "platform/ui/GaugeDlg.h"
#include "platform/ui/TextWx.h"
#include "resources/Strings.h"

#include <wx/app.h>
#include <wx/richmsgdlg.h>
#include <wx/splash.h>
#include <wx/toplevel.h>

namespace {

long IconStyle(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information: return wxICON_INFORMATION;
    case PromptIcon::Warning: return wxICON_WARNING;
    case PromptIcon::Error: return wxICON_ERROR;
    case PromptIcon::Question: return wxICON_QUESTION;
    case PromptIcon::None: break;
    }
    return 0;
}

wxString Label(int id) { return ToWx(LoadResString(id)); }

// The three buttons a message dialog offers (OK or Yes, No, Cancel) stand
// for the prompt's buttons; the answer of each dialog result.
struct ButtonMap {
    long style;
    Answer yesOrOk, no, cancel;
};

ButtonMap MapOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return {wxOK, Answer::Ok, Answer::Ok, Answer::Ok};
    case Buttons::OkCancel: return {wxOK | wxCANCEL, Answer::Ok, Answer::Cancel, Answer::Cancel};
    case Buttons::YesNo: return {wxYES_NO, Answer::Yes, Answer::No, Answer::No};
    case Buttons::YesNoCancel: return {wxYES_NO | wxCANCEL, Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {wxYES_NO | wxCANCEL, Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::RetryCancel: return {wxOK | wxCANCEL, Answer::Retry, Answer::Cancel, Answer::Cancel};
    }
    return {wxOK, Answer::Ok, Answer::Ok, Answer::Ok};
}

// The dialog style that makes the prompt's default answer the default button.
long DefaultStyle(const ButtonMap& map, std::optional<Answer> answer)
{
    if (!answer || *answer == map.yesOrOk)
        return (map.style & wxYES_NO) ? wxYES_DEFAULT : wxOK_DEFAULT;
    if ((map.style & wxYES_NO) && *answer == map.no)
        return wxNO_DEFAULT;
    if ((map.style & wxCANCEL) && *answer == map.cancel)
        return wxCANCEL_DEFAULT;
    return 0;
}

} // namespace

wxWindow* ActiveParent()
{
    // The start-up banner is active while it shows, but it closes itself on a
    // timer and takes its children with it: a modal dialog parented to it
    // would be destroyed under its own ShowModal.
    const auto usable = [](wxWindow* w) {
        return w && w->IsShown() && !w->IsBeingDeleted() && !wxDynamicCast(w, wxSplashScreen);
    };
    if (wxWindow* active = wxGetActiveWindow())
        if (wxWindow* top = wxGetTopLevelParent(active); usable(top))
            return top;
    // The newest modal dialog, else the program's main window.
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it) {
        auto* dialog = dynamic_cast<wxDialog*>(*it);
        if (dialog && dialog->IsModal() && usable(dialog))
            return dialog;
    }
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    return usable(top) ? top : nullptr;
}

Answer CWxPrompter::Ask(const Prompt& p)
{
    const wxString caption = p.caption.empty() ? wxString("Quorvia") : ToWx(p.caption);
    const ButtonMap map = MapOf(p.buttons);
    const long style = map.style | IconStyle(p.icon) | DefaultStyle(map, p.defaultAnswer) | wxCENTRE;
    // The progress window of a long step stays on top of every window: a
    // question asked during the step (the export's checks, a maneuver code
    // refused while a meet is recalculated) came up under it, its text
    // hidden. It steps aside while the operator answers.
    CGaugeDlg* const progress = ProgressWindow && ProgressWindow->IsShown() ? ProgressWindow : nullptr;
    if (progress)
        progress->Hide();
    wxRichMessageDialog dialog(ActiveParent(), ToWx(p.text), caption, style);
    switch (p.buttons) {
    case Buttons::Ok: dialog.SetOKLabel(Label(IDS_BUTTON_OK)); break;
    case Buttons::OkCancel: dialog.SetOKCancelLabels(Label(IDS_BUTTON_OK), Label(IDS_BUTTON_CANCEL)); break;
    case Buttons::YesNo: dialog.SetYesNoLabels(Label(IDS_BUTTON_YES), Label(IDS_BUTTON_NO)); break;
    case Buttons::YesNoCancel:
        dialog.SetYesNoCancelLabels(Label(IDS_BUTTON_YES), Label(IDS_BUTTON_NO), Label(IDS_BUTTON_CANCEL));
        break;
    case Buttons::AbortRetryIgnore:
        dialog.SetYesNoCancelLabels(Label(IDS_BUTTON_ABORT), Label(IDS_BUTTON_RETRY), Label(IDS_BUTTON_IGNORE));
        break;
    case Buttons::RetryCancel: dialog.SetOKCancelLabels(Label(IDS_BUTTON_RETRY), Label(IDS_BUTTON_CANCEL)); break;
    }
    const int result = dialog.ShowModal();
    if (progress && ProgressWindow == progress)
        progress->Show();
    switch (result) {
    case wxID_OK:
    case wxID_YES: return map.yesOrOk;
    case wxID_NO: return map.no;
    default: return map.cancel;
    }
}
