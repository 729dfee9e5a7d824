#include "platform/ui/WxPrompter.h"

#include "platform/ui/TextWx.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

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
    return wxICON_NONE;
}

} // namespace

Answer CWxPrompter::Ask(const Prompt& p)
{
    const wxString caption = p.caption.empty() ? wxString("Quorvia") : ToWx(p.caption);
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    long style = IconStyle(p.icon);
    switch (p.buttons) {
    case Buttons::Ok: style |= wxOK; break;
    case Buttons::OkCancel: style |= wxOK | wxCANCEL; break;
    case Buttons::YesNo: style |= wxYES_NO; break;
    case Buttons::YesNoCancel:
    case Buttons::AbortRetryIgnore: style |= wxYES_NO | wxCANCEL; break;
    case Buttons::RetryCancel: style |= wxOK | wxCANCEL; break;
    }
    wxMessageDialog dialog(parent, ToWx(p.text), caption, style);
    if (p.buttons == Buttons::AbortRetryIgnore)
        dialog.SetYesNoCancelLabels("&Abort", "&Retry", "&Ignore");
    if (p.buttons == Buttons::RetryCancel)
        dialog.SetOKCancelLabels("&Retry", wxID_CANCEL);
    const int result = dialog.ShowModal();
    switch (p.buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel: return result == wxID_OK ? Answer::Ok : Answer::Cancel;
    case Buttons::YesNo: return result == wxID_YES ? Answer::Yes : Answer::No;
    case Buttons::YesNoCancel:
        return result == wxID_YES ? Answer::Yes : result == wxID_NO ? Answer::No : Answer::Cancel;
    case Buttons::AbortRetryIgnore:
        return result == wxID_YES ? Answer::Abort : result == wxID_NO ? Answer::Retry : Answer::Ignore;
    case Buttons::RetryCancel: return result == wxID_OK ? Answer::Retry : Answer::Cancel;
    }
    return Answer::Cancel;
}
