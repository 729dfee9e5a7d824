#pragma once
// "Event:  Stats": the course specifications labelled by the event's kind,
// and for moguls the pacesetter's times with their overrides and the
// "Calculate" buttons, by CCourseStatsModel.

#include "setup/CourseStatsModel.h"
#include "setup/ui/OptEvSheet.h"

#include <array>

class wxCheckBox;
class wxStaticText;
class wxTextCtrl;

class COEStats final : public COptEvPage {
public:
    enum {
        IDD = 205,
        IDC_SUBKIND = 1737,
        IDC_FIRSTSPEC = 1738,       // edits 1738 .. 1745
        IDC_FIRSTLABEL = 1746,      // labels 1746 .. 1753
        IDC_COPY = 1756,
        IDC_PACEBOX = 1830,
        IDC_PACEM = 1831,
        IDC_PACEF = 1832,
        IDC_OVERRIDEF = 1854,
        IDC_OVERRIDEM = 1855,
        IDC_OVERRIDELABEL = 2127,
        IDC_SKIERLABEL = 2128,
        IDC_CALCF = 2134,
        IDC_CALCM = 2135,
        IDC_FEMALELABEL = 9001,
        IDC_MALELABEL = 9002,
    };

    explicit COEStats(wxWindow* parent);

    void OpenPage() override;
    void ActivatePage() override;
    bool CheckFields() override;
    bool ApplyPage() override;

    CCourseStatsModel& Model() { return m_model; }

    // What the controls do (also for the tests).
    void LeaveCourseLength();
    void ClickOverride(char sex, bool on);
    void Calculate(char sex);

private:
    void ReadControls();
    void ShowValues();

    CCourseStatsModel m_model;
    wxStaticText* m_subKind = nullptr;
    std::array<wxStaticText*, 8> m_labels{};
    std::array<wxTextCtrl*, 8> m_specs{};
    wxCheckBox* m_copy = nullptr;
    wxTextCtrl* m_paceF = nullptr;
    wxTextCtrl* m_paceM = nullptr;
    wxCheckBox* m_overrideF = nullptr;
    wxCheckBox* m_overrideM = nullptr;
};
