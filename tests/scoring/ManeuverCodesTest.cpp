// Maneuver codes: the tables, the check of a code with its message, the DD,
// the explanation, the pool, the cleaning of typed text and the comparison of
// two jumps.
#include "scoring/ManeuverCodes.h"

#include "meet/Quorvia.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Meet types used below and their rules letters.
constexpr int kTypeDrovna = 0;      // 'A'
constexpr int kTypeSarvel = 5;      // 'R'
constexpr int kTypeCanada = 6;      // 'C'
constexpr int kTypeNational = 11;   // 'N'
constexpr int kTypeCanadaFis = 13;  // 'N', FIS tables except table-top
constexpr int kTypeNorAm = 14;      // 'N', FIS tables

// Puts one event in slot 0 and selects it, and puts the meet state back
// afterwards. Every message box is answered OK and recorded.
class ManeuverCodes : public ::testing::Test {
protected:
    ManeuverCodes() : m_use(m_prompter)
    {
        m_prompter.AnswerOthers(Answer::Ok);
        // The braces fill the struct by position, so the order must match its declaration: event,
        // kind, type, rules, language. It has to run before Select below, or the test's own values
        // would be saved instead of the earlier ones.
        m_saved = {CurrentEvent, CurrentKind, MeetType, RulesLetter, UiLanguage};
        m_savedEvent = MeetEvents[0];
        Select(KindAerials, SubAerials, kTypeDrovna);
    }
    ~ManeuverCodes() override
    {
        MeetEvents[0] = m_savedEvent;
        CurrentEvent = m_saved.event;
        // The pointer is not saved but worked out again from the restored index, so CurrentEvent
        // has to be restored first.
        CurrentMeetEvent = &MeetEvents[size_t(CurrentEvent)];
        CurrentKind = m_saved.kind;
        MeetType = m_saved.type;
        RulesLetter = m_saved.rules;
        UiLanguage = m_saved.language;
        // These three are set to their resting values, not to saved ones. Left on, QuietJumpCheck
        // would suppress the messages that later tests expect, and a skier's name would add a
        // second line to them.
        JumpCheckSkierName.clear();
        ExplainDD = false;
        QuietJumpCheck = false;
    }

    // Sets the event slot and the globals that repeat its data together, since the code under test
    // reads both. RulesLetter is looked up from the meet type, so a test that wants another letter
    // must assign it after this call.
    static void Select(int kind, int subKind, int meetType)
    {
        MeetEvents[0].Kind = kind;
        MeetEvents[0].SubKind = subKind;
        MeetEvents[0].Title = SubKindNames[0][subKind];
        CurrentEvent = 0;
        CurrentMeetEvent = &MeetEvents[0];
        CurrentKind = kind;
        MeetType = meetType;
        RulesLetter = RulesLetters[meetType];
    }

    // The DD of a code; the texts of the messages it raised.
    int DD(std::string code, bool male, std::vector<std::string>* texts = nullptr)
    {
        // Empties the record first, so the texts returned belong to this code alone, and then sets
        // the standing OK answer again. The code is passed by value: a rewrite made by
        // ComputeJumpDD does not reach the caller of this helper.
        m_prompter.Clear();
        m_prompter.AnswerOthers(Answer::Ok);
        const int dd = ComputeJumpDD(code, male);
        if (texts)
            *texts = m_prompter.Texts();
        return dd;
    }

    // Declared before m_use because m_use is built from it. Members are destroyed in reverse
    // order, so the prompter is still there when m_use lets go of it.
    CScriptedPrompter m_prompter;

private:
    CScopedPrompter m_use;
    struct {
        int event, kind, type;
        char rules;
        int language;
    } m_saved{};
    // A full copy of slot 0, because tests overwrite its kind, sub-kind and title.
    MeetEvent m_savedEvent;
};

// The four rule settings the table-driven tests run under: plain and FIS tables for aerials, and
// moguls under the letters 'A' and 'N'. SelectSetup turns them into event and meet state.
enum EventSetup { Aerials, AerialsFis, Moguls, MogulsN };

// Unlike Select it leaves the event title alone, so the title stays the one the fixture's
// constructor wrote. It works on slot 0 only, which the fixture restores.
void SelectSetup(EventSetup s)
{
    switch (s) {
    case Aerials:
        MeetEvents[0].Kind = KindAerials;
        MeetEvents[0].SubKind = SubAerials;
        CurrentKind = KindAerials;
        MeetType = kTypeDrovna;
        break;
    case AerialsFis:
        MeetEvents[0].Kind = KindAerials;
        MeetEvents[0].SubKind = SubAerials;
        CurrentKind = KindAerials;
        MeetType = kTypeNorAm;
        break;
    case Moguls:
        MeetEvents[0].Kind = KindMoguls;
        MeetEvents[0].SubKind = SubMoguls;
        CurrentKind = KindMoguls;
        MeetType = kTypeDrovna;
        break;
    case MogulsN:
        MeetEvents[0].Kind = KindMoguls;
        MeetEvents[0].SubKind = SubMoguls;
        CurrentKind = KindMoguls;
        MeetType = kTypeNational;
        break;
    }
    CurrentEvent = 0;
    CurrentMeetEvent = &MeetEvents[0];
    // Must follow the switch, since the letter depends on the meet type chosen there.
    RulesLetter = RulesLetters[MeetType];
}

std::string Repeat(char c, int n) { return std::string(size_t(n), c); }

} // namespace

TEST_F(ManeuverCodes, AlphabetClassesAndLetterValues)
{
    // The two strings must have equal length if each code letter is to have a class. A letter
    // added to only one of them breaks this check.
    EXPECT_EQ(std::string(CodeAlphabet).size(), 50u);
    EXPECT_EQ(std::string(CodeClasses).size(), 50u);
    EXPECT_EQ(CodeAlphabet[38], '\xCE');
    // Class 0 means the character is not a code letter. Case matters here: 'x' has no class,
    // although an upper-case X is used in codes below. The '\0' entry makes sure that a string's
    // terminator is not taken for a letter.
    struct {
        char c;
        char cls;
    } const classes[] = {
        {'b', 'D'}, {'s', 'D'}, {'L', 'I'}, {'R', 'I'}, {'-', 'R'}, {'w', 'R'}, {'p', 'P'},
        {'~', 'P'}, {'z', 'P'}, {'G', 'P'}, {'r', 'P'}, {'T', 'U'}, {'N', 'U'}, {'U', 'S'},
        {'\xCE', 'H'}, {'1', 'H'}, {'8', 'H'}, {'k', 0}, {'/', 0}, {'\0', 0}, {'x', 0},
    };
    for (const auto& c : classes) {
        SCOPED_TRACE(c.c);
        EXPECT_EQ(CodeClassOf(c.c), c.cls);
    }
    // The digit is a label, not a count: '9' is five half turns, '0' (as in "10") is six and '8'
    // is ten. '\xCE' shares the class of the digits but turns nothing.
    EXPECT_EQ(RotationHalfTurns('1'), 1);
    EXPECT_EQ(RotationHalfTurns('9'), 5);
    EXPECT_EQ(RotationHalfTurns('0'), 6);
    EXPECT_EQ(RotationHalfTurns('8'), 10);
    EXPECT_EQ(RotationHalfTurns('\xCE'), 0);

    // DD values are whole thousandths, so 680 is 0.68. The column picks the table, and the same
    // letter can add in one and subtract in another: 'N' is -40 for moguls men and 60 for a FIS
    // back jump. An unknown letter gives 0.
    struct {
        char c;
        int column;
        int dd;
    } const cells[] = {
        {'b', ColMogulsMen, 680},   {'b', ColMogulsWomen, 780}, {'b', ColAerialsBack, 0},
        {'P', ColAerialsOther, -100}, {'d', ColAerialsOther, 500}, {'d', ColFisBack, 375},
        {'t', ColFisOther, 1050},   {'S', ColFisBack, 200},     {'Y', ColFisOther, 120},
        {'N', ColMogulsMen, -40},   {'N', ColFisBack, 60},      {'\xCE', ColMogulsMen, 400},
        {'1', ColFisBack, -140},    {'4', ColFisOther, 680},    {'4', ColAerialsBack, 0},
        {'-', ColFisBack, 0},       {'-', ColAerialsBack, 100}, {'x', ColMogulsMen, 0},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(std::string(1, c.c) + " column " + std::to_string(c.column));
        EXPECT_EQ(LetterDD(c.c, c.column), c.dd);
    }
}

TEST_F(ManeuverCodes, CountTables)
{
    using V = std::vector<int>;
    // Copies a span into a vector so that a whole table can be compared in one line and printed
    // when it differs.
    auto v = [](std::span<const int> s) { return V(s.begin(), s.end()); };
    // The index is the count, so entry 0 is no flip and the five entries reach up to four flips.
    // The entry for two, 1150, is the flip part of the computed "bLFr" further down.
    EXPECT_EQ(v(FlipDD(DDTableSet::Aerials, true)), (V{0, 550, 1150, 1800, 2500}));
    EXPECT_EQ(v(FlipDD(DDTableSet::Fis, false)), (V{0, 600, 1300, 2100, 3000}));
    EXPECT_EQ(v(FlipDD(DDTableSet::MogulsWomen, true)), (V{0, 0}));
    // Indexed by half turns: "3" is two half turns and takes 680, "7" is four and takes 850. The
    // moguls cases for "3oG" and "7G" build on these two numbers.
    EXPECT_EQ(RotationDD(DDTableSet::MogulsMen)[2], 680);
    EXPECT_EQ(RotationDD(DDTableSet::MogulsMen)[4], 850);
    EXPECT_EQ(RotationDD(DDTableSet::MogulsWomen).back(), 1290);
    EXPECT_EQ(v(RotationDD(DDTableSet::Aerials)), (V{0, 90, 180, 175, 350, 350, 700, 520, 1120, 1260, 1400}));
    // The FIS table is linear at 140 per half turn, so six half turns give 840. The loop also
    // shows that the table reaches ten, the most that RotationHalfTurns is seen to return above.
    for (int n = 0; n <= 10; ++n)
        EXPECT_EQ(RotationDD(DDTableSet::Fis)[size_t(n)], 140 * n);
    EXPECT_EQ(UprightDD(DDTableSet::MogulsMen).size(), 6u);
    EXPECT_EQ(UprightDD(DDTableSet::MogulsWomen)[5], 960);
    // Two uprights add 10 and a single one takes 40 away, so the table does not simply rise from
    // entry 0.
    EXPECT_EQ(v(UprightDD(DDTableSet::Aerials)), (V{0, -40, 10, 40, 70, 100, 130, 160, 190}));
    EXPECT_EQ(UprightDD(DDTableSet::Fis).size(), 11u);
}

TEST_F(ManeuverCodes, ListedCodes)
{
    // A listed DD of -1 marks a code that is refused. "sl" is such an entry in the aerials list,
    // and the DD test below gets a message and 0 for it. Not being listed is different: the DD is
    // then worked out from the letters.
    struct {
        ListedTable table;
        bool male;
        const char* code;
        bool listed;
        int dd;
    } const cases[] = {
        {ListedTable::Moguls, true, "lF", true, 850},
        {ListedTable::Moguls, false, "lFg", true, 1110},
        {ListedTable::Moguls, true, "lf", false, 0},        // exact, case-sensitive
        {ListedTable::Aerials, true, "bLF/3", true, 2900},  // cut at '/'
        {ListedTable::Aerials, false, "bFtFdF", true, 6121},
        {ListedTable::Aerials, true, "bTTS", false, 0},     // no men's entry
        {ListedTable::Aerials, false, "bTTS", true, 2300},
        {ListedTable::Aerials, true, "dg", true, 1550},
        {ListedTable::Fis, true, "dg", false, 0},
        {ListedTable::Fis, true, "bX", false, 0},
        {ListedTable::Fis, true, "bdFF", true, 3525},
        {ListedTable::Aerials, true, "sl", true, -1},
        {ListedTable::Fis, true, "sl", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        int dd = 0;
        EXPECT_EQ(ListedJumpDD(c.table, c.male, c.code, dd), c.listed);
        // The DD is compared only for listed codes. For the others the test says nothing about
        // what is left in dd.
        if (c.listed) {
            EXPECT_EQ(dd, c.dd);
        }
    }
}

TEST_F(ManeuverCodes, CheckMessagesInBothLanguages)
{
    EXPECT_EQ(ManeuverCheckMessage(3, 0), "Grab may only follow a another component");
    // The literal is split after each \x92 because a hex escape takes in all the hex digits that
    // follow it, and the next letter, 'a', is one.
    EXPECT_EQ(ManeuverCheckMessage(15, 1),
              "Z\xE9ro non l\xE9gal - ne rien inscrire pour indiquer qu\x92" "aucun saut n\x92" "a \xE9t\xE9 effectu\xE9");
    EXPECT_EQ(ManeuverCheckMessage(19, 0), "p or G must follow offaxis (o)");
    // Numbers without a message give an empty text, also beyond the last one in use (19).
    EXPECT_EQ(ManeuverCheckMessage(17, 0), "");
    EXPECT_EQ(ManeuverCheckMessage(20, 0), "");
    // Leaves out 17, which has no text, and 18. Each number listed needs a text in both languages,
    // and the two must differ, which catches an entry copied without being translated.
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19}) {
        EXPECT_FALSE(ManeuverCheckMessage(n, 0).empty()) << n;
        EXPECT_FALSE(ManeuverCheckMessage(n, 1).empty()) << n;
        EXPECT_NE(ManeuverCheckMessage(n, 0), ManeuverCheckMessage(n, 1)) << n;
    }
}

TEST_F(ManeuverCodes, EventFlags)
{
    // The FIS tables depend on meet type and sub-kind together: one meet type uses them for
    // table-top too, the two Canadian ones only for other aerials, and moguls never does here. A
    // duals event counts as aerial as a knockout, and as neither aerial nor mogul as plain duals.
    struct {
        int kind, subKind, meetType;
        bool aerial, mogul, fis;
    } const cases[] = {
        {KindAerials, SubAerials, kTypeDrovna, true, false, false},
        {KindAerials, SubAerials, kTypeNorAm, true, false, true},
        {KindAerials, SubTableTop, kTypeNorAm, true, false, true},
        {KindAerials, SubAerials, kTypeCanada, true, false, true},
        {KindAerials, SubTableTop, kTypeCanada, true, false, false},
        {KindAerials, SubTableTop, kTypeCanadaFis, true, false, false},
        {KindAerials, SubAerials, kTypeCanadaFis, true, false, true},
        {KindDuals, SubKnockout, kTypeDrovna, true, false, false},
        {KindDuals, SubDuals, kTypeDrovna, false, false, false},
        {KindMoguls, SubMoguls, kTypeNorAm, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.subKind) + "/" + std::to_string(c.meetType));
        Select(c.kind, c.subKind, c.meetType);
        // Select changes only the event and the meet, so the flags must be worked out again before
        // they are read.
        SetJumpCodeFlags();
        EXPECT_EQ(AerialDD, c.aerial);
        EXPECT_EQ(MogulDD, c.mogul);
        EXPECT_EQ(FisDDTables, c.fis);
    }
}

// DD of a code under a setup, or the check it breaks (its message number).
TEST_F(ManeuverCodes, DegreeOfDifficulty)
{
    // 0 is a real message number, "Maneuver name not found", so having no message needs a value
    // outside the range.
    constexpr int kNoMessage = -1;
    struct Case {
        EventSetup setup;
        bool male;
        const char* code;
        int dd;
        int message;
        const char* why;
    };
    // An aerials DD is the sum of letters, flips, rotations, uprights and a base of 1500. The
    // trailing 'r' in "bLFr" takes the code off the list without adding anything: 250 for F, 1150
    // for two flips and 1500 make 2900, the same as the listed "bLF". Moguls codes have no base:
    // "lFr" is 680 - 30 + 200 = 850.
    const Case cases[] = {
        {Aerials, true, "bLF", 2900, kNoMessage, "listed"},
        {Aerials, true, "bLFr", 2900, kNoMessage, "computed: 1150 flips + F 250 + base 1500"},
        {Aerials, true, "bdFF", 3525, kNoMessage, "listed in every table"},
        {Aerials, true, "bdFFr", 3550, kNoMessage, "computed"},
        {AerialsFis, true, "bdFF", 3525, kNoMessage, "listed under FIS too"},
        {Aerials, true, "#", 1000, kNoMessage, "shortcut"},
        {Aerials, true, "@2750", 2750, kNoMessage, "typed DD"},
        {Aerials, true, "@", 0, kNoMessage, "no number: no DD, no message"},
        {Aerials, true, "@0", 0, kNoMessage, "zero: no DD, no message"},
        {Aerials, true, "@-5", 0, 0, "a negative DD would read as a run status"},
        {Aerials, false, "lF", 930, kNoMessage, "women's override"},
        {Aerials, false, "LF", 930, kNoMessage, "override ignores case"},
        {Aerials, true, "lF", 2400, kNoMessage, "men: l 0, F 300, one flip 600, base"},
        {Aerials, true, "l", 0, 0, "refused by the list"},
        {Aerials, true, "lX", 0, 0, "refused by the list"},
        {Aerials, true, "sl", 0, 0, "refused by the list"},
        {AerialsFis, true, "l", 2000, kNoMessage, "not listed under FIS: implied pike"},
        {Aerials, true, "10", 2200, kNoMessage, "6 half turns: 700 + base"},
        {AerialsFis, true, "10", 2850, kNoMessage, "FIS: '0' 510 + 840 + base"},
        {Aerials, true, "11", 0, 0, "odd second digit"},
        {Aerials, true, "0", 0, 15, "zero alone"},
        {Aerials, true, "30", 0, 15, "zero not after 1"},
        {Aerials, true, "U-", 1690, kNoMessage, "read as 1-: 90 + 100 + base"},
        {Aerials, true, "U", 0, 12, "one half turn"},
        {Aerials, true, "bH", 0, 12, "one half maneuver"},
        {Aerials, true, "b3", 0, 13, "direction without a flip"},
        {Aerials, true, "b", 0, 10, "nothing"},
        {Aerials, true, "F", 0, 1, "invert without direction"},
        {Aerials, true, "Fb", 0, 1, "invert before its direction"},
        {Aerials, true, "3b", 0, 2, "direction not first"},
        {Aerials, true, "bx", 0, 0, "not a code letter"},
        {Aerials, true, "o3", 0, 4, "off-axis before any rotation"},
        {Aerials, true, "3A", 0, 16, "A before any o"},
        {Aerials, true, "bdu", 0, 6, "u not after R"},
        {Aerials, true, "d", 0, 7, "twist modifier without direction"},
        {Aerials, true, "3oo", 1730, kNoMessage, "180 + Air oo 50 + base"},
        {Aerials, true, "3oooo", 0, 9, "a fourth o"},
        {Aerials, true, "TS", 1550, kNoMessage, "20 + 20 + two uprights 10 + base"},
        {Aerials, true, "bFFFFF", 0, 9, "five flips"},
        {Aerials, true, "-bLF", 0, 12, "a leading '-' keeps b first, one half maneuver"},
        {AerialsFis, true, "TS", 1850, kNoMessage, "same upright group"},
        {AerialsFis, true, "DS", 1950, kNoMessage, "two groups: Air FIS Up"},
        {AerialsFis, true, "TkS", 1880, kNoMessage, "Tk: -20, own group, then S: +50"},
        {AerialsFis, true, "bHH", 2850, kNoMessage, "Air H once, two flips"},
        {AerialsFis, true, "bdFFtF", 5575, kNoMessage, "Air Trip: t 200 + d 100"},
        {Moguls, true, "bF", 880, kNoMessage, "680 + 200"},
        {Moguls, false, "bF", 980, kNoMessage, "780 + 200"},
        {Moguls, true, "lF", 850, kNoMessage, "listed"},
        {Moguls, true, "lFr", 850, kNoMessage, "computed: 680 - 30 + 200"},
        {Moguls, false, "lF", 950, kNoMessage, "listed women"},
        {Moguls, true, "3oG", 800, kNoMessage, "680 + G 120"},
        {Moguls, true, "7G", 990, kNoMessage, "850 + G 120 + fudge 20"},
        {Moguls, false, "10G", 1280, kNoMessage, "1120 + G 120 + fudge 40"},
        {Moguls, true, "TS", 490, kNoMessage, "-20 - 20 + 530"},
        {Moguls, true, "G", 520, kNoMessage, "a grab alone counts as an upright"},
        {MogulsN, true, "G", 0, 3, "a grab alone refused under N rules"},
        {Moguls, true, "bFF", 0, 8, "two flips"},
        {Moguls, true, "3o", 0, 19, "off-axis without p or grab"},
        {Moguls, true, "3oo", 0, 9, "a second o"},
        {Moguls, true, "3T", 0, 14, "upright in a rotation"},
        {Moguls, true, "bFp", 910, kNoMessage, "680 + 200 + p 30"},
        {Moguls, true, "TTp", 0, 11, "upright with a position"},
        {Moguls, true, "fdF", 1060, kNoMessage, "680 + fd fudge 10 + d 170 + 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + ": " + c.why);
        SelectSetup(c.setup);
        std::vector<std::string> texts;
        EXPECT_EQ(DD(c.code, c.male, &texts), c.dd);
        if (c.message == kNoMessage) {
            EXPECT_TRUE(texts.empty());
        } else {
            // ASSERT rather than EXPECT, because the next line reads texts[0]. A code that breaks
            // several rules still raises one message only.
            ASSERT_EQ(texts.size(), 1u);
            // rfind with position 0 looks for the text only at the very start. The part after the
            // colon depends on the code and is checked in the next test.
            EXPECT_EQ(texts[0].rfind(ManeuverCheckMessage(c.message, 0) + ":  ", 0), 0u) << texts[0];
        }
    }
}

TEST_F(ManeuverCodes, MessagePointsBeforeTheCharacterChecked)
{
    // The " ? " stands one character before the one refused, or at the start if there is none. In
    // "bF3x" the x is at index 3, so the mark goes in at index 2 and gives "bF ? 3x". When the
    // fault shows only at the end of the code, as in "b3", the mark comes before the last
    // character.
    struct {
        const char* code;
        const char* text;
    } const cases[] = {
        {"l", "Maneuver name not found:   ? l"},
        {"11", "Maneuver name not found:   ? 11"},
        {"b3", "Direction needs to modify an invert:  b ? 3"},
        {"bF3x", "Maneuver name not found:  bF ? 3x"},
        {"@-5", "Maneuver name not found:   ? @-5"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> texts;
        EXPECT_EQ(DD(c.code, true, &texts), 0);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0], c.text);
    }
    EXPECT_EQ(m_prompter.Prompts().back().buttons, Buttons::Ok);
}

TEST_F(ManeuverCodes, MessageNamesTheSkierAndSpeaksFrench)
{
    // A name adds a second line with the skier and the title of the current event. With the name
    // empty, as in the other tests, the message stays on one line.
    JumpCheckSkierName = "Smith John";
    MeetEvents[0].Title = "Aerials B";
    std::vector<std::string> texts;
    DD("b", true, &texts);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "No maneuvers (numbers or upper case letters):   ? b\n   (Smith John: Aerials B)");

    JumpCheckSkierName.clear();
    UiLanguage = 1;
    DD("bx", true, &texts);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "Nom de la manoeuvre introuvable:   ? bx");

    // Quiet mode drops the message but not the check: the code still gets 0.
    QuietJumpCheck = true;
    EXPECT_EQ(DD("bx", true, &texts), 0);
    EXPECT_TRUE(texts.empty());
}

TEST_F(ManeuverCodes, Explanations)
{
    ExplainDD = true;
    // The terms appear in the order in which they are added, not in the order of the letters, and
    // end with the rotation, flip or base part. Moguls terms have two decimals and aerials three.
    // Each line adds up to the DD: for "7G", 0.02 + 0.12 + 0.85 = 0.99.
    struct {
        EventSetup setup;
        const char* code;
        const char* explanation;
    } const cases[] = {
        {Moguls, "7G", " +0.02(male 7 G fudge) +0.12(G) +0.85(Rot)"},
        {Moguls, "lFr", " +0.68(l) -0.03(Mog lF fudge) +0.20(F)"},
        {Aerials, "bLF", " +2.900(bLF)"},
        {Aerials, "bLFr", " +0.250(F) +1.150(Inv) +1.500(Air base)"},
        {AerialsFis, "10", " +0.510(0) +0.840(Rot) +1.500(Air base)"},
        {AerialsFis, "DS", " +0.200(D) +0.200(S) +0.050(Air FIS Up) +1.500(Air base)"},
        {AerialsFis, "l", " -0.100(Missing P P) +0.600(Inv) +1.500(Air base)"},
        {Aerials, "#", " +1.000(#)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SelectSetup(c.setup);
        DD(c.code, true);
        EXPECT_EQ(LastDDExplanation, c.explanation);
    }
    // With explanations off, a computed DD clears the text, so an old explanation cannot be taken
    // for that of the newer code.
    ExplainDD = false;
    DD("bLFr", true);
    EXPECT_EQ(LastDDExplanation, "");
    // An empty code leaves the last explanation as it was.
    ExplainDD = true;
    DD("#", true);
    DD("", true);
    EXPECT_EQ(LastDDExplanation, " +1.000(#)");
}

TEST_F(ManeuverCodes, OverlongCodeIsRefusedNotCut)
{
    // Exactly 30 characters, the longest jump accepted. The added r's change nothing in the DD of
    // 2900, so the only difference from the next code is its length.
    const std::string thirty = "bLF" + Repeat('r', 27);
    EXPECT_EQ(DD(thirty, true), 2900);

    const std::string thirtyOne = thirty + "r";
    std::vector<std::string> texts;
    EXPECT_EQ(DD(thirtyOne, true, &texts), 0);
    ASSERT_EQ(texts.size(), 1u);
    // The character refused is the 31st, at index 30, so the mark stands after 29 characters and
    // two are left behind it.
    EXPECT_EQ(texts[0], "Maneuver name not found:  " + thirtyOne.substr(0, 29) + " ? rr");

    // The limit is per jump: two moguls jumps may be longer together.
    SelectSetup(Moguls);
    // The whole text has 34 characters, but the first jump has exactly 30. The 800 is that first
    // jump's DD alone, 680 + 120 for the grab.
    EXPECT_EQ(DD("3oG" + Repeat('r', 27) + "/bF", true), 800);

    // Kept whole in the pool, and still without a DD.
    std::string code = thirtyOne;
    // JumpCodeIndex takes a non-const string because it may rewrite the code, so the test hands it
    // a variable of its own.
    const int index = JumpCodeIndex(code, true);
    EXPECT_EQ(JumpCodePool.Text(index), thirtyOne);
}

TEST_F(ManeuverCodes, RewritesUInTheCallersText)
{
    std::string code = "U-";
    // Called directly because the DD helper works on a copy, which would hide the rewrite. The DD
    // is 90 for one half turn, 100 for '-' and the base of 1500.
    EXPECT_EQ(ComputeJumpDD(code, true), 1690);
    EXPECT_EQ(code, "1-");

    std::string typed = "U0";
    const int index = JumpCodeIndex(typed, true);
    EXPECT_EQ(typed, "10");
    // The pool holds the rewritten text, not the typed one, so "U0" and "10" share one entry. Its
    // DD is 700 for six half turns plus 1500.
    EXPECT_EQ(JumpCodePool.Text(index), "10");
    EXPECT_EQ(JumpDDByIndex(index, true), 2200);
}

TEST_F(ManeuverCodes, Pool)
{
    // Entry 0 is reserved for "no code", so a usable code has an index above 0.
    EXPECT_EQ(JumpCodePool.Text(0), "()");
    EXPECT_EQ(InternJumpCode("()"), 0);

    const int before = JumpCodePool.Count();
    // The two run statuses are returned as negative numbers in place of an index and take no room
    // in the pool, which is why the count must stay the same.
    EXPECT_EQ(InternJumpCode("-dns"), -1);
    EXPECT_EQ(InternJumpCode("-rns"), -2);
    EXPECT_EQ(JumpCodePool.Count(), before);

    const int a = InternJumpCode("bLqFF");
    EXPECT_EQ(InternJumpCode("bLqFF"), a);
    const int b = InternJumpCode("BLQFF");     // case-sensitive
    EXPECT_NE(a, b);
    EXPECT_EQ(JumpCodePool.Text(a), "bLqFF");
    EXPECT_EQ(JumpCodePool.Text(b), "BLQFF");

    // A code that breaks a rule is kept all the same; its message shows.
    std::string bad = "bx";
    m_prompter.Clear();
    m_prompter.AnswerOthers(Answer::Ok);
    const int badIndex = JumpCodeIndex(bad, true);
    EXPECT_GT(badIndex, 0);
    EXPECT_EQ(m_prompter.Texts().size(), 1u);
    // 0 says that there is a code but no valid DD, unlike the -1 that JumpDDByIndex gives for no
    // code at all.
    EXPECT_EQ(JumpDDByIndex(badIndex, true), 0);
}

TEST_F(ManeuverCodes, EmptyCodeIsNoCodeAndNeverTakesAnIndex)
{
    // An empty code used to take the next free entry without filling it, so
    // the next new code got the same index and the empty run took its DD.
    const int empty = InternJumpCode("");
    EXPECT_EQ(empty, 0);
    // A new code must get an entry of its own. If the empty code had taken a free entry, this
    // index would be equal to it.
    const int next = InternJumpCode("bLtFF");
    EXPECT_NE(next, empty);
    EXPECT_EQ(InternJumpCode(""), 0);
    EXPECT_EQ(JumpDDByIndex(InternJumpCode(""), true), -1);
}

TEST_F(ManeuverCodes, StoredIndexIsCheckedBeforeUse)
{
    const int index = InternJumpCode("bFtF");
    EXPECT_EQ(JumpDDByIndex(index, true), 4000);
    EXPECT_EQ(JumpDDByIndex(0, true), -1);
    EXPECT_EQ(JumpDDByIndex(-1, true), -1);
    EXPECT_EQ(JumpDDByIndex(-2, true), -1);
    // Count() is one past the last entry, the first index that must be refused. Refused indexes
    // give -1 as a DD and an empty string as text.
    EXPECT_EQ(JumpDDByIndex(JumpCodePool.Count(), true), -1);
    EXPECT_EQ(JumpDDByIndex(1 << 30, true), -1);
    EXPECT_EQ(JumpCodePool.Text(JumpCodePool.Count()), "");
    EXPECT_EQ(JumpCodePool.Text(-1), "");
}

TEST_F(ManeuverCodes, DDByIndexFollowsTheEventRules)
{
    // The same stored code under three rule sets, twice over: a DD kept from
    // one event must never answer for another, and a refused code must say
    // so every time.
    const int index = InternJumpCode("3A");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Select(KindAerials, SubAerials, kTypeCanada);      // 'A' is skipped under these rules
        // Computes from the text first and then through the index: both ways must agree, here on
        // 170 for '3', 280 for the rotation and 1500 for the base.
        EXPECT_EQ(DD(JumpCodePool.Text(index), true), 1950);
        EXPECT_EQ(JumpDDByIndex(index, true), 1950);
        Select(KindAerials, SubTableTop, kTypeCanada);     // plain tables
        // The plain tables give 180 for two half turns plus 1500. The 1950 kept a moment ago under
        // the FIS tables must not come back.
        EXPECT_EQ(JumpDDByIndex(index, true), 1680);
        Select(KindAerials, SubAerials, kTypeDrovna);      // A before any o
        // The record is emptied in each round, so the single message below proves that the second
        // refusal was reported too and not answered silently from a kept 0.
        m_prompter.Clear();
        m_prompter.AnswerOthers(Answer::Ok);
        EXPECT_EQ(JumpDDByIndex(index, true), 0);
        EXPECT_EQ(m_prompter.Texts().size(), 1u);
    }
    // The explanation is there whenever it is asked for.
    Select(KindAerials, SubAerials, kTypeCanada);
    ExplainDD = true;
    // The DD of this index was asked for before without an explanation. Returning a kept number
    // alone would leave the text empty.
    EXPECT_EQ(JumpDDByIndex(index, true), 1950);
    EXPECT_EQ(LastDDExplanation, " +0.170(3) +0.280(Rot) +1.500(Air base)");
    ExplainDD = false;
    EXPECT_EQ(JumpDDByIndex(index, true), 1950);
    EXPECT_EQ(LastDDExplanation, "");
}

TEST_F(ManeuverCodes, APoolStartedAgainKeepsNoDDOfItsOldEntries)
{
    ResetJumpCodePool();
    const int first = InternJumpCode("bFtF");
    EXPECT_EQ(JumpDDByIndex(first, true), 4000);
    // The same index now names another code: its own DD, not the kept one.
    ResetJumpCodePool();
    // Only the reserved entry 0 is left after a reset. That is why the next new code gets the
    // index that "bFtF" had.
    EXPECT_EQ(JumpCodePool.Count(), 1);
    const int again = InternJumpCode("bF");
    ASSERT_EQ(again, first);
    std::string code = "bF";
    // Compared with a fresh computation from the text, so the test does not depend on the number
    // itself. The line after it rules out the old entry's 4000.
    EXPECT_EQ(JumpDDByIndex(again, true), ComputeJumpDD(code, true));
    EXPECT_NE(JumpDDByIndex(again, true), 4000);
}

TEST_F(ManeuverCodes, PoolGrowsPastItsClassicSize)
{
    std::vector<int> indexes;
    // The number typed after '@' is the DD itself, so every code has a different and predictable
    // DD. Reading it back by index shows that growing the pool neither moved nor mixed up earlier
    // entries.
    for (int n = 0; n < CJumpCodePool::kNominalSize + 50; ++n)
        indexes.push_back(InternJumpCode("@" + std::to_string(100000 + n)));
    for (size_t n = 0; n < indexes.size(); ++n) {
        ASSERT_GT(indexes[n], 0);
        EXPECT_EQ(JumpDDByIndex(indexes[n], true), 100000 + int(n));
    }
    EXPECT_GE(JumpCodePool.Count(), CJumpCodePool::kNominalSize + 50);
}

TEST_F(ManeuverCodes, CleanTypedText)
{
    // Text that passes the check as typed is kept, as "3og" shows, and only failing text is
    // rewritten. Under moguls, blanks go first, then the first other separator splits the two
    // jumps and each half is treated by itself. That is why "3o,," keeps its second comma.
    struct {
        EventSetup setup;
        const char* typed;
        const char* cleaned;
        const char* why;
    } const cases[] = {
        {Moguls, "bF 3", "bF3", "blanks removed: one jump"},
        {Moguls, "bF,3", "bF/3", "any other character splits the jumps"},
        {Moguls, "/bF/3//", "bF/3", "slashes trimmed"},
        {Moguls, "BF", "bF", "fails, rewritten"},
        {Moguls, "bpF", "bFp", "position after the flip"},
        {Moguls, "bGf", "bFG", "grab after the flip"},
        {Moguls, "pF", "fP", "Fp has no direction; the rewrite finds a front pike"},
        {Moguls, "3og", "3og", "passes as typed"},
        {Moguls, "3o,,", "3o/,", "split at the first comma; neither half passes"},
        {Moguls, "xyz", "XYZ", "unknown letters: the upper-case rewrite is three uprights"},
        {Moguls, " / ", "", "nothing left"},
        {Aerials, "BF", "bF", "rewritten"},
        {Aerials, "b L F", "bLF", "blanks removed"},
        {Aerials, "bF,3", "bF,3", "aerials: one jump, never split"},
        {Aerials, "pF", "pF", "no swaps outside moguls"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + ": " + c.why);
        SelectSetup(c.setup);
        EXPECT_EQ(CleanJumpText(c.typed), c.cleaned);
    }
    // Cleaning tries out codes that fail, yet it must not show a message, and it has to leave
    // quiet mode off again or later checks would stay silent.
    EXPECT_TRUE(m_prompter.Texts().empty());
    EXPECT_FALSE(QuietJumpCheck);
}

TEST_F(ManeuverCodes, FlagsComeFromTheEventBeingWorked)
{
    // Work in a moguls event, then clean text typed in an aerials event: the
    // moguls rules must not split the aerial jump.
    const MeetEvent savedSlot = MeetEvents[1];
    SelectSetup(Moguls);
    EXPECT_EQ(DD("bF", true), 880);
    EXPECT_TRUE(MogulDD);
    MeetEvents[1].Kind = KindAerials;
    MeetEvents[1].SubKind = SubAerials;
    CurrentEvent = 1;
    CurrentMeetEvent = &MeetEvents[1];
    CurrentKind = KindAerials;
    // With the moguls flags left over from the DD above, the comma would become a slash. The
    // expected text shows that the flags were set again for the aerials event.
    EXPECT_EQ(CleanJumpText("bF,3"), "bF,3");
    EXPECT_TRUE(AerialDD);
    EXPECT_FALSE(MogulDD);

    // And the other way round for the comparison of jumps.
    SelectSetup(MogulsN);
    std::string code = "bF";
    // Run only for its effect of leaving the moguls flags set. The DD itself is not needed.
    ComputeJumpDD(code, true);
    CurrentEvent = 1;
    CurrentMeetEvent = &MeetEvents[1];
    CurrentKind = KindAerials;
    MeetType = kTypeNational;
    RulesLetter = 'N';
    // Under moguls N rules two equal jumps count as the same, so true can only come from flags
    // worked out again for the aerials event.
    EXPECT_TRUE(CheckJumpPair("bF", "bF", false));   // plain aerials tables: always different
    MeetEvents[1] = savedSlot;
    // The current event must not stay on the slot just given back. The checks above are EXPECTs,
    // which let the body run on, so this is reached even when one of them fails.
    CurrentEvent = 0;
    CurrentMeetEvent = &MeetEvents[0];
}

TEST_F(ManeuverCodes, RewriteJumpCode)
{
    // The case a letter ends up in depends on where it stands: in "BLFL" the direction goes to
    // lower case, the L before the flip stays and the last L goes to lower case. Letters can also
    // be moved ("O3") or added: "LX" gains a P.
    struct {
        EventSetup setup;
        const char* code;
        const char* rewritten;
    } const cases[] = {
        {Moguls, "BF", "bF"},
        {Moguls, "LX", "lPX"},
        {Moguls, "O3", "3o"},
        {Moguls, "3P", "3p"},
        {Moguls, "3g", "3g"},
        {Moguls, "3G", "3G"},
        {Moguls, "BAZ", "bRz"},
        {Moguls, "BT", "bT"},
        {Moguls, "-bf", "-bF"},
        {Aerials, "PK", "Pk"},
        {Aerials, "bLL", "bLl"},
        {Aerials, "BLFL", "bLFl"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SelectSetup(c.setup);
        EXPECT_EQ(RewriteJumpCode(c.code), c.rewritten);
    }
}

TEST_F(ManeuverCodes, FamilyKeys)
{
    // Codes with equal keys count as the same jump. "bLF", "bPkF" and "bTF" share one spin key, so
    // the position held in the first flip makes no difference. "10" starts with 6, its number of
    // half turns, and the 'o' in "3o" shows in the key under 'N' but not under 'C'.
    struct {
        const char* code;
        JumpKeyMode mode;
        char rules;
        const char* key;
    } const cases[] = {
        {"10", JumpKeyMode::Family, 'N', "60"},
        {"3o", JumpKeyMode::Family, 'N', "21"},
        {"3o", JumpKeyMode::Family, 'C', "20"},
        {"bdFF", JumpKeyMode::Spin, 'N', "b42~0000261"},
        {"bLF", JumpKeyMode::Spin, 'N', "b02~0000221"},
        {"bPkF", JumpKeyMode::Spin, 'N', "b02~0000221"},
        {"bTF", JumpKeyMode::Spin, 'N', "b02~0000221"},
        {"TS", JumpKeyMode::Family, 'N', "~0020001"},
        {"TS", JumpKeyMode::Spin, 'N', "TS~0000001"},
        {"Gp", JumpKeyMode::Family, 'N', "~0200001"},
        {"p", JumpKeyMode::Family, 'N', "~1000001"},
        {"sTS", JumpKeyMode::Family, 'N', "s"},
        {"bRa", JumpKeyMode::Spin, 'N', "b23~0000151"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The key depends on the rules letter, so it is assigned directly here, independent of the
        // meet type. The fixture puts it back afterwards.
        RulesLetter = c.rules;
        EXPECT_EQ(JumpFamilyKey(c.code, c.mode), c.key);
    }
}

TEST_F(ManeuverCodes, SameOrDifferentJumps)
{
    // The function answers true for different. Under N rules in one moguls run, "3o" and "5oG" are
    // one half turn apart and count as the same, while "3" and "7", two and four half turns, do
    // not.
    struct {
        int kind, subKind, meetType;
        const char* first;
        const char* second;
        bool withinRun;
        bool different;
        const char* why;
    } const cases[] = {
        {KindMoguls, SubMoguls, kTypeSarvel, "bF", "bF", true, true, "R rules: always different"},
        {KindAerials, SubAerials, kTypeDrovna, "bF", "bF", false, true, "plain aerials: always different"},
        {KindMoguls, SubMoguls, kTypeDrovna, "bF", "BF", true, false, "equal ignoring case"},
        {KindMoguls, SubMoguls, kTypeDrovna, "bF", "bFp", true, true, "codes differ"},
        {KindMoguls, SubMoguls, kTypeNational, "bF", "bFp", true, false, "same family"},
        {KindMoguls, SubMoguls, kTypeNational, "3o", "5oG", true, false, "rotations one apart"},
        {KindMoguls, SubMoguls, kTypeNational, "3", "7", true, true, "rotations two apart"},
        {KindMoguls, SubMoguls, kTypeNational, "TS", "DX", true, false, "two uprights each"},
        {KindMoguls, SubMoguls, kTypeNational, "TS", "T", true, true, "upright counts differ"},
        {KindMoguls, SubMoguls, kTypeNational, "bF", "sF", true, true, "s family"},
        {KindAerials, SubAerials, kTypeNorAm, "bL", "bT", false, true, "listed pair"},
        {KindAerials, SubAerials, kTypeNorAm, "bLP", "bLL", false, true, "listed pair, either order"},
        {KindAerials, SubAerials, kTypeNorAm, "bLF", "bPF", false, false, "same spin key"},
        {KindAerials, SubAerials, kTypeNorAm, "bLF", "BLF", false, false, "case ignored"},
        {KindAerials, SubAerials, kTypeNorAm, "bLF", "bFF", false, true, "different twist"},
        {KindAerials, SubAerials, kTypeCanada, "bLF", "bLFr", false, true, "spin key keeps r"},
        {KindMoguls, SubMoguls, kTypeDrovna, "bF", "BF", false, false, "across runs, other rules: equal codes"},
        {KindMoguls, SubMoguls, kTypeDrovna, "bF", "bFp", false, true, "across runs, other rules: codes differ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second + ": " + c.why);
        // Sets event and meet together for each pair, since the same two codes can be the same
        // jump under one rule set and different under another: "bF" and "bFp" are different under
        // 'A' and one family under 'N'.
        Select(c.kind, c.subKind, c.meetType);
        EXPECT_EQ(CheckJumpPair(c.first, c.second, c.withinRun), c.different);
    }
}

TEST_F(ManeuverCodes, SmallHelpers)
{
    // The bonus belongs to one twist letter, and the aerials case "bdFFtF" adds two of them, 200
    // for t and 100 for d. A letter without a bonus gives 0, not an error.
    EXPECT_EQ(TripleTwistBonus('u'), 50);
    EXPECT_EQ(TripleTwistBonus('d'), 100);
    EXPECT_EQ(TripleTwistBonus('a'), 150);
    EXPECT_EQ(TripleTwistBonus('t'), 200);
    EXPECT_EQ(TripleTwistBonus(' '), 0);
    EXPECT_EQ(TripleTwistBonus('q'), 0);

    // Returns the index of the first character that cannot stand in a code, or -1 if there is
    // none, as for an empty text. It looks at characters only: "#@-aZ09" passes although it is no
    // jump.
    EXPECT_EQ(FindBadCodeChar("bF3"), -1);
    EXPECT_EQ(FindBadCodeChar("#@-aZ09"), -1);
    EXPECT_EQ(FindBadCodeChar("bF,3"), 2);
    EXPECT_EQ(FindBadCodeChar("b\xE9"), 1);
    EXPECT_EQ(FindBadCodeChar(""), -1);
}
