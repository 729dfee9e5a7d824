#pragma once
// The checks of one entrant's typed values, shared by the one-person form and
// the cell editor of the Register list: bib, national member number and
// birth year. Each says what is wrong through the operator's prompter and
// answers whether the value may be taken.

#include "platform/Operator.h"

#include <string>
#include <string_view>

// The placeholder of a person without a national member number; it is never
// checked and never matches another entrant.
inline constexpr const char* kPendingMemberNo = "9999999";

// The leading whole number of a typed text, as a number field reads it:
// leading blanks and one sign, then digits up to the first other character;
// none gives 0. Values beyond the range of int are held at its ends, so that
// a long row of digits reads as too big rather than wrapping round.
int LeadingNumber(std::string_view text);

// The bib in the text (its leading number). 0 is accepted. Above 9999 or
// negative: message 222. A bib held by another entrant (sex compared only
// with BibsPerSex): string 15 with that entrant's name. entrantIndex is the
// entrant's own index, -1 for a new one.
bool CheckBibText(std::string_view text, int entrantIndex, std::string_view sexText);

// A national member number: skipped under rules 'C' and 'S', for a nation
// other than "USA" (an empty nation counts as "USA"), and for "", "?" and the
// placeholder. Seven characters: question 224 for each non-digit; any other
// length: question 223; then a number another entrant holds (string 16 +
// name + 225) is refused; five characters or fewer warn (226) and pass.
bool CheckMemberNoText(std::string_view text, int entrantIndex, std::string_view nation);

// 0 (unknown) is accepted. Two-digit years are widened in place (below 30:
// 2000 + y, else 1900 + y). A negative year, or one outside 1957 to 2022
// (ages 5 to 70 in the program year 2027): message 19, refused.
bool CheckBirthYear(int& year);

// Shows a message whose text is a table string followed by more text, with
// the string's number kept for the tests and the French table.
Answer AskIdWithText(int id, const std::string& tail, Buttons buttons = Buttons::Ok,
                     PromptIcon icon = PromptIcon::None, std::optional<Answer> defaultAnswer = {});
