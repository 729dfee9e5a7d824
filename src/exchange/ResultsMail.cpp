/*
 * Builds the federation's zip in a fresh private folder, turns the mailbox settings and meet title
 * into an xdg-email command line, and runs it through the launcher. SendResultsMail drives the
 * sequence and stops at the first step that fails, after showing a message. The folder's path is
 * the one piece of state kept between calls, so a later send or RemoveResultsMailFolder can delete
 * what an earlier send left on disk.
 */
#include "exchange/ResultsMail.h"

#include "exchange/ResultsExport.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Launch.h"
#include "platform/Operator.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Empty means there is no folder to remove.
std::string& MailFolder()
{
    static std::string folder;
    return folder;
}

} // namespace

int CXdgEmailLauncher::Run(const std::vector<std::string>& args)
{
    // posix_spawn does not search PATH, so the program's full path is needed here.
    const std::string program = FindProgramOnPath(m_program);
    if (program.empty())
        return -1;
    // argv points into these strings, so the vector must be complete before the first pointer is
    // taken: growing it later could move them. args[0] is skipped because the resolved path takes
    // its place.
    std::vector<std::string> texts;
    for (size_t i = 1; i < args.size(); ++i)
        texts.push_back(DesktopArgument(args[i]));
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& text : texts)
        argv.push_back(const_cast<char*>(text.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    // A mail program started in the foreground would hold the meet window:
    // after a few seconds it counts as shown, and is reaped in the background.
    for (int i = 0; i < 100; ++i) {
        int status = 0;
        // WNOHANG returns 0 while the child still runs; 100 rounds of 50 ms wait about five
        // seconds.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return 0;
}

std::vector<std::string> SplitMailboxes(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    // "a, b" gives "a" with start 3, then "b" with start 6, which ends the loop. Empty text and
    // empty pieces add nothing.
    while (start <= text.size()) {
        size_t end = text.find(", ", start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}

std::string ResultsMailSubject(const std::string& attachmentName, const std::string& meetTitle)
{
    const std::string stem = attachmentName.size() > 4 ? attachmentName.substr(0, attachmentName.size() - 4) : "";
    return stem + " - " + meetTitle;
}

std::vector<std::string> ResultsMailArguments(const std::string& subject, const std::string& to,
                                             const std::string& cc, const std::string& attachment)
{
    std::vector<std::string> argv = {"xdg-email", "--subject", subject};
    if (!cc.empty()) {
        argv.push_back("--cc");
        argv.push_back(cc);
    }
    argv.push_back("--attach");
    argv.push_back(attachment);
    // Each mailbox is an argument of its own; with an empty "To" the message opens without a
    // recipient.
    for (const std::string& mailbox : SplitMailboxes(to))
        argv.push_back(mailbox);
    return argv;
}

int ResultsMailMessage(int exitCode)
{
    switch (exitCode) {
    case 0:
        return 0;
    case -1:
    case 3:     // xdg-email: a tool it needs was not found
        return 61840;
    default:
        return 61842;
    }
}

void RemoveResultsMailFolder()
{
    std::string& folder = MailFolder();
    if (!folder.empty()) {
        // With an error code remove_all reports failure instead of throwing; the path is forgotten
        // even then.
        std::error_code ec;
        fs::remove_all(folder, ec);
        folder.clear();
    }
}

bool SendResultsMail(IResultsExportHost& host, IMailLauncher& launcher)
{
    if (!MailProgramAvailable()) {
        AskId(61840);
        return false;
    }
    // The mail program reads the attachment after xdg-email has returned:
    // the folder stays until the next send or the end of the program.
    RemoveResultsMailFolder();
    const std::string pattern = MakePrivateTempFolder("quorvia-mail-");
    if (pattern.empty()) {
        AskId(231);
        return false;
    }
    // Recorded before the export, so that a failed or cancelled one still leaves a folder the next
    // cleanup finds.
    MailFolder() = pattern;
    const std::string name = DefaultExportFileName(host);
    std::string zip;
    if (!ExportResultsZip((fs::path(pattern) / name).string(), LoadResString(230), host, &zip) ||
        !fs::exists(zip)) {
        AskId(231);
        return false;
    }
    // The extension is added only for ResultsMailSubject to cut off again; the file attached is
    // the path in zip.
    const std::string attachment = name + ".ZIP";
    const std::vector<std::string> argv =
        ResultsMailArguments(ResultsMailSubject(attachment, Cp1252ToUtf8(MeetTitle)),
                             DesktopArgument(Settings().Get(kResultsMailbox)),
                             DesktopArgument(Settings().Get(kCopyMailbox)), zip);
    if (const int message = ResultsMailMessage(launcher.Run(argv)); message != 0) {
        AskId(message);
        return false;
    }
    return true;
}
