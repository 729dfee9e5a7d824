// The settings file of the user: $XDG_CONFIG_HOME/Norvat/Quorvia.conf with
// the "Startup", "Tip" and "Recent File List" sections, read back by a new
// store exactly as written (folders with blanks, backslashes, "$HOME",
// accented letters).

#include "app/Startup.h"
#include "app/TipReader.h"
#include "exchange/ExportWriter.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "platform/ui/FileConfigSettings.h"
#include "support/ui/UiTesting.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Gives each test a configuration folder of its own and puts the process back afterwards. The
// environment and the start-up globals outlive a test, so both are saved before the test body can
// change them.
class SettingsFileTest : public ::testing::Test {
protected:
    SettingsFileTest()
    {
        EnsureWxApp();
        // The process id keeps test programs running at the same time apart; remove_all clears
        // what an earlier process with the same id may have left.
        m_folder = fs::temp_directory_path() / ("qv-settings-" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // Both variables are remembered before the first setenv, or the destructor would restore
        // the test's own value.
        Remember("XDG_CONFIG_HOME");
        Remember("HOME");
        setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
    }
    ~SettingsFileTest() override
    {
        // The start-up settings read here point at folders that do not
        // exist: the tests after this one in the same process read their
        // member lists and logos from the program folder as before.
        m_saved.Restore();
        // A variable that was not set is removed again, not left as an empty text, because getenv
        // tells the two apart.
        for (const auto& [name, value] : m_env)
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        fs::remove_all(m_folder);
    }
    // Copies the value, since the pointer from getenv may not survive a later setenv. An empty
    // optional marks a variable that was not set.
    void Remember(const char* name)
    {
        const char* v = std::getenv(name);
        m_env.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    std::string ConfigFile() const { return (m_folder / "config" / "Norvat" / "Quorvia.conf").string(); }

    // What ReadStartupSettings sets that later tests rely on.
    struct CStartupState {
        // The initialisers copy the globals, so building the object is the save. A path added here
        // needs its line in Restore too.
        std::string home = HomeFolder, help = HelpFilePath;
        std::string left = LogoLeftFile, right = LogoRightFile, bottom = LogoBottomFile;
        std::string data = DataFolder, exports = ExportFolder, reports = ReportFolder, imports = ImportFolder;
        std::string lastImported = LastImportedMeet;
        void Restore() const
        {
            HomeFolder = home;
            HelpFilePath = help;
            LogoLeftFile = left;
            LogoRightFile = right;
            LogoBottomFile = bottom;
            DataFolder = data;
            ExportFolder = exports;
            ReportFolder = reports;
            ImportFolder = imports;
            LastImportedMeet = lastImported;
        }
    };

    fs::path m_folder;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_env;
    // Built before the constructor body runs, so it holds the values from before the test.
    CStartupState m_saved;
};

TEST_F(SettingsFileTest, KeptUnderNorvatInTheUsersConfigFolder)
{
    EXPECT_EQ(CFileConfigSettings::DefaultPath(), ConfigFile());
    // Without XDG_CONFIG_HOME the path falls back to .config under HOME.
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", (m_folder / "home").c_str(), 1);
    EXPECT_EQ(CFileConfigSettings::DefaultPath(), (m_folder / "home" / ".config" / "Norvat" / "Quorvia.conf").string());
}

TEST_F(SettingsFileTest, StartupTipAndRecentFilesComeBackAsWritten)
{
    // The literal is split because a hex escape takes every hex digit after it: the "a" of "al"
    // would become part of \xE9.
    const std::string meets = "/home/ann/my meets/Montr\xE9" "al";
    {
        // The block ends the store's life before the file is read, so anything it writes on
        // destruction is already there.
        CFileConfigSettings store;
        EXPECT_EQ(store.Path(), ConfigFile());
        UiLanguage = 0;
        // Reading comes before the assignments because it sets the same globals. It also gives the
        // logos their defaults, such as "/opt/qv/right.bmp".
        ReadStartupSettings(store, "/opt/qv");
        ImportFolder = "C:\\Meets\\Import";
        LastImportedMeet = "$HOME/cup.qvm";
        ExportFolder = meets;
        ReportFolder = "/home/ann/reports";
        DataFolder = meets;
        AgentOn = true;
        ArchiveOnSave = false;
        SimplePrinting = false;
        CountryVariant = 1;
        LanguageSetting = 2;
        RandomColors = false;
        // Three different bytes, so a change in their order would show.
        DialogBackColor = 0xF0E1D2;
        StartBackColor = 0x0000FF;
        HubBackColor = 0xC8C896;
        LogosChanged = true;
        LogoLeftFile = meets + "/left logo.png";
        WriteStartupSettings(store);
        LogosChanged = false;
        WriteRecentFiles(store, {meets + "/cup.qvm", "/tmp/b.qvm"});
        // Written by section and key name, read back below through kTipStartUp, kTipFilePos and
        // kTipTimeStamp, so the two ways must agree on the names.
        store.WriteInt(kTipSection, "StartUp", 1);
        store.WriteInt(kTipSection, "FilePos", 1234);
        store.WriteText(kTipSection, "TimeStamp", "Wed Jun 30 21:49:08 1993");
    }
    // Looks at the bytes on disk rather than asking a store, which could answer from memory.
    std::string file;
    ASSERT_TRUE(ReadFileBytes(ConfigFile(), file));
    EXPECT_NE(file.find("[Startup]"), std::string::npos) << file;
    EXPECT_NE(file.find("[Tip]"), std::string::npos) << file;
    // wxFileConfig writes the blanks of a section name escaped.
    EXPECT_NE(file.find("[Recent\\ File\\ List]"), std::string::npos) << file;
    EXPECT_EQ(file.find("HomeDir"), std::string::npos) << "never written";

    // Everything the next start reads, from a new store on the same file.
    ImportFolder = LastImportedMeet = ExportFolder = ReportFolder = DataFolder = "";
    // The flags and the country variant get values other than the saved ones, so a read that
    // changed nothing would fail the checks below.
    AgentOn = false;
    ArchiveOnSave = SimplePrinting = true;
    CountryVariant = 0;
    CFileConfigSettings again;
    ReadStartupSettings(again, "/opt/qv");
    EXPECT_EQ(ImportFolder, "C:\\Meets\\Import");
    EXPECT_EQ(LastImportedMeet, "$HOME/cup.qvm") << "no expansion of what looks like a variable";
    EXPECT_EQ(ExportFolder, meets);
    EXPECT_EQ(ReportFolder, "/home/ann/reports");
    EXPECT_EQ(DataFolder, meets);
    EXPECT_TRUE(AgentOn);
    EXPECT_FALSE(ArchiveOnSave);
    EXPECT_FALSE(SimplePrinting);
    EXPECT_EQ(CountryVariant, 1);
    EXPECT_EQ(again.Get(kLanguageSetting), 2);
    EXPECT_EQ(DialogBackColor, 0xF0E1D2u);
    EXPECT_EQ(StartBackColor, 0x0000FFu);
    EXPECT_EQ(LogoLeftFile, meets + "/left logo.png");
    EXPECT_EQ(LogoRightFile, "/opt/qv/right.bmp") << "not written: the default";
    EXPECT_EQ(ReadRecentFiles(again), (std::vector<std::string>{meets + "/cup.qvm", "/tmp/b.qvm"}));
    // The most recent file is also the first entry of the start menu.
    EXPECT_EQ(StartMenuEntries("", again).front(), meets + "/cup.qvm");
    EXPECT_EQ(again.Get(kTipStartUp), 1);
    EXPECT_EQ(again.Get(kTipFilePos), 1234);
    EXPECT_EQ(again.Get(kTipTimeStamp), "Wed Jun 30 21:49:08 1993");
}

// The tip reader keeps its place in the file between two runs.
TEST_F(SettingsFileTest, TipOfTheDayGoesOnWhereTheLastRunStopped)
{
    const std::string tips = (m_folder / "tips.txt").string();
    // The unnamed stream closes at the end of the statement, so the file is complete before a
    // reader opens it.
    std::ofstream(tips, std::ios::binary) << "; comment\nFirst tip\nSecond tip\n";
    {
        // Each block stands for one run, and the place passes between them only through the
        // settings file. The reader is declared after the store and so destroyed first, while the
        // store it was given still exists.
        CFileConfigSettings store;
        CTipReader reader(tips, store);
        EXPECT_EQ(reader.DisplayText(), "First tip");
    }
    {
        CFileConfigSettings store;
        CTipReader reader(tips, store);
        // The first run showed "First tip" after skipping the line that starts with a semicolon;
        // this one starts behind it.
        EXPECT_EQ(reader.DisplayText(), "Second tip");
        // The tip file's time stamp is kept in the settings along with the place.
        EXPECT_EQ(store.Get(kTipTimeStamp), FileTimeStampText(tips));
    }
}

} // namespace
