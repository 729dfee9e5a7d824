/*
 * Runs a shell command through a pipe and gathers its standard output whole.
 */
#include "support/CommandOutput.h"

#include <cstdio>

std::string CommandOutput(const std::string& command, int& status)
{
    std::string out;
    // Stays -1 when popen fails, and the output is then empty.
    status = -1;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        status = pclose(pipe);
    }
    return out;
}

std::string CommandOutput(const std::string& command)
{
    int status = 0;
    return CommandOutput(command, status);
}
