/*
 * Defines the answers and the draw generator that the wizard, the dialog and the computation
 * share. An order can be repeated because SeedRunOrderDraw sets the generator's whole state from
 * one number before the order draws from it.
 */
#include "runorder/RunOrderSettings.h"

#include "meet/SubDates.h"
#include "platform/ProgramSettings.h"

CRunOrderSettings RunOrderSettings;
CRunRandom RunOrderRandom;

void ResetRunOrderSettings() { RunOrderSettings = CRunOrderSettings(); }

void SeedRunOrderDraw(int number)
{
    RunOrderRandom.Seed(static_cast<std::uint32_t>(number));
    // The first draw an order uses is therefore the eleventh after seeding. Another count here
    // would change the order that a printed number gives.
    for (int i = 0; i < 10; ++i)
        RunOrderRandom.Draw();
}

int ProposeRandomNumber()
{
    const int n = ClockRandomNumber();
    return n == 0 ? 1 : n;
}

namespace {

// By language, then method. Methods 12 and 13 (the national-list dual
// seedings) have names of their own, so that no index runs past a row.
const char* const kMethodNames[2][kRunOrderMethodCount] = {
    {"", "By sex", "By group sex", "By oldest group sex", "By group", "By FW", "By heat",
     "By run1", "By copy", "By add/del", "By event", "By manual seed", "By national list",
     "By national list/event"},
    {"", "Par sexe", "Par groupe/sexe", "Par d'inverse groupe/sexe", "Par groupe", "Par FW",
     "Par vague", "Par desc1", "Par copiant", "Ajouter/efface", "Par \xE9preuve",
     "Par manuellement", "Par liste nationale", "Par liste nationale/\xE9preuve"},
};

} // namespace

std::string RunOrderMethodName(int method)
{
    // Language 1 takes the French row; other values fall back to English.
    const int language = UiLanguage == 1 ? 1 : 0;
    if (method < 0 || method >= kRunOrderMethodCount)
        return {};
    return kMethodNames[language][method];
}
