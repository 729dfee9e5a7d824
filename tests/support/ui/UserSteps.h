#pragma once
// A window test written as a person's steps: real key presses, typing and
// clicks sent through the display (wxUIActionSimulator), so that they reach
// whatever window holds the keyboard, exactly as a person's would. A pop-up
// that grabs the keyboard, a dialog opened behind its parent or a key that
// goes nowhere then shows in the test.
//
//   WhenModal<CEntrantDlg>([&](CEntrantDlg& d) {
//       Type("ABERNOOK,Tilda"); Tab();
//       EXPECT_EQ(FocusedId(), IDC_BIB);
//       Enter();
//   });
//   dialog.ShowModal();
//
// Every step waits until the program has handled it before the next.

#include "support/ui/ScreenPicture.h"
#include "support/ui/UiTesting.h"
#include "support/ui/XWindows.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <dlfcn.h>
#include <functional>
#include <string>
#include <thread>

// Lets the display and the program handle what was sent: events are
// processed for `ms` milliseconds (at least a few rounds).
inline void Settle(int ms = 60)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    } while (std::chrono::steady_clock::now() < end);
}

// Waits up to `seconds` for the condition, handling events meanwhile.
inline bool WaitUntil(const std::function<bool()>& condition, double seconds = 3.0)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(long(seconds * 1000));
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        Settle(20);
    }
    return true;
}

// One key as the keyboard sends it (wxMOD_SHIFT, wxMOD_CONTROL, wxMOD_ALT).
inline void Press(int key, int modifiers = wxMOD_NONE)
{
    wxUIActionSimulator sim;
    sim.Char(key, modifiers);
    Settle();
}

inline void Enter() { Press(WXK_RETURN); }
inline void Escape() { Press(WXK_ESCAPE); }

// Typed key by key into whatever holds the keyboard.
inline void Type(const std::string& text)
{
    wxUIActionSimulator sim;
    sim.Text(text.c_str());
    Settle();
}

// Ctrl+A then the text: the field's old content replaced.
inline void Retype(const std::string& text)
{
    Press('A', wxMOD_CONTROL);
    Type(text);
}

// A left click in the middle of the window, or at a point inside it.
inline void ClickOn(wxWindow& window, wxPoint at = wxDefaultPosition)
{
    const wxRect r = window.GetScreenRect();
    const wxPoint p = at == wxDefaultPosition ? wxPoint(r.x + r.width / 2, r.y + r.height / 2)
                                              : wxPoint(r.x + at.x, r.y + at.y);
    wxUIActionSimulator sim;
    sim.MouseMove(p);
    Settle(30);
    sim.MouseClick();
    Settle();
}

// The program's window whose desktop widget holds `widget` (itself or one
// of its parts), searched from `window` down; null when none.
inline wxWindow* WindowHolding(wxWindow* window, void* widget)
{
    if (window->GetHandle() == widget)
        return window;
    for (wxWindow* child : window->GetChildren())
        if (wxWindow* w = WindowHolding(child, widget))
            return w;
    return nullptr;
}

// The control that holds the keyboard. wx knows only the controls it made
// itself: inside a drop-down list (wxChoice) the desktop gives the focus to
// the list's own button, and wx then names none. The desktop's focus
// widget of the active window is taken then, and the control it is part
// of found.
inline wxWindow* Focused()
{
    if (wxWindow* w = wxWindow::FindFocus())
        return w;
    using GetFocus = void* (*)(void*);
    using GetParent = void* (*)(void*);
    static auto getFocus = reinterpret_cast<GetFocus>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
    static auto getParent = reinterpret_cast<GetParent>(dlsym(RTLD_DEFAULT, "gtk_widget_get_parent"));
    if (!getFocus || !getParent)
        return nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        if (!top || !top->IsShown() || !top->GetHandle() || !top->IsActive())
            continue;
        for (void* widget = getFocus(top->GetHandle()); widget && widget != top->GetHandle();
             widget = getParent(widget))
            if (wxWindow* w = WindowHolding(top, widget))
                return w;
    }
    return nullptr;
}
inline int FocusedId()
{
    wxWindow* w = Focused();
    return w ? w->GetId() : 0;
}

// Tab and Shift+Tab move the keyboard on. On a loaded machine that can take
// longer than a settle, and a step taken before it lands (a check of the
// focus, another Tab in a loop looking for a control) goes wrong: the walk
// ran past OK onto Cancel. So each waits a while for the focus to move; in
// a window with one control only it stays, and the wait ends.
inline void TabKey(int modifiers)
{
    const wxWindow* before = Focused();
    Press(WXK_TAB, modifiers);
    WaitUntil([before] { return Focused() != before; }, 0.5);
}
inline void Tab() { TabKey(wxMOD_NONE); }
inline void BackTab() { TabKey(wxMOD_SHIFT); }

// The display's id of a wx top-level window (GTK on X).
inline unsigned long XidOf(wxWindow* window)
{
    using GetWindow = void* (*)(void*);
    using GetXid = unsigned long (*)(void*);
    static auto getWindow = reinterpret_cast<GetWindow>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
    static auto getXid = reinterpret_cast<GetXid>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
    if (!window || !getWindow || !getXid || !window->GetHandle())
        return 0;
    void* gdk = getWindow(window->GetHandle());
    return gdk ? getXid(gdk) : 0;
}

// The program's top-level window the window manager made active (the one
// that gets the keys), null when it is none of ours.
inline wxTopLevelWindow* ActiveTopLevel()
{
    const unsigned long active = ActiveWindowId();
    for (wxWindow* w : wxTopLevelWindows)
        if (w->IsShown() && XidOf(w) == active)
            return dynamic_cast<wxTopLevelWindow*>(w);
    return nullptr;
}

// Whether `window` is stacked above `other` on the desktop.
inline bool StackedAbove(wxWindow* window, wxWindow* other)
{
    const std::vector<unsigned long> order = StackingOrder();
    int a = -1, b = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == XidOf(window))
            a = int(i);
        if (order[i] == XidOf(other))
            b = int(i);
    }
    return a >= 0 && b >= 0 && a > b;
}

// What a dialog asks the window manager that a desktop's own dialog would
// not: not the dialog type, not kept over the window it was opened from
// (`owner`), or minimise and maximise buttons in its Motif hints. Empty
// when it asks as it should. A window manager may still add buttons of its
// own (openbox adds them whatever the hints say).
inline std::string DialogFrameFaults(wxWindow& dialog, wxWindow& owner)
{
    const unsigned long id = XidOf(&dialog);
    if (id == 0)
        return "never shown on the display";
    WaitUntil([&] { return LookOf(id).Managed; });
    // The toolkit writes the window's hints in more than one step; read
    // them once it is done.
    Settle(100);
    const WindowLook look = LookOf(id);
    std::string faults;
    if (!look.Dialog)
        faults += " not of the dialog type;";
    if (look.TransientFor != XidOf(wxGetTopLevelParent(&owner)))
        faults += " not kept over the window it was opened from;";
    if (look.AsksMinimize)
        faults += " asks for a minimise button;";
    if (look.AsksMaximize)
        faults += " asks for a maximise button;";
    return faults;
}

// Waits until the window is shown, active and holds the focus inside it.
inline bool WaitActive(wxWindow* window, double seconds = 3.0)
{
    return WaitUntil([&] { return ActiveTopLevel() == window; }, seconds);
}

// The newest shown top-level window of that class (a message box, a modeless
// list), null when none.
template <class Window>
Window* ShownWindow()
{
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it)
        if (auto* w = dynamic_cast<Window*>(*it); w && w->IsShown())
            return w;
    return nullptr;
}

// A picture of the window as the screen shows it, frame included, written as
// PNG into QV_SCREENSHOT_DIR; nothing when that is not set.
inline bool Screenshot(wxWindow& window, const std::string& file)
{
    const char* folder = std::getenv("QV_SCREENSHOT_DIR");
    if (!folder)
        return false;
    if (!window.IsShown())
        window.Show();
    window.Raise();
    // The window manager places a new window after it is mapped: wait until
    // the window stays where it is.
    wxWindow* top = wxGetTopLevelParent(&window);
    WaitUntil([&] {
        const unsigned long id = XidOf(top);
        if (!window.IsShownOnScreen() || id == 0)
            return false;
        const std::vector<unsigned long> managed = StackingOrder();
        return std::find(managed.begin(), managed.end(), id) != managed.end();
    });
    // Where the display has it: a top-level window with the frame the
    // window manager drew, a control at its place inside its window.
    // wx's own idea of a window's position lags behind the manager's moves:
    // the picture of a panel placed after it opened showed the window
    // under it.
    auto where = [&]() -> wxRect {
        ScreenRect framed;
        if (!FramedRectOf(XidOf(top), framed)) {
            wxRect r = window.GetScreenRect();
            if (top == &window) {
                r.Inflate(4, 4);
                r.y -= 22;
                r.height += 22;
            }
            return r;
        }
        if (top == &window)
            return wxRect(framed.X, framed.Y, framed.Width, framed.Height);
        const wxPoint inside = window.GetScreenPosition() - top->ClientToScreen(wxPoint(0, 0));
        return wxRect(wxPoint(framed.ClientX, framed.ClientY) + inside, window.GetSize());
    };
    wxRect r = where();
    for (int still = 0, i = 0; still < 3 && i < 40; ++i) {
        Settle(50);
        const wxRect now = where();
        still = now == r ? still + 1 : 0;
        r = now;
    }
    window.Refresh();
    window.Update();
    Settle(250);
    r = where();
    const wxSize screen = wxGetDisplaySize();
    r.Intersect(wxRect(0, 0, screen.x, screen.y));
    if (r.IsEmpty())
        return false;
    return SaveScreenArea(r.x, r.y, r.width, r.height, std::string(folder) + "/" + file);
}
