/*
 * Googletest checks of the results export that is written for one sex of one event, from the small
 * counting and coding helpers up to the whole document. A test fills the shared meet data with
 * events and entrants, makes one event current with SetCurrentEvent, and then calls the function
 * under test. The counting and writing calls take just a sex letter, so the current event has to
 * be set before them. Document tests call WriteFisResultsDocument and then read the produced text
 * back through ExportDocumentText. Table-driven tests call ClearMeet at the start of each case, so
 * entrants of one case do not count in the next.
 */
#include "exchange/ExportWriter.h"
#include "exchange/FisResults.h"
#include "scoring/JudgePanel.h"
#include "scoring/Ranking.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

class FisResultsTest : public MeetFixture {
protected:
    // MeetType and RulesLetter belong together: a test that changes the type also sets the letter,
    // as HeaderVariants does from RulesLetters.
    FisResultsTest() { MeetType = 12; RulesLetter = 'N'; }
    // Both switches outlive a single test, so they are put back here even when a check has failed;
    // otherwise SuppressNonFis left on would drop rows in later tests.
    ~FisResultsTest() override { SuppressNonFis = false; XmlSetChecking(false); }

    // Adds an entrant, registers it in one event and stores its result there. The event number is
    // the index returned by AddTestEvent. GoldenDocument still reads jane and liz after adding
    // more entrants, so the returned reference has to stay valid across later additions.
    static Entrant& Registered(const std::string& name, int bib, char sex, int event, double result)
    {
        Entrant& e = AddTestEntrant(name, bib, sex);
        RegisterTestEntrant(e, event);
        e.EventResult[size_t(event)] = result;
        return e;
    }
};

// Results are coded: -1 is a non-starter and -4 is not here, and neither counts; -2 (did not
// finish) and -3 (disqualified) do count, as does 0. So -1, 12.5 and 0 give 2.
TEST_F(FisResultsTest, MarkResultsOfSexCountsResultsInTheEventOrItsQualifier)
{
    struct Case {
        std::vector<double> results;  // women registered in the final, one each
        double qualifierResult;       // a further woman registered only in the qualifier (NaN: none)
        int expected;
        const char* why;
    };
    // NaN marks the absence of a qualifier entrant because every ordinary number, including -1 and
    // 0, is a possible result in this table.
    const double none = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {{-1.0, -1.0}, none, 0, "nobody started"},
        {{-4.0}, none, 0, "not here is no result"},
        {{-2.0, -3.0}, none, 2, "did not finish and disqualified are results"},
        {{-1.0, 12.5, 0.0}, none, 2, "a result of 0 counts"},
        {{}, 44.0, 1, "a result only in the qualifier counts"},
        {{}, -1.0, 0, "not starting in the qualifier is no result either"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        const int qual = AddTestEvent(KindMoguls);
        const int fin = AddTestEvent(KindMoguls);
        // The link runs from the final to its qualifier. Through it a woman registered only in the
        // qualifier can count while the final is current.
        MeetEvents[size_t(fin)].QualEvent = qual;
        int bib = 1;
        for (double r : c.results) {
            Registered("W" + std::to_string(bib), bib, 'F', fin, r);
            ++bib;
        }
        // NaN compares unequal to everything, itself included, so comparing with none would not
        // work and isnan is needed.
        if (!std::isnan(c.qualifierResult))
            Registered("Q", 90, 'F', qual, c.qualifierResult);
        // This entrant has a real result in the final in every case, so a count that let unknown
        // sexes through would be one too high for 'F' or 'M'. Bibs 90 and 91 stay clear of the
        // running bibs.
        Entrant& unknown = Registered("U", 91, '?', fin, 50.0);
        unknown.Group = "?";
        SetCurrentEvent(fin, __FILE__, __LINE__);
        EXPECT_EQ(MarkResultsOfSex('F'), c.expected);
        EXPECT_EQ(MarkResultsOfSex('M'), 0);
        EXPECT_EQ(MarkResultsOfSex('?'), 1) << "the '?' group only counts for the letter '?'";
    }
}

// A and B are both women but B is in group M. Counting by sex gives 2 and 0, while counting by
// group would give 1 and 1. C has no registration and must not raise the count.
TEST_F(FisResultsTest, CountFinalistsUsesTheSexNotTheGroup)
{
    const int ev = AddTestEvent(KindDuals);
    Registered("A", 1, 'F', ev, 0.0);
    Entrant& b = Registered("B", 2, 'F', ev, 0.0);
    b.Group = "M";                      // the group letter does not decide here
    AddTestEntrant("C", 3, 'F');        // not registered
    SetCurrentEvent(ev, __FILE__, __LINE__);
    EXPECT_EQ(CountFinalists('F'), 2);
    EXPECT_EQ(CountFinalists('M'), 0);
}

TEST_F(FisResultsTest, RowValueAndStatus)
{
    // The first seven fields set up the event and the single entrant; value, classified and status
    // are what FisResultValue should return for them.
    struct Case {
        int runRule;
        bool linkedQualifier;
        bool duals;
        double result;
        double points;
        bool noShow;
        bool ineligible;
        double value;
        bool classified;
        const char* status;
        const char* why;
    };
    // Ineligible outranks not here, and both outrank a stored result of 30. With a linked
    // qualifier, a result between -1 and 0 carries a fraction: -1 + 0.8765 is stored as -0.1235,
    // and adding 1 and multiplying by 10000 gives 8765. Duals scale the points instead, without
    // adding 1: 0.25 gives 2500. An ordinary finals result of 50 is not scaled.
    const Case cases[] = {
        {0, false, false, 45.5, 0, false, false, 45.5, true, "QLF", "plain result"},
        {0, false, false, -2.0, 0, false, false, 0.0, true, "QLF", "did not finish: classified with 0"},
        {0, false, false, -1.0, 0, false, false, -1.0, false, "DNS", "did not start"},
        {0, false, false, 30.0, 0, true, false, -1.0, false, "DNS", "marked not here"},
        {0, false, false, 30.0, 0, true, true, -3.0, false, "DSQ", "ineligible wins over not here"},
        {0, false, false, -4.0, 0, false, false, -4.0, false, "DNS", "not here as a result"},
        {2, false, false, -1.0, 17.25, false, false, 17.25, true, "QLF", "run rule 2: a non-starter keeps its points"},
        {0, true, false, -1.0 + 0.8765, 0, false, false, 8765.0, true, "QLF", "qualifier only: the fraction scaled"},
        {0, true, true, 0.5, 0.25, false, false, 2500.0, true, "QLF", "duals take the points, scaled too"},
        {0, true, false, 50.0, 0, false, false, 50.0, true, "QLF", "a finals result stays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        // The qualifier event is created in every case and just the link to it varies, so the
        // event under test has the same number throughout.
        const int qual = AddTestEvent(KindMoguls);
        const int ev = AddTestEvent(c.duals ? KindDuals : KindMoguls);
        MeetEvents[size_t(ev)].RunRule = c.runRule;
        if (c.linkedQualifier)
            MeetEvents[size_t(ev)].QualEvent = qual;
        Entrant& e = Registered("A", 1, 'F', ev, c.result);
        e.EventPoints[size_t(ev)] = c.points;
        e.NoShow[size_t(ev)] = c.noShow;
        e.Ineligible[size_t(ev)] = c.ineligible;
        SetCurrentEvent(ev, __FILE__, __LINE__);
        const FisRowValue v = FisResultValue(e, c.duals);
        // Sums such as -1.0 + 0.8765 are not exact in binary, hence a tolerance instead of
        // equality.
        EXPECT_NEAR(v.Value, c.value, 1e-6);
        EXPECT_EQ(v.Classified, c.classified);
        // Status is an index into ResultStatusCodes and is compared for unclassified rows alone.
        if (!v.Classified) {
            EXPECT_STREQ(ResultStatusCodes[v.Status], c.status);
        }
    }
}

TEST_F(FisResultsTest, MemberCodesAndDualsLevels)
{
    // Six digits are padded to seven with a leading zero, and seven digits stay as they are. Five
    // digits are passed on unpadded. An empty id, a question mark or an id containing a letter
    // becomes 9999999.
    const std::pair<const char*, const char*> codes[] = {
        {"123456", "0123456"}, {"A123456", "9999999"}, {"12345", "12345"}, {"", "9999999"},
        {"?", "9999999"},      {"1234567", "1234567"},
    };
    for (const auto& [id, code] : codes)
        EXPECT_EQ(FisMemberCode(id), code) << id;
    // The places probe the edges of the brackets: 8 still belongs to the top 8 while 9 opens the
    // top 16, and 128 is the last place with a level before 129 falls back to QLF.
    const std::pair<int, const char*> levels[] = {
        {1, "Final"}, {2, "Final"}, {3, "3/4 final"}, {6, "semi-final"}, {8, "top 8"},
        {9, "top 16"}, {32, "top 32"}, {64, "top 64"}, {128, "top 128"}, {129, "QLF"},
    };
    // DualsLevel yields a C string, so the characters are compared and not the pointers.
    for (const auto& [place, level] : levels)
        EXPECT_STREQ(DualsLevel(place), level) << place;
}

// One document whole: bytes, indentation, CR LF, the checks' switches (no
// message for a well-filled event).
TEST_F(FisResultsTest, GoldenDocument)
{
    MeetTitle = "Spring Open";
    // The accented letter of the place is expected as a plain E, whereas the one in the skier's
    // name below keeps its single byte. A hex escape runs on through following hex digits; here it
    // ends because l is not one.
    MeetLocation = "Lake \xC9lan";
    const int ev = AddTestEvent(KindMoguls, 2);
    MeetEvent& m = MeetEvents[size_t(ev)];
    m.CodexF = "1234";
    m.EventIdF = "A1234";
    m.DateDay = 7;
    m.DateMonth = 2;
    m.DateYear = 27;
    // Runs are numbered from 0, so a highest run of 1 is written as two runs.
    m.HighestRun = 1;
    // An official is split into last name before the comma, first name after it, nation in square
    // brackets and number in braces; the nation is written in capitals. Without a comma, as in the
    // next entry, the first word is the first name, and a missing nation becomes UNK.
    m.Officials[0] = "JONES,Amy [can] {123}";
    m.Officials[1] = "Brown Bob";
    m.Officials[2] = "THIRD,Judge";           // beyond the two judges
    // Slot 9 holds the delegate and slot 12 the chief of start. The number in braces goes to
    // NAT_tdnum, while Tdnumb is 999.
    m.Officials[9] = "SMITH,Tom [USA] {555}";
    m.Officials[12] = "START,Sam";
    m.TdNation = "USA";

    Entrant& ana = Registered("Mu\xF1oz,Ana", 5, 'F', ev, 55.5);
    ana.FisNumber = "1234567";
    ana.Nation = "ESP";
    ana.BirthYear = 2005;
    ana.IdNumber = "123456";
    ana.ScoreAt(ev, 0)->Total = 50.25;
    ana.ScoreAt(ev, 1)->Total = 55.5;
    Entrant& jane = Registered("Doe,Jane", 7, 'F', ev, -3.0);
    jane.Ineligible[size_t(ev)] = true;
    jane.DsqReason[size_t(ev)] = "4102";
    jane.BirthYear = 2006;
    // Liz has a result of 20 but is marked not here, so she must appear among the unclassified as
    // DNS, and without a Reason line.
    Entrant& liz = Registered("Poe,Liz", 8, 'F', ev, 20.0);
    liz.NoShow[size_t(ev)] = true;
    liz.BirthYear = 2004;
    Registered("Roe,Max", 9, 'M', ev, 60.0);

    SetCurrentEvent(ev, __FILE__, __LINE__);
    SetJudgePanel();
    XmlSetChecking(false);
    WriteFisResultsDocument('F');
    // The text after the check is evaluated only on failure, so Texts()[0] is not read when there
    // was no prompt.
    EXPECT_TRUE(m_prompter.Prompts().empty()) << m_prompter.Texts()[0];
    // Built after the write because the two unclassified rows take their Rank from PlaceInSex,
    // which the test does not fix to a number. The row order is fixed: DNS comes before DSQ,
    // although Jane was added first and has the lower bib. Max is left out as the other sex.
    const std::string expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<Fisresults>\r\n"
        " <Raceheader Sector=\"FS\" Sex=\"L\">\r\n"
        "  <Season>2027</Season>\r\n"
        "  <Codex>1234</Codex>\r\n"
        "  <NAT_code>A1234</NAT_code>\r\n"
        "  <Nation>USA</Nation>\r\n"
        "  <Discipline>MO</Discipline>\r\n"
        "  <Category>FIS</Category>\r\n"
        "  <Racedate>\r\n"
        "   <Day>7</Day>\r\n"
        "   <Month>2</Month>\r\n"
        "   <Year>27</Year>\r\n"
        "  </Racedate>\r\n"
        "  <Eventname>Spring Open</Eventname>\r\n"
        "  <Place>Lake Elan</Place>\r\n"
        "  <TD Function=\"Delegate\">\r\n"
        "   <Tdnumb>999</Tdnumb>\r\n"
        "   <Tdnation>USA</Tdnation>\r\n"
        "   <Tdlastname>SMITH</Tdlastname>\r\n"
        "   <Tdfirstname>Tom</Tdfirstname>\r\n"
        "   <NAT_tdnum>555</NAT_tdnum>\r\n"
        "  </TD>\r\n"
        " </Raceheader>\r\n"
        " <FS_race>\r\n"
        "  <Jury Function=\"Judge\">\r\n"
        "   <Jurylastname>JONES</Jurylastname>\r\n"
        "   <Juryfirstname>Amy</Juryfirstname>\r\n"
        "   <Jurynation>CAN</Jurynation>\r\n"
        "   <NAT_num>123</NAT_num>\r\n"
        "  </Jury>\r\n"
        "  <Jury Function=\"Judge\">\r\n"
        "   <Jurylastname>Bob</Jurylastname>\r\n"
        "   <Juryfirstname>Brown</Juryfirstname>\r\n"
        "   <Jurynation>UNK</Jurynation>\r\n"
        "   <NAT_num></NAT_num>\r\n"
        "  </Jury>\r\n"
        "  <Jury Function=\"ChiefStart\">\r\n"
        "   <Jurylastname>START</Jurylastname>\r\n"
        "   <Juryfirstname>Sam</Juryfirstname>\r\n"
        "   <Jurynation>UNK</Jurynation>\r\n"
        "   <NAT_num></NAT_num>\r\n"
        "  </Jury>\r\n"
        "  <FS_raceinfo>\r\n"
        "   <Dataprocessingby>Quorvia 2027.01</Dataprocessingby>\r\n"
        "   <NumberRuns>2</NumberRuns>\r\n"
        "   <NumberJudges>2</NumberJudges>\r\n"
        "  </FS_raceinfo>\r\n"
        "  <FS_classified>\r\n"
        "   <FS_ranked Status=\"QLF\">\r\n"
        "    <Rank>1</Rank>\r\n"
        "    <Bib>5</Bib>\r\n"
        "    <Competitor>\r\n"
        "     <Fiscode>1234567</Fiscode>\r\n"
        "     <Lastname>Mu\xF1oz</Lastname>\r\n"
        "     <Firstname>Ana</Firstname>\r\n"
        "     <Sex>L</Sex>\r\n"
        "     <Nation>ESP</Nation>\r\n"
        "     <Yearofbirth>2005</Yearofbirth>\r\n"
        "     <NAT_code>0123456</NAT_code>\r\n"
        "    </Competitor>\r\n"
        "    <FS_result>\r\n"
        "     <Pointsdescend>55.5</Pointsdescend>\r\n"
        "     <Run_1>50.25</Run_1>\r\n"
        "     <Run_2>55.5</Run_2>\r\n"
        "     <Level></Level>\r\n"
        "    </FS_result>\r\n"
        "   </FS_ranked>\r\n"
        "  </FS_classified>\r\n"
        "  <FS_notclassified>\r\n"
        "   <FS_notranked Status=\"DNS\">\r\n"
        "    <Rank>" + std::to_string(liz.PlaceInSex) + "</Rank>\r\n"
        "    <Bib>8</Bib>\r\n"
        "    <Competitor>\r\n"
        "     <Fiscode>9999999</Fiscode>\r\n"
        "     <Lastname>Poe</Lastname>\r\n"
        "     <Firstname>Liz</Firstname>\r\n"
        "     <Sex>L</Sex>\r\n"
        "     <Nation>USA</Nation>\r\n"
        "     <Yearofbirth>2004</Yearofbirth>\r\n"
        "     <NAT_code>9999999</NAT_code>\r\n"
        "    </Competitor>\r\n"
        "   </FS_notranked>\r\n"
        "   <FS_notranked Status=\"DSQ\">\r\n"
        "    <Reason>4102</Reason>\r\n"
        "    <Rank>" + std::to_string(jane.PlaceInSex) + "</Rank>\r\n"
        "    <Bib>7</Bib>\r\n"
        "    <Competitor>\r\n"
        "     <Fiscode>9999999</Fiscode>\r\n"
        "     <Lastname>Doe</Lastname>\r\n"
        "     <Firstname>Jane</Firstname>\r\n"
        "     <Sex>L</Sex>\r\n"
        "     <Nation>USA</Nation>\r\n"
        "     <Yearofbirth>2006</Yearofbirth>\r\n"
        "     <NAT_code>9999999</NAT_code>\r\n"
        "    </Competitor>\r\n"
        "   </FS_notranked>\r\n"
        "  </FS_notclassified>\r\n"
        " </FS_race>\r\n"
        "</Fisresults>\r\n";
    EXPECT_EQ(ExportDocumentText(), expected);
}

// Each case writes a whole document but looks only for fragments, so a change elsewhere in the
// layout does not disturb it. Fragments with both tags pin the complete value.
TEST_F(FisResultsTest, HeaderVariants)
{
    struct Case {
        int meetType;
        int kind;
        int judges;
        int highestRun;
        bool linkedQualifier;
        bool delegate;
        std::vector<const char*> present;
        std::vector<const char*> absent;
        const char* why;
    };
    // The number cases cover limits: a highest run of -1 still gives one run, 5 is held to two
    // runs instead of six, and a panel of 8 counts as 4 judges. FinalsCount is 1 because one woman
    // is registered in the final, and it is left out when duals have no qualifier.
    const Case cases[] = {
        {19, KindMoguls, 3, 0, false, true, {"<Nation>EUR</Nation>", "<Category>EUR</Category>"}, {"<NAT_code>A"}, "Europe"},
        {6, KindMoguls, 3, 0, false, true, {"<Nation>CAN</Nation>", "<Category>NC</Category>"}, {"<NAT_code>A"}, "Canada rules"},
        {13, KindMoguls, 3, 0, false, true, {"<Nation>CAN</Nation>"}, {"<NAT_code>A"}, "Canada FIS series"},
        {12, KindDuals, 3, 0, false, true, {"<Discipline>DM</Discipline>"}, {"FinalsCount"}, "duals without qualifier"},
        {12, KindDuals, 3, 0, true, true, {"<FinalsCount>1</FinalsCount>"}, {}, "duals with qualifier"},
        {12, KindMoguls, 3, -1, false, true, {"<NumberRuns>1</NumberRuns>"}, {}, "nothing scored"},
        {12, KindMoguls, 8, 5, false, true, {"<NumberJudges>4</NumberJudges>", "<NumberRuns>2</NumberRuns>"}, {}, "split panel, run limit"},
        {12, KindMoguls, 3, 0, false, false, {}, {"<TD ", "Tdnumb"}, "no delegate"},
        {12, KindAerials, 3, 0, false, true, {"<Discipline>AE</Discipline>"}, {"ChiefStart"}, "chief of start only in moguls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ClearMeet();
        MeetType = c.meetType;
        RulesLetter = RulesLetters[c.meetType];
        MeetTitle = "T";
        MeetLocation = "L";
        const int qual = AddTestEvent(KindMoguls);
        const int ev = AddTestEvent(c.kind, c.judges);
        MeetEvent& m = MeetEvents[size_t(ev)];
        m.CodexF = "1234";
        m.EventIdF = "A1234";
        m.HighestRun = c.highestRun;
        if (c.linkedQualifier)
            m.QualEvent = qual;
        if (c.delegate)
            m.Officials[9] = "SMITH,Tom";
        m.Officials[12] = "START,Sam";
        Entrant& a = Registered("A,B", 1, 'F', ev, 10.0);
        // The skier's id is all digits, so a NAT_code beginning with A can come only from the
        // header's event id.
        a.IdNumber = "1234567";
        SetCurrentEvent(ev, __FILE__, __LINE__);
        SetJudgePanel();
        // These events lack details that GoldenDocument fills in, such as the date, so prompts are
        // allowed here and answered with Ok.
        m_prompter.AnswerOthers(Answer::Ok);
        WriteFisResultsDocument('F');
        for (const char* s : c.present)
            EXPECT_THAT(ExportDocumentText(), ::testing::HasSubstr(s));
        for (const char* s : c.absent)
            EXPECT_THAT(ExportDocumentText(), ::testing::Not(::testing::HasSubstr(s)));
    }
}

TEST_F(FisResultsTest, RowsLeaveOutTheOtherSexNonEntrantsAndSuppressedSkiers)
{
    const int qual = AddTestEvent(KindMoguls);
    const int ev = AddTestEvent(KindMoguls);
    MeetEvents[size_t(ev)].QualEvent = qual;
    // Each entrant stands for one reason to stay or go: in the final, in the qualifier only,
    // registered nowhere, other sex, and without a FIS number.
    Registered("In,Final", 1, 'F', ev, 40.0).FisNumber = "1";
    Registered("Only,Qual", 2, 'F', qual, 30.0).FisNumber = "2";
    AddTestEntrant("No,Where", 3, 'F').FisNumber = "3";
    Registered("Other,Sex", 4, 'M', ev, 50.0).FisNumber = "4";
    Registered("No,Fis", 5, 'F', ev, 45.0);
    SetCurrentEvent(ev, __FILE__, __LINE__);
    m_prompter.AnswerOthers(Answer::Ok);
    // Collects the character right after each <Bib> tag, which is five characters long. It takes
    // one digit per row, so the bibs in this test must stay below 10.
    auto bibs = [] {
        std::string doc = ExportDocumentText();
        std::string out;
        for (size_t p = doc.find("<Bib>"); p != std::string::npos; p = doc.find("<Bib>", p + 1))
            out += doc[p + 5];
        std::sort(out.begin(), out.end());   // the ranking decides the order
        return out;
    };
    SuppressNonFis = false;
    WriteFisResultsDocument('F');
    EXPECT_EQ(bibs(), "125") << "qualifier-only entrant kept, others left out";
    // The second write must replace the first text: had it been appended, the sorted bibs would
    // read 11225 instead of 12.
    SuppressNonFis = true;
    WriteFisResultsDocument('F');
    EXPECT_EQ(bibs(), "12");
}

// The row's runs are limited by how far the skier got, not by how far the event went. All five
// runs have scores, but a highest run of 1, counted from 0, allows just Run_1 and Run_2.
TEST_F(FisResultsTest, DualsRowReportsItsLevelAndOnlyTheRunsReached)
{
    const int ev = AddTestEvent(KindDuals);
    MeetEvents[size_t(ev)].HighestRun = 4;
    Entrant& e = Registered("Third,Place", 1, 'F', ev, 20.0);
    e.EventPoints[size_t(ev)] = 28.8;
    e.HighestRunInEvent[size_t(ev)] = 1;
    for (int run = 0; run < 5; ++run)
        e.ScoreAt(ev, run)->Total = 3.0;
    SetCurrentEvent(ev, __FILE__, __LINE__);
    m_prompter.AnswerOthers(Answer::Ok);
    // Place 3 comes from the ranking: two better entrants.
    Registered("First,A", 2, 'F', ev, 30.0).EventPoints[size_t(ev)] = 30.0;
    // These entrants are added after SetCurrentEvent, so the place has to be worked out during the
    // write. Points of 30.0 and 29.4 put the 28.8 of bib 1 third, which is the level 3/4 final.
    Registered("Second,B", 3, 'F', ev, 25.0).EventPoints[size_t(ev)] = 29.4;
    WriteFisResultsDocument('F');
    const std::string doc = ExportDocumentText();
    const size_t row = doc.find("<Bib>1</Bib>");
    // An assertion that stops the test is needed, because substr throws when its start is npos.
    ASSERT_NE(row, std::string::npos);
    // Cutting at the end of this row keeps the runs and levels of the other two skiers out of the
    // checks.
    const std::string tail = doc.substr(row, doc.find("</FS_ranked>", row) - row);
    EXPECT_THAT(tail, ::testing::HasSubstr("<Level>3/4 final</Level>"));
    EXPECT_THAT(tail, ::testing::HasSubstr("<Run_2>3</Run_2>"));
    EXPECT_THAT(tail, ::testing::Not(::testing::HasSubstr("<Run_3>")));
}

} // namespace
