/*
 * Edits an event's date together with two columns of IDs and codexes, one for each sex. The
 * constructor fills the controls from m_model, which already holds its values by then; OpenPage
 * afterwards only shows or hides rows, as the model's layout asks. Nothing goes back to the model
 * until ApplyPage, which reads the controls and then lets the model write and decide the result.
 */
#include "setup/ui/OptEvDate.h"

#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/ui/TextWx.h"

#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

enum { TextDateLabel = 9001 };

// A sub-kind outside 0..SubNone gives an empty heading instead of a read beyond the names; SubNone
// itself is a valid index. CurrentMeetEvent must point at an event before the page is built.
wxString SubKindText()
{
    const int sub = CurrentMeetEvent->SubKind;
    return sub >= 0 && sub <= SubNone ? ToWx(SubKindNames[LanguageRow(UiLanguage)][sub]) : wxString();
}

} // namespace

COptEvDate::COptEvDate(wxWindow* parent) : COptEvPage(parent, IDD)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* heading = MakeHeading(IDC_SUBKIND, SubKindText());
    top->Add(heading, wxSizerFlags().Border(wxALL, 8));

    auto* dateRow = new wxBoxSizer(wxHORIZONTAL);
    dateRow->Add(new wxStaticText(this, wxID_ANY, Text(TextDateLabel)), wxSizerFlags().CentreVertical().Border(wxRIGHT, 8));
    // The picker's own checks keep every date it holds a real one.
    const wxDateTime shown(wxDateTime::wxDateTime_t(m_model.Day), wxDateTime::Month(m_model.Month - 1), m_model.Year);
    m_date = new wxDatePickerCtrl(this, IDC_DATE, shown, wxDefaultPosition, wxDefaultSize,
                                  wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    dateRow->Add(m_date, wxSizerFlags().CentreVertical());
    top->Add(dateRow, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));

    auto* idBox = new wxStaticBoxSizer(wxVERTICAL, this, Text(IDC_IDBOX));
    wxStaticBox* box = idBox->GetStaticBox();
    // The sizer makes its box without this ID, and OpenPage can hide the box only if ShowControl
    // finds it by number.
    box->SetId(IDC_IDBOX);
    auto* grid = new wxFlexGridSizer(3, wxSize(8, 4));
    const wxSize edit = ConvertDialogToPixels(wxSize(60, -1));
    // An empty corner: in a grid of three columns it moves the two sex labels over the edit boxes,
    // leaving the first column to the row labels.
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(box, IDC_FEMALELABEL, Text(IDC_FEMALELABEL)));
    grid->Add(new wxStaticText(box, IDC_MALELABEL, Text(IDC_MALELABEL)));
    grid->Add(new wxStaticText(box, IDC_IDLABEL, Text(IDC_IDLABEL)), wxSizerFlags().CentreVertical());
    m_idF = new wxTextCtrl(box, IDC_IDF, ToWx(m_model.IdF), wxDefaultPosition, edit);
    m_idM = new wxTextCtrl(box, IDC_IDM, ToWx(m_model.IdM), wxDefaultPosition, edit);
    grid->Add(m_idF);
    grid->Add(m_idM);
    grid->Add(new wxStaticText(box, IDC_CODEXLABEL, Text(IDC_CODEXLABEL)), wxSizerFlags().CentreVertical());
    m_codexF = new wxTextCtrl(box, IDC_CODEXF, ToWx(m_model.CodexF), wxDefaultPosition, edit);
    m_codexM = new wxTextCtrl(box, IDC_CODEXM, ToWx(m_model.CodexM), wxDefaultPosition, edit);
    grid->Add(m_codexF);
    grid->Add(m_codexM);
    idBox->Add(grid, wxSizerFlags().Border(wxALL, 6));
    top->Add(idBox, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    top->Add(new wxStaticText(this, IDC_EMPTY, wxString()));
    SetSizer(top);
}

void COptEvDate::OpenPage()
{
    const EventDateLayout l = CEventDateModel::Layout();
    ShowControl(IDC_CODEXLABEL, l.Codexes);
    ShowControl(IDC_CODEXF, l.Codexes);
    ShowControl(IDC_CODEXM, l.Codexes);
    ShowControl(IDC_IDLABEL, l.Ids);
    ShowControl(IDC_IDF, l.Ids);
    ShowControl(IDC_IDM, l.Ids);
    ShowControl(IDC_FEMALELABEL, l.ColumnLabels);
    ShowControl(IDC_MALELABEL, l.ColumnLabels);
    // The box goes with the last of its rows.
    ShowControl(IDC_IDBOX, l.Ids || l.Codexes);
    // Hidden rows keep their space until the sizers run again.
    Relayout();
}

void COptEvDate::ReadControls()
{
    const wxDateTime d = m_date->GetValue();
    if (d.IsValid()) {
        m_model.Year = d.GetYear();
        // wxDateTime counts months from zero and the model from one: March is 2 in the picker and
        // 3 in the model. The constructor subtracts the same one.
        m_model.Month = int(d.GetMonth()) + 1;
        m_model.Day = d.GetDay();
    } else {
        m_model.Year = m_model.Month = m_model.Day = 0;
    }
    m_model.IdF = FromWx(m_idF->GetValue());
    m_model.IdM = FromWx(m_idM->GetValue());
    m_model.CodexF = FromWx(m_codexF->GetValue());
    m_model.CodexM = FromWx(m_codexM->GetValue());
}

bool COptEvDate::ApplyPage()
{
    // Without this the model would apply the values it had when the page was built.
    ReadControls();
    return m_model.Apply();
}
