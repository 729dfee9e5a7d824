#pragma once
// The dual-moguls bracket. Two skiers race side by side in each heat and the
// winner goes on to the next round, until a final decides places 1 and 2;
// runoff heats may decide places 3 to 8. Each sex has its own bracket.
//
// The bracket lives in the run scores of the current event: run index r is
// round r + 1, and RunScore::Order of an entrant's run r is his slot in that
// round (1, 2, 3, ...; 0 = not in the round). Slots 2k - 1 and 2k race each
// other. The run order seeds round 1 (the slots of run 0); everything after
// it is carried forward here from the heats' results. The slots of run index
// R (R the number of rounds) hold the winners of the last round's heats.
//
// Sexes: 'M' is the men's bracket; any other letter is the women's, which
// also holds entrants of unknown sex, as the run order seeds them.

#include <string>

struct Entrant;

// Fills PlacePointsTable (meet/Quorvia.h): entry i is
// floor(30 x 0.98^(p - 1) x 100 + 0.0001) / 100 for p = i (entries 0 to 8),
// then 3.5, 6.5, 12.5, 24.5, 48.5, 96.5: the average places of the losers of
// each earlier round. Called once at start-up.
void FillPlacePointsTable();

// The skiers placed by the last DualFinalPlaces of a sex: pair i (0 to 3)
// holds the winner and loser of the heat for places 2i + 1 and 2i + 2. Not
// owning; emptied with the meet (ClearDualFinalists).
struct DualFinalPair {
    Entrant* Winner = nullptr;
    Entrant* Loser = nullptr;
};
extern DualFinalPair DualFinalists[2][4];   // [0] women, [1] men
void ClearDualFinalists();
inline int DualSexIndex(char sex) { return sex == 'M' ? 1 : 0; }

// Arms the one question about skiers with scores in a round where they hold
// no slot; the first such skier of an advance asks it and disarms it.
extern bool AskIneligibleSkiers;
// The operator's answer to that question: while set, each such skier's scores
// may be deleted (one question per skier).
extern bool DeleteIneligibleScores;

// Counts the sex's skiers registered in the current event and sizes the
// bracket: MeetEvent::DualEntrants, DualRounds and DualPairs of the sex.
// Returns the number of rounds; -1 without skiers.
int DualBracketSize(char sex);

// Sizes the bracket, then walks its rounds, carrying the winners (and runoff
// skiers) into the slots of the next round, then gives the final places.
// Returns the number of rounds; below 1 the sex has no bracket.
int DualAdvanceRounds(char sex);

// AskIneligibleSkiers armed, then both brackets advanced. Called before dual
// results are listed, printed or exported.
void DualAdvanceAll();

// Gives the skiers of the last round's heats their place values (or -3 when
// ineligible) and fills DualFinalists of the sex.
void DualFinalPlaces(char sex, int rounds);

// The skier in the partner slot of the same round; null without one.
Entrant* DualOpponent(Entrant& entrant, int round);

// The first entrant of the sex, in table order, whose run `round` of the
// current event holds the slot (run scores are created when missing); null
// without one, and for a round outside the event's ten runs.
Entrant* DualFindBySlot(int round, int slot, char sex);

// "Name(seed)" of the entrant in the current event.
std::string DualSkierLabel(const Entrant& entrant);
