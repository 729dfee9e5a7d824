#pragma once
// "Dual Print Control Dialog": how the dual moguls bracket is cut into
// pages, which sex runs first and after which run the other starts, and the
// page and font size of every part. The rules are CDualLayoutModel's.

#include "reports/DualLayout.h"

#include <wx/dialog.h>

#include <array>

class wxButton;
class wxCheckBox;
class wxPanel;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class CDualPrintDlg final : public wxDialog {
public:
    enum {
        IDD = 199,
        IDC_FEMALE_FIRST = 1666, IDC_MALE_FIRST = 1667,
        IDC_NEXT = 1698, IDC_RESET = 1702, IDC_START_TEXT = 1704, IDC_START = 1705,
        IDC_SCALING = 1708, IDC_LAYOUT = 1717, IDC_MARKER = 1734,
    };
    static const int FemaleRadioIds[4];
    static const int MaleRadioIds[4];
    static const int DescriptionIds[kDualEntries];
    static const int PageIds[kDualEntries];
    static const int FontIds[kDualEntries];

    CDualPrintDlg(wxWindow* parent, CDualLayoutModel& model);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    bool LayoutShown() const;

private:
    void TakeRows();
    void ShowLayout(bool shown);

    CDualLayoutModel& m_model;
    std::array<wxRadioButton*, 4> m_female{};
    std::array<wxRadioButton*, 4> m_male{};
    wxRadioButton* m_femaleFirst = nullptr;
    wxRadioButton* m_maleFirst = nullptr;
    wxStaticText* m_startText = nullptr;
    wxTextCtrl* m_start = nullptr;
    wxCheckBox* m_scaling = nullptr;
    wxButton* m_layout = nullptr;
    wxPanel* m_pages = nullptr;
    std::array<wxTextCtrl*, kDualEntries> m_descriptions{};
    std::array<wxTextCtrl*, kDualEntries> m_pageEdits{};
    std::array<wxTextCtrl*, kDualEntries> m_fonts{};
};

// Runs the dialog; the highest page on OK, 0 on Cancel.
int RunDualPrintDialog(wxWindow* parent, CDualLayoutModel& model);
