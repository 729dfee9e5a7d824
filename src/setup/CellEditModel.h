#pragma once
// Spreadsheet mode of the Register list: a click edits the cell in place
// (the six text columns) or toggles a registration (the event columns), and
// the editor's keys walk on through the cells, so that a whole table can be
// typed without the mouse. The walk and the parsing of each cell live here;
// the editor window itself is reached through ICellEditorHost.

#include <string>
#include <string_view>

class CRegisterModel;
struct Entrant;

// The key that ended an edit.
enum CellEndCode : int {
    CellEndAccept = 30,     // Enter: accept, end the walk
    CellEndCancel = 27,     // Esc: cancel, end the walk
    CellEndTab = 34,        // accept, next column
    CellEndShiftTab = 33,   // accept, previous column
    CellEndUp = 38,         // accept, same column one row up
    CellEndDown = 40,       // accept, same column one row down
};

// The longest name the cell takes.
inline constexpr std::size_t kCellNameMax = 51;

// True until message 354 has been shown in this run.
extern bool CellHintShown;

// The text the editor starts with in a column (0..5).
std::string CellStartText(const Entrant& entrant, int column);

enum class CellVerdict { Unchanged, Changed, Refused };

// Takes an accepted text into the entrant at the row: a text equal to the
// start text changes nothing; a text a check refuses (with its message)
// changes nothing and the editor opens again. nameChanged is set when the
// name changed.
CellVerdict TakeCellText(Entrant& entrant, int row, int column, std::string_view text, bool& nameChanged);

// The cell after an edit ended with endCode, or false when the walk ends.
// Tab and Shift-Tab stay in columns 0..5 of the row (wrapping, skipping the
// FIS column unless it shows); Up and Down wrap over the rows.
bool NextCell(int endCode, bool fisColumns, int rowCount, int& column, int& row);

// What the walk needs of the window around it.
struct ICellEditorHost {
    virtual ~ICellEditorHost() = default;
    struct Result {
        int EndCode = CellEndCancel;
        std::string Text;
    };
    // Runs the editor over the cell, starting with the text.
    virtual Result EditCell(int row, int column, const std::string& text) = 0;
    // The row's cells changed.
    virtual void RowChanged(int row) = 0;
    // The mode text: entry mode while the editor is open.
    virtual void ShowEntryMode(bool /*editing*/) {}
};

// One text cell: the hint the first time, then the editor until its text is
// taken, unchanged or cancelled. Returns the end code; changed tells whether
// the entrant changed.
int EditEntrantCell(ICellEditorHost& host, CRegisterModel& model, int column, int row, bool& changed);

// One cell of any column: a text cell as above (a change rewrites the row,
// stores the working bib as the current event's with BibsPerEvent, clears
// the undo record and marks the meet changed); an event cell toggles the
// registration (no recalculation) and ends the walk; any other cell ends it.
int EditSpreadsheetCell(ICellEditorHost& host, CRegisterModel& model, int column, int row);

// The walk from a cell. Returns the entrant where it ended (null when no
// cell was edited); the caller rebuilds the list when model.NamesChanged.
Entrant* NavigateCells(ICellEditorHost& host, CRegisterModel& model, int column, int row);
