#pragma once
// The lines of one entrant's block in the "[entrant]" section of a meet
// file: the entrant line (the value of "Name"), the per-event keys
// ("Order/", "Course/", "Alt/", "BibEv/", "Seed/", "DSQReason/" + the
// event's code) and the score lines (the event's code + the run number).
// The section reader and writer (MeetFile.cpp) drive them; the names file
// export and the spreadsheet registration import use them too.

#include <string>
#include <string_view>

struct Entrant;
class CArchive;

// The first six fields of an entrant line when they come ready cut (the
// spreadsheet import) instead of from the line's text.
struct EntrantLineFields {
    std::string Name;
    std::string Location;
    std::string Group;
    std::string Numbers;    // ID [ "/" FIS number ]
    std::string Bib;
    std::string Events;
    // The rest of the source row: the cost and paid words (and the old
    // layouts' numbers) are taken from it, blank separated.
    std::string Rest;
};

// One field of an entrant or score line: an empty text becomes "?", blanks
// become "_", and every field but the first of its line gets one blank in
// front of it.
std::string EncodeFieldValue(std::string_view text, bool firstField);
// The same field appended to out; a number as its digits.
void AppendFieldValue(std::string& out, std::string_view text, bool firstField);
void AppendFieldInt(std::string& out, int value, bool firstField);

// Around the reading of a whole meet file: a bib the file holds twice is
// noted while reading, and the later holder given, at the end, a bib that
// nobody in the meet holds (one message for the whole reading, none while
// merging).
void BeginEntrantReading();
void FinishEntrantReading();

// The bib an entrant read from another meet gets (see the merge rules).
int NextFreeBib(int currentBib, int bibRead, const Entrant* entrant, bool applyBibs);

// Helpers of the spreadsheet import.
bool HasTwoCsvFields(std::string_view text);
std::string ReduceToHeaderChars(std::string_view text);

// One line of a text file for the exports' readers: the line without its end,
// at most bufferSize - 1 characters (the rest of a longer line comes as the
// next line). The result is the line's length (0 for an empty line ended by
// CR), or -1 at Ctrl-Z and at the end of the input.
int ReadArchiveLine(CArchive& archive, std::string& line, int bufferSize);

// The entrant line of EntrantTable[entrantIndex].
std::string FormatEntrantLine(int entrantIndex);
// The entrant line of the entrant appended to line.
void AppendEntrantLine(std::string& line, const Entrant& entrant);

// Writes the per-event keys of one entrant and one event to CurrentArchive.
void WriteEntrantEventKeys(Entrant& entrant, int event);

// Reads one entrant line into a new entrant (or, while merging, into the
// same person already in the meet). Returns the entrant, or null when the
// line is not loaded. With sourceIsText off the first six fields come from
// given instead of the text.
Entrant* ReadEntrantLine(std::string_view text, bool applyBibs, bool loadRegistrations,
                         bool sourceIsText, const EntrantLineFields* given = nullptr);

// Applies one per-event key to the entrant (null: nothing is done). word is
// the lower-case key word with its "/" ("order/", "bibev/", ...). True when
// the word was known and the value applied.
bool ReadEntrantEventKeys(Entrant* entrant, int event, std::string_view word,
                          std::string_view value, bool applyBibs);

// The score line of EntrantTable[entrantIndex] for CurrentEvent and
// CurrentRun; empty when there is nothing to write. The caller has selected
// the event.
std::string FormatScoreLine(int entrantIndex);
// The same line appended to line; false, and nothing appended, when there
// is nothing to write.
bool AppendScoreLine(std::string& line, const Entrant& entrant);

// Reads one score line into the entrant's run score of CurrentEvent and
// CurrentRun. 0 when there is no entrant (nothing stored), else 1.
int ReadScoreLine(Entrant* entrant, std::string_view text);
