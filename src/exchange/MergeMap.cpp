/*
 * Reads the event names of an incoming meet file, lists where each incoming event can go, and
 * turns the operator's choices into MergeEventMap. The steps share the tables FileEventCodes,
 * FileEventNames and MeetEvents; the codes are not filled here and must be in place before options
 * are built. A choice is an index into the list MergeRowOptions gives for its row, so the dialog
 * and ApplyMergeRows must work from the same lists.
 */
#include "exchange/MergeMap.h"

#include "document/MeetFile.h"
#include "meet/Quorvia.h"
#include "meet/SubEvents.h"
#include "platform/AtomicFile.h"
#include "platform/Operator.h"

void ReadMeetEventNamesFromText(std::string_view text)
{
    for (std::string& name : FileEventNames)
        name.clear();
    int slot = -1;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line == "[entrant]")
            break;
        if (line.size() > 6 && line.substr(0, 6) == "[Event") {
            // Sections are counted, their own number is not read: the first one fills slot 0, and
            // one beyond kMaxEvents ends the scan.
            if (++slot >= kMaxEvents)
                break;
        } else if (slot >= 0 && line.size() > 10 && line.substr(0, 10) == "UserEvent=") {
            FileEventNames[size_t(slot)] = line.substr(10);
        } else if (slot >= 0 && line.size() > 11 && line.substr(0, 11) == "EventTitle=") {
            // Both keys write the same slot, so the later line wins; a key without a value fails
            // the size test and keeps the earlier name.
            FileEventNames[size_t(slot)] = line.substr(11);
        }
    }
}

void ReadMeetEventNames(const std::string& path)
{
    std::string text;
    if (!ReadFileBytes(path, text))
        text.clear();
    ReadMeetEventNamesFromText(text);
}

int MergeKindOfCode(std::string_view code)
{
    // A big-air event's code letter is T too: it is offered training events.
    return code.empty() ? -1 : EventKindFromLetter(code[0], -1);
}

int IncomingEventCount()
{
    int n = 0;
    // A gap ends the count: codes in slots 0, 1 and 3 give 2.
    while (n < kMaxEvents && !FileEventCodes[size_t(n)].empty())
        ++n;
    return n;
}

std::vector<MergeOption> MergeRowOptions(int row)
{
    std::vector<MergeOption> options;
    if (row < 0 || row >= kMaxEvents || FileEventCodes[size_t(row)].empty())
        return options;
    options.push_back({LoadResString(172), -1});
    const int kind = MergeKindOfCode(FileEventCodes[size_t(row)]);
    for (int e = 0; e < EventCount; ++e) {
        const MeetEvent& ev = MeetEvents[size_t(e)];
        if (!ev.KindCode.empty() && ev.Kind == kind)
            options.push_back({LoadResString(173) + ev.Title + "'", e});
    }
    // No event can be made for a code of no known kind.
    if (kind >= 0)
        options.push_back({LoadResString(174), kMergeNewEvent});
    return options;
}

void ApplyMergeRows(const std::array<int, 15>& chosen)
{
    // The options of every row as the dialog showed them, before any new
    // event changes the lists.
    std::array<std::vector<MergeOption>, kMaxEvents> options;
    for (int row = 0; row < kMaxEvents; ++row)
        options[size_t(row)] = MergeRowOptions(row);
    // A row skipped below for whatever reason keeps -1, leave out.
    MergeEventMap.fill(-1);
    for (int row = 0; row < kMaxEvents; ++row) {
        const auto& list = options[size_t(row)];
        const int pick = chosen[size_t(row)];
        if (list.empty() || pick < 0 || pick >= int(list.size()))
            continue;
        // With one matching event, pick 2 means a new event. Had an earlier row added another of
        // that kind, a list built only now would hold that event at 2.
        int target = list[size_t(pick)].Target;
        if (target == kMergeNewEvent) {
            const int kind = MergeKindOfCode(FileEventCodes[size_t(row)]);
            if (EventCount >= kMaxEvents) {
                AskIdf(171, Buttons::Ok, kMaxEvents, FileEventNames[size_t(row)].c_str());
                continue;
            }
            if (kind < 0 || !AddEventOfKind(kind))
                continue;
            target = EventCount - 1;
        }
        MergeEventMap[size_t(row)] = target;
    }
}
