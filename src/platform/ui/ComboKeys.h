#pragma once
// Drop-down boxes driven from the keyboard as the operator expects: one Tab
// stop per box, and names offered as they are typed rather than a list that
// drops down by itself (an open list holds the keyboard and every click on
// the desktop until it closes).

#include <wx/arrstr.h>

class wxComboBox;

// Tab and Shift+Tab go from the box to the next field: the desktop gives
// the box's drop-down button a Tab stop of its own, where typed keys go
// nowhere. The list still opens from the button or Alt+Down.
void OneTabStop(wxComboBox* box);

// The box's entries offered as the operator types (the list itself opens
// from its button or Alt+Down only).
void OfferAsTyped(wxComboBox* box, const wxArrayString& entries);

// The box's entries completed in the box itself as the operator types: the
// rest of the one name the letters fit is written in, selected, so that
// typing on replaces it and Tab keeps it. No list comes up under the box,
// where it covered the next box of a column and took the click meant for
// it (the whole list still opens from the button or Alt+Down).
void CompleteInBox(wxComboBox* box, const wxArrayString& entries);
