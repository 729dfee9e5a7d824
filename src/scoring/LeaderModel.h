#pragma once
// The leader board (dialog 142 "Leader Board"): a small window that stays on
// top of the score list while scores are entered. The left list shows the
// three leaders of one sex in the current event, the place the meet watches
// (MeetEvent::WatchF / WatchM) and the entrant just entered when not among
// them; the right list shows that entrant's run and event result; "# Left:"
// counts the registered entrants of the sex still without a score in the run.
//
// CLeaderModel holds the cells of both lists; the window (CLeader) shows them
// and is told when they change.

#include "meet/Quorvia.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// Control numbers of dialog 142 (kept as window ids).
enum LeaderIds : int {
    IDD_LEADER = 142,
    IDC_LB_LEADERS = 1180,
    IDC_LB_CHANGED = 1179,
    IDC_LB_LEFT = 1197,
    IDC_LB_SEX = 1300,
    IDC_LB_WATCH = 1301,
};

// A window's place on the screen, kept for the rest of the program run.
struct WindowRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool IsEmpty() const { return X == 0 && Y == 0 && Width == 0 && Height == 0; }
};

// The sex the board shows ('F' at start), kept between openings.
extern char LeaderBoardSex;
// The board's rectangle at its last Close; empty until then.
extern WindowRect LeaderBoardRect;
// The left list's row (1..5) holding the entrant just entered; 0 when that
// entrant is not on the board; 100 while the board is closed. The spoken
// scores read rows 1 to 3 as the entrant's place.
extern int LeaderBoardRow;

inline constexpr int kLeaderColumns = 5;
using LeaderRowCells = std::array<std::string, kLeaderColumns>;

// Column headers by UiLanguage: [language * 5 + column].
extern const char* const LeaderLeftHeaders[2 * kLeaderColumns];
extern const char* const LeaderRightHeaders[2 * kLeaderColumns];
extern const int LeaderLeftWidths[kLeaderColumns];
extern const int LeaderRightWidths[kLeaderColumns];

// The places (1-based rows of the table sorted for the board, -1 none) of
// the five left rows: the top three, then the watched place and the place of
// the entrant just entered (0 when not found), the smaller first. A watched
// place of 3 or less is not shown apart; an entrant among the top three or
// on the watched place gets no row of its own.
std::array<int, 5> ChooseLeaderRows(int watch, int place);

class CLeaderModel {
public:
    // Fills the left list and the count for the sex (' ' the sex shown
    // last) and selects the row of the entrant with that bib (-1 none).
    // Leaves EntrantTable in the order it found it, but with the places of
    // the board's sort.
    void UpdateLeaderBoard(char sex, int bib);
    // The entrant has just been scored: the board for its sex, and the
    // right list shows it. Finds the entrant on the board by identity, so
    // a bib shared by two entrants never selects the other one.
    void ShowLeaderChange(Entrant& entrant);
    // ShowLeaderChange where the table is already ranked as the score list
    // sorted by results leaves it (by sex, then event result, ties resolved
    // and places written): the board takes its rows and the entrant's place
    // from that order instead of sorting the table again. A table it cannot
    // read so (a group letter that is not the sex, a run order that mixes
    // the sexes) is sorted as ShowLeaderChange does.
    void ShowRankedLeaderChange(Entrant& entrant);
    // ShowLeaderChange for EntrantTable[index].
    void ShowLeaderChange(int index);
    // The Sex button: the other sex.
    void ToggleSex();
    // Close: LeaderBoardRow := 100.
    void Close();

    const std::vector<LeaderRowCells>& LeftRows() const { return m_left; }
    const std::vector<LeaderRowCells>& RightRows() const { return m_right; }
    // The selected row of the left list, -1 none.
    int SelectedLeftRow() const { return m_selected; }
    int EntrantsLeft() const { return m_entrantsLeft; }

    // Called after every change of the lists.
    void SetChangedHandler(std::function<void()> handler) { m_changed = std::move(handler); }

private:
    void Update(char sex, int bib, const Entrant* who, bool ranked = false);
    void ShowRight(Entrant& entrant);
    void Changed()
    {
        if (m_changed)
            m_changed();
    }

    std::vector<LeaderRowCells> m_left;
    std::vector<LeaderRowCells> m_right;
    int m_selected = -1;
    int m_entrantsLeft = 0;
    std::function<void()> m_changed;
};
