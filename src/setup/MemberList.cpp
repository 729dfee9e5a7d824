/*
 * Builds two name-sorted lists, persons and officials, from up to four comma-separated files and
 * answers look-ups over them. ReadMemberFilesFrom opens the files in table order, ReadMemberStream
 * takes the column layout from each header, and ReadRecord turns a line into a person and, if
 * marked, an official. AddPerson and AddOfficial append at the tail while names rise, and
 * otherwise walk to the right place and merge or insert. The file order matters: a merge keeps the
 * earlier record's data, and member numbers already noted make last year's file skip lines.
 */
#include "setup/MemberList.h"

#include "meet/Quorvia.h"
#include "meet/SubNames.h"
#include "meet/SubNumbers.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "platform/Progress.h"
#include "resources/Strings.h"

#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

std::list<std::unique_ptr<CDrovnaPerson>> PersonList;
std::list<std::unique_ptr<COfficialPerson>> OfficialList;
bool MemberFilesRead = false;
std::string LastPersonName;
std::string LastOfficialName;
std::unordered_set<std::string> ReadMemberIds;

CDrovnaPerson::CDrovnaPerson(std::string name, std::string memberNo, std::string fisNo,
                             std::string sex, std::string born, std::string club,
                             std::string division, int pointsHalfpipe, int pointsSlopestyle,
                             int pointsBigAir, int pointsDuals, bool currentList, bool usList)
    : Name(std::move(name)), MemberNo(std::move(memberNo)), FisNo(std::move(fisNo)),
      Sex(std::move(sex)), Born(std::move(born)), Club(std::move(club)),
      Division(std::move(division)), PointsHalfpipe(pointsHalfpipe),
      PointsSlopestyle(pointsSlopestyle), PointsBigAir(pointsBigAir), PointsDuals(pointsDuals),
      CurrentList(currentList), UsList(usList)
{
}

COfficialPerson::COfficialPerson(std::string name, std::string memberNo, std::string fisNo)
    : Name(std::move(name)), MemberNo(std::move(memberNo)), FisNo(std::move(fisNo))
{
}

namespace {

struct MemberFileInfo {
    const char* name;
    bool currentList;
    bool usList;
    bool canadian;      // bytes of the old Canadian code page are converted
    bool points;        // the national points are read
    bool skipKnownIds;  // lines whose number was read already are passed over
};

// The rows stand in the order of the MemberFile enumeration, because the file number is used
// directly as the index.
constexpr MemberFileInfo kFiles[MemberFileCount] = {
    {"people.txt", true, true, false, true, false},
    {"people_LastYear.txt", false, true, false, false, true},
    {"people_CAN.txt", true, false, true, false, false},
    {"people_LastYear_CAN.txt", false, false, true, false, false},
};

// The federation's six regional divisions.
struct Division {
    char code;
    const char* name;
};
constexpr Division kDivisions[] = {
    {'E', "Eastern"}, {'C', "Central"}, {'H', "Highland"},
    {'P', "Pacific"}, {'N', "Northern"}, {'S', "Southern"},
};

// Plain comparisons also cope with accented letters, which may be negative as char and must not be
// passed to std::isspace that way.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }


// Where the walk of one file's insertions stands in each list. Unset means
// the head of the list.
template <class T>
struct WalkPosition {
    // Inserting into a std::list leaves its iterators valid, so the position survives additions;
    // clearing the list would invalidate it.
    typename std::list<std::unique_ptr<T>>::iterator at;
    bool set = false;
};

// Finds the element at or after which a name that sorts before the tail
// goes: the walk goes on from where the file's previous insertion stopped,
// and starts again at the head only when the name sorts before the element
// just before that place. Returns end() only when the list is not sorted
// against the name (which the callers' tail test rules out).
template <class T>
typename std::list<std::unique_ptr<T>>::iterator WalkTo(std::list<std::unique_ptr<T>>& list,
                                                        WalkPosition<T>& walk,
                                                        const std::string& name)
{
    // With A, C, E and the walk at E, the name D is not before C, so the walk stays and returns E.
    // The name B is before C, so it restarts at the head and returns C. As callers insert in front
    // of the returned element, the new record is the one just before the walk's place, and names
    // that keep rising need no restart.
    auto it = walk.set ? walk.at : list.begin();
    if (it != list.end()) {
        auto before = it == list.begin() ? it : std::prev(it);
        if (CompareFoldedText(name, (*before)->Name) < 0)
            it = list.begin();
    }
    for (; it != list.end(); ++it) {
        walk.at = it;
        walk.set = true;
        if (CompareFoldedText((*it)->Name, name) >= 0)
            return it;
    }
    return list.end();
}

void NoteMemberId(const std::string& memberNo)
{
    if (!memberNo.empty())
        ReadMemberIds.insert(memberNo);
}

void AddPerson(std::unique_ptr<CDrovnaPerson> person, WalkPosition<CDrovnaPerson>& walk)
{
    // A name equal to the tail's is appended too, which is how namesakes come to stand side by
    // side as separate persons.
    if (PersonList.empty() || CompareFoldedText(person->Name, LastPersonName) >= 0) {
        // The name and number are taken before the move, which leaves person null.
        LastPersonName = person->Name;
        NoteMemberId(person->MemberNo);
        PersonList.push_back(std::move(person));
        return;
    }
    auto it = WalkTo(PersonList, walk, person->Name);
    if (it != PersonList.end() && CompareFoldedText((*it)->Name, person->Name) == 0) {
        // Only missing numbers are filled in; points, club, division and the list flags stay as
        // the earlier record had them.
        CDrovnaPerson& known = **it;
        if (known.MemberNo.empty() && !person->MemberNo.empty())
            known.MemberNo = person->MemberNo;
        if (known.FisNo.empty() && !person->FisNo.empty())
            known.FisNo = person->FisNo;
        return;
    }
    NoteMemberId(person->MemberNo);
    PersonList.insert(it, std::move(person));
}

void AddOfficial(std::unique_ptr<COfficialPerson> official, WalkPosition<COfficialPerson>& walk)
{
    // An official spelt exactly like the tail's is dropped without a merge, so a repeated line
    // does not make a second entry as it would for persons.
    if (!OfficialList.empty() && official->Name == LastOfficialName)
        return;
    if (OfficialList.empty() || CompareFoldedText(official->Name, LastOfficialName) >= 0) {
        LastOfficialName = official->Name;
        NoteMemberId(official->MemberNo);
        OfficialList.push_back(std::move(official));
        return;
    }
    auto it = WalkTo(OfficialList, walk, official->Name);
    if (it != OfficialList.end() && CompareFoldedText((*it)->Name, official->Name) == 0) {
        if ((*it)->MemberNo.empty())
            (*it)->MemberNo = official->MemberNo;
        return;
    }
    NoteMemberId(official->MemberNo);
    OfficialList.insert(it, std::move(official));
}

// Names of the Canadian files were written in an old code page: three of
// its accented letters are put where Windows-1252 has them.
void ConvertCanadianBytes(std::string& line)
{
    // None of the three new bytes is itself one of the bytes replaced, so the order of the loops
    // does not matter and no letter is converted twice.
    for (char& c : line)
        if (static_cast<unsigned char>(c) == 0x8E)
            c = char(0xE9);
    for (char& c : line)
        if (static_cast<unsigned char>(c) == 0xC8)
            c = char(0xF4);
    for (char& c : line)
        if (static_cast<unsigned char>(c) == 0x83)
            c = char(0xC9);
}

std::string UpToFirstBlank(const std::string& text)
{
    // Fields arrive trimmed, so the text starts with a non-blank unless it is empty; "1234 AB"
    // gives "1234".
    size_t end = 0;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t')
        ++end;
    return text.substr(0, end);
}

bool ReadLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    // The files are opened in binary mode, so a line ending in CR LF still carries its CR here,
    // and it would otherwise stick to the text.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
    return true;
}

void ReadRecord(std::string line, const MemberFileInfo& info, bool slopestyleColumn,
                WalkPosition<CDrovnaPerson>& persons, WalkPosition<COfficialPerson>& officials)
{
    if (info.canadian)
        ConvertCanadianBytes(line);
    // The reader keeps only a view of line, so line must stay unchanged while fields are taken;
    // the byte conversion therefore comes first.
    CCommaFields fields(line);
    // Numbered from 1 like the columns, with f[0] unused. Fields 9, 11 and 14 are read only to
    // keep the count right.
    std::string f[17];
    for (int i = 1; i <= 14; ++i) {
        f[i] = fields.NextCommaField();
        // Without a last name there is no record; empty lines are dropped here as well.
        if (i == 2 && f[2].empty())
            return;
    }
    f[15] = fields.NextCommaField();
    if (slopestyleColumn)
        f[16] = fields.NextCommaField();

    // A slopestyle column pushes the FIS number from field 15 to field 16.
    const std::string fisNo = UpToFirstBlank(slopestyleColumn ? f[16] : f[15]);
    int duals = 0, halfpipe = 0, bigAir = 0, slopestyle = 0;
    if (info.points) {
        duals = LeadingInt(f[10]);
        halfpipe = LeadingInt(f[12]);
        bigAir = LeadingInt(f[13]);
        // Without a slopestyle column the big air points stand in: with 80 in field 13, both
        // values become 80.
        slopestyle = slopestyleColumn ? LeadingInt(f[15]) : bigAir;
    }
    std::string name = f[2] + "," + f[3];
    CapitaliseName(name, NameUpperThenCapitals);
    const std::string& memberNo = f[5];

    // Numbers are noted while reading, so this also passes over a number repeated within the same
    // file. The return skips the official as well, while a line without a number goes on and may
    // be merged by name.
    if (info.skipKnownIds && !memberNo.empty() && ReadMemberIds.count(memberNo))
        return;

    AddPerson(std::make_unique<CDrovnaPerson>(name, memberNo, fisNo, f[6], f[7], f[8].substr(0, 15),
                                              f[4], halfpipe, slopestyle, bigAir, duals,
                                              info.currentList, info.usList),
              persons);
    // An O anywhere in the first field adds an official besides the person, so the same name can
    // be in both lists.
    if (f[1].find('O') != std::string::npos)
        AddOfficial(std::make_unique<COfficialPerson>(name, memberNo, fisNo), officials);
}

// The file's name in the folder: exactly as spelt, or else the first entry
// that differs from it only in the case of its letters (files copied from
// another system often arrive as "People.txt" or "PEOPLE.TXT").
std::filesystem::path MemberFilePath(const std::string& folder, const char* name)
{
    namespace fs = std::filesystem;
    fs::path exact = fs::path(folder) / name;
    // The error code keeps the file system calls from throwing. With an unreadable folder the loop
    // does not run, the exact path comes back, and the caller skips the file when it fails to
    // open.
    std::error_code ec;
    if (fs::exists(exact, ec))
        return exact;
    auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return s;
    };
    const std::string wanted = lower(name);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (lower(it->path().filename().string()) == wanted)
            return it->path();
    }
    return exact;
}

// Makes the member list's officials answer official-name completion.
class CMemberOfficials final : public IOfficialDirectory {
public:
    void VisitOfficials(
        const std::function<bool(const std::string&, const std::string&)>& visit) override
    {
        // The files are read only when a name is first asked for; later visits find
        // MemberFilesRead set and go straight to the list.
        ReadMemberFiles();
        for (const auto& official : OfficialList)
            if (!visit(official->Name, official->MemberNo))
                break;
    }
};

} // namespace

const char* MemberFileName(int file)
{
    return file >= 0 && file < MemberFileCount ? kFiles[file].name : "";
}

std::string CCommaFields::NextCommaField()
{
    if (m_pos >= m_line.size())
        return {};
    // Quotes have no special meaning, so a comma inside them also splits. For " a ,b" the calls
    // give "a", then "b", then empty text for good.
    size_t end = m_line.find(',', m_pos);
    if (end == std::string_view::npos)
        end = m_line.size();
    size_t first = m_pos;
    size_t last = end;
    m_pos = end + 1;
    while (first < last && IsBlank(m_line[first]))
        ++first;
    while (last > first && IsBlank(m_line[last - 1]))
        --last;
    return std::string(m_line.substr(first, last - first));
}

bool ReadMemberStream(std::istream& in, int file)
{
    if (file < 0 || file >= MemberFileCount)
        return false;
    const MemberFileInfo& info = kFiles[file];
    WalkPosition<CDrovnaPerson> persons;
    WalkPosition<COfficialPerson> officials;
    if (!PersonList.empty()) {
        persons.at = PersonList.begin();
        persons.set = true;
    }
    if (!OfficialList.empty()) {
        officials.at = OfficialList.begin();
        officials.set = true;
    }

    std::string header;
    if (!ReadLine(in, header))
        return false;
    // The comma belongs to the search, so SS as the very last heading does not count as a
    // slopestyle column.
    const bool slopestyleColumn = header.find("SS,") != std::string::npos;
    std::string line;
    // A header alone is not data: the result is true only if a second line can be read, and the
    // loop below starts with that line.
    if (!ReadLine(in, line))
        return false;
    do {
        ReadRecord(line, info, slopestyleColumn, persons, officials);
    } while (ReadLine(in, line));
    return true;
}

void ReadMemberFilesFrom(const std::string& folder)
{
    if (MemberFilesRead)
        return;
    bool dataFound = false;
    for (int i = 0; i < MemberFileCount; ++i) {
        const std::filesystem::path path = MemberFilePath(folder, kFiles[i].name);
        ShowStepProgress(10 * (i + 1), 22, "Reading National files");
        std::ifstream in(path, std::ios::binary);
        // A missing file is no error, since one file with data is enough for the reading to count.
        if (!in)
            continue;
        if (ReadMemberStream(in, i))
            dataFound = true;
    }
    ShowStepProgress(21, 22, LoadResString(277));
    if (!dataFound) {
        Prompt p;
        p.id = 278;
        p.text = LoadResString(278) + folder;
        Prompter().Ask(p);
        return;
    }
    MemberFilesRead = true;
}

void ReadMemberFiles() { ReadMemberFilesFrom(HomeFolder); }

void FreeMemberLists()
{
    // This destroys the records, so pointers from FindPersonByName and FindPersonByNo must not be
    // used afterwards. ReadMemberIds is kept.
    PersonList.clear();
    OfficialList.clear();
    LastPersonName.clear();
    LastOfficialName.clear();
}

void ResetMemberLists()
{
    FreeMemberLists();
    ReadMemberIds.clear();
    MemberFilesRead = false;
}

CDrovnaPerson* FindPersonByName(std::string_view name)
{
    for (const auto& person : PersonList)
        if (CompareFoldedText(person->Name, name) == 0)
            return person.get();
    return nullptr;
}

CDrovnaPerson* FindPersonByNo(std::string_view memberNo)
{
    for (const auto& person : PersonList)
        if (CompareFoldedText(person->MemberNo, memberNo) == 0)
            return person.get();
    return nullptr;
}

Entrant* FindEntrantByMemberNo(std::string_view name, std::string_view memberNo)
{
    // "9999999" stands for a number still to come: many entrants carry it,
    // and it must not make them one person.
    const bool byNumber = !memberNo.empty() && memberNo != "9999999";
    // Number and name are tried together on each entrant, so a name match at index 0 wins over a
    // number match at index 3.
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant* e = EntrantTable[size_t(i)].get();
        if (!e)
            continue;
        if (byNumber && e->IdNumber == memberNo)
            return e;
        if (CompareFoldedText(e->Name, name) == 0)
            return e;
    }
    return nullptr;
}

std::string DivisionName(std::string_view code)
{
    if (code.size() != 1)
        return std::string(code);
    // Letters are compared with their case: "E" gives "Eastern", but "e" gives empty text.
    for (const Division& d : kDivisions)
        if (d.code == code[0])
            return d.name;
    return {};
}

void InstallMemberOfficialDirectory()
{
    // Static, because the address handed over must stay valid after this function returns.
    static CMemberOfficials directory;
    InstallOfficialDirectory(&directory);
}
