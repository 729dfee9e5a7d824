#pragma once
// A window sized before the window manager framed it may come out shorter
// than its layout: the toolkit guesses the frame's size until the window is
// first shown, and a wrong guess cuts off the bottom row of controls (the
// score list's Close button in French).

class wxTopLevelWindow;

// Once the window shows: grows it to the size its layout needs, within the
// screen's free area, and centres it on its parent again when it grew.
// True when it had to grow.
bool GrowToWholeLayout(wxTopLevelWindow& window);
