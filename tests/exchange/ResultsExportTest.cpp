// Results written to files: the print dialog's report as text, CSV and a web
// page, each read back by a real reader, and how an export treats a file
// that is already there.

#include "support/ZipTestSupport.h"

#include "exchange/ResultsExport.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "reports/ReportLines.h"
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
    std::vector<std::string> report;
    int bodyEnd = -1;       // where the table ends; -1: the last line
    bool reportOk = true;
    int reports = 0;
    std::string chosen;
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
std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

std::vector<std::string> Split(const std::string& text, char by = '\n')
{
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, by);)
        out.push_back(piece);
    return out;
}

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
        while (end < int(m_host.report.size()) && m_host.report[size_t(end)].rfind("         A   M", 0) != 0)
            ++end;
        m_host.report.resize(size_t(end));
        m_host.report.push_back("         A   M   D   S   H   B   O   T");
        m_host.bodyEnd = end;
        ASSERT_TRUE(ExportResults(PathOf("SF"), "CSV", "Report", m_host));
        const std::string rows = Output("python3 -c 'import csv,sys\n"
                                     "for r in csv.reader(open(sys.argv[1], encoding=\"cp1252\", newline=\"\")):"
                                     " print(\"|\".join(r))' " + PathOf("SF.CSV"));
        const std::vector<std::string> table = Split(rows);
        ASSERT_EQ(table.size(), 6u) << rows << "the heading and five entrants, nothing after the table";
        const std::string names = ReportLanguage ? "Nom|Pr\xC3\xA9nom" : "Last|First";
        EXPECT_EQ(table[0], (ReportLanguage ? "D\xC3\xA9prt|Dos#|" : "Start|Bib#|") + names +
                                "|ID#|Gp|" + (ReportLanguage ? "Lieu" : "From") +
                                "|Aerials|Moguls|Duals|Acro|Halfpipe|Big Air|Slope|Training|");
        EXPECT_EQ(table[1], "|1|Alpine| Ann|D1001|F  (09)|Aspen|A|M|D|S|H|B|O|T||");
        EXPECT_EQ(table[5], "|5|Edge| Eve|D1005|F  (07)|Boulder|A|M|D|S|H|B|O|T||");
    }
}

TEST_F(ResultsExportTest, CsvCellsAndGuards)
{
    EXPECT_EQ(ColumnsToCsv("", {0, 4}), "");
    EXPECT_EQ(ColumnsToCsv(" 1  Ann  ", {0, 4, 9}), "1,Ann,");
    EXPECT_EQ(ColumnsToCsv(" 1", {0, 4, 9}), "1,") << "a short line ends at its last cell";
    EXPECT_EQ(ColumnsToCsv("abcdef", {0, 3, 2, 6}), "abc,,cdef,") << "a stop behind its start: an empty cell";
    // No separator, or the separator on the first line: no heading to read.
    for (const std::vector<std::string>& report :
         {std::vector<std::string>{"Title", "no table"}, std::vector<std::string>{"=== ===", "1   2"}}) {
        ReportHost::FillReport(report);
        ReportLinesToCsv();
        EXPECT_EQ(ReportLineCount, int(report.size()));
        EXPECT_EQ(ReportLines[0], report[0]);
    }
}

// A small result list: title block, separator, subtitle lines and rows.
std::vector<std::string> ResultList(const std::string& row)
{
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
    EXPECT_EQ(html.find("<Sons>"), std::string::npos);
    // The parser's view: the title, the tags in order, and the names as text.
    const std::string seen = Output(
        "python3 -c 'import sys\nfrom html.parser import HTMLParser\n"
        "class P(HTMLParser):\n"
        "  def handle_starttag(s, t, a): print(\"<\" + t)\n"
        "  def handle_endtag(s, t): print(\"/\" + t)\n"
        "  def handle_data(s, d):\n"
        "    d = d.strip()\n"
        "    if d: print(\"=\" + d.replace(\"\\n\", \"|\"))\n"
        "P(convert_charrefs=True).feed(open(sys.argv[1], encoding=\"cp1252\").read())' " + PathOf("SF.HTM"));
    const std::vector<std::string> items = Split(seen);
    EXPECT_THAT(std::vector<std::string>(items.begin(), items.begin() + 8),
                ElementsAre("<html", "<head", "<title", "=Result for Spring Open & Cup -- Moguls Final (Jan)",
                            "/title", "/head", "<body", "<center"));
    EXPECT_NE(seen.find("=Pl Bib Name|1  12 O'NEIL & <Sons>, \"Bo\"|2  11 SMITH, Ann"), std::string::npos) << seen;
    EXPECT_NE(seen.find("=Val <Is\xC3\xA8re>"), std::string::npos) << seen;
    EXPECT_EQ(items.back(), "/html");
}

TEST_F(ResultsExportTest, WebPageFontFollowsTheLongestLine)
{
    for (int width : {80, 81}) {
        SCOPED_TRACE(width);
        ReportHost::FillReport(ResultList(std::string(size_t(width), 'x')));
        WriteResultsHtml();
        EXPECT_NE(ReportLines[3].find(width > 80 ? "<font size=2>" : "<font size=3>"), std::string::npos)
            << ReportLines[3];
    }
    // Without a separator line the report is still a whole page.
    ReportHost::FillReport({"Title & more", "a < b"});
    WriteResultsHtml();
    EXPECT_THAT(std::vector<std::string>(ReportLines.begin(), ReportLines.begin() + ReportLineCount),
                ElementsAre("<html><head><title>Result for Title &amp; more</title></head>"
                            "<body bgcolor=\"#ffffff\"><pre>",
                            "Title &amp; more", "a &lt; b", "</pre><hr></body></html>"));
}

TEST_F(ResultsExportTest, TextExportKeepsTheOldFileUntilTheReportIsWritten)
{
    const std::string path = PathOf("SFA1234.TXT");
    WriteFileAtomically(path, "old results\r\n");
    m_host.report = {"Spring Open", "", "Pl Bib Name"};

    // Cancel at the overwrite question: no print dialog, nothing changed.
    m_prompter.Expect(0, Answer::Cancel);
    EXPECT_FALSE(ExportResults(PathOf("SFA1234"), "TXT", "Report", m_host));
    EXPECT_EQ(m_prompter.Texts().back(), path + " exists. Over-write the file?");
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
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(ResultsExportTest, AFileThatCannotBeCreatedOffersAnother)
{
    m_host.report = {"Spring Open"};
    const std::string nowhere = PathOf("missing/SF");
    struct Case {
        std::string chosen;
        bool written;
        std::vector<std::string> messages;
    };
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
        EXPECT_THAT(m_host.filters, ElementsAre("Report(*.CSV)|*.CSV||"));
    }
    EXPECT_EQ(FileText(PathOf("other.csv")), "Spring Open\r\n") << "a report without a table stays as it is";
}

} // namespace
