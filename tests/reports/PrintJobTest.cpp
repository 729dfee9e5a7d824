#include "ReportTesting.h"

#include "meet/MeetChanged.h"
#include "platform/ProgramSettings.h"
#include "reports/PrintDialogModel.h"
#include "reports/PrintJob.h"
#include "reports/ReportLines.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The print job's windows, scripted.
class CFakePrintDialogs final : public IPrintJobDialogs {
public:
    // Sets the dialog's choices; return false for Cancel.
    std::function<bool(CPrintDialogModel&)> Choose = [](CPrintDialogModel&) { return true; };
    bool InfoPageOk = false;
    int InfoPages = 0;
    int PrintDialogs = 0;

    bool RunPrintDialog(CPrintDialogModel& m) override
    {
        ++PrintDialogs;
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
};

struct CCountingHooks final : IMeetFileHooks {
    int Changes = 0;
    void SetModifiedFlag(bool modified) override { Changes += modified ? 1 : 0; }
    void LoadMeetLogos() override {}
};

class PrintJobTest : public ReportFixture {
protected:
    PrintJobTest() { SimplePrinting = false; }
    ~PrintJobTest() override { SimplePrinting = true; }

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
    m_dialogs.Choose = [](CPrintDialogModel& m) {
        m.ChooseFormat(FormatRunResults);
        m.Title = "changed";
        return false;
    };
    EXPECT_FALSE(PreparePrintJob(m_settings, false, false, m_dialogs));
    EXPECT_EQ(m_settings.Format, FormatSummary);
    EXPECT_EQ(m_settings.Title, "kept");
    EXPECT_EQ(ReportLineCount, 0);
}

TEST_F(PrintJobTest, AllEventsListsAcceptOnlyTheirFormatsAndOrders)
{
    const int ev = AddTestEvent(KindMoguls);
    MeetEvents[std::size_t(ev)].PaceMale = MeetEvents[std::size_t(ev)].PaceFemale = 30;
    AddTestEvent(KindAerials);
    Skier(ev, "Ann", 1, 'F');
    struct Case { int format; int order; int everyone; int message; };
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
            m.Event = EventCount + c.everyone;
            return true;
        };
        const bool ok = PreparePrintJob(m_settings, true, false, m_dialogs);
        EXPECT_EQ(ok, c.message == 0);
        EXPECT_EQ(m_prompter.Shown(), c.message ? std::vector<int>{c.message} : std::vector<int>{});
        if (ok && c.format != FormatCombined) {
            EXPECT_NE(ReportBufferText().find("Ann"), std::string::npos) << ReportBufferText();
        }
        m_settings = PrintSettings{};
    }
}

TEST_F(PrintJobTest, NoEventsIsRefused)
{
    m_prompter.Expect(291, Answer::Ok);
    EXPECT_FALSE(PreparePrintJob(m_settings, false, false, m_dialogs));
}

TEST_F(PrintJobTest, MogulsNeedThePacesetterUnlessRockyRules)
{
    const int ev = AddTestEvent(KindMoguls, 5);
    MeetEvents[std::size_t(ev)].PaceMale = 9.9;
    MeetEvents[std::size_t(ev)].PaceFemale = 30;
    MeetEvents[std::size_t(ev)].DeductionsSeen = true;
    Skier(ev, "Ann", 1, 'F');
    m_dialogs.Choose = [](CPrintDialogModel& m) {
        m.ChooseFormat(FormatSummary);
        return true;
    };
    m_prompter.Expect(294, Answer::Ok);
    EXPECT_FALSE(PreparePrintJob(m_settings, false, false, m_dialogs));
    EXPECT_EQ(m_dialogs.InfoPages, 1);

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
    rs.JudgeValues = {5, 5, 5, -1, -1, -1, -1};
    rs.Total = 5;
    MeetEvents[std::size_t(ev)].HighestRun = 0;
    m_dialogs.Choose = [](CPrintDialogModel& m) {
        m.ChooseFormat(FormatRunResults);
        m.SetOption(1, true);
        return true;
    };
    // A preview lists the run and marks nothing.
    ASSERT_TRUE(PreparePrintJob(m_settings, true, false, m_dialogs));
    EXPECT_NE(ReportBufferText().find("Ann"), std::string::npos);
    EXPECT_TRUE(PendingPrintedMarks.empty());
    // A print collects it; a print cancelled in the system dialog drops it.
    ASSERT_TRUE(PreparePrintJob(m_settings, false, false, m_dialogs));
    EXPECT_EQ(PendingPrintedMarks.size(), 1u);
    DropPrintedMarks();
    EXPECT_EQ(rs.Reported, 0);
    // A print that is made marks it, and the next changes-only list omits it.
    ASSERT_TRUE(PreparePrintJob(m_settings, false, false, m_dialogs));
    CommitPrintedMarks();
    EXPECT_EQ(rs.Reported, 1);
    ASSERT_TRUE(PreparePrintJob(m_settings, false, false, m_dialogs));
    EXPECT_EQ(ReportBufferText().find("Ann"), std::string::npos);
}

TEST_F(PrintJobTest, GroupOrderKeys)
{
    const int ev = AddTestEvent(KindMoguls);
    Entrant& f = Skier(ev, "Ann", 1, 'F');
    Entrant& m = Skier(ev, "Dan", 2, 'M');
    f.HeatOrSeed[std::size_t(ev)] = 1;
    m.HeatOrSeed[std::size_t(ev)] = 0;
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
        EXPECT_EQ(GroupOrderKey(8, c.heats), 11);
        EXPECT_STREQ(f.OrderKey, c.female);
        EXPECT_STREQ(m.OrderKey, c.male);
    }
    // Without any heat the event has none, and the base key stays.
    f.HeatOrSeed[std::size_t(ev)] = 0;
    MeetEvents[std::size_t(ev)].HasHeats = true;
    EXPECT_EQ(GroupOrderKey(8, true), 8);
    EXPECT_FALSE(MeetEvents[std::size_t(ev)].HasHeats);
}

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
        int sex = -1;
        std::string title;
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
        m.Qualifier = qual + 1;
        return true;
    };
    EXPECT_TRUE(PreparePrintJob(m_settings, true, false, m_dialogs));
    EXPECT_EQ(MeetEvents[std::size_t(final)].QualEvent, qual);
    EXPECT_EQ(hooks.Changes, 1);
    EXPECT_TRUE(PreparePrintJob(m_settings, true, false, m_dialogs));
    EXPECT_EQ(hooks.Changes, 1) << "no change, no mark";
}

TEST_F(PrintJobTest, AFinalPrintsItsRunsAndItsQualifiersRuns)
{
    const int qual = AddTestEvent(KindAerials, 3);
    const int final = AddTestEvent(KindAerials, 3);
    for (int ev : {qual, final}) {
        MeetEvents[std::size_t(ev)].RunRule = 2;
        MeetEvents[std::size_t(ev)].HighestRun = 1;
    }
    MeetEvents[std::size_t(final)].QualEvent = qual;
    Entrant& a = Skier(qual, "Ann", 1, 'F');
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
        markers += line == "{v}";
        titles += line == "Winter Cup";
        headers += line.rfind("Aerials", 0) == 0 && line.find(" Run ") != std::string::npos;
    }
    EXPECT_EQ(markers, 3) << ReportBufferText();
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(headers, 4);
    EXPECT_EQ(m_settings.Format, FormatDetailed);
    EXPECT_EQ(m_settings.Event, final);
}

} // namespace
