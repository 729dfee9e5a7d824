#pragma once
// The name a screen reader says for a control. A button that shows only a
// picture has none of its own: the desktop's accessibility layer is given
// the name (its tooltip stays a tooltip).

#include <wx/string.h>

class wxWindow;

void SetAccessibleName(wxWindow& control, const wxString& name);

// The name the desktop's accessibility layer gives the control; empty when
// it has none.
wxString AccessibleName(wxWindow& control);
