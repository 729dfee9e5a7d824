#include "platform/Calculator.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <string_view>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const char* const kKnownCalculators[] = {"gnome-calculator", "kcalc", "galculator", "xcalc"};

std::vector<std::string> g_command;
pid_t g_pid = 0;

bool IsExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// The program's full path: as given when it holds a '/', else the first
// match on PATH.
std::string FindProgram(const std::string& name)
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

} // namespace

void SetCalculatorCommand(std::vector<std::string> command)
{
    g_command = std::move(command);
}

std::vector<std::string> CalculatorCommand()
{
    if (!g_command.empty()) {
        std::vector<std::string> command = g_command;
        command[0] = FindProgram(command[0]);
        if (command[0].empty())
            return {};
        return command;
    }
    for (const char* name : kKnownCalculators) {
        std::string program = FindProgram(name);
        if (!program.empty())
            return {program};
    }
    return {};
}

bool CalculatorRunning()
{
    if (g_pid <= 0)
        return false;
    int status = 0;
    const pid_t r = waitpid(g_pid, &status, WNOHANG);
    if (r == 0)
        return true;
    // Ended (and now reaped), or not ours any more.
    g_pid = 0;
    return false;
}

bool OpenCalculator()
{
    if (CalculatorRunning())
        return true;
    const std::vector<std::string> command = CalculatorCommand();
    if (command.empty())
        return false;
    // An argument vector, never a shell: the setting is a program, not a
    // command line to interpret.
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    g_pid = pid;
    return true;
}

void CloseCalculator()
{
    if (!CalculatorRunning())
        return;
    kill(g_pid, SIGTERM);
    int status = 0;
    while (waitpid(g_pid, &status, 0) < 0 && errno == EINTR) {
    }
    g_pid = 0;
}
