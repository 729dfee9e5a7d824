#pragma once
// Windows-1252, the core's text, to UTF-8 for the files that declare it
// (the XML documents of the exports).

#include <string>
#include <string_view>

std::string Cp1252ToUtf8(std::string_view text);
