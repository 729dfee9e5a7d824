/*
 * Builds a grid of checkboxes from the rows FisPickRows returns and turns the ticks back into a
 * FisPickChoice. The constructor creates the controls and keeps pointers to them in three arrays
 * that share one row index, so row e of every array belongs to event e. Choice reads those
 * pointers, and Pick runs the dialog modally and hands the choice on only after OK.
 */
#include "exchange/ui/XmlPickDlg.h"

#include "exchange/ResultsExport.h"
#include "meet/Quorvia.h"
#include "platform/ui/TextWx.h"
#include "platform/ui/WholeLayout.h"
#include "resources/UiTexts.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// The three id tables are parallel: entry e of each belongs to the same row, so they must keep the
// same order and length.
const int CXmlPickDlg::LabelIds[15] = {2124, 2125, 2126, 2127, 2128, 2129, 2130, 2131,
                                       2132, 2135, 2154, 2155, 2156, 2157, 2158};
const int CXmlPickDlg::MaleIds[15] = {2106, 2107, 2108, 2109, 2110, 2111, 2112, 2113,
                                      2114, 2133, 2136, 2137, 2138, 2139, 2140};
const int CXmlPickDlg::FemaleIds[15] = {2115, 2116, 2117, 2118, 2119, 2120, 2121, 2122,
                                        2123, 2134, 2145, 2146, 2147, 2148, 2149};

namespace {

wxString Text(int control) { return ToWx(UiText(CXmlPickDlg::IDD, control)); }

enum { TextEvents = 9001, TextFemale = 9002, TextMale = 9003 };
constexpr int kLeftRows = 10;

} // namespace

CXmlPickDlg::CXmlPickDlg(wxWindow* parent) : wxDialog(parent, IDD, Text(0))
{
    const std::vector<FisPickRow> rows = FisPickRows();
    // In the narrow form the controls of rows 10 to 14 are not created and their pointers stay
    // null, which Choice has to allow for.
    m_wide = !FisPickerIsNarrow(int(rows.size()));

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, Text(TextEvents)), wxSizerFlags().Border(wxALL, 8));
    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    for (int column = 0; column < (m_wide ? 2 : 1); ++column) {
        auto* grid = new wxFlexGridSizer(3, wxSize(10, 4));
        grid->Add(new wxStaticText(this, wxID_ANY, Text(TextFemale)));
        grid->Add(new wxStaticText(this, wxID_ANY, Text(TextMale)));
        // Fills the third cell of the heading row; without it the first checkbox would slide into
        // the label column.
        grid->AddSpacer(1);
        const int first = column * kLeftRows;
        // The left column takes rows 0 to 9, the right one rows 10 to 14.
        const int last = column == 0 ? kLeftRows : 15;
        for (int e = first; e < last; ++e) {
            auto* female = new wxCheckBox(this, FemaleIds[e], wxString());
            auto* male = new wxCheckBox(this, MaleIds[e], wxString());
            auto* label = new wxStaticText(this, LabelIds[e], wxString());
            m_female[size_t(e)] = female;
            m_male[size_t(e)] = male;
            m_labels[size_t(e)] = label;
            // Rows without an event still get controls, but hidden ones: with 4 events, rows 4 to
            // 9 exist unseen. They are hidden before the sizer is fitted, so they take no room in
            // the dialog.
            const bool used = size_t(e) < rows.size();
            if (used) {
                label->SetLabel(LabelOf(rows[size_t(e)].Title));
                female->SetValue(rows[size_t(e)].Female);
                male->SetValue(rows[size_t(e)].Male);
            }
            grid->Add(female, wxSizerFlags().Center());
            grid->Add(male, wxSizerFlags().Center());
            grid->Add(label, wxSizerFlags().CenterVertical());
            female->Show(used);
            male->Show(used);
            label->Show(used);
        }
        columns->Add(grid, wxSizerFlags().Border(wxLEFT | wxRIGHT, 12));
    }
    top->Add(columns);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, Text(1));
    ok->SetDefault();
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(new wxButton(this, wxID_CANCEL, Text(2)));
    top->Add(buttons, wxSizerFlags().Border(wxALL, 10));
    SetSizerAndFit(top);
    // One event's row is narrower than the title.
    KeepTitleWhole(*this);
    CentreOnParent();
    ok->SetFocus();
}

FisPickChoice CXmlPickDlg::Choice() const
{
    FisPickChoice choice;
    // A box that was not created counts as not ticked. Entries from EventCount on keep the
    // defaults of FisPickChoice.
    for (int e = 0; e < EventCount && e < 15; ++e) {
        choice.IncludeFemale[size_t(e)] = m_female[size_t(e)] && m_female[size_t(e)]->GetValue();
        choice.IncludeMale[size_t(e)] = m_male[size_t(e)] && m_male[size_t(e)]->GetValue();
    }
    return choice;
}

bool CWxFisEventPicker::Pick(FisPickChoice& choice)
{
    CXmlPickDlg dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    // On cancel the caller's choice is left untouched.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    choice = dialog.Choice();
    return true;
}
