/*
 * Drives and observes programs on an X display: fakes keys and clicks through XTest, counts screen
 * paints through the Damage extension, and reads window lists, titles and pixels from the server.
 * Paints arrive as events on the one connection and are counted only when Pump takes them, so the
 * waiting methods keep calling it. Input methods return the local time of the press, whereas paint
 * times come from the server's clock; ServerClockOffset relates the two. A usual order is
 * ForgetPaints, then an input, then WaitQuiet for the last paint it caused.
 */
#include "XSession.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace e2e {

std::uint32_t NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::uint32_t(std::uint64_t(ts.tv_sec) * 1000u + std::uint64_t(ts.tv_nsec) / 1000000u);
}

struct XSession::Impl {
    Display* dpy = nullptr;
    Window root = 0;
    // Base number the server assigned to Damage events; Pump adds XDamageNotify to it to recognise
    // them.
    int damageEvent = 0;
    Damage damage = 0;
    Atom active = 0, clients = 0, pid = 0, name = 0, utf8 = 0, type = 0, dialogType = 0;
    // Server time of the newest counted paint, 0 when none has come since ForgetPaints.
    std::uint32_t lastPaint = 0;
    int paints = 0;
    Rect ignored;

    Atom Intern(const char* n) { return XInternAtom(dpy, n, False); }

    // Returns an empty list when the property is missing, has another type or the window is gone,
    // so callers need no separate error path.
    std::vector<Window> List(Window w, Atom property, Atom kind)
    {
        Atom actual = 0;
        int format = 0;
        unsigned long n = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<Window> list;
        if (XGetWindowProperty(dpy, w, property, 0, 4096, False, kind, &actual, &format, &n, &after, &data) ==
                Success &&
            data) {
            // Xlib hands out format 32 items as an array of long, even where long has 64 bits, so
            // the data must not be read as 32-bit integers.
            const long* items = reinterpret_cast<const long*>(data);
            for (unsigned long i = 0; i < n; ++i)
                list.push_back(Window(items[i]));
            XFree(data);
        }
        return list;
    }

    // Gives -1 unless the property holds exactly one value, so a window without a process id
    // matches no real pid.
    long Cardinal(Window w, Atom property)
    {
        const std::vector<Window> v = List(w, property, XA_CARDINAL);
        return v.size() == 1 ? long(v[0]) : -1;
    }

    std::string Title(Window w)
    {
        Atom actual = 0;
        int format = 0;
        unsigned long n = 0, after = 0;
        unsigned char* data = nullptr;
        std::string title;
        // The length counts 32-bit units: 1024 of them cap the title at 4096 bytes. When the
        // property is absent, the older WM_NAME is tried through XFetchName.
        if (XGetWindowProperty(dpy, w, name, 0, 1024, False, utf8, &actual, &format, &n, &after, &data) == Success &&
            data) {
            title.assign(reinterpret_cast<const char*>(data), n);
            XFree(data);
            return title;
        }
        char* plain = nullptr;
        if (XFetchName(dpy, w, &plain) && plain) {
            title = plain;
            XFree(plain);
        }
        return title;
    }
};

namespace {
// Xlib's default handler ends the process on a protocol error. With this one the failing call
// returns zero or null instead, so results have to be checked where they are used. The handler
// applies to the whole process, not to one connection.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }
} // namespace

XSession::XSession() : m(std::make_unique<Impl>())
{
    m->dpy = XOpenDisplay(nullptr);
    if (!m->dpy)
        throw std::runtime_error("no display: run it under scripts/ui-display");
    // A window may go between listing it and reading it.
    XSetErrorHandler(IgnoreErrors);
    m->root = DefaultRootWindow(m->dpy);
    int a = 0, b = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(m->dpy, &a, &b, &major, &minor))
        throw std::runtime_error("the display has no XTest extension");
    int damageError = 0;
    if (!XDamageQueryExtension(m->dpy, &m->damageEvent, &damageError))
        throw std::runtime_error("the display has no Damage extension");
    // The Damage and XFixes protocols expect the client to negotiate a version before it uses
    // their other requests.
    XDamageQueryVersion(m->dpy, &major, &minor);
    if (XFixesQueryExtension(m->dpy, &a, &b))
        XFixesQueryVersion(m->dpy, &major, &minor);
    // Every rectangle painted anywhere on the screen, the window manager's
    // frames included: what is drawn in a window damages its ancestors.
    m->damage = XDamageCreate(m->dpy, m->root, XDamageReportRawRectangles);
    // ServerClockOffset depends on this selection: without it no PropertyNotify would arrive for
    // the root.
    XSelectInput(m->dpy, m->root, PropertyChangeMask);
    m->active = m->Intern("_NET_ACTIVE_WINDOW");
    m->clients = m->Intern("_NET_CLIENT_LIST");
    m->pid = m->Intern("_NET_WM_PID");
    m->name = m->Intern("_NET_WM_NAME");
    m->utf8 = m->Intern("UTF8_STRING");
    m->type = m->Intern("_NET_WM_WINDOW_TYPE");
    m->dialogType = m->Intern("_NET_WM_WINDOW_TYPE_DIALOG");
    XSync(m->dpy, False);
}

XSession::~XSession()
{
    if (m->dpy) {
        XDamageDestroy(m->dpy, m->damage);
        XCloseDisplay(m->dpy);
    }
}

// Estimates server time minus local time by changing a root property and reading the server's
// stamp on the resulting event. The stamp is matched to the middle of the round trip: sent at
// 1000, back at 1004 and stamped 1502 gives 1502 - 1002 = 500. 0 also stands for no event found.
int XSession::ServerClockOffset()
{
    const Atom probe = m->Intern("_QV_BENCH_CLOCK");
    // Clears notifications left from an earlier probe, whose old stamp would otherwise be taken
    // for this one.
    Pump(0);
    const std::uint32_t before = NowMs();
    const long value = 1;
    XChangeProperty(m->dpy, m->root, probe, XA_INTEGER, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
    // The round trip guarantees that the notification is already queued when the loop below looks
    // for it.
    XSync(m->dpy, False);
    const std::uint32_t after = NowMs();
    XEvent ev;
    while (XCheckTypedWindowEvent(m->dpy, m->root, PropertyNotify, &ev))
        if (ev.xproperty.atom == probe)
            return Since(before + (after - before) / 2, std::uint32_t(ev.xproperty.time));
    return 0;
}

// Sleeps at most waitMs, and only when nothing is queued, then drains the whole queue. Events
// other than paints are dropped. Returns true if at least one paint was counted.
bool XSession::Pump(int waitMs)
{
    bool painted = false;
    // XPending comes first because it also flushes pending requests and sees events Xlib has
    // already read, which poll on the socket would miss.
    if (!XPending(m->dpy) && waitMs > 0) {
        pollfd p{ConnectionNumber(m->dpy), POLLIN, 0};
        poll(&p, 1, waitMs);
    }
    while (XPending(m->dpy)) {
        XEvent ev;
        XNextEvent(m->dpy, &ev);
        if (ev.type == m->damageEvent + XDamageNotify) {
            const auto* d = reinterpret_cast<const XDamageNotifyEvent*>(&ev);
            const Rect& i = m->ignored;
            // Only damage lying wholly inside the ignored area is skipped. With an area at 10,10
            // of 20 by 20, damage at 15,15 of 10 by 10 ends at 25 and is skipped; 20 wide, it ends
            // at 35 and counts.
            if (i.Width > 0 && d->area.x >= i.X && d->area.y >= i.Y && d->area.x + d->area.width <= i.X + i.Width &&
                d->area.y + d->area.height <= i.Y + i.Height)
                continue;
            m->lastPaint = std::uint32_t(d->timestamp);
            ++m->paints;
            painted = true;
        }
    }
    return painted;
}

// Drains the queue before resetting, so that paints already delivered are not counted for the next
// action.
void XSession::ForgetPaints()
{
    Pump(0);
    m->paints = 0;
    m->lastPaint = 0;
}

bool XSession::WaitFor(const std::function<bool()>& condition, double seconds)
{
    // The condition asks the server about windows: asked every 40 ms only,
    // so that the benchmark does not keep the server from the program. The
    // paints are taken all along, with their own times.
    const std::uint32_t end = NowMs() + std::uint32_t(seconds * 1000);
    // The condition is tested before the deadline, so one that already holds succeeds even with
    // zero seconds.
    while (!condition()) {
        if (Since(NowMs(), end) < 0)
            return false;
        const std::uint32_t next = NowMs() + 40;
        // The time left may reach zero between the two calls; Pump then just drains without
        // waiting.
        while (Since(NowMs(), next) > 0)
            Pump(Since(NowMs(), next));
    }
    return true;
}

// Succeeds once quietMs have passed without a counted paint, measured from the call itself if none
// comes. lastPaint is filled in on timeout too, in server time, and is 0 if nothing was painted
// since ForgetPaints.
bool XSession::WaitQuiet(int quietMs, double seconds, std::uint32_t& lastPaint)
{
    const std::uint32_t end = NowMs() + std::uint32_t(seconds * 1000);
    std::uint32_t quietSince = NowMs();
    for (;;) {
        if (Pump(5))
            quietSince = NowMs();
        if (Since(quietSince, NowMs()) >= quietMs) {
            lastPaint = m->lastPaint;
            return true;
        }
        if (Since(NowMs(), end) < 0) {
            lastPaint = m->lastPaint;
            return false;
        }
    }
}

int XSession::Paints() const { return m->paints; }

// Affects events as Pump takes them, including ones already queued. A width of 0 or less turns the
// filter off.
void XSession::IgnorePaintsIn(const Rect& area) { m->ignored = area; }

unsigned long XSession::ActiveWindow()
{
    const std::vector<Window> v = m->List(m->root, m->active, XA_WINDOW);
    return v.empty() ? 0 : v.front();
}

// Lists the process's windows that are on screen, in the order of the manager's client list;
// unmapped ones are left out.
std::vector<TopWindow> XSession::WindowsOf(int pid)
{
    std::vector<TopWindow> shown;
    for (Window w : m->List(m->root, m->clients, XA_WINDOW)) {
        if (m->Cardinal(w, m->pid) != long(pid))
            continue;
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(m->dpy, w, &attributes) || attributes.map_state != IsViewable)
            continue;
        TopWindow top;
        top.Id = w;
        top.Title = m->Title(w);
        // The type property may list several atoms, so a match on any of them marks a dialog.
        for (Window t : m->List(w, m->type, XA_ATOM))
            top.Dialog = top.Dialog || t == m->dialogType;
        shown.push_back(top);
    }
    return shown;
}

TopWindow XSession::ActiveOf(int pid)
{
    // The manager may still name a window that has just gone.
    const Window active = Window(ActiveWindow());
    XWindowAttributes attributes{};
    if (!active || m->Cardinal(active, m->pid) != long(pid) || !XGetWindowAttributes(m->dpy, active, &attributes) ||
        attributes.map_state != IsViewable)
        return {};
    TopWindow top;
    top.Id = active;
    top.Title = m->Title(active);
    for (Window t : m->List(active, m->type, XA_ATOM))
        top.Dialog = top.Dialog || t == m->dialogType;
    return top;
}

bool XSession::ScreenRect(unsigned long id, Rect& rect)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(m->dpy, Window(id), &attributes))
        return false;
    Window child = 0;
    // The attributes give a position relative to the parent, which may be the window manager's
    // frame, so the origin is translated to root coordinates.
    XTranslateCoordinates(m->dpy, Window(id), m->root, 0, 0, &rect.X, &rect.Y, &child);
    rect.Width = attributes.width;
    rect.Height = attributes.height;
    return true;
}

// Asks the program to close the window through WM_DELETE_WINDOW, so it may still prompt or refuse.
// Returns without waiting for the result.
void XSession::CloseWindow(unsigned long id)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = Window(id);
    ev.xclient.message_type = m->Intern("WM_PROTOCOLS");
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = long(m->Intern("WM_DELETE_WINDOW"));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(m->dpy, Window(id), False, NoEventMask, &ev);
    XFlush(m->dpy);
}

int XSession::DarkPixels(const Rect& area)
{
    if (area.Width <= 0 || area.Height <= 0)
        return 0;
    XImage* image = XGetImage(m->dpy, m->root, area.X, area.Y, unsigned(area.Width), unsigned(area.Height),
                              AllPlanes, ZPixmap);
    if (!image)
        return 0;
    int dark = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // Weights red, green and blue 3:6:1. Grey 95 gives 95 and is dark, grey 96 is not;
            // pure red gives 765 / 10 = 76 and counts as dark.
            const int luminance = int(((p >> 16) & 0xff) * 3 + ((p >> 8) & 0xff) * 6 + (p & 0xff)) / 10;
            dark += luminance < 96 ? 1 : 0;
        }
    XDestroyImage(image);
    return dark;
}

// Takes an X keysym name such as "space" and returns the local time just before the key itself
// goes down, after the modifiers. An unknown name throws before anything is pressed, so no
// modifier stays held.
std::uint32_t XSession::Key(const std::string& name, bool alt, bool ctrl, bool shift)
{
    const KeySym sym = XStringToKeysym(name.c_str());
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(m->dpy, sym);
    if (code == 0)
        throw std::runtime_error("no key for " + name);
    // Adds Shift when the symbol is only on the key's shifted level, as "plus" is on a US layout.
    if (!shift && XkbKeycodeToKeysym(m->dpy, code, 0, 0) != sym && XkbKeycodeToKeysym(m->dpy, code, 0, 1) == sym)
        shift = true;
    std::vector<KeyCode> mods;
    if (ctrl)
        mods.push_back(XKeysymToKeycode(m->dpy, XK_Control_L));
    if (alt)
        mods.push_back(XKeysymToKeycode(m->dpy, XK_Alt_L));
    if (shift)
        mods.push_back(XKeysymToKeycode(m->dpy, XK_Shift_L));
    for (KeyCode k : mods)
        XTestFakeKeyEvent(m->dpy, k, True, 0);
    XFlush(m->dpy);
    if (!mods.empty())
        usleep(10000);
    const std::uint32_t sent = NowMs();
    XTestFakeKeyEvent(m->dpy, code, True, 0);
    XFlush(m->dpy);
    usleep(5000);
    XTestFakeKeyEvent(m->dpy, code, False, 0);
    // Modifiers are released after the key and in reverse order of pressing.
    for (auto it = mods.rbegin(); it != mods.rend(); ++it)
        XTestFakeKeyEvent(m->dpy, *it, False, 0);
    XFlush(m->dpy);
    return sent;
}

// Punctuation needs its keysym name, while letters and digits name themselves. A character such as
// '!' that is not mapped here makes Key throw.
void XSession::Type(const std::string& text)
{
    for (char c : text) {
        std::string name;
        switch (c) {
        case ' ': name = "space"; break;
        case '.': name = "period"; break;
        case ',': name = "comma"; break;
        case '/': name = "slash"; break;
        case '-': name = "minus"; break;
        case '+': name = "plus"; break;
        case '_': name = "underscore"; break;
        default: name = std::string(1, c);
        }
        Key(name, false, false, c >= 'A' && c <= 'Z');
        Pump(15);
    }
}

std::uint32_t XSession::Click(int x, int y)
{
    MovePointer(x, y);
    usleep(60000);
    // Takes in paints caused by the pointer's arrival before the click is timed.
    Pump(0);
    const std::uint32_t sent = NowMs();
    XTestFakeButtonEvent(m->dpy, 1, True, 0);
    XFlush(m->dpy);
    usleep(5000);
    XTestFakeButtonEvent(m->dpy, 1, False, 0);
    XFlush(m->dpy);
    return sent;
}

void XSession::MovePointer(int x, int y)
{
    XTestFakeMotionEvent(m->dpy, -1, x, y, 0);
    XFlush(m->dpy);
}

bool XSession::SaveScreen(const std::string& path)
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(m->dpy, m->root, &attributes);
    XImage* image = XGetImage(m->dpy, m->root, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    if (!image)
        return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f) {
        // Binary PPM: a text header, then three bytes per pixel in red, green, blue order, row by
        // row.
        std::fprintf(f, "P6\n%d %d\n255\n", image->width, image->height);
        for (int y = 0; y < image->height; ++y)
            for (int x = 0; x < image->width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                const unsigned char rgb[3] = {static_cast<unsigned char>((p >> 16) & 0xff),
                                              static_cast<unsigned char>((p >> 8) & 0xff),
                                              static_cast<unsigned char>(p & 0xff)};
                std::fwrite(rgb, 1, 3, f);
            }
        std::fclose(f);
    }
    XDestroyImage(image);
    return f != nullptr;
}

} // namespace e2e
