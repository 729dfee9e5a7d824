// Saving a meet when things go wrong around it: temporary files left by a
// save that was killed, a meet opened through a symbolic link, a disk that
// takes neither the archive copy nor the meet, and an archive grown large.

#include "MeetFileTesting.h"

#include "document/Document.h"
#include "document/MeetArchive.h"
#include "meet/SubEvents.h"
#include "platform/AtomicFile.h"
#include "platform/ZipArchive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class CSaveHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string&) override { return {}; }
    bool RunAutoSaveDialog(AutoSaveValues&) override { return false; }
};

class MeetSaveFaultsTest : public MeetFileFixture {
protected:
    MeetSaveFaultsTest()
    {
        m_folder = fs::temp_directory_path() / ("qv-savefaults-" + std::to_string(getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        ArchiveOnSave = false;
    }
    ~MeetSaveFaultsTest() override
    {
        ArchiveOnSave = false;
        fs::remove_all(m_folder);
    }

    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    static void Touch(const std::string& path, const std::string& bytes = "left over")
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string RandomBytes(std::size_t count)
    {
        std::mt19937 random(7);
        std::string bytes(count, '\0');
        for (char& c : bytes)
            c = char(random());
        return bytes;
    }

    // unzip's own check of the archive.
    static bool ZipTestsClean(const std::string& zip)
    {
        const std::string command = "unzip -tqq '" + zip + "' > /dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }

    fs::path m_folder;
};

// Saving or opening cup.qvm used to delete every regular file named
// "cup.zip." plus six letters or digits (libzip's temporary name) whatever
// its age: the user's own cup.zip.backup and cup.zip.OLD123 went with the
// leftovers. Only the program's own temporary files go, and only those no
// running save can still own; in the folder of a merged meet the same.
TEST_F(MeetSaveFaultsTest, OnlyTheProgramsOwnOldTemporaryFilesAreRemoved)
{
    const std::string meet = PathOf("cup.qvm");
    MeetTitle = "Cup";
    ArchiveOnSave = true;
    ASSERT_TRUE(SaveMeetFile(meet));
    const auto hoursAgo = [](int hours) {
        return fs::file_time_type::clock::now() - std::chrono::hours(hours);
    };
    // Killed saves of this program, long ago: they go.
    const std::vector<std::string> leftovers = {".quorvia-Ab12Cd.tmp", ".quorvia-000000.tmp"};
    // The user's files, however old, and a save of another copy of the
    // program still running: they stay.
    const std::vector<std::string> kept = {"cup.zip.backup", "cup.zip.OLD123", "cup.qvm.tmpAb12Cd",
                                           "cup.zip.tmpQ9q9Q9", ".quorvia-Ab12Cd.tmp.bak",
                                           ".quorvia-Ab1-Cd.tmp", "x.quorvia-Ab12Cd.tmp"};
    const std::string running = ".quorvia-Run123.tmp";
    struct Round {
        const char* what;
        std::function<void()> act;
    };
    const Round rounds[] = {
        {"opened", [&] {
             ClearMeet();
             SetFileTestMeetValues();
             ASSERT_EQ(LoadMeetFile(meet), MeetReadResult::Read);
             EXPECT_EQ(MeetTitle, "Cup");
         }},
        {"saved", [&] { ASSERT_TRUE(SaveMeetFile(meet)); }},
        {"merged", [&] {
             // Reading another meet into the open one cleans its folder the
             // same way.
             CFakeMergeMapper refuse;
             refuse.Accept = false;
             CScopedMergeMapper use(refuse);
             MergeMode = true;
             LoadMeetFile(meet);
             MergeMode = false;
         }},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.what);
        for (const std::string& name : leftovers) {
            Touch(PathOf(name));
            fs::last_write_time(PathOf(name), hoursAgo(2));
        }
        for (const std::string& name : kept) {
            Touch(PathOf(name));
            fs::last_write_time(PathOf(name), hoursAgo(48));
        }
        Touch(PathOf(running));
        fs::create_directories(PathOf(".quorvia-FOLDER.tmp"));
        fs::last_write_time(PathOf(".quorvia-FOLDER.tmp"), hoursAgo(2));
        round.act();
        for (const std::string& name : leftovers)
            EXPECT_FALSE(fs::exists(PathOf(name))) << name;
        for (const std::string& name : kept)
            EXPECT_TRUE(fs::exists(PathOf(name))) << name;
        EXPECT_TRUE(fs::exists(PathOf(running))) << "a save of another copy may be using it";
        EXPECT_TRUE(fs::is_directory(PathOf(".quorvia-FOLDER.tmp")));
        EXPECT_TRUE(m_prompter.Prompts().empty());
    }
}

// A meet whose file name is as long as the folder allows (255 bytes) opened
// but could never be saved: the temporary name was the meet's name plus
// ".tmpXXXXXX" ("create temporary file: File name too long"), and libzip's
// for the archive the archive's plus seven.
TEST_F(MeetSaveFaultsTest, AMeetWithTheLongestFileNameSaves)
{
    for (const std::size_t length : {246u, 250u, 255u}) {
        SCOPED_TRACE(length);
        ArchiveOnSave = true;
        const std::string name = std::string(length - 4, 'n') + ".qvm";
        const std::string meet = PathOf(name);
        for (const char* title : {"First", "Second", "Third"}) {
            MeetTitle = title;
            std::string error;
            ASSERT_TRUE(SaveMeetFile(meet, &error)) << error;
        }
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(meet, bytes));
        EXPECT_NE(bytes.find("Title=Third"), std::string::npos);
        CZipArchive zip;
        ASSERT_TRUE(zip.Open(ReplaceFileExtension(meet, "zip"))) << zip.LastError();
        EXPECT_EQ(zip.EntryNames().size(), 2u) << "the two earlier copies";
        EXPECT_TRUE(ZipTestsClean(ReplaceFileExtension(meet, "zip")));
        ClearMeet();
        SetFileTestMeetValues();
        ASSERT_EQ(LoadMeetFile(meet), MeetReadResult::Read);
        EXPECT_EQ(MeetTitle, "Third");
        EXPECT_TRUE(m_prompter.Prompts().empty());
    }
}

TEST_F(MeetSaveFaultsTest, SavingThroughASymbolicLinkUpdatesTheFileItNames)
{
    fs::create_directories(m_folder / "real");
    fs::create_directories(m_folder / "links");
    const std::string real = PathOf("real/cup.qvm");
    const std::string link = PathOf("links/cup.qvm");
    MeetTitle = "First";
    ASSERT_TRUE(SaveMeetFile(real));
    fs::create_symlink("../real/cup.qvm", link);

    ArchiveOnSave = true;
    MeetTitle = "Second";
    ASSERT_TRUE(SaveMeetFile(link));
    EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(real, bytes));
    EXPECT_NE(bytes.find("Title=Second"), std::string::npos);
    EXPECT_TRUE(fs::exists(PathOf("real/cup.zip"))) << "the archive sits beside the real file";
    EXPECT_FALSE(fs::exists(PathOf("links/cup.zip")));

    // A plain atomic write through a link does the same.
    ASSERT_TRUE(WriteFileAtomically(link, "plain"));
    EXPECT_TRUE(fs::is_symlink(link));
    ASSERT_TRUE(ReadFileBytes(real, bytes));
    EXPECT_EQ(bytes, "plain");
}

// A disk too full for both the archive copy and the meet: one message, that
// says the meet was not saved and the archive copy failed too, and the old
// file as it was.
TEST_F(MeetSaveFaultsTest, ArchiveAndMeetBothFailingGiveOneMessage)
{
    const std::string meet = PathOf("cup.qvm");
    const std::string old = RandomBytes(6000);
    ASSERT_TRUE(WriteFileAtomically(meet, old));
    AddEventOfKind(KindAerials);
    for (int i = 0; i < 300; ++i)
        AddTestEntrant("Skier Number " + std::to_string(i), i + 1);

    CSaveHost host;
    CDocumentController doc(host);
    doc.SetPath(meet);
    ArchiveOnSave = true;
    m_prompter.AnswerOthers(Answer::Ok);
    {
        // Files may not grow past 4 KB now: as good as a full disk.
        rlimit was{};
        ::getrlimit(RLIMIT_FSIZE, &was);
        rlimit small = was;
        small.rlim_cur = 4096;
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &small);
        const bool saved = doc.Save();
        ::setrlimit(RLIMIT_FSIZE, &was);
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(saved);
    }
    ASSERT_EQ(m_prompter.Texts().size(), 1u);
    const std::string text = m_prompter.Texts()[0];
    EXPECT_EQ(text.rfind("Cannot create file: " + meet, 0), 0u) << text;
    EXPECT_NE(text.find("could not be added to the archive " + PathOf("cup.zip") + " either"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("saved all the same"), std::string::npos) << text;
    std::string after;
    ASSERT_TRUE(ReadFileBytes(meet, after));
    EXPECT_EQ(after, old);

    // The archive alone failing: the meet is saved, and the warning says so
    // after the save, not before it.
    fs::create_directories(PathOf("cup.zip"));
    m_prompter.Clear();
    m_prompter.AnswerOthers(Answer::Ok);
    EXPECT_TRUE(doc.Save());
    ASSERT_EQ(m_prompter.Texts().size(), 1u);
    EXPECT_NE(m_prompter.Texts()[0].find("The meet is saved all the same."), std::string::npos);
}

// libzip writes the whole archive again to add one copy: a save would slow
// down with every earlier save. Past its size the archive is put aside,
// whole and readable, and a new one takes the next copies.
TEST_F(MeetSaveFaultsTest, AFullArchiveIsPutAsideAndANewOneStarted)
{
    const std::string meet = PathOf("cup.qvm");
    const std::string zipPath = PathOf("cup.zip");
    {
        CZipArchive zip;
        ASSERT_TRUE(zip.New(zipPath));
        ASSERT_TRUE(zip.Append("cup 2027-01-01 10-00-00.qvm", RandomBytes(std::size_t(kArchiveRollBytes) + 1000)));
        ASSERT_TRUE(zip.Close());
    }
    std::string full;
    ASSERT_TRUE(ReadFileBytes(zipPath, full));
    MeetTitle = "First";
    ASSERT_TRUE(SaveMeetFile(meet));
    ArchiveOnSave = true;
    for (const char* title : {"Second", "Third"}) {
        MeetTitle = title;
        ASSERT_TRUE(SaveMeetFile(meet));
    }
    EXPECT_TRUE(m_prompter.Prompts().empty());

    std::string aside;
    ASSERT_TRUE(ReadFileBytes(PathOf("cup 1.zip"), aside));
    EXPECT_EQ(aside, full) << "the full archive is kept as it was";
    EXPECT_TRUE(ZipTestsClean(PathOf("cup 1.zip")));
    EXPECT_TRUE(ZipTestsClean(zipPath));
    CZipArchive current;
    ASSERT_TRUE(current.Open(zipPath));
    EXPECT_EQ(current.EntryNames().size(), 2u) << "the copies of First and Second";
    EXPECT_LT(fs::file_size(zipPath), std::uintmax_t(kArchiveRollBytes));
    EXPECT_EQ(FullArchiveName(zipPath), PathOf("cup 2.zip"));
}

} // namespace
