// The leader board: which places it shows, its cells, the count of entrants
// still to score, the sex shown, and that it leaves the entrant table in
// the order the score list had it.

#include "scoring/LeaderModel.h"

#include "scoring/JudgePanel.h"
#include "scoring/Ranking.h"
#include "scoring/ScoreListModel.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Each test gets a fresh event, judge panel and board, but the board also works through globals
// (LeaderBoardSex, LeaderBoardRow, ScoreSortChoice, the entrant table), so the fixture sets these
// to known values before the test and again after it.
class LeaderTest : public MeetFixture {
protected:
    LeaderTest()
    {
        LeaderBoardSex = 'F';
        // 100 is also the value Close() leaves in LeaderBoardRow, so each test starts as if the
        // board had been closed. An update then writes the selected row, counted from 1, or 0 when
        // no row is selected.
        LeaderBoardRow = 100;
        ScoreSortChoice = 2;
        m_event = AddTestEvent(KindAerials);
        SetCurrentEvent(m_event, "test", __LINE__);
        SetJudgePanel();
        CurrentRun = 0;
    }
    // The globals outlive the fixture object, so without this reset a test that toggled the sex or
    // selected a row would pass that state on to the next one.
    ~LeaderTest() override
    {
        LeaderBoardSex = 'F';
        LeaderBoardRow = 100;
        ScoreSortChoice = 2;
    }

    // A registered skier with an event result (0: none) and, with a result,
    // a scored first run.
    Entrant& Skier(const std::string& name, int bib, char sex, double result)
    {
        Entrant& e = AddTestEntrant(name, bib, sex);
        RegisterTestEntrant(e, m_event);
        e.ClassLabel = std::string(1, sex) + "J1";
        if (result > 0) {
            e.ScoreAt(m_event, 0)->Total = result;
            // The total is split evenly over the first three judge values and the other four are
            // set to -1: a result of 90 gives 30, 30, 30, -1, -1, -1, -1.
            e.ScoreAt(m_event, 0)->JudgeValues = {result / 3, result / 3, result / 3, -1, -1, -1, -1};
        }
        // Written for a result of 0 as well, so a skier without a score is still registered and
        // counts as one left to score.
        e.EventResult[size_t(m_event)] = result;
        return e;
    }

    // Pulls one cell out of each row so that a test can compare a whole column. In the left rows
    // the cells are place, event result, bib, class and name, numbered from 0.
    static std::vector<std::string> Column(const std::vector<LeaderRowCells>& rows, int column)
    {
        std::vector<std::string> out;
        for (const auto& r : rows)
            out.push_back(r[size_t(column)]);
        return out;
    }
    // Copies the pointers, not the entrants: two snapshots are equal only if the same objects
    // stand in the same slots, which is how the tests prove that the board put the table back.
    static std::vector<Entrant*> TableOrder()
    {
        std::vector<Entrant*> out;
        for (int i = 0; i < EntrantCount; ++i)
            out.push_back(EntrantTable[size_t(i)].get());
        return out;
    }

    int m_event = 0;
    CLeaderModel m_board;
};

TEST_F(LeaderTest, RowsShownForTheWatchedPlaceAndTheEntrantJustEntered)
{
    // The first three places are shown whatever the input. The watched place and the entered place
    // follow in ascending order, each once, and 0 stands for none: watch 5 with place 4 gives 1,
    // 2, 3, 4, 5, while watch 3 with place 7 adds only the 7.
    struct Case {
        int watch;
        int place;
        std::vector<int> rows;
    } const cases[] = {
        {5, 8, {1, 2, 3, 5, 8}},
        {5, 4, {1, 2, 3, 4, 5}},
        {0, 2, {1, 2, 3}},
        {3, 7, {1, 2, 3, 7}},
        {5, 5, {1, 2, 3, 5}},
        {0, 0, {1, 2, 3}},
        {6, 0, {1, 2, 3, 6}},
        {0, 9, {1, 2, 3, 9}},
    };
    for (const Case& c : cases) {
        const auto rows = ChooseLeaderRows(c.watch, c.place);
        std::vector<int> shown;
        for (int r : rows) {
            // The result can hold unused entries after the last place, so a value of 0 or less
            // ends the list.
            if (r <= 0)
                break;
            shown.push_back(r);
        }
        EXPECT_EQ(shown, c.rows) << "watch " << c.watch << ", place " << c.place;
    }
}

TEST_F(LeaderTest, BoardOfTheEnteredSkierAndTheWatchedPlace)
{
    MeetEvents[size_t(m_event)].WatchF = 5;
    const double results[] = {90, 80, 70, 60, 50, 40, 30, 20};
    for (int k = 0; k < 8; ++k)
        Skier("W" + std::to_string(k + 1), 10 + k, 'F', results[k]);
    Skier("Man", 99, 'M', 95);
    // The score list shows the table in its own order: reversed.
    std::reverse(EntrantTable.begin(), EntrantTable.begin() + EntrantCount);
    // Has to come after the reversal, because the order saved here is the one the table must be
    // back in after every board update.
    SaveEntrantOrder();
    const std::vector<Entrant*> before = TableOrder();

    // After the reversal the man stands in slot 0, so slot 1 holds W8, slot 5 holds W4 and slot 7
    // holds W2. The bib check below guards this arithmetic: W8 was given bib 10 + 7 = 17.
    Entrant& eighth = *EntrantTable[1];
    ASSERT_EQ(eighth.Bib, 17);
    m_board.ShowLeaderChange(eighth);
    EXPECT_THAT(Column(m_board.LeftRows(), 0), ElementsAre("1", "2", "3", "5", "8"));
    EXPECT_THAT(Column(m_board.LeftRows(), 2), ElementsAre("10", "11", "12", "14", "17"));
    EXPECT_THAT(Column(m_board.LeftRows(), 1),
                ElementsAre("  90.00", "  80.00", "  70.00", "  50.00", "  20.00"));
    EXPECT_THAT(Column(m_board.LeftRows(), 3), ElementsAre("FJ1", "FJ1", "FJ1", "FJ1", "FJ1"));
    EXPECT_EQ(m_board.SelectedLeftRow(), 4);
    // This is a row on the board, not a place: the eighth skier sits in the fifth row shown.
    // SelectedLeftRow() gives the same row counted from 0, hence 4.
    EXPECT_EQ(LeaderBoardRow, 5);
    ASSERT_EQ(m_board.RightRows().size(), 1u);
    EXPECT_EQ(m_board.RightRows()[0], (LeaderRowCells{"  20.00", "  20.00", "17", "FJ1", "W8"}));
    EXPECT_EQ(m_board.EntrantsLeft(), 0);
    EXPECT_EQ(TableOrder(), before) << "the board leaves the table in the list's order";

    // The fourth skier comes before the watched fifth.
    m_board.ShowLeaderChange(*EntrantTable[5]);
    EXPECT_THAT(Column(m_board.LeftRows(), 0), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_EQ(LeaderBoardRow, 4);

    // The second: the place a spoken score names.
    m_board.ShowLeaderChange(*EntrantTable[7]);
    EXPECT_THAT(Column(m_board.LeftRows(), 0), ElementsAre("1", "2", "3", "5"));
    EXPECT_EQ(LeaderBoardRow, 2);
    EXPECT_EQ(TableOrder(), before);
}

// After an entry in a list sorted by results the table is ranked already:
// the board reads its rows and the entrant's place from it without sorting,
// and shows exactly what its own sort would have shown. The list's places
// of the other sex stay as the ranking wrote them (the board's sort puts
// that sex together with the unknown sex and numbers them anew).
TEST_F(LeaderTest, RankedTableGivesTheSameBoardWithoutSorting)
{
    MeetEvents[size_t(m_event)].WatchF = 5;
    MeetEvents[size_t(m_event)].WatchM = 4;
    // Bib 14 has 20 points and seven women are ahead of her (90, 80, 70, 70, 60, 50, 40), which
    // makes her eighth. Bibs 12 and 13 share 70, and bib 16 has no result.
    const double women[] = {60, 90, 70, 70, 20, 50, 0, 80, 40};
    const double men[] = {55, 95, 0, 75, 85, 65};
    Entrant* first = nullptr;
    for (int k = 0; k < 9; ++k) {
        Entrant& w = Skier("W" + std::to_string(k + 1), 10 + k, 'F', women[k]);
        // Keeps the first woman, W1. Her group letter alone is changed in the loop to make the
        // odd-group case.
        first = first ? first : &w;
    }
    for (int k = 0; k < 6; ++k)
        Skier("M" + std::to_string(k + 1), 30 + k, 'M', men[k]);
    Skier("Q1", 50, '?', 99);

    struct Case {
        int bib;
        bool oddGroup;  // a group letter that is not the sex: the board sorts
        const char* why;
    };
    const Case kCases[] = {
        {14, false, "a woman in eighth place, below the watched fifth"},
        {11, false, "the best woman"},
        {12, false, "one of two women tied on 70"},
        {31, false, "the best man; the watched fourth shown apart"},
        {30, false, "a man in fifth place"},
        {32, false, "a man without a result"},
        {14, true, "a group letter that is not the sex"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Set in every case, not just the odd one, so that no case depends on the group letter the
        // one before it left behind.
        first->Group = c.oddGroup ? "J" : "F";
        auto rank = [] {
            SortEntrants(SortBySex, SortByResult, 1, 0);
            SaveEntrantOrder();
        };
        // Looks the entrant up by bib each time, because sorting moves the entrants to other
        // slots. Each bib in the cases exists, so the null result is not reached.
        auto who = [&c] {
            for (int i = 0; i < EntrantCount; ++i)
                if (EntrantTable[size_t(i)]->Bib == c.bib)
                    return EntrantTable[size_t(i)].get();
            return static_cast<Entrant*>(nullptr);
        };
        rank();
        const std::vector<Entrant*> ranked = TableOrder();
        std::vector<int> places;
        for (Entrant* e : ranked)
            places.push_back(e->PlaceInSex);
        CLeaderModel fast;
        fast.ShowRankedLeaderChange(*who());
        EXPECT_EQ(TableOrder(), ranked) << "the table stays in the list's order";
        // LeaderBoardRow is global and the second board overwrites it, so the first board's value
        // has to be copied now.
        const int fastRow = LeaderBoardRow;
        // With the odd group letter the board falls back to its own sort, which may renumber
        // places, so the unchanged places are required only of the other cases.
        if (!c.oddGroup) {
            std::vector<int> after;
            for (Entrant* e : ranked)
                after.push_back(e->PlaceInSex);
            EXPECT_EQ(after, places) << "the ranking's places stay";
        }

        // Ranks again so that the sorting board starts from the same table and places as the first
        // one did, whatever the first one changed.
        rank();
        CLeaderModel sorted;
        sorted.ShowLeaderChange(*who());
        EXPECT_EQ(fast.LeftRows(), sorted.LeftRows());
        EXPECT_EQ(fast.RightRows(), sorted.RightRows());
        EXPECT_EQ(fast.SelectedLeftRow(), sorted.SelectedLeftRow());
        EXPECT_EQ(fast.EntrantsLeft(), sorted.EntrantsLeft());
        EXPECT_EQ(fastRow, LeaderBoardRow);
        // Two empty boards would also compare equal, so this makes sure that something was
        // compared.
        EXPECT_FALSE(fast.LeftRows().empty());
    }
}

TEST_F(LeaderTest, NoScoresYet)
{
    Skier("A", 1, 'F', 0);
    Skier("B", 2, 'F', 0);
    Skier("C", 3, 'M', 0);
    Entrant& away = AddTestEntrant("Away", 4, 'F');   // not registered
    (void)away;
    const std::vector<Entrant*> before = TableOrder();
    // The blank sex leaves LeaderBoardSex at the fixture's 'F', and -1 matches no bib. The count
    // is 2: A and B are women without a score, C is a man, and Away is not registered for the
    // event.
    m_board.UpdateLeaderBoard(' ', -1);
    EXPECT_THAT(m_board.LeftRows(), IsEmpty());
    EXPECT_EQ(m_board.EntrantsLeft(), 2);
    EXPECT_EQ(LeaderBoardRow, 0);
    EXPECT_EQ(TableOrder(), before);

    m_board.ToggleSex();
    EXPECT_EQ(LeaderBoardSex, 'M');
    EXPECT_EQ(m_board.EntrantsLeft(), 1);
    m_board.ToggleSex();
    EXPECT_EQ(LeaderBoardSex, 'F');
}

TEST_F(LeaderTest, MixedRunOrderCountsEverySexButListsOnlyOne)
{
    SetRunOrderMethod(MeetEvents[size_t(m_event)], 0, 4);   // by group
    Skier("W1", 1, 'F', 50);
    Skier("M1", 2, 'M', 90);
    Skier("M2", 3, 'M', 0);
    Skier("W2", 4, 'F', 0);
    // Bib 2 belongs to M1, who has a score but is not listed among the women, so no row is
    // selected. The two still to score are M2 and W2.
    m_board.UpdateLeaderBoard('F', 2);
    EXPECT_THAT(Column(m_board.LeftRows(), 2), ElementsAre("1"));
    EXPECT_EQ(m_board.EntrantsLeft(), 2) << "both sexes without a score";
    EXPECT_EQ(LeaderBoardRow, 0) << "the man found by his bib is not on the women's board";
}

TEST_F(LeaderTest, SharedBibSelectsTheEntrantEnteredNotTheOtherOne)
{
    Entrant& first = Skier("W1", 7, 'F', 80);
    Skier("W2", 7, 'F', 70);
    Skier("W3", 8, 'F', 60);
    // The entrant itself is passed, not the bib. W1 and W2 both wear 7, so a search by bib could
    // not tell them apart.
    m_board.ShowLeaderChange(first);
    EXPECT_EQ(LeaderBoardRow, 1);
    EXPECT_EQ(m_board.LeftRows()[size_t(m_board.SelectedLeftRow())][4], "W1");
}

TEST_F(LeaderTest, DualMogulsShowNoEventResult)
{
    MeetEvents[size_t(m_event)].Kind = KindDuals;
    // The kind is held both in the event and in CurrentKind. The fixture selected an aerials
    // event, so both have to be changed before the board is updated.
    CurrentKind = KindDuals;
    Entrant& a = Skier("A", 1, 'F', 30.61);
    Skier("B", 2, 'F', 30);
    m_board.ShowLeaderChange(a);
    ASSERT_FALSE(m_board.LeftRows().empty());
    EXPECT_THAT(Column(m_board.LeftRows(), 1), ElementsAre("--", "--"));
    EXPECT_EQ(m_board.RightRows()[0][1], "--");
}

TEST_F(LeaderTest, ChangesReachTheWindowAndCloseMarksTheBoardClosed)
{
    int changes = 0;
    m_board.SetChangedHandler([&] { ++changes; });
    Skier("A", 1, 'F', 50);
    m_board.UpdateLeaderBoard(' ', 1);
    // Asks for at least one call, leaving the board free to report several changes during one
    // update.
    EXPECT_GE(changes, 1);
    EXPECT_EQ(LeaderBoardRow, 1);
    m_board.Close();
    EXPECT_EQ(LeaderBoardRow, 100);
    EXPECT_EQ(LeaderBoardSex, 'F');
}

} // namespace
