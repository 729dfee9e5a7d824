#pragma once
// The national federation's member list: the persons and the officials read
// from the member files of the program folder, once per run, kept in name
// order, and the small look-ups over them and over the entrant table that
// registration, the officials page, official names and the run-order
// seeding use. Nothing in the program writes a member file.

#include <istream>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

struct Entrant;

// One person of the member list.
class CDrovnaPerson {
public:
    CDrovnaPerson(std::string name, std::string memberNo, std::string fisNo, std::string sex,
                  std::string born, std::string club, std::string division, int pointsHalfpipe,
                  int pointsSlopestyle, int pointsBigAir, int pointsDuals, bool currentList,
                  bool usList);
    virtual ~CDrovnaPerson() = default;

    std::string Name;           // "LAST,First"
    std::string MemberNo;
    std::string FisNo;          // the FIS field up to its first blank
    std::string Sex;            // as written in the file
    std::string Born;           // "YYYY" or "YYYY-M"
    std::string Club;           // at most 15 characters
    std::string Division;       // the one-letter division code
    int PointsHalfpipe = 0;
    int PointsSlopestyle = 0;
    int PointsBigAir = 0;
    int PointsDuals = 0;
    bool CurrentList = false;   // from people.txt or people_CAN.txt
    bool UsList = false;        // from people.txt or people_LastYear.txt
    // The entrant automatic registration matched to this person when it
    // last built its list; not owning, null until then.
    Entrant* MatchedEntrant = nullptr;
};

// One official of the member list.
class COfficialPerson {
public:
    COfficialPerson(std::string name, std::string memberNo, std::string fisNo);
    virtual ~COfficialPerson() = default;

    std::string Name;
    std::string MemberNo;
    std::string FisNo;
};

// Both lists are sorted by name under CompareFoldedText; PersonList may hold
// namesakes. They own their records.
extern std::list<std::unique_ptr<CDrovnaPerson>> PersonList;
extern std::list<std::unique_ptr<COfficialPerson>> OfficialList;
// Set once a reading found at least one data line; never cleared again.
extern bool MemberFilesRead;
// Names of the records last appended at the tail of each list.
extern std::string LastPersonName;
extern std::string LastOfficialName;
// The member number of every person and official added so far (a merge into
// an existing record adds none); people_LastYear.txt skips lines whose number
// is already here.
extern std::unordered_set<std::string> ReadMemberIds;

// The four member files, in reading order.
enum MemberFile : int {
    MemberFileCurrent = 0,          // people.txt
    MemberFileLastYear = 1,         // people_LastYear.txt
    MemberFileCanada = 2,           // people_CAN.txt
    MemberFileLastYearCanada = 3,   // people_LastYear_CAN.txt
    MemberFileCount = 4,
};

// "people.txt", "people_LastYear.txt", "people_CAN.txt", "people_LastYear_CAN.txt".
const char* MemberFileName(int file);

// Fills both lists from the member files of HomeFolder the first time it
// finds data; every later call returns at once. With no data line in any
// file it shows string 278 with the folder and tries again at the next call.
void ReadMemberFiles();
// The same from another folder ('/' at the end or not).
void ReadMemberFilesFrom(const std::string& folder);

// Reads one member file's text into the lists as file number `file` (its
// header first). True when it held at least one data line. The positions
// remembered for the walk belong to this one reading.
bool ReadMemberStream(std::istream& in, int file);

// Deletes every person and official. MemberFilesRead stays as it is, so the
// lists are not read again in this run.
void FreeMemberLists();
// The lists and every reading state as at start, for a run that must read
// the files again (tests and tools).
void ResetMemberLists();

// The first person whose name, or member number, equals the text under
// CompareFoldedText; null when none.
CDrovnaPerson* FindPersonByName(std::string_view name);
CDrovnaPerson* FindPersonByNo(std::string_view memberNo);

// The first entrant in table order whose member number equals the given one
// byte for byte (an empty number and the placeholder "9999999" match no
// one), or whose name equals the given one under CompareFoldedText.
Entrant* FindEntrantByMemberNo(std::string_view name, std::string_view memberNo);

// The name of a one-letter division code ("" for an unknown letter); any text
// of another length comes back unchanged (a nation, a full name, "").
std::string DivisionName(std::string_view code);

// Reads the comma-separated fields of one line, trimmed of blanks; past the
// end of the line every field is empty.
class CCommaFields {
public:
    explicit CCommaFields(std::string_view line) : m_line(line) {}
    std::string NextCommaField();

private:
    std::string_view m_line;
    std::size_t m_pos = 0;
};

// Makes the member list the officials' directory of official names (their
// certification is the member number), reading the files on first use.
void InstallMemberOfficialDirectory();
