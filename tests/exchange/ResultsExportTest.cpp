// Results written to files: the print dialog's report as text, CSV and a web
// page, each read back by a real reader, and how an export treats a file
// that is already there.

#include "support/ZipTestSupport.h"
#include "support/CommandOutput.h"

#include "exchange/ResultsExport.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "reports/PrintDialogModel.h"
#include "reports/PrintJob.h"
#include "reports/ReportLines.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/Recalc.h"
#include "support/MeetFixture.h"
#include "support/ScriptedPrompter.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <sstream>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// The report a print job would make, and the file dialog, scripted.
struct ReportHost : IResultsExportHost {
    // Lines that PrepareReport puts into the shared report buffer, standing in for a real print
    // job.
    std::vector<std::string> report;
    int bodyEnd = -1;       // where the table ends; -1: the last line
    // False plays a print dialog that was cancelled: PrepareReport fails and leaves the buffer
    // alone.
    bool reportOk = true;
    // Counts calls to PrepareReport, failed ones included, so a test can prove that an export
    // stopped before asking for a report.
    int reports = 0;
    // The path the file dialog returns; empty stands for a cancelled dialog.
    std::string chosen;
    // The filter of each file dialog opened, in order, which also shows how often the dialog came
    // up.
    std::vector<std::string> filters;
    bool PickEvents(FisPickChoice&) override { return false; }
    bool OpenEventDatePage() override { return false; }
    bool OpenMeetTitlePage() override { return false; }
    std::string SaveMeet() override { return ""; }
    bool PrepareReport() override
    {
        ++reports;
        if (!reportOk)
            return false;
        // FillReport sets ReportBodyEnd to the line count, so a test's own bodyEnd can only be
        // applied after it.
        FillReport(report);
        if (bodyEnd >= 0)
            ReportBodyEnd = bodyEnd;
        return true;
    }
    std::string ChooseExportFile(const std::string& filter, const std::string&) override
    {
        filters.push_back(filter);
        return chosen;
    }
    // Static, so that tests calling ReportLinesToCsv or WriteResultsHtml directly can fill the
    // buffer without a host or a file.
    static void FillReport(const std::vector<std::string>& lines)
    {
        ClearReportLines();
        for (const std::string& line : lines)
            AddReportLine(line);
        ReportBodyEnd = ReportLineCount;
    }
};

std::vector<std::string> FileLines(const std::string& path)
{
    // Binary mode keeps a carriage return at the end of a line; Registration strips it where the
    // golden files have one.
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string FileText(const std::string& path)
{
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

// What a real program prints reading the file.
std::vector<std::string> Split(const std::string& text, char by = '\n')
{
    // getline yields no piece after a final separator: "a\n" gives one piece, not two. That suits
    // program output, but ReadCsv has to put back an empty last cell.
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, by);)
        out.push_back(piece);
    return out;
}

// Runs each test in a temporary folder with an empty meet and English reports. Meet, report lines
// and language are globals, so TearDown resets them too, or they would leak into the next test.
class ResultsExportTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        ClearMeet();
        ReportLanguage = 0;
    }
    void TearDown() override
    {
        ClearMeet();
        ClearReportLines();
        ReportLanguage = 0;
        TempFolderTest::TearDown();
    }
    // Appends events at EventCount and sets nothing but their titles, which the CSV uses as column
    // headings.
    static void Events(std::initializer_list<const char*> titles)
    {
        for (const char* title : titles)
            MeetEvents[size_t(EventCount++)].Title = title;
    }
    // The registration list of the report tests' golden files.
    static std::vector<std::string> Registration(const char* language)
    {
        std::vector<std::string> lines =
            FileLines(std::string(QV_TEST_DATA) + "/reports/registration-all-" + language + ".txt");
        for (std::string& line : lines)
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
        return lines;
    }
    CScriptedPrompter m_prompter;
    // Declared after m_prompter because it refers to it; members are destroyed in reverse order,
    // so the prompter outlives its use.
    CScopedPrompter m_use{m_prompter};
    ReportHost m_host;
};

TEST_F(ResultsExportTest, CsvOfARegistrationListReadsBackColumnByColumn)
{
    m_prompter.AnswerOthers(Answer::Ok);     // the second language writes over the first
    for (const char* language : {"en", "fr"}) {
        SCOPED_TRACE(language);
        ClearMeet();
        ReportLanguage = std::string(language) == "fr";
        Events({"Aerials", "Moguls", "Duals", "Acro", "Halfpipe", "Big Air", "Slope", "Training"});
        m_host.report = Registration(language);
        // The table ends before the counts per event.
        int end = 0;
        // Looks for the counts heading by its leading text. If it is missing, end stops at the
        // line count and the whole report is taken as the table.
        while (end < int(m_host.report.size()) && m_host.report[size_t(end)].rfind("         A   M", 0) != 0)
            ++end;
        // Cuts the report at the counts and puts one line back behind the table. With bodyEnd at
        // that line, it must not turn up as a CSV row.
        m_host.report.resize(size_t(end));
        m_host.report.push_back("         A   M   D   S   H   B   O   T");
        m_host.bodyEnd = end;
        ASSERT_TRUE(ExportResults(PathOf("SF"), "CSV", "Report", m_host));
        // Python decodes the file as Windows-1252 and prints UTF-8, which is why the expected
        // accents below are two bytes long. The bars only make the cells easy to compare.
        const std::string rows = CommandOutput("python3 -c 'import csv,sys\n"
                                     "for r in csv.reader(open(sys.argv[1], encoding=\"cp1252\", newline=\"\")):"
                                     " print(\"|\".join(r))' " + PathOf("SF.CSV"));
        const std::vector<std::string> table = Split(rows);
        // Six rows also means that the separator line under the heading has been dropped.
        ASSERT_EQ(table.size(), 6u) << rows << "the heading and five entrants, nothing after the table";
        const std::string names = ReportLanguage ? "Nom|Pr\xC3\xA9nom" : "Last|First";
        // The one-letter event columns of the report get the full event titles as their headings,
        // one column for each of the eight events.
        EXPECT_EQ(table[0], (ReportLanguage ? "D\xC3\xA9prt|Dos#|" : "Start|Bib#|") + names +
                                "|ID#|Gp|" + (ReportLanguage ? "Lieu" : "From") +
                                "|Aerials|Moguls|Duals|Acro|Halfpipe|Big Air|Slope|Training|" +
                                (ReportLanguage ? "Pay\xC3\xA9|Devez" : "Paid|Owe"));
        // The empty cells at both ends count: no start number in the first column and nothing owed
        // in the last, yet both columns are there.
        EXPECT_EQ(table[1], "|1|Alpine|Ann|D1001|F  (09)|Aspen|A|M|D|S|H|B|O|T|0|");
        EXPECT_EQ(table[5], "|5|Edge|Eve|D1005|F  (07)|Boulder|A|M|D|S|H|B|O|T|0|");
    }
}

TEST_F(ResultsExportTest, CsvCellsAndGuards)
{
    // Neighbouring stops bound a cell, so three stops make two cells. With 0, 4, 9 the text " 1
    // Ann  " is cut into " 1  " and "Ann  ", and the blanks around each are trimmed.
    EXPECT_EQ(ColumnsToCsv("", {0, 4}), "");
    EXPECT_EQ(ColumnsToCsv(" 1  Ann  ", {0, 4, 9}), "1,Ann");
    EXPECT_EQ(ColumnsToCsv(" 1", {0, 4, 9}), "1,") << "a short line still has every column";
    // Cells are characters 0 to 3, then 3 to 2, then 2 to 6. The backward one is empty, and the c
    // is used twice because the third cell starts at 2 again.
    EXPECT_EQ(ColumnsToCsv("abcdef", {0, 3, 2, 6}), "abc,,cdef") << "a stop behind its start: an empty cell";
    // One cell as RFC 4180 writes it, and no cell a spreadsheet would run.
    struct Case { const char* cell; const char* csv; };
    // A cell starting with =, +, - or @ gets an apostrophe unless it is a number, so -1.00 and +12
    // stay as they are but a lone minus does not. The apostrophe comes before the quoting: =1,2
    // ends up with it inside the quotes. A sign further in, as in a=b, does no harm.
    const Case cases[] = {
        {"Stoneham, Qc", "\"Stoneham, Qc\""},
        {"Roy \"Kid\"", "\"Roy \"\"Kid\"\"\""},
        {"=SUM(A1)", "'=SUM(A1)"},
        {"+Plus", "'+Plus"},
        {"@Home", "'@Home"},
        {"--", "'--"},
        {"=1,2", "\"'=1,2\""},
        {"-1.00", "-1.00"},
        {"+12", "+12"},
        {"-.5", "-.5"},
        {"-", "'-"},
        {"a=b", "a=b"},
    };
    // Stops 0 and 40 make one cell wider than any text in the table, so only escaping is tested
    // here, not cutting.
    for (const Case& c : cases)
        EXPECT_EQ(ColumnsToCsv(c.cell, {0, 40}), c.csv) << c.cell;
    // A separator longer than its heading: the table ends where the heading
    // does, every row with the heading's cells.
    Events({"Aerials"});
    // The separator has four runs of = signs, but the heading ends with the second. Both rows
    // still get four cells, and the y under the last run is left out.
    ReportHost::FillReport({"Pl Name", "== ====  ===  ===", "1  Ann   x    y"});
    ReportLinesToCsv();
    EXPECT_THAT(std::vector<std::string>(ReportLines.begin(), ReportLines.begin() + ReportLineCount),
                ElementsAre("Pl,Name,,", "1,Ann,x,"));
    // No separator, or the separator on the first line: no heading to read.
    for (const std::vector<std::string>& report :
         {std::vector<std::string>{"Title", "no table"}, std::vector<std::string>{"=== ===", "1   2"}}) {
        ReportHost::FillReport(report);
        ReportLinesToCsv();
        EXPECT_EQ(ReportLineCount, int(report.size()));
        EXPECT_EQ(ReportLines[0], report[0]);
    }
}

// The CSV as a spreadsheet program reads it: python3's csv module, one list
// of cells per row.
std::vector<std::vector<std::string>> ReadCsv(const std::string& path)
{
    // The unit separator, 0x1f, stands between the cells because names and clubs here hold commas
    // and quotes.
    const std::string rows = CommandOutput("python3 -c 'import csv,sys\n"
                                    "for r in csv.reader(open(sys.argv[1], encoding=\"cp1252\", newline=\"\")):"
                                    " print(\"\\x1f\".join(r))' " + path);
    std::vector<std::vector<std::string>> table;
    for (const std::string& row : Split(rows)) {
        std::vector<std::string> cells = Split(row, '\x1f');
        // Split loses an empty last cell, so it is added back. Without this, a row ending in an
        // empty column would look one cell short and the width checks would fail.
        if (!row.empty() && row.back() == '\x1f')
            cells.push_back("");
        table.push_back(cells);
    }
    return table;
}

// Real reports of a small meet, made by the print job as the export makes
// them: names longer than their column, clubs holding a comma, and names
// from an import that a spreadsheet would take for formulas.
class ResultsCsvTest : public MeetFixture {
protected:
    // Serves as export host and as print dialog in one: ExportResults calls PrepareReport, which
    // runs the real print job with this object as its dialogs, and the job calls back
    // RunPrintDialog. The fields are the choices a user would make there.
    struct PrintJobHost : IResultsExportHost, IPrintJobDialogs {
        int format = 0, order = 0, event = 0, run = 0;
        bool option2 = false;
        bool PickEvents(FisPickChoice&) override { return false; }
        bool OpenEventDatePage() override { return false; }
        bool OpenMeetTitlePage() override { return false; }
        std::string SaveMeet() override { return ""; }
        bool PrepareReport() override
        {
            PrintSettings settings;
            return PreparePrintJob(settings, false, true, *this);
        }
        bool RunPrintDialog(CPrintDialogModel& m) override
        {
            // The choices go in before UpdateForFormat, which works on the model as filled so far.
            m.Event = event;
            m.Format = format;
            m.Order = order;
            // 2 takes in women and men alike: the tables read back hold all five entrants.
            m.Sex = 2;
            m.Run = run;
            m.Title = "Official";
            m.Language = 0;
            m.UpdateForFormat(false);
            // Set after UpdateForFormat, so that the test's choice is the one Confirm sees.
            m.Option2 = option2;
            m.Confirm();
            return true;
        }
        bool RunCombinedDialog(CCombinedModel&) override { return false; }
        bool OpenEventInfoPage() override { return false; }
    };

    ResultsCsvTest()
    {
        // The process id in the name keeps test programs running at the same time out of each
        // other's folder.
        m_folder = std::filesystem::temp_directory_path() / ("qv_csv_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        m_prompter.AnswerOthers(Answer::Ok);
        // Switched off for the real print job here; the destructor turns it on again for the tests
        // that follow.
        SimplePrinting = false;
        ReportLanguage = 0;
        // The literal is split because a hex escape takes in all hex digits that follow: \xE9
        // directly before b or c would be read as one longer number.
        MeetTitle = "Coupe Qu\xE9" "b\xE9" "coise";
        MeetLocation = "Stoneham";
        RulesLetter = 'A';
        const int ev = AddTestEvent(KindAerials, 3);
        MeetEvents[size_t(ev)].DateMonth = 2;
        MeetEvents[size_t(ev)].DateDay = 14;
        MeetEvents[size_t(ev)].DateYear = 26;
        struct Who { const char* name; char sex; const char* club; double mark; int cost; int paid; };
        // Each row carries one difficulty: a name longer than its column, a club with a comma,
        // quotes in a name, a start that looks like a formula, or a name with no comma and so no
        // first name. Cost and paid cover settled, partly paid, unpaid and free entries.
        const Who who[] = {
            {"Bouchard-Lefebvre, Marie-\xC8ve", 'F', "Stoneham, Qc", 6.0, 50, 50},
            {"=SUM(A1), Zo\xE9", 'F', "@Home", 5.5, 60, 20},
            {"-Tremblay, Luc", 'M', "Stoneham, Qc", 5.0, 40, 0},
            {"Roy \"Kid\", Ann", 'F', "Mont-Ste-Anne, Qc", 4.5, 0, 0},
            {"+Gagnon", 'M', "Qu\xE9" "bec", 4.0, 30, 30},
        };
        // All entrants do the same jump, so their scores differ by the judges' marks alone.
        const int code = InternJumpCode("bF");
        int bib = 0;
        for (const Who& w : who) {
            Entrant& e = AddTestEntrant(w.name, ++bib, w.sex);
            e.Location = w.club;
            e.IdNumber = "D" + std::to_string(1000 + bib);
            e.Cost = w.cost;
            e.Paid = w.paid;
            RegisterTestEntrant(e, ev);
            RunScore& rs = *e.ScoreAt(ev, 0);
            // The bib serves as start order too, and the id number is built from it: bib 1 gives
            // D1001.
            rs.Order = bib;
            rs.JudgeValues[0] = w.mark;
            rs.JudgeValues[1] = w.mark;
            rs.JudgeValues[2] = 2.0;
            rs.TimeOrJump = code;
            // Runs count from 0, so 0 says that the first run, filled in above, is the highest one
            // with a score.
            e.HighestRunInEvent[size_t(ev)] = 0;
        }
        MeetEvents[size_t(ev)].HighestRun = 0;
        // Has to come last: the scores are worked out from the marks and run counts set above.
        RecalcAllEvents();
    }
    ~ResultsCsvTest() override
    {
        SimplePrinting = true;
        ClearReportLines();
        std::filesystem::remove_all(m_folder);
    }
    // The report exported as CSV and read back.
    std::vector<std::vector<std::string>> Export(PrintJobHost& host)
    {
        const std::string path = (m_folder / "SF").string();
        // Removes the file of an earlier export first. There is then nothing to ask about
        // overwriting, and a failed export can't pass by reading old rows.
        std::filesystem::remove(path + ".CSV");
        EXPECT_TRUE(ExportResults(path, "CSV", "Report", host));
        return ReadCsv(path + ".CSV");
    }
    static size_t Column(const std::vector<std::string>& heading, const std::string& name)
    {
        // ASSERT can't be used in a function that returns a value, so a missing heading is
        // recorded as a failure and the index just past the last column is returned.
        const auto at = std::find(heading.begin(), heading.end(), name);
        EXPECT_NE(at, heading.end()) << name << " in " << ::testing::PrintToString(heading);
        return size_t(at - heading.begin());
    }
    // The row whose cell under the heading "Last" is last.
    static std::vector<std::string> RowOf(const std::vector<std::vector<std::string>>& table, const std::string& last)
    {
        const size_t c = Column(table[0], "Last");
        // Rows too short to have the column are passed over rather than read past their end.
        for (const auto& row : table)
            if (row.size() > c && row[c] == last)
                return row;
        ADD_FAILURE() << "no row of " << last;
        // A blank row as wide as the heading lets the caller go on indexing by column after the
        // failure has been recorded.
        return std::vector<std::string>(table[0].size());
    }

    std::filesystem::path m_folder;
    // The clock stands still on the event's own day, so nothing in a report depends on when the
    // tests run.
    CFixedClock m_clock{2026, 2, 14, 13, 5};
    CScopedClock m_useClock{m_clock};
};

// A comma in a name or a club, a name cut before its comma: every row keeps
// the heading's columns, each value under its own heading. Cells a
// spreadsheet would run as formulas are text; numbers stay numbers.
TEST_F(ResultsCsvTest, RunListAndResultsReadBackUnderTheirHeadings)
{
    struct Case {
        int format;
        const char* club;       // the heading of the club column
        const char* score;      // the heading of the score column
        const char* home;       // "@Home" in the club column
        const char* scores[2];  // Marie's and Luc's
    };
    // The Rep column holds three characters: the report cuts @Home to @Ho, and the CSV then adds
    // the apostrophe. The scores are the sum of the three judge values times 2.3, so Marie has 14
    // x 2.3 = 32.2 and Luc 12 x 2.3 = 27.6.
    for (const Case& c : {Case{FormatRunResults, "Rep", "Run", "'@Ho", {"32.20", "27.60"}},
                          Case{FormatSummary, "Representing", "Score", "'@Home", {"32.2", "27.6"}}}) {
        SCOPED_TRACE(c.club);
        PrintJobHost host;
        host.format = c.format;
        host.order = OrderScores;
        const auto table = Export(host);
        ASSERT_EQ(table.size(), 6u) << "the heading and five entrants";
        for (const auto& row : table)
            EXPECT_EQ(row.size(), table[0].size()) << ::testing::PrintToString(row);
        const size_t club = Column(table[0], c.club);
        const size_t score = Column(table[0], c.score);
        const size_t first = Column(table[0], "First");

        const auto marie = RowOf(table, "Bouchard-Lefebvre");
        EXPECT_EQ(marie[score], c.scores[0]);
        // The rows are looked up as they stand in the file, with the apostrophe in front of names
        // that look like formulas.
        EXPECT_EQ(RowOf(table, "'=SUM(A1)")[club], c.home);
        const auto luc = RowOf(table, "'-Tremblay");
        EXPECT_EQ(luc[first], "Luc");
        EXPECT_EQ(luc[score], c.scores[1]);
        EXPECT_EQ(RowOf(table, "Roy \"Kid\"")[first], "Ann");
        EXPECT_EQ(RowOf(table, "'+Gagnon")[first], "");
        // Full club names are checked in the summary only, as the run list has no room for them.
        if (c.format == FormatSummary) {
            EXPECT_EQ(marie[club], "Stoneham, Qc");
            EXPECT_EQ(luc[club], "Stoneham, Qc");
        }
    }
}

// With "Include financials" the paid and owed amounts the report shows are
// columns of their own, after one column per event.
TEST_F(ResultsCsvTest, RegistrationListKeepsPaidAndOwed)
{
    PrintJobHost host;
    host.format = FormatRegistration;
    host.order = OrderAlphabetical;
    host.event = EventCount;        // all registered
    host.option2 = true;
    const auto table = Export(host);
    ASSERT_EQ(table.size(), 6u);
    for (const auto& row : table)
        EXPECT_EQ(row.size(), table[0].size()) << ::testing::PrintToString(row);
    const size_t paid = Column(table[0], "Paid");
    const size_t owed = Column(table[0], "Owe");
    // The meet has a single event, so its column must be followed directly by the paid one.
    EXPECT_EQ(Column(table[0], "Aerials") + 1, paid);
    struct Expect { const char* last; const char* paid; const char* owed; };
    // Owed is cost less paid: 60 - 20 leaves 40 and 40 - 0 leaves 40, while 50 - 50 and 30 - 30
    // leave nothing, which the report prints as Pd.
    for (const Expect& e : {Expect{"Bouchard-Lefebvre", "50", "Pd"}, Expect{"'=SUM(A1)", "20", "40"},
                            Expect{"'-Tremblay", "0", "40"}, Expect{"'+Gagnon", "30", "Pd"}}) {
        SCOPED_TRACE(e.last);
        const auto row = RowOf(table, e.last);
        EXPECT_EQ(row[paid], e.paid);
        EXPECT_EQ(row[owed], e.owed);
    }
    // The report cuts the club to twelve characters before the CSV is made, so the comma and what
    // follows are already gone.
    EXPECT_EQ(RowOf(table, "Roy \"Kid\"")[Column(table[0], "From")], "Mont-Ste-Ann");
}

// A small result list: title block, separator, subtitle lines and rows.
std::vector<std::string> ResultList(const std::string& row)
{
    // The page title is built from this: the first line names the meet and the line below the
    // separator names the event. Of "Moguls Final  Women" only the part before the double blank is
    // expected in it, followed by the month.
    return {"Spring Open & Cup", "Val <Is\xE8re>", "Jan 14", "", "Official", "",
            "------------------------------", "Moguls Final  Women", "Jan 14, 2027 (Thu)", "", "",
            "Pl Bib Name", row, "2  11 SMITH, Ann"};
}

TEST_F(ResultsExportTest, WebPageEscapesTheReportAndIsReadByARealParser)
{
    m_host.report = ResultList("1  12 O'NEIL & <Sons>, \"Bo\"");
    ASSERT_TRUE(ExportResults(PathOf("SF"), "HTM", "Report", m_host));
    const std::string html = FileText(PathOf("SF.HTM"));
    EXPECT_EQ(html.find("~~"), std::string::npos) << "marked lines are left out";
    // The raw page must not hold the name as a tag; the parser check further down shows that it
    // still reads as the same text.
    EXPECT_EQ(html.find("<Sons>"), std::string::npos);
    // The parser's view: the title, the tags in order, and the names as text.
    const std::string seen = CommandOutput(
        "python3 -c 'import sys\nfrom html.parser import HTMLParser\n"
        "class P(HTMLParser):\n"
        "  def handle_starttag(s, t, a): print(\"<\" + t)\n"
        "  def handle_endtag(s, t): print(\"/\" + t)\n"
        "  def handle_data(s, d):\n"
        "    d = d.strip()\n"
        "    if d: print(\"=\" + d.replace(\"\\n\", \"|\"))\n"
        "P(convert_charrefs=True).feed(open(sys.argv[1], encoding=\"cp1252\").read())' " + PathOf("SF.HTM"));
    const std::vector<std::string> items = Split(seen);
    EXPECT_THAT(std::vector<std::string>(items.begin(), items.begin() + 9),
                ElementsAre("<html", "<head", "<meta", "<title", "=Result for Spring Open & Cup -- Moguls Final (Jan)",
                            "/title", "/head", "<body", "<center"));
    // The script prints line breaks inside a text as bars, so this shows the heading and both rows
    // reaching the reader as one block with its lines intact.
    EXPECT_NE(seen.find("=Pl Bib Name|1  12 O'NEIL & <Sons>, \"Bo\"|2  11 SMITH, Ann"), std::string::npos) << seen;
    EXPECT_NE(seen.find("=Val <Is\xC3\xA8re>"), std::string::npos) << seen;
    EXPECT_EQ(items.back(), "/html");
}

// A browser decodes the page by the charset it declares (UTF-8 when it
// declares none): the page is written in Windows-1252 and must say so, or
// "Élodie" shows as "\uFFFDlodie".
TEST_F(ResultsExportTest, WebPageDeclaresItsCharset)
{
    // One report with a table and one without, since the page must name its charset in both cases.
    for (const std::vector<std::string>& report :
         {ResultList("1  12 \xC9LODIE, Zo\xE9"), std::vector<std::string>{"\xC9LODIE, Zo\xE9 (no table)"}}) {
        SCOPED_TRACE(report[0]);
        // The second report goes to the same file, so the overwrite question has to be answered.
        m_prompter.AnswerOthers(Answer::Ok);
        m_host.report = report;
        ASSERT_TRUE(ExportResults(PathOf("SF"), "HTM", "Report", m_host));
        // The script takes the charset from the first meta tag that names one, decodes the raw
        // bytes with it, or with UTF-8 if there is none, and looks for the accented name in the
        // result.
        const std::string seen = CommandOutput(
            "python3 -c 'import sys,re\nfrom html.parser import HTMLParser\n"
            "raw = open(sys.argv[1], \"rb\").read()\n"
            "class M(HTMLParser):\n"
            "  charset = None\n"
            "  def handle_starttag(s, t, a):\n"
            "    a = dict(a)\n"
            "    if t == \"meta\" and not s.charset:\n"
            "      s.charset = a.get(\"charset\") or (re.findall(r\"charset=([-\\w]+)\", a.get(\"content\") or \"\") or [None])[0]\n"
            "m = M()\nm.feed(raw.decode(\"ascii\", \"replace\"))\n"
            "text = raw.decode(m.charset or \"utf-8\", \"replace\")\n"
            "print(m.charset)\nprint(\"\\u00c9LODIE, Zo\\u00e9\" in text)' " + PathOf("SF.HTM"));
        EXPECT_EQ(Split(seen), (std::vector<std::string>{"windows-1252", "True"})) << seen;
    }
}

TEST_F(ResultsExportTest, WebPageFontFollowsTheLongestLine)
{
    // The two sides of the limit: a longest line of 80 characters keeps size 3, one of 81 gets the
    // smaller size 2.
    for (int width : {80, 81}) {
        SCOPED_TRACE(width);
        ReportHost::FillReport(ResultList(std::string(size_t(width), 'x')));
        // Turns the report buffer into the page in place, so the result is read from ReportLines
        // and no file is needed.
        WriteResultsHtml();
        EXPECT_NE(ReportLines[3].find(width > 80 ? "<font size=2>" : "<font size=3>"), std::string::npos)
            << ReportLines[3];
    }
    // Without a separator line the report is still a whole page.
    ReportHost::FillReport({"Title & more", "a < b"});
    // The two lines become four: a head with the first line as title, both lines escaped, and the
    // closing tags.
    WriteResultsHtml();
    EXPECT_THAT(std::vector<std::string>(ReportLines.begin(), ReportLines.begin() + ReportLineCount),
                ElementsAre("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                            "charset=windows-1252\"><title>Result for Title &amp; more</title></head>"
                            "<body bgcolor=\"#ffffff\"><pre>",
                            "Title &amp; more", "a &lt; b", "</pre><hr></body></html>"));
}

TEST_F(ResultsExportTest, TextExportKeepsTheOldFileUntilTheReportIsWritten)
{
    const std::string path = PathOf("SFA1234.TXT");
    // Puts an earlier result file in place, whose text shows after each step whether the export
    // has touched it.
    WriteFileAtomically(path, "old results\r\n");
    m_host.report = {"Spring Open", "", "Pl Bib Name"};

    // Cancel at the overwrite question: no print dialog, nothing changed.
    m_prompter.Expect(0, Answer::Cancel);
    EXPECT_FALSE(ExportResults(PathOf("SFA1234"), "TXT", "Report", m_host));
    EXPECT_EQ(m_prompter.Texts().back(), path + " exists. Over-write the file?");
    // The question comes before the report is prepared, so the host has not been called yet.
    EXPECT_EQ(m_host.reports, 0);
    EXPECT_EQ(FileText(path), "old results\r\n");

    // Cancel in the print dialog: the old results stay.
    m_prompter.Expect(0, Answer::Ok);
    m_host.reportOk = false;
    EXPECT_FALSE(ExportResults(PathOf("SFA1234"), "TXT", "Report", m_host));
    EXPECT_EQ(m_host.reports, 1);
    EXPECT_EQ(FileText(path), "old results\r\n");

    m_prompter.Expect(0, Answer::Ok);
    m_host.reportOk = true;
    EXPECT_TRUE(ExportResults(PathOf("SFA1234"), "TXT", "Report", m_host));
    EXPECT_EQ(FileText(path), "Spring Open\r\n\r\nPl Bib Name\r\n");
    // Every scripted answer has been used, so the overwrite question came up in all three rounds.
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(ResultsExportTest, AFileThatCannotBeCreatedOffersAnother)
{
    m_host.report = {"Spring Open"};
    // The folder is not there, so creating the file fails and the export turns to the file dialog.
    const std::string nowhere = PathOf("missing/SF");
    struct Case {
        std::string chosen;
        bool written;
        std::vector<std::string> messages;
    };
    // An empty choice gives up quietly, a wrong extension is refused, and a second path that can't
    // be created repeats the message. The extension's case doesn't matter: other.csv is accepted
    // for CSV.
    const Case cases[] = {
        {"", false, {"Cannot create file: Report"}},
        {PathOf("other.txt"), false, {"Cannot create file: Report", "Incorrect Extension"}},
        {PathOf("missing/other.CSV"), false, {"Cannot create file: Report", "Cannot create file: Report"}},
        {PathOf("other.csv"), true, {"Cannot create file: Report"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        m_prompter.Clear();
        m_prompter.AnswerOthers(Answer::Ok);
        m_host.chosen = c.chosen;
        m_host.filters.clear();
        EXPECT_EQ(ExportResults(nowhere, "CSV", "Report", m_host), c.written);
        EXPECT_EQ(m_prompter.Texts(), c.messages);
        // Exactly one filter means the dialog is offered once; a bad second choice ends the export
        // instead of asking again.
        EXPECT_THAT(m_host.filters, ElementsAre("Report(*.CSV)|*.CSV||"));
    }
    EXPECT_EQ(FileText(PathOf("other.csv")), "Spring Open\r\n") << "a report without a table stays as it is";
}

} // namespace
