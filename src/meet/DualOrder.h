#pragma once
// Which sex's dual moguls bracket runs and prints first, and after which run
// of it the other sex starts. Meet-wide, reset with the meet, not saved.

// 1 when the men's bracket runs and prints first.
extern int MalesFirst;
// The later sex's first round runs after run StartAfterRun + 1 of the
// earlier one (0 to 9).
extern int StartAfterRun;
