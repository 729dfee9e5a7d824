#pragma once
// The top-level windows other programs show on the test display (Xvfb),
// seen and closed the way a window manager would, for the tests that start
// the built program itself. Kept apart from wx code because the X headers
// define names like None and Status.

#include <string>
#include <vector>

struct TopWindow {
    unsigned long Id = 0;
    std::string Title;      // UTF-8
    bool Dialog = false;    // the desktop's dialog type
};

// The shown (mapped) top-level windows of the process with that id.
std::vector<TopWindow> ShownWindowsOf(int pid);

// Waits until the process shows at least `count` windows, looking every
// 50 ms for at most `seconds`; returns what it shows then.
std::vector<TopWindow> WaitForWindowsOf(int pid, size_t count, double seconds);

// Asks the window to close, as its close box does (WM_DELETE_WINDOW).
bool CloseWindow(unsigned long id);

// How a top-level window is framed: what the program asks for (the
// desktop's window type, the window it belongs to, the Motif hints that
// name the frame's buttons) and what the window manager then allows.
struct WindowLook {
    bool Dialog = false;                // the desktop's dialog type
    unsigned long TransientFor = 0;     // the window it stays over, 0: none
    bool AsksMinimize = true;           // Motif hints: no hints ask for all
    bool AsksMaximize = true;
    bool Resizable = false;             // allowed actions of the manager
    bool CanMinimize = false;
    bool CanMaximize = false;
    bool Managed = false;               // the manager has set its actions
};
WindowLook LookOf(unsigned long id);

// Where the window shows on the screen with the frame the window manager
// draws around it, as the display itself has it (a program's own idea of
// its position lags behind the manager's moves). False when unknown.
struct ScreenRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
    int ClientX = 0, ClientY = 0;   // the window's own area, inside the frame
};
bool FramedRectOf(unsigned long id, ScreenRect& rect);

// What the window manager says: whether one runs, the window it made
// active (0: none), and its windows from the bottom of the stack to the top.
bool WindowManagerRunning();
unsigned long ActiveWindowId();
std::vector<unsigned long> StackingOrder();
