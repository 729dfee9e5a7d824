#pragma once
// The splash window shown while the main frame is created: a picture of the
// program's own making in the UI language, closed after 2 seconds or at the
// first key or mouse button anywhere in the program.

class wxWindow;
class wxEvent;

// Allowed unless the program was started as an embedded or automation
// server (then there is neither a splash window nor a tip of the day).
extern bool SplashAllowed;

void ShowSplashScreen(wxWindow* frame);
void HideSplashScreen();
bool SplashShown();
// The application's event filter: a key or mouse-button press closes the
// splash window; the event is then handled as usual.
void SplashSeesEvent(const wxEvent& event);
