/*
 * Puts the hub form, two columns of command buttons with labels, into the main frame and passes
 * what the user picks to the command hub. OnCreate needs the document's controller: it builds the
 * hub from it, then the form, then binds the shared menu commands. Buttons and menu commands meet
 * in Run, which hands the id to the hub. The hub also receives the view itself at construction.
 * OnClose takes the form down again and leaves the main frame standing.
 */
#include "reports/QuorviaView.h"

#include "app/MainFrame.h"
#include "app/QuorviaApp.h"
#include "app/QuorviaDoc.h"
#include "app/Startup.h"
#include "meet/Document.h"
#include "meet/Quorvia.h"
#include "platform/Launch.h"
#include "platform/TextWx.h"
#include "resources/UiTexts.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(CQuorviaView, wxView);

// Set by OnCreate. The close and the destructor clear it only when it still points to the view
// that is going, so an old view ending late cannot wipe out a newer one.
CQuorviaView* CQuorviaView::s_current = nullptr;

namespace {

wxString Text(int control) { return ToWx(UiText(CQuorviaView::IDD, control)); }

// Red sits in the lowest byte, then green, then blue: 0x00402010 gives red 0x10, green 0x20 and
// blue 0x40.
wxColour FromColorRef(std::uint32_t c)
{
    return wxColour((unsigned char)(c & 0xFF), (unsigned char)((c >> 8) & 0xFF), (unsigned char)((c >> 16) & 0xFF));
}

// Places on the form, in dialog units: button, its label, and which side
// the label is on.
struct HubPlace {
    HubButton id;
    int x, y;           // the button, 60 x 25
    int labelY;
    bool labelLeft;     // left column: label to the left, right-aligned
};
// A button's id also finds its label text, at 8000 plus the id, so a new row here needs both texts
// in the dialog's resources.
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
// The labels stop one unit short of the buttons: a left label ends at 19 + 70 = 89 with its button
// at 90, and a right button ends at 186 + 60 = 246 with its label at 247.
constexpr int kLeftLabelX = 19, kRightLabelX = 247, kLabelWidth = 70;
const wxRect kBanner{81, 7, 171, 36};
const wxRect kDivider{167, 41, 4, 201};

// The form: our own banner and divider drawn on the hub colour.
class CHubForm final : public wxPanel {
public:
    explicit CHubForm(wxWindow* parent) : wxPanel(parent, CQuorviaView::IDD)
    {
        // The font comes before the size because dialog units are derived from the window's font;
        // set later, the form and its children would be measured by different units.
        SetFont(wxFontInfo(10));
        SetBackgroundColour(parent->GetBackgroundColour());
        SetMinSize(ConvertDialogToPixels(wxSize(kFormWidth, kFormHeight)));
        Bind(wxEVT_PAINT, &CHubForm::OnPaint, this);
    }
    wxRect Dlu(const wxRect& r) const
    {
        return wxRect(ConvertDialogToPixels(r.GetTopLeft()), ConvertDialogToPixels(r.GetSize()));
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        const wxRect banner = Dlu(kBanner);
        dc.GradientFillLinear(banner, wxColour(40, 110, 115), wxColour(120, 180, 190), wxEAST);
        dc.SetPen(*wxWHITE_PEN);
        // Three snow peaks at the left end of the banner.
        const int base = banner.GetBottom() - 3;
        // The peaks are one banner height wide but only two thirds apart, so neighbours overlap by
        // a third: at 36 pixels high they start 24 pixels apart.
        for (int i = 0; i < 3; ++i) {
            const int x = banner.x + 8 + i * banner.height * 2 / 3;
            const wxPoint peak[] = {{x, base}, {x + banner.height / 2, banner.y + 5}, {x + banner.height, base}};
            dc.SetBrush(wxBrush(wxColour(235, 245, 250)));
            dc.DrawPolygon(3, peak);
        }
        dc.SetFont(wxFontInfo(banner.height / 2).Bold().Italic());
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

// Null when the view has no document or one of another class, so callers test the result before
// they use it.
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
    // The hub must exist before the form and the menu bindings, because Run uses it without a
    // test.
    m_hub = std::make_unique<CHub>(*controller, *this);
    s_current = this;

    CMainFrame* frame = CMainFrame::Instance();
    // With no main frame the view is still created, with its hub and menu bindings but without a
    // form.
    if (frame) {
        SetFrame(frame);
        BuildForm(frame->Client());
        frame->Client()->GetSizer()->Add(m_outer, wxSizerFlags(1).Expand());
        frame->Client()->Layout();
    }

    // The menu commands that share the hub's handlers reach the view first.
    for (int id : {int(CmdHubImport), int(CmdHubMerge), int(CmdHubAutoReg), int(CmdHubExport), int(CmdSendResults),
                   int(CmdFilePrint), int(CmdFilePrintPreview)})
        Bind(wxEVT_MENU, [this, id](wxCommandEvent&) { Run(id); }, id);
    // Makes this the document manager's current view, which is how menu events find their way to
    // the bindings above.
    Activate(true);
    return true;
}

// The outer panel fills the client area in the hub colour, while the form keeps its fixed size and
// is held in the middle by the stretch spacers.
void CQuorviaView::BuildForm(wxWindow* parent)
{
    m_outer = new wxPanel(parent);
    m_outer->SetBackgroundColour(FromColorRef(HubBackColor));
    auto* form = new CHubForm(m_outer);
    m_form = form;

    for (const HubPlace& p : kPlaces) {
        auto* button = new wxButton(form, p.id, Text(p.id), form->Dlu({p.x, p.y, 0, 0}).GetTopLeft(),
                                    form->ConvertDialogToPixels(wxSize(kButtonWidth, kButtonHeight)));
        button->Bind(wxEVT_BUTTON, [this, id = int(p.id)](wxCommandEvent&) { Run(id); });
        const int x = p.labelLeft ? kLeftLabelX : kRightLabelX;
        // Without automatic resizing the label keeps its full width of 70 units, which right
        // alignment in the left column relies on.
        auto* label = new wxStaticText(form, wxID_ANY, Text(8000 + p.id), form->Dlu({x, p.labelY, 0, 0}).GetTopLeft(),
                                       form->ConvertDialogToPixels(wxSize(kLabelWidth, 10)),
                                       (p.labelLeft ? wxALIGN_RIGHT : wxALIGN_LEFT) | wxST_NO_AUTORESIZE);
        label->SetBackgroundColour(m_outer->GetBackgroundColour());
    }

    auto* centre = new wxBoxSizer(wxVERTICAL);
    centre->AddStretchSpacer();
    centre->Add(form, wxSizerFlags().Centre());
    centre->AddStretchSpacer();
    m_outer->SetSizer(centre);
}

// Only CheckAbandoned is caught here; other exceptions pass on to the caller.
void CQuorviaView::Run(int id)
{
    // A failed internal check answered with Retry or Ignore abandons the
    // command; the hub stays.
    try {
        m_hub->RunCommand(id);
    } catch (const CheckAbandoned&) {
    }
}

void CQuorviaView::OnUpdate(wxView*, wxObject*)
{
    if (CDocumentController* controller = Controller())
        controller->NotifyPrintState(1, 1);
    if (m_outer)
        m_outer->Refresh();
}

// The base class is asked first, and a refusal leaves the form and the frame untouched.
bool CQuorviaView::OnClose(bool deleteWindow)
{
    if (!wxView::OnClose(deleteWindow))
        return false;
    Activate(false);
    if (m_outer) {
        // Destroying the outer panel takes the form and its buttons with it, so m_form is only set
        // to null. Both pointers must be cleared, since OnUpdate tests m_outer before refreshing
        // it.
        m_outer->Destroy();
        m_outer = nullptr;
        m_form = nullptr;
    }
    SetFrame(nullptr);
    if (s_current == this)
        s_current = nullptr;
    return true;
}

// Comes back to this view through OnUpdate, which reports the print state and repaints.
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

void CQuorviaView::OpenHelp(const std::string& path) { OpenWithDesktop(path); }
