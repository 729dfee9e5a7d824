// The small pages of the event options sheet: date and IDs, officials, and
// the advanced values.

#include "setup/EventDateModel.h"
#include "setup/EventOfficialsModel.h"
#include "setup/EventOptionsTesting.h"
#include "setup/MemberList.h"

#include <gmock/gmock.h>

#include <algorithm>

using ::testing::ElementsAre;

namespace {

// Checks the pages for an event's date and IDs, its officials and its advanced values by filling a
// model's public fields, calling Apply and reading the result back from MeetEvents and the shared
// globals. UseEvent has to run before a model is built, since the models work on the selected
// event. The clock stands still on 14 February 2027, which gives "today" a known value. The member
// lists are reset before and after a test and HomeFolder is put back, because both are global and
// would carry over into the next test.
class EventPagesTest : public EventOptionsFixture {
protected:
    EventPagesTest() : m_useClock(m_clock), m_savedHome(HomeFolder) { ResetMemberLists(); }
    ~EventPagesTest() override
    {
        ResetMemberLists();
        HomeFolder = m_savedHome;
    }

    CFixedClock m_clock{2027, 2, 14, 9, 30};

private:
    // Declared after m_clock, from which it is built. Members are destroyed in reverse order, so
    // the clock outlives the scope that uses it.
    CScopedClock m_useClock;
    std::string m_savedHome;
};

} // namespace

TEST_F(EventPagesTest, DateShowsTheStoredDateOrTodayAndStoresFourDigits)
{
    const int e = UseEvent(KindMoguls, SubMoguls);
    struct Case {
        int year, month, day;
        int shownYear, shownMonth, shownDay;
        const char* why;
    };
    // Stored date first, shown date second. Year 26 becomes 2026 and 98 becomes 1998, while a date
    // that cannot be used falls back as a whole to the fixed clock's day: 30 February 2026 shows
    // 14 February 2027, not a corrected day in 2026.
    const Case kCases[] = {
        {0, 0, 0, 2027, 2, 14, "no date: today"},
        {26, 12, 31, 2026, 12, 31, "two-digit year"},
        {98, 1, 5, 1998, 1, 5, "nineties"},
        {2025, 3, 1, 2025, 3, 1, "four digits"},
        {26, 2, 30, 2027, 2, 14, "no such day: today"},
        {26, 13, 1, 2027, 2, 14, "no such month: today"},
        {1969, 6, 1, 2027, 2, 14, "before 1970: today"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        MeetEvent& ev = MeetEvents[size_t(e)];
        ev.DateYear = c.year;
        ev.DateMonth = c.month;
        ev.DateDay = c.day;
        // Built inside the loop because the constructor reads the event's date; a model made
        // earlier would still show the previous row.
        CEventDateModel m;
        EXPECT_EQ(m.Year, c.shownYear);
        EXPECT_EQ(m.Month, c.shownMonth);
        EXPECT_EQ(m.Day, c.shownDay);
        EXPECT_TRUE(m.Apply());
        EXPECT_EQ(ev.DateYear, c.shownYear) << "an undated event stores the day shown";
    }
}

TEST_F(EventPagesTest, IdsAreUpperCasedAndCodexesKeptAsTyped)
{
    const int e = UseEvent(KindAerials, SubAerials);
    CEventDateModel m;
    m.IdF = "a1234";
    // The last byte is a lower-case e acute in Latin-1 and must become \xC9, so upper-casing has
    // to reach beyond the ASCII letters.
    m.IdM = "b5678\xE9";
    m.CodexF = "fis-ab";
    m.CodexM = "";
    m.Apply();
    const MeetEvent& ev = MeetEvents[size_t(e)];
    EXPECT_EQ(ev.EventIdF, "A1234");
    EXPECT_EQ(ev.EventIdM, "B5678\xC9");
    EXPECT_EQ(ev.CodexF, "fis-ab");
}

TEST_F(EventPagesTest, DateRowsFollowTheMeetType)
{
    struct Case {
        int meetType;
        bool ids, labels, codexes;
    };
    const Case kCases[] = {
        {0, true, true, false},  {6, false, false, false}, {10, false, false, false},
        {11, true, true, true},  {13, false, true, true},  {19, false, true, true},
    };
    for (const Case& c : kCases) {
        // Layout is static and takes the meet type from the globals, so no model or event is
        // needed. The rules letter is set from the same table index to keep the two in step.
        MeetType = c.meetType;
        RulesLetter = RulesLetters[c.meetType];
        const EventDateLayout l = CEventDateModel::Layout();
        EXPECT_EQ(l.Ids, c.ids) << c.meetType;
        EXPECT_EQ(l.ColumnLabels, c.labels) << c.meetType;
        EXPECT_EQ(l.Codexes, c.codexes) << c.meetType;
    }
}

TEST_F(EventPagesTest, AdvancedValuesMustBeWholeNumbers)
{
    const int e = UseEvent(KindHalfpipe, SubHalfPipe);
    MeetEvents[size_t(e)].FspF = 80;
    CEventAdvModel m;
    m.Load();
    EXPECT_EQ(m.RankF, "80");
    m.WatchF = " 12 ";
    m.WatchM = "-3";
    // The one bad value among the fields. The blanks around 12 and the minus sign of -3 are
    // accepted, as the second Apply shows, so the refusal comes from 1.5 alone.
    m.RankM = "1.5";
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_FALSE(m.Apply());
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Enter an integer."));
    // WatchF held a good value, yet it stays 0: all fields are checked before the first one is
    // stored.
    EXPECT_EQ(MeetEvents[size_t(e)].WatchF, 0) << "nothing written";
    m.RankM = "120";
    EXPECT_TRUE(m.Apply());
    EXPECT_EQ(MeetEvents[size_t(e)].WatchF, 12);
    EXPECT_EQ(MeetEvents[size_t(e)].WatchM, -3);
    EXPECT_EQ(MeetEvents[size_t(e)].FspM, 120);
}

TEST_F(EventPagesTest, OfficialListsHoldTheMemberOfficialsAndTheKnownNames)
{
    HomeFolder = std::string(QV_TEST_DATA) + "/members/";
    UseEvent(KindMoguls, SubMoguls);
    KnownOfficialNames = {"SMITH,Ann", "DOE,Joe"};
    CEventOfficialsModel m;
    m.Open();
    ASSERT_FALSE(OfficialList.empty());
    const auto& first = *OfficialList.front();
    EXPECT_EQ(m.Entries().front(), first.Name + " {" + first.MemberNo + "}");
    // The two extra entries are the known names set above, which follow the member officials.
    EXPECT_EQ(m.Entries().size(), OfficialList.size() + 2);

    // A box that loses the focus: normalised, and listed once.
    m.Names[3] = "john brown";
    EXPECT_TRUE(m.AddOfficialName(3, true));
    EXPECT_EQ(m.Names[3], "BROWN,John");
    EXPECT_EQ(m.Entries().back(), "BROWN,John");
    // Normalises to BROWN,John, which box 3 has just added. The result tells whether the list
    // grew, so a duplicate and an empty box both give false.
    m.Names[5] = "Brown, John";
    EXPECT_FALSE(m.AddOfficialName(5, true)) << "already listed";
    m.Names[6] = "";
    EXPECT_FALSE(m.AddOfficialName(6, true));
}

TEST_F(EventPagesTest, OfficialBoxesShowTheJudgesCountedAndStartAndTimingForMoguls)
{
    struct Case {
        int kind, judges;
        int boxes;
        bool startTiming;
    };
    const Case kCases[] = {{KindMoguls, 3, 3, true}, {KindMoguls, 8, 4, true}, {KindAerials, 7, 7, false}};
    for (const Case& c : kCases) {
        ClearMeet();
        UseEvent(c.kind, KindToSubKind[c.kind]);
        // The event itself keeps UseEvent's five judges. The boxes follow this sheet count
        // instead, and for moguls 8 gives four boxes, not eight.
        SheetJudgeCount = c.judges;
        const EventOfficialsLayout l = CEventOfficialsModel::Layout();
        EXPECT_EQ(std::count(l.Box.begin(), l.Box.begin() + 7, true), c.boxes);
        EXPECT_TRUE(l.Box[kHeadJudgeBox]);
        EXPECT_EQ(l.Box[kStartBox], c.startTiming);
        EXPECT_EQ(l.Box[kTimingBox], c.startTiming);
    }
    RulesLetter = 'N';
    EXPECT_TRUE(CEventOfficialsModel::Layout().FisTd);
    RulesLetter = 'A';
    EXPECT_FALSE(CEventOfficialsModel::Layout().FisTd);
}

TEST_F(EventPagesTest, ApplyStoresOfficialsRemembersNamesAndCopiesOnlyBlankOfficials)
{
    const int other = UseEvent(KindAerials, SubAerials);
    MeetEvents[size_t(other)].Officials[8] = "KEEP,Mine";
    // Added last so that it is the selected event, the one Apply writes to; the aerials event then
    // only receives copies.
    const int e = UseEvent(KindMoguls, SubMoguls);
    KnownOfficialNames = {"OLD,Name"};
    CEventOfficialsModel m;
    m.Names[0] = "JUDGE,One";
    m.Names[7] = "HEAD,Judge";
    m.Names[8] = "CHIEF,Comp";
    m.TdNumber = "ab12";
    m.TdNation = "can";
    m.CopyOfficials = true;
    EXPECT_TRUE(m.Apply());
    const MeetEvent& ev = MeetEvents[size_t(e)];
    EXPECT_EQ(ev.Officials[0], "JUDGE,One");
    EXPECT_EQ(ev.TdNumber, "ab12");
    EXPECT_EQ(ev.TdNation, "CAN");
    // The three names entered join the old one in alphabetical order, not in the order of their
    // boxes.
    EXPECT_THAT(KnownOfficialNames, ElementsAre("CHIEF,Comp", "HEAD,Judge", "JUDGE,One", "OLD,Name"));

    const MeetEvent& o = MeetEvents[size_t(other)];
    EXPECT_EQ(o.Officials[7], "HEAD,Judge") << "an empty head judge is filled";
    EXPECT_EQ(o.Officials[8], "KEEP,Mine") << "a filled one is kept";
    EXPECT_EQ(o.Officials[0], "") << "judges are never copied";

    m.TdNation = "CANA";
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_FALSE(m.Apply());
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Enter no more than 3 characters."));
}
