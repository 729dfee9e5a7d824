#pragma once
// A dialog stays centred on the window it was opened from. The window
// manager may place a window anew as it first maps it, whatever position
// the program asked for: the event options sheet came up at the screen's
// corner, away from the dialog the operator was working in.

class wxTopLevelWindow;

// Once the window is on the screen, it is moved back over its parent's
// centre when the window manager put it elsewhere.
void KeepCentredOnParent(wxTopLevelWindow& window);
