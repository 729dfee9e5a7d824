/*
 * Each Windows-1252 byte is looked up in 256-entry tables that are built on first use and then
 * only read. One set gives upper case, lower case and the accent-folded form. The sorting table is
 * derived from it and gives one or two letters per byte. The case, folding and comparison
 * functions are thin loops over these lookups, so none of them asks the C locale. The buffer
 * helpers further down work on plain bytes and need no table.
 */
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

// This checks only that the lengths agree. A letter added to one table must go at the same
// position in the other, or the letters after it fold wrongly.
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
    // Every byte first maps to itself, so a byte that no later step touches, such as a digit or ß,
    // comes back unchanged.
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
    // ÿ needs its own pair: 32 below 0xFF lies 0xDF, which is ß and not a capital.
    pair(0x9F, 0xFF);   // Ÿ ÿ
    // The accented capitals lie 32 below their small letters, so É 0xC9 pairs with é 0xE9. Leaving
    // out 0xD7 also keeps ÷ (0xF7) from turning into ×.
    for (int c = 0xC0; c <= 0xDE; ++c)
        if (c != 0xD7)  // × has no case
            pair(c, c + 32);
    // Folding keeps the case, é to e but É to E. Letters missing from the table, such as ñ or Š,
    // stay as they are here; only the sorting table reduces them.
    for (std::size_t i = 0; AccentedLetters[i]; ++i)
        t.fold[static_cast<unsigned char>(AccentedLetters[i])] = static_cast<unsigned char>(PlainLetters[i]);
    return t;
}

// Built at the first call, so it is ready even when another file's static initialiser asks for it.
const CaseTables& Tables()
{
    static const CaseTables tables = MakeTables();
    return tables;
}

// Where char is signed, é is negative and would index before the start of a table; every lookup
// goes through this cast.
unsigned char U(char c) { return static_cast<unsigned char>(c); }

// The first differing mapped byte decides, and the result is the difference of the two bytes, so
// callers may rely on its sign only. When one text is the beginning of the other, the shorter
// comes first.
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

// Stops at count, at a null entry or at "|", whichever comes first; the "|" itself is not
// returned.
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

// Folding comes before lower case, so É becomes E and then e. Š is not folded and only becomes š,
// which sorts after z here, unlike in CompareSortingText.
int CompareFoldedTextNoCase(std::string_view a, std::string_view b)
{
    const CaseTables& t = Tables();
    return CompareMapped(a, b, [&t](unsigned char c) { return int(t.lower[t.fold[c]]); });
}

namespace {

// Each character's sorting letters: one, or two for a ligature; 0 ends.
using SortLetters = std::array<std::array<char, 2>, 256>;

// The folded lower-case letter is the default for every byte; the lists below then override whole
// groups of letters.
SortLetters MakeSortLetters()
{
    const CaseTables& t = Tables();
    SortLetters s{};
    for (int c = 0; c < 256; ++c)
        s[std::size_t(c)] = {static_cast<char>(t.lower[t.fold[c]]), 0};
    // For a one-letter string letters[1] is its closing NUL, which is the 0 that marks "no second
    // letter". "ae" fills both places.
    auto set = [&s](std::initializer_list<int> codes, const char* letters) {
        for (int c : codes)
            s[std::size_t(c)] = {letters[0], letters[1]};
    };
    set({0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5}, "a");
    set({0xC6, 0xE6}, "ae");
    set({0xC7, 0xE7}, "c");
    set({0xD0, 0xF0}, "d");
    set({0xC8, 0xC9, 0xCA, 0xCB, 0xE8, 0xE9, 0xEA, 0xEB}, "e");
    set({0x83}, "f");
    set({0xCC, 0xCD, 0xCE, 0xCF, 0xEC, 0xED, 0xEE, 0xEF}, "i");
    set({0xD1, 0xF1}, "n");
    set({0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF8}, "o");
    set({0x8C, 0x9C}, "oe");
    set({0x8A, 0x9A}, "s");
    set({0xDF}, "ss");
    set({0xDE, 0xFE}, "th");
    set({0xD9, 0xDA, 0xDB, 0xDC, 0xF9, 0xFA, 0xFB, 0xFC}, "u");
    set({0xDD, 0xFD, 0xFF, 0x9F}, "y");
    set({0x8E, 0x9E}, "z");
    return s;
}

const SortLetters& SortTable()
{
    static const SortLetters table = MakeSortLetters();
    return table;
}

// Walks a text's sorting letters one at a time.
class CSortingLetters {
public:
    // Only a view is kept, so the text must outlive the walker.
    explicit CSortingLetters(std::string_view text) : m_text(text) {}
    // The next letter, or -1 at the end.
    int Next()
    {
        // The second letter of a ligature is handed out before the next byte is read: Œ gives o,
        // then e on the following call.
        if (m_pending) {
            const int c = U(m_pending);
            m_pending = 0;
            return c;
        }
        if (m_at >= m_text.size())
            return -1;
        const auto& letters = SortTable()[U(m_text[m_at++])];
        m_pending = letters[1];
        return U(letters[0]);
    }
private:
    std::string_view m_text;
    std::size_t m_at = 0;
    char m_pending = 0;
};

} // namespace

// The two walkers advance by letters and not by bytes, so "Œuf" and "oeuf" compare equal although
// their lengths differ. The end counts as -1, below every letter, which puts "Martin" before
// "Martine".
int CompareSortingText(std::string_view a, std::string_view b)
{
    CSortingLetters la(a), lb(b);
    for (;;) {
        const int ca = la.Next();
        const int cb = lb.Next();
        if (ca != cb)
            return ca < cb ? -1 : 1;
        // Both letters are equal at this point, so one end means both texts have ended.
        if (ca < 0)
            return 0;
    }
}

// The result can be longer than the text: "Straße" gives "strasse".
std::string SortingText(std::string_view text)
{
    std::string out;
    CSortingLetters letters(text);
    for (int c = letters.Next(); c >= 0; c = letters.Next())
        out += static_cast<char>(c);
    return out;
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

// A count of 0 or less adds nothing; the test must precede the cast, which would turn a negative
// count into a huge size.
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
    // An empty from is found at every position, so the loop below might never end.
    if (from.empty())
        return false;
    bool changed = false;
    // The search goes on behind the inserted text, so replacing "a" by "aa" ends and does not
    // replace its own output.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        changed = true;
    }
    return changed;
}

namespace {
// The unsigned value matters: as a negative char, an accented letter would pass for a byte below
// 0x20.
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

// Each control byte becomes one blank, so the length and the positions of the other characters
// stay the same.
std::string RemoveControlChars(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (IsControlByte(c))
            c = ' ';
    return out;
}
