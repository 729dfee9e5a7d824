// Entrant lines, per-event keys and score lines of the meet file.
//
// Placeholder bodies: the section reader and writer are in place and call
// these; the line formats themselves are filled in with their own change.

#include "meet/MeetFileLines.h"

std::string FormatEntrantLine(int /*entrantIndex*/)
{
    return {};
}

void WriteEntrantEventKeys(Entrant& /*entrant*/, int /*event*/)
{
}

Entrant* ReadEntrantLine(std::string_view /*text*/, bool /*applyBibs*/, bool /*loadRegistrations*/,
                         bool /*sourceIsText*/, const EntrantLineFields* /*given*/)
{
    return nullptr;
}

bool ReadEntrantEventKeys(Entrant* /*entrant*/, int /*event*/, std::string_view /*word*/,
                          std::string_view /*value*/, bool /*applyBibs*/)
{
    return false;
}

std::string FormatScoreLine(int /*entrantIndex*/)
{
    return {};
}

int ReadScoreLine(Entrant* entrant, std::string_view /*text*/)
{
    return entrant ? 1 : 0;
}
