/*
 * Checks the text layer under the exports: writing lines to an archive, exporting the shared
 * report buffer, comparing column headings and rewriting maneuver names. The export tests put
 * lines into the global ReportLines through a scope object and compare the archive's bytes
 * exactly. The other tests call plain string functions, mostly from tables of input and expected
 * result.
 */
#include "exchange/ReportText.h"
#include "meet/Quorvia.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Fills the report buffer for one test and empties it after.
class CReportLinesScope {
public:
    // The count is also the write index, so it has to go back to 0 before the first line is
    // stored.
    CReportLinesScope(std::initializer_list<std::string> lines)
    {
        ReportLineCount = 0;
        for (const std::string& line : lines)
            ReportLines[std::size_t(ReportLineCount++)] = line;
    }
    ~CReportLinesScope() { ReportLineCount = 0; }
};

} // namespace

TEST(ReportText, LinesAreCutAt254AndEndWithCrLf)
{
    CArchive a;
    // A limit of 255 leaves 254 characters of text, and CR LF comes on top: 300 r's shrink to 254,
    // while 254 s's pass whole.
    EXPECT_TRUE(WriteArchiveLine(a, std::string(300, 'r'), 255));
    EXPECT_TRUE(WriteArchiveLine(a, "", 255));
    EXPECT_TRUE(WriteArchiveLine(a, std::string(254, 's'), 255));
    EXPECT_EQ(a.Bytes(), std::string(254, 'r') + "\r\n\r\n" + std::string(254, 's') + "\r\n");
}

TEST(ReportText, MarkedLinesAreLeftOutOnlyWhenAsked)
{
    // Only a line starting with two tildes is marked. One tilde, or a blank before the pair, keeps
    // the line, and an empty line survives as well.
    CReportLinesScope lines{"Results", "~~", "~~dropped", "~a~ kept", " ~~ kept", "", "last"};
    CArchive plain;
    EXPECT_TRUE(ExportReportText(plain, false));
    EXPECT_EQ(plain.Bytes(), "Results\r\n~~\r\n~~dropped\r\n~a~ kept\r\n ~~ kept\r\n\r\nlast\r\n");

    CArchive html;
    EXPECT_TRUE(ExportReportText(html, true));
    EXPECT_EQ(html.Bytes(), "Results\r\n~a~ kept\r\n ~~ kept\r\n\r\nlast\r\n");
}

// A write error used to be swallowed, and the export reported as done.
TEST(ReportText, WriteErrorIsReportedAsFailure)
{
    CReportLinesScope lines{"Results"};
    // An archive opened for loading refuses writes, which gives a write error without touching the
    // disk.
    CArchive notStoring = CArchive::ForLoading("");
    EXPECT_FALSE(ExportReportText(notStoring, false));
    EXPECT_FALSE(WriteArchiveLine(notStoring, "x", 255));
    EXPECT_FALSE(notStoring.SaveToFile("/nonexistent/never-written.txt"));
}

TEST(ReportText, HeaderComparison)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case kCases[] = {
        {"LAST NAME", "Last-Name", true},
        {"PR\xC9NOM", "PR-\xC9NOM", true},
        {"PR\xC9NOM", "pr\xE9nom", false},     // an accented letter matches only itself
        {"PR\xC9NOM", "PRENOM", false},
        {"FIS ID", "FIS", false},
        {"Birth year", "BIRTH_YEAR (yyyy)", false},
        {"Birth year (yyyy)", "BIRTHYEARYYYY", true},
        {"Club #2", "club2", true},
        {"<Nation>", "Nation", false},           // < and > count, as in the fold table
        {"", " - ", true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.a) + " | " + c.b);
        EXPECT_EQ(HeaderEquals(c.a, c.b), c.equal);
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(HeaderEquals(c.b, c.a), c.equal);
    }
}

TEST(ReportText, OldManeuverNames)
{
    struct Case {
        const char* old;
        const char* code;
    };
    // Repeats are expanded before codes are replaced: 2tw becomes twtw, then TT. The T of Tuck
    // turns into P, but a T made from tw stays.
    const Case kCases[] = {
        {"2tw", "TT"},
        {"3sp", "SSS"},
        {"b720", "b7"},
        {"Tuck", "Puck"},
        {"1080", "10"},
        {"540", "5"},            // a digit before a digit is not a repeat
        {"bdFF", "bdFF"},
        {"lTdaoa", "lPDo"},
        {"Hlgrixtxmksw", "HpGXXM-"},
        {"360180900", "319"},
        {"4ab", "abababab"},
        {"x2t", "x2t"},          // one character after the digit: left alone
        {"", ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.old);
        std::string name = c.old;
        NormalizeManeuverName(name);
        EXPECT_EQ(name, c.code);
    }
}

TEST(ReportText, ManeuverNameIsCutTo51)
{
    std::string name = "5ab5cd5ef5gh5ij5kl";    // expands to 60 characters
    NormalizeManeuverName(name);
    // Five groups of ten characters and the first character of the sixth make 51.
    EXPECT_EQ(name.size(), 51u);
    EXPECT_EQ(name.substr(0, 12), "ababababab" "cd");
}

TEST(ReportText, RepeatDigitExpansion)
{
    // One call unrolls one step and leaves the digit less one: 3tw gives tw2tw, and a call for 2
    // then gives twtwtw. Full expansion therefore runs from high digits down to 2.
    EXPECT_EQ(ExpandRepeatDigit("3tw", '3'), "tw2tw");
    EXPECT_EQ(ExpandRepeatDigit("tw2tw", '2'), "twtwtw");
    EXPECT_EQ(ExpandRepeatDigit("5ab", '5'), "ab4ab");
    EXPECT_EQ(ExpandRepeatDigit("x2t", '2'), "x2t");
    EXPECT_EQ(ExpandRepeatDigit("2tw2sp", '2'), "twtwspsp");
    EXPECT_EQ(ExpandRepeatDigit("a21b2cd", '2'), "a21bcdcd");
}
