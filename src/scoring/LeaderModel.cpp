/*
 * Builds the leader board's two lists from the entrant table. An update puts one sex's entrants
 * best first, either by reading a table that is already ranked or by sorting it for the moment,
 * then finds the entered entrant's place, picks up to five places and turns them into cells. The
 * sex shown and the selected row live in globals, so a later call with a blank sex carries on from
 * the last one. Showing a scored entrant refreshes the left list first, then the right.
 */
#include "scoring/LeaderModel.h"

#include "meet/ListCells.h"
#include "scoring/Ranking.h"
#include "scoring/ScoreListModel.h"

char LeaderBoardSex = 'F';
WindowRect LeaderBoardRect;
int LeaderBoardRow = 100;

// An octal escape ends after three digits, so the letter that follows \311 stays ordinary text.
const char* const LeaderLeftHeaders[2 * kLeaderColumns] = {
    "", "Event", "Bib", "Gp", "Leaders",
    "", "\311preuve", "Dos", "Gp", "Meneurs",
};
const char* const LeaderRightHeaders[2 * kLeaderColumns] = {
    "Run", "Event", "Bib", "Gp", "Changed",
    "Desc", "\311preuve", "Dos", "Gp", "Modifi\351",
};
const int LeaderLeftWidths[kLeaderColumns] = {18, 45, 30, 30, 120};
const int LeaderRightWidths[kLeaderColumns] = {45, 45, 30, 30, 120};

namespace {

// The board's sort puts the sex's group first by the first letter of the
// group; every filter of the board uses the same test, so a row index into
// the sorted table always lands in the part that was ranked for the sex.
bool OfSex(const Entrant& e, char sex) { return !e.Group.empty() && e.Group[0] == sex; }

bool MixedSexes()
{
    const int method = RunOrderMethodOf(*CurrentMeetEvent, CurrentRun);
    return method >= 2 && method <= 5;
}

std::string EventResultCell(const Entrant& e)
{
    if (CurrentKind == KindDuals)
        return CellText("");
    return CellScoreText("%7.2f", e.EventResult[size_t(CurrentEvent)]);
}

} // namespace

// The loop reading these rows stops at the first -1, so used places must come first and ascend.
// Watch 8 with place 5 gives 1, 2, 3, 5, 8; watch 0 with place 7 gives 1, 2, 3, 7, -1.
std::array<int, 5> ChooseLeaderRows(int watch, int place)
{
    std::array<int, 5> rows{1, 2, 3, -1, -1};
    if (watch > 0)
        rows[3] = watch;
    if (place > 0)
        rows[4] = place;
    if (rows[3] <= 3)
        rows[3] = -1;
    if (place > 0) {
        if (place <= 3 || place == rows[3]) {
            rows[4] = -1;
        } else if (place < rows[3] || rows[3] <= 0) {
            rows[4] = rows[3];
            rows[3] = place;
        }
    }
    return rows;
}

void CLeaderModel::UpdateLeaderBoard(char sex, int bib) { Update(sex, bib, nullptr); }

void CLeaderModel::Update(char sex, int bib, const Entrant* who, bool ranked)
{
    // Without an event the lists and LeaderBoardRow keep their values and no change is signalled.
    if (!CurrentMeetEvent)
        return;
    const bool mixed = MixedSexes();
    if (sex == ' ')
        sex = LeaderBoardSex;
    else
        LeaderBoardSex = sex;
    const int watch = sex == 'M' ? CurrentMeetEvent->WatchM : CurrentMeetEvent->WatchF;

    // The board's order: the sex's entrants first, best result first. A
    // table ranked by sex already holds them in that order, one block.
    bool sexBlock = ranked && !mixed;
    // One entrant whose group letter and Sex disagree about the wanted sex is enough to fall back
    // to sorting.
    for (int i = 0; i < EntrantCount && sexBlock; ++i) {
        const Entrant& e = *EntrantTable[size_t(i)];
        sexBlock = OfSex(e, sex) == (e.Sex == sex);
    }
    std::vector<Entrant*> order;
    order.reserve(size_t(EntrantCount));
    if (sexBlock) {
        for (int i = 0; i < EntrantCount; ++i)
            if (EntrantTable[size_t(i)]->Sex == sex)
                order.push_back(EntrantTable[size_t(i)].get());
    } else {
        // DualSeedOrder serves as the first sort key here, 0 for the wanted sex and 1 for the
        // rest; its earlier value is overwritten.
        for (int i = 0; i < EntrantCount; ++i) {
            Entrant& e = *EntrantTable[size_t(i)];
            e.DualSeedOrder = OfSex(e, sex) ? 0 : 1;
        }
        SwapEntrantOrder();
        SortEntrants(SortByDualSeedOrder, SortByResult, 1, 0);
        for (int i = 0; i < EntrantCount; ++i)
            order.push_back(EntrantTable[size_t(i)].get());
    }

    int place = 0;
    int left = 0;
    // With mixed sexes nobody is skipped, so the count of unscored entrants covers both. A Total
    // of -1.0 means no score yet.
    for (size_t i = 0; i < order.size(); ++i) {
        Entrant& e = *order[i];
        if (!mixed && !OfSex(e, sex))
            continue;
        if (who ? &e == who : (bib >= 0 && e.Bib == bib))
            place = int(i) + 1;
        if (e.Registered[size_t(CurrentEvent)] && e.ScoreAt(CurrentEvent, CurrentRun)->Total == -1.0)
            ++left;
    }

    const std::array<int, 5> rows = ChooseLeaderRows(watch, place);
    m_left.clear();
    m_selected = -1;
    for (int r : rows) {
        if (r == -1 || r == 0 || r > int(order.size()))
            break;
        const Entrant& e = *order[size_t(r - 1)];
        if (!OfSex(e, sex))
            break;
        // An entrant without a positive result gets no row, so the selection is taken from the
        // list's size and not from the place. An entrant in 8th shown as the fifth row gives
        // m_selected 4 and LeaderBoardRow 5.
        if (e.EventResult[size_t(CurrentEvent)] <= 0)
            continue;
        m_left.push_back({CellIntText(e.PlaceInSex), EventResultCell(e), CellIntText(e.Bib),
                          CellText(e.ClassLabel), CellText(e.Name)});
        if (r == place)
            m_selected = int(m_left.size()) - 1;
    }
    m_entrantsLeft = left;
    LeaderBoardRow = m_selected + 1;

    // Pairs with the swap before the sort; a table read as ranked was never reordered and must not
    // be swapped.
    if (!sexBlock) {
        SwapEntrantOrder();
        if (ScoreSortChoice == 0)
            SortEntrants(SortByBibToo, 0, 0, 0);
    }
    Changed();
}

void CLeaderModel::ShowRight(Entrant& entrant)
{
    const RunScore& score = *entrant.ScoreAt(CurrentEvent, CurrentRun);
    m_right.clear();
    m_right.push_back({CellScoreText("%7.2f", score.Total), EventResultCell(entrant),
                       CellIntText(entrant.Bib), CellText(entrant.ClassLabel), CellText(entrant.Name)});
    Changed();
}

void CLeaderModel::ShowLeaderChange(Entrant& entrant)
{
    entrant.ScoreAt(CurrentEvent, CurrentRun);
    // The change handler runs twice, and at its first call the right list still holds the previous
    // content.
    Update(entrant.Sex, entrant.Bib, &entrant);
    ShowRight(entrant);
}

void CLeaderModel::ShowRankedLeaderChange(Entrant& entrant)
{
    entrant.ScoreAt(CurrentEvent, CurrentRun);
    Update(entrant.Sex, entrant.Bib, &entrant, true);
    ShowRight(entrant);
}

void CLeaderModel::ShowLeaderChange(int index)
{
    if (index >= 0 && index < EntrantCount && EntrantTable[size_t(index)])
        ShowLeaderChange(*EntrantTable[size_t(index)]);
}

// Bib -1 matches nobody, so no row is selected and LeaderBoardRow becomes 0; the right list stays
// as it was.
void CLeaderModel::ToggleSex() { UpdateLeaderBoard(LeaderBoardSex == 'M' ? 'F' : 'M', -1); }

void CLeaderModel::Close() { LeaderBoardRow = 100; }
