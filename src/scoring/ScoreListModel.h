#pragma once
// The score list (dialog 116 "Scores"): the working screen of the chief of
// scoring. One row per entrant with a bib for the current event and run; the
// operator types a bib and Enter (or double-clicks a row) and gets the score
// entry for that entrant's run. After an entry the row is rewritten, the
// leader board follows, the scores are spoken when the assistant is on, a
// list sorted by results is placed again, and the meet is marked modified.
//
// CScoreListModel holds the rows (their cells and the entrant of each row)
// and runs every command; the window (CScoreDlg) shows the rows, moves the
// operator's choices in and asks the host for what lies outside the list
// (the document, the entrant form, the print job, the calculator).
//
// A row holds its entrant by pointer: sorts of the entrant table (the leader
// board's, a print's) never make a row name another entrant.

#include "meet/Quorvia.h"
#include "scoring/LeaderModel.h"
#include "scoring/ScoreEntryModel.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Control numbers of dialog 116 (kept as window ids).
enum ScoreListIds : int {
    IDD_SCORE_LIST = 116,
    IDC_SL_FIND = 1102,
    IDC_SL_LIST = 1065,
    IDC_SL_EVENT = 1053,
    IDC_SL_RUN = 1054,
    IDC_SL_SORT = 1587,
    IDC_SL_FAST_PRINT = 1049,
    IDC_SL_FAST_VIEW = 1048,      // hidden
    IDC_SL_CALCULATOR = 1203,
    IDC_SL_UNDO = 1115,
    IDC_SL_REGISTER = 1050,
    IDC_SL_LEADERS = 1052,
    IDC_SL_SAY = 1710,
    IDC_SL_OPTIONS = 1634,
    IDC_SL_VOICE_NOTE = 1866,
    IDC_SL_PULL_NOTE = 1611,
    IDC_SL_CHANGE = 1137,         // hidden default button: Enter
    IDC_SL_SEX_BOX = 1764,
    IDC_SL_SEX = 1762,
    IDC_SL_FEMALE = 1804,
    IDC_SL_MALE = 1805,
    IDC_SL_RUN_LABEL = 1853,
};

inline constexpr int kScoreColumns = 15;
using ScoreRowCells = std::array<std::string, kScoreColumns>;

// Column headers, [language * 15 + column].
extern const char* const ScoreGridColumns[2 * kScoreColumns];
// Columns' start widths in pixels.
extern const int ScoreColumnWidths[kScoreColumns];
// Caption of the run combo, [language * 2 + r]: r is 1 ("Round") for dual
// moguls and for moguls and aerials under run rule 2.
extern const char* const RunRoundCaptions[2 * 2];
// Items of the sort combo, [language * 3 + choice].
extern const char* const ScoreSortNames[2 * 3];

// ---------------------------------------------------------------------------
// Program-run state (lost at exit)

// 0 bib, 1 event score, 2 run order (at start), 3 sex then run total (no
// combo item).
extern int ScoreSortChoice;
// The Female/Male slider at the last Close: 0 female, 1 male.
extern int ScoreListSexChoice;
// The dialog's rectangle at its last Close; empty until then.
extern WindowRect ScoreListRect;
// Set at each opening when the screen is narrower than 1200 pixels.
extern bool CompactScoreLayout;

// ---------------------------------------------------------------------------
// Rows

// The cell formats of an event: judges of the first and second group, run
// total and event result.
struct ScoreCellFormats {
    const char* Judge1;
    const char* Judge2;
    const char* Run;
    const char* Event;
};
ScoreCellFormats ScoreFormatsOf(const MeetEvent& event);

// The cells of the entrant's row for (CurrentEvent, CurrentRun); the run
// score is created when missing. The Knockout sub-kind of dual moguls is
// listed as aerials, with the pair label in column 1 and the code in 3.
ScoreRowCells BuildScoreRow(Entrant& entrant);
// Whether the entrant's result in the event is one: a result of 0 with no
// run of the event scored or given a status is only the value the entrant
// was made with, and shows "--" as no result does.
bool HasEventResult(const Entrant& entrant, int event);
// For the current event, the widest text each column may show once marks
// are typed (the judges', run and result formats with every place a digit,
// a moguls time and air marks); empty where the texts come from the meet.
ScoreRowCells ScoreColumnSamples();
// The "Left" cell: a blank when the entrant is not registered or the event
// has nine run slots; otherwise 2 minus the runs done ("" for none left).
std::string RunsLeftCell(Entrant& entrant);
// The columns shown with width 0 for the current event.
std::array<bool, kScoreColumns> HiddenScoreColumns();

// r of RunRoundCaptions for the current event.
int RunRoundCaptionIndex();

// Sorts EntrantTable for the list by ScoreSortChoice. The run-order choice
// on a run without a run-order method takes run 1's order; with no run order
// at all ScoreSortChoice becomes 0 (bib).
void SortScoreList();

// LastBibs: the bib moves to the front; a bib not among the five pushes the
// oldest out.
void NoteLastBib(int bib);

// The entrant's index in EntrantTable now, -1 when it is gone.
int IndexOfEntrant(const Entrant* entrant);

// The bib typed in the find box: its leading digits; 0 when there are none.
int FindBibNumber(std::string_view text);

// Dual moguls after the first round: string 359 for each sex whose round
// holds fewer skiers than twice its pairs.
void WarnShortDualRounds();

// ---------------------------------------------------------------------------
// What the list needs from around it

struct IScoreListHost {
    virtual ~IScoreListHost() = default;
    // The document's change hook (live scoring, the auto-save count).
    virtual void MarkModified() = 0;
    // The meet options at "Meet: Adv" and the event options at "Event:
    // Advanced"; true when they were accepted.
    virtual bool OpenMeetAdvancedPage() = 0;
    virtual bool OpenEventAdvancedPage() = 0;
    // The one-person form for EntrantTable[index], starting at the field
    // given, bib locked; true when it was accepted.
    virtual bool EditEntrant(int index, int focusField) = 0;
    // The unofficial printout (or its preview) of the current event and run
    // for the sex (0 female, 1 male). It may change the current event and
    // run and the order of the entrant table.
    virtual void FastPrint(int sex, bool preview) = 0;
    virtual void OpenCalculator() = 0;
    // The warning beep.
    virtual void Beep() {}
};

class CScoreListModel {
public:
    explicit CScoreListModel(IScoreListHost& host) : m_host(host) {}

    // The start of the dialog: the assistant, today's event (237, 238), the
    // event and run of the meet file (kept in range), the judge panel, the
    // list, Undo off, the board's row closed, and the dual-round warning.
    void Open();
    // The board opened with the dialog shows the last bibs scored, oldest
    // first.
    void AttachLeaderBoard(CLeaderModel* board);
    void DetachLeaderBoard() { m_leader = nullptr; }
    CLeaderModel* LeaderBoard() const { return m_leader; }
    void ShowLastBibsOnLeaderBoard();

    // Sorts the entrant table and rebuilds every row.
    void BuildScoreList();
    // After an entry: the table sorted again when the list is sorted by
    // results, and only the rows that moved or whose run, result or status
    // changed rewritten (they are the changed rows).
    void PlaceRowsAgain();
    // Placing the rows again ranks the event (sorted by results, no duals).
    bool RankedByResults() const;

    // ---- the rows
    int RowCount() const { return int(m_rows.size()); }
    const ScoreRowCells& RowCells(int row) const { return m_rows[size_t(row)].Cells; }
    Entrant* RowEntrant(int row) const;
    int RowOfEntrant(const Entrant* entrant) const;
    // Grows at every rebuild: the window refills the whole list.
    int ListVersion() const { return m_listVersion; }
    // Rows rewritten since the last call (cells from column 1 on).
    std::vector<int> TakeChangedRows();
    // The widest text of a column over all rows and the column's samples
    // (ScoreColumnSamples), for the column's width; and whether a row
    // rewritten since the last call made some column's widest text wider.
    const std::string& LongestCell(int column) const { return m_longest[size_t(column)]; }
    bool TakeLongerCells();
    // How wide a text shows (the window's font); by characters until set.
    void SetTextMeasure(std::function<int(const std::string&)> measure);

    int SelectedRow() const { return m_selected; }
    // The operator selected a row (or the window's focus moved to one).
    void SelectRow(int row) { m_selected = row; }
    bool BibNotFound() const { return m_bibNotFound; }
    bool UndoEnabled() const { return m_undoEnabled; }
    int LastSex() const { return m_lastSex; }

    // ---- the combos
    std::vector<std::string> EventTitles() const;
    int RunCount() const;
    std::string RunCaption() const;

    // ---- commands
    // The find box's text changed; sexChoice is the slider (0 female, 1
    // male), read under BibsPerSex.
    void FindBib(std::string_view text, int sexChoice);
    // A click in the list, or the list got the focus.
    void ListTouched() { m_bibNotFound = false; }
    // Enter (the hidden "&Change" button).
    void EnterPressed();
    // A double click on a row (-1 for none under the cursor).
    void RowActivated(int row);
    // Column header click: 0 bib, 1 run order, 13 event score.
    void HeaderClicked(int column);
    // Event combo: false when the operator kept the event shown.
    bool ChooseEvent(int index);
    void ChooseRun(int run);
    void ChooseSort(int choice);
    void Undo();
    void Register();
    void Say();
    void Options();
    // The leader board's Watch: the event options, then the event and its
    // judge panel selected again and the list rebuilt.
    void Watch();
    void FastPrint(bool preview);
    void Calculator() { m_host.OpenCalculator(); }
    // Close: the slider kept for the next opening, the board closed.
    void Close(int sexChoice);

    // The score entry of the entrant of a row: registration, the revise
    // question, the dual round, the entry, and all that follows a stored
    // entry. True when a score was stored.
    bool EnterScoresForRow(int row, int focusItem);

private:
    // What the cells of a row show that an entry elsewhere in the event may
    // change: the run and its status, the runs done, the event result.
    struct RowState {
        double Total = 0;
        int Status = 0;
        int Order = 0;
        double FirstRuns[2] = {0, 0};
        double Result = 0;
        bool operator==(const RowState&) const = default;
    };
    struct Row {
        Entrant* Who = nullptr;
        ScoreRowCells Cells;
        RowState State;
    };
    static RowState StateOf(Entrant& entrant);
    Row MakeRow(Entrant& entrant);
    void NoteLongest(const ScoreRowCells& cells);
    int Measure(const std::string& text) const;

    // The event chosen, after the today question.
    void SelectEvent(int index);
    void RunChosen(int run);
    bool SwitchToRegisteredDualEvent(Entrant& entrant);
    void RewriteRow(const Entrant* entrant);
    void SpeakRow(int row);
    void MarkModified() { m_host.MarkModified(); }

    IScoreListHost& m_host;
    CLeaderModel* m_leader = nullptr;
    std::vector<Row> m_rows;
    std::vector<int> m_changed;
    ScoreRowCells m_longest;
    std::array<int, kScoreColumns> m_longestWidth{};
    std::function<int(const std::string&)> m_measure;
    bool m_longer = false;
    int m_listVersion = 0;
    int m_selected = -1;
    bool m_bibNotFound = false;
    bool m_undoEnabled = false;
    int m_lastSex = 0;
    CEntryUndo m_undo;
};
