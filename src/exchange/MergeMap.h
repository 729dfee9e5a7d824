#pragma once
// The event mapping of a merge: for every event of the incoming meet file,
// leave it out, merge it into an event of the same kind in the open meet,
// or add a new event for it. The meet-file reader asks for it through its
// merge mapper while it reads the incoming "[param]" section.

#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kMergeNewEvent = 1000;

// The names of the incoming file's events into FileEventNames, from its
// event sections up to "[entrant]" or an empty line: the title, else the
// user code. At most 15; a file that cannot be read leaves them empty.
void ReadMeetEventNames(const std::string& path);
// The same from the file's text.
void ReadMeetEventNamesFromText(std::string_view text);

// The EventKind of an incoming event code by its first letter (any case),
// -1 for a letter of no kind.
int MergeKindOfCode(std::string_view code);

// The incoming events: the leading non-empty FileEventCodes.
int IncomingEventCount();
// The dialog is narrow for 9 incoming events or fewer.
inline bool MergeDialogIsNarrow(int incoming) { return incoming <= 9; }

struct MergeOption {
    std::string Text;
    int Target;     // -1 leave out, an event index, or kMergeNewEvent
};
// The choices of one incoming event: leave out, each current event of its
// kind, and a new event when its kind is known. Empty for a row without an
// incoming event.
std::vector<MergeOption> MergeRowOptions(int row);

// The operator's choice per row (an index into MergeRowOptions), applied in
// row order into MergeEventMap; a new event on a full meet is refused with
// message 171 and the row is left out.
void ApplyMergeRows(const std::array<int, 15>& chosen);
