#pragma once
// The score entry window (dialog 118 "Scores") over CScoreEntryModel: the
// judges' marks, the run status, the aerial code or the moguls time, jumps
// and air scores, the features marks, and the course and sums of a dual
// skier taken alone. Each field is checked by the model when it loses the
// focus; Enter moves on to the next field, so a run is typed with the
// keyboard alone.

#include "scoring/ScoreEntryModel.h"

#include <wx/dialog.h>

#include <array>
#include <map>
#include <vector>

class wxRadioButton;
class wxStaticBox;
class wxTextCtrl;

class CScoreEnter final : public wxDialog {
public:
    CScoreEnter(wxWindow* parent, CScoreEntryModel& model);
    // The window alone, made ahead of the entry it is then given (Attach,
    // once, before it shows).
    explicit CScoreEnter(wxWindow* parent);
    void Attach(CScoreEntryModel& model);

    CScoreEntryModel& Model() { return *m_model; }
    // A control by its number (null when the dialog has none).
    wxWindow* Control(int id) const;

    // The check of a field the focus has left, as the dialog runs it once
    // the focus has settled: the controls go to the model, the field's
    // check runs, the controls come back, the focus goes where the check
    // sends it. True when the check sent the focus back to a field.
    bool LeaveField(int id);
    // Enter in a field: the next field.
    void MoveToNextField();

private:
    wxTextCtrl* AddEdit(wxWindow* parent, int id, int widthDu, bool readOnly = false);
    void Push();
    void Pull();
    void FitShownControls();
    bool FocusBack();
    void OnKillFocus(wxFocusEvent& event, int id);
    void OnCharHook(wxKeyEvent& event);
    void OnOk();
    void RunManualTime();

    CScoreEntryModel* m_model = nullptr;
    wxSizer* m_top = nullptr;           // the layout, fitted once attached
    std::map<int, wxWindow*> m_controls;
    std::vector<int> m_editIds;         // edits the operator types in
    std::vector<int> m_shownTextIds;    // read-only fields and labels the model fills
    std::array<wxRadioButton*, 5> m_status{};
    wxRadioButton* m_red = nullptr;
    wxRadioButton* m_blue = nullptr;
    wxStaticBox* m_box1 = nullptr;
    wxStaticBox* m_box2 = nullptr;
    bool m_inCheck = false;
    int m_pendingField = 0;     // a field left whose check has not run yet
};

// Installs the score entry and dual entry windows as the views of
// EnterEntrantScores and EnterDualScores. The program calls it once at
// start-up (the score list also makes sure of it when it opens); calling it
// again does nothing.
void InstallScoreEntryDialogs();
// Makes the next score entry window a moment from now, hidden, for an entry
// opened over `parent` (the score list): Enter then only fills and shows it.
void PrepareScoreEntry(wxWindow* parent);
