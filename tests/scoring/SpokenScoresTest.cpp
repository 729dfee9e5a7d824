// The spoken scores: each score cell's spoken form, and the sentence made
// from a row of the score list for each kind, language and place.

#include "scoring/SpokenScores.h"

#include "platform/Speech.h"
#include "support/MeetFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Three of the tests work on text alone and the last one on the speech call. UiLanguage is shared
// state that SpokenScoreText follows, while the sentence tests pass their language in the
// SpeechContext instead.
class SpokenScoresTest : public MeetFixture {
protected:
    // The cell test ends on French rows, so the language goes back to 0 here, which runs even when
    // an expectation fails.
    ~SpokenScoresTest() override { UiLanguage = 0; }

    // The sentence as the engine gets it: tags resolved to what is said.
    static std::string Said(const ScoreRowCells& cells, const SpeechContext& c)
    {
        // ResolveMapTags gives both readings of a text; this takes the spoken one, and the tag
        // test below checks the shown one.
        return ResolveMapTags(BuildSpeechText(cells, c)).Spoken;
    }
};

TEST_F(SpokenScoresTest, CellsAreSpokenAsWords)
{
    // Accents are single-byte octal escapes. Octal stops after three digits, so the "a" after \222
    // stays a letter, where a hex escape would swallow it. The leading spaces in some expected
    // words count, as the comparison is exact. A zero score shrinks to "0", but 0.05 must survive.
    struct Case { int lang; const char* cell; const char* said; } const cases[] = {
        {0, "--", "None"},
        {0, "dns", " Did Not Start"},
        {0, "DNF", " Run Not Scored"},
        {0, "dsq", "Disqualified"},
        {0, "nos", "No show"},
        {0, "  85.50", "85.50"},
        {0, "0.00", "0"},
        {0, " 0.0", "0"},
        {0, "0.05", "0.05"},
        {1, "dns", " N\222a pas pris le d\351part"},
        {1, "--", "Aucun"},
    };
    for (const Case& c : cases) {
        UiLanguage = c.lang;
        EXPECT_EQ(SpokenScoreText(c.cell), c.said) << c.cell;
    }
}

TEST_F(SpokenScoresTest, SentenceOfARow)
{
    // Cell 3 holds the jump code here, and the judges start at cell 4. A judge's " 8.5" is said as
    // "8 5", while the total in cell 12 keeps its point. The name and the last two cells never
    // reach the sentence.
    ScoreRowCells aerials{"12 F", "3", "Ann", "bLF", " 8.5", "dns", "--", " ", " ", " ", " ", "", "  85.50",
                          "{  85.50}", "1"};
    // For moguls cell 3 is the time, so the jumps come from cell 11.
    ScoreRowCells moguls{"7", "", "Bo", "1:02.35", " 3.4", " 3.5", " 3.6", " 3.7", " 3.8", "75/80", " 6.25",
                         "bF/3", "  22.10", "", ""};
    ScoreRowCells mogulsNoTime = moguls;
    mogulsNoTime[3] = "--";
    // The pair label sits in cell 3 for duals, and its final "b" gives the blue course.
    ScoreRowCells duals{"4", "1", "Cy", " (F 1b)", "  3", "  2", "  4", " ", " ", " ", " ", "", "      9", "", ""};
    ScoreRowCells knockout{"4", " (M 2r)", "Cy", "bdFF", " 7.0", " 7.5", " 8.0", " ", " ", " ", " ", "",
                           "  65.25", "", ""};
    ScoreRowCells zed{"5", "", "Di", "bZ10-", " 7.0", " ", " ", " ", " ", " ", " ", "", "  20.00", "", ""};

    struct Case {
        const ScoreRowCells* cells;
        // In order: kind, sub-kind, how many score cells are read, per-sex bibs, rules letter,
        // language and row. The count explains why the moguls row with 7 says "75/80" and "6 25"
        // and the one with 5 stops at "3 8". Rows 1 to 3 add a place; 4 and 100 add none.
        SpeechContext context;
        const char* said;
        const char* why;
    } const cases[] = {
        {&aerials, {KindAerials, SubAerials, 3, true, 'A', 0, 100},
         "Female Bib 12 \t. Scores: 8 5,  Did Not Start, None. Jump:,lowercase b,L,F, . Total: 85.50",
         "a woman's bib under per-sex bibs; the code spelled with a pause before each letter"},
        {&aerials, {KindAerials, SubAerials, 3, false, 'A', 0, 2},
         "Bib 12 F\t. Scores: 8 5,  Did Not Start, None. Jump:,lowercase b,L,F, . Total: 85.50 (second place)",
         "without per-sex bibs the whole cell; a leader-board row of 2 is the second place"},
        {&aerials, {KindAerials, SubAerials, 3, true, 'A', 1, 3},
         "Dossard f\351minin 12 \t. Points: 8 5,  N\222a pas pris le d\351part, Aucun. Saut:,b minuscule ,L,F, "
         ". Total: 85.50 (troisi\350me place)",
         "French: the lower-case word after the letter"},
        {&moguls, {KindMoguls, SubMoguls, 7, false, 'A', 0, 4},
         "Bib 7. Time: 1 minute 02.35\t. Scores: 3 4, 3 5, 3 6, 3 7, 3 8, 75/80, 6 25. Jump:,lowercase b,F,/,3, "
         ". Total: 22.10",
         "moguls: the time with the minute, every judge, the jumps; no place past the third row"},
        {&mogulsNoTime, {KindMoguls, SubMoguls, 5, false, 'A', 0, 100},
         "Bib 7. No time\t. Scores: 3 4, 3 5, 3 6, 3 7, 3 8. Jump:,lowercase b,F,/,3, . Total: 22.10",
         "no time"},
        {&duals, {KindDuals, SubDuals, 3, false, 'A', 0, 1},
         "Blue course. Bib 4\t. Scores: 3, 2, 4. Total: 9 (first place)",
         "duals: the course from the pair label, no code"},
        {&knockout, {KindDuals, SubKnockout, 3, false, 'A', 0, 100},
         "Red course. Bib 4\t. Scores: 7 0, 7 5, 8 0. Total: 65.25",
         "knockout: the course from the pair label in column 1, never from the code's letters"},
        {&zed, {KindAerials, SubAerials, 1, false, 'C', 0, 100},
         "Bib 5\t. Scores: 7 0. Jump:,lowercase b,zed,10,dash, . Total: 20.00",
         "Canadian rules in English: zed; \"10\" is one number; a dash"},
        {&zed, {KindAerials, SubAerials, 1, false, 'C', 1, 100},
         "Dossard 5\t. Points: 7 0. Saut:,b minuscule ,Z,10,tiret, . Total: 20.00",
         "no zed in French"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Said(*c.cells, c.context), c.said);
    }
}

TEST_F(SpokenScoresTest, TagsAreInTheTextAndResolveToWhatIsShown)
{
    ScoreRowCells moguls{"7", "", "Bo", "1:02.35", " 3.4", "", "", "", "", "", "", "b", "  22.10", "", ""};
    const std::string text = BuildSpeechText(moguls, {KindMoguls, SubMoguls, 1, false, 'A', 0, 100});
    // A tag pairs what is said with what is shown: 1, the tag, then 02.35 is heard as "1 minute
    // 02.35" and displayed as "1:02.35".
    EXPECT_NE(text.find(". Time: 1\\map=\" minute \"=\":\"\\02.35"), std::string::npos);
    // Two tags back to back, both with an empty shown half, so the pause and "lowercase " are
    // heard but only "b" is displayed.
    EXPECT_NE(text.find("\\map=\",\"=\"\"\\\\map=\"lowercase \"=\"\"\\b, "), std::string::npos);
    EXPECT_EQ(ResolveMapTags(text).Shown, "Bib 7. Time: 1:02.35\t. Scores: 3 4. Jump:b, . Total: 22.10");
}

TEST_F(SpokenScoresTest, NothingIsSpokenWhileTheAssistantIsOff)
{
    struct CNoEngine final : ISpeechBackend {
        // Reaching this call is what fails the test; the other methods are inert stubs.
        int Start() override { ADD_FAILURE() << "the engine was started"; return -1; }
        int SetVoice(const std::string&) override { return -1; }
        int Speak(const std::string&) override { return -1; }
        void Stop() override {}
    } engine;
    // Declared after the engine, so it is destroyed first and the engine outlives it.
    CScopedSpeechBackend use(engine);
    AgentOn = false;
    SpeakScores(ScoreRowCells{});
}

} // namespace
