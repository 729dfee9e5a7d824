#pragma once
// The display as the benchmark sees it: keys and clicks sent through XTest,
// the program's top-level windows read from the window manager, and every
// paint on the screen (X damage on the root window) with the server's time
// stamp. Xvfb stamps its events with CLOCK_MONOTONIC milliseconds, the clock
// the benchmark reads before it sends a key, so the two subtract.
//
// The X headers stay in XSession.cpp: they define names like Status and
// None that the meet's own headers use.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

// The monotonic clock in milliseconds, cut to 32 bits as the server's time
// stamps are.
std::uint32_t NowMs();

// b - a in milliseconds, across the 32-bit wrap.
inline int Since(std::uint32_t a, std::uint32_t b) { return int(std::int32_t(b - a)); }

struct TopWindow {
    unsigned long Id = 0;
    std::string Title;      // UTF-8
    bool Dialog = false;    // the desktop's dialog type
};

struct Rect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

class XSession {
public:
    XSession();     // throws std::runtime_error without a display
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // How far the server's clock is from ours, in milliseconds: the time
    // stamp of a property change made now, less our clock in the middle of
    // the round trip. Near 0 when the two subtract.
    int ServerClockOffset();

    // ---- paints ----------------------------------------------------------

    // Takes the events that are waiting (waiting for at most `waitMs` when
    // none is), noting the time of each paint; true when one came.
    bool Pump(int waitMs);
    // Forgets the paints so far.
    void ForgetPaints();
    // Handles events until the condition holds or `seconds` pass.
    bool WaitFor(const std::function<bool()>& condition, double seconds);
    // Waits until nothing has been painted for `quietMs` (for at most
    // `seconds`: false when the screen never went quiet); `lastPaint` is
    // the server time of the last paint since they were last forgotten, 0
    // when none.
    bool WaitQuiet(int quietMs, double seconds, std::uint32_t& lastPaint);
    int Paints() const;
    // Paints that fall wholly inside this part of the screen are not
    // counted (a clock that ticks by itself); an empty one: none left out.
    void IgnorePaintsIn(const Rect& area);

    // ---- windows ---------------------------------------------------------

    unsigned long ActiveWindow();
    // The mapped windows the window manager manages for that process,
    // bottom to top.
    std::vector<TopWindow> WindowsOf(int pid);
    // The active window when it is one of that process's, else an empty one.
    TopWindow ActiveOf(int pid);
    // The window's own area on the screen, inside the frame.
    bool ScreenRect(unsigned long id, Rect& rect);
    // Asks the window to close, as its close box does (WM_DELETE_WINDOW).
    void CloseWindow(unsigned long id);
    // How many pixels of that part of the screen are dark (text, lines).
    int DarkPixels(const Rect& area);

    // ---- keys and clicks -------------------------------------------------

    // One key (an X key name: "Return", "Tab", "s", "F1") with modifiers
    // held around it; the time the key went down.
    std::uint32_t Key(const std::string& name, bool alt = false, bool ctrl = false, bool shift = false);
    // Typed key by key.
    void Type(const std::string& text);
    // A left click there; the time the button went down.
    std::uint32_t Click(int x, int y);
    void MovePointer(int x, int y);

    // The whole screen as a binary PPM picture (to look at a run that went
    // wrong); false when it could not be read or written.
    bool SaveScreen(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace e2e
