#pragma once
// What a command of the machine's own tools (pdftotext, xmllint, python3's
// csv reader, unrtf) prints, for tests that let a foreign reader judge our
// files. The command goes through the shell: quote paths in it.

#include <string>

std::string CommandOutput(const std::string& command);

// The same, with the command's exit status (as pclose gives it).
std::string CommandOutput(const std::string& command, int& status);
