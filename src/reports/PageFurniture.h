#pragma once
// What stands around the body of a printed page: the first page's logos,
// title lines and officials block, the running header of later pages and the
// footer of every page.

#include "reports/Canvas.h"
#include "reports/PageJob.h"

#include <optional>
#include <string>
#include <vector>

// Printed size of a side logo of w x h pixels at a scale in percent: the
// longer side is 2.2 inches at 100 percent, the shape kept. None for an
// image with no pixels, which would otherwise be divided by.
std::optional<PreparedLogo> SideLogoSize(int w, int h, int scalePercent);
// Printed size of the bottom logo: half an inch high, at most 8 inches wide.
std::optional<PreparedLogo> BottomLogoSize(int w, int h);

// The officials block is drawn on page 1 of registration lists, run and
// event results, not in a draft.
bool DrawsOfficialsBlock(const PageSettings& settings);

// The three signature lines of the officials block, in the report language.
std::vector<std::string> SignatureLines(int language);

// How far the first page's officials block goes below its usual place, in
// twips, so that nothing is printed over the side logos: the block starts
// under the lower of them. 0 when the block is clear of them or not drawn.
int OfficialsBlockDrop(const PageJob& job, ICanvas& canvas);

// The title block on page 1 (logos, title, heading lines, officials block),
// the bottom logo on later pages. Returns the first report line the body
// shows on page 1 (0 on other pages and in draft).
int DrawPageHeader(PageJob& job, ICanvas& canvas);

// Later pages repeat the three lines under the first '-' line and the print
// title above the body.
void DrawRunningHeader(const PageJob& job, ICanvas& canvas);

// File name, page number and, for a dual ladder, the version and the meet's
// draw number.
void DrawPageFooter(const PageJob& job, ICanvas& canvas);

// The footer texts, for the tests and the preview's status.
std::string FooterFileText(int language, const std::string& fileTitle);
std::string FooterPageText(int page);
std::string FooterVersionText(int meetRand);
