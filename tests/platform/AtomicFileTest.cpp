/*
 * Checks that a save either replaces a file whole or leaves the old one untouched, with no
 * temporary file left over. Each test works in a folder of its own, and several count its entries
 * to catch leftovers. Failures are real ones from the system: a file size limit, a folder in the
 * target's place, a parent folder that does not exist. The later tests cover archives saved and
 * loaded by path, which symbolic links a save may follow, the names of temporaries, and files and
 * folders kept private to the user.
 */
#include "platform/Archive.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep parallel runs apart, and the removal below clears
        // what an earlier run with the same id may have left.
        m_dir = fs::temp_directory_path() /
                ("qv_atomic_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const char* name) const { return (m_dir / name).string(); }
    std::size_t FilesInFolder() const
    {
        // Counts entries of this folder alone, without descending. Names that begin with a dot are
        // included, so a leftover .quorvia- temporary would be seen.
        return std::size_t(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    fs::path m_dir;
};

std::string Contents(const std::string& path)
{
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes));
    return bytes;
}

// Lowers the largest file this process may write, so a write fails part
// way, as on a full disk.
class CFileSizeLimit {
public:
    explicit CFileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
        // write fail with an error the code under test can handle.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit lower = m_old;
        // Only the soft limit goes down. The hard limit stays as it was, so the destructor can
        // raise the soft one again without special rights.
        lower.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~CFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

} // namespace

TEST_F(AtomicFileTest, WritesNewFileAndReplacesOldOneWhole)
{
    std::string path = PathOf("cup.qvm");
    ASSERT_TRUE(WriteFileAtomically(path, "first\r\n"));
    EXPECT_EQ(Contents(path), "first\r\n");
    // Growing to 100000 bytes and then shrinking to one shows that nothing of the longer content
    // survives behind the shorter.
    std::string bigger(100000, 'x');
    ASSERT_TRUE(WriteFileAtomically(path, bigger));
    EXPECT_EQ(Contents(path), bigger);
    ASSERT_TRUE(WriteFileAtomically(path, "s"));
    EXPECT_EQ(Contents(path), "s");
    EXPECT_EQ(FilesInFolder(), 1u);     // no temporary file left behind
}

TEST_F(AtomicFileTest, KeepsThePermissionsOfTheFileItReplaces)
{
    std::string path = PathOf("cup.qvm");
    ASSERT_TRUE(WriteFileAtomically(path, "a"));
    ::chmod(path.c_str(), 0640);
    // The mode has to be carried over to the new content. It was set with chmod, which the umask
    // does not affect, so exactly 0640 is expected.
    ASSERT_TRUE(WriteFileAtomically(path, "b"));
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(AtomicFileTest, FailedWriteLeavesTheOldFileAndNoTemporary)
{
    std::string path = PathOf("cup.qvm");
    ASSERT_TRUE(WriteFileAtomically(path, "the previous save"));
    std::string error;
    {
        // The limit holds for the whole process, so the inner block ends it before the checks.
        // With 5000 bytes against 1000, the write starts well and fails part way.
        CFileSizeLimit limit(1000);
        EXPECT_FALSE(WriteFileAtomically(path, std::string(5000, 'z'), &error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Contents(path), "the previous save");
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(AtomicFileTest, FailedRenameLeavesNoTemporary)
{
    std::string path = PathOf("busy");
    // A folder that is not empty stands at the target, so the content can be written but the final
    // rename over it fails. The one entry counted below is that folder itself.
    fs::create_directories(fs::path(path) / "inside");
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "x", &error));
    EXPECT_NE(error.find("rename"), std::string::npos);
    EXPECT_EQ(FilesInFolder(), 1u);
    EXPECT_FALSE(WriteFileAtomically(PathOf("no/such/folder/cup.qvm"), "x"));
}

TEST_F(AtomicFileTest, ArchiveLoadsAndSavesFiles)
{
    std::string path = PathOf("meet.qvm");
    CArchive out;
    out.Write("[param]\r\n");
    out.Put('x');
    ASSERT_TRUE(out.SaveToFile(path));

    CArchive in;
    ASSERT_TRUE(CArchive::LoadFile(path, in));
    EXPECT_TRUE(in.IsLoading());
    EXPECT_EQ(in.Bytes(), "[param]\r\nx");
    EXPECT_EQ(in.ReadByte(), '[');
    // A loading archive refuses writes and remembers the failure.
    EXPECT_FALSE(in.Write("no"));
    EXPECT_TRUE(in.Failed());
    EXPECT_FALSE(in.SaveToFile(path));      // a loading archive never overwrites
    EXPECT_EQ(Contents(path), "[param]\r\nx");

    CArchive missing;
    EXPECT_FALSE(CArchive::LoadFile(PathOf("none.qvm"), missing));
    // After a failed load the archive acts as an empty one: at its end, with -1 for a read.
    EXPECT_TRUE(missing.AtEnd());
    EXPECT_EQ(missing.ReadByte(), -1);
}

// A save follows a link of the user's own (a meet kept elsewhere), but never
// one another user could have planted in a shared folder: that link is
// replaced, and the file it points at stays as it was.
TEST_F(AtomicFileTest, OnlyTheUsersOwnLinksAreFollowed)
{
    const std::string mine = PathOf("mine.qvm");
    const std::string victim = PathOf("victim.txt");
    ASSERT_TRUE(WriteFileAtomically(mine, "old meet"));
    ASSERT_TRUE(WriteFileAtomically(victim, "the user's notes"));
    fs::create_symlink(mine, PathOf("own-link.qvm"));
    // The save goes through the link: the link stays a link, and the file it names gets the new
    // text.
    ASSERT_TRUE(WriteFileAtomically(PathOf("own-link.qvm"), "new meet"));
    EXPECT_TRUE(fs::is_symlink(PathOf("own-link.qvm")));
    EXPECT_EQ(Contents(mine), "new meet");

    fs::create_symlink(victim, PathOf("planted.qvm"));
    // Giving the link to another user normally needs root, so for an ordinary user this part is
    // skipped.
    if (::lchown(PathOf("planted.qvm").c_str(), 65534, 65534) == 0) {
        ASSERT_TRUE(WriteFileAtomically(PathOf("planted.qvm"), "meet"));
        EXPECT_FALSE(fs::is_symlink(PathOf("planted.qvm")));
        EXPECT_EQ(Contents(PathOf("planted.qvm")), "meet");
        EXPECT_EQ(Contents(victim), "the user's notes");
    }
}

// The temporary name is the program's own and short, whatever the target.
TEST_F(AtomicFileTest, TemporaryNamesAreTheProgramsOwnAndShort)
{
    struct Case {
        const char* name;
        bool own;
    };
    // A name counts as own only when it is complete: ".quorvia-", six letters or digits, then
    // ".tmp". Five characters, a dash among the six, or anything before or after it are refused.
    const Case cases[] = {
        {".quorvia-Ab12Cd.tmp", true}, {".quorvia-000000.tmp", true},  {"cup.zip.backup", false},
        {"cup.zip.OLD123", false},     {".quorvia-Ab1-Cd.tmp", false}, {".quorvia-Ab12Cd.tmpx", false},
        {".quorvia-Ab12C.tmp", false}, {"x.quorvia-Ab12Cd.tmp", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsOwnTemporaryName(c.name), c.own) << c.name;

    // A target of the longest name a folder takes is written all the same.
    const std::string longest = (m_dir / std::string(255, 'n')).string();
    // At 255 characters, the usual Linux limit, a temporary named after the target plus a suffix
    // could not be created.
    ASSERT_TRUE(WriteFileAtomically(longest, "x"));
    EXPECT_EQ(Contents(longest), "x");
}

// The mail copy: made new, for the user alone, never through what is there.
TEST_F(AtomicFileTest, NewPrivateFilesAreNeverWrittenThroughWhatIsThere)
{
    const std::string path = PathOf("copy.qvm");
    ASSERT_TRUE(WriteNewPrivateFile(path, "meet"));
    struct stat st;
    // lstat looks at the entry itself, so a link would not pass for the file it points at.
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(Contents(path), "meet");
    std::string error;
    EXPECT_FALSE(WriteNewPrivateFile(path, "again", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Contents(path), "meet");
    fs::create_symlink(PathOf("not-yet.txt"), PathOf("link.qvm"));
    EXPECT_FALSE(WriteNewPrivateFile(PathOf("link.qvm"), "meet"));
    EXPECT_FALSE(fs::exists(PathOf("not-yet.txt"))) << "a dangling link is not followed either";

    const char* old = std::getenv("TMPDIR");
    // Copied at once, because the setenv that follows may invalidate the pointer. TMPDIR is put
    // back, or unset if it was not there, before the first assertion that could leave the test.
    const std::string was = old ? old : "";
    setenv("TMPDIR", m_dir.c_str(), 1);
    const std::string folder = MakePrivateTempFolder("qv-test-");
    old ? setenv("TMPDIR", was.c_str(), 1) : unsetenv("TMPDIR");
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(fs::path(folder).parent_path(), m_dir);
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}
