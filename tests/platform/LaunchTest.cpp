// Starting other programs: by argument vector, never through a shell, never
// waited for, never left behind as our child; help and documents through
// xdg-open, mail through xdg-email, the updater only when one is configured.

#include "platform/Launch.h"

#include "platform/Settings.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class LaunchTest : public ::testing::Test {
protected:
    LaunchTest()
    {
        m_folder = fs::temp_directory_path() /
                   ("qv-launch-" + std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "bin");
        const char* path = std::getenv("PATH");
        m_oldPath = path ? path : "";
        // The fake programs come first on the PATH.
        setenv("PATH", ((m_folder / "bin").string() + ":" + m_oldPath).c_str(), 1);
    }
    ~LaunchTest() override
    {
        for (pid_t pid : m_started)
            kill(pid, SIGKILL);
        setenv("PATH", m_oldPath.c_str(), 1);
        SetMailProgram("xdg-email");
        fs::remove_all(m_folder);
    }

    // A stand-in program that writes its process id and every argument it
    // got (each ended by a NUL byte) to <name>.args, then runs `then`.
    std::string FakeProgram(const std::string& name, const std::string& then = "")
    {
        const fs::path program = m_folder / "bin" / name;
        const fs::path record = m_folder / (name + ".args");
        std::ofstream out(program);
        out << "#!/bin/sh\n"
            << "{ printf '%s\\0' \"$$\"; printf '%s\\0' \"$@\"; } > '" << record.string() << ".tmp'\n"
            << "mv '" << record.string() << ".tmp' '" << record.string() << "'\n"
            << then << "\n";
        out.close();
        fs::permissions(program, fs::perms::owner_all);
        return program.string();
    }

    // What the fake program got: its pid first, then its arguments. Empty
    // when it has not run within a few seconds.
    std::vector<std::string> Recorded(const std::string& name)
    {
        const fs::path record = m_folder / (name + ".args");
        for (int i = 0; i < 250 && !fs::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(record, std::ios::binary);
        std::vector<std::string> fields;
        std::string field;
        while (std::getline(in, field, '\0'))
            fields.push_back(field);
        if (!fields.empty())
            m_started.push_back(pid_t(std::stoi(fields.front())));
        return fields;
    }

    static std::vector<std::string> Arguments(const std::vector<std::string>& recorded)
    {
        return recorded.empty() ? recorded : std::vector<std::string>(recorded.begin() + 1, recorded.end());
    }

    fs::path m_folder;
    std::string m_oldPath;
    std::vector<pid_t> m_started;
};

// The parent process id of a running process, from /proc.
pid_t ParentOf(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(stat.substr(close + 2));
    char state = 0;
    pid_t parent = -1;
    rest >> state >> parent;
    return parent;
}

TEST_F(LaunchTest, ArgumentsReachTheProgramAsTheyAreWithoutAShell)
{
    FakeProgram("viewer");
    const std::string pwned = (m_folder / "pwned").string();
    const std::vector<std::string> args = {
        "viewer",
        "two words",
        "a; touch " + pwned,
        "$(touch " + pwned + ")",
        "`touch " + pwned + "`",
        "*",
        "it's \"quoted\" \\ and | piped > " + pwned,
        "",
        "Montr\xE9" "al\tcup",
    };
    ASSERT_TRUE(StartDetached(args));
    const std::vector<std::string> got = Arguments(Recorded("viewer"));
    std::vector<std::string> expected(args.begin() + 1, args.end());
    expected.back() = "Montr\xC3\xA9" "al\tcup";     // the desktop's UTF-8
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(fs::exists(pwned)) << "an argument was read by a shell";
}

TEST_F(LaunchTest, StartedProgramIsNeitherWaitedForNorOurChild)
{
    FakeProgram("slow", "exec sleep 30");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(StartDetached({"slow"}));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_LT(took, std::chrono::seconds(5)) << "the caller waited for the program";

    const std::vector<std::string> recorded = Recorded("slow");
    ASSERT_FALSE(recorded.empty());
    const pid_t pid = pid_t(std::stoi(recorded.front()));
    EXPECT_EQ(kill(pid, 0), 0) << "still running on its own";
    EXPECT_NE(ParentOf(pid), getpid());
    // Not ours to reap, so it can never stay behind as a zombie of ours.
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(LaunchTest, ProgramsAreFoundOnThePathOrNotAtAll)
{
    const std::string fake = FakeProgram("finder");
    EXPECT_EQ(FindProgramOnPath("finder"), fake);
    EXPECT_EQ(FindProgramOnPath(fake), fake);
    EXPECT_EQ(FindProgramOnPath("quorvia-no-such-program"), "");
    EXPECT_EQ(FindProgramOnPath(""), "");
    // A file that is there but not executable is no program.
    const fs::path plain = m_folder / "bin" / "plain";
    std::ofstream(plain) << "text\n";
    fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FindProgramOnPath("plain"), "");
    EXPECT_EQ(FindProgramOnPath(plain.string()), "");
    EXPECT_FALSE(StartDetached({"quorvia-no-such-program", "x"}));
    EXPECT_FALSE(StartDetached({}));
}

TEST_F(LaunchTest, HelpAndDocumentsOpenThroughXdgOpen)
{
    FakeProgram("xdg-open");
    const std::string help = "/opt/quorvia/help/quorvia fr.html";
    ASSERT_TRUE(OpenWithDesktop(help));
    EXPECT_EQ(Arguments(Recorded("xdg-open")), std::vector<std::string>{help});
}

// xdg-open without a web browser ends at once with an error, and the desktop
// shows nothing: Help seemed to do nothing. A viewer that runs on, or
// hands the file over and ends well, is a success without a long wait.
TEST_F(LaunchTest, HelpSaysSoWhenNoViewerShowsItOrItsFileIsMissing)
{
    const fs::path guide = m_folder / "quorvia.html";
    std::ofstream(guide) << "<html></html>\n";
    const std::string missing = (m_folder / "gone.html").string();
    struct Case {
        const char* viewer;     // what the fake xdg-open does after recording
        std::string file;
        bool opened;
        int message;            // 0: none
        const char* why;
    };
    const Case kCases[] = {
        {"exit 3", guide.string(), false, 395, "no web browser found"},
        {"exit 0", guide.string(), true, 0, "handed to the desktop"},
        {"exec sleep 30", guide.string(), true, 0, "a browser run by xdg-open itself"},
        {"exit 0", missing, false, 394, "the guide is not there"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        fs::remove(m_folder / "xdg-open.args");
        FakeProgram("xdg-open", c.viewer);
        CScriptedPrompter ui;
        if (c.message)
            ui.Expect(c.message, Answer::Ok);
        CScopedPrompter use(ui);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(OpenHelpFile(c.file), c.opened);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
        if (c.message) {
            ASSERT_EQ(ui.Prompts().size(), 1u);
            EXPECT_EQ(ui.Prompts()[0].icon, PromptIcon::Warning);
            EXPECT_EQ(ui.Texts()[0], (c.message == 394 ? "The help file is missing: "
                                                       : "Help could not be opened: no web browser was found to show ") +
                                         c.file);
        }
        if (c.file == missing)
            EXPECT_FALSE(fs::exists(m_folder / "xdg-open.args")) << "nothing started for a missing file";
        else
            Recorded("xdg-open");   // its process ends with the test
    }
}

TEST_F(LaunchTest, MailAttachesTheFileThroughXdgEmail)
{
    SetMailProgram("quorvia-no-such-mailer");
    EXPECT_FALSE(MailProgramAvailable()) << "the menu item goes when the mailer is missing";
    EXPECT_FALSE(SendFileByMail("/tmp/cup.qvm", "cup.qvm"));

    FakeProgram("xdg-email");
    SetMailProgram("xdg-email");
    EXPECT_TRUE(MailProgramAvailable());
    // The core's Windows-1252 reaches the desktop as UTF-8; UTF-8 (a name the
    // system gave) passes as it is.
    ASSERT_TRUE(SendFileByMail("/home/ann/my meets/Coupe d'\xE9t\xE9.qvm", "Coupe d'\xC3\xA9t\xC3\xA9.qvm"));
    EXPECT_EQ(Arguments(Recorded("xdg-email")),
              (std::vector<std::string>{"--subject", "Coupe d'\xC3\xA9t\xC3\xA9.qvm", "--attach",
                                        "/home/ann/my meets/Coupe d'\xC3\xA9t\xC3\xA9.qvm"}));
}

// Every argument handed to a desktop program is UTF-8, whichever launcher
// starts it: xdg-open, the updater and the mail program all go through
// StartWatched.
TEST_F(LaunchTest, DesktopProgramsGetUtf8Arguments)
{
    struct Case {
        const char* given;
        const char* passed;
        const char* why;
    };
    const Case cases[] = {
        {"Spring Open", "Spring Open", "ASCII as it is"},
        {"Qu\xE9" "b\xE9" "coise \x80 \x9C", "Qu\xC3\xA9" "b\xC3\xA9" "coise \xE2\x82\xAC \xC5\x93",
         "Windows-1252 converted, the euro sign and oe included"},
        {"Qu\xC3\xA9" "bec", "Qu\xC3\xA9" "bec", "UTF-8 unchanged, not converted twice"},
    };
    FakeProgram("qv-desktop");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(DesktopArgument(c.given), c.passed);
        fs::remove(m_folder / "qv-desktop.args");
        ASSERT_TRUE(StartDetached({"qv-desktop", c.given, "--flag"}));
        EXPECT_EQ(Arguments(Recorded("qv-desktop")), (std::vector<std::string>{c.passed, "--flag"}));
    }
}

TEST_F(LaunchTest, UpdaterStartsOnlyWhenConfigured)
{
    CMemorySettings store;
    CScopedSettings use(store);
    StartUpdater();     // none configured: nothing, and no message

    const std::string updater = FakeProgram("qv-updater", "exec sleep 30");
    store.WriteText("Startup", "Updater", updater);
    store.WriteText("Startup", "UpdateServer", "https://updates.example.org");
    const auto start = std::chrono::steady_clock::now();
    StartUpdater();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "never waits";
    EXPECT_EQ(Arguments(Recorded("qv-updater")),
              std::vector<std::string>{"https://updates.example.org/qv/updates/update.txt"});
}

} // namespace
