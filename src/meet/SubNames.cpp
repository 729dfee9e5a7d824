/*
 * Brings names into a common written form and computes a sound code for them. For officials,
 * SplitOfficialName cuts a text into last name, first name and bracketed parts, and
 * JoinOfficialName puts them back in a fixed order, filling a missing brace part from the
 * installed directory. CapitaliseName does the case and blank rules for the other functions. The
 * directory pointer is the only shared state, and without one the lookup is skipped.
 */
#include "meet/SubNames.h"

#include "meet/SubText.h"

namespace {

// Held but not owned: nothing here deletes it, so the directory must stay alive until another
// pointer or null is installed.
IOfficialDirectory* g_officials = nullptr;

// Plain char may be signed, and a byte above 127 would then compare as negative.
unsigned char U(char c) { return static_cast<unsigned char>(c); }

bool IsAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void TrimBlanks(std::string& s)
{
    std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) {
        s.clear();
        return;
    }
    // The tail goes first, because erasing the front would shift the positions.
    s.erase(s.find_last_not_of(' ') + 1);
    s.erase(0, b);
}

constexpr std::size_t kLastFirstLimit = 127;
constexpr std::size_t kJoinedNameLimit = 255;
constexpr std::size_t kShortNameLimit = 15;

// One digit per letter from A to Z; '0' marks a letter that adds nothing to the code.
const char kSoundexDigits[] = "01230120022455012623010202";

} // namespace

void CapitaliseName(std::string& name, int mode)
{
    // Names of up to three bytes become all capitals: "abc" gives "ABC". The length is taken
    // before any blanks are dropped.
    if ((mode == NameCapitals || mode == NameUpperThenCapitals) && name.size() <= 3)
        mode = NameUpperCase;

    std::string out;
    out.reserve(name.size());
    // Starting as if after a break makes the first letter a capital and drops leading blanks.
    char prev = '.';
    bool commaSeen = false;
    for (char c : name) {
        if (c == '_')
            c = ' ';
        // Bytes above 127 are letters of the code page, never word breaks.
        bool afterBreak = U(prev) < 128 && !IsAsciiAlnum(prev);
        // Drops a blank after any break, in every mode: "Smith, John" becomes "Smith,John", and a
        // run of blanks shrinks to one.
        if (c == ' ' && afterBreak)
            continue;
        if (c != ' ' && mode != NameKeepCase) {
            // NameUpperThenCapitals writes everything before the first comma in capitals:
            // "smith,john" gives "SMITH,John", and a name without a comma is all capitals.
            bool upper = mode == NameUpperCase || afterBreak || (mode == NameUpperThenCapitals && !commaSeen);
            c = ChangeLetterCase(c, upper);
        }
        if (c == ',')
            commaSeen = true;
        out += c;
        prev = c;
    }
    // Gives "McDonald" for "mcdonald". A name written in capitals has 'C' second and is left
    // alone.
    if ((mode == NameCapitals || mode == NameUpperThenCapitals) && out.size() > 2 && out[0] == 'M'
        && out[1] == 'c')
        out[2] = ChangeLetterCase(out[2], true);
    name = std::move(out);
}

std::string CapitaliseShortName(std::string_view text)
{
    std::string name(text.substr(0, kShortNameLimit));
    CapitaliseName(name, NameCapitals);
    return name;
}

void CapitaliseShortNameInPlace(std::string& name)
{
    if (name.size() > kShortNameLimit)
        name.resize(kShortNameLimit);
    CapitaliseName(name, NameCapitals);
}

void ToLastCommaFirst(std::string& name)
{
    if (name.find(',') != std::string::npos)
        return;
    std::size_t blank = name.find(' ');
    if (blank == std::string::npos)
        return;
    // The first blank divides the name, so "John van Dyke" becomes "van Dyke,John".
    name = name.substr(blank + 1) + "," + name.substr(0, blank);
}

std::string CapitaliseLastFirst(std::string_view text)
{
    std::string name(text);
    std::size_t blank = name.find(' ');
    // A blank at position 0 prevents the swap, whereas ToLastCommaFirst would turn " Smith" into
    // "Smith,".
    if (!name.empty() && name.find(',') == std::string::npos && blank != std::string::npos && blank >= 1)
        name = name.substr(blank + 1) + "," + name.substr(0, blank);
    if (name.size() > kLastFirstLimit)
        name.resize(kLastFirstLimit);
    CapitaliseName(name, NameUpperThenCapitals);
    return name;
}

void CutDelimitedPart(std::string& text, std::string& part, char open, char close)
{
    part.clear();
    std::size_t b = text.find(open);
    if (b == std::string::npos)
        return;
    std::size_t d = text.find(close);
    // Without a closing character the part runs to the end of the text. SplitOfficialName uses
    // this with '~' to take all that follows a comma or blank.
    if (d == std::string::npos) {
        part = text.substr(b + 1);
        text.resize(b);
        return;
    }
    if (d > b)
        part = text.substr(b + 1, d - b - 1);
    text = text.substr(0, b) + text.substr(d + 1);
}

OfficialNameParts SplitOfficialName(std::string_view text)
{
    OfficialNameParts p;
    std::string rest(text);
    if (rest.empty())
        return p;
    // The bracketed parts must go before the comma cut, or "Smith,John (x)" would give the first
    // name "John (x)".
    CutDelimitedPart(rest, p.Brace, '{', '}');
    CutDelimitedPart(rest, p.Bracket, '[', ']');
    CutDelimitedPart(rest, p.Paren, '(', ')');
    CutDelimitedPart(rest, p.First, ',', '~');
    if (!p.First.empty()) {
        p.Last = rest;
    } else {
        // Cutting "(x)" or "{123}" off a single name leaves a blank behind
        // it; without this trim "Smith {123}" split into an empty last name
        // and the first name "Smith".
        TrimBlanks(rest);
        std::string after;
        if (rest.find(' ') != std::string::npos) {
            CutDelimitedPart(rest, after, ' ', '~');
            p.Last = after;
            p.First = rest;
        } else {
            p.Last = rest;
        }
    }
    TrimBlanks(p.Last);
    TrimBlanks(p.First);
    TrimBlanks(p.Paren);
    TrimBlanks(p.Bracket);
    TrimBlanks(p.Brace);
    return p;
}

std::string JoinOfficialName(OfficialNameParts parts)
{
    std::string text = parts.Last;
    if (!parts.First.empty())
        text += "," + parts.First;
    if (text.size() > kJoinedNameLimit)
        text.resize(kJoinedNameLimit);
    // Case is settled before the lookup, which compares bytes exactly, and before the bracketed
    // parts are added, so those keep their own case.
    CapitaliseName(text, NameUpperThenCapitals);

    // A brace part already in the text wins over the directory. parts is a copy, so filling it in
    // does not reach the caller.
    if (parts.Brace.empty() && g_officials) {
        // The list is walked in its stored order with a plain byte
        // comparison, so the walk stops at the first name that sorts after.
        g_officials->VisitOfficials([&](const std::string& name, const std::string& certification) {
            int c = name.compare(text);
            if (c < 0)
                return true;
            if (c == 0)
                parts.Brace = certification;
            return false;
        });
    }

    if (!parts.Paren.empty())
        text += " (" + parts.Paren + ")";
    if (!parts.Bracket.empty())
        text += " [" + parts.Bracket + "]";
    if (!parts.Brace.empty())
        text += " {" + parts.Brace + "}";
    return text;
}

// The order of the bracketed parts becomes fixed: "Smith {123} (x)" gives "SMITH (x) {123}".
void NormalizeOfficialName(std::string& text) { text = JoinOfficialName(SplitOfficialName(text)); }

void InstallOfficialDirectory(IOfficialDirectory* directory) { g_officials = directory; }
IOfficialDirectory* InstalledOfficialDirectory() { return g_officials; }

std::string SoundexCode(std::string_view name)
{
    // A name without letters keeps this text. At most four characters are replaced, so the closing
    // blank stays.
    std::string code = "?000 ";
    int made = 0;
    char previousDigit = 0;
    for (char c : name) {
        if (made >= 4)
            break;
        // Folding comes before the letter test, which would otherwise skip every accented letter.
        if (U(c) > 127)
            c = FoldAccentChar(c);
        if (!IsAsciiLetter(c))
            continue;
        char letter = ChangeLetterCase(c, true);
        char digit = kSoundexDigits[letter - 'A'];
        if (made == 0)
            code[made++] = letter;
        else if (digit != '0' && digit != previousDigit)
            code[made++] = digit;
        // Recorded for '0' letters and the first letter too, so equal digits merge only between
        // neighbouring letters: in "Jackson" the a separates J from c, k and s merge into c, and
        // the code is "J250 ".
        previousDigit = digit;
    }
    return code;
}
