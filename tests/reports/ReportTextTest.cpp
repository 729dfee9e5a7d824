/*
 * Checks the export of the report buffer as text through an archive: the cut of long lines, the
 * line ends, the marked lines and the result of a failed write.
 */
#include "meet/Quorvia.h"
#include "reports/ReportText.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Fills the report buffer for one test and empties it after.
class CReportLinesScope {
public:
    CReportLinesScope(std::initializer_list<std::string> lines)
    {
        ReportLineCount = 0;
        // Writes the slots and the count directly, without AddReportLine.
        for (const std::string& line : lines)
            ReportLines[std::size_t(ReportLineCount++)] = line;
    }
    ~CReportLinesScope() { ReportLineCount = 0; }
};

} // namespace

TEST(ReportText, LinesAreCutAt254AndEndWithCrLf)
{
    CArchive a;
    // A limit of 255 keeps 254 characters, and an empty line still gets its CR LF.
    EXPECT_TRUE(WriteArchiveLine(a, std::string(300, 'r'), 255));
    EXPECT_TRUE(WriteArchiveLine(a, "", 255));
    EXPECT_TRUE(WriteArchiveLine(a, std::string(254, 's'), 255));
    EXPECT_EQ(a.Bytes(), std::string(254, 'r') + "\r\n\r\n" + std::string(254, 's') + "\r\n");
}

TEST(ReportText, MarkedLinesAreLeftOutOnlyWhenAsked)
{
    CReportLinesScope lines{"Results", "~~", "~~dropped", "~a~ kept", " ~~ kept", "", "last"};
    CArchive plain;
    EXPECT_TRUE(ExportReportText(plain, false));
    EXPECT_EQ(plain.Bytes(), "Results\r\n~~\r\n~~dropped\r\n~a~ kept\r\n ~~ kept\r\n\r\nlast\r\n");

    CArchive html;
    // Only a line that begins with "~~" is left out; a blank before the mark or a letter inside it
    // keeps the line.
    EXPECT_TRUE(ExportReportText(html, true));
    EXPECT_EQ(html.Bytes(), "Results\r\n~a~ kept\r\n ~~ kept\r\n\r\nlast\r\n");
}

// A write error used to be swallowed, and the export reported as done.
TEST(ReportText, WriteErrorIsReportedAsFailure)
{
    CReportLinesScope lines{"Results"};
    // An archive made for loading refuses to store, which makes both writers return false.
    CArchive notStoring = CArchive::ForLoading("");
    EXPECT_FALSE(ExportReportText(notStoring, false));
    EXPECT_FALSE(WriteArchiveLine(notStoring, "x", 255));
    EXPECT_FALSE(notStoring.SaveToFile("/nonexistent/never-written.txt"));
}
