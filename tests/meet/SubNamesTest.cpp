/*
 * Holds the name routines to tables of input and expected text: capitalising, swapping to
 * last-comma-first, cutting out bracketed parts, splitting and rejoining officials' names, and
 * Soundex codes. Text is Windows-1252 bytes, so accented letters appear as hex escapes. The
 * officials' tests share one piece of global state, the installed directory. Their fixture saves
 * and restores it, while a fake member list supplies names and certifications and counts how often
 * it is searched.
 */
#include "meet/SubNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(CapitaliseName, ModesAndBreaks)
{
    struct Case {
        int mode;
        const char* name;
        const char* result;
        const char* why;
    };
    // A hex escape swallows every hex digit after it, so a literal such as "REN\xC9" "E-CLAIRE" is
    // split in two to keep the E out of the escape.
    const Case kCases[] = {
        {NameCapitals, "jean-PAUL  o'neil", "Jean-Paul O'Neil", "breaks after '-', blank and apostrophe"},
        {NameCapitals, "mcdonald", "McDonald", "Mc prefix"},
        {NameCapitals, "abc", "ABC", "three characters or fewer: all upper"},
        {NameCapitals, "mc", "MC", "short name: no Mc rule"},
        {NameCapitals, "  smith   jr", "Smith Jr", "leading blanks and runs of blanks go"},
        {NameCapitals, "o_brien", "O Brien", "underscore is a blank"},
        {NameCapitals, "smith ", "Smith ", "a blank after a letter stays"},
        {NameCapitals, "st. john", "St.John", "a blank after a point goes"},
        {NameCapitals, "\xE9LISE", "\xC9lise", "Windows-1252 letters change case"},
        {NameCapitals, "REN\xC9" "E-CLAIRE", "Ren\xE9" "e-Claire", "a byte above 127 is a letter, not a break"},
        {NameUpperThenCapitals, "de la cruz, ana maria", "DE LA CRUZ,Ana Maria", "upper to the comma"},
        {NameUpperThenCapitals, "smith, john", "SMITH,John", "blank after the comma goes"},
        {NameUpperThenCapitals, "mcdonald, ron", "MCDONALD,Ron", "Mc rule needs a lower c"},
        {NameUpperCase, "jean-paul", "JEAN-PAUL", "upper"},
        {NameKeepCase, "  jean_PAUL", "jean PAUL", "keep case, blanks still tidied"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // CapitaliseName rewrites its argument, so each case works on a fresh copy.
        std::string name = c.name;
        CapitaliseName(name, c.mode);
        EXPECT_EQ(name, c.result);
    }
}

TEST(CapitaliseShortName, CutsAtFifteen)
{
    // "bartholomew" is 11 characters and the hyphen the 12th, which leaves room for "Smi" within
    // 15.
    EXPECT_EQ(CapitaliseShortName("bartholomew-smithson"), "Bartholomew-Smi");
    EXPECT_EQ(CapitaliseShortName(""), "");
    std::string name = "bartholomew-smithson";
    CapitaliseShortNameInPlace(name);
    EXPECT_EQ(name, "Bartholomew-Smi");
}

TEST(ToLastCommaFirst, SwapsAtTheFirstBlank)
{
    // The text after the first blank moves in front of the comma, so "Mary Ann Smith" gives "Ann
    // Smith" as the last name. A name that already has a comma, or has no blank, is expected back
    // unchanged.
    const std::pair<const char*, const char*> kCases[] = {
        {"John Smith", "Smith,John"},
        {"Mary Ann Smith", "Ann Smith,Mary"},
        {"Smith,John", "Smith,John"},
        {"Cher", "Cher"},
    };
    for (const auto& [in, out] : kCases) {
        std::string name = in;
        ToLastCommaFirst(name);
        EXPECT_EQ(name, out);
    }
}

TEST(CapitaliseLastFirst, OfficialsFromTheMeetFile)
{
    EXPECT_EQ(CapitaliseLastFirst("John Smith"), "SMITH,John");
    EXPECT_EQ(CapitaliseLastFirst("smith,john"), "SMITH,John");
    EXPECT_EQ(CapitaliseLastFirst(" Smith"), "SMITH") << "a blank at position 0 does not swap";
    EXPECT_EQ(CapitaliseLastFirst(""), "");
    // Overlong input is cut and not refused: 300 characters come back as 127.
    EXPECT_EQ(CapitaliseLastFirst(std::string(300, 'x')).size(), 127u);
}

TEST(CutDelimitedPart, MovesThePartOut)
{
    struct Case {
        const char* text;
        char open;
        char close;
        const char* part;
        const char* rest;
    };
    // The part loses both delimiters, and a missing closing one lets it run to the end of the
    // text. In "x)y(z" the text before '(' is "x)y" and the text after ')' is "y(z", so the rest
    // joins to "x)yy(z" and the y appears twice.
    const Case kCases[] = {
        {"a(b)c", '(', ')', "b", "ac"},
        {"abc", '(', ')', "", "abc"},
        {"a(bc", '(', ')', "bc", "a"},
        {"", '(', ')', "", ""},
        // Closing before opening: junk in, junk out, but bounded.
        {"x)y(z", '(', ')', "", "x)yy(z"},
    };
    for (const auto& c : kCases) {
        std::string text = c.text;
        // Starts with old content so that the cases without a part show that the output is
        // emptied, not left as it was.
        std::string part = "old";
        CutDelimitedPart(text, part, c.open, c.close);
        EXPECT_EQ(part, c.part) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

TEST(SplitOfficialName, FiveParts)
{
    struct Case {
        const char* text;
        OfficialNameParts parts;
    };
    // The expected values stand in the order last name, first name, then the contents of the
    // round, square and curly brackets. An absent part is an empty string.
    const Case kCases[] = {
        {"Smith, John (x) [y] {z}", {"Smith", "John", "x", "y", "z"}},
        {"SMITH,John", {"SMITH", "John", "", "", ""}},
        {"John Smith", {"Smith", "John", "", "", ""}},
        {"Cher", {"Cher", "", "", "", ""}},
        {"", {"", "", "", "", ""}},
        // A single name with its certification: the blank left by cutting
        // "{123}" used to make "Smith" the first name and the last name empty.
        {"Smith {123}", {"Smith", "", "", "", "123"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        OfficialNameParts p = SplitOfficialName(c.text);
        EXPECT_EQ(p.Last, c.parts.Last);
        EXPECT_EQ(p.First, c.parts.First);
        EXPECT_EQ(p.Paren, c.parts.Paren);
        EXPECT_EQ(p.Bracket, c.parts.Bracket);
        EXPECT_EQ(p.Brace, c.parts.Brace);
    }
}

// A member list in the order given, counting how far it is walked.
class CFakeOfficials final : public IOfficialDirectory {
public:
    explicit CFakeOfficials(std::vector<std::pair<std::string, std::string>> officials)
        : m_officials(std::move(officials)) {}
    // The callback returns false to end the walk early, which is how a search stops once it has
    // its answer or has gone past it.
    void VisitOfficials(const std::function<bool(const std::string&, const std::string&)>& visit) override
    {
        // Counts calls, not entries visited, so a lookup adds one however early it stops.
        ++m_walks;
        // Entries are visited in the order given, without sorting, so a test can also supply a
        // list that is out of byte order.
        for (const auto& [name, cert] : m_officials)
            if (!visit(name, cert))
                return;
    }
    int m_walks = 0;
private:
    std::vector<std::pair<std::string, std::string>> m_officials;
};

class OfficialNames : public ::testing::Test {
protected:
    void SetUp() override { m_previous = InstalledOfficialDirectory(); }
    // The lists are locals of the test bodies and are already destroyed when this runs, so the
    // earlier pointer has to be back before anything searches the directory again.
    void TearDown() override { InstallOfficialDirectory(m_previous); }
    IOfficialDirectory* m_previous = nullptr;
};

TEST_F(OfficialNames, NormalizeWithoutMemberList)
{
    // With no directory installed there is nowhere to look up a certification, so names are tidied
    // and no "{...}" is added.
    InstallOfficialDirectory(nullptr);
    const std::pair<const char*, const char*> kCases[] = {
        {"Smith, John (x) [y] {z}", "SMITH,John (x) [y] {z}"},
        {"john smith", "SMITH,John"},
        {"cher [judge]", "CHER [judge]"},
        {"", ""},
    };
    for (const auto& [in, out] : kCases) {
        std::string text = in;
        NormalizeOfficialName(text);
        EXPECT_EQ(text, out);
    }
}

TEST_F(OfficialNames, CertificationFromTheMemberList)
{
    // Names are stored in the normalised form, because the lookup compares against the name after
    // it has been put into that form.
    CFakeOfficials list({{"ADAMS,Al", "111"}, {"SMITH,John", "222"}, {"ZED,Zoe", "333"}});
    InstallOfficialDirectory(&list);

    std::string text = "john smith (chief)";
    NormalizeOfficialName(text);
    EXPECT_EQ(text, "SMITH,John (chief) {222}");

    text = "SMITH,John {9}";
    NormalizeOfficialName(text);
    EXPECT_EQ(text, "SMITH,John {9}") << "a given certification stays";
    // The count runs on from the first lookup above, so 1 means that the second call added no
    // walk.
    EXPECT_EQ(list.m_walks, 1) << "and the list is not searched";

    text = "Smith,Johnny";
    NormalizeOfficialName(text);
    EXPECT_EQ(text, "SMITH,Johnny") << "only an exact name matches";
}

TEST_F(OfficialNames, WalkStopsAtTheFirstLaterName)
{
    // Stored order is the member list's folded order; the walk compares
    // bytes and stops at the first name that sorts after the one sought.
    CFakeOfficials list({{"BROWN,Bo", "1"}, {"ADAMS,Al", "9"}});
    InstallOfficialDirectory(&list);
    // "BROWN,Bo" sorts after "ADAMS,Al", so the walk ends at the first entry and certification 9
    // is not reached.
    EXPECT_EQ(JoinOfficialName({"adams", "al", "", "", ""}), "ADAMS,Al");
}

TEST(SoundexCode, LetterAndThreeDigits)
{
    // Each code is five characters: a letter, three digits padded with zeros, and a closing blank.
    // In "Robert" b, r and t give 1, 6 and 3; in "Tymczak" c and z share the digit 2 and count
    // once, while k after the vowel counts again. Without a usable letter the code starts with
    // '?'.
    const std::pair<const char*, const char*> kCases[] = {
        {"Robert", "R163 "},
        {"Tymczak", "T522 "},
        {"Ashcraft", "A226 "},      // H separates S and C
        {"Pfister", "P236 "},       // F repeats P's digit
        {"", "?000 "},
        {"\xC9mile", "E540 "},      // Émile: folded first
        {"Lee", "L000 "},
        {"  o'brien", "O165 "},     // non-letters are passed over
        {"123", "?000 "},
        {"\xC4" "bc", "B200 "},     // Ä is not folded and not a letter
    };
    for (const auto& [name, code] : kCases)
        EXPECT_EQ(SoundexCode(name), code) << name;
}

} // namespace
