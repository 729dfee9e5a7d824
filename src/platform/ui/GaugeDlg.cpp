#include "platform/ui/GaugeDlg.h"

#include "platform/ui/TextWx.h"
#include "platform/ui/WxPrompter.h"
#include "resources/UiTexts.h"

#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CGaugeDlg* ProgressWindow = nullptr;

CGaugeDlg::CGaugeDlg(const std::string& text)
    // Over the window the operator works in, as its dialog: with no owner the
    // window manager took it for a window of its own, apart from the program's.
    : wxDialog(ActiveParent(), IDD, ToWx(UiText(ResGaugeDlg, 0)), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxSTAY_ON_TOP),
      m_text(text)
{
    ProgressWindow = this;
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_label = new wxStaticText(this, IDC_TEXT, LabelOf(text), wxDefaultPosition, wxDefaultSize,
                               wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    m_bar = new wxGauge(this, IDC_BAR, 100, wxDefaultPosition, wxSize(ConvertDialogToPixels(wxSize(96, 10))));
    sizer->Add(m_label, wxSizerFlags().Expand().Border(wxALL, 8));
    sizer->Add(m_bar, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    SetSizer(sizer);
    SetMinClientSize(ConvertDialogToPixels(wxSize(112, 40)));
    Fit();
    CentreOnScreen();

    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        const int key = e.GetKeyCode();
        if (key == WXK_ESCAPE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
            Close();
        else
            e.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { Close(); });
}

CGaugeDlg::~CGaugeDlg()
{
    if (ProgressWindow == this)
        ProgressWindow = nullptr;
}

void CGaugeDlg::SetPercent(int percent)
{
    m_bar->SetValue(percent < 0 ? 0 : percent > 100 ? 100 : percent);
}

int CGaugeDlg::Percent() const { return m_bar->GetValue(); }

void CGaugeDlg::Close()
{
    // The next step of the operation opens a new window: forget this one now,
    // not when wx gets round to deleting it.
    if (ProgressWindow == this)
        ProgressWindow = nullptr;
    Hide();
    Destroy();
}
