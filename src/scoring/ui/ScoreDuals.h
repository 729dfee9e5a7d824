#pragma once
// The dual-moguls entry window (dialog 219 "Scores for Dual Moguls") over
// CDualEntryModel: each judge's points for both skiers of a pair side by
// side, with the partner filled in, the pair sums and totals, each skier's
// status and DSQ reason, and who ran blue and who ran red. Enter moves on to
// the next field.

#include "scoring/DualEntryModel.h"

#include <wx/dialog.h>

#include <array>
#include <map>
#include <vector>

class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

class CScoreDuals final : public wxDialog {
public:
    CScoreDuals(wxWindow* parent, CDualEntryModel& model);

    CDualEntryModel& Model() { return m_model; }
    wxWindow* Control(int id) const;

    // The check of a point field the focus has left, as the dialog runs it
    // once the focus has settled.
    void LeaveField(int id);
    void MoveToNextField();

private:
    void Push();
    void Pull();
    void FocusBack();
    void OnKillFocus(wxFocusEvent& event, int id);
    void OnCharHook(wxKeyEvent& event);
    void OnOk();

    CDualEntryModel& m_model;
    std::map<int, wxWindow*> m_controls;
    std::vector<int> m_editIds;         // the 14 point edits and the two DSQ reasons
    std::vector<int> m_shownTextIds;    // labels and read-only fields the model fills
    std::array<std::array<wxRadioButton*, 5>, 2> m_status{};
    std::array<wxRadioButton*, 4> m_course{};   // blue 1, blue 2, red 1, red 2
    wxCheckBox* m_fillIn = nullptr;
    bool m_inCheck = false;
    int m_pendingField = 0;     // a field left whose check has not run yet
};
