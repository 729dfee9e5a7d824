#include "setup/ui/PickEv.h"

#include "document/Document.h"
#include "meet/Quorvia.h"
#include "platform/ui/TextWx.h"
#include "platform/ui/WholeLayout.h"
#include "platform/ui/WxPrompter.h"
#include "resources/UiTexts.h"
#include "setup/ui/AddEvent.h"
#include "setup/ui/OptEvSheet.h"
#include "setup/ui/OptMtSheet.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

const int CPickEv::EventButtonIds[15] = {1335, 1336, 1337, 1338, 1339, 1341, 1342, 1343,
                                         1344, 1345, 1346, 1347, 1348, 1349, 1350};

namespace {

wxString Text(int control) { return ToWx(UiText(CPickEv::IDD, control)); }

enum { TextWhich = 9001, TextLanguage = 9002, TextAutomatic = 9003, TextEnglish = 9004, TextFrench = 9005 };

constexpr int kEventColumns = 3;

} // namespace

CPickEv::CPickEv(wxWindow* parent) : wxDialog(parent, IDD, Text(0))
{
    RunEventSheet = [](wxWindow* p, int event) { return RunEventOptionsSheet(p, event, 0); };
    RunMeetSheet = [](wxWindow* p) { return RunMeetOptionsSheet(p, 0); };
    AddEvent = [](wxWindow* p) { return AddEventFromDialog(p); };

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, Text(TextWhich)), wxSizerFlags().Border(wxALL, 10));

    auto* meetBox = new wxStaticBoxSizer(wxVERTICAL, this, wxString());
    auto* meet = new wxButton(meetBox->GetStaticBox(), IDC_MEET, Text(IDC_MEET));
    meet->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnMeet(); });
    meetBox->Add(meet, wxSizerFlags().Border(wxALL, 4));
    top->Add(meetBox, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));

    auto* grid = new wxGridSizer(kEventColumns, wxSize(6, 6));
    const wxSize buttonSize = ConvertDialogToPixels(wxSize(80, 16));
    for (int e = 0; e < 15; ++e) {
        auto* button = new wxButton(this, EventButtonIds[e], wxString(), wxDefaultPosition, buttonSize);
        button->Bind(wxEVT_BUTTON, [this, e](wxCommandEvent&) { OnEventButton(e); });
        button->Hide();
        grid->Add(button, wxSizerFlags().Expand());
        m_events[size_t(e)] = button;
    }
    top->Add(grid, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 10));

    auto* add = new wxButton(this, IDC_ADDEVENT, Text(IDC_ADDEVENT));
    add->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAddEvent(); });
    top->Add(add, wxSizerFlags().Border(wxALL, 10));

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    auto* language = new wxBoxSizer(wxVERTICAL);
    language->Add(new wxStaticText(this, wxID_ANY, Text(TextLanguage)));
    m_language = new wxChoice(this, IDC_LANGUAGE);
    for (int t : {TextAutomatic, TextEnglish, TextFrench})
        m_language->Append(Text(t));
    language->Add(m_language, wxSizerFlags().Border(wxTOP, 2));
    bottom->Add(language);
    bottom->AddStretchSpacer();
    auto* close = new wxButton(this, wxID_OK, Text(1));
    close->SetDefault();
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClose(); });
    bottom->Add(close, wxSizerFlags().Bottom());
    // Esc and the close box end the dialog with Cancel. With its Cancel
    // button hidden a dialog would take Esc for its default button, Close,
    // which keeps the language chosen: Esc is caught first.
    auto* cancel = new wxButton(this, wxID_CANCEL, Text(2));
    cancel->Hide();
    bottom->Add(cancel);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& key) {
        if (key.GetKeyCode() == WXK_ESCAPE)
            EndWith(wxID_CANCEL);
        else
            key.Skip();
    });
    top->Add(bottom, wxSizerFlags().Expand().Border(wxALL, 10));
    SetSizer(top);

    m_model.Open();
    RefreshEventButtons();
    ShowValues();
    CentreOnParent();
}

void CPickEv::RefreshEventButtons()
{
    const std::vector<std::string> titles = CPickEventModel::EventTitles();
    for (size_t e = 0; e < m_events.size(); ++e) {
        const bool used = e < titles.size();
        if (used)
            m_events[e]->SetLabel(LabelOf(titles[e]));
        m_events[e]->Show(used);
    }
    const wxSize before = GetSize();
    GetSizer()->SetSizeHints(this);
    KeepTitleWhole(*this);
    Layout();
    // A new event's button may widen the dialog while it shows: it grows
    // about its centre, over the window it came from, and not from its left
    // edge.
    if (IsShown() && GetSize() != before)
        CentreOnParent();
}

void CPickEv::ShowValues()
{
    m_language->SetSelection(m_model.LanguageChoice >= 0 && m_model.LanguageChoice <= 2 ? m_model.LanguageChoice : 0);
}

void CPickEv::OnEventButton(int event)
{
    try {
        m_model.BeforeEventSheet(event);
    } catch (const CheckAbandoned&) {
        return;
    }
    const bool ok = RunEventSheet && RunEventSheet(this, event);
    if (ok)
        RefreshEventButtons();
    m_model.AfterEventSheet(ok);
    ShowValues();
    // The keyboard goes back to the event just edited, so that the next key
    // reaches the dialog, whatever window the sheet's last message left
    // active.
    if (IsShown())
        m_events[size_t(event)]->SetFocus();
}

void CPickEv::OnMeet()
{
    const bool ok = RunMeetSheet && RunMeetSheet(this);
    m_model.AfterMeetSheet(ok);
    ShowValues();
    if (IsShown())
        FindWindow(IDC_MEET)->SetFocus();
}

void CPickEv::OnAddEvent()
{
    const int added = AddEvent ? AddEvent(this) : -1;
    // The added event marked the meet changed as it was made: it is no
    // change for the dialog's caller to count again.
    if (added >= 0)
        RefreshEventButtons();
    ShowValues();
}

void CPickEv::OnClose()
{
    m_model.LanguageChoice = m_language->GetSelection();
    m_model.Close();
    EndWith(wxID_OK);
}

void CPickEv::EndWith(int code)
{
    if (IsModal())
        EndModal(code);
    else {
        SetReturnCode(code);
        Hide();
    }
}

bool RunPickEventDialog(wxWindow* parent)
{
    CPickEv dialog(parent);
    dialog.ShowModal();
    return dialog.Model().Changed;
}

void RegisterPickEventDialog()
{
    RegisterMeetOptionsSheet();
    RegisterDocumentDialog(DocDialog::PickEvent, [](int) {
        return RunPickEventDialog(ActiveParent());
    });
}
