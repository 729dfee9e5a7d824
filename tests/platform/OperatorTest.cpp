/*
 * Checks prompts answered from a script, number formatting that ignores the C locale, and string
 * lookup by id. A CScriptedPrompter holds the expected ids with their answers, and a
 * CScopedPrompter puts it in use for AskText and AskId. The string table is shared by the whole
 * process, so the test that replaces it also puts it back.
 */
#include "resources/Strings.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <set>

TEST(Prompter, NothingInstalledFailsLoudly)
{
    EXPECT_THROW(AskText("hello"), UnexpectedPrompt);
}

TEST(Prompter, ScriptAnswersInOrderAndRecordsTexts)
{
    // AskText goes by id 0, AskId by the string's own number.
    CScriptedPrompter ui{{0, Answer::Yes}, {57345, Answer::Cancel}};
    CScopedPrompter use(ui);
    EXPECT_EQ(AskText("first", Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(AskId(57345, Buttons::OkCancel), Answer::Cancel);
    EXPECT_TRUE(ui.ScriptDone());
    EXPECT_EQ(ui.Shown(), (std::vector<int>{0, 57345}));
    EXPECT_EQ(ui.Texts()[1], "For Help, press F1");
    // Not in the script: a fault, not a silent OK.
    EXPECT_THROW(AskText("surprise"), UnexpectedPrompt);
}

// A question the test expected but the program skipped fails the test even
// when nothing else looks at the script.
void AskOnlyTheFirstOfThree()
{
    CScriptedPrompter ui{{0, Answer::Yes}, {278, Answer::Ok}, {57345, Answer::Cancel}};
    CScopedPrompter use(ui);
    AskText("first", Buttons::YesNo);
}

TEST(Prompter, AScriptedMessageNeverShownFailsTheTest)
{
    // The macro catches failures raised while its statement runs, so the prompter has to be
    // created and destroyed inside the called function.
    EXPECT_NONFATAL_FAILURE(AskOnlyTheFirstOfThree(), "scripted messages never shown: 278 57345");
    CScriptedPrompter done{{0, Answer::Ok}};
    CScopedPrompter use(done);
    AskText("only");
}

TEST(FormatC, IgnoresTheDesktopLocale)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    // A later setlocale call may overwrite the returned name, so it is copied first.
    std::string saved = old ? old : "C";
    // A French desktop writes "0,500000" with printf; ours must not.
    if (std::setlocale(LC_ALL, "fr_FR.UTF-8") || std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        EXPECT_EQ(FormatC("%f", 0.5), "0.500000");
    }
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(FormatC("%f", 0.5), "0.500000");
    std::string longText(1000, 'x');
    EXPECT_EQ(FormatC("%s!", longText.c_str()), longText + "!");
}

TEST(StringTable, EnglishHasNoNumberTwice)
{
    auto table = EnglishStrings();
    std::set<int> ids;
    for (const auto& e : table)
        EXPECT_TRUE(ids.insert(e.id).second) << "string " << e.id << " twice";
}

TEST(StringTable, SecondTableOverridesAndFallsBack)
{
    static const StringEntry kFrench[] = {{57345, "Pour l'aide, appuyez sur F1"}};
    InstallStringTable(kFrench);
    EXPECT_EQ(LoadResString(57345), "Pour l'aide, appuyez sur F1");
    EXPECT_EQ(LoadResString(999999), "");
    // An empty table brings the English texts back for later tests.
    InstallStringTable({});
    EXPECT_EQ(LoadResString(57345), "For Help, press F1");
}
