#pragma once
// What the pages of the event options sheet share: the judge count the Info
// page last accepted (the Officials page shows that many judge boxes), the
// field checks the pages make before they apply, and the step every change
// made at once (before the sheet's OK) goes through, so that such a change
// is never lost when the sheet is cancelled.

#include <string>

// The judge count as the Info page last accepted it: 2..7, or 8 for four
// judges in two groups of two.
extern int SheetJudgeCount;

// The number of judge boxes a judge count shows (8 shows four).
int JudgeBoxesOf(int judgeCount);

// Field checks of the pages, with the messages of a refused field. Each
// shows its message and returns false when the text is refused.
// "Enter no more than N characters."
bool CheckMaxChars(const std::string& text, std::size_t maxChars);
// A whole number, blanks around it allowed: "Enter an integer."
bool ReadIntField(const std::string& text, int& value);
// A whole number from low to high: "Enter a positive integer." for a text
// that is none, "Enter an integer between low and high." out of range.
bool ReadUIntField(const std::string& text, unsigned low, unsigned high, unsigned& value);

// A change the sheet writes into an event at once (a forced judge count, a
// new event type, the qualifier's run rule, a calculated pace): the event is
// recalculated when scores depend on it, the judge panel of the current event
// is set again, and the meet is marked modified, whether or not the sheet
// ends with OK.
void CommitImmediateEventChange(int event, bool recalc);
