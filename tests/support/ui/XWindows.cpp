/*
 * Asks the X server about other programs' top-level windows and sends them close requests. Each
 * query opens its own short-lived connection, reads window attributes and root or window
 * properties through it, and returns plain values, so no X type reaches callers. The Xlib entry
 * points are looked up once and shared by all the queries. When the library or the display can't
 * be had, the queries return their empty, false or zero result rather than fail.
 */
#include "support/ui/XWindows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <thread>

namespace {

// libX11 is already loaded by the window library; its functions are taken
// from it at run time so the test program needs no link line of its own.
struct CXlib {
    // Leaves every pointer null when the library can't be opened. The handle is never closed, so
    // the pointers stay valid until the program ends.
    CXlib()
    {
        void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
        if (!lib)
            return;
        Load(lib, OpenDisplay, "XOpenDisplay");
        Load(lib, CloseDisplay, "XCloseDisplay");
        Load(lib, InternAtom, "XInternAtom");
        Load(lib, QueryTree, "XQueryTree");
        Load(lib, GetWindowAttributes, "XGetWindowAttributes");
        Load(lib, GetWindowProperty, "XGetWindowProperty");
        Load(lib, Free, "XFree");
        Load(lib, SendEvent, "XSendEvent");
        Load(lib, Flush, "XFlush");
        Load(lib, Sync, "XSync");
        Load(lib, SetErrorHandler, "XSetErrorHandler");
        Load(lib, TranslateCoordinates, "XTranslateCoordinates");
    }
    // F is deduced from the member, so the cast takes its type from the X header. A symbol not
    // found stores null, which Ok() then reports.
    template <class F>
    static void Load(void* lib, F& f, const char* name)
    {
        f = reinterpret_cast<F>(dlsym(lib, name));
    }
    bool Ok() const
    {
        return OpenDisplay && CloseDisplay && InternAtom && QueryTree && GetWindowAttributes &&
               GetWindowProperty && Free && SendEvent && Flush && Sync && SetErrorHandler && TranslateCoordinates;
    }

    // decltype names the function only for its type, which makes no reference for the linker to
    // resolve.
    decltype(&XOpenDisplay) OpenDisplay = nullptr;
    decltype(&XCloseDisplay) CloseDisplay = nullptr;
    decltype(&XInternAtom) InternAtom = nullptr;
    decltype(&XQueryTree) QueryTree = nullptr;
    decltype(&XGetWindowAttributes) GetWindowAttributes = nullptr;
    decltype(&XGetWindowProperty) GetWindowProperty = nullptr;
    decltype(&XFree) Free = nullptr;
    decltype(&XSendEvent) SendEvent = nullptr;
    decltype(&XFlush) Flush = nullptr;
    decltype(&XSync) Sync = nullptr;
    decltype(&XSetErrorHandler) SetErrorHandler = nullptr;
    decltype(&XTranslateCoordinates) TranslateCoordinates = nullptr;
};

// Built on first use and kept, so a failed load is remembered too and not tried again.
const CXlib& X()
{
    static CXlib x;
    return x;
}

// Xlib disregards the returned value. The caller learns of the failure from the request's own
// result.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// One connection to the display for the length of a call. A window of
// another program may go between two requests about it: the error that
// follows is ignored (Xlib's own handler would end the test program).
class CDisplay {
public:
    // Ok() comes first because OpenDisplay may itself be null. A null name makes Xlib take the
    // display from the DISPLAY variable.
    CDisplay() : m_display(X().Ok() ? X().OpenDisplay(nullptr) : nullptr)
    {
        // The handler is one for the whole process, not one per connection, so the earlier one is
        // kept and put back afterwards.
        if (m_display)
            m_previous = X().SetErrorHandler(IgnoreError);
    }
    ~CDisplay()
    {
        if (m_display) {
            // Errors arrive later than the requests that cause them. Waiting for the server here
            // brings in the last ones while IgnoreError is still set; restoring the handler first
            // would hand them to the previous one.
            X().Sync(m_display, False);
            X().SetErrorHandler(m_previous);
            X().CloseDisplay(m_display);
        }
    }
    // A copy would close the same connection twice.
    CDisplay(const CDisplay&) = delete;
    CDisplay& operator=(const CDisplay&) = delete;
    Display* Get() const { return m_display; }
    Atom Intern(const char* name) const { return X().InternAtom(m_display, name, False); }

    // The property's items (32-bit formats come as longs).
    std::vector<unsigned long> Longs(Window w, Atom property, Atom type) const
    {
        std::vector<unsigned long> values;
        Atom actual = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // The length is counted in 32-bit units, so at most the first 64 items are read. A
        // property that is absent or of another type gives no items.
        if (X().GetWindowProperty(m_display, w, property, 0, 64, False, type, &actual, &format, &count, &after,
                                  &data) == Success &&
            data) {
            if (format == 32)
                for (unsigned long i = 0; i < count; ++i)
                    values.push_back(reinterpret_cast<unsigned long*>(data)[i]);
            X().Free(data);
        }
        return values;
    }
    std::string Text(Window w, Atom property, Atom type) const
    {
        std::string text;
        Atom actual = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // 1024 units of 32 bits, so at most 4096 bytes of text.
        if (X().GetWindowProperty(m_display, w, property, 0, 1024, False, type, &actual, &format, &count, &after,
                                  &data) == Success &&
            data) {
            if (format == 8)
                text.assign(reinterpret_cast<char*>(data), count);
            X().Free(data);
        }
        return text;
    }

private:
    Display* m_display;
    XErrorHandler m_previous = nullptr;
};

} // namespace

std::vector<TopWindow> ShownWindowsOf(int pid)
{
    std::vector<TopWindow> found;
    CDisplay d;
    if (!d.Get())
        return found;
    Window root = DefaultRootWindow(d.Get());
    Window parent = 0, rootReturn = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // A window manager puts each window in a frame of its own and lists the
    // windows it manages; without one they are the root's children.
    std::vector<unsigned long> managed = d.Longs(root, d.Intern("_NET_CLIENT_LIST"), XA_WINDOW);
    // With a managed list `children` stays null, and that is how the loop below knows which of the
    // two lists to read.
    if (!managed.empty()) {
        count = (unsigned int)managed.size();
    } else if (!X().QueryTree(d.Get(), root, &rootReturn, &parent, &children, &count)) {
        return found;
    }
    const Atom pidAtom = d.Intern("_NET_WM_PID");
    const Atom nameAtom = d.Intern("_NET_WM_NAME");
    const Atom utf8 = d.Intern("UTF8_STRING");
    const Atom typeAtom = d.Intern("_NET_WM_WINDOW_TYPE");
    const Atom dialogAtom = d.Intern("_NET_WM_WINDOW_TYPE_DIALOG");
    for (unsigned int i = 0; i < count; ++i) {
        const Window w = children ? children[i] : Window(managed[i]);
        XWindowAttributes attributes{};
        // A window that has gone since the list was read fails here and is skipped. IsViewable
        // also needs every ancestor mapped.
        if (!X().GetWindowAttributes(d.Get(), w, &attributes) || attributes.map_state != IsViewable)
            continue;
        const std::vector<unsigned long> owner = d.Longs(w, pidAtom, XA_CARDINAL);
        // A window that doesn't state its process id can't be matched, so it is left out.
        if (owner.empty() || long(owner[0]) != pid)
            continue;
        TopWindow t;
        t.Id = w;
        t.Title = d.Text(w, nameAtom, utf8);
        if (t.Title.empty())
            t.Title = d.Text(w, XA_WM_NAME, XA_STRING);
        for (unsigned long type : d.Longs(w, typeAtom, XA_ATOM))
            if (type == dialogAtom)
                t.Dialog = true;
        found.push_back(t);
    }
    if (children)
        X().Free(children);
    return found;
}

// Looks once before checking the time, so zero seconds still gives one answer. With 0.12 seconds
// it looks at about 0, 50, 100 and 150 ms: the last wait may run past the end.
std::vector<TopWindow> WaitForWindowsOf(int pid, size_t count, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(long(seconds * 1000));
    std::vector<TopWindow> shown = ShownWindowsOf(pid);
    while (shown.size() < count && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        shown = ShownWindowsOf(pid);
    }
    return shown;
}

// True means the request was sent, not that the window closed; the program may still ask its user
// or refuse.
bool CloseWindow(unsigned long id)
{
    CDisplay d;
    if (!d.Get())
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = d.Intern("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(d.Intern("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    const bool sent = X().SendEvent(d.Get(), id, False, NoEventMask, &event) != 0;
    X().Sync(d.Get(), False);
    return sent;
}

WindowLook LookOf(unsigned long id)
{
    WindowLook look;
    CDisplay d;
    if (!d.Get() || id == 0)
        return look;
    const Window w = Window(id);
    for (unsigned long type : d.Longs(w, d.Intern("_NET_WM_WINDOW_TYPE"), XA_ATOM))
        if (type == d.Intern("_NET_WM_WINDOW_TYPE_DIALOG"))
            look.Dialog = true;
    const std::vector<unsigned long> owner = d.Longs(w, XA_WM_TRANSIENT_FOR, XA_WINDOW);
    look.TransientFor = owner.empty() ? 0 : owner[0];
    // flags, functions, decorations: bit 0 of the flags says the functions
    // are given, bit 1 the decorations; in both bit 0 means "all".
    const Atom motif = d.Intern("_MOTIF_WM_HINTS");
    const std::vector<unsigned long> hints = d.Longs(w, motif, motif);
    if (hints.size() >= 3) {
        const bool functions = hints[0] & 1, decorations = hints[0] & 2;
        // A field the flags leave out counts as asking for all, and either field is enough. Hints
        // 3, 4, 8 give no minimize: 4 has neither bit 1 nor 8, and 8 neither 1 nor 32. Hints 3,
        // 12, 8 do, since 12 contains 8.
        auto asks = [&](unsigned long function, unsigned long decoration) {
            const bool byFunction = !functions || (hints[1] & 1) || (hints[1] & function);
            const bool byDecoration = !decorations || (hints[2] & 1) || (hints[2] & decoration);
            return byFunction || byDecoration;
        };
        look.AsksMinimize = asks(8, 32);
        look.AsksMaximize = asks(16, 64);
    }
    const std::vector<unsigned long> actions = d.Longs(w, d.Intern("_NET_WM_ALLOWED_ACTIONS"), XA_ATOM);
    look.Managed = !actions.empty();
    for (unsigned long a : actions) {
        if (a == d.Intern("_NET_WM_ACTION_RESIZE"))
            look.Resizable = true;
        if (a == d.Intern("_NET_WM_ACTION_MINIMIZE"))
            look.CanMinimize = true;
        // Either direction alone counts as maximizable.
        if (a == d.Intern("_NET_WM_ACTION_MAXIMIZE_HORZ") || a == d.Intern("_NET_WM_ACTION_MAXIMIZE_VERT"))
            look.CanMaximize = true;
    }
    return look;
}

// Leaves `rect` untouched when it returns false.
bool FramedRectOf(unsigned long id, ScreenRect& rect)
{
    CDisplay d;
    if (!d.Get() || id == 0)
        return false;
    const Window w = Window(id);
    XWindowAttributes attributes{};
    if (!X().GetWindowAttributes(d.Get(), w, &attributes) || attributes.map_state != IsViewable)
        return false;
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be the manager's frame, so
    // the window's origin is translated to the root instead.
    if (!X().TranslateCoordinates(d.Get(), w, DefaultRootWindow(d.Get()), 0, 0, &x, &y, &child))
        return false;
    // left, right, top, bottom
    const std::vector<unsigned long> frame = d.Longs(w, d.Intern("_NET_FRAME_EXTENTS"), XA_CARDINAL);
    // Without all four extents the frame counts as zero wide, and the outer rectangle equals the
    // client area.
    const int left = frame.size() == 4 ? int(frame[0]) : 0, right = frame.size() == 4 ? int(frame[1]) : 0;
    const int top = frame.size() == 4 ? int(frame[2]) : 0, bottom = frame.size() == 4 ? int(frame[3]) : 0;
    // A 400x300 client at 105,130 with extents 5, 5, 30, 5 gives 410x335 at 100,100, and the
    // client origin stays 105,130.
    rect = {x - left, y - top, attributes.width + left + right, attributes.height + top + bottom, x, y};
    return true;
}

bool WindowManagerRunning()
{
    CDisplay d;
    if (!d.Get())
        return false;
    return !d.Longs(DefaultRootWindow(d.Get()), d.Intern("_NET_SUPPORTING_WM_CHECK"), XA_WINDOW).empty();
}

// Zero also stands for a display that can't be opened.
unsigned long ActiveWindowId()
{
    CDisplay d;
    if (!d.Get())
        return 0;
    const auto active = d.Longs(DefaultRootWindow(d.Get()), d.Intern("_NET_ACTIVE_WINDOW"), XA_WINDOW);
    return active.empty() ? 0 : active[0];
}

// Keeps the order of the root's property. Empty when there is no display or no such property.
std::vector<unsigned long> StackingOrder()
{
    CDisplay d;
    if (!d.Get())
        return {};
    return d.Longs(DefaultRootWindow(d.Get()), d.Intern("_NET_CLIENT_LIST_STACKING"), XA_WINDOW);
}
