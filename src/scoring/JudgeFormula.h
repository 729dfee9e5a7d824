#pragma once
// A judge's mark typed as a small formula: components joined by '+' and '-',
// parentheses to group them, and in most kinds an implied decimal point (75
// typed means 7.5). The score entry checks an entry, normalises it (the kept
// formula text), evaluates its groups (the second judge text) and sums it;
// the meet-file reader evaluates and sums stored texts.

#include <string>
#include <string_view>

// 0 when the text is an acceptable formula, otherwise the character that
// names the first fault: a character outside "0123456789.+-() ", a second
// point in a number, a sign at the end or two in a row, an unbalanced or
// misplaced parenthesis, a point with no digit after it. Blanks are ignored
// when deciding what stands next to what, since they are removed before the
// entry is read.
char CheckFormulaChars(std::string_view text);

// Blanks removed, implied decimal points written out (in aerials, acro,
// moguls and training, and in split-judged halfpipe), and runs of terms
// grouped in parentheses: moguls 5+6-2 -> (.5+.6)-.2; unsplit aerials with
// 4 or more '+' -> air, form and landing groups.
std::string NormalizeFormula(std::string_view text, int kind, bool split);
// The same for the current event (CurrentKind and its split judging).
std::string NormalizeFormula(std::string_view text);

// The text when it holds any of '+', '-', '(' or ')', else "".
std::string FormulaOrEmpty(std::string_view text);

// Each parenthesised group replaced by its sum, written "%.1f". An unmatched
// ')' shows "Error in formula" and gives the text as evaluated so far.
std::string EvaluateFormula(std::string_view text);

// The value of numbers joined by '+' and '-'; 0 for an empty text. The flag
// has no effect on the value.
double SumSignedTerms(std::string_view text, bool flag = false);
// The value of text whose first term carries sign ('+' or '-').
double SumTermsFrom(std::string_view text, char sign);
