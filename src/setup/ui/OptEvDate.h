/*
 * Declares a page whose controls and model hold the same values side by side; ReadControls is the
 * one way back from controls to model, and ApplyPage calls it first.
 */
#pragma once
// "Event:  Date + ID": the event's date, its national event IDs and its FIS
// codexes, by CEventDateModel.

#include "setup/EventDateModel.h"
#include "setup/ui/OptEvSheet.h"

class wxDatePickerCtrl;
class wxTextCtrl;

class COptEvDate final : public COptEvPage {
public:
    // Several of these numbers also select the control's text, so changing one loses its label.
    enum {
        IDD = 123,
        IDC_SUBKIND = 1225,
        IDC_DATE = 1573,
        IDC_IDF = 1212,
        IDC_IDM = 1218,
        IDC_CODEXF = 1822,
        IDC_CODEXM = 1820,
        IDC_EMPTY = 1211,
        IDC_CODEXLABEL = 1819,
        IDC_IDBOX = 1849,
        IDC_IDLABEL = 1850,
        IDC_MALELABEL = 1851,
        IDC_FEMALELABEL = 1852,
    };

    explicit COptEvDate(wxWindow* parent);

    void OpenPage() override;
    bool ApplyPage() override;

    CEventDateModel& Model() { return m_model; }

private:
    void ReadControls();

    CEventDateModel m_model;
    wxDatePickerCtrl* m_date = nullptr;
    wxTextCtrl* m_idF = nullptr;
    wxTextCtrl* m_idM = nullptr;
    wxTextCtrl* m_codexF = nullptr;
    wxTextCtrl* m_codexM = nullptr;
};
