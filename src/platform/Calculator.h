#pragma once
// The desktop calculator of the Calculator command. The program starts one
// calculator and remembers it: a second command while it runs starts no
// other, and the program ends it at exit (by its process id, never by name).

#include <string>
#include <vector>

// The program and arguments to start; an empty command (the default) takes
// the first calculator found on the PATH of a short list of well-known ones.
void SetCalculatorCommand(std::vector<std::string> command);

// The command that OpenCalculator would start now; empty when none is found.
std::vector<std::string> CalculatorCommand();

// Starts the calculator unless the one started before still runs. True when
// a calculator runs afterwards; false when none was found or it could not be
// started. Shows no message.
bool OpenCalculator();

// OpenCalculator, and when no calculator could be started the operator is
// told (message 396, naming the programs looked for) instead of a command
// that does nothing. The menu's and the score windows' Calculator use it.
bool OpenCalculatorOrSay();

// The calculators looked for when no command is set, in the order tried.
const std::vector<std::string>& KnownCalculators();

// The calculator started by OpenCalculator still runs.
bool CalculatorRunning();

// Ends the calculator started by OpenCalculator, when it still runs.
void CloseCalculator();
