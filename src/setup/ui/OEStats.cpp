/*
 * Builds a page of eight labelled text fields and a pace group, and carries their values between
 * the controls and m_model, which holds the rules. The handlers for leaving the course length,
 * clicking an override and calculating share one path: ReadControls copies the controls into the
 * model, the model works, and ShowValues copies the result back. Without the first step,
 * ShowValues would overwrite typed text the model has not seen. What is visible is settled in
 * ActivatePage from the model's layout.
 */
#include "setup/ui/OEStats.h"

#include "meet/Quorvia.h"
#include "platform/ui/TextWx.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// The pace group's controls, shown for moguls only.
const int kPaceIds[] = {COEStats::IDC_PACEBOX,     COEStats::IDC_OVERRIDELABEL, COEStats::IDC_SKIERLABEL,
                        COEStats::IDC_FEMALELABEL, COEStats::IDC_MALELABEL,     COEStats::IDC_PACEF,
                        COEStats::IDC_PACEM,       COEStats::IDC_OVERRIDEF,     COEStats::IDC_OVERRIDEM,
                        COEStats::IDC_CALCF,       COEStats::IDC_CALCM};

} // namespace

COEStats::COEStats(wxWindow* parent) : COptEvPage(parent, IDD)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_subKind = MakeHeading(IDC_SUBKIND, ToWx(m_model.SubKindName()));
    top->Add(m_subKind, wxSizerFlags().Border(wxALL, 8));

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* specs = new wxFlexGridSizer(2, wxSize(8, 4));
    // Control numbers run in step with the index: i = 7 gives label 1753 and edit 1745. The labels
    // stay empty until ActivatePage names them.
    for (int i = 0; i < 8; ++i) {
        m_labels[size_t(i)] = new wxStaticText(this, IDC_FIRSTLABEL + i, wxString());
        m_specs[size_t(i)] = new wxTextCtrl(this, IDC_FIRSTSPEC + i, wxString(), wxDefaultPosition,
                                            ConvertDialogToPixels(wxSize(70, -1)));
        specs->Add(m_labels[size_t(i)], wxSizerFlags().CentreVertical());
        specs->Add(m_specs[size_t(i)]);
    }
    columns->Add(specs, wxSizerFlags().Border(wxALL, 8));
    // The course length (moguls) previews the automatic paces as it is left.
    m_specs[1]->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        LeaveCourseLength();
        // The event is skipped so that the edit control still does its own focus handling.
        e.Skip();
    });

    auto* paceBox = new wxStaticBoxSizer(wxVERTICAL, this, Text(IDC_PACEBOX));
    wxStaticBox* box = paceBox->GetStaticBox();
    // The sizer creates its box without a fixed number; kPaceIds names the box by this one, so it
    // must be set here.
    box->SetId(IDC_PACEBOX);
    auto* grid = new wxFlexGridSizer(4, wxSize(8, 4));
    // Cells fill row by row, four to a row. The two spacers leave the first and last heading cells
    // empty, so the headings stand over the time and the override box.
    grid->AddSpacer(0);
    grid->Add(new wxStaticText(box, IDC_SKIERLABEL, Text(IDC_SKIERLABEL)));
    grid->Add(new wxStaticText(box, IDC_OVERRIDELABEL, Text(IDC_OVERRIDELABEL)));
    grid->AddSpacer(0);
    const wxSize edit = ConvertDialogToPixels(wxSize(36, -1));
    grid->Add(new wxStaticText(box, IDC_FEMALELABEL, Text(IDC_FEMALELABEL)), wxSizerFlags().CentreVertical());
    m_paceF = new wxTextCtrl(box, IDC_PACEF, wxString(), wxDefaultPosition, edit);
    grid->Add(m_paceF);
    m_overrideF = new wxCheckBox(box, IDC_OVERRIDEF, wxString());
    grid->Add(m_overrideF, wxSizerFlags().Centre());
    auto* calcF = new wxButton(box, IDC_CALCF, Text(IDC_CALCF));
    grid->Add(calcF);
    grid->Add(new wxStaticText(box, IDC_MALELABEL, Text(IDC_MALELABEL)), wxSizerFlags().CentreVertical());
    m_paceM = new wxTextCtrl(box, IDC_PACEM, wxString(), wxDefaultPosition, edit);
    grid->Add(m_paceM);
    m_overrideM = new wxCheckBox(box, IDC_OVERRIDEM, wxString());
    grid->Add(m_overrideM, wxSizerFlags().Centre());
    auto* calcM = new wxButton(box, IDC_CALCM, Text(IDC_CALCM));
    grid->Add(calcM);
    paceBox->Add(grid, wxSizerFlags().Border(wxALL, 6));
    columns->Add(paceBox, wxSizerFlags().Border(wxALL, 8));
    top->Add(columns);

    m_copy = new wxCheckBox(this, IDC_COPY, Text(IDC_COPY));
    top->Add(m_copy, wxSizerFlags().Border(wxALL, 8));
    SetSizer(top);

    m_overrideF->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { ClickOverride('F', e.IsChecked()); });
    m_overrideM->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { ClickOverride('M', e.IsChecked()); });
    calcF->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Calculate('F'); });
    calcM->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Calculate('M'); });
}

// Takes all eight fields, hidden ones included, as plain text; nothing is parsed or refused here.
void COEStats::ReadControls()
{
    for (int i = 0; i < 8; ++i)
        m_model.Specs[size_t(i)] = FromWx(m_specs[size_t(i)]->GetValue());
    m_model.PaceTextF = FromWx(m_paceF->GetValue());
    m_model.PaceTextM = FromWx(m_paceM->GetValue());
    m_model.OverrideF = m_overrideF->GetValue();
    m_model.OverrideM = m_overrideM->GetValue();
    m_model.CopySpecs = m_copy->GetValue();
}

// ChangeValue, unlike SetValue on a text control, sends no text event, so filling the page does
// not look like typing.
void COEStats::ShowValues()
{
    for (int i = 0; i < 8; ++i)
        m_specs[size_t(i)]->ChangeValue(ToWx(m_model.Specs[size_t(i)]));
    m_paceF->ChangeValue(ToWx(m_model.PaceTextF));
    m_paceM->ChangeValue(ToWx(m_model.PaceTextM));
    m_overrideF->SetValue(m_model.OverrideF);
    m_overrideM->SetValue(m_model.OverrideM);
    m_paceF->Enable(m_model.PaceEnabled('F'));
    m_paceM->Enable(m_model.PaceEnabled('M'));
    m_copy->SetValue(m_model.CopySpecs);
}

void COEStats::OpenPage()
{
    ShowValues();
    m_model.Open();
    ShowValues();
}

// Activate runs before the layout is read. The controls are not read first, so text typed since
// the last ReadControls gives way to the model's values.
void COEStats::ActivatePage()
{
    m_model.Activate();
    const CourseStatsLayout& l = m_model.Layout();
    SetHeading(m_subKind, ToWx(m_model.SubKindName()));
    for (int i = 0; i < 8; ++i) {
        m_labels[size_t(i)]->SetLabel(ToWx(l.Labels[size_t(i)]));
        m_labels[size_t(i)]->Show(l.ValueShown[size_t(i)]);
        m_specs[size_t(i)]->Show(l.ValueShown[size_t(i)]);
    }
    for (int id : kPaceIds)
        ShowControl(id, l.Pace);
    ShowValues();
    // Comes last, since labels and visibility have changed the space the controls need.
    Relayout();
}

// Runs whenever the second edit loses the focus, whatever the event's kind; no check of the layout
// is made here.
void COEStats::LeaveCourseLength()
{
    ReadControls();
    m_model.PreviewCourseLength();
    ShowValues();
}

// After a real click ReadControls has already picked up the new state. The assignment of "on"
// matters to a direct caller: with the box clear, ClickOverride('F', true) first reads false, then
// sets true before the model acts. Any letter but 'F' counts as male.
void COEStats::ClickOverride(char sex, bool on)
{
    ReadControls();
    (sex == 'F' ? m_model.OverrideF : m_model.OverrideM) = on;
    m_model.ClickOverride(sex);
    ShowValues();
}

void COEStats::Calculate(char sex)
{
    ReadControls();
    try {
        m_model.Calculate(sex);
    } catch (const CheckAbandoned&) {
        // A broken qualifier link was reported by the check; the page stays.
    }
    // Runs after an abandoned check too, so the controls show whatever the model then holds.
    ShowValues();
}

// Accepts the page whatever was typed, but leaves the model up to date with the controls.
bool COEStats::CheckFields()
{
    ReadControls();
    return true;
}

bool COEStats::ApplyPage()
{
    // Read again here, so applying does not depend on an earlier CheckFields.
    ReadControls();
    return m_model.Apply();
}
