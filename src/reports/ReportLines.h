#pragma once
// The report buffer (ReportLines, ReportLineCount in meet/Quorvia.h) that
// the report formatter fills and print, preview and the text and HTML
// results read.

#include <string>

// Lines dropped since the buffer was last below its 2000 lines.
extern int ReportLinesDropped;

// Appends a line when fewer than 2000 are held and returns true. A line
// past the limit is dropped; the first one dropped in a report tells the
// operator that the report is cut short, so that a long list never ends
// without notice.
bool AddReportLine(const std::string& text);
