#pragma once
// The spoken scores: after each stored entry, and on the score list's Say
// button, the entrant's row of the score list is read aloud by the reading
// assistant: the course (dual moguls), the bib, the moguls time, every
// judge's mark, the maneuver code letter by letter, the run total and, for a
// run that puts the entrant among the three leaders, the place. The text is
// made from the row's cells, so it says exactly what the list shows, with
// pronunciation tags where the written and the spoken form differ.

#include "scoring/ScoreListModel.h"

#include <string>
#include <string_view>

// [language * 20 + i]; entries 11 and 12 are not used.
extern const char* const SpeechPhrases[2 * 20];
// "first", "second", "third": [language * 5 + place - 1].
extern const char* const OrdinalWords[2 * 5];

// The spoken form of one score cell in UiLanguage: the status codes as
// words, leading blanks removed, "0.00" and "0.0" as "0".
std::string SpokenScoreText(std::string_view cell);

// What the event of a row is, for its spoken text.
struct SpeechContext {
    int Kind = KindAerials;         // EventKind of the event
    int SubKind = SubAerials;
    int JudgeCount = 0;
    bool BibsPerSex = false;
    char Rules = 'A';
    int Language = 0;
    int LeaderRow = 100;            // LeaderBoardRow
};
// The context of the current event from the meet state.
SpeechContext CurrentSpeechContext();

// The sentence for a row's cells.
std::string BuildSpeechText(const ScoreRowCells& cells, const SpeechContext& context);

// Speaks a row of the score list when AgentOn is set; nothing otherwise.
void SpeakScores(const ScoreRowCells& cells);
