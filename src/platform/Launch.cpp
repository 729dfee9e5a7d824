#include "platform/Launch.h"

#include "platform/Cp1252.h"
#include "platform/Operator.h"
#include "platform/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string g_mailProgram = "xdg-email";

// How long the desktop's viewer is watched for a quick failure. xdg-open
// that finds no viewer gives up well within it; one that hands the file to
// the desktop returns at once; only a browser it runs itself keeps it that
// long.
constexpr int kViewerWatchMs = 1500;

bool IsExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

} // namespace

std::string DesktopArgument(std::string_view text)
{
    return IsValidUtf8(text) ? std::string(text) : Cp1252ToUtf8(text);
}

std::string FindProgramOnPath(const std::string& name)
{
    if (name.empty())
        return {};
    if (name.find('/') != std::string::npos)
        return IsExecutable(name) ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        const std::string candidate = (dir.empty() ? std::string(".") : std::string(dir)) + "/" + name;
        if (IsExecutable(candidate))
            return candidate;
        if (colon == std::string_view::npos)
            return {};
        dirs.remove_prefix(colon + 1);
    }
}

bool StartDetached(const std::vector<std::string>& argv) { return StartWatched(argv, 0); }

bool StartWatched(const std::vector<std::string>& argv, int watchMs)
{
    if (argv.empty())
        return false;
    const std::string program = FindProgramOnPath(argv[0]);
    if (program.empty())
        return false;
    std::vector<std::string> texts;
    for (size_t i = 1; i < argv.size(); ++i)
        texts.push_back(DesktopArgument(argv[i]));
    std::vector<char*> args;
    args.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : texts)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The started program belongs to a short-lived middle process, so it is
    // never our child to reap: no zombie, and no wait for it.
    const pid_t middle = fork();
    if (middle < 0)
        return false;
    if (middle == 0) {
        setsid();
        pid_t pid = 0;
        if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
            _exit(127);
        // A program that gives up at once (xdg-open finding no viewer) ends
        // with an error within moments; one that runs on is left running.
        for (int waited = 0; waited < watchMs; waited += 10) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                _exit(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1);
            usleep(10000);
        }
        _exit(0);
    }
    int status = 0;
    while (waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool OpenWithDesktop(const std::string& pathOrUrl)
{
    return StartWatched({"xdg-open", pathOrUrl}, kViewerWatchMs);
}

bool OpenHelpFile(const std::string& path, const std::string& address)
{
    std::error_code error;
    const bool there = std::filesystem::is_regular_file(path, error);
    if (there && OpenWithDesktop(address.empty() ? path : address))
        return true;
    // The desktop says nothing when it cannot show the guide: without this
    // the Help buttons and F1 would seem to do nothing at all.
    Prompt p;
    p.id = there ? 395 : 394;
    p.text = FormatC(LoadResString(p.id).c_str(), path.c_str());
    p.icon = PromptIcon::Warning;
    Prompter().Ask(p);
    return false;
}

void SetMailProgram(const std::string& program) { g_mailProgram = program; }

bool MailProgramAvailable() { return !FindProgramOnPath(g_mailProgram).empty(); }

bool SendFileByMail(const std::string& path, const std::string& subject)
{
    return StartDetached({g_mailProgram, "--subject", subject, "--attach", path});
}

void StartUpdater()
{
    const std::string updater = Settings().Get(CTextSetting{"Startup", "Updater", ""});
    if (updater.empty())
        return;
    const std::string server = Settings().Get(CTextSetting{"Startup", "UpdateServer", ""});
    std::vector<std::string> argv{updater};
    if (!server.empty())
        argv.push_back(server + "/qv/updates/update.txt");
    StartDetached(argv);
}
