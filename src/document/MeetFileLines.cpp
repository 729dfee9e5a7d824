// Entrant lines, per-event keys and score lines of the meet file.

#include "document/MeetFileLines.h"

#include "document/MeetFile.h"
#include "document/MeetFileText.h"
#include "meet/Quorvia.h"
#include "meet/SubEvents.h"
#include "meet/SubNames.h"
#include "meet/SubNumbers.h"
#include "meet/SubText.h"
#include "meet/SubTokens.h"
#include "platform/Operator.h"
#include "scoring/AirRecords.h"
#include "scoring/JudgeFormula.h"
#include "scoring/JudgePanel.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/OldManeuverNames.h"
#include "scoring/RunScore.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <initializer_list>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// Words of entrant and score lines: blanks and line ends separate, a run of
// them counts as one, a missing word (or "null") gives the default.
constexpr std::string_view kWordSeparators = " \r\n";

bool IsWordSeparator(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// The amounts of cost and paid an entrant line may hold.
constexpr int kMaxAmount = 999999;
// The highest mark one judge gives, in any kind and scale (a features judge
// marks up to 100; a formula's sum stays far below this).
constexpr double kMaxFileMark = 1000;

bool IsControlByte(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }

// The words of a line read in place, one pass and no copies, by the rule
// above. The line ends at its first NUL byte.
class CWordCursor {
public:
    explicit CWordCursor(std::string_view text) : m_text(text.substr(0, text.find('\0'))) {}

    std::string_view Next(std::string_view defaultWord)
    {
        std::size_t begin = m_pos;
        while (begin < m_text.size() && IsWordSeparator(m_text[begin]))
            ++begin;
        if (begin >= m_text.size()) {
            m_pos = m_text.size();
            return defaultWord;
        }
        std::size_t end = begin;
        while (end < m_text.size() && !IsWordSeparator(m_text[end]))
            ++end;
        m_pos = end < m_text.size() ? end + 1 : end;
        std::string_view word = m_text.substr(begin, end - begin);
        return word == "null" ? defaultWord : word;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

// (int)value for values read from a file, which may be anything: out of
// range saturates instead of being undefined, and NaN gives 0.
int TruncToInt(double value)
{
    if (!(value == value))
        return 0;
    if (value >= 2147483647.0)
        return INT_MAX;
    if (value <= -2147483648.0)
        return INT_MIN;
    return int(value);
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Splits text at the first occurrence of c: text keeps what stands before it,
// the result is what follows (empty, and hasPart false, without c).
std::string CutAt(std::string& text, char c, bool* hasPart = nullptr)
{
    size_t at = text.find(c);
    if (hasPart)
        *hasPart = at != std::string::npos;
    if (at == std::string::npos)
        return {};
    std::string rest = text.substr(at + 1);
    text.resize(at);
    return rest;
}

// Field 6 written: the two-character codes of the registered events.
std::string RegistrationField(const Entrant& entrant)
{
    std::string out;
    for (int e = 0; e < EventCount; ++e) {
        if (!entrant.Registered[size_t(e)])
            continue;
        const std::string& code = MeetEvents[size_t(e)].KindCode;
        if (code.size() == 1)
            out += code + "1";
        else
            out += code.substr(0, 2);
    }
    return out.empty() ? "0" : out;
}

// The event a registration code names, -1 when none.
int EventOfCode(const std::string& code, bool fromText)
{
    if (fromText) {
        std::string upper = UpperCase1252(code);
        if (MergeMode) {
            for (int k = 0; k < kMaxEvents; ++k)
                if (!FileEventCodes[size_t(k)].empty() && FileEventCodes[size_t(k)] == upper)
                    return MergeEventMap[size_t(k)];
            return -1;
        }
        for (int e = 0; e < EventCount; ++e)
            if (MeetEvents[size_t(e)].KindCode == upper)
                return e;
        return -1;
    }
    for (int e = 0; e < EventCount; ++e)
        if (MeetEvents[size_t(e)].UserCode == code)
            return e;
    return -1;
}

// Field 6 read in the layout of file version `layout`. False when the
// operator cancelled at an unknown code.
bool ReadRegistrations(Entrant& entrant, const std::string& field, bool fromText, int layout)
{
    if (field.empty())
        return true;
    if (IsDigit(field[0])) {
        int bits = LeadingInt(field);
        if (bits > 0)
            for (int e = 0; e < 3 && e < EventCount; ++e)
                if (bits & (1 << e))
                    entrant.Registered[size_t(e)] = true;
        return true;
    }
    size_t pos = 0;
    while (pos < field.size()) {
        std::string code(1, field[pos++]);
        if (layout >= 11719) {
            if (pos < field.size()) {
                char second = field[pos++];
                if (second != '1')
                    code += second;
            }
        } else if (pos < field.size() && IsDigit(field[pos])) {
            code += field[pos++];
        }
        int event = EventOfCode(code, fromText);
        if (event >= 0 && event < kMaxEvents) {
            entrant.Registered[size_t(event)] = true;
            continue;
        }
        if (MergeMode && fromText)
            continue;
        Prompt unknown;
        unknown.id = 269;
        unknown.text = entrant.Name + LoadResString(269) + code;
        unknown.buttons = Buttons::OkCancel;
        if (Prompter().Ask(unknown) == Answer::Cancel)
            return false;
    }
    return true;
}

// The event an old file's start-order number belongs to (moguls, acro and
// aerials were events 3, 2 and 1).
int OldOrderEvent(int i)
{
    static const char kLetters[] = {'M', 'S', 'A'};
    int event = 2 - i % 3;
    if (!MergeMode)
        return event < EventCount ? event : -1;
    for (int k = 0; k < kMaxEvents; ++k)
        if (FileEventCodes[size_t(k)].size() == 1 && FileEventCodes[size_t(k)][0] == kLetters[i % 3])
            return MergeEventMap[size_t(k)];
    return -1;
}

// A plain open of a meet file (not a merge, not a partial import, not an
// import of a names file): every line loads, even a second entrant with the
// same name or number, so that nothing saved is lost on reopening.
bool PlainMeetOpen()
{
    const MeetImportCategories& c = ImportCategories;
    return MeetFileLoading && !MergeMode && c.ImportMeetOptions && c.ImportEventOptions && c.ImportScores &&
           c.ImportNames && c.ImportBibs && c.ImportRegistration;
}

// The next bib above NextMergeBib that nobody else holds.
int NextUnusedBib(char sex, const Entrant* skip)
{
    do
        ++NextMergeBib;
    while (FindEntrantByBib(NextMergeBib, sex, skip, 0));
    return NextMergeBib;
}

void RemoveNewEntrant(Entrant* entrant)
{
    if (EntrantCount > 0 && EntrantTable[size_t(EntrantCount - 1)].get() == entrant) {
        EntrantTable[size_t(EntrantCount - 1)].reset();
        --EntrantCount;
    }
}

// The bibs of a meet file being read. A bib held twice used to be fixed at
// once with the next bib above NextMergeBib, which the next entrant of the
// file often held already: one clash renumbered hundreds of entrants, each
// with its own message. The clashes are now noted while reading, and fixed
// when the whole file is known, with bibs nobody in it holds. The holders
// are kept by bib, so that a full meet is not searched once per line.
struct BibClash {
    Entrant* entrant;
    int bib;
    std::string holder;
};
struct CBibsSeen {
    bool active = false;
    std::unordered_map<long long, Entrant*> holders;
    std::vector<BibClash> clashes;
};
CBibsSeen g_bibs;

long long BibKey(int bib, char sex)
{
    return static_cast<long long>(bib) * 256 + (BibsPerSex ? static_cast<unsigned char>(sex) : 0);
}

bool TrackingBibs() { return g_bibs.active && MeetFileLoading; }

void NoteBibHolder(Entrant& entrant)
{
    if (TrackingBibs() && entrant.Bib > 0)
        g_bibs.holders.emplace(BibKey(entrant.Bib, entrant.Sex), &entrant);
}

// Another entrant holding the bib: through the holders while a file is read,
// else by searching the table.
Entrant* BibHolder(int bib, char sex, const Entrant* skip)
{
    if (!TrackingBibs())
        return FindEntrantByBib(bib, sex, skip, 0);
    auto it = g_bibs.holders.find(BibKey(bib, sex));
    if (it == g_bibs.holders.end() || it->second == skip)
        return nullptr;
    // A holder whose bib changed since (a per-event bib line): ask the table.
    if (it->second->Bib != bib)
        return FindEntrantByBib(bib, sex, skip, 0);
    return it->second;
}

// A number read from a meet file: checked against its range while a file is
// read (damage is noted, and the value read is 0); as the C library reads it
// otherwise (imports of text).
int FileInt(std::string_view word, int lo, int hi, std::string_view key)
{
    if (!MeetFileLoading)
        return LeadingInt(word);
    int v = 0;
    ReadIntInRange(v, word, lo, hi, key);
    return v;
}

} // namespace

void AppendFieldValue(std::string& out, std::string_view text, bool firstField)
{
    if (!firstField)
        out += ' ';
    if (text.empty()) {
        out += '?';
        return;
    }
    const std::size_t at = out.size();
    out.append(text);
    // A control byte is a blank, as RemoveControlChars makes it: written as
    // one, it reads back as one instead of splitting the field.
    for (std::size_t i = at; i < out.size(); ++i)
        if (out[i] == ' ' || IsControlByte(out[i]))
            out[i] = '_';
}

void AppendFieldInt(std::string& out, int value, bool firstField)
{
    char digits[16];
    char* end = digits;
    if (!firstField)
        *end++ = ' ';
    end = std::to_chars(end, digits + sizeof digits, value).ptr;
    out.append(digits, std::size_t(end - digits));
}

std::string EncodeFieldValue(std::string_view text, bool firstField)
{
    std::string out;
    AppendFieldValue(out, text, firstField);
    return out;
}

// One field of an entrant line made of several parts, as AppendFieldValue
// encodes their joined text.
void AppendFieldParts(std::string& out, std::initializer_list<std::string_view> parts, bool firstField)
{
    if (!firstField)
        out += ' ';
    const std::size_t at = out.size();
    for (std::string_view part : parts)
        out.append(part);
    if (out.size() == at) {
        out += '?';
        return;
    }
    for (std::size_t i = at; i < out.size(); ++i)
        if (out[i] == ' ' || IsControlByte(out[i]))
            out[i] = '_';
}

// The digits of a positive number, or nothing.
struct CPositiveDigits {
    explicit CPositiveDigits(int value)
    {
        if (value > 0)
            m_end = std::to_chars(m_digits, m_digits + sizeof m_digits, value).ptr;
    }
    std::string_view Text() const { return {m_digits, std::size_t(m_end - m_digits)}; }

private:
    char m_digits[12];
    char* m_end = m_digits;
};

void AppendEntrantLine(std::string& line, const Entrant& e)
{
    AppendFieldValue(line, e.Name, true);
    const bool nation = !e.Nation.empty() && e.Nation != "USA";
    AppendFieldParts(line, {e.Location, nation ? "~" : "", nation ? std::string_view(e.Nation) : std::string_view()}, false);
    const CPositiveDigits year(e.BirthYear), month(e.BirthMonth);
    AppendFieldParts(line,
                     {e.Group, e.Group.size() == 1 ? "_" : "", e.BirthYear > 0 ? "/" : "", year.Text(),
                      e.BirthMonth > 0 ? "-" : "", month.Text()},
                     false);
    const bool fis = !e.FisNumber.empty();
    AppendFieldParts(line, {e.IdNumber, fis ? "/" : "", e.FisNumber}, false);
    AppendFieldInt(line, e.Bib, false);
    AppendFieldValue(line, RegistrationField(e), false);
    if (e.Cost > 0 || e.Paid > 0)
        AppendFieldInt(line, e.Cost, false);
    if (e.Paid > 0)
        AppendFieldInt(line, e.Paid, false);
}

std::string FormatEntrantLine(int entrantIndex)
{
    if (entrantIndex < 0 || entrantIndex >= EntrantCount || !EntrantTable[size_t(entrantIndex)])
        return {};
    std::string line;
    AppendEntrantLine(line, *EntrantTable[size_t(entrantIndex)]);
    return line;
}

void WriteEntrantEventKeys(Entrant& entrant, int event)
{
    if (event < 0 || event >= EventCount)
        return;
    const MeetEvent& slot = MeetEvents[size_t(event)];
    const std::string& code = slot.KindCode;
    const int runs = std::min(EventRunLimit(event), kRunsPerEvent);
    // A save writes these for every entrant and event: the key and the value
    // are put together in buffers that keep their storage.
    static std::string key;
    static std::string text;
    auto keyOf = [&code](std::string_view word) -> const std::string& {
        key.assign(word);
        key += code;
        return key;
    };

    // Each list ends at its last run that has a value; most entrants have
    // none in most events.
    auto scoreOf = [&entrant, event](int r) { return std::as_const(entrant.Scores)[size_t(event * kRunsPerEvent + r)].get(); };
    int lastOrder = -1;
    int lastCourse = -1;
    for (int r = 0; r < runs; ++r)
        if (const RunScore* score = scoreOf(r)) {
            if (score->Order > 0)
                lastOrder = r;
            if (score->Course == 0 || score->Course == 1)
                lastCourse = r;
        }
    if (lastOrder >= 0) {
        text.clear();
        for (int r = 0; r <= lastOrder; ++r) {
            const RunScore* score = scoreOf(r);
            AppendFieldInt(text, score ? score->Order : 0, false);
        }
        WriteKeyValue(keyOf("Order/"), text);
    }

    if ((slot.Kind == KindDuals || slot.SubKind == SubKnockout) && lastCourse >= 0) {
        text.clear();
        for (int r = 0; r <= lastCourse; ++r) {
            const RunScore* score = scoreOf(r);
            const int course = score ? score->Course : -1;
            text += course == 0 ? " R" : course == 1 ? " L" : " ?";
        }
        WriteKeyValue(keyOf("Course/"), text);
    }

    auto writeNumber = [&](std::string_view word, int value) {
        text.clear();
        AppendFieldInt(text, value, false);
        WriteKeyValue(keyOf(word), text);
    };
    if (entrant.Alternate[size_t(event)] > 0)
        writeNumber("Alt/", entrant.Alternate[size_t(event)]);
    if (BibsPerEvent && entrant.EventBib[size_t(event)] > 0)
        writeNumber("BibEv/", entrant.EventBib[size_t(event)]);
    if (entrant.HeatOrSeed[size_t(event)] > 0)
        writeNumber("Seed/", entrant.HeatOrSeed[size_t(event)]);
    if (const std::string& reason = std::as_const(entrant.DsqReason)[size_t(event)]; !reason.empty())
        WriteKeyValue(keyOf("DSQReason/"), reason);
}

void BeginEntrantReading()
{
    g_bibs = CBibsSeen();
    g_bibs.active = true;
    for (int i = 0; i < EntrantCount; ++i)
        if (Entrant* e = EntrantTable[size_t(i)].get())
            if (e->Bib > 0)
                g_bibs.holders.emplace(BibKey(e->Bib, e->Sex), e);
}

void FinishEntrantReading()
{
    std::vector<BibClash> clashes = std::move(g_bibs.clashes);
    g_bibs = CBibsSeen();
    if (clashes.empty())
        return;
    std::unordered_set<const Entrant*> inTable;
    std::unordered_set<long long> used;
    for (int i = 0; i < EntrantCount; ++i)
        if (const Entrant* e = EntrantTable[size_t(i)].get()) {
            inTable.insert(e);
            if (e->Bib > 0)
                used.insert(BibKey(e->Bib, e->Sex));
        }
    // A bib is at most four digits in the file.
    constexpr int kMaxBib = 9999;
    struct Fix {
        const BibClash* clash;
        int bib;
    };
    std::vector<Fix> fixes;
    for (const BibClash& c : clashes) {
        if (!inTable.count(c.entrant) || c.entrant->Bib != c.bib)
            continue;
        int bib = std::clamp(NextMergeBib, 0, kMaxBib);
        int tries = 0;
        do {
            bib = bib >= kMaxBib ? 1 : bib + 1;
        } while (used.count(BibKey(bib, c.entrant->Sex)) && ++tries <= kMaxBib);
        if (tries > kMaxBib)
            continue;       // every bib is held: the clash stays
        used.insert(BibKey(bib, c.entrant->Sex));
        SetEntrantBib(*c.entrant, bib);
        NextMergeBib = bib;
        fixes.push_back({&c, bib});
    }
    // A merge renumbers without a word, as it always has.
    if (MergeMode || fixes.empty())
        return;
    const BibClash& first = *fixes.front().clash;
    const int fr = UiLanguage == 1 ? 1 : 0;
    Prompt p;
    p.id = 268;
    p.text = FormatC(LoadResString(268).c_str(), first.bib, first.holder.c_str(), first.entrant->Name.c_str());
    constexpr std::size_t kListed = 8;
    for (std::size_t i = 0; i < fixes.size() && i < kListed; ++i)
        p.text += FormatC(fr ? "\n    '%s' : dossard %i -> %i" : "\n    '%s': bib %i -> %i",
                          fixes[i].clash->entrant->Name.c_str(), fixes[i].clash->bib, fixes[i].bib);
    if (fixes.size() > kListed)
        p.text += "\n    " + FormatC(fr ? "... et %i de plus" : "... and %i more", int(fixes.size() - kListed));
    p.buttons = Buttons::Ok;
    Prompter().Ask(p);
}

int NextFreeBib(int currentBib, int bibRead, const Entrant* entrant, bool applyBibs)
{
    if (bibRead == 0 || !applyBibs || (entrant && entrant->Bib != 0))
        return currentBib;
    char sex = entrant ? entrant->Sex : '?';
    if (FindEntrantByBib(bibRead, sex, entrant, 0))
        return NextUnusedBib(sex, entrant);
    return bibRead;
}

Entrant* ReadEntrantLine(std::string_view text, bool applyBibs, bool loadRegistrations,
                         bool sourceIsText, const EntrantLineFields* given)
{
    std::string source(sourceIsText ? text.substr(0, 255) : std::string_view(given ? given->Rest : ""));
    CCsvScanner words(source);
    auto word = [&](std::string_view def) { return words.NextCsvToken(def, kWordSeparators, true); };

    std::string name, location, group, numbers, bib, events;
    if (sourceIsText) {
        name = word("");
        location = word("");
        group = word("?");
        numbers = word("");
        bib = word("0");
        events = word("0");
    } else if (given) {
        name = given->Name;
        location = given->Location;
        group = given->Group.empty() ? "?" : given->Group;
        numbers = given->Numbers;
        bib = given->Bib.empty() ? "0" : given->Bib;
        events = given->Events.empty() ? "0" : given->Events;
    }

    // No control byte enters a stored text: a Ctrl-Z or CR in a pasted or
    // imported name would end or split its line of the meet file.
    for (std::string* field : {&name, &location, &group, &numbers, &bib, &events})
        if (HasControlChars(*field))
            *field = RemoveControlChars(*field);

    // Fields handed over by an import are in today's layout, whatever file
    // the meet came from: a meet started with New has no file version, and
    // read its rows' event codes in the oldest layout.
    const int layout = sourceIsText ? FileVersion : kCurrentFileVersion;
    const bool oldLayout = layout < 9754;
    std::vector<int> oldOrders;
    if (oldLayout)
        for (int i = 0; i < 2 * EventCount; ++i)
            oldOrders.push_back(std::max(0, LeadingInt(word("0"))));
    int cost = FileInt(word("0"), -kMaxAmount, kMaxAmount, "name=");
    int paid = FileInt(word("0"), -kMaxAmount, kMaxAmount, "name=");
    int oldAlternates[4] = {};
    if (oldLayout)
        for (int& a : oldAlternates)
            a = LeadingInt(word("0"));

    // Name.
    if (name.size() > 2 && name.compare(name.size() - 2, 2, "_?") == 0)
        name.resize(name.size() - 2);
    CapitaliseName(name, NameUpperThenCapitals);

    // Location and nation.
    bool hasNation = false;
    std::string nation = CutAt(location, '~', &hasNation);
    if (location != "?")
        CapitaliseShortNameInPlace(location);

    // Bib.
    bool bibOk = bib.size() <= 4;
    for (char c : bib)
        if (!IsDigit(c) && c != '?')
            bibOk = false;
    if (!bibOk && MeetFileLoading) {
        // Damage of a meet file goes into the one account of the reading.
        NoteMeetFileDamage(MeetFileFault::BadValue, "name=", bib);
        bib = "0";
    } else if (!bibOk) {
        if (AskIdf(264, Buttons::OkCancel, name.c_str()) == Answer::Cancel) {
            MeetFileSkipped = true;
            return nullptr;
        }
        bib = "0";
    }
    int bibRead = LeadingInt(bib);

    // Group, birth year and month.
    std::string yearPart = CutAt(group, '/');
    std::string monthPart = CutAt(yearPart, '-');
    int birthYear = FileInt(yearPart, 0, 9999, "name=");
    int birthMonth = FileInt(monthPart, 0, 12, "name=");
    bool groupOk = group.empty() ||
                   (group.size() <= 2 && (group[0] == 'M' || group[0] == 'F' || group[0] == '?'));
    if (!groupOk && MeetFileLoading) {
        NoteMeetFileDamage(MeetFileFault::BadValue, "name=", group);
        group = "?";
    } else if (!groupOk) {
        if (AskIdf(265, Buttons::OkCancel, name.c_str()) == Answer::Cancel) {
            MeetFileSkipped = true;
            return nullptr;
        }
        group = "?";
    }
    if (group.size() == 2 && group[1] == '_')
        group.resize(1);

    // Member and FIS numbers.
    std::string id = numbers;
    std::string fis = CutAt(id, '/');
    if (fis.find('.') != std::string::npos)
        fis.clear();
    if (id == "?")
        id.clear();
    if (id.size() == 8 && IsAsciiLetter(id[0]) &&
        std::all_of(id.begin() + 1, id.end(), IsDigit))
        id.erase(0, 1);
    if (id.size() > 9 && MeetFileLoading) {
        NoteMeetFileDamage(MeetFileFault::BadValue, "name=", id);
        id.resize(9);
    } else if (id.size() > 9) {
        if (AskIdf(266, Buttons::OkCancel, name.c_str()) == Answer::Cancel) {
            MeetFileSkipped = true;
            return nullptr;
        }
        id.resize(9);
    }

    const bool idKnown = !id.empty() && id != "?" && id != "9999999";

    // The same person already in the meet?
    Entrant* match = nullptr;
    bool idMatched = false, fisMatched = false;
    for (int i = 0; i < EntrantCount && !match && !PlainMeetOpen(); ++i) {
        Entrant* e = EntrantTable[size_t(i)].get();
        if (!e)
            continue;
        idMatched = idKnown && e->IdNumber == id;
        fisMatched = idKnown && !fis.empty() && e->FisNumber == fis;
        if (idMatched || fisMatched || e->Name == name)
            match = e;
    }

    Entrant* entrant = nullptr;
    int newBib = bibRead;
    const int bibForCheck = BibsPerEvent ? 0 : bibRead;
    if (match && MergeMode) {
        entrant = match;
        newBib = NextFreeBib(match->Bib, bibForCheck, match, applyBibs);
    } else {
        if (match) {
            AskIdf(267, Buttons::Ok, name.c_str(), id.c_str(), fis.c_str(), match->Name.c_str(),
                   match->IdNumber.c_str(), match->FisNumber.c_str());
            if (idMatched)
                id.clear();
            else if (fisMatched)
                fis.clear();
            else
                return nullptr;
        }
        if (EntrantCount >= kMaxEntrants) {
            AskText("Maximum of 500 entrants reached. Aborting!");
            // "Aborting": a meet file being read ends here, with one message
            // instead of one for every entrant left.
            if (MeetFileLoading) {
                MeetFileSkipped = true;
                MeetFileReadEnd = MeetReadResult::Stopped;
            }
            return nullptr;
        }
        EntrantTable[size_t(EntrantCount)] = std::make_unique<Entrant>();
        entrant = EntrantTable[size_t(EntrantCount)].get();
        ++EntrantCount;
        newBib = bibForCheck;
        if (bibForCheck > 0) {
            char sex = group.empty() ? '\0' : group[0];
            if (Entrant* holder = BibHolder(bibForCheck, sex, entrant)) {
                if (TrackingBibs()) {
                    // Fixed once the whole file is known.
                    g_bibs.clashes.push_back({entrant, bibForCheck, holder->Name});
                } else if (MergeMode) {
                    newBib = NextUnusedBib(sex, entrant);
                } else if (AskIdf(268, Buttons::OkCancel, bibForCheck, holder->Name.c_str(), name.c_str()) ==
                           Answer::Ok) {
                    newBib = NextUnusedBib(sex, entrant);
                } else {
                    RemoveNewEntrant(entrant);
                    MeetFileSkipped = true;
                    return nullptr;
                }
            }
        }
    }

    if (!name.empty())
        entrant->Name = name;
    if (!location.empty())
        entrant->Location = location;
    if (!nation.empty())
        entrant->Nation = nation;
    if (!group.empty())
        entrant->Group = group;
    if (!id.empty())
        entrant->IdNumber = id;
    if (!fis.empty())
        entrant->FisNumber = fis;
    if (birthYear != 0)
        entrant->BirthYear = birthYear;
    if (birthMonth != 0)
        entrant->BirthMonth = birthMonth;
    entrant->Sex = entrant->Group.empty() ? '\0' : entrant->Group[0];
    entrant->NameSoundex = SoundexCode(entrant->Name);
    entrant->AssignAgeClass();
    if (applyBibs) {
        SetEntrantBib(*entrant, newBib);
        NoteBibHolder(*entrant);
    }
    if (!location.empty() &&
        std::find(KnownLocations.begin(), KnownLocations.end(), location) == KnownLocations.end())
        KnownLocations.insert(KnownLocations.begin(), location);

    if (loadRegistrations && !ReadRegistrations(*entrant, events, sourceIsText, layout))
        return nullptr;

    if (oldLayout) {
        for (size_t i = 0; i < oldOrders.size(); ++i) {
            int event = OldOrderEvent(int(i));
            if (event < 0 || event >= kMaxEvents)
                continue;
            RunScore* run = entrant->ScoreAt(event, i < 3 ? 0 : 1);
            if (oldOrders[i] > 0)
                run->Order = oldOrders[i];
        }
    }

    if (MergeMode) {
        // One person's amounts in both meets add up; sums past what an int
        // holds (a damaged file) stop at its limit instead of wrapping round.
        const auto add = [](int a, int b) {
            return int(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
        };
        entrant->Cost = add(entrant->Cost, cost);
        entrant->Paid = add(entrant->Paid, paid);
    } else {
        entrant->Cost = cost;
        entrant->Paid = paid;
    }

    if (oldLayout) {
        int alternates[4] = {};
        if (layout >= 9622) {
            for (int k = 0; k < 4; ++k)
                alternates[k] = (oldAlternates[k] < 0 || oldAlternates[k] > 99) ? 99 : oldAlternates[k];
        } else {
            int v = oldAlternates[0];
            alternates[0] = (v / 1000) % 10;
            alternates[1] = (v / 100) % 10;
            alternates[2] = (v / 10) % 10;
            alternates[3] = v % 10;
            for (int& a : alternates)
                a = a < 0 ? -a : a;
        }
        for (int k = 0; k < 4; ++k) {
            entrant->Alternate[size_t(k)] = alternates[k];
            if (alternates[k] != 0) {
                entrant->HasAlternate = true;
                AlternatesEntered = true;
            }
        }
    }
    return entrant;
}

bool ReadEntrantEventKeys(Entrant* entrant, int event, std::string_view word,
                          std::string_view value, bool applyBibs)
{
    if (!entrant || event < 0 || event >= kMaxEvents)
        return false;
    CWordCursor words(value.substr(0, 99));
    auto next = [&](std::string_view def) { return words.Next(def); };
    const int runs = std::min(EventRunLimit(event), kRunsPerEvent);
    const size_t e = size_t(event);
    // A run record is made only for a run the line gives a value: the runs
    // an entrant has not skied stay without one.
    auto hasRun = [&](int r) { return std::as_const(entrant->Scores)[size_t(event * kRunsPerEvent + r)] != nullptr; };
    const std::string key = std::string(word) + LowerCase1252(MeetEvents[e].KindCode) + "=";
    // Start orders, heats, alternates and bibs are at most four digits.
    auto number = [&](int lo, int hi) { return FileInt(next("0"), lo, hi, key); };

    if (word == "order/") {
        for (int r = 0; r < runs; ++r) {
            const int order = number(0, 9999);
            if (order != 0 || hasRun(r))
                entrant->ScoreAt(event, r)->Order = order;
        }
    } else if (word == "course/") {
        for (int r = 0; r < runs; ++r) {
            std::string_view w = next("");
            if (!w.empty() && w[0] == 'R')
                entrant->ScoreAt(event, r)->Course = 0;
            else if (!w.empty() && w[0] == 'L')
                entrant->ScoreAt(event, r)->Course = 1;
        }
    } else if (word == "alt/") {
        entrant->Alternate[e] = number(0, 9999);
    } else if (word == "seed/") {
        int seed = number(0, 9999);
        entrant->HeatOrSeed[e] = seed;
        const MeetEvent& slot = MeetEvents[e];
        bool ruleTwoQualifier = (slot.Kind == KindAerials || slot.Kind == KindMoguls) && slot.RunRule == 2;
        if (seed != 0 && !ruleTwoQualifier)
            MeetEvents[e].HasHeats = true;
    } else if (word == "bibev/") {
        int bib = number(0, 9999);
        if (!applyBibs)
            return true;    // a partial import without "incl. Bibs"
        if (MergeMode) {
            if (!BibsPerEvent)
                return true;
            UseEventBibs(event);
            bib = NextFreeBib(entrant->EventBib[e], bib, entrant, applyBibs);
        }
        BibsPerEvent = true;
        SetEntrantEventBib(*entrant, bib, event);
        SetEntrantBib(*entrant, bib);
    } else if (word == "dsqreason/") {
        // Whole, blanks and all: it was written as it stands.
        entrant->DsqReason[e] = std::string(value.empty() ? std::string_view("0") : value);
    } else {
        return false;
    }
    return true;
}

bool HasTwoCsvFields(std::string_view text)
{
    size_t i = text.find_first_not_of(',');
    if (i == std::string_view::npos)
        return false;
    i = text.find(',', i);
    if (i == std::string_view::npos)
        return false;
    return text.find_first_not_of(',', i) != std::string_view::npos;
}

std::string ReduceToHeaderChars(std::string_view text)
{
    std::string_view accented(AccentedLetters);
    std::string out;
    for (char c : text.substr(0, 255)) {
        if (IsDigit(c) || IsAsciiLetter(c) || accented.find(c) != std::string_view::npos)
            out += c;
    }
    return out;
}

int ReadArchiveLine(CArchive& archive, std::string& line, int bufferSize)
{
    if (archive.IsStoring())
        throw std::logic_error("a line was read from an archive opened for writing");
    line.clear();
    bool any = false;       // a byte of this line was read (end of input is not an empty line)
    while (bufferSize > 1 && int(line.size()) < bufferSize - 1) {
        int c = archive.ReadByte();
        if (c < 0)
            return any ? int(line.size()) : -1;
        if (c == 26) {
            line.clear();
            return -1;
        }
        if (c != '\n')
            any = true;
        if (c == '\n' && line.empty())
            continue;
        if (c == '\n' || c == '\r' || c == 0)
            break;
        line += char(c);
    }
    return int(line.size());
}

namespace {

const char* const StatusCodes[5] = {"OKK", "DNS", "DNF", "DSQ", "NOS"};

// The kind a score line is written by: a knockout event (dual moguls of
// sub-kind Knockout) is scored like aerials.
int LineKind(const MeetEvent& slot)
{
    if (slot.Kind == KindDuals && slot.SubKind == SubKnockout)
        return KindAerials;
    return slot.Kind;
}

bool JudgeHasMark(const MeetEvent& slot, double value)
{
    return value > 0 || (value == 0 && slot.Kind == KindDuals);
}

// Old moguls air records: the DD slots held an index of old jump names.
const int OldAirJumpIndexMap[16] = {0, 1, 2, 3, 5, 7, 7, 7, 0, 1, 2, 3, 4, 6, 7, 9};
const char* const OldAirJumpNames[24] = {
    "?", "D", "DD", "3", "DDD", "3p", "3pp", "7", "7", "7", "7", "",
    "?", "D", "DD", "DDD", "3p", "3pp", "DDDD", "7", "7o", "7p", "?", "",
};

int OldIndexMapped(int value, bool male)
{
    int i = value + (male ? 8 : 0);
    if (value < 0 || value >= 8)
        return value;
    return OldAirJumpIndexMap[i];
}

const char* OldJumpName(int value, bool male)
{
    if (value < 0 || value >= 12)
        return "?";
    return OldAirJumpNames[value + (male ? 12 : 0)];
}

void ReplaceText(std::string& text, std::string_view from, std::string_view to)
{
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (text.compare(i, from.size(), from) == 0) {
            out += to;
            i += from.size();
        } else {
            out += text[i++];
        }
    }
    text = out;
}

void SetBothAirDDs(RunScore& score, bool male)
{
    int a[4], b[4];
    score.Air[0].Get(a);
    score.Air[1].Get(b);
    SetAirDDFromCodes(score.JumpCodes, a, b, male);
    score.Air[0].Set(a[0], a[1], a[2], a[3]);
    score.Air[1].Set(b[0], b[1], b[2], b[3]);
}

// Converts the air section of old files in place.
void ConvertOldAir(RunScore& score, const MeetEvent& slot, bool male)
{
    if (FileVersion < 11407 && slot.Kind == KindMoguls)
        for (MogulAirRecord& r : score.Air) {
            r.Score1 *= 4;
            r.Score2 *= 4;
        }
    if (FileVersion < 10215)
        for (MogulAirRecord& r : score.Air) {
            r.Dd1 = OldIndexMapped(r.Dd1, male);
            r.Dd2 = OldIndexMapped(r.Dd2, male);
        }
    if (FileVersion < 10309) {
        std::string codes;
        if (score.Air[0].Dd1 != 0) {
            codes = OldJumpName(score.Air[0].Dd1, male);
            if (score.Air[0].Dd2 != 0)
                codes += std::string("/") + OldJumpName(score.Air[0].Dd2, male);
        }
        score.JumpCodes = codes;
        int a[4], b[4];
        score.Air[0].Get(a);
        std::copy(a, a + 4, b);
        SetAirDDFromCodes(codes, a, b, male);
        score.Air[0].Set(a[0], a[1], a[2], a[3]);
        score.Air[1] = score.Air[0];
    }
    if (FileVersion >= 10350 && FileVersion <= 10399) {
        std::string& c = score.JumpCodes;
        ReplaceChars(c, 'H', '3');
        ReplaceChars(c, 'G', 'g');
        ReplaceChars(c, 'R', '-');
        ReplaceChars(c, 'U', '1');
        ReplaceText(c, "O", "3o");
        ReplaceText(c, "o3", "3o");
        ReplaceText(c, "o3", "3o");
        ReplaceText(c, "oo", "o");
        ReplaceText(c, "oo", "o");
        ReplaceText(c, "33", "7");
        ReplaceText(c, "L", "lL");
        ReplaceText(c, "bl", "b");
        ReplaceText(c, "fl", "f");
        ReplaceText(c, "LF", "F");
        SetBothAirDDs(score, male);
    }
    if (RulesLetter == 'B' && FileVersion <= 10410 && score.JumpCodes == "#" &&
        score.Air[0].Format() == "1/0/0/0") {
        score.Air[0] = MogulAirRecord{};
        score.JumpCodes.clear();
    }
    if (FileVersion < 10800)
        ReplaceChars(score.JumpCodes, 'B', 'Y');
}

} // namespace

bool AppendScoreLine(std::string& line, const Entrant& e)
{
    const MeetEvent& slot = MeetEvents[size_t(CurrentEvent)];
    const RunScore& score = e.ScoreOrFresh(CurrentEvent, CurrentRun);
    const int kind = LineKind(slot);

    int lastMarked = -1;
    for (int j = 0; j < kMaxJudges; ++j)
        if (JudgeHasMark(slot, score.JudgeValues[size_t(j)]))
            lastMarked = j;

    // What decides whether an unscored run is written.
    double runMeasure = 0;
    if (kind == KindDuals)
        runMeasure = score.Course;
    else if (score.TimeOrJump < 0)
        runMeasure = kind == KindAerials || kind == KindMoguls ? score.TimeOrJump : 0;
    else if (kind == KindAerials)
        runMeasure = TruncToInt(score.TimeOrJump);
    else if (kind == KindMoguls)
        runMeasure = TruncToInt(score.TimeOrJump * 100 + 0.0001);

    // A run whose judges all gave 0 still has a total of 0: it is written, so
    // that it reloads as scored, not as unscored.
    if (score.Status == 0 && lastMarked < 0 && runMeasure <= 0 && score.Total < 0)
        return false;

    AppendFieldInt(line, e.Bib, true);
    if (kind == KindDuals)
        line += score.Course == 1 ? " 1" : score.Course == 0 ? " 0" : " ?";
    else if (score.TimeOrJump < 0)
        line += " ?";
    else if (kind == KindAerials)
        AppendFieldValue(line, score.JumpCodes.empty() ? std::string_view("?") : std::string_view(score.JumpCodes),
                         false);
    else if (kind == KindMoguls)
        AppendFieldInt(line, TruncToInt(score.TimeOrJump * 100 + 0.0001), false);
    else if (kind == KindTraining)
        line += " ?";
    else
        line += " 0";
    if (score.Status < 0)
        line.append(" [").append(StatusCodes[std::min(4, -score.Status)]).append("]");

    const double scale = slot.Kind == KindFeatures ? 1 : 100;
    const int words = std::max(lastMarked, 0) + 1;
    for (int j = 0; j < words; ++j) {
        const std::string& formula = score.JudgeTexts[size_t(j)];
        if (!formula.empty()) {
            line += " =";
            AppendFieldValue(line, formula, true);
            continue;
        }
        double v = score.JudgeValues[size_t(j)];
        int mark = v >= 0 ? TruncToInt(v * scale + 0.0001) : TruncToInt(v - 0.0001);
        AppendFieldInt(line, mark, false);
    }

    if (slot.Kind == KindMoguls &&
        (!score.Air[0].IsEmpty() || !score.Air[1].IsEmpty() || !score.JumpCodes.empty())) {
        line += ";ma= ";
        score.Air[0].AppendFormatted(line);
        line += ' ';
        score.Air[1].AppendFormatted(line);
        line += ' ';
        line += score.JumpCodes;
    } else if (slot.Kind == KindFeatures && slot.Features > 1) {
        bool any = false;
        for (int j = 0; j < words; ++j)
            any = any || !score.Features[size_t(j)].IsEmpty();
        if (any) {
            line += ";ba=";
            for (int j = 0; j < words; ++j) {
                line += ' ';
                if (score.Features[size_t(j)].IsEmpty())
                    line += '0';
                else
                    score.Features[size_t(j)].AppendFormatted(line, 0);
            }
        }
    }
    return true;
}

std::string FormatScoreLine(int entrantIndex)
{
    if (entrantIndex < 0 || entrantIndex >= EntrantCount || !EntrantTable[size_t(entrantIndex)])
        return {};
    std::string line;
    AppendScoreLine(line, *EntrantTable[size_t(entrantIndex)]);
    return line;
}

int ReadScoreLine(Entrant* entrant, std::string_view text)
{
    if (text.size() < 2)
        return 1;
    std::string_view line = text.substr(0, 255);

    std::string_view section;
    bool airSection = false;
    if (size_t semi = line.find(';'); semi != std::string_view::npos) {
        section = line.substr(semi + 1);
        airSection = !section.empty() && section[0] == 'm';
        line = line.substr(0, semi);
    }

    // A status code "[DNS]" is taken out of the line with the byte after it;
    // the words are read from what is left. The rest of the line is read in
    // place.
    std::string_view statusCode;
    std::string_view oldStatus;
    char cut[256];
    std::string_view wordsText = line;
    bool cutOut = false;
    if (size_t open = line.find('['); open != std::string_view::npos && open + 4 < line.size() &&
                                      line[open + 4] == ']') {
        statusCode = line.substr(open + 1, 3);
        cutOut = true;
        const size_t after = open + std::min<size_t>(6, line.size() - open);
        line.copy(cut, open);
        const size_t rest = line.copy(cut + open, line.size() - after, after);
        wordsText = std::string_view(cut, open + rest);
        // A run status of old files: a third word that starts with '-',
        // read before the code came out.
        CWordCursor probe(line);
        probe.Next("");
        probe.Next("");
        oldStatus = probe.Next("");
    }

    CWordCursor words(wordsText);
    words.Next("");                             // the bib: the entrant line has it
    const std::string_view runValue = words.Next("");
    std::string_view judgeWords[kMaxJudges];
    for (std::string_view& w : judgeWords)
        w = words.Next("0.0");
    // A word past the seventh judge: two marks were split, or a line was
    // joined onto this one.
    const std::string_view extraWord = words.Next("");
    if (!cutOut)
        oldStatus = judgeWords[0];
    if (oldStatus.empty() || oldStatus[0] != '-')
        oldStatus = {};

    if (!entrant)
        return 0;
    if (CurrentEvent < 0 || CurrentEvent >= kMaxEvents)
        return 0;

    MeetEvent& slot = MeetEvents[size_t(CurrentEvent)];
    const int kind = LineKind(slot);

    // The marks as the check below read them, so that they are read once.
    double checkedMarks[kMaxJudges] = {};
    bool marksChecked = false;
    // In a meet file, a mark or time that is not a number, or one far out of
    // what a judge gives, is damage: the run is left as it was, with none of
    // the line (a lost or split mark would put every later mark under the
    // wrong judge).
    if (MeetFileLoading) {
        std::string_view bad;
        bool damaged = !extraWord.empty();
        if (damaged)
            bad = extraWord;
        if (!damaged && kind == KindMoguls && !runValue.empty() && runValue[0] != '?' &&
            !IsDecimalNumberText(runValue)) {
            damaged = true;
            bad = runValue;
        }
        const double divisor = slot.Kind == KindFeatures ? 1 : FileVersion < 9600 ? 10 : 100;
        for (int j = 0; j < kMaxJudges && !damaged; ++j) {
            const std::string_view w = judgeWords[j];
            if (!w.empty() && w[0] == '=')
                continue;
            // Negative words are run statuses of old files and marks of no judge.
            const double v = IsDecimalNumberText(w) ? LeadingDecimal(w) : -1e9;
            checkedMarks[j] = v;
            if (v < -9 || v / divisor > kMaxFileMark) {
                damaged = true;
                bad = w;
            }
        }
        if (damaged) {
            const std::string key = LowerCase1252(slot.KindCode) + std::to_string(CurrentRun + 1) + "=";
            NoteMeetFileDamage(MeetFileFault::BadValue, key, bad);
            return 1;
        }
        marksChecked = true;
    }

    RunScore& score = *entrant->ScoreAt(CurrentEvent, CurrentRun);
    const bool male = entrant->Sex == 'M';
    NoteEntrantRun(*entrant, CurrentEvent, CurrentRun, male);

    if (!runValue.empty() && runValue[0] != '?') {
        if (kind == KindAerials) {
            std::string code(runValue.substr(0, 51));
            if (FileVersion < 10451)
                NormalizeManeuverName(code);
            if (FileVersion < 10800)
                ReplaceChars(code, 'B', 'Y');
            score.TimeOrJump = JumpCodeIndex(code, male) + 0.0001;
            score.JumpCodes = code;
        } else if (kind == KindMoguls) {
            double v = LeadingDecimal(runValue);
            if (v <= 0)
                score.TimeOrJump = v;
            else if (v >= 9999)
                score.TimeOrJump = 0;
            else
                score.TimeOrJump = v / 100;
        } else if (kind == KindDuals) {
            score.Course = runValue == "0" ? 0 : runValue == "1" ? 1 : -1;
        }
    }

    double divisor = FileVersion < 9600 ? 10 : 100;
    if (FileVersion < 11407 && slot.Kind == KindMoguls)
        divisor *= 0.25;
    if (FileVersion < 10114 && slot.Kind == KindBigAir)
        divisor /= 10;
    if (slot.Kind == KindFeatures)
        divisor = 1;
    const bool plainSum = slot.Kind == KindDuals || slot.Kind == KindBigAir || slot.Kind == KindFeatures ||
                          (slot.Kind == KindHalfpipe && !slot.SplitEvent);

    for (int j = 0; j < kMaxJudges; ++j) {
        const std::string_view w = judgeWords[j];
        if (!w.empty() && w[0] == '=') {
            std::string formula(w.substr(1));
            // Decision, kept on purpose: every '_' is a blank the writer encoded;
            // a formula has no '_' of its own to lose.
            ReplaceChars(formula, '_', ' ');
            score.JudgeTexts.Set(size_t(j), formula);
            score.JudgeTexts2.Set(size_t(j), EvaluateFormula(formula));
            if (slot.Kind == KindMoguls && score.JudgeTexts2[size_t(j)].find('-') != std::string::npos)
                slot.DeductionsSeen = true;
            score.JudgeValues[size_t(j)] = SumSignedTerms(score.JudgeTexts2[size_t(j)], plainSum);
            slot.FormulasEntered = true;
        } else {
            // Every word the check passed is a number it read.
            double v = marksChecked ? checkedMarks[j] : LeadingDecimal(w);
            score.JudgeValues[size_t(j)] = v > 0 ? v / divisor : v;
            score.JudgeTexts.Set(size_t(j), {});
            score.JudgeTexts2.Set(size_t(j), {});
        }
    }

    if (slot.Kind == KindMoguls)
        score.JumpCodes.clear();

    if (airSection) {
        CWordCursor air(section);
        air.Next("");                                       // "ma="
        score.Air[0] = MogulAirRecord{};
        score.Air[1] = MogulAirRecord{};
        score.Air[0].Parse(air.Next(""));
        score.Air[1].Parse(air.Next(""));
        score.JumpCodes = air.Next("");
        ConvertOldAir(score, slot, male);
    } else if (slot.Kind == KindMoguls && RulesLetter == 'B' && FileVersion < 10309) {
        score.JumpCodes = "#";
        SetJudgePanel();
        int first = JudgeGroup1;
        if (first >= 0 && first < kMaxJudges)
            score.Air[0].Set(TruncToInt(score.JudgeValues[size_t(first)] * 10 + 0.0001), 0, 0, 0);
        if (JudgeGroup2 == 2 && first + 1 < kMaxJudges)
            score.Air[1].Set(TruncToInt(score.JudgeValues[size_t(first + 1)] * 10 + 0.0001), 0, 0, 0);
    }

    if (slot.Kind == KindFeatures) {
        if (!section.empty() && !airSection) {
            CWordCursor features(section);
            features.Next("");                                  // "ba="
            for (int j = 0; j < kMaxJudges; ++j) {
                score.Features[size_t(j)] = FeatureScores{};
                score.Features[size_t(j)].Parse(features.Next("0"));
            }
        } else {
            for (int j = 0; j < kMaxJudges; ++j)
                score.Features[size_t(j)].Set(0, std::clamp(TruncToInt(score.JudgeValues[size_t(j)] + 0.0001), 0, 100));
        }
    }

    if (oldStatus.size() >= 2) {
        int s = '0' - oldStatus[1];
        if (s < -4)
            s = -4;
        if (s != -1) {
            score.Status = s;
            if (slot.Kind == KindDuals && score.JudgeValues[0] < 0)
                score.JudgeValues[0] = 0;
        }
    }

    if (statusCode == "DNS")
        score.Status = StatusDidNotStart;
    else if (statusCode == "DNF")
        score.Status = StatusDidNotFinish;
    else if (statusCode == "DSQ")
        score.Status = StatusDisqualified;
    else if (statusCode == "NOS")
        score.Status = StatusNotHere;

    if (score.Status == StatusNotHere)
        entrant->NoShow[size_t(CurrentEvent)] = true;
    if (score.Status == StatusDisqualified)
        entrant->Ineligible[size_t(CurrentEvent)] = true;
    if (score.Status < 0)
        for (double& v : score.JudgeValues)
            if (v < 0)
                v = 0;

    SetJudgePanel();
    JudgeTextsToScores(score);
    return 1;
}
