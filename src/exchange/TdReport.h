#pragma once
// The technical delegate's report: the user's RTF template copied byte by
// byte, every tag in angle brackets (group-field, such as Meet-Name)
// replaced by a value of the meet. Unknown tags are written back with "?>"
// so the user sees them.

#include <string>
#include <string_view>

// The template in the program folder.
std::string TdReportTemplatePath();

// A value gathered over events: "value[code code]; value2[code]". Adding a
// value already listed adds the code to its brackets; empty values are left
// out.
class CMergedList {
public:
    void Add(const std::string& value, const std::string& code);
    std::string Text() const;
private:
    std::string m_list;
};

// The value of one tag (the text between '<' and '>'), as it stands in the
// meet; unknown ones come back as "<" + tag + "?>".
std::string TdReportTag(const std::string& tag);
std::string TdMeetTag(const std::string& field);
std::string TdOfficialTag(const std::string& field);
std::string TdEventTag(const std::string& field);
std::string TdStatTag(const std::string& field);

// A value made safe inside an RTF document: backslash and braces escaped,
// characters past ASCII written as \'hh of their Windows-1252 byte.
std::string RtfEscape(std::string_view value);

// The template's bytes with every tag replaced. A '<' still open at the end
// is written out with what follows it.
std::string FillTdReport(std::string_view templ);

// Reads the template and writes the filled report to the path (asking
// before a report already there is replaced). True when it was written.
bool MakeTdReport(const std::string& outputPath);
