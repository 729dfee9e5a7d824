#pragma once
// The "Forms" colour of the meet options (DialogBackColor) on the program's
// dialogs: each dialog takes it as it shows, on its own background and on
// its pages, while the fields typed in, the lists and the buttons keep the
// desktop's colours. The program
// installs it once for its run; a changed colour reaches the dialogs open.

class wxWindow;

// Dialogs shown from now on take the colour.
void InstallDialogColour();
void RemoveDialogColour();

// The colour on the dialog and what is drawn on it, now.
void PaintDialogColour(wxWindow& dialog);

// The colour again on every shown dialog (after it changed).
void RepaintDialogs();
