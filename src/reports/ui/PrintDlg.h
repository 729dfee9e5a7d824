#pragma once
// "Print Information": the print dialog over CPrintDialogModel, with its
// Simple face (the guide of what to print when) and its Advanced face
// (format, order and options), the advanced panel docked at its right edge,
// and Select Combined, and the desktop's answers to the dialogs the print
// job opens.

#include "reports/PrintDialogModel.h"
#include "reports/PrintJob.h"

#include <wx/dialog.h>

#include <array>

class wxButton;
class wxCheckBox;
class wxChoice;
class wxListBox;
class wxRadioButton;
class wxSlider;
class wxStaticText;
class wxTextCtrl;
class CPrtAdv;

class CPrintDlg : public wxDialog {
public:
    enum { IDD = 120 };
    enum {
        IDC_TITLE = 1033, IDC_DRAFT = 1026, IDC_DOTS = 1027, IDC_OPTION1 = 1319, IDC_OPTION2 = 1320,
        IDC_OPTION1_LABEL = 1317, IDC_OPTION2_LABEL = 1318, IDC_EVENT = 1511, IDC_GUIDE = 1434,
        IDC_SLIDER = 1968, IDC_FORMAT = 1432, IDC_ORDER = 1433, IDC_NOFORMULAS = 2125,
        IDC_FORMULAS1 = 2126, IDC_FORMULAS2 = 2127, IDC_RUN = 1410, IDC_SEX = 1512, IDC_HEAT = 1867,
        IDC_QUALIFIER = 1864, IDC_SUPER = 1613, IDC_SETUP = 1735, IDC_NEXT = 1135, IDC_ADVANCED = 1971,
        IDC_SIMPLE = 1972, IDC_SUPER_TEXT = 1965,
    };

    // The model has been opened (CPrintDialogModel::Open).
    CPrintDlg(wxWindow* parent, CPrintDialogModel& model);
    ~CPrintDlg() override;

    CPrintDialogModel& Model() { return m_model; }
    CPrtAdv* AdvancedPanel() const { return m_panel; }
    // Opens the advanced panel beside the dialog, over it. Asked for by
    // "Super Advanced" the panel takes the keyboard; reopened by itself the
    // dialog keeps it. A dialog not shown yet opens it once it is shown.
    void OpenAdvancedPanel(bool takeFocus = true);
    // Takes the panel's values and closes it; with clearFlag the next
    // dialog does not reopen it.
    void CloseAdvancedPanel(bool clearFlag);

private:
    void ShowModel();
    void TakeControls();
    void ApplyMode();
    void OnGo();
    void OnCancel();

    CPrintDialogModel& m_model;
    CPrtAdv* m_panel = nullptr;
    bool m_panelWhenShown = false;
    wxSlider* m_slider = nullptr;
    wxListBox* m_guide = nullptr;
    wxListBox* m_format = nullptr;
    wxListBox* m_order = nullptr;
    wxListBox* m_event = nullptr;
    wxListBox* m_run = nullptr;
    wxListBox* m_sex = nullptr;
    wxChoice* m_heat = nullptr;
    wxChoice* m_qualifier = nullptr;
    wxTextCtrl* m_title = nullptr;
    wxCheckBox* m_draft = nullptr;
    wxCheckBox* m_dots = nullptr;
    wxCheckBox* m_option1 = nullptr;
    wxCheckBox* m_option2 = nullptr;
    std::array<wxRadioButton*, 3> m_formulas{};
    std::array<wxWindow*, 8> m_advancedOnly{};
    wxStaticText* m_guideLabel = nullptr;
    wxStaticText* m_heatLabel = nullptr;
    wxStaticText* m_qualifierLabel = nullptr;
    wxStaticText* m_runLabel = nullptr;
    wxStaticText* m_eventLabel = nullptr;
    bool m_filling = false;
};

// "Print Advanced": the panel beside the print dialog.
class CPrtAdv : public wxDialog {
public:
    enum { IDD = 195 };
    enum {
        IDC_FONTWIZARD = 1620, IDC_DEFAULTPITCH = 1621, IDC_SPECIFICPITCH = 1622, IDC_PITCH = 1619,
        IDC_FFMM = 1648, IDC_FMFM = 1649, IDC_MMFF = 1652, IDC_MFMF = 1653, IDC_FM = 1650, IDC_MF = 1651,
        IDC_MARGIN = 1665, IDC_LANGUAGE = 1845,
    };
    CPrtAdv(CPrintDlg& owner);

    // Beside the owner's right edge, as high as the owner, kept on the
    // screen.
    void Dock();

    CPrintAdvancedModel& Model() { return m_model; }
    // Reads the controls into the model; false when a number is refused
    // (the model keeps the previous value).
    bool TakeControls();

private:
    void ShowModel();
    CPrintDlg& m_owner;
    CPrintAdvancedModel m_model;
    std::array<wxRadioButton*, 3> m_font{};
    std::array<wxRadioButton*, 4> m_group{};
    std::array<wxRadioButton*, 2> m_gender{};
    wxTextCtrl* m_pitch = nullptr;
    wxTextCtrl* m_margin = nullptr;
    wxChoice* m_language = nullptr;
};

// "Select Combined".
class CCombDlg : public wxDialog {
public:
    enum { IDD = 161, IDC_INCLUDE = 1471, IDC_NONCOMBINED = 2028, IDC_STANDARD = 2023, IDC_NOGROUPS = 2025 };
    static const int LetterIds[15];
    CCombDlg(wxWindow* parent, CCombinedModel& model);

private:
    void ShowModel();
    void TakeControls();
    CCombinedModel& m_model;
    std::array<wxCheckBox*, 15> m_include{};
    std::array<wxTextCtrl*, 15> m_letter{};
    wxCheckBox* m_nonCombined = nullptr;
};

// The print job's windows on the desktop.
class CWxPrintJobDialogs : public IPrintJobDialogs {
public:
    explicit CWxPrintJobDialogs(wxWindow* parent) : m_parent(parent) {}
    bool RunPrintDialog(CPrintDialogModel& model) override;
    bool RunCombinedDialog(CCombinedModel& model) override;
    bool OpenMeetTitlePage() override;
    bool OpenEventInfoPage() override;
    bool BottomLogoLoaded() const override;
    int RunDualPrintDialog(CDualLayoutModel& model) override;
private:
    wxWindow* m_parent;
};

// The hub's print settings: one record for the open meet, built anew for
// every new or opened meet.
PrintSettings& HubPrintSettings();
void ResetHubPrintSettings();

