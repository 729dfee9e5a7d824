/*
 * Works out a run's time from two hand times and a correction factor, and holds the number helpers
 * that the factor dialog shares. Typed text goes from the fields into m_model, Recompute derives
 * the average and the result, and ShowValues writes them back. This happens after a field loses
 * the focus, on Enter and on OK. The factor can be typed or fetched from a second dialog, which
 * the constructor lets a caller replace.
 */
#include "scoring/ui/Manual.h"

#include "meet/Quorvia.h"
#include "platform/Operator.h"
#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"
#include "scoring/ui/FactDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

wxString Text(int control) { return ToWx(UiText(CManual::IDD, control)); }

enum { TextHand1 = 9001, TextHand2 = 9002, TextEquals = 9003, TextAverage = 9004, TextFactor = 9005,
       TextResult = 9006, TextNote = 9007 };

} // namespace

// Reads the whole text as one plain decimal number, or gives nothing. Only outer spaces are
// dropped: " +1.5 " gives 1.5, while "1:20" stops at the colon and is refused, as are an empty
// text and one of spaces alone.
std::optional<double> ReadDialogNumber(const std::string& text)
{
    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars accepts a minus but no plus, so the plus is stepped over first.
    if (*begin == '+')
        ++begin;
    double value = 0;
    // The fixed format takes no exponent, and from_chars ignores the locale, so the decimal sign
    // is a point in French too.
    auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

std::string DialogNumberText(double value)
{
    // Times and factors are hundredths at most: the last bits of a
    // difference (30.45 - 30.2) are noise, not digits to show.
    double shown = std::round(value * 1e9) / 1e9;
    // Negative zero compares equal to 0, so this assignment drops its sign.
    if (shown == 0)
        shown = 0;      // no "-0"
    // %g leaves out trailing zeros, so 0.25 is shown as "0.25" and not padded to nine decimals.
    return FormatC("%.15g", shown);
}

// Widens the field to hold a sign and nine decimals, and never narrows it. Call it before the
// sizer is fitted, or the dialog is laid out for the old width.
void FitFactorText(wxTextCtrl& field)
{
    // Two characters more: before the field shows, the toolkit counts less
    // of the frame around its text than it draws.
    const int needed = field.GetSizeFromTextSize(field.GetTextExtent("-0.000000000")).x + 2 * field.GetCharWidth();
    field.SetMinSize(wxSize(std::max(needed, field.GetMinSize().x), -1));
}

void RefuseNumber(wxTextCtrl* field)
{
    AskText(UiLanguage == 1 ? "Veuillez entrer un nombre." : "Please enter a number.", Buttons::Ok,
            PromptIcon::Warning);
    // Done after the message has closed, since the message takes the focus. With the text
    // selected, the next key typed replaces the bad entry.
    field->SetFocus();
    field->SelectAll();
}

CManual::CManual(wxWindow* parent, FactorDialog factorDialog)
    : wxDialog(parent, IDD, Text(0)), m_factorDialog(std::move(factorDialog))
{
    // An empty function means the real factor dialog; a caller that passes its own gets no
    // CFactDlg at all.
    if (!m_factorDialog)
        m_factorDialog = [](wxWindow* owner) -> std::optional<double> {
            CFactDlg dialog(owner);
            if (dialog.ShowModal() != wxID_OK)
                return std::nullopt;
            return dialog.Factor();
        };

    const wxSize field = ConvertDialogToPixels(wxSize(50, -1));
    wxTextValidator numbers(wxFILTER_INCLUDE_CHAR_LIST);
    numbers.SetCharIncludes("0123456789.-+ ");
    // Hand times may hold a colon but no sign, the factor a sign but no colon. The times go to the
    // model as text and do not pass through ReadDialogNumber.
    wxTextValidator times(wxFILTER_INCLUDE_CHAR_LIST);
    times.SetCharIncludes("0123456789.: ");

    m_hand1 = new wxTextCtrl(this, IDC_HAND1, wxString(), wxDefaultPosition, field, 0, times);
    m_hand2 = new wxTextCtrl(this, IDC_HAND2, wxString(), wxDefaultPosition, field, 0, times);
    m_average = new wxTextCtrl(this, IDC_AVERAGE, wxString(), wxDefaultPosition, field, wxTE_READONLY);
    m_factor = new wxTextCtrl(this, IDC_FACTOR, wxString(), wxDefaultPosition, field, 0, numbers);
    m_result = new wxTextCtrl(this, IDC_RESULT, wxString(), wxDefaultPosition, field, wxTE_READONLY);
    auto* recalc = new wxButton(this, IDC_RECALC, Text(IDC_RECALC));
    // A factor worked out from the runs has up to nine decimals; the
    // fields of the column keep one width.
    FitFactorText(*m_factor);
    for (wxTextCtrl* f : {m_hand1, m_hand2, m_average, m_result})
        f->SetMinSize(m_factor->GetMinSize());

    auto* grid = new wxFlexGridSizer(3, wxSize(8, 6));
    auto label = [this](int id) { return new wxStaticText(this, wxID_ANY, Text(id)); };
    grid->Add(label(TextHand1), wxSizerFlags().CentreVertical());
    grid->Add(m_hand1);
    grid->AddSpacer(0);
    grid->Add(label(TextHand2), wxSizerFlags().CentreVertical());
    grid->Add(m_hand2);
    grid->AddSpacer(0);
    // Two texts share the first grid cell here, which keeps the row at three cells like the
    // others.
    auto* averageLabel = new wxBoxSizer(wxHORIZONTAL);
    averageLabel->Add(label(TextEquals), wxSizerFlags().Border(wxRIGHT, 16));
    averageLabel->Add(label(TextAverage));
    grid->Add(averageLabel, wxSizerFlags().CentreVertical());
    grid->Add(m_average);
    grid->AddSpacer(0);
    grid->Add(label(TextFactor), wxSizerFlags().CentreVertical());
    grid->Add(m_factor, wxSizerFlags().CentreVertical());
    grid->Add(recalc);
    grid->Add(label(TextResult), wxSizerFlags().CentreVertical());
    grid->Add(m_result);
    grid->AddSpacer(0);

    auto* ok = new wxButton(this, wxID_OK, Text(1));
    auto* cancel = new wxButton(this, wxID_CANCEL, Text(2));
    // Enter goes to the next field instead of closing the dialog.
    auto* next = new wxButton(this, IDC_NEXT, Text(IDC_NEXT));
    next->Hide();
    next->SetDefault();
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(cancel);
    buttons->Add(next);

    auto* note = label(TextNote);
    note->Wrap(ConvertDialogToPixels(wxSize(170, -1)).x);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, wxSizerFlags().Border(wxALL, 12));
    top->Add(buttons, wxSizerFlags().Right().Border(wxLEFT | wxRIGHT, 12));
    top->Add(note, wxSizerFlags().Border(wxALL, 12));
    SetSizerAndFit(top);
    CentreOnParent();

    // The first hand time is filled in here only; ShowValues leaves that field alone.
    m_hand1->ChangeValue(ToWx(m_model.Hand1Text));
    ShowValues();
    m_hand1->SetFocus();

    for (wxTextCtrl* edit : {m_hand1, m_hand2, m_factor})
        edit->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
            e.Skip();
            // Not when Cancel takes the focus: leaving is always allowed.
            wxWindow* to = e.GetWindow();
            if (to && to->GetId() == wxID_CANCEL)
                return;
            // Runs once the focus has settled, because ComputeManualTime may open a message and
            // set the focus.
            CallAfter([this] { ComputeManualTime(); });
        });
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // A refused factor keeps the focus where RefuseNumber put it instead of moving on.
        if (ComputeManualTime())
            NavigateIn();
    });
    recalc->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRecalcFactor(); });
}

bool CManual::ComputeManualTime()
{
    // The factor is read before the model is touched, so a refusal leaves the model and the shown
    // results as they were.
    std::optional<double> factor = ReadDialogNumber(FromWx(m_factor->GetValue()));
    if (!factor) {
        RefuseNumber(m_factor);
        return false;
    }
    m_model.Hand1Text = FromWx(m_hand1->GetValue());
    m_model.Hand2Text = FromWx(m_hand2->GetValue());
    m_model.Factor = *factor;
    // Must follow the three assignments, as the average and the result come from them.
    m_model.Recompute();
    ShowValues();
    return true;
}

// Copies the model to the fields with ChangeValue, which sends no text event. The second hand time
// is written back as well, so the model must already hold what was typed there or the entry is
// lost.
void CManual::ShowValues()
{
    m_hand2->ChangeValue(ToWx(m_model.Hand2Text));
    m_average->ChangeValue(ToWx(DialogNumberText(m_model.Time().Average)));
    m_factor->ChangeValue(ToWx(DialogNumberText(m_model.Factor)));
    m_result->ChangeValue(ToWx(DialogNumberText(m_model.Time().Result)));
}

void CManual::OnRecalcFactor()
{
    std::optional<double> factor = m_factorDialog(this);
    if (!factor)
        return;
    // Takes over the typed times first, or ShowValues would put an older second time back in its
    // field. The typed factor is not read, as the new one replaces it.
    m_model.Hand1Text = FromWx(m_hand1->GetValue());
    m_model.Hand2Text = FromWx(m_hand2->GetValue());
    // A factor of 0 (no row counted) leaves the current one.
    if (m_model.TakeFactor(*factor))
        ShowValues();
}

bool CManual::Validate()
{
    // Enter and leaving a field are not the only ways to finish, so the values are computed once
    // more before OK may close the dialog.
    return wxDialog::Validate() && ComputeManualTime();
}

// Nothing is left to transfer: Validate has already stored the fields in m_model.
bool CManual::TransferDataFromWindow() { return true; }
