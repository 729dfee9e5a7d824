#include "app/ui/AutoDlg.h"

#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valnum.h>

#include <charconv>

namespace {

wxString Text(int control) { return ToWx(UiText(ResAutoDlg, control)); }

} // namespace

CAutoDlg::CAutoDlg(wxWindow* parent, const AutoSaveValues& values)
    : wxDialog(parent, IDD, Text(0)), m_values(values)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, Text(1139)), wxSizerFlags().Border(wxALL, 10));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, Text(1140)), wxSizerFlags().CentreVertical().Border(wxRIGHT, 8));
    m_changes = new wxTextCtrl(this, IDC_CHANGES, wxString::Format("%d", values.Changes), wxDefaultPosition,
                               wxSize(ConvertDialogToPixels(wxSize(30, -1)).x, -1));
    m_changes->SetValidator(wxIntegerValidator<int>(nullptr, 0, 99999));
    row->Add(m_changes, wxSizerFlags().CentreVertical());
    top->Add(row, wxSizerFlags().Border(wxLEFT | wxRIGHT, 10));

    m_noAsking = new wxCheckBox(this, IDC_NOASK, Text(1138));
    m_noAsking->SetValue(values.NoAsking);
    top->Add(m_noAsking, wxSizerFlags().Border(wxALL, 10));
    m_archive = new wxCheckBox(this, IDC_ARCHIVE, Text(1809));
    m_archive->SetValue(values.AutoArchive);
    top->Add(m_archive, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));
    auto* hint = new wxStaticText(this, wxID_ANY, Text(1142));
    hint->Wrap(ConvertDialogToPixels(wxSize(220, -1)).x);
    top->Add(hint, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, Text(1));
    auto* dontSave = new wxButton(this, wxID_CANCEL, Text(2));
    // Kept hidden: Enter in the number moves on instead of closing.
    auto* next = new wxButton(this, IDC_NEXT, Text(1141));
    next->Hide();
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(dontSave);
    buttons->Add(next);
    top->Add(buttons, wxSizerFlags().Right().Border(wxALL, 10));
    ok->SetDefault();

    SetSizerAndFit(top);
    CentreOnParent();

    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        TakeValues();
        EndModal(wxID_OK);
    });
    dontSave->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        TakeValues();
        EndModal(wxID_CANCEL);
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        TakeValues();
        EndModal(wxID_CANCEL);
    });
}

void CAutoDlg::TakeValues()
{
    const std::string text = FromWx(m_changes->GetValue());
    int changes = 0;
    const char* first = text.data();
    while (first < text.data() + text.size() && *first == ' ')
        ++first;
    std::from_chars(first, text.data() + text.size(), changes);
    m_values.Changes = changes < 0 ? 0 : changes;
    m_values.NoAsking = m_noAsking->GetValue();
    m_values.AutoArchive = m_archive->GetValue();
}

AutoSaveValues CAutoDlg::Values() const { return m_values; }

bool RunAutoSaveDialog(wxWindow* parent, AutoSaveValues& values)
{
    CAutoDlg dialog(parent, values);
    const bool ok = dialog.ShowModal() == wxID_OK;
    values = dialog.Values();
    return ok;
}
