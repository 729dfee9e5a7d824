#pragma once
// The export writer: small XML documents built line by line in memory, with
// checks of element values that ask the operator about bad ones, packed as
// the entries of one zip file, the export zip. One export runs at a time:
//
//   BeginExportZip(path);
//   for each document: XmlDeclaration(...); XmlOpenElement/XmlElement...;
//                      EndExportDocument(name);
//   AddFileToExportZip(meetPath);          // any files from disk
//   FinishExportZip(path, true);
//
// Documents are kept as Windows-1252 text and stored as UTF-8, the encoding
// their declaration names.

#include "platform/ProgramSettings.h"

#include <string>
#include <string_view>

// Export settings of the meet state.
extern bool DuplicatePlainFiles;           // also write every document as a plain file
extern std::string RedirectedExportPath;   // zip path without extension chosen instead of a protected folder

// Document text.
void XmlDeclaration(std::string_view declaration);
void XmlOpenElement(std::string_view tag);      // may carry attributes
void XmlCloseElement(std::string_view name);
void XmlElement(std::string_view tag, std::string_view value, std::string_view checkLabel,
                std::string_view checkMask);
void XmlElementText(std::string_view tag, std::string_view text);
void XmlElementInt(std::string_view tag, int value);
void XmlElementChar(std::string_view tag, char value);
void XmlComment(std::string_view text);
void AppendExportLine(std::string_view line);

// Value checks of XmlElement.
void XmlSetChecking(bool on);
void XmlSetCheckContext(std::string_view context);
void XmlSetCheckSection(std::string_view section);

// True when the value fits the mask: '9' a digit, 'A' a letter A-Z or a-z,
// '0' a digit or the end of the value, anything else any character.
bool MatchCodePattern(std::string_view value, std::string_view mask);
// The value with accented letters folded, control characters as blanks,
// and "&" and "<" escaped.
std::string XmlFoldValue(std::string_view value);

// The export zip. BeginExportZip may move the zip out of a protected folder
// into DataFolder and then changes zipPath (and says so).
void BeginExportZip(std::string& zipPath);
void EndExportDocument(const std::string& entryName);
void AddFileToExportZip(const std::string& path);
// Writes the zip (write true, no failed check) or drops it; a zip that is
// dropped or fails never removes a file that was at the path before. Shows
// the zip failure message when a zip step failed. True when the zip was
// written.
bool FinishExportZip(const std::string& zipPath, bool write);

// The state of the export in progress, for callers that need to know and
// for tests.
const std::string& ExportDocumentText();   // Windows-1252, lines ended CR LF
bool ExportFailed();                       // a value check failed
const std::string& ExportFirstProblem();   // the message of the first check that failed
void ClearExportProblems();                // before an export that may not begin a zip
bool ExportChecksCancelled();              // the operator cancelled the checks
const std::string& ExportZipError();       // "Start: ..." or "End: ...", empty when none
