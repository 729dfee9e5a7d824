// The meet's records and the small operations every subsystem shares on them.

#include "support/MeetFixture.h"

#include <gmock/gmock.h>

#include <cstring>

using ::testing::ElementsAre;

namespace {

// The tests work on program-wide records such as MeetEvents and CurrentEvent. They count on an
// empty event list at the start: the first AddTestEvent of a test is expected in slot 0, the next
// in slot 1.
class RecordsTest : public MeetFixture {};

// --- run scores --------------------------------------------------------------

TEST_F(RecordsTest, ScoreAtCreatesOnceAndAddressesEventTimesTenPlusRun)
{
    Entrant& e = AddTestEntrant("Ann", 1);

    // Slot 14 * 10 + 9 = 149 belongs to the last run of the last event.
    RunScore* last = e.ScoreAt(14, 9);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(e.Scores[149].get(), last);
    EXPECT_EQ(e.ScoreAt(14, 9), last) << "a second access must not replace the run score";

    // Only the sign of the run and the slot range are checked: run 12 of
    // event 1 is run 2 of event 2.
    RunScore* spill = e.ScoreAt(1, 12);
    // 1 * 10 + 12 and 2 * 10 + 2 both give slot 22, so both calls return the same record.
    EXPECT_EQ(spill, e.Scores[22].get());
    EXPECT_EQ(e.ScoreAt(2, 2), spill);

    // Four calls were made but two slots were addressed, 149 and 22. A count above 2 would mean
    // that a lookup created a record somewhere else.
    int held = 0;
    for (const auto& s : e.Scores)
        held += s ? 1 : 0;
    EXPECT_EQ(held, 2);
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

TEST_F(RecordsTest, ScoreAtOutsideTheTableReportsAndCreatesNothing)
{
    // Retry and Ignore are both used because the outcome must not depend on which is chosen:
    // either way the call is abandoned by an exception and no pointer comes back.
    struct Case { int event, run; Answer answer; };
    const Case kCases[] = {
        {15, 0, Answer::Retry},     // slot 150
        {0, -1, Answer::Ignore},    // negative run
        {-1, 5, Answer::Retry},     // slot -5
        {3, -1, Answer::Ignore},    // slot 29 is inside, but the run is negative
    };
    Entrant& e = AddTestEntrant("Ann", 1);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "event " << c.event << " run " << c.run);
        // The prompts of the previous case are dropped first, so that the single prompt looked at
        // below belongs to this case. The answer has to be queued before the call, since the
        // prompt is raised inside ScoreAt.
        m_prompter.Clear();
        m_prompter.Expect(0, c.answer);
        EXPECT_THROW(e.ScoreAt(c.event, c.run), CheckAbandoned);
        ASSERT_EQ(m_prompter.Prompts().size(), 1u);
        const Prompt& p = m_prompter.Prompts()[0];
        // ScoreAt takes no place from its caller, so the same place and line stand in the text for
        // all four cases.
        EXPECT_EQ(p.text, "CHECK failed in S:\\quorvia line 415 for Score access");
        EXPECT_EQ(p.buttons, Buttons::AbortRetryIgnore);
        EXPECT_EQ(p.icon, PromptIcon::Error);
    }
    // Looks at the whole table, as a wrongly computed slot could lie anywhere in it; slot 29 of
    // the last case would be a valid one.
    for (const auto& s : e.Scores)
        EXPECT_EQ(s, nullptr);
}

TEST_F(RecordsTest, AbortOnAFailedCheckEndsTheProgram)
{
    Entrant& e = AddTestEntrant("Ann", 1);
    // Abort leaves by a different exception than Retry and Ignore. Code that catches
    // CheckAbandoned to carry on must not swallow this one.
    m_prompter.Expect(0, Answer::Abort);
    EXPECT_THROW(e.ScoreAt(15, 0), ProgramExited);
    for (const auto& s : e.Scores)
        EXPECT_EQ(s, nullptr);
}

TEST_F(RecordsTest, NewRecordsHaveTheirConstructionValues)
{
    // The numbers start at -1 and not at 0 because 0 is a real score; a record filled with zeros
    // would look like a run that scored nothing.
    const RunScore r;
    for (double v : r.JudgeValues)
        EXPECT_EQ(v, -1.0);
    EXPECT_EQ(r.TimeOrJump, -1.0);
    EXPECT_EQ(r.JudgeSum, -1.0);
    EXPECT_EQ(r.TimePointsOrDD, -1.0);
    EXPECT_EQ(r.Total, -1.0);
    EXPECT_EQ(r.Status, StatusScored);
    EXPECT_EQ(r.Course, -1);
    EXPECT_TRUE(r.Air[0].IsEmpty() && r.Air[1].IsEmpty());
    for (const FeatureScores& f : r.Features)
        EXPECT_TRUE(f.IsEmpty());

    const Entrant e;
    EXPECT_EQ(e.Group, "?");
    EXPECT_EQ(e.Nation, "USA");
    EXPECT_EQ(e.Sex, '?');
    // Runs count from 0, so -1 is the value below the first run. NoteEntrantRun can then raise it
    // to 0 for run 0.
    for (int h : e.HighestRunInEvent)
        EXPECT_EQ(h, -1);
    for (bool r2 : e.Registered)
        EXPECT_FALSE(r2);

    // ResetMeetEvent has to bring back these same values in a used slot, so a changed default here
    // must be changed there too.
    const MeetEvent ev;
    EXPECT_EQ(ev.Judges, 3);
    EXPECT_EQ(ev.HighestRun, -1);
    EXPECT_EQ(ev.CodeColumnWidth, 9);
    EXPECT_EQ(ev.QualEvent, -1);
    EXPECT_EQ(ev.DualRoundsF, -1);
    EXPECT_EQ(ev.DualRoundsM, -1);
    EXPECT_EQ(ev.FspF, 100);
    EXPECT_TRUE(ev.InCombined && ev.PaceAutoF && ev.PaceAutoM);
}

// --- copying an entrant --------------------------------------------------------

TEST_F(RecordsTest, CopyFromMirrorsRunScoresAndLeavesWorkingFieldsAlone)
{
    // The source gets one value of each sort that CopyFrom must carry: plain fields, entries of
    // the per-event arrays, and a run score with texts, air and features inside it.
    Entrant& source = AddTestEntrant("Ann Abel", 12, 'F');
    source.Location = "Lake";
    source.EventBib[2] = 40;
    source.Registered[2] = true;
    source.DsqReason[2] = "gate";
    source.HighestRunInEvent[2] = 1;
    // Event 2, run 1 is slot 2 * 10 + 1 = 21, the index used in the checks below.
    RunScore* s = source.ScoreAt(2, 1);
    s->Total = 17.25;
    s->JudgeTexts.Set(0, "3+4");
    s->Air[1].Set(75, 550, 80, 600);
    s->Features[6].Set(4, 90);

    Entrant target;
    // These four fields get values the source does not hold, so a copy that touched them would
    // show.
    target.ClassLabel = "F17";
    target.ListRow = 5;
    target.TieFlag = 3;
    target.BestRun[2] = 1;
    // With slots 0 and 21 filled, the target covers both cases: a record to delete and a record to
    // replace.
    target.ScoreAt(0, 0)->Total = 9.0;     // the source has none here
    target.ScoreAt(2, 1)->Total = 1.0;     // overwritten

    target.CopyFrom(source);

    EXPECT_EQ(target.Name, "Ann Abel");
    EXPECT_EQ(target.Location, "Lake");
    EXPECT_EQ(target.Bib, 12);
    EXPECT_EQ(target.Sex, 'F');
    EXPECT_EQ(target.EventBib[2], 40);
    EXPECT_TRUE(target.Registered[2]);
    EXPECT_EQ(target.DsqReason[2], "gate");
    EXPECT_EQ(target.HighestRunInEvent[2], 1);

    EXPECT_EQ(target.Scores[0], nullptr) << "a run score the source lacks is deleted";
    ASSERT_NE(target.Scores[21], nullptr);
    // Each entrant owns its run scores. With a shared record, a later change to one entrant's
    // score would also change the other's, and its end would leave the other with a dangling
    // pointer.
    EXPECT_NE(target.Scores[21].get(), s) << "run scores are copied, never shared";
    EXPECT_EQ(target.Scores[21]->Total, 17.25);
    // The nested members are checked one by one, because a copy of the totals alone would pass the
    // line above.
    EXPECT_EQ(target.Scores[21]->JudgeTexts[0], "3+4");
    EXPECT_EQ(target.Scores[21]->Air[1].Score2, 80);
    EXPECT_EQ(target.Scores[21]->Features[6].Values[4], 90);

    EXPECT_EQ(target.ClassLabel, "F17");
    EXPECT_EQ(target.ListRow, 5);
    EXPECT_EQ(target.TieFlag, 3);
    EXPECT_EQ(target.BestRun[2], 1);

    // A source without any run score empties the target.
    Entrant empty;
    // Slot 21, filled by the first copy, is what this second copy has to remove.
    target.CopyFrom(empty);
    for (const auto& r : target.Scores)
        EXPECT_EQ(r, nullptr);
    EXPECT_EQ(target.ClassLabel, "F17");
}

// --- selecting an event -------------------------------------------------------

TEST_F(RecordsTest, SetCurrentEventSelectsSlotAndKind)
{
    AddTestEvent(KindAerials);
    AddTestEvent(KindMoguls);
    AddTestEvent(KindDuals);

    // The path and the line number are there for the text of a failed check and have no part in
    // the selection.
    SetCurrentEvent(1, "S:\\test", 10);
    EXPECT_EQ(CurrentEvent, 1);
    // Index, pointer and kind describe one selection and must move together; code that sets only
    // one of them leaves the others on the old event.
    EXPECT_EQ(CurrentMeetEvent, &MeetEvents[1]);
    EXPECT_EQ(CurrentKind, KindMoguls);
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

TEST_F(RecordsTest, SetCurrentEventOutsideTheEventsInUseReportsForTheCaller)
{
    AddTestEvent(KindAerials);
    AddTestEvent(KindMoguls);
    AddTestEvent(KindDuals);
    // Starts from the last event, not from 0, so that a selection that fell back to the first
    // event would be noticed.
    SetCurrentEvent(2, "S:\\test", 1);

    // Three events are in use. 3 is the first index past them, and 14 is still inside the table of
    // fifteen slots: the limit is the number of events in use, not the size of the table.
    for (int index : {3, -1, 14}) {
        SCOPED_TRACE(index);
        m_prompter.Clear();
        m_prompter.Expect(0, Answer::Ignore);
        EXPECT_THROW(SetCurrentEvent(index, "S:\\Scoredlg", 77), CheckAbandoned);
        EXPECT_THAT(m_prompter.Texts(),
                    ElementsAre("CHECK failed in S:\\Scoredlg line 77 for Event out of bounds"));
        EXPECT_EQ(CurrentEvent, 2) << "the selection stays as it was";
        EXPECT_EQ(CurrentMeetEvent, &MeetEvents[2]);
    }
}

TEST_F(RecordsTest, SelectingAnEventWithBibsPerEventMakesItsBibsTheWorkingBibs)
{
    AddTestEvent(KindAerials);
    AddTestEvent(KindMoguls);
    Entrant& a = AddTestEntrant("Ann", 1);
    Entrant& b = AddTestEntrant("Bob", 2, 'M');
    // The arguments are entrant, event, bib. Bob gets no bib in event 0, which the last check
    // needs.
    RegisterTestEntrant(a, 0, 11);
    RegisterTestEntrant(a, 1, 21);
    RegisterTestEntrant(b, 1, 22);

    SetCurrentEvent(1, "S:\\test", 1);
    EXPECT_EQ(a.Bib, 1) << "without BibsPerEvent the working bib stays";

    BibsPerEvent = true;
    // The same event is selected again on purpose: the bibs are loaded at each selection, not only
    // when the event changes.
    SetCurrentEvent(1, "S:\\test", 1);
    EXPECT_EQ(a.Bib, 21);
    EXPECT_EQ(b.Bib, 22);
    SetCurrentEvent(0, "S:\\test", 1);
    EXPECT_EQ(a.Bib, 11);
    // Bob's first bib, 2, is not restored. The working bib is overwritten at each selection, so a
    // number kept nowhere else is lost.
    EXPECT_EQ(b.Bib, 0) << "not registered in event 0: its bib there is 0";
}

TEST_F(RecordsTest, GuardSelectsTheNotedEventAndRunAgain)
{
    AddTestEvent(KindAerials);
    AddTestEvent(KindMoguls);
    Entrant& a = AddTestEntrant("Ann", 1);
    RegisterTestEntrant(a, 0, 11);
    RegisterTestEntrant(a, 1, 21);
    BibsPerEvent = true;
    SetCurrentEvent(1, "S:\\test", 1);
    CurrentRun = 1;
    {
        // The guard notes event and run when it is constructed, so it must be declared before the
        // first change. Its destructor selects them again at the closing brace.
        CCurrentEventGuard guard;
        SetCurrentEvent(0, "S:\\test", 2);
        CurrentRun = 0;
        EXPECT_EQ(a.Bib, 11);
    }
    EXPECT_EQ(CurrentEvent, 1);
    EXPECT_EQ(CurrentMeetEvent, &MeetEvents[1]);
    EXPECT_EQ(CurrentKind, KindMoguls);
    EXPECT_EQ(CurrentRun, 1);
    // The bib is back at 21 as well, so the guard's return loads the event's bibs again; writing
    // back the index alone would have left 11.
    EXPECT_EQ(a.Bib, 21);

    // Also when the visit is abandoned by a failed check.
    m_prompter.Expect(0, Answer::Retry);
    // Slot 150 fails the check and ScoreAt throws. Leaving the block destroys the guard before the
    // handler runs, so the selection is already back when the checks below read it.
    try {
        CCurrentEventGuard guard;
        SetCurrentEvent(0, "S:\\test", 3);
        CurrentRun = 0;
        a.ScoreAt(15, 0);
    } catch (const CheckAbandoned&) {
    }
    EXPECT_EQ(CurrentEvent, 1);
    EXPECT_EQ(CurrentRun, 1);
    EXPECT_EQ(a.Bib, 21);
}

// --- event slots ----------------------------------------------------------------

TEST_F(RecordsTest, ResetMeetEventKeepsIdentityAndClearsEverythingElse)
{
    // Each field that must be cleared is first given a value other than its reset value, such as 7
    // judges against 3 or run-off size 4 against 8. A field equal to its default would prove
    // nothing.
    MeetEvent& ev = MeetEvents[4];
    ev.Kind = KindDuals;
    ev.SubKind = SubDuals;
    ev.UserCode = "D2";
    ev.UserCodeCopy = "D2";
    ev.PaceMale = 21.5;
    ev.PaceFemale = 24.0;
    // Two entries of the same array are filled because they are treated differently: the name in
    // entry 15 survives the reset, while entry 3 is cleared in full.
    ev.DiyStats[15].Name = "kept";
    ev.DiyStats[3] = {"Wind", "3 m/s", true, 2.0};
    ev.Judges = 7;
    ev.Features = 5;
    ev.HighestRun = 4;
    ev.QualEvent = 2;
    ev.DateYear = 27;
    ev.RunRule = 3;
    ev.HasHeats = ev.FormulasEntered = ev.DeductionsSeen = ev.SplitEvent = ev.DualHundred = true;
    // Flags whose reset value is true are set to false here, the reverse of the line above.
    ev.InCombined = false;
    ev.RunoffF = ev.RunoffM = 4;
    ev.Officials[14] = "Judge";
    ev.SiteValues[1] = "220";
    ev.Title = ev.KindCode = ev.TitleCopy = ev.TdNumber = ev.TdNation = "x";
    ev.CombinedGroup = 'B';
    ev.Stamp = {12, 1700000000};
    ev.EventIdF = ev.CodexM = "x";
    ev.WatchF = 3;
    ev.DualRoundsF = ev.DualRoundsM = 4;
    ev.DualPairsF[9] = ev.DualRoundSkiersM[0] = 8;
    ev.DualEntrantsF = 16;
    ev.FspF = ev.FspM = 50;
    ev.PaceAutoF = ev.PaceAutoM = false;
    for (int run = 0; run < kRunsPerEvent; ++run)
        ev.RunOrderMethods[size_t(run)] = run + 1;
    ev.ScoredF = ev.ScoredM = ev.ScoredAny = true;
    ev.HeatsF = ev.HeatsM = 5;

    ResetMeetEvent(ev);

    // From here to the name in entry 15 stand the fields that outlive a reset. Code that needs an
    // empty slot must overwrite them itself.
    EXPECT_EQ(ev.Kind, KindDuals);
    EXPECT_EQ(ev.SubKind, SubDuals);
    EXPECT_EQ(ev.UserCode, "D2");
    EXPECT_EQ(ev.UserCodeCopy, "D2");
    EXPECT_EQ(ev.PaceMale, 21.5);
    EXPECT_EQ(ev.PaceFemale, 24.0);
    EXPECT_EQ(ev.DiyStats[15].Name, "kept");

    EXPECT_EQ(ev.DiyStats[3].Name, "");
    EXPECT_EQ(ev.DiyStats[3].Value, "");
    EXPECT_FALSE(ev.DiyStats[3].Left);
    EXPECT_EQ(ev.DiyStats[3].Number, 0.0);
    // The number fields go back to their construction values, which are not all zero: 3 judges, 1
    // feature, highest run -1. Zeroing the whole record would break these checks.
    EXPECT_EQ(ev.Judges, 3);
    EXPECT_EQ(ev.Features, 1);
    EXPECT_EQ(ev.HighestRun, -1);
    EXPECT_EQ(ev.QualEvent, -1);
    EXPECT_EQ(ev.DateYear, 0);
    EXPECT_EQ(ev.RunRule, 0);
    EXPECT_FALSE(ev.HasHeats || ev.FormulasEntered || ev.DeductionsSeen || ev.SplitEvent ||
                 ev.DualHundred);
    EXPECT_TRUE(ev.InCombined);
    EXPECT_EQ(ev.RunoffF, 8);
    EXPECT_EQ(ev.RunoffM, 8);
    EXPECT_EQ(ev.Officials[14], "");
    EXPECT_EQ(ev.SiteValues[1], "");
    EXPECT_EQ(ev.Title, "");
    EXPECT_EQ(ev.KindCode, "");
    EXPECT_EQ(ev.TitleCopy, "");
    EXPECT_EQ(ev.TdNumber, "");
    EXPECT_EQ(ev.CombinedGroup, 0);
    EXPECT_EQ(ev.Stamp.Number, 0);
    EXPECT_EQ(ev.Stamp.Time, 0);
    EXPECT_EQ(ev.EventIdF, "");
    EXPECT_EQ(ev.CodexM, "");
    EXPECT_EQ(ev.WatchF, 0);
    // The round counts return to -1, while the pairs and skiers of the rounds below return to 0.
    EXPECT_EQ(ev.DualRoundsF, -1);
    EXPECT_EQ(ev.DualRoundsM, -1);
    EXPECT_EQ(ev.DualPairsF[9], 0);
    EXPECT_EQ(ev.DualRoundSkiersM[0], 0);
    EXPECT_EQ(ev.DualEntrantsF, 0);
    EXPECT_EQ(ev.FspF, 100);
    EXPECT_EQ(ev.FspM, 100);
    EXPECT_TRUE(ev.PaceAutoF && ev.PaceAutoM);
    EXPECT_FALSE(ev.ScoredF || ev.ScoredM || ev.ScoredAny);
    EXPECT_EQ(ev.HeatsF, 2);
    EXPECT_EQ(ev.HeatsM, 2);
}

TEST_F(RecordsTest, ResetMeetEventClearsTheRunOrderMethodsOfAllTenRuns)
{
    // The meet file stores the methods of runs 1 and 2 only; methods of later
    // runs kept across a reset leaked from one meet into the next.
    MeetEvent& ev = MeetEvents[0];
    for (int run = 0; run < kRunsPerEvent; ++run)
        SetRunOrderMethod(ev, run, 6);
    ResetMeetEvent(ev);
    for (int run = 0; run < kRunsPerEvent; ++run) {
        SCOPED_TRACE(run);
        // The stored entry is checked beside the lookup, since the lookup answers with run 1's
        // method when an entry is 0 or negative and does not tell which entry it used.
        EXPECT_EQ(ev.RunOrderMethods[size_t(run)], 0);
        EXPECT_EQ(RunOrderMethodOf(ev, run), 0);
    }
}

TEST_F(RecordsTest, RunOrderMethodFallsBackToRunOne)
{
    MeetEvent ev;
    // The index counts from 0, so run 1's method is the first entry, -2, and the ten entries cover
    // each run of the event.
    ev.RunOrderMethods = {-2, 0, 3, -1, 0, 0, 0, 0, 0, 7};
    struct Case { int run; int method; };
    // Only an entry above 0 counts as a run's own. For index 3 the entry is -1, so the lookup goes
    // to index 0 and returns -2 as it stands, without testing its sign.
    const Case kCases[] = {
        {0, -2},    // run 1's own entry, even negative
        {1, -2},    // 0: run 1's
        {2, 3},
        {3, -2},    // negative: run 1's
        {5, -2},
        {9, 7},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.run);
        EXPECT_EQ(RunOrderMethodOf(ev, c.run), c.method);
    }
    // Index 5 answered -2 by the fallback a moment ago; once it has a positive entry of its own,
    // that entry is used.
    SetRunOrderMethod(ev, 5, 4);
    EXPECT_EQ(RunOrderMethodOf(ev, 5), 4);
}

// --- bibs and scored runs ---------------------------------------------------------

TEST_F(RecordsTest, SetEntrantBibWarnsOnlyWhenABibBecomesZero)
{
    Entrant& e = AddTestEntrant("Ann", 12);

    m_prompter.Expect(314, Answer::Ok);
    // Any value but -1 will do here: it shows that a change of bib also drops the event remembered
    // for the bib check.
    BibCheckEvent = 2;
    SetEntrantBib(e, 0);
    EXPECT_EQ(e.Bib, 0) << "the bib is stored all the same";
    EXPECT_EQ(BibCheckEvent, -1);
    ASSERT_THAT(m_prompter.Shown(), ElementsAre(314));
    EXPECT_EQ(m_prompter.Prompts()[0].text,
              "Warning: Scores may not be saved for competitors with a zero bib number");
    EXPECT_EQ(m_prompter.Prompts()[0].icon, PromptIcon::Information);

    // The three changes go from 0 to 0, from 0 to 7 and from 7 to 8. None of them goes from a real
    // bib to 0, so no answer is queued and no prompt may appear.
    m_prompter.Clear();
    BibCheckEvent = 2;
    SetEntrantBib(e, 0);
    SetEntrantBib(e, 7);
    SetEntrantBib(e, 8);
    EXPECT_EQ(e.Bib, 8);
    EXPECT_EQ(BibCheckEvent, -1);
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

TEST_F(RecordsTest, SetEntrantEventBibForgetsTheBibCheckOfThatEventOnly)
{
    Entrant& e = AddTestEntrant("Ann", 12);
    BibCheckEvent = 2;
    // The bib comes before the event here, while RegisterTestEntrant takes the event first; both
    // are integers, so the compiler does not notice a swap.
    SetEntrantEventBib(e, 30, 1);
    EXPECT_EQ(e.EventBib[1], 30);
    EXPECT_EQ(BibCheckEvent, 2);
    SetEntrantEventBib(e, 31, 2);
    EXPECT_EQ(e.EventBib[2], 31);
    EXPECT_EQ(BibCheckEvent, -1);
    EXPECT_EQ(e.Bib, 12) << "the working bib is not touched";
}

TEST_F(RecordsTest, NoteEntrantRunRaisesHighestRunsAndAlwaysSetsScoredFlags)
{
    Entrant& ann = AddTestEntrant("Ann", 1, 'F');
    Entrant& bob = AddTestEntrant("Bob", 2, 'M');
    // Event 3 is used without being added: the run is noted straight in its slot, whatever
    // EventCount says.
    NoteEntrantRun(ann, 3, 1, false);
    EXPECT_EQ(ann.HighestRunInEvent[3], 1);
    EXPECT_EQ(MeetEvents[3].HighestRun, 1);
    EXPECT_TRUE(MeetEvents[3].ScoredF);
    EXPECT_FALSE(MeetEvents[3].ScoredM);
    EXPECT_TRUE(MeetEvents[3].ScoredAny);

    // A lower run changes neither highest run, but still marks the sex scored.
    NoteEntrantRun(bob, 3, 0, true);
    // Bob's own highest run starts at -1, so run 0 raises it to 0, while the event's, already at 1
    // through Ann, stays.
    EXPECT_EQ(bob.HighestRunInEvent[3], 0);
    EXPECT_EQ(MeetEvents[3].HighestRun, 1);
    EXPECT_TRUE(MeetEvents[3].ScoredM);
    NoteEntrantRun(ann, 3, 0, false);
    EXPECT_EQ(ann.HighestRunInEvent[3], 1);
    EXPECT_FALSE(MeetEvents[2].ScoredAny) << "other events untouched";
}

// --- age classes ------------------------------------------------------------------

TEST_F(RecordsTest, AssignAgeClassByMeetTypeAndRules)
{
    // The ages named in the table are 2026 minus the birth year: 2010 gives 16. The group is the
    // sex letter followed by a class letter, the label the sex letter followed by the class code.
    // A class holds the ages below its threshold, so 6 is still in A while 7, the first threshold,
    // is already in B.
    struct Case {
        int meetType;
        const char* group;
        int year, month;
        const char* newGroup;
        const char* label;
        bool result;
        const char* why;
    };
    const Case kCases[] = {
        {0, "F", 2010, 0, "FF", "F17", true, "age 16 under the default table"},
        {0, "FC", 2010, 0, "FF", "F17", true, "an old class letter is replaced"},
        {0, "F", 0, 0, "F", "F", false, "unknown birth year"},
        {0, "FD", -3, 0, "F", "F", false, "negative birth year"},
        {3, "MB", 2010, 0, "M", "M", true, "a meet type without age classes"},
        {11, "MB", 0, 0, "M", "M", true, "no age classes: the birth year is not looked at"},
        {0, "M", 2020, 0, "MA", "M07", true, "age 6, below the first threshold"},
        {0, "M", 2019, 0, "MB", "M09", true, "age 7, at the first threshold"},
        {0, "M", 2005, 0, "MI", "MVt", true, "age 21"},
        {0, "M", 1950, 0, "MI", "MVt", true, "the last threshold is never reached"},
        {18, "F", 2011, 7, "FE", "F15", true, "rules S: born in July or later, a year younger"},
        {18, "F", 2011, 6, "FF", "F17", true, "rules S: born before July"},
        {0, "F", 2011, 7, "FF", "F17", true, "other rules: the month does not count"},
        {7, "F", 2015, 0, "FA", "F??", true, "Canada type 7, age 11"},
        {7, "F", 2006, 0, "FF", "F??", true, "Canada type 7, age 20"},
        {7, "F", 2013, 0, "FB", "F14", true, "Canada type 7, age 13"},
        {7, "F", 2012, 0, "FC", "F16", true, "Canada type 7, age 14"},
        {10, "M", 1996, 0, "MD", "MOp", true, "Canada type 10, age 30"},
        {10, "M", 2016, 0, "MA", "M11", true, "Canada type 10, age 10"},
        {6, "M", 1971, 0, "ML", "MMa", true, "Canada other types, age 55"},
        {6, "M", 2021, 0, "MA", "M??", true, "Canada other types, age 5"},
        {15, "F", 2006, 0, "FB", "FOp", true, "type 15, age 20"},
        {15, "F", 2007, 0, "FA", "FJr", true, "type 15, age 19"},
        {0, "", 2010, 0, "", "", true, "an empty group stays empty"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Type and rules letter are set as a pair, the letter taken from the table by type. A
        // letter left from the previous case could choose the wrong rules, as rules S do with the
        // birth month.
        MeetType = c.meetType;
        RulesLetter = RulesLetters[c.meetType];
        Entrant e;
        e.Group = c.group;
        e.BirthYear = c.year;
        e.BirthMonth = c.month;
        // No case expects "old", so the label is rewritten each time, also when the call returns
        // false or the group is empty.
        e.ClassLabel = "old";
        EXPECT_EQ(e.AssignAgeClass(), c.result);
        EXPECT_EQ(e.Group, c.newGroup);
        EXPECT_EQ(e.ClassLabel, c.label);
    }
}

TEST_F(RecordsTest, FindAgeClassRemembersTheTableItUsed)
{
    // Age 35 is not below 20 but is below 10000, so the second class is taken: letter B, code
    // "Op". The high last threshold catches all greater ages. "XX" lies past the count of 2 and is
    // never reached.
    const int ages[] = {20, 10000};
    const char* const codes[] = {"Jr", "Op", "XX"};
    char letter = 0;
    std::string code;
    FindAgeClass(35, ages, codes, 2, letter, code);
    EXPECT_EQ(letter, 'B');
    EXPECT_EQ(code, "Op");
    EXPECT_EQ(AgeClassCount, 2);
    // The address of the caller's table is kept, not a copy, so it is good only as long as that
    // table lives. Here the table is local to the test; the call through an entrant below moves
    // the pointer to the default table.
    EXPECT_EQ(AgeClassCodes, codes);

    // The default table, through an entrant.
    MeetType = 0;
    RulesLetter = 'A';
    Entrant e;
    e.Group = "F";
    e.BirthYear = 2000;
    e.AssignAgeClass();
    // Nine classes give the letters A to I, which is why age 21 above ends in "MI" with the code
    // "Vt".
    EXPECT_EQ(AgeClassCount, 9);
    ASSERT_NE(AgeClassCodes, nullptr);
    EXPECT_STREQ(AgeClassCodes[0], "07");
    EXPECT_STREQ(AgeClassCodes[8], "Vt");
}

// --- tables and the empty meet ------------------------------------------------------

TEST_F(RecordsTest, MeetTypeTablesHaveAnEntryPerType)
{
    // The letters form a string indexed by meet type; one letter too few would make the last type
    // read the terminating zero.
    EXPECT_EQ(std::strlen(RulesLetters), size_t(kMeetTypes));
    EXPECT_STREQ(MeetCodes[0], "DIV");
    EXPECT_STREQ(MeetCodes[13], "CFS");
    EXPECT_STREQ(MeetCodes[19], "EUR");
    EXPECT_EQ(RulesLetters[18], 'S');
    EXPECT_EQ(LocationSourceByType[13], 2);
    EXPECT_EQ(LocationSourceByType[6], 1);
    // The first index is the language, 0 for English and 1 for French, the second the sub kind.
    EXPECT_STREQ(SubKindNames[0][7], "Big Air");
    // Accented letters are single bytes. The escape ends by itself here, as "l" is not a hex
    // digit.
    EXPECT_STREQ(SubKindNames[1][2], "Sauts en parall\xE8le");
    EXPECT_STREQ(SubKindNames[1][10], "Aucun");
    // Eleven sub kinds have the numbers 0 to 10, eight kinds the numbers 0 to 7; a new one needs
    // its letter here.
    EXPECT_EQ(std::strlen(SubKindLetters), 11u);
    EXPECT_EQ(std::strlen(KindLetters), 8u);
}

TEST_F(RecordsTest, ClearMeetEmptiesTheMeet)
{
    AddTestEvent(KindMoguls);
    Entrant& e = AddTestEntrant("Ann", 1);
    e.ScoreAt(0, 1);
    SetRunOrderMethod(MeetEvents[0], 7, 3);
    SetCurrentEvent(0, "S:\\test", 1);
    CurrentRun = 1;
    BibsPerEvent = true;
    ReportLines[0] = "line";
    ReportLineCount = 1;
    KnownLocations.push_back("Lake");

    ClearMeet();

    EXPECT_EQ(EntrantCount, 0);
    // The table has let go of the entrant, so the reference e must not be used after ClearMeet.
    EXPECT_EQ(EntrantTable[0], nullptr);
    EXPECT_EQ(EventCount, 0);
    // The slot held moguls, so clearing the meet resets the kind too, which ResetMeetEvent alone
    // would have kept.
    EXPECT_EQ(MeetEvents[0].Kind, KindAerials);
    EXPECT_EQ(MeetEvents[0].RunOrderMethods[7], 0);
    EXPECT_EQ(CurrentEvent, 0);
    // With no event left the pointer still leads to slot 0 and is not null, so code that reads
    // through it between two meets finds an empty record.
    EXPECT_EQ(CurrentMeetEvent, &MeetEvents[0]);
    EXPECT_EQ(CurrentRun, 0);
    EXPECT_FALSE(BibsPerEvent);
    EXPECT_EQ(ReportLineCount, 0);
    EXPECT_EQ(ReportLines[0], "");
    EXPECT_TRUE(KnownLocations.empty());
}

} // namespace
