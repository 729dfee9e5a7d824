/*
 * Tests the text layer of the meet file in both directions: raw lines are read from and written to
 * an archive, folded pieces are joined into one key and value, and typed values become text and
 * come back. ReadMeetFileLine and WriteMeetFileLine are handed their archive, while
 * ParseKeyValueLine and WriteKeyValue work on the global CurrentArchive, so a CArchiveScope must
 * be alive around each call to those two. The readers also report through the globals
 * MeetFileBytesRead and MeetFileSkipped, which a test sets before reading when it checks them.
 */
#include "document/MeetFileText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Points CurrentArchive at an archive for the test and back at nothing after.
class CArchiveScope {
public:
    explicit CArchiveScope(CArchive& a) { CurrentArchive = &a; }
    // The pointer goes back to null and not to its earlier value, so two scopes must not overlap.
    // Declare the archive before its scope: the scope is then destroyed first and CurrentArchive
    // never points at a dead archive.
    ~CArchiveScope() { CurrentArchive = nullptr; }
};

// Collects the physical lines with no joining, so a fold mark "\" is still on its piece. The loop
// asks AtEnd before each read, so a final line end adds no empty line after it.
std::vector<std::string> ReadAllRaw(const std::string& bytes)
{
    CArchive a = CArchive::ForLoading(bytes);
    std::vector<std::string> lines;
    while (!a.AtEnd())
        lines.push_back(ReadMeetFileLine(a));
    return lines;
}

// Parses just the first logical line of the bytes. With twoDigit, up to two digits before the "="
// are taken as the index, otherwise one.
KeyValueLine ParseOne(const std::string& bytes, bool twoDigit)
{
    CArchive a = CArchive::ForLoading(bytes);
    CArchiveScope use(a);
    // The 4 is a marker: the key table checks that it is still in EventIndex afterwards, so
    // parsing must leave that field alone.
    KeyValueLine line(4);
    ParseKeyValueLine(line, twoDigit);
    return line;
}

// Returns exactly the bytes one WriteKeyValue call produces, line ends and fold marks included, or
// an empty string if it writes nothing.
std::string WriteOne(const std::string& key, const std::string& value)
{
    CArchive a;
    CArchiveScope use(a);
    WriteKeyValue(key, value);
    return a.Bytes();
}

} // namespace

TEST(MeetFileText, KeyValueLineKeysAndIndexes)
{
    struct Case {
        const char* line;
        bool twoDigit;
        const char* key;
        const char* value;
        int index;
    };
    // Keys come back in lower case with their "=", and digits taken as the index leave the key:
    // "A21=x" gives "a2=" and 1 with one digit, "a=" and 21 with two. An index of -1 means none
    // was taken, as for a line with no value or no "=". Only the first "=" splits the line, and
    // spaces in the value are kept.
    const Case kCases[] = {
        {"JName3=Smith,Ann\r\n", false, "jname=", "Smith,Ann", 3},
        {"JName3=Smith,Ann\r\n", true, "jname=", "Smith,Ann", 3},
        {"DIY12=x\r\n", true, "diy=", "x", 12},
        {"DIY12=x\r\n", false, "diy1=", "x", 2},
        {"A21=x\r\n", false, "a2=", "x", 1},
        {"A21=x\r\n", true, "a=", "x", 21},
        {"Title=\r\n", false, "title=", "", -1},
        {"JName3=\r\n", true, "jname3=", "", -1},            // an empty value keeps the digits
        {"[EventA2]\r\n", false, "[eventa2]", "", -1},
        {"[EventA2]\r\n", true, "[eventa2]", "", -1},
        {"Event=2\r\n", false, "event=", "2", -1},
        {"BibEv/A2=5\r\n", false, "bibev/a=", "5", 2},
        {"Title=Coupe  des Neiges = 2027 \r\n", false, "title=", "Coupe  des Neiges = 2027 ", -1},
        {"\xC9QUIPE=x\r\n", false, "\xE9quipe=", "x", -1},   // accented capital, Windows-1252
        {"=value\r\n", false, "=", "value", -1},             // no key: left to the section reader
        {"9=value\r\n", true, "=", "value", 9},
        {"\r\n", false, "", "", -1},
        {"", false, "", "", -1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.line) + (c.twoDigit ? " (two digits)" : ""));
        KeyValueLine line = ParseOne(c.line, c.twoDigit);
        EXPECT_EQ(line.Key, c.key);
        EXPECT_EQ(line.Value, c.value);
        EXPECT_EQ(line.Index, c.index);
        EXPECT_EQ(line.EventIndex, 4);
    }
}

// The result is false for an empty value, for a line without "=" and at the end of the data alike,
// so a caller can't use it to detect the end; the loops here ask AtEnd instead.
TEST(MeetFileText, ParseKeyValueLineReportsWhetherThereIsAValueAndReadsOnLineByLine)
{
    CArchive a = CArchive::ForLoading("Title=Cup\r\nLocation=\r\nRun=3\nx\r\n");
    CArchiveScope use(a);
    KeyValueLine line;
    EXPECT_TRUE(ParseKeyValueLine(line, false));
    EXPECT_EQ(line.Key, "title=");
    EXPECT_FALSE(ParseKeyValueLine(line, false));
    EXPECT_EQ(line.Key, "location=");
    EXPECT_TRUE(ParseKeyValueLine(line, false));
    EXPECT_EQ(line.Value, "3");
    EXPECT_FALSE(ParseKeyValueLine(line, false));
    EXPECT_EQ(line.Key, "x");
    // The same line object is used again, so this also shows that the "x" of the call before is
    // cleared.
    EXPECT_FALSE(ParseKeyValueLine(line, false));     // end of the file: empty
    EXPECT_EQ(line.Key, "");
}

// Logical lines read the way the raw line reader and the joining of folded
// pieces define them, with the same bytes counted and the same note of a
// line left out: a reader that takes plain lines in place must not read any
// line differently.
TEST(MeetFileText, KeyValueLinesAreTheRawLinesJoined)
{
    const std::string c300(300, 'q');
    // The keys are lower case and carry no digits because the expected side is cut from the raw
    // text, without the lower-casing and index handling of ParseKeyValueLine. The Ctrl-Z before
    // "d" sits in a literal of its own since "\x1Ad" would be read as one longer hex escape.
    const std::string kFiles[] = {
        "a=1\r\r\nb=2\n",
        "a=x\r"s + '\0' + "b=2\r\n",
        "a=" + std::string(250, 'q') + "\r\nb=2\r\n",      // 252 bytes before the CR LF
        "a=" + std::string(251, 'q') + "\r\nb=2\r\n",      // 253
        "a=" + std::string(252, 'q') + "\r\nb=2\r\n",      // 254: the limit
        "a=" + c300 + "\r\nb=2\r\n",
        "a=12345\\\r\n678\\\r\n9\r\nb=2\r\n",
        "a=x\\\\\r\n\r\nb=2\r\n",
        "a=ab\\\r\n" + c300 + "\r\nb=2\r\n",
        "a=ab\\\r\nc\x1A"s + "d\r\n",
        "a=1\r\nb=2",
        "a=1\r\nb=\x1A",
        "a=1\n\nb=2\r\n",
    };
    struct Read {
        std::vector<std::pair<std::string, std::string>> lines;
        int bytes = 0;
        bool skipped = false;
    };
    for (const std::string& file : kFiles) {
        SCOPED_TRACE(testing::PrintToString(file.substr(0, 40)));
        Read expected;
        // Both passes report through the same two globals, so each pass starts them afresh and its
        // results are copied out before the next one begins.
        MeetFileBytesRead = 0;
        MeetFileSkipped = false;
        {
            CArchive a = CArchive::ForLoading(file);
            while (!a.AtEnd()) {
                std::string text = ReadMeetFileLine(a);
                // A blank line (or one of CRs) before a logical line is passed over.
                text.erase(0, text.find_first_not_of('\r') == std::string::npos ? text.size()
                                                                                 : text.find_first_not_of('\r'));
                // A blank line is skipped only while more data follows; as the last line of the
                // file it still counts as an empty logical line.
                if (text.empty() && !a.AtEnd())
                    continue;
                bool more = !text.empty() && text.back() == '\\';
                while (more) {
                    const std::string next = ReadMeetFileLine(a);
                    text.pop_back();
                    text += next;
                    // Whether to go on depends on the piece just read, not on the joined text. For
                    // "a=x\\" followed by an empty line, one backslash is dropped, nothing is
                    // added, and joining stops with "a=x\" although that text ends in a backslash.
                    // Testing the joined text would swallow "b=2". A fold of "a=12345\", "678\"
                    // and "9" gives "a=123456789".
                    more = !next.empty() && next.back() == '\\';
                }
                const auto eq = text.find('=');
                expected.lines.emplace_back(text.substr(0, eq == std::string::npos ? text.size() : eq + 1),
                                            eq == std::string::npos ? "" : text.substr(eq + 1));
            }
        }
        expected.bytes = MeetFileBytesRead;
        expected.skipped = MeetFileSkipped;

        Read parsed;
        MeetFileBytesRead = 0;
        MeetFileSkipped = false;
        {
            CArchive a = CArchive::ForLoading(file);
            CArchiveScope use(a);
            KeyValueLine line;
            while (!a.AtEnd()) {
                ParseKeyValueLine(line, false);
                parsed.lines.emplace_back(line.Key, line.Value);
            }
        }
        parsed.bytes = MeetFileBytesRead;
        parsed.skipped = MeetFileSkipped;

        EXPECT_EQ(parsed.lines, expected.lines);
        EXPECT_EQ(parsed.bytes, expected.bytes);
        EXPECT_EQ(parsed.skipped, expected.skipped);
    }
    // The flag is global, so it is put back for whatever test runs next.
    MeetFileSkipped = false;
}

TEST(MeetFileText, RawLinesEndingsLengthsAndCount)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
        const char* why;
    };
    const std::string c300(300, 'q');
    // In the row with exactly 254 characters, the two CRs after them count neither as text over
    // the limit nor as a line of their own. The row with a NUL needs the s suffix, without which
    // the string would end at "ab".
    const Case kCases[] = {
        {"ab\r\ncd\r\n", {"ab", "cd"}, "CR LF"},
        {"ab\ncd\n", {"ab", "cd"}, "LF alone"},
        {"ab\rcd\r\n", {"ab\rcd"}, "a CR not followed by LF is kept"},
        {"ab\r\r\n", {"ab"}, "every CR before the LF goes"},
        {"ab\r\n\r\ncd", {"ab", "", "cd"}, "empty line, last line without line end"},
        {c300 + "\r\n", {std::string(254, 'q')}, "300 characters: 254, the rest dropped"},
        {std::string(254, 'q') + "\r\r\nab\r\n", {std::string(254, 'q'), "ab"}, "254 characters exactly"},
        {"ab\0cd\r\n"s, {"ab", "cd"}, "a NUL ends the line"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        MeetFileBytesRead = 0;
        EXPECT_EQ(ReadAllRaw(c.bytes), c.lines);
        // Every byte consumed is counted, not just those returned: the line of 300 characters
        // gives back 254 but counts 302 with its CR LF.
        EXPECT_EQ(MeetFileBytesRead, int(c.bytes.size()));
    }
}

// A line longer than any the program writes comes back once, cut, and the
// reading is noted as incomplete; a line that only just fits is whole.
TEST(MeetFileText, ALineTooLongIsCutOnceAndNoted)
{
    const struct {
        std::string bytes;
        bool skipped;
    } cases[] = {
        {std::string(300, 'q') + "\r\nab\r\n", true},
        {std::string(1 << 20, 'q'), true},
        {std::string(254, 'q') + "\r\nab\r\n", false},
        {std::string(254, 'q'), false},
        {std::string(260, 'q') + "\x1A" + "ab", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        MeetFileSkipped = false;
        CArchive a = CArchive::ForLoading(c.bytes);
        EXPECT_EQ(ReadMeetFileLine(a), std::string(254, 'q'));
        EXPECT_EQ(MeetFileSkipped, c.skipped);
        const std::string next = ReadMeetFileLine(a);
        // The dropped tail must not come back as a line of its own. After 300 characters, the
        // other 46 are gone and the next read gives "ab".
        EXPECT_TRUE(next.empty() || next == "ab" || next == "\x1A") << next.size();
    }
    MeetFileSkipped = false;
}

TEST(MeetFileText, CtrlZEndsTheDataMidLineAndIsNotCounted)
{
    CArchive a = CArchive::ForLoading("Title=Cu\x1Ap\r\n");
    MeetFileBytesRead = 0;
    // The text before the Ctrl-Z is given up, and the caller gets the Ctrl-Z alone as its sign
    // that the data ends.
    EXPECT_EQ(ReadMeetFileLine(a), "\x1A");
    EXPECT_EQ(MeetFileBytesRead, 8);     // "Title=Cu" counted, the Ctrl-Z not
    // The Ctrl-Z has been consumed though it is not counted, so position and count differ by one
    // here.
    EXPECT_EQ(a.Position(), 9u);

    CArchive b = CArchive::ForLoading("Title=Cup\r\n\x1A");
    MeetFileBytesRead = 0;
    EXPECT_EQ(ReadMeetFileLine(b), "Title=Cup");
    EXPECT_EQ(ReadMeetFileLine(b), "\x1A");
    EXPECT_EQ(MeetFileBytesRead, 11);
}

TEST(MeetFileText, FoldedLinesAtTheWidthLimits)
{
    // key "K" and "=" take two of the 60 bytes of a piece.
    struct Case {
        std::size_t valueLength;
        std::vector<std::size_t> pieceLengths;    // written, with the "\" of a fold
    };
    // A fold mark comes on top of the 60 bytes, so a folded piece is 61 long. A value of 118 makes
    // 120 bytes with "K=", which is two full pieces and no third; one byte more needs a last piece
    // of 1.
    const Case kCases[] = {
        {58, {60}},
        {59, {61, 1}},          // 61 bytes: "60\" + 1
        {118, {61, 60}},
        {119, {61, 61, 1}},
        {1, {3}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.valueLength);
        std::string value;
        for (std::size_t i = 0; i < c.valueLength; ++i)
            value.push_back(char('a' + i % 26));
        std::string bytes = WriteOne("K", value);

        std::vector<std::string> pieces = ReadAllRaw(bytes);
        ASSERT_EQ(pieces.size(), c.pieceLengths.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i].size(), c.pieceLengths[i]);
            // The value holds only letters, so a backslash at the end of a piece can only be a
            // fold mark, and the last piece must not have one.
            EXPECT_EQ(!pieces[i].empty() && pieces[i].back() == '\\', i + 1 < pieces.size());
        }
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

        // The extra line would show up in the value if joining ran past the last piece.
        KeyValueLine line = ParseOne(bytes + "Next=1\r\n", false);
        EXPECT_EQ(line.Key, "k=");
        EXPECT_EQ(line.Value, value);
    }
}

TEST(MeetFileText, FoldCountsBytesOfTheEncodedText)
{
    // 59 accented letters of one byte each: one byte over a piece.
    std::string value(59, '\xE9');
    std::string bytes = WriteOne("K", value);
    // "K=" and 58 of the letters fill offsets 0 to 59, so the fold mark stands at offset 60.
    EXPECT_EQ(bytes.find("\\\r\n"), 60u);
    EXPECT_EQ(ParseOne(bytes, false).Value, value);
}

// An empty value leaves out the key as well. The Format functions return an empty text for a value
// equal to its default, so passing that text on writes no line for it.
TEST(MeetFileText, EmptyValueWritesNothing)
{
    EXPECT_EQ(WriteOne("Title", ""), "");
}

// A value ending in "\" (a folder, say) used to pull the next key into its
// value on reading. It now reads back whole and the next key stays a key.
TEST(MeetFileText, ValueEndingInBackslashSurvivesAndKeepsTheNextKey)
{
    const std::string kValues[] = {
        "C:\\Meets\\",
        "\\",
        "ends in two \\\\",
        std::string(57, 'x') + "\\",    // the backslash is the 60th byte of the piece
        std::string(58, 'x') + "\\",    // the backslash alone on the last piece
        std::string(200, 'y') + "\\",
    };
    // By the joining rule a value can keep a final backslash only if an empty piece follows it,
    // since a "\" at the end of any piece is taken as a fold mark.
    for (const std::string& value : kValues) {
        SCOPED_TRACE(value);
        std::string bytes = WriteOne("K", value) + "Title=Cup\r\n";
        CArchive a = CArchive::ForLoading(bytes);
        CArchiveScope use(a);
        KeyValueLine line;
        ParseKeyValueLine(line, false);
        EXPECT_EQ(line.Key, "k=");
        EXPECT_EQ(line.Value, value);
        EXPECT_TRUE(ParseKeyValueLine(line, false));
        EXPECT_EQ(line.Key, "title=");
        EXPECT_EQ(line.Value, "Cup");
    }
}

TEST(MeetFileText, OldFilesWithAFoldedValueStillJoin)
{
    // As the writer has always folded: pieces of 60 and a "\" each.
    std::string first = "Title=" + std::string(54, 'a');
    KeyValueLine line = ParseOne(first + "\\\r\nbcd\r\n", false);
    EXPECT_EQ(line.Value, std::string(54, 'a') + "bcd");
}

// An LF, NUL or Ctrl-Z inside a value would split the line or end the data
// on reading, losing everything after it.
TEST(MeetFileText, LineBreakingBytesInAValueDoNotCutTheFile)
{
    CArchive a;
    {
        CArchiveScope use(a);
        // The length of 14 is given because the constructor would otherwise stop at the NUL. Each
        // of the three breaking bytes is read back as one space.
        WriteKeyValue("Title", std::string("Cup\nof\x1A" "the\0end", 14));
        WriteKeyValue("Location", "Val");
    }
    CArchive in = CArchive::ForLoading(a.Bytes());
    CArchiveScope use(in);
    KeyValueLine line;
    ParseKeyValueLine(line, false);
    EXPECT_EQ(line.Value, "Cup of the end");
    ParseKeyValueLine(line, false);
    EXPECT_EQ(line.Key, "location=");
    EXPECT_EQ(line.Value, "Val");
}

TEST(MeetFileText, WriteMeetFileLineEndsWithCrLfAndCountsIt)
{
    CArchive a;
    // The count returned includes the CR LF: 7 + 2 for "[param]", and 2 for an empty line.
    EXPECT_EQ(WriteMeetFileLine(a, "[param]"), 9);
    EXPECT_EQ(WriteMeetFileLine(a, ""), 2);
    EXPECT_EQ(a.Bytes(), "[param]\r\n\r\n");
    EXPECT_FALSE(a.Failed());

    CArchive loading = CArchive::ForLoading("x");
    // Writing to an archive opened for loading shows only in its Failed state, so a writer has to
    // check that.
    WriteMeetFileLine(loading, "[param]");
    EXPECT_TRUE(loading.Failed());
}

// The second argument is the default, and a value equal to it gives an empty text. The comparison
// is made on the value, not on its text, and for strings it is case-sensitive. Bools go through
// FormatIntValue as 1 and 0.
TEST(MeetFileText, TypedValuesToText)
{
    EXPECT_EQ(FormatDoubleValue(0.5, 0.0), "0.500000");
    EXPECT_EQ(FormatDoubleValue(0.0, 0.0), "");
    EXPECT_EQ(FormatDoubleValue(-1.25, 0.0), "-1.250000");
    EXPECT_EQ(FormatDoubleValue(1234567.0, 0.0), "1234567.000000");
    EXPECT_EQ(FormatDoubleValue(5.0000001, 5.0), "5.000000");   // not equal, so written
    EXPECT_EQ(FormatIntValue(0, -1), "0");
    EXPECT_EQ(FormatIntValue(-1, -1), "");
    EXPECT_EQ(FormatIntValue(-2147483647 - 1, 0), "-2147483648");
    EXPECT_EQ(FormatIntValue(int(true), int(false)), "1");
    EXPECT_EQ(FormatIntValue(int(false), int(true)), "0");
    EXPECT_EQ(FormatCharValue('F', '?'), "F");
    EXPECT_EQ(FormatCharValue('?', '?'), "");
    EXPECT_EQ(FormatCharValue('\0', '?'), "");     // a NUL byte would end the line
    EXPECT_EQ(FormatStringValue("Aerials", "aerials"), "Aerials");
    EXPECT_EQ(FormatStringValue("Aerials", "Aerials"), "");
}

TEST(MeetFileText, TextToTypedValues)
{
    struct IntCase {
        const char* text;
        int value;
    };
    // Reading skips leading blanks, takes a sign and then digits, and stops at the first other
    // character. Without digits the result is 0, and a number out of range is held at the nearest
    // int limit.
    const IntCase kInts[] = {
        {"42", 42}, {"  -7x", -7}, {"+5", 5}, {"3.9", 3}, {"", 0}, {"abc", 0}, {"-", 0},
        {"\t12", 12}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
    };
    for (const IntCase& c : kInts) {
        SCOPED_TRACE(c.text);
        // Starting from 99 shows that 0 is really stored for text without a number, not that the
        // variable was left untouched.
        int v = 99, w = 99;
        ParseIntValue(v, c.text);
        ParseLongValue(w, c.text);
        EXPECT_EQ(v, c.value);
        EXPECT_EQ(w, c.value);
    }

    struct DoubleCase {
        const char* text;
        double value;
    };
    // "inf", "nan" and "0x10" must give 0, though strtod would accept all three, so it can't
    // simply take the place of this parser. A comma ends the number: "0,5" is 0.
    const DoubleCase kDoubles[] = {
        {"0.500000", 0.5}, {" -2.25pts", -2.25}, {"1e2", 100.0}, {".5", 0.5}, {"7.", 7.0},
        {"+3", 3.0}, {"0,5", 0.0}, {"inf", 0.0}, {"nan", 0.0}, {"0x10", 0.0}, {"", 0.0}, {"x1", 0.0},
    };
    for (const DoubleCase& c : kDoubles) {
        SCOPED_TRACE(c.text);
        double v = 99.0;
        ParseDoubleValue(v, c.text);
        EXPECT_EQ(v, c.value);
    }

    // A bool is read as a number, and any value but 0 is true, so "yes" is false for want of
    // digits. Each call has to flip b, so a call that stored nothing would fail its check.
    bool b = false;
    ParseBoolValue(b, "1");
    EXPECT_TRUE(b);
    ParseBoolValue(b, "0");
    EXPECT_FALSE(b);
    ParseBoolValue(b, "-3");
    EXPECT_TRUE(b);
    ParseBoolValue(b, "yes");
    EXPECT_FALSE(b);

    char c = 'x';
    ParseCharValue(c, "Mixed");
    EXPECT_EQ(c, 'M');
    // Empty text stores a NUL and doesn't keep the old character; FormatCharValue turns a NUL back
    // into empty text.
    ParseCharValue(c, "");
    EXPECT_EQ(c, '\0');

    std::string s;
    ParseStringValue(s, " as is ");
    EXPECT_EQ(s, " as is ");
}

TEST(MeetFileText, DoublesRoundTripThroughTheirText)
{
    for (double v : {0.5, 5.0, 12.345678, -0.000001, 99.99, 1e9}) {
        double back = 0.0;
        ParseDoubleValue(back, FormatDoubleValue(v, 0.0));
        // The text has six decimals, so rounding can move a value by at most half of the last one,
        // 0.0000005.
        EXPECT_NEAR(back, v, 5e-7);
    }
}
