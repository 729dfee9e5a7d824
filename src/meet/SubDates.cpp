/*
 * Turns event dates, the clock and draw stamps into report text, and checks an event's date and
 * IDs for an export. DateOf lays out the dates in words: DateText feeds it a converted calendar
 * time, TodayText the operator's clock. CheckExportDateAndIds settles which event it works on,
 * then its date, then appends IDs and codexes, and leaves at the first fault. Results depend on
 * shared globals such as ReportLanguage, MeetEvents, CurrentRun and CurrentMeetEvent, which must
 * be set before the calls.
 */
#include "meet/SubDates.h"

#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/Operator.h"

#include <chrono>
#include <ctime>

const char* const DayNames[2][7] = {
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"},
};

// The last name is written as two literals because a hex escape takes in every hex digit that
// follows: joined, the c would become part of the \xE9 escape.
const char* const MonthNames[2][13] = {
    {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    {"", "Janv", "F\xE9vr", "Mars", "Avr", "Mai", "Juin", "Juil", "Ao\xFBt", "Sept", "Oct",
     "Nov", "D\xE9" "c"},
};

namespace {

// Any language other than 1 falls back to row 0, so the result is always a valid row of the
// tables.
int Row(int language) { return language == 1 ? 1 : 0; }

// The date of a broken-down local time in ReportLanguage; with cut, the
// names are cut to three characters.
std::string DateOf(const std::tm& t, bool cut)
{
    const int row = Row(ReportLanguage);
    const int month = t.tm_mon + 1;
    // A month or weekday out of range prints as an empty name instead of reading outside its
    // table.
    const char* monthName = month >= 1 && month <= 12 ? MonthNames[row][month] : "";
    const char* dayName = t.tm_wday >= 0 && t.tm_wday <= 6 ? DayNames[row][t.tm_wday] : "";
    const unsigned day = unsigned(t.tm_mday);
    const unsigned year = unsigned(t.tm_year + 1900);
    // French puts the day before the month. In the cut forms %3.3s limits a name to three bytes,
    // which are three letters because the text has one byte per letter.
    if (row == 1)
        return cut ? FormatC("%u %3.3s %u (%3.3s)", day, monthName, year, dayName)
                   : FormatC("%u %s %u (%s)", day, monthName, year, dayName);
    return cut ? FormatC("%3.3s %u, %u (%3.3s)", monthName, day, year, dayName)
               : FormatC("%s %u, %u (%s)", monthName, day, year, dayName);
}

// The bound is the table size, not EventCount, so an unused slot passes too.
bool ValidEvent(int event) { return event >= 0 && event < kMaxEvents; }

// An event without any date part ranks below every dated event in the
// search for the latest date: completing its year 0 to 2000 would otherwise
// put it ahead of every event of the 1990s.
long long DateKey(const MeetEvent& ev)
{
    if (ev.DateYear == 0 && ev.DateMonth == 0 && ev.DateDay == 0)
        return -1;
    // Year, month and day become one number that sorts by date: stored 25, 3, 7 gives 20250307,
    // which ranks above 19991231 for stored 99, 12, 31.
    return (long long)FullEventYear(ev.DateYear) * 10000 + ev.DateMonth * 100 + ev.DateDay;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// 0 for a national event ID of one letter and four digits, else the code of
// the first fault.
int CheckEventId(const std::string& id)
{
    // The length comes first because the tests below read characters 0 to 4 unchecked.
    if (id.size() != 5)
        return ExportCheckIdLength;
    if (!IsAsciiLetter(id[0]))
        return 1;
    // The result is the position counted from 1: "A12x4" fails at i = 3 and returns 4.
    for (int i = 1; i < 5; ++i)
        if (!IsDigit(id[size_t(i)]))
            return i + 1;
    return ExportCheckOk;
}

} // namespace

int FullEventYear(int storedYear)
{
    if (storedYear >= 90 && storedYear <= 99)
        return 1900 + storedYear;
    if (storedYear >= 0 && storedYear <= 89)
        return 2000 + storedYear;
    return storedYear;
}

std::string DateText(std::int64_t time)
{
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    localtime_r(&t, &local);
    return DateOf(local, false);
}

std::string TodayText()
{
    return DateOf(Clock().Now(), true);
}

bool IsEventToday(int event)
{
    if (!ValidEvent(event))
        return false;
    const MeetEvent& ev = MeetEvents[size_t(event)];
    const std::tm today = Clock().Now();
    // An undated event cannot match, since its day 0 never equals a day of the clock's date.
    return ev.DateDay == today.tm_mday && ev.DateMonth == today.tm_mon + 1 &&
           FullEventYear(ev.DateYear) == today.tm_year + 1900;
}

int CheckExportDateAndIds(std::string& out, int event, int sexes, bool latest, bool skipIdCheck)
{
    out.clear();
    if (latest) {
        // The first event holding the greatest date; event 0 when none is dated.
        event = 0;
        // The passed event is ignored here. Slot 0 sets the starting key, and only a strictly
        // greater key replaces it, so the earlier of two events on the same date wins.
        long long best = DateKey(MeetEvents[0]);
        for (int i = 1; i < EventCount && i < kMaxEvents; ++i) {
            const long long key = DateKey(MeetEvents[size_t(i)]);
            if (key > best) {
                best = key;
                event = i;
            }
        }
    }
    if (!ValidEvent(event))
        return ExportCheckBadDate;
    const MeetEvent& ev = MeetEvents[size_t(event)];

    const int year = FullEventYear(ev.DateYear);
    // The year is tested after it is completed: stored 30 becomes 2030 and passes, stored 31 is
    // refused. An undated event ends here as well, through its day 0.
    if (ev.DateDay < 1 || ev.DateDay > 31 || ev.DateMonth < 1 || ev.DateMonth > 12 ||
        year < 1990 || year > 2030)
        return ExportCheckBadDate;

    // Midnight of that day; the calendar carries a day past the month's end
    // into the next month (30 February is 1 or 2 March).
    std::tm midnight{};
    midnight.tm_year = year - 1900;
    midnight.tm_mon = ev.DateMonth - 1;
    midnight.tm_mday = ev.DateDay;
    // -1 lets mktime find out whether daylight saving applies on that day. Claiming it wrongly in
    // winter would move midnight back an hour, onto the previous day.
    midnight.tm_isdst = -1;
    out = DateText(std::int64_t(std::mktime(&midnight)));

    // These meets need no IDs, so the date alone is the finished text.
    if (RulesLetter == 'C' || MeetType == 13 || MeetType == 19)
        return ExportCheckOk;

    const bool female = sexes == 0 || sexes == 2;
    const bool male = sexes == 1 || sexes == 2;
    // Female comes before male, and a null pointer stands for a sex not asked for. A bad ID
    // returns before it is appended: with both sexes, a good female ID and the male ID "123", the
    // result is 12 and the text holds the date and the female ID.
    for (const std::string* id : {female ? &ev.EventIdF : nullptr, male ? &ev.EventIdM : nullptr}) {
        if (!id)
            continue;
        if (!skipIdCheck)
            if (int code = CheckEventId(*id))
                return code;
        out += " (" + *id + ")";
    }
    // The codex test runs even when skipIdCheck is set; that flag covers only the event IDs.
    if (RulesLetter == 'N') {
        for (const std::string* codex : {female ? &ev.CodexF : nullptr, male ? &ev.CodexM : nullptr}) {
            if (!codex)
                continue;
            if (codex->empty())
                return ExportCheckNoCodex;
            out += " (" + *codex + ")";
        }
    }
    return ExportCheckOk;
}

std::string EventShortName(int event)
{
    if (!ValidEvent(event))
        return {};
    const MeetEvent& ev = MeetEvents[size_t(event)];
    std::string name = ev.UserCode;
    // Only the first character of this copy changes, so a suffix stays and the stored code is
    // untouched. The empty test guards name[0].
    if (!name.empty() && ReportLanguage == 1 && ev.SubKind >= 0 && ev.SubKind <= SubNone)
        name[0] = SubKindLetters[ev.SubKind];
    return name;
}

std::string DualPairLabel(const Entrant& entrant, const RunScore& score)
{
    const bool male = entrant.Sex == 'M';
    const int slot = score.Order;
    std::string label = male ? " (M " : " (F ";
    // Slots 1 and 2 form pair 1, slots 3 and 4 pair 2, and so on.
    label += std::to_string((slot + 1) / 2);
    const int rounds = male ? CurrentMeetEvent->DualRoundsM : CurrentMeetEvent->DualRoundsF;
    if (CurrentRun < rounds) {
        bool blue;
        // Course 1 is blue and any other course from 0 up is red. A negative course takes its
        // colour from parity, so the sides swap each run: with 4 rounds, odd slots are blue in run
        // 0 and even slots in run 1.
        if (score.Course == 1)
            blue = true;
        else if (score.Course < 0)
            blue = (slot % 2 != 0) != ((rounds + CurrentRun) % 2 != 0);
        else
            blue = false;
        label += blue ? 'b' : 'r';
    }
    label += ')';
    return label;
}

std::string RandStampText(int meetNumber, int event, char letter)
{
    if (!ValidEvent(event) || MeetEvents[size_t(event)].Stamp.Number < 1)
        return FormatC("%d", meetNumber);
    const CRandStamp& stamp = MeetEvents[size_t(event)].Stamp;
    const std::time_t t = static_cast<std::time_t>(stamp.Time);
    std::tm local{};
    localtime_r(&t, &local);
    const bool pm = local.tm_hour >= 13;
    const int hour = pm ? local.tm_hour - 12 : local.tm_hour;
    // The hour is padded with a blank, the minutes with a zero, month and day not at all: draw 123
    // with letter F at 14:07 on 7 March 2025 reads "123F@ 2:07p(25-3-7)".
    return FormatC("%d%c@%2d:%02d%c(%02d-%d-%d)", stamp.Number, letter, hour, local.tm_min,
                   pm ? 'p' : 'a', (local.tm_year + 1900) % 100, local.tm_mon + 1, local.tm_mday);
}

int ClockRandomNumber()
{
    using namespace std::chrono;
    // One clock reading serves both parts, so milliseconds and seconds belong to the same instant:
    // 250 ms in a second ending in 7 gives 257.
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    const long long ms = duration_cast<milliseconds>(sinceEpoch).count();
    const long long seconds = duration_cast<std::chrono::seconds>(sinceEpoch).count();
    return int(ms % 1000) + int(seconds % 10);
}

std::string DirectoryOfPath(std::string_view path)
{
    // Both separators count, whichever comes last: "a/b\c" gives "a/b". A path whose only
    // separator is its first character also gives an empty text.
    const size_t cut = path.find_last_of("\\/");
    if (cut == std::string_view::npos)
        return {};
    return std::string(path.substr(0, cut));
}
