/*
 * Works on the global entrant table: turns entrants into the texts of list rows, finds rows by
 * name or bib, and adds, removes and restores entrants. The free functions read EntrantTable and
 * EntrantCount directly. CEntrantListCells keeps copies of the row texts by index, so Rebuild must
 * follow a sort, an addition or a removal. CRegisterModel holds one undo record made of a copy, a
 * pointer and an operation letter; an operation that can be undone fills the record, sorts the
 * table by name and marks the meet changed, and a completed Undo clears it.
 */
#include "setup/RegisterModel.h"

#include "meet/ListCells.h"
#include "meet/MeetChanged.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "scoring/Ranking.h"
#include "scoring/Recalc.h"
#include "scoring/RunScore.h"
#include "setup/AddEntrant.h"
#include "setup/EntrantChecks.h"

#include <algorithm>
#include <cstring>

// The empty titles stand where EntrantColumnTitle answers with an event's code instead.
const char* const EntrantColumns[2][kEntrantColumns] = {
    {"Name", "Bib", "ID #", "FIS#", "Gp (YOB)", "Loc", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
     "$Left"},
    {"Nom", "Dos", "Ident", "FIS#", "Naissance", "Lieu", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
     "$Laiss\xE9"},
};

const int EntrantColumnWidths[kEntrantColumns] = {140, 40, 65, 65, 90, 60, 35, 35, 35, 35, 35,
                                                  35,  35, 35, 35, 35, 35, 35, 35, 35, 35, 40};

// The c in the French word for arrows is written \x63 because a hex escape takes in every hex
// digit after it: \xE8c would be read as one escape, too large for a char.
const char* const RegisterModeTexts[2][3] = {
    {"FORM MODE\n Enter bib or name in Find,\n    and hit ENTER, or\n  Double click row",
     "SPREADSHEET MODE\n Click event cell on right to set/clear\n Click cell on left to change",
     "ENTRY MODE\n When done, use:\n     ENTER (OK), ESC (Cancel),\n    TAB (next field),\n"
     "    Up/Down Arrow (next row)"},
    {"MODE DE FORME\n Entrez le nom ou le dossard en Chercher,\n     et appuyer sur ENTER, ou \n"
     " Double-cliquez ligne",
     "MODE DE TABLEUR\n Cliquez cellules \xE9preuve droit de fixer/clair\n Cliquez cellules gauche pour changer",
     "MODE D'ENTREE\n Une fois termin\xE9, utilisez:\n     ENTER (OK), ESC (Annuler),\n"
     "    TAB (colonne suivante),\n    Fl\xE8\x63hes vers le haut/bas (ligne suivante)"},
};

namespace {

constexpr const char* kSource = "S:\\Entrantd";


// Checks no bounds, so callers keep the index below EntrantCount; the table keeps ownership.
Entrant* At(int index) { return EntrantTable[size_t(index)].get(); }

} // namespace

bool RegisterFisColumns() { return RulesLetter == 'N'; }

std::array<std::string, kEntrantColumns> EntrantRowTexts(const Entrant& entrant)
{
    std::array<std::string, kEntrantColumns> cells;
    cells[0] = CellText(entrant.Name);
    cells[1] = CellIntText(entrant.Bib);
    // "?" is the one-person form's "number pending", which the meet file
    // keeps as no number: shown as no number here too, so that the same
    // entrant reads the same before a save and after the meet is read again.
    cells[2] = CellText(entrant.IdNumber == "?" ? std::string_view() : std::string_view(entrant.IdNumber));
    if (RegisterFisColumns())
        cells[3] = CellText(entrant.FisNumber);
    // A birth year of 0 leaves the bare label. Otherwise label "A" with 1998 gives "A (1998)", and
    // under SkateboardRules with month 7 "A (1998-7)".
    std::string born = entrant.ClassLabel;
    if (entrant.BirthYear != 0)
        born = SkateboardRules
                   ? FormatC("%s (%i-%i)", entrant.ClassLabel.c_str(), entrant.BirthYear, entrant.BirthMonth)
                   : FormatC("%s (%i)", entrant.ClassLabel.c_str(), entrant.BirthYear);
    cells[4] = CellText(born);
    cells[5] = CellText(entrant.Location);

    for (int e = 0; e < kMaxEvents; ++e) {
        const size_t i = size_t(e);
        const MeetEvent& slot = MeetEvents[i];
        std::string cell = entrant.Registered[i] ? slot.UserCodeCopy : std::string(" ");
        // The stored number counts from 0 and is shown from 1: code "MO" with 0 reads "MO-1". A
        // number other than 0 shows even when the entrant is not entered, so 2 then reads " -3".
        // Duals slots get no suffix.
        if (slot.Kind != KindDuals && slot.HasHeats && (entrant.Registered[i] || entrant.HeatOrSeed[i] != 0))
            cell += FormatC("-%c", char('1' + entrant.HeatOrSeed[i]));
        cells[size_t(kFirstEventColumn + e)] = cell;
    }

    // String 47 appears only when something was charged and nothing is left: cost 50 and paid 50
    // show it, cost 0 and paid 0 go through CellIntText, and paid 60 of 50 leaves -10.
    const int left = entrant.Cost - entrant.Paid;
    cells[kMoneyColumn] = (entrant.Cost != 0 && left == 0) ? LoadResString(47) : CellIntText(left);
    return cells;
}

std::string EntrantColumnTitle(int column)
{
    if (column >= kFirstEventColumn && column < kFirstEventColumn + kMaxEvents)
        return MeetEvents[size_t(column - kFirstEventColumn)].UserCodeCopy;
    return TextOf(EntrantColumns, UiLanguage, column);
}

// With an EventCount of 3, columns 6 to 8 are shown and the later event columns hidden.
bool EntrantColumnShown(int column)
{
    if (column >= kFirstEventColumn && column < kFirstEventColumn + kMaxEvents)
        return column - kFirstEventColumn < EventCount;
    return column >= 0 && column < kEntrantColumns;
}

// The entrant at index is skipped so that it does not clash with its own name; -1 skips nobody, as
// for an entrant not yet in the table.
bool NameInUse(std::string_view name, int index)
{
    for (int i = 0; i < EntrantCount; ++i)
        if (i != index && At(i) && At(i)->Name == name)
            return true;
    return false;
}

// The longest texts start empty again, so this is where a column can become narrower. A negative
// EntrantCount gives an empty list.
void CEntrantListCells::Rebuild(const std::function<void(int row)>& step)
{
    const int count = EntrantCount < 0 ? 0 : EntrantCount;
    m_rows.resize(size_t(count));
    m_longest = {};
    for (int i = 0; i < count; ++i) {
        if (step)
            step(i);
        m_rows[size_t(i)] = EntrantRowTexts(*At(i));
        TakeLonger(m_rows[size_t(i)]);
    }
}

// The longest texts can only grow here: when the longest cell of a column is shortened, its old
// text stays the measure until the next Rebuild.
bool CEntrantListCells::RefreshRow(int row)
{
    if (row < 0 || row >= RowCount() || row >= EntrantCount)
        return false;
    m_rows[size_t(row)] = EntrantRowTexts(*At(row));
    return TakeLonger(m_rows[size_t(row)]);
}

const std::string& CEntrantListCells::Cell(int row, int column) const
{
    // A static string, so that the reference returned for a missing cell stays valid after the
    // call.
    static const std::string none;
    if (row < 0 || row >= RowCount() || column < 0 || column >= kEntrantColumns)
        return none;
    return m_rows[size_t(row)][size_t(column)];
}

const std::string& CEntrantListCells::LongestCell(int column) const
{
    static const std::string none;
    return column >= 0 && column < kEntrantColumns ? m_longest[size_t(column)] : none;
}

// Adds a fixed width per byte: "Max" is 10 + 6 + 6 = 22, while the longer "Lili" is 7 + 3 + 3 + 3
// = 16. The cast to unsigned char lets bytes 0xC0 to 0xDE, the range of accented capitals in
// Latin-1, count as capitals.
int ShownWidthEstimate(std::string_view text)
{
    int width = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // strchr also finds the terminating zero of its string, so a zero byte in the text has to
        // be ruled out separately.
        if (std::strchr("ijlI!.,:;'|", c) && c != 0)
            width += 3;
        else if (std::strchr("ftr -()[]/", c) && c != 0)
            width += 4;
        else if (c == 'M' || c == 'W' || c == 'm' || c == 'w')
            width += 10;
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c >= 0xC0 && c <= 0xDE))
            width += 7;
        else
            width += 6;
    }
    return width;
}

// Only a strictly wider text replaces the kept one; a tie returns false and asks for no new
// fitting.
bool CEntrantListCells::TakeLonger(const std::array<std::string, kEntrantColumns>& cells)
{
    bool longer = false;
    for (size_t c = 0; c < cells.size(); ++c)
        if (ShownWidthEstimate(cells[c]) > ShownWidthEstimate(m_longest[c])) {
            m_longest[c] = cells[c];
            longer = true;
        }
    return longer;
}

void SortEntrantsByName() { SortEntrants(SortByName, 0, 0, 0); }

int EntrantRowOf(const Entrant* entrant)
{
    if (!entrant)
        return -1;
    for (int i = 0; i < EntrantCount; ++i)
        if (At(i) == entrant)
            return i;
    return -1;
}

// The name search depends on the table being in name order, since it stops at the first name not
// before the text: among "Adam", "Bob" and "Cleo", "Bi" gives row 1. An empty text, or a bib while
// BibsPerSex is off, leaves *showFindNext as the caller set it.
int FindEntrantRow(std::string_view text, bool* showFindNext)
{
    if (text.empty())
        return -1;
    int match = -1;
    if (IsDigit(text[0])) {
        const int bib = LeadingNumber(text);
        for (int i = 0; i < EntrantCount && match < 0; ++i)
            if (At(i)->Bib == bib)
                match = i;
        if (showFindNext && BibsPerSex)
            *showFindNext = true;
    } else {
        for (int i = 0; i < EntrantCount && match < 0; ++i)
            if (CompareSortingText(At(i)->Name, text) >= 0)
                match = i;
        if (showFindNext)
            *showFindNext = false;
    }
    if (match < 0)
        match = EntrantCount > 0 ? EntrantCount - 1 : 0;
    return match;
}

// The second pass starts at the top and includes the focused row, so a bib held by one entrant
// finds that row again. With the bib in rows 2 and 7, row 2 leads to 7 and row 7 back to 2.
int FindNextEntrantRow(std::string_view text, int focusedRow)
{
    const int bib = LeadingNumber(text);
    for (int i = std::max(focusedRow + 1, 0); i < EntrantCount; ++i)
        if (At(i)->Bib == bib)
            return i;
    for (int i = 0; i < EntrantCount; ++i)
        if (At(i)->Bib == bib)
            return i;
    return -1;
}

std::string NewSpreadsheetName()
{
    std::string name;
    for (int n = 1; n <= 999; ++n) {
        name = FormatC("Name%03i", n);
        if (!NameInUse(name, -1))
            break;
    }
    return name;
}

bool EntrantHasScores(const Entrant& entrant)
{
    for (int e = 0; e < EventCount && e < kMaxEvents; ++e) {
        // Scores is one flat array with kRunsPerEvent slots per event; the limit keeps a longer
        // run count from reading into the next event's slots.
        const int runs = std::min(EventRunLimit(e), kRunsPerEvent);
        for (int r = 0; r < runs; ++r) {
            const RunScore* score = entrant.Scores[size_t(e * kRunsPerEvent + r)].get();
            if (score && std::any_of(score->JudgeValues.begin(), score->JudgeValues.end(),
                                     [](double v) { return v > 0; }))
                return true;
        }
    }
    return false;
}

bool EntrantHasDualOrder(const Entrant& entrant)
{
    for (int e = 0; e < EventCount && e < kMaxEvents; ++e) {
        if (MeetEvents[size_t(e)].Kind != KindDuals)
            continue;
        const RunScore* score = entrant.Scores[size_t(e * kRunsPerEvent)].get();
        if (score && score->Order > 0)
            return true;
    }
    return false;
}

// Of five entrants, removing index 1 moves the one at 4 there, empties slot 4 and lowers the count
// to 4. An index outside the table does nothing, which Undo relies on when its entrant is no
// longer found.
void RemoveEntrantAt(int index)
{
    if (index < 0 || index >= EntrantCount)
        return;
    const int last = EntrantCount - 1;
    EntrantTable[size_t(index)] = std::move(EntrantTable[size_t(last)]);
    EntrantTable[size_t(last)].reset();
    EntrantCount = last;
}

// ---------------------------------------------------------------------------

CRegisterModel::CRegisterModel() : m_undoCopy(std::make_unique<Entrant>()) {}

// The copy keeps its old contents; it is the operation letter 0 that makes CanUndo false.
void CRegisterModel::ClearUndo()
{
    m_undoOperation = 0;
    m_undoEntrant = nullptr;
}

bool CRegisterModel::CheckRoomForNew()
{
    if (CanAddEntrant())
        return true;
    AskText(kEntrantLimitText);
    return false;
}

// The entrant already carries its new values here, so the copy cannot be taken at this point. The
// record holds a pointer and not a row because the sort may move the entrant.
void CRegisterModel::NoteFormChange(Entrant& entrant)
{
    m_undoEntrant = &entrant;
    m_undoOperation = 'C';
    SortEntrantsByName();
    MarkMeetChanged();
}

// Undoing 'N' removes the entrant by its pointer; the copy serves to name it in the question.
void CRegisterModel::NoteNew(Entrant& entrant)
{
    m_undoCopy->CopyFrom(entrant);
    m_undoEntrant = &entrant;
    m_undoOperation = 'N';
    SortEntrantsByName();
    MarkMeetChanged();
}

Entrant* CRegisterModel::AddFromForm(const std::function<void(Entrant&)>& store)
{
    Entrant* entrant = AddEntrant();
    if (!entrant)
        return nullptr;
    // The values are stored before NoteNew, which copies the entrant and sorts by its name.
    store(*entrant);
    NoteNew(*entrant);
    return entrant;
}

// An undo record from an earlier operation stays as it was.
Entrant* CRegisterModel::AddSpreadsheetEntrant()
{
    const std::string name = NewSpreadsheetName();
    Entrant* entrant = AddEntrant();
    if (!entrant)
        return nullptr;
    entrant->Name = name;
    SortEntrantsByName();
    // An entrant left as "Name001" is still a new entrant of the meet.
    MarkMeetChanged();
    return entrant;
}

bool CRegisterModel::DeleteRow(int row)
{
    if (row < 0 || row >= EntrantCount) {
        AskId(5);
        return false;
    }
    Entrant& entrant = *At(row);
    // Each question has Cancel as its default, and nothing is touched until every one that applies
    // is answered with OK.
    if (AskIdWithText(205, entrant.Name, Buttons::OkCancel, PromptIcon::Question, Answer::Cancel) != Answer::Ok)
        return false;
    if (EntrantHasScores(entrant) && AskId(7, Buttons::OkCancel, PromptIcon::Question, Answer::Cancel) != Answer::Ok)
        return false;
    if (EntrantHasDualOrder(entrant) && AskId(206, Buttons::OkCancel, PromptIcon::Question, Answer::Cancel) != Answer::Ok)
        return false;

    // The copy must come before RemoveEntrantAt, which destroys the entrant and leaves both the
    // reference and m_undoEntrant without an object behind them.
    m_undoCopy->CopyFrom(entrant);
    m_undoEntrant = &entrant;
    m_undoOperation = 'D';
    RemoveEntrantAt(row);
    SortEntrantsByName();
    MarkMeetChanged();
    return true;
}

Entrant* CRegisterModel::Undo(bool* restored)
{
    if (restored)
        *restored = false;
    if (!m_undoOperation)
        return nullptr;
    const int id = m_undoOperation == 'C' ? 210 : m_undoOperation == 'D' ? 209 : m_undoOperation == 'N' ? 208 : 211;
    // Cancel keeps the record, so the same undo can be asked for again.
    if (AskIdWithText(id, m_undoCopy->Name, Buttons::OkCancel, PromptIcon::Question) != Answer::Ok)
        return nullptr;

    Entrant* result = nullptr;
    switch (m_undoOperation) {
    case 'C':
        if (const int row = EntrantRowOf(m_undoEntrant); row >= 0) {
            result = At(row);
            // Read before CopyFrom overwrites it, to tell whether the results need recalculating.
            const char sexBefore = result->Sex;
            result->CopyFrom(*m_undoCopy);
            // The change being undone recalculated for a new sex; results
            // must follow the sex that comes back.
            if (result->Sex != sexBefore)
                RecalcAllEvents();
        }
        break;
    case 'D':
        // The deleted entrant comes back as a new object filled from the copy, so its address may
        // differ from the one recorded.
        result = AddEntrant();
        if (!result)
            return nullptr;     // the table is full: the record stays for a later try
        result->CopyFrom(*m_undoCopy);
        break;
    case 'N':
        RemoveEntrantAt(EntrantRowOf(m_undoEntrant));
        break;
    default:
        break;
    }
    SortEntrantsByName();
    ClearUndo();
    // Without this a restored or removed entrant could be lost by a close
    // that does not ask to save.
    MarkMeetChanged();
    if (restored)
        *restored = true;
    return result;
}

void CRegisterModel::NoteCellChange()
{
    ClearUndo();
    MarkMeetChanged();
}

// Changing the working bibs also changes what the bib searches find, as they compare Entrant::Bib.
void CRegisterModel::ShowBibsOfEvent(int event)
{
    SetCurrentEvent(event, kSource, 2046);
    UseEventBibs(event);
}
