#pragma once
// "Manual Factor": the correction added to hand times, worked out from up
// to six runs timed both by hand and automatically (RecalcHandFactor).
// Times are plain seconds (80.47, not 1:20.47).

#include "scoring/ManualTimeModel.h"

#include <wx/dialog.h>

#include <array>

class wxTextCtrl;

class CFactDlg final : public wxDialog {
public:
    enum {
        IDD = 160,
        IDC_HAND1_FIRST = 1442,     // rows 1..6: 1442..1447
        IDC_HAND2_FIRST = 1448,     // 1448..1453
        IDC_AUTO_FIRST = 1454,      // 1454..1459
        IDC_DIFF_FIRST = 1460,      // 1460..1465, read-only
        IDC_RECALC = 1466,
        IDC_FACTOR = 1467,          // read-only
    };

    explicit CFactDlg(wxWindow* parent);

    double Factor() const { return m_result.Factor; }
    const HandFactor& Result() const { return m_result; }

    bool Validate() override;
    bool TransferDataFromWindow() override { return true; }

private:
    // The handler of any time losing the focus, of the hidden Recalc
    // button and of OK. False (after saying so) when a time is no number.
    bool RecalcHandFactor();

    std::array<wxTextCtrl*, kFactorRows> m_hand1{};
    std::array<wxTextCtrl*, kFactorRows> m_hand2{};
    std::array<wxTextCtrl*, kFactorRows> m_auto{};
    std::array<wxTextCtrl*, kFactorRows> m_diff{};
    wxTextCtrl* m_factor = nullptr;
    HandFactor m_result;
};
