#include "app/ui/QuorviaView.h"

#include "app/Commands.h"
#include "app/Startup.h"
#include "app/ui/MainFrame.h"
#include "app/ui/QuorviaApp.h"
#include "app/ui/QuorviaDoc.h"
#include "document/Document.h"
#include "meet/Quorvia.h"
#include "platform/Launch.h"
#include "platform/ui/ColorRef.h"
#include "platform/ui/TextWx.h"
#include "reports/ui/PrintDlg.h"
#include "resources/UiTexts.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <iterator>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CQuorviaView, wxView);

CQuorviaView* CQuorviaView::s_current = nullptr;

namespace {

wxString Text(int control) { return ToWx(UiText(CQuorviaView::IDD, control)); }

// Places on the form, in dialog units: button, its label, and which side
// the label is on.
struct HubPlace {
    HubButton id;
    int x, y;           // the button, 60 x 25
    int labelY;
    bool labelLeft;     // left column: label to the left, right-aligned
};
constexpr HubPlace kPlaces[] = {
    {HubRegister, 90, 56, 62, true},   {HubAutoReg, 90, 81, 87, true},
    {HubRunOrder, 90, 117, 124, true}, {HubScores, 90, 142, 149, true},
    {HubMerge, 90, 178, 184, true},    {HubExport, 90, 203, 209, true},
    {HubOptions, 186, 56, 62, false},  {HubStatus, 186, 81, 87, false},
    {HubPreview, 186, 116, 124, false}, {HubPrint, 186, 141, 149, false},
    {HubHelp, 186, 177, 184, false},   {HubExit, 186, 202, 209, false},
};
constexpr int kFormWidth = 348, kFormHeight = 244;
constexpr int kButtonWidth = 60, kButtonHeight = 25;
constexpr int kLeftLabelX = 19, kRightLabelX = 247, kLabelWidth = 70;
const wxRect kBanner{81, 7, 171, 36};
const wxRect kDivider{167, 41, 4, 201};

// The form: our own banner and divider drawn on the hub colour. Places are
// in dialog units; a label longer than its place (French texts are longer)
// moves the whole form right by Shift pixels instead of being cut.
class CHubForm final : public wxPanel {
public:
    explicit CHubForm(wxWindow* parent) : wxPanel(parent, CQuorviaView::IDD)
    {
        SetFont(wxFontInfo(10));
        SetBackgroundColour(parent->GetBackgroundColour());
        SetMinSize(ConvertDialogToPixels(wxSize(kFormWidth, kFormHeight)));
        Bind(wxEVT_PAINT, &CHubForm::OnPaint, this);
    }
    wxRect Dlu(const wxRect& r) const
    {
        wxRect px(ConvertDialogToPixels(r.GetTopLeft()), ConvertDialogToPixels(r.GetSize()));
        px.x += Shift;
        return px;
    }
    int Shift = 0;

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        const wxRect banner = Dlu(kBanner);
        dc.GradientFillLinear(banner, wxColour(40, 110, 115), wxColour(120, 180, 190), wxEAST);
        dc.SetPen(*wxWHITE_PEN);
        // Three snow peaks at the left end of the banner.
        const int base = banner.GetBottom() - 3;
        const int peakWidth = banner.height * 4 / 5;
        for (int i = 0; i < 3; ++i) {
            const int x = banner.x + 8 + i * peakWidth * 2 / 3;
            const wxPoint peak[] = {{x, base}, {x + peakWidth / 2, banner.y + 6 + (i % 2) * 6}, {x + peakWidth, base}};
            dc.SetBrush(wxBrush(wxColour(235, 245, 250)));
            dc.DrawPolygon(3, peak);
        }
        dc.SetFont(wxFontInfo(wxSize(0, banner.height * 11 / 20)).Bold().Italic());
        dc.SetTextForeground(*wxWHITE);
        const wxString name = "Quorvia";
        const wxSize extent = dc.GetTextExtent(name);
        dc.DrawText(name, banner.GetRight() - extent.x - 12, banner.y + (banner.height - extent.y) / 2);

        const wxRect divider = Dlu(kDivider);
        dc.GradientFillLinear(divider, wxColour(40, 110, 115), GetBackgroundColour(), wxSOUTH);
    }
};

} // namespace

CQuorviaView::CQuorviaView() = default;

CQuorviaView::~CQuorviaView()
{
    if (s_current == this)
        s_current = nullptr;
}

CDocumentController* CQuorviaView::Controller() const
{
    auto* doc = dynamic_cast<CQuorviaDoc*>(GetDocument());
    return doc ? &doc->Controller() : nullptr;
}

bool CQuorviaView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags))
        return false;
    CDocumentController* controller = Controller();
    if (!controller)
        return false;
    m_hub = std::make_unique<CHub>(*controller, *this);
    s_current = this;
    // Every new or opened meet prints from the defaults.
    ResetHubPrintSettings();

    CMainFrame* frame = CMainFrame::Instance();
    if (frame) {
        SetFrame(frame);
        BuildForm(frame->Client());
        frame->Client()->GetSizer()->Add(m_outer, wxSizerFlags(1).Expand());
        frame->Client()->Layout();
        // Alt and a big button's letter press that button. The menus shown
        // beside the hub take other letters; should one ever share a
        // button's, the toolkit would only move the focus to the button.
        m_keyFrame = frame;
        m_keyFrame->Bind(wxEVT_CHAR_HOOK, &CQuorviaView::OnHubKey, this);
        m_keyFrame->Bind(wxEVT_ACTIVATE, &CQuorviaView::OnFrameActivated, this);
    }

    // The menu commands that share the hub's handlers reach the view first.
    for (int id : {int(CmdHubImport), int(CmdHubMerge), int(CmdHubAutoReg), int(CmdHubExport), int(CmdSendResults),
                   int(CmdFilePrint), int(CmdFilePrintPreview)})
        Bind(wxEVT_MENU, [this, id](wxCommandEvent&) { Run(id); }, WxId(id));
    Activate(true);
    return true;
}

void CQuorviaView::BuildForm(wxWindow* parent)
{
    m_outer = new wxPanel(parent);
    m_outer->SetBackgroundColour(FromColorRef(HubBackColor));
    auto* form = new CHubForm(m_outer);
    m_form = form;

    // Labels first: their widths decide how far the form moves right and
    // how wide it gets.
    std::vector<wxStaticText*> labels;
    int shift = 0, right = form->GetMinSize().x;
    const int margin = form->ConvertDialogToPixels(wxSize(4, 0)).x;
    for (const HubPlace& p : kPlaces) {
        auto* label = new wxStaticText(form, wxID_ANY, Text(8000 + p.id));
        label->SetBackgroundColour(m_outer->GetBackgroundColour());
        const int width = label->GetBestSize().x;
        if (p.labelLeft)
            shift = std::max(shift, margin + width - form->Dlu({kLeftLabelX + kLabelWidth, 0, 0, 0}).x);
        else
            right = std::max(right, form->Dlu({kRightLabelX, 0, 0, 0}).x + width + margin);
        labels.push_back(label);
    }
    form->Shift = shift;
    form->SetMinSize(wxSize(right + shift, form->GetMinSize().y));

    for (size_t i = 0; i < std::size(kPlaces); ++i) {
        const HubPlace& p = kPlaces[i];
        auto* button = new wxButton(form, p.id, Text(p.id), form->Dlu({p.x, p.y, 0, 0}).GetTopLeft(),
                                    form->ConvertDialogToPixels(wxSize(kButtonWidth, kButtonHeight)));
        button->Bind(wxEVT_BUTTON, [this, id = int(p.id)](wxCommandEvent&) { Run(id); });
        // One line each: the left column's labels end at the right edge of
        // their place, beside the button; the right column's start at the
        // left edge of theirs.
        wxStaticText* label = labels[i];
        const wxPoint at = form->Dlu({p.labelLeft ? kLeftLabelX + kLabelWidth : kRightLabelX, p.labelY, 0, 0}).GetTopLeft();
        label->Move(p.labelLeft ? at.x - label->GetBestSize().x : at.x, at.y);
    }

    auto* centre = new wxBoxSizer(wxVERTICAL);
    centre->AddStretchSpacer();
    centre->Add(form, wxSizerFlags().Centre());
    centre->AddStretchSpacer();
    m_outer->SetSizer(centre);
}

void CQuorviaView::Run(int id)
{
    m_lastButton = id;
    // A failed internal check answered with Retry or Ignore abandons the
    // command; the hub stays.
    try {
        m_hub->RunCommand(id);
    } catch (const CheckAbandoned&) {
    }
}

void CQuorviaView::OnHubKey(wxKeyEvent& key)
{
    key.Skip();
    if (!m_form || key.GetModifiers() != wxMOD_ALT)
        return;
    const wxChar pressed = wxChar(wxToupper(key.GetUnicodeKey()));
    if (pressed == WXK_NONE)
        return;
    for (const HubPlace& p : kPlaces) {
        wxWindow* button = m_form->FindWindow(p.id);
        if (!button || !button->IsShown() || !button->IsEnabled())
            continue;
        const wxString label = button->GetLabel();
        const size_t amp = label.find('&');
        if (amp == wxString::npos || amp + 1 >= label.length())
            continue;
        if (wxChar(wxToupper(label[amp + 1])) != pressed)
            continue;
        key.Skip(false);
        Run(p.id);
        return;
    }
}

void CQuorviaView::OnFrameActivated(wxActivateEvent& event)
{
    event.Skip();
    if (!event.GetActive())
        return;
    // A window closed over the hub (a modal one disables the hub's buttons)
    // can leave the main window with no control holding the keyboard. Alt
    // and a letter then never reach OnHubKey: the toolkit presses the
    // button itself and runs it only a quarter of a second later. The
    // button last run, or the first, takes the keyboard back.
    CallAfter([this] {
        auto* frame = dynamic_cast<wxTopLevelWindow*>(m_keyFrame);
        if (!m_form || !frame || !frame->IsActive() || !frame->IsEnabled())
            return;
        wxWindow* focus = wxWindow::FindFocus();
        if (focus && wxGetTopLevelParent(focus) == m_keyFrame)
            return;
        wxWindow* button = m_lastButton ? m_form->FindWindow(m_lastButton) : nullptr;
        if (button && button->IsShown() && button->IsEnabled())
            button->SetFocus();
        else
            m_form->SetFocus();
    });
}

void CQuorviaView::OnUpdate(wxView*, wxObject*)
{
    if (CDocumentController* controller = Controller())
        controller->NotifyPrintState(1, 1);
    if (!m_outer)
        return;
    // The hub colour may have changed in the meet options.
    const wxColour back = FromColorRef(HubBackColor);
    m_outer->SetBackgroundColour(back);
    // The labels beside the hub's buttons carry the background too.
    if (m_form)
        for (wxWindow* child : m_form->GetChildren())
            if (dynamic_cast<wxStaticText*>(child))
                child->SetBackgroundColour(back);
    m_outer->Refresh();
}

bool CQuorviaView::OnClose(bool deleteWindow)
{
    if (!wxView::OnClose(deleteWindow))
        return false;
    Activate(false);
    if (m_keyFrame) {
        m_keyFrame->Unbind(wxEVT_CHAR_HOOK, &CQuorviaView::OnHubKey, this);
        m_keyFrame->Unbind(wxEVT_ACTIVATE, &CQuorviaView::OnFrameActivated, this);
        m_keyFrame = nullptr;
    }
    if (m_outer) {
        m_outer->Destroy();
        m_outer = nullptr;
        m_form = nullptr;
    }
    SetFrame(nullptr);
    if (s_current == this)
        s_current = nullptr;
    return true;
}

void CQuorviaView::UpdateViews()
{
    if (wxDocument* doc = GetDocument())
        doc->UpdateAllViews();
}

void CQuorviaView::ExitFromHub()
{
    if (CQuorviaApp* app = CQuorviaApp::Instance())
        app->ExitFromHub();
}

void CQuorviaView::OpenHelp(const std::string& path) { OpenHelpFile(path); }
