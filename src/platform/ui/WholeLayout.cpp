#include "platform/ui/WholeLayout.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/settings.h>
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

int WholeTitleWidth(const wxTopLevelWindow& window)
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.MakeBold();
    // Window managers draw the title a little larger than the dialog text.
    font.SetFractionalPointSize(font.GetFractionalPointSize() * 1.1);
    int width = 0, height = 0;
    window.GetTextExtent(window.GetTitle(), &width, &height, nullptr, nullptr, &font);
    // The title is centred in the bar: as much room on each side as the
    // bar's three buttons (minimise, maximise, close) and its margin take.
    return width + 2 * 4 * std::max(height, 16);
}

void KeepTitleWhole(wxTopLevelWindow& window)
{
    // In the inside's terms: a whole window's size set before it is shown
    // counts a frame the toolkit only guesses, and the window manager then
    // mapped the window at the screen's corner instead of where the program
    // had put it.
    const int frame = window.GetSize().x - window.GetClientSize().x;
    const int need = WholeTitleWidth(window) - std::max(frame, 0);
    const wxSize min = window.GetMinClientSize();
    if (min.x < need)
        window.SetMinClientSize(wxSize(need, min.y));
    const wxSize inside = window.GetClientSize();
    if (inside.x < need)
        window.SetClientSize(wxSize(need, inside.y));
}
