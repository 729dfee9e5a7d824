#pragma once
// The About box: the version, the computer's memory and the free space of
// the disk that holds the current folder.

#include <wx/dialog.h>

class CAboutDlg final : public wxDialog {
public:
    enum { IDD = 100, IDC_VERSION = 1095, IDC_MEMORY = 1557, IDC_DISK = 1558 };
    explicit CAboutDlg(wxWindow* parent);
};
