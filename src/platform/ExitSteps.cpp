/*
 * Keeps the exit steps in a function-local static, so a step can be added even during static
 * initialisation.
 */
#include "platform/ExitSteps.h"

#include <vector>

namespace {

std::vector<std::function<void()>>& ExitSteps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

} // namespace

void AtConfirmedExit(std::function<void()> step) { ExitSteps().push_back(std::move(step)); }

void RunConfirmedExitSteps()
{
    for (auto& step : ExitSteps())
        step();
}
