#pragma once
// The dual moguls bracket drawn from its ladder lines: each skier a box with
// the name above a line and the round, pair, course and scores below it,
// pairs joined to the box of the skier who came out of them, bout numbers in
// ellipses and the places at the end. A page is laid out once invisibly and,
// when font scaling is allowed, drawn again with sizes that fit.

#include "reports/Canvas.h"
#include "reports/DualLadder.h"
#include "reports/DualLayout.h"

#include <string>
#include <string_view>
#include <vector>

// One ladder line taken apart.
struct BracketLine {
    std::string Name;
    std::string Info;
    std::string BoutText;
    std::string PlaceText;
    int Round = -1;         // -1: the line holds no node
    int BoutWidth = 0;
};

// The round is read whole after the 'r', so that "r10" and "r11" of a ten-round
// bracket are rounds 9 and 10, not 0.
BracketLine ParseBracketLine(std::string_view text);

// The round of the next node line after line i, -1 when none follows.
int NextLadderRound(const std::vector<std::string>& lines, int i);

// What the bracket drawing reads, and the print position it moves.
struct DualDrawing {
    const std::vector<std::string>* lines = nullptr;
    int columnHeaderLine = -1;
    DualPageEntries* entries = nullptr;
    struct Sex {
        int rounds = 0;
        int entrants = 0;
        int runoff = 0;
    } sexes[2];
    DualBoutTable bouts{};
    bool knockout = false;
    int language = 0;
    bool fontScaling = true;
    int malesFirst = 0;
    int right = 11520;          // the drawing rectangle's right edge
    int footerOffset = 14040;   // minus the y of the footer line

    int x = 270;
    int y = -1080;
    int drawnRight = 0;         // rightmost x any box or text reached on the page
    double pitch = 9.5;         // the font size of the entry drawn last
};

// Draws one entry at the print position with the canvas's font and pen.
void DrawDualBracket(DualDrawing& d, ICanvas& canvas, const DualPageEntry& entry, double stretch);

// Draws the entries of page `page` (from 1), sexes in print order. With font
// scaling a bracket that does not fit is drawn again smaller, and the sizes
// are kept for the layout dialog.
void DrawDualPage(DualDrawing& d, ICanvas& canvas, int page);
