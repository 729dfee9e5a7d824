// The view of the open meet until the hub view exists: the client area in
// the hub colour with the meet's title. Replace NewHubView's body with the
// hub view (return new CQuorviaView;) once it is there.

#include "app/HubHost.h"

#include "app/MainFrame.h"
#include "app/Startup.h"
#include "meet/Quorvia.h"
#include "platform/TextWx.h"
#include "reports/QuorviaView.h"

#include <wx/docview.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// The low byte is red, the next green, the third blue, the order CPastelColors::Next packs them
// in: 0x00BEFFC8 gives 200, 255, 190.
wxColour FromColorRef(std::uint32_t c)
{
    return wxColour((unsigned char)(c & 0xFF), (unsigned char)((c >> 8) & 0xFF), (unsigned char)((c >> 16) & 0xFF));
}

class CPlainMeetView final : public wxView {
public:
    bool OnCreate(wxDocument* doc, long flags) override
    {
        if (!wxView::OnCreate(doc, flags))
            return false;
        CMainFrame* frame = CMainFrame::Instance();
        // Without a main frame the open still succeeds, but the view has no window: m_title stays
        // null and Refresh returns at its first test.
        if (!frame)
            return true;
        SetFrame(frame);
        m_panel = new wxPanel(frame->Client());
        m_panel->SetBackgroundColour(FromColorRef(HubBackColor));
        m_title = new wxStaticText(m_panel, wxID_ANY, wxString());
        m_title->SetFont(wxFontInfo(18).Bold());
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_title, wxSizerFlags().Border(wxALL, 20));
        m_panel->SetSizer(sizer);
        // The client area must already have a sizer, as the panel is added to it at once.
        // Proportion 1 with Expand lets the panel take the space left over.
        frame->Client()->GetSizer()->Add(m_panel, wxSizerFlags(1).Expand());
        frame->Client()->Layout();
        // The label was created empty; it gets its text only here, once the panel and its sizer
        // stand.
        Refresh();
        return true;
    }
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView*, wxObject*) override { Refresh(); }
    bool OnClose(bool deleteWindow) override
    {
        // When the base class refuses to close, the panel stays in the client area.
        if (!wxView::OnClose(deleteWindow))
            return false;
        // Null when OnCreate found no main frame.
        if (m_panel) {
            m_panel->Destroy();
            m_panel = nullptr;
        }
        SetFrame(nullptr);
        return true;
    }

private:
    void Refresh()
    {
        if (!m_title)
            return;
        std::string title = MeetTitle.empty() ? FromWx(GetDocument()->GetTitle()) : MeetTitle;
        m_title->SetLabel(ToWx(title));
        m_panel->Layout();
    }
    wxPanel* m_panel = nullptr;
    wxStaticText* m_title = nullptr;
};

} // namespace

wxView* NewHubView() { return new CQuorviaView; }
