// The checks of typed entrant values shared by the one-person form and the
// cell editor: birth year, member number, bib.

#include "setup/EntrantChecks.h"

#include "setup/RegisterTesting.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The tests drive the inherited m_prompter: Expect scripts one answer, AnswerOthers covers
// messages without a script, and Shown and Texts give what was put up, as numbers or as wording.
class EntrantChecks : public RegisterFixture {};

// Leading blanks and a sign are read, reading stops at the first character that is no digit, and
// text with no number in front gives 0. Values beyond int stop at its limits, so 99999999999
// becomes INT_MAX and cannot wrap round into a plausible number.
TEST_F(EntrantChecks, LeadingNumberReadsLikeANumberField)
{
    struct Case { const char* text; int value; };
    const Case kCases[] = {
        {"12", 12}, {"  12abc", 12}, {"-5", -5}, {"+7", 7}, {"", 0}, {"x12", 0},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LeadingNumber(c.text), c.value);
    }
}

// The ages follow from 2027 as the reference year: 2027 - 1957 = 70 and 2027 - 2022 = 5 are the
// last accepted values on either side.
TEST_F(EntrantChecks, BirthYearIsWidenedAndHeldToAgesFiveToSeventy)
{
    struct Case { int year; bool ok; int stored; const char* why; };
    const Case kCases[] = {
        {0, true, 0, "unknown"},
        {5, true, 2005, "two digits below 30 are this century"},
        {45, false, 1945, "widened, then too old"},
        {29, false, 2029, "widened into the future"},
        {99, true, 1999, "widened into the last century"},
        {1956, false, 1956, "71 years old"},
        {1957, true, 1957, "70 years old"},
        {2022, true, 2022, "5 years old"},
        {2023, false, 2023, "4 years old"},
        {-5, false, -5, "a negative year is refused, not widened into 1995"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        m_prompter.Clear();
        m_prompter.AnswerOthers(Answer::Ok);
        // CheckBirthYear writes the widened year back through its argument, so it works on a copy
        // of the table's value. The write happens even on a refusal: 45 comes back as 1945
        // together with false.
        int year = c.year;
        EXPECT_EQ(CheckBirthYear(year), c.ok);
        EXPECT_EQ(year, c.stored);
        if (c.ok)
            EXPECT_THAT(m_prompter.Shown(), IsEmpty());
        else
            EXPECT_THAT(m_prompter.Shown(), ElementsAre(19));
    }
}

// The length question 223 comes first. Six digits raise nothing further, while four digits
// accepted with Yes still bring warning 226. Text of seven characters skips the length question
// and asks 224 for each character that is no digit, so "1a2b567" asks twice. A No to 223 or 224
// refuses the number.
TEST_F(EntrantChecks, MemberNumberQuestionsAndSkips)
{
    struct Case {
        const char* number;
        const char* nation;
        char rules;
        std::vector<Answer> answers;
        bool ok;
        std::vector<int> shown;
        const char* why;
    };
    const std::vector<Case> kCases = {
        {"9999999", "USA", 'A', {}, true, {}, "the placeholder is never checked"},
        {"?", "USA", 'A', {}, true, {}, "pending"},
        {"", "USA", 'A', {}, true, {}, "empty"},
        {"1234567", "USA", 'A', {}, true, {}, "seven digits"},
        {"123456", "USA", 'A', {Answer::Yes}, true, {223}, "six digits, accepted"},
        {"123456", "USA", 'A', {Answer::No}, false, {223}, "six digits, refused"},
        {"1234", "USA", 'A', {Answer::Yes, Answer::Ok}, true, {223, 226}, "short: a warning after the question"},
        {"12a4567", "USA", 'A', {Answer::No}, false, {224}, "one question per non-digit, No refuses"},
        {"1a2b567", "USA", 'A', {Answer::Yes, Answer::Yes}, true, {224, 224}, "two non-digits"},
        {"12", "CAN", 'A', {}, true, {}, "another nation is not checked"},
        {"12", "", 'A', {Answer::No}, false, {223}, "an empty nation counts as USA"},
        {"12", "USA", 'C', {}, true, {}, "Canadian rules"},
        {"12", "USA", 'S', {}, true, {}, "skateboard rules"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        // The rules are a global setting, so each row sets its own before the call. Under 'C' and
        // 'S' the two-digit number passes without a question.
        RulesLetter = c.rules;
        m_prompter.Clear();
        // Message number 0 in the script matches whatever message comes next. Which message it
        // really was is checked afterwards through Shown.
        for (Answer a : c.answers)
            m_prompter.Expect(0, a);
        // Index -1 stands for a value that belongs to no entrant in the table, so no row is left
        // out of the comparison with the others.
        EXPECT_EQ(CheckMemberNoText(c.number, -1, c.nation), c.ok);
        EXPECT_EQ(m_prompter.Shown(), c.shown);
        // Catches a question that was scripted but never asked, which the returned bool alone
        // would not reveal.
        EXPECT_TRUE(m_prompter.ScriptDone());
    }
}

// The index argument names the entrant being edited, whose own row is left out of the search. Ann
// is row 0 and Bo row 1, so the same number is refused for index 1 and accepted for index 0.
TEST_F(EntrantChecks, MemberNumberOfAnotherEntrantIsRefused)
{
    AddTestEntrant("SMITH,Ann", 1).IdNumber = "1234567";
    AddTestEntrant("JONES,Bo", 2).IdNumber = "9999999";

    m_prompter.Expect(16, Answer::Ok);
    EXPECT_FALSE(CheckMemberNoText("1234567", 1, "USA"));
    EXPECT_THAT(m_prompter.Texts(),
                ElementsAre("Entrant has the same Drovna number as: SMITH,Ann \nUse ? for pending."));

    m_prompter.Clear();
    EXPECT_TRUE(CheckMemberNoText("1234567", 0, "USA")) << "the entrant's own number";
    EXPECT_TRUE(CheckMemberNoText("9999999", 1, "USA")) << "placeholders never match each other";
    EXPECT_THAT(m_prompter.Shown(), IsEmpty());
}

// Zero means no bib and is open to any number of entrants. Other values must lie in 1 to 9999, or
// message 222 refuses them, and must not be held by another entrant, or message 15 does. With bibs
// by sex, holders of the other sex do not count, and the sex text is compared ignoring case.
TEST_F(EntrantChecks, BibRangeAndOwners)
{
    AddTestEntrant("SMITH,Ann", 12, 'F');
    AddTestEntrant("JONES,Bo", 7, 'M');

    struct Case { const char* text; int index; const char* sex; bool perSex; bool ok; int shown; const char* why; };
    const Case kCases[] = {
        {"0", -1, "F", false, true, 0, "no bib"},
        {"", -1, "F", false, true, 0, "empty is 0"},
        {"13", -1, "F", false, true, 0, "free"},
        {"10000", -1, "F", false, false, 222, "above 9999"},
        {"-3", -1, "F", false, false, 222, "negative"},
        {"99999999999", -1, "F", false, false, 222, "too long does not wrap round"},
        {"12", -1, "M", false, false, 15, "taken"},
        {"12x", -1, "M", false, false, 15, "the leading number counts"},
        {"12", 0, "F", false, true, 0, "her own bib"},
        {"12", -1, "m", true, true, 0, "bibs by sex: a man may have a woman's bib"},
        {"7", -1, "m", true, false, 15, "bibs by sex: not another man's"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.why);
        BibsPerSex = c.perSex;
        m_prompter.Clear();
        m_prompter.AnswerOthers(Answer::Ok);
        EXPECT_EQ(CheckBibText(c.text, c.index, c.sex), c.ok);
        // A shown value of 0 in the table means that no message may appear.
        if (c.shown)
            EXPECT_THAT(m_prompter.Shown(), ElementsAre(c.shown));
        else
            EXPECT_THAT(m_prompter.Shown(), IsEmpty());
    }
    // The last row leaves bibs by sex switched on. It is put back so that the wording is read
    // under one set of bibs for both sexes.
    BibsPerSex = false;
    m_prompter.Clear();
    m_prompter.AnswerOthers(Answer::Ok);
    CheckBibText("12", -1, "F");
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Entrant has the same bib number as: SMITH,Ann"));
}

} // namespace
