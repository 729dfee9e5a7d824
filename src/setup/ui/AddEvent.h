#pragma once
// "Add an Event" (also "Change type"): ten radio buttons for the discipline
// and the rule-type list beneath them. The mapping to kind, sub-kind and
// flags is CAddEventModel's; this class shows its rows and passes on the
// clicks.

#include "setup/AddEventModel.h"

#include <wx/dialog.h>

#include <array>

class wxListBox;
class wxRadioButton;

class CAddEvent final : public wxDialog {
public:
    enum {
        IDD = 162,
        IDC_RULETYPE = 1863,
        IDC_WHICH = 1868,
        IDC_WHICHLABEL = 1869,
    };
    // The radio buttons' controls by their index in the group.
    static const int RadioIds[kAddEventChoices];

    // The model holds the inputs (ChangeType, Kind, SubKind, SplitOrSum,
    // Hundred) and, after OK, the result.
    CAddEvent(wxWindow* parent, CAddEventModel& model);

    // The operator checks a radio button (index in the group).
    void CheckChoice(int choice);
    // The operator selects a row of the rule-type list.
    void SelectRuleRow(int row);
    // OK: the choice goes into the model, and the dialog ends.
    void Accept();

    int CheckedChoice() const;
    wxListBox* RuleList() const { return m_rules; }

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void ShowModel();

    CAddEventModel& m_model;
    std::array<wxRadioButton*, kAddEventChoices> m_radios{};
    wxListBox* m_rules = nullptr;
};

// Runs the dialog modally; true for OK (the model then holds the result).
bool RunAddEventDialog(wxWindow* parent, CAddEventModel& model);

// The Add Event action of the select-event dialog: refuses a 16th event
// (string 199), runs the dialog in add mode and appends the chosen event
// with its new-event values (marking the meet modified). Returns the new
// event's index, or -1 when nothing was added.
int AddEventFromDialog(wxWindow* parent);
