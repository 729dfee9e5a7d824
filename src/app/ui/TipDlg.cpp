#include "app/ui/TipDlg.h"

#include "platform/ui/TextWx.h"
#include "platform/ui/WxPrompter.h"
#include "resources/Strings.h"
#include "resources/UiTexts.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

wxString Text(int control) { return ToWx(UiText(CTipDlg::IDD, control)); }

// The heading strip: a light bulb of our own drawing and "Did you know...".
class CTipHeading final : public wxPanel {
public:
    CTipHeading(wxWindow* parent, int id) : wxPanel(parent, id)
    {
        SetBackgroundColour(*wxWHITE);
        m_heading = ToWx(LoadResString(126));
        SetFont(GetFont().Bold().Scaled(1.3f));
        wxClientDC dc(this);
        dc.SetFont(GetFont());
        const wxSize text = dc.GetTextExtent(m_heading);
        SetMinSize(wxSize(kBulb + 12 + text.x + 8, std::max(kBulb, text.y) + 8));
        Bind(wxEVT_PAINT, &CTipHeading::OnPaint, this);
        SetCanFocus(false);
    }

    // A picture to look at: it took the keyboard when the dialog opened,
    // where Space and Enter did nothing, and Tab stopped on it.
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

private:
    static constexpr int kBulb = 32;

    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        dc.SetPen(wxPen(wxColour(150, 120, 20)));
        dc.SetBrush(wxBrush(wxColour(255, 220, 80)));
        dc.DrawCircle(4 + kBulb / 2, 4 + kBulb / 2 - 4, kBulb / 2 - 4);
        dc.SetBrush(wxBrush(wxColour(160, 160, 170)));
        dc.DrawRectangle(4 + kBulb / 2 - 5, 4 + kBulb - 10, 10, 8);
        dc.SetFont(GetFont());
        const wxSize text = dc.GetTextExtent(m_heading);
        dc.DrawText(m_heading, 4 + kBulb + 12, 4 + (kBulb - text.y) / 2);
    }

    wxString m_heading;
};

} // namespace

CTipDlg::CTipDlg(wxWindow* parent, ISettingsStore& store, const std::string& path)
    : wxDialog(parent, IDD, Text(0)), m_reader(path, store)
{
    m_wrapWidth = ConvertDialogToPixels(wxSize(200, -1)).x;

    auto* white = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN);
    white->SetBackgroundColour(*wxWHITE);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    inner->Add(new CTipHeading(white, IDC_BULB), wxSizerFlags().Expand().Border(wxALL, 6));
    m_tip = new wxStaticText(white, IDC_TIPSTRING, wxString());
    m_tip->SetBackgroundColour(*wxWHITE);
    m_tip->SetMinSize(ConvertDialogToPixels(wxSize(200, 60)));
    inner->Add(m_tip, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 14));
    white->SetSizer(inner);

    m_startup = new wxCheckBox(this, IDC_STARTUP, Text(IDC_STARTUP));
    m_startup->SetValue(m_reader.ShowAtStartup());
    auto* next = new wxButton(this, IDC_NEXTTIP, Text(IDC_NEXTTIP));
    next->Enable(m_reader.HasFile());
    auto* close = new wxButton(this, wxID_OK, Text(1));
    close->SetDefault();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_startup, wxSizerFlags().CentreVertical());
    buttons->AddStretchSpacer();
    // Where the row sets the dialog's width (the French check box text) the
    // spacer is empty: the button keeps its own distance from the box.
    buttons->AddSpacer(12);
    buttons->Add(next, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(close);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(white, wxSizerFlags(1).Expand().Border(wxALL, 10));
    top->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));
    SetSizerAndFit(top);
    CentreOnParent();
    ShowTip();

    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_reader.NextTip();
        ShowTip();
    });
    // Enter presses Close, the default button, also from the check box,
    // where the desktop did not close the dialog at once.
    Bind(wxEVT_CHAR_HOOK, [this, close](wxKeyEvent& e) {
        const int key = e.GetKeyCode();
        if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !e.HasAnyModifiers() &&
            !dynamic_cast<wxButton*>(FindFocus())) {
            wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
            press.SetEventObject(close);
            close->ProcessWindowEvent(press);
            return;
        }
        e.Skip();
    });
}

void CTipDlg::ShowTip()
{
    m_tip->SetLabel(LabelOf(m_reader.DisplayText()));
    m_tip->Wrap(m_wrapWidth);
    Layout();
}

bool CTipDlg::TransferDataFromWindow()
{
    m_reader.Close(m_startup->GetValue());
    return true;
}

void ShowTipAtStartup()
{
    // The tips move on by one at every start, shown or not; the dialog's
    // windows are built only when it is shown (built for nothing, they
    // held back the first paint of the opened meet).
    if (Settings().Get(kTipStartUp) != 0) {
        CTipReader moveOn(TipsFilePath(), Settings());
        return;
    }
    CTipDlg dialog(ActiveParent(), Settings());
    dialog.ShowModal();
}

void ShowTipOfTheDay()
{
    CTipDlg dialog(ActiveParent(), Settings());
    dialog.ShowModal();
}
