#pragma once
// "Event: Info": name, judges and their split, run rule, features, dual
// runoffs, qualifier and the change of event type. The rules are
// CEventInfoModel's; this page moves the controls in and out of it.

#include "setup/EventInfoModel.h"
#include "setup/ui/OptEvSheet.h"

#include <array>

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class COptEvInfo final : public COptEvPage {
public:
    enum {
        IDD = 104,
        IDC_SUBKIND = 1220,
        IDC_NAME = 1229,
        IDC_FEATURES = 1767,
        IDC_FEATURESLABEL = 1793,
        IDC_QUALIFIER = 1825,
        IDC_SPLIT = 1440,
        IDC_NOTE = 1862,
        IDC_RUNOFFNOTE = 1949,
        IDC_CHANGETYPE = 1867,
        IDC_RUNRULEBOX = 2148,
        IDC_RUNOFFBOX = 2147,
        IDC_TWOPLUSTWOLABEL = 2170,
        IDC_TWOPLUSTWOSPLIT = 2168,
    };
    // Judge radios by choice (judges 2..7, then "(2+2)"), their split labels,
    // the run-rule radios, and the runoff radios of each sex.
    static const int JudgeIds[7];
    static const int SplitLabelIds[6];
    static const int RunRuleIds[4];
    static const int RunoffFIds[3];
    static const int RunoffMIds[3];

    explicit COptEvInfo(wxWindow* parent);

    void OpenPage() override;
    void ActivatePage() override;
    bool CheckFields() override;
    bool ApplyPage() override;

    CEventInfoModel& Model() { return m_model; }

    // What the controls do (also for the tests).
    void ClickJudge(int choice);
    void ClickSplit(bool on);
    void ChooseQualifier(int row);
    void ChangeEventType();

private:
    void ReadControls();
    void ShowValues();
    void ShowLayout();

    CEventInfoModel m_model;
    wxStaticText* m_subKind = nullptr;
    wxTextCtrl* m_name = nullptr;
    std::array<wxRadioButton*, 7> m_judges{};
    std::array<wxStaticText*, 6> m_splitLabels{};
    wxTextCtrl* m_features = nullptr;
    wxChoice* m_qualifier = nullptr;
    wxCheckBox* m_split = nullptr;
    std::array<wxRadioButton*, 4> m_runRules{};
    std::array<wxRadioButton*, 3> m_runoffF{};
    std::array<wxRadioButton*, 3> m_runoffM{};
    wxStaticText* m_note = nullptr;
};
