#pragma once
// The lowest layer of the meet file (".qvm"): raw lines, key=value lines
// with their continuation lines, and the texts of typed values.
//
// The file is Windows-1252 bytes; lines end with CR LF (LF alone is read
// too); a Ctrl-Z byte ends the data. Blank lines are passed over. A key=value line
// longer than 60 bytes is folded into pieces of 60 bytes, each but the last
// followed by "\", and joined again on reading. Numbers are written and read
// the same whatever the desktop locale.

#include "meet/Quorvia.h"     // CurrentArchive, MeetFileBytesRead
#include "platform/Archive.h"

#include <string>
#include <string_view>
#include <vector>

// The byte that marks the end of the meet data wherever it stands.
inline constexpr char kMeetFileEnd = '\x1A';

// One logical line of a section: continuation lines joined, key normalised.
struct KeyValueLine {
    explicit KeyValueLine(int eventIndex = -1) : EventIndex(eventIndex) {}

    std::string Key;     // up to and with the first "=", lower case, index taken off
    std::string Value;   // after the first "=", as written
    int EventIndex = -1; // the event the section belongs to, -1 none
    int Index = -1;      // the number taken off the end of the key, -1 none
};

// Set when part of the file being read was left out (a line too long, a
// line or key the reader did not know, an entrant over the limit): the meet
// read is then not the whole file, and saving it over the file would lose
// the rest. The reader clears it when it starts.
extern bool MeetFileSkipped;

// The number of the raw line last read (1 for the first), counted by line
// ends as an editor counts them; and that of the first piece of the last
// key=value line.
extern int MeetFileLineNumber;
extern int MeetFileKeyLine;

// Damage found in the file being read. Each kind is something this program
// never writes, so the file is not as it was saved: the reader lists the
// damage once at the end and the meet does not open as that file.
enum class MeetFileFault {
    BadValue,       // a number that is not one, or out of the field's range
    ControlChars,   // control bytes in a line (a line end flipped into a VT...)
    NulBytes,       // NUL bytes with data after them
    EndMarker,      // a Ctrl-Z with data after it: the reading stops there
};
struct MeetFileDamage {
    MeetFileFault Fault;
    int Line;
    std::string Key;
    std::string Value;
};
// The first kMeetFileDamageKept damages of the reading; MeetFileDamageCount
// counts them all. Cleared when a reading starts.
inline constexpr std::size_t kMeetFileDamageKept = 8;
extern std::vector<MeetFileDamage> MeetFileDamages;
extern int MeetFileDamageCount;
void ClearMeetFileDamage();
// Notes damage at line (MeetFileKeyLine when 0 or less).
void NoteMeetFileDamage(MeetFileFault fault, std::string_view key, std::string_view value, int line = 0);

// Numbers of the file, checked: true, and out set, when the text is a
// number (blanks around it allowed; an empty text is 0) within lo..hi.
// Otherwise out keeps its value and the damage is noted under key.
bool ReadIntInRange(int& out, std::string_view text, int lo, int hi, std::string_view key);
bool ReadDoubleInRange(double& out, std::string_view text, double lo, double hi, std::string_view key);
// Whether a text is a whole number, or a decimal one (no exponent, no
// "nan"), blanks around it allowed.
bool IsWholeNumberText(std::string_view text);
bool IsDecimalNumberText(std::string_view text);

// The next raw line of the archive: at most 254 bytes, without its LF (the
// CRs before the LF are dropped too); the one-byte text "\x1A" at a Ctrl-Z;
// empty at the end. The rest of a longer line is dropped (MeetFileSkipped).
// Adds the bytes taken to MeetFileBytesRead. A Ctrl-Z or NUL byte with data
// after it is noted as damage.
std::string ReadMeetFileLine(CArchive& archive);

// The next raw line that is not blank (empty, or CRs only): empty only at
// the end of the archive.
std::string ReadMeetFileDataLine(CArchive& archive);

// Reads the next logical line of CurrentArchive into the record, passing
// blank lines over; the key is empty only at the end. With twoDigitIndex a
// key may lose two trailing digits ("DIY12=" gives "diy=", 12). True when
// the value is not empty. Control bytes in the line are noted as damage and
// read as blanks.
bool ParseKeyValueLine(KeyValueLine& line, bool twoDigitIndex);

// Writes the text and CR LF; returns the text's length + 2. Control bytes
// (LF, NUL, Ctrl-Z would end the line or the data early) are written as
// blanks, as RemoveControlChars gives them.
int WriteMeetFileLine(CArchive& archive, std::string_view text);

// Writes key=value to CurrentArchive, folded into lines of 60 bytes;
// nothing when the value is empty. A value ending in "\" reads back whole.
void WriteKeyValue(std::string_view key, std::string_view value);

// Text to value; a text that is not a number reads as 0 (0.0, false).
void ParseCharValue(char& out, std::string_view text);
void ParseIntValue(int& out, std::string_view text);
void ParseLongValue(int& out, std::string_view text);
void ParseDoubleValue(double& out, std::string_view text);
void ParseBoolValue(bool& out, std::string_view text);
void ParseStringValue(std::string& out, std::string_view text);
// The same as a value, for a line read straight into a setting.
int IntOf(std::string_view text);
bool BoolOf(std::string_view text);

// Value to text; empty when the value equals the default (doubles exactly,
// texts case-sensitively). Doubles are written "%f"; bools go through the
// int conversion ("1"/"0").
std::string FormatCharValue(char value, char defaultValue);
std::string FormatIntValue(int value, int defaultValue);
std::string FormatDoubleValue(double value, double defaultValue);
std::string FormatStringValue(std::string_view value, std::string_view defaultValue);

// The code page's lower case of a text (A-Z and the accented capitals).
std::string MeetKeyLower(std::string_view text);
