// Saving the open meet as a run of the program does it: a fresh program
// saves silently after every fifth change; the change count starts again
// whenever a meet is created, opened or closed, and nothing is counted or
// saved while a file is read; every save of the meet keeps the file it
// replaces in the archive when archiving is on. Also the colour draw that
// could search for ever.

#include "app/Startup.h"
#include "document/Document.h"
#include "document/MeetFile.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "platform/Launch.h"
#include "support/MeetFixture.h"
#include "support/ZipTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

class CCountingHost final : public IDocumentHost {
public:
    std::string AskSavePath(const std::string& proposed) override
    {
        ++asked;
        return answer.empty() ? proposed : answer;
    }
    bool RunAutoSaveDialog(AutoSaveValues&) override
    {
        ++dialogs;
        return false;
    }
    void MeetSaved() override { ++saves; }
    std::string answer;
    int asked = 0;
    int dialogs = 0;
    int saves = 0;
};

fs::path Folder(const char* what)
{
    fs::path folder = fs::temp_directory_path() / ("qv-shellsave-" + std::to_string(getpid()) + "-" + what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Runs this one test again in a new process, where the program's globals
// are as a fresh start of the program has them (the other tests of this
// program change them).
constexpr const char* kFreshRun = "QV_TEST_FRESH_RUN";

TEST(FreshRun, SavesSilentlyAfterEveryFifthChange)
{
    if (std::getenv(kFreshRun)) {
        EXPECT_EQ(ChangesBeforeSave, 5);
        EXPECT_TRUE(AutoSaveSilently);
        const fs::path folder = Folder("fresh");
        CScriptedPrompter prompter;     // no message expected
        CScopedPrompter use(prompter);
        CCountingHost host;
        CDocumentController doc(host);
        ASSERT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(ChangesBeforeSave, 5) << "a new meet keeps the interval";
        doc.SetPath((folder / "new.qvm").string());
        for (int i = 0; i < 4; ++i)
            doc.SetModifiedFlag(true);
        EXPECT_EQ(host.saves, 0);
        doc.SetModifiedFlag(true);
        EXPECT_EQ(host.saves, 1);
        EXPECT_EQ(host.dialogs, 0) << "no question by default";
        EXPECT_TRUE(fs::exists(folder / "new.qvm"));
        fs::remove_all(folder);
        return;
    }
    const std::string filter = std::string("--gtest_filter=") +
                               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "." +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e)
        envText.push_back(*e);
    envText.push_back(std::string(kFreshRun) + "=1");
    std::vector<char*> argv{self.data(), const_cast<char*>(filter.c_str()), nullptr};
    std::vector<char*> envp;
    for (auto& s : envText)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the fresh run failed (its output is above)";
}

class ShellSaveTest : public MeetFixture {
protected:
    ShellSaveTest() : m_folder(Folder(::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        ChangesBeforeSave = 5;
        AutoSaveSilently = true;
        ArchiveOnSave = false;
    }
    ~ShellSaveTest() override { fs::remove_all(m_folder); }
    std::string PathOf(const std::string& name) const { return (m_folder / name).string(); }

    std::string WriteMeet(const std::string& name, const std::string& title)
    {
        ClearMeet();
        AddTestEvent(KindMoguls);
        AddTestEntrant("Ann Morel", 11);
        MeetTitle = title;
        EXPECT_TRUE(SaveMeetFile(PathOf(name)));
        ClearMeet();
        ChangesBeforeSave = 5;
        AutoSaveSilently = true;
        return PathOf(name);
    }
    static std::string Bytes(const std::string& path)
    {
        std::string bytes;
        ReadFileBytes(path, bytes);
        return bytes;
    }

    fs::path m_folder;
    CCountingHost m_host;
};

// A meet closed with unsaved changes left its count behind: the next meet
// reached the interval while it was being opened, and the automatic save
// wrote the half-read meet over the file being read.
TEST_F(ShellSaveTest, CountStartsAgainWithEveryMeetAndNeverRunsWhileReading)
{
    const std::string cup = WriteMeet("cup.qvm", "Spring Cup");
    const std::string other = WriteMeet("other.qvm", "Summer Cup");

    struct Case {
        const char* why;
        int interval;
    };
    for (const Case& c : {Case{"the usual interval", 5}, Case{"saving after every change", 1}}) {
        SCOPED_TRACE(c.why);
        ChangesBeforeSave = c.interval;
        {
            CDocumentController doc(m_host);
            ASSERT_TRUE(doc.OnOpenDocument(cup));
            EXPECT_EQ(ChangesSinceSave, 0) << "opened";
            if (c.interval > 1) {
                for (int i = 0; i < c.interval - 1; ++i)
                    doc.SetModifiedFlag(true);
                EXPECT_EQ(ChangesSinceSave, c.interval - 1);
            }
            // Closed without saving.
            doc.OnCloseDocument();
            EXPECT_EQ(ChangesSinceSave, 0) << "closed";
        }
        const int asked = m_host.asked, saves = m_host.saves;
        const std::string otherBytes = Bytes(other);
        {
            CDocumentController doc(m_host);
            EXPECT_EQ(ChangesSinceSave, 0) << "created";
            ChangesSinceSave = c.interval - 1;     // as a count left behind would be
            ASSERT_TRUE(doc.OnOpenDocument(other));
            EXPECT_EQ(m_host.asked, asked) << "no Save dialog while opening";
            EXPECT_EQ(m_host.saves, saves) << "no save while opening";
            EXPECT_EQ(m_host.dialogs, 0);
            EXPECT_EQ(Bytes(other), otherBytes);
            EXPECT_FALSE(doc.IsModified());
            EXPECT_EQ(ChangesSinceSave, 0);
            EXPECT_EQ(MeetTitle, "Summer Cup");

            // Counting goes on as usual after the load.
            for (int i = 0; i < c.interval; ++i)
                doc.SetModifiedFlag(true);
            EXPECT_EQ(m_host.saves, saves + 1);
            doc.OnCloseDocument();
        }
        {
            CDocumentController doc(m_host);
            ChangesSinceSave = 3;
            ASSERT_TRUE(doc.OnNewDocument());
            EXPECT_EQ(ChangesSinceSave, 0) << "a new meet";
        }
    }
}

// Archiving: every save of the meet first keeps the file it replaces in
// the zip beside it, whichever way the save comes (Save, the automatic
// save, quick save); a first save has nothing to keep.
TEST_F(ShellSaveTest, ArchiveOnSaveKeepsEachReplacedFile)
{
    CDocumentController doc(m_host);
    AddTestEvent(KindMoguls);
    AddTestEntrant("Ann Morel", 11);
    ArchiveOnSave = true;
    const std::string path = PathOf("cup.qvm");
    const std::string zip = PathOf("cup.zip");
    doc.SetPath(path);

    MeetTitle = "First";
    ASSERT_TRUE(doc.Save());
    EXPECT_FALSE(fs::exists(zip)) << "nothing replaced yet";
    const std::string first = Bytes(path);

    MeetTitle = "Second";
    for (int i = 0; i < 5; ++i)
        doc.SetModifiedFlag(true);      // the automatic save
    const std::string second = Bytes(path);
    ASSERT_NE(second.find("Second"), std::string::npos);
    auto entries = ReadZipEntries(zip);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->second.bytes, first);

    MeetTitle = "Third";
    doc.SetModifiedFlag(true);
    doc.QuickSave();
    entries = ReadZipEntries(zip);
    ASSERT_EQ(entries.size(), 2u);
    bool secondKept = false;
    for (const auto& [name, entry] : entries)
        secondKept = secondKept || entry.bytes == second;
    EXPECT_TRUE(secondKept);

    // Off: the zip stays as it was.
    ArchiveOnSave = false;
    MeetTitle = "Fourth";
    ASSERT_TRUE(doc.Save());
    EXPECT_EQ(ReadZipEntries(zip).size(), 2u);
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

// Mailing the meet writes a fresh copy of a changed meet elsewhere: it is no
// save of the meet, so no archive entry and the meet stays changed.
TEST_F(ShellSaveTest, MailCopyIsNoSave)
{
    CDocumentController doc(m_host);
    AddTestEvent(KindMoguls);
    ArchiveOnSave = true;
    doc.SetPath(PathOf("cup.qvm"));
    ASSERT_TRUE(doc.Save());
    MeetTitle = "Changed";
    doc.SetModifiedFlag(true);
    SetMailProgram("quorvia-no-such-mailer");
    doc.SendMeetFileMail();
    SetMailProgram("xdg-email");
    EXPECT_FALSE(fs::exists(PathOf("cup.zip")));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ChangesSinceSave, 1);
    EXPECT_TRUE(ArchiveOnSave);
}

// The draw of a pastel colour searched for an unused channel order for ever
// once every order was used (or the generator kept repeating itself).
TEST(PastelColours, DrawEndsEvenWhenTheGeneratorRepeatsItself)
{
    long draws = 0;
    CPastelColors stuck([&](int) {
        if (++draws > 100000)
            throw std::runtime_error("the colour draw does not end");
        return 0;
    });
    std::set<char> orders;
    auto drawSix = [&] {
        for (int i = 0; i < 6; ++i) {
            const std::uint32_t c = stuck.Next();
            std::multiset<int> channels{int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
            EXPECT_EQ(channels.count(255), 1u);
            EXPECT_EQ(channels.count(190), 1u);
            orders.insert(stuck.UsedOrders().back());
        }
    };
    EXPECT_NO_THROW(drawSix());
    EXPECT_EQ(orders.size(), 6u) << "each of the six orders once";
    draws = 0;
    EXPECT_NO_THROW(stuck.Next()) << "a seventh draw starts over";
}

} // namespace
