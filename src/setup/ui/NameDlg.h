#pragma once
// "Enter one person": the form in which the operator types or corrects one
// entrant. Each field is checked when it loses the focus (never when the
// focus went to Cancel); Enter moves on to the next field. The rules are
// CEntrantModel's; this class moves the values in and out of its controls.

#include "platform/ui/ListBelow.h"
#include "setup/EntrantModel.h"

#include <wx/dialog.h>

#include <array>
#include <memory>
#include <string>

class wxButton;
class wxCheckBox;
class wxComboBox;
class wxListBox;
class wxStaticText;
class wxTextCtrl;
class wxWindow;
class CCostDlg;

class CNameDlg final : public wxDialog {
public:
    enum {
        IDD = 111,
        IDC_NAME = 1004,
        IDC_ID = 1007,
        IDC_FIS = 1008,
        IDC_LOCATION = 1016,
        IDC_YEAR = 1042,
        IDC_MONTH = 1043,
        IDC_NEXT = 1066,
        IDC_BIB = 1136,
        IDC_SIMILAR = 1174,
        IDC_FIRST_EVENT = 1303,     // check boxes 1303 + e
        IDC_ADVANCED = 1425,
        IDC_SEX = 1569,
        IDC_FILL = 1581,
        IDC_BIBS_LEFT = 1776,
        IDC_BIB_LABEL = 1777,
        IDC_BIBS_RIGHT = 1789,
        IDC_FIS_LABEL = 1815,
        IDC_NATION = 1821,
        IDC_NATION_LABEL = 1822,
        IDC_MONTH_LABEL = 1848,
        IDC_RIGHT_GROUP = 2129,
    };
    // The bib edits of events 1..15.
    static const int EventBibIds[kMaxEvents];

    CNameDlg(wxWindow* parent, CEntrantModel& model);

    CEntrantModel& Model() { return m_model; }

    // The check of a field that lost the focus, by control number; false
    // when refused (the field has the focus back).
    bool LeaveField(int id);
    // "Advanced": the Cost & Alt dialog.
    void RunAdvanced();
    // "Fill from database": the member list in pick mode.
    void FillFromDatabase();
    // Takes a person as Fill from database does once one is chosen.
    bool TakePerson(const CDrovnaPerson& person);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // The names shown under the name box (a form opened without a name).
    const CListBelow& NameList() const { return *m_nameList; }

private:
    void ReadFields();
    void ShowFields();
    void ShowSimilarNames();
    void FocusControl(wxWindow* control, bool selectAll);
    void FocusAtOpening();
    void OnKillFocus(wxFocusEvent& event, int id);
    void OnCharHook(wxKeyEvent& event);
    void MoveToNextField();
    wxWindow* ControlOf(int id) const;

    CEntrantModel& m_model;
    wxComboBox* m_name = nullptr;
    std::unique_ptr<CListBelow> m_nameList;
    wxTextCtrl* m_id = nullptr;
    wxTextCtrl* m_fis = nullptr;
    wxComboBox* m_sex = nullptr;
    wxTextCtrl* m_year = nullptr;
    wxTextCtrl* m_month = nullptr;
    wxComboBox* m_location = nullptr;
    wxTextCtrl* m_nation = nullptr;
    wxTextCtrl* m_bib = nullptr;
    wxListBox* m_similar = nullptr;
    std::array<wxCheckBox*, kMaxEvents> m_events{};
    std::array<wxTextCtrl*, kMaxEvents> m_eventBibs{};
    CCostDlg* m_costDlg = nullptr;
    bool m_costRun = false;
    bool m_checkOnLeave = true;
    int m_pendingField = 0;
    wxWindow* m_refocusTarget = nullptr;    // a refused field being given the focus back
};

// The one way to change one entrant through the form: 1 when it was
// accepted (the entrant as it was in undoCopy, the form stored, every event
// recalculated after a change of sex), 0 when cancelled. focus is a value
// of the focus table; the Scores list passes 4 + its event and locks the
// bib.
int EditEntrant(int entrantIndex, int focus, Entrant& undoCopy, bool bibLocked, wxWindow* parent = nullptr);
