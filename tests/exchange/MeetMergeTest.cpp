/*
 * Merges a saved meet file into the open meet and checks which events and people arrive. Both
 * meets live in the same globals, so a test builds the incoming one first, saves it, clears
 * everything and then builds the open one. ReadMeetEventNames reads the file's event names,
 * MergeMode is switched on, and LoadMeetFile asks the installed mapper where the file's events go
 * before bringing in the entrants.
 */
#include "support/ZipTestSupport.h"

#include "document/MeetFile.h"
#include "exchange/MergeMap.h"
#include "meet/Quorvia.h"
#include "meet/SubEvents.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {

// The mapping the operator makes in the dialog: merge, create, leave out.
class CChosenMapping final : public IMergeMapper {
public:
    // Stands in for the dialog during LoadMeetFile: it fills the event map from the chosen rows
    // and returns true to go on.
    bool MapMergeEvents() override
    {
        ++Calls;
        ApplyMergeRows(Chosen);
        return true;
    }
    // One choice per event in the file, as an index into that row's options. 0 leaves the event
    // out, and so do the rows a test does not set.
    std::array<int, 15> Chosen{};
    int Calls = 0;
};

class MeetMergeTest : public TempFolderTest {
protected:
    void TearDown() override
    {
        // Repeated here because a failed ASSERT leaves the test before its own reset, and a later
        // load would then merge.
        MergeMode = false;
        ClearMeet();
        TempFolderTest::TearDown();
    }
    // Adds an entrant and, for an event index of 0 or more, registers them there under the same
    // bib. A negative index leaves them without an event.
    static Entrant& Person(const std::string& name, int bib, char sex, int event)
    {
        auto& slot = EntrantTable[size_t(EntrantCount++)];
        slot = std::make_unique<Entrant>();
        slot->Name = name;
        slot->Bib = bib;
        slot->Sex = sex;
        slot->Group = std::string(1, sex);
        if (event >= 0) {
            slot->Registered[size_t(event)] = true;
            slot->EventBib[size_t(event)] = bib;
        }
        return *slot;
    }
    CScriptedPrompter m_prompter;
    CScopedPrompter m_use{m_prompter};
    CFixedClock m_clock{2027, 1, 9};
    CScopedClock m_useClock{m_clock};
};

// A second meet file read into the open meet: its moguls event into ours,
// its aerials event as a new event, its duals event left out.
TEST_F(MeetMergeTest, MappedCreatedAndSkippedEvents)
{
    ClearMeet();
    MeetTitle = "Other";
    ASSERT_TRUE(AddEventOfKind(KindMoguls));
    ASSERT_TRUE(AddEventOfKind(KindAerials));
    ASSERT_TRUE(AddEventOfKind(KindDuals));
    MeetEvents[1].Title = "Aerials Open";
    Person("MOGUL,Mia", 11, 'F', 0);
    Person("AIR,Al", 12, 'M', 1);
    Person("DUAL,Dee", 13, 'F', 2);
    const std::string other = PathOf("other.qvm");
    ASSERT_TRUE(SaveMeetFile(other));

    ClearMeet();
    MeetTitle = "Ours";
    ASSERT_TRUE(AddEventOfKind(KindMoguls));
    Person("HOME,Hal", 1, 'M', 0);

    ReadMeetEventNames(other);
    EXPECT_EQ(FileEventNames[1], "Aerials Open");
    CChosenMapping mapping;
    // Option 1 means different things by row: the moguls row offers our moguls event first, while
    // the aerials row finds no event of its kind here and offers a new one. The duals row is left
    // out, so one event becomes two.
    mapping.Chosen = {1, 1, 0};
    CScopedMergeMapper useMapping(mapping);
    m_prompter.AnswerOthers(Answer::Ok);
    MergeMode = true;
    NextMergeBib = 300;
    EXPECT_NE(LoadMeetFile(other), MeetReadResult::Failed);
    MergeMode = false;

    EXPECT_EQ(mapping.Calls, 1);
    ASSERT_EQ(EventCount, 2) << "the aerials event was created, the duals event left out";
    EXPECT_EQ(MeetEvents[1].Kind, KindAerials);
    auto find = [](const std::string& name) -> Entrant* {
        for (int i = 0; i < EntrantCount; ++i)
            if (EntrantTable[size_t(i)]->Name == name)
                return EntrantTable[size_t(i)].get();
        return nullptr;
    };
    ASSERT_NE(find("HOME,Hal"), nullptr);
    Entrant* mia = find("MOGUL,Mia");
    ASSERT_NE(mia, nullptr);
    EXPECT_TRUE(mia->Registered[0]) << "merged into our moguls event";
    Entrant* al = find("AIR,Al");
    ASSERT_NE(al, nullptr);
    EXPECT_TRUE(al->Registered[1]) << "registered in the new event";
    // Whether she is kept as an entrant is left open; what counts is that she is registered in
    // neither event.
    if (Entrant* dee = find("DUAL,Dee")) {
        EXPECT_FALSE(dee->Registered[0]);
        EXPECT_FALSE(dee->Registered[1]);
    }
}

// Found by fuzzing the merge: a person's cost in both meets was added as
// an int, and a damaged amount wrapped round (undefined behaviour, and a
// negative fee).
TEST_F(MeetMergeTest, AmountsOfOnePersonInBothMeetsAddWithoutWrapping)
{
    ClearMeet();
    ASSERT_TRUE(AddEventOfKind(KindMoguls));
    Entrant& theirs = Person("MOGUL,Mia", 11, 'F', 0);
    theirs.Cost = 1412;
    theirs.Paid = 12;
    const std::string other = PathOf("other.qvm");
    ASSERT_TRUE(SaveMeetFile(other));

    ClearMeet();
    ASSERT_TRUE(AddEventOfKind(KindMoguls));
    // Name, bib, sex and event are those of the incoming entrant, so the two records are taken for
    // one person.
    Entrant& ours = Person("MOGUL,Mia", 11, 'F', 0);
    // 2147483000 + 1412 is 2147484412, which is 765 above the largest 32-bit int, so the sum stops
    // at 2147483647. The paid amounts, 30 + 12, give 42.
    ours.Cost = 2147483000;
    ours.Paid = 30;
    ReadMeetEventNames(other);
    CChosenMapping mapping;
    mapping.Chosen = {1};
    CScopedMergeMapper useMapping(mapping);
    m_prompter.AnswerOthers(Answer::Ok);
    MergeMode = true;
    NextMergeBib = 300;
    EXPECT_NE(LoadMeetFile(other), MeetReadResult::Failed);
    MergeMode = false;
    ASSERT_GE(EntrantCount, 1);
    const Entrant& mia = *EntrantTable[0];
    EXPECT_EQ(mia.Cost, 2147483647) << "at the limit, not wrapped round to a negative fee";
    EXPECT_EQ(mia.Paid, 42) << "ordinary amounts still add up";
}

} // namespace
