/*
 * Runs the archiving of meet files, and the zip writer it relies on, against real files and
 * compares what ends up on disk. The archive tests alternate ArchiveMeetFile and SaveAt in that
 * order, because the copy is taken from the file still on disk before the next save replaces it.
 * SaveAt pins the modification time, since an entry's name and time come from it and not from the
 * clock. The zip tests drive CZipArchive directly through New or Open, Append, and then Write,
 * Close or Discard, and check when the file changes.
 */
#include "support/ZipTestSupport.h"

#include "document/MeetArchive.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "platform/ZipArchive.h"
#include "support/ScriptedPrompter.h"

#include <gmock/gmock.h>
#include <fcntl.h>
#include <sys/stat.h>

using ::testing::HasSubstr;

namespace {

// A local time as the file system's time.
time_t LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm t{};
    // tm counts years from 1900 and months from 0, so January 2027 is stored as 127 and 0.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that date; 0 would
    // put summer times an hour off wherever clocks change.
    t.tm_isdst = -1;
    return mktime(&t);
}

// Saves a meet file as the writer does and gives it a known modification time.
void SaveAt(const std::string& path, const std::string& bytes, time_t when)
{
    // Writing comes first because it sets the modification time to now; utimensat then overrides
    // it with a whole second.
    ASSERT_TRUE(WriteFileAtomically(path, bytes));
    timespec times[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

std::string FileBytes(const std::string& path)
{
    std::string bytes;
    ReadFileBytes(path, bytes);
    return bytes;
}

// Bytes a meet file may hold: CR LF, Ctrl-Z, accented letters.
const std::string kFirstSave = "[param]\r\nVersion=202701\r\nTitle=Coupe d'\xC9t\xE9\r\n\x1A";
const std::string kSecondSave = "[param]\r\nVersion=202701\r\nTitle=Cup 2\r\n";

// Both add nothing to the fixture; two names keep the archive rules and the zip class in separate
// suites.
class MeetArchiveTest : public TempFolderTest {};
class ZipArchiveTest : public TempFolderTest {};

} // namespace

// Each call of ArchiveMeetFile keeps the save made before it: the second call stores kFirstSave,
// the third kSecondSave. "third" is written after the last call, so it exists in the meet file
// alone and two entries remain.
TEST_F(MeetArchiveTest, ThreeSavesLeaveTwoTimeStampedCopies)
{
    const std::string meet = PathOf("cup.qvm");
    const std::string zip = PathOf("cup.zip");
    CScriptedPrompter ui;     // no message expected
    CScopedPrompter use(ui);

    // First save of a new meet: nothing on disk yet, nothing to keep.
    EXPECT_FALSE(ArchiveMeetFile(meet, zip));
    EXPECT_FALSE(std::filesystem::exists(zip));
    const time_t first = LocalTime(2027, 1, 15, 14, 3, 22);
    SaveAt(meet, kFirstSave, first);

    EXPECT_TRUE(ArchiveMeetFile(meet, zip));
    const time_t second = LocalTime(2027, 1, 15, 14, 10, 6);
    SaveAt(meet, kSecondSave, second);

    EXPECT_TRUE(ArchiveMeetFile(meet, zip));
    SaveAt(meet, "third", LocalTime(2027, 1, 15, 15, 0, 0));

    EXPECT_TRUE(UnzipTestPasses(zip));
    auto entries = ReadZipEntries(zip);
    // The count is checked before the lookups, because operator[] on a missing name would add an
    // empty entry instead of failing.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries["cup 2027-01-15 14-03-22.qvm"].bytes, kFirstSave);
    // Zip's basic time field counts in steps of two seconds. The times compared in these tests
    // have even seconds, so rounding cannot upset the equality.
    EXPECT_EQ(entries["cup 2027-01-15 14-03-22.qvm"].mtime, first);
    EXPECT_EQ(entries["cup 2027-01-15 14-10-06.qvm"].bytes, kSecondSave);
    EXPECT_EQ(entries["cup 2027-01-15 14-10-06.qvm"].mtime, second);
    EXPECT_TRUE(ui.Prompts().empty());
}

// The modification time gives all three copies the same name, so the later ones get a number,
// starting at 2. The third must pass over both the plain name and "(2)".
TEST_F(MeetArchiveTest, TwoCopiesFromTheSameSecondBothStay)
{
    const std::string meet = PathOf("cup.qvm");
    const std::string zip = PathOf("cup.zip");
    const time_t when = LocalTime(2027, 2, 1, 9, 0, 0);
    SaveAt(meet, "one", when);
    EXPECT_TRUE(ArchiveMeetFile(meet, zip));
    SaveAt(meet, "two", when);
    EXPECT_TRUE(ArchiveMeetFile(meet, zip));
    SaveAt(meet, "three", when);
    EXPECT_TRUE(ArchiveMeetFile(meet, zip));

    EXPECT_TRUE(UnzipTestPasses(zip));
    auto entries = ReadZipEntries(zip);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries["cup 2027-02-01 09-00-00.qvm"].bytes, "one");
    EXPECT_EQ(entries["cup 2027-02-01 09-00-00 (2).qvm"].bytes, "two");
    EXPECT_EQ(entries["cup 2027-02-01 09-00-00 (3).qvm"].bytes, "three");
}

// An archive that cannot be opened used to be replaced by a new one holding
// only the latest copy, losing every earlier one.
TEST_F(MeetArchiveTest, ArchiveThatCannotBeOpenedIsLeftAloneWithOneWarning)
{
    const std::string meet = PathOf("cup.qvm");
    const std::string zip = PathOf("cup.zip");
    // The text starts with the signature of a zip entry but has no central directory, so it looks
    // like a zip and still cannot be opened.
    const std::string damaged = "PK\x03\x04 not really a zip, but the operator's copies";
    ASSERT_TRUE(WriteFileAtomically(zip, damaged));
    SaveAt(meet, kSecondSave, LocalTime(2027, 1, 15, 14, 3, 22));

    CScriptedPrompter ui{{0, Answer::Ok}};
    CScopedPrompter use(ui);
    EXPECT_FALSE(ArchiveMeetFile(meet, zip));
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].icon, PromptIcon::Warning);
    EXPECT_THAT(ui.Prompts()[0].text, HasSubstr(zip));
    EXPECT_THAT(ui.Prompts()[0].text, HasSubstr("saved all the same"));
    EXPECT_EQ(FileBytes(zip), damaged);
    EXPECT_EQ(FileBytes(meet), kSecondSave);
}

TEST_F(MeetArchiveTest, ArchiveThatCannotBeWrittenWarnsAndLeavesTheMeetFile)
{
    const std::string meet = PathOf("cup.qvm");
    // The folder does not exist, so there is no old archive to open and the failure comes from
    // creating the new one.
    const std::string zip = PathOf("no-such-folder/cup.zip");
    SaveAt(meet, kFirstSave, LocalTime(2027, 1, 15, 14, 3, 22));

    CScriptedPrompter ui{{0, Answer::Ok}};
    CScopedPrompter use(ui);
    EXPECT_FALSE(ArchiveMeetFile(meet, zip));
    EXPECT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(FileBytes(meet), kFirstSave);
}

TEST_F(MeetArchiveTest, FrenchOperatorGetsTheFrenchWarning)
{
    const std::string meet = PathOf("cup.qvm");
    const std::string zip = PathOf("cup.zip");
    ASSERT_TRUE(WriteFileAtomically(zip, "junk"));
    SaveAt(meet, "x", LocalTime(2027, 1, 15, 14, 3, 22));
    UiLanguage = 1;
    CScriptedPrompter ui{{0, Answer::Ok}};
    CScopedPrompter use(ui);
    ArchiveMeetFile(meet, zip);
    // Set back before the checks, since a failing ASSERT returns at once and would leave French on
    // for later tests.
    UiLanguage = 0;
    ASSERT_EQ(ui.Prompts().size(), 1u);
    // A hex escape takes in every hex digit after it, so the literal is split to keep the "e" out
    // of \xE9. The text is in single-byte letters, not UTF-8.
    EXPECT_THAT(ui.Prompts()[0].text, HasSubstr("enregistr\xE9""e quand m\xEA""me"));
}

TEST_F(ZipArchiveTest, EntriesHoldTheirBytesUnchangedAndOpenAppends)
{
    const std::string path = PathOf("out.zip");
    std::string binary;
    // All 256 byte values, NUL and line ends included, so a text conversion or a stop at NUL would
    // show.
    for (int i = 0; i < 256; ++i)
        binary.push_back(char(i));
    std::string large(200000, 'a');    // compresses: the bytes must still come back whole

    CZipArchive zip;
    ASSERT_TRUE(zip.New(path));
    EXPECT_FALSE(std::filesystem::exists(path));    // nothing written before Close
    ASSERT_TRUE(zip.Append("all bytes.bin", binary));
    ASSERT_TRUE(zip.Append("large.txt", large));
    ASSERT_TRUE(zip.Append("empty.txt", ""));
    EXPECT_TRUE(zip.HasEntry("large.txt"));
    ASSERT_TRUE(zip.Close());
    EXPECT_FALSE(zip.IsOpen());
    EXPECT_TRUE(UnzipTestPasses(path));

    CZipArchive again;
    ASSERT_TRUE(again.Open(path));
    ASSERT_TRUE(again.Append("more.txt", "more"));
    ASSERT_TRUE(again.Write());      // written, and still open
    // Appending after Write shows that the object can go on and that Close adds to what Write
    // stored: three old entries and two new ones make five.
    ASSERT_TRUE(again.Append("last.txt", "last"));
    ASSERT_TRUE(again.Close());

    EXPECT_TRUE(UnzipTestPasses(path));
    auto entries = ReadZipEntries(path);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries["all bytes.bin"].bytes, binary);
    EXPECT_EQ(entries["large.txt"].bytes, large);
    EXPECT_EQ(entries["empty.txt"].bytes, "");
    EXPECT_EQ(entries["more.txt"].bytes, "more");
    EXPECT_EQ(entries["last.txt"].bytes, "last");
}

TEST_F(ZipArchiveTest, NewOverAnExistingFileReplacesItOnlyWhenWritten)
{
    const std::string path = PathOf("out.zip");
    ASSERT_TRUE(WriteFileAtomically(path, "the operator's file"));
    {
        CZipArchive zip;
        ASSERT_TRUE(zip.New(path));
        zip.Append("a.txt", "a");
        // Discard drops the pending entry explicitly; the next block relies on the destructor for
        // the same result.
        zip.Discard();
    }
    EXPECT_EQ(FileBytes(path), "the operator's file");
    {
        CZipArchive zip;
        ASSERT_TRUE(zip.New(path));
        zip.Append("a.txt", "a");
    }   // dropped unwritten
    EXPECT_EQ(FileBytes(path), "the operator's file");

    // With no entry libzip would delete the file instead of writing an
    // empty zip.
    CZipArchive empty;
    ASSERT_TRUE(empty.New(path));
    ASSERT_TRUE(empty.Close());
    // Opening it again proves that a valid zip without entries is on disk, not merely that Close
    // reported success.
    CZipArchive check;
    ASSERT_TRUE(check.Open(path));
    EXPECT_TRUE(check.EntryNames().empty());
}

TEST_F(ZipArchiveTest, FailuresSayWhy)
{
    CZipArchive zip;
    const std::string notZip = PathOf("notes.txt");
    ASSERT_TRUE(WriteFileAtomically(notZip, "plain text"));
    EXPECT_FALSE(zip.Open(notZip));
    EXPECT_THAT(zip.LastError(), HasSubstr(notZip));
    EXPECT_EQ(FileBytes(notZip), "plain text");
    EXPECT_FALSE(zip.Open(PathOf("missing.zip")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("missing.zip")));
    // Both Open calls failed, so no archive is open and Append has nothing to add to.
    EXPECT_FALSE(zip.Append("a", "b"));

    // New and Append succeed even in a missing folder because the disk is not touched until Close,
    // which is where the error has to be caught.
    ASSERT_TRUE(zip.New(PathOf("gone/out.zip")));
    ASSERT_TRUE(zip.Append("a", "b"));
    EXPECT_FALSE(zip.Close());
    EXPECT_FALSE(zip.LastError().empty());
}

TEST_F(ZipArchiveTest, EntryCarriesTheGivenLocalTime)
{
    const std::string path = PathOf("out.zip");
    std::tm when{};
    when.tm_year = 2027 - 1900;
    when.tm_mon = 0;
    when.tm_mday = 15;
    when.tm_hour = 14;
    when.tm_min = 3;
    when.tm_sec = 22;
    CZipArchive zip;
    ASSERT_TRUE(zip.New(path));
    ASSERT_TRUE(zip.Append("a.txt", "a", &when));
    ASSERT_TRUE(zip.Close());
    EXPECT_EQ(ReadZipEntries(path)["a.txt"].mtime, LocalTime(2027, 1, 15, 14, 3, 22));
}
