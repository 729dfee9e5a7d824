#pragma once
// The aerial maneuver names of old meet files, rewritten into today's code
// letters as the meet file is read.

#include <string>
#include <string_view>

// Rewrites an aerial maneuver name of an old meet file into today's code
// letters, in place ("2tw" -> "TT", "b720" -> "b7"). The result is cut to
// 51 characters, the most a maneuver name holds.
void NormalizeManeuverName(std::string& name);

// A digit d ('2' to '5') followed by two characters (not a digit first)
// becomes d copies of the two when run for '5', '4', '3', '2' in turn.
std::string ExpandRepeatDigit(std::string_view text, char digit);
