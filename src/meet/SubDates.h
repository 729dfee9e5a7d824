#pragma once
// Dates of reports and exports, the labels of an event (short name, dual pair
// label, random-draw stamp), the check of an event's date and national IDs
// before an export, and a few small helpers (the random-draw proposal, the
// folder of a path). Texts are Windows-1252; the language is ReportLanguage.

#include "meet/SubEvents.h"     // the event list and the bib helpers of the same family

#include <cstdint>
#include <string>
#include <string_view>

struct Entrant;
struct RunScore;

// Bilingual tables, row 0 English, row 1 French.
extern const char* const DayNames[2][7];      // by weekday from Sunday
extern const char* const MonthNames[2][13];   // entry 0 empty, then by month

// The one rule for the two-digit years that events store: 90-99 are 1990-1999,
// 0-89 are 2000-2089, 100 and above stand as written.
int FullEventYear(int storedYear);

// The date of a calendar time (seconds since 1970) in local time, in
// ReportLanguage: "Jan 5, 2025 (Sun)" / "5 Janv 2025 (Dim)".
std::string DateText(std::int64_t time);

// Today's local date from the operator's clock, names cut to 3 characters:
// "Jan 5, 2025 (Sun)" / "5 Jan 2025 (Dim)" (French June and July both read
// "Jui").
std::string TodayText();

// The event is dated today (local date of the operator's clock). An index
// outside the event table is never today.
bool IsEventToday(int event);

// Result codes of CheckExportDateAndIds.
enum ExportCheck : int {
    ExportCheckOk = 0,
    // 1 to 5: the character of a national event ID at that position (from 1)
    // is wrong: the first must be a letter, the next four digits.
    ExportCheckNoCodex = 11,
    ExportCheckIdLength = 12,
    ExportCheckBadDate = 20,
};

// Checks an event's date, and its national event IDs and FIS codexes where
// the meet's rules need them, before an export; builds the date text with the
// IDs and codexes in parentheses behind it. sexes: 0 female, 1 male, 2 both.
// latest: use the event with the latest date instead. skipIdCheck: the IDs
// are appended as they are. Shows no message; on a result other than 0 the
// text holds what was built so far.
int CheckExportDateAndIds(std::string& out, int event, int sexes, bool latest, bool skipIdCheck);

// The event's short name (its user code); in French reports its first letter
// is the sub-kind letter.
std::string EventShortName(int event);

// " (M 3r)": the sex, the pair number in the current run and, while the run
// is a round of the sex's bracket, the course letter ('b' blue, 'r' red).
std::string DualPairLabel(const Entrant& entrant, const RunScore& score);

// "123F@12:05a(25-3-7)" of the event's random-draw stamp with the letter, or
// the meet number alone when the event has no draw.
std::string RandStampText(int meetNumber, int event, char letter);

// The milliseconds of the current time plus the last digit of its seconds
// (0 to 1008): the number proposed for a random run-order draw.
int ClockRandomNumber();

// The path up to its last '\' or '/' (not included); empty without one.
std::string DirectoryOfPath(std::string_view path);
