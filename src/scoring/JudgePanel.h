#pragma once
// The judge panel of the selected event and the reduction of a panel's marks
// to one number: the first step of every run score.

struct RunScore;

// First-group sizes of a split panel by MeetEvent::Judges 0 to 8.
extern const int JudgeGroup1Sizes[9];

// Copies the selected event's judge count and split judging into JudgeCount,
// SplitJudging, JudgeGroup1 and JudgeGroup2. Call it after SetCurrentEvent
// and before any panel total or run score of that event.
void SetJudgePanel();

// The panel total of count marks (average, trimmed average or sum, by the
// selected event's kind and panel size); -1 when there is no total: no marks,
// or a mark below -0.0001 (an unmarked judge).
double JudgePanelTotal(const double* values, int count);

// Splits the judges' evaluated formulas of a run into components, drops the
// highest and lowest judge of each component where the rules ask for it and
// stores the components and RunScore::PrecomputedTotal, which is returned.
double JudgeTextsToScores(RunScore& score);
