/*
 * Checks that old maneuver names turn into short codes: repeat digits are expanded first, then the
 * letter groups are replaced and the length is limited.
 */
#include "scoring/OldManeuverNames.h"

#include <gtest/gtest.h>

TEST(OldManeuverNames, OldManeuverNames)
{
    struct Case {
        const char* old;
        const char* code;
    };
    // "3sp" becomes "sp2sp", then "spspsp", and each "sp" gives one S.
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

TEST(OldManeuverNames, ManeuverNameIsCutTo51)
{
    // Six groups of five two-letter repeats make 6 * 5 * 2 = 60.
    std::string name = "5ab5cd5ef5gh5ij5kl";    // expands to 60 characters
    NormalizeManeuverName(name);
    EXPECT_EQ(name.size(), 51u);
    EXPECT_EQ(name.substr(0, 12), "ababababab" "cd");
}

TEST(OldManeuverNames, RepeatDigitExpansion)
{
    // One call lowers the digit by one, so a 3 needs a further pass for '2'; working from high
    // digits to low finishes the expansion.
    EXPECT_EQ(ExpandRepeatDigit("3tw", '3'), "tw2tw");
    EXPECT_EQ(ExpandRepeatDigit("tw2tw", '2'), "twtwtw");
    EXPECT_EQ(ExpandRepeatDigit("5ab", '5'), "ab4ab");
    EXPECT_EQ(ExpandRepeatDigit("x2t", '2'), "x2t");
    EXPECT_EQ(ExpandRepeatDigit("2tw2sp", '2'), "twtwspsp");
    EXPECT_EQ(ExpandRepeatDigit("a21b2cd", '2'), "a21bcdcd");
}
