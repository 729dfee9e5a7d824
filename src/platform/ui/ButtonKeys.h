#pragma once
// Buttons pressed from the keyboard at once. The desktop's toolkit shows a
// button worked from the keyboard (Alt and its letter, Enter on the default
// button, Space or Enter on the focused one) pressed in for a quarter of a
// second, or until the key comes up, and only then runs its command: the
// operator who works from the keyboard waited that long at every button.
// Here the key runs the button's command itself, as a click does.

class wxEvtHandler;
class wxKeyEvent;
class wxWindow;

// Runs the command of the button the key stands for in the top-level window
// `top`: Alt and a letter that only one shown, enabled control marks and
// that control is a button (several sharing one letter still move the focus
// between them, as the toolkit does); Enter in a one-line text field whose
// window has a default button. Space or Enter on a focused button stays the
// toolkit's, which runs it as the key comes up. True when a button was
// pressed; the key is then used up.
bool PressButtonForKey(wxWindow& top, const wxKeyEvent& key);

// Binds PressButtonForKey to `handler`'s wxEVT_CHAR_HOOK for the window the
// key was pressed in. Bound on the application, it serves every window of
// the program after the window's own key handling has passed the key on.
void PressButtonsFromKeys(wxEvtHandler& handler);
