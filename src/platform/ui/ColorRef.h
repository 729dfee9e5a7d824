#pragma once
// Colours as the settings keep them: red in the low byte, green in the
// next, blue in the third.

#include <wx/colour.h>

#include <cstdint>

inline wxColour FromColorRef(std::uint32_t c)
{
    return wxColour((unsigned char)(c & 0xFF), (unsigned char)((c >> 8) & 0xFF), (unsigned char)((c >> 16) & 0xFF));
}

inline std::uint32_t ToColorRef(const wxColour& c)
{
    return std::uint32_t(c.Red()) | (std::uint32_t(c.Green()) << 8) | (std::uint32_t(c.Blue()) << 16);
}
