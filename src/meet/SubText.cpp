#include "meet/SubText.h"

#include <algorithm>
#include <array>
#include <cstring>

// Windows-1252 bytes, written as escapes so that the source encoding never
// matters.
const char AccentedLetters[] =
    "\xE0\xE2\xE7\xE9\xE8\xEA\xEB\xEF\xEE\xF4\xF9\xFB\xFC\xFF"    // à â ç é è ê ë ï î ô ù û ü ÿ
    "\xC0\xC2\xC7\xC9\xC8\xCA\xCB\xCF\xCE\xD4\xD9\xDB\xDC"        // À Â Ç É È Ê Ë Ï Î Ô Ù Û Ü
    "<>";
const char PlainLetters[] = "aaceeeeiiouuuyAACEEEEIIOUUU()";

static_assert(sizeof(AccentedLetters) == sizeof(PlainLetters), "fold tables go position for position");

namespace {

struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
    std::array<unsigned char, 256> fold{};
};

CaseTables MakeTables()
{
    CaseTables t;
    for (int c = 0; c < 256; ++c)
        t.upper[c] = t.lower[c] = t.fold[c] = static_cast<unsigned char>(c);
    auto pair = [&t](int up, int low) {
        t.upper[low] = static_cast<unsigned char>(up);
        t.lower[up] = static_cast<unsigned char>(low);
    };
    for (int c = 'A'; c <= 'Z'; ++c)
        pair(c, c + 32);
    pair(0x8A, 0x9A);   // Š š
    pair(0x8C, 0x9C);   // Œ œ
    pair(0x8E, 0x9E);   // Ž ž
    pair(0x9F, 0xFF);   // Ÿ ÿ
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7)  // × has no case
            pair(c, c + 32);
    for (std::size_t i = 0; AccentedLetters[i]; ++i)
        t.fold[static_cast<unsigned char>(AccentedLetters[i])] = static_cast<unsigned char>(PlainLetters[i]);
    return t;
}

const CaseTables& Tables()
{
    static const CaseTables tables = MakeTables();
    return tables;
}

unsigned char U(char c) { return static_cast<unsigned char>(c); }

template <class Map>
int CompareMapped(std::string_view a, std::string_view b, Map map)
{
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        int ca = map(U(a[i]));
        int cb = map(U(b[i]));
        if (ca != cb)
            return ca - cb;
    }
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

} // namespace

std::vector<std::string> ChoiceListEntries(const char* const* entries, std::size_t count)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count && entries[i] && std::strcmp(entries[i], "|") != 0; ++i)
        out.emplace_back(entries[i]);
    return out;
}

char ChangeLetterCase(char c, bool upper)
{
    const CaseTables& t = Tables();
    return static_cast<char>(upper ? t.upper[U(c)] : t.lower[U(c)]);
}

std::string UpperCase1252(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = ChangeLetterCase(c, true);
    return out;
}

std::string LowerCase1252(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = ChangeLetterCase(c, false);
    return out;
}

char FoldAccentChar(char c) { return static_cast<char>(Tables().fold[U(c)]); }

std::string FoldAccents(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = FoldAccentChar(c);
    return out;
}

int CompareFoldedText(std::string_view a, std::string_view b)
{
    const CaseTables& t = Tables();
    return CompareMapped(a, b, [&t](unsigned char c) { return int(t.fold[c]); });
}

int CompareFoldedTextNoCase(std::string_view a, std::string_view b)
{
    const CaseTables& t = Tables();
    return CompareMapped(a, b, [&t](unsigned char c) { return int(t.lower[t.fold[c]]); });
}

bool IsLongerThanFive(std::string_view text) { return text.size() > 5; }

bool AnyByteSet(const void* bytes, std::size_t n)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != 0)
            return true;
    return false;
}

std::string& AppendChars(std::string& buffer, char c, int n)
{
    if (n > 0)
        buffer.append(std::size_t(n), c);
    return buffer;
}

std::string& ReplaceChars(std::string& buffer, char from, char to)
{
    for (char& c : buffer)
        if (c == from)
            c = to;
    return buffer;
}

bool ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return false;
    bool changed = false;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        changed = true;
    }
    return changed;
}

namespace {
bool IsControlByte(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}
} // namespace

bool HasControlChars(std::string_view text)
{
    for (char c : text)
        if (IsControlByte(c))
            return true;
    return false;
}

std::string RemoveControlChars(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (IsControlByte(c))
            c = ' ';
    return out;
}
