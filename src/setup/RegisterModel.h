#pragma once
// The Register list: every entrant of the meet with the events each one is
// entered in, found by name or bib, added, changed and deleted, with one
// level of undo. The dialog CEntrantDlg shows this model; the entrant table
// is kept in name order, so that list row i is always EntrantTable[i].

#include "meet/Quorvia.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kEntrantColumns = 22;
inline constexpr int kFirstEventColumn = 6;
inline constexpr int kMoneyColumn = 21;

// Column titles by UiLanguage; the event columns take the event codes.
extern const char* const EntrantColumns[2][kEntrantColumns];
extern const int EntrantColumnWidths[kEntrantColumns];
// Form, spreadsheet and entry mode, by UiLanguage.
extern const char* const RegisterModeTexts[2][3];

enum RegisterMode : int { RegisterFormMode = 0, RegisterSpreadsheetMode = 1, RegisterEntryMode = 2 };

// The FIS# column is filled only under the 'N' rules.
bool RegisterFisColumns();

// The 22 cell texts of an entrant's row, as the list shows them.
std::array<std::string, kEntrantColumns> EntrantRowTexts(const Entrant& entrant);
// The title of a column (an event's code for the event columns).
std::string EntrantColumnTitle(int column);
// Event columns of event slots at or beyond EventCount are hidden.
bool EntrantColumnShown(int column);

// True when an entrant at another index has exactly this name (bytes).
bool NameInUse(std::string_view name, int index);

// Sorts the entrant table by name, which makes rows and indexes agree.
void SortEntrantsByName();
// The row (table index) of an entrant, -1 when it is not in the table.
int EntrantRowOf(const Entrant* entrant);

// Find: the row to select for the typed text, -1 for an empty text. A text
// starting with a digit is a bib (first entrant with that working bib);
// anything else the first name at or after it, without regard to case or
// accents. No match: the last row (0 in an empty table). showFindNext says
// whether Find Next belongs beside the result (a bib with BibsPerSex).
int FindEntrantRow(std::string_view text, bool* showFindNext = nullptr);
// Find Next: the bib's next entrant after the focused row, else the first
// one from the top; -1 when none has it.
int FindNextEntrantRow(std::string_view text, int focusedRow);

// The name of a new entrant in spreadsheet mode: "Name001" ... the first
// free one, Name999 when all are taken.
std::string NewSpreadsheetName();

// An entrant with a judge's mark above 0 in a run slot of an event in use.
bool EntrantHasScores(const Entrant& entrant);
// An entrant placed in a dual-moguls bracket (run 1 slot above 0).
bool EntrantHasDualOrder(const Entrant& entrant);

// Removes the entrant at the index with its run scores: the last entrant
// moves into the freed index (sort by name afterwards).
void RemoveEntrantAt(int index);

// The cell texts of the Register list, made once per entrant and kept, so
// that a list of every entrant asks for the texts of the rows it draws
// instead of holding 22 cells of its own per row; with each column's
// longest text, which sets the column's width without measuring every cell.
// Longest as it shows, not by its count of letters: "WARDMAN,Max" takes
// more room than "FILLION,Lili", and a column fitted to the second cut the
// first.
// Row i is EntrantTable[i]: made again whenever the table's order changes.
// About how wide a text shows in a proportional face, in tenths of an
// average letter: narrow letters and punctuation count less, capitals
// and M or W more. Only compared, never drawn.
int ShownWidthEstimate(std::string_view text);

class CEntrantListCells {
public:
    // Every row, in table order; step (when given) is told of each entrant.
    void Rebuild(const std::function<void(int row)>& step = {});
    // The row's texts made again from its entrant. True when one of its
    // cells is now the longest of its column (the widths must be fitted).
    bool RefreshRow(int row);

    int RowCount() const { return int(m_rows.size()); }
    // Empty for a row or column that is not there.
    const std::string& Cell(int row, int column) const;
    const std::string& LongestCell(int column) const;

private:
    bool TakeLonger(const std::array<std::string, kEntrantColumns>& cells);

    std::vector<std::array<std::string, kEntrantColumns>> m_rows;
    std::array<std::string, kEntrantColumns> m_longest;
};

class CRegisterModel {
public:
    CRegisterModel();

    int Mode = RegisterFormMode;
    // A name changed in spreadsheet mode: the list must be sorted again.
    bool NamesChanged = false;

    // The buffer the one-person form copies the entrant into before it
    // stores a change.
    Entrant& UndoBuffer() { return *m_undoCopy; }
    bool CanUndo() const { return m_undoOperation != 0; }
    char UndoOperation() const { return m_undoOperation; }
    void ClearUndo();

    // The entrant limit, tested before the form for a new entrant opens:
    // the message and false when the table is full.
    static bool CheckRoomForNew();

    // A form accepted for an existing entrant (its old values already in
    // UndoBuffer): the undo record, the meet changed.
    void NoteFormChange(Entrant& entrant);
    // A form accepted for a new entrant: the entrant added and stored by
    // store, the undo record, the meet changed. Null (after the limit's
    // message) when no entrant could be added.
    Entrant* AddFromForm(const std::function<void(Entrant&)>& store);
    // New in spreadsheet mode: an entrant named NewSpreadsheetName, no undo
    // record, the meet changed. Null when the table is full.
    Entrant* AddSpreadsheetEntrant();

    // Delete of the entrant at the row, with its questions (205, 7, 206).
    // True when it was deleted; the table is back in name order.
    bool DeleteRow(int row);

    // Undo with its question (210, 209, 208). The entrant the undo brought
    // back or changed, or null; restored tells whether the meet changed.
    Entrant* Undo(bool* restored = nullptr);

    // A change made in spreadsheet mode: the undo record goes (a later
    // Undo would put back an older copy over this change) and the meet is
    // marked changed.
    void NoteCellChange();

    // "Bibs for:": the event becomes current and its bibs the working bibs.
    static void ShowBibsOfEvent(int event);

private:
    void NoteNew(Entrant& entrant);

    std::unique_ptr<Entrant> m_undoCopy;
    const Entrant* m_undoEntrant = nullptr;     // compared, never followed, until found in the table
    char m_undoOperation = 0;                   // 'C' change, 'D' delete, 'N' new
};
