/*
 * Moves the date, IDs, codexes and advanced figures of the current event into plain members for
 * editing and back again. Nothing reaches the event before Apply, which looks up CurrentMeetEvent
 * anew, so that must still be the event the values were read from. IsPickerDate guards the date in
 * both directions.
 */
#include "setup/EventDateModel.h"

#include "meet/Quorvia.h"
#include "meet/SubDates.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "setup/EventSheetModel.h"

bool IsPickerDate(int year, int month, int day)
{
    static const int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1970 || year > 9999 || month < 1 || month > 12 || day < 1)
        return false;
    if (day > kDays[month - 1])
        return false;
    // The table allows 29 days in February, so only that day needs the leap test: 29 February
    // passes in 2000 and fails in 2100.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return !(month == 2 && day == 29 && !leap);
}

CEventDateModel::CEventDateModel()
{
    const MeetEvent& ev = *CurrentMeetEvent;
    const int year = FullEventYear(ev.DateYear);
    if ((ev.DateMonth != 0 || ev.DateDay != 0 || ev.DateYear != 0) && IsPickerDate(year, ev.DateMonth, ev.DateDay)) {
        Year = year;
        Month = ev.DateMonth;
        Day = ev.DateDay;
    } else {
        const std::tm now = Clock().Now();
        // std::tm counts years from 1900 and months from 0.
        Year = now.tm_year + 1900;
        Month = now.tm_mon + 1;
        Day = now.tm_mday;
    }
    IdF = ev.EventIdF;
    IdM = ev.EventIdM;
    CodexF = ev.CodexF;
    CodexM = ev.CodexM;
}

EventDateLayout CEventDateModel::Layout()
{
    EventDateLayout layout;
    layout.Codexes = RulesLetter == 'N';
    if (RulesLetter == 'C' || MeetType == 13) {
        // Meet type 13 loses only the IDs, so under rules 'N' the labels still stand above the
        // codex row. Rules 'C' with another type hide all three rows.
        layout.Ids = false;
        if (MeetType != 13) {
            layout.ColumnLabels = false;
            layout.Codexes = false;
        }
    }
    if (MeetType == 19)
        layout.Ids = false;
    return layout;
}

bool CEventDateModel::Apply() const
{
    MeetEvent& ev = *CurrentMeetEvent;
    const bool valid = IsPickerDate(Year, Month, Day);
    // A date such as 31 April is stored as three zeros, which the constructor takes as undated.
    ev.DateYear = valid ? Year : 0;
    ev.DateMonth = valid ? Month : 0;
    ev.DateDay = valid ? Day : 0;
    ev.EventIdF = UpperCase1252(IdF);
    ev.EventIdM = UpperCase1252(IdM);
    ev.CodexF = CodexF;
    ev.CodexM = CodexM;
    return true;
}

// ---------------------------------------------------------------------------

void CEventAdvModel::Load()
{
    const MeetEvent& ev = *CurrentMeetEvent;
    WatchF = std::to_string(ev.WatchF);
    WatchM = std::to_string(ev.WatchM);
    RankF = std::to_string(ev.FspF);
    RankM = std::to_string(ev.FspM);
}

bool CEventAdvModel::Apply() const
{
    // All four texts are read into locals first, so one bad field leaves the whole event
    // unchanged.
    int watchF = 0, watchM = 0, rankF = 0, rankM = 0;
    if (!ReadIntField(WatchF, watchF) || !ReadIntField(WatchM, watchM) || !ReadIntField(RankF, rankF)
        || !ReadIntField(RankM, rankM))
        return false;
    MeetEvent& ev = *CurrentMeetEvent;
    ev.WatchF = watchF;
    ev.WatchM = watchM;
    ev.FspF = rankF;
    ev.FspM = rankM;
    return true;
}
