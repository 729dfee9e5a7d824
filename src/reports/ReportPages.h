#pragma once
// The pages of an ordinary report: how many there are, which report lines
// each shows, and the order in which one page is drawn (header, running
// header, body, grid, dotted rules, footer).

#include "reports/Canvas.h"
#include "reports/PageJob.h"

struct MeetEvent;
struct PrintSettings;

// Body lines per page of the last page drawn, kept for the next job's first
// estimate.
extern int LinesPerPage;

// Report lines' worth of room the first page's officials and site block
// takes, counted from the event: officials with any text, two plus the site
// values, and the statistics on their side.
int HeaderLineCountOf(const MeetEvent& event);

// Sets up a job before its device is known: the header room (unless draft),
// the estimated page count and the column-heading line.
void PreparePageJob(PageJob& job, int headerLineCount);

// Runs once per job when the device is known: the FontWizard (which may ask
// the operator), the single-page folding, and the final page count. False
// when the page leaves no room for one line (the operator is told).
bool FitPageJob(PageJob& job, ICanvas& canvas);

// Draws page `page` (from 1) of the job.
void DrawReportPage(PageJob& job, ICanvas& canvas, int page);

// First and end (not included) report line of a page, for the line height
// and header room of the job; page 1 starts at `firstBodyLine`.
struct PageLines {
    int first = 0;
    int end = 0;
};
PageLines PageLineRange(int page, int linesPerPage, int headerLineCount, int firstBodyLine);

// The pages of the report the print job has just written to the report
// buffer: its lines, what the pages read of the print settings and of the
// meet, the first page's officials block of the current event and, for a
// dual bracket drawn on pages, its parts and bout numbers. fileTitle is the
// meet file's name for the footer. The job is then prepared (page count
// estimate, header room, column headings).
void BuildPageJob(PageJob& job, const PrintSettings& settings, const std::string& fileTitle);

// The print of a dual bracket asks for landscape paper ("5 pgs large").
bool WantsLandscape(const PrintSettings& settings);
