/*
 * Lets the operator type up to six runs, each with two hand times and an automatic one, and shows
 * the differences and the factor worked out from them. The edits are the only input:
 * RecalcHandFactor reads them all again each time, passes them to the model function of the same
 * name and keeps the answer in m_result. It runs after an edit loses the focus and once more from
 * Validate, so a caller should read the factor only after the dialog has closed with OK.
 */
#include "scoring/ui/FactDlg.h"

#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"
#include "scoring/ui/Manual.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

namespace {

wxString Text(int control) { return ToWx(UiText(CFactDlg::IDD, control)); }

// Keys of label texts, not control ids: the labels themselves are created with wxID_ANY.
enum { TextHand1 = 9001, TextHand2 = 9002, TextAuto = 9003, TextDiff = 9004, TextEquals = 9005 };

} // namespace

CFactDlg::CFactDlg(wxWindow* parent) : wxDialog(parent, IDD, Text(0))
{
    const wxSize field = ConvertDialogToPixels(wxSize(36, -1));
    // This filters characters, not form: "1-2" passes it and is refused later by ReadDialogNumber.
    wxTextValidator numbers(wxFILTER_INCLUDE_CHAR_LIST);
    numbers.SetCharIncludes("0123456789.-+ ");

    auto* grid = new wxFlexGridSizer(5, wxSize(8, 4));
    // Fills the corner above the row numbers; without it each heading would slide one column to
    // the left.
    grid->AddSpacer(0);
    for (int id : {TextHand1, TextHand2, TextAuto, TextDiff})
        grid->Add(new wxStaticText(this, wxID_ANY, Text(id)), wxSizerFlags().Centre());
    for (int row = 0; row < kFactorRows; ++row) {
        grid->Add(new wxStaticText(this, wxID_ANY, wxString::Format("%d", row + 1)), wxSizerFlags().CentreVertical());
        // Ids run on by row from each first id, so the ranges in the header must stay kFactorRows
        // apart.
        auto edit = [&](int id) {
            auto* e = new wxTextCtrl(this, id, "0", wxDefaultPosition, field, 0, numbers);
            grid->Add(e);
            return e;
        };
        m_hand1[row] = edit(IDC_HAND1_FIRST + row);
        m_hand2[row] = edit(IDC_HAND2_FIRST + row);
        m_auto[row] = edit(IDC_AUTO_FIRST + row);
        m_diff[row] = new wxTextCtrl(this, IDC_DIFF_FIRST + row, "0", wxDefaultPosition, field, wxTE_READONLY);
        grid->Add(m_diff[row]);
    }
    // The factor under the differences it averages, wider than they are:
    // an average of a few rows runs to nine decimals, which a field of the
    // differences' width cut off.
    auto* factorRow = new wxBoxSizer(wxHORIZONTAL);
    factorRow->Add(new wxStaticText(this, wxID_ANY, Text(TextEquals)), wxSizerFlags().CentreVertical().Border(wxRIGHT, 8));
    m_factor = new wxTextCtrl(this, IDC_FACTOR, "0", wxDefaultPosition, field, wxTE_READONLY);
    FitFactorText(*m_factor);
    factorRow->Add(m_factor);

    auto* ok = new wxButton(this, wxID_OK, Text(1));
    auto* cancel = new wxButton(this, wxID_CANCEL, Text(2));
    auto* recalc = new wxButton(this, IDC_RECALC, Text(IDC_RECALC));
    recalc->Hide();
    ok->SetDefault();
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(cancel);
    buttons->Add(recalc);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 12));
    top->Add(factorRow, wxSizerFlags().Right().Border(wxALL, 12));
    top->Add(buttons, wxSizerFlags().Right().Border(wxLEFT | wxRIGHT | wxBOTTOM, 12));
    SetSizerAndFit(top);
    CentreOnParent();
    m_hand1[0]->SetFocus();

    for (int row = 0; row < kFactorRows; ++row)
        for (wxTextCtrl* edit : {m_hand1[row], m_hand2[row], m_auto[row]})
            edit->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
                // Skipped so that the control still does its own focus handling.
                e.Skip();
                wxWindow* to = e.GetWindow();
                if (to && to->GetId() == wxID_CANCEL)
                    return;
                // Put off until the focus change is over, because a refusal opens a message and
                // moves the focus itself.
                CallAfter([this] { RecalcHandFactor(); });
            });
    recalc->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RecalcHandFactor(); });
}

bool CFactDlg::RecalcHandFactor()
{
    std::array<HandFactorRow, kFactorRows> rows{};
    for (int row = 0; row < kFactorRows; ++row) {
        struct { wxTextCtrl* edit; double* value; } fields[] = {
            {m_hand1[row], &rows[row].Hand1}, {m_hand2[row], &rows[row].Hand2}, {m_auto[row], &rows[row].Auto}};
        for (auto& f : fields) {
            std::optional<double> v = ReadDialogNumber(FromWx(f.edit->GetValue()));
            if (!v) {
                RefuseNumber(f.edit);
                // Stops at the first bad field, with m_result and the shown differences still
                // those of the last good calculation. An emptied field is refused too; an unused
                // one has to hold a number such as its initial 0.
                return false;
            }
            *f.value = *v;
        }
    }
    // The leading :: is needed, as the member of the same name hides the model's function here.
    m_result = ::RecalcHandFactor(rows);
    for (int row = 0; row < kFactorRows; ++row)
        m_diff[row]->ChangeValue(ToWx(DialogNumberText(m_result.Diffs[row])));
    m_factor->ChangeValue(ToWx(DialogNumberText(m_result.Factor)));
    return true;
}

// Calculating again here covers an edit that still has the focus when OK is triggered; false keeps
// the dialog open.
bool CFactDlg::Validate() { return wxDialog::Validate() && RecalcHandFactor(); }
