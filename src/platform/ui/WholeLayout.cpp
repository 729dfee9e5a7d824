#include "platform/ui/WholeLayout.h"

#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include <algorithm>

bool GrowToWholeLayout(wxTopLevelWindow& window)
{
    wxSizer* sizer = window.GetSizer();
    if (!sizer)
        return false;
    const wxSize need = sizer->GetMinSize();
    const wxSize have = window.GetClientSize();
    if (have.x >= need.x && have.y >= need.y)
        return false;
    const int display = wxDisplay::GetFromWindow(&window);
    const wxRect area = wxDisplay(unsigned(display == wxNOT_FOUND ? 0 : display)).GetClientArea();
    const wxSize frame = window.GetSize() - have;
    const wxSize grown(std::min(std::max(have.x, need.x), area.width - frame.x),
                       std::min(std::max(have.y, need.y), area.height - frame.y));
    window.SetClientSize(grown);
    window.Layout();
    if (window.GetParent())
        window.CentreOnParent();
    else
        window.CentreOnScreen();
    // Centring on a parent near the screen's edge may push it off the screen.
    const wxRect r = window.GetScreenRect();
    window.Move(std::clamp(r.x, area.x, std::max(area.x, area.GetRight() - r.width)),
                std::clamp(r.y, area.y, std::max(area.y, area.GetBottom() - r.height)));
    return true;
}
