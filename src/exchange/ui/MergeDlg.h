#pragma once
// "Map Merge File": for every event of the meet file being merged, a list
// to leave it out, merge it into an event of the same kind, or add it as a
// new event. Opened by the meet-file reader through its merge mapper.

#include "document/MeetFile.h"

#include <wx/dialog.h>

#include <array>
#include <functional>
#include <string>

class wxChoice;
class wxStaticText;

class CMergeDlg final : public wxDialog {
public:
    enum { IDD = 172, IDC_FROM = 1554, IDC_FROM2 = 1556, IDC_TO = 1555, IDC_TO2 = 1557 };
    static const int LabelIds[15];
    static const int ListIds[15];

    // docTitle: the open meet's title, shown over the targets.
    CMergeDlg(wxWindow* parent, const std::string& docTitle);

    // The right-hand column (incoming events 11 to 15) is shown.
    bool Wide() const { return m_wide; }
    // OK: the rows applied into MergeEventMap, in row order.
    bool TransferDataFromWindow() override;

private:
    std::array<wxChoice*, 15> m_lists{};
    bool m_wide = false;
};

// The reader's merge mapping over this dialog.
class CWxMergeMapper final : public IMergeMapper {
public:
    explicit CWxMergeMapper(std::function<std::string()> docTitle) : m_docTitle(std::move(docTitle)) {}
    bool MapMergeEvents() override;
private:
    std::function<std::string()> m_docTitle;
};
