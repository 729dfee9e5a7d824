/*
 * These tests build small meets by hand, print one report at a time into the shared report line
 * buffer and check the resulting text. A typical test adds events and entrants, writes marks and
 * totals straight into the run records, makes the event current and then runs the formatter. Marks
 * have to be in place before the report is formatted, and the event must be selected first because
 * the judge panel is set up for the current event. Expected rows are compared by column position,
 * so a change of a column width shows up in several tests. Rules letter, report language and the
 * pending note are globals, which tests that change them have to keep in mind.
 */
#include "ReportTesting.h"

#include "meet/SubNumbers.h"
#include "reports/PrintSettings.h"
#include "reports/ReportFormat.h"
#include "reports/ReportLines.h"
#include "scoring/JudgePanel.h"
#include "scoring/ManeuverCodes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The helpers are static because they work on the global meet tables and not on the fixture
// object. They stand in for score entry: nothing is recalculated, so a test decides by itself
// which totals, sums and dropped parts the report finds.
class ReportFormatTest : public ReportFixture {
protected:
    // Returns a reference to the registered entrant, so that the test can go on to change fields
    // such as the FIS number or the tie flag before it prints.
    static Entrant& Skier(int event, const std::string& name, int bib, char sex, const std::string& club)
    {
        Entrant& e = AddTestEntrant(name, bib, sex);
        e.Location = club;
        RegisterTestEntrant(e, event);
        return e;
    }

    // Writes the marks and the total independently of each other, so the total need not follow
    // from the marks. The entrant must already be registered in the event, because the result of
    // ScoreAt is dereferenced without a check.
    static void Score(Entrant& e, int event, int run, std::initializer_list<double> judges, double total)
    {
        RunScore& rs = *e.ScoreAt(event, run);
        int j = 0;
        for (double v : judges)
            rs.JudgeValues[std::size_t(j++)] = v;
        rs.Total = total;
        // The event result is simply the total of the latest call, so scoring a second run with
        // this helper replaces the result of the first.
        e.EventResult[std::size_t(event)] = total;
        // The highest run only rises: scoring run 0 after run 1 leaves it at 1.
        MeetEvents[std::size_t(event)].HighestRun = std::max(MeetEvents[std::size_t(event)].HighestRun, run);
    }

    // SetJudgePanel takes no event, so the current event has to be set before it is called.
    static void Select(int event)
    {
        SetCurrentEvent(event, "test", 1);
        SetJudgePanel();
    }

    // Passes the run for both run arguments and takes the report object by reference, so callers
    // can read the widths and header values that formatting left in it.
    static std::vector<std::string> Format(ReportFormat& r, int event, int run, int order, int sex,
                                           bool preview = true)
    {
        // Without this the returned lines would still hold the report printed before, and tests
        // that print twice would count rows of both.
        ClearReportLines();
        r.FormatReport(event, run, run, order, sex, preview, false, false, 0);
        return ReportBufferLines();
    }
};

TEST_F(ReportFormatTest, RunResultsOfUnsplitAerials)
{
    const int ev = AddTestEvent(KindAerials, 3);
    Entrant& ann = Skier(ev, "Ann Alpine", 1, 'F', "Club A");
    Score(ann, ev, 0, {8.0, 7.5, 8.5}, 25.2);
    RunScore& rs = *ann.ScoreAt(ev, 0);
    // The numbers agree with one another: 8.0 + 7.5 + 8.5 = 24.0, and 24.0 times 1.05 gives the
    // total of 25.2 entered above. The sum has to be set here because Score leaves it alone.
    rs.JudgeSum = 24.0;
    rs.TimeOrJump = InternJumpCode("bF");
    rs.TimePointsOrDD = 1.05;
    Select(ev);

    ReportFormat r;
    r.Format = FormatRunResults;
    r.MeetTitle = MeetTitle;
    r.MeetLocation = MeetLocation;
    const std::vector<std::string> lines = Format(r, ev, 0, OrderBib, 2);

    // The sums of blanks spell out the header fields. "Lake Placid" is 11 characters plus 14
    // blanks, which fills the 25 of the description field; "Winter Cup" is 10 plus 16, which fills
    // the 26 of the report name; 20 blanks stand where the other two lines have date and time.
    const std::vector<std::string> expected = {
        std::string(78, '-'),
        "Aerials Run 1            Run                       Date: Feb 14, 2026 (Sat)",
        "Female/Male              (By  Bib)                 Time: 1:05 pm",
        "Lake Placid" + std::string(9 + 5, ' ') + "Winter Cup" + std::string(10 + 6 + 20, ' '),
        std::string(78, '-'),
        "",
        " No Bib Name              Gp  Rep J.1 J.2 J.3 Judge   Manuvr  DofD    Run",
        "=== === ================= ==  === === === === ===== ======== ===== ======",
        "",
        "  1   1 Ann Alpine        F   Clu 8.0 7.5 8.5 24.00       bF 1.050  25.20         ",
        "",
        "Quorvia 2027.01, A Rules, Rand=123, A",
    };
    EXPECT_EQ(lines, expected) << ReportBufferText();
    EXPECT_FALSE(r.ExtraHeaderLine);
    EXPECT_EQ(r.HeaderWidth, int(expected[6].size()));
    // Stops: column 0, the template, the judges, before the run total, the end.
    const std::vector<int> stops(ColumnStops.begin(), ColumnStops.begin() + ColumnStopCount);
    // The stops can be added up from the underlines: three judges of 4 columns run from 33 to 45,
    // then 6 + 9 + 6 for judge sum, maneuver and degree of difficulty reach 66, and 7 for the run
    // total end at 73.
    EXPECT_EQ(stops, (std::vector<int>{0, 3, 33, 45, 66, 73}));
}

TEST_F(ReportFormatTest, PlacesStartAgainForEachSexAndTiesShareAPlace)
{
    const int ev = AddTestEvent(KindAcroSki, 3);
    // A shared place needs both the same total and the same tie flag. Ann and Bea share place 1,
    // so Cat gets 3 and not 2; Dee has Cat's total of 8 but another flag and gets 4. Dan equals
    // Dee in both values, yet starts again at 1 because the sex changes.
    struct Row { const char* name; char sex; double total; int tie; int place; };
    const Row rows[] = {
        {"Ann", 'F', 10, 0, 1}, {"Bea", 'F', 10, 0, 1}, {"Cat", 'F', 8, 0, 3},
        {"Dee", 'F', 8, 1, 4},  // equal value, different tie mark
        {"Dan", 'M', 8, 1, 1},  // the first man: same value and tie mark as the last woman
        {"Eli", 'M', 7, 0, 2},
    };
    int bib = 1;
    for (const Row& row : rows) {
        Entrant& e = Skier(ev, row.name, bib++, row.sex, "Club");
        Score(e, ev, 0, {3.0, 3.0, 3.0}, row.total);
        e.TieFlag = row.tie;
    }
    Select(ev);
    ReportFormat r;
    r.Format = FormatRunResults;
    Format(r, ev, 0, OrderScores, 2);
    int found = 0;
    for (const Row& row : rows) {
        for (int i = 0; i < ReportLineCount; ++i) {
            const std::string& line = ReportLines[std::size_t(i)];
            // The name starts at column 8, after three columns of place, four of bib and a blank.
            // The size test comes first because compare throws when the start lies beyond the end
            // of a short line.
            if (line.size() > 8 && line.compare(8, std::strlen(row.name), row.name) == 0) {
                SCOPED_TRACE(line);
                EXPECT_EQ(std::stoi(line.substr(0, 3)), row.place) << row.name;
                ++found;
            }
        }
    }
    // Without this count the test would pass when no row was found at all, since the place is
    // checked only inside the match.
    EXPECT_EQ(found, 6) << ReportBufferText();
}

TEST_F(ReportFormatTest, RowsStartWithPlaceBibNameGroupAndClubCutToTheirColumns)
{
    const int ev = AddTestEvent(KindAcroSki, 3);
    Entrant& a = Skier(ev, "Bartholomew Longname-Smith", 7, 'F', "Whistler");
    a.FisNumber = "123456789";
    Score(a, ev, 0, {3.0, 3.0, 3.0}, 9.0);
    Entrant& b = Skier(ev, "Al", 12345, 'M', "");
    Score(b, ev, 0, {2.0, 2.0, 2.0}, 6.0);
    Select(ev);
    struct Case { char rules; const char* first; const char* second; };
    // The name is cut to 17 characters and the club to 3; under the N rules a FIS number cut to 7
    // comes between name and group. A five-digit bib is not cut: it touches the place ("  1" and
    // "12345") and moves the name from column 8 to column 9. An empty club leaves blanks.
    const Case kCases[] = {
        {'A', "  1   7 Bartholomew Longn F   Whi", "  112345 Al                M      "},
        {'N', "  1   7 Bartholomew Longn 1234567 F   Whi", "  112345 Al                        M      "},
    };
    // The rules letter is global, so it is kept here and put back after the loop. The checks in
    // the loop use EXPECT, which carries on after a failure; an ASSERT would leave the function
    // before the letter is restored.
    const char rules = RulesLetter;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.rules);
        RulesLetter = c.rules;
        ReportFormat r;
        r.Format = FormatRunResults;
        const std::vector<std::string> lines = Format(r, ev, 0, OrderBib, 2);
        int found = 0;
        // Both rows have to begin with their text. A line shorter than the text cannot match,
        // because compare then sees only the shorter piece, and an empty line is no problem with a
        // start of 0.
        for (const std::string& line : lines)
            for (const char* start : {c.first, c.second})
                found += line.compare(0, std::strlen(start), start) == 0 ? 1 : 0;
        EXPECT_EQ(found, 2) << ReportBufferText();
    }
    RulesLetter = rules;
}

TEST_F(ReportFormatTest, EachReportStartsFromPristineColumns)
{
    const int pipe = AddTestEvent(KindHalfpipe, 5);
    MeetEvents[std::size_t(pipe)].SplitEvent = true;
    const int air = AddTestEvent(KindBigAir, 3);
    Entrant& e = Skier(pipe, "Ann", 1, 'F', "Club");
    // The same skier is in both events, so the same name can be looked for whichever report is
    // printed.
    RegisterTestEntrant(e, air);
    Score(e, pipe, 0, {8, 8, 8, 8, 8}, 40);
    Score(e, air, 0, {8.5, 8.5, 8.5}, 25.5);

    Select(pipe);
    ReportFormat split;
    split.Format = FormatRunResults;
    Format(split, pipe, 0, OrderBib, 2);
    // This confirms that the first report really used the wider judge column; otherwise the check
    // of the second report would prove nothing.
    EXPECT_EQ(split.Widths[0], 5);

    // A split-halfpipe report used to leave width 5 behind for big air.
    Select(air);
    ReportFormat big;
    big.Format = FormatRunResults;
    const auto lines = Format(big, air, 0, OrderBib, 2);
    EXPECT_EQ(big.Widths[0], 4);
    bool seen = false;
    for (const std::string& line : lines)
        if (line.find("Ann") != std::string::npos) {
            // Three cells of 4 characters start at column 33. With a left-over width of 5 the
            // marks would drift apart and the 12 characters would no longer match.
            EXPECT_EQ(line.substr(33, 12), " 8.5 8.5 8.5") << line;
            seen = true;
        }
    EXPECT_TRUE(seen);
}

TEST_F(ReportFormatTest, TrainingHasALayoutOfItsOwn)
{
    const int ev = AddTestEvent(KindTraining, 3);
    Entrant& e = Skier(ev, "Ann", 1, 'F', "Club");
    Score(e, ev, 0, {7.5, 8.0, 8.5}, 24.0);
    Select(ev);
    // The three formats are expected to give the same width in slot 7, which shows that for
    // training the event kind decides the layout rather than the chosen format.
    for (int format : {FormatRunResults, FormatDetailed, FormatSummary}) {
        SCOPED_TRACE(format);
        ReportFormat r;
        r.Format = format;
        const auto lines = Format(r, ev, 0, OrderBib, 2);
        EXPECT_EQ(r.Widths[7], 6);
        bool seen = false;
        for (const std::string& line : lines)
            if (line.find("Ann") != std::string::npos)
                seen = true;
        EXPECT_TRUE(seen) << ReportBufferText();
    }
}

TEST_F(ReportFormatTest, CrossedOutPartsBlankOnlyTheirOwnRow)
{
    const int ev = AddTestEvent(KindAcroSki, 3);
    Entrant& a = Skier(ev, "Ann", 1, 'F', "Club");
    Entrant& b = Skier(ev, "Bea", 2, 'F', "Club");
    Score(a, ev, 0, {21, 21, 21}, 21);
    Score(b, ev, 0, {6, 7, 8}, 7);
    RunScore& ra = *a.ScoreAt(ev, 0);
    // The parts of each text add up to 21, the mark entered for that judge: 7+8+6, 6+8+7 and
    // 7+7+7.
    const char* texts[] = {"7+8+6", "6+8+7", "7+7+7"};
    for (int j = 0; j < 3; ++j) {
        ra.JudgeTexts.Set(std::size_t(j), texts[j]);
        ra.JudgeTexts2.Set(std::size_t(j), texts[j]);
    }
    // The index is the part and the value is the judge. The first parts are 7, 6 and 7, so judge 0
    // is dropped as the high and judge 1 as the low, which leaves the 7 set as the first component
    // score.
    ra.DroppedHigh[0] = 0;
    ra.DroppedLow[0] = 1;
    ra.ComponentScores[0] = 7;
    ra.ComponentScores[1] = 8;
    ra.ComponentScores[2] = 6.5;
    // Bea has a plain mark without parts, so her row must come out in the ordinary way although
    // Ann's row just before it was blanked.
    RunScore& rb = *b.ScoreAt(ev, 0);
    rb.JudgeTexts.Set(0, "6");
    rb.JudgeTexts2.Set(0, "6");
    MeetEvents[std::size_t(ev)].FormulasEntered = true;
    Select(ev);

    ReportFormat r;
    r.Format = FormatRunResults;
    r.FormulasMode = 2;
    r.HorizontalDots = true;
    const auto lines = Format(r, ev, 0, OrderBib, 2);
    // Ann: three part lines, the first with the dropped parts marked, then
    // her cells, blank where parts were crossed out.
    int annLine = -1;
    for (int i = 0; i < int(lines.size()); ++i)
        if (lines[std::size_t(i)].find("Ann") != std::string::npos)
            annLine = i;
    // The checks below index from this line, so a missing row has to stop the test here.
    ASSERT_GE(annLine, 0) << ReportBufferText();
    const std::string ident(33, ' ');
    // The bytes 0x18 and 0x19 enclose a dropped part. The literals are split after \x18 because a
    // hex escape takes in all hex digits that follow, and "\x187" would be read as one character.
    EXPECT_EQ(lines[std::size_t(annLine)].substr(33), "    \x18" "7\x19    \x18" "6\x19    7  7.0");
    EXPECT_EQ(lines[std::size_t(annLine + 1)], ident + "   +8   +8   +7  8.0");
    EXPECT_EQ(lines[std::size_t(annLine + 2)], ident + "   +6   +7   +7  6.5");
    // Three cells of 5 characters are blank, since the marks were already shown as parts above.
    EXPECT_EQ(lines[std::size_t(annLine + 3)].substr(33, 15), std::string(15, ' '));
    // Bea's row follows: her "=" values are printed again.
    const std::string& bea = lines[std::size_t(annLine + 4)];
    // Ann takes up four lines, three for the parts and one for her cells, which puts Bea at an
    // offset of 4.
    ASSERT_NE(bea.find("Bea"), std::string::npos) << ReportBufferText();
    EXPECT_EQ(lines[std::size_t(annLine + 5)].substr(33), " =6.0 =7.0 =8.0  7.00        ") << ReportBufferText();
}

TEST_F(ReportFormatTest, FooterWrapsLongEventListsAndCompactListsHaveTheShortForm)
{
    for (int i = 0; i < 15; ++i)
        AddTestEvent(i % 2 ? KindMoguls : KindAcroSki, 3);
    for (int i = 0; i < 15; ++i)
        MeetEvents[std::size_t(i)].UserCode = "EVT" + std::to_string(i);
    // The run rule makes the footer add "(Elim)" to this event's code, which is checked below.
    MeetEvents[1].RunRule = 1;
    Select(0);

    ReportFormat all;
    all.Format = FormatRegistration;
    ClearReportLines();
    // Called directly because the Format helper always passes false for the argument after
    // preview. With true here, the footer lists the events from EVT0 to EVT14.
    all.FormatReport(0, 0, 0, OrderAlphabetical, 2, true, true, false, 0);
    auto lines = ReportBufferLines();
    // The sizes are unsigned, so subtracting 3 from a shorter list would wrap round to a huge
    // index.
    ASSERT_GE(lines.size(), 3u);
    const std::string& first = lines[lines.size() - 2];
    const std::string& second = lines[lines.size() - 1];
    // The prefix is exactly 42 characters long, including the first event code with its comma and
    // blank.
    EXPECT_EQ(first.substr(0, 42), "Quorvia 2027.01, A Rules, Rand=123, EVT0, ");
    EXPECT_NE(first.find("EVT1 (Elim), "), std::string::npos);
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first.substr(first.size() - 2), ", ") << "the separator stays at the end of the line";
    EXPECT_EQ(second.substr(second.size() - 5), "EVT14");
    EXPECT_EQ(lines[lines.size() - 3], "");

    ReportFormat compact;
    compact.Format = FormatRegistration;
    // For registration lists this option selects the compact form, whose footer drops the word
    // "Rules", the blank before "Rand" and the event list.
    compact.Option1 = true;
    lines = Format(compact, 0, 0, OrderBib, 2);
    EXPECT_EQ(lines.back(), "Quorvia 2027.01, A,Rand=123");
}

TEST_F(ReportFormatTest, CompactClubListDropsAHeadingWithoutRows)
{
    const int ev = AddTestEvent(KindMoguls, 5);
    const int other = AddTestEvent(KindAerials, 3);
    Skier(ev, "Ann", 1, 'F', "Alpha");
    Entrant& b = AddTestEntrant("Bea", 2, 'F');
    b.Location = "Bravo";
    RegisterTestEntrant(b, other);     // not in this event: left out by the row writer
    Skier(ev, "Cat", 3, 'F', "Charlie");
    Select(ev);
    for (bool compact : {true, false}) {
        SCOPED_TRACE(compact);
        ReportFormat r;
        r.Format = FormatRegistration;
        r.Option1 = compact;
        // The comma operator runs Format first and then yields the buffer text; the lines that
        // Format returns are thrown away.
        const std::string text = (Format(r, ev, 0, OrderClub, 2), ReportBufferText());
        EXPECT_NE(text.find("Alpha:"), std::string::npos);
        EXPECT_NE(text.find("Charlie:"), std::string::npos);
        // One comparison covers both forms: the Bravo heading must be missing in the compact list
        // and present in the full one, where a club keeps its heading even with no row under it.
        EXPECT_EQ(text.find("Bravo:") == std::string::npos, compact) << text;
    }
}

TEST_F(ReportFormatTest, NoteAboutFinalsIsShownOncePerRun)
{
    const int qual = AddTestEvent(KindHalfpipe, 3);
    const int final = AddTestEvent(KindHalfpipe, 3);
    MeetEvents[std::size_t(final)].QualEvent = qual;
    Select(final);
    // A single answer is queued for message 203, and the two reports that follow must use it just
    // once.
    m_prompter.Expect(203, Answer::Ok);
    for (int i = 0; i < 2; ++i) {
        ReportFormat r;
        r.Format = FormatRunResults;
        Format(r, final, 0, OrderBib, 2);
    }
    EXPECT_EQ(m_prompter.Shown(), (std::vector<int>{203}));

    // After a summary report it never comes.
    ReportNotePending = true;
    ReportFormat summary;
    summary.Format = FormatSummary;
    Format(summary, final, 0, OrderBib, 2);
    ReportFormat again;
    again.Format = FormatRunResults;
    Format(again, final, 0, OrderBib, 2);
    EXPECT_EQ(m_prompter.Shown().size(), 1u);
}

TEST_F(ReportFormatTest, ScoreCellTexts)
{
    struct Case { std::string got; std::string want; };
    // The slash part is 0 for the whole text, 1 for the left and 2 for the right, which is empty
    // without a slash. RightAlignCodeText leaves out the "P" characters before it pads, and never
    // cuts a text that is too long. A tm starts with seconds, minutes and hours, so {0, 7, 0} is
    // seven past midnight and prints as 12:07 am.
    const Case cases[] = {
        {SlashPart("85/90", 0), "85/90"},
        {SlashPart("85/90", 1), "85"},
        {SlashPart("85/90", 2), "90"},
        {SlashPart("85", 2), ""},
        {InsertTenthsPoint("85", true), "8.5"},
        {InsertTenthsPoint("5", true), ".5"},
        {InsertTenthsPoint("85", false), "85"},
        {RightAlignCodeText("lPxlP", 6), "   lxl"},
        {RightAlignCodeText("toolongtext", 4), "toolongtext"},
        // A negative value with no width prints its status, never garbage.
        {FixedWidthNumber(-1, 0, 1), "dns"},
        {FixedWidthNumber(-3, 0, 2), "dsq"},
        {ReportTimeText(std::tm{0, 7, 0, 1, 0, 126, 0, 0, 0, 0, nullptr}), "12:07 am"},
        {ReportTimeText(std::tm{0, 0, 12, 1, 0, 126, 0, 0, 0, 0, nullptr}), "12:00 pm"},
        {ReportTimeText(std::tm{0, 5, 13, 1, 0, 126, 0, 0, 0, 0, nullptr}), "1:05 pm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST_F(ReportFormatTest, LongCodesPrintAsNumbersAndAreListedOnce)
{
    const int ev = AddTestEvent(KindAerials, 3);
    // Ten characters do not fit the maneuver column, so the rows show the number that
    // InternJumpCode returned and a legend explains it.
    const int code = InternJumpCode("bdFFdFdFFF");   // longer than its nine characters
    Entrant& a = Skier(ev, "Ann", 1, 'F', "Club");
    Entrant& b = Skier(ev, "Bea", 2, 'F', "Club");
    Score(a, ev, 0, {8, 8, 8}, 30);
    Score(b, ev, 0, {7, 7, 7}, 28);
    a.ScoreAt(ev, 0)->TimeOrJump = code;
    b.ScoreAt(ev, 0)->TimeOrJump = code;
    Select(ev);
    ReportFormat r;
    r.Format = FormatRunResults;
    Format(r, ev, 0, OrderBib, 2);
    // The number is searched for as the full nine-character cell, padding included, and not as
    // bare digits that might turn up elsewhere in a line.
    const std::string number = FixedWidthNumber(code, 9, 0);
    int rows = 0, legend = 0;
    const std::string entry = FormatC("%3d=%-10.10s ", code, "bdFFdFdFFF");
    for (const std::string& line : ReportBufferLines()) {
        if (line.find(number) != std::string::npos)
            ++rows;
        if (line.find(entry) != std::string::npos)
            ++legend;
    }
    EXPECT_EQ(rows, 2) << ReportBufferText();
    // Two skiers use the code, but the legend must name it a single time.
    EXPECT_EQ(legend, 1) << ReportBufferText();
}

} // namespace

// The description field of the header block is 25 characters: a longer
// event title ran into the report's name ("Bosses / Moguls Descente
// 1Descente"). The title gives way, the run number stays, and a blank is
// always left before the report's name.
TEST_F(ReportFormatTest, TheDescriptionStaysInsideItsField)
{
    struct Case { const char* title; int format; int language; const char* field; };
    // Of the 25 characters 24 can be used. " Descente 1" takes 11 and leaves 13 for "Bosses /
    // Mogu"; " Run 1" takes 6 and leaves 18 for "Slopestyle qualifi". Formats without a run number
    // give the title all 24, so a title of 25 loses its last letter.
    const Case kCases[] = {
        {"Aerials", FormatRunResults, 0, "Aerials Run 1"},
        {"Bosses / Moguls", FormatRunResults, 1, "Bosses / Mogu Descente 1"},
        {"Bosses / Moguls", FormatRunResults, 0, "Bosses / Moguls Run 1"},
        {"Slopestyle qualification", FormatRunResults, 0, "Slopestyle qualifi Run 1"},
        {"Slopestyle qualification", FormatDetailed, 0, "Slopestyle qualification"},
        {"Slopestyle final A", FormatDetailed, 1, "Slopestyle final A"},
        {"Exactly twenty-five chars", FormatSummary, 0, "Exactly twenty-five char"},
    };
    const int ev = AddTestEvent(KindAcroSki, 3);
    Skier(ev, "Ann", 1, 'F', "Club");
    Select(ev);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.title);
        MeetEvents[std::size_t(ev)].Title = c.title;
        ReportLanguage = c.language;
        ReportFormat r;
        r.Format = c.format;
        const std::vector<std::string> lines = Format(r, ev, 0, OrderBib, 2);
        ASSERT_GT(lines.size(), 2u);
        const std::string& line = lines[1];
        ASSERT_GT(line.size(), 26u);
        EXPECT_EQ(line.substr(0, 25), FitText(c.field, 25, ' ')) << line;
        EXPECT_EQ(line[24], ' ') << line;
        EXPECT_NE(line[25], ' ') << "the report's name starts its own field: " << line;
    }
    ReportLanguage = 0;
}

// Run results placed a did-not-finish and a disqualified run as if they
// were scores ("2  4 Drift, Dan ... dsq"): such rows are listed without a
// place, and the places of the scored runs are those of the ranking.
TEST_F(ReportFormatTest, RunsWithoutAScoreAreListedWithoutAPlace)
{
    const int ev = AddTestEvent(KindAcroSki, 3);
    // For a run without a score the total holds the status value itself, just as the Status field
    // does, so the report must not rank that number as if it were points.
    struct Row { const char* name; int status; double total; const char* place; };
    const Row kRows[] = {
        {"Ann", StatusScored, 9.0, "  1"},
        {"Bea", StatusScored, 8.0, "  2"},
        {"Cat", StatusDidNotFinish, StatusDidNotFinish, "   "},
        {"Dee", StatusDisqualified, StatusDisqualified, "   "},
        {"Eve", StatusDidNotStart, StatusDidNotStart, "   "},
    };
    int bib = 1;
    for (const Row& row : kRows) {
        Entrant& e = Skier(ev, row.name, bib++, 'F', "Club");
        Score(e, ev, 0, {3.0, 3.0, 3.0}, row.total);
        // Score does not touch the status, so it is set separately once the marks are in.
        e.ScoreAt(ev, 0)->Status = row.status;
    }
    Select(ev);
    ReportFormat r;
    r.Format = FormatRunResults;
    const std::vector<std::string> lines = Format(r, ev, 0, OrderScores, 2);
    int found = 0;
    for (const Row& row : kRows)
        for (const std::string& line : lines)
            if (line.size() > 8 && line.compare(8, std::strlen(row.name), row.name) == 0) {
                EXPECT_EQ(line.substr(0, 3), row.place) << line;
                ++found;
            }
    EXPECT_EQ(found, 5) << ReportBufferText();
}

// Combined results headed each event by its title cut to five characters,
// and two moguls events gave two columns both headed "Bosse": when the cut
// titles meet, the columns take the events' short names.
TEST_F(ReportFormatTest, CombinedColumnsAreHeadedApart)
{
    struct Case { const char* first; const char* second; const char* heading; };
    // "Aerials" and "Moguls" differ after the cut to five letters and keep their titles. Both
    // "Bosses" titles become "Bosse", so the user codes M and D head the columns instead,
    // right-aligned in the same 7 characters.
    const Case kCases[] = {
        {"Aerials", "Moguls", "  Aeria  Mogul    Combined"},
        {"Bosses", "Bosses en parallele", "      M      D    Combined"},
    };
    const int a = AddTestEvent(KindMoguls, 3);
    const int b = AddTestEvent(KindDuals, 3);
    MeetEvents[std::size_t(a)].UserCode = "M";
    MeetEvents[std::size_t(b)].UserCode = "D";
    Select(a);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.second);
        MeetEvents[std::size_t(a)].Title = c.first;
        MeetEvents[std::size_t(b)].Title = c.second;
        ReportFormat r;
        r.Format = FormatCombined;
        const std::vector<std::string> lines = Format(r, a, 0, OrderScores, 2);
        // The heading is the line just above the first row of "=" signs. When there is no such
        // row, or it is the very first line, the result is -1 and the ASSERT below stops before it
        // is used as an index.
        const int header = [&] {
            for (size_t i = 0; i < lines.size(); ++i)
                if (!lines[i].empty() && lines[i][0] == '=')
                    return int(i) - 1;
            return -1;
        }();
        ASSERT_GE(header, 0) << ReportBufferText();
        EXPECT_NE(lines[size_t(header)].find(c.heading), std::string::npos) << lines[size_t(header)];
    }
}
