#pragma once
// Appending a new entrant to the meet, with the meet's hard limit.

struct Entrant;

// The text shown when the table is full (no string number).
inline constexpr const char* kEntrantLimitText = "Maximum of 500 entrants reached. Aborting!";

// True when another entrant fits in the table. Callers test it before they
// open a form or start a run of additions, so nothing is typed in vain.
bool CanAddEntrant();

// Appends a new entrant with the record's defaults at the end of
// EntrantTable and returns it. When 500 entrants are already there it shows
// "Maximum of 500 entrants reached. Aborting!" and returns null: no entrant
// is added, and the caller must not go on with one.
Entrant* AddEntrant();
