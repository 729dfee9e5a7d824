#pragma once
// "MEET:  Cost": the entry fees for an entrant registered in 1 to 7 events
// (the fees for more events follow from them), and "Update present skiers",
// which gives every registered entrant the fee of its events at once. The
// rules are CMeetCostModel's.

#include "setup/MeetOptionsModel.h"
#include "setup/ui/OptMtSheet.h"

#include <array>

class wxTextCtrl;

class COptMtCost final : public COptMtPage {
public:
    enum { IDD = 133, IDC_UPDATE = 1434 };
    // The fee edits for 1 to 7 events.
    static const int FeeIds[kFeeEdits];

    explicit COptMtCost(wxWindow* parent);

    bool CheckFields() override;
    void ApplyPage() override;

    CMeetCostModel& Model() { return m_model; }
    void UpdatePresentSkiers();

private:
    void ReadControls();
    void ShowValues();

    CMeetCostModel m_model;
    std::array<wxTextCtrl*, kFeeEdits> m_fees{};
};
