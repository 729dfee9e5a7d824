/*
 * Checks two ways of cutting a line into fields. CCsvScanner keeps its own place in the line,
 * understands quotes and hands out a default for a missing field; SplitNextToken keeps no state
 * and moves the caller's string_view forward instead.
 */
#include "meet/SubTokens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Asks for exactly count fields, even past the end of the line, where the scanner answers with the
// default "DEF".
std::vector<std::string> Fields(const char* line, const char* delimiters, bool skipEmpty, int count)
{
    CCsvScanner scan(line);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.push_back(scan.NextCsvToken("DEF", delimiters, skipEmpty));
    return out;
}

using Strings = std::vector<std::string>;

TEST(NextCsvToken, FieldsOfALine)
{
    struct Case {
        const char* line;
        const char* delimiters;
        bool skipEmpty;
        Strings fields;
        const char* why;
    };
    // "DEF" and "" are different answers: an empty unquoted field gives the default, an empty
    // quoted one gives empty text. A last "DEF" in a row mostly shows that the line was used up.
    const Case kCases[] = {
        {"a,,b", ",", false, {"a", "DEF", "b", "DEF"}, "empty field gives the default"},
        {"a,,b", ",", true, {"a", "b", "DEF"}, "empty fields skipped"},
        {"\"x,y\",z", ",", false, {"x,y", "z", "DEF"}, "quoted field keeps its comma"},
        {"null,b", ",", false, {"DEF", "b"}, "null gives the default"},
        {",a", ",", false, {"DEF", "a"}, "empty first field"},
        {"a,", ",", false, {"a", "DEF", "DEF"}, "nothing left gives the default"},
        {"\"abc,d", ",", false, {"abc,d", "DEF"}, "unclosed quote runs to the end"},
        {"a;;b,,c", ";,", false, {"a", "DEF", "b", "c"}, "only the first delimiter makes empty fields"},
        {"12  7.5 \t8", " \t", true, {"12", "7.5", "8", "DEF"}, "blank-separated words"},
        {"\"x\",y", " ", false, {"\"x\",y", "DEF"}, "quotes only mean something with a comma first"},
        // An empty quoted field used to swallow the fields after it, shifting
        // every column of a spreadsheet import.
        {"\"\",b", ",", false, {"", "b"}, "empty quoted field"},
        {"\"\",\"\",c", ",", false, {"", "", "c"}, "two empty quoted fields"},
        {"Doe,\"\",1990,F", ",", false, {"Doe", "", "1990", "F"}, "empty quoted field mid-line"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Fields(c.line, c.delimiters, c.skipEmpty, int(c.fields.size())), c.fields);
    }
}

TEST(NextCsvToken, ScannersAreIndependent)
{
    CCsvScanner a("1,2,3");
    CCsvScanner b("x,y");
    EXPECT_EQ(a.NextCsvToken("?"), "1");
    EXPECT_EQ(b.NextCsvToken("?"), "x");
    EXPECT_EQ(a.NextCsvToken("?"), "2");
    // The delimiter after "2" is already consumed, so the rest starts at the next field.
    EXPECT_EQ(a.Rest(), "3");
    EXPECT_EQ(b.NextCsvToken("?"), "y");
    EXPECT_TRUE(b.AtEnd());
    // Start drops the unread "3" and begins again on the new text.
    a.Start("q");
    EXPECT_EQ(a.NextCsvToken("?"), "q");
}

TEST(SplitNextToken, CutsAtTheDelimiter)
{
    // Each call removes the token and its delimiter from the front: "a|b||" becomes "b||", then
    // "|", then empty.
    std::string_view cursor = "a|b||";
    EXPECT_EQ(SplitNextToken(cursor, '|'), "a");
    EXPECT_EQ(SplitNextToken(cursor, '|'), "b");
    EXPECT_EQ(cursor, "|");
    EXPECT_EQ(SplitNextToken(cursor, '|'), "");
    EXPECT_EQ(cursor, "");
    // An exhausted cursor gives an empty token just as an empty field does, so a caller has to
    // test the cursor, not the token, to find the end.
    EXPECT_EQ(SplitNextToken(cursor, '|'), "");

    cursor = "abc";
    EXPECT_EQ(SplitNextToken(cursor, '|'), "abc");
    EXPECT_TRUE(cursor.empty());
}

} // namespace
