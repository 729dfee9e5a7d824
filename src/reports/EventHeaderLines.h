#pragma once
// The lines about an event that registration lists and results carry: the
// officials and judges (each judge with the caption of his judge group), the
// course values with their units, the moguls pace times and the event's own
// statistics. Pages draw them in two columns under the title; exported
// results list them one under the other.

#include <string>

extern const char* const OfficialTitles[2][5];
extern const char* const JudgeGroupCaptions[2][2][8];   // [group][language][kind]

// Of the current event, in ReportLanguage.
std::string OfficialAt(int index);
std::string DiyStatText(int index);
// "Judge 2(T&A): Name" for positions 0 to 6, "Head Judge: Name" and the
// other officials for 7 to 10; empty when no name is set.
std::string OfficialLine(int position);
// "Length: 235 m" for site position 0 to 7; empty without a value.
std::string SiteValueLine(int position);
// "Pace: Male = 28.50, Female = 31.20".
std::string PaceLine();

// Appends the lines of the current event to the report buffer (exports):
// officials, left statistics, site values, the pace line (moguls), right
// statistics.
void AddEventHeaderLines();
