#pragma once
// Ranking: the order of the one entrant table of the meet. Every list, result
// sheet, export and run order sees the entrants in the order made here: a sort
// by a primary and a secondary key out of thirteen, then, for result keys, the
// resolution of ties by the tie-break rules of the event kind and the places
// (1, 2, 2, 4, starting again at 1 for each value of the primary key).

#include <vector>

struct Entrant;

// The sort keys of SortEntrants.
enum SortKey : int {
    SortByBib = 0,          // bib; with BibsPerSex, then the group
    SortByRunTotal = 1,     // total of (CurrentEvent, CurrentRun), best first
    SortByResult = 2,       // event result (event points under run rules 1 and 2), best first
    SortByBibToo = 3,       // the same as key 0
    SortByCombined = 4,     // combined total, best first
    SortByLocation = 5,
    SortByName = 6,
    SortByGroup = 7,
    SortBySex = 8,          // '?' before 'F' before 'M'
    SortByStartOrder = 9,   // start position of the current run; none after all
    SortByDualSeedOrder = 10,
    SortByOrderKey = 11,
    SortByDualSeed = 12,
};
inline constexpr int kSortKeyCount = 13;

// Negative when the first entrant sorts before the second, 0 when they are
// equal, positive otherwise. Each one is a strict weak ordering, so that any
// sort of the table is well defined.
using EntrantComparator = int (*)(const Entrant& first, const Entrant& second);

// The comparators by sort key, followed by an empty entry.
extern const EntrantComparator EntrantComparators[kSortKeyCount + 1];

// The sort state, valid from one SortEntrants call to the next.
extern EntrantComparator ActivePrimaryComparator;
extern EntrantComparator ActiveSecondaryComparator;   // null: no secondary key
extern int UsePointsKey;    // key 2 reads Entrant::EventPoints (run rules 1 and 2, not duals)

// Meet settings read by ranking.
extern int TieBreakRun;     // the run whose totals decide ties, -1 none (set by print jobs)
extern bool SuppressNonFis; // entrants without a FIS number get no place

// Sorts the first EntrantCount entries of EntrantTable by key1 and then key2
// (0, or key2 == key1, means no secondary key). For key2 1, 2 or 4 ties are
// resolved and, with placeFlag, places are written. For key2 2 it first ranks
// a linked qualifier (and recalculates the event), or hands events run in
// qualifying rounds to QualifierRoundPoints. depth is 0 for every outside
// caller. CurrentEvent and CurrentRun are those of the call on return.
void SortEntrants(int key1, int key2, int placeFlag, int depth);

// The sort itself, without the qualifier handling of SortEntrants: the table
// by key1 and key2 with the given UsePointsKey, then ties and places. The
// ranking by qualifying rounds sorts each round with it.
void SortRankedTable(int key1, int key2, int placeFlag, int usePointsKey);

// Finds runs of equal results in the sorted table and orders each by its
// tie-break scores (Entrant::TieFlag).
void ResolveTies(int key2);

// Numbers the places of the sorted table.
void AssignPlaces(int key2);

// Sets both entrants' Entrant::TieFlag by the tie-break rules of the current
// event's kind: the scores of the first rule that separates them.
void BreakTie(Entrant& first, Entrant& second);

// The tie-break scores of one entrant, rule by rule, in the order the rules
// are tried (empty for kinds whose ties are not broken). Higher is better at
// every level.
std::vector<int> TieBreakScores(Entrant& entrant);

// Adds head-to-head wins over the events counted in combined results to both
// entrants' Entrant::TieFlag.
void HeadToHead(Entrant& first, Entrant& second);

// The sum of the n highest of count judge values (integer parts), after the
// lowest and the highest are dropped when there are five or more.
int JudgeDropScore(const double* values, int count, int n);
int TakeHighestValue(double* values, int count);
int TakeLowestValue(double* values, int count);

// SavedEntrantOrder := the order of EntrantTable.
void SaveEntrantOrder();
// Exchanges the orders of EntrantTable and SavedEntrantOrder.
void SwapEntrantOrder();
