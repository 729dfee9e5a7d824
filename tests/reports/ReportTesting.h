#pragma once
// A small meet for report tests: every event kind, a handful of entrants of
// both sexes, ties, a did-not-start and a disqualification, formulas and a
// maneuver code too long for its column.

#include "support/MeetFixture.h"

#include <string>
#include <vector>

// The report buffer's lines 0 .. ReportLineCount - 1.
std::vector<std::string> ReportBufferLines();
// The lines joined with "\n" (for readable failures).
std::string ReportBufferText();

class ReportFixture : public MeetFixture {
protected:
    ReportFixture();
    ~ReportFixture() override;

    // Meet settings every report reads: title, location, rules 'A', the
    // random-draw number, a fixed clock.
    static void SetUpMeet();

    CFixedClock m_clock{2026, 2, 14, 13, 5};
    CScopedClock m_useClock{m_clock};
};
