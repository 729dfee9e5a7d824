/*
 * Finds, starts and ends one calculator process, whose id is kept in g_pid, with 0 meaning none.
 * Opening and closing both go through CalculatorRunning first, which reaps a calculator that has
 * ended and clears the id. The command is looked up again at each start, so a changed setting
 * counts from the next one.
 */
#include "platform/Calculator.h"

#include "platform/Launch.h"
#include "platform/Operator.h"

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

std::vector<std::string> g_command;
pid_t g_pid = 0;

} // namespace

const std::vector<std::string>& KnownCalculators()
{
    static const std::vector<std::string> known{"gnome-calculator", "kcalc", "galculator", "xcalc"};
    return known;
}

void SetCalculatorCommand(std::vector<std::string> command)
{
    g_command = std::move(command);
}

std::vector<std::string> CalculatorCommand()
{
    if (!g_command.empty()) {
        std::vector<std::string> command = g_command;
        // posix_spawn does not search the PATH, so the name is turned into a path here. A set
        // command that isn't found gives an empty result, without trying the known calculators.
        command[0] = FindProgramOnPath(command[0]);
        if (command[0].empty())
            return {};
        return command;
    }
    for (const std::string& name : KnownCalculators()) {
        std::string program = FindProgramOnPath(name);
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
    // WNOHANG returns at once: 0 while the child runs, its id once it has ended, -1 on an error.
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
    // command line to interpret. Its arguments reach it in UTF-8, as every
    // desktop program's.
    std::vector<std::string> texts{command[0]};
    for (size_t i = 1; i < command.size(); ++i)
        texts.push_back(DesktopArgument(command[i]));
    // These pointers point into the strings of texts, which must not change or go away before the
    // spawn.
    std::vector<char*> argv;
    for (const std::string& arg : texts)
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
    // The child has not been reaped yet, so its id cannot have passed to another process. The wait
    // below blocks until it ends.
    kill(g_pid, SIGTERM);
    int status = 0;
    while (waitpid(g_pid, &status, 0) < 0 && errno == EINTR) {
    }
    g_pid = 0;
}

bool OpenCalculatorOrSay()
{
    if (OpenCalculator())
        return true;
    std::string names;
    for (const std::string& name : g_command.empty() ? KnownCalculators() : std::vector<std::string>{g_command[0]})
        names += (names.empty() ? "" : ", ") + name;
    AskIdf(396, Buttons::Ok, names.c_str());
    return false;
}
