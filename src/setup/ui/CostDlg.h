#pragma once
// "Cost & Alt": total cost and paid, and per event the alternate number and
// the heat or seed of the entrant of the one-person form. The form owns the
// model and runs this dialog from its Advanced button; the rules are
// CCostModel's.

#include "setup/CostModel.h"

#include <wx/dialog.h>

#include <array>

class wxStaticText;
class wxTextCtrl;
class wxWindow;

class CCostDlg final : public wxDialog {
public:
    enum { IDD = 156, IDC_COST = 1321, IDC_PAID = 1322, IDC_MARKER = 2133 };
    // Controls of the rows of events 1..15: alternate label and edit, heat
    // label and edit.
    static const int AlternateLabelIds[kMaxEvents];
    static const int AlternateEditIds[kMaxEvents];
    static const int HeatLabelIds[kMaxEvents];
    static const int HeatEditIds[kMaxEvents];

    CCostDlg(wxWindow* parent, CCostModel& model);

    // Every field into the model (as a heat check and OK do).
    void TakeFields();
    // The check of a heat field that lost the focus; false when refused.
    bool LeaveHeatField(int event);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void OnHeatKillFocus(wxFocusEvent& event, int row);

    CCostModel& m_model;
    wxTextCtrl* m_cost = nullptr;
    wxTextCtrl* m_paid = nullptr;
    std::array<wxTextCtrl*, kMaxEvents> m_alternates{};
    std::array<wxTextCtrl*, kMaxEvents> m_heats{};
    int m_pendingHeat = -1;
};
