#pragma once
// The bout numbers of a dual moguls day over both sexes, and the split of
// the ladder lines over the page entries of the bracket layout.

#include "reports/DualLayout.h"

#include <array>
#include <string>
#include <vector>

// Bouts run before each round (0..9) of each sex (0 female, 1 male).
using DualBoutTable = std::array<std::array<int, 10>, 2>;

// The rounds run alternately, the later sex's first round after run
// startAfterRun + 1 of the first sex; pairs[s][r] is the pairs of round r.
DualBoutTable ComputeDualBoutTable(const std::array<std::array<int, 10>, 2>& pairs, int malesFirst,
                                   int startAfterRun);

// The bout number of the k-th pair of the round before `round` (for a
// final, counted back from the runoff bouts); rounds is R, runoff the
// sex's runoff depth.
int DualBracketRow(const DualBoutTable& table, int sex, int round, int k, int rounds, int runoff);

// What the split reads of each sex's bracket.
struct DualSplitShape {
    int rounds[2] = {0, 0};
    int pageChoice[2] = {0, 0};
    bool draft = false;
};

// Gives the entries their report lines and rounds. sexFilter 0 or 1 prints
// one sex, 2 both. Returns the last entry used; 0 when a quarter's closing
// "{q}" line is missing.
int SplitDualPages(DualPageEntries& entries, const std::vector<std::string>& lines, int columnHeaderLine,
                   int sexFilter, const DualSplitShape& shape);

// Appends one sex's ladder of the current event (made current here) to
// `out`: the bracket from the champion down to the first round, sideways,
// then the runoff ladders. textOnly leaves out bout numbers and place marks;
// drawOnly (the dual start list) leaves later rounds and scores blank.
// Returns the sex's number of rounds (below 1: nothing written).
int WriteDualLadder(std::vector<std::string>& out, int event, char sex, bool textOnly, bool drawOnly,
                    int runoff, const DualBoutTable& bouts);
