// A process saving the full meet (with the archive on) is killed at random
// moments, again and again. Whenever it dies, the meet file is the whole
// old or the whole new meet and every archive passes unzip's test; the next
// save leaves no temporary file behind.

#include "MeetFileTesting.h"

#include "../bench/FullMeet.h"
#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class KillDuringSaveTest : public MeetFileFixture {
protected:
    KillDuringSaveTest()
    {
        m_folder = fs::temp_directory_path() / ("qv-kill-" + std::to_string(getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    ~KillDuringSaveTest() override
    {
        ArchiveOnSave = false;
        fs::remove_all(m_folder);
    }

    // The meet with the one title it differs by, as a save writes it.
    static std::string Version(const char* title)
    {
        MeetTitle = title;
        CArchive archive;
        WriteMeetFile(archive);
        return archive.Bytes();
    }

    std::vector<std::string> Leftovers() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            const std::string name = entry.path().filename().string();
            if (IsOwnTemporaryName(name) || name.rfind("cup.qvm.tmp", 0) == 0 || name.rfind("cup.zip.", 0) == 0)
                names.push_back(name);
        }
        return names;
    }

    fs::path m_folder;
};

TEST_F(KillDuringSaveTest, TheFileIsAlwaysTheWholeOldOrNewMeetAndTheArchiveStaysSound)
{
    struct CAfter {
        ~CAfter() { ClearMeet(); }
    } after;
    fullmeet::CQuietPrompter quiet;
    CScopedPrompter useQuiet(quiet);
    fullmeet::BuildFullMeet();
    const std::string first = Version("Cup A");
    const std::string second = Version("Cup B");
    const std::string path = (m_folder / "cup.qvm").string();
    ASSERT_TRUE(WriteFileAtomically(path, first));
    ArchiveOnSave = true;
    const int messages = quiet.Count();

    std::mt19937 random(12);
    const auto start = std::chrono::steady_clock::now();
    int kills = 0;
    // Bounded in count and in time, so that the test run stays quick.
    while (kills < 25 && std::chrono::steady_clock::now() - start < std::chrono::seconds(15)) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                for (int i = 0;; ++i) {
                    MeetTitle = i % 2 ? "Cup A" : "Cup B";
                    SaveMeetFile(path);
                }
            } catch (...) {
            }
            _exit(3);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 200));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended on its own";
        ++kills;

        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(path, bytes));
        ASSERT_TRUE(bytes == first || bytes == second) << "a torn meet file after kill " << kills;
        for (const auto& entry : fs::directory_iterator(m_folder)) {
            if (entry.path().extension() != ".zip")
                continue;
            const std::string command = "unzip -tqq '" + entry.path().string() + "' > /dev/null 2>&1";
            ASSERT_EQ(std::system(command.c_str()), 0) << entry.path() << " after kill " << kills;
        }
    }
    EXPECT_GE(kills, 5);

    // The next save clears what the killed ones left, once no save of
    // another running copy of the program could still own it (an hour on).
    for (const std::string& name : Leftovers())
        fs::last_write_time(m_folder / name, fs::file_time_type::clock::now() - std::chrono::hours(2));
    MeetTitle = "Cup A";
    ASSERT_TRUE(SaveMeetFile(path));
    EXPECT_TRUE(Leftovers().empty()) << Leftovers().front();
    EXPECT_EQ(quiet.Count(), messages);
}

} // namespace
