#pragma once
// A modeless window that works beside a modal dialog. While a dialog runs
// modal, the desktop toolkit sends the program's input only to that dialog;
// a small window the dialog keeps open beside itself (a board it updates)
// would show but take no click and no key.

class wxTopLevelWindow;

// Puts the window in an input group of its own, out of reach of the modal
// dialogs' hold on input. Does nothing where the toolkit has no such groups.
void TakeInputBesideModalDialogs(wxTopLevelWindow& window);
