/*
 * Shows and edits the print layout of the dual ladder: pages per sex, running order, start value,
 * font scaling and a table with page and font size for each row. The values live in a
 * CDualLayoutModel, and the window is a view of it. Handlers that change the model first store the
 * typed fields with TakeRows, then change it, then redraw everything with TransferDataToWindow. OK
 * checks the model, and RunDualPrintDialog applies it only after that.
 */
#include "reports/ui/DualPrintDlg.h"

#include "platform/Operator.h"
#include "platform/ui/OverParent.h"
#include "platform/ui/TextWx.h"
#include "resources/Strings.h"
#include "resources/UiTexts.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <clocale>
#include <cstdlib>

// The position is the page choice passed to ChoosePages, in the order of the captions in the
// constructor. The numbers are not one run, so look them up here and don't calculate them.
const int CDualPrintDlg::FemaleRadioIds[4] = {1712, 1713, 1714, 1715};
const int CDualPrintDlg::MaleRadioIds[4] = {1709, 1710, 1711, 1716};
// Position r in this and the next two arrays belongs to the same table row.
const int CDualPrintDlg::DescriptionIds[kDualEntries] = {1699, 1668, 1669, 1670, 1671, 1672,
                                                         1673, 1674, 1675, 1676, 1677};
const int CDualPrintDlg::PageIds[kDualEntries] = {1700, 1678, 1679, 1680, 1681, 1682,
                                                  1683, 1684, 1685, 1686, 1687};
const int CDualPrintDlg::FontIds[kDualEntries] = {1701, 1688, 1689, 1690, 1691, 1692,
                                                  1693, 1694, 1695, 1696, 1697};

namespace {

wxString Text(int control) { return ToWx(UiText(CDualPrintDlg::IDD, control)); }

// Static texts without a control number of their own.
enum { TextFemale = 9001, TextMale, TextOnePage, TextThreePages, TextFivePages, TextFiveLarge,
       TextRunorder, TextPages, TextDescription, TextPage, TextFont };

wxString Number(double v)
{
    // Sizes read the same on a French desktop.
    return ToWx(FormatC("%g", v));
}

// Accepts a decimal comma, so "10,5" reads as 10.5. Text after the number is ignored, and text
// without a number gives 0.
double ReadNumber(const wxString& s)
{
    std::string t = FromWx(s);
    for (auto& c : t)
        if (c == ',')
            c = '.';
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    return end == t.c_str() ? 0.0 : v;
}

// Stricter than ReadNumber: blanks at the ends are dropped, but "12a" is no number and gives 0.
// The text is taken by value because Trim changes it.
int ReadInt(wxString s)
{
    long v = 0;
    return s.Trim().Trim(false).ToLong(&v) ? static_cast<int>(v) : 0;
}

} // namespace

CDualPrintDlg::CDualPrintDlg(wxWindow* parent, CDualLayoutModel& model)
    : wxDialog(parent, IDD, Text(0)), m_model(model)
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);

    const int captions[4] = {TextOnePage, TextThreePages, TextFivePages, TextFiveLarge};
    for (int sex = 0; sex < 2; ++sex) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, Text(sex == 0 ? TextFemale : TextMale));
        auto& radios = sex == 0 ? m_female : m_male;
        const int* ids = sex == 0 ? FemaleRadioIds : MaleRadioIds;
        for (int c = 0; c < 4; ++c) {
            // wxRB_GROUP on the first button starts a new group, so the choices for the two sexes
            // don't switch each other off.
            radios[size_t(c)] = new wxRadioButton(box->GetStaticBox(), ids[c], Text(captions[c]),
                                                 wxDefaultPosition, wxDefaultSize, c == 0 ? wxRB_GROUP : 0);
            box->Add(radios[size_t(c)], wxSizerFlags().Border(wxALL, 2));
            radios[size_t(c)]->Bind(wxEVT_RADIOBUTTON, [this, sex, c](wxCommandEvent&) {
                // The redraw below overwrites every visible field from the model, so anything
                // typed but not yet stored would be lost without this.
                TakeRows();
                m_model.ChoosePages(sex, c);
                TransferDataToWindow();
            });
            // Buttons of a sex that is not shown are still created, because TransferDataToWindow
            // sets one for both sexes.
            radios[size_t(c)]->Show(m_model.SexShown(sex));
        }
        box->GetStaticBox()->Show(m_model.SexShown(sex));
        left->Add(box, wxSizerFlags().Expand().Border(wxALL, 5));
    }

    auto* order = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextRunorder));
    m_femaleFirst = new wxRadioButton(order->GetStaticBox(), IDC_FEMALE_FIRST, Text(IDC_FEMALE_FIRST),
                                      wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_maleFirst = new wxRadioButton(order->GetStaticBox(), IDC_MALE_FIRST, Text(IDC_MALE_FIRST));
    order->Add(m_femaleFirst, wxSizerFlags().Border(wxALL, 2));
    order->Add(m_maleFirst, wxSizerFlags().Border(wxALL, 2));
    for (auto* r : {m_femaleFirst, m_maleFirst})
        r->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
            TakeRows();
            m_model.ChooseOrder(m_maleFirst->GetValue() ? 1 : 0);
            TransferDataToWindow();
        });
    m_startText = new wxStaticText(order->GetStaticBox(), IDC_START_TEXT, ToWx(LoadResString(177)));
    m_start = new wxTextCtrl(order->GetStaticBox(), IDC_START, wxString(), wxDefaultPosition,
                             wxSize(ConvertDialogToPixels(wxSize(24, -1)).x, -1));
    auto* startRow = new wxBoxSizer(wxHORIZONTAL);
    startRow->Add(m_startText, wxSizerFlags().CentreVertical().Border(wxRIGHT, 4));
    startRow->Add(m_start);
    order->Add(startRow, wxSizerFlags().Border(wxALL, 2));
    left->Add(order, wxSizerFlags().Expand().Border(wxALL, 5));

    m_scaling = new wxCheckBox(this, IDC_SCALING, Text(IDC_SCALING));
    m_scaling->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        TakeRows();
        m_model.SetFontScaling(m_scaling->GetValue());
        TransferDataToWindow();
    });
    left->Add(m_scaling, wxSizerFlags().Border(wxALL, 5));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, Text(1));
    auto* cancel = new wxButton(this, wxID_CANCEL, Text(2));
    auto* reset = new wxButton(this, IDC_RESET, Text(IDC_RESET));
    reset->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (AskId(175, Buttons::YesNo, PromptIcon::Question) != Answer::Yes)
            return;
        TakeRows();
        m_model.Reset();
        TransferDataToWindow();
    });
    m_layout = new wxButton(this, IDC_LAYOUT, ToWx(LoadResString(181)));
    m_layout->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowLayout(!LayoutShown()); });
    // Enter walks to the next field instead of closing the dialog.
    auto* next = new wxButton(this, IDC_NEXT, "Next");
    next->Hide();
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (wxWindow* focus = FindFocus())
            focus->Navigate();
    });
    SetDefaultItem(next);
    // The toolkit never presses a hidden default button: Enter outside the
    // buttons is taken here and walks on, as the hidden button would.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& key) {
        wxWindow* focus = FindFocus();
        if ((key.GetKeyCode() == WXK_RETURN || key.GetKeyCode() == WXK_NUMPAD_ENTER) && !key.HasAnyModifiers() &&
            !dynamic_cast<wxButton*>(focus)) {
            if (focus)
                focus->Navigate();
            // Leaving without Skip uses up the key; all others, and Enter on a button, go on to
            // normal handling below.
            return;
        }
        key.Skip();
    });
    buttons->Add(ok, wxSizerFlags().Border(wxALL, 3));
    buttons->Add(cancel, wxSizerFlags().Border(wxALL, 3));
    buttons->Add(reset, wxSizerFlags().Border(wxALL, 3));
    buttons->Add(m_layout, wxSizerFlags().Border(wxALL, 3));
    left->Add(buttons, wxSizerFlags().Border(wxALL, 5));
    top->Add(left);

    // The whole table sits on one panel, so ShowLayout can show or hide it in one step.
    m_pages = new wxPanel(this);
    auto* pagesBox = new wxStaticBoxSizer(wxVERTICAL, m_pages, Text(TextPages));
    auto* grid = new wxFlexGridSizer(3, wxSize(4, 2));
    grid->Add(new wxStaticText(pagesBox->GetStaticBox(), wxID_ANY, Text(TextDescription)));
    grid->Add(new wxStaticText(pagesBox->GetStaticBox(), wxID_ANY, Text(TextPage)));
    grid->Add(new wxStaticText(pagesBox->GetStaticBox(), wxID_ANY, Text(TextFont)));
    // Dialog units grow with the dialog's font, so the fields keep their proportions.
    const int narrow = ConvertDialogToPixels(wxSize(28, -1)).x;
    for (int r = 0; r < kDualEntries; ++r) {
        m_descriptions[size_t(r)] = new wxTextCtrl(pagesBox->GetStaticBox(), DescriptionIds[r], wxString(),
                                                   wxDefaultPosition,
                                                   wxSize(ConvertDialogToPixels(wxSize(150, -1)).x, -1),
                                                   wxTE_READONLY);
        m_pageEdits[size_t(r)] = new wxTextCtrl(pagesBox->GetStaticBox(), PageIds[r], wxString(),
                                                wxDefaultPosition, wxSize(narrow, -1), r == 0 ? wxTE_READONLY : 0);
        m_fonts[size_t(r)] = new wxTextCtrl(pagesBox->GetStaticBox(), FontIds[r], wxString(), wxDefaultPosition,
                                            wxSize(narrow, -1));
        // The description can't be edited, so Tab and Enter pass over it.
        m_descriptions[size_t(r)]->SetCanFocus(false);
        grid->Add(m_descriptions[size_t(r)]);
        grid->Add(m_pageEdits[size_t(r)]);
        grid->Add(m_fonts[size_t(r)]);
    }
    pagesBox->Add(grid, wxSizerFlags().Border(wxALL, 4));
    m_pages->SetSizer(pagesBox);
    top->Add(m_pages, wxSizerFlags().Border(wxALL, 5));
    SetSizer(top);
    // This needs the sizer, the panel and the layout button to exist already. It also sets the
    // dialog's size, so centring comes later.
    ShowLayout(SavedDualLayout.LayoutShown);
    TransferDataToWindow();
    CentreOnParent();
    KeepCentredOnParent(*this);
}

// Asks for the panel's own flag, which is right even before the dialog is on the screen.
bool CDualPrintDlg::LayoutShown() const
{
    return m_pages->IsShown();
}

// The state is kept in SavedDualLayout, so the next dialog opens the same way, even after Cancel.
void CDualPrintDlg::ShowLayout(bool shown)
{
    SavedDualLayout.LayoutShown = shown;
    m_pages->Show(shown);
    m_layout->SetLabel(ToWx(LoadResString(shown ? 180 : 181)));
    Layout();
    // The minimum size is worked out again from what is now visible, so the dialog can shrink when
    // the table is hidden.
    GetSizer()->SetSizeHints(this);
    Fit();
}

// Copies the typed fields into the model without checking them; unreadable ones arrive as 0.
// EntryCount is included in the loop because row 0 comes before the entries.
void CDualPrintDlg::TakeRows()
{
    m_model.SetStartValue(ReadInt(m_start->GetValue()));
    for (int r = 0; r <= m_model.EntryCount() && r < kDualEntries; ++r)
        m_model.SetRow(r, ReadInt(m_pageEdits[size_t(r)]->GetValue()), ReadNumber(m_fonts[size_t(r)]->GetValue()));
}

// Redraws all controls from the model. wxWidgets also calls this when the dialog opens.
// ChangeValue is used for the fields because, unlike SetValue, it sends no text event.
bool CDualPrintDlg::TransferDataToWindow()
{
    for (int sex = 0; sex < 2; ++sex) {
        auto& radios = sex == 0 ? m_female : m_male;
        // The choice is used directly as an index, so it must be 0 to 3.
        radios[size_t(m_model.PageChoice(sex))]->SetValue(true);
    }
    (m_model.MalesFirstChoice() ? m_maleFirst : m_femaleFirst)->SetValue(true);
    m_startText->SetLabel(ToWx(LoadResString(m_model.StartTextId())));
    m_start->ChangeValue(wxString::Format("%d", m_model.StartValue()));
    m_scaling->SetValue(m_model.FontScaling());
    const auto& rows = m_model.Rows();
    for (int r = 0; r < kDualEntries; ++r) {
        const bool shown = r < static_cast<int>(rows.size());
        m_descriptions[size_t(r)]->Show(shown);
        m_pageEdits[size_t(r)]->Show(shown);
        m_fonts[size_t(r)]->Show(shown);
        if (!shown)
            continue;
        m_descriptions[size_t(r)]->ChangeValue(ToWx(rows[size_t(r)].description));
        m_pageEdits[size_t(r)]->ChangeValue(wxString::Format("%d", rows[size_t(r)].page));
        m_fonts[size_t(r)]->ChangeValue(Number(rows[size_t(r)].fontSize));
    }
    // Rows may have appeared or gone and the start label may have a new length, so the controls
    // are placed again.
    Layout();
    return true;
}

// wxWidgets calls this on OK; returning false keeps the dialog open after the message, with the
// entries as typed.
bool CDualPrintDlg::TransferDataFromWindow()
{
    TakeRows();
    if (auto p = m_model.Problem()) {
        Prompter().Ask(*p);
        return false;
    }
    return true;
}

// Returns 0 on Cancel, otherwise what Apply returns. The handlers change the model while the
// dialog is open, so after Cancel it can still hold new choices that were not applied.
int RunDualPrintDialog(wxWindow* parent, CDualLayoutModel& model)
{
    CDualPrintDlg dlg(parent, model);
    if (dlg.ShowModal() != wxID_OK)
        return 0;
    return model.Apply();
}
