/*
 * Checks how tips are read from a text file, one tip to a line, and how the place in it is kept
 * from one display to the next. The fixture writes the file with a chosen modification time; each
 * reader takes up the position and time stamp that the one before it left in the settings store. A
 * test that presets the position must therefore store the matching stamp too, or the reader starts
 * again at the top.
 */
#include "app/TipReader.h"

#include "meet/Quorvia.h"
#include "platform/ProgramSettings.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class TipReaderTest : public ::testing::Test {
protected:
    TipReaderTest()
    {
        // The process number keeps test programs running side by side out of each other's folder.
        m_dir = fs::temp_directory_path() / ("qv_tips_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        m_path = (m_dir / "tips.txt").string();
    }
    ~TipReaderTest() override { fs::remove_all(m_dir); }

    void Write(const std::string& bytes, std::time_t mtime = 1700000000)
    {
        // The unnamed stream closes at the end of this statement. That must come before the time
        // is set, since a later flush would stamp the file with the present time.
        std::ofstream(m_path, std::ios::binary) << bytes;
        SetTime(mtime);
    }
    void SetTime(std::time_t mtime)
    {
        timeval times[2] = {{mtime, 0}, {mtime, 0}};
        ASSERT_EQ(::utimes(m_path.c_str(), times), 0);
    }
    // One display of the tip dialog: the reader lives as long as it.
    std::string ShowOnce()
    {
        // The reader ends with this call, so only the store carries the place on to the next one.
        CTipReader reader(m_path, m_store);
        return reader.TipText();
    }

    fs::path m_dir;
    std::string m_path;
    CMemorySettings m_store;
    CScriptedPrompter m_ui;
    // Declared after m_ui because it refers to it: members are built in this order and destroyed
    // in reverse.
    CScopedPrompter m_use{m_ui};
};

} // namespace

TEST_F(TipReaderTest, SkipsCommentsAndBlankLinesAndGoesRound)
{
    // A line that starts with a semicolon or a blank is no tip. TipText keeps the line end of a
    // tip, DisplayText drops it.
    Write(";c\n x\nT1\n\nT2\n");
    CTipReader reader(m_path, m_store);
    EXPECT_EQ(reader.TipText(), "T1\n");
    EXPECT_EQ(reader.DisplayText(), "T1");
    reader.NextTip();
    EXPECT_EQ(reader.TipText(), "T2\n");
    reader.NextTip();
    EXPECT_EQ(reader.TipText(), "T1\n");
    EXPECT_TRUE(m_ui.Prompts().empty());
}

TEST_F(TipReaderTest, EveryDisplayGoesOnWhereTheLastOneStopped)
{
    Write(";c\n x\nT1\n\nT2\n\tT3 is indented\n");
    EXPECT_EQ(ShowOnce(), "T1\n");
    // Three lines of three bytes each: the comment, the indented line and T1.
    EXPECT_EQ(m_store.Get(kTipFilePos), 9);     // just past "T1\n"
    EXPECT_EQ(ShowOnce(), "T2\n");
    // The indented T3 line is passed over, so the search runs off the end and comes round to T1.
    EXPECT_EQ(ShowOnce(), "T1\n");
}

TEST_F(TipReaderTest, FileWithoutTipsGivesAnEmptyTipAndEnds)
{
    // With nothing to find, going round must stop by itself; the last line also lacks a line end.
    Write(";one\n two\n\t\n\n;three");
    CTipReader reader(m_path, m_store);
    EXPECT_EQ(reader.TipText(), "");
    reader.NextTip();
    EXPECT_EQ(reader.TipText(), "");

    Write("");
    EXPECT_EQ(ShowOnce(), "");
}

TEST_F(TipReaderTest, WindowsLineEndsAreLineEnds)
{
    Write("T1\r\n\r\nT2\r\n");
    CTipReader reader(m_path, m_store);
    EXPECT_EQ(reader.DisplayText(), "T1");
    reader.NextTip();
    EXPECT_EQ(reader.DisplayText(), "T2");
}

TEST_F(TipReaderTest, ChangedFileStartsAgainAtItsFirstTip)
{
    Write("T1\nT2\nT3\n", 1700000000);
    EXPECT_EQ(ShowOnce(), "T1\n");
    EXPECT_EQ(ShowOnce(), "T2\n");
    std::string stamp = m_store.Get(kTipTimeStamp);
    EXPECT_FALSE(stamp.empty());

    // The new text is as long as the old, and the stored position 6 would give N3; only the file
    // time, an hour later, tells that the file changed.
    Write("N1\nN2\nN3\n", 1700003600);
    EXPECT_EQ(ShowOnce(), "N1\n");
    EXPECT_NE(m_store.Get(kTipTimeStamp), stamp);
}

TEST_F(TipReaderTest, TimeStampIsTheCalendarTextOfTheFileTime)
{
    Write("T1\n", 1700000000);
    std::time_t t = 1700000000;
    // ctime gives local time, so the expected text is made in the same time zone as the reader's.
    std::string expected = std::ctime(&t);
    expected.pop_back();   // its line end
    EXPECT_EQ(FileTimeStampText(m_path), expected);
    ShowOnce();
    EXPECT_EQ(m_store.Get(kTipTimeStamp), expected);
}

TEST_F(TipReaderTest, PositionPastTheEndWrapsToTheFirstTip)
{
    Write("T1\nT2\n");
    // The matching stamp makes the reader use the stored position instead of starting afresh.
    m_store.Set(kTipTimeStamp, FileTimeStampText(m_path));
    m_store.Set(kTipFilePos, 5000);
    EXPECT_EQ(ShowOnce(), "T1\n");
}

TEST_F(TipReaderTest, BadPositionIsReported)
{
    Write("T1\n");
    m_store.Set(kTipTimeStamp, FileTimeStampText(m_path));
    // Unlike a position past the end, a negative one does not wrap: it gives message 130 and an
    // empty tip.
    m_store.Set(kTipFilePos, -10);
    m_ui.Expect(130, Answer::Ok);
    EXPECT_EQ(ShowOnce(), "");
    EXPECT_EQ(m_ui.Shown(), std::vector<int>{130});
}

TEST_F(TipReaderTest, LineLongerThanTheBufferGoesOnAsTheNextLine)
{
    std::string longLine(1500, 'a');
    Write(longLine + "\nT2\n");
    CTipReader reader(m_path, m_store);
    // The 1500 letters come in two pieces, 999 and 501, and only the second carries the line end.
    EXPECT_EQ(reader.TipText(), std::string(999, 'a'));
    reader.NextTip();
    EXPECT_EQ(reader.TipText(), std::string(501, 'a') + "\n");
    reader.NextTip();
    EXPECT_EQ(reader.TipText(), "T2\n");
}

TEST_F(TipReaderTest, MissingFileSaysSoAndKeepsNoPlace)
{
    m_store.Set(kTipFilePos, 7);
    {
        CTipReader reader((m_dir / "none.txt").string(), m_store);
        EXPECT_FALSE(reader.HasFile());
        EXPECT_EQ(reader.TipText(), "Tips file does not exist in the prescribed directory");
        reader.NextTip();
        EXPECT_EQ(reader.TipText(), "Tips file does not exist in the prescribed directory");
    }
    // The 7 stored before is untouched, even after NextTip and the end of the reader.
    EXPECT_EQ(m_store.Get(kTipFilePos), 7);
}

TEST_F(TipReaderTest, StartUpKeyIsInverted)
{
    Write("T1\n");
    {
        CTipReader reader(m_path, m_store);
        EXPECT_TRUE(reader.ShowAtStartup());        // missing key: show
        reader.Close(false);
    }
    // The key means "do not show": Close(false) stores 1 and Close(true) stores 0, so a missing
    // key counts as show.
    EXPECT_EQ(m_store.Get(kTipStartUp), 1);
    {
        CTipReader reader(m_path, m_store);
        EXPECT_FALSE(reader.ShowAtStartup());
        EXPECT_EQ(reader.TipText(), "T1\n");        // the tip is read all the same
        reader.Close(true);
    }
    EXPECT_EQ(m_store.Get(kTipStartUp), 0);
}

TEST(TipsFile, IsInTheProgramFolder)
{
    // HomeFolder is a global, so its value is put back at the end.
    std::string was = HomeFolder;
    HomeFolder = "/opt/quorvia/";
    EXPECT_EQ(TipsFilePath(), "/opt/quorvia/tips.txt");
    HomeFolder = "/opt/quorvia";
    EXPECT_EQ(TipsFilePath(), "/opt/quorvia/tips.txt");
    // French tips where the folder has them, else the English ones.
    UiLanguage = 1;
    EXPECT_EQ(TipsFilePath(), "/opt/quorvia/tips.txt");
    HomeFolder = QV_DATA_DIR;
    EXPECT_EQ(TipsFilePath(), std::string(QV_DATA_DIR) + "/tips_fr.txt");
    UiLanguage = 0;
    EXPECT_EQ(TipsFilePath(), std::string(QV_DATA_DIR) + "/tips.txt");
    HomeFolder = was;
}
