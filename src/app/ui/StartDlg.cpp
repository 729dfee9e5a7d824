#include "app/ui/StartDlg.h"

#include "app/Startup.h"
#include "platform/Launch.h"
#include "platform/ui/ComboKeys.h"
#include "platform/ui/TextWx.h"
#include "resources/UiTexts.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

wxString Text(int control) { return ToWx(UiText(CStartDlg::IDD, control)); }

enum { TextPrevious = 9001, TextNew = 9002, TextHelp = 9003, TextOpen = 9004 };

} // namespace

CStartDlg::CStartDlg(wxWindow* parent, CStartMenuModel& model, std::function<void()> help)
    : wxDialog(parent, IDD, Text(0)), m_model(model), m_help(std::move(help))
{
    if (!m_help)
        m_help = [] { OpenHelpFile(HelpFilePath); };

    const int wide = ConvertDialogToPixels(wxSize(200, -1)).x;
    auto button = [] { return wxSizerFlags().Expand().Border(wxRIGHT, 10); };
    auto label = [] { return wxSizerFlags().CentreVertical(); };

    auto* grid = new wxFlexGridSizer(2, wxSize(0, 8));
    grid->AddGrowableCol(1);

    m_last = new wxButton(this, IDC_LAST, Text(IDC_LAST));
    auto* lastRow = new wxBoxSizer(wxHORIZONTAL);
    auto* openLabel = new wxStaticText(this, wxID_ANY, Text(TextOpen));
    lastRow->Add(openLabel, label().Border(wxRIGHT, 6));
    wxArrayString shown;
    for (const std::string& e : m_model.Shown())
        shown.Add(ToWx(e));
    m_list = new wxComboBox(this, IDC_LIST, wxString(), wxDefaultPosition, wxSize(wide, -1), shown,
                            wxCB_DROPDOWN | wxCB_READONLY);
    // One Tab stop: the list's drop-down button took a second one of its
    // own, between the shown meet and Open.
    OneTabStop(m_list);
    lastRow->Add(m_list, wxSizerFlags(1).CentreVertical());
    grid->Add(m_last, button());
    grid->Add(lastRow, wxSizerFlags().Expand());

    auto* open = new wxButton(this, IDC_OPEN, Text(IDC_OPEN));
    grid->Add(open, button());
    grid->Add(new wxStaticText(this, wxID_ANY, Text(TextPrevious)), label());
    auto* fresh = new wxButton(this, IDC_NEW, Text(IDC_NEW));
    grid->Add(fresh, button());
    grid->Add(new wxStaticText(this, wxID_ANY, Text(TextNew)), label());
    auto* helpButton = new wxButton(this, IDC_HELP, Text(IDC_HELP));
    grid->Add(helpButton, button());
    grid->Add(new wxStaticText(this, wxID_ANY, Text(TextHelp)), label());

    // OK and Cancel are there for Enter and Escape only.
    auto* ok = new wxButton(this, wxID_OK, wxString());
    auto* cancel = new wxButton(this, wxID_CANCEL, wxString());
    ok->Hide();
    cancel->Hide();

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, wxSizerFlags(1).Expand().Border(wxALL, 14));
    top->Add(ok);
    top->Add(cancel);

    if (m_model.HasEntries()) {
        m_list->SetSelection(0);
        m_last->SetDefault();
        m_last->SetFocus();
    } else {
        // Nothing to reopen: only Open, New and Help remain.
        m_list->Hide();
        openLabel->Hide();
        m_last->Hide();
        fresh->SetDefault();
        fresh->SetFocus();
    }
    SetSizerAndFit(top);
    CentreOnParent();

    m_list->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { Pick(); });
    m_last->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        Pick();
        Finish(wxID_OK);
    });
    open->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(&CStartMenuModel::Open); });
    fresh->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(&CStartMenuModel::New); });
    helpButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_help(); });
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(wxID_OK); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(&CStartMenuModel::Cancel); });
    // Escape and the close box are Cancel. wx presses only a Cancel or OK
    // button that is shown, and both are hidden here: Escape would do
    // nothing, and the close box would end the menu with the first meet of
    // the list chosen instead of a new one.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE && !e.HasAnyModifiers())
            Choose(&CStartMenuModel::Cancel);
        else
            e.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Choose(&CStartMenuModel::Cancel); });
}

void CStartDlg::Pick() { m_model.Pick(FromWx(m_list->GetValue())); }

void CStartDlg::Choose(void (CStartMenuModel::*choose)())
{
    (m_model.*choose)();
    Finish(choose == &CStartMenuModel::Cancel ? wxID_CANCEL : wxID_OK);
}

void CStartDlg::Finish(int result)
{
    // Kept also when the menu was not run modally, so the result can be read.
    SetReturnCode(result);
    EndDialog(result);
}
