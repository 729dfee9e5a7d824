#pragma once
// "Manual Time": two hand-held stopwatch times stand in for a failed
// electronic time. The score entry runs it and takes Result() as the run
// time (0: no time). "Recalc Factor" opens the factor dialog (CFactDlg).

#include "scoring/ManualTimeModel.h"

#include <wx/dialog.h>

#include <functional>
#include <optional>

class wxTextCtrl;

class CManual final : public wxDialog {
public:
    enum {
        IDD = 144,
        IDC_HAND1 = 1343,
        IDC_HAND2 = 1344,
        IDC_AVERAGE = 1345,
        IDC_FACTOR = 1346,
        IDC_RESULT = 1347,
        IDC_NEXT = 1348,
        IDC_RECALC = 1469,
    };

    // The factor dialog: its factor after OK, nothing after Cancel. The
    // program runs CFactDlg modally; tests give their own.
    using FactorDialog = std::function<std::optional<double>(wxWindow* parent)>;

    explicit CManual(wxWindow* parent, FactorDialog factorDialog = {});

    double Result() const { return m_model.Time().Result; }
    const CManualTimeModel& Model() const { return m_model; }

    bool Validate() override;
    bool TransferDataFromWindow() override;

private:
    // The handler of the hand times and the factor losing the focus.
    bool ComputeManualTime();
    void ShowValues();
    void OnRecalcFactor();

    CManualTimeModel m_model;
    FactorDialog m_factorDialog;
    wxTextCtrl* m_hand1 = nullptr;
    wxTextCtrl* m_hand2 = nullptr;
    wxTextCtrl* m_average = nullptr;
    wxTextCtrl* m_factor = nullptr;
    wxTextCtrl* m_result = nullptr;
};

// A typed real number as the dialogs read it: the whole text, C locale, a
// point for decimals. Nothing when it is not a number.
std::optional<double> ReadDialogNumber(const std::string& text);
// A real number as the dialogs show it ("%.15g": 0.2, 80.35).
std::string DialogNumberText(double value);
// "Please enter a number." in the operator's language, the focus back on
// the field.
void RefuseNumber(wxTextCtrl* field);
// Makes the field wide enough for the longest number DialogNumberText gives
// a factor (an average of differences: a sign and nine decimals).
void FitFactorText(wxTextCtrl& field);
