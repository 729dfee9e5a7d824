/*
 * Tests mailing the results zip, from the event picker to the arguments the mail program receives.
 * SendResultsMail exports the meet through the host, then hands subject, mailboxes and zip to the
 * launcher, which finds a shell script named xdg-email on a changed PATH. The script logs what it
 * was given and Argv reads the log back. PATH, the meet and the mail folder outlive a test, so the
 * fixture restores or removes them.
 */
#include "support/ZipTestSupport.h"

#include "exchange/ResultsExport.h"
#include "exchange/ResultsMail.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Launch.h"
#include "scoring/RunScore.h"
#include "support/ScriptedPrompter.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

using ::testing::ElementsAre;

namespace {

struct MailHost : IResultsExportHost {
    // False plays a cancelled event picker, which makes the export fail.
    bool pickOk = true;
    bool PickEvents(FisPickChoice& c) override
    {
        // Women and men of all events are chosen, so the export has no reason to leave the event
        // out.
        c.IncludeFemale.fill(true);
        c.IncludeMale.fill(true);
        return pickOk;
    }
    bool OpenEventDatePage() override { return false; }
    bool OpenMeetTitlePage() override { return false; }
    std::string SaveMeet() override { return ""; }
};

// A stand-in xdg-email first on PATH: records its arguments, whether the
// attachment is there and its size, and exits with the scripted code.
class ResultsMailTest : public TempFolderTest {
protected:
    void SetUp() override
    {
        TempFolderTest::SetUp();
        ClearMeet();
        // getenv returns null for an unset variable, and a std::string must not be built from
        // null.
        m_oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        const std::string bin = PathOf("bin");
        // The folder has to exist before StubExits writes into it, as opening a file creates no
        // folders.
        std::filesystem::create_directories(bin);
        StubExits(0);
        // The old PATH stays behind the new folder because the script itself needs unzip.
        setenv("PATH", (bin + ":" + m_oldPath).c_str(), 1);
        MeetTitle = "Spring Open";
        MeetLocation = "Lake";
        MeetType = 0;
        RulesLetter = 'A';
        const int ev = EventCount++;
        MeetEvents[size_t(ev)].Kind = KindMoguls;
        MeetEvents[size_t(ev)].SubKind = SubMoguls;
        MeetEvents[size_t(ev)].Title = "Moguls";
        // The zip is named after this id: A1234 gives SFA1234.ZIP.
        MeetEvents[size_t(ev)].EventIdF = "A1234";
        MeetEvents[size_t(ev)].DateYear = 27;
        MeetEvents[size_t(ev)].DateMonth = 1;
        MeetEvents[size_t(ev)].DateDay = 9;
        m_settings.Set(kResultsMailbox, "results@drovna.example, points@drovna.example");
        m_settings.Set(kCopyMailbox, "copy@drovna.example");
    }
    void TearDown() override
    {
        setenv("PATH", m_oldPath.c_str(), 1);
        // A successful mailing leaves its zip on disk for the mail program, so the test has to
        // remove it.
        RemoveResultsMailFolder();
        ClearMeet();
        TempFolderTest::TearDown();
    }
    // Writes the script anew with the given exit code, so a test can change the outcome halfway
    // through.
    void StubExits(int code)
    {
        const std::string stub = PathOf("bin") + "/xdg-email";
        std::ofstream out(stub, std::ios::trunc);
        // The log is emptied, then gets one line per argument. The argument after --attach is
        // tested with unzip, and zip-ok is added as a last line if it is a sound archive.
        out << "#!/bin/sh\n"
            << "log='" << PathOf("argv.txt") << "'\n"
            << ": > \"$log\"\n"
            << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$log\"; done\n"
            << "prev=''\n"
            << "for a in \"$@\"; do if [ \"$prev\" = --attach ]; then unzip -tqq \"$a\" >/dev/null 2>&1 "
               "&& echo zip-ok >> \"$log\"; fi; prev=\"$a\"; done\n"
            << "exit " << code << "\n";
        // Closed before use: the text must be on disk, and Linux won't run a file that is still
        // open for writing.
        out.close();
        chmod(stub.c_str(), 0755);
    }
    std::vector<std::string> Argv() const
    {
        // If the script never ran there is no log, and the result is empty.
        std::ifstream in(PathOf("argv.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::string m_oldPath;
    CMemorySettings m_settings;
    CScopedSettings m_use{m_settings};
    CScriptedPrompter m_prompter;
    CScopedPrompter m_usePrompter{m_prompter};
    MailHost m_host;
    CFixedClock m_clock{2027, 1, 9};
    CScopedClock m_useClock{m_clock};
};

TEST_F(ResultsMailTest, SubjectRecipientsAndArguments)
{
    EXPECT_EQ(ResultsMailSubject("SFA1234.ZIP", "Spring Open"), "SFA1234 - Spring Open");
    EXPECT_THAT(SplitMailboxes("a@x, b@y"), ElementsAre("a@x", "b@y"));
    EXPECT_TRUE(SplitMailboxes("").empty());
    // The subject stays a single argument whatever shell characters it holds, and an empty copy
    // mailbox leaves out --cc altogether.
    EXPECT_THAT(ResultsMailArguments("S; rm -rf ~ $(x)", "a@x, b@y", "", "/tmp/SF.ZIP"),
                ElementsAre("xdg-email", "--subject", "S; rm -rf ~ $(x)", "--attach", "/tmp/SF.ZIP", "a@x", "b@y"));
    // Exit code 0 needs no message. Codes 3 and -1 give 61840, the message also expected when no
    // mail program is found; the other failures give 61842.
    const std::pair<int, int> codes[] = {{0, 0}, {1, 61842}, {2, 61842}, {3, 61840}, {4, 61842}, {-1, 61840}};
    for (const auto& [exit, message] : codes)
        EXPECT_EQ(ResultsMailMessage(exit), message) << exit;
}

TEST_F(ResultsMailTest, MailsTheZipThroughTheLauncher)
{
    ASSERT_TRUE(MailProgramAvailable());
    m_prompter.AnswerOthers(Answer::Yes);       // skip questions: nobody has results
    m_prompter.Expect(271, Answer::No);
    CXdgEmailLauncher launcher;
    ASSERT_TRUE(SendResultsMail(m_host, launcher));
    const std::vector<std::string> argv = Argv();
    // Eight arguments and the zip-ok line.
    ASSERT_EQ(argv.size(), 9u);
    EXPECT_EQ(argv[0], "--subject");
    EXPECT_EQ(argv[1], "SFA1234 - Spring Open");
    EXPECT_EQ(argv[2], "--cc");
    EXPECT_EQ(argv[3], "copy@drovna.example");
    EXPECT_EQ(argv[4], "--attach");
    EXPECT_EQ(std::filesystem::path(argv[5]).filename(), "SFA1234.ZIP");
    EXPECT_EQ(argv[6], "results@drovna.example");
    EXPECT_EQ(argv[7], "points@drovna.example");
    EXPECT_EQ(argv[8], "zip-ok");
    EXPECT_TRUE(std::filesystem::exists(argv[5])) << "kept for the mail program, which reads it later";
    // The export's global flag must be back at 0 once the mail is on its way.
    EXPECT_EQ(ExportingForFederation, 0);
    RemoveResultsMailFolder();
    EXPECT_FALSE(std::filesystem::exists(argv[5]));
}

// The meet's title is Windows-1252 in the meet; the desktop reads UTF-8. The
// subject used to reach xdg-email as "Qu\xe9b\xe9coise", which the mail
// program showed as garbage or refused.
TEST_F(ResultsMailTest, EveryArgumentReachesTheMailProgramInUtf8)
{
    MeetTitle = "Coupe Qu\xE9" "b\xE9" "coise";
    m_settings.Set(kCopyMailbox, "F\xE9" "d\xE9" "ration <copy@drovna.example>");
    m_prompter.AnswerOthers(Answer::Yes);
    m_prompter.Expect(271, Answer::No);
    CXdgEmailLauncher launcher;
    ASSERT_TRUE(SendResultsMail(m_host, launcher));
    const std::vector<std::string> argv = Argv();
    ASSERT_EQ(argv.size(), 9u);
    EXPECT_EQ(argv[1], "SFA1234 - Coupe Qu\xC3\xA9" "b\xC3\xA9" "coise");
    EXPECT_EQ(argv[3], "F\xC3\xA9" "d\xC3\xA9" "ration <copy@drovna.example>");
    // Covers the attachment path and the options too, not just the two texts changed above.
    for (const std::string& arg : argv)
        EXPECT_TRUE(IsValidUtf8(arg)) << arg;
    // The zip waits in a folder of the operator's alone.
    struct stat st;
    ASSERT_EQ(::stat(std::filesystem::path(argv[5]).parent_path().c_str(), &st), 0);
    // The mask drops the file type bits; 0700 leaves access to the owner only.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(ResultsMailTest, FailuresSayWhy)
{
    CXdgEmailLauncher launcher;
    // The picker cancelled: 303 from the export, then 231; no mail.
    m_host.pickOk = false;
    m_prompter.Expect(303, Answer::Ok);
    m_prompter.Expect(231, Answer::Ok);
    EXPECT_FALSE(SendResultsMail(m_host, launcher));
    // No log means that the mail program was never started.
    EXPECT_TRUE(Argv().empty());

    // The mail program failing.
    m_host.pickOk = true;
    StubExits(4);
    // Drops the script of the round before, so each failure is checked against its own messages.
    m_prompter.Clear();
    m_prompter.Expect(271, Answer::No);
    m_prompter.Expect(271, Answer::Yes);
    // Exit code 4 maps to this message, as in the table of codes above.
    m_prompter.Expect(61842, Answer::Ok);
    EXPECT_FALSE(SendResultsMail(m_host, launcher));

    // No mail program on PATH at all.
    setenv("PATH", PathOf("empty").c_str(), 1);
    // PATH is replaced here rather than extended, so an xdg-email installed on the machine can't
    // be found either.
    EXPECT_FALSE(MailProgramAvailable());
    m_prompter.Clear();
    m_prompter.Expect(61840, Answer::Ok);
    EXPECT_FALSE(SendResultsMail(m_host, launcher));
}

} // namespace
