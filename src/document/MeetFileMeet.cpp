// The "[param]" section of the meet file: the meet-wide settings, both ways,
// the keys only older files hold, and the start of a merge's event mapping.

#include "document/MeetFile.h"

#include "document/MeetFileText.h"
#include "meet/Quorvia.h"
#include "meet/SubEvents.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

// The logo sizes the meet options accept, in percent, and the size of a new meet.
constexpr int kLogoScaleMin = 20;
constexpr int kLogoScaleMax = 200;
// WriteParamSection leaves a scale of 100 out of the file, so this value and the default given
// there have to stay the same.
constexpr int kLogoScaleDefault = 100;
// The hand-timing factor: a fraction of a second per second, far below this.
constexpr double kMaxHandTimeFactor = 100.0;

// Callers fill FileEventCodes first, since the mapping concerns the events of the incoming file.
// False means the mapping was not completed, and ReadParamSection then ends the reading as
// Stopped. Without an installed mapper it throws instead of guessing a mapping.
bool MapIncomingEvents()
{
    IMergeMapper* mapper = InstalledMergeMapper();
    if (!mapper)
        throw UnexpectedPrompt("a merge needs the event mapping, and none is installed");
    return mapper->MapMergeEvents();
}

// The four settings that follow from the meet type.
void DeriveFromMeetType()
{
    // MeetType is the index into the tables below, so a value outside 0 to kMeetTypes - 1 becomes
    // type 0 before any of them is read.
    if (MeetType < 0 || MeetType >= kMeetTypes)
        MeetType = 0;
    RulesLetter = RulesLetters[MeetType];
    SkateboardRules = RulesLetter == 'S';
    DualRandomMode = RulesLetter == 'N' ? 1 : 0;
    LocationSource = LocationSourceByType[MeetType];
}

// The comparison is exact, case included: ParseKeyValueLine lower-cases the key of a line but not
// its value. An unknown or empty code gives type 0.
int MeetTypeOfCode(std::string_view code)
{
    for (int i = 0; i < kMeetTypes; ++i)
        if (code == MeetCodes[i])
            return i;
    return 0;
}

int MeetTypeOfRulesLetter(std::string_view value)
{
    // strchr also finds the terminating NUL of RulesLetters, so a NUL as first character would
    // give an index past the last letter. It is turned away here along with the empty text.
    if (value.empty() || value[0] == '\0')
        return 0;
    // Only the first character of the value counts. strchr stops at the first match, so when
    // several meet types share a letter the lowest index is taken.
    const char* at = std::strchr(RulesLetters, value[0]);
    return at ? int(at - RulesLetters) : 0;
}

// The keys of the meet section's table and the keys only read.
bool ReadParamKey(const std::string& k, const std::string& v)
{
    // These keys are known but store nothing. Returning true for them keeps ReadParamSection from
    // asking the user about an unknown key; WriteParamSection itself still writes Program and
    // DateSaved.
    static const char* const kIgnored[] = {"program=", "region=", "datesaved=", "dates=",
                                           "split=", "direxp=", "dirimp="};
    for (const char* ignored : kIgnored)
        if (k == ignored)
            return true;

    struct TextKey { const char* key; std::string* member; };
    const TextKey texts[] = {
        {"title=", &MeetTitle},          {"location=", &MeetLocation},
        {"logoleft=", &LogoLeftFile},    {"logoright=", &LogoRightFile},
        {"logobottom=", &LogoBottomFile},
    };
    for (const TextKey& t : texts) {
        if (k == t.key) {
            ParseStringValue(*t.member, v);
            return true;
        }
    }

    // Each with the values it can hold: a value out of them is damage of the
    // file and leaves the setting as it was.
    struct IntKey { const char* key; int* member; int lo; int hi; };
    const IntKey ints[] = {
        {"rand=", &MeetRand, INT_MIN, INT_MAX},
        {"mogairin=", &MogulAirInput, 0, 9},
        {"dualrange=", &DualJudgeRange, 0, 100},
        {"scaleleft=", &LogoScaleLeft, 0, 1000},
        {"scaleright=", &LogoScaleRight, 0, 1000},
        {"scalebottom=", &LogoScaleBottom, 0, 1000},
    };
    for (const IntKey& t : ints) {
        if (k == t.key) {
            // The result is not needed: a bad value has been noted as damage and the member is
            // unchanged, but the key is still a known one. An empty value reads as 0.
            ReadIntInRange(*t.member, v, t.lo, t.hi, k);
            // A logo size the options page could never have stored (older
            // files wrote 0) is the usual full size, so that the page can be
            // left without typing sizes nobody chose.
            const bool scale = t.member == &LogoScaleLeft || t.member == &LogoScaleRight ||
                               t.member == &LogoScaleBottom;
            // The range in the table is wider than the one the options accept, so the two tests
            // differ: 0 or 250 is read and then becomes 100, while 1500 is refused above and
            // leaves the earlier size.
            if (scale && (*t.member < kLogoScaleMin || *t.member > kLogoScaleMax))
                *t.member = kLogoScaleDefault;
            return true;
        }
    }

    struct BoolKey { const char* key; bool* member; };
    const BoolKey bools[] = {
        {"logos=", &ShowLogos},   {"bibmf=", &BibsPerSex},
        {"bibevent=", &BibsPerEvent}, {"livescoring=", &LiveScoring},
    };
    for (const BoolKey& t : bools) {
        if (k == t.key) {
            // The value is read into an int first so that only 0 and 1 pass; a 2 is noted as
            // damage and the setting keeps its value.
            int flag = 0;
            if (ReadIntInRange(flag, v, 0, 1, k))
                *t.member = flag != 0;
            return true;
        }
    }

    if (k == "event=" || k == "run=") {
        // The Scores dialog's last choice belongs to the open meet, not to
        // a file merged into it.
        if (!MergeMode) {
            if (k == "event=")
                ReadIntInRange(ScoreEvent, v, 0, kMaxEvents - 1, k);
            else
                ReadIntInRange(ScoreRun, v, 0, kRunsPerEvent - 1, k);
        }
        return true;
    }
    if (k == "manual=") {
        ReadDoubleInRange(HandTimeFactor, v, 0.0, kMaxHandTimeFactor, k);
        return true;
    }
    if (k == "meetcode=") {
        MeetType = MeetTypeOfCode(v);
        DeriveFromMeetType();
        return true;
    }
    if (k == "meettype=") {
        // Older files name only the rules letter; the first meet type of
        // that letter stands for it, with every setting that follows.
        MeetType = MeetTypeOfRulesLetter(v);
        DeriveFromMeetType();
        return true;
    }
    if (k == "lastbib=") {
        // The writer leaves an empty bib slot (-1) empty.
        std::vector<std::string> pieces = SplitMeetList(v, 5);
        // SplitMeetList returns exactly five pieces, so the index is valid even for a short list.
        // The empty test comes first because ReadIntInRange would read an empty piece as 0, not
        // -1. "12~~7~~~" gives 12, -1, 7, -1, -1; a piece out of range leaves its slot alone.
        for (int i = 0; i < 5; ++i) {
            int bib = -1;
            if (pieces[size_t(i)].empty() || ReadIntInRange(bib, pieces[size_t(i)], -1, 9999, k))
                LastBibs[size_t(i)] = bib;
        }
        return true;
    }
    if (k == "costs=") {
        std::vector<std::string> pieces = SplitMeetList(v, kMaxEvents);
        for (int i = 0; i < kMaxEvents; ++i)
            ReadIntInRange(EventFees[size_t(i)], pieces[size_t(i)], -1, 999999, k);
        return true;
    }
    if (k == "tmpmerge=") {
        // Left in a file by a merge that did not finish. It means something
        // only while a merge runs; a plain open stays a plain open.
        return true;
    }
    return false;
}

} // namespace

// Cuts the value at each "~" and returns exactly count pieces, so callers can index without
// checking. "A~S~" with a count of 4 gives "A", "S" and two empty pieces; pieces beyond count are
// dropped.
std::vector<std::string> SplitMeetList(std::string_view value, int count)
{
    std::vector<std::string> pieces(size_t(count > 0 ? count : 0));
    std::size_t start = 0;
    for (int i = 0; i < count && start <= value.size(); ++i) {
        std::size_t end = value.find('~', start);
        if (end == std::string_view::npos) {
            pieces[size_t(i)] = std::string(value.substr(start));
            break;
        }
        pieces[size_t(i)] = std::string(value.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Returns the header of the next section, lower-cased as every key is, for the caller to go on
// with. An empty result means the end of the data, a refused version or a stop by the user; the
// last two set MeetFileReadEnd.
std::string ReadParamSection()
{
    KeyValueLine line(-1);
    // Cleared first, so a merged file without a BibEvent line counts as having the option off: the
    // writer leaves the line out when the value is 0.
    ImportCategories.IncomingBibsPerEvent = false;
    for (;;) {
        ParseKeyValueLine(line, true);
        const std::string& k = line.Key;
        const std::string& v = line.Value;
        if (k.empty() || k[0] == kMeetFileEnd)
            return {};
        if (k[0] == '[')
            return k;

        if (k == "version=") {
            if (!CheckFileVersion(v)) {
                MeetFileReadEnd = MeetReadResult::Failed;
                return {};
            }
            // The mapping is started here, with fixed codes, because the events of such a file do
            // not depend on an EventName line. The codes have to be in place before the mapper
            // runs.
            if (MergeMode && FileVersion < 9754) {
                // Files of that age held three fixed events.
                FileEventCodes.fill(std::string());
                FileEventCodes[0] = "A";
                FileEventCodes[1] = "S";
                FileEventCodes[2] = "M";
                if (!MapIncomingEvents()) {
                    MeetFileReadEnd = MeetReadResult::Stopped;
                    return {};
                }
            }
            continue;
        }
        if (k == "eventname=") {
            // The event mapping matters only when scores or registrations are taken over;
            // otherwise the line is passed over and the user is asked nothing.
            if (MergeMode && (ImportCategories.ImportScores || ImportCategories.ImportRegistration)) {
                std::vector<std::string> codes = SplitMeetList(v, kMaxEvents);
                for (int i = 0; i < kMaxEvents; ++i)
                    FileEventCodes[size_t(i)] = codes[size_t(i)];
                if (!MapIncomingEvents()) {
                    MeetFileReadEnd = MeetReadResult::Stopped;
                    return {};
                }
            }
            continue;
        }
        // In a merge the flag describes the incoming file and must not change BibsPerEvent of the
        // open meet. On a plain open the key goes on to ReadParamKey.
        if (MergeMode && k == "bibevent=") {
            ImportCategories.IncomingBibsPerEvent = BoolOf(v);
            continue;
        }
        // The line is dropped but the loop goes on, since the header of the next section still has
        // to be reached. The keys above are handled before this test because a merge needs them
        // even without the meet options.
        if (!ImportCategories.ImportMeetOptions)
            continue;
        // The old meaning of a key is tried first; a line that is not converted falls through to
        // ReadParamKey.
        if (FileVersion < 9754 && ConvertOldParamKeys(line))
            continue;
        if (ReadParamKey(k, v))
            continue;
        // OK skips the one unknown line and marks the reading as incomplete; any other answer ends
        // it.
        if (AskIdWithText(324, k, Buttons::OkCancel) != Answer::Ok) {
            MeetFileReadEnd = MeetReadResult::Stopped;
            return {};
        }
        MeetFileSkipped = true;
    }
}

bool ConvertOldParamKeys(const KeyValueLine& line)
{
    // Runs for whichever line arrives first, even one that is not converted below, so the three
    // events exist before a letter is looked up. With events already present nothing is added.
    if (EventCount == 0) {
        AddEventOfKind(KindAerials);
        AddEventOfKind(KindAcroSki);
        AddEventOfKind(KindMoguls);
    }
    auto eventOfLetter = [](char letter) { return FindEventByName(std::string(1, letter)); };
    const std::string& k = line.Key;

    static const char* const kPerDiscipline[] = {"jname", "homo", "judge", "elim", "datelist"};
    for (const char* prefix : kPerDiscipline) {
        std::size_t n = std::strlen(prefix);
        // The key must be the prefix, one letter and "=". "judgem=" has 7 characters, 5 + 2, and
        // becomes "judge=" for event M. A digit after the letter was already moved to Index by
        // ParseKeyValueLine, and the copy of the line carries it along.
        if (k.size() == n + 2 && k.compare(0, n, prefix) == 0 && k[n + 1] == '=') {
            char letter = k[n];
            if (letter != 'a' && letter != 's' && letter != 'm')
                continue;
            KeyValueLine converted = line;
            converted.Key = std::string(prefix) + "=";
            converted.EventIndex = eventOfLetter(char(letter - 'a' + 'A'));
            return ReadEventKey(converted);
        }
    }
    if (k == "inverted=" || k == "timem=" || k == "timef=") {
        KeyValueLine converted = line;
        converted.EventIndex = eventOfLetter(k == "inverted=" ? 'A' : 'M');
        return ReadEventKey(converted);
    }
    if (k == "fsp=" || k == "eventid=" || k == "watch=") {
        std::vector<std::string> pieces = SplitMeetList(line.Value, 6);
        std::string base = k.substr(0, k.size() - 1);
        // One old line holds six values: the "f" keys for A, S and M, then the "m" keys in the
        // same order. Piece 4 of "fsp=" goes to event S (4 % 3 = 1) as "fspm=". A short list
        // passes empty values for the rest.
        for (int i = 0; i < 6; ++i) {
            KeyValueLine converted(eventOfLetter("ASM"[i % 3]));
            converted.Key = base + (i < 3 ? "f=" : "m=");
            converted.Value = pieces[size_t(i)];
            if (!ReadEventKey(converted))
                return false;
        }
        return true;
    }
    return false;
}

// CurrentArchive must be set before the call. The Format functions return an empty text for a
// value equal to the default given, and WriteKeyValue writes no line for it. A missing line
// therefore stands for that default, and the reader leaves such a setting as it found it.
void WriteParamSection(const std::string& dateSaved)
{
    WriteMeetFileLine(*CurrentArchive, "[param]");
    WriteKeyValue("Version", kMeetFileVersionText);
    WriteKeyValue("Program", "Quorvia");
    WriteKeyValue("DateSaved", dateSaved);
    WriteKeyValue("Title", FormatStringValue(MeetTitle, ""));
    WriteKeyValue("Location", FormatStringValue(MeetLocation, ""));
    // An index out of range writes the code of type 0, the same fallback DeriveFromMeetType uses.
    WriteKeyValue("MeetCode", MeetCodes[MeetType >= 0 && MeetType < kMeetTypes ? MeetType : 0]);
    WriteKeyValue("Event", FormatIntValue(ScoreEvent, 0));
    WriteKeyValue("Run", FormatIntValue(ScoreRun, 0));
    // The default is 1, so only switched-off logos get a line, as "0".
    WriteKeyValue("Logos", FormatIntValue(ShowLogos, 1));
    WriteKeyValue("BibMF", FormatIntValue(BibsPerSex, 0));
    WriteKeyValue("BibEvent", FormatIntValue(BibsPerEvent, 0));
    WriteKeyValue("Manual", FormatDoubleValue(HandTimeFactor, 0.0));
    WriteKeyValue("Rand", FormatIntValue(MeetRand, 0));
    WriteKeyValue("MogairIn", FormatIntValue(MogulAirInput, 1));
    WriteKeyValue("DualRange", FormatIntValue(DualJudgeRange, 5));
    WriteKeyValue("LogoLeft", FormatStringValue(LogoLeftFile, ""));
    WriteKeyValue("LogoRight", FormatStringValue(LogoRightFile, ""));
    WriteKeyValue("LogoBottom", FormatStringValue(LogoBottomFile, ""));
    WriteKeyValue("ScaleLeft", FormatIntValue(LogoScaleLeft, 100));
    WriteKeyValue("ScaleRight", FormatIntValue(LogoScaleRight, 100));
    WriteKeyValue("ScaleBottom", FormatIntValue(LogoScaleBottom, 100));
    WriteKeyValue("livescoring", FormatIntValue(LiveScoring, 0));

    std::string names, fees;
    // Each event adds one piece to both lists, so a name and its fee stand at the same position.
    // Events A, S and M give "A~S~M~".
    for (int e = 0; e < EventCount; ++e) {
        names += MeetEvents[size_t(e)].KindCode + "~";
        fees += FormatIntValue(EventFees[size_t(e)], -1) + "~";
    }
    WriteKeyValue("EventName", names);
    std::string lastBibs;
    // An empty slot still writes its "~", which keeps the later bibs in their places when the list
    // is split again.
    for (int bib : LastBibs)
        lastBibs += FormatIntValue(bib, -1) + "~";
    WriteKeyValue("LastBib", lastBibs);
    WriteKeyValue("Costs", fees);
}
