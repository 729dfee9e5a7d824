/*
 * Shows the status grid of the open meet as it stood when the dialog was built. The constructor
 * builds the grid once, copies it into a list and sizes the window around it, so a later change to
 * the meet appears only when the dialog is opened again. The document reaches it through the
 * runner that InstallStatusDialog registers; until then RunDocumentDialog answers that the
 * function is not available.
 */
#include "app/ui/StatusDlg.h"

#include "app/StatusModel.h"
#include "document/Document.h"
#include "meet/Quorvia.h"
#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "platform/ui/WxPrompter.h"
#include "resources/UiTexts.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

wxString Text(int control) { return ToWx(UiText(CStatusDlg::IDD, control)); }

} // namespace

CStatusDlg::CStatusDlg(wxWindow* parent)
    : wxDialog(parent, IDD, Text(0), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    const StatusGrid grid = BuildStatusGrid();
    m_list = new CMyListCtrl(this, IDC_LIST, wxDefaultPosition, wxDefaultSize,
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    const int lang = UiLanguage == 1 ? 1 : 0;
    for (int c = 0; c < kStatusColumns; ++c)
        m_list->InsertColumn(c, ToWx(StatusColumnHeaders[lang][c]),
                             StatusColumnRight[c] ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT,
                             FromDIP(StatusColumnWidths[c]));
    for (std::size_t r = 0; r < grid.Rows.size(); ++r) {
        const long item = m_list->InsertItem(long(r), ToWx(grid.Rows[r][0]));
        for (int c = 1; c < kStatusColumns; ++c)
            m_list->SetItem(item, c, ToWx(grid.Rows[r][size_t(c)]));
    }
    // Autosizing replaces the initial widths but fits the cells only, so a column narrower than
    // its heading plus 15 DIPs is widened to that. The sum becomes the list's minimum width.
    int width = 0;
    for (int c = 0; c < kStatusColumns; ++c) {
        m_list->SetColumnWidth(c, wxLIST_AUTOSIZE);
        const int header = m_list->GetTextExtent(ToWx(StatusColumnHeaders[lang][c])).x + FromDIP(15);
        if (m_list->GetColumnWidth(c) < header)
            m_list->SetColumnWidth(c, header);
        width += m_list->GetColumnWidth(c);
    }
    // Tall enough for every row, the total rows at the end included, as far
    // as the screen allows: a meet of several events used to leave its
    // totals out of view in a window that did not grow.
    int height = FromDIP(260);
    wxRect last;
    const int rows = m_list->GetItemCount();
    // The rectangle's bottom is inclusive, hence the + 1: at 100% scaling a bottom of 399 and a
    // 17-pixel scroll bar ask for 423.
    if (rows > 0 && m_list->GetItemRect(rows - 1, last))
        height = std::max(height, last.GetBottom() + 1 + wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this) + FromDIP(6));
    // A window found on no display falls back to display 0.
    const int display = wxDisplay::GetFromWindow(parent ? parent : this);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    // The floor of 200 wins on a small screen: at 100% scaling an area 1040 high caps the list at
    // 900, one 300 high at 200, not 160.
    height = std::min(height, std::max(FromDIP(200), area.height - FromDIP(140)));
    m_list->SetMinSize(wxSize(width + FromDIP(24), height));

    m_code = new wxStaticText(this, IDC_MEET_CODE, LabelOf(grid.MeetCode));
    auto* close = new wxButton(this, wxID_OK, Text(1));
    close->SetDefault();
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(m_code, wxSizerFlags().CentreVertical());
    bottom->AddStretchSpacer();
    bottom->Add(close);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, 8));
    top->Add(bottom, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    SetSizerAndFit(top);
    CentreOnParent();
    SetEscapeId(wxID_OK);
}

// GetLabelText drops mnemonic marks, so the code reads back as displayed.
wxString CStatusDlg::MeetCodeText() const { return m_code->GetLabelText(); }

void InstallStatusDialog()
{
    // The page is ignored, and true makes RunDocumentDialog return Ok however the dialog was
    // closed.
    RegisterDocumentDialog(DocDialog::Status, [](int) {
        CStatusDlg dialog(ActiveParent());
        dialog.ShowModal();
        return true;
    });
}
