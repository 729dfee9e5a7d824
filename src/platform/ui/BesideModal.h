#pragma once
// A modeless window that works beside a modal dialog, such as the panel a
// dialog opens next to itself. The toolkit hands every key and click of the
// program's other windows to the modal dialog while it runs: the panel came
// up with the keyboard, yet Tab, typing and clicks in it went to the dialog
// behind.

class wxTopLevelWindow;

// Lets the window take its own keys and clicks while a modal dialog runs
// (it gets a window group of its own, outside the dialog's hold).
void KeepUsableBesideModal(wxTopLevelWindow& window);
