// Change Everyone: location replacement, registration merge and bib copies,
// with their refusals, questions and counts.

#include "setup/ChangeAllModel.h"

#include "support/MeetFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Adds nothing to MeetFixture. It names the group of tests and is the base that CopyBibsTest
// builds on.
class ChangeAllModelTest : public MeetFixture {};

TEST_F(ChangeAllModelTest, ListsAndFirstChoices)
{
    // Given out of order, with mixed case and accented letters as single bytes. A plain byte
    // comparison would put the name starting with \xC9 after "zermatt", so the expected order
    // below shows that the sort folds both case and accents.
    KnownLocations = {"zermatt", "Alta", "\xC9vol\xE8ne", "brighton"};
    AddTestEvent(KindMoguls);
    AddTestEvent(KindAerials);
    CChangeAllModel m;
    EXPECT_THAT(m.LocationItems(), ElementsAre("Alta", "brighton", "\xC9vol\xE8ne", "zermatt"))
        << "sorted without regard to case or accents";
    EXPECT_THAT(m.EventItems(), ElementsAre("Moguls", "Aerials"));
    // "<All Events>" takes index 0 of the target list, so event k is at index k + 1 there but at
    // index k in the source list. The copy tests below depend on this shift.
    EXPECT_THAT(m.BibTargetItems(), ElementsAre("<All Events>", "Moguls", "Aerials"));
    m.FillLists();
    EXPECT_EQ(m.OldLocation, "Alta");
    EXPECT_EQ(m.NewLocation, "Alta");
    EXPECT_EQ(m.MergeFromIndex, 0);
    EXPECT_EQ(m.MergeToIndex, 0);
    EXPECT_EQ(m.BibFromIndex, 0);
    EXPECT_EQ(m.BibToIndex, 0);
    EXPECT_FALSE(m.BibGroupShown());
    // BibGroupShown follows the flag when it is called; the lists need no refill after the option
    // changes.
    BibsPerEvent = true;
    EXPECT_TRUE(m.BibGroupShown());
}

TEST_F(ChangeAllModelTest, ReplaceLocation)
{
    // Two entrants match "Alta" exactly, one differs only in case and one has no location, so a
    // replacement has to report 2.
    AddTestEntrant("A", 1).Location = "Alta";
    AddTestEntrant("B", 2).Location = "alta";
    AddTestEntrant("C", 3).Location = "Alta";
    AddTestEntrant("D", 4).Location = "";
    KnownLocations = {"Brighton", "Alta"};

    CChangeAllModel m;
    m.FillLists();
    m.OldLocation = "Alta";
    m.NewLocation = "";
    // Each prompt is scripted before the call that raises it. An empty new location is refused
    // with message 213, a new location equal to the old one with 214.
    m_prompter.Expect(213, Answer::Ok);
    EXPECT_FALSE(m.ReplaceLocation());
    m.NewLocation = "Alta";
    m_prompter.Expect(214, Answer::Ok);
    EXPECT_FALSE(m.ReplaceLocation());
    EXPECT_EQ(m.OldLocation, "Alta") << "a refusal keeps the choices";

    m.NewLocation = "Snowbird";
    m_prompter.Expect(218, Answer::Ok);
    EXPECT_TRUE(m.ReplaceLocation());
    EXPECT_EQ(m_prompter.Texts().back(), "2 people changed") << "comparisons are exact";
    EXPECT_EQ(EntrantTable[0]->Location, "Snowbird");
    EXPECT_EQ(EntrantTable[1]->Location, "alta");
    EXPECT_EQ(EntrantTable[3]->Location, "");
    // "Alta" has left the list and "Snowbird" stands in front of "Brighton", so the known
    // locations are not kept in sorted order.
    EXPECT_THAT(KnownLocations, ElementsAre("Snowbird", "Brighton"));
    // "Brighton" is second in KnownLocations but first in the sorted list, and it is the sorted
    // list that gives the first choice.
    EXPECT_EQ(m.OldLocation, "Brighton") << "every choice back at its first item";

    // A known new location is not added twice; the old one goes even when
    // no entrant had it.
    m.OldLocation = "Brighton";
    m.NewLocation = "Snowbird";
    m_prompter.Expect(218, Answer::Ok);
    EXPECT_TRUE(m.ReplaceLocation());
    // A count of 0 is still a success: the call returns true, and the list of known locations has
    // changed although no entrant did.
    EXPECT_EQ(m.LastCount(), 0);
    EXPECT_THAT(KnownLocations, ElementsAre("Snowbird"));
}

TEST_F(ChangeAllModelTest, WithoutKnownLocationsTheEmptyLocationIsReplaced)
{
    AddTestEntrant("A", 1).Location = "";
    AddTestEntrant("B", 2).Location = "Alta";
    CChangeAllModel m;
    m.FillLists();
    // With no known locations there is nothing to choose, so the old location stays empty. Only
    // the new location is refused when empty; an empty old one matches entrants without a
    // location.
    EXPECT_EQ(m.OldLocation, "");
    m.NewLocation = "Mt Hood";
    m_prompter.Expect(218, Answer::Ok);
    EXPECT_TRUE(m.ReplaceLocation());
    EXPECT_EQ(m.LastCount(), 1);
    EXPECT_EQ(EntrantTable[0]->Location, "Mt Hood");
    EXPECT_THAT(KnownLocations, ElementsAre("Mt Hood"));
}

TEST_F(ChangeAllModelTest, MergeRegistration)
{
    CChangeAllModel m;
    m.FillLists();
    m_prompter.Expect(215, Answer::Ok);
    EXPECT_FALSE(m.MergeRegistration()) << "no events: both choices are -1";

    AddTestEvent(KindMoguls);
    AddTestEvent(KindDuals);
    // These references stay usable while more entrants are added, because the table holds each
    // entrant through a pointer.
    Entrant& onlySource = AddTestEntrant("A", 1);
    Entrant& both = AddTestEntrant("B", 2);
    Entrant& onlyTarget = AddTestEntrant("C", 3);
    Entrant& neither = AddTestEntrant("D", 4);
    RegisterTestEntrant(onlySource, 0);
    RegisterTestEntrant(both, 0);
    RegisterTestEntrant(both, 1);
    RegisterTestEntrant(onlyTarget, 1);

    // The lists are filled again because the events came after the first fill. Both choices are
    // now 0 instead of -1, but they are still equal, so message 215 comes again.
    m.FillLists();
    m_prompter.Expect(215, Answer::Ok);
    EXPECT_FALSE(m.MergeRegistration());

    m.MergeFromIndex = 0;
    m.MergeToIndex = 1;
    m_prompter.Expect(218, Answer::Ok);
    EXPECT_TRUE(m.MergeRegistration());
    EXPECT_EQ(m.LastCount(), 1);
    EXPECT_TRUE(onlySource.Registered[1]);
    EXPECT_TRUE(onlySource.Registered[0]) << "the source keeps its registrations";
    EXPECT_EQ(onlySource.EventBib[1], 0) << "nothing else of the entrant changes";
    EXPECT_FALSE(onlyTarget.Registered[0]);
    EXPECT_FALSE(neither.Registered[1]);

    // The indexes are set again because a finished change can put the choices back at their first
    // items. This time both entrants of event 0 are already in event 1, which leaves nobody to
    // change.
    m.MergeFromIndex = 0;
    m.MergeToIndex = 1;
    m_prompter.Expect(218, Answer::Ok);
    EXPECT_TRUE(m.MergeRegistration());
    EXPECT_EQ(m_prompter.Texts().back(), "0 people changed");
}

// Gives three events and three entrants whose bibs cover the cases of a copy: entrant 0 has a bib
// only in event 0, entrant 1 has the same bib in events 0 and 1, and entrant 2 has none. Event 2
// has no bibs, so copying into it overwrites nothing.
class CopyBibsTest : public ChangeAllModelTest {
protected:
    CopyBibsTest()
    {
        BibsPerEvent = true;
        for (int k = 0; k < 3; ++k)
            AddTestEvent(KindMoguls);
        // Event bibs [0, 1, 2] per entrant; the working bib apart.
        const int bibs[3][3] = {{11, 0, 0}, {12, 12, 0}, {0, 0, 0}};
        for (int i = 0; i < 3; ++i) {
            // The working bibs 90, 91 and 92 match no event bib, so a copy that touches them by
            // mistake shows at once.
            Entrant& e = AddTestEntrant("E" + std::to_string(i), 90 + i);
            for (int k = 0; k < 3; ++k)
                e.EventBib[size_t(k)] = bibs[i][k];
        }
    }
    static int Bib(int entrant, int event) { return EntrantTable[size_t(entrant)]->EventBib[size_t(event)]; }
};

TEST_F(CopyBibsTest, IntoOneEvent)
{
    CChangeAllModel m;
    m.FillLists();
    m.BibFromIndex = 1;
    m.BibToIndex = 2;       // event 1
    // Source index 1 and target index 2 both mean event 1. The refusal has to compare events, not
    // the raw indexes.
    m_prompter.Expect(215, Answer::Ok);
    EXPECT_FALSE(m.CopyBibs());

    m.BibFromIndex = 0;
    m.BibToIndex = 2;       // event 1, where entrant 1 has a bib
    m_prompter.Expect(216, Answer::Cancel);
    EXPECT_FALSE(m.CopyBibs());
    EXPECT_EQ(Bib(0, 1), 0);

    // The mark is set to an event that is not the target, to tell a copy that leaves it alone from
    // one that clears it.
    BibCheckEvent = 2;
    m_prompter.Expect(216, Answer::Ok);
    m_prompter.Expect(218, Answer::Ok);
    EXPECT_TRUE(m.CopyBibs());
    EXPECT_EQ(m.LastCount(), 1) << "a bib already equal to the source's is not counted";
    EXPECT_EQ(Bib(0, 1), 11);
    EXPECT_EQ(Bib(1, 1), 12);
    EXPECT_EQ(BibCheckEvent, 2) << "a copy into another event leaves the mark";
    EXPECT_EQ(EntrantTable[0]->Bib, 90) << "the working bib is untouched";

    m.BibFromIndex = 0;
    m.BibToIndex = 3;       // event 2: no bibs there, no question
    m_prompter.Expect(218, Answer::Ok);
    EXPECT_TRUE(m.CopyBibs());
    // Entrants 0 and 1 go from 0 to 11 and 12. Entrant 2 has 0 in both events and does not count.
    EXPECT_EQ(m.LastCount(), 2);
    EXPECT_EQ(BibCheckEvent, -1);
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(CopyBibsTest, IntoAllEvents)
{
    CChangeAllModel m;
    m.FillLists();
    m.BibFromIndex = 0;
    m.BibToIndex = 0;
    m_prompter.Expect(217, Answer::Cancel);
    EXPECT_FALSE(m.CopyBibs()) << "the source's own bibs ask the question too";
    EXPECT_EQ(Bib(1, 1), 12);

    BibCheckEvent = 1;
    m_prompter.Expect(217, Answer::Ok);
    m_prompter.Expect(218, Answer::Ok);
    EXPECT_TRUE(m.CopyBibs());
    // Entrant 0 changes in events 1 and 2 and entrant 1 only in event 2: three bibs written, but
    // two people.
    EXPECT_EQ(m.LastCount(), 2) << "each entrant counted once; the one without bibs not at all";
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Bib(0, k), 11);
        EXPECT_EQ(Bib(1, k), 12);
        EXPECT_EQ(Bib(2, k), 0);
    }
    EXPECT_EQ(BibCheckEvent, -1);
}

// The register list edits the current event's bibs through the working bibs:
// after a copy into the current event they must be the copied ones, or the
// next cell edit of an entrant writes its old bib back.
TEST_F(CopyBibsTest, ACopyIntoTheCurrentEventBecomesTheWorkingBibs)
{
    SetCurrentEvent(1, "test", 1);
    CChangeAllModel m;
    m.FillLists();
    m.BibFromIndex = 0;
    m.BibToIndex = 2;       // event 1, the current one
    m_prompter.Expect(216, Answer::Ok);
    m_prompter.Expect(218, Answer::Ok);
    EXPECT_TRUE(m.CopyBibs());
    EXPECT_EQ(EntrantTable[0]->Bib, 11);
    EXPECT_EQ(EntrantTable[1]->Bib, 12);

    // Bib 0 is copied like any other value, so a source without bibs clears the targets, the
    // current event and its working bibs included.
    m.BibFromIndex = 2;     // no bibs there
    m.BibToIndex = 0;       // all events
    m_prompter.Expect(217, Answer::Ok);
    m_prompter.Expect(218, Answer::Ok);
    EXPECT_TRUE(m.CopyBibs());
    EXPECT_EQ(EntrantTable[0]->Bib, 0);
    EXPECT_EQ(EntrantTable[1]->Bib, 0);
}

TEST_F(ChangeAllModelTest, CopyToAllWithoutEventsAsksNothing)
{
    BibsPerEvent = true;
    AddTestEntrant("A", 1);
    CChangeAllModel m;
    m.FillLists();
    EXPECT_THAT(m.BibTargetItems(), ElementsAre("<All Events>"));
    // There are no bibs to overwrite, so question 217 is not asked. The copy still runs to its
    // report and clears the mark.
    BibCheckEvent = 4;
    m_prompter.Expect(218, Answer::Ok);
    EXPECT_TRUE(m.CopyBibs());
    EXPECT_EQ(m_prompter.Texts().back(), "0 people changed");
    EXPECT_EQ(BibCheckEvent, -1);
}

} // namespace
