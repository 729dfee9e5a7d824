/*
 * Checks the logic behind the start menu without opening a window: which meets it offers, and
 * which choice and text a caller finds afterwards. Each test builds a model from a list of file
 * names, calls the button methods directly and reads Choice and ChosenText.
 */
#include "app/StartMenuModel.h"

#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

TEST(StartMenuModel, CommandLineMeetAndNineRecentShowTenFirstChosen)
{
    std::vector<std::string> entries{"a.qvm"};
    for (int i = 1; i <= 9; ++i)
        entries.push_back("recent" + std::to_string(i) + ".qvm");
    // Ten names go in; slots added by the resize are empty strings, which end the list, so the
    // ninth recent file stays last.
    entries.resize(kStartEntrySlots);
    CStartMenuModel m(entries);
    ASSERT_EQ(m.Shown().size(), 10u);
    EXPECT_EQ(m.Shown().front(), "a.qvm");
    EXPECT_EQ(m.Shown().back(), "recent9.qvm");
    EXPECT_EQ(m.Choice, StartListEntry);
    EXPECT_EQ(m.ChosenText, "a.qvm");
}

TEST(StartMenuModel, EntriesStopAtTheFirstEmptyAndAtEleven)
{
    CStartMenuModel gap({"a.qvm", "b.qvm", "", "c.qvm"});
    EXPECT_EQ(gap.Shown(), (std::vector<std::string>{"a.qvm", "b.qvm"}));

    std::vector<std::string> many(kStartEntrySlots, "m.qvm");
    CStartMenuModel full(many);
    EXPECT_EQ(full.Shown().size(), size_t(kStartEntriesShown));
}

TEST(StartMenuModel, NoEntriesMeansNewMeet)
{
    // The empty first entry ends the list at once and hides x.qvm behind it.
    CStartMenuModel m({"", "x.qvm"});
    EXPECT_FALSE(m.HasEntries());
    EXPECT_EQ(m.Choice, StartNewMeet);
    EXPECT_EQ(m.ChosenText, "");
}

TEST(StartMenuModel, ButtonsSetTheChoice)
{
    CStartMenuModel m({"a.qvm", "b.qvm"});
    m.Pick("b.qvm");
    EXPECT_EQ(m.Choice, StartListEntry);
    EXPECT_EQ(m.ChosenText, "b.qvm");
    m.Open();
    EXPECT_EQ(m.Choice, StartOpenMeet);
    m.New();
    EXPECT_EQ(m.Choice, StartNewMeet);
    m.Last("a.qvm");
    EXPECT_EQ(m.Choice, StartListEntry);
    EXPECT_EQ(m.ChosenText, "a.qvm");
}

TEST(StartMenuModel, CancelSaysSoAndStartsANewMeet)
{
    // Message 273 is scripted because Cancel tells the operator before it falls back.
    CScriptedPrompter ui{{273, Answer::Ok}};
    CScopedPrompter use(ui);
    CStartMenuModel m({"a.qvm"});
    m.Cancel();
    EXPECT_EQ(m.Choice, StartNewMeet);
    EXPECT_EQ(ui.Shown(), std::vector<int>{273});
    EXPECT_EQ(ui.Texts().front(), "Defaulting to new meet");
}
