#pragma once
// "Event:  Officials": fifteen name boxes for the judges and officials of
// the event, each listing the member list's officials and every name met in
// the meet, with the technical delegate's FIS number and nation, by
// CEventOfficialsModel.

#include "setup/EventOfficialsModel.h"
#include "setup/ui/OptEvSheet.h"

#include <array>

class wxCheckBox;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;

class COptEvJName final : public COptEvPage {
public:
    enum {
        IDD = 132,
        IDC_SUBKIND = 1973,
        IDC_COPY = 1754,
        IDC_TDNUMBERLABEL = 1816,
        IDC_TDNATIONLABEL = 1817,
        IDC_TDNUMBER = 1818,
        IDC_TDNATION = 1819,
        IDC_HINTFORM = 1823,
        IDC_HINTEXAMPLE = 1824,
    };
    // The name boxes in the order of MeetEvent::Officials.
    static const int BoxIds[kOfficialBoxes];

    explicit COptEvJName(wxWindow* parent);

    void OpenPage() override;
    void ActivatePage() override;
    bool CheckFields() override;
    bool ApplyPage() override;

    CEventOfficialsModel& Model() { return m_model; }
    wxComboBox* Box(int i) const { return m_boxes[size_t(i)]; }

    // A box lost the focus: its name is normalised and offered in every box.
    void LeaveBox(int i);

private:
    void ReadControls();
    void FitBoxesToNames();

    CEventOfficialsModel m_model;
    std::array<wxComboBox*, kOfficialBoxes> m_boxes{};
    std::array<wxStaticText*, kOfficialBoxes> m_labels{};
    wxTextCtrl* m_tdNumber = nullptr;
    wxTextCtrl* m_tdNation = nullptr;
    wxCheckBox* m_copy = nullptr;
    int m_boxWidth = 0;   // the boxes' width before any name widened them
};
