// The member list: reading and merging the four member files, the two
// layouts, the Canadian bytes, the look-ups and the officials' directory.

#include "setup/MemberList.h"

#include "meet/SubNames.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

using ::testing::ElementsAre;

namespace {

// The two layouts differ only in the SS column. With it the FIS number is the sixteenth field,
// without it the fifteenth. R stands in both twice, as fields 11 and 14, so a column cannot be
// told by its title alone.
const char* const kHeaderS = "Type,Last,First,Div,Member,Sex,Born,Club,Status,DM,R,HP,BA,R,SS,FIS";
const char* const kHeaderN = "Type,Last,First,Div,Member,Sex,Born,Club,Status,DM,R,HP,BA,R,FIS";

// Names in list order, unsorted here, so that a comparison also checks the sorting and the places
// of namesakes.
std::vector<std::string> PersonNames()
{
    std::vector<std::string> names;
    for (const auto& p : PersonList)
        names.push_back(p->Name);
    return names;
}

// The number is joined to the name so that a number filled in by a merge, or wrongly taken from a
// second line, shows up in the comparison.
std::vector<std::string> OfficialNames()
{
    std::vector<std::string> names;
    for (const auto& o : OfficialList)
        names.push_back(o->Name + "/" + o->MemberNo);
    return names;
}

// Gives each test an empty folder of its own as HomeFolder. The process id and the test name in
// the folder's name keep test programs running side by side out of each other's files. Tests write
// their member files first and call ReadMemberFiles after, because a successful read is not
// repeated.
class MemberListTest : public MeetFixture {
protected:
    MemberListTest()
    {
        // The lists and the flag MemberFilesRead are global. Left set by an earlier test, the flag
        // would keep this test's files from being read.
        ResetMemberLists();
        m_folder = std::filesystem::temp_directory_path() /
                   ("qv-members-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_savedHome = HomeFolder;
        // The slash belongs to the value: file names are put directly behind HomeFolder, and the
        // "No names!" message shows it as it stands.
        HomeFolder = m_folder.string() + "/";
    }
    ~MemberListTest() override
    {
        HomeFolder = m_savedHome;
        ResetMemberLists();
        std::filesystem::remove_all(m_folder);
    }

    // Writes a member file of header and lines with CR LF line ends.
    void Write(const std::string& name, const std::string& header, const std::vector<std::string>& lines)
    {
        // Binary mode writes the CR LF pairs and the accent bytes exactly as given.
        std::ofstream out(m_folder / name, std::ios::binary);
        out << header << "\r\n";
        for (const auto& line : lines)
            out << line << "\r\n";
    }

    std::filesystem::path m_folder;
    std::string m_savedHome;
};

TEST_F(MemberListTest, FourFilesMergeIntoTwoSortedLists)
{
    HomeFolder = std::string(QV_TEST_DATA) + "/members/";
    ReadMemberFiles();
    ASSERT_TRUE(MemberFilesRead);

    // Literals are split after some escapes, as in "\xE9" "e", because a hex escape takes every
    // hex digit that follows; unsplit, the e would become part of the number.
    EXPECT_THAT(PersonNames(),
                ElementsAre("ABELARD,Quin", "ASHGROVE,Pim", "B\xC9RUBEAU,Ren\xE9" "e", "BRAMBLETON,Odo",
                            "BRAMBLETON,Odo", "CORRIVEAU,Lune", "DUNMORE,Kip", "ESKERFIELD,Wren",
                            "FENWARDEN,Jory", "GORSEWICK,Tamsin", "SAUVR\xD4T,\xC9mer", "ZELLMOOR,Ivo"))
        << "a line with no last name is passed over; last year's Ashgrove (a known number) adds nothing";
    EXPECT_THAT(OfficialNames(), ElementsAre("BRAMBLETON,Odo/1000002", "CORRIVEAU,Lune/1000004",
                                             "GORSEWICK,Tamsin/1000010", "SAUVR\xD4T,\xC9mer/2000002"));

    // Counts from 0 in the name order checked above. The list has no index of its own, so
    // std::next walks to the place; i must stay below the 12 persons.
    auto at = [](int i) -> const CDrovnaPerson& { return **std::next(PersonList.begin(), i); };
    // Namesakes of one file stay apart, in file order.
    EXPECT_EQ(at(3).MemberNo, "1000002");
    EXPECT_EQ(at(4).MemberNo, "1000003");
    EXPECT_EQ(at(3).Club, "Kettle Ridge Fr") << "the club is cut to 15 characters";

    struct Expect {
        int index;
        const char* memberNo;
        const char* fisNo;
        int duals, halfpipe, bigAir, slopestyle;
        bool current, us;
    };
    // Each row picks a person by place in the sorted list, so a name added to the test data moves
    // the indexes behind it. Rows 6 and 11 carry the same number 1000005: a number already read
    // does not keep a person of last year's Canadian file out.
    const Expect kExpect[] = {
        {0, "1000009", "", 0, 0, 0, 0, false, true},                 // last year only
        {1, "1000001", "6530011", 120, 340, 210, 455, true, true},   // layout S: field 15 slopestyle, 16 FIS
        {2, "2000001", "6540001", 0, 0, 0, 0, true, false},          // Canadian: no points
        {6, "1000005", "6530033", 5, 0, 7, 12, true, true},          // "5x" -> 5, "abc" -> 0, FIS to the blank
        {7, "1000007", "6530044", 0, 0, 0, 0, true, true},           // empty number and FIS filled from last year
        {11, "1000005", "", 0, 0, 0, 0, false, false},               // last year's Canadian file skips no number
    };
    for (const Expect& e : kExpect) {
        SCOPED_TRACE(at(e.index).Name);
        EXPECT_EQ(at(e.index).MemberNo, e.memberNo);
        EXPECT_EQ(at(e.index).FisNo, e.fisNo);
        EXPECT_EQ(at(e.index).PointsDuals, e.duals);
        EXPECT_EQ(at(e.index).PointsHalfpipe, e.halfpipe);
        EXPECT_EQ(at(e.index).PointsBigAir, e.bigAir);
        EXPECT_EQ(at(e.index).PointsSlopestyle, e.slopestyle);
        EXPECT_EQ(at(e.index).CurrentList, e.current);
        EXPECT_EQ(at(e.index).UsList, e.us);
        EXPECT_EQ(at(e.index).MatchedEntrant, nullptr);
    }

    // Read once per run: a later call does not read again.
    HomeFolder = m_folder.string() + "/";
    // HomeFolder now names an empty folder, where a real second read would find no data and show
    // the "No names!" prompt. Twelve persons and no prompt prove that the call returned early.
    ReadMemberFiles();
    EXPECT_EQ(PersonList.size(), 12u);
    EXPECT_TRUE(m_prompter.Shown().empty());
}

TEST_F(MemberListTest, LayoutNTakesTheFisNumberFromField15)
{
    // DM is 10, HP 20 and BA 30. Field 15 is cut at its first blank, leaving 6539999, and the
    // sixteenth field, where layout S would look for the FIS number, is passed over.
    Write("people.txt", kHeaderN,
          {"A,Quarry,Ida,E,3000001,F,2001-4,Club,,10,,20,30,,6539999  extra,ignored"});
    ReadMemberFiles();
    ASSERT_EQ(PersonList.size(), 1u);
    const CDrovnaPerson& p = *PersonList.front();
    EXPECT_EQ(p.FisNo, "6539999");
    EXPECT_EQ(p.PointsBigAir, 30);
    EXPECT_EQ(p.PointsSlopestyle, 30) << "without the slopestyle column big-air points stand in";
    EXPECT_EQ(p.Born, "2001-4");
    EXPECT_EQ(p.Sex, "F");
    EXPECT_EQ(p.Division, "E");
}

TEST_F(MemberListTest, OnlyCanadianFilesConvertTheOldAccentBytes)
{
    // The byte 0x8E stands in both files. In people.txt it must come through untouched, and only
    // the _CAN file may turn it into an accented letter.
    Write("people.txt", kHeaderN, {"A,Ha\x8E" "berg,Lio,,3000002,M,2000,,,,,,,,"});
    Write("people_CAN.txt", kHeaderN, {"A,Ha\x8E\xC8\x83" "berg,Lia,,3000003,F,2000,,,,,,,,"});
    ReadMemberFiles();
    // 0x8E, 0xC8 and 0x83 become \xE9, \xF4 and \xC9 (upper-cased in the last name).
    EXPECT_THAT(PersonNames(), ElementsAre("HA\xC9\xD4\xC9" "BERG,Lia", "HA\x8E" "BERG,Lio"));
}

TEST_F(MemberListTest, NoDataShowsTheFolderEveryTime)
{
    Write("people_LastYear.txt", kHeaderS, {});    // a header alone is no data
    const std::string expected =
        "No names! Could not find people.txt or last year's people.txt in " + HomeFolder;
    // A failed read leaves MemberFilesRead false, so the second call looks for the files again and
    // asks again. Each round scripts its own answer.
    for (int call = 0; call < 2; ++call) {
        m_prompter.Expect(278, Answer::Ok);
        ReadMemberFiles();
        EXPECT_FALSE(MemberFilesRead);
    }
    EXPECT_THAT(m_prompter.Texts(), ElementsAre(expected, expected));
    EXPECT_TRUE(PersonList.empty());

    Write("people.txt", kHeaderS, {"A,Late,Comer,E,3000004,M,2000,,,,,,,,,"});
    ReadMemberFiles();
    EXPECT_TRUE(MemberFilesRead) << "the next call tries again";
    EXPECT_EQ(PersonList.size(), 1u);
}

TEST_F(MemberListTest, FileNamesAreFoundWhateverTheirCase)
{
    // On a file system that tells case apart, opening "people.txt" directly would miss this file.
    Write("PEOPLE.TXT", kHeaderS, {"A,Upper,Case,E,3000005,M,2000,,,,,,,,,"});
    ReadMemberFiles();
    EXPECT_THAT(PersonNames(), ElementsAre("UPPER,Case"));
}

TEST_F(MemberListTest, InsertionWalkAndMerges)
{
    // A later file inserts from where its previous insertion stopped; a
    // name equal to the element just before that place is taken for a new
    // namesake, not merged (the walk does not go back).
    Write("people.txt", kHeaderS,
          {"A,Alpha,A,E,1,M,2000,,,,,,,,,", "A,Charlie,C,E,3,M,2000,,,,,,,,,",
           "A,Echo,E,E,,M,2000,,,,,,,,,", "A,Golf,G,E,7,M,2000,,,,,,,,,"});
    // Traced against Alpha, Charlie, Echo, Golf: Delta 4 goes in before Echo, and Delta 44 follows
    // it as a namesake. Bravo sorts earlier and still finds its place after Alpha. Charlie and
    // Echo meet their equals and merge, Foxtrot goes in before Golf, and Golf 77 is appended. Four
    // names and five new ones make nine.
    Write("people_LastYear.txt", kHeaderN,
          {"A,Delta,D,E,4,M,2000,,,,,,,,", "A,Delta,D,E,44,M,2000,,,,,,,,",
           "A,Bravo,B,E,2,M,2000,,,,,,,,", "A,Charlie,C,E,33,M,2000,,,,,,,,F9",
           "A,Echo,E,E,5,M,2000,,,,,,,,F5", "A,Foxtrot,F,E,6,M,2000,,,,,,,,",
           "A,Golf,G,E,77,M,2000,,,,,,,,"});
    ReadMemberFiles();
    // The tail's name again is appended as a namesake, never merged.
    EXPECT_THAT(PersonNames(), ElementsAre("ALPHA,A", "BRAVO,B", "CHARLIE,C", "DELTA,D", "DELTA,D",
                                           "ECHO,E", "FOXTROT,F", "GOLF,G", "GOLF,G"));
    // Finds the nth person of a name, counting from 0. The && lets nth count down only on a
    // matching name. A missing name throws, which fails the test, as there is no person to return
    // a reference to.
    auto find = [](const char* name, int nth = 0) -> const CDrovnaPerson& {
        for (const auto& p : PersonList)
            if (p->Name == name && nth-- == 0)
                return *p;
        throw std::runtime_error(name);
    };
    EXPECT_EQ(find("DELTA,D", 0).MemberNo, "4");
    EXPECT_EQ(find("DELTA,D", 1).MemberNo, "44");
    EXPECT_EQ(find("CHARLIE,C").MemberNo, "3") << "a merge keeps a number it has";
    EXPECT_EQ(find("CHARLIE,C").FisNo, "F9") << "and fills an empty FIS number";
    EXPECT_EQ(find("ECHO,E").MemberNo, "5") << "and fills an empty number";
    EXPECT_EQ(ReadMemberIds.count("33"), 0u) << "a merge adds no number to the ones read";
    EXPECT_EQ(ReadMemberIds.count("44"), 1u);
}

TEST_F(MemberListTest, OfficialsTakeTheLetterOAnywhereAndMergeOnlyTheirNumber)
{
    // The first line has no member number but the FIS number F1 in field 16. XO and AOC count as
    // officials because they contain a capital O; the small o of Zzz does not.
    Write("people.txt", kHeaderS,
          {"XO,Judge,Jo,E,,F,1980,,,,,,,,,F1", "O,Judge,Jo,E,7,F,1980,,,,,,,,,",
           "AOC,Zulu,Zed,E,8,M,1980,,,,,,,,,", "A,Zz,Athlete,E,9,M,2000,,,,,,,,,",
           "o,Zzz,Lower,E,10,M,2000,,,,,,,,,"});
    Write("people_LastYear.txt", kHeaderN, {"O,Alder,Al,E,11,M,1970,,,,,,,,", "O,Judge,Jo,E,12,F,1980,,,,,,,,F2"});
    ReadMemberFiles();
    EXPECT_THAT(OfficialNames(), ElementsAre("ALDER,Al/11", "JUDGE,Jo/12", "ZULU,Zed/8"))
        << "the same official twice at the tail adds nothing (no number taken from the second "
           "line); a merge later fills the empty number";
    EXPECT_EQ(std::next(OfficialList.begin())->get()->FisNo, "F1") << "a merged official keeps its FIS number";
    // Persons and officials treat a repeated name at the tail differently. Judge is there twice as
    // a person but once as an official, so Judge, Judge, Zulu, Zz, Zzz and Alder make six, and
    // last year's Judge merges.
    EXPECT_EQ(PersonList.size(), 6u) << "every official is also a person";
}

TEST_F(MemberListTest, LookUps)
{
    Write("people.txt", kHeaderS,
          {"A,Dupr\xE9,Ana,E,5000001,F,2000,,,,,,,,,", "A,Dupre,Bea,E,5000002,F,2000,,,,,,,,,"});
    ReadMemberFiles();
    // The assertion ends the test on null, before the next line reads through the pointer.
    ASSERT_NE(FindPersonByName("DUPRE,Ana"), nullptr) << "accents are folded";
    EXPECT_EQ(FindPersonByName("DUPRE,Ana")->MemberNo, "5000001");
    EXPECT_EQ(FindPersonByName("dupre,ana"), nullptr) << "case counts";
    EXPECT_EQ(FindPersonByNo("5000002")->Name, "DUPRE,Bea");
    EXPECT_EQ(FindPersonByNo("5000003"), nullptr);

    Entrant& a = AddTestEntrant("SMITH,Al", 1);
    a.IdNumber = "9999999";
    Entrant& b = AddTestEntrant("JONES,Bo", 2);
    b.IdNumber = "1234567";
    Entrant& c = AddTestEntrant("D\xC9SIR\xC9,Cy", 3);
    c.IdNumber = "9999999";
    struct Case {
        const char* name;
        const char* number;
        const Entrant* expected;
        const char* why;
    };
    // Smith and Désiré both carry 9999999. If that number could match, the third case would find
    // Smith, who was added first, and not the entrant named.
    const Case kCases[] = {
        {"NOBODY,X", "1234567", &b, "by number"},
        {"JONES,Bo", "", &b, "an empty number matches by name only"},
        {"DESIRE,Cy", "9999999", &c, "the placeholder never matches: found by name"},
        {"NOBODY,X", "9999999", nullptr, "the placeholder matches no one"},
        {"NOBODY,X", "1234567 ", nullptr, "numbers compare byte for byte"},
        {"jones,bo", "", nullptr, "names compare with case"},
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.why);
        EXPECT_EQ(FindEntrantByMemberNo(k.name, k.number), k.expected);
    }
}

TEST(MemberList, DivisionNames)
{
    // A known capital letter gives its name and another single letter an empty text. Longer texts
    // such as "USA" come back unchanged, so a name already written out passes through.
    const std::pair<const char*, const char*> kCases[] = {
        {"E", "Eastern"}, {"C", "Central"}, {"H", "Highland"}, {"P", "Pacific"},
        {"N", "Northern"}, {"S", "Southern"}, {"Q", ""}, {"e", ""},
        {"", ""}, {"USA", "USA"}, {"Eastern", "Eastern"},
    };
    for (const auto& [code, name] : kCases)
        EXPECT_EQ(DivisionName(code), name) << code;
}

TEST(MemberList, CommaFields)
{
    // Blanks, tabs and the CR of the line end are trimmed from both sides of a field, while the
    // empty field between two commas is kept.
    CCommaFields f("  a , b,,\tc\t,d  \r");
    std::vector<std::string> got;
    // The text holds five fields, so the sixth and seventh calls ask past the end and must give
    // empty texts rather than fail.
    for (int i = 0; i < 7; ++i)
        got.push_back(f.NextCommaField());
    EXPECT_THAT(got, ElementsAre("a", "b", "", "c", "d", "", ""));
}

TEST_F(MemberListTest, OfficialNamesFindTheirCertification)
{
    Write("people.txt", kHeaderS, {"O,Hollin,Vera,E,6000001,F,1970,,,,,,,,,"});
    // The installed directory is shared by the whole program, so the previous one is kept and put
    // back before the results are checked.
    IOfficialDirectory* previous = InstalledOfficialDirectory();
    InstallMemberOfficialDirectory();
    // Typed first name first and in small letters. The result takes the list's spelling, keeps the
    // bracketed title and adds the member number in braces.
    std::string text = "vera hollin [TD]";
    NormalizeOfficialName(text);    // reads the member files on first use
    InstallOfficialDirectory(previous);
    EXPECT_EQ(text, "HOLLIN,Vera [TD] {6000001}");
    EXPECT_TRUE(MemberFilesRead);
}

TEST_F(MemberListTest, FreeKeepsTheListsFromBeingReadAgain)
{
    Write("people.txt", kHeaderS, {"A,Once,Only,E,7000001,M,2000,,,,,,,,,"});
    ReadMemberFiles();
    // Empties the lists but leaves MemberFilesRead true, so the next read returns at once although
    // people.txt is still there. The fixture needs ResetMemberLists for that reason: it makes a
    // new read possible.
    FreeMemberLists();
    EXPECT_TRUE(PersonList.empty());
    ReadMemberFiles();
    EXPECT_TRUE(PersonList.empty());
    EXPECT_TRUE(MemberFilesRead);
}

} // namespace

namespace {

TEST_F(MemberListTest, TheProgramFolderShipsReadableMemberFiles)
{
    // Reads the data folder of the program itself, not the test's own, so adding or dropping a
    // line in those files can change the counts below.
    HomeFolder = std::string(QV_DATA_DIR) + "/";
    ReadMemberFiles();
    ASSERT_TRUE(MemberFilesRead);
    EXPECT_EQ(PersonList.size(), 35u) << "24 current, 4 new of last year, 5 + 2 Canadian";
    EXPECT_EQ(OfficialList.size(), 8u);
    const CDrovnaPerson* p = FindPersonByNo("4100120");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Name, "PELLRIDGE,Suvi");
    EXPECT_EQ(p->PointsSlopestyle, 310);
    EXPECT_EQ(p->FisNo, "6530877");
    EXPECT_EQ(FindPersonByNo("5200302")->Name, "B\xC9RUBEAU,Ren\xE9" "e");
}

} // namespace
