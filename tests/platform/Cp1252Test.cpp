/*
 * Checks the conversion between Windows-1252 and UTF-8 in both directions, the test that tells the
 * two apart, and the replacement of control characters by blanks.
 */
#include "platform/Cp1252.h"
#include "meet/SubText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1252, Utf8RoundTripsEveryDefinedCharacter)
{
    std::string all;
    // Starts at the blank, leaving out control codes below it, but includes the few bytes from 80
    // to 9F that have no character in Windows-1252; they must survive the round trip too.
    for (int c = 0x20; c < 0x100; ++c)
        all.push_back(char(c));
    const std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, TellsUtf8FromWindows1252)
{
    struct Case {
        const char* text;
        bool utf8;
    } cases[] = {
        {"plain ASCII", true},
        {"B\xC3\x89LANGER,Zo\xC3\xA9", true},   // BÉLANGER,Zoé in UTF-8
        {"B\xC9LANGER,Zo\xE9", false},          // the same in Windows-1252
        {"\xE2\x82\xAC 5", true},               // the euro sign
        {"\xC0\xAF", false},                    // overlong '/'
        {"\xED\xA0\x80", false},                // a surrogate
        {"\xF4\x90\x80\x80", false},            // past U+10FFFF
        {"cut \xC3", false},                    // a sequence cut short
    };
    // In the Windows-1252 name, C9 would open a two-byte sequence, but the L after it is no
    // continuation byte, so the text is refused.
    for (const Case& c : cases)
        EXPECT_EQ(IsValidUtf8(c.text), c.utf8) << c.text;
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1252("\xC5\x81\xC3\xB3\x64\xC5\xBA"), "?\xF3" "d?"); // Łódź
    EXPECT_EQ(Utf8ToCp1252("\xE2\x82\xAC\xC5\x92"), "\x80\x8C");          // €Œ
    EXPECT_EQ(SkipUtf8Bom("\xEF\xBB\xBFLAST NAME"), "LAST NAME");
    EXPECT_EQ(SkipUtf8Bom("LAST NAME"), "LAST NAME");
}

TEST(ControlChars, BecomeBlanksAndNothingElseChanges)
{
    // Each control byte becomes one blank, so the length is kept: the last four give four blanks.
    // The literal is split because the E would otherwise be read as part of the hex escape.
    EXPECT_EQ(RemoveControlChars("AAA\x1A" "EVIL,Ann\r\n\t\x7F"), "AAA EVIL,Ann    ");
    EXPECT_EQ(RemoveControlChars("\xC9lodie D'Or"), "\xC9lodie D'Or");
    EXPECT_TRUE(HasControlChars(std::string("a\0b", 3)));
    EXPECT_FALSE(HasControlChars("\xC9lodie"));
}

} // namespace
