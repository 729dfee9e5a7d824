/*
 * Runs whole print jobs against scripted windows and checks the report text, the settings and the
 * meet's events afterwards. PreparePrintJob takes the settings, lets a test's Choose function play
 * the operator in the print dialog, and fills the program-wide report lines; its second argument
 * asks for a preview. BuildPageJob then turns those lines and the same settings into pages, so it
 * has to come after a successful PreparePrintJob. The settings carry over from job to job, which
 * is why loops with independent cases start from PrintSettings{}. Expected messages are announced
 * to m_prompter before the job runs.
 */
#include "ReportTesting.h"

#include "meet/MeetChanged.h"
#include "platform/ProgramSettings.h"
#include "reports/PrintDialogModel.h"
#include "reports/PrintJob.h"
#include "reports/ReportLines.h"
#include "reports/ReportPages.h"
#include "scoring/DualBracket.h"
#include "scoring/JudgePanel.h"
#include "scoring/Recalc.h"
#include "scoring/ScoreEntryModel.h"
#include "support/TypedMogulsRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// The print job's windows, scripted.
class CFakePrintDialogs final : public IPrintJobDialogs {
public:
    // Sets the dialog's choices; return false for Cancel.
    std::function<bool(CPrintDialogModel&)> Choose = [](CPrintDialogModel&) { return true; };
    // By default the operator leaves the event info page without OK, so a job that needs data from
    // that page cannot go on.
    bool InfoPageOk = false;
    int InfoPages = 0;
    int PrintDialogs = 0;

    bool RunPrintDialog(CPrintDialogModel& m) override
    {
        ++PrintDialogs;
        // A false return skips Confirm, as Cancel does, so choices made in the model are not
        // written to the remembered options.
        if (!Choose(m))
            return false;
        m.Confirm();
        return true;
    }
    bool RunCombinedDialog(CCombinedModel& m) override { return m.Confirm(); }
    bool OpenMeetTitlePage() override { return false; }
    bool OpenEventInfoPage() override
    {
        ++InfoPages;
        return InfoPageOk;
    }
    // The bracket layout: OK with the layout the model offers, unless told
    // to cancel.
    bool DualLayoutOk = true;
    int DualLayouts = 0;
    int RunDualPrintDialog(CDualLayoutModel& m) override
    {
        ++DualLayouts;
        // The model's own result is passed on when the layout is accepted, and 0 stands for
        // Cancel.
        return DualLayoutOk ? m.Apply() : 0;
    }
};

// Counts one message among the others, for tests where further prompts may appear and are simply
// answered.
int Count(const std::vector<int>& shown, int id)
{
    return static_cast<int>(std::count(shown.begin(), shown.end(), id));
}

// PrintDialogModelTest.cpp defines a struct of the same name; the unnamed namespaces keep the two
// apart when they are linked together.
struct CCountingHooks final : IMeetFileHooks {
    int Changes = 0;
    void SetModifiedFlag(bool modified) override { Changes += modified ? 1 : 0; }
    void LoadMeetLogos() override {}
};

class PrintJobTest : public ReportFixture {
protected:
    // Simple printing is off for these tests, the opposite of the dialog model tests, and goes
    // back on afterwards because the flag is program-wide.
    PrintJobTest() { SimplePrinting = false; }
    ~PrintJobTest() override { SimplePrinting = true; }

    // Adds an entrant and registers it in one event. A skier of a second event needs another
    // RegisterTestEntrant call, as in the tests of finals.
    static Entrant& Skier(int event, const std::string& name, int bib, char sex)
    {
        Entrant& e = AddTestEntrant(name, bib, sex);
        e.Location = "Club";
        RegisterTestEntrant(e, event);
        return e;
    }

    PrintSettings m_settings;
    CFakePrintDialogs m_dialogs;
};

TEST_F(PrintJobTest, CancelLeavesTheSettingsAsTheyWere)
{
    AddTestEvent(KindAerials);
    m_settings.Format = FormatSummary;
    m_settings.Title = "kept";
    // The choices are made before the cancel, so the test would notice a job that copied the model
    // back without looking at the result.
    m_dialogs.Choose = [](CPrintDialogModel& m) {
        m.ChooseFormat(FormatRunResults);
        m.Title = "changed";
        return false;
    };
    EXPECT_FALSE(PreparePrintJob(m_settings, false, false, m_dialogs));
    EXPECT_EQ(m_settings.Format, FormatSummary);
    EXPECT_EQ(m_settings.Title, "kept");
    // A cancelled job has written no report line.
    EXPECT_EQ(ReportLineCount, 0);
}

// The date line of the title block printed "Feb 14, 2026 (Sat) () ()" for
// an event without national codes: only the codes that are set are named.
TEST_F(PrintJobTest, TheDateLineNamesOnlyTheCodesThatAreSet)
{
    struct Case { int day; const char* idF; const char* idM; int sex; const char* line; const char* why; };
    const Case kCases[] = {
        {14, "", "", 2, "Feb 14, 2026 (Sat)", "no codes"},
        {14, "A1234", "", 2, "Feb 14, 2026 (Sat) (A1234)", "the women's code only"},
        {14, "", "B5678", 2, "Feb 14, 2026 (Sat) (B5678)", "the men's code only"},
        {14, "A1234", "B5678", 2, "Feb 14, 2026 (Sat) (A1234) (B5678)", "both"},
        {14, "A1234", "B5678", 1, "Feb 14, 2026 (Sat) (B5678)", "the men's list"},
        {0, "A1234", "B5678", 2, "", "no date: an empty line"},
    };
    const int ev = AddTestEvent(KindAerials);
    Skier(ev, "ROY,Lea", 1, 'F');
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        MeetEvent& e = MeetEvents[size_t(ev)];
        // The year is held as two digits: 26 prints as 2026.
        e.DateYear = 26;
        e.DateMonth = 2;
        // Day 0 stands for no date, and the codes are then left out too.
        e.DateDay = c.day;
        e.EventIdF = c.idF;
        e.EventIdM = c.idM;
        m_settings = PrintSettings{};
        m_settings.Event = ev;
        m_settings.Sex = c.sex;
        ASSERT_TRUE(PreparePrintJob(m_settings, true, false, m_dialogs));
        ASSERT_GT(ReportLineCount, 3);
        EXPECT_EQ(ReportLines[0], "Winter Cup");
        EXPECT_EQ(ReportLines[2], c.line);
        EXPECT_EQ(ReportLines[3], "");
    }
    // Empty brackets are cut wherever they stand, before or after a code, while the weekday's
    // brackets stay. The text is in Windows-1252, where E9 is an accented e.
    EXPECT_EQ(TitleBlockDateLine("14 F\xE9vr 2026 (Sam) () (A1234) ()"), "14 F\xE9vr 2026 (Sam) (A1234)");
}

TEST_F(PrintJobTest, AllEventsListsAcceptOnlyTheirFormatsAndOrders)
{
    const int ev = AddTestEvent(KindMoguls);
    // Both pacesetter times are filled in, so that the check for them cannot stop the job before
    // the format and order are judged.
    MeetEvents[std::size_t(ev)].PaceMale = MeetEvents[std::size_t(ev)].PaceFemale = 30;
    AddTestEvent(KindAerials);
    Skier(ev, "Ann", 1, 'F');
    struct Case { int format; int order; int everyone; int message; };
    // A wrong order for the registration list gives message 290, while a format that has no
    // all-events list gives 289, whatever its order.
    const Case cases[] = {
        {FormatRegistration, OrderClub, 1, 0},
        {FormatRegistration, OrderScores, 1, 290},
        {FormatRegistration, OrderRunorder, 0, 290},
        {FormatRunResults, OrderClub, 1, 289},
        {FormatCombined, OrderScores, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format * 10 + c.order);
        m_prompter.Clear();
        if (c.message)
            m_prompter.Expect(c.message, Answer::Ok);
        m_dialogs.Choose = [&](CPrintDialogModel& m) {
            m.Format = c.format;
            m.Order = c.order;
            // Numbers past the last event choose the all-events entries: with two events here, 2
            // and 3.
            m.Event = EventCount + c.everyone;
            return true;
        };
        const bool ok = PreparePrintJob(m_settings, true, false, m_dialogs);
        EXPECT_EQ(ok, c.message == 0);
        EXPECT_EQ(m_prompter.Shown(), c.message ? std::vector<int>{c.message} : std::vector<int>{});
        // The combined report is checked only for being accepted; the entrant's name is looked for
        // in the registration list.
        if (ok && c.format != FormatCombined) {
            EXPECT_NE(ReportBufferText().find("Ann"), std::string::npos) << ReportBufferText();
        }
        // Clears the all-events choice, which a finished job has taken into the settings.
        m_settings = PrintSettings{};
    }
}

TEST_F(PrintJobTest, NoEventsIsRefused)
{
    m_prompter.Expect(291, Answer::Ok);
    EXPECT_FALSE(PreparePrintJob(m_settings, false, false, m_dialogs));
}

// A men's time of 9.9 is not accepted, and it stops the job although the one entrant is a woman.
// The operator is sent to the info page once, comes back without OK, and gets message 294.
TEST_F(PrintJobTest, MogulsNeedThePacesetterUnlessRockyRules)
{
    const int ev = AddTestEvent(KindMoguls, 5);
    MeetEvents[std::size_t(ev)].PaceMale = 9.9;
    MeetEvents[std::size_t(ev)].PaceFemale = 30;
    // Keeps the warning about missing deductions out of this test.
    MeetEvents[std::size_t(ev)].DeductionsSeen = true;
    Skier(ev, "Ann", 1, 'F');
    m_dialogs.Choose = [](CPrintDialogModel& m) {
        m.ChooseFormat(FormatSummary);
        return true;
    };
    m_prompter.Expect(294, Answer::Ok);
    EXPECT_FALSE(PreparePrintJob(m_settings, false, false, m_dialogs));
    EXPECT_EQ(m_dialogs.InfoPages, 1);

    // Under these rules the same event prints with the same time, and no message appears at all.
    RulesLetter = 'R';
    m_prompter.Clear();
    EXPECT_TRUE(PreparePrintJob(m_settings, false, false, m_dialogs));
    EXPECT_TRUE(m_prompter.Prompts().empty());
}

TEST_F(PrintJobTest, ChangesOnlyMarksRunsOnlyWhenTheOutputIsMade)
{
    const int ev = AddTestEvent(KindAcroSki, 3);
    Entrant& a = Skier(ev, "Ann", 1, 'F');
    RunScore& rs = *a.ScoreAt(ev, 0);
    // Three judges have marked the run; -1 fills the places of judges the panel does not have.
    rs.JudgeValues = {5, 5, 5, -1, -1, -1, -1};
    rs.Total = 5;
    // HighestRun is the index of the last run with scores: 0 is the first run, and -1 would mean
    // none.
    MeetEvents[std::size_t(ev)].HighestRun = 0;
    m_dialogs.Choose = [](CPrintDialogModel& m) {
        m.ChooseFormat(FormatRunResults);
        // Option 1 of this format is "Changes only?". It is ticked after ChooseFormat, because
        // choosing a format sets the boxes itself.
        m.SetOption(1, true);
        return true;
    };
    // A preview lists the run and marks nothing.
    ASSERT_TRUE(PreparePrintJob(m_settings, true, false, m_dialogs));
    EXPECT_NE(ReportBufferText().find("Ann"), std::string::npos);
    // Marks gather in this list first and reach the runs only through CommitPrintedMarks.
    EXPECT_TRUE(PendingPrintedMarks.empty());
    // A print collects it; a print cancelled in the system dialog drops it.
    ASSERT_TRUE(PreparePrintJob(m_settings, false, false, m_dialogs));
    EXPECT_EQ(PendingPrintedMarks.size(), 1u);
    DropPrintedMarks();
    // The run still counts as not reported, so the next changes-only list will have it again.
    EXPECT_EQ(rs.Reported, 0);
    // A print that is made marks it, and the next changes-only list omits it.
    ASSERT_TRUE(PreparePrintJob(m_settings, false, false, m_dialogs));
    CommitPrintedMarks();
    EXPECT_EQ(rs.Reported, 1);
    ASSERT_TRUE(PreparePrintJob(m_settings, false, false, m_dialogs));
    // The job still succeeds when nothing has changed; the name is just not in it.
    EXPECT_EQ(ReportBufferText().find("Ann"), std::string::npos);
}

// The keys are sorted as text, so the first character decides the main grouping. With heats and no
// alternation the sex comes first ("F2", "M1"); otherwise the heat number does ("2F", "1M"). To
// put men first the letters are swapped: the woman gets M and the man F, and F sorts before M.
TEST_F(PrintJobTest, GroupOrderKeys)
{
    const int ev = AddTestEvent(KindMoguls);
    Entrant& f = Skier(ev, "Ann", 1, 'F');
    Entrant& m = Skier(ev, "Dan", 2, 'M');
    // Heats count from 0 here and from 1 in the key, so heat 1 becomes the digit 2.
    f.HeatOrSeed[std::size_t(ev)] = 1;
    m.HeatOrSeed[std::size_t(ev)] = 0;
    // GroupOrderKey takes no event and works on the current one, so this must come first.
    SetCurrentEvent(ev, "test", 1);
    struct Case { int alternate; int malesFirst; bool heats; const char* female; const char* male; };
    const Case cases[] = {
        {0, 0, true, "F2", "M1"},   // FFMM
        {0, 1, true, "M2", "F1"},   // MMFF
        {1, 0, true, "2F", "1M"},   // FMFM
        {1, 1, true, "2M", "1F"},   // MFMF
        {0, 0, false, "2F", "1M"},
        {0, 1, false, "2M", "1F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.female) + c.male);
        AlternateSexes = c.alternate;
        MalesFirst = c.malesFirst;
        // The return value tells the caller which key to sort by: 11 when the group keys were
        // written, or the base key it was given when they were not.
        EXPECT_EQ(GroupOrderKey(8, c.heats), 11);
        EXPECT_STREQ(f.OrderKey, c.female);
        EXPECT_STREQ(m.OrderKey, c.male);
    }
    // Without any heat the event has none, and the base key stays.
    f.HeatOrSeed[std::size_t(ev)] = 0;
    // Set to true beforehand to show that the call clears it once it finds every heat at 0.
    MeetEvents[std::size_t(ev)].HasHeats = true;
    EXPECT_EQ(GroupOrderKey(8, true), 8);
    EXPECT_FALSE(MeetEvents[std::size_t(ev)].HasHeats);
}

// A fast print asks for the women only, with FastSex 0. Run order method 2 mixes the sexes, so the
// dialog then offers both (2); method 1 leaves the choice at 0.
TEST_F(PrintJobTest, FastPrintOfAMixedRunOrderPrintsBothSexes)
{
    const int ev = AddTestEvent(KindAcroSki);
    Skier(ev, "Ann", 1, 'F');
    Skier(ev, "Dan", 2, 'M');
    SetCurrentEvent(ev, "test", 1);
    m_settings.FastPrint = 1;
    m_settings.FastSex = 0;
    m_settings.Order = OrderBib;
    for (int method : {1, 2}) {
        SCOPED_TRACE(method);
        MeetEvents[std::size_t(ev)].RunOrderMethods[0] = method;
        // No valid sex is -1, so a job that never opened the dialog would fail the check below.
        int sex = -1;
        std::string title;
        // Fast printing still opens the dialog. The function records what the model offers and
        // accepts it unchanged.
        m_dialogs.Choose = [&](CPrintDialogModel& m) {
            sex = m.Sex;
            title = m.Title;
            return true;
        };
        EXPECT_TRUE(PreparePrintJob(m_settings, true, false, m_dialogs));
        EXPECT_EQ(sex, method == 2 ? 2 : 0);
        EXPECT_EQ(title, "Unofficial");
        EXPECT_EQ(m_settings.Format, FormatRunResults);
    }
}

TEST_F(PrintJobTest, ChangingTheQualifierMarksTheMeetChanged)
{
    const int qual = AddTestEvent(KindHalfpipe);
    const int final = AddTestEvent(KindHalfpipe);
    Skier(final, "Ann", 1, 'F');
    CCountingHooks hooks;
    CScopedMeetFileHooks use(hooks);
    m_prompter.AnswerOthers(Answer::Ok);
    m_settings.Event = final;
    m_dialogs.Choose = [&](CPrintDialogModel& m) {
        m.ChooseFormat(FormatFinals);
        // The dialog's list is one ahead of the event index: event 0 is entry 1, and it has to
        // arrive in QualEvent as 0 again.
        m.Qualifier = qual + 1;
        return true;
    };
    EXPECT_TRUE(PreparePrintJob(m_settings, true, false, m_dialogs));
    EXPECT_EQ(MeetEvents[std::size_t(final)].QualEvent, qual);
    EXPECT_EQ(hooks.Changes, 1);
    // The same qualifier is chosen a second time, so nothing in the meet differs and no further
    // mark is due.
    EXPECT_TRUE(PreparePrintJob(m_settings, true, false, m_dialogs));
    EXPECT_EQ(hooks.Changes, 1) << "no change, no mark";
}

TEST_F(PrintJobTest, AFinalPrintsItsRunsAndItsQualifiersRuns)
{
    const int qual = AddTestEvent(KindAerials, 3);
    const int final = AddTestEvent(KindAerials, 3);
    for (int ev : {qual, final}) {
        MeetEvents[std::size_t(ev)].RunRule = 2;
        // Index 1 is the second run, so both events have two scored runs to print.
        MeetEvents[std::size_t(ev)].HighestRun = 1;
    }
    MeetEvents[std::size_t(final)].QualEvent = qual;
    Entrant& a = Skier(qual, "Ann", 1, 'F');
    // The same skier is in both events, so that the final and its qualifier each have results to
    // list.
    RegisterTestEntrant(a, final);
    for (int ev : {qual, final})
        for (int run : {0, 1}) {
            RunScore& rs = *a.ScoreAt(ev, run);
            rs.JudgeValues = {5, 5, 5, -1, -1, -1, -1};
            rs.Total = 15;
        }
    m_settings.Event = final;
    m_settings.Format = FormatDetailed;
    m_prompter.AnswerOthers(Answer::Ok);
    ASSERT_TRUE(PreparePrintJob(m_settings, false, false, m_dialogs)) << ReportBufferText();
    int markers = 0, titles = 0, headers = 0;
    for (const std::string& line : ReportBufferLines()) {
        // A comparison adds 1 when it holds and 0 otherwise.
        markers += line == "{v}";
        titles += line == "Winter Cup";
        headers += line.rfind("Aerials", 0) == 0 && line.find(" Run ") != std::string::npos;
    }
    // Two events with two runs each make four reports, joined by three markers. The meet title
    // stands once, at the top of the whole job.
    EXPECT_EQ(markers, 3) << ReportBufferText();
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(headers, 4);
    // The job goes through several events and runs, but the settings must still name the final and
    // the format the operator chose.
    EXPECT_EQ(m_settings.Format, FormatDetailed);
    EXPECT_EQ(m_settings.Event, final);
}

// A final whose qualifier has no scored run ended the chain without a word
// and printed the final alone: the operator is told, nothing is printed, and
// the settings come back as chosen.
TEST_F(PrintJobTest, AChainRoundWithoutAScoredRunStopsTheJob)
{
    // A highest run of -1 means that no run of that round has scores.
    struct Case { int finalHighest; int qualHighest; bool printed; const char* why; };
    const Case kCases[] = {
        {1, 1, true, "every round scored"},
        {1, -1, false, "the qualifier has no scored run"},
        {-1, 1, false, "the final has no scored run"},
    };
    const int qual = AddTestEvent(KindAerials, 3);
    const int final = AddTestEvent(KindAerials, 3);
    // RunRule 2 on the final together with its QualEvent makes this a chain of rounds.
    MeetEvents[std::size_t(final)].RunRule = 2;
    MeetEvents[std::size_t(final)].QualEvent = qual;
    Entrant& a = Skier(qual, "Ann", 1, 'F');
    RegisterTestEntrant(a, final);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        MeetEvents[std::size_t(final)].HighestRun = c.finalHighest;
        MeetEvents[std::size_t(qual)].HighestRun = c.qualHighest;
        m_settings = PrintSettings{};
        m_settings.Event = final;
        m_settings.Format = FormatDetailed;
        m_prompter.Clear();
        // Message 377 is announced only for the cases that must stop; other prompts are answered
        // with OK.
        if (!c.printed)
            m_prompter.Expect(377, Answer::Ok);
        m_prompter.AnswerOthers(Answer::Ok);
        EXPECT_EQ(PreparePrintJob(m_settings, false, false, m_dialogs), c.printed);
        // Counted in both directions: once when the job stops, and not at all when it prints.
        EXPECT_EQ(Count(m_prompter.Shown(), 377), c.printed ? 0 : 1);
        EXPECT_EQ(m_settings.Format, FormatDetailed);
        EXPECT_EQ(m_settings.Event, final);
    }
}

// "No deductions yet" came before every moguls printout, start lists too:
// it belongs to the judged results of a panel with more than three judges
// in its first group.
TEST_F(PrintJobTest, TheNoDeductionsWarningComesWithJudgedResultsOnly)
{
    // Seven moguls judges split into five for turns and two for air, so the first group is above
    // the limit of three.
    const int moguls = AddTestEvent(KindMoguls, 7);
    MeetEvent& ev = MeetEvents[std::size_t(moguls)];
    ev.SplitEvent = true;
    // Pacesetter times are present, so that message 294 cannot get in the way of the one tested
    // here.
    ev.PaceMale = ev.PaceFemale = 30;
    ev.HighestRun = 0;
    Entrant& a = Skier(moguls, "Ann", 1, 'F');
    a.ScoreAt(moguls, 0)->Total = 20;
    struct Case { int format; int order; bool warned; };
    // The first three formats are lists made before judging, so they stay silent even though the
    // event already has a scored run.
    const Case kCases[] = {
        {FormatRegistration, OrderAlphabetical, false},
        {FormatRegistration, OrderRunorder, false},
        {FormatScoringSheets, OrderRunorder, false},
        {FormatRunResults, OrderScores, true},
        {FormatDetailed, OrderScores, true},
        {FormatSummary, OrderScores, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.format);
        // A judged printout of the event just before, as during a meet.
        JudgeGroup1 = 5;
        m_prompter.Clear();
        m_prompter.AnswerOthers(Answer::Ok);
        m_settings = PrintSettings{};
        m_settings.Event = moguls;
        m_dialogs.Choose = [&](CPrintDialogModel& m) {
            m.ChooseFormat(c.format);
            m.Order = c.order;
            return true;
        };
        ASSERT_TRUE(PreparePrintJob(m_settings, true, false, m_dialogs));
        EXPECT_EQ(Count(m_prompter.Shown(), 375), c.warned ? 1 : 0);
    }
    // Once deductions have been seen, the summary that warned in the last case prints without the
    // message.
    ev.DeductionsSeen = true;
    m_prompter.Clear();
    m_prompter.AnswerOthers(Answer::Ok);
    ASSERT_TRUE(PreparePrintJob(m_settings, true, false, m_dialogs));
    EXPECT_EQ(Count(m_prompter.Shown(), 375), 0);
}

// An alphabetical list put S-caron, OE and O-slash after Z: they sort with
// their base letters.
TEST_F(PrintJobTest, AlphabeticalListsSortForeignLettersWithTheirBaseLetters)
{
    const int ev = AddTestEvent(KindAerials);
    // The escapes are Windows-1252 letters: OE, O with a slash and S with a caron. They compare as
    // OE, O and S, so OEK comes before OST, and SCH before SKO. Each escape ends at a letter that
    // is no hex digit, so the name continues correctly after it.
    const char* const kSorted[] = {"\x8CKONOMOU,Ia", "\xD8STBY,Ola", "PAHL,Per", "SCHMID,Eva",
                                   "\x8AKOFIC,Ana", "TAYLOR,Tom", "ZOLA,Zoe"};
    int bib = 1;
    // The registration order is scrambled and the bibs follow it: ZOLA gets bib 1 and PAHL bib 7.
    // A list left in entry or bib order would therefore fail.
    for (const int i : {6, 4, 5, 1, 3, 0, 2})
        Skier(ev, kSorted[i], bib++, 'F');
    m_settings.Event = ev;
    m_dialogs.Choose = [](CPrintDialogModel& m) {
        // Set before ChooseFormat, which reads the order when it sets up the options.
        m.Order = OrderAlphabetical;
        m.ChooseFormat(FormatRegistration);
        return true;
    };
    ASSERT_TRUE(PreparePrintJob(m_settings, true, false, m_dialogs));
    const std::string text = ReportBufferText();
    size_t previous = 0;
    for (const char* name : kSorted) {
        const size_t at = text.find(name);
        // Must end the test, since npos is larger than any position and would pass the comparison
        // below.
        ASSERT_NE(at, std::string::npos) << name << "\n" << text;
        EXPECT_GT(at, previous) << name << "\n" << text;
        previous = at;
    }
}

TEST_F(PrintJobTest, ADualBracketIsLaidOutForItsPages)
{
    // Finalists are kept program-wide, so those of an earlier test are removed before the bracket
    // is drawn.
    ClearDualFinalists();
    const int duals = AddTestEvent(KindDuals, 5);
    MeetEvents[std::size_t(duals)].RunoffF = MeetEvents[std::size_t(duals)].RunoffM = 0;
    for (char sex : {'F', 'M'})
        for (int k = 0; k < 8; ++k) {
            // Women get bibs 1 to 8 and men 101 to 108, so that no bib is used twice.
            Entrant& e = Skier(duals, std::string(1, sex) + std::to_string(k + 1), k + 1 + (sex == 'M') * 100, sex);
            e.HeatOrSeed[std::size_t(duals)] = k + 1;
            // The order of run 0 is the skier's slot in the first round. With all eight slots
            // filled, the bracket counts as drawn.
            e.ScoreAt(duals, 0)->Order = k + 1;
        }
    m_settings.Event = duals;
    m_settings.Format = FormatDetailed;
    m_settings.Order = OrderRunorder;
    m_prompter.AnswerOthers(Answer::Ok);

    // Drawn: the layout dialog runs before the ladders are written, and the
    // ladder lines are handed out to its page parts.
    ASSERT_TRUE(PreparePrintJob(m_settings, false, false, m_dialogs));
    // One dialog serves both sexes.
    EXPECT_EQ(m_dialogs.DualLayouts, 1);
    EXPECT_EQ(m_settings.DualLayout, 1);
    // Eight skiers need three rounds: 8, then 4, then 2.
    EXPECT_EQ(m_settings.DualRounds[0], 3);
    EXPECT_EQ(m_settings.DualRounds[1], 3);
    EXPECT_EQ(m_settings.DualPageTotal, 1) << "two small brackets share a page";
    const std::vector<std::string> lines = ReportBufferLines();
    // Gives the line's index, or the number of lines when the text is absent. The two assertions
    // below rely on that to tell that both headings were found.
    const auto at = [&](const std::string& text) {
        return int(std::find(lines.begin(), lines.end(), text) - lines.begin());
    };
    const int female = at("Female:"), male = at("Male:");
    ASSERT_LT(female, int(lines.size())) << ReportBufferText();
    ASSERT_LT(male, int(lines.size()));
    int nodes = 0;
    for (const std::string& line : lines)
        nodes += line.find("r1.") != std::string::npos;
    EXPECT_EQ(nodes, 16) << "every skier of both first rounds";
    const DualPageEntries& entries = m_settings.DualEntries;
    // Entry 1 is the women's part of the page and entry 2 the men's.
    EXPECT_EQ(entries[1].Sex, 0);
    EXPECT_EQ(entries[2].Sex, 1);
    // The women's part begins at its heading or before it, while the men's begins exactly at its
    // own.
    EXPECT_LT(entries[1].FirstLine, female + 1);
    EXPECT_EQ(entries[2].FirstLine, male);
    // Bouts count over both sexes: the women's first round, then the men's.
    EXPECT_EQ(m_settings.DualBouts[0][0], 0);
    // The women's first round has four bouts for eight skiers, numbered from 0, so the men's
    // begins at 4.
    EXPECT_EQ(m_settings.DualBouts[1][0], 4);

    // The pages take the parts, the bouts and the page count of the layout.
    PageJob job;
    // Reads the report lines left by the job above, so no other job may run in between.
    BuildPageJob(job, m_settings, "duals.qvm");
    EXPECT_TRUE(job.DualLayout);
    EXPECT_EQ(job.PageCount, 1);
    EXPECT_EQ(job.dual.sexes[1].rounds, 3);
    EXPECT_EQ(job.dual.bouts[1][0], 4);
    EXPECT_EQ(job.dualEntries[2].FirstLine, male);
    EXPECT_EQ(job.LineCount(), ReportLineCount);
    // "5 pgs large" (of a bracket big enough for quarters) prints across
    // the paper.
    EXPECT_FALSE(WantsLandscape(m_settings));
    PrintSettings large = m_settings;
    large.DualPagesMale = DualFivePagesLarge;
    EXPECT_TRUE(WantsLandscape(large));
    // The page choice alone is not enough: without the layout the large form is ignored and the
    // paper stays upright.
    large.DualLayout = 0;
    EXPECT_FALSE(WantsLandscape(large));

    // Cancelling the layout ends the job.
    m_dialogs.DualLayoutOk = false;
    EXPECT_FALSE(PreparePrintJob(m_settings, false, false, m_dialogs));

    // Text only: no layout, the ladder printed as it is.
    m_dialogs.DualLayoutOk = true;
    // The cancelled dialog was counted too, so the total is taken here and must not grow.
    const int layouts = m_dialogs.DualLayouts;
    m_dialogs.Choose = [](CPrintDialogModel& m) {
        m.UpdateForFormat(false);
        m.Option2 = true;
        return true;
    };
    ASSERT_TRUE(PreparePrintJob(m_settings, false, false, m_dialogs));
    EXPECT_EQ(m_dialogs.DualLayouts, layouts);
    // The text ladder and the laid-out bracket exclude each other: DualLayout goes back to 0 and
    // DualBracket is set in its place.
    EXPECT_EQ(m_settings.DualLayout, 0);
    EXPECT_EQ(m_settings.DualBracket, 1);
    BuildPageJob(job, m_settings, "duals.qvm");
    EXPECT_FALSE(job.DualLayout);
    EXPECT_TRUE(job.settings.DualBracket) << "the text ladder gets its boxes";
    // The last layout is remembered program-wide and would otherwise be offered to later tests.
    SavedDualLayout = DualLayoutMemory{};
}

// The places of a duals summary are the ranking's. Skiers out in the same
// round with the same heat total differ only by their seeds' ten-millionths;
// the report took some of those differences for ties and printed the
// ranking's 44 and 45 (12.59 and 12.33 points) as "44, 44".
TEST_F(PrintJobTest, DualsSummaryPrintsTheRankingsPlaces)
{
    ClearDualFinalists();
    const int duals = AddTestEvent(KindDuals, 3);
    MeetEvents[std::size_t(duals)].RunoffF = 0;
    // DualAdvanceRounds is given only the sex and works on the current event.
    SetCurrentEvent(duals, "test", __LINE__);
    // Seeds 1 to 32 in the odd slots win their first heats; seeds 33 to 64
    // lose them with equal marks, so that they stand one seed apart.
    for (int k = 1; k <= 64; ++k) {
        Entrant& e = Skier(duals, "Skier" + std::to_string(k), k, 'F');
        e.HeatOrSeed[std::size_t(duals)] = k;
        // Seed 1 goes to slot 1 and seed 32 to slot 63; seed 33 goes to slot 2 and seed 64 to slot
        // 64. So seed 1 meets seed 33, seed 2 meets seed 34, and so on.
        e.ScoreAt(duals, 0)->Order = k <= 32 ? 2 * k - 1 : 2 * (k - 32);
    }
    // 64 skiers halve to one winner in six rounds.
    int rounds = DualAdvanceRounds('F');
    ASSERT_EQ(rounds, 6);
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < EntrantCount; ++i) {
            Entrant& e = *EntrantTable[std::size_t(i)];
            RunScore& rs = *e.ScoreAt(duals, r);
            // Order 0 means that the skier has no slot in this round, having lost earlier, so no
            // score is given.
            if (rs.Order == 0)
                continue;
            e.HighestRunInEvent[std::size_t(duals)] = r;
            // The odd slot of a pair wins, with a total of 12 against 9. All losers of a round
            // therefore have equal totals, and only their seeds separate them.
            const double mark = rs.Order % 2 ? 4.0 : 3.0;
            rs.JudgeValues = {mark, mark, mark, -1, -1, -1, -1};
            rs.Total = 3 * mark;
        }
        // Places the winners in the slots of the next round. Without this call the next pass would
        // find no one to score.
        rounds = DualAdvanceRounds('F');
    }
    m_settings.Event = duals;
    m_settings.Format = FormatSummary;
    m_settings.Order = OrderScores;
    m_settings.Sex = 0;
    m_prompter.AnswerOthers(Answer::Ok);
    ASSERT_TRUE(PreparePrintJob(m_settings, false, false, m_dialogs));

    std::vector<int> places;
    for (const std::string& line : ReportBufferLines()) {
        int place = 0, bib = 0;
        char name[8] = {};
        // Keeps the lines that begin with a place, a bib and a test name, and passes over
        // headings. At most seven characters are read, which leaves room for the closing null in
        // the array of eight.
        if (std::sscanf(line.c_str(), "%d %d %7s", &place, &bib, name) != 3 || std::strncmp(name, "Skier", 5) != 0)
            continue;
        const Entrant* e = nullptr;
        for (int i = 0; i < EntrantCount; ++i)
            if (EntrantTable[std::size_t(i)]->Bib == bib)
                e = EntrantTable[std::size_t(i)].get();
        ASSERT_NE(e, nullptr) << line;
        // Compared with the place stored by the ranking, not with one worked out here.
        EXPECT_EQ(place, e->EventPlace[std::size_t(duals)]) << line;
        places.push_back(place);
    }
    // Checked before the loop reads 64 entries, and it also shows that no skier was left out of
    // the report.
    ASSERT_EQ(places.size(), 64u) << ReportBufferText();
    for (int k = 0; k < 64; ++k)
        EXPECT_EQ(places[std::size_t(k)], k + 1) << "every result differs: no shared place\n" << ReportBufferText();
}


// Entrants added to other events after the meet was last recalculated kept
// the result 0 of a new record in moguls: detailed results printed straight
// after scoring listed them as "6 ... dns" ahead of the real non-starters,
// until a recalculation gave them no result. The sheet printed at once is
// the one printed after recalculating.
TEST_F(PrintJobTest, ResultsPrintedRightAfterScoringAreThoseOfARecalculation)
{
    const int moguls = AddTestEvent(KindMoguls, 7);     // 5 turns judges, 2 air judges
    const int aerials = AddTestEvent(KindAerials, 3);
    MeetEvent& ev = MeetEvents[std::size_t(moguls)];
    ev.SplitEvent = true;
    ev.PaceMale = 28.5;
    ev.PaceFemale = 31.0;
    ev.DeductionsSeen = true;
    Skier(moguls, "Alpine, Ann", 1, 'F');
    Skier(moguls, "Brook, Bea", 2, 'F');
    Skier(moguls, "Crest, Cal", 3, 'M');
    // Has to run before the two aerials skiers are added, so that their moguls records stay as
    // they were created.
    RecalcAllEvents();
    // Registered later, in aerials only.
    Skier(aerials, "Drift, Dan", 4, 'M');
    Skier(aerials, "Edge, Eve", 5, 'F');

    // Stands in for the score entry window, and supplies the typed marks for as long as the scoped
    // object below lives.
    CTypedMogulsRun typing;
    CScopedScoreEntryView useTyping(typing);
    m_prompter.AnswerOthers(Answer::Ok);
    SetCurrentEvent(moguls, "test", __LINE__);
    // Sets up the panel without being told the event, so the moguls event must already be the
    // current one.
    SetJudgePanel();
    CurrentRun = 0;
    // Indexes 0 and 2 are the first and third skiers. The second gets no score and is a real
    // non-starter in the list.
    const std::pair<int, const char*> kRuns[] = {{0, "3.5"}, {2, "3.1"}};
    for (const auto& [index, mark] : kRuns) {
        typing.turns = mark;
        ASSERT_EQ(EnterEntrantScores(index, 0), 1);
    }

    for (int format : {FormatDetailed, FormatSummary, FormatRunResults}) {
        SCOPED_TRACE(format);
        m_settings = PrintSettings{};
        m_settings.Event = moguls;
        m_settings.Format = format;
        m_settings.Order = OrderScores;
        ASSERT_TRUE(PreparePrintJob(m_settings, true, false, m_dialogs));
        // Kept as a copy, because the next job fills the same report buffer.
        const std::string atOnce = ReportBufferText();
        // Aerials skiers have no place in a moguls report, neither among the results nor among the
        // non-starters.
        EXPECT_EQ(atOnce.find("Drift"), std::string::npos) << atOnce;
        EXPECT_EQ(atOnce.find("Edge"), std::string::npos) << atOnce;

        // Gives the reference: the same report, with fresh settings, must match the first text
        // character for character.
        RecalcAllEvents();
        m_settings = PrintSettings{};
        m_settings.Event = moguls;
        m_settings.Format = format;
        m_settings.Order = OrderScores;
        ASSERT_TRUE(PreparePrintJob(m_settings, true, false, m_dialogs));
        EXPECT_EQ(atOnce, ReportBufferText());
    }
}

TEST_F(PrintJobTest, ThePagesTakeTheReportAndTheEventsBlock)
{
    const int moguls = AddTestEvent(KindMoguls, 3);
    MeetEvent& ev = MeetEvents[std::size_t(moguls)];
    ev.PaceMale = 28.5;
    ev.PaceFemale = 31.0;
    ev.DeductionsSeen = true;
    // Slot 0 is a judge and slot 7 the head judge, who is nevertheless printed first. The braces
    // hold a member number, which the page drops.
    ev.Officials[0] = "Ann Bo";
    ev.Officials[7] = "Lea Roy{12345}";
    ev.SiteValues[0] = "235";
    // The flag picks the side of the header: true puts "Snow: Hard" on the left, and false puts
    // "Wind: Calm" on the right.
    ev.DiyStats[0] = {"Snow", "Hard", true, 0};
    ev.DiyStats[1] = {"Wind", "Calm", false, 0};
    Entrant& a = Skier(moguls, "Alpine, Ann", 7, 'F');
    RunScore& rs = *a.ScoreAt(moguls, 0);
    rs.JudgeValues = {3.1, 3.2, 3.3, -1, -1, -1, -1};
    rs.Total = 20;
    m_settings.Event = moguls;
    m_settings.Format = FormatRunResults;
    m_settings.Order = OrderScores;
    m_settings.Title = "Official";
    m_settings.DialogFontMode = 2;
    m_settings.Pitch = 8.5;
    // The margin and the logo switch are program-wide rather than part of the print settings, so
    // both are put back at the end.
    BottomMargin = 0.5;
    ShowLogos = true;
    m_prompter.AnswerOthers(Answer::Ok);
    ASSERT_TRUE(PreparePrintJob(m_settings, false, false, m_dialogs));

    PageJob job;
    BuildPageJob(job, m_settings, "cup.qvm");
    EXPECT_EQ(job.lines, ReportBufferLines());
    EXPECT_EQ(job.settings.Format, FormatRunResults);
    EXPECT_FALSE(job.settings.Draft);
    EXPECT_EQ(job.settings.Title, "Official");
    // The page takes its font mode from the dialog's field, DialogFontMode.
    EXPECT_EQ(job.settings.FontMode, 2);
    EXPECT_DOUBLE_EQ(job.settings.Pitch, 8.5);
    EXPECT_DOUBLE_EQ(job.settings.BottomMargin, 0.5);
    EXPECT_TRUE(job.settings.MogulsEvent);
    EXPECT_TRUE(job.settings.ShowLogos);
    EXPECT_EQ(job.settings.FileTitle, "cup.qvm");
    EXPECT_EQ(job.settings.MeetTitle, "Winter Cup");
    // Only the first ColumnStopCount entries belong to this report, so the rest of the array is
    // left out of the comparison.
    EXPECT_EQ(job.settings.ColumnStops, std::vector<int>(ColumnStops.begin(), ColumnStops.begin() + ColumnStopCount));
    EXPECT_TRUE(job.settings.HasColumnStops);
    // Officials first (head judge before the judges), the member number cut
    // out; the statistics on their own side.
    ASSERT_EQ(job.header.left.size(), 3u);
    EXPECT_EQ(job.header.left[0], "Head Judge: Lea Roy");
    // Searching backwards from position 0 tests how the line begins; what follows the bracket is
    // left open.
    EXPECT_EQ(job.header.left[1].rfind("Judge 1(", 0), 0u) << job.header.left[1];
    EXPECT_EQ(job.header.left[2], "Snow: Hard");
    EXPECT_EQ(job.header.site.size(), 1u);
    EXPECT_EQ(job.header.pace.rfind("Pace: Male =", 0), 0u) << job.header.pace;
    EXPECT_EQ(job.header.right, std::vector<std::string>{"Wind: Calm"});
    EXPECT_EQ(job.HeaderLineCount, HeaderLineCountOf(ev));
    // The column heading is found by its '=' mark in the report lines.
    EXPECT_EQ(job.ColumnHeaderLine, job.FindReportLine('='));

    // A draft has no title block and no officials block.
    m_dialogs.Choose = [](CPrintDialogModel& m) {
        m.Draft = 1;
        return true;
    };
    ASSERT_TRUE(PreparePrintJob(m_settings, false, false, m_dialogs));
    // The same job object is filled again, so the header of the first report must be gone and not
    // just left unused.
    BuildPageJob(job, m_settings, "cup.qvm");
    EXPECT_TRUE(job.settings.Draft);
    EXPECT_TRUE(job.header.left.empty());
    EXPECT_EQ(job.HeaderLineCount, 0);
    BottomMargin = 0;
    ShowLogos = false;
}

} // namespace
