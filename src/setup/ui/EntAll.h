#pragma once
// "Change Everyone" (the register list's Change All): three bulk changes,
// each with its own GO, applied at once and reported; Close ends it. The
// rules are CChangeAllModel's. The dialog marks nothing changed: its caller
// does, whatever the dialog returned.

#include "setup/ChangeAllModel.h"

#include <wx/dialog.h>

class wxButton;
class wxChoice;
class wxComboBox;
class wxStaticBox;
class wxStaticText;

class CEntAll final : public wxDialog {
public:
    enum {
        IDD = 183,
        IDC_GO_LOCATION = 1562,
        IDC_GO_MERGE = 1563,
        IDC_GO_BIBS = 1564,
        IDC_OLD_LOCATION = 1565,
        IDC_NEW_LOCATION = 1566,
        IDC_MERGE_FROM = 1567,
        IDC_BIB_FROM = 1568,
        IDC_MERGE_TO = 1569,
        IDC_BIB_TO = 1570,
        IDC_BIB_GROUP = 1781,
        IDC_BIB_OLD_LABEL = 1782,
        IDC_BIB_NEW_LABEL = 1783,
        IDC_BIB_ARROW = 1784,
    };

    explicit CEntAll(wxWindow* parent);

    const CChangeAllModel& Model() const { return m_model; }

    // The three GO buttons: the controls are read, the change made.
    void OnReplaceLocation();
    void OnMergeRegistration();
    void OnCopyBibs();

private:
    void ReadControls();
    void FillLists();

    CChangeAllModel m_model;
    wxChoice* m_oldLocation = nullptr;
    wxComboBox* m_newLocation = nullptr;
    wxChoice* m_mergeFrom = nullptr;
    wxChoice* m_mergeTo = nullptr;
    wxChoice* m_bibFrom = nullptr;
    wxChoice* m_bibTo = nullptr;
    wxStaticBox* m_bibGroup = nullptr;
    wxWindow* m_bibWindows[6] = {};
    bool m_bibsShown = false;
};

// Runs the dialog modally (from the register list's Change All).
void RunChangeAllDialog(wxWindow* parent);
