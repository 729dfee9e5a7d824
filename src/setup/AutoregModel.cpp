/*
 * Sets the member list beside the meet's entrants and carries flagged differences into the meet.
 * Open reads the files and builds the rows; clicks or MarkAutoRegFixes flag them; Ok then applies
 * the flags or, in pick mode, hands back one person. Each build stores the matched entrant in the
 * person, where flagging and applying find it again. The rows point into PersonList, so they have
 * to be rebuilt whenever that list is read again.
 */
#include "setup/AutoregModel.h"

#include "meet/Quorvia.h"
#include "meet/SubNames.h"
#include "meet/SubNumbers.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "platform/Progress.h"
#include "resources/Strings.h"
#include "setup/AddEntrant.h"
#include "setup/MemberList.h"

#include <algorithm>
#include <climits>

int AutoRegFilter = 0;
bool AutoRegPending = false;
int AutoRegPickedRow = -1;

// Columns 7 to 11 repeat columns 2 to 6 for the matched entrant. MarkAutoRegFixes relies on this
// distance of 5.
const char* const AutoRegColumns[2][kAutoRegColumns] = {
    {"Add", "U/C", "Name", "ID #", "FIS #", "Sx", "Yr", "Name", "ID #", "FIS #", "Sx", "Yr"},
    {"Ajoutez", "U/C", "Nom", "ID #", "FIS #", "Sx", "An", "Nom", "ID #", "FIS #", "Sx", "An"},
};
const int AutoRegColumnWidths[kAutoRegColumns] = {65, 35, 140, 65, 65, 30, 80, 140, 65, 65, 30, 80};

// Indexed directly by a row's Flag, so the first four captions must keep the order of AutoRegFlag.
const char* const AutoRegButtons[2][5] = {
    {" ", "Get", "Add", "Mod", "Apply"},
    {" ", "Obtn", "Ajoutr", "Mod", "Apply"},
};

const char* const AutoRegFilterNames[2][3] = {
    {"US & Canada", "US only", "Canada only"},
    {"\xC9.-U. et Canada", "\xC9.-U. seulement", "Canada seulement"},
};

namespace {


// The month is padded to two digits, so May 2008 reads "2008-05"; month 0 means unknown and leaves
// the year alone.
std::string EntrantYearText(const Entrant& e)
{
    return e.BirthMonth != 0 ? FormatC("%d-%02d", e.BirthYear, e.BirthMonth)
                             : FormatC("%d", e.BirthYear);
}

bool Shown(const CDrovnaPerson& person, int filter)
{
    if (filter == 2)
        return !person.UsList;
    if (filter == 1)
        return person.UsList;
    return true;
}

// A new location goes to the front of the list, and one already there keeps its place.
void AddKnownLocation(const std::string& location)
{
    if (std::find(KnownLocations.begin(), KnownLocations.end(), location) == KnownLocations.end())
        KnownLocations.insert(KnownLocations.begin(), location);
}

// Copies the national values over the entrant's. An empty name, number, sex or birth date in the
// member list leaves the entrant's own value standing.
void ApplyPerson(const CDrovnaPerson& p, Entrant& e)
{
    if (!p.Name.empty())
        e.Name = p.Name;
    if (!p.MemberNo.empty())
        e.IdNumber = p.MemberNo;
    if (!p.FisNo.empty())
        e.FisNumber = p.FisNo;
    if (!p.Sex.empty()) {
        e.Group = p.Sex;
        e.Sex = p.Sex[0];
    }
    // Set before the location, because location source 2 derives its text from this nation.
    e.Nation = p.UsList ? "USA" : "CAN";
    // Only a missing location, empty or "?", is filled in; one that was typed stays.
    if (e.Location.empty() || e.Location == "?") {
        std::string location;
        switch (LocationSource) {
        case 0: location = CapitaliseShortName(p.Club); break;
        case 1: location = DivisionName(p.Division); break;
        case 2: location = DivisionName(e.Nation); break;
        default: break;
        }
        if (!location.empty()) {
            e.Location = location;
            AddKnownLocation(location);
        }
    }
    if (!p.Born.empty()) {
        e.BirthYear = LeadingInt(p.Born);
        const size_t dash = p.Born.find('-');
        if (dash != std::string::npos)
            e.BirthMonth = LeadingInt(std::string_view(p.Born).substr(dash + 1));
        e.AssignAgeClass();
    }
}

// The member list's birth date ("2008", "2008-5" or "2008-05") against the
// entrant's year and month.
bool SameBirthDate(const Entrant& e, const std::string& born)
{
    if (born.empty())
        return false;
    const size_t dash = born.find('-');
    const int month = dash == std::string::npos ? 0 : LeadingInt(std::string_view(born).substr(dash + 1));
    // A date without a month counts as month 0, so "2008" matches only an entrant whose month is 0
    // too.
    return e.BirthYear == LeadingInt(born) && e.BirthMonth == month;
}

} // namespace

std::string BracketIfDifferent(const std::string& entrantValue, const std::string& nationalValue)
{
    if (entrantValue == nationalValue)
        return entrantValue;
    return "(" + entrantValue + ")";
}

void CAutoregModel::Open()
{
    Filter = AutoRegFilter;
    ReadMemberFiles();
    BuildAutoRegList();
}

// Starts afresh: flags, the picked row and the pending state are all dropped, so fixes worth
// keeping must be applied before this runs.
void CAutoregModel::BuildAutoRegList()
{
    m_rows.clear();
    m_rowToSelect = -1;
    const int persons = int(PersonList.size());
    const std::string progressText = LoadResString(182);
    int k = 0;
    for (const auto& owned : PersonList) {
        ShowStepProgress(k++, persons, progressText);
        CDrovnaPerson& p = *owned;
        if (!Shown(p, Filter))
            continue;
        AutoRegRow row;
        row.Person = &p;
        // The second character is "?" for a person who is not on the current list, as in "U?".
        row.Cells[1] = std::string(1, p.UsList ? 'U' : 'C') + (p.CurrentList ? ' ' : '?');
        row.Cells[2] = p.Name;
        row.Cells[3] = p.MemberNo;
        row.Cells[4] = p.FisNo;
        row.Cells[5] = p.Sex;
        row.Cells[6] = p.Born;
        // Kept in the person as well as shown in the row: ToggleAutoRegFix and ApplyAutoRegFixes
        // use this pointer and do not search again.
        p.MatchedEntrant = FindEntrantByMemberNo(p.Name, p.MemberNo);
        if (const Entrant* e = p.MatchedEntrant) {
            row.Cells[7] = BracketIfDifferent(e->Name, p.Name);
            row.Cells[8] = BracketIfDifferent(e->IdNumber, p.MemberNo);
            row.Cells[9] = BracketIfDifferent(e->FisNumber, p.FisNo);
            row.Cells[10] = BracketIfDifferent(std::string(1, e->Sex), p.Sex);
            // Dates, not their texts: "2008-05" and "2008-5" are one date,
            // shown as the list writes it so that no fix is found in it.
            row.Cells[11] = SameBirthDate(*e, p.Born) ? p.Born : BracketIfDifferent(EntrantYearText(*e), p.Born);
        }
        // Moves on with each smaller name and ends one row past the last of them. With rows A, C,
        // E and the name D, A gives 1 and C gives 2, so E is selected.
        if (PickMode && !PickName.empty() && p.Name.compare(PickName) < 0)
            m_rowToSelect = int(m_rows.size()) + 1;
        m_rows.push_back(std::move(row));
    }
    // One past the last smaller name can be past the end: nothing to select.
    if (m_rowToSelect >= int(m_rows.size()))
        m_rowToSelect = -1;
    AutoRegPickedRow = -1;
    PickedPerson = nullptr;
    AutoRegPending = false;
    m_okIsApply = false;
}

std::string CAutoregModel::Cell(int row, int column) const
{
    const AutoRegRow& r = Row(row);
    if (column == 0)
        return AutoRegButtons[LanguageRow(UiLanguage)][r.Flag];
    return r.Cells.at(size_t(column));
}

std::string CAutoregModel::OkCaption() const
{
    return m_okIsApply ? AutoRegButtons[LanguageRow(UiLanguage)][4] : "&OK";
}

bool CAutoregModel::FisColumnsShown() { return RulesLetter == 'N'; }

void CAutoregModel::ClickRow(int row)
{
    if (row < 0 || row >= RowCount()) {
        AskId(183);
        return;
    }
    ToggleAutoRegFix(row);
}

// Outside pick mode rows are flagged independently; in pick mode a newly flagged row clears the
// one picked before it, so at most one stays flagged.
void CAutoregModel::ToggleAutoRegFix(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    AutoRegRow& r = m_rows[size_t(row)];
    AutoRegPending = true;
    if (r.Flag != AutoRegNotFlagged) {
        r.Flag = AutoRegNotFlagged;
    } else if (!PickMode) {
        // Cell 7 holds the matched entrant's name; when it is empty the row stands for a person to
        // be added.
        r.Flag = r.Cells[7].empty() ? AutoRegAdd : AutoRegMod;
    } else {
        r.Flag = AutoRegGet;
        if (AutoRegPickedRow >= 0 && AutoRegPickedRow < RowCount() && AutoRegPickedRow != row)
            m_rows[size_t(AutoRegPickedRow)].Flag = AutoRegNotFlagged;
        // Warns that the person already belongs to an entrant other than the one being edited; the
        // row stays flagged all the same.
        if (r.Person->MatchedEntrant && r.Person->MatchedEntrant != EditedEntrant)
            AskId(184, Buttons::Ok, PromptIcon::Information);
    }
    // Recorded even when the click cleared the flag, which is why TakePickedPerson looks at the
    // flag as well as the row.
    AutoRegPickedRow = row;
    m_okIsApply = true;
}

int CAutoregModel::MarkAutoRegFixes()
{
    int count = 0;
    for (AutoRegRow& r : m_rows) {
        if (r.Cells[7].empty())
            continue;
        for (int c = 7; c <= 11; ++c) {
            const std::string& mine = r.Cells[size_t(c)];
            // Compares 7 with 2, 8 with 3 and so on up to 11 with 6. A differing value carries
            // parentheses and so never equals its neighbour; an empty cell means both sides are
            // empty.
            if (!mine.empty() && mine != r.Cells[size_t(c - 5)]) {
                r.Flag = AutoRegMod;
                ++count;
                m_okIsApply = true;
                // One difference is enough, so a row counts once however many of its values
                // differ.
                break;
            }
        }
    }
    if (count > 0)
        AutoRegPending = true;
    AskIdf(185, Buttons::Ok, count);
    return count;
}

int CAutoregModel::FindNextFlagged(int focusedRow) const
{
    const int n = RowCount();
    // The search starts behind the focus and wraps, reaching the focused row last: with 5 rows and
    // focus on 3 the order is 4, 0, 1, 2, 3.
    const int start = focusedRow >= 0 && focusedRow < n ? focusedRow + 1 : 0;
    for (int i = 0; i < n; ++i) {
        const int row = (start + i) % n;
        if (m_rows[size_t(row)].Flag != AutoRegNotFlagged)
            return row;
    }
    AskId(186);
    return -1;
}

// Stops at the first name not below the text, which gives the right row only while the list is
// sorted by name.
int CAutoregModel::FindName(std::string_view text) const
{
    if (text.empty() || m_rows.empty())
        return -1;
    const std::string wanted = UpperCase1252(text);
    for (int row = 0; row < RowCount(); ++row)
        if (CompareFoldedText(UpperCase1252(m_rows[size_t(row)].Person->Name), wanted) >= 0)
            return row;
    return RowCount() - 1;
}

void CAutoregModel::ChangeFilter(int filter)
{
    Filter = filter;
    // Asked before the rebuild, because that discards the flags. The rows still belong to the old
    // filter here, so the fixes applied are the ones the operator saw.
    if (!PickMode && AutoRegPending && AskId(257, Buttons::YesNo) == Answer::Yes)
        ApplyAutoRegFixes();
    BuildAutoRegList();
}

void CAutoregModel::Ok()
{
    if (PickMode)
        TakePickedPerson();
    else
        ApplyAutoRegFixes();
    // The filter is remembered only here, so a filter changed and then cancelled is not offered
    // next time.
    AutoRegFilter = Filter;
}

void CAutoregModel::TakePickedPerson()
{
    // The index alone is not enough, since a second click leaves it set but takes the flag away;
    // PickedPerson then stays null.
    if (AutoRegPickedRow >= 0 && AutoRegPickedRow < RowCount() &&
        m_rows[size_t(AutoRegPickedRow)].Flag != AutoRegNotFlagged)
        PickedPerson = m_rows[size_t(AutoRegPickedRow)].Person;
}

// Leaves the flags in place; a second call without a rebuild would add again every person who had
// no match.
int CAutoregModel::ApplyAutoRegFixes()
{
    int changed = 0;
    bool tableFull = false;
    for (AutoRegRow& r : m_rows) {
        if (r.Flag == AutoRegNotFlagged)
            continue;
        // Stays valid while entrants are added: the table holds each record through a pointer, so
        // appending does not move the records.
        Entrant* e = r.Person->MatchedEntrant;
        if (!e) {
            // A full table refuses the first new entrant with its message;
            // the other new ones are passed over without repeating it, and
            // matched entrants are still corrected.
            if (tableFull)
                continue;
            e = AddEntrant();
            if (!e) {
                tableFull = true;
                continue;
            }
        }
        ApplyPerson(*r.Person, *e);
        ++changed;
        m_changedMeet = true;
    }
    return changed;
}
