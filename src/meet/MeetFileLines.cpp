// Entrant lines, per-event keys and score lines of the meet file.

#include "meet/MeetFileLines.h"

#include "meet/MeetFileText.h"
#include "meet/Quorvia.h"
#include "meet/SubEvents.h"
#include "meet/SubNames.h"
#include "meet/SubText.h"
#include "meet/SubTokens.h"
#include "platform/Operator.h"

#include <algorithm>
#include <climits>

namespace {

// Words of entrant and score lines: blanks and line ends separate, a run of
// them counts as one, a missing word (or "null") gives the default.
constexpr std::string_view kWordSeparators = " \r\n";

// atoi: the leading decimal number, 0 when there is none; clamped to int.
int LeadingInt(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        v = v * 10 + (text[i] - '0');
        // Clamping after each digit keeps v small enough that a digit string of any length cannot
        // overflow; a negative number ends at -INT_MAX.
        if (v > INT_MAX)
            v = INT_MAX;
    }
    return int(negative ? -v : v);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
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
    // Copied before the resize below throws it away. Only the first c cuts: "A~B~C" leaves "A" and
    // returns "B~C".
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
        // Every code must fill two characters so that the field can be split again without
        // separators. A one-letter code is padded with "1", which ReadRegistrations drops: codes M
        // and A are written "M1A1".
        if (code.size() == 1)
            out += code + "1";
        else
            out += code.substr(0, 2);
    }
    // "0" keeps the field's place in the line, and ReadRegistrations takes it as a bit mask with
    // no event set.
    return out.empty() ? "0" : out;
}

// The event a registration code names, -1 when none.
int EventOfCode(const std::string& code, bool fromText)
{
    if (fromText) {
        std::string upper = UpperCase1252(code);
        // In a merge the code belongs to the incoming file, so it is looked up among that file's
        // codes, and the slot found is translated into an event of the open meet.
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
    // Fields that did not come from a text line are compared with the user's own codes, exactly as
    // typed, without changing case.
    for (int e = 0; e < EventCount; ++e)
        if (MeetEvents[size_t(e)].UserCode == code)
            return e;
    return -1;
}

// Field 6 read. False when the operator cancelled at an unknown code.
bool ReadRegistrations(Entrant& entrant, const std::string& field, bool fromText)
{
    if (field.empty())
        return true;
    // A leading digit means a bit mask over the first three events: 5 is binary 101 and registers
    // events 0 and 2. Bits are only added, so registrations the entrant already has stay.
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
        // From this version each code takes two characters and a second "1" is padding: "M1A1"
        // gives M and A. In older files a code is one character with an optional digit after it:
        // "MA2" gives M and A2.
        if (FileVersion >= 11719) {
            if (pos < field.size()) {
                char second = field[pos++];
                if (second != '1')
                    code += second;
            }
        } else if (pos < field.size() && IsDigit(field[pos])) {
            code += field[pos++];
        }
        int event = EventOfCode(code, fromText);
        // The range check also covers what MergeEventMap returned, before it is used as an index.
        if (event >= 0 && event < kMaxEvents) {
            entrant.Registered[size_t(event)] = true;
            continue;
        }
        // In a merge a code without a target event is passed over silently, so the operator is not
        // asked again for every entrant.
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
    // The numbers come in groups of three that run backwards through the events: i = 0, 1, 2 give
    // events 2, 1, 0, and i = 4 gives event 1 again. In a merge the position only selects the
    // letter, and the event comes from the file's codes and the merge map.
    int event = 2 - i % 3;
    if (!MergeMode)
        return event < EventCount ? event : -1;
    for (int k = 0; k < kMaxEvents; ++k)
        if (FileEventCodes[size_t(k)].size() == 1 && FileEventCodes[size_t(k)][0] == kLetters[i % 3])
            return MergeEventMap[size_t(k)];
    return -1;
}

// Removes the entrant only while it is the last in the table, so no gap appears and the count
// stays right. The pointer is dead afterwards.
void RemoveNewEntrant(Entrant* entrant)
{
    if (EntrantCount > 0 && EntrantTable[size_t(EntrantCount - 1)].get() == entrant) {
        EntrantTable[size_t(EntrantCount - 1)].reset();
        --EntrantCount;
    }
}

} // namespace

// Blanks separate the fields of a line, so those inside a value become underscores, and an empty
// value becomes "?" to stop later fields from moving up. "New York" is written " New_York",
// without the leading blank when it is the first field.
std::string EncodeFieldValue(std::string_view text, bool firstField)
{
    std::string out = firstField ? "" : " ";
    if (text.empty()) {
        out += '?';
        return out;
    }
    for (char c : text)
        out += c == ' ' ? '_' : c;
    return out;
}

// Writes the fields in the order in which ReadEntrantLine takes them, since they are known by
// position alone. An index without an entrant gives an empty line.
std::string FormatEntrantLine(int entrantIndex)
{
    if (entrantIndex < 0 || entrantIndex >= EntrantCount || !EntrantTable[size_t(entrantIndex)])
        return {};
    const Entrant& e = *EntrantTable[size_t(entrantIndex)];

    // The nation follows a "~" and is left out for USA, so "Oslo" with NOR becomes "Oslo~NOR".
    std::string location = e.Location;
    if (!e.Nation.empty() && e.Nation != "USA")
        location += "~" + e.Nation;

    // A one-letter group is padded to two characters, then year and month are appended: M, 1990
    // and 5 give "M_/1990-5". ReadEntrantLine splits at the same signs and removes the underscore.
    std::string group = e.Group;
    if (group.size() == 1)
        group += '_';
    if (e.BirthYear > 0)
        group += "/" + std::to_string(e.BirthYear);
    if (e.BirthMonth > 0)
        group += "-" + std::to_string(e.BirthMonth);

    std::string numbers = e.IdNumber;
    if (!e.FisNumber.empty())
        numbers += "/" + e.FisNumber;

    std::string line = EncodeFieldValue(e.Name, true);
    line += EncodeFieldValue(location, false);
    line += EncodeFieldValue(group, false);
    line += EncodeFieldValue(numbers, false);
    line += EncodeFieldValue(std::to_string(e.Bib), false);
    line += EncodeFieldValue(RegistrationField(e), false);
    // Cost is also written when only Paid is above zero, because Paid would otherwise be read as
    // the cost.
    if (e.Cost > 0 || e.Paid > 0)
        line += EncodeFieldValue(std::to_string(e.Cost), false);
    if (e.Paid > 0)
        line += EncodeFieldValue(std::to_string(e.Paid), false);
    return line;
}

void WriteEntrantEventKeys(Entrant& entrant, int event)
{
    if (event < 0 || event >= EventCount)
        return;
    const MeetEvent& slot = MeetEvents[size_t(event)];
    const std::string& code = slot.KindCode;
    const int runs = std::min(EventRunLimit(event), kRunsPerEvent);

    std::string orders;
    std::string text;
    for (int r = 0; r < runs; ++r) {
        int order = entrant.ScoreAt(event, r)->Order;
        text += EncodeFieldValue(std::to_string(order), false);
        // Keeps the text up to the last run that has an order, so trailing zeros fall away but
        // zeros in between hold their place: 3, 0, 5, 0 gives " 3 0 5". Without any order the
        // value stays empty.
        if (order > 0)
            orders = text;
    }
    WriteKeyValue("Order/" + code, orders);

    if (slot.Kind == KindDuals || slot.SubKind == SubKnockout) {
        std::string courses;
        text.clear();
        for (int r = 0; r < runs; ++r) {
            int course = entrant.ScoreAt(event, r)->Course;
            // Course 0 is R and 1 is L; "?" holds the place of a run without a course, and
            // trailing ones are cut as for the orders. The reader leaves the course alone at a
            // "?".
            text += course == 0 ? " R" : course == 1 ? " L" : " ?";
            if (course == 0 || course == 1)
                courses = text;
        }
        WriteKeyValue("Course/" + code, courses);
    }

    if (entrant.Alternate[size_t(event)] > 0)
        WriteKeyValue("Alt/" + code, EncodeFieldValue(std::to_string(entrant.Alternate[size_t(event)]), false));
    if (BibsPerEvent && entrant.EventBib[size_t(event)] > 0)
        WriteKeyValue("BibEv/" + code, EncodeFieldValue(std::to_string(entrant.EventBib[size_t(event)]), false));
    if (entrant.HeatOrSeed[size_t(event)] > 0)
        WriteKeyValue("Seed/" + code, EncodeFieldValue(std::to_string(entrant.HeatOrSeed[size_t(event)]), false));
    WriteKeyValue("DSQReason/" + code, entrant.DsqReason[size_t(event)]);
}

// Gives the bib an entrant should end up with. The current one stays when no bib was read, bibs
// are not applied or the entrant already has one. If the bib read is taken, the next merge number
// is used up: with NextMergeBib at 500 the result is 501, and the counter stays there.
int NextFreeBib(int currentBib, int bibRead, const Entrant* entrant, bool applyBibs)
{
    if (bibRead == 0 || !applyBibs || (entrant && entrant->Bib != 0))
        return currentBib;
    char sex = entrant ? entrant->Sex : '?';
    if (FindEntrantByBib(bibRead, sex, entrant, 0))
        return ++NextMergeBib;
    return bibRead;
}

// Takes all words first, then checks them, looks for the same person and only then stores. A
// cancel at the bib, group or number prompt therefore leaves the entrant table as it was. The
// result is null when the line is refused or the operator cancels.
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

    // Old lines carry two start orders per event between the registrations and the cost, and four
    // alternates after the paid amount. These words must be taken in exactly this sequence, or the
    // cost would be read from a start order.
    const bool oldLayout = FileVersion < 9754;
    std::vector<int> oldOrders;
    if (oldLayout)
        for (int i = 0; i < 2 * EventCount; ++i)
            oldOrders.push_back(std::max(0, LeadingInt(word("0"))));
    int cost = LeadingInt(word("0"));
    int paid = LeadingInt(word("0"));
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
    // A "?" is accepted as well as digits, since that is how an empty field is written; LeadingInt
    // turns it into 0, no bib.
    for (char c : bib)
        if (!IsDigit(c) && c != '?')
            bibOk = false;
    if (!bibOk) {
        if (AskIdf(264, Buttons::OkCancel, name.c_str()) == Answer::Cancel)
            return nullptr;
        bib = "0";
    }
    int bibRead = LeadingInt(bib);

    // Group, birth year and month.
    std::string yearPart = CutAt(group, '/');
    // The parts are cut off before the group is checked, so that "M_/1990-5" is judged as "M_" and
    // yields 1990 and 5.
    std::string monthPart = CutAt(yearPart, '-');
    int birthYear = LeadingInt(yearPart);
    int birthMonth = LeadingInt(monthPart);
    bool groupOk = group.empty() ||
                   (group.size() <= 2 && (group[0] == 'M' || group[0] == 'F' || group[0] == '?'));
    if (!groupOk) {
        if (AskIdf(265, Buttons::OkCancel, name.c_str()) == Answer::Cancel)
            return nullptr;
        group = "?";
    }
    // Takes off the padding that FormatEntrantLine added; it has to follow the length check, which
    // allows two characters.
    if (group.size() == 2 && group[1] == '_')
        group.resize(1);

    // Member and FIS numbers.
    std::string id = numbers;
    std::string fis = CutAt(id, '/');
    // A second number that contains a point is not taken as a FIS number.
    if (fis.find('.') != std::string::npos)
        fis.clear();
    if (id == "?")
        id.clear();
    // One letter followed by seven digits loses the letter, so "A1234567" is compared and stored
    // as "1234567".
    if (id.size() == 8 && IsAsciiLetter(id[0]) &&
        std::all_of(id.begin() + 1, id.end(), IsDigit))
        id.erase(0, 1);
    if (id.size() > 9) {
        if (AskIdf(266, Buttons::OkCancel, name.c_str()) == Answer::Cancel)
            return nullptr;
        id.resize(9);
    }

    // An empty number or 9999999 identifies nobody. Such an entrant can be matched by name only,
    // since the FIS comparison also depends on this flag.
    const bool idKnown = !id.empty() && id != "?" && id != "9999999";

    // The same person already in the meet?
    Entrant* match = nullptr;
    // Both flags are set anew for each entrant and the loop stops at the first match, so after a
    // match they describe that entrant. Table order decides: an earlier entrant with the same name
    // wins over a later one with the same number.
    bool idMatched = false, fisMatched = false;
    for (int i = 0; i < EntrantCount && !match; ++i) {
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
    // With bibs per event the bib of the line counts as 0, so no clash is looked for here; those
    // bibs arrive through the "bibev/" key.
    const int bibForCheck = BibsPerEvent ? 0 : bibRead;
    if (match && MergeMode) {
        entrant = match;
        newBib = NextFreeBib(match->Bib, bibForCheck, match, applyBibs);
    } else {
        if (match) {
            AskIdf(267, Buttons::Ok, name.c_str(), id.c_str(), fis.c_str(), match->Name.c_str(),
                   match->IdNumber.c_str(), match->FisNumber.c_str());
            // Outside a merge a shared number still lets the line in as a separate entrant, but
            // without that number. A match by name alone refuses the line.
            if (idMatched)
                id.clear();
            else if (fisMatched)
                fis.clear();
            else
                return nullptr;
        }
        if (EntrantCount >= kMaxEntrants) {
            AskText("Maximum of 500 entrants reached. Aborting!");
            return nullptr;
        }
        EntrantTable[size_t(EntrantCount)] = std::make_unique<Entrant>();
        entrant = EntrantTable[size_t(EntrantCount)].get();
        ++EntrantCount;
        newBib = bibForCheck;
        if (bibForCheck > 0) {
            char sex = group.empty() ? '\0' : group[0];
            if (Entrant* holder = FindEntrantByBib(bibForCheck, sex, entrant, 0)) {
                // A taken bib is replaced by the next merge number, without a question in a merge
                // and after OK otherwise. On cancel the entry just added is taken out again.
                if (MergeMode) {
                    newBib = ++NextMergeBib;
                } else if (AskIdf(268, Buttons::OkCancel, bibForCheck, holder->Name.c_str(), name.c_str()) ==
                           Answer::Ok) {
                    newBib = ++NextMergeBib;
                } else {
                    RemoveNewEntrant(entrant);
                    return nullptr;
                }
            }
        }
    }

    // Empty fields do not overwrite, so an entrant found in a merge keeps what the incoming line
    // leaves out.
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
    // Sex and the sound code are derived from the stored group and name, not from the words read,
    // so they must follow the assignments above.
    entrant->Sex = entrant->Group.empty() ? '\0' : entrant->Group[0];
    entrant->NameSoundex = SoundexCode(entrant->Name);
    entrant->AssignAgeClass();
    if (applyBibs)
        SetEntrantBib(*entrant, newBib);
    if (!location.empty() &&
        std::find(KnownLocations.begin(), KnownLocations.end(), location) == KnownLocations.end())
        KnownLocations.insert(KnownLocations.begin(), location);

    if (loadRegistrations && !ReadRegistrations(*entrant, events, sourceIsText))
        return nullptr;

    if (oldLayout) {
        for (size_t i = 0; i < oldOrders.size(); ++i) {
            int event = OldOrderEvent(int(i));
            if (event < 0 || event >= kMaxEvents)
                continue;
            // The first three numbers belong to the first run, the rest to the second: i = 4 is
            // the second run of event 1 outside a merge. A zero leaves the order already there.
            RunScore* run = entrant->ScoreAt(event, i < 3 ? 0 : 1);
            if (oldOrders[i] > 0)
                run->Order = oldOrders[i];
        }
    }

    if (MergeMode) {
        // A merge adds the amounts of both meets, so 40 here and 25 in the file give 65; a plain
        // load replaces them.
        entrant->Cost += cost;
        entrant->Paid += paid;
    } else {
        entrant->Cost = cost;
        entrant->Paid = paid;
    }

    if (oldLayout) {
        int alternates[4] = {};
        if (FileVersion >= 9622) {
            // Each alternate has its own word from this version on; anything outside 0 to 99
            // becomes 99.
            for (int k = 0; k < 4; ++k)
                alternates[k] = (oldAlternates[k] < 0 || oldAlternates[k] > 99) ? 99 : oldAlternates[k];
        } else {
            // Older files pack four one-digit alternates into a single number, highest digit
            // first: 1203 gives 1, 2, 0 and 3. The remainders of a negative number are negative,
            // so the signs are removed afterwards.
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

// Stores the value of one per-event key, the counterpart of WriteEntrantEventKeys. The word is
// expected in lower case with its slash. True means the key was recognised, even if its value was
// not used; false means an unknown word, no entrant or an event out of range.
bool ReadEntrantEventKeys(Entrant* entrant, int event, std::string_view word,
                          std::string_view value, bool applyBibs)
{
    if (!entrant || event < 0 || event >= kMaxEvents)
        return false;
    std::string text(value.substr(0, 99));
    CCsvScanner words(text);
    auto next = [&](std::string_view def) { return words.NextCsvToken(def, kWordSeparators, true); };
    const int runs = std::min(EventRunLimit(event), kRunsPerEvent);
    const size_t e = size_t(event);

    entrant->ScoreAt(event, 0);
    if (word == "order/") {
        // Runs without a word get order 0, which restores the trailing zeros left out in writing.
        for (int r = 0; r < runs; ++r)
            entrant->ScoreAt(event, r)->Order = LeadingInt(next("0"));
    } else if (word == "course/") {
        for (int r = 0; r < runs; ++r) {
            std::string w = next("");
            RunScore* run = entrant->ScoreAt(event, r);
            if (!w.empty() && w[0] == 'R')
                run->Course = 0;
            else if (!w.empty() && w[0] == 'L')
                run->Course = 1;
        }
    } else if (word == "alt/") {
        entrant->Alternate[e] = LeadingInt(next("0"));
    } else if (word == "seed/") {
        int seed = LeadingInt(next("0"));
        entrant->HeatOrSeed[e] = seed;
        const MeetEvent& slot = MeetEvents[e];
        bool ruleTwoQualifier = (slot.Kind == KindAerials || slot.Kind == KindMoguls) && slot.RunRule == 2;
        // A seed normally switches the event to heats; for aerials and moguls under run rule 2 it
        // is stored without doing so.
        if (seed != 0 && !ruleTwoQualifier)
            MeetEvents[e].HasHeats = true;
    } else if (word == "bibev/") {
        int bib = LeadingInt(next("0"));
        if (MergeMode) {
            // The key is known but not wanted here, so the result is still true.
            if (!applyBibs || !BibsPerEvent)
                return true;
            UseEventBibs(event);
            bib = NextFreeBib(entrant->EventBib[e], bib, entrant, applyBibs);
        }
        // Outside a merge the first such key switches the whole meet to bibs per event, and
        // ReadEntrantLine then ignores the bib of later lines. The entrant's general bib follows
        // the last event bib read.
        BibsPerEvent = true;
        SetEntrantEventBib(*entrant, bib, event);
        SetEntrantBib(*entrant, bib);
    } else if (word == "dsqreason/") {
        entrant->DsqReason[e] = next("0");
    } else {
        return false;
    }
    return true;
}

// Commas in a row count as one separator and leading ones are skipped: ",,a,,b" has two fields,
// "a,," only one.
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

// Looks at the first 255 characters only and drops blanks and punctuation, so "Bib No." becomes
// "BibNo".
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
    // One place of bufferSize is kept for a terminator: 256 takes at most 255 characters, and the
    // rest of a longer line comes with the next call.
    while (bufferSize > 1 && int(line.size()) < bufferSize - 1) {
        int c = archive.ReadByte();
        if (c < 0)
            break;
        // Byte 26 is the old end-of-file mark; whatever was collected on its line is dropped.
        if (c == 26) {
            line.clear();
            return 0;
        }
        // A "\r" ends a line and leaves the "\n" of the pair for the next call, which skips it
        // here. Without this, every "\r\n" would produce an extra empty line.
        if (c == '\n' && line.empty())
            continue;
        if (c == '\n' || c == '\r' || c == 0)
            break;
        line += char(c);
    }
    return int(line.size());
}

std::string FormatScoreLine(int /*entrantIndex*/)
{
    return {};
}

int ReadScoreLine(Entrant* entrant, std::string_view /*text*/)
{
    return entrant ? 1 : 0;
}
