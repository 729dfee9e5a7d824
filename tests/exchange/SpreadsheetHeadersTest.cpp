/*
 * Checks HeaderEquals against pairs of column headers, each tried both ways round because the
 * comparison must be symmetric.
 */
#include "exchange/SpreadsheetHeaders.h"

#include <gtest/gtest.h>

TEST(SpreadsheetHeaders, HeaderComparison)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // Case, blanks, hyphens, underscores, # and parentheses drop out: "Birth year (yyyy)" and
    // "BIRTHYEARYYYY" are equal, but leaving out the yyyy itself makes a difference.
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
        EXPECT_EQ(HeaderEquals(c.b, c.a), c.equal);
    }
}
