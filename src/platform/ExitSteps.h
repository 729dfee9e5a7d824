#pragma once
// Steps run once the close of the program is confirmed (member lists freed,
// calculator ended), before the French library is released. A subsystem
// adds its own when it is installed; the application runs them at exit.

#include <functional>

void AtConfirmedExit(std::function<void()> step);
// Runs every step added, in the order added.
void RunConfirmedExitSteps();
