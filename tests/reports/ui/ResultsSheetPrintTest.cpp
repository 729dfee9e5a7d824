// Results sheets printed through the printer's own drawing to a PDF, read
// back as a jury would read the posted sheet.

#include "reports/PrintDialogModel.h"
#include "reports/PrintJob.h"
#include "reports/PrintSettings.h"
#include "reports/ReportPages.h"
#include "reports/ui/ReportPrintout.h"

#include "scoring/JudgePanel.h"
#include "scoring/Recalc.h"
#include "reports/ui/ScriptedPrintDialogs.h"
#include "support/TypedMogulsRun.h"
#include "support/MeetFixture.h"
#include "support/ui/PdfPrint.h"
#include "support/ui/UiTesting.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ResultsSheetPrintTest : public MeetFixture {
protected:
    ResultsSheetPrintTest() { EnsureWxApp(); }
};

} // namespace

// Skiers entered in aerials after the meet was last recalculated were
// printed on the moguls results straight after scoring, as non-starters.
// The sheet that comes out of the printer lists the moguls skiers only.
TEST_F(ResultsSheetPrintTest, MogulsResultsPrintedRightAfterScoringListTheEventsSkiersOnly)
{
    MeetTitle = "Spring Cup";
    MeetLocation = "Mont Blanc";
    const int moguls = AddTestEvent(KindMoguls, 7);
    const int aerials = AddTestEvent(KindAerials, 3);
    MeetEvent& ev = MeetEvents[std::size_t(moguls)];
    ev.Title = "Moguls";
    ev.SplitEvent = true;
    ev.PaceMale = 28.5;
    ev.PaceFemale = 31.0;
    ev.DeductionsSeen = true;
    for (const auto& [name, bib, sex] : {std::tuple{"ALPINE,Ann", 1, 'F'}, {"BROOK,Bea", 2, 'F'}, {"CREST,Cal", 3, 'M'}}) {
        Entrant& e = AddTestEntrant(name, bib, sex);
        e.Location = "Club";
        RegisterTestEntrant(e, moguls);
    }
    // Has to stay between the two entry loops: below the second one, the aerials skiers would be
    // part of the recalculation and the case under test would be gone.
    RecalcAllEvents();
    for (const auto& [name, bib, sex] : {std::tuple{"DRIFT,Dan", 4, 'M'}, {"EDGE,Eve", 5, 'F'}}) {
        Entrant& e = AddTestEntrant(name, bib, sex);
        e.Location = "Club";
        RegisterTestEntrant(e, aerials);
    }

    CTypedMogulsRun typing;
    CScopedScoreEntryView useTyping(typing);
    m_prompter.AnswerOthers(Answer::Ok);
    SetCurrentEvent(moguls, "test", __LINE__);
    SetJudgePanel();
    CurrentRun = 0;
    // Three skiers are in moguls but only indexes 0 and 2 get a mark, so one goes unscored and
    // must still be on the sheet.
    for (const auto& [index, mark] : {std::pair{0, "3.5"}, {2, "3.1"}}) {
        typing.turns = mark;
        ASSERT_EQ(EnterEntrantScores(index, 0), 1);
    }

    for (int format : {FormatDetailed, FormatSummary}) {
        SCOPED_TRACE(format);
        PrintSettings settings;
        CChosenReportDialogs dialogs;
        dialogs.event = moguls;
        dialogs.format = format;
        dialogs.order = OrderScores;
        // Fills settings from the dialog answers; BuildPageJob then reads them, so the two calls
        // cannot be swapped.
        ASSERT_TRUE(PreparePrintJob(settings, false, false, dialogs));
        auto shared = std::make_shared<SharedPageJob>();
        BuildPageJob(shared->job, settings, "cup.qvm");
        CReportPrintout printout(shared);
        const std::string pdf = (std::filesystem::temp_directory_path() /
                                 ("quorvia-moguls-results-" + std::to_string(format) + ".pdf")).string();
        ASSERT_TRUE(PrintThroughPrinterToPdf(printout, pdf));
        const int pages = PdfPageCount(pdf);
        // Without a page the text would be empty, and the checks that the aerials skiers are
        // missing would pass for nothing.
        ASSERT_GE(pages, 1);
        std::string text;
        for (int page = 1; page <= pages; ++page)
            text += PdfPageText(pdf, page);
        for (const char* skier : {"ALPINE", "BROOK", "CREST"})
            EXPECT_NE(text.find(skier), std::string::npos) << skier << "\n" << text;
        for (const char* other : {"DRIFT", "EDGE"})
            EXPECT_EQ(text.find(other), std::string::npos) << other << " is not in moguls\n" << text;
    }
}
