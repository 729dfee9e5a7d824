#pragma once
// "Dual Mogul Runorders": the seeds of one sex typed by bib or by name; OK
// turns them into ranks. The rules are CDualOrdModel's.

#include "runorder/DualOrdModel.h"

#include <wx/dialog.h>

class wxButton;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;
class CMyListCtrl;

class CDualOrd final : public wxDialog {
public:
    enum {
        IDD = 173, IDC_LIST = 1502, IDC_BIB = 1503, IDC_SEED = 1504, IDC_DOIT = 1513, IDC_CAPTION = 1514,
        IDC_NEXT = 1515, IDC_NAME = 1807,
    };

    CDualOrd(wxWindow* parent, char sexLetter);

    CDualOrdModel& Model() { return m_model; }

    void OnDoIt();
    void OnBibLeft();
    void OnNameChanged();

private:
    void ReadControls();
    void ShowValues();
    void FillList();
    void FitNameColumn();

    CDualOrdModel m_model;
    wxComboBox* m_name = nullptr;
    wxTextCtrl* m_bib = nullptr;
    wxTextCtrl* m_seed = nullptr;
    CMyListCtrl* m_list = nullptr;
};
