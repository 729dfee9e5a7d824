#pragma once
// The body of an ordinary report page: the report lines as fixed-width text,
// crossed-out marks, the boxes of a dual ladder printed as text, and the
// grid and dotted rules drawn from what the body leaves in the job.

#include "reports/Canvas.h"
#include "reports/PageJob.h"

#include <string>
#include <string_view>
#include <vector>

// A crossed-out stretch of a cleaned line: characters start .. end - 1.
struct CrossOut {
    int start = 0;
    int end = 0;
    bool operator==(const CrossOut&) const = default;
};

inline constexpr char kCrossOutStart = 24;
inline constexpr char kCrossOutEnd = 25;

// The text without its cross-out marks (codes 24 and 25), and the stretches
// they enclosed. A 24 without a 25 after it is dropped and gives no stretch.
std::string StripCrossOutMarks(std::string_view text, std::vector<CrossOut>& stretches);

// Two crossing lines over each stretch of a line drawn at (x, y), from the
// top of the line to four fifths of the text height h; w is the character
// width.
void DrawCrossOuts(ICanvas& canvas, int x, int y, int w, int h,
                   const std::vector<CrossOut>& stretches);

// The width of one character of the selected font, from 100 '=' so that the
// rounding of one character does not add up across a line.
double PrintCharWidth(const ICanvas& canvas);

// Draws report lines first .. end - 1 (none past the report) at the cursor,
// lowering it one line each, and keeps the grid bookkeeping and the dotted
// rule positions in the job.
void DrawPageBody(PageJob& job, ICanvas& canvas, int first, int end);

// The column rules and the frame of the report above bottom; right is where
// the frame ends (changed by the rules). Returns the bottom drawn to, raised
// on the last page above the report's closing lines.
int DrawReportGrid(PageJob& job, ICanvas& canvas, int left, int& right, int top, int bottom,
                   double charWidth, double limit);

// The dotted rules recorded on this page that lie between the rule under the
// headings and the bottom.
void DrawSeparatorLines(PageJob& job, ICanvas& canvas, int left, int right, int bottom);
