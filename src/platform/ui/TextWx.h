#pragma once
// The one place where core text (Windows-1252 bytes) meets wx text.

#include <wx/string.h>

#include <string>
#include <string_view>

wxString ToWx(std::string_view cp1252);
std::string FromWx(const wxString& text);   // characters outside Windows-1252 become '?'

// A text of the meet (a title, a name) for a label, a check box or a
// button: its '&' shows as itself instead of marking the next letter as
// the control's Alt key ("Cup & Open" read "Cup  Open").
wxString LabelOf(std::string_view cp1252);
