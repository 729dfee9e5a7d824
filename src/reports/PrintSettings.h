#pragma once
// The choices of the last printout, kept by the hub view for the open meet
// (never saved: every new or opened meet starts from these defaults), and
// what the print job leaves in them for print, preview and the exports.

#include "reports/DualLadder.h"
#include "reports/DualLayout.h"

#include <array>
#include <string>

// Report formats: the rows of the print dialog's format list (2, 4 and 7 are
// blank separators).
enum ReportFormatKind : int {
    FormatRegistration = 0,     // "1A Reg/runorder (Single space)"
    FormatScoringSheets = 1,    // "1B Reg/runorder (Triple space)"
    FormatRunResults = 3,       // "2  Run results (Normal)"
    FormatDetailed = 5,         // "3A Event results (Detailed)"
    FormatSummary = 6,          // "3B Event results (Summary)"
    FormatFinals = 8,           // "4A Multi-event (Qual & Finals)"
    FormatCombined = 9,         // "4B Multi-event (Combined)"
};

// Orders of printout (the order list of a normal print).
enum PrintOrder : int {
    OrderAlphabetical = 0,
    OrderBib = 1,
    OrderRunorder = 2,
    OrderScores = 3,
    OrderGroupScores = 4,
    OrderClub = 5,
    OrderSeed = 6,
};

struct PrintSettings {
    // The dialog's choices.
    int Event = 0;                  // with one of the two flags below, 0
    int AllEventsRegistered = 0;    // the row "Registered": all events
    int AllEventsEveryone = 0;      // the row "Everyone": all events
    int Heat = 0;                   // 0 all, k heat k
    int FormulasMode = 0;           // 0 none, 1 one-line (checking), 2 multi-line (results)
    int Sex = 2;                    // 0 female, 1 male, 2 both
    int Format = 0;                 // ReportFormatKind
    int GuideRow = 1;
    int Order = 0;                  // PrintOrder
    int DialogFontMode = 0;
    int FontMode = 0;               // 0 fitted to the page, 1 pitch 9.5, 2 Pitch
    int Language = 0;
    int Draft = 0;                  // no title block
    int HorizontalDots = 1;
    std::string Title;
    bool Option1 = false;
    bool Option2 = false;
    bool MogulTwoLines = false;
    double Pitch = 9.5;
    int MogulAirStyle = 2;
    int FastPrint = 0;              // set by the Scores dialog around its fast print
    int FastSex = 2;

    // Left by the print job for print and preview.
    int DualBracket = 0;
    int DualLayout = 0;
    int SinglePage = 0;
    int SinglePageGrid = 0;
    int HasColumnStops = 0;
    bool HeaderCaptionLine = false;
    int ColumnHeaderLine = -1;      // dual layout: the line of the column header's underline
    int PageSets = 1;
    int SavedOrientation = 0;

    // A dual bracket drawn on pages: the layout dialog's parts and pages,
    // and what the ladder left for the drawing.
    DualPageEntries DualEntries{};
    int DualPageTotal = 0;
    int DualFontScaling = 1;
    int DualPagesFemale = DualThreePages;
    int DualPagesMale = DualThreePages;
    DualBoutTable DualBouts{};
    int DualRounds[2] = {0, 0};
};

// Per-format values of the two optional check boxes, for the program run.
extern std::array<int, 12> Option1ByFormat;
extern std::array<int, 12> Option2ByFormat;
// The advanced panel was open when the dialog was confirmed.
extern int ReopenAdvancedPanel;
// The guide row for which the formulas choice was last defaulted.
extern int LastFormulasGuideRow;
// Message 365 has not been shown yet in this program run.
extern int MultiRunNotePending;
// The last answer of "Include non-combined" in Select Combined.
extern bool IncludeNonCombined;

// Puts the program-run values above back to their start values (tests).
void ResetPrintDialogMemory();
