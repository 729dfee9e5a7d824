#pragma once
// Automatic registration: the member list set beside the meet's entrants,
// one row per person, national values on the left and the matched
// entrant's values on the right (in parentheses where they differ). Flagged
// rows are applied on OK: a matched entrant takes the national values, a
// person without one becomes a new entrant. In pick mode the one-person form
// chooses one person whose values it then takes. The dialog CAutoreg only
// shows this model.

#include <array>
#include <string>
#include <string_view>
#include <vector>

class CDrovnaPerson;
struct Entrant;

// The filter last confirmed with OK (0 US & Canada, 1 US only, 2 Canada only).
extern int AutoRegFilter;
// Rows have been flagged since the list was last built.
extern bool AutoRegPending;
// The row last flagged, -1 after each build.
extern int AutoRegPickedRow;

enum AutoRegFlag : int {
    AutoRegNotFlagged = 0,
    AutoRegGet = 1,     // the person chosen in pick mode
    AutoRegAdd = 2,     // no matched entrant: a new one will be made
    AutoRegMod = 3,     // the matched entrant will be changed
};

inline constexpr int kAutoRegColumns = 12;

// Column titles, row flags (index 4: OK's caption once a row is flagged)
// and the filter choices, by language.
extern const char* const AutoRegColumns[2][kAutoRegColumns];
extern const int AutoRegColumnWidths[kAutoRegColumns];
extern const char* const AutoRegButtons[2][5];
extern const char* const AutoRegFilterNames[2][3];

// The entrant's value as it is when it equals the national one byte for
// byte, else in parentheses ("()" for an empty one).
std::string BracketIfDifferent(const std::string& entrantValue, const std::string& nationalValue);

struct AutoRegRow {
    CDrovnaPerson* Person = nullptr;
    int Flag = AutoRegNotFlagged;
    std::array<std::string, kAutoRegColumns> Cells;     // column 0 follows Flag
};

class CAutoregModel {
public:
    // Set by the caller before the dialog opens.
    bool PickMode = false;
    std::string PickName;
    Entrant* EditedEntrant = nullptr;
    // Read by the caller after OK in pick mode; null when no row was chosen.
    CDrovnaPerson* PickedPerson = nullptr;

    int Filter = 0;

    // The filter last confirmed, the member files read, the list built.
    void Open();
    void BuildAutoRegList();

    int RowCount() const { return int(m_rows.size()); }
    const AutoRegRow& Row(int row) const { return m_rows.at(size_t(row)); }
    // Column 0 in the UI language, the other columns as built.
    std::string Cell(int row, int column) const;
    // The row to select after a build (pick mode: next to the form's name),
    // -1 for none.
    int RowToSelect() const { return m_rowToSelect; }
    // String 168 in pick mode, 169 otherwise.
    int HintId() const { return PickMode ? 168 : 169; }
    bool MarkFixesShown() const { return !PickMode; }
    // OK reads "Apply" once a row has been flagged.
    bool OkIsApply() const { return m_okIsApply; }
    std::string OkCaption() const;
    // The FIS # columns show only under the 'N' rules.
    static bool FisColumnsShown();

    // A click on the list: the row under the cursor, -1 for none (string 183).
    void ClickRow(int row);
    void ToggleAutoRegFix(int row);
    // Flags every matched row whose shown values differ; returns the count
    // after string 185.
    int MarkAutoRegFixes();
    // The first flagged row after the focused one (-1: from the top),
    // wrapping; -1 after string 186 when there is none.
    int FindNextFlagged(int focusedRow) const;
    // The row of the first person at or after the text (folded, capitals),
    // the last row when none; -1 for an empty text or an empty list.
    int FindName(std::string_view text) const;
    // A new filter: flagged rows may be applied first (string 257, outside
    // pick mode), then the list is built again.
    void ChangeFilter(int filter);

    // OK: the chosen person (pick mode) or the flagged fixes, and the filter
    // remembered for the next opening.
    void Ok();
    void TakePickedPerson();
    // Applies every flagged row; returns the number of entrants changed or
    // added. A row that needs a new entrant when the table is full is
    // reported once and skipped, with every other such row after it.
    int ApplyAutoRegFixes();
    // Some fix reached the meet while the dialog was open (also when it is
    // then cancelled after applying at a filter change).
    bool ChangedMeet() const { return m_changedMeet; }

private:
    std::vector<AutoRegRow> m_rows;
    int m_rowToSelect = -1;
    bool m_okIsApply = false;
    bool m_changedMeet = false;
};
