#pragma once
// "Meet: Adv": computer options (language, nation, reading assistant,
// screen colours, automatic archiving) and meet options (bib numbering per
// sex and per event, the dual judges' range, changes before an automatic
// save, old dual single entry, non-FIS skiers, live scoring). The rules
// are CMeetAdvModel's.

#include "setup/MeetOptionsModelAdv.h"
#include "setup/ui/OptMtSheet.h"

#include <cstdint>
#include <functional>

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

class COptMtAdv final : public COptMtPage {
public:
    enum {
        IDD = 107,
        IDC_LANGUAGE = 1848,
        IDC_NATION = 1847,
        IDC_AGENT = 1653,
        IDC_AGENTCHANGE = 1711,
        IDC_RANDOMCOLORS = 1791,
        IDC_BKGND = 1786,
        IDC_STARTUP = 1787,
        IDC_FORMS = 1788,
        IDC_ALLSTANDARD = 1789,
        IDC_MEETTITLE = 1790,
        IDC_ARCHIVE = 1810,
        IDC_SEXBIBS = 1654,
        IDC_EVENTBIBS = 1657,
        IDC_RANGE1 = 1655,
        IDC_RANGE5 = 1656,
        IDC_CHANGES = 1634,
        IDC_OLDDUAL = 1661,
        IDC_NONFIS = 1663,
        IDC_LIVESCORING = 1652,
    };

    explicit COptMtAdv(wxWindow* parent);

    void OpenPage() override;
    bool CheckFields() override;
    void ApplyPage() override;

    CMeetAdvModel& Model() { return m_model; }

    // What the controls do (also for the tests).
    void ClickEventBibs();
    void ClickSexBibs();
    void ChangeAgent();
    void AllStandard();
    // "Forms", "Startup", "Bkgnd": the colour dialog for that colour.
    void ChooseColor(int button);

    // The colour dialog, starting at the colour given, with the dialog,
    // start and hub colours as its first custom colours; tests put their own
    // in its place. False for Cancel.
    std::function<bool(std::uint32_t& color)> AskColor;
    // The bib-event selection run when per-event bibs are switched on; tests
    // put their own in its place.
    std::function<void()> RunBibEventSelect;

private:
    void ReadControls();
    void ShowValues();
    bool AskColorWx(std::uint32_t& color);
    void RedrawHub();

    CMeetAdvModel m_model;
    wxChoice* m_language = nullptr;
    wxChoice* m_nation = nullptr;
    wxCheckBox* m_agent = nullptr;
    wxCheckBox* m_randomColors = nullptr;
    wxCheckBox* m_archive = nullptr;
    wxStaticText* m_meetTitle = nullptr;
    wxCheckBox* m_sexBibs = nullptr;
    wxCheckBox* m_eventBibs = nullptr;
    wxRadioButton* m_range1 = nullptr;
    wxRadioButton* m_range5 = nullptr;
    wxTextCtrl* m_changes = nullptr;
    wxCheckBox* m_oldDual = nullptr;
    wxCheckBox* m_nonFis = nullptr;
    wxCheckBox* m_liveScoring = nullptr;
};
