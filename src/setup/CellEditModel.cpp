/*
 * Edits entrants cell by cell in the registration table. NavigateCells runs the walk:
 * EditSpreadsheetCell edits one cell or toggles an event, and NextCell turns the key that ended
 * the edit into the next position. Typed text reaches the entrant through TakeCellText, which
 * checks it first; a refused text reopens the same cell. A row number is also an index into
 * EntrantTable, so both must keep the same order.
 */
#include "setup/CellEditModel.h"

#include "meet/Quorvia.h"
#include "meet/SubNames.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "setup/EntrantChecks.h"
#include "setup/EntrantModel.h"
#include "setup/RegisterModel.h"

// True while the hint is still to be given; the first edit shows it and clears this.
bool CellHintShown = true;

namespace {

Entrant* EntrantAtRow(int row)
{
    return row >= 0 && row < EntrantCount ? EntrantTable[size_t(row)].get() : nullptr;
}

bool IsSexLetter(char c) { return c == 'F' || c == 'M' || c == '?'; }

// Takes sex and birth date from one text: "f 2008-5" becomes "F2008-5", then sex F, month 5 and
// year 2008. All checks come before the first assignment, so a refusal leaves the entrant as it
// was.
CellVerdict TakeSexAndBirth(Entrant& entrant, int row, std::string_view typed)
{
    std::string text;
    for (char c : UpperCase1252(typed))
        if (c != ' ')
            text += c;
    // Zero means no sex letter was typed, as in "2008", and the entrant's sex and group then stay
    // as they are.
    char sex = 0;
    if (!text.empty() && IsSexLetter(text[0])) {
        sex = text[0];
        text.erase(0, 1);
    }
    int month = 0;
    std::string_view yearText = text;
    if (const auto dash = text.find('-'); dash != std::string::npos) {
        month = LeadingNumber(std::string_view(text).substr(dash + 1));
        yearText = std::string_view(text).substr(0, dash);
    }
    int year = LeadingNumber(yearText);
    if (!CheckBirthYear(year))
        return CellVerdict::Refused;
    // With bibs per sex, the entrant's bib must be free among the sex it
    // moves to, as the one-person form checks it.
    if (sex && sex != entrant.Sex && BibsPerSex &&
        !CheckBibText(FormatC("%i", entrant.Bib), row, std::string(1, sex)))
        return CellVerdict::Refused;
    entrant.BirthYear = year;
    entrant.BirthMonth = month;
    if (sex) {
        // The sex is the first character of the group; only that one is replaced, so whatever
        // follows it is kept.
        if (entrant.Group.empty())
            entrant.Group = std::string(1, sex);
        else
            entrant.Group[0] = sex;
        entrant.Sex = sex;
    }
    // Runs after both birth date and sex are stored, so that the class is worked out from the new
    // values.
    entrant.AssignAgeClass();
    return CellVerdict::Changed;
}

} // namespace

// Gives the text an edit starts with. TakeCellText compares against it to recognise an untouched
// cell, so a change of format here also changes what counts as unchanged.
std::string CellStartText(const Entrant& entrant, int column)
{
    switch (column) {
    case 0: return entrant.Name;
    case 1: return FormatC("%i", entrant.Bib);
    case 2: return entrant.IdNumber;
    case 3: return entrant.FisNumber;
    case 4:
        // Year 0 means no birth date, so the cell shows the sex letter alone instead of something
        // like "F0".
        if (entrant.BirthYear == 0)
            return std::string(1, entrant.Sex);
        return SkateboardRules ? FormatC("%c%i-%i", entrant.Sex, entrant.BirthYear, entrant.BirthMonth)
                               : FormatC("%c%i", entrant.Sex, entrant.BirthYear);
    case 5: return entrant.Location;
    default: return {};
    }
}

CellVerdict TakeCellText(Entrant& entrant, int row, int column, std::string_view typed, bool& nameChanged)
{
    // No control byte enters the meet: a Ctrl-Z or CR pasted into a cell
    // would end or split the entrant's line of the meet file.
    const std::string cleaned = RemoveControlChars(typed);
    const std::string_view text = cleaned;
    // Comes before the checks, so leaving a cell as it was raises no message even if its present
    // value would be refused.
    if (text == CellStartText(entrant, column))
        return CellVerdict::Unchanged;
    switch (column) {
    case 0: {
        // The name is normalized first, so that the duplicate check and the comparison below see
        // the form that will be stored.
        const std::string name = NormalizeEntrantName(text, kCellNameMax);
        if (NameInUse(name, row)) {
            AskId(12);
            return CellVerdict::Refused;
        }
        if (name != entrant.Name) {
            entrant.Name = name;
            nameChanged = true;
        }
        return CellVerdict::Changed;
    }
    case 1:
        if (!CheckBibText(text, row, entrant.Group))
            return CellVerdict::Refused;
        SetEntrantBib(entrant, LeadingNumber(text));
        return CellVerdict::Changed;
    case 2:
        if (!CheckMemberNoText(text, row, entrant.Nation))
            return CellVerdict::Refused;
        entrant.IdNumber = std::string(text);
        return CellVerdict::Changed;
    case 3:
        entrant.FisNumber = std::string(text);
        return CellVerdict::Changed;
    case 4:
        return TakeSexAndBirth(entrant, row, text);
    case 5:
        entrant.Location = CapitaliseShortName(text);
        return CellVerdict::Changed;
    default:
        return CellVerdict::Unchanged;
    }
}

// Tab and Shift-Tab stay in the row and wrap between columns 0 and 5; Up and Down stay in the
// column and wrap between first and last row. False ends the walk, as for Accept and Cancel.
bool NextCell(int endCode, bool fisColumns, int rowCount, int& column, int& row)
{
    switch (endCode) {
    case CellEndTab:
        ++column;
        // Column 3 is hidden without the FIS columns, so Tab goes from 2 to 4 and Shift-Tab from 4
        // to 2.
        if (column == 3 && !fisColumns)
            column = 4;
        if (column > 5)
            column = 0;
        return true;
    case CellEndShiftTab:
        --column;
        if (column == 3 && !fisColumns)
            column = 2;
        if (column < 0)
            column = 5;
        return true;
    case CellEndUp:
        row = row <= 0 ? rowCount - 1 : row - 1;
        return rowCount > 0;
    case CellEndDown:
        row = row + 1 >= rowCount ? 0 : row + 1;
        return rowCount > 0;
    default:
        return false;
    }
}

// Returns the key that ended the edit. It leaves the loop only on Cancel or on a text that was not
// refused.
int EditEntrantCell(ICellEditorHost& host, CRegisterModel& model, int column, int row, bool& changed)
{
    changed = false;
    Entrant* entrant = EntrantAtRow(row);
    // Accept is the neutral answer for a cell that cannot be edited: NextCell does not move on
    // from it.
    if (!entrant || column < 0 || column > 5)
        return CellEndAccept;
    if (CellHintShown) {
        AskId(354, Buttons::Ok, PromptIcon::Information);
        CellHintShown = false;
    }
    std::string text = CellStartText(*entrant, column);
    for (;;) {
        const ICellEditorHost::Result edit = host.EditCell(row, column, text);
        if (edit.EndCode == CellEndCancel)
            return CellEndCancel;
        bool nameChanged = false;
        const CellVerdict verdict = TakeCellText(*entrant, row, column, edit.Text, nameChanged);
        if (nameChanged)
            model.NamesChanged = true;
        if (verdict == CellVerdict::Refused) {
            // The operator gets the refused text back to correct, not the stored value.
            text = edit.Text;
            continue;
        }
        changed = verdict == CellVerdict::Changed;
        return edit.EndCode;
    }
}

int EditSpreadsheetCell(ICellEditorHost& host, CRegisterModel& model, int column, int row)
{
    Entrant* entrant = EntrantAtRow(row);
    if (!entrant)
        return CellEndAccept;
    if (column >= 0 && column <= 5) {
        bool changed = false;
        host.ShowEntryMode(true);
        const int code = EditEntrantCell(host, model, column, row, changed);
        host.ShowEntryMode(false);
        if (changed) {
            host.RowChanged(row);
            model.NoteCellChange();
            // With bibs per event the current event holds its own bib, so it is brought into line
            // after a change in any of the six cells, not only the bib.
            if (BibsPerEvent)
                SetEntrantEventBib(*entrant, entrant->Bib, CurrentEvent);
        }
        return code;
    }
    // Event columns are toggled at once without an editor. With the first at kFirstEventColumn,
    // the column two further on is event 2; columns outside the events do nothing.
    const int event = column - kFirstEventColumn;
    if (event >= 0 && event < EventCount && event < kMaxEvents) {
        entrant->Registered[size_t(event)] = !entrant->Registered[size_t(event)];
        host.RowChanged(row);
        model.NoteCellChange();
    }
    return CellEndAccept;
}

// Returns the entrant the walk ended on, which need not be the one it began with, or null when the
// starting cell has none.
Entrant* NavigateCells(ICellEditorHost& host, CRegisterModel& model, int column, int row)
{
    Entrant* entrant = EntrantAtRow(row);
    if (column < 0 || !entrant)
        return nullptr;
    if (column == 3 && !RegisterFisColumns())
        return entrant;
    for (;;) {
        entrant = EntrantAtRow(row);
        if (!entrant)
            break;
        const int code = EditSpreadsheetCell(host, model, column, row);
        // The table keeps its order during the walk; should anything have
        // moved the entrant, the walk goes on from where it is now.
        if (const int now = EntrantRowOf(entrant); now >= 0)
            row = now;
        // EntrantCount is read again at each step, so Up and Down wrap at the table's present end.
        if (!NextCell(code, RegisterFisColumns(), EntrantCount, column, row))
            break;
    }
    return entrant;
}
