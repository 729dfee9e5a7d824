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

// The width a top-level window needs for its title to show whole in the
// title bar the window manager draws: the caption in a bold font, and room
// for the window's icon and the bar's buttons. A narrow dialog with a long
// caption (the French "Options - Select Event" over one event button) had it cut.
int WholeTitleWidth(const wxTopLevelWindow& window);

// The window's minimum width becomes at least WholeTitleWidth, and the
// window is widened to it when narrower.
void KeepTitleWhole(wxTopLevelWindow& window);
