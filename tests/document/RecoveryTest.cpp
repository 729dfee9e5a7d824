// Data recovery: the copy of a modified meet is written by the program's
// own meet-file writer without touching the document, and the next start
// finds it only when the run before did not end cleanly (a killed process).

#include "document/Recovery.h"

#include "document/Document.h"
#include "document/MeetFile.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "support/MeetFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class CQuietHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string&) override
    {
        ++asked;
        return {};
    }
    bool RunAutoSaveDialog(AutoSaveValues&) override
    {
        ++dialogs;
        return false;
    }
    void MeetSaved() override { ++saves; }
    int asked = 0;
    int dialogs = 0;
    int saves = 0;
};

class RecoveryTest : public MeetFixture {
protected:
    RecoveryTest() : m_clock(2027, 2, 3, 10, 15), m_useClock(m_clock)
    {
        m_folder = fs::temp_directory_path() /
                   ("qv-recovery-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "meets");
        AddTestEvent(KindMoguls);
        Entrant& ann = AddTestEntrant("Ann Morel", 11);
        RegisterTestEntrant(ann, 0);
        AddTestEntrant("Bob Roy", 12, 'M');
        MeetTitle = "Spring Cup";
    }
    ~RecoveryTest() override { fs::remove_all(m_folder); }

    std::string RecoveryFolder() const { return (m_folder / "recovery").string(); }
    std::string MeetPath() const { return (m_folder / "meets" / "spring cup.qvm").string(); }

    // Runs `run` in a child process, which then ends as `end` says: killed
    // (SIGKILL: no handler, no clean-up) or a plain exit. Returns the
    // child's wait status.
    enum class End { Killed, Exit };
    static int InChild(const std::function<void()>& run, End end)
    {
        const pid_t pid = fork();
        if (pid == 0) {
            run();
            if (end == End::Killed)
                raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }

    static std::string Bytes(const std::string& path)
    {
        std::string bytes;
        ReadFileBytes(path, bytes);
        return bytes;
    }

    CFixedClock m_clock;
    CScopedClock m_useClock;
    fs::path m_folder;
};

TEST_F(RecoveryTest, KilledProcessLeavesItsCopyForTheNextStart)
{
    const std::string folder = RecoveryFolder();
    const std::string original = MeetPath();
    const int status = InChild([&] {
        CRecovery recovery(folder);
        recovery.StartRun();
        MeetTitle = "Spring Cup, changed";
        if (!recovery.SaveCopy(original))
            _exit(3);
    }, End::Killed);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    CRecovery next(folder);
    const std::optional<CRecovery::Copy> copy = next.CopyLeftByUncleanExit();
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(copy->OriginalPath, original);
    EXPECT_EQ(copy->SavedAt, "2027-02-03 10:15");

    // The copy is what the program's own writer makes of the meet as it was.
    MeetTitle = "Spring Cup, changed";
    const std::string expected = (m_folder / "expected.qvm").string();
    ASSERT_TRUE(SaveMeetFile(expected));
    EXPECT_EQ(Bytes(copy->CopyPath), Bytes(expected));
    ClearMeet();
    ASSERT_EQ(LoadMeetFile(copy->CopyPath), MeetReadResult::Read);
    EXPECT_EQ(MeetTitle, "Spring Cup, changed");
    EXPECT_EQ(EntrantCount, 2);
    EXPECT_FALSE(fs::exists(original)) << "the meet's own file is not written";
}

TEST_F(RecoveryTest, NothingIsOfferedAfterACleanExitOrWithoutACopy)
{
    const std::string folder = RecoveryFolder();
    struct Case {
        const char* why;
        bool saveCopy;
        bool endCleanly;
        End end;
        bool offered;
    };
    const Case kCases[] = {
        {"clean exit after a copy was made", true, true, End::Exit, false},
        {"killed, but the meet never had unsaved changes", false, false, End::Killed, false},
        {"ended without the clean-exit step: the copy is offered", true, false, End::Exit, true},
        {"killed after a copy", true, false, End::Killed, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        fs::remove_all(folder);
        InChild([&] {
            CRecovery recovery(folder);
            recovery.StartRun();
            if (c.saveCopy)
                recovery.SaveCopy(MeetPath());
            if (c.endCleanly)
                recovery.EndRunCleanly();
        }, c.end);
        EXPECT_EQ(CRecovery(folder).CopyLeftByUncleanExit().has_value(), c.offered);
    }

    // A copy made and then made pointless by a save or a close is not offered.
    fs::remove_all(folder);
    CRecovery recovery(folder);
    recovery.StartRun();
    ASSERT_TRUE(recovery.SaveCopy(MeetPath()));
    EXPECT_TRUE(recovery.HasCopy());
    recovery.DiscardCopy();
    EXPECT_FALSE(recovery.CopyLeftByUncleanExit().has_value());
}

// The copy is no save of the meet: the document keeps its path, its
// modified flag and its count of changes; no archive is written, the live
// feed is not refreshed and no automatic save starts.
TEST_F(RecoveryTest, CopyLeavesTheDocumentAsItWas)
{
    int liveRefreshes = 0;
    SetLiveScoresWriter([&] { ++liveRefreshes; });
    CQuietHost host;
    CDocumentController doc(host);
    AddTestEvent(KindAerials);
    AddTestEntrant("Cleo Diaz", 21);
    ChangesBeforeSave = 5;
    AutoSaveSilently = true;
    ArchiveOnSave = true;
    doc.SetPath(MeetPath());
    for (int i = 0; i < 4; ++i)
        doc.SetModifiedFlag(true);
    ASSERT_EQ(ChangesSinceSave, 4);
    const int refreshes = liveRefreshes;

    CRecovery recovery(RecoveryFolder());
    recovery.StartRun();
    ASSERT_TRUE(recovery.SaveCopy(doc.Path()));
    ASSERT_TRUE(recovery.SaveCopy(doc.Path())) << "a second copy replaces the first";

    EXPECT_EQ(doc.Path(), MeetPath());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ChangesSinceSave, 4);
    EXPECT_EQ(liveRefreshes, refreshes);
    EXPECT_EQ(host.saves + host.asked + host.dialogs, 0);
    EXPECT_TRUE(ArchiveOnSave) << "archiving is back on for the operator's saves";
    EXPECT_EQ(InstalledMeetFileHooks(), &doc);
    EXPECT_FALSE(fs::exists(MeetPath()));
    for (const auto& entry : fs::directory_iterator(RecoveryFolder()))
        EXPECT_NE(entry.path().extension(), ".zip") << entry.path();

    // The next change is the fifth: the operator's automatic save still
    // comes on time.
    doc.SetModifiedFlag(true);
    EXPECT_EQ(host.saves, 1);
    SetLiveScoresWriter({});
}

TEST_F(RecoveryTest, DefaultFolderIsInTheUsersLocalData)
{
    const char* old = std::getenv("XDG_DATA_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/qv-data", 1);
    EXPECT_EQ(CRecovery::DefaultFolder(), "/tmp/qv-data/Norvat/Quorvia/recovery");
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(CRecovery::DefaultFolder(), std::string(home) + "/.local/share/Norvat/Quorvia/recovery");
    }
    if (old)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

} // namespace
