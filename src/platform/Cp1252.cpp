/*
 * Converts text between Windows-1252 and UTF-8, using one table for bytes 0x80-0x9F in both
 * directions; the other bytes equal their code points. Utf8ToCp1252 checks only that the last
 * character is complete, so IsValidUtf8 has to pass first.
 */
#include "platform/Cp1252.h"

namespace {

// Code points of 0x80-0x9F; the five bytes the code page leaves undefined
// keep their own value, as the system's conversion does.
const char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

std::string Cp1252ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        // For example, 0xE9 stays U+00E9 and becomes C3 A9, while 0x80 becomes U+20AC and then E2
        // 82 AC. No table entry needs four bytes.
        char32_t u = c >= 0x80 && c <= 0x9F ? kHigh[c - 0x80] : c;
        if (u < 0x80) {
            out.push_back(char(u));
        } else if (u < 0x800) {
            out.push_back(char(0xC0 | (u >> 6)));
            out.push_back(char(0x80 | (u & 0x3F)));
        } else {
            out.push_back(char(0xE0 | (u >> 12)));
            out.push_back(char(0x80 | ((u >> 6) & 0x3F)));
            out.push_back(char(0x80 | (u & 0x3F)));
        }
    }
    return out;
}

bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0, n = text.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        char32_t u;
        // C0 and C1 could only start overlong forms of ASCII, so two-byte sequences need no range
        // check later. Lead bytes above F4 would pass U+10FFFF.
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            u = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            u = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            u = c & 0x07;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        for (int k = 1; k < len; ++k) {
            unsigned char t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0) != 0x80)
                return false;
            u = (u << 6) | (t & 0x3F);
        }
        // The lead byte alone does not rule these out: E0 80 80 decodes to 0, below the 0x800
        // where three-byte forms begin.
        if ((len == 3 && u < 0x800) || (len == 4 && (u < 0x10000 || u > 0x10FFFF)) ||
            (u >= 0xD800 && u <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0, n = text.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t u;
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (i + len > n)
            break;
        if (len == 1) {
            u = c;
        } else {
            // The shift keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three,
            // 0x07 for four.
            u = c & (0xFF >> (len + 1));
            for (int k = 1; k < len; ++k)
                u = (u << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        i += len;
        // U+0080 to U+009F must go through the table: U+0081 is found there and keeps its value,
        // but U+0085 is not and becomes '?'.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(char(u));
            continue;
        }
        char byte = '?';
        for (int k = 0; k < 32; ++k)
            if (kHigh[k] == u) {
                byte = char(0x80 + k);
                break;
            }
        out.push_back(byte);
    }
    return out;
}

std::string_view SkipUtf8Bom(std::string_view text)
{
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    return text;
}
