#include "meet/SubText.h"

#include "resources/Strings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

namespace {

// Runs a check once in the C locale and once in a UTF-8 French one (when the
// machine has it): the Windows-1252 tables must not follow the desktop.
template <class Check>
void InBothLocales(Check check)
{
    check();
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    if (std::setlocale(LC_ALL, "fr_FR.UTF-8") || std::setlocale(LC_ALL, "C.UTF-8")) {
        SCOPED_TRACE("under a UTF-8 locale");
        check();
    }
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(ChangeLetterCase, FollowsTheWindows1252Table)
{
    struct Case {
        char lower;
        char upper;
    };
    const Case kPairs[] = {
        {'a', 'A'}, {'z', 'Z'},
        {'\xE9', '\xC9'},   // é É
        {'\xE0', '\xC0'},   // à À
        {'\xFE', '\xDE'},   // þ Þ
        {'\x9A', '\x8A'},   // š Š
        {'\x9C', '\x8C'},   // œ Œ
        {'\x9E', '\x8E'},   // ž Ž
        {'\xFF', '\x9F'},   // ÿ Ÿ
    };
    const char kNoCase[] = {'1', '_', '[', '\xDF' /* ß */, '\xD7' /* × */, '\xF7' /* ÷ */, '\xB5' /* µ */};
    InBothLocales([&] {
        for (const auto& c : kPairs) {
            EXPECT_EQ(ChangeLetterCase(c.lower, true), c.upper) << int(static_cast<unsigned char>(c.lower));
            EXPECT_EQ(ChangeLetterCase(c.upper, false), c.lower) << int(static_cast<unsigned char>(c.upper));
            EXPECT_EQ(ChangeLetterCase(c.upper, true), c.upper);
        }
        for (char c : kNoCase) {
            EXPECT_EQ(ChangeLetterCase(c, true), c) << int(static_cast<unsigned char>(c));
            EXPECT_EQ(ChangeLetterCase(c, false), c) << int(static_cast<unsigned char>(c));
        }
        EXPECT_EQ(UpperCase1252("h\xE9l\xE8ne"), "H\xC9L\xC8NE");
        EXPECT_EQ(LowerCase1252("\xC9MILE"), "\xE9mile");
    });
}

TEST(FoldAccents, MapsTheTableAndNothingElse)
{
    EXPECT_EQ(std::strlen(AccentedLetters), 29u);
    EXPECT_EQ(std::strlen(PlainLetters), 29u);
    EXPECT_EQ(FoldAccents("H\xE9l\xE8ne <b>"), "Helene (b)");
    EXPECT_EQ(FoldAccents("\xC7\xC0 \xFF\xDC"), "CA yU");
    // ä, ö, ñ and á are not in the table.
    EXPECT_EQ(FoldAccents("\xE4\xF6\xF1\xE1"), "\xE4\xF6\xF1\xE1");
    EXPECT_EQ(FoldAccents(""), "");
}

TEST(CompareFoldedText, ComparesFoldedBytesWithCase)
{
    InBothLocales([] {
        EXPECT_EQ(CompareFoldedText("\xC9mile", "Emile"), 0);
        EXPECT_LT(CompareFoldedText("Zoe", "eve"), 0) << "upper case sorts before lower case";
        EXPECT_GT(CompareFoldedText("\xC4rni", "Zed"), 0) << "bytes above 127 compare unsigned";
        EXPECT_LT(CompareFoldedText("Smith", "Smithe"), 0) << "a prefix sorts first";
        EXPECT_NE(CompareFoldedText("smith", "SMITH"), 0);
    });
}

TEST(CompareFoldedTextNoCase, FoldsToLowerCase)
{
    InBothLocales([] {
        EXPECT_EQ(CompareFoldedTextNoCase("smith", "SMITH"), 0);
        EXPECT_EQ(CompareFoldedTextNoCase("\xC9LISE", "elise"), 0);
        EXPECT_EQ(CompareFoldedTextNoCase("\x8A" "a", "\x9A" "A"), 0) << "Š and š";
        // '_' and '[' stand between 'Z' and 'a': folding to lower case puts
        // them before the letters, folding to upper case would put them after.
        EXPECT_LT(CompareFoldedTextNoCase("A_", "AB"), 0);
        EXPECT_LT(CompareFoldedTextNoCase("a[", "aB"), 0);
        EXPECT_GT(CompareFoldedTextNoCase("Brown", "adams"), 0);
    });
}

// Alphabetical lists put S-caron, OE and O-slash after Z, as only the
// French accents were folded: every Windows-1252 letter sorts as its base
// letter, the ligatures as their two letters.
TEST(CompareSortingText, SortsLettersAsTheirBaseLetters)
{
    InBothLocales([] {
        const char* const kSorted[] = {
            "Aaberg",
            "\xC6sir",              // Æsir: as AE
            "\xC5str\xF6m",        // Åström
            "Zola",
        };
        for (size_t i = 0; i + 1 < std::size(kSorted); ++i)
            EXPECT_LT(CompareSortingText(kSorted[i], kSorted[i + 1]), 0) << i;
        struct Case { const char* a; const char* b; int sign; };
        const Case kCases[] = {
            {"\x8Akofic", "Schmid", 1},     // Škofic after Schmid
            {"\x8Akofic", "Taylor", -1},    // and before Taylor
            {"\x8Ckonomou", "Odin", 1},     // Œkonomou as OEkonomou
            {"\x8Ckonomou", "Ohm", -1},
            {"\xD8stby", "Ostby", 0},       // Østby with Ostby
            {"\xD8stby", "Pahl", -1},
            {"\x9Eivko", "Zivko", 0},       // živko
            {"Stra\xDF" "e", "Strasse", 0},  // ß as ss
            {"\xC9lodie", "elodie", 0},     // case and accents alike
            {"Lef\xE8vre", "Lefevres", -1}, // a shorter text first
            {"<A>", "(a)", 0},             // brackets as the old folding had them
            {"", "A", -1},
        };
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.a) + " / " + c.b);
            const int r = CompareSortingText(c.a, c.b);
            EXPECT_EQ((r > 0) - (r < 0), c.sign);
            const int back = CompareSortingText(c.b, c.a);
            EXPECT_EQ((back > 0) - (back < 0), -c.sign);
        }
        EXPECT_EQ(SortingText("\x8C\xC6\xDF\xD8"), "oeaesso");
    });
}

TEST(BilingualTextTable, LayoutsAndChoiceLists)
{
    static BilingualTextTable<3> kRows = {{"Yes", "No", "|"}, {"Oui", "Non", "|"}};
    static BilingualTextPairs<2> kPairs = {{"Open", "Ouvrir"}, {"Close", "Fermer"}};
    EXPECT_STREQ(TextOf(kRows, 0, 1), "No");
    EXPECT_STREQ(TextOf(kRows, 1, 1), "Non");
    EXPECT_STREQ(TextOfPair(kPairs, 1, 0), "Ouvrir");
    EXPECT_STREQ(TextOfPair(kPairs, 0, 1), "Close");
    EXPECT_STREQ(TextOf(kRows, 7, 0), "Yes") << "an unknown language reads as English";
    EXPECT_STREQ(TextOf(kRows, 0, 3), "") << "past the table";
    EXPECT_STREQ(InLanguage(1, "Event", "\xC9preuve"), "\xC9preuve");
    EXPECT_EQ(ChoiceListEntries(kRows[1]), (std::vector<std::string>{"Oui", "Non"}));
}

TEST(SmallTextHelpers, BuffersAndBytes)
{
    EXPECT_FALSE(IsLongerThanFive("12345"));
    EXPECT_TRUE(IsLongerThanFive("123456"));

    const unsigned char zeros[4] = {0, 0, 0, 0};
    const unsigned char oneSet[4] = {0, 0, 0, 7};
    EXPECT_FALSE(AnyByteSet(zeros, 4));
    EXPECT_TRUE(AnyByteSet(oneSet, 4));
    EXPECT_FALSE(AnyByteSet(oneSet, 3));

    std::string buffer = "ab";
    EXPECT_EQ(AppendChars(buffer, '-', 3), "ab---");
    EXPECT_EQ(AppendChars(buffer, '-', 0), "ab---");
    EXPECT_EQ(ReplaceChars(buffer, '-', 'B'), "abBBB");
}

TEST(LoadResString, MissingNumberGivesEmptyText)
{
    EXPECT_EQ(LoadResString(374), "Error in formula");
    EXPECT_EQ(LoadResString(1), "");
}

} // namespace
