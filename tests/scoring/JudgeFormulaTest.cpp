/*
 * Tests the steps that turn a judge's typed text into a number. CheckFormulaChars looks for a
 * faulty character, NormalizeFormula writes implied points and groups, FormulaOrEmpty decides
 * whether the text is worth keeping as a formula, EvaluateFormula replaces groups by their values,
 * and SumSignedTerms adds up the flat text that remains. Each step has its own table of cases, and
 * the last test runs them in that order on one entry. Some cases depend on process-wide state,
 * namely the current event, the prompter and the C locale, which is put back afterwards.
 */
#include "scoring/JudgeFormula.h"

#include "meet/Quorvia.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

// The fault is the offending character itself, and 0 means the entry is accepted.
struct CheckCase {
    const char* text;
    char fault;
    const char* why;
};

TEST(CheckFormulaChars, ReturnsTheFirstFault)
{
    // Faults are found reading from the left, so "5)(" reports the ')' that closes nothing, not
    // the '(' left open after it. A group still open or a sign left over at the end is reported by
    // that character.
    const CheckCase kCases[] = {
        {"5..2", '.', "second point in a number"},
        {"5+", '+', "sign at the end"},
        {"5+-2", '-', "two signs in a row"},
        {"(5", '(', "unclosed group"},
        {"5)", ')', "close with nothing open"},
        {"()(", '(', "group right after a group"},
        {"5)(", ')', "depth below zero comes first"},
        {"+.", '.', "point with no digit after it"},
        {"(.)", '.', "loose point before a parenthesis"},
        {"(5+)", ')', "close right after a sign"},
        {"+.5", 0, "leading sign and point"},
        {".5", 0, "a point at the very start follows 'a digit'"},
        {"5 a", 'a', "outside the alphabet"},
        {"7,5", ',', "a decimal comma is not a point"},
        {"", 0, "empty entry"},
        {"75+80", 0, "plain sum"},
        {"5-(2+1)", 0, "group after a sign"},
        {"(.1+.2)+(.3+.4+.5)+(.6+.7)", 0, "normalised aerials entry"},
        {"-5+2", 0, "leading minus"},
        {" 7 5 + 8 0 ", 0, "blanks anywhere"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CheckFormulaChars(c.text), c.fault) << '"' << c.text << '"';
    }
}

TEST(CheckFormulaChars, RefusesNumbersGluedToParentheses)
{
    // These entries used to pass and then evaluate to a silently wrong mark:
    // "(1)5" became 1.05 and "5(3)" junk. Blanks are removed before the entry
    // is read, so a blank between does not make them acceptable either.
    const CheckCase kCases[] = {
        {"(1)5", ')', "digit after a group"},
        {"(1).5", ')', "point after a group"},
        {"5(3)", '(', "group after a digit"},
        {"5.(3)", '(', "group after a point"},
        {"5 (3)", '(', "blank between digit and group"},
        {"(1) (2)", '(', "blank between two groups"},
        {"5+ -2", '-', "blank between two signs"},
        {"5+ ", '+', "sign followed only by a blank"},
        {"5. 2.3", '.', "blank inside a number with two points"},
    };
    // With the blanks gone, "5+ -2" reads as "5+-2" and gives the same '-' as in the table above.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CheckFormulaChars(c.text), c.fault) << '"' << c.text << '"';
    }
}

// The kind of event and the split flag choose the rules, so the same text can have several normal
// forms: "75" becomes "7.5" for moguls and stays "75" for big air.
struct NormalizeCase {
    int kind;
    bool split;
    const char* text;
    const char* normal;
    const char* why;
};

TEST(NormalizeFormula, WritesPointsAndGroups)
{
    // In "5-2-1" the minus signs stay inside the group and a '+' is written before it, so
    // .5+(-.2-.1) keeps the value .2. Unsplit aerials need at least four '+': the first two terms
    // are air, the last two landing and those between form, so seven terms split 2, 3, 2 and five
    // split 2, 1, 2. A leading '+' counts towards the four, and "+1+2+3+4" then splits 2, 1, 1.
    const NormalizeCase kCases[] = {
        {KindMoguls, true, "5+6+7", "(.5+.6+.7)", "one run of '+'"},
        {KindMoguls, true, "5-2-1", ".5+(-.2-.1)", "single term, then a run of '-'"},
        {KindMoguls, true, "5+6-2", "(.5+.6)-.2", "run, then a single term"},
        {KindMoguls, true, "75", "7.5", "a single term gets no group"},
        {KindMoguls, true, "75+80", "(7.5+8.0)", "implied point in each term"},
        {KindMoguls, true, "123", "12.3", "point before the last digit"},
        {KindMoguls, true, "7.5+8.0", "(7.5+8.0)", "numbers with a point stay"},
        {KindMoguls, true, " 7 5 + 8 0 ", "(7.5+8.0)", "blanks removed first"},
        {KindMoguls, true, "-5-2", "(-.5-.2)", "leading minus starts the run"},
        {KindMoguls, true, "(1+2)+3", "(.1+.2)+.3", "typed parentheses: no grouping"},
        {KindAerials, false, "1+2+3+4+5+6+7", "(.1+.2)+(.3+.4+.5)+(.6+.7)", "air, form, landing"},
        {KindAerials, false, "1+2+3+4+5", "(.1+.2)+(.3)+(.4+.5)", "five components"},
        {KindAerials, false, "+1+2+3+4", "(.1+.2)+(.3)+(.4)", "a leading '+' counts"},
        {KindAerials, false, "8", ".8", "single digit"},
        {KindAerials, true, "1+2+3+4+5", ".1+.2+.3+.4+.5", "split aerials: no components"},
        {KindAerials, false, "1+2+3", ".1+.2+.3", "fewer than four '+'"},
        {KindBigAir, false, "75", "75", "no implied point in big air"},
        {KindBigAir, false, "7+8", "7+8", "no '-': no grouping"},
        {KindDuals, false, "5+6-2", "(5+6)-2", "a '-' groups runs in any kind"},
        {KindFeatures, false, "75", "75", "no implied point in features"},
        {KindHalfpipe, true, "75", "7.5", "split halfpipe takes the point"},
        {KindHalfpipe, false, "75", "75", "plain halfpipe does not"},
        {KindTraining, false, "75", "7.5", "training takes the point"},
        {KindAcroSki, false, "75", "7.5", "acro takes the point"},
        // A cleared moguls edit used to leave the group opening "(" behind,
        // kept as the judge's formula.
        {KindMoguls, true, "", "", "empty entry"},
        {KindMoguls, true, "   ", "", "blank entry"},
        {KindDuals, false, "", "", "empty entry"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(NormalizeFormula(c.text, c.kind, c.split), c.normal) << '"' << c.text << '"';
    }
}

TEST(NormalizeFormula, ReadsTheCurrentEvent)
{
    // These globals are shared with other tests, so they are saved here and restored at the end.
    // The checks between are EXPECT, which lets a failure still reach the restore.
    const int savedKind = CurrentKind;
    MeetEvent* const savedEvent = CurrentMeetEvent;
    const bool savedSplit = MeetEvents[0].SplitEvent;

    // The overload with one argument takes the kind and the split flag from the current event.
    // Halfpipe shows both, since its implied point depends on the flag.
    CurrentKind = KindHalfpipe;
    CurrentMeetEvent = &MeetEvents[0];
    MeetEvents[0].SplitEvent = true;
    EXPECT_EQ(NormalizeFormula("75"), "7.5");
    MeetEvents[0].SplitEvent = false;
    EXPECT_EQ(NormalizeFormula("75"), "75");

    MeetEvents[0].SplitEvent = savedSplit;
    CurrentMeetEvent = savedEvent;
    CurrentKind = savedKind;
}

TEST(FormulaOrEmpty, KeepsOnlyFormulas)
{
    // A plain number gives an empty string; a sign between terms or a parenthesis makes the text a
    // formula, even in "(7.5)", which has nothing to add.
    EXPECT_EQ(FormulaOrEmpty("7.5"), "");
    EXPECT_EQ(FormulaOrEmpty("(7.5)"), "(7.5)");
    EXPECT_EQ(FormulaOrEmpty(".5-.2"), ".5-.2");
    EXPECT_EQ(FormulaOrEmpty("7+1"), "7+1");
    EXPECT_EQ(FormulaOrEmpty(""), "");
}

TEST(EvaluateFormula, ReplacesGroupsByTheirValue)
{
    struct Case {
        const char* formula;
        const char* evaluated;
    };
    // A group is written back with one decimal, so 1.26 + 1.1 = 2.36 becomes "2.4", while text
    // outside groups stays as typed. A negative value merges with the sign before it: "5-(-2)"
    // becomes "5+2.0" and ".5+(-.2-.1)" becomes ".5-0.3".
    const Case kCases[] = {
        {"(.1+.2)+(.3+.4+.5)+(.6+.7)", "0.3+1.2+1.3"},
        {".5+(-.2-.1)", ".5-0.3"},
        {"5-(2+1)", "5-3.0"},
        {"5-(-2)", "5+2.0"},
        {"(1.26+1.1)", "2.4"},
        {"((1+2)+3)", "6.0"},
        {"()", "0.0"},
        {"7.5", "7.5"},
        {"", ""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(EvaluateFormula(c.formula), c.evaluated) << '"' << c.formula << '"';
}

TEST(EvaluateFormula, UnmatchedCloseShowsErrorAndKeepsTheRest)
{
    // One message for each of the two faulty formulas.
    CScriptedPrompter ui{{374, Answer::Ok}, {374, Answer::Ok}};
    CScopedPrompter use(ui);
    // Work done before the fault is kept: the group is already "3.0" when the extra ')' is met. In
    // the next case the fault comes first, so the group after it stays unevaluated.
    EXPECT_EQ(EvaluateFormula("(1+2))"), "3.0)");
    EXPECT_EQ(EvaluateFormula(")(1+2)"), ")(1+2)");
    EXPECT_TRUE(ui.ScriptDone());
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[0].text, "Error in formula");
    EXPECT_EQ(ui.Prompts()[0].buttons, Buttons::Ok);
}

TEST(EvaluateFormula, WritesAPointUnderAFrenchLocale)
{
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied into a string because a later setlocale call may overwrite the text the pointer
    // refers to.
    const std::string saved = old ? old : "C";
    // A failed setlocale leaves the locale as it was, so the skip has nothing to restore.
    if (!std::setlocale(LC_ALL, "fr_FR.UTF-8") && !std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(EvaluateFormula("(1.26+1.1)"), "2.4");
    // Reading has to ignore the locale too: a parser expecting a decimal comma would stop at each
    // point.
    EXPECT_DOUBLE_EQ(SumSignedTerms("0.3+1.2+1.3"), 2.8);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(SumSignedTerms, SumsFlatText)
{
    struct Case {
        const char* text;
        double sum;
    };
    // In "5+-2" the '+' is followed by an empty term worth 0 and then by -2, giving 3. Reading a
    // number takes neither exponents nor words, so "1e2" counts as 1 and "inf" as 0.
    const Case kCases[] = {
        {"5+3-2", 6.0},
        {"-1.5+4", 2.5},
        {"", 0.0},
        {"+2", 2.0},
        {" 1 + 2 ", 3.0},
        {".5-0.3", 0.2},
        {"0.3+1.2+1.3", 2.8},
        {"5+-2", 3.0},          // the sign is never part of the number
        {"1e2", 1.0},           // no exponents
        {"inf", 0.0},
    };
    for (const auto& c : kCases) {
        // This comparison allows a few units in the last place, so it can't show the order of the
        // additions; the next test compares exactly.
        EXPECT_DOUBLE_EQ(SumSignedTerms(c.text), c.sum) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(SumSignedTerms(c.text, true), c.sum) << "the flag changes nothing";
    }
}

TEST(SumSignedTerms, AddsEachTermToTheSumOfTheTermsAfterIt)
{
    // 0.1 + (0.2 + 0.3) is exactly 0.6; (0.1 + 0.2) + 0.3 is not. Marks are
    // later rounded down to hundredths, so the order of the additions shows.
    EXPECT_EQ(SumSignedTerms("0.1+0.2+0.3"), 0.1 + (0.2 + 0.3));
    // Guards the line above: if both orders gave the same double, that check would prove nothing.
    EXPECT_NE(SumSignedTerms("0.1+0.2+0.3"), (0.1 + 0.2) + 0.3);
    // The second argument is the sign applied to the first term, so "1+2" with '-' gives 1, not 3.
    EXPECT_EQ(SumTermsFrom("1+2", '-'), -1.0 + 2.0);
}

TEST(JudgeFormula, AerialsEntryEndsAsThreeComponents)
{
    const char* typed = "1+2+3+4+5+6+7";
    // The check comes first, since the later steps expect text that has passed it.
    ASSERT_EQ(CheckFormulaChars(typed), 0);
    // The normalised text is kept apart from the evaluated one, so the judge's own terms remain
    // readable after the groups have become 0.3, 1.2 and 1.3.
    std::string kept = FormulaOrEmpty(NormalizeFormula(typed, KindAerials, false));
    std::string evaluated = EvaluateFormula(kept);
    EXPECT_EQ(kept, "(.1+.2)+(.3+.4+.5)+(.6+.7)");
    EXPECT_EQ(evaluated, "0.3+1.2+1.3");
    EXPECT_DOUBLE_EQ(SumSignedTerms(evaluated), 2.8);
}

} // namespace
