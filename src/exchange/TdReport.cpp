/*
 * Turns an RTF template into a finished report by putting values of the open meet in place of its
 * tags. MakeTdReport reads the template, FillTdReport separates plain bytes from tags, and
 * TdReportTag passes a tag by its group to the function for the meet, officials, events or
 * statistics. The answer goes back through RtfEscape into the output. Values come straight from
 * the global meet data, so the report shows the meet as it stands at that moment. An unknown group
 * comes back as visible text instead of stopping the report.
 */
#include "exchange/TdReport.h"

#include "exchange/FisResults.h"
#include "meet/Quorvia.h"
#include "meet/SubDates.h"
#include "platform/AtomicFile.h"
#include "platform/Operator.h"
#include "platform/ProgramSettings.h"
#include "resources/Strings.h"

#include <cstdio>
#include <filesystem>

namespace {

// Folds A to Z only; bytes past ASCII stay as they are, so comparing names does not depend on the
// locale.
std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

bool Same(std::string_view a, std::string_view b) { return Lower(a) == Lower(b); }

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && Same(text.substr(0, start.size()), start);
}

// The date text of an event (the latest dated one with latest) as the
// export check writes it, without the codes in parentheses behind it.
std::string DateOnly(int event, int sexes, bool latest)
{
    std::string text;
    if (CheckExportDateAndIds(text, event, sexes, latest, true) == ExportCheckBadDate)
        return "";
    const std::size_t paren = text.find('(');
    // The space before the parenthesis goes too: "abc (1)" becomes "abc". Text without a
    // parenthesis is kept whole.
    if (paren != std::string::npos)
        text.erase(paren > 0 && text[paren - 1] == ' ' ? paren - 1 : paren);
    return text;
}

// Does no range check of its own; the callers test the index against EventCount and kMaxEvents
// first.
const MeetEvent& EventAt(int e) { return MeetEvents[std::size_t(e)]; }

} // namespace

std::string TdReportTemplatePath()
{
    return (std::filesystem::path(HomeFolder) / "TD Report Template.RTF").string();
}

void CMergedList::Add(const std::string& value, const std::string& code)
{
    if (value.empty())
        return;
    // The leading "; " and the closing "[" make the search match a whole value: "90" is not found
    // inside "; 190[A]". For this to work the first entry must carry the "; " as well.
    const std::string key = "; " + value + "[";
    const std::size_t at = m_list.find(key);
    if (at == std::string::npos) {
        m_list += key + code + "]";
        return;
    }
    // Adding "90" with A and then with B turns "; 90[A]" into "; 90[A B]": the new code goes in
    // just before the bracket that closes this value's own list.
    const std::size_t close = m_list.find(']', at + key.size());
    if (close == std::string::npos)
        m_list += " " + code;
    else
        m_list.insert(close, " " + code);
}

// Drops the "; " that Add puts before the first entry.
std::string CMergedList::Text() const { return m_list.size() >= 2 ? m_list.substr(2) : m_list; }

std::string TdMeetTag(const std::string& field)
{
    if (Same(field, "Name"))
        return MeetTitle;
    if (Same(field, "Location"))
        return MeetLocation;
    if (Same(field, "Type"))
        return MeetType >= 0 && MeetType < kMeetTypes ? FisCategoryCodes[MeetType] : "";
    if (Same(field, "Start"))
        return EventCount > 0 ? DateOnly(0, 2, true) : "";
    return "<Meet-" + field + "?>";
}

std::string TdOfficialTag(const std::string& field)
{
    int official = -1;
    if (Same(field, "HJ"))
        official = 7;
    else if (Same(field, "CC"))
        official = 8;
    else if (Same(field, "TD"))
        official = 9;
    else if (Same(field, "CS"))
        official = 10;
    if (official < 0)
        return "<Off-" + field + "?>";
    CMergedList list;
    // The same name in several events is listed once with the codes of all of them; events where
    // the post is empty add nothing.
    for (int e = 0; e < EventCount && e < kMaxEvents; ++e)
        list.Add(EventAt(e).Officials[std::size_t(official)], EventAt(e).UserCodeCopy);
    return list.Text();
}

std::string TdEventTag(const std::string& field)
{
    const std::string unknown = "<Ev-" + field + "?>";
    if (field.size() < 4 || field[1] < '1')
        return unknown;
    // Events are numbered from 1 in the tag and from 0 in the array. A number beyond the meet's
    // events gives an empty text, so a template with room for more events than the meet has leaves
    // blanks there.
    const int event = field[1] - '1';
    if (event >= EventCount || event >= kMaxEvents)
        return "";
    std::string rest = field.substr(3);
    char sex = 'F';
    // Takes off an optional sex suffix. For "E2-Date-M" the event index is 1 and rest is "Date-M",
    // which becomes sex 'M' and "Date"; without a suffix the sex stays 'F'.
    if (rest.size() >= 2 && rest[rest.size() - 2] == '-') {
        const char last = rest.back();
        if (last == 'M' || last == 'm' || last == 'F' || last == 'f') {
            sex = (last == 'M' || last == 'm') ? 'M' : 'F';
            rest.erase(rest.size() - 2);
        }
    }
    const MeetEvent& ev = EventAt(event);
    if (Same(rest, "Date"))
        return DateOnly(event, sex == 'M' ? 1 : 0, false);
    if (Same(rest, "Name"))
        return ev.Title + "[" + ev.UserCodeCopy + "]";
    if (Same(rest, "ID"))
        return sex == 'M' ? ev.EventIdM : ev.EventIdF;
    if (Same(rest, "Comp")) {
        // MarkResultsOfSex is told only the sex, so the event has to be made current before the
        // call.
        CCurrentEventGuard keep;
        SetCurrentEvent(event, "S:\\TDReport", 242);
        char count[16];
        std::snprintf(count, sizeof count, "%d", MarkResultsOfSex(sex));
        return count;
    }
    return unknown;
}

std::string TdStatTag(const std::string& field)
{
    const std::string unknown = "<Stat-" + field + "?>";
    static const std::string kinds = "ASMDTHBT";
    if (field.size() < 4)
        return unknown;
    // The position of the letter in kinds is the event kind looked for: 'S' is at 1, so only
    // events of Kind 1 are gathered below.
    const std::size_t kind = kinds.find(char(field[0] >= 'a' && field[0] <= 'z' ? field[0] - 'a' + 'A' : field[0]));
    if (kind == std::string::npos)
        return unknown;
    const std::string rest = field.substr(2);
    int site = 0;
    if (kind == 0) {
        // Both prefixes are five letters long, so what follows starts at position 5. "LandgPit"
        // gives 2 + 2 = site 4 and "TableLen" gives 4 + 1 = site 5; with any other start the base
        // is 0.
        const int base = StartsWith(rest, "Landg") ? 2 : StartsWith(rest, "Table") ? 4 : 0;
        site = base + (rest.size() > 5 && Same(rest.substr(5), "Pit") ? 2 : 1);
    } else if (Same(rest, "Len")) {
        site = 1;
    } else if (Same(rest, "Wid")) {
        site = 2;
    } else if (Same(rest, "Pit")) {
        site = 3;
    } else if (Same(rest, "Wall")) {
        site = 4;
    }
    CMergedList list;
    for (int e = 0; e < EventCount && e < kMaxEvents; ++e)
        if (EventAt(e).Kind == int(kind) && site < int(EventAt(e).SiteValues.size()))
            list.Add(EventAt(e).SiteValues[std::size_t(site)], EventAt(e).UserCodeCopy);
    const std::string text = list.Text();
    return text.size() < 3 ? std::string() : text;
}

std::string TdReportTag(const std::string& tag)
{
    // Splits at the first dash only; later ones stay in the field, where TdEventTag needs them to
    // find the event number and the sex.
    const std::size_t dash = tag.find('-');
    if (dash == std::string::npos)
        return "<" + tag + "?>";
    const std::string group = tag.substr(0, dash);
    const std::string field = tag.substr(dash + 1);
    if (Same(group, "Meet"))
        return TdMeetTag(field);
    if (Same(group, "Off"))
        return TdOfficialTag(field);
    if (Same(group, "Ev"))
        return TdEventTag(field);
    if (Same(group, "Stat"))
        return TdStatTag(field);
    return "<" + tag + "?>";
}

std::string RtfEscape(std::string_view value)
{
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and
        // fail the test and the table index. 0xE9 comes out as \'e9.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (byte >= 0x80) {
            out += "\\'";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::string FillTdReport(std::string_view templ)
{
    std::string out;
    out.reserve(templ.size() + templ.size() / 4);
    std::string tag;
    bool inTag = false;
    // One pass over the template: a value put into out is not scanned again, so a '<' in a meet's
    // title cannot start a tag.
    for (char c : templ) {
        if (c == '<') {
            inTag = true;   // a '<' inside a tag is dropped
        } else if (c == '>') {
            out += RtfEscape(TdReportTag(tag));
            tag.clear();
            inTag = false;
        } else if (inTag) {
            tag += c;
        } else {
            out += c;
        }
    }
    // A tag never closed is the template's own text: keep it.
    if (inTag)
        out += "<" + tag;
    return out;
}

bool MakeTdReport(const std::string& outputPath)
{
    const std::string templ = TdReportTemplatePath();
    std::string bytes;
    // The template is read before the question about replacing, so a missing template is reported
    // without asking first.
    if (!ReadFileBytes(templ, bytes)) {
        AskText(LoadResString(275) + templ);
        return false;
    }
    std::error_code ec;
    // The error_code form of exists does not throw; a path that cannot be examined counts as not
    // there and is left to the write to fail on.
    if (std::filesystem::exists(outputPath, ec) && AskId(274, Buttons::OkCancel) != Answer::Ok)
        return false;
    if (!WriteFileAtomically(outputPath, FillTdReport(bytes))) {
        AskText(LoadResString(276) + outputPath);
        return false;
    }
    return true;
}
