// Every report the print dialog offers, on one small meet of every event
// kind, in English and in French, compared whole with its expected text in
// tests/data/reports. QV_UPDATE_GOLDEN=1 writes the files instead (look at
// each change before committing it).

#include "ReportTesting.h"

#include "platform/ProgramSettings.h"
#include "reports/PrintDialogModel.h"
#include "reports/PrintJob.h"
#include "reports/ReportLines.h"
#include "scoring/DualBracket.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/Recalc.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// Answers the dialogs of a print job without a user. Choose fills in the model the way a user
// would, and Confirm then accepts it. Choose must be set before the job starts, since calling an
// empty std::function throws.
class CGoldenDialogs final : public IPrintJobDialogs {
public:
    std::function<void(CPrintDialogModel&)> Choose;
    bool RunPrintDialog(CPrintDialogModel& m) override
    {
        Choose(m);
        m.Confirm();
        return true;
    }
    // The combined dialog is accepted with the values the model already has, so the combined
    // report depends on the InCombined flags set in the meet.
    bool RunCombinedDialog(CCombinedModel& m) override { return m.Confirm(); }
    bool OpenMeetTitlePage() override { return false; }
    bool OpenEventInfoPage() override { return false; }
};

// These values index MeetEvents and are used as event numbers, so their order must be the order of
// the AddTestEvent calls in BuildMeet.
enum : int { EvAerials, EvMoguls, EvDuals, EvBigAir, EvHalfpipe, EvFeatures, EvAcro, EvTraining };

// Builds the whole meet in the constructor, so that all reports of the test print from the same
// data. SimplePrinting is switched off for the lifetime of the fixture and switched on again by
// the destructor.
class ReportGoldenTest : public ReportFixture {
protected:
    ReportGoldenTest()
    {
        SimplePrinting = false;
        // The long code breaks a rule of the DD tables; its message is not
        // what these reports are about.
        m_prompter.AnswerOthers(Answer::Ok);
        BuildMeet();
    }
    ~ReportGoldenTest() override { SimplePrinting = true; }

    // Enters marks and a status but no totals; those come from the recalculation at the end of
    // BuildMeet. It raises the highest run both for the entrant and for the event, and neither
    // value ever goes down.
    static void Judges(Entrant& e, int ev, int run, std::initializer_list<double> values, int status = 0)
    {
        RunScore& rs = *e.ScoreAt(ev, run);
        int j = 0;
        for (double v : values)
            rs.JudgeValues[std::size_t(j++)] = v;
        rs.Status = status;
        e.HighestRunInEvent[std::size_t(ev)] = std::max(e.HighestRunInEvent[std::size_t(ev)], run);
        MeetEvents[std::size_t(ev)].HighestRun = std::max(MeetEvents[std::size_t(ev)].HighestRun, run);
    }

    // The order matters: events first, then entrants registered in them, then marks, then the
    // recalculation, and last the values that are set by hand on top of its results.
    static void BuildMeet()
    {
        AddTestEvent(KindAerials, 3);
        AddTestEvent(KindMoguls, 5);
        AddTestEvent(KindDuals, 5);
        AddTestEvent(KindBigAir, 3);
        AddTestEvent(KindHalfpipe, 5);
        AddTestEvent(KindFeatures, 3);
        AddTestEvent(KindAcroSki, 3);
        AddTestEvent(KindTraining, 3);
        MeetEvents[EvAerials].SplitEvent = true;
        MeetEvents[EvMoguls].SplitEvent = true;
        MeetEvents[EvMoguls].PaceMale = 28.5;
        MeetEvents[EvMoguls].PaceFemale = 31.0;
        MeetEvents[EvMoguls].DeductionsSeen = true;
        MeetEvents[EvHalfpipe].SplitEvent = true;
        MeetEvents[EvFeatures].Features = 2;
        for (int ev = 0; ev < EventCount; ++ev) {
            MeetEvents[std::size_t(ev)].DateMonth = 2;
            MeetEvents[std::size_t(ev)].DateDay = 14;
            MeetEvents[std::size_t(ev)].DateYear = 26;
        }
        MeetEvents[EvAcro].FormulasEntered = true;
        // Combined results count the events every entrant finished.
        MeetEvents[EvDuals].InCombined = false;
        MeetEvents[EvTraining].InCombined = false;

        struct Who { const char* name; int bib; char sex; const char* club; int year; };
        const Who who[] = {
            {"Alpine, Ann", 1, 'F', "Aspen", 2009}, {"Brook, Bea", 2, 'F', "Boulder", 0},
            {"Crest, Cal", 3, 'M', "Cedar", 2008},  {"Drift, Dan", 4, 'M', "Aspen", 2010},
            {"Edge, Eve", 5, 'F', "Boulder", 2007},
        };
        for (const Who& w : who) {
            Entrant& e = AddTestEntrant(w.name, w.bib, w.sex);
            e.Location = w.club;
            e.IdNumber = "D" + std::to_string(1000 + w.bib);
            e.BirthYear = w.year;
            // All five skiers are registered in each event, and their bib is also their start
            // order in both runs.
            for (int ev = 0; ev < EventCount; ++ev) {
                RegisterTestEntrant(e, ev);
                for (int run = 0; run < 2; ++run)
                    e.ScoreAt(ev, run)->Order = w.bib;
            }
        }
        auto& t = EntrantTable;
        const int flip = InternJumpCode("bF");
        const int lay = InternJumpCode("bdFFdFdFFF");   // too long for its column
        // Aerials: 3 + 2 judges; Ann and Bea tie in run 1, Dan is
        // disqualified, Eve does not start run 2.
        const double air[5][5] = {{5, 5, 5, 2, 2}, {5, 5, 5, 2, 2}, {6, 6, 5.5, 2.5, 2.5},
                                  {4, 4, 4, 1, 1}, {4.5, 4.5, 4.5, 1.5, 1.5}};
        for (int i = 0; i < 5; ++i)
            for (int run = 0; run < 2; ++run) {
                const double* v = air[i];
                // Three values are taken from each row, at positions 0, 2 and 3, and the last one
                // grows by 1 in the second run. Ann has 5, 5, 2 and then 5, 5, 3.
                Judges(*t[std::size_t(i)], EvAerials, run, {v[0], v[2], v[3] + run},
                       i == 3 && run == 0 ? StatusDisqualified : i == 4 && run == 1 ? StatusDidNotStart : 0);
                t[std::size_t(i)]->ScoreAt(EvAerials, run)->TimeOrJump = i == 2 ? lay : flip;
            }
        // Moguls: turns in the first group, air in the second.
        for (int i = 0; i < 5; ++i)
            for (int run = 0; run < 2; ++run) {
                // Only the first mark differs between skiers, from 3.0 for Ann to 3.4 for Eve, and
                // both runs get the same marks.
                Judges(*t[std::size_t(i)], EvMoguls, run, {3.0 + i * 0.1, 3.1, 3.2, 0, 0});
                RunScore& rs = *t[std::size_t(i)]->ScoreAt(EvMoguls, run);
                // On aerials the same field holds the number of a jump code; here it holds a time,
                // from 30.0 for Ann to 34.0 for Eve.
                rs.TimeOrJump = 30.0 + i;
                rs.JumpCodes = "bT/S";
                rs.Air[0].Set(75, 0, 80, 0);
                rs.Air[1].Set(70, 0, 85, 0);
            }
        // Big air, halfpipe, features, acro and training: ties and a status.
        const double marks[5] = {7.5, 7.5, 8.5, 6.0, 8.0};
        for (int ev : {EvBigAir, EvHalfpipe, EvFeatures, EvAcro, EvTraining})
            for (int i = 0; i < 5; ++i)
                for (int run = 0; run < 2; ++run) {
                    // The second run is one point higher for each skier, so the tie of Ann and Bea
                    // at 7.5 carries over to 8.5.
                    const double m = marks[i] + run;
                    if (ev == EvHalfpipe)
                        Judges(*t[std::size_t(i)], ev, run, {m, m, m, m, m});
                    else
                        Judges(*t[std::size_t(i)], ev, run, {m, m, m}, i == 4 && run == 1 ? StatusDidNotStart : 0);
                    if (ev == EvFeatures)
                        for (int j = 0; j < 3; ++j) {
                            // Features are entered in tenths: a mark of 7.5 gives 75 for the first
                            // feature and 70 for the second.
                            t[std::size_t(i)]->ScoreAt(ev, run)->Features[std::size_t(j)].Set(0, int(m * 10));
                            t[std::size_t(i)]->ScoreAt(ev, run)->Features[std::size_t(j)].Set(1, int(m * 10) - 5);
                        }
                }
        // A formula entry with crossed-out parts on acro.
        RunScore& formula = *t[0]->ScoreAt(EvAcro, 0);
        // The parts of each text add up to 7.5, which is the mark Ann already has from all three
        // judges in this run.
        const char* texts[] = {"3+2.5+2", "2+3+2.5", "2.5+2.5+2.5"};
        for (int j = 0; j < 3; ++j) {
            formula.JudgeTexts.Set(std::size_t(j), texts[j]);
            formula.JudgeTexts2.Set(std::size_t(j), texts[j]);
        }
        // Totals and places are worked out here from everything entered above, so marks added
        // later would not be in them.
        RecalcAllEvents();
        // The brackets as the score list leaves them, so that printing them
        // again finds nothing more to advance.
        SetCurrentEvent(EvDuals, "test", __LINE__);
        // This call takes no event and relies on the duals having been made current just before.
        DualAdvanceAll();
        EventPlacePoints(EvDuals, false);
        RecalcEvent(EvDuals);
        // Set after the last recalculation, so that it cannot overwrite them. Of the first parts
        // 3, 2 and 2.5, judge 0 is dropped as the high and judge 1 as the low, which leaves 2.5.
        // The other parts are averages: (2.5 + 3 + 2.5) / 3 = 2.67 and (2 + 2.5 + 2.5) / 3 = 2.33.
        // Together they make 7.5 again.
        formula.DroppedHigh[0] = 0;
        formula.DroppedLow[0] = 1;
        formula.ComponentScores = {2.5, 2.67, 2.33, 0, 0, 0, 0, 0, 0};
    }
};

// One row is one set of choices in the print dialog; the file name gets the language and ".txt"
// added.
struct ReportCase {
    const char* file;
    int event;          // EventCount: "Registered", + 1 "Everyone"
    int format;
    int order;
    int sex;
    int run;
    int formulas;
    bool option1;
    bool option2;
};

// The event numbers 8 and 9 stand for EventCount and EventCount + 1 in a meet of eight events, so
// another event in BuildMeet would shift them. Each row needs two expected files, one for each
// language.
const ReportCase kCases[] = {
    {"registration-all", 8, FormatRegistration, OrderAlphabetical, 2, 0, 0, false, true},
    {"registration-club-compact", 9, FormatRegistration, OrderClub, 2, 0, 0, true, false},
    {"registration-moguls-runorder", EvMoguls, FormatRegistration, OrderRunorder, 2, 0, 0, false, false},
    {"sheets-moguls", EvMoguls, FormatScoringSheets, OrderBib, 2, 0, 0, false, false},
    {"sheets-aerials", EvAerials, FormatScoringSheets, OrderBib, 0, 0, 0, false, false},
    {"run-aerials", EvAerials, FormatRunResults, OrderScores, 2, 0, 0, false, false},
    {"run2-aerials", EvAerials, FormatRunResults, OrderScores, 2, 1, 0, false, false},
    {"run-moguls-two-lines", EvMoguls, FormatRunResults, OrderScores, 2, 0, 0, false, true},
    {"run-acro-formulas", EvAcro, FormatRunResults, OrderBib, 2, 0, 2, false, false},
    {"run-acro-one-line", EvAcro, FormatRunResults, OrderBib, 2, 0, 1, false, false},
    {"run-features", EvFeatures, FormatRunResults, OrderScores, 2, 0, 0, false, false},
    {"run-training", EvTraining, FormatRunResults, OrderScores, 2, 0, 0, false, false},
    {"detailed-bigair", EvBigAir, FormatDetailed, OrderScores, 2, 0, 0, false, false},
    {"detailed-halfpipe", EvHalfpipe, FormatDetailed, OrderScores, 1, 0, 0, false, false},
    {"summary-moguls", EvMoguls, FormatSummary, OrderScores, 2, 0, 0, false, false},
    {"summary-duals", EvDuals, FormatSummary, OrderScores, 2, 0, 0, false, false},
    {"finals-acro-group", EvAcro, FormatFinals, OrderGroupScores, 2, 0, 0, false, false},
    {"combined", EvAerials, FormatCombined, OrderScores, 2, 0, 0, false, false},
};

// Reads in binary mode so that line ends are compared as they are. A file that cannot be opened
// gives an empty string, which then shows up as a difference from the printed report.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(ReportGoldenTest, EveryReportInBothLanguages)
{
    // Only the presence of the variable counts; an empty value or 0 also switches to writing.
    const bool update = std::getenv("QV_UPDATE_GOLDEN") != nullptr;
    m_prompter.AnswerOthers(Answer::Ok);
    for (int language : {0, 1}) {
        for (const ReportCase& c : kCases) {
            const std::string name = std::string(c.file) + (language ? "-fr" : "-en") + ".txt";
            SCOPED_TRACE(name);
            ReportLanguage = language;
            // Forgets the choices of the case before, so that a report does not depend on its
            // position in the table.
            ResetPrintDialogMemory();
            PrintSettings settings;
            CGoldenDialogs dialogs;
            dialogs.Choose = [&](CPrintDialogModel& m) {
                m.Event = c.event;
                m.Format = c.format;
                m.Order = c.order;
                m.Sex = c.sex;
                m.Run = c.run;
                m.Title = "Official";
                m.Language = language;
                // Runs once event and format are known. The formula mode and the two options
                // follow it, so the values of the case are the ones that stand when the dialog is
                // confirmed.
                m.UpdateForFormat(false);
                m.FormulasMode = c.formulas;
                m.Option1 = c.option1;
                m.Option2 = c.option2;
            };
            ASSERT_TRUE(PreparePrintJob(settings, true, false, dialogs));
            const std::string text = ReportBufferText();
            const std::string path = std::string(QV_TEST_DATA) + "/reports/" + name;
            if (update) {
                // The temporary stream is closed at the end of the statement. It does not create
                // directories, so the reports folder must already exist.
                std::ofstream(path, std::ios::binary) << text;
                continue;
            }
            // EXPECT lets the loops go on, so one run shows all reports that differ and not just
            // the first.
            EXPECT_EQ(text, ReadFile(path));
        }
    }
    // The language is global and would otherwise stay French for tests that run later.
    ReportLanguage = 0;
}

} // namespace
