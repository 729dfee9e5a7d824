/*
 * Builds and drives the dialog where one sex's seeds are typed against a bib or a name and
 * collected in a list. The handlers for the fields, the rows and the entry button make the same
 * round: ReadControls copies the three fields into the model, one model call applies its rule, and
 * ShowValues writes the model back to the fields. The list is refilled at opening and after an
 * entry the model accepts. The constructor creates the controls first, because ShowValues and
 * FillList write straight into them once the model is open.
 */
#include "runorder/ui/DualOrd.h"

#include "meet/Quorvia.h"
#include "meet/SubNumbers.h"
#include "platform/Operator.h"
#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Control 0 is the dialog title, 1 and 2 are the captions of OK and Cancel; other numbers are
// control ids or the Text values below.
wxString Text(int control) { return ToWx(UiText(CDualOrd::IDD, control)); }

enum {
    TextManual = 9001, TextName = 9002, TextBib = 9003, TextOr = 9004, TextSeed = 9005, TextNote = 9006,
    TextColumn0 = 9010, TextFemale = 9020, TextMale = 9021,
};

// Least widths, scaled by FromDIP where they are used; the headers can widen a column, and the
// last one also grows with the names and the list.
const int kColumnWidths[4] = {50, 45, 35, 170};
const wxListColumnFormat kColumnAlign[4] = {wxLIST_FORMAT_RIGHT, wxLIST_FORMAT_LEFT, wxLIST_FORMAT_RIGHT,
                                            wxLIST_FORMAT_LEFT};

} // namespace

CDualOrd::CDualOrd(wxWindow* parent, char sexLetter)
    : wxDialog(parent, IDD, Text(0), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_model(sexLetter)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* caption = new wxStaticText(this, IDC_CAPTION, Text(sexLetter == 'M' ? TextMale : TextFemale));
    caption->SetFont(caption->GetFont().Bold().Larger());
    top->Add(caption, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 10));
    top->Add(new wxStaticText(this, wxID_ANY, Text(TextManual)), wxSizerFlags().Border(wxALL, 10));

    auto* entry = new wxFlexGridSizer(4, wxSize(8, 6));
    entry->Add(new wxStaticText(this, wxID_ANY, Text(TextName)), wxSizerFlags().CentreVertical());
    m_name = new wxComboBox(this, IDC_NAME, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(110, -1)));
    entry->Add(m_name);
    entry->Add(new wxStaticText(this, wxID_ANY, Text(TextOr)), wxSizerFlags().CentreVertical());
    entry->AddSpacer(0);
    entry->Add(new wxStaticText(this, wxID_ANY, Text(TextBib)), wxSizerFlags().CentreVertical());
    m_bib = new wxTextCtrl(this, IDC_BIB, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(40, -1)),
                           wxTE_PROCESS_ENTER);
    entry->Add(m_bib);
    entry->AddSpacer(0);
    entry->AddSpacer(0);
    entry->Add(new wxStaticText(this, wxID_ANY, Text(TextSeed)), wxSizerFlags().CentreVertical());
    m_seed = new wxTextCtrl(this, IDC_SEED, wxString(), wxDefaultPosition, ConvertDialogToPixels(wxSize(40, -1)),
                            wxTE_PROCESS_ENTER);
    entry->Add(m_seed);
    auto* doIt = new wxButton(this, IDC_DOIT, Text(IDC_DOIT));
    doIt->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDoIt(); });
    entry->Add(doIt);
    top->Add(entry, wxSizerFlags().Border(wxLEFT | wxRIGHT, 10));

    m_list = new CMyListCtrl(this, IDC_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(200, 150)),
                             wxLC_REPORT | wxLC_SINGLE_SEL);
    // Never narrower than a header ("Dossard" is wider than its column).
    for (int c = 0; c < 4; ++c) {
        // At 100% scaling a header 60 pixels wide asks for 60 + 16 = 76, which beats the 50 of the
        // first column.
        const wxString header = Text(TextColumn0 + c);
        m_list->InsertColumn(c, header, kColumnAlign[c],
                             std::max(FromDIP(kColumnWidths[c]), m_list->GetTextExtent(header).x + FromDIP(16)));
    }
    // Skip leaves the event to the control's own handling, and CallAfter puts the fitting off
    // until the resize is done, so that the client width it reads is the new one.
    m_list->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        e.Skip();
        CallAfter([this] { FitNameColumn(); });
    });
    // The fields are read before RowClicked so that the model works from what is on screen;
    // ShowValues then replaces the fields with what the model holds.
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent& e) {
        ReadControls();
        m_model.RowClicked(int(e.GetIndex()));
        ShowValues();
    });
    top->Add(m_list, wxSizerFlags(1).Expand().Border(wxALL, 10));

    auto* note = new wxStaticText(this, wxID_ANY, Text(TextNote));
    note->Wrap(ConvertDialogToPixels(wxSize(200, 0)).GetWidth());
    top->Add(note, wxSizerFlags().Border(wxLEFT | wxRIGHT, 10));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    // Enter moves on to the next field instead of closing the dialog.
    auto* next = new wxButton(this, IDC_NEXT, Text(IDC_NEXT));
    next->Hide();
    SetDefaultItem(next);
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (wxWindow* focus = FindFocus())
            focus->Navigate();
    });
    buttons->Add(next);
    auto* ok = new wxButton(this, wxID_OK, Text(1));
    // The event is not skipped, so wx's own closing on OK does not run: the dialog stays open
    // until the model's Ok returns true.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        ReadControls();
        if (m_model.Ok())
            EndModal(wxID_OK);
    });
    buttons->Add(ok, wxSizerFlags().Border(wxRIGHT, 6));
    buttons->Add(new wxButton(this, wxID_CANCEL, Text(2)));
    top->Add(buttons, wxSizerFlags().Expand().Border(wxALL, 10));

    m_bib->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        OnBibLeft();
        e.Skip();
    });
    m_name->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnNameChanged(); });
    // A typed name raises no combo box event, so leaving the field has to report it as well. A
    // name picked from the list is therefore handled twice, at the choice and on leaving.
    m_name->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        OnNameChanged();
        e.Skip();
    });
    // Enter in a field moves on to the next one, as the hidden default
    // button does, instead of closing the dialog.
    for (wxTextCtrl* field : {m_bib, m_seed})
        field->Bind(wxEVT_TEXT_ENTER, [field](wxCommandEvent&) { field->Navigate(); });
    SetSizer(top);

    // Open has to come before the names, the values and the rows are taken from the model.
    m_model.Open();
    for (const std::string& n : m_model.Names)
        m_name->Append(ToWx(n));
    ShowValues();
    FillList();
    // This fits the dialog to its contents and makes that its least size, so the centring has to
    // follow it.
    top->SetSizeHints(this);
    CentreOnParent();
    m_name->SetFocus();
}

void CDualOrd::ReadControls()
{
    // Text without a leading number gives bib 0, which ShowValues shows as an empty field; "12a"
    // gives 12.
    m_model.Bib = std::atoi(FromWx(m_bib->GetValue()).c_str());
    m_model.Seed = LeadingDecimal(FromWx(m_seed->GetValue()));
    m_model.NameText = FromWx(m_name->GetValue());
}

void CDualOrd::ShowValues()
{
    // ChangeValue, unlike SetValue, raises no text event, so writing the fields back does not look
    // like typing. Bib 0 is left blank, while a seed of 0 is shown as "0".
    m_bib->ChangeValue(m_model.Bib ? wxString::Format("%d", m_model.Bib) : wxString());
    m_seed->ChangeValue(ToWx(FormatC("%g", m_model.Seed)));
    m_name->ChangeValue(ToWx(m_model.NameText));
}

void CDualOrd::FillList()
{
    m_list->DeleteAllItems();
    for (size_t i = 0; i < m_model.Rows.size(); ++i) {
        const DualSeedRow& r = m_model.Rows[i];
        m_list->SetCellText(int(i), 0, r.Seed);
        m_list->SetCellText(int(i), 1, r.Group);
        m_list->SetCellText(int(i), 2, r.Bib);
        m_list->SetCellText(int(i), 3, r.Name);
    }
    // A negative Selected means that no row is to be marked.
    if (m_model.Selected >= 0)
        m_list->SelectListRow(m_model.Selected);
    FitNameColumn();
}

void CDualOrd::FitNameColumn()
{
    // The names take the room the list has, and never less than the
    // longest: a long double-barrelled name was cut to "BRANDT-OSTERHOLM,...".
    int longest = 0;
    for (const DualSeedRow& r : m_model.Rows)
        longest = std::max(longest, m_list->GetTextExtent(ToWx(r.Name)).x + FromDIP(16));
    int others = 0;
    // The real widths are added up, not kColumnWidths, because a long header may have widened a
    // column.
    for (int c = 0; c < 3; ++c)
        others += m_list->GetColumnWidth(c);
    const int room = m_list->GetClientSize().x - others;
    // With the other columns at 130 and a client width of 400, room is 270 and wins over a longest
    // name of 200. At a client width of 250 room is only 120, so the column stays at 200 and the
    // list scrolls sideways.
    const int width = std::max({FromDIP(kColumnWidths[3]), longest, room});
    // Resizing calls this again and again; an unchanged width is not set anew.
    if (m_list->GetColumnWidth(3) != width)
        m_list->SetColumnWidth(3, width);
}

void CDualOrd::OnDoIt()
{
    ReadControls();
    // When DoIt returns false the list and the fields stay as they are, so the typed text can be
    // corrected. The focus returns to the name in both cases.
    if (m_model.DoIt()) {
        FillList();
        ShowValues();
    }
    m_name->SetFocus();
}

void CDualOrd::OnBibLeft()
{
    ReadControls();
    m_model.BibLeft();
    ShowValues();
}

void CDualOrd::OnNameChanged()
{
    ReadControls();
    // This also runs each time the focus leaves the name field, so an empty name must not reach
    // NameChanged when the operator merely tabs past it.
    if (m_model.NameText.empty())
        return;
    m_model.NameChanged();
    ShowValues();
}
