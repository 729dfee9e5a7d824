#pragma once
// Recalculation: run scores and results are derived data, computed again
// from the judges' marks whenever something that feeds them changes. Also the
// event-wide flags of a disqualification or a no-show, the ranking of events
// run in qualifying rounds and the place points of a ranked event.

struct Entrant;

// Recomputes one run of one event for every entrant. Leaves CurrentRun at 0
// and the event that was current selected again.
void RecalcRun(int event, int run);

// Recomputes runs 0 .. EventRunLimit - 1 of the event; keeps CurrentRun.
void RecalcEvent(int event);

// Recomputes every event, with progress.
void RecalcAllEvents();

// Called when a run status is stored for the current run of the current event:
// sets the entrant's event-wide disqualified and not-here flags from all its
// runs. False asks the caller to warn that a not-here entrant has marks in
// another run.
bool PropagateRunStatus(Entrant& entrant, int status);

// Ranks the current event when it is run in qualifying rounds (aerials or
// moguls under run rule 2): round points by the round in which each entrant
// went out, walking back through the linked qualifiers. Called by
// SortEntrants in place of a plain result sort.
void QualifierRoundPoints(int depth);

// Place points 30 x 0.98^(n - 1) for the n-th entrant of each sex of the
// ranked event (-3 for an ineligible entrant); with registeredOnly, 0 for
// entrants not registered in it.
void EventPlacePoints(int event, bool registeredOnly);
