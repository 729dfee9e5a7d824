#pragma once
// "Runorder": the run order of one event, run and sex, the wizard that sets
// it, and Redraw with a new number. The rules are CRunOrderModel's; the
// computation asks for the manual seeding dialog through this window.

#include "runorder/RunOrderModel.h"

#include <wx/dialog.h>

class wxButton;
class wxChoice;
class wxRadioButton;
class wxStaticText;
class CMyListCtrl;

class CRunOrder final : public wxDialog, public IRunOrderHost {
public:
    enum {
        IDD = 177, IDC_WIZARD = 1536, IDC_LIST = 1537, IDC_EVENT = 1538, IDC_RUN = 1539,
        IDC_FEMALE = 1541, IDC_MALE = 1542, IDC_BOTH = 1543, IDC_REDRAW = 1544, IDC_STAMP = 1547,
        IDC_METHOD = 1548, IDC_RUNLABEL = 1947,
    };

    explicit CRunOrder(wxWindow* parent);

    CRunOrderModel& Model() { return m_model; }

    // The buttons (also for the tests).
    void OnWizard();
    void OnRedraw();
    void OnSelectionChange();
    void FillRunOrderList();

    bool RunDualSeeding(char sexLetter) override;
    void OrderChanged() override { FillRunOrderList(); }

private:
    void ShowValues();

    CRunOrderModel m_model;
    wxChoice* m_event = nullptr;
    wxChoice* m_run = nullptr;
    wxStaticText* m_runLabel = nullptr;
    wxRadioButton* m_sex[3] = {};
    CMyListCtrl* m_list = nullptr;
    wxStaticText* m_stamp = nullptr;
    wxStaticText* m_method = nullptr;
    wxButton* m_redraw = nullptr;
};

// The document's run-order command: the dialog, run modally.
void RunRunOrderDialog(wxWindow* parent);

// Makes the document's run-order command and the hub's button open the
// dialog. Called once at start-up.
void InstallRunOrderDialog();
