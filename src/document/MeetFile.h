#pragma once
// The meet file (".qvm"): the whole meet as one text file, and its reader
// and writer.
//
// Layout as written: "[param]" and the meet keys; for every event
// "[Event" + its kind code + "]" and its keys; "[entrant]" and, for every
// entrant, its "Name" line, its per-event keys and its score lines. The same
// reader serves a plain open, the import of part of another meet and the
// merge of another meet into the open one (MergeMode and ImportCategories
// tell them apart). Both directions work on a CArchive, so a meet is read
// from and written to memory; LoadMeetFile and SaveMeetFile add the file.

#include "meet/MeetChanged.h"
#include "platform/Operator.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class CArchive;
struct KeyValueLine;

// The version this program writes ("Version=202701") and reads it as.
inline constexpr const char* kMeetFileVersionText = "202701";
inline constexpr int kCurrentFileVersion = 12701;

// Which parts of a meet file the reader takes. All on for an open; the
// import dialog switches some off for one reading and all on again after it.
struct MeetImportCategories {
    int ImportMeetOptions = 1;      // "Meet Options"
    int ImportEventOptions = 1;     // "Event Options"
    int ImportScores = 1;           // "Scores"
    int ImportNames = 1;            // "Names"
    int ImportBibs = 1;             // "incl. Bibs"
    int ImportRegistration = 1;     // "incl. Event Registration"
    // While merging: the incoming file's "BibEvent".
    bool IncomingBibsPerEvent = false;

    void TakeEverything();
};
extern MeetImportCategories ImportCategories;

// How a reading ended.
enum class MeetReadResult {
    Read,       // the whole file was read
    Stopped,    // the operator ended it early (Cancel, refused merge, no data found),
                // or part of it was left out (MeetFileSkipped): the meet holds what
                // was read, which is not the whole file
    Failed,     // not a meet file this program can read (bad "Version"): open nothing
};

// True while a meet file is being read. The document's change hook then
// counts no change and saves nothing.
extern bool MeetFileLoading;

// ---------------------------------------------------------------------------
// What the reader needs of the windows around it. Installed by the program;
// tests install their own.

// The merge mapping ("Map Merge File"): for every incoming event of
// FileEventCodes, leave it out (-1), merge it into an event of the open meet,
// or add a new event for it; the choice goes to MergeEventMap.
struct IMergeMapper {
    virtual ~IMergeMapper() = default;
    // False when the operator refused the merge; the reader then stops.
    virtual bool MapMergeEvents() = 0;
};
IMergeMapper* InstalledMergeMapper();
void InstallMergeMapper(IMergeMapper* mapper);
using CScopedMergeMapper = CScopedService<IMergeMapper, &InstalledMergeMapper, &InstallMergeMapper>;

// ---------------------------------------------------------------------------
// Whole files

// Reads the meet file held by the archive into the meet state: a plain open
// reads into the meet the document has just reset, an import or a merge into
// the open meet. Ends with the fix-ups and a recalculation of every event.
// A plain open always ends with MergeMode off. A file without any data is no
// meet (string 319, Stopped); damage the reader found (a value that is not
// a number or out of range, control bytes, the data cut by a Ctrl-Z or NUL
// bytes) is told in one message at the end, with its lines, and the reading
// is Stopped, so that the meet does not open as that file.
MeetReadResult ReadMeetFile(CArchive& archive);

// Writes the whole meet into a storing archive. Selects every event while it
// writes and selects the event and run that were current again at the end.
void WriteMeetFile(CArchive& archive);

// The largest meet file read: a full meet is a few megabytes; anything far
// beyond is not a meet and must not fill the memory.
inline constexpr std::size_t kMaxMeetFileBytes = std::size_t(256) << 20;

// Reads the file at path (ReadMeetFile). Failed, after a message that names
// the path and the reason, when it cannot be read, is not a regular file or
// is too large.
MeetReadResult LoadMeetFile(const std::string& path);

// Saves the meet to path: the previous file first goes into the zip archive
// beside it when ArchiveOnSave is on; then the meet is written to a temporary
// file that replaces the old one only when it is complete. False (with the
// reason in error) when the file could not be written; the previous file is
// then untouched.
// A file the user made read-only (IsReadOnlyFile) is never replaced: false,
// with ReadOnlyFileText in error.
bool SaveMeetFile(const std::string& path, std::string* error = nullptr);

// "The meet file <path> is read-only." in the operator's language.
std::string ReadOnlyFileText(const std::string& path);

// ---------------------------------------------------------------------------
// Pieces of the reader, also used by the section readers

// Reads the "[entrant]" section up to the next section line; returns that
// line's key, or an empty text at the end of the data. steps is the file's
// progress length (its size / 10).
std::string ReadEntrantSection(int steps);

// Reads the "[param]" section; returns the key of the line that ended it, or
// an empty text when the data ends (end of file, bad version, refused merge,
// Cancel on an illegal option).
std::string ReadParamSection();
// Keys of files older than version 9754, which kept the settings of their
// three events in the meet section. True when it took the key.
bool ConvertOldParamKeys(const KeyValueLine& line);
// Writes "[param]" and the meet keys; dateSaved is the "DateSaved" value.
void WriteParamSection(const std::string& dateSaved);

// Reads an event section into the event (-1: reads and ignores it); returns
// the key of the line that ended it, or an empty text when the data ends.
std::string ReadEventSection(int event);
// Applies one key to the event of line.EventIndex. True when the key is
// known (also when it is not applied); false for an unknown key.
bool ReadEventKey(const KeyValueLine& line);
// Writes the section line and the keys of one event.
void WriteEventSection(int event);

// The event of a section or key code (any letter case), -1 when none; while
// merging, the open meet's event that the incoming event maps to.
int FindEventByName(std::string_view code);
// The EventKind of an event code's first letter, defaultKind when unknown.
int EventKindFromLetter(char letter, int defaultKind);
// Checks the "Version" value and sets FileVersion and FileVersionMajor; shows
// string 29 and returns false when it is not a version this program reads.
bool CheckFileVersion(std::string_view text);
// The path with its extension replaced ("cup.qvm", "zip" gives "cup.zip").
std::string ReplaceFileExtension(const std::string& path, const std::string& extension);

// The pieces of a "~" list ("12~~3~"): count pieces in order, empty after
// the last one the value holds.
std::vector<std::string> SplitMeetList(std::string_view value, int count);

// Set by the section readers when the reading must stop short of the end.
extern MeetReadResult MeetFileReadEnd;

// A message of the string table followed by a text of the file (a key, a
// line), as the reader shows its complaints.
Answer AskIdWithText(int id, const std::string& text, Buttons buttons);
