#include "document/MeetFileLines.h"
#include "exchange/SpreadsheetImport.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class SpreadsheetImportTest : public MeetFixture {
protected:
    SpreadsheetImportTest()
    {
        FileVersion = 12701;
        ReportLanguage = 0;
    }
    ~SpreadsheetImportTest() override { ReportLanguage = 0; }
};

TEST_F(SpreadsheetImportTest, HeaderRowsMapColumns)
{
    AddTestEvent(KindAerials);                  // code A, title Aerials
    MeetEvents[0].EventIdF = "V1234";
    struct Case {
        const char* header;
        std::vector<std::pair<int, int>> kinds;     // kind -> column
        std::vector<std::string> eventCodes;
        const char* why;
    };
    const Case cases[] = {
        {"Last Name,First Name,Gender,YOB,Club,Events",
         {{SheetLastName, 0}, {SheetFirstName, 1}, {SheetGroup, 2}, {SheetBirthYear, 3}, {SheetClub, 4}, {SheetEvents, 5}},
         {},
         "English"},
        {"Nom de famille,Pr\xE9nom,Sexe,Ann\xE9" "e de naissance,Montagne,Dossard",
         {{SheetLastName, 0}, {SheetFirstName, 1}, {SheetGroup, 2}, {SheetBirthYear, 3}, {SheetClub, 4}, {SheetBib, 5}},
         {},
         "French"},
        {"Name,FIS,ID,N\xE9", {{SheetLastName, 0}, {SheetFisId, 1}, {SheetMemberId, 2}, {SheetBirthYear, 3}}, {}, "short forms"},
        {"LAST,V1234,Aerials,,Email", {{SheetLastName, 0}}, {"A", "A"}, "event columns; nothing after an empty header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SpreadsheetColumns cols;
        EXPECT_TRUE(MapSpreadsheetHeader(c.header, cols));
        for (const auto& [kind, column] : c.kinds)
            EXPECT_EQ(cols.ColumnMap[size_t(kind)], column) << kind;
        std::vector<std::string> codes;
        for (int k = 0; k < cols.EventColumns; ++k)
            codes.push_back(cols.EventColumnCodes[size_t(k)]);
        EXPECT_EQ(codes, c.eventCodes);
    }
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

TEST_F(SpreadsheetImportTest, UnknownHeadersAndMissingLastName)
{
    SpreadsheetColumns cols;
    m_prompter.Expect(0, Answer::Yes);
    EXPECT_TRUE(MapSpreadsheetHeader("Last,Shoe size", cols));
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Unknown column header 'SHOE SIZE'. Proceed?"));

    // Every header is asked about before the import stops.
    m_prompter.Clear();
    m_prompter.Expect(0, Answer::No);
    m_prompter.Expect(0, Answer::Yes);
    EXPECT_FALSE(MapSpreadsheetHeader("Last,Foo,Bar", cols));
    EXPECT_EQ(m_prompter.Prompts().size(), 2u);

    m_prompter.Clear();
    ReportLanguage = 1;
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_FALSE(MapSpreadsheetHeader("First,Club", cols));
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Aucun en-t\xEAte de colonne avec le nom de: Nom de Famille"));
}

TEST_F(SpreadsheetImportTest, RowTokens)
{
    const int mo = AddTestEvent(KindMoguls);    // user code M
    const std::string code = SpreadsheetEventCode(mo);
    EXPECT_EQ(code, "M1") << "a one-letter code is padded like the event columns";
    struct Case {
        const char* header;
        const char* row;
        const char* name;
        const char* location;
        const char* group;
        const char* numbers;
        const char* events;
        const char* why;
    };
    const Case cases[] = {
        {"Last Name,First Name,Gender,YOB,Club,Events", "Smith,Anna,F,2009,Alpine,A1",
         "Smith,Anna", "Alpine~", "F/2009", "/", "M1A1", "the plain row"},
        {"Last,First,Sex,Born,Club,Nation,ID,FIS", "Doe,Jon,m,12/05/2009,Peak,0,1234567,0",
         "Doe,Jon", "Peak", "M/2009", "1234567", "M1", "nation and FIS of 0 mean none; year after the last /"},
        {"Last,First,Sex,Born,Club,Nation,ID,FIS", "Roe,Al,X,2009-05-12,Peak,CAN,1234567,",
         "Roe,Al", "Peak~CAN", "?/2009-05-12", "1234567/", "M1", "an empty FIS cell keeps the /"},
        {"Last,First,Moguls", "Lee,Kim,x", "Lee,Kim", "~", "?/", "/", "M1", "an event column"},
        {"Last,First,Club", "\"Ng\",\"Ann, B\",\"Club, East\"", "Ng,Ann, B", "Club, East~", "?/", "/",
         "M1", "quoted fields keep their commas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SpreadsheetColumns cols;
        m_prompter.AnswerOthers(Answer::Yes);
        ASSERT_TRUE(MapSpreadsheetHeader(c.header, cols));
        EntrantLineFields t;
        ASSERT_TRUE(SpreadsheetRowTokens(c.row, '?', code, cols, t));
        EXPECT_EQ(t.Name, c.name);
        EXPECT_EQ(t.Location, c.location);
        EXPECT_EQ(t.Group, c.group);
        EXPECT_EQ(t.Numbers, c.numbers);
        EXPECT_EQ(t.Events, c.events);
    }
    SpreadsheetColumns cols;
    ASSERT_TRUE(MapSpreadsheetHeader("Last Name,First", cols));
    EntrantLineFields t;
    EXPECT_FALSE(SpreadsheetRowTokens("LAST-NAME,First", '?', code, cols, t)) << "a repeated header row";
    EXPECT_FALSE(SpreadsheetRowTokens(",", '?', code, cols, t)) << "no name";
    // Found by fuzzing: a row of blanks made an entrant without a name.
    EXPECT_FALSE(SpreadsheetRowTokens("    ,", '?', code, cols, t)) << "a name of blanks";
    EXPECT_FALSE(SpreadsheetRowTokens(" \t, ", '?', code, cols, t)) << "blanks and a tab, first name a blank";
    EXPECT_FALSE(SpreadsheetRowTokens("_______,_", '?', code, cols, t)) << "underscores, read as blanks";
    EXPECT_TRUE(SpreadsheetRowTokens("O_Neil,Ann", '?', code, cols, t)) << "an underscore inside a name";
}

// A registration file as the federation sends it: semicolon-free comma
// layout with quoted cells, accented names, a wide row, a gap and a
// repeated header.
TEST_F(SpreadsheetImportTest, WholeFile)
{
    const int mo = AddTestEvent(KindMoguls);
    const int ae = AddTestEvent(KindAerials);
    (void)ae;
    const std::string wide(300, 'x');
    const std::string overlong(kSheetLineLimit + 10, 'y');
    const std::string file =
        "Registration export\r\n"
        "Last Name,First Name,Gender,YOB,Club,Aerials,Email\r\n"
        "Smith,Anna,F,2009,Alpine,X,anna@example.org\r\n"
        "\"M\xFCller\",\"J\xF6rg\",M,2008,\"Club, North\",,\"" + wide + "\"\r\n"
        "\r\n"
        "Last Name,First Name,Gender,YOB,Club,Aerials,Email\r\n"
        "Dupr\xE9,Ren\xE9" "e,F,2010,Sud,X,\r\n"
        "Long,Row,F,2010,Sud,X," + overlong + "\r\n";
    m_prompter.Expect(0, Answer::Ok);       // the overlong row
    m_prompter.Expect(0, Answer::Ok);       // the closing count
    EXPECT_EQ(ImportSpreadsheetText(file, '?', SpreadsheetEventCode(mo)), 3);
    ASSERT_EQ(EntrantCount, 3);
    EXPECT_THAT(m_prompter.Texts()[0], HasSubstr("Line 8 is longer than"));
    EXPECT_EQ(m_prompter.Texts()[1], "3 competitors merged into Quorvia.");
    EXPECT_EQ(EntrantTable[0]->Name, "SMITH,Anna");
    EXPECT_TRUE(EntrantTable[0]->Registered[1]) << "the Aerials column";
    EXPECT_FALSE(EntrantTable[0]->Registered[0]);
    EXPECT_EQ(EntrantTable[1]->Name, "M\xDCLLER,J\xF6rg");
    EXPECT_EQ(EntrantTable[1]->Location, "Club,North") << "the quoted comma kept; the reader's capitals drop the blank";
    EXPECT_FALSE(EntrantTable[1]->Registered[1]) << "an empty event cell";
    EXPECT_EQ(EntrantTable[2]->Name, "DUPR\xC9,Ren\xE9" "e") << "the row after the empty line is read";
    EXPECT_EQ(EntrantTable[2]->BirthYear, 2010);
}

TEST_F(SpreadsheetImportTest, DefaultEventAndSex)
{
    const int mo = AddTestEvent(KindMoguls);
    const std::string file = "Last,First\nAlpha,Ann\nBeta,Bo\n";
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_EQ(ImportSpreadsheetText(file, 'M', SpreadsheetEventCode(mo)), 2);
    ASSERT_EQ(EntrantCount, 2);
    EXPECT_TRUE(EntrantTable[0]->Registered[size_t(mo)]);
    EXPECT_EQ(EntrantTable[1]->Sex, 'M');

    // No events column and no default: the question; Cancel reads nothing.
    ClearMeet();
    AddTestEvent(KindMoguls);
    m_prompter.Clear();
    m_prompter.Expect(0, Answer::Cancel);
    EXPECT_EQ(ImportSpreadsheetText(file, '?', ""), -1);
    EXPECT_EQ(EntrantCount, 0);
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("There are no events defined. Proceed?"));

    // No header: an empty line before it, or no line of two fields.
    for (const char* text : {"\nLast,First\nA,B\n", "Title only\nstill one\n"}) {
        m_prompter.Clear();
        m_prompter.Expect(0, Answer::Ok);
        EXPECT_EQ(ImportSpreadsheetText(text, 'F', "M1"), -1);
        EXPECT_THAT(m_prompter.Texts(), ElementsAre("No header in file."));
    }
}

} // namespace
