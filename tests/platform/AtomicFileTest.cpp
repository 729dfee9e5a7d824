#include "platform/Archive.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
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
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit lower = m_old;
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
    EXPECT_FALSE(in.Write("no"));
    EXPECT_TRUE(in.Failed());
    EXPECT_FALSE(in.SaveToFile(path));      // a loading archive never overwrites
    EXPECT_EQ(Contents(path), "[param]\r\nx");

    CArchive missing;
    EXPECT_FALSE(CArchive::LoadFile(PathOf("none.qvm"), missing));
    EXPECT_TRUE(missing.AtEnd());
    EXPECT_EQ(missing.ReadByte(), -1);
}
