#pragma once
// Whether a shown window shows whole: no control reaching past the window's
// own area or past the frame box that holds it, none drawn smaller than the
// toolkit needs for its text, and a title bar as wide as its title. GTK draws
// a control at least as large as its own minimum, whatever size the layout
// gave it: a text box laid out narrower than that spilled over the right
// edge of its frame box and was cut there (Select Combined's letters).

#include "platform/ui/TextWx.h"
#include "support/ui/UserSteps.h"
#include "support/ui/XWindows.h"

#include <wx/dcclient.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <dlfcn.h>
#include <string>

namespace whole_window_detail {

// Where GTK draws the control, in the top-level window's own area: its
// allocation moved into the window's coordinates (empty when unknown). wx's
// own screen rectangle of a frame box is off by the height of its label.
inline wxRect DrawnRect(wxWindow& w, wxWindow& top)
{
    struct Allocation {
        int x, y, width, height;
    };
    using GetAllocation = void (*)(void*, Allocation*);
    using Translate = int (*)(void*, void*, int, int, int*, int*);
    static auto allocation = reinterpret_cast<GetAllocation>(dlsym(RTLD_DEFAULT, "gtk_widget_get_allocation"));
    static auto translate = reinterpret_cast<Translate>(dlsym(RTLD_DEFAULT, "gtk_widget_translate_coordinates"));
    if (!allocation || !translate || !w.GetHandle() || !top.GetHandle())
        return wxRect();
    Allocation a{};
    allocation(w.GetHandle(), &a);
    int x = 0, y = 0;
    if (!translate(w.GetHandle(), top.GetHandle(), 0, 0, &x, &y))
        return wxRect();
    return wxRect(x, y, a.width, a.height);
}

// The least width GTK asks for the control.
inline int LeastWidth(wxWindow& w)
{
    using Preferred = void (*)(void*, int*, int*);
    static auto width = reinterpret_cast<Preferred>(dlsym(RTLD_DEFAULT, "gtk_widget_get_preferred_width"));
    int least = 0, natural = 0;
    if (width && w.GetHandle())
        width(w.GetHandle(), &least, &natural);
    return least;
}

inline std::string Name(wxWindow& w)
{
    std::string label = FromWx(w.GetLabel());
    if (label.size() > 30)
        label = label.substr(0, 30) + "...";
    return FromWx(w.GetClassInfo()->GetClassName()) + " " + std::to_string(w.GetId()) + " \"" + label + "\"";
}

inline std::string Place(const wxRect& r)
{
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height) + ")";
}

// Every shown control under `parent` inside `area` (the top-level window's
// coordinates); a frame box's controls inside the frame.
inline void Walk(wxWindow& parent, wxWindow& top, const wxRect& area, std::string& faults)
{
    for (wxWindow* child : parent.GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown())
            continue;
        const wxRect r = DrawnRect(*child, top);
        if (r.IsEmpty()) {
            faults += Name(*child) + " shown but not drawn\n";
            continue;
        }
        if (!area.Contains(r))
            faults += Name(*child) + " at " + Place(r) + " outside " + Place(area) + "\n";
        // Narrower than GTK asks for its text, frame and label: a frame box
        // narrower than its label cuts the label at the window's edge. (wx
        // gives one-line text boxes less than GTK's height on purpose, which
        // shows no fault.)
        const int least = LeastWidth(*child);
        if (r.width < least)
            faults += Name(*child) + " drawn at " + Place(r) + ", narrower than the " + std::to_string(least) +
                      " it needs\n";
        // Less room than the layout gave it: GTK squeezed it.
        if (r.width < child->GetSize().x || r.height < child->GetSize().y)
            faults += Name(*child) + " drawn at " + Place(r) + ", smaller than its " + std::to_string(child->GetSize().x) +
                      "x" + std::to_string(child->GetSize().y) + "\n";
        if (auto* text = dynamic_cast<wxStaticText*>(child)) {
            wxClientDC dc(text);
            dc.SetFont(text->GetFont());
            wxCoord width = 0, height = 0;
            dc.GetMultiLineTextExtent(text->GetLabelText(), &width, &height);
            if (width > r.width + 1 || height > r.height + 1)
                faults += Name(*child) + " drawn at " + Place(r) + ", its text needs " + std::to_string(width) + "x" +
                          std::to_string(height) + "\n";
        }
        Walk(*child, top, dynamic_cast<wxStaticBox*>(child) ? r.Intersect(area) : area, faults);
    }
}

} // namespace whole_window_detail

// What a person would see cut in the shown top-level window, one line a
// fault; empty when it shows whole. Waits until the window manager has
// framed the window.
inline std::string CutParts(wxTopLevelWindow& window)
{
    std::string faults;
    ScreenRect framed;
    if (!WaitUntil([&] { return FramedRectOf(XidOf(&window), framed) && framed.ClientY > framed.Y; }))
        return "never framed by the window manager";
    Settle(100);
    FramedRectOf(XidOf(&window), framed);
    const wxRect area(wxPoint(0, 0), window.GetClientSize());
    whole_window_detail::Walk(window, window, area, faults);
    // The bar centres the title, and its three buttons, each about as wide
    // as the bar is high, stand on the right of it.
    wxFont bold = window.GetFont().Bold();
    int text = 0, high = 0;
    window.GetTextExtent(window.GetTitle(), &text, &high, nullptr, nullptr, &bold);
    const int bar = framed.ClientY - framed.Y;
    if (framed.Width < text + 2 * 3 * bar)
        faults += "title \"" + FromWx(window.GetTitle()) + "\" needs " + std::to_string(text + 2 * 3 * bar) +
                  " of " + std::to_string(framed.Width) + "\n";
    return faults;
}
