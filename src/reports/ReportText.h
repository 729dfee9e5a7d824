#pragma once
// The report text writer: the lines of the report buffer written as text,
// CSV or HTML results.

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
