/*
 * Judges a typed bib, member number or birth year and reports through the prompter, so callers
 * only act on true or false. The entrant table is searched for duplicates but not changed; the
 * birth year is the one value written back to the caller. Zero or a placeholder passes before any
 * question is asked.
 */
#include "setup/EntrantChecks.h"

#include "meet/Quorvia.h"
#include "meet/SubEvents.h"
#include "meet/SubNumbers.h"
#include "meet/SubText.h"

#include <climits>

namespace {


} // namespace

int LeadingNumber(std::string_view text) { return LeadingInt(text); }

Answer AskIdWithText(int id, const std::string& tail, Buttons buttons, PromptIcon icon,
                     std::optional<Answer> defaultAnswer)
{
    Prompt p;
    p.id = id;
    p.text = LoadResString(id) + tail;
    p.buttons = buttons;
    p.icon = icon;
    p.defaultAnswer = defaultAnswer;
    return Prompter().Ask(p);
}

bool CheckBibText(std::string_view text, int entrantIndex, std::string_view sexText)
{
    const int bib = LeadingNumber(text);
    if (bib == 0)
        return true;
    if (bib > 9999 || bib < 0) {
        AskId(222);
        return false;
    }
    // Only the first letter counts, so "female" is compared as 'F'; an empty sex is compared as
    // '?'.
    const std::string sex = UpperCase1252(sexText);
    const char letter = sex.empty() ? '?' : sex[0];
    if (const Entrant* other = FindEntrantByBibExcept(bib, letter, entrantIndex, 0)) {
        AskIdWithText(15, other->Name);
        return false;
    }
    return true;
}

bool CheckMemberNoText(std::string_view text, int entrantIndex, std::string_view nation)
{
    if (RulesLetter == 'C' || RulesLetter == 'S')
        return true;
    if (!nation.empty() && nation != "USA")
        return true;
    if (text.empty() || text == "?" || text == kPendingMemberNo)
        return true;

    if (text.size() == 7) {
        // Each non-digit asks its own question: "12A45B7" asks twice, and the first answer other
        // than Yes refuses the number.
        for (char c : text)
            if (!IsDigit(c) && AskId(224, Buttons::YesNo, PromptIcon::Question, Answer::No) != Answer::Yes)
                return false;
    } else if (AskId(223, Buttons::YesNo, PromptIcon::Question, Answer::No) != Answer::Yes) {
        return false;
    }

    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant* other = EntrantTable[size_t(i)].get();
        if (i == entrantIndex || !other)
            continue;
        if (other->IdNumber == text) {
            AskIdWithText(16, other->Name + LoadResString(225));
            return false;
        }
    }
    // Such a short number gets here only after question 223 was answered Yes; this is a notice,
    // not a refusal.
    if (text.size() <= 5)
        AskId(226);
    return true;
}

bool CheckBirthYear(int& year)
{
    if (year == 0)
        return true;
    // A negative year would otherwise be widened like a two-digit one and
    // pass as a plausible year (-5 as 1995).
    if (year > 0 && year < 100)
        year += year < 30 ? 2000 : 1900;
    // The limits apply after widening: 85 becomes 1985 and passes, 25 becomes 2025 and is refused,
    // with the caller's variable already changed.
    if (year < 1957 || year > 2022) {
        AskId(19);
        return false;
    }
    return true;
}
