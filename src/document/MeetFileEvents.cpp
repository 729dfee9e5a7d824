// The event sections of the meet file ("[EventA]", "[EventM2]", ...): every
// field of an event slot, both ways, and the keys only older files hold.

#include "document/MeetFile.h"

#include "document/MeetFileText.h"
#include "meet/Quorvia.h"
#include "meet/SubEvents.h"
#include "meet/SubNames.h"
#include "scoring/RunScore.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The exact, case-sensitive search keeps each spelling in the list once. A new name goes to the
// front, so the latest one read stands first, while a name already listed keeps its place.
void NoteOfficialName(const std::string& name)
{
    if (std::find(KnownOfficialNames.begin(), KnownOfficialNames.end(), name) == KnownOfficialNames.end())
        KnownOfficialNames.insert(KnownOfficialNames.begin(), name);
}

// 'T' is the letter of both TableTop and Training: the event's kind tells
// which one it is, so a Training event stays Training when read back.
int SubKindOfUserCode(const MeetEvent& e, std::string_view code)
{
    // Without this test an empty code would be indexed out of bounds, and strchr would match a NUL
    // with the terminator of SubKindLetters, giving an index past the last letter.
    if (code.empty() || code[0] == '\0')
        return SubAerials;
    if (code[0] == 'T')
        return e.Kind == KindTraining ? SubTraining : SubTableTop;
    const char* at = std::strchr(SubKindLetters, code[0]);
    // The position in SubKindLetters is itself the sub-kind value, so the order of those letters
    // must match the sub-kind numbering. An unknown letter falls back to SubAerials.
    return at ? int(at - SubKindLetters) : SubAerials;
}

// The pace times follow the moguls course length unless typed by hand. The
// pace computation works on the selected event: the section's event stands
// in for it meanwhile, without touching the working bibs.
void PaceFromCourse(int index)
{
    const int notedEvent = CurrentEvent;
    MeetEvent* const notedSlot = CurrentMeetEvent;
    CurrentEvent = index;
    CurrentMeetEvent = &MeetEvents[size_t(index)];
    // The selection is put back on both ways out. If an exception left the section's event
    // selected, the code after it would work on the wrong event.
    try {
        SetPaceFromCourseLength(CurrentMeetEvent->SiteValues[1]);
    } catch (...) {
        CurrentEvent = notedEvent;
        CurrentMeetEvent = notedSlot;
        throw;
    }
    CurrentEvent = notedEvent;
    CurrentMeetEvent = notedSlot;
}

// An int field of the event with the values it can hold: a value out of
// them is damage of the file and leaves the field as it was.
struct IntFieldRange {
    int* field;
    int lo;
    int hi;
};

// Keys are compared in lower case with their closing '='. A null field tells ReadEventKey that the
// key is not a plain number, and it goes on to its other tests.
IntFieldRange IntField(MeetEvent& e, const std::string& k)
{
    if (k == "judge=") return {&e.Judges, 0, 8};         // 8: four judges in two groups
    if (k == "elim=") return {&e.RunRule, 0, 3};
    if (k == "features=") return {&e.Features, 0, 5};
    if (k == "fspf=") return {&e.FspF, 0, 1000};
    if (k == "fspm=") return {&e.FspM, 0, 1000};
    if (k == "watchf=") return {&e.WatchF, -99999, 99999};
    if (k == "watchm=") return {&e.WatchM, -99999, 99999};
    if (k == "heatsf=") return {&e.HeatsF, 0, 999};
    if (k == "heatsm=") return {&e.HeatsM, 0, 999};
    return {nullptr, 0, 0};
}

// The pace times, in seconds, and the runoff depths the event can hold.
constexpr double kMaxPace = 999.99;
// This bounds the number as it stands in the file, before ReadEventKey turns a 1 into 8.
constexpr int kMaxRunoff = 16;

// Goes through an int so that anything but 0 or 1 is refused. The flag is assigned only after a
// good read, so a bad value leaves it as it was.
bool ReadFlag(bool& out, const std::string& v, const std::string& k)
{
    int flag = 0;
    if (!ReadIntInRange(flag, v, 0, 1, k))
        return false;
    out = flag != 0;
    return true;
}

std::string* TextField(MeetEvent& e, const std::string& k)
{
    if (k == "eventidf=") return &e.EventIdF;
    if (k == "eventidm=") return &e.EventIdM;
    if (k == "eventtitle=") return &e.Title;
    if (k == "tdnumb=") return &e.TdNumber;
    if (k == "tdnat=") return &e.TdNation;
    if (k == "codexf=") return &e.CodexF;
    if (k == "codexm=") return &e.CodexM;
    return nullptr;
}

} // namespace

std::string ReadEventSection(int event)
{
    // The event index travels inside the line to ReadEventKey. With -1 every key is taken and
    // ignored there, so a section that is left out raises no question about unknown keys.
    KeyValueLine line(event);
    for (;;) {
        ParseKeyValueLine(line, true);
        const std::string& k = line.Key;
        if (k.empty() || k[0] == kMeetFileEnd)
            return {};
        // The section line has already been consumed, so its key is handed back for the caller to
        // go on from.
        if (k[0] == '[')
            return k;
        if (ReadEventKey(line))
            continue;
        // Ok skips just this key and reads on, but the reading is then marked as incomplete. Any
        // other answer ends the reading here.
        if (AskIdWithText(324, k, Buttons::OkCancel) != Answer::Ok) {
            MeetFileReadEnd = MeetReadResult::Stopped;
            return {};
        }
        MeetFileSkipped = true;
    }
}

// The result tells only whether the key is known. A known key with a bad value still gives true,
// so that ReadEventSection does not ask about it as an unknown one.
bool ReadEventKey(const KeyValueLine& line)
{
    if (line.EventIndex < 0 || line.EventIndex >= kMaxEvents || !ImportCategories.ImportEventOptions)
        return true;
    MeetEvent& e = MeetEvents[size_t(line.EventIndex)];
    const std::string& k = line.Key;
    const std::string& v = line.Value;
    const int i = line.Index;
    // Officials, DIY values, site values and the date need both ImportEventOptions and
    // ImportScores; the other keys need only the first.
    const bool scores = ImportCategories.ImportScores != 0;

    if (k == "jname=") {
        if (!scores)
            return true;
        // "JName3" arrives as key "jname=" with index 3. A negative index means the line has no
        // number and holds all fifteen names as one "~" list, whose pieces are stored as they
        // stand.
        if (i >= 0) {
            // Only the name is put last-name first and capitalised (the
            // split turns "Paul Martin" round at its blank, as capitalising
            // the whole text did); the parts in brackets stay as written.
            // Capitalising the whole text made "MARTIN,Paul [CAN]" come back
            // as "[Can]" from every save and reopen.
            std::string name = v;
            NormalizeOfficialName(name);
            if (i <= 14)
                e.Officials[size_t(i)] = name;
            NoteOfficialName(name);
        } else {
            std::vector<std::string> pieces = SplitMeetList(v, 15);
            // SplitMeetList always gives fifteen pieces, so a blank one clears its official, but
            // it is kept out of the known names.
            for (int n = 0; n < 15; ++n) {
                e.Officials[size_t(n)] = pieces[size_t(n)];
                if (!pieces[size_t(n)].empty())
                    NoteOfficialName(pieces[size_t(n)]);
            }
        }
        return true;
    }
    if (k == "diy=") {
        if (scores && i >= 0 && i <= 14) {
            // "Hill~12~L" gives the name "Hill", the value "12" and Left on; a third piece other
            // than "L" turns Left off.
            std::vector<std::string> pieces = SplitMeetList(v, 3);
            DiyStat& stat = e.DiyStats[size_t(i)];
            stat.Name = pieces[0];
            stat.Value = pieces[1];
            stat.Left = pieces[2] == "L";
        }
        return true;
    }
    if (k == "homo=") {
        if (!scores)
            return true;
        std::vector<std::string> pieces = SplitMeetList(v, 10);
        for (int n = 0; n < 10; ++n)
            e.SiteValues[size_t(n)] = pieces[size_t(n)];
        // WriteEventSection puts TimeF and TimeM before Homo, so the flags of times typed by hand
        // are already off when the pace is worked out here. Files before 10100 get this only while
        // both pace times are below 10.
        if (e.Kind == KindMoguls && (FileVersion >= 10100 || (e.PaceMale < 10.0 && e.PaceFemale < 10.0)))
            PaceFromCourse(line.EventIndex);
        return true;
    }
    if (k == "timef=" || k == "timem=") {
        bool female = k == "timef=";
        if (!ReadDoubleInRange(female ? e.PaceFemale : e.PaceMale, v, 0.0, kMaxPace, k))
            return true;
        // The writer gives a time only when its automatic flag is off, so from 10610 on the
        // presence of the key marks the time as typed by hand.
        if (FileVersion >= 10610)
            (female ? e.PaceAutoF : e.PaceAutoM) = false;
        return true;
    }
    if (k == "subevent=") {
        if (v == "TT")
            e.SubKind = SubTableTop;
        else if (v == "HP")
            e.SubKind = SubHalfPipe;
        else if (v == "BA")
            e.SubKind = SubSlopestyle;
        MakeEventCodes();
        return true;
    }
    if (const IntFieldRange f = IntField(e, k); f.field) {
        ReadIntInRange(*f.field, v, f.lo, f.hi, k);
        return true;
    }
    if (k == "splitev=") {
        ReadFlag(e.SplitEvent, v, k);
        return true;
    }
    if (k == "dualhundred=") {
        ReadFlag(e.DualHundred, v, k);
        return true;
    }
    if (std::string* field = TextField(e, k)) {
        ParseStringValue(*field, v);
        return true;
    }
    // These keys are accepted and dropped, so a file that holds them raises no question.
    if (k == "inverted=" || k == "draw=")
        return true;
    if (k == "qualevent=") {
        int q = e.QualEvent;
        // The low limit is open because any negative number means no qualifying event and becomes
        // -1 below; only a number past the last slot is refused.
        if (!ReadIntInRange(q, v, INT_MIN, kMaxEvents - 1, k))
            return true;
        if (q < -1)
            q = -1;
        // The number is a slot of the incoming file and must be translated to the open meet's
        // slot. The result is -1 when the operator left that event out.
        if (MergeMode && q >= 0 && q < kMaxEvents)
            q = MergeEventMap[size_t(q)];
        e.QualEvent = q;
        return true;
    }
    if (k == "runoff=" || k == "runofff=" || k == "runoffm=") {
        int r = 0;
        if (!ReadIntInRange(r, v, 0, kMaxRunoff, k))
            return true;
        // A 1 is stored as 8, and before version 12005 a 0 is stored as 4. "Runoff=0" in a 12000
        // file therefore sets both depths to 4, while "RunoffM=1" sets only RunoffM, to 8.
        if (r == 1)
            r = 8;
        if (FileVersion < 12005 && r == 0)
            r = 4;
        if (k != "runoffm=")
            e.RunoffF = r;
        if (k != "runofff=")
            e.RunoffM = r;
        return true;
    }
    if (k == "userevent=") {
        e.UserCode = v;
        e.UserCodeCopy = v;
        // The writer has no key for the sub kind, so it is recovered from the first letter of the
        // user code.
        e.SubKind = SubKindOfUserCode(e, v);
        return true;
    }
    if (k == "eventidfi=" || k == "eventidmi=") {
        std::string& id = k == "eventidfi=" ? e.EventIdF : e.EventIdM;
        // Only fills a gap: an id already present is never replaced by this key.
        if (id.empty() && !v.empty())
            id = v;
        return true;
    }
    if (k == "eventrand=") {
        std::string::size_type slash = v.find('/');
        int number = 0;
        int low = 0;
        // Both halves are read into locals first, so a stamp with one bad half changes neither
        // Number nor Time.
        if (!v.empty() && slash != std::string::npos &&
            ReadIntInRange(number, std::string_view(v).substr(0, slash), 0, INT_MAX, k) &&
            ReadIntInRange(low, std::string_view(v).substr(slash + 1), INT_MIN, INT_MAX, k)) {
            e.Stamp.Number = number;
            // Written as a signed 32-bit number; read back unsigned, so
            // times after 2038 survive.
            std::uint64_t time = std::uint64_t(e.Stamp.Time);
            // Only the low 32 bits are replaced. With the upper half zero, a time of 2147483648 is
            // written as -2147483648 and comes back as 2147483648.
            time = (time & ~std::uint64_t(0xFFFFFFFFu)) | std::uint32_t(low);
            e.Stamp.Time = std::int64_t(time);
        }
        return true;
    }
    if (k == "datelist=") {
        if (scores) {
            std::vector<std::string> pieces = SplitMeetList(v, 3);
            ReadIntInRange(e.DateMonth, pieces[0], 0, 12, k);
            ReadIntInRange(e.DateDay, pieces[1], 0, 31, k);
            ReadIntInRange(e.DateYear, pieces[2], 0, 9999, k);
        }
        return true;
    }
    if (k == "ordertype=") {
        // Each character is the method of one run: "201" passes 2, 0 and 1 for the first three
        // runs. Runs past the end of the text are not touched.
        for (std::size_t run = 0; run < e.RunOrderMethods.size() && run < v.size(); ++run)
            SetRunOrderMethod(e, int(run), v[run] - '0');
        return true;
    }
    return false;
}

void WriteEventSection(int event)
{
    MeetEvent& e = MeetEvents[size_t(event)];
    WriteMeetFileLine(*CurrentArchive, "[Event" + e.KindCode + "]");
    WriteKeyValue("UserEvent", FormatStringValue(e.UserCode, ""));
    WriteKeyValue("Judge", FormatIntValue(e.Judges, 3));
    WriteKeyValue("Elim", FormatIntValue(e.RunRule, 0));
    WriteKeyValue("SplitEv", FormatIntValue(e.SplitEvent, 0));
    WriteKeyValue("DualHundred", FormatIntValue(e.DualHundred, 0));
    WriteKeyValue("FspF", FormatIntValue(e.FspF, 100));
    WriteKeyValue("FspM", FormatIntValue(e.FspM, 100));
    WriteKeyValue("WatchF", FormatIntValue(e.WatchF, 0));
    WriteKeyValue("WatchM", FormatIntValue(e.WatchM, 0));
    WriteKeyValue("EventIdF", FormatStringValue(e.EventIdF, ""));
    WriteKeyValue("EventIdM", FormatStringValue(e.EventIdM, ""));
    WriteKeyValue("Features", FormatIntValue(e.Features, 1));
    WriteKeyValue("QualEvent", FormatIntValue(e.QualEvent, -1));
    // Equal depths share one "Runoff" line, which the reader stores for both sexes.
    if (e.RunoffF == e.RunoffM) {
        WriteKeyValue("Runoff", FormatIntValue(e.RunoffF, 2));
    } else {
        WriteKeyValue("RunoffF", FormatIntValue(e.RunoffF, 2));
        WriteKeyValue("RunoffM", FormatIntValue(e.RunoffM, 2));
    }
    if (e.Stamp.Number > 0)
        WriteKeyValue("EventRand", FormatC("%d/%d", e.Stamp.Number,
                                           std::int32_t(std::uint32_t(std::uint64_t(e.Stamp.Time)))));
    WriteKeyValue("EventTitle", FormatStringValue(e.Title, ""));
    WriteKeyValue("TDNumb", FormatStringValue(e.TdNumber, ""));
    WriteKeyValue("TDNat", FormatStringValue(e.TdNation, ""));
    WriteKeyValue("CodexF", FormatStringValue(e.CodexF, ""));
    WriteKeyValue("CodexM", FormatStringValue(e.CodexM, ""));
    if (e.Kind == KindMoguls) {
        if (!e.PaceAutoF)
            WriteKeyValue("TimeF", FormatDoubleValue(e.PaceFemale, 5.0));
        if (!e.PaceAutoM)
            WriteKeyValue("TimeM", FormatDoubleValue(e.PaceMale, 5.0));
    }
    // One nonzero part is enough to write all three, since the reader tells month, day and year
    // apart by position alone.
    if (e.DateMonth != 0 || e.DateDay != 0 || e.DateYear != 0)
        WriteKeyValue("DateList", FormatIntValue(e.DateMonth, 0) + "~" + FormatIntValue(e.DateDay, 0) +
                                      "~" + FormatIntValue(e.DateYear, 0) + "~");
    if (std::any_of(e.SiteValues.begin(), e.SiteValues.end(), [](const std::string& s) { return !s.empty(); })) {
        std::string homo;
        // Blank sites are written too, because a value's place in the list is its index: a blank
        // first site and "230" as the second start the text "~230~".
        for (const std::string& site : e.SiteValues)
            homo += site + "~";
        WriteKeyValue("Homo", homo);
    }
    for (int n = 0; n < 15; ++n) {
        const DiyStat& stat = e.DiyStats[size_t(n)];
        // Empty slots can be left out because the key carries the slot number. Left alone does not
        // cause a line.
        if (!stat.Name.empty() || !stat.Value.empty())
            WriteKeyValue("DIY" + std::to_string(n),
                          stat.Name + "~" + stat.Value + "~" + (stat.Left ? "L" : "R"));
    }
    for (int n = 0; n < 15; ++n)
        WriteKeyValue("JName" + std::to_string(n), FormatStringValue(e.Officials[size_t(n)], ""));
    // One character per run, so that the method chosen for a later run
    // survives a save; readers that know only runs 1 and 2 take the first two.
    std::string order;
    for (int method : e.RunOrderMethods)
        order += char('0' + (method & 0xFF));
    // Methods 2, 0, 1, 0, 0 give "201". A 0 between others must stay, or the later methods would
    // move to earlier runs.
    while (!order.empty() && order.back() == '0')
        order.pop_back();
    WriteKeyValue("OrderType", order);
    // HasHeats has no key of its own in this section; ReadEntrantEventKeys turns it on when it
    // meets a nonzero seed, except for aerials and moguls with RunRule 2.
    if (e.HasHeats) {
        WriteKeyValue("HeatsF", FormatIntValue(e.HeatsF, 0));
        WriteKeyValue("HeatsM", FormatIntValue(e.HeatsM, 0));
    }
}
