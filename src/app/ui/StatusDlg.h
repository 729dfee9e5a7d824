#pragma once
// The "Status" dialog (157): the status grid of the open meet in a list,
// with the meet's three-letter code.

#include <wx/dialog.h>

class CMyListCtrl;
class wxStaticText;

class CStatusDlg final : public wxDialog {
public:
    enum { IDD = 157, IDC_LIST = 1400, IDC_MEET_CODE = 1987 };

    explicit CStatusDlg(wxWindow* parent);

    CMyListCtrl& List() { return *m_list; }
    wxString MeetCodeText() const;

private:
    CMyListCtrl* m_list = nullptr;
    wxStaticText* m_code = nullptr;
};

// The document's Status opener runs this dialog from now on.
void InstallStatusDialog();
