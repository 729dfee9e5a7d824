#pragma once
// Combined results: per event, points scaled against the best of each sex,
// and per entrant their sum over the events counted (optionally only the best
// event of each grouping letter).

struct Entrant;

// The combined results count only the best event of each grouping letter
// (MeetEvent::CombinedGroup).
extern bool CombineByGroupLetters;

// Computes Entrant::FactoredPoints, CountedInCombined, CombinedRanked and
// CombinedTotal for every entrant. countEveryone ranks entrants who missed a
// counted event too; rawValues keeps the results unscaled; useWeights scales
// the best of a sex to the event's FspF / FspM instead of 10. Leaves the last
// event of the meet current.
void ComputeCombined(bool countEveryone, bool rawValues, bool useWeights);

// True when the entrant cannot be ranked in the combined results: he missed a
// counted event (and its qualifier), or, with grouping letters, every event
// of some group.
bool CombinedIneligible(const Entrant& entrant, bool countEveryone);

// The entrant's combined total from his factored points (-1 when nothing
// counts); sets Entrant::CountedInCombined.
double CombinedTotal(Entrant& entrant);

// value x weight / best; -1 when best is 0 or less.
double ScalePoints(double value, double weight, double best);

// After a final with a linked qualifier was ranked by sex and result: the
// entrants of the sex between the first one without a start in the final and
// the nearest better one above get results interpolated by place.
void FillFromLinkedEvent(char sex, int event);
