#pragma once
// The "Status" dialog's overview of the meet: for every event and each sex
// the entrants registered and those with a result in the first and second
// run, and the persons of each sex taking part in at least one event.

#include <array>
#include <string>
#include <vector>

inline constexpr int kStatusColumns = 9;
using StatusRowCells = std::array<std::string, kStatusColumns>;

// Column headers [language][column], widths in pixels, right alignment.
extern const char* const StatusColumnHeaders[2][kStatusColumns];
extern const int StatusColumnWidths[kStatusColumns];
extern const bool StatusColumnRight[kStatusColumns];

struct StatusGrid {
    std::string MeetCode;               // MeetCodes[MeetType]
    std::vector<StatusRowCells> Rows;   // two per event, then the two total rows
};

// Counts the open meet. Reads run scores without creating missing ones (a
// missing run has no result), so the meet is left exactly as it was.
StatusGrid BuildStatusGrid();
