#pragma once
// An event's own statistics: up to 15 lines the operator names freely
// ("Start Time", "Temperature", "F Pace" ...), each printed on the left or
// the right side of the event header with a line number. The operations on
// them, which the pace calculation and the run order also use, and the grid
// of the "Event: DIY Stats" page, edited cell by cell.

#include "meet/Quorvia.h"

#include <array>
#include <string>

// The slots of MeetEvent::DiyStats in use (the 16th is never touched).
inline constexpr int kDiyStatSlots = 15;
inline constexpr int kDiyColumns = 4;

// Column headers of the grid and the side letters, row 0 English, row 1
// French.
extern const char* const DiyColumnNames[2][4];
extern const char* const DiySideLetters[2][2];    // left, right

// Stores a statistic of CurrentMeetEvent under its name: the first slot with
// that name, or else the first empty one, gets the value and the side (the
// slot keeps its line number); then the slots are sorted. A value of exactly
// "~" removes the statistic instead. False when all 15 slots hold other
// names (nothing changes).
bool SetDiyStat(const std::string& name, const std::string& value, bool left);

// Empties the name and value of the first slot of CurrentMeetEvent with that
// name (side and number stay), then sorts. False when no slot has the name.
bool RemoveDiyStat(const std::string& name);

// Orders the 15 slots of CurrentMeetEvent: filled before empty, left before
// right, by line number within a side; slots that compare equal keep their
// order.
void SortDiyStats();
// The same on any event's slots.
void SortDiyStatsOf(MeetEvent& event);

// The grid of the page: 15 rows (slot by slot) of side letter, line number,
// name and contents, as texts; "--" shows an empty text.
class CDiyGridModel {
public:
    // Fills the rows from CurrentMeetEvent in the UI language; the current
    // cell becomes row 0, column 2.
    void Fill();

    const std::string& Cell(int row, int column) const;
    void SetCell(int row, int column, const std::string& text);

    int Row() const { return m_row; }
    int Column() const { return m_column; }
    void SetCurrent(int row, int column);
    // Tab: columns 0 -> 1 -> column 0 of the next row, 2 -> 3 -> column 2 of
    // the next row; after row 14 comes row 0.
    void StepForward();
    // Shift+Tab: the same walk backwards; before row 0 comes row 14.
    void StepBackward();

    // Writes the rows back into CurrentMeetEvent's slots and sorts them.
    void Apply() const;

private:
    std::array<std::array<std::string, kDiyColumns>, kDiyStatSlots> m_cells;
    int m_row = 0;
    int m_column = 2;
};
