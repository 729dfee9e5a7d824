#pragma once
// Windows-1252, the core's text, to and from UTF-8 at the program's border:
// the XML documents of the exports, arguments for desktop programs, and
// files other programs wrote (spreadsheets save "CSV UTF-8" with a byte-order
// mark).

#include <string>
#include <string_view>

std::string Cp1252ToUtf8(std::string_view text);

// True when the text is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing past U+10FFFF). Plain ASCII is UTF-8.
bool IsValidUtf8(std::string_view text);

// UTF-8 to Windows-1252; a character the code page lacks becomes '?'.
// The text must be valid UTF-8 (IsValidUtf8).
std::string Utf8ToCp1252(std::string_view text);

// The UTF-8 byte-order mark EF BB BF at the start, if any, taken off.
std::string_view SkipUtf8Bom(std::string_view text);
