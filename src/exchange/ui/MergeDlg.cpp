/*
 * Asks, for the events of an incoming meet file, which place in the open meet each belongs to. The
 * constructor makes one row for each event with the choices MergeRowOptions offers; OK gathers the
 * chosen positions and hands them to ApplyMergeRows. CWxMergeMapper opens the dialog on request
 * and reports whether it ended with OK.
 */
#include "exchange/ui/MergeDlg.h"

#include "exchange/MergeMap.h"
#include "meet/Quorvia.h"
#include "platform/ProgramSettings.h"
#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// Both tables are indexed by row, so the label and the list of a row must stay at the same
// position in each.
const int CMergeDlg::LabelIds[15] = {1496, 1497, 1503, 1505, 1507, 1509, 1511, 1514,
                                     1515, 1518, 1500, 1502, 1520, 1522, 1524};
const int CMergeDlg::ListIds[15] = {1498, 1499, 1504, 1506, 1508, 1512, 1513, 1516,
                                    1517, 1519, 1501, 1510, 1521, 1523, 1525};

namespace {

wxString Text(int control) { return ToWx(UiText(CMergeDlg::IDD, control)); }

enum { TextIncoming = 9001, TextWhere = 9002 };
constexpr int kLeftRows = 10;

} // namespace

CMergeDlg::CMergeDlg(wxWindow* parent, const std::string& docTitle) : wxDialog(parent, IDD, Text(0))
{
    const int incoming = IncomingEventCount();
    m_wide = !MergeDialogIsNarrow(incoming);
    // Cleared as the dialog opens, so no mapping from an earlier merge is left behind; the choices
    // are applied only on OK.
    MergeEventMap.fill(-1);

    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    const int fromIds[2] = {IDC_FROM, IDC_FROM2};
    const int toIds[2] = {IDC_TO, IDC_TO2};
    for (int column = 0; column < (m_wide ? 2 : 1); ++column) {
        auto* grid = new wxFlexGridSizer(2, wxSize(10, 4));
        grid->Add(new wxStaticText(this, wxID_ANY, Text(TextIncoming)));
        grid->Add(new wxStaticText(this, wxID_ANY, Text(TextWhere)));
        grid->Add(new wxStaticText(this, fromIds[column], LabelOf(LastImportedMeet + ".qvm:")));
        grid->Add(new wxStaticText(this, toIds[column], LabelOf(docTitle + ":")));
        const int first = column * kLeftRows;
        // The first column takes rows 0 to 9, the second rows 10 to 14. With 12 incoming events in
        // the wide form, rows 12 to 14 are created but hidden below.
        const int last = column == 0 ? kLeftRows : 15;
        for (int row = first; row < last; ++row) {
            auto* label = new wxStaticText(this, LabelIds[row], LabelOf(FileEventNames[size_t(row)]));
            auto* list = new wxChoice(this, ListIds[row]);
            for (const MergeOption& option : MergeRowOptions(row))
                list->Append(ToWx(option.Text));
            if (list->GetCount() > 0)
                list->SetSelection(0);
            const bool used = row < incoming;
            label->Show(used);
            list->Show(used);
            m_lists[size_t(row)] = list;
            grid->Add(label, wxSizerFlags().CenterVertical());
            grid->Add(list, wxSizerFlags().Expand());
        }
        columns->Add(grid, wxSizerFlags().Border(wxLEFT | wxRIGHT, 10));
    }
    top->Add(columns, wxSizerFlags().Border(wxTOP, 10));
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, Text(1));
    ok->SetDefault();
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(new wxButton(this, wxID_CANCEL, Text(2)));
    top->Add(buttons, wxSizerFlags().Border(wxALL, 10));
    SetSizerAndFit(top);
    CentreOnParent();
    if (incoming > 0)
        m_lists[0]->SetFocus();
    else
        ok->SetFocus();
}

bool CMergeDlg::TransferDataFromWindow()
{
    std::array<int, 15> chosen;
    chosen.fill(0);
    // In the narrow form rows 10 to 14 have no list and keep the 0 filled in above. A list without
    // options yields -1.
    for (size_t row = 0; row < m_lists.size(); ++row)
        if (m_lists[row])
            chosen[row] = m_lists[row]->GetSelection();
    ApplyMergeRows(chosen);
    return true;
}

bool CWxMergeMapper::MapMergeEvents()
{
    CMergeDlg dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, m_docTitle ? m_docTitle() : std::string());
    // By the time ShowModal returns wxID_OK, TransferDataFromWindow has already applied the rows.
    return dialog.ShowModal() == wxID_OK;
}
