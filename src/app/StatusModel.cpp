/*
 * Counts the open meet in one pass over the entrants, then formats the counts as rows of text. The
 * pass fills a table by event and sex and, apart from it, the number of persons per sex. Each
 * event then gives a men's row followed by a women's row, and two total rows close the grid. The
 * meet's global tables are only read.
 */
#include "app/StatusModel.h"

#include "meet/ListCells.h"
#include "meet/Quorvia.h"
#include "platform/Operator.h"

const char* const StatusColumnHeaders[2][kStatusColumns] = {
    {"", "Name", "Date", "#Runs", "Sex", "ID", "Reg", "Ran 1", "Ran 2"},
    {"", "Nom", "Date", "#Desc", "Sexe", "ID", "Insc", "Desc1", "Desc2"},
};
const int StatusColumnWidths[kStatusColumns] = {35, 110, 100, 60, 35, 75, 45, 60, 60};
const bool StatusColumnRight[kStatusColumns] = {false, false, false, true, false, false, true, true, true};

namespace {

// A result is any total but the no-score value -1: scores, 0 and the
// statuses dnf, dsq and noS all count.
bool HasResult(const Entrant& e, int event, int run)
{
    // A run never created is a null pointer and has no result. The total is tested against a band
    // around -1 rather than for equality, so 0 and -2 both count as results.
    const RunScore* s = e.Scores[size_t(event * kRunsPerEvent + run)].get();
    return s && !(s->Total > -1.5 && s->Total < -0.5);
}

} // namespace

StatusGrid BuildStatusGrid()
{
    struct Counts {
        int Registered = 0;
        int Ran1 = 0;
        int Ran2 = 0;
    };
    // [event][0 female and unknown, 1 male]
    std::array<std::array<Counts, 2>, kMaxEvents> counts{};
    std::array<int, 2> persons{};
    // The count is held within 0 and kMaxEvents, because it bounds the indexes into counts and
    // MeetEvents.
    const int events = EventCount < 0 ? 0 : (EventCount > kMaxEvents ? kMaxEvents : EventCount);

    for (int i = 0; i < EntrantCount; ++i) {
        const Entrant& e = *EntrantTable[size_t(i)];
        const int sex = e.Sex == 'M' ? 1 : 0;
        bool takesPart = false;
        for (int ev = 0; ev < events; ++ev) {
            Counts& c = counts[size_t(ev)][size_t(sex)];
            if (e.Registered[size_t(ev)]) {
                ++c.Registered;
                takesPart = true;
            }
            if (HasResult(e, ev, 0))
                ++c.Ran1;
            if (HasResult(e, ev, 1))
                ++c.Ran2;
        }
        // A man registered in three events adds 1 to each of their rows but only 1 to the total. A
        // result without a registration counts as a run, not as a person taking part.
        if (takesPart)
            ++persons[size_t(sex)];
    }

    StatusGrid grid;
    const int type = MeetType >= 0 && MeetType < kMeetTypes ? MeetType : 0;
    grid.MeetCode = MeetCodes[type];
    for (int ev = 0; ev < events; ++ev) {
        const MeetEvent& m = MeetEvents[size_t(ev)];
        const bool duals = m.Kind == KindDuals;
        for (int sex = 1; sex >= 0; --sex) {
            const Counts& c = counts[size_t(ev)][size_t(sex)];
            StatusRowCells row;
            // The cells common to both sexes appear once, in the men's row.
            if (sex == 1) {
                row[0] = CellText(m.UserCodeCopy);
                row[1] = CellText(m.Title);
                // An event never given a date shows the empty cell, not "0/ 0/ 0".
                const bool dated = m.DateMonth != 0 || m.DateDay != 0 || m.DateYear != 0;
                row[2] = dated ? FormatC("%2d/%2d/%2d", m.DateMonth, m.DateDay, m.DateYear) : CellText("");
                row[3] = CellIntText(m.HighestRun + 1);
                row[4] = "M";
                row[5] = CellText(m.EventIdM);
            } else {
                row[0] = " ";
                row[4] = "F";
                row[5] = CellText(m.EventIdF);
            }
            row[6] = CellIntText(c.Registered);
            row[7] = CellIntText(c.Ran1);
            // The second run of a duals event is counted above, but its cell stays empty.
            if (!duals)
                row[8] = CellIntText(c.Ran2);
            grid.Rows.push_back(row);
        }
    }
    // Cells not set here remain empty strings; persons[1] holds the men.
    StatusRowCells men;
    men[0] = " ";
    men[1] = "TOTAL";
    men[4] = "M";
    men[6] = CellIntText(persons[1]);
    grid.Rows.push_back(men);
    StatusRowCells women;
    women[0] = " ";
    women[4] = "F";
    women[6] = CellIntText(persons[0]);
    grid.Rows.push_back(women);
    return grid;
}
