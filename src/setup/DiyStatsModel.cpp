/*
 * Keeps an event's free statistics in a fixed set of slots and edits them as a grid of texts.
 * SetDiyStat and RemoveDiyStat change one slot by name, while CDiyGridModel copies all slots into
 * cells with Fill and back with Apply. Each change to the slots ends in a sort that puts filled
 * ones first, and Fill numbers the lines in that order.
 */
#include "setup/DiyStatsModel.h"

#include "meet/SubNumbers.h"
#include "meet/SubText.h"

#include <algorithm>

const char* const DiyColumnNames[2][4] = {
    {"L/R", "Line", "Name", "Contents"},
    {"G/D", "Ligne", "Nom", "Contenu"},
};
const char* const DiySideLetters[2][2] = {
    {"L", "R"},
    {"G", "D"},
};

namespace {

// Shown puts this in place of an empty text and Typed turns it back, so an untouched empty cell
// stays empty. A "--" typed by hand is stored as empty too.
constexpr const char* kEmptyCell = "--";

bool IsEmpty(const DiyStat& s) { return s.Name.empty() && s.Value.empty(); }

// Filled before empty; then left before right; then by line number.
bool Before(const DiyStat& a, const DiyStat& b)
{
    if (IsEmpty(a) != IsEmpty(b))
        return !IsEmpty(a);
    if (a.Left != b.Left)
        return a.Left;
    return a.Number < b.Number;
}

std::string Shown(const std::string& text) { return text.empty() ? kEmptyCell : text; }
std::string Typed(const std::string& text) { return text == kEmptyCell ? std::string() : text; }

} // namespace

void SortDiyStatsOf(MeetEvent& event)
{
    // A stable sort gives the order of the exchange sort the statistics were
    // always ordered by: equal slots never swap.
    std::stable_sort(event.DiyStats.begin(), event.DiyStats.begin() + kDiyStatSlots, Before);
}

void SortDiyStats()
{
    if (CurrentMeetEvent)
        SortDiyStatsOf(*CurrentMeetEvent);
}

bool RemoveDiyStat(const std::string& name)
{
    if (!CurrentMeetEvent)
        return false;
    for (int i = 0; i < kDiyStatSlots; ++i) {
        DiyStat& s = CurrentMeetEvent->DiyStats[size_t(i)];
        if (s.Name == name) {
            // The slot is only emptied; the sort then moves it behind the filled ones and closes
            // the gap.
            s.Name.clear();
            s.Value.clear();
            SortDiyStats();
            return true;
        }
    }
    return false;
}

bool SetDiyStat(const std::string& name, const std::string& value, bool left)
{
    if (value == "~")
        return RemoveDiyStat(name);
    if (!CurrentMeetEvent)
        return false;
    for (int i = 0; i < kDiyStatSlots; ++i) {
        DiyStat& s = CurrentMeetEvent->DiyStats[size_t(i)];
        if (s.Name == name || s.Name.empty()) {
            // Number is not set here, so the number already in the slot decides its place on its
            // side.
            s.Name = name;
            s.Value = value;
            s.Left = left;
            SortDiyStats();
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------

void CDiyGridModel::Fill()
{
    const int lang = LanguageRow(UiLanguage);
    int left = 0;
    int right = 0;
    for (int row = 0; row < kDiyStatSlots; ++row) {
        const DiyStat& s = CurrentMeetEvent->DiyStats[size_t(row)];
        auto& cells = m_cells[size_t(row)];
        cells[0] = DiySideLetters[lang][s.Left ? 0 : 1];
        // Lines are numbered afresh on each side, whatever number is stored. Empty slots continue
        // the right count: two left, one right and two empty slots give 1, 2, 1, 2, 3.
        const int number = s.Left && !IsEmpty(s) ? ++left : ++right;
        cells[1] = std::to_string(number);
        cells[2] = Shown(s.Name);
        cells[3] = Shown(s.Value);
    }
    m_row = 0;
    m_column = 2;
}

const std::string& CDiyGridModel::Cell(int row, int column) const
{
    static const std::string none;
    if (row < 0 || row >= kDiyStatSlots || column < 0 || column >= kDiyColumns)
        return none;
    return m_cells[size_t(row)][size_t(column)];
}

void CDiyGridModel::SetCell(int row, int column, const std::string& text)
{
    if (row < 0 || row >= kDiyStatSlots || column < 0 || column >= kDiyColumns)
        return;
    m_cells[size_t(row)][size_t(column)] = text;
}

void CDiyGridModel::SetCurrent(int row, int column)
{
    if (row < 0 || row >= kDiyStatSlots || column < 0 || column >= kDiyColumns)
        return;
    m_row = row;
    m_column = column;
}

void CDiyGridModel::StepForward()
{
    // Two column pairs: the side with its line number, the name with its
    // contents; Tab moves within the pair, then down to the next row.
    if (m_column % 2 == 0) {
        ++m_column;
        return;
    }
    // From row 0, column 2, the steps go to column 3, then to column 2 of row 1. The last row
    // leads back to row 0.
    --m_column;
    m_row = (m_row + 1) % kDiyStatSlots;
}

void CDiyGridModel::StepBackward()
{
    if (m_column % 2 == 1) {
        --m_column;
        return;
    }
    ++m_column;
    // Adding kDiyStatSlots - 1 steps one row back without going negative, so row 0 leads to the
    // last row.
    m_row = (m_row + kDiyStatSlots - 1) % kDiyStatSlots;
}

void CDiyGridModel::Apply() const
{
    const std::string leftLetter = DiySideLetters[LanguageRow(UiLanguage)][0];
    for (int row = 0; row < kDiyStatSlots; ++row) {
        const auto& cells = m_cells[size_t(row)];
        DiyStat& s = CurrentMeetEvent->DiyStats[size_t(row)];
        // Any text but the left letter, in either case, means right. The letter is that of the
        // present UiLanguage, so the cells must have been filled in the same language.
        s.Left = UpperCase1252(cells[0]) == leftLetter;
        s.Number = LeadingDecimal(cells[1]);
        s.Name = Typed(cells[2]);
        s.Value = Typed(cells[3]);
    }
    // This reorders the slots but not the cells, so Fill must run again before rows and slots
    // match.
    SortDiyStats();
}
