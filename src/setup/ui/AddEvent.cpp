/*
 * Shows a CAddEventModel as a group of radio buttons beside a list of rule types. A click on a
 * radio goes to the model first, and ShowModel then redraws buttons and list from it, because the
 * rows come from the model. The selected row travels the other way, from the list into the model,
 * for the last time in Accept before the model's Ok. AddEventFromDialog puts a check for room
 * before the dialog and the adding of the event after it.
 */
#include "setup/ui/AddEvent.h"

#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The position in this array is the choice number given to the model; the control numbers are not
// consecutive, so the order here must match the model's choices.
const int CAddEvent::RadioIds[kAddEventChoices] = {1475, 1479, 1483, 1477, 1478, 1480, 1484, 1481, 1482, 2171};

namespace {

wxString Text(int control) { return ToWx(UiText(CAddEvent::IDD, control)); }

// Keys for looking up texts only; the labels themselves are created with wxID_ANY.
enum { TextEventLabel = 9001, TextRuleTypeLabel = 9002 };

} // namespace

// Keeps a reference to the model, which must outlive the dialog.
CAddEvent::CAddEvent(wxWindow* parent, CAddEventModel& model)
    : wxDialog(parent, IDD, Text(0)), m_model(model)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);

    auto* radios = new wxBoxSizer(wxVERTICAL);
    radios->Add(new wxStaticText(this, wxID_ANY, Text(TextEventLabel)), wxSizerFlags().Border(wxBOTTOM, 4));
    for (int i = 0; i < kAddEventChoices; ++i) {
        // wxRB_GROUP on the first button starts the group that the following ones join, so that
        // checking one clears the others.
        m_radios[size_t(i)] = new wxRadioButton(this, RadioIds[i], Text(RadioIds[i]), wxDefaultPosition,
                                                wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        radios->Add(m_radios[size_t(i)], wxSizerFlags().Border(wxBOTTOM, 3));
        m_radios[size_t(i)]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { CheckChoice(i); });
    }
    columns->Add(radios, wxSizerFlags().Border(wxALL, 10));

    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, wxID_ANY, Text(TextRuleTypeLabel)), wxSizerFlags().Border(wxBOTTOM, 4));
    m_rules = new wxListBox(this, IDC_RULETYPE, wxDefaultPosition, ConvertDialogToPixels(wxSize(180, 60)), 0,
                            nullptr, wxLB_SINGLE);
    right->Add(m_rules, wxSizerFlags(1).Expand());
    m_rules->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) { m_model.RuleRow = e.GetSelection(); });
    // In the template but never used.
    auto* whichLabel = new wxStaticText(this, IDC_WHICHLABEL, Text(IDC_WHICHLABEL));
    auto* which = new wxTextCtrl(this, IDC_WHICH);
    whichLabel->Hide();
    which->Hide();
    right->Add(whichLabel);
    right->Add(which);
    columns->Add(right, wxSizerFlags(1).Expand().Border(wxALL, 10));
    top->Add(columns, wxSizerFlags(1).Expand());

    auto* buttons = new wxStdDialogButtonSizer();
    auto* ok = new wxButton(this, wxID_OK, Text(1));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, Text(2)));
    buttons->Realize();
    top->Add(buttons, wxSizerFlags().Right().Border(wxALL, 10));
    // The handler does not skip the event, so the dialog's own OK handling does not run and Accept
    // has to end the dialog.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Accept(); });

    SetSizerAndFit(top);
    CentreOnParent();
    Bind(wxEVT_INIT_DIALOG, &CAddEvent::OnInitDialog, this);
}

void CAddEvent::OnInitDialog(wxInitDialogEvent& event)
{
    // Opened before the caption and the rows are asked for; an empty caption keeps the title given
    // by the constructor.
    m_model.Open();
    const std::string caption = m_model.Caption();
    if (!caption.empty())
        SetTitle(ToWx(caption));
    ShowModel();
    event.Skip();
}

// Setting the radio or the list selection from code sends no event in wxWidgets, so this does not
// come back into CheckChoice. Clear drops the selection, and a RuleRow beyond the new rows leaves
// none.
void CAddEvent::ShowModel()
{
    if (m_model.Choice >= 0 && m_model.Choice < kAddEventChoices)
        m_radios[size_t(m_model.Choice)]->SetValue(true);
    m_rules->Clear();
    for (const std::string& row : m_model.Rows())
        m_rules->Append(ToWx(row));
    if (m_model.RuleRow >= 0 && m_model.RuleRow < int(m_rules->GetCount()))
        m_rules->SetSelection(m_model.RuleRow);
}

void CAddEvent::CheckChoice(int choice)
{
    m_model.Check(choice);
    ShowModel();
}

// A row outside the list changes no selection; the model then gets what the list has, wxNOT_FOUND
// when nothing is selected.
void CAddEvent::SelectRuleRow(int row)
{
    if (row >= 0 && row < int(m_rules->GetCount()))
        m_rules->SetSelection(row);
    m_model.RuleRow = m_rules->GetSelection();
}

int CAddEvent::CheckedChoice() const
{
    for (int i = 0; i < kAddEventChoices; ++i)
        if (m_radios[size_t(i)]->GetValue())
            return i;
    return ChoiceNone;
}

void CAddEvent::Accept()
{
    // The choice is the model's, kept by the clicks: a toolkit that cannot
    // show a group with no radio checked (change mode for sub-kind None)
    // must not turn "none" into the first radio.
    m_model.RuleRow = m_rules->GetSelection();
    m_model.Ok();
    // EndModal may only be called while the dialog runs modally; otherwise just the return code is
    // set and the window stays.
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
}

bool RunAddEventDialog(wxWindow* parent, CAddEventModel& model)
{
    CAddEvent dialog(parent, model);
    return dialog.ShowModal() == wxID_OK;
}

int AddEventFromDialog(wxWindow* parent)
{
    if (!EventRoomLeft())
        return -1;
    CAddEventModel model;
    // Set before the dialog runs, because OnInitDialog opens the model and draws from it.
    model.ChangeType = false;
    model.Choice = ChoiceAerials;
    if (!RunAddEventDialog(parent, model))
        return -1;
    return AddChosenEvent(model);
}
