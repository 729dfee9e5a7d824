/*
 * Rewrites an old maneuver name in fixed stages: repeat digits are spelled out from '5' down to
 * '2', capital T becomes P, the table's names become code letters, and the result is cut to
 * length.
 */
#include "scoring/OldManeuverNames.h"

#include "meet/SubText.h"

namespace {

constexpr std::size_t kManeuverNameMax = 51;

struct Rewrite {
    const char* from;
    const char* to;
};

// Old names to code letters, applied in this order.
const Rewrite kManeuverRewrites[] = {
    {"Hl", "Hp"}, {"da", "D"},   {"oa", "o"},   {"gr", "G"},   {"ix", "X"},   {"tx", "X"},
    {"sp", "S"},  {"tw", "T"},   {"mk", "M"},   {"sw", "-"},   {"180", "1"},  {"360", "3"},
    {"540", "5"}, {"720", "7"},  {"900", "9"},  {"1080", "10"},
};

} // namespace

std::string ExpandRepeatDigit(std::string_view text, char digit)
{
    std::string out(text);
    std::size_t pos = 0;
    for (;;) {
        std::size_t i = out.find(digit, pos);
        if (i == std::string::npos || i + 2 >= out.size())
            break;
        char x = out[i + 1];
        char y = out[i + 2];
        // A second digit means a number such as 540, left whole for the table.
        if (IsDigit(x)) {
            pos = i + 1;
            continue;
        }
        std::string repeated;
        repeated.push_back(x);
        repeated.push_back(y);
        // The next lower digit carries the remaining copies: "3tw" becomes "tw2tw", then "twtwtw"
        // in the pass for '2'.
        if (digit > '2')
            repeated.push_back(char(digit - 1));
        out.replace(i, 1, repeated);
        pos = i + 3;
    }
    return out;
}

void NormalizeManeuverName(std::string& name)
{
    std::string text = name;
    for (char d : {'5', '4', '3', '2'})
        text = ExpandRepeatDigit(text, d);
    // Must precede the table, whose "tw" yields a new T that has to stay.
    for (char& c : text)
        if (c == 'T')
            c = 'P';
    for (const Rewrite& r : kManeuverRewrites)
        ReplaceAll(text, r.from, r.to);
    if (text.size() > kManeuverNameMax)
        text.resize(kManeuverNameMax);
    name = std::move(text);
}
