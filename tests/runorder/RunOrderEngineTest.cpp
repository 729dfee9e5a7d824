// The run-order engine on small meets: the draw generator, the drawn and
// grouped orders, heats, copy, add/delete, copy to bibs, and Cancel as a
// full rollback.

#include "runorder/RunOrderEngine.h"
#include "runorder/RunOrderSettings.h"
#include "runorder/RunOrderSnapshot.h"

#include "document/MeetFile.h"
#include "platform/Archive.h"
#include "platform/ProgramSettings.h"
#include "runorder/RunOrderTesting.h"
#include "setup/DiyStatsModel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Serialises the whole meet through WriteMeetFile into an in-memory archive and returns the bytes.
// Two calls around a step therefore compare everything the meet file stores with one string
// comparison, but a field that is not written to the file would change unnoticed, so tests check
// such values separately.
std::string SavedMeet()
{
    CArchive out;
    WriteMeetFile(out);
    return out.Bytes();
}

// Fixture with one moguls event, its first run selected and a fixed random number. Tests add
// entrants, fill RunOrderSettings, script the questions they expect and then call Compute, which
// reads all of these from global state.
class Engine : public RunOrderFixture {
protected:
    Engine()
    {
        AddTestEvent(KindMoguls);
        Select(0, 0);
        // The expected start orders below hold only for a known number, so a test that relies on a
        // drawn order has to start from this value.
        RunOrderSettings.RandomNumber = 1;
    }
    // Anna F, Ben M, Cara F, Dan M, Eve F, all registered with bibs.
    static void FiveSkiers()
    {
        Add("Anna", 1, "F");
        Add("Ben", 2, "M");
        Add("Cara", 3, "F");
        Add("Dan", 4, "M");
        Add("Eve", 5, "F");
    }
    // Sex 0 computes the women, 1 the men and 2 both. Only the order type is set here; heats,
    // cut-offs and the random number must be in RunOrderSettings before the call.
    RunOrderOutcome Compute(int type, int sex = 2)
    {
        RunOrderSettings.OrderType = type;
        return ComputeRunOrder(sex);
    }
};

TEST(RunRandom, FollowsTheGeneratorOfThePrintedNumber)
{
    CRunRandom r;
    r.Seed(1);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(r.Draw());
    // The same sequence as rand() of the Microsoft C runtime after srand(1). First step: 1 *
    // 214013 + 2531011 = 2745024, and shifting that right by 16 bits gives 41. Any change to the
    // generator would make a printed number stand for a different order.
    EXPECT_THAT(draws, ElementsAre(41, 18467, 6334, 26500, 19169));
    r.Seed(0x7FFFFFFFu);   // every draw stays within 15 bits
    for (int i = 0; i < 1000; ++i) {
        const int d = r.Draw();
        ASSERT_TRUE(d >= 0 && d <= 32767);
    }
}

TEST_F(Engine, DrawBySexIsTheSameFromTheSameNumber)
{
    FiveSkiers();
    // Nobody has a position yet, so there is nothing to replace and no question is scripted.
    ASSERT_EQ(Compute(OrderBySex), RunOrderOutcome::Done);
    EXPECT_THAT(StartList('F'), ElementsAre("Anna", "Eve", "Cara"));
    EXPECT_THAT(StartList('M'), ElementsAre("Dan", "Ben"));
    // Each sex has its own sequence from 1, so a woman and a man share position 1.
    EXPECT_EQ(Pos("Anna"), 1);
    EXPECT_EQ(Pos("Dan"), 1);
    EXPECT_NE(RunOrderSettings.RandomNumber, 0) << "the next draw is proposed";
    EXPECT_EQ(RunOrderMethodOf(MeetEvents[0], 0), 1);

    // The same number again, with the table in another order: the same
    // order, after the question whether to replace it.
    std::reverse(EntrantTable.begin(), EntrantTable.begin() + EntrantCount);
    // A finished compute puts its proposal for the next draw into this setting, so 1 must be put
    // back before the repeat.
    RunOrderSettings.RandomNumber = 1;
    // Message 4 is the question whether to replace the existing order. ScriptDone below then
    // proves that it was really asked.
    m_prompter.Expect(4, Answer::Ok);
    ASSERT_EQ(Compute(OrderBySex), RunOrderOutcome::Done);
    EXPECT_THAT(StartList('F'), ElementsAre("Anna", "Eve", "Cara"));
    EXPECT_THAT(StartList('M'), ElementsAre("Dan", "Ben"));
    EXPECT_TRUE(m_prompter.ScriptDone());
}

// Classes A and B, both sexes.
TEST_F(Engine, GroupOrdersNumberOneSequenceByClass)
{
    // The group string holds the sex letter first and the class letter second. Class A gets two
    // women and one man, class B one woman and two men, so swapping the classes or the sexes
    // changes the expected list.
    Add("Fa1", 1, "FA");
    Add("Fa2", 2, "FA");
    Add("Ma1", 3, "MA");
    Add("Fb1", 4, "FB");
    Add("Mb1", 5, "MB");
    Add("Mb2", 6, "MB");
    struct Case {
        int type;
        std::vector<std::string> classes;   // class + sex letter of positions 1..6, in order
        int method;
    };
    // Oldest first turns round the classes only: B comes before A, yet the women still start
    // before the men within each class. The order by group alone mixes the sexes inside a class,
    // so its entries carry just the class letter.
    const Case cases[] = {
        {OrderByGroupSex, {"AF", "AF", "AM", "BF", "BM", "BM"}, 2},
        {OrderByOldestGroupSex, {"BF", "BM", "BM", "AF", "AF", "AM"}, 3},
        {OrderByGroup, {"A", "A", "A", "B", "B", "B"}, 4},
    };
    // The second and third case replace the order left by the case before, which raises a question
    // that is not the subject here.
    m_prompter.AnswerOthers(Answer::Ok);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_EQ(Compute(c.type), RunOrderOutcome::Done);
        const std::vector<std::string> list = StartList();
        // Must stop the test on failure, because the loop uses the list position as an index into
        // the six expected classes.
        ASSERT_EQ(list.size(), 6u) << "one sequence 1..6 for both sexes";
        for (size_t i = 0; i < list.size(); ++i) {
            const Entrant& e = ByName(list[i]);
            // Turns the stored order of letters round to match the table: group "FA" becomes "AF".
            // The sex is appended only where the expected entry has two letters.
            std::string got(1, e.Group[1]);
            if (c.classes[i].size() > 1)
                got += e.Sex;
            EXPECT_EQ(got, c.classes[i]) << "position " << i + 1;
            // Together with the list size this rules out gaps and duplicate positions across the
            // two sexes.
            EXPECT_EQ(Pos(list[i]), int(i) + 1);
        }
        EXPECT_EQ(RunOrderMethodOf(MeetEvents[0], 0), c.method);
    }
}

TEST_F(Engine, EntrantWithoutBibLosesHisPositionWithOneWarning)
{
    FiveSkiers();
    ByName("Cara").Bib = 0;
    ByName("Dan").Bib = 0;
    SetPos("Cara", 3);      // cleared before any question: nothing to replace
    // Scripted once although Cara and Dan both lack a bib: the warning covers all of them
    // together.
    m_prompter.Expect(281, Answer::Ok);
    ASSERT_EQ(Compute(OrderBySex), RunOrderOutcome::Done);
    EXPECT_EQ(Pos("Cara"), 0);
    EXPECT_EQ(Pos("Dan"), 0);
    // The remaining women keep the relative order they have in the full draw with number 1, where
    // Cara came last.
    EXPECT_THAT(StartList('F'), ElementsAre("Anna", "Eve"));
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(Engine, CopyToBibsLetsTheMenFollowTheWomen)
{
    // The starting bibs 21-25 and 31-34 lie outside the 1-9 that the copy gives out, so an old bib
    // cannot pass for a copied one.
    for (int i = 1; i <= 5; ++i)
        Add("W" + std::to_string(i), 20 + i, "F");
    for (int i = 1; i <= 4; ++i)
        Add("M" + std::to_string(i), 30 + i, "M");
    Entrant& out = AddTestEntrant("Out", 12, 'F');   // not registered: left out
    RunOrderSettings.CopyToBibs = true;
    ASSERT_EQ(Compute(OrderBySex), RunOrderOutcome::Done);
    std::set<int> women, men;
    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant& e = *EntrantTable[size_t(i)];
        if (&e == &out)
            continue;
        // The five women take bibs 1 to 5 from their positions, and the men are shifted by the
        // women's highest position: the man at position 1 gets 1 + 5 = 6.
        EXPECT_EQ(e.Bib, e.Sex == 'M' ? Pos(e.Name) + 5 : Pos(e.Name));
        (e.Sex == 'M' ? men : women).insert(e.Bib);
    }
    EXPECT_EQ(women, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(men, (std::set<int>{6, 7, 8, 9}));
    // A left-out entrant keeps a bib, raised by 5000 (12 + 5000), so that it cannot meet one of
    // the low numbers just given out.
    EXPECT_EQ(out.Bib, 5012);

    // Men only: the women numbered nothing now, yet the men's bibs still
    // follow the women's highest position.
    m_prompter.Expect(4, Answer::Ok);
    ASSERT_EQ(Compute(OrderBySex, 1), RunOrderOutcome::Done);
    std::set<int> bibs;
    // Runs over the whole table, the left-out entrant included. insert().second is false for a bib
    // that is already in the set.
    for (int i = 0; i < EntrantCount; ++i)
        EXPECT_TRUE(bibs.insert(EntrantTable[size_t(i)]->Bib).second)
            << "bib " << EntrantTable[size_t(i)]->Bib << " given twice";
}

TEST_F(Engine, CopyToBibsWithBibsPerEventClearsTheLeftOut)
{
    // With bibs per event a left-out entrant is not moved to a high number as in the test above;
    // both her current bib and the one stored for the event become 0.
    BibsPerEvent = true;
    Add("Anna", 7, "F");
    Entrant& out = AddTestEntrant("Out", 12, 'F');
    // Set by hand so that the check for 0 at the end can tell a cleared bib from one that was
    // never there.
    out.EventBib[0] = 12;
    RunOrderSettings.CopyToBibs = true;
    ASSERT_EQ(Compute(OrderBySex), RunOrderOutcome::Done);
    EXPECT_EQ(ByName("Anna").Bib, 1);
    EXPECT_EQ(ByName("Anna").EventBib[0], 1);
    EXPECT_EQ(out.Bib, 0);
    EXPECT_EQ(out.EventBib[0], 0);
}

TEST_F(Engine, CopyKeepsThePreviousRunAndItsMethod)
{
    FiveSkiers();
    ASSERT_EQ(Compute(OrderByGroupSex), RunOrderOutcome::Done);   // run 1, method 2
    // Moves on to the second run of the same event; runs are counted from 0.
    Select(0, 1);
    ASSERT_EQ(Compute(OrderCopyPrevious), RunOrderOutcome::Done);
    for (const char* n : {"Anna", "Ben", "Cara", "Dan", "Eve"})
        EXPECT_EQ(Pos(n, 0, 1), Pos(n, 0, 0)) << n;
    // The run stores the method of the order it copied, 2 for class and sex, and not one that says
    // "copied".
    EXPECT_EQ(MeetEvents[0].RunOrderMethods[1], 2);
}

// One starting order and one way of inserting. Insert mode 0 puts the new entrants at the front, 1
// at the back and 2 at random places.
struct AddDeleteCase {
    int existingType;       // the order the run already has
    int insertMode;
    const char* why;
};

TEST_F(Engine, AddDeleteKeepsTheStartersInTheirOrder)
{
    const AddDeleteCase cases[] = {
        {OrderBySex, 1, "by sex, new entrants at the back"},
        {OrderBySex, 0, "by sex, new entrants at the front"},
        {OrderBySex, 2, "by sex, new entrants at random"},
        {OrderByGroupSex, 1, "by class"},
        {OrderByOldestGroupSex, 1, "oldest class first: the classes must not flip"},
        {OrderByHeats, 1, "dealt heats: the starters must not be regrouped by class"},
    };
    for (const AddDeleteCase& c : cases) {
        SCOPED_TRACE(c.why);
        // The fixture's constructor runs once for the whole loop, so each case has to rebuild the
        // event, the selection and the settings itself.
        ClearMeet();
        AddTestEvent(KindMoguls);
        Select(0, 0);
        ResetRunOrderSettings();
        RunOrderSettings.RandomNumber = 5;
        // The classes alternate in the table (FB, FA, FB, ...), so an engine that regrouped
        // starters by class or fell back to table order would be noticed.
        for (int i = 0; i < 8; ++i)
            Add("S" + std::to_string(i), i + 1, i % 2 ? "FA" : "FB");
        RunOrderSettings.HeatsF = 3;
        m_prompter.AnswerOthers(Answer::Ok);
        ASSERT_EQ(Compute(c.existingType, 0), RunOrderOutcome::Done);
        const std::vector<std::string> before = StartList('F');
        ASSERT_EQ(before.size(), 8u);

        ByName(before[2]).Registered[0] = false;    // no longer entered
        Add("New1", 21, "FA");
        Add("New2", 22, "FB");
        RunOrderSettings.InsertMode = c.insertMode;
        RunOrderSettings.FemaleCount = 8;
        // Drops the blanket OK, and what the first compute showed, so that Shown() lists only what
        // add/delete asks.
        m_prompter.Clear();
        ASSERT_EQ(Compute(OrderAddDelete, 0), RunOrderOutcome::Done);
        EXPECT_TRUE(m_prompter.Shown().empty()) << "add/delete asks nothing";
        std::vector<std::string> after = StartList('F');
        // Eight starters, less the one no longer entered, plus two new ones.
        ASSERT_EQ(after.size(), 9u);
        EXPECT_EQ(Pos(before[2]), 0);
        // Leaves out the newcomers and compares the rest with the old order less its third
        // starter. rfind with position 0 can match only at the start of the name, so it is a
        // prefix test.
        std::vector<std::string> kept;
        for (const std::string& n : after)
            if (n.rfind("New", 0) != 0)
                kept.push_back(n);
        std::vector<std::string> expected = before;
        expected.erase(expected.begin() + 2);
        EXPECT_EQ(kept, expected);
        // Checked only for the order by sex. In an order by class New1 (FA) and New2 (FB) belong
        // to different classes and cannot both close the list.
        if (c.insertMode == 1 && c.existingType == OrderBySex) {
            EXPECT_TRUE(after[7].rfind("New", 0) == 0 && after[8].rfind("New", 0) == 0);
        }
        if (c.insertMode == 0) {
            EXPECT_TRUE(after[0].rfind("New", 0) == 0 && after[1].rfind("New", 0) == 0);
        }
        // Add/delete stores no method of its own. The stored number is the order type plus one for
        // the types in this table, such as 6 for heats.
        EXPECT_EQ(RunOrderMethodOf(MeetEvents[0], 0), c.existingType + 1) << "the method stays";
    }
}

TEST_F(Engine, HeatsAreDealtPerSexInDrawOrder)
{
    for (int i = 0; i < 7; ++i)
        Add("W" + std::to_string(i), i + 1, "F");
    for (int i = 0; i < 3; ++i)
        Add("M" + std::to_string(i), 20 + i, "M");
    RunOrderSettings.HeatsF = 2;
    RunOrderSettings.HeatsM = 2;
    // A heat deal asks message 4 even though nobody has a position yet. The tip, 366, follows it.
    m_prompter.Expect(4, Answer::Ok);
    m_prompter.Expect(366, Answer::Ok);
    ASSERT_EQ(Compute(OrderByHeats), RunOrderOutcome::Done);
    EXPECT_TRUE(MeetEvents[0].HasHeats);
    // The deal follows the draw: heats 0,1,0,1,... in the order the draw
    // left the table, and the men start again at heat 0. Heat A starts
    // first, so the dealt heat and the start order agree.
    std::vector<int> womenHeats, menHeats;
    for (const std::string& n : StartList('F'))
        womenHeats.push_back(ByName(n).HeatOrSeed[0]);
    for (const std::string& n : StartList('M'))
        menHeats.push_back(ByName(n).HeatOrSeed[0]);
    // Seven women dealt 0,1,0,1,0,1,0 make four in heat 0 and three in heat 1; three men dealt
    // 0,1,0 make two and one. Read in start order, the heats come out in blocks.
    EXPECT_THAT(womenHeats, ElementsAre(0, 0, 0, 0, 1, 1, 1));
    EXPECT_THAT(menHeats, ElementsAre(0, 0, 1));
    EXPECT_EQ(RunOrderMethodOf(MeetEvents[0], 0), 6);
    EXPECT_TRUE(m_prompter.ScriptDone());

    // The tip is shown once per program run.
    m_prompter.Expect(4, Answer::Ok);
    ASSERT_EQ(Compute(OrderByHeats), RunOrderOutcome::Done);
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(Engine, HeatsByAgeGroupNeverLeaveTheHeatTable)
{
    Add("A1", 1, "FA");
    Add("B1", 2, "FB");
    Add("NoLetter", 3, "F");
    Add("PastT", 4, "FZ");
    Add("Unset", 5, "FC");
    Add("MenA", 6, "MA");
    RunOrderSettings.HeatMode = HeatsByAgeGroup;
    RunOrderSettings.HeatsF = 2;
    RunOrderSettings.HeatsM = 2;
    // Marks the tip as already shown, so that only messages 4 and 389 are left to script.
    RunOrderSettings.HeatsTipShown = true;
    // The settings count heats from 1 and the entrant's field from 0. Index 0 is class A, so A1
    // with heat 2 is stored as 1, and B1 with heat 1 as 0.
    RunOrderSettings.AgeClassHeatF[0] = 2;
    RunOrderSettings.AgeClassHeatF[1] = 1;
    RunOrderSettings.AgeClassHeatM[0] = 2;
    m_prompter.Expect(4, Answer::Ok);
    m_prompter.Expect(389, Answer::Ok);   // one warning for the three
    ASSERT_EQ(Compute(OrderByHeats), RunOrderOutcome::Done);
    EXPECT_EQ(ByName("A1").HeatOrSeed[0], 1);
    EXPECT_EQ(ByName("B1").HeatOrSeed[0], 0);
    EXPECT_EQ(ByName("MenA").HeatOrSeed[0], 1);
    // A missing class letter, a letter without a usable entry and a class with no heat chosen all
    // end in heat 0, so the stored heat stays a valid index.
    for (const char* n : {"NoLetter", "PastT", "Unset"})
        EXPECT_EQ(ByName(n).HeatOrSeed[0], 0) << n;
    EXPECT_TRUE(m_prompter.ScriptDone());
    // The second text shown is the 389 warning, which has to give the number of entrants
    // concerned.
    EXPECT_NE(m_prompter.Texts()[1].find('3'), std::string::npos);
}

TEST_F(Engine, HeatCountsOutsideTheTableAreHeldToIt)
{
    for (int i = 0; i < 4; ++i)
        Add("W" + std::to_string(i), i + 1, "F");
    // Held to the table, a count of 0 acts as one heat, so all four women land in heat 0.
    RunOrderSettings.HeatsF = 0;     // would never wrap
    RunOrderSettings.HeatsTipShown = true;
    m_prompter.Expect(4, Answer::Ok);
    ASSERT_EQ(Compute(OrderByHeats), RunOrderOutcome::Done);
    for (int i = 0; i < EntrantCount; ++i)
        EXPECT_EQ(EntrantTable[size_t(i)]->HeatOrSeed[0], 0);
}

struct CancelCase {
    int type;
    int answerAt;           // how many questions are answered OK before Cancel
    const char* why;
};

TEST_F(Engine, CancelLeavesTheMeetAsItWasSaved)
{
    const CancelCase cases[] = {
        {OrderBySex, 0, "message 4 on a redraw"},
        {OrderByHeats, 0, "message 4 before a heat deal"},
        {OrderFromEvent, 0, "message 4 after registrations from another event"},
    };
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        ResetRunOrderSettings();
        AddTestEvent(KindMoguls);
        AddTestEvent(KindMoguls);
        // The second event is the one being ordered; the first serves as the source of results for
        // OrderFromEvent.
        Select(1, 0);
        for (int i = 0; i < 6; ++i) {
            Entrant& e = Add("S" + std::to_string(i), i + 1, i % 2 ? "MA" : "FB", 0);
            // All six have results in the first event but only the first three are entered in the
            // second. Ordering from the first event thus registers others before message 4
            // appears, and Cancel has to undo that too.
            e.EventResult[0] = 50 + i;
            if (i < 3)
                RegisterTestEntrant(e, 1);
        }
        RunOrderSettings.RandomNumber = 9;
        RunOrderSettings.HeatsF = RunOrderSettings.HeatsM = 2;
        RunOrderSettings.SourceEvent = 0;
        RunOrderSettings.FemaleCutoff = RunOrderSettings.MaleCutoff = 3;
        RunOrderSettings.FemaleCutoffText = "3";
        m_prompter.AnswerOthers(Answer::Ok);
        // Gives the run an order, so that the later compute finds something to replace.
        ASSERT_EQ(Compute(OrderBySex), RunOrderOutcome::Done);
        // This statistic, the stamp and MeetRand must be set before the bytes are saved, because
        // they belong to the state that Cancel has to restore.
        SetDiyStat(CutoffStatName(false), "2", false);
        MeetEvents[1].Stamp = {77, 1234};
        MeetRand = 77;
        const std::string before = SavedMeet();
        const int methodBefore = MeetEvents[1].RunOrderMethods[0];

        // Without this the blanket OK from the setup would still be in force beside the scripted
        // Cancel.
        m_prompter.Clear();
        m_prompter.Expect(4, Answer::Cancel);
        RunOrderSettings.RandomNumber = 3;
        EXPECT_EQ(Compute(c.type), RunOrderOutcome::Cancelled);
        EXPECT_TRUE(m_prompter.ScriptDone());
        EXPECT_EQ(SavedMeet(), before);
        EXPECT_EQ(MeetEvents[1].RunOrderMethods[0], methodBefore);
        EXPECT_EQ(RunOrderSettings.RandomNumber, 3) << "nothing drawn, nothing proposed";
    }
}

TEST_F(Engine, CancelPutsBackWhatTheCallerStampedFirst)
{
    FiveSkiers();
    ASSERT_EQ(Compute(OrderBySex), RunOrderOutcome::Done);
    const std::string before = SavedMeet();
    const int randBefore = MeetRand;
    // Must be built before the three changes below. Passed to ComputeRunOrder, it makes Cancel go
    // back to this moment and not to the state at the start of the call, which already holds the
    // new stamp.
    const CRunOrderSnapshot noted;
    MeetRand = 555;
    MeetEvents[0].Stamp = {555, 99};
    MeetEvents[0].HeatsF = 7;
    m_prompter.Expect(4, Answer::Cancel);
    // Set directly, since the Compute helper has no way to pass the snapshot on.
    RunOrderSettings.OrderType = OrderBySex;
    EXPECT_EQ(ComputeRunOrder(2, nullptr, &noted), RunOrderOutcome::Cancelled);
    EXPECT_EQ(SavedMeet(), before);
    EXPECT_EQ(MeetRand, randBefore);
    EXPECT_EQ(MeetEvents[0].HeatsF, 2);
}

TEST_F(Engine, CutoffStatisticsAreReplacedByTheNewOnes)
{
    FiveSkiers();
    // Both statistics exist beforehand, but only the men get a new text. The women's entry must
    // therefore vanish, and the men's must be replaced and not joined by a second one.
    SetDiyStat("F Cutoff", "old", false);
    SetDiyStat("M Cutoff", "old", false);
    RunOrderSettings.MaleCutoffText = "2 (Q1->F1 is 1)";
    ASSERT_EQ(Compute(OrderBySex), RunOrderOutcome::Done);
    int found = 0;
    for (const DiyStat& s : MeetEvents[0].DiyStats) {
        EXPECT_NE(s.Name, "F Cutoff") << "removed and not written again";
        if (s.Name == "M Cutoff") {
            EXPECT_EQ(s.Value, "2 (Q1->F1 is 1)");
            ++found;
        }
    }
    EXPECT_EQ(found, 1);
}

TEST(RunOrderMethodNames, EveryStoredMethodHasAName)
{
    // There is no fixture here to reset the global language, so the test restores it itself. It
    // uses only EXPECT checks, which go on after a failure and so always reach the last line.
    const int saved = UiLanguage;
    for (int language : {0, 1}) {
        UiLanguage = language;
        for (int m = 1; m < kRunOrderMethodCount; ++m)
            EXPECT_FALSE(RunOrderMethodName(m).empty()) << "method " << m;
        // Numbers outside the table on either side give an empty name and must not be used as an
        // index.
        EXPECT_EQ(RunOrderMethodName(-1), "");
        EXPECT_EQ(RunOrderMethodName(kRunOrderMethodCount), "");
    }
    UiLanguage = 0;
    EXPECT_EQ(RunOrderMethodName(1), "By sex");
    EXPECT_NE(RunOrderMethodName(12), RunOrderMethodName(13));
    UiLanguage = 1;
    EXPECT_EQ(RunOrderMethodName(1), "Par sexe");
    UiLanguage = saved;
}

} // namespace
