// Moguls air records, feature marks and the air points of a run.

#include "scoring/AirRecords.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>

#include <string>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Checks how a run's air scores travel from typed text to points. An entry such as "75/80" is
// parsed into four numbers, checked against the jumps, given its degrees of difficulty from the
// jump codes, and turned into points stored behind the first judge group's values. Two orders of
// the same four numbers are in play: entry order (score, DD, score, DD) in the int arrays, and
// stored order (DD, score, DD, score) in the record's text. The code under test reads globals such
// as the meet type, current event and judge group sizes, so the tests set these before calling it.
class AirRecordsTest : public MeetFixture {
protected:
    // Sets the type and its letter together, since a meet type without its matching rules letter
    // would be a state half changed. The type is used as an index into RulesLetters, so it must be
    // a valid one. The tests below use 0 for ordinary rules and 5 for rules R.
    static void SetMeetType(int type)
    {
        MeetType = type;
        RulesLetter = RulesLetters[type];
    }

    // Copies the marks into a vector so that a mismatch can be compared and printed against a
    // table row as a whole.
    static std::vector<int> Values(const FeatureScores& f)
    {
        return std::vector<int>(f.Values.begin(), f.Values.end());
    }
};

// --- points ------------------------------------------------------------------

TEST_F(AirRecordsTest, AirPoints)
{
    // The arguments come in stored order here, DD before score. DD times score over 100 gives
    // hundredths of a point, which are cut and not rounded: 550 * 75 / 100 = 412.5 becomes 4.12.
    // Both jumps add up, so 880 with 80 brings 7.04 more and the sum is 11.16. A bad first score
    // costs one point and the second jump still counts, -1 + 7.04 = 6.04, whereas a negative
    // number anywhere makes the whole result -1.
    struct Case { int dd1, score1, dd2, score2; double points; const char* why; };
    const Case kCases[] = {
        {550, 75, 0, 0, 4.12, "floor(412.5002) / 100"},
        {900, 100, 0, 0, 9, "floor(900.0002) / 100"},
        {1200, 100, 0, 0, 10, "capped at 10"},
        {550, 75, 880, 80, 11.16, "both jumps"},
        {0, 0, 0, 0, 0, "nothing entered"},
        {0, 0, 550, 75, 3.12, "a second jump without a first costs a point"},
        {550, 0, 0, 0, -1, "a first jump without a score"},
        {550, 101, 880, 80, 6.04, "a first score out of range counts -1"},
        {550, 75, 880, 0, 4.12, "a second jump without a score adds nothing"},
        {550, 75, 880, 101, 4.12, "nor one out of range"},
        {-1, 75, 880, 80, -1, "a negative value"},
        {550, 75, 880, -2, -1, "a negative score"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Compares with a tolerance of a few units in the last place, because a sum such as 4.12 +
        // 7.04 need not be bit for bit the literal 11.16.
        EXPECT_DOUBLE_EQ(CalcTwoJumpAirPoints(c.dd1, c.score1, c.dd2, c.score2), c.points);
    }
    EXPECT_DOUBLE_EQ(CalcAirPoints(550, 75), 4.12);
    // The two sides of the cap: 1010 * 99 / 100 = 999.9 is cut to 9.99, while 1020 * 99 / 100 =
    // 1009.8 would give 10.09 and is held at 10.
    EXPECT_DOUBLE_EQ(CalcAirPoints(1010, 99), 9.99);
    EXPECT_DOUBLE_EQ(CalcAirPoints(1020, 99), 10);
}

// --- text forms --------------------------------------------------------------

TEST_F(AirRecordsTest, AirRecordTextInStoredOrder)
{
    MogulAirRecord air;
    EXPECT_EQ(air.Format(), "0/0/0/0");
    EXPECT_TRUE(air.IsEmpty());

    // The entry order (score, DD, score, DD) is not the stored order.
    air.Set(75, 550, 80, 880);
    // Set takes the score first, but the text leads with the DD. Swapping the two here would turn
    // a score of 75 into a DD of 75 without any error.
    EXPECT_EQ(air.Format(), "550/75/880/80");
    int entry[4];
    // Get hands the numbers back in the order Set took them, so callers working with entry arrays
    // never see the stored order.
    air.Get(entry);
    EXPECT_THAT(entry, ElementsAre(75, 550, 80, 880));

    MogulAirRecord back;
    EXPECT_TRUE(back.Parse(air.Format()));
    EXPECT_EQ(back.Format(), "550/75/880/80");
    EXPECT_FALSE(back.IsEmpty());
}

TEST_F(AirRecordsTest, AirRecordReadingLimits)
{
    // complete is Parse's return value, true when all four numbers were read. An incomplete text
    // still leaves a usable record: the numbers before the break are kept and the rest are 0. So
    // "550/x/880/80" keeps 550 but loses the good 880 and 80 after the bad field. The last row has
    // just 17 characters, so it is the size of its first number that stops it, not the length
    // limit.
    struct Case { const char* text; bool complete; const char* record; const char* why; };
    const Case kCases[] = {
        {"1/0/0/0", true, "1/0/0/0", "a plain record"},
        {"-1/2/-3/4", true, "-1/2/-3/4", "signs are kept"},
        {"550/75/880", false, "550/75/880/0", "a missing number reads 0"},
        {"550/x/880/80", false, "550/0/0/0", "reading stops at a field that is no number"},
        {"", false, "0/0/0/0", "nothing"},
        {"1000000/1000000/1000000/100", true, "1000000/1000000/1000000/100", "27 characters"},
        {"10000000/1000000/1000000/100", false, "0/0/0/0", "28 characters are refused whole"},
        {"99999999999/1/1/1", false, "0/0/0/0", "a number past an int"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        MogulAirRecord air;
        // Fills the record with nines first, so a field that Parse failed to reset would show up
        // in the text.
        air.Set(9, 9, 9, 9);
        EXPECT_EQ(air.Parse(c.text), c.complete);
        EXPECT_EQ(air.Format(), c.record);
    }
}

TEST_F(AirRecordsTest, FeatureScoresFormat)
{
    // Without flags the zeros after the last mark are dropped, but zeros before it stay, because
    // position tells the features apart: a lone 60 in third place is "0/0/60". FeatureTwoDigits
    // pads to two characters and writes 100 as "1H" to keep that width. On its own it does not
    // bring dropped zeros back.
    struct Case { std::vector<int> values; int flags; const char* text; };
    const Case kCases[] = {
        {{90, 85, 0, 0, 0}, 0, "90/85"},
        {{90, 85, 0, 0, 0}, FeatureAllFive, "90/85/0/0/0"},
        {{90, 85, 0, 0, 0}, FeatureTwoDigits | FeatureAllFive, "90/85/00/00/00"},
        {{90, 85, 0, 0, 0}, FeatureTwoDigits, "90/85"},
        {{100, 5, 0, 0, 7}, FeatureTwoDigits, "1H/05/00/00/07"},
        {{100, 5, 0, 0, 7}, 0, "100/5/0/0/7"},
        {{0, 0, 0, 0, 0}, 0, ""},
        {{0, 0, 0, 0, 0}, FeatureAllFive, "0/0/0/0/0"},
        {{0, 0, 60, 0, 0}, 0, "0/0/60"},
    };
    for (const Case& c : kCases) {
        FeatureScores f;
        for (int i = 0; i < 5; ++i)
            f.Set(i, c.values[size_t(i)]);
        EXPECT_EQ(f.Format(c.flags), c.text) << "flags " << c.flags;
        // Starts from a line with text in it, to show that appending keeps what is already there.
        std::string line = "row:";
        f.AppendFormatted(line, c.flags);
        EXPECT_EQ(line, std::string("row:") + c.text);
        FeatureScores back;
        // Parse needs no flags to read any of these forms: dropped fields read 0, "05" reads 5 and
        // "1H" reads 100.
        EXPECT_TRUE(back.Parse(f.Format(c.flags))) << c.text;
        EXPECT_EQ(Values(back), c.values) << "round trip of " << c.text;
    }
}

TEST_F(AirRecordsTest, FeatureScoresParse)
{
    // inRange is Parse's return value. Unlike the air record, a bad mark does not stop the
    // reading: "101/90" reports false, puts 0 in the first place and still reads the 90. A sixth
    // field is ignored without being reported, while an overlong text is refused whole.
    struct Case { std::string text; std::vector<int> values; bool inRange; const char* why; };
    const Case kCases[] = {
        {"1h 90,,85", {100, 90, 85, 0, 0}, true, "1H in any case, runs of separators"},
        {"101/90", {0, 90, 0, 0, 0}, false, "out of range reads 0"},
        {"-3/4", {0, 4, 0, 0, 0}, false, "below 0"},
        {"null/5\n6", {0, 5, 6, 0, 0}, true, "null and line ends"},
        {"1/2/3/4/5/6", {1, 2, 3, 4, 5}, true, "five fields at most"},
        {"", {0, 0, 0, 0, 0}, true, "nothing"},
        {"7x/8", {7, 8, 0, 0, 0}, true, "a field is read as a whole number"},
        {std::string(256, '1'), {0, 0, 0, 0, 0}, false, "a text past 255 characters"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        FeatureScores f;
        // A mark left in the last place proves that Parse clears the places its text does not
        // reach.
        f.Set(4, 50);
        EXPECT_EQ(f.Parse(c.text), c.inRange);
        EXPECT_EQ(Values(f), c.values);
    }
}

// --- an air judge's entry ----------------------------------------------------

TEST_F(AirRecordsTest, ParseAirScores)
{
    // The result is 1 for scores read, 0 for an empty entry and -1 for a refused one. Scores land
    // at indexes 0 and 2, and the DD places between them stay 0 until the jump codes fill them.
    // Blanks are dropped before reading, so "75 80" becomes 7580 and fails the range check instead
    // of being taken as two scores.
    struct Case { const char* text; double result; std::vector<int> record; int message; const char* shown; };
    const Case kCases[] = {
        {"75/80", 1.0, {75, 0, 80, 0}, 0, ""},
        {" 7 5 / 8 0 ", 1.0, {75, 0, 80, 0}, 0, ""},
        {"75", 1.0, {75, 0, 0, 0}, 0, ""},
        {"75-80", 1.0, {75, 0, 80, 0}, 0, ""},
        {"", 0, {0, 0, 0, 0}, 0, ""},
        {"75 80", -1, {0, 0, 0, 0}, 261, "Scores outside range of 0 to 100"},
        {"101", -1, {0, 0, 0, 0}, 261, "Scores outside range of 0 to 100"},
        {"75/101", -1, {0, 0, 0, 0}, 261, "Scores outside range of 0 to 100"},
        {"75/80/85", -1, {0, 0, 0, 0}, 262, "Error in format: 85"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // The prompter remembers earlier rows, so it is cleared to let the count below speak for
        // this row alone.
        m_prompter.Clear();
        if (c.message)
            m_prompter.Expect(c.message, Answer::Ok);
        // Starts with non-zero numbers because a refused or empty entry must also zero the
        // caller's record.
        int record[4] = {1, 2, 3, 4};
        EXPECT_EQ(ParseAirScores(c.text, record), c.result);
        EXPECT_THAT(record, ElementsAreArray(c.record));
        if (c.message) {
            // An ASSERT, since the lines after it index the first prompt and would read past an
            // empty list.
            ASSERT_EQ(m_prompter.Prompts().size(), 1u);
            EXPECT_EQ(m_prompter.Prompts()[0].id, c.message);
            EXPECT_EQ(m_prompter.Prompts()[0].text, c.shown);
        } else {
            EXPECT_TRUE(m_prompter.Prompts().empty());
        }
    }
}

TEST_F(AirRecordsTest, CheckAirScoreEntry)
{
    // Entries in entry order: score 1, DD 1, score 2, DD 2.
    struct Case { int meetType; int j1[4]; int j2[4]; bool two; int message; const char* why; };
    // Message 259 concerns the first jump, 260 the second, and 258 a second jump where the rules
    // allow one. A score needs a DD, and with two air judges both must have scored the jump. The
    // fifth and sixth rows hold the same numbers and differ just in the two flag, which decides
    // whether j2 is looked at.
    const Case kCases[] = {
        {0, {0, 0, 0, 0}, {0, 0, 0, 0}, true, 0, "nothing entered"},
        {0, {75, 550, 80, 880}, {70, 550, 85, 880}, true, 0, "both judges on both jumps"},
        {0, {75, 550, 0, 0}, {70, 550, 0, 0}, true, 0, "one jump"},
        {0, {75, 0, 0, 0}, {70, 0, 0, 0}, true, 259, "a score without a jump"},
        {0, {75, 550, 0, 0}, {0, 550, 0, 0}, true, 259, "the second judge missed jump 1"},
        {0, {75, 550, 0, 0}, {0, 550, 0, 0}, false, 0, "one air judge: the second is not asked"},
        {0, {75, 550, 80, 880}, {70, 550, 0, 880}, true, 260, "the second judge missed jump 2"},
        {0, {75, 550, 80, 0}, {70, 550, 85, 0}, true, 260, "a second score without a second jump"},
        {5, {75, 550, 80, 880}, {0, 0, 0, 0}, false, 258, "two jumps under rules R"},
        {5, {75, 550, 0, 0}, {0, 0, 0, 0}, false, 0, "one jump under rules R"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Set for every row, as the type is global and would otherwise carry over from the row
        // before.
        SetMeetType(c.meetType);
        m_prompter.Clear();
        if (c.message)
            m_prompter.Expect(c.message, Answer::Ok);
        EXPECT_EQ(CheckAirScoreEntry(c.j1, c.j2, c.two), c.message == 0);
        if (c.message) {
            ASSERT_EQ(m_prompter.Prompts().size(), 1u);
            EXPECT_EQ(m_prompter.Prompts()[0].id, c.message);
            EXPECT_EQ(m_prompter.Prompts()[0].icon, PromptIcon::Warning);
        } else {
            EXPECT_TRUE(m_prompter.Prompts().empty());
        }
    }
}

// A focus change behind the check's own message box checks again: that call
// must pass at once instead of stacking a second box.
TEST_F(AirRecordsTest, CheckAirScoreEntryLetsACallBehindItsMessageThrough)
{
    // Stands in for the message box and calls the check again while the outer call still waits for
    // its answer.
    struct Reentering final : IPrompter {
        int asked = 0;
        bool inner = false;
        Answer Ask(const Prompt&) override
        {
            ++asked;
            const int j[4] = {75, 0, 0, 0};
            // This entry is a score without a DD and would be refused on its own. Without the
            // guard the inner call would ask again, land here again and recurse without end.
            inner = CheckAirScoreEntry(j, j, false);
            return Answer::Ok;
        }
    } prompter;
    CScopedPrompter use(prompter);
    const int j1[4] = {75, 0, 0, 0};
    EXPECT_FALSE(CheckAirScoreEntry(j1, j1, false));
    EXPECT_EQ(prompter.asked, 1);
    EXPECT_TRUE(prompter.inner);
    // And the guard is down again afterwards.
    EXPECT_FALSE(CheckAirScoreEntry(j1, j1, false));
    // A second question proves the guard was lowered. Had it stayed up, the later call would have
    // passed a bad entry unasked.
    EXPECT_EQ(prompter.asked, 2);
}

TEST_F(AirRecordsTest, AirScoreText)
{
    const int e = AddTestEvent(KindMoguls);
    SetCurrentEvent(e, "test", __LINE__);
    RunScore s;
    // Only the second record is filled, so the flag shows which one is read: true takes Air[1],
    // false takes Air[0]. The text holds the two scores and leaves out the DDs.
    s.Air[1].Set(75, 550, 80, 880);
    EXPECT_EQ(AirScoreText(true, s), "75/80");
    EXPECT_EQ(AirScoreEditText(true, s), "75/80");
    EXPECT_EQ(AirScoreText(false, s), "") << "the first judge's record is empty";
    SetMeetType(5);
    EXPECT_EQ(AirScoreText(true, s), "75") << "rules R: the first jump only";
    EXPECT_EQ(FormatAirScores(75, 80), "75");
    SetMeetType(0);
    EXPECT_EQ(FormatAirScores(75, 80), "75/80");

    // The run still holds its scores. The text turns empty because the current event has changed,
    // not the data.
    const int aerials = AddTestEvent(KindAerials);
    SetCurrentEvent(aerials, "test", __LINE__);
    EXPECT_EQ(AirScoreText(true, s), "") << "not a moguls event";
}

// --- the run's air points ----------------------------------------------------

class AirPointsTest : public AirRecordsTest {
protected:
    // With five judges in the first group, the air values belong at indexes 5 and 6 of
    // JudgeValues, directly behind indexes 0 to 4.
    void SetUp() override
    {
        const int e = AddTestEvent(KindMoguls, 7);
        SetCurrentEvent(e, "test", __LINE__);
        JudgeGroup1 = 5;
        JudgeGroup2 = 2;
    }

    // Created as a member initializer, so the entrant exists before SetUp adds the event.
    Entrant& m_skier = AddTestEntrant("Bob", 12, 'M');
};

TEST_F(AirPointsTest, DDsFromTheCodesAndPointsAfterTheFirstGroup)
{
    RunScore& s = *m_skier.ScoreAt(CurrentEvent, 0);
    s.JumpCodes = "@550/@880";
    // The DDs are left 0 on purpose, as ComputeAirPoints has to fill them from the codes before it
    // can work out points.
    s.Air[0].Set(75, 0, 80, 0);
    s.Air[1].Set(70, 0, 0, 0);
    ComputeAirPoints(m_skier, s);
    EXPECT_EQ(s.Air[0].Format(), "550/75/880/80");
    EXPECT_EQ(s.Air[1].Format(), "550/70/880/0");
    EXPECT_DOUBLE_EQ(s.JudgeValues[5], 11.16);
    // The second judge has no score for jump 2, so his value is the first jump alone: 550 * 70 /
    // 100 = 385, or 3.85.
    EXPECT_DOUBLE_EQ(s.JudgeValues[6], 3.85);
    EXPECT_DOUBLE_EQ(s.JudgeValues[4], -1.0) << "the first group is not touched";

    // One air judge: his record alone is refreshed, the second value is 0.
    JudgeGroup2 = 1;
    // This code yields a DD of 1000 for the first jump and there is no second code, so DD 2 falls
    // back to 0. The score of 80 stays in the record but earns nothing: 1000 * 75 / 100 gives 7.5.
    s.JumpCodes = "#";
    ComputeAirPoints(m_skier, s);
    EXPECT_EQ(s.Air[0].Format(), "1000/75/0/80");
    EXPECT_EQ(s.Air[1].Format(), "550/70/880/0");
    EXPECT_DOUBLE_EQ(s.JudgeValues[5], 7.5);
    EXPECT_DOUBLE_EQ(s.JudgeValues[6], 0);
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

TEST_F(AirPointsTest, SetAirDDFromCodes)
{
    // The nines mark the DD places, which must be overwritten while the scores beside them stay.
    int j1[4] = {75, 9, 80, 9};
    int j2[4] = {70, 9, 85, 9};
    EXPECT_EQ(SetAirDDFromCodes("@550/@880", j1, j2, true), 1.0);
    EXPECT_THAT(j1, ElementsAre(75, 550, 80, 880));
    EXPECT_THAT(j2, ElementsAre(70, 550, 85, 880));
    EXPECT_EQ(SetAirDDFromCodes("@600", j1, j2, false), 1.0);
    EXPECT_THAT(j1, ElementsAre(75, 600, 80, 0)) << "no second code: DD 2 is 0";
    // Empty codes return 0 yet still write: the old 600 must not survive once the jump codes are
    // gone.
    EXPECT_EQ(SetAirDDFromCodes("", j1, j2, true), 0);
    EXPECT_THAT(j1, ElementsAre(75, 0, 80, 0));
    EXPECT_THAT(j2, ElementsAre(70, 0, 85, 0));
}

// A moguls panel judged without split has no air group, and its first group
// may take all seven places. The air points used to be written past them,
// over the run's time.
TEST_F(AirPointsTest, AnUnsplitPanelKeepsTheRunTime)
{
    RunScore& s = *m_skier.ScoreAt(CurrentEvent, 0);
    s.JumpCodes = "@550";
    s.Air[0].Set(75, 0, 0, 0);
    // The time and the sum act as tripwires: a write beyond the seven judge values would change
    // what lies behind them.
    s.TimeOrJump = 25.34;
    s.JudgeSum = 17.5;

    JudgeGroup1 = 7;
    JudgeGroup2 = 0;
    ComputeAirPoints(m_skier, s);
    EXPECT_DOUBLE_EQ(s.TimeOrJump, 25.34);
    EXPECT_DOUBLE_EQ(s.JudgeSum, 17.5);
    for (double v : s.JudgeValues)
        EXPECT_DOUBLE_EQ(v, -1.0);

    // What counts is room, not the size of the air group, which is still 0. With six judges the
    // first air value fits at index 6, while the second would need index 7 and is left out.
    JudgeGroup1 = 6;
    ComputeAirPoints(m_skier, s);
    EXPECT_DOUBLE_EQ(s.JudgeValues[6], 4.12);
    EXPECT_DOUBLE_EQ(s.TimeOrJump, 25.34);
}

} // namespace
