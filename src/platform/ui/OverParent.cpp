#include "platform/ui/OverParent.h"

#include <wx/time.h>
#include <wx/toplevel.h>

#include <cstdlib>
#include <memory>

namespace {

// Where centring on the parent puts the window; none when it has no shown
// parent.
bool CentredPlace(wxTopLevelWindow& window, wxPoint& place)
{
    wxWindow* parent = window.GetParent();
    if (!parent || !parent->IsShownOnScreen())
        return false;
    const wxRect p = parent->GetScreenRect();
    const wxSize s = window.GetSize();
    place = wxPoint(p.x + (p.width - s.x) / 2, p.y + (p.height - s.y) / 2);
    return true;
}

// How long after the window is shown a move is taken for the window
// manager's placing rather than the operator's dragging.
constexpr long kPlacingMs = 1500;

} // namespace

void KeepCentredOnParent(wxTopLevelWindow& window)
{
    auto shownAt = std::make_shared<wxLongLong>(0);
    auto moves = std::make_shared<int>(0);
    window.Bind(wxEVT_SHOW, [shownAt, moves](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown()) {
            *shownAt = wxGetLocalTimeMillis();
            *moves = 0;
        }
    });
    window.Bind(wxEVT_MOVE, [&window, shownAt, moves](wxMoveEvent& event) {
        event.Skip();
        if (*shownAt == 0 || wxGetLocalTimeMillis() - *shownAt > kPlacingMs || *moves >= 2)
            return;
        wxPoint want;
        if (!CentredPlace(window, want))
            return;
        const wxPoint now = window.GetPosition();
        if (std::abs(want.x - now.x) > 8 || std::abs(want.y - now.y) > 8) {
            ++*moves;
            window.CallAfter([&window] { window.CentreOnParent(); });
        }
    });
}
