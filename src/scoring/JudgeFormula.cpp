#include "scoring/JudgeFormula.h"

#include "meet/Quorvia.h"
#include "meet/SubNumbers.h"
#include "meet/SubText.h"
#include "platform/Operator.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kErrorInFormula = 374;

// A character's position in the alphabet is its class: 0-9 digits, 10 the
// point, 11 and above signs, parentheses and the blank.
constexpr std::string_view kAlphabet = "0123456789.+-() ";
constexpr int kPointClass = 10;

bool IsDigitOrPoint(char c) { return IsDigit(c) || c == '.'; }

std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

bool ImpliedPointApplies(int kind, bool split)
{
    switch (kind) {
    case KindAerials:
    case KindAcroSki:
    case KindMoguls:
    case KindTraining:
        return true;
    case KindHalfpipe:
        return split;
    default:
        return false;
    }
}

enum class Grouping { None, RunsOfEqualSigns, AerialsComponents };

} // namespace

char CheckFormulaChars(std::string_view typed)
{
    // The entry is read with its blanks removed, so it is checked that way:
    // "5 (3)", "5+ -2" or "5+ " would otherwise pass and be misread.
    const std::string text = WithoutBlanks(typed.substr(0, typed.find('\0')));

    int depth = 0;
    bool pointInNumber = false;
    bool afterSign = false;
    bool loosePoint = false;
    int previousClass = 0;
    char previous = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool last = i + 1 == text.size();
        const std::size_t found = kAlphabet.find(c);
        if (found == std::string_view::npos)
            return c;
        const int cls = int(found);

        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        if (c == '(' && previous == ')')
            return '(';
        if (depth < 0)
            return ')';
        // A number against a parenthesis would be glued to the group's value
        // when the groups are evaluated: "(1)5" read as 1.05, "5(3)" as junk.
        if (c == '(' && IsDigitOrPoint(previous))
            return '(';
        if (IsDigitOrPoint(c) && previous == ')')
            return ')';

        if (c == '.') {
            if (pointInNumber)
                return '.';
            pointInNumber = true;
        } else if (cls > kPointClass) {
            pointInNumber = false;
        }

        if (c == ')' && afterSign)
            return ')';

        if (c == '+' || c == '-') {
            if (last || afterSign)
                return c;
            afterSign = true;
        } else {
            afterSign = false;
        }

        if (loosePoint && !IsDigit(c))
            return '.';

        if (c == '.' && previousClass >= kPointClass) {
            loosePoint = true;
            if (last)
                return '.';
        } else {
            loosePoint = false;
        }

        previousClass = cls;
        previous = c;
    }
    return depth != 0 ? '(' : 0;
}

std::string NormalizeFormula(std::string_view typed, int kind, bool split)
{
    std::string text = WithoutBlanks(typed);
    // A cleared edit is no formula. Without this, the group opening of the
    // grouping by runs was all that was left: "(" kept as a moguls judge's
    // formula and written to the meet file.
    if (text.empty())
        return text;
    const auto plusSigns = std::count(text.begin(), text.end(), '+');

    Grouping grouping = Grouping::None;
    if (text.find('(') != std::string::npos)
        grouping = Grouping::None;
    else if (kind == KindMoguls)
        grouping = Grouping::RunsOfEqualSigns;
    else if (kind == KindAerials && !split && plusSigns >= 4)
        grouping = Grouping::AerialsComponents;
    else if (text.find('-') != std::string::npos)
        grouping = Grouping::RunsOfEqualSigns;

    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    char previousSign = !text.empty() && text.front() == '-' ? '-' : '+';

    // Every run opens a group " (" in front of its first term; a run that
    // turns out to hold a single term takes its opening back off.
    std::string result = grouping == Grouping::RunsOfEqualSigns ? " ( " : "";
    const bool impliedPoint = ImpliedPointApplies(kind, split);
    int runCount = 0;

    while (!text.empty()) {
        std::size_t start = text.find_first_of("0123456789.");
        if (start == std::string::npos) {
            result += text;
            break;
        }
        result.append(text, 0, start);
        text.erase(0, start);

        std::size_t end = text.find_first_of("+-()");
        const char delimiter = end == std::string::npos ? '~' : text[end];
        std::string number = text.substr(0, end);
        text.erase(0, end == std::string::npos ? text.size() : end);

        if (impliedPoint && number.find('.') == std::string::npos) {
            std::size_t lastDigit = number.find_last_of("0123456789");
            if (lastDigit != std::string::npos)
                number.insert(lastDigit, 1, '.');
        }

        if (grouping == Grouping::RunsOfEqualSigns) {
            if (delimiter == previousSign) {
                ++runCount;
            } else {
                if (runCount == 0) {
                    if (result.size() >= 3)
                        result.erase(result.size() - 3, 2);
                } else {
                    number += ")";
                }
                if (delimiter != '~')
                    number += "+(";
                runCount = 0;
            }
        } else if (grouping == Grouping::AerialsComponents && delimiter == '+') {
            // Air, form, landing: a group closes after the second '+' and
            // before the last one. The count is never reset.
            ++runCount;
            if (runCount == 2 || runCount == plusSigns - 1) {
                number += ")+(";
                text.erase(0, 1);
            }
        }

        result += number;
        previousSign = delimiter;
    }

    if (grouping == Grouping::AerialsComponents)
        result = "(" + result + ")";
    result = WithoutBlanks(result);
    ReplaceAll(result, "(+", "(");
    return result;
}

std::string NormalizeFormula(std::string_view text)
{
    return NormalizeFormula(text, CurrentKind, CurrentMeetEvent && CurrentMeetEvent->SplitEvent);
}

std::string FormulaOrEmpty(std::string_view text)
{
    return text.find_first_of("+-()") != std::string_view::npos ? std::string(text) : std::string();
}

std::string EvaluateFormula(std::string_view formula)
{
    std::string text(formula);
    while (!text.empty()) {
        std::size_t close = text.find(')');
        if (close == std::string::npos)
            break;
        std::size_t open = text.rfind('(', close);
        if (open == std::string::npos) {
            AskId(kErrorInFormula, Buttons::Ok);
            return text;
        }
        double sum = SumSignedTerms(std::string_view(text).substr(open + 1, close - open - 1));
        text = text.substr(0, open) + FormatC("%.1f", sum) + text.substr(close + 1);
        ReplaceAll(text, "+-", "-");
        ReplaceAll(text, "--", "+");
    }
    return text;
}

double SumSignedTerms(std::string_view text, bool /*flag*/)
{
    if (text.empty())
        return 0.0;
    char sign = '+';
    if (text.front() == '+' || text.front() == '-') {
        sign = text.front();
        text.remove_prefix(1);
    }
    return SumTermsFrom(WithoutBlanks(text), sign);
}

double SumTermsFrom(std::string_view text, char sign)
{
    // Each term is added to the sum of the terms after it, as the recursive
    // definition does; a loop keeps long texts from exhausting the stack.
    std::vector<double> terms;
    for (;;) {
        std::size_t first = text.find_first_not_of(" \t");
        double v = first != std::string_view::npos && IsDigitOrPoint(text[first]) ? LeadingDecimal(text) : 0.0;
        terms.push_back(sign == '-' ? -v : v);
        std::size_t next = text.find_first_of("+-");
        if (next == std::string_view::npos)
            break;
        sign = text[next];
        text.remove_prefix(next + 1);
    }
    double sum = terms.back();
    for (std::size_t i = terms.size() - 1; i-- > 0;)
        sum = terms[i] + sum;
    return sum;
}
