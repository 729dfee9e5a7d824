// The French resource library as the program loads it: the real
// libQuorviaFRA.so beside the test program, its tables against the English
// ones.
#include "app/Startup.h"
#include "platform/ResourceLibrary.h"
#include "resources/Strings.h"
#include "resources/UiTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

// The printf conversions of a text, in order ("%%" included).
std::vector<std::string> Placeholders(const std::string& text)
{
    // The parts are flags, width, precision, length and conversion letter. In "%5.2f" the width is
    // 5, the precision .2 and the letter f; in "%lu" l is the length and u the letter. The percent
    // sign among the final letters is what matches "%%". The expression is static, so it is
    // compiled once.
    static const std::regex kSpec(R"(%[-+ #0]*(\*|\d+)?(\.(\*|\d+))?(hh|h|ll|l|L|z|j|t)?[diouxXeEfFgGaAcspn%])");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kSpec); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

// The French tables, read through the program's own loader.
class FrenchLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp skips the test body, so no test compares the English tables
        // with themselves; TearDown still runs.
        ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()))
            << "libQuorviaFRA.so is built beside the test programs";
    }
    void TearDown() override { ReleaseFrenchLibrary(); }
};

} // namespace

TEST(FrenchPlaceholders, AreFoundInOrder)
{
    EXPECT_EQ(Placeholders("%lu MB Free on %s"), (std::vector<std::string>{"%lu", "%s"}));
    // The comma after "%5.2f" ends the match, and "%-3i" covers a flag together with a width.
    EXPECT_EQ(Placeholders("100 %% and %5.2f, %-3i"), (std::vector<std::string>{"%%", "%5.2f", "%-3i"}));
    EXPECT_TRUE(Placeholders("no conversions").empty());
}

// A French text that is the English one was not translated, unless the
// word is the same in both languages.
static bool ReadsTheSame(const std::string& fr, const std::string& en)
{
    // The comparison is exact, mnemonic included, so "Options", "&Options" and "Optio&ns" each
    // need an entry of their own.
    static const std::vector<std::string> kSameInFrench = {"Date",    "Quorvia",  "OK",    "Auto",
                                                           "Options", "Optio&ns", "Canada", "&Options",
                                                           "C&orrect", "Ord",     "Gp",    "Seed",
                                                           "Grp",      "Simple",  "Standard"};
    // Texts without a lowercase ASCII letter, such as bare numbers or signs, are not reported as
    // untranslated.
    if (fr != en || en.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos)
        return false;
    return std::find(kSameInFrench.begin(), kSameInFrench.end(), en) == kSameInFrench.end();
}

TEST_F(FrenchLibrary, EveryEnglishStringHasAFrenchOneWithTheSamePlaceholders)
{
    std::vector<int> untranslated;
    for (const StringEntry& en : EnglishStrings()) {
        std::string fr = LoadResString(en.id);
        SCOPED_TRACE("string " + std::to_string(en.id) + ": " + en.text);
        // The order counts as well as the set: printf takes its arguments by position, so a
        // translation that swapped "%lu" and "%s" would read the wrong types.
        EXPECT_EQ(Placeholders(fr), Placeholders(en.text)) << "French: " << fr;
        // The ids are collected and reported together after the loop, so one run lists all the
        // missing translations.
        if (ReadsTheSame(fr, en.text))
            untranslated.push_back(en.id);
    }
    EXPECT_TRUE(untranslated.empty())
        << "English strings without French (add them to src/resources/fra/StringsFr.cpp): "
        << ::testing::PrintToString(untranslated);
}

TEST_F(FrenchLibrary, EveryMenuAndDialogTextHasAFrenchOne)
{
    std::vector<std::pair<int, int>> untranslated;
    for (const UiTextEntry& en : EnglishUiTexts()) {
        std::string fr = UiText(en.resource, en.control);
        std::string eng = en.text;
        SCOPED_TRACE(std::to_string(en.resource) + "/" + std::to_string(en.control) + ": " + eng);
        if (ReadsTheSame(fr, eng))
            untranslated.push_back({en.resource, en.control});
        // The accelerator after the tab is the same key in both languages.
        auto tab = eng.find('\t');
        // Both sides are compared from the tab onwards, with an empty string where there is no
        // tab. An accelerator that is missing, added or changed in the French text therefore
        // fails.
        EXPECT_EQ(fr.find('\t') == std::string::npos ? "" : fr.substr(fr.find('\t')),
                  tab == std::string::npos ? "" : eng.substr(tab));
        // Only the presence of a mnemonic is compared; its letter may differ between the
        // languages.
        EXPECT_EQ(eng.find('&') != std::string::npos, fr.find('&') != std::string::npos)
            << "a mnemonic in one language only: " << fr;
    }
    EXPECT_TRUE(untranslated.empty())
        << "English UI texts without French (add them to src/resources/fra/UiTextsFr.cpp): "
        << ::testing::PrintToString(untranslated);
}

TEST_F(FrenchLibrary, LoadedTablesAnswerInFrenchAndReleaseGoesBackToEnglish)
{
    // The expected texts are single-byte, with E9 for an accented e, not UTF-8. No hex digit
    // follows any of these escapes, which would otherwise take it in as part of the same
    // character.
    EXPECT_EQ(LoadResString(345), "Quorvia \xE9tait d\xE9j\xE0 lanc\xE9. \nCette copie va se fermer.");
    EXPECT_EQ(UiText(124, 0), "Menu de d\xE9marrage");
    EXPECT_EQ(UiText(102, 1123), "&Quitter");
    // TearDown releases the library again after this, so a second release has to be harmless.
    ReleaseFrenchLibrary();
    EXPECT_EQ(LoadResString(345), "Quorvia was already running. \nThis copy will exit.");
    EXPECT_EQ(UiText(124, 0), "Starting Menu");
}
