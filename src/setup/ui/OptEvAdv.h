#pragma once
// "Event: Advanced": the scores to watch and the combined weighting of the
// event, and the way to the advanced meet options.

#include "setup/EventDateModel.h"
#include "setup/ui/OptEvSheet.h"

class wxTextCtrl;

class COptEvAdv final : public COptEvPage {
public:
    enum {
        IDD = 106,
        IDC_SUBKIND = 1973,
        IDC_WATCHF = 1974,
        IDC_WATCHM = 1975,
        IDC_RANKF = 1976,
        IDC_RANKM = 1977,
        IDC_MEETOPTIONS = 1978,
    };

    explicit COptEvAdv(wxWindow* parent);

    void OpenPage() override;
    bool CheckFields() override;
    bool ApplyPage() override;

    CEventAdvModel& Model() { return m_model; }

    // "Advanced Meet Options": the meet options sheet on its fourth page.
    void OpenMeetOptions();

private:
    void ReadControls();

    CEventAdvModel m_model;
    wxTextCtrl* m_watchF = nullptr;
    wxTextCtrl* m_watchM = nullptr;
    wxTextCtrl* m_rankF = nullptr;
    wxTextCtrl* m_rankM = nullptr;
};
