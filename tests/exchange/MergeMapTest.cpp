/*
 * Checks the step between reading a meet file and merging it: event names are taken from the
 * file's text, each incoming event gets a list of choices, and the chosen rows become
 * MergeEventMap, from file event to event in the open meet. Codes, names and map are globals; the
 * tests fill the codes directly instead of loading a file.
 */
#include "exchange/MergeMap.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

class MergeMapTest : public MeetFixture {
protected:
    // The incoming codes and names are cleared here so that they don't reach the next test.
    ~MergeMapTest() override
    {
        for (auto& c : FileEventCodes)
            c.clear();
        for (auto& n : FileEventNames)
            n.clear();
    }
    // Fills all the slots and blanks those beyond the given codes, so a shorter list leaves
    // nothing of an earlier one.
    static void Incoming(std::vector<std::string> codes)
    {
        for (size_t i = 0; i < FileEventCodes.size(); ++i)
            FileEventCodes[i] = i < codes.size() ? codes[i] : "";
    }
    static std::vector<std::string> Texts(int row)
    {
        std::vector<std::string> out;
        for (const MergeOption& o : MergeRowOptions(row))
            out.push_back(o.Text);
        return out;
    }
};

TEST_F(MergeMapTest, EventNamesFromTheIncomingFile)
{
    ReadMeetEventNamesFromText("[param]\r\nTitle=Cup\r\n[EventM]\r\nUserEvent=M\r\nEventTitle=Moguls Final\r\n"
                               "[EventA]\r\nUserEvent=A\r\n[eventX]\r\nEventTitle=not a section\r\n"
                               "[entrant]\r\n[EventD]\r\nEventTitle=after the entrants\r\n");
    // [eventX] opens no slot, so its title falls to [EventA], still open, and replaces "A".
    // [EventD] comes after [entrant], where reading for names has ended, and slot 2 stays empty.
    EXPECT_EQ(FileEventNames[0], "Moguls Final") << "the title wins";
    EXPECT_EQ(FileEventNames[1], "not a section") << "a lower-case header opens no slot";
    EXPECT_EQ(FileEventNames[2], "");

    std::string sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen += "[Event" + std::to_string(i) + "]\nUserEvent=E" + std::to_string(i) + "\n";
    ReadMeetEventNamesFromText(sixteen);
    // There are 15 slots for 16 sections. E14 in the last one shows that the sixteenth neither
    // replaced it nor shifted the others.
    EXPECT_EQ(FileEventNames[14], "E14");
    ReadMeetEventNames("/nonexistent/file.qvm");
    EXPECT_EQ(FileEventNames[0], "") << "an unreadable file leaves the names empty";
}

TEST_F(MergeMapTest, RowOptionsOfferEventsOfTheSameKind)
{
    const int mo = AddTestEvent(KindMoguls);
    AddTestEvent(KindBigAir);
    const int tr = AddTestEvent(KindTraining);
    MeetEvents[size_t(mo)].Title = "Moguls";
    MeetEvents[size_t(tr)].Title = "Warm-up";
    // The first letter decides the kind, in either case, and a digit behind it doesn't matter. X
    // belongs to no kind.
    Incoming({"M", "m2", "T", "X9"});
    EXPECT_THAT(Texts(0), ElementsAre("Don't read in this event", "Merge into 'Moguls'", "Create a new event"));
    EXPECT_THAT(Texts(1), ElementsAre("Don't read in this event", "Merge into 'Moguls'", "Create a new event"));
    EXPECT_THAT(Texts(2), ElementsAre("Don't read in this event", "Merge into 'Warm-up'", "Create a new event"))
        << "big air's code letter is T: training events are offered";
    EXPECT_THAT(Texts(3), ElementsAre("Don't read in this event")) << "no new event of no known kind";
    EXPECT_TRUE(MergeRowOptions(4).empty());
    EXPECT_EQ(IncomingEventCount(), 4);
}

TEST_F(MergeMapTest, ApplyMapsCreatesAndSkipsInRowOrder)
{
    const int mo = AddTestEvent(KindMoguls);
    Incoming({"M", "M2", "A", "D"});
    FileEventNames[3] = "Duals";
    // Merge, merge into the same, create, leave out.
    ApplyMergeRows({1, 1, 1, 0});
    // The created event takes index 1, next after moguls. -1 marks an event not read in, both for
    // the row left out and for the fifth slot, which has no incoming event.
    EXPECT_THAT(std::vector<int>(MergeEventMap.begin(), MergeEventMap.begin() + 5), ElementsAre(mo, mo, 1, -1, -1));
    EXPECT_EQ(EventCount, 2);
    EXPECT_EQ(MeetEvents[1].Kind, KindAerials);

    // A meet with 14 events: the first new event fits, the second is refused.
    ClearMeet();
    for (int i = 0; i < 14; ++i)
        AddTestEvent(KindTraining);
    Incoming({"A", "D"});
    FileEventNames[1] = "Duals";
    m_prompter.Expect(171, Answer::Ok);
    // No training event matches A or D, so option 1 creates in both rows. The first takes the
    // fifteenth and last place; the second is refused with a message naming it and mapped to -1.
    ApplyMergeRows({1, 1});
    EXPECT_EQ(MergeEventMap[0], 14);
    EXPECT_EQ(MergeEventMap[1], -1);
    EXPECT_EQ(EventCount, 15);
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("No more than 15 events per meet for Duals"));
}

} // namespace
