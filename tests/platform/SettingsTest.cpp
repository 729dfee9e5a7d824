// The settings interface: numbers kept as decimal texts whatever the
// desktop's locale, defaults only for keys never written, and the
// recent-file list kept at four. The file kept in the user's configuration
// folder is tested with the window library (tests/ui/SettingsFileTest.cpp).

#include "platform/Settings.h"

#include "app/Startup.h"

#include <gtest/gtest.h>

#include <clocale>
#include <climits>

namespace {

TEST(Settings, NumbersAreDecimalTextsReadLeniently)
{
    CMemorySettings store;
    struct Case { const char* text; int value; const char* why; };
    const Case kCases[] = {
        {"12", 12, "plain"},
        {"-1", -1, "negative"},
        {"  7", 7, "leading blanks"},
        {"16448250", 16448250, "a colour with red in the low byte"},
        {"12abc", 12, "leading digits of a damaged value"},
        {"abc", 0, "no digits"},
        {"", 0, "written empty"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        store.WriteText("Startup", "Nation", c.text);
        EXPECT_EQ(store.ReadInt("Startup", "Nation", 99), c.value);
    }
    EXPECT_EQ(store.ReadInt("Startup", "Never", 99), 99) << "the default only for a key never written";

    // A French desktop locale does not change how numbers are written.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    std::setlocale(LC_ALL, "fr_FR.UTF-8");
    store.WriteInt("Startup", "ColorMain", INT_MIN);
    store.WriteInt("Startup", "ColorDlg", 1234567);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(store.ReadText("Startup", "ColorMain"), "-2147483648");
    EXPECT_EQ(store.ReadText("Startup", "ColorDlg"), "1234567");
}

TEST(Settings, DeclaredSettingsGiveTheirDefaultUntilWritten)
{
    CMemorySettings store;
    EXPECT_EQ(store.Get(kArchive), "1");
    EXPECT_EQ(store.Get(kAgent), "");
    EXPECT_EQ(store.Get(kLanguageSetting), 0);
    EXPECT_FALSE(store.Has("Startup", "Archive"));
    store.Set(kArchive, "0");
    store.Set(kLanguageSetting, 2);
    EXPECT_EQ(store.Get(kArchive), "0");
    EXPECT_EQ(store.Get(kLanguageSetting), 2);
    EXPECT_EQ(store.Writes(), (std::vector<std::string>{"Startup/Archive=0", "Startup/Language=2"}));
}

TEST(Settings, RecentFileListKeepsFourMostRecentFirst)
{
    CMemorySettings store;
    WriteRecentFiles(store, {"/m/a.qvm", "/m/b c.qvm", "/m/c.qvm", "/m/d.qvm", "/m/e.qvm"});
    EXPECT_EQ(ReadRecentFiles(store), (std::vector<std::string>{"/m/a.qvm", "/m/b c.qvm", "/m/c.qvm", "/m/d.qvm"}));
    EXPECT_FALSE(store.Has("Recent File List", "File5"));

    // A shorter list empties the slots it no longer fills.
    WriteRecentFiles(store, {"/m/z.qvm"});
    EXPECT_EQ(ReadRecentFiles(store), std::vector<std::string>{"/m/z.qvm"});
    EXPECT_EQ(store.ReadText("Recent File List", "File2"), "");
    const std::vector<std::string> menu = StartMenuEntries("", store);
    ASSERT_EQ(menu.size(), 10u);
    EXPECT_EQ(menu[0], "/m/z.qvm");
    EXPECT_EQ(menu[1], "");
}

} // namespace
