#include "document/Document.h"
#include "document/MeetFileLines.h"
#include "exchange/ImpExpModel.h"
#include "exchange/SpreadsheetImport.h"
#include "meet/SubEvents.h"
#include "meet/SubText.h"
#include "setup/AddEntrant.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace fs = std::filesystem;

namespace {

class SpreadsheetImportTest : public MeetFixture {
protected:
    SpreadsheetImportTest()
    {
        FileVersion = 12701;
        ReportLanguage = 0;
    }
    ~SpreadsheetImportTest() override { ReportLanguage = 0; }

    // An empty meet again, as read from a file of today's program.
    void StartOver()
    {
        ClearMeet();
        FileVersion = 12701;
        m_prompter.Clear();
    }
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
    m_prompter.Expect(0, Answer::Ok);       // the closing count, naming the overlong row
    EXPECT_EQ(ImportSpreadsheetText(file, '?', SpreadsheetEventCode(mo)), 3);
    ASSERT_EQ(EntrantCount, 3);
    ASSERT_EQ(m_prompter.Texts().size(), 1u);
    EXPECT_THAT(m_prompter.Texts()[0], StartsWith("3 competitors merged into Quorvia.\n\n"));
    EXPECT_THAT(m_prompter.Texts()[0], HasSubstr("Line 8 is longer than"));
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

// A folder of its own for files the import reads, removed afterwards.
class SheetFiles {
public:
    SheetFiles() : m_folder(fs::temp_directory_path() / ("qv-sheet-" + std::to_string(getpid())))
    {
        fs::create_directories(m_folder);
    }
    ~SheetFiles() { fs::remove_all(m_folder); }
    SheetFiles(const SheetFiles&) = delete;
    SheetFiles& operator=(const SheetFiles&) = delete;
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }
    std::string Folder() const { return m_folder.string(); }
private:
    fs::path m_folder;
};

class CNoDialogsHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string&) override { return {}; }
    bool RunAutoSaveDialog(AutoSaveValues&) override { return false; }
};

// Start menu, New: the meet holds no file version of its own. The event
// cells of a sheet (an Events column with the codes as the program writes
// them, or a column named after the event) were read in the oldest layout,
// so every row said "has unknown event M1" and nobody was registered.
TEST_F(SpreadsheetImportTest, NewMeetRegistersFromEventCells)
{
    struct Case {
        const char* sheet;
        const char* why;
    };
    const Case cases[] = {
        {"Last Name,First Name,Gender,Events\r\nAlpha,Ann,F,M1\r\nBeta,Bo,M,M1\r\n", "the Events column"},
        {"Last Name,First Name,Gender,Moguls\r\nAlpha,Ann,F,X\r\nBeta,Bo,M,x\r\n", "a column named after the event"},
    };
    SheetFiles files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        m_prompter.Clear();
        CNoDialogsHost host;
        CDocumentController doc(host);
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(AddEventOfKind(KindMoguls));
        files.Write("entries.csv", c.sheet);

        CImpExpModel model(1, "untitled.qvm", nullptr);
        model.SelectFormat(FormatSpreadsheet);
        model.Folder = files.Folder();
        model.MeetName = "entries";
        m_prompter.Expect(0, Answer::Ok);
        model.Start(doc);
        EXPECT_THAT(m_prompter.Texts(), ElementsAre("2 competitors merged into Quorvia.")) << "no row complained";
        ASSERT_EQ(EntrantCount, 2);
        for (int i = 0; i < EntrantCount; ++i)
            EXPECT_TRUE(EntrantTable[size_t(i)]->Registered[0]) << EntrantTable[size_t(i)]->Name;
    }
}

// The same registrations saved four ways: "CSV UTF-8" (byte-order mark,
// CR LF), UTF-8 without a mark and with LF, Windows-1252 "CSV (Comma
// delimited)" and Latin-1. A UTF-8 file read as Windows-1252 gave two odd
// characters for every accented letter; with the mark, the first header
// read as three odd characters and LAST NAME, and the import was refused.
TEST_F(SpreadsheetImportTest, FilesSavedAsSpreadsheetProgramsSaveThem)
{
    struct Case {
        const char* file;
        bool curlyApostrophe;       // a row with a curly apostrophe, which Latin-1 lacks
    };
    const Case cases[] = {
        {"registrations-utf8-bom.csv", true},
        {"registrations-utf8.csv", true},
        {"registrations-cp1252.csv", true},
        {"registrations-latin1.csv", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        StartOver();
        const int mo = AddTestEvent(KindMoguls);
        m_prompter.Expect(0, Answer::Ok);
        const std::string path = std::string(QV_TEST_DATA) + "/exchange/" + c.file;
        EXPECT_TRUE(ImportSpreadsheet(path, "Spreadsheet", '?', -1));
        std::vector<std::string> names;
        for (int i = 0; i < EntrantCount; ++i) {
            names.push_back(EntrantTable[size_t(i)]->Name);
            EXPECT_TRUE(EntrantTable[size_t(i)]->Registered[size_t(mo)]);
        }
        std::vector<std::string> expected = {"B\xC9LANGER,Zo\xE9", "M\xDCLLER,J\xF6rg", "C\xD4T\xC9,\xC9lodie"};
        if (c.curlyApostrophe)
            expected.push_back("O\x92NEIL,Siobh\xE1n");
        EXPECT_EQ(names, expected);
        ASSERT_GE(EntrantCount, 2);
        EXPECT_EQ(EntrantTable[0]->Location, "Sacr\xE9-Coeur");
        EXPECT_EQ(EntrantTable[1]->Location, "Club,Nord");
        EXPECT_THAT(m_prompter.Texts(), ElementsAre(std::to_string(expected.size()) + " competitors merged into Quorvia."));
    }
}

// No byte below 0x20 (nor DEL) reaches a name, club or number, whatever the
// line ends: CR LF, LF, or CR alone (older Mac spreadsheets).
TEST_F(SpreadsheetImportTest, ControlCharactersAndLineEnds)
{
    const std::string row = "Smith\t,Ann\x01,Big\x1B" "Air,12\x7F" "34";
    struct Case {
        std::string sheet;
        const char* why;
    };
    const Case cases[] = {
        {"Last,First,Club,ID\r\n" + row + "\r\nJones,Bo,Peak,5\r\n", "CR LF"},
        {"Last,First,Club,ID\n" + row + "\nJones,Bo,Peak,5\n", "LF"},
        {"Last,First,Club,ID\r" + row + "\rJones,Bo,Peak,5\r", "CR alone"},
        {"\xEF\xBB\xBFLast,First,Club,ID\r\n" + row + "\r\nJones,Bo,Peak,5", "byte-order mark, no end after the last row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        StartOver();
        const int mo = AddTestEvent(KindMoguls);
        m_prompter.Expect(0, Answer::Ok);
        EXPECT_EQ(ImportSpreadsheetText(c.sheet, 'F', SpreadsheetEventCode(mo)), 2);
        ASSERT_EQ(EntrantCount, 2);
        for (int i = 0; i < EntrantCount; ++i) {
            const Entrant& e = *EntrantTable[size_t(i)];
            for (const std::string* text : {&e.Name, &e.Location, &e.IdNumber})
                EXPECT_FALSE(HasControlChars(*text)) << *text;
        }
        EXPECT_THAT(EntrantTable[0]->Name, StartsWith("SMITH"));
        EXPECT_EQ(EntrantTable[1]->Name, "JONES,Bo");
    }
}

// A sheet of 5 000 people: the meet holds 500. The cap's message came once
// for every row left (4 500 boxes), and the rows went on being read.
TEST_F(SpreadsheetImportTest, EntrantLimitEndsTheImport)
{
    const int mo = AddTestEvent(KindMoguls);
    std::string sheet = "Last,First,Gender\r\n";
    for (int i = 1; i <= 5000; ++i)
        sheet += "Skier" + std::to_string(i) + ",Ann,F\r\n";
    m_prompter.AnswerOthers(Answer::Ok);
    EXPECT_EQ(ImportSpreadsheetText(sheet, 'F', SpreadsheetEventCode(mo)), kMaxEntrants);
    EXPECT_EQ(EntrantCount, kMaxEntrants);
    ASSERT_EQ(m_prompter.Texts().size(), 1u) << "one message, at the end";
    const std::string text = m_prompter.Texts()[0];
    EXPECT_THAT(text, StartsWith("500 competitors merged into Quorvia."));
    EXPECT_THAT(text, HasSubstr(kEntrantLimitText));
    EXPECT_THAT(text, HasSubstr("from row 502 on")) << "row 1 is the header, row 502 the 501st person";
}

// Messages about single rows come in one summary at the end: each once,
// with how many rows had it and the first few names. 20 000 copies of one
// row gave 19 999 boxes "same as ... Not loaded".
TEST_F(SpreadsheetImportTest, RepeatedRowMessagesAreGathered)
{
    const int mo = AddTestEvent(KindMoguls);
    std::string sheet = "Last,First,Gender\n";
    for (int i = 0; i < 20000; ++i)
        sheet += "Smith,Ann,F\n";
    m_prompter.AnswerOthers(Answer::Ok);
    EXPECT_EQ(ImportSpreadsheetText(sheet, 'F', SpreadsheetEventCode(mo)), 1);
    EXPECT_EQ(EntrantCount, 1);
    ASSERT_EQ(m_prompter.Texts().size(), 1u);
    EXPECT_THAT(m_prompter.Texts()[0], StartsWith("1 competitors merged into Quorvia."));
    EXPECT_THAT(m_prompter.Texts()[0], HasSubstr("Not loaded"));
    EXPECT_THAT(m_prompter.Texts()[0], EndsWith("19999 rows in all: Smith,Ann"));

    // Several kinds: each once, with its count and its first names.
    StartOver();
    AddTestEvent(KindMoguls);
    const std::string mixed =
        "Last,First,Gender,Bib\n"
        "Able,Ann,F,12x\n"          // an illegal bib: read without it
        "Baker,Bo,F,1\n"
        "Cole,Cy,F,1\n"             // bib 1 taken: the next free one
        "Dunn,Di,F,1\n"
        "Eder,Ed,F,1\n"
        "Baker,Bo,F,7\n"            // the same name: not loaded
        "Ford,Fay,F,1\n"
        "Gray,Gus,F,1\n"
        "Hale,Hu,F,1\n"
        "Ives,Ida,F,1\n";
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_EQ(ImportSpreadsheetText(mixed, 'F', SpreadsheetEventCode(mo)), 9);
    EXPECT_EQ(EntrantCount, 9);
    ASSERT_EQ(m_prompter.Texts().size(), 1u);
    const std::string text = m_prompter.Texts()[0];
    EXPECT_THAT(text, StartsWith("9 competitors merged into Quorvia."));
    EXPECT_THAT(text, HasSubstr("Illegal bib for: ABLE,Ann"));
    EXPECT_THAT(text, HasSubstr("Bib number 1 used for both 'BAKER,Bo' and 'COLE,Cy'"));
    EXPECT_THAT(text, HasSubstr("7 rows in all: Cole,Cy; Dunn,Di; Eder,Ed; Ford,Fay; Gray,Gus; ..."));
    EXPECT_THAT(text, HasSubstr("'BAKER,Bo (/)' same as"));
}

// A row whose quotes do not pair up, or a quoted cell holding a line break,
// made junk entrants (the rest of the row as one name, or a name such as
// "PHA",Ann"). Such a row is not read and the summary gives its row; the
// rows around it are read.
TEST_F(SpreadsheetImportTest, BrokenRowsAreRefusedByRow)
{
    const int mo = AddTestEvent(KindMoguls);
    const std::string sheet =
        "Last,First,Gender,Email\r\n"                       // row 1
        "Able,Ann,F,\r\n"                                   // 2
        "\"Baker,Bo,F,\r\n"                                 // 3 a quote never closed
        "Cole,Cy,F,\"two\r\nlines\"\r\n"                    // 4-5 a cell with a line break
        "Dunn\",Di,F,\r\n"                                  // 6 a quote inside a bare cell
        "\"Eder\"x,Ed,F,\r\n"                               // 7 text after the closing quote
        "\"Ford\",\"Fay\",F,\"said \"\"hi\"\"\"\r\n"        // 8 doubled quotes: fine
        "Gray,Gus,F,\"open\r\n"                             // 9 never closed, rows after it
        "\"Hale\",Hu,F,\r\n";                               // 10
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_EQ(ImportSpreadsheetText(sheet, 'F', SpreadsheetEventCode(mo)), 3);
    std::vector<std::string> names;
    for (int i = 0; i < EntrantCount; ++i)
        names.push_back(EntrantTable[size_t(i)]->Name);
    EXPECT_THAT(names, ElementsAre("ABLE,Ann", "FORD,Fay", "HALE,Hu"));
    ASSERT_EQ(m_prompter.Texts().size(), 1u);
    const std::string text = m_prompter.Texts()[0];
    EXPECT_THAT(text, HasSubstr("Row 3 was not read: its quotes do not pair up."));
    EXPECT_THAT(text, HasSubstr("4 rows in all: 3; 6; 7; 9"));
    EXPECT_THAT(text, HasSubstr("Rows 4 to 5 were not read: a cell holds a line break."));
}

} // namespace
