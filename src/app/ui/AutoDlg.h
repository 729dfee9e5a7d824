#pragma once
// The auto-save question: save now, and how often to save from now on.
// Whichever button closes it, the values typed are taken back ("Don't save"
// keeps them too).

#include "document/Document.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxTextCtrl;

class CAutoDlg final : public wxDialog {
public:
    enum { IDD = 128, IDC_NOASK = 1138, IDC_CHANGES = 1140, IDC_NEXT = 1141, IDC_ARCHIVE = 1809 };

    CAutoDlg(wxWindow* parent, const AutoSaveValues& values);

    // The values as the dialog holds them now.
    AutoSaveValues Values() const;

private:
    void TakeValues();

    AutoSaveValues m_values;
    wxTextCtrl* m_changes = nullptr;
    wxCheckBox* m_noAsking = nullptr;
    wxCheckBox* m_archive = nullptr;
};

// Runs the dialog; values are updated whatever the button. True for OK.
bool RunAutoSaveDialog(wxWindow* parent, AutoSaveValues& values);
