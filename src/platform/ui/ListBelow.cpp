/*
 * Shows a list of names in a popup under a text box while the box keeps the keyboard. The first
 * Show builds the popup and hooks the box and its top window; later ones only place it again.
 * HandleKey moves the selection, and Enter or a click ends in Take, which fills the box, hides the
 * list and then tells the callback. The bound handlers make the list follow a moved window and
 * close it when the window or the box loses the focus.
 */
#include "platform/ui/ListBelow.h"

#include <wx/listctrl.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>
#include <wx/textentry.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace {

// Rows asked for as they show: a national list holds thousands of names.
class CNamesList final : public wxListCtrl {
public:
    CNamesList(wxWindow* parent, const wxArrayString& names)
        : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                     wxLC_REPORT | wxLC_VIRTUAL | wxLC_NO_HEADER | wxLC_SINGLE_SEL),
          m_names(names)
    {
        InsertColumn(0, wxString());
        SetItemCount(long(names.size()));
    }
    wxString OnGetItemText(long item, long) const override
    {
        return item >= 0 && size_t(item) < m_names.size() ? m_names[size_t(item)] : wxString();
    }
    // The list never takes the keyboard from the box.
    bool AcceptsFocus() const override { return false; }

private:
    wxArrayString m_names;
};

} // namespace

CListBelow::CListBelow(wxWindow& box, wxTextEntry& entry, const wxArrayString& names,
                       std::function<void(bool byEnter)> taken)
    : m_box(box), m_entry(entry), m_names(names), m_taken(std::move(taken))
{
}

CListBelow::~CListBelow()
{
    // Set together with the three bindings, so a list that was never shown has nothing to unbind.
    // The box must still exist here, as its top window is found through it.
    if (m_bound) {
        wxWindow* top = wxGetTopLevelParent(&m_box);
        top->Unbind(wxEVT_MOVE, &CListBelow::OnMove, this);
        top->Unbind(wxEVT_ACTIVATE, &CListBelow::OnActivate, this);
        m_box.Unbind(wxEVT_KILL_FOCUS, &CListBelow::OnBoxLeft, this);
    }
    if (m_popup)
        m_popup->Destroy();
}

void CListBelow::OnMove(wxMoveEvent& event)
{
    // Skip passes the event on, so the window's own handling still runs; the other two handlers do
    // the same.
    event.Skip();
    if (IsShown())
        Place();
}

void CListBelow::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (!event.GetActive())
        Close();
}

void CListBelow::OnBoxLeft(wxFocusEvent& event)
{
    event.Skip();
    Close();
}

void CListBelow::Show()
{
    if (m_names.empty())
        return;
    if (!m_popup) {
        m_popup = new wxPopupWindow(wxGetTopLevelParent(&m_box), wxBORDER_SIMPLE);
        m_list = new CNamesList(m_popup, m_names);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_list, wxSizerFlags(1).Expand());
        m_popup->SetSizer(sizer);
        // A click takes the name under it; the box keeps the keyboard.
        // (The rows are drawn in a window inside the list.)
        wxWindow* body = m_list->GetChildren().empty() ? m_list : m_list->GetChildren().front();
        body->Bind(wxEVT_LEFT_DOWN, [this, body](wxMouseEvent& e) {
            int flags = 0;
            // The click is given relative to the inner window but HitTest wants the list's
            // coordinates, so the point goes by way of the screen. A click below the last name
            // gives -1 and takes nothing.
            const wxPoint at = m_list->ScreenToClient(body->ClientToScreen(e.GetPosition()));
            const long row = m_list->HitTest(at, flags);
            if (row >= 0)
                m_box.CallAfter([this, row] { Take(int(row), false); });
        });
        // The list follows the box when its window moves, and goes when the
        // window loses the keyboard (a message box, another window) or the
        // box does.
        wxWindow* top = wxGetTopLevelParent(&m_box);
        top->Bind(wxEVT_MOVE, &CListBelow::OnMove, this);
        top->Bind(wxEVT_ACTIVATE, &CListBelow::OnActivate, this);
        m_box.Bind(wxEVT_KILL_FOCUS, &CListBelow::OnBoxLeft, this);
        m_bound = true;
    }
    Place();
    m_popup->Show();
}

void CListBelow::Place()
{
    const wxRect box = m_box.GetScreenRect();
    const int rows = std::min<int>(10, int(m_names.size()));
    // With a character height of 16 and no DPI scaling a row is 22 high: 3 names make a popup of
    // 72, and 500 names stop at 10 rows, 226, and scroll.
    const int rowHeight = m_list->GetCharHeight() + m_box.FromDIP(6);
    m_popup->SetSize(box.GetLeft(), box.GetBottom() + 1, box.width, rows * rowHeight + m_box.FromDIP(6));
    // The layout comes first, because the column takes its width from the list's new client size.
    m_popup->Layout();
    m_list->SetColumnWidth(0, m_list->GetClientSize().x);
}

void CListBelow::Close()
{
    // Only hidden: the popup, its bindings and the selected row stay for the next Show.
    if (m_popup && m_popup->IsShown())
        m_popup->Hide();
}

bool CListBelow::IsShown() const { return m_popup && m_popup->IsShown(); }

int CListBelow::Chosen() const
{
    return m_list ? int(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)) : -1;
}

int CListBelow::Count() const { return int(m_names.size()); }

void CListBelow::Choose(int row)
{
    // Needs at least one name, since clamp is undefined when its upper bound is below the lower.
    // Show refuses an empty list and HandleKey acts only on a shown one, so that holds. With 25
    // names, Page Down from row 20 asks for 30 and gets 24; Down with nothing chosen asks for -1 +
    // 1 = 0.
    row = std::clamp(row, 0, Count() - 1);
    m_list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                         wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    m_list->EnsureVisible(row);
}

void CListBelow::Take(int row, bool byEnter)
{
    if (row < 0 || row >= Count())
        return;
    // ChangeValue sends no text event, unlike SetValue, so filling the box does not look like
    // typing to its handlers.
    m_entry.ChangeValue(m_names[size_t(row)]);
    m_entry.SetInsertionPointEnd();
    Close();
    if (m_taken)
        m_taken(byEnter);
}

bool CListBelow::HandleKey(wxKeyEvent& event)
{
    if (!IsShown() || event.AltDown() || event.ControlDown())
        return false;
    const int chosen = Chosen();
    switch (event.GetKeyCode()) {
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        Choose(chosen + 1);
        return true;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        Choose(chosen <= 0 ? 0 : chosen - 1);
        return true;
    case WXK_PAGEDOWN:
        Choose(chosen + 10);
        return true;
    case WXK_PAGEUP:
        Choose(chosen - 10);
        return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // Enter with no name chosen is not used up: false lets the caller treat it as an ordinary
        // Enter in the box.
        if (chosen < 0) {
            Close();
            return false;
        }
        Take(chosen, true);
        return true;
    case WXK_ESCAPE:
        Close();
        return true;
    default:
        // Typing goes on into the box; the list it types past goes.
        Close();
        return false;
    }
}
