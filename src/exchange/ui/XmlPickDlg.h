#pragma once
// "Select Events to Include": one row per event with a Female and a Male
// box, ticked at the start where somebody of that sex has a result. The
// federation export writes the ticked events and sexes.

#include "exchange/FisExport.h"
#include "exchange/ResultsExport.h"

#include <wx/dialog.h>

#include <array>

class wxCheckBox;
class wxStaticText;

class CXmlPickDlg final : public wxDialog {
public:
    enum { IDD = 232 };
    static const int LabelIds[15];
    static const int MaleIds[15];
    static const int FemaleIds[15];

    explicit CXmlPickDlg(wxWindow* parent);

    // The boxes as they are (OK copies them).
    FisPickChoice Choice() const;
    // The right-hand column (events 11 to 15) is shown.
    bool Wide() const { return m_wide; }

private:
    std::array<wxStaticText*, 15> m_labels{};
    std::array<wxCheckBox*, 15> m_female{};
    std::array<wxCheckBox*, 15> m_male{};
    bool m_wide = false;
};

// The picker the federation export asks, over this dialog.
class CWxFisEventPicker final : public IFisEventPicker {
public:
    bool Pick(FisPickChoice& choice) override;
};
