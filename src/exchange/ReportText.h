#pragma once
// The report text writer (text, CSV and HTML results) and two text helpers
// of the exchange code: spreadsheet header comparison and the rewrite of
// the aerial maneuver names of old meet files.

#include "platform/Archive.h"

#include <string>
#include <string_view>

// Writes one line: at most limit - 1 characters of the text (all callers
// pass 255), then CR LF. False when the archive refused the write.
bool WriteArchiveLine(CArchive& archive, std::string_view text, int limit);

// Writes ReportLines 0 .. ReportLineCount - 1; with skipMarked, lines that
// begin with "~~" are left out. False when any line could not be written:
// the export must not be reported as done.
bool ExportReportText(CArchive& archive, bool skipMarked);

// Two spreadsheet column headers name the same column: only letters, digits
// and accented letters count, and A-Z match a-z ("LAST NAME" = "Last-Name").
bool HeaderEquals(std::string_view a, std::string_view b);

// Rewrites an aerial maneuver name of an old meet file into today's code
// letters, in place ("2tw" -> "TT", "b720" -> "b7"). The result is cut to
// 51 characters, the most a maneuver name holds.
void NormalizeManeuverName(std::string& name);

// A digit d ('2' to '5') followed by two characters (not a digit first)
// becomes d copies of the two when run for '5', '4', '3', '2' in turn.
std::string ExpandRepeatDigit(std::string_view text, char digit);
