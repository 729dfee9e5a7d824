#pragma once
// Persons' and officials' names: capitalisation, "last,first" order, the
// officials' "LAST,First (paren) [bracket] {brace}" layout, and the Soundex
// code used to match names against the member list. Windows-1252 text.

#include <functional>
#include <string>
#include <string_view>

// Modes of CapitaliseName.
enum NameCaseMode {
    NameKeepCase = 0,       // letters keep their case
    NameUpperCase = 1,      // everything upper case
    NameCapitals = 2,       // capital first letters
    NameUpperThenCapitals = 3, // upper case up to the first comma, capitals after it
};

// Rewrites a person's name in place: underscores become blanks, blanks after
// a blank or a punctuation mark are dropped, letters are cased by mode.
// Names of 3 characters or fewer are all upper case in modes 2 and 3, and
// "mcdonald" becomes "McDonald".
void CapitaliseName(std::string& name, int mode);

// The first 15 characters in mode 2.
std::string CapitaliseShortName(std::string_view text);
void CapitaliseShortNameInPlace(std::string& name);

// "John Smith" -> "Smith,John"; a text holding a comma or no blank stays.
void ToLastCommaFirst(std::string& name);

// An official's name as read from a meet file: "John Smith" -> "SMITH,John".
// Names are cut to 127 characters, the length the meet file's readers keep.
std::string CapitaliseLastFirst(std::string_view text);

// Moves the part between open and close out of text into part. Without a
// closing character the part runs to the end. A closing character before the
// opening one gives an empty part, and the text keeps what lies between them
// twice; that is junk in, junk out, but the text grows by less than its own
// length and nothing is read out of bounds.
void CutDelimitedPart(std::string& text, std::string& part, char open, char close);

struct OfficialNameParts {
    std::string Last;
    std::string First;
    std::string Paren;
    std::string Bracket;
    std::string Brace;      // the certification (member number)
};

OfficialNameParts SplitOfficialName(std::string_view text);
// "LAST,First (paren) [bracket] {brace}". With no brace part, the member
// list's officials are searched for the name and the certification of an
// exact match is taken. "LAST,First" is cut to 255 characters.
std::string JoinOfficialName(OfficialNameParts parts);
void NormalizeOfficialName(std::string& text);

// The officials of the member list, as JoinOfficialName reads them. The
// member list installs one; with none installed no certification is found.
struct IOfficialDirectory {
    virtual ~IOfficialDirectory() = default;
    // Reads the member files when that has not been done yet, then calls
    // visit for each official in the list's stored order until it returns
    // false.
    virtual void VisitOfficials(
        const std::function<bool(const std::string& name, const std::string& certification)>& visit) = 0;
};

void InstallOfficialDirectory(IOfficialDirectory* directory);
IOfficialDirectory* InstalledOfficialDirectory();

// Letter and three digits, then a blank: "Robert" -> "R163 ". Not the
// textbook variant: vowels, H, W and Y all separate letters of the same
// digit, and the first letter seeds the comparison ("Pfister" -> "P236").
std::string SoundexCode(std::string_view name);
