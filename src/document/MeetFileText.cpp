#include "document/MeetFileText.h"
#include "meet/SubText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <optional>

namespace {

constexpr std::size_t kRawLineMax = 254;  // bytes of one raw line
constexpr std::size_t kFoldWidth = 60;    // bytes of one written piece


bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Windows-1252 lower case: A-Z, the accented capitals 0xC0-0xDE (not the
// multiplication sign 0xD7), and the four capitals of 0x8A-0x9F.
unsigned char LowerCp1252(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    switch (c) {
    case 0x8A: return 0x9A;  // S caron
    case 0x8C: return 0x9C;  // OE
    case 0x8E: return 0x9E;  // Z caron
    case 0x9F: return 0xFF;  // Y diaeresis
    default: return c;
    }
}

std::size_t SkipBlanks(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}

} // namespace

bool MeetFileSkipped = false;
int MeetFileLineNumber = 0;
int MeetFileKeyLine = 0;
std::vector<MeetFileDamage> MeetFileDamages;
int MeetFileDamageCount = 0;

namespace {

// Line ends taken so far: the raw line being read is number g_lineEnds + 1.
int g_lineEnds = 0;

// Bytes that carry no data: what a file may end with after its last line.
bool IsEmptyByte(char c)
{
    return c == '\0' || c == kMeetFileEnd || c == '\r' || c == '\n' || c == ' ' || c == '\t';
}

// Whether any byte from pos on is data.
bool DataFollows(const std::string& bytes, std::size_t pos)
{
    for (; pos < bytes.size(); ++pos)
        if (!IsEmptyByte(bytes[pos]))
            return true;
    return false;
}

bool HasData(const char* stored, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (!IsEmptyByte(stored[i]))
            return true;
    return false;
}

} // namespace

void ClearMeetFileDamage()
{
    MeetFileDamages.clear();
    MeetFileDamageCount = 0;
    g_lineEnds = 0;
    MeetFileLineNumber = 0;
    MeetFileKeyLine = 0;
}

void NoteMeetFileDamage(MeetFileFault fault, std::string_view key, std::string_view value, int line)
{
    ++MeetFileDamageCount;
    if (MeetFileDamages.size() >= kMeetFileDamageKept)
        return;
    // What the message shows of the value: short, and nothing that would
    // break the message's own lines.
    constexpr std::size_t kShown = 24;
    std::string shown = RemoveControlChars(value.substr(0, kShown));
    if (value.size() > kShown)
        shown += "...";
    MeetFileDamages.push_back({fault, line > 0 ? line : MeetFileKeyLine, RemoveControlChars(key), shown});
}

std::string MeetKeyLower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = char(LowerCp1252(static_cast<unsigned char>(c)));
    return out;
}

std::string ReadMeetFileLine(CArchive& archive)
{
    char stored[kRawLineMax + 1];
    std::size_t n = 0;
    bool ended = false;
    MeetFileLineNumber = g_lineEnds + 1;
    for (;;) {
        int b = archive.ReadByte();
        if (b < 0) {
            ended = true;
            break;
        }
        if (b == static_cast<unsigned char>(kMeetFileEnd)) {
            // The end of the data. An editor of old put one after the last
            // line; one with data after it (or in the middle of a line) cuts
            // the meet short, and the reader says so.
            if (HasData(stored, n) || DataFollows(archive.Bytes(), archive.Position()))
                NoteMeetFileDamage(MeetFileFault::EndMarker, "", "", MeetFileLineNumber);
            return std::string(1, kMeetFileEnd);
        }
        ++MeetFileBytesRead;
        if (b == '\n' || b == 0) {
            // Every CR before the LF belongs to the line end: a file that
            // went through a careless text conversion ends lines CR CR LF.
            while (n > 0 && stored[n - 1] == '\r')
                --n;
            if (b == '\n') {
                ++g_lineEnds;
            } else {
                // A run of NUL bytes (a block the disk never wrote) ends the
                // line once. Only NULs at the very end lose nothing.
                const std::string& bytes = archive.Bytes();
                while (archive.Position() < bytes.size() && bytes[archive.Position()] == '\0') {
                    archive.ReadByte();
                    ++MeetFileBytesRead;
                }
                if (DataFollows(bytes, archive.Position()))
                    NoteMeetFileDamage(MeetFileFault::NulBytes, "", "", MeetFileLineNumber);
            }
            ended = true;
            break;
        }
        stored[n++] = char(b);
        if (n >= kRawLineMax)
            break;
    }
    if (!ended) {
        // A line this long was never written by the program: the rest of it
        // is dropped (and the reading noted as incomplete) instead of coming
        // back as hundreds of lines, each complained about on its own.
        const std::string& bytes = archive.Bytes();
        for (std::size_t pos = archive.Position(); pos < bytes.size(); ++pos) {
            const char c = bytes[pos];
            if (c == kMeetFileEnd)
                break;
            archive.ReadByte();
            ++MeetFileBytesRead;
            if (c == '\n') {
                ++g_lineEnds;
                while (n > 0 && stored[n - 1] == '\r')
                    --n;
            }
            if (c == '\n' || c == '\0')
                break;
            if (c != '\r')
                MeetFileSkipped = true;
        }
    }
    return std::string(stored, n);
}

std::string ReadMeetFileDataLine(CArchive& archive)
{
    for (;;) {
        std::string line = ReadMeetFileLine(archive);
        const std::size_t text = line.find_first_not_of('\r');
        if (text != std::string::npos) {
            line.erase(0, text);
            return line;
        }
        // A blank line (or one of CRs only) is no end of the data: the meet
        // goes on after it.
        if (archive.AtEnd())
            return {};
    }
}

namespace {

// The next raw line when it is a plain one, ended by LF, shorter than the
// limit, with no NUL or Ctrl-Z: a view into the archive's bytes, passed over
// as ReadMeetFileLine would. Nothing, and nothing read, for any other line:
// ReadMeetFileLine takes those.
std::optional<std::string_view> TakePlainLine(CArchive& archive)
{
    if (!archive.IsLoading())
        return std::nullopt;
    const std::string& bytes = archive.Bytes();
    const std::size_t start = archive.Position();
    const std::size_t limit = std::min(bytes.size(), start + kRawLineMax);
    std::size_t end = start;
    while (end < limit && bytes[end] != '\n' && bytes[end] != '\0' && bytes[end] != kMeetFileEnd)
        ++end;
    if (end >= limit || bytes[end] != '\n')
        return std::nullopt;
    std::string_view text(bytes.data() + start, end - start);
    while (!text.empty() && text.back() == '\r')
        text.remove_suffix(1);
    archive.Skip(end + 1 - start);
    MeetFileBytesRead += int(end + 1 - start);
    MeetFileLineNumber = ++g_lineEnds;
    return text;
}

// The next raw line: in place when it is plain, else in the given text.
std::string_view NextRawLine(CArchive& archive, std::string& unusual)
{
    if (auto plain = TakePlainLine(archive))
        return *plain;
    unusual = ReadMeetFileLine(archive);
    return unusual;
}

} // namespace

bool ParseKeyValueLine(KeyValueLine& line, bool twoDigitIndex)
{
    // Pieces of a folded line are joined here; kept between calls so that a
    // long meet file is read without an allocation a line.
    static std::string joined;
    std::string unusual;
    std::string_view text;
    if (CurrentArchive) {
        // Blank lines are passed over: an empty line in the middle of a
        // meet (an editor's, a careless copy's) is not its end.
        for (;;) {
            text = NextRawLine(*CurrentArchive, unusual);
            while (!text.empty() && text.front() == '\r')
                text.remove_prefix(1);
            if (!text.empty() || CurrentArchive->AtEnd())
                break;
        }
        MeetFileKeyLine = MeetFileLineNumber;
        // A piece ending in "\" continues on the next line. Only the piece
        // just read decides, so the empty line the writer puts after a value
        // that itself ends in "\" stops the joining there.
        if (!text.empty() && text.back() == '\\') {
            joined.assign(text.substr(0, text.size() - 1));
            for (;;) {
                std::string_view next = NextRawLine(*CurrentArchive, unusual);
                joined.append(next);
                if (next.empty() || next.back() != '\\')
                    break;
                joined.pop_back();
            }
            text = joined;
        }
        // The writer writes no control byte: one here is damage (a line end
        // flipped into a VT joins two lines). It reads as a blank, as the
        // text would have been stored.
        // The Ctrl-Z a piece may end with is the end of the data, not damage.
        auto isDamage = [](char c) {
            return (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') && c != kMeetFileEnd;
        };
        if (std::any_of(text.begin(), text.end(), isDamage)) {
            if (std::any_of(text.begin(), text.end(), [&](char c) { return isDamage(c) && c != '\t'; })) {
                const std::size_t eq = text.find('=');
                NoteMeetFileDamage(MeetFileFault::ControlChars,
                                   MeetKeyLower(text.substr(0, eq == std::string_view::npos ? text.size() : eq + 1)),
                                   {});
            }
            std::string cleaned(text);
            for (char& c : cleaned)
                if (isDamage(c))
                    c = ' ';
            joined = std::move(cleaned);
            text = joined;
        }
    }

    std::string_view::size_type eq = text.find('=');
    if (eq != std::string_view::npos) {
        line.Value.assign(text.substr(eq + 1));
        text = text.substr(0, eq + 1);
    } else {
        line.Value.clear();
    }
    line.Key.assign(text);
    for (char& c : line.Key)
        c = char(LowerCp1252(static_cast<unsigned char>(c)));
    line.Index = -1;

    // A key of "=" alone has no index to take off; the section readers
    // report it as an illegal option.
    std::string& key = line.Key;
    if (!key.empty() && !line.Value.empty() && key.size() >= 2 && IsDigit(key[key.size() - 2])) {
        int d = key[key.size() - 2] - '0';
        key.erase(key.size() - 2, 1);
        line.Index = d;
        if (twoDigitIndex && key.size() >= 2 && IsDigit(key[key.size() - 2])) {
            int e = key[key.size() - 2] - '0';
            key.erase(key.size() - 2, 1);
            line.Index = 10 * e + d;
        }
    }
    return !line.Value.empty();
}

namespace {

// An LF would split the line, a NUL would cut it short and a Ctrl-Z would
// end the data there, losing everything after it on the next load; the
// reader takes any control byte for damage. Each is written as the blank
// RemoveControlChars makes of it, so the text reads back as it was stored.
bool IsUnsafeInLine(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == '\x7F';
}

// Writes the text with a blank in place of each byte that IsUnsafeInLine.
void WriteSafeText(CArchive& archive, std::string_view text)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IsUnsafeInLine(text[i])) {
            archive.Write(text.substr(start, i - start));
            archive.Write(" ");
            start = i + 1;
        }
    archive.Write(text.substr(start));
}

} // namespace

int WriteMeetFileLine(CArchive& archive, std::string_view text)
{
    WriteSafeText(archive, text);
    archive.Write("\r\n");
    return int(text.size()) + 2;
}

void WriteKeyValue(std::string_view key, std::string_view value)
{
    if (value.empty() || !CurrentArchive)
        return;
    CArchive& archive = *CurrentArchive;
    // The line is key "=" value, written in pieces of kFoldWidth bytes
    // straight from its two parts: a save writes some twenty thousand lines.
    const std::size_t size = key.size() + 1 + value.size();
    auto writeRange = [&](std::size_t from, std::size_t to) {
        if (from < key.size()) {
            WriteSafeText(archive, key.substr(from, std::min(to, key.size()) - from));
            from = key.size();
        }
        if (from == key.size() && from < to) {
            archive.Write("=");
            ++from;
        }
        if (from < to)
            WriteSafeText(archive, value.substr(from - key.size() - 1, to - from));
    };
    std::size_t at = 0;
    while (size - at > kFoldWidth) {
        writeRange(at, at + kFoldWidth);
        archive.Write("\\\r\n");
        at += kFoldWidth;
    }
    writeRange(at, size);
    if (value.back() == '\\') {
        // The value's own "\" would join the next key onto this line: mark
        // the line continued and end it with an empty piece.
        archive.Write("\\\r\n\r\n");
        return;
    }
    archive.Write("\r\n");
}

void ParseCharValue(char& out, std::string_view text)
{
    out = text.empty() ? '\0' : text.front();
}

void ParseIntValue(int& out, std::string_view text)
{
    std::size_t i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long v = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > 1LL + INT_MAX)
            v = 1LL + INT_MAX;  // saturates as the C library does
    }
    if (negative)
        v = -v;
    if (v > INT_MAX)
        v = INT_MAX;
    if (v < INT_MIN)
        v = INT_MIN;
    out = int(v);
}

void ParseLongValue(int& out, std::string_view text)
{
    ParseIntValue(out, text);
}

void ParseDoubleValue(double& out, std::string_view text)
{
    out = 0.0;
    std::size_t i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Only a decimal number: no "inf", "nan" or hexadecimal.
    bool number = i < text.size() &&
                  (IsDigit(text[i]) || (text[i] == '.' && i + 1 < text.size() && IsDigit(text[i + 1])));
    if (!number)
        return;
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v,
                                     std::chars_format::general);
    (void)ptr;
    if (ec != std::errc())
        return;
    out = negative ? -v : v;
}

void ParseBoolValue(bool& out, std::string_view text)
{
    int v = 0;
    ParseIntValue(v, text);
    out = v != 0;
}

void ParseStringValue(std::string& out, std::string_view text)
{
    out.assign(text);
}

std::string FormatCharValue(char value, char defaultValue)
{
    // A NUL byte in the file would cut the line and turn its line end into
    // an empty line, which ends the data.
    if (value == defaultValue || value == '\0')
        return {};
    return std::string(1, value);
}

std::string FormatIntValue(int value, int defaultValue)
{
    if (value == defaultValue)
        return {};
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    return std::string(buffer, end);
}

std::string FormatDoubleValue(double value, double defaultValue)
{
    if (value == defaultValue)
        return {};
    // "%f" whatever the desktop's locale: six decimals, all integer digits.
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::fixed, 6);
    if (ec != std::errc())
        return {};
    return std::string(buffer, end);
}

std::string FormatStringValue(std::string_view value, std::string_view defaultValue)
{
    if (value == defaultValue)
        return {};
    return std::string(value);
}

int IntOf(std::string_view text)
{
    int v = 0;
    ParseIntValue(v, text);
    return v;
}

bool BoolOf(std::string_view text)
{
    bool v = false;
    ParseBoolValue(v, text);
    return v;
}

namespace {

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::string_view WithoutSign(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return text;
}

} // namespace

bool IsWholeNumberText(std::string_view text)
{
    text = WithoutSign(TrimBlanks(text));
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

bool IsDecimalNumberText(std::string_view text)
{
    text = WithoutSign(TrimBlanks(text));
    // Digits, at most one point among them, and at least one digit.
    bool point = false;
    bool digit = false;
    for (char c : text) {
        if (IsDigit(c))
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

bool ReadIntInRange(int& out, std::string_view text, int lo, int hi, std::string_view key)
{
    const std::string_view t = TrimBlanks(text);
    long long v = 0;
    bool ok = t.empty() || IsWholeNumberText(t);
    if (ok && !t.empty()) {
        const std::string_view digits = WithoutSign(t);
        for (char c : digits)
            v = std::min(v * 10 + (c - '0'), 100000000000LL);   // far out of any range: no overflow
        if (t.front() == '-')
            v = -v;
    }
    ok = ok && v >= lo && v <= hi;
    if (!ok) {
        NoteMeetFileDamage(MeetFileFault::BadValue, key, text);
        return false;
    }
    out = int(v);
    return true;
}

bool ReadDoubleInRange(double& out, std::string_view text, double lo, double hi, std::string_view key)
{
    const std::string_view t = TrimBlanks(text);
    double v = 0.0;
    bool ok = t.empty() || IsDecimalNumberText(t);
    if (ok && !t.empty())
        ParseDoubleValue(v, t);
    ok = ok && v >= lo && v <= hi;      // false for NaN too
    if (!ok) {
        NoteMeetFileDamage(MeetFileFault::BadValue, key, text);
        return false;
    }
    out = v;
    return true;
}
