/*
 * Shows an event's general settings and keeps the controls and m_model in step. A click on a judge
 * count, the split or the qualifier makes one round: ReadControls takes the whole page into the
 * model, the clicked value is set, the model applies its rule, and ShowValues writes everything
 * back, since a rule may alter other fields. OpenPage fills the qualifier list before ActivatePage
 * first shows the values with their layout. A change of event type goes through a dialog and then
 * activates the page again.
 */
#include "setup/ui/OptEvInfo.h"

#include "meet/Quorvia.h"
#include "platform/ui/TextWx.h"
#include "setup/EventSheetModel.h"
#include "setup/ui/AddEvent.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// In these arrays the position, not the ID, is what the model stores: JudgeChoice 3 means
// JudgeIds[3], which is 1031, the radio for five judges. Reordering an array would change the
// meaning of the stored numbers.
const int COptEvInfo::JudgeIds[7] = {1086, 1029, 1030, 1031, 1032, 1071, 2169};
const int COptEvInfo::SplitLabelIds[6] = {2090, 2091, 2092, 2093, 2094, 2095};
const int COptEvInfo::RunRuleIds[4] = {1856, 1857, 1858, 1859};
const int COptEvInfo::RunoffFIds[3] = {1988, 1989, 1993};
const int COptEvInfo::RunoffMIds[3] = {1995, 1996, 1997};

namespace {

enum { TextNameLabel = 9001, TextJudgesBox = 9002, TextQualifierLabel = 9003 };
enum { IDC_FEMALE = 2145, IDC_MALE = 2146 };

// Gives the position of the first checked radio, or the fallback if none is checked. ReadControls
// passes the model's present value as fallback, so an unset group leaves the model as it was.
int CheckedOf(const wxRadioButton* const* radios, int count, int fallback)
{
    for (int i = 0; i < count; ++i)
        if (radios[i]->GetValue())
            return i;
    return fallback;
}

// An index outside the group changes nothing, so the radio checked before stays. SetValue clears
// the others of the group and sends no event, which lets ShowValues run inside a click handler
// without starting it again.
void CheckOne(wxRadioButton* const* radios, int count, int index)
{
    if (index >= 0 && index < count)
        radios[index]->SetValue(true);
}

} // namespace

COptEvInfo::COptEvInfo(wxWindow* parent) : COptEvPage(parent, IDD)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    m_subKind = MakeHeading(IDC_SUBKIND, ToWx(m_model.SubKindName()));
    top->Add(m_subKind, wxSizerFlags().Border(wxALL, 8));

    auto* columns = new wxBoxSizer(wxHORIZONTAL);

    // Left: name, qualifier, features, type; the judges below them.
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* fields = new wxFlexGridSizer(2, wxSize(8, 6));
    fields->Add(new wxStaticText(this, wxID_ANY, Text(TextNameLabel)), wxSizerFlags().CentreVertical());
    m_name = new wxTextCtrl(this, IDC_NAME, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(100, -1)));
    // The same limit as in CheckFields; the two must change together.
    m_name->SetMaxLength(20);
    fields->Add(m_name, wxSizerFlags().Expand());
    fields->Add(new wxStaticText(this, wxID_ANY, Text(TextQualifierLabel)), wxSizerFlags().CentreVertical());
    m_qualifier = new wxChoice(this, IDC_QUALIFIER);
    fields->Add(m_qualifier, wxSizerFlags().Expand());
    fields->Add(new wxStaticText(this, IDC_FEATURESLABEL, Text(IDC_FEATURESLABEL)), wxSizerFlags().CentreVertical());
    m_features = new wxTextCtrl(this, IDC_FEATURES, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(24, -1)));
    fields->Add(m_features);
    left->Add(fields, wxSizerFlags().Border(wxBOTTOM, 8));

    auto* judgesBox = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextJudgesBox));
    wxStaticBox* jb = judgesBox->GetStaticBox();
    auto* judgeGrid = new wxFlexGridSizer(3, wxSize(6, 2));
    for (int i = 0; i < 7; ++i) {
        // wxRB_GROUP on the first radio alone makes all seven one group, in which checking one
        // clears the rest.
        m_judges[size_t(i)] = new wxRadioButton(jb, JudgeIds[i], wxString(), wxDefaultPosition, wxDefaultSize,
                                                i == 0 ? wxRB_GROUP : 0);
        judgeGrid->Add(m_judges[size_t(i)], wxSizerFlags().CentreVertical());
        // The first six labels take their text by the radio's ID but get no ID of their own, so
        // that a search by number finds the radio. The seventh label has its own ID because
        // ShowLayout must hide it apart from its radio.
        const int labelId = i < 6 ? JudgeIds[i] : IDC_TWOPLUSTWOLABEL;
        judgeGrid->Add(new wxStaticText(jb, i < 6 ? int(wxID_ANY) : int(IDC_TWOPLUSTWOLABEL), Text(labelId)),
                       wxSizerFlags().CentreVertical());
        if (i < 6) {
            m_splitLabels[size_t(i)] = new wxStaticText(jb, SplitLabelIds[i], wxString(), wxDefaultPosition,
                                                        ConvertDialogToPixels(wxSize(28, -1)));
            judgeGrid->Add(m_splitLabels[size_t(i)], wxSizerFlags().CentreVertical());
            // The loop index is captured by value and is the judge choice itself, 0 to 5.
            m_judges[size_t(i)]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { ClickJudge(i); });
        } else {
            judgeGrid->Add(new wxStaticText(jb, IDC_TWOPLUSTWOSPLIT, Text(IDC_TWOPLUSTWOSPLIT)),
                           wxSizerFlags().CentreVertical());
            // No handler of its own: the count reaches the Officials page at
            // the next opening of the sheet.
        }
    }
    judgesBox->Add(judgeGrid, wxSizerFlags().Border(wxALL, 4));
    // This text is stored under a number other than the control's ID.
    m_split = new wxCheckBox(jb, IDC_SPLIT, Text(1829));
    judgesBox->Add(m_split, wxSizerFlags().Border(wxALL, 4));
    m_split->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { ClickSplit(e.IsChecked()); });
    left->Add(judgesBox, wxSizerFlags().Expand());
    columns->Add(left, wxSizerFlags().Border(wxALL, 8));

    // Right: the run rule and the dual runoffs, the type button.
    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* ruleBox = new wxStaticBoxSizer(wxVERTICAL, this, Text(IDC_RUNRULEBOX));
    // Lets ShowLayout find and hide the frame along with the radios in it.
    ruleBox->GetStaticBox()->SetId(IDC_RUNRULEBOX);
    for (int i = 0; i < 4; ++i) {
        m_runRules[size_t(i)] = new wxRadioButton(ruleBox->GetStaticBox(), RunRuleIds[i], Text(RunRuleIds[i]),
                                                  wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        ruleBox->Add(m_runRules[size_t(i)], wxSizerFlags().Border(wxALL, 3));
    }
    right->Add(ruleBox, wxSizerFlags().Expand().Border(wxBOTTOM, 8));

    auto* runoffBox = new wxStaticBoxSizer(wxHORIZONTAL, this, Text(IDC_RUNOFFBOX));
    wxStaticBox* rb = runoffBox->GetStaticBox();
    rb->SetId(IDC_RUNOFFBOX);
    auto* female = new wxBoxSizer(wxVERTICAL);
    auto* male = new wxBoxSizer(wxVERTICAL);
    female->Add(new wxStaticText(rb, IDC_FEMALE, Text(IDC_FEMALE)), wxSizerFlags().Border(wxBOTTOM, 3));
    male->Add(new wxStaticText(rb, IDC_MALE, Text(IDC_MALE)), wxSizerFlags().Border(wxBOTTOM, 3));
    for (int i = 0; i < 3; ++i) {
        m_runoffF[size_t(i)] = new wxRadioButton(rb, RunoffFIds[i], Text(RunoffFIds[i]), wxDefaultPosition,
                                                 wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        female->Add(m_runoffF[size_t(i)], wxSizerFlags().Border(wxBOTTOM, 2));
    }
    // The second wxRB_GROUP starts a new group inside the same box; without it the six radios
    // would exclude each other and only one sex could have a choice. The male radios have their
    // own IDs but borrow the female column's texts.
    for (int i = 0; i < 3; ++i) {
        m_runoffM[size_t(i)] = new wxRadioButton(rb, RunoffMIds[i], Text(RunoffFIds[i]), wxDefaultPosition,
                                                 wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        male->Add(m_runoffM[size_t(i)], wxSizerFlags().Border(wxBOTTOM, 2));
    }
    runoffBox->Add(female, wxSizerFlags().Border(wxALL, 4));
    runoffBox->Add(male, wxSizerFlags().Border(wxALL, 4));
    right->Add(runoffBox, wxSizerFlags().Expand().Border(wxBOTTOM, 8));

    auto* changeType = new wxButton(this, IDC_CHANGETYPE, Text(IDC_CHANGETYPE));
    right->Add(changeType, wxSizerFlags().Left());
    changeType->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChangeEventType(); });
    columns->Add(right, wxSizerFlags().Border(wxALL, 8));
    top->Add(columns);

    m_note = new wxStaticText(this, IDC_NOTE, wxString());
    top->Add(m_note, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    top->Add(new wxStaticText(this, IDC_RUNOFFNOTE, wxString()));

    m_qualifier->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { ChooseQualifier(e.GetSelection()); });
    SetSizer(top);
}

void COptEvInfo::ReadControls()
{
    m_model.Name = FromWx(m_name->GetValue());
    // The model's own value is the fallback here and in the three groups below.
    m_model.JudgeChoice = CheckedOf(m_judges.data(), 7, m_model.JudgeChoice);
    m_model.Features = FromWx(m_features->GetValue());
    // With nothing selected wxChoice returns -1, which the model gets as row 0.
    m_model.QualRow = m_qualifier->GetSelection() < 0 ? 0 : m_qualifier->GetSelection();
    m_model.Split = m_split->GetValue();
    m_model.RunRule = CheckedOf(m_runRules.data(), 4, m_model.RunRule);
    m_model.RunoffF = CheckedOf(m_runoffF.data(), 3, m_model.RunoffF);
    m_model.RunoffM = CheckedOf(m_runoffM.data(), 3, m_model.RunoffM);
}

void COptEvInfo::ShowValues()
{
    SetHeading(m_subKind, ToWx(m_model.SubKindName()));
    m_name->ChangeValue(ToWx(m_model.Name));
    CheckOne(m_judges.data(), 7, m_model.JudgeChoice);
    m_features->ChangeValue(ToWx(m_model.Features));
    // A row beyond the list leaves the selection alone, as happens while the list is still empty.
    if (m_model.QualRow < int(m_qualifier->GetCount()))
        m_qualifier->SetSelection(m_model.QualRow);
    m_split->SetValue(m_model.Split);
    CheckOne(m_runRules.data(), 4, m_model.RunRule);
    CheckOne(m_runoffF.data(), 3, m_model.RunoffF);
    CheckOne(m_runoffM.data(), 3, m_model.RunoffM);
    for (int i = 0; i < 6; ++i)
        m_splitLabels[size_t(i)]->SetLabel(ToWx(m_model.SplitLabels()[size_t(i)]));
    m_note->SetLabel(ToWx(m_model.Note()));
    // Wrap puts line breaks into the label, so the full note is set again before each call.
    m_note->Wrap(ConvertDialogToPixels(wxSize(300, -1)).x);
}

void COptEvInfo::ShowLayout()
{
    const EventInfoLayout& l = m_model.Layout();
    ShowControl(IDC_FEATURES, l.Features);
    ShowControl(IDC_FEATURESLABEL, l.Features);
    ShowControl(IDC_RUNRULEBOX, l.RunRuleGroup);
    ShowControl(RunRuleIds[0], l.RunRuleGroup);
    ShowControl(RunRuleIds[1], l.RunRuleGroup);
    // The last two rules need their own flag as well as the group's: with RunRuleGroup on,
    // LastRunWins off and BestTwoJumps on, the first, second and fourth radios show.
    ShowControl(RunRuleIds[2], l.RunRuleGroup && l.LastRunWins);
    ShowControl(RunRuleIds[3], l.RunRuleGroup && l.BestTwoJumps);
    // Judge counts that the event does not allow are greyed and stay in place, while the 2+2 row
    // below is hidden altogether.
    for (int i = 0; i < 6; ++i)
        m_judges[size_t(i)]->Enable(l.JudgeEnabled[size_t(i)]);
    ShowControl(JudgeIds[6], l.TwoPlusTwo);
    ShowControl(IDC_TWOPLUSTWOLABEL, l.TwoPlusTwo);
    ShowControl(IDC_TWOPLUSTWOSPLIT, l.TwoPlusTwo);
    ShowControl(IDC_SPLIT, l.Split);
    // Split decides whether the box is seen, SplitEnabled whether it can be clicked.
    m_split->Enable(l.SplitEnabled);
    ShowControl(IDC_RUNOFFBOX, l.Runoff);
    for (int id : RunoffFIds)
        ShowControl(id, l.Runoff);
    for (int id : RunoffMIds)
        ShowControl(id, l.Runoff);
    ShowControl(IDC_FEMALE, l.Runoff);
    ShowControl(IDC_MALE, l.Runoff);
    Relayout();
}

void COptEvInfo::OpenPage()
{
    m_model.Open();
    // The rows come from the opened model and must be in the list before ShowValues can select one
    // of them.
    m_qualifier->Clear();
    for (const std::string& row : m_model.QualRows())
        m_qualifier->Append(ToWx(row));
    ShowValues();
}

void COptEvInfo::ActivatePage()
{
    // The values are the page's own: read as it was left, or changed since
    // by the page itself (a new event type).
    m_model.Activate();
    // This overwrites the controls, yet typed text survives a visit to another page: the sheet
    // calls CheckFields when the page is left, and that has already read the controls into the
    // model.
    ShowValues();
    ShowLayout();
}

void COptEvInfo::ClickJudge(int choice)
{
    // Takes in whatever was typed since the last read; ShowValues would otherwise put the old
    // texts back.
    ReadControls();
    // Set after the read, which would replace it with the state of the radios when the call does
    // not come from a click.
    m_model.JudgeChoice = choice;
    m_model.ClickJudge();
    ShowValues();
}

void COptEvInfo::ClickSplit(bool on)
{
    ReadControls();
    m_model.Split = on;
    m_model.ClickSplit();
    ShowValues();
}

void COptEvInfo::ChooseQualifier(int row)
{
    ReadControls();
    // No selection counts as the first row, as in ReadControls.
    m_model.QualRow = row < 0 ? 0 : row;
    m_model.ChangeQualifier();
    ShowValues();
}

void COptEvInfo::ChangeEventType()
{
    // The type change starts from what the page shows now, not from what was last read.
    ReadControls();
    CAddEventModel dialog;
    m_model.PrepareTypeChange(dialog);
    // Cancelling keeps the event type and leaves the page as it is drawn.
    if (!RunAddEventDialog(this, dialog))
        return;
    // A new type can alter values and layout alike, so the page is shown afresh, but only when the
    // model reports a change.
    if (m_model.ChangeType(dialog))
        ActivatePage();
}

bool COptEvInfo::CheckFields()
{
    ReadControls();
    // Only the check against the limits 1 and 5 is wanted; the number is dropped, and the model
    // keeps the text.
    unsigned features = 0;
    return CheckMaxChars(m_model.Name, 20) && ReadUIntField(m_model.Features, 1, 5, features);
}

bool COptEvInfo::ApplyPage()
{
    ReadControls();
    const bool ok = m_model.Apply();
    // Runs on refusal too, so the page shows the values as Apply left them.
    ShowValues();
    return ok;
}
