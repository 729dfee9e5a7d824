#pragma once
// Run totals and the entrant's ranking key of an event.

#include <string>

struct Entrant;
struct MeetEvent;
struct RunScore;

// Set while results are exported for the federation: then a "second run wins"
// event ranks its entrants by their better run (unless under rules 'N').
extern int ExportingForFederation;

// How many run slots an event uses: 9 for duals, halfpipe and features, for
// aerials and moguls run in qualifying rounds (run rule 2 with a linked
// qualifier) and for aerials under "best two jumps" (run rule 3); otherwise 2.
int EventRunLimit(const MeetEvent& event);
int EventRunLimit(int event);   // an index outside the event table gives 2

// Computes the entrant's run of (CurrentEvent, CurrentRun), whose run score is
// score, and recomputes the entrant's Entrant::EventResult for the event. The
// panel must have been set (SetJudgePanel).
void ComputeRunScore(Entrant& entrant, RunScore& score);

// While on, ComputeRunScore leaves the result of an event ranked by its best
// runs alone: the recalculation of a whole event sets it once, at the event's
// last run, instead of going over every run again at each run.
extern bool DeferBestRunResult;

// Sets the selected moguls event's pace times from a course length typed in
// metres (only the paces still computed automatically).
void SetPaceFromCourseLength(const std::string& length);
