#pragma once
// One print or preview job of a report: the settings the pages read, the
// report lines they show and the running page state (cursor, grid, page
// count) that the drawing steps pass on to each other.
//
// Coordinates are twips with y growing upward; the origin is the top-left
// corner of the printable area, so the page rectangle runs from (0, 0) to
// (Right, Bottom) with Bottom negative.

#include "reports/DualBracketDrawing.h"

#include <string>
#include <vector>

// What the pages read of the print settings and the meet.
struct PageSettings {
    int Format = 0;                 // the report chosen (0 registration ... 10)
    bool Draft = false;             // no title block, no header lines
    double Pitch = 9.5;             // print font size in points
    int FontMode = 0;               // 0: the FontWizard chooses the pitch
    std::string Title;              // the print title of the running header
    bool SinglePage = false;        // fold the list into columns on one page
    bool SinglePageGrid = false;    // rules every 29 characters
    bool HasColumnStops = false;    // dashed rules at the column stops
    bool HorizontalDots = false;    // dotted rules between entrants
    bool Option1 = false;
    bool HeaderCaptionLine = false; // a caption line above the column headings
    bool DualBracket = false;       // a dual ladder printed as text
    bool FastPrint = false;         // from the score list's Fast Print
    double BottomMargin = 0;        // inches
    std::vector<int> ColumnStops;   // character positions of the column rules
    bool MogulsEvent = false;       // the current event is moguls

    // Page furniture
    int Language = 0;               // report language, 0 English, 1 French
    std::string FileTitle;          // the meet file's name as shown
    bool ShowLogos = false;
    bool HasBottomLogo = false;     // the meet has a bottom image of its own
    int MeetRand = 0;
    std::string MeetTitle;
};

// The first page's two-column block: the lines of the event's officials and
// statistics, course values, pace and statistics, as the event header lines
// give them. Signature lines are added by the page header.
struct HeaderBlock {
    std::vector<std::string> left;      // officials, then left-column statistics
    std::vector<std::string> site;      // course values
    std::string pace;                   // the moguls pace line, empty when none
    std::vector<std::string> right;     // right-column statistics
};

// A logo prepared for the job: its printed size in twips.
struct PreparedLogo {
    bool ready = false;
    int width = 0;
    int height = 0;     // positive: the logo is drawn downward from its top
};

// Where the body lines of every page start, in twips from the left edge.
inline constexpr int kBodyLeft = 270;

struct PageJob {
    PageSettings settings;
    std::vector<std::string> lines;     // the report; folding rewrites it
    HeaderBlock header;
    PreparedLogo logos[3];              // by LogoSlot

    // The printable area in twips.
    int Right = 11520;
    int Bottom = -14400;

    // Running page state
    int PageInSet = 1;
    int PageCount = 1;
    int CursorX = 270;
    int CursorY = -1080;
    int LineHeight = 0;
    int FooterOffset = 0;
    int GridRight = 0;
    int GridTop = 0;
    int WidestLine = 1;
    int HeaderRuleY = 0;
    int HeaderLineCount = 0;
    int ColumnHeaderLine = -1;
    bool FitPending = true;
    std::vector<int> Separators;        // y of the dotted rules of this page

    // A dual bracket drawn instead of text: its entries, bracket shapes and
    // bout numbers (the lines and positions are filled per page).
    bool DualLayout = false;
    DualPageEntries dualEntries;
    DualDrawing dual;

    int LineCount() const { return static_cast<int>(lines.size()); }
    // The line at an index, empty at or past the end.
    const std::string& GetReportLine(int index) const;
    // The first line whose first character is c, -1 when none.
    int FindReportLine(char c) const;
};

// Body lines per page for a page bottom B (twips, negative) and a line
// height: the complement of (B + 2520) / h, that is floor((D - 2520) / h) - 1
// for a usable depth D = -B. Zero or less when not one line fits.
int LinesPerPageFor(int pageBottom, int lineHeight);

// The page bottom with the bottom margin taken off, never under the top of
// a bottom logo drawn on the page.
int PageBottom(const PageJob& job);
