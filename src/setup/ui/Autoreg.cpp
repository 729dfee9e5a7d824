#include "setup/ui/Autoreg.h"

#include "document/Document.h"
#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/ExitSteps.h"
#include "platform/ui/MyListCtrl.h"
#include "platform/ui/TextWx.h"
#include "platform/ui/WxPrompter.h"
#include "resources/Strings.h"
#include "resources/UiTexts.h"
#include "setup/MemberList.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

wxString Text(int control) { return ToWx(UiText(CAutoreg::IDD, control)); }

// Static texts of the dialog without a control number of their own.
enum { TextFindNextLabel = 9001, TextFindNameGroup = 9002 };

int Lang() { return LanguageRow(UiLanguage); }

} // namespace

CAutoreg::CAutoreg(wxWindow* parent)
    : wxDialog(parent, IDD, Text(0), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* top = new wxBoxSizer(wxVERTICAL);

    // Hint, Mark fixes, Find Next, Find Name and the filter above the list.
    auto* controls = new wxBoxSizer(wxHORIZONTAL);
    m_hint = new wxTextCtrl(this, IDC_HINT, wxString(), wxDefaultPosition,
                            ConvertDialogToPixels(wxSize(150, 28)), wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL);
    controls->Add(m_hint, wxSizerFlags().Expand().Border(wxRIGHT, 10));

    auto* marks = new wxFlexGridSizer(2, wxSize(6, 4));
    m_markFixes = new wxButton(this, IDC_MARKFIXES, Text(IDC_MARKFIXES));
    m_markLabel = new wxStaticText(this, IDC_MARKLABEL, Text(IDC_MARKLABEL));
    auto* findNext = new wxButton(this, IDC_FINDNEXT, Text(IDC_FINDNEXT));
    marks->Add(m_markFixes, wxSizerFlags().Expand());
    marks->Add(m_markLabel, wxSizerFlags().CentreVertical());
    marks->Add(findNext, wxSizerFlags().Expand());
    marks->Add(new wxStaticText(this, wxID_ANY, Text(TextFindNextLabel)), wxSizerFlags().CentreVertical());
    controls->Add(marks, wxSizerFlags().CentreVertical().Border(wxRIGHT, 10));

    auto* findBox = new wxStaticBoxSizer(wxVERTICAL, this, Text(TextFindNameGroup));
    m_findName = new wxTextCtrl(findBox->GetStaticBox(), IDC_FINDNAME, wxString(), wxDefaultPosition,
                                ConvertDialogToPixels(wxSize(90, -1)));
    findBox->Add(m_findName, wxSizerFlags().Expand().Border(wxALL, 4));
    controls->Add(findBox, wxSizerFlags().CentreVertical().Border(wxRIGHT, 10));

    m_filter = new wxChoice(this, IDC_FILTER);
    for (const char* name : AutoRegFilterNames[Lang()])
        m_filter->Append(ToWx(name));
    controls->Add(m_filter, wxSizerFlags().CentreVertical());
    top->Add(controls, wxSizerFlags().Expand().Border(wxALL, 8));

    // The two halves of the list carry their own headings.
    auto* headings = new wxBoxSizer(wxHORIZONTAL);
    m_national = new wxStaticText(this, IDC_NATIONAL, Text(IDC_NATIONAL));
    auto* internal = new wxStaticText(this, IDC_INTERNAL, Text(IDC_INTERNAL));
    int leftHalf = 0;
    for (int c = 0; c < 7; ++c)
        leftHalf += AutoRegColumnWidths[c];
    m_national->SetMinSize(wxSize(leftHalf, -1));
    headings->Add(m_national);
    headings->Add(internal);
    top->Add(headings, wxSizerFlags().Border(wxLEFT | wxRIGHT, 8));

    m_list = new CMyListCtrl(this, IDC_LIST, wxDefaultPosition, ConvertDialogToPixels(wxSize(480, 200)),
                             wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    for (int c = 0; c < kAutoRegColumns; ++c)
        m_list->InsertColumn(c, ToWx(AutoRegColumns[Lang()][c]),
                             c == 6 || c == 11 ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT,
                             AutoRegColumnWidths[c]);
    top->Add(m_list, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, 8));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Kept hidden and bound to Enter: Enter flags the focused row.
    auto* flag = new wxButton(this, IDC_FLAG, Text(IDC_FLAG));
    flag->Hide();
    buttons->Add(flag);
    buttons->AddStretchSpacer();
    m_ok = new wxButton(this, wxID_OK, Text(1));
    auto* cancel = new wxButton(this, wxID_CANCEL, Text(2));
    buttons->Add(m_ok, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(cancel);
    top->Add(buttons, wxSizerFlags().Expand().Border(wxALL, 8));

    SetSizerAndFit(top);
    CentreOnParent();

    Bind(wxEVT_INIT_DIALOG, &CAutoreg::OnInitDialog, this);
    Bind(wxEVT_CHAR_HOOK, &CAutoreg::OnCharHook, this);
    // A click anywhere on the rows, also on the row already selected, and
    // each click of a double click. The generic list draws its rows in its
    // first child (the column header comes after it), which is where the
    // mouse goes; the header is not the list's body and says nothing.
    wxWindow* body = m_list->GetChildren().empty() ? m_list : m_list->GetChildren().front();
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_DCLICK})
        body->Bind(type, &CAutoreg::OnListMouse, this);
    flag->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FlagFocusedRow(); });
    m_markFixes->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MarkFixes(); });
    findNext->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { FindNext(); });
    m_findName->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (m_built)
            SetFindName(FromWx(m_findName->GetValue()));
    });
    m_filter->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { SetFilter(m_filter->GetSelection()); });
    m_ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        Accept();
        SetReturnCode(wxID_OK);
        EndDialog(wxID_OK);
    });
}

void CAutoreg::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    if (m_built)
        return;
    m_model.PickMode = PickMode;
    m_model.PickName = PickName;
    m_model.EditedEntrant = EditedEntrant;
    {
        wxBusyCursor wait;
        m_model.Open();
    }
    m_filter->SetSelection(m_model.Filter);
    m_built = true;
    FillList();
    // The operator comes here to find a person: the keyboard starts in Find
    // Name. Left to the toolkit it went to no control at all from the hub,
    // so the name typed was lost and Esc did not close the dialog. Enter
    // there still flags the row the name found.
    m_findName->SetFocus();
}

void CAutoreg::FillList()
{
    wxBusyCursor wait;
    m_list->Freeze();
    m_list->DeleteAllItems();
    m_list->ForgetSelectedRow();
    for (int row = 0; row < m_model.RowCount(); ++row) {
        m_list->InsertItem(row, ToWx(m_model.Cell(row, 0)));
        for (int c = 1; c < kAutoRegColumns; ++c)
            m_list->SetItem(row, c, ToWx(m_model.Cell(row, c)));
    }
    m_list->Thaw();
    m_hint->ChangeValue(ToWx(LoadResString(m_model.HintId())));
    m_markFixes->Show(m_model.MarkFixesShown());
    m_markLabel->Show(m_model.MarkFixesShown());
    if (m_model.RowToSelect() >= 0)
        m_list->SelectListRow(m_model.RowToSelect());
    FitAutoRegColumns();
    m_ok->SetLabel(ToWx(m_model.OkCaption()));
    Layout();
}

void CAutoreg::RefreshFlags()
{
    for (int row = 0; row < m_model.RowCount() && row < m_list->GetItemCount(); ++row)
        m_list->SetItem(row, 0, ToWx(m_model.Cell(row, 0)));
    m_ok->SetLabel(ToWx(m_model.OkCaption()));
}

void CAutoreg::FitAutoRegColumns()
{
    m_list->Freeze();
    for (int c = 0; c < kAutoRegColumns; ++c) {
        if ((c == 4 || c == 9) && !CAutoregModel::FisColumnsShown()) {
            m_list->SetColumnWidth(c, 0);
            continue;
        }
        m_list->SetColumnWidth(c, wxLIST_AUTOSIZE_USEHEADER);
        // The two name columns keep their first width at least, and grow
        // for a longer name: a fixed width cut the long ones.
        const int first = c == 2 || c == 7 ? FromDIP(AutoRegColumnWidths[c]) : 0;
        const int least = std::max(first, m_list->GetTextExtent(ToWx(AutoRegColumns[Lang()][c])).x + 15);
        if (m_list->GetColumnWidth(c) < least)
            m_list->SetColumnWidth(c, least);
    }
    m_list->Thaw();
    // The heading of the entrant's half starts over its first column.
    int nationalHalf = 0;
    for (int c = 0; c < 7; ++c)
        nationalHalf += m_list->GetColumnWidth(c);
    m_national->SetMinSize(wxSize(nationalHalf, -1));
}

void CAutoreg::OnListMouse(wxMouseEvent& event)
{
    event.Skip();
    auto* body = dynamic_cast<wxWindow*>(event.GetEventObject());
    const wxPoint at = body ? m_list->ScreenToClient(body->ClientToScreen(event.GetPosition())) : event.GetPosition();
    const int row = m_list->RowAt(at);
    // After the list has taken the click: a message box must not come in
    // between its button down and up.
    CallAfter([this, row] { ClickRow(row); });
}

void CAutoreg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !dynamic_cast<wxButton*>(FindFocus())) {
        FlagFocusedRow();
        return;
    }
    event.Skip();
}

void CAutoreg::ClickRow(int row)
{
    m_model.ClickRow(row);
    RefreshFlags();
}

void CAutoreg::FlagFocusedRow()
{
    const int row = m_list->GetFocusedRow();
    if (row < 0)
        return;
    m_model.ToggleAutoRegFix(row);
    RefreshFlags();
}

void CAutoreg::MarkFixes()
{
    {
        wxBusyCursor wait;
        m_model.MarkAutoRegFixes();
    }
    RefreshFlags();
}

void CAutoreg::FindNext()
{
    const int row = m_model.FindNextFlagged(m_list->GetFocusedRow());
    if (row >= 0)
        m_list->SelectListRow(row);
}

void CAutoreg::SetFindName(const std::string& text)
{
    if (m_findName->GetValue() != ToWx(text))
        m_findName->ChangeValue(ToWx(text));
    const int row = m_model.FindName(text);
    if (row >= 0)
        m_list->SelectListRow(row);
}

void CAutoreg::SetFilter(int filter)
{
    if (filter < 0)
        return;
    if (m_filter->GetSelection() != filter)
        m_filter->SetSelection(filter);
    m_model.ChangeFilter(filter);
    FillList();
    m_list->SetFocus();
}

void CAutoreg::Accept()
{
    m_model.Ok();
    PickedPerson = m_model.PickedPerson;
}

bool RunAutoregDialog(wxWindow* parent)
{
    CAutoreg dlg(parent);
    const bool ok = dlg.ShowModal() == wxID_OK;
    return ok || dlg.ChangedMeet();
}

void InstallAutoregDialog()
{
    RegisterDocumentDialog(DocDialog::AutoReg, [](int) {
        return RunAutoregDialog(ActiveParent());
    });
    InstallMemberOfficialDirectory();
    AtConfirmedExit(FreeMemberLists);
}
