#include "setup/ui/Field.h"

#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"
#include "setup/CellEditModel.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {

wxString Caption(int control) { return ToWx(UiText(CField::IDD, control)); }

} // namespace

CField::CField(wxWindow* parent, const wxRect& cell, const std::string& text)
    : wxDialog(parent, IDD, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE),
      m_text(text), m_endCode(CellEndAccept)
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    m_edit = new wxTextCtrl(this, IDC_EDIT, ToWx(text), wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    sizer->Add(m_edit, wxSizerFlags(1).Expand());
    // The dialog's own buttons, kept hidden: the keys do their work.
    auto* ok = new wxButton(this, wxID_OK, Caption(1));
    auto* cancel = new wxButton(this, wxID_CANCEL, Caption(2));
    ok->Hide();
    cancel->Hide();
    SetSizer(sizer);

    // Over the cell, a little larger than it, as high as the editor needs.
    const int height = m_edit->GetBestSize().GetHeight();
    SetSize(cell.GetLeft() - 5, cell.GetTop() - 5, cell.GetWidth() + 10, height);
    Layout();

    Bind(wxEVT_CHAR_HOOK, &CField::OnCharHook, this);
    m_edit->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { End(CellEndAccept); });
    // The caret goes after the last character whenever the editor gets the
    // focus, so typing adds to the text and Backspace takes from its end.
    m_edit->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        CallAfter([this] { m_edit->SetInsertionPointEnd(); });
    });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { End(CellEndAccept); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { End(CellEndCancel); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { End(CellEndCancel); });
}

int CField::ShowModal()
{
    m_endCode = CellEndAccept;
    m_edit->SetFocus();
    m_edit->SetInsertionPointEnd();
    return wxDialog::ShowModal();
}

void CField::End(int endCode)
{
    m_endCode = endCode;
    m_text = FromWx(m_edit->GetValue());
    if (IsModal())
        EndModal(endCode == CellEndCancel ? wxID_CANCEL : wxID_OK);
}

void CField::Finish(const std::string& text, int endCode)
{
    m_edit->ChangeValue(ToWx(text));
    End(endCode);
}

void CField::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_TAB:
        End(event.ShiftDown() ? CellEndShiftTab : CellEndTab);
        return;
    case WXK_DOWN:
        End(CellEndDown);
        return;
    case WXK_UP:
        End(CellEndUp);
        return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        End(CellEndAccept);
        return;
    case WXK_ESCAPE:
        End(CellEndCancel);
        return;
    default:
        event.Skip();
    }
}
