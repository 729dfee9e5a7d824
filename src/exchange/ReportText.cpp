/*
 * Writes the report lines to an archive, compares spreadsheet headings by a reduced key, and turns
 * old maneuver names into code letters. The maneuver rewrite depends on its order: repeat digits
 * are expanded, T becomes P, the table is applied entry by entry, and the result is cut last.
 */
#include "exchange/ReportText.h"

#include "meet/Quorvia.h"
#include "meet/SubText.h"

#include <cstring>

namespace {

constexpr std::size_t kManeuverNameMax = 51;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHeaderChar(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c))
        return true;
    // strchr also matches the terminating zero, so a NUL character must be ruled out first.
    return c != '\0' && std::strchr(AccentedLetters, c) != nullptr;
}

// The header's letters, digits and accented letters, in order, with A-Z
// made lower case for the comparison.
std::string HeaderKey(std::string_view text)
{
    std::string key;
    key.reserve(text.size());
    for (char c : text) {
        if (!IsHeaderChar(c))
            continue;
        key.push_back(c >= 'A' && c <= 'Z' ? char(c + 32) : c);
    }
    return key;
}

// Works in one pass and does not search inserted text again. An empty from would never advance, so
// it must not be passed.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    std::string out;
    std::size_t pos = 0;
    for (;;) {
        std::size_t hit = text.find(from, pos);
        if (hit == std::string::npos)
            break;
        out.append(text, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
    }
    if (pos == 0)
        return;
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

struct Rewrite {
    const char* from;
    const char* to;
};

// Old names to code letters, applied in this order.
const Rewrite kManeuverRewrites[] = {
    {"Hl", "Hp"}, {"da", "D"},   {"oa", "o"},   {"gr", "G"},   {"ix", "X"},   {"tx", "X"},
    {"sp", "S"},  {"tw", "T"},   {"mk", "M"},   {"sw", "-"},   {"180", "1"},  {"360", "3"},
    {"540", "5"}, {"720", "7"},  {"900", "9"},  {"1080", "10"},
};

} // namespace

bool WriteArchiveLine(CArchive& archive, std::string_view text, int limit)
{
    // A limit of 255 lets 254 characters through; 1 or less writes just the line end.
    std::size_t most = limit > 1 ? std::size_t(limit - 1) : 0;
    bool ok = archive.Write(text.substr(0, most));
    return archive.Write("\r\n") && ok;
}

bool ExportReportText(CArchive& archive, bool skipMarked)
{
    bool ok = true;
    int count = ReportLineCount < 0 ? 0 : ReportLineCount;
    if (count > kMaxReportLines)
        count = kMaxReportLines;
    for (int i = 0; i < count; ++i) {
        const std::string& line = ReportLines[std::size_t(i)];
        if (skipMarked && line.size() >= 2 && line[0] == '~' && line[1] == '~')
            continue;
        // A failed line does not stop the loop, but the result stays false.
        if (!WriteArchiveLine(archive, line, 255))
            ok = false;
    }
    return ok;
}

bool HeaderEquals(std::string_view a, std::string_view b)
{
    return HeaderKey(a) == HeaderKey(b);
}

std::string ExpandRepeatDigit(std::string_view text, char digit)
{
    std::string out(text);
    std::size_t pos = 0;
    for (;;) {
        std::size_t i = out.find(digit, pos);
        if (i == std::string::npos || i + 2 >= out.size())
            break;
        char x = out[i + 1];
        char y = out[i + 2];
        // A digit followed by another digit is part of a number such as 720, not a repeat count.
        if (IsDigit(x)) {
            pos = i + 1;
            continue;
        }
        std::string repeated;
        repeated.push_back(x);
        repeated.push_back(y);
        // "3tw" becomes "tw2tw" here, and the later run for '2' makes it "twtwtw".
        if (digit > '2')
            repeated.push_back(char(digit - 1));
        out.replace(i, 1, repeated);
        pos = i + 3;
    }
    return out;
}

void NormalizeManeuverName(std::string& name)
{
    std::string text = name;
    // Must precede the table, which shortens "360" to "3": in "360tw" that 3 would then pass for a
    // repeat count.
    for (char d : {'5', '4', '3', '2'})
        text = ExpandRepeatDigit(text, d);
    // Also before the table, whose "tw" entry produces a T that has to stay: "Ttw" ends as "PT".
    for (char& c : text)
        if (c == 'T')
            c = 'P';
    for (const Rewrite& r : kManeuverRewrites)
        ReplaceAll(text, r.from, r.to);
    if (text.size() > kManeuverNameMax)
        text.resize(kManeuverNameMax);
    name = std::move(text);
}
