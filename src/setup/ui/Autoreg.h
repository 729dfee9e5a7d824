#pragma once
// "Autoreg with Drovna names & drovna#": the member list beside the meet's
// entrants, one row per person, with flags that OK applies. In pick mode
// the one-person form takes one person from it. The rules are
// CAutoregModel's; this class shows its rows and passes the clicks on.

#include "setup/AutoregModel.h"

#include <wx/dialog.h>

#include <string>

class CMyListCtrl;
class wxButton;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class CAutoreg final : public wxDialog {
public:
    enum {
        IDD = 185,
        IDC_LIST = 1577,
        IDC_NATIONAL = 1578,
        IDC_INTERNAL = 1579,
        IDC_HINT = 1582,
        IDC_MARKFIXES = 1583,
        IDC_MARKLABEL = 1584,
        IDC_FLAG = 1595,
        IDC_FINDNAME = 1707,
        IDC_FINDNEXT = 1759,
        IDC_FILTER = 1937,
    };

    explicit CAutoreg(wxWindow* parent);

    // Set by the caller before the dialog runs (normal mode: all empty).
    bool PickMode = false;
    std::string PickName;
    Entrant* EditedEntrant = nullptr;
    // After OK in pick mode: the chosen person, null when none.
    CDrovnaPerson* PickedPerson = nullptr;

    // The list is built when the dialog is first shown (InitDialog).
    const CAutoregModel& Model() const { return m_model; }
    CMyListCtrl* List() const { return m_list; }

    // What a click on the list does with the row under the cursor (-1: none).
    void ClickRow(int row);
    // The hidden default "Flag": the focused row.
    void FlagFocusedRow();
    void MarkFixes();
    void FindNext();
    void SetFindName(const std::string& text);
    void SetFilter(int filter);
    // OK: the fixes applied (or the person taken), the filter remembered.
    void Accept();
    // Some fix reached the meet, also when the dialog then ends otherwise.
    bool ChangedMeet() const { return m_model.ChangedMeet(); }

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnListMouse(wxMouseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void FillList();
    void RefreshFlags();
    void FitAutoRegColumns();

    CAutoregModel m_model;
    CMyListCtrl* m_list = nullptr;
    wxTextCtrl* m_hint = nullptr;
    wxTextCtrl* m_findName = nullptr;
    wxChoice* m_filter = nullptr;
    wxButton* m_ok = nullptr;
    wxButton* m_markFixes = nullptr;
    wxStaticText* m_markLabel = nullptr;
    wxStaticText* m_national = nullptr;
    bool m_built = false;
};

// Hub and menu AutoReg: the dialog in normal mode. True when the meet was
// changed (OK, or fixes applied at a filter change before a Cancel).
bool RunAutoregDialog(wxWindow* parent);

// At start-up: the document's AutoReg opener runs this dialog, the member
// list answers official names, and a confirmed exit frees the member lists.
void InstallAutoregDialog();
