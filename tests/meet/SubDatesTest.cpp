// Dates, labels, the event list and the bib helpers.

#include "meet/SubDates.h"
#include "support/MeetFixture.h"

#include <ctime>
#include <string>

namespace {

// Adds the helpers that put dates and meet types into the shared records. They are static because
// they work on the program's globals or on plain numbers.
class SubDatesTest : public MeetFixture {
protected:
    // Builds a stored time from local calendar fields. mktime takes years from 1900 and months
    // from 0, hence the two subtractions. The default hour is noon, well away from both ends of
    // the day.
    static std::int64_t LocalTime(int year, int month, int day, int hour = 12, int minute = 0)
    {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        // -1 lets the library decide whether summer time applies on that day; a fixed 0 would
        // shift summer times by an hour and make the stamp tests fail.
        t.tm_isdst = -1;
        return std::int64_t(std::mktime(&t));
    }

    // The order is month, day, year, as in the case tables. The year is stored as given, so 25
    // stays 25 and the code under test has to expand it.
    static MeetEvent& Dated(int event, int month, int day, int year)
    {
        MeetEvent& ev = MeetEvents[size_t(event)];
        ev.DateMonth = month;
        ev.DateDay = day;
        ev.DateYear = year;
        return ev;
    }

    // Keeps the rules letter in step with the type; the export check gives different results by
    // type, and a stale letter would mix two sets of rules.
    static void SetMeetType(int type)
    {
        MeetType = type;
        RulesLetter = RulesLetters[type];
    }
};

// --- dates -------------------------------------------------------------------

TEST_F(SubDatesTest, TodayTextCutsNamesToThreeCharacters)
{
    struct Case { int year, month, day, language; const char* text; const char* why; };
    // The December text is split after the escape because "c" is itself a hex digit: unsplit, the
    // compiler would read one longer escape. "v" in the February text ends the escape by itself.
    const Case kCases[] = {
        {2025, 1, 5, 0, "Jan 5, 2025 (Sun)", "English: month, day, year, weekday"},
        {2025, 1, 5, 1, "5 Jan 2025 (Dim)", "French Janv cut to Jan"},
        {2025, 7, 14, 1, "14 Jui 2025 (Lun)", "French July reads Jui"},
        {2025, 6, 2, 1, "2 Jui 2025 (Lun)", "French June reads Jui too"},
        {2024, 2, 29, 1, "29 F\xE9v 2024 (Jeu)", "accented month, one byte per character"},
        {2024, 12, 31, 1, "31 D\xE9" "c 2024 (Mar)", "December"},
        {2027, 9, 1, 0, "Sep 1, 2027 (Wed)", "the program year"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // The clock is declared before the object that puts it in use, so it is destroyed after it
        // and TodayText never reads a clock that is gone.
        CFixedClock clock(c.year, c.month, c.day);
        CScopedClock use(clock);
        ReportLanguage = c.language;
        EXPECT_EQ(TodayText(), c.text);
    }
}

TEST_F(SubDatesTest, DateTextUsesTheFullNames)
{
    // The date comes from the stored time handed in, so no fixed clock is needed. July is "Juil"
    // and January "Janv" here, where TodayText cuts both to three letters.
    struct Case { int year, month, day, language; const char* text; };
    const Case kCases[] = {
        {2025, 1, 5, 0, "Jan 5, 2025 (Sun)"},
        {2025, 1, 5, 1, "5 Janv 2025 (Dim)"},
        {2024, 8, 15, 1, "15 Ao\xFBt 2024 (Jeu)"},
        {2024, 7, 4, 1, "4 Juil 2024 (Jeu)"},
        {1999, 12, 31, 0, "Dec 31, 1999 (Fri)"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        ReportLanguage = c.language;
        EXPECT_EQ(DateText(LocalTime(c.year, c.month, c.day)), c.text);
    }
}

TEST_F(SubDatesTest, TwoDigitYearsFollowOneRule)
{
    // The cases sit on both sides of the two borders: 89 becomes 2089 but 90 becomes 1990, and 99
    // is still expanded while 100 is left alone.
    const int kCases[][2] = {{0, 2000}, {9, 2009}, {24, 2024}, {89, 2089}, {90, 1990},
                             {99, 1999}, {100, 100}, {2025, 2025}};
    for (const auto& c : kCases)
        EXPECT_EQ(FullEventYear(c[0]), c[1]) << "stored " << c[0];
}

TEST_F(SubDatesTest, IsEventTodayReadsTwoDigitYearsAsThisCentury)
{
    // A stored 25 used to read as 1925, so an event of today was never today
    // and the live-scoring feed stayed silent.
    CFixedClock clock(2025, 3, 7);
    CScopedClock use(clock);
    const int e = AddTestEvent(KindMoguls);
    struct Case { int month, day, year; bool today; };
    // 95 is read as 1995 and so is not today. The date of zeros is that of an event without a
    // date, which never counts as today.
    const Case kCases[] = {
        {3, 7, 25, true}, {3, 7, 2025, true}, {3, 8, 25, false}, {4, 7, 25, false},
        {3, 7, 95, false}, {0, 0, 0, false},
    };
    for (const Case& c : kCases) {
        Dated(e, c.month, c.day, c.year);
        EXPECT_EQ(IsEventToday(e), c.today) << c.month << "/" << c.day << "/" << c.year;
    }
    // The clock in use is moved instead of being replaced, which is enough since it is read at
    // each call.
    clock.Set(1999, 12, 31);
    Dated(e, 12, 31, 99);
    EXPECT_TRUE(IsEventToday(e));
    // An index outside the table is answered with false, so callers need not test it first.
    EXPECT_FALSE(IsEventToday(-1));
    EXPECT_FALSE(IsEventToday(kMaxEvents));
}

// --- the export check --------------------------------------------------------

TEST_F(SubDatesTest, ExportCheckOfIdsAndCodexes)
{
    // sexes is 0 for women only, 1 for men only and 2 for both. A code of 0 means that the check
    // passed. For a character of the wrong sort the code is its place counted from 1: 1 for
    // "1A234", 4 for "A12B4".
    struct Case {
        int meetType;
        int sexes;
        bool skip;
        const char *idF, *idM, *codexF, *codexM;
        int code;
        const char* text;
        const char* why;
    };
    const char* const kDate = "Jan 10, 2025 (Fri)";
    // The text is built as the checks pass: the date, then the IDs, then the codexes. The first
    // failure stops it there, so "A1234" with "B56X8" leaves the date and the women's ID and
    // returns 4.
    const Case kCases[] = {
        {0, 0, false, "A1234", "", "", "", 0, " (A1234)", "a good female ID"},
        {0, 0, false, "A123", "", "", "", 12, "", "four characters"},
        {0, 0, false, "A12345", "", "", "", 12, "", "six characters"},
        {0, 0, false, "1A234", "", "", "", 1, "", "first not a letter"},
        {0, 0, false, "A12B4", "", "", "", 4, "", "fourth not a digit"},
        {0, 1, false, "bad", "B5678", "", "", 0, " (B5678)", "male only"},
        {0, 2, false, "A1234", "B5678", "", "", 0, " (A1234) (B5678)", "both, female first"},
        {0, 2, false, "A1234", "B56X8", "", "", 4, " (A1234)", "what was built stays"},
        {0, 2, true, "xx", "", "", "", 0, " (xx) ()", "skip: appended as they are"},
        {6, 2, false, "bad", "bad", "", "", 0, "", "Canadian rules: date only"},
        {13, 2, false, "bad", "bad", "", "", 0, "", "meet type 13: date only"},
        {19, 2, false, "bad", "bad", "", "", 0, "", "meet type 19: date only"},
        {11, 0, false, "A1234", "", "1234", "", 0, " (A1234) (1234)", "N: codex after the ID"},
        {11, 2, false, "A1234", "B5678", "1234", "5678", 0, " (A1234) (B5678) (1234) (5678)",
         "N: both IDs, then both codexes"},
        {11, 2, false, "A1234", "B5678", "1234", "", 11, " (A1234) (B5678) (1234)",
         "N: empty male codex"},
        {11, 0, true, "x", "", "", "", 11, " (x)", "the skip flag waives only the ID test"},
    };
    const int e = AddTestEvent(KindMoguls);
    Dated(e, 1, 10, 25);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        SetMeetType(c.meetType);
        // All four texts are written for each case, as the event is reused and an ID left from the
        // case before would change the result.
        MeetEvent& ev = MeetEvents[size_t(e)];
        ev.EventIdF = c.idF;
        ev.EventIdM = c.idM;
        ev.CodexF = c.codexF;
        ev.CodexM = c.codexM;
        // The old content must be gone afterwards: the text is replaced, not extended.
        std::string out = "old text";
        EXPECT_EQ(CheckExportDateAndIds(out, e, c.sexes, false, c.skip), c.code);
        EXPECT_EQ(out, std::string(kDate) + c.text);
    }
}

TEST_F(SubDatesTest, ExportCheckOfTheDate)
{
    struct Case { int month, day, year, code; const char* text; const char* why; };
    // The year is expanded first and then has to lie in 1990 to 2030, so 90 passes and 89, read as
    // 2089, does not. February 2024 has 29 days, so day 30 carries over to March 1. On code 20 the
    // text is left empty, not at its old value.
    const Case kCases[] = {
        {2, 30, 24, 0, "Mar 1, 2024 (Fri)", "only 1..31 is checked; the calendar carries over"},
        {1, 1, 90, 0, "Jan 1, 1990 (Mon)", "90 is 1990"},
        {12, 31, 30, 0, "Dec 31, 2030 (Tue)", "the last year taken"},
        {1, 1, 31, 20, "", "2031 is past the range"},
        {1, 1, 89, 20, "", "89 is 2089"},
        {13, 1, 25, 20, "", "month 13"},
        {0, 1, 25, 20, "", "no month"},
        {1, 0, 25, 20, "", "no day"},
        {1, 32, 25, 20, "", "day 32"},
        {5, 5, 1989, 20, "", "a year before 1990"},
    };
    SetMeetType(6);     // no IDs
    const int e = AddTestEvent(KindMoguls);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        Dated(e, c.month, c.day, c.year);
        std::string out = "old text";
        EXPECT_EQ(CheckExportDateAndIds(out, e, 2, false, false), c.code);
        EXPECT_EQ(out, c.text);
    }
    // Month and weekday names follow the report language, and the day moves in front of the month.
    ReportLanguage = 1;
    Dated(e, 2, 5, 25);
    std::string out;
    EXPECT_EQ(CheckExportDateAndIds(out, e, 2, false, false), 0);
    EXPECT_EQ(out, "5 F\xE9vr 2025 (Mer)");
}

TEST_F(SubDatesTest, ExportCheckFindsTheLatestDate)
{
    SetMeetType(6);
    struct Case { int dates[3][3]; const char* text; const char* why; };
    // Years are compared after expansion, or 99 would beat 5. An undated event needs its own rule:
    // its year 0 expands to 2000 and would otherwise win over 1995.
    const Case kCases[] = {
        {{{12, 20, 24}, {1, 10, 25}, {0, 0, 0}}, "Jan 10, 2025 (Fri)", "the year decides"},
        {{{1, 10, 25}, {12, 20, 24}, {0, 0, 0}}, "Jan 10, 2025 (Fri)", "whatever the order"},
        {{{5, 1, 99}, {3, 1, 5}, {0, 0, 0}}, "Mar 1, 2005 (Tue)", "2005 is after 1999"},
        {{{0, 0, 0}, {5, 5, 95}, {0, 0, 0}}, "May 5, 1995 (Fri)",
         "an undated event is never the latest"},
        {{{2, 2, 25}, {2, 2, 25}, {2, 1, 25}}, "Feb 2, 2025 (Sun)", "the first of equal dates"},
    };
    for (int i = 0; i < 3; ++i)
        AddTestEvent(KindMoguls);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        for (int i = 0; i < 3; ++i)
            Dated(i, c.dates[i][0], c.dates[i][1], c.dates[i][2]);
        std::string out;
        // With the fourth argument true the event number does not choose the date: event 2 is
        // passed, yet in the first case it has no date and the answer comes from event 1.
        EXPECT_EQ(CheckExportDateAndIds(out, 2, 2, true, false), 0);
        EXPECT_EQ(out, c.text);
    }
    // When no event has a date, event 0 is used, and its zeros then fail the range check with code
    // 20.
    for (int i = 0; i < 3; ++i)
        Dated(i, 0, 0, 0);
    std::string out;
    EXPECT_EQ(CheckExportDateAndIds(out, 2, 2, true, false), 20) << "no date anywhere: event 0";
}

// --- labels ------------------------------------------------------------------

TEST_F(SubDatesTest, EventShortNameInFrenchTakesTheSubKindLetter)
{
    const int e = AddTestEvent(KindMoguls);
    MeetEvent& ev = MeetEvents[size_t(e)];
    ev.UserCode = "Q3";
    ev.SubKind = SubDuals;
    EXPECT_EQ(EventShortName(e), "Q3");
    ReportLanguage = 1;
    // In French the first character of the code gives way to the letter of the sub kind and the
    // rest stays, so "Q3" becomes "D3" for duals. An empty code has no character to replace and
    // stays empty.
    EXPECT_EQ(EventShortName(e), "D3");
    ev.UserCode.clear();
    EXPECT_EQ(EventShortName(e), "");
    EXPECT_EQ(EventShortName(kMaxEvents), "");
}

TEST_F(SubDatesTest, DualPairLabel)
{
    // With course -1 the letter follows from slot + rounds + run: an odd sum is blue, an even one
    // red. Slot 3 with 2 rounds in run 0 gives 5, so "b"; slot 4 with the same gives 6, so "r".
    // Runs count from 0, so with 2 rounds run 2 is already past the end and gets no letter.
    struct Case { char sex; int slot, course, roundsF, roundsM, run; const char* label; const char* why; };
    const Case kCases[] = {
        {'M', 5, 0, 0, 3, 0, " (M 3r)", "course 0 is red"},
        {'F', 5, 1, 3, 0, 1, " (F 3b)", "course 1 is blue"},
        {'F', 3, -1, 2, 0, 0, " (F 2b)", "automatic: odd slot, even rounds + run"},
        {'F', 3, -1, 3, 0, 0, " (F 2r)", "automatic: odd slot, odd rounds + run"},
        {'F', 4, -1, 2, 0, 1, " (F 2b)", "automatic: even slot, odd rounds + run"},
        {'F', 4, -1, 2, 0, 0, " (F 2r)", "automatic: even slot, even rounds + run"},
        {'F', 3, 1, 2, 0, 2, " (F 2)", "a run past the rounds has no course letter"},
        {'M', 3, 1, 5, 1, 2, " (M 2)", "the men's round count for a man"},
        {'?', 3, 1, 5, 1, 2, " (F 2b)", "any sex but M is F"},
        {'F', 0, 0, 2, 0, 0, " (F 0r)", "not in this round"},
    };
    const int e = AddTestEvent(KindDuals);
    // The round counts are set through CurrentMeetEvent below, so the event has to be selected
    // first.
    SetCurrentEvent(e, "test", __LINE__);
    Entrant& skier = AddTestEntrant("Ann", 1);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        skier.Sex = c.sex;
        CurrentMeetEvent->DualRoundsF = c.roundsF;
        CurrentMeetEvent->DualRoundsM = c.roundsM;
        CurrentRun = c.run;
        // Cases with the same run get the same record back, so slot and course are written anew
        // each time.
        RunScore& s = *skier.ScoreAt(e, c.run);
        s.Order = c.slot;
        s.Course = c.course;
        EXPECT_EQ(DualPairLabel(skier, s), c.label);
    }
}

TEST_F(SubDatesTest, RandStampText)
{
    // The hour is padded with a blank to two places, the minute has two digits, and the date has a
    // two-digit year with month and day unpadded. The letter is taken over as it is, even a line
    // break.
    struct Case { int hour, minute; char letter; const char* text; };
    const Case kCases[] = {
        {12, 5, 'F', "123F@12:05a(25-3-7)"},
        {0, 30, 'F', "123F@ 0:30a(25-3-7)"},
        {13, 45, 'M', "123M@ 1:45p(25-3-7)"},
        {23, 59, '\n', "123\n@11:59p(25-3-7)"},
    };
    const int e = AddTestEvent(KindMoguls);
    MeetEvent& ev = MeetEvents[size_t(e)];
    ev.Stamp.Number = 123;
    for (const Case& c : kCases) {
        ev.Stamp.Time = LocalTime(2025, 3, 7, c.hour, c.minute);
        EXPECT_EQ(RandStampText(4711, e, c.letter), c.text);
    }
    // Number 0 means that nothing has been drawn for the event. The first argument is then the
    // whole text, without letter or time.
    ev.Stamp.Number = 0;
    EXPECT_EQ(RandStampText(4711, e, 'F'), "4711") << "no draw: the meet's number";
}

// --- the event list ----------------------------------------------------------

TEST_F(SubDatesTest, AddEventOfKindNamesAndCodesEachEvent)
{
    const int kinds[] = {KindAerials, KindAerials, KindMoguls, KindBigAir, KindTraining, KindAcroSki};
    for (int k : kinds)
        ASSERT_TRUE(AddEventOfKind(k));
    struct Expect { const char *title, *kindCode, *userCode; int subKind; };
    // Title, kind code and user code are numbered apart, each by its own repeats. Training is the
    // first of its title, so it gets no digit there, but the second with kind letter T after big
    // air, hence "T2"; its user code is "T" because big air took S.
    const Expect kExpect[] = {
        {"Aerials", "A", "A", SubAerials},
        {"Aerials2", "A2", "A2", SubAerials},
        {"Moguls", "M", "M", SubMoguls},
        {"BigAir", "T", "S", SubSlopestyle},
        {"Training", "T2", "T", SubTraining},      // big air and training share T
        {"AcroSki", "S", "O", SubOther},
    };
    // Stops the test when the count is wrong, since the loop below would then read slots that were
    // not filled.
    ASSERT_EQ(EventCount, 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const MeetEvent& ev = MeetEvents[size_t(i)];
        EXPECT_EQ(ev.Title, kExpect[i].title);
        EXPECT_EQ(ev.TitleCopy, kExpect[i].title);
        EXPECT_EQ(ev.KindCode, kExpect[i].kindCode);
        EXPECT_EQ(ev.UserCode, kExpect[i].userCode);
        EXPECT_EQ(ev.UserCodeCopy, kExpect[i].userCode);
        EXPECT_EQ(ev.SubKind, kExpect[i].subKind);
        EXPECT_EQ(ev.PaceMale, 5.0);
        EXPECT_EQ(ev.PaceFemale, 5.0);
        EXPECT_EQ(ev.Judges, 3) << "the rest of the slot keeps its reset values";
    }
}

TEST_F(SubDatesTest, AddEventOfSubKindTitlesBySubKind)
{
    // The training event comes first to take the user code T, so that the table top event has to
    // become "T2" although it is the first of its kind.
    ASSERT_TRUE(AddEventOfKind(KindTraining));
    ASSERT_TRUE(AddEventOfSubKind(KindAerials, SubTableTop));
    const MeetEvent& tableTop = MeetEvents[1];
    EXPECT_EQ(tableTop.Title, "TableTop");
    EXPECT_EQ(tableTop.TitleCopy, "Aerials") << "the kind title stays in the copy";
    EXPECT_EQ(tableTop.SubKind, SubTableTop);
    EXPECT_EQ(tableTop.KindCode, "A");
    EXPECT_EQ(tableTop.UserCode, "T2") << "table top and training share T";

    // Titles follow UiLanguage, while the dates and short names above follow ReportLanguage; the
    // two are set apart from each other.
    UiLanguage = 1;
    ASSERT_TRUE(AddEventOfSubKind(KindMoguls, SubDuals));
    ASSERT_TRUE(AddEventOfSubKind(KindDuals, SubDuals));
    EXPECT_EQ(MeetEvents[2].Title, "Bosses en parall\xE8le");
    // The suffix counts equal sub-kind titles across kinds: one event is of kind moguls and the
    // other of kind duals, yet the second is "2". Their kind codes differ and need no digit.
    EXPECT_EQ(MeetEvents[3].Title, "Bosses en parall\xE8le" "2");
    EXPECT_EQ(MeetEvents[3].TitleCopy, "Duals");
    EXPECT_EQ(MeetEvents[2].UserCode, "D");
    EXPECT_EQ(MeetEvents[3].UserCode, "D2");
    EXPECT_EQ(MeetEvents[2].KindCode, "M");
    EXPECT_EQ(MeetEvents[3].KindCode, "D");
}

TEST_F(SubDatesTest, EventListHoldsFifteenEvents)
{
    for (int i = 0; i < kMaxEvents; ++i)
        ASSERT_TRUE(AddEventOfKind(KindMoguls));
    // The n-th earlier event of a kind gives the suffix at position n + 1 of
    // "0123456789AB...": the tenth event is the first with a letter.
    EXPECT_EQ(MeetEvents[8].Title, "Moguls9");
    EXPECT_EQ(MeetEvents[9].Title, "MogulsA");
    EXPECT_EQ(MeetEvents[9].KindCode, "MA");
    EXPECT_EQ(MeetEvents[10].UserCode, "MB");
    // The fifteenth event has 14 before it and takes position 15, "F"; a longer event list would
    // need more suffix characters.
    EXPECT_EQ(MeetEvents[14].Title, "MogulsF");
    // A sixteenth event used to be written past the table.
    EXPECT_FALSE(AddEventOfKind(KindAerials));
    EXPECT_FALSE(AddEventOfSubKind(KindAerials, SubAerials));
    EXPECT_EQ(EventCount, kMaxEvents);
    // The refused calls left the last slot as it was, so the check for room comes before anything
    // is written.
    EXPECT_EQ(MeetEvents[14].Kind, KindMoguls);
}

TEST_F(SubDatesTest, AddEventRefusesAnUnknownKind)
{
    // Kinds run from 0 to 7 and sub kinds from 0 to 10, so 8 and 11 are the first numbers refused.
    // They index the letter and name tables.
    EXPECT_FALSE(AddEventOfKind(8));
    EXPECT_FALSE(AddEventOfKind(-1));
    EXPECT_FALSE(AddEventOfSubKind(KindMoguls, 11));
    EXPECT_EQ(EventCount, 0);
}

TEST_F(SubDatesTest, MakeEventCodesFollowsChangedKinds)
{
    AddEventOfKind(KindAerials);
    AddEventOfKind(KindAerials);
    AddEventOfKind(KindMoguls);
    // Writing Kind and SubKind directly leaves the codes as they were; MakeEventCodes has to be
    // called afterwards. It numbers the whole list again, so events that were not touched change
    // too: the second drops from "A2" to "A" and the third rises from "M" to "M2".
    MeetEvents[0].Kind = KindMoguls;
    MeetEvents[0].SubKind = SubMoguls;
    MakeEventCodes();
    EXPECT_EQ(MeetEvents[0].KindCode, "M");
    EXPECT_EQ(MeetEvents[1].KindCode, "A");
    EXPECT_EQ(MeetEvents[2].KindCode, "M2");
    EXPECT_EQ(MeetEvents[2].UserCode, "M2");
    EXPECT_EQ(MeetEvents[1].UserCode, "A");
}

// --- bibs --------------------------------------------------------------------

TEST_F(SubDatesTest, FindEntrantByBib)
{
    // Two entrants share bib 7 and stand in rows 0 and 1, so the row that is found shows which
    // rule decided.
    Entrant& woman = AddTestEntrant("Ann", 7, 'F');
    Entrant& man = AddTestEntrant("Bob", 7, 'M');
    Entrant& zero = AddTestEntrant("Cid", 0, 'M');
    (void)zero;

    EXPECT_EQ(FindEntrantByBib(7, 'M', nullptr, 0), &woman) << "sex ignored without bibs per sex";
    // The third argument is an entrant to pass over, the fourth the row where the search starts.
    // Passing over row 0 and starting at row 1 both lead to Bob.
    EXPECT_EQ(FindEntrantByBib(7, 'F', &woman, 0), &man);
    EXPECT_EQ(FindEntrantByBib(7, 'F', nullptr, 1), &man);
    // Cid does hold bib 0 and would be found by a plain comparison.
    EXPECT_EQ(FindEntrantByBib(0, 'M', nullptr, 0), nullptr) << "bib 0 is nobody";
    EXPECT_EQ(FindEntrantByBib(8, 'F', nullptr, 0), nullptr);
    EXPECT_EQ(FindEntrantByBib(7, 'F', nullptr, 3), nullptr);
    EXPECT_EQ(FindEntrantByBib(7, 'F', nullptr, -1), nullptr) << "a negative start is refused";

    // With bibs per sex a woman and a man may hold the same number, so the sex now decides and the
    // order of rows no longer does.
    BibsPerSex = true;
    EXPECT_EQ(FindEntrantByBib(7, 'F', nullptr, 0), &woman);
    EXPECT_EQ(FindEntrantByBib(7, 'M', nullptr, 0), &man);
    EXPECT_EQ(FindEntrantByBib(7, 'F', &woman, 0), nullptr);

    // This form names the entrant to pass over by row: -1 passes over nobody, and 1 is Bob's row,
    // which leaves no other man with bib 7.
    EXPECT_EQ(FindEntrantByBibExcept(7, 'M', -1, 0), &man);
    EXPECT_EQ(FindEntrantByBibExcept(7, 'M', 1, 0), nullptr);
    EXPECT_EQ(FindEntrantByBibExcept(7, 'M', EntrantCount, 0), &man)
        << "a person not yet added skips nobody";
}

TEST_F(SubDatesTest, WorkingAndEventBibs)
{
    const int e0 = AddTestEvent(KindMoguls);
    const int e1 = AddTestEvent(KindMoguls);
    Entrant& a = AddTestEntrant("Ann", 1);
    Entrant& b = AddTestEntrant("Bob", 2, 'M');
    // Only the second event gets bibs; those of the first stay 0, which the check after
    // UseCurrentEventBibs relies on.
    a.EventBib[size_t(e1)] = 11;
    b.EventBib[size_t(e1)] = 12;

    EXPECT_EQ(UseEventBibs(e1), 0) << "bibs per event off";
    EXPECT_EQ(a.Bib, 1);

    BibsPerEvent = true;
    // The result is the number of entrants whose working bib was set; it is 0 when the flag is off
    // or the event is outside the table.
    EXPECT_EQ(UseEventBibs(e1), 2);
    EXPECT_EQ(a.Bib, 11);
    EXPECT_EQ(b.Bib, 12);
    EXPECT_EQ(UseEventBibs(kMaxEvents), 0);

    // The index is written directly because SetCurrentEvent would load the bibs itself, and the
    // call below would then have nothing left to show.
    CurrentEvent = e0;
    EXPECT_EQ(UseCurrentEventBibs(), 2);
    EXPECT_EQ(a.Bib, 0);

    BibsPerEvent = false;
    a.Bib = 21;
    b.Bib = 22;
    // Copies the other way, from the working bibs into one event. Called with the wrong event it
    // would overwrite that event's own numbers.
    StoreEventBibs(e0);
    EXPECT_EQ(a.EventBib[size_t(e0)], 21) << "stored whatever the bibs-per-event flag";
    EXPECT_EQ(b.EventBib[size_t(e0)], 22);
    EXPECT_EQ(a.EventBib[size_t(e1)], 11);
    // Ann's working bib went from 11 to 0 above. SetEntrantBib would have shown warning 314 for
    // that, so the copy does not go through it.
    EXPECT_TRUE(m_prompter.Prompts().empty()) << "no bib warning for a copy";
}

// --- other -------------------------------------------------------------------

TEST_F(SubDatesTest, DirectoryOfPath)
{
    // Cuts at the last separator of either style and drops the separator too, so "C:\\" becomes
    // "C:" without its backslash. A bare file name has no directory and gives an empty text.
    const char* const kCases[][2] = {
        {"C:\\quorvia\\meet.qvm", "C:\\quorvia"},
        {"/home/ann/meets/meet.qvm", "/home/ann/meets"},
        {"meet.qvm", ""},
        {"C:\\", "C:"},
        {"", ""},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(DirectoryOfPath(c[0]), c[1]) << c[0];
}

} // namespace
