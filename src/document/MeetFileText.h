#pragma once
// The lowest layer of the meet file (".qvm"): raw lines, key=value lines
// with their continuation lines, and the texts of typed values.
//
// The file is Windows-1252 bytes; lines end with CR LF (LF alone is read
// too); a Ctrl-Z byte or an empty line ends the data. A key=value line
// longer than 60 bytes is folded into pieces of 60 bytes, each but the last
// followed by "\", and joined again on reading. Numbers are written and read
// the same whatever the desktop locale.

#include "meet/Quorvia.h"     // CurrentArchive, MeetFileBytesRead
#include "platform/Archive.h"

#include <string>
#include <string_view>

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

// The next raw line of the archive: at most 254 bytes, without its LF (the
// CRs before the LF are dropped too); the one-byte text "\x1A" at a Ctrl-Z;
// empty at the end. The rest of a longer line is dropped (MeetFileSkipped).
// Adds the bytes taken to MeetFileBytesRead.
std::string ReadMeetFileLine(CArchive& archive);

// Reads the next logical line of CurrentArchive into the record. With
// twoDigitIndex a key may lose two trailing digits ("DIY12=" gives "diy=",
// 12). True when the value is not empty.
bool ParseKeyValueLine(KeyValueLine& line, bool twoDigitIndex);

// Writes the text and CR LF; returns the text's length + 2. Bytes that would
// end the line or the data early (LF, NUL, Ctrl-Z) are written as blanks.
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
