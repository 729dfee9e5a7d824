#pragma once
// Dual moguls: the run order of run 1 is the bracket. Seeds come from the
// manual seeding dialog, the national member list, or the national list
// merged with another event; they are randomised beyond the set points, a
// runoff the skiers cannot fill is lowered, and each seed gets its ladder
// slot.

#include <vector>

// The standard knock-out ladder for the smallest power of two B >= total
// (B >= 1): element k (1..B) is the seed in slot k; element 0 is unused. It
// is its own inverse, so element k is also the slot of seed k.
std::vector<int> BuildLadderOrder(int total);

// Gives every entrant a seeding key in Entrant::DualSeedOrder: the points of
// his member-list person for the current event's discipline, or, without
// points, -(draw / 2). The member list must be loaded.
bool SeedFromNationalList();

// The redraw questions 285, 286, 287: true when the operator refuses.
bool ConfirmDualRedraw();

// Lays out the ladder of one sex (0 women, 1 men) of the current event from
// its run-1 positions (the seeds). False when it stopped without a ladder
// (too many skiers, one skier, a runoff box cancelled); the caller then puts
// that sex back as it was.
bool CheckDualRunoffs(int sex);

// Manual seed ranks (Entrant::DualSeedOrder) of one sex into seeds, run-1
// positions and registration of the current event.
void DualApplySeeds(char sexLetter);
