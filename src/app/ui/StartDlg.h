#pragma once
// "Starting Menu": how the operator begins a run of the program: reopen a
// meet from the list (the command line's meet, then the recent meets), open
// another, start a new one, or read the help. The values live in
// CStartMenuModel; start-up reads the choice afterwards.

#include "app/StartMenuModel.h"

#include <wx/dialog.h>

#include <functional>

class wxButton;
class wxComboBox;

class CStartDlg final : public wxDialog {
public:
    enum {
        IDD = 124,
        IDC_NEW = 1331,
        IDC_OPEN = 1332,
        IDC_LAST = 1333,
        IDC_HELP = 1334,
        IDC_LIST = 1549,
    };

    // help: what "&Help!" does (the program's help file by default); the
    // dialog stays open.
    CStartDlg(wxWindow* parent, CStartMenuModel& model, std::function<void()> help = {});

    CStartMenuModel& Model() { return m_model; }

private:
    void Pick();
    void Choose(void (CStartMenuModel::*choose)());
    void Finish(int result);

    CStartMenuModel& m_model;
    std::function<void()> m_help;
    wxComboBox* m_list = nullptr;
    wxButton* m_last = nullptr;
};
