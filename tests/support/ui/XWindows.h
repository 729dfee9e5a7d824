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

// What the window manager says: whether one runs, the window it made
// active (0: none), and its windows from the bottom of the stack to the top.
bool WindowManagerRunning();
unsigned long ActiveWindowId();
std::vector<unsigned long> StackingOrder();
