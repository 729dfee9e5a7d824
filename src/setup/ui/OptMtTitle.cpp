/*
 * Builds the page with two text fields and a group of radio buttons, and moves their values to and
 * from the model. The constructor fills the controls straight from the model, so the page has no
 * OpenPage of its own. CheckFields copies the controls into the model and ApplyPage then calls the
 * model's Apply, so the copy must come first. The radios are stored by meet type, which links a
 * checked button to its number.
 */
#include "setup/ui/OptMtTitle.h"

#include "platform/ui/TextWx.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

enum { TextTitle = 9001, TextLocation = 9002, TextTypeBox = 9003 };
// The radios stand in two columns of ten, in the order of the meet types.
constexpr int kTypesPerColumn = 10;

} // namespace

COptMtTitle::COptMtTitle(wxWindow* parent) : COptMtPage(parent, IDD)
{
    auto* top = new wxBoxSizer(wxVERTICAL);

    auto* fields = new wxFlexGridSizer(2, wxSize(8, 6));
    fields->AddGrowableCol(1);
    const wxSize wide(ConvertDialogToPixels(wxSize(200, -1)).x, -1);
    m_title = new wxTextCtrl(this, IDC_TITLE, ToWx(m_model.Title), wxDefaultPosition, wide);
    m_location = new wxTextCtrl(this, IDC_LOCATION, ToWx(m_model.Location), wxDefaultPosition, wide);
    fields->Add(new wxStaticText(this, wxID_ANY, Text(TextTitle)), wxSizerFlags().CentreVertical());
    fields->Add(m_title, wxSizerFlags().Expand());
    fields->Add(new wxStaticText(this, wxID_ANY, Text(TextLocation)), wxSizerFlags().CentreVertical());
    fields->Add(m_location, wxSizerFlags().Expand());
    top->Add(fields, wxSizerFlags().Expand().Border(wxALL, 10));

    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextTypeBox));
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    wxBoxSizer* column = nullptr;
    for (int type = 0; type < kMeetTypes; ++type) {
        // Type 0 starts the first column and type 10 the second, so column is set before the first
        // radio is added to it.
        if (type % kTypesPerColumn == 0) {
            column = new wxBoxSizer(wxVERTICAL);
            columns->Add(column, wxSizerFlags(1).Border(wxRIGHT, 12));
        }
        const int id = MeetTypeControlIds[type];
        // Only the first radio carries wxRB_GROUP; the later ones join its group, so checking one
        // clears the others.
        auto* radio = new wxRadioButton(box->GetStaticBox(), id, Text(id), wxDefaultPosition, wxDefaultSize,
                                        type == 0 ? wxRB_GROUP : 0);
        column->Add(radio, wxSizerFlags().Border(wxBOTTOM, 3));
        m_types[size_t(type)] = radio;
    }
    box->Add(columns, wxSizerFlags().Expand().Border(wxALL, 6));
    top->Add(box, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));
    SetSizer(top);

    // A type out of range selects no radio here and is not used as an index.
    if (m_model.Type >= 0 && m_model.Type < kMeetTypes)
        m_types[size_t(m_model.Type)]->SetValue(true);
}

// If no radio reports itself checked, the model's present type is returned, so CheckFields leaves
// it as it was.
int COptMtTitle::CheckedType() const
{
    for (int type = 0; type < kMeetTypes; ++type)
        if (m_types[size_t(type)]->GetValue())
            return type;
    return m_model.Type;
}

bool COptMtTitle::CheckFields()
{
    m_model.Title = FromWx(m_title->GetValue());
    m_model.Location = FromWx(m_location->GetValue());
    m_model.Type = CheckedType();
    return true;
}

void COptMtTitle::ApplyPage() { m_model.Apply(); }
