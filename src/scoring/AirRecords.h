#pragma once
// Moguls air judges' records and features judges' marks (the records
// themselves, MogulAirRecord and FeatureScores, live with the run score in
// meet/Quorvia.h; their text forms are written here), and the moguls air
// computations: the points of a jump and of an air judge, the DDs taken from
// the run's maneuver codes, and the reading and checking of an air judge's
// entry.
//
// An air judge's entry is worked on as four ints in the order of
// MogulAirRecord::Get: score 1, DD 1, score 2, DD 2. A DD is in thousandths
// (550 is 0.55), a score in tenths (75 is 7.5), 0 is "not entered".

#include <string>
#include <string_view>

struct Entrant;
struct RunScore;

// Positions in an air judge's entry (the order of MogulAirRecord::Get).
enum AirEntryIndex : int { AirScore1 = 0, AirDd1 = 1, AirScore2 = 2, AirDd2 = 3 };

// Flags of FeatureScores::Format.
enum FeatureFormatFlags : int {
    FeatureTwoDigits = 1,   // "%02i", and "1H" for 100
    FeatureAllFive = 2,     // all five values, not only up to the last non-zero one
};

// The points of one jump: dd / 10000 x score, to hundredths, at most 10.
double CalcAirPoints(int dd, int score);

// The points of one air judge for the run: -1 for any negative value; an
// empty first jump beside a scored second one counts -1 plus the second.
double CalcTwoJumpAirPoints(int dd1, int score1, int dd2, int score2);

// Both judges' DDs from the run's maneuver codes ("bF/3"): DD 1 from the
// first code, DD 2 from the one after the first '/' (0 without one). 1.0;
// an empty text sets all four DDs to 0 and gives 0.
double SetAirDDFromCodes(std::string_view codes, int judge1[4], int judge2[4], bool male);

// Refreshes both air records' DDs from RunScore::JumpCodes and writes the air
// judges' points into the judge values right after the first judge group
// (the second air judge's value is 0 when the second group has fewer than two
// judges). Reads JudgeGroup1 and JudgeGroup2.
void ComputeAirPoints(Entrant& entrant, RunScore& score);

// Reads an air judge's entry ("75/80", "75"): blanks removed, up to two whole
// numbers into score 1 and score 2 of record (DDs 0). 1.0 when read, 0 for an
// empty text; -1 after message 261 (a number above 100) or 262 (text left
// after the second number).
double ParseAirScores(std::string_view text, int record[4]);

// Whether the two air judges' entries agree with the jumps; false after a
// warning (258, 259 or 260). A call made while one of its messages is shown
// (a focus change behind the message box) gives true at once.
bool CheckAirScoreEntry(const int judge1[4], const int judge2[4], bool twoAirJudges);

// "75/80", or "75" alone under rules 'R'.
std::string FormatAirScores(int score1, int score2);

// The scores of the first or second air judge for display; empty outside a
// moguls event or when the judge's record is empty.
std::string AirScoreText(bool secondJudge, const RunScore& score);
// The same without leading blanks, for an edit field.
std::string AirScoreEditText(bool secondJudge, const RunScore& score);
