#pragma once
// The one place where core text (Windows-1252 bytes) meets wx text.

#include <wx/string.h>

#include <string>
#include <string_view>

wxString ToWx(std::string_view cp1252);
std::string FromWx(const wxString& text);   // characters outside Windows-1252 become '?'
