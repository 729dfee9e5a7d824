#pragma once
// The FontWizard: the pitch of the print font chosen so that the widest
// report line fits across the page and a nearly empty last page is saved,
// and the folding of a single-page list into side-by-side columns.

#include "reports/Canvas.h"
#include "reports/PageJob.h"

#include <string>
#include <vector>

// No search goes below this size: a smaller print is unreadable, and at
// sizes near zero no condition of the searches would ever hold.
inline constexpr double kSmallestPitch = 4.0;

// Room kept between the end of the widest line and the page's right edge:
// screens and printers draw the same characters a little wider or narrower.
inline constexpr int kRightSlack = 72;

// The widest line of that many characters, drawn at the pitch from the
// body's left edge, ends inside the printable width.
bool WidestLineFits(const PageJob& job, ICanvas& canvas, int characters, double pitch);

// The average character width and the line height of the print font at a
// pitch, measured on the canvas (the canvas's font is put back).
TextMetrics MeasurePrintFont(ICanvas& canvas, double pitch);

// The pitch for an ordinary report: the widest line (the last two lines
// left out) fits across the page, and when the last page would be less than
// a quarter full the operator is offered the size that saves it.
double FitPrintFontSize(const PageJob& job, ICanvas& canvas);

// The pitch at which the columns of a single-page list fit across the page.
double FitSinglePageFontSize(const PageJob& job, ICanvas& canvas);

// Moves the lines from row `rows` on into further 29-character columns on the
// rows under the column headings (the '=' line at `headings`), repeating the
// headings for each new column, and ends the report at the last row used.
void FoldReportIntoColumns(std::vector<std::string>& lines, int rows, int headings);
