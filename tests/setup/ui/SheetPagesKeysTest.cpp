// Every page of the event and meet options sheets from the keyboard: the
// sheet opened at that page by the document's command, over the window it
// came from; Tab walks the page's fields in order and on to Cancel and OK
// with the sheet keeping the keyboard (no list drops down or holds it);
// what is typed into each field is dropped by Esc, and nothing is counted
// as a change of the meet.

#include "setup/ui/OEStats.h"
#include "setup/ui/OptEvAdv.h"
#include "setup/ui/OptEvDate.h"
#include "setup/ui/OptEvSheet.h"
#include "setup/ui/BibEventSelect.h"
#include "setup/ui/OptMtAdv.h"
#include "setup/ui/OptMtCost.h"
#include "setup/ui/OptMtSheet.h"

#include "document/Document.h"
#include "meet/Quorvia.h"
#include "setup/ui/EventSheetUiTesting.h"
#include "setup/ui/SetupKeysTesting.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct PageWalk {
    const char* what;
    bool eventSheet;
    int page;
    std::vector<int> ids;   // the page's controls in Tab order; 0: a choice
};

class SheetPagesKeysTest : public WorkWindowSheetFixture {
protected:
    SheetPagesKeysTest()
    {
        RegisterEventOptionsSheet();
        RegisterMeetOptionsSheet();
    }
};

TEST_F(SheetPagesKeysTest, EveryPageWalkedTypedIntoAndGivenUp)
{
    ASSERT_TRUE(WindowManagerRunning());
    const int e = AddTestEvent(KindMoguls, 5);
    MeetEvents[size_t(e)].Title = "Moguls";
    SetCurrentEvent(e, "test", __LINE__);
    const PageWalk walks[] = {
        {"event date", true, COptEvSheet::PageDate,
         {COptEvDate::IDC_DATE, COptEvDate::IDC_IDF, COptEvDate::IDC_IDM, wxID_CANCEL, wxID_OK}},
        {"event stats", true, COptEvSheet::PageStats,
         {1738, 1739, 1740, 1741, COEStats::IDC_OVERRIDEF, COEStats::IDC_CALCF, COEStats::IDC_OVERRIDEM,
          COEStats::IDC_CALCM, COEStats::IDC_COPY, wxID_CANCEL, wxID_OK}},
        {"event officials", true, COptEvSheet::PageOfficials,
         {1239, 1240, 1241, 1242, 1243, 1231, 1246, 1238, 1247, 1248, 1249, 1250, 1251, 1754, wxID_CANCEL,
          wxID_OK}},
        {"event advanced", true, COptEvSheet::PageAdvanced,
         {COptEvAdv::IDC_WATCHF, COptEvAdv::IDC_WATCHM, 1976, 1977, 1978, wxID_CANCEL, wxID_OK}},
        {"meet logos", false, COptMtSheet::PageLogo,
         {1726, 1727, 1736, 1728, 1731, 1737, 1729, 1730, 1738, 1732, wxID_CANCEL, wxID_OK}},
        {"meet costs", false, COptMtSheet::PageCost,
         {1435, 1436, 1437, 1438, 1439, 1441, 1442, COptMtCost::IDC_UPDATE, wxID_CANCEL, wxID_OK}},
        // The dual judges' range is one stop, on the range chosen (0-1 here).
        {"meet advanced", false, COptMtSheet::PageAdvanced,
         {COptMtAdv::IDC_LANGUAGE, COptMtAdv::IDC_NATION, COptMtAdv::IDC_AGENT, COptMtAdv::IDC_AGENTCHANGE,
          COptMtAdv::IDC_RANDOMCOLORS, COptMtAdv::IDC_BKGND, COptMtAdv::IDC_STARTUP, COptMtAdv::IDC_FORMS,
          COptMtAdv::IDC_ALLSTANDARD, COptMtAdv::IDC_ARCHIVE, COptMtAdv::IDC_SEXBIBS, COptMtAdv::IDC_EVENTBIBS,
          COptMtAdv::IDC_RANGE1, COptMtAdv::IDC_CHANGES, COptMtAdv::IDC_OLDDUAL, COptMtAdv::IDC_NONFIS,
          COptMtAdv::IDC_LIVESCORING, wxID_CANCEL, wxID_OK}},
    };
    for (const PageWalk& w : walks) {
        SCOPED_TRACE(w.what);
        const std::string title = MeetTitle;
        const MeetEvent before = MeetEvents[size_t(e)];
        auto ran = std::make_shared<bool>(false);
        auto walk = [&w, this](wxDialog& sheet) {
            ExpectOnTopOf(sheet, *m_frame);
            // From wherever the sheet put the focus to the page's first field.
            for (int i = 0; i < 25 && FocusedId() != w.ids.front(); ++i)
                Tab();
            if (FocusedId() != w.ids.front()) {
                ADD_FAILURE() << "Tab never reached " << w.ids.front();
                sheet.EndModal(wxID_CANCEL);
                return;
            }
            for (size_t i = 0; i < w.ids.size(); ++i) {
                if (i > 0)
                    ExpectTabWalk(sheet, {w.ids[i]});
                // A moguls course is 100 to 300 m long; any other field
                // takes a 7.
                if (dynamic_cast<wxTextCtrl*>(Focused()))
                    Type(FocusedId() == 1739 ? "200" : "7");
            }
            EXPECT_EQ(ActiveTopLevel(), &sheet);
            Escape();
            const bool closed = WaitUntil([&] { return !sheet.IsModal(); });
            EXPECT_TRUE(closed) << "Esc gave up the sheet";
            if (!closed)
                sheet.EndModal(wxID_CANCEL);
        };
        if (w.eventSheet) {
            WhenOpen<COptEvSheet>([walk](COptEvSheet& sheet) { walk(sheet); }, ran);
            EXPECT_FALSE(m_doc.RunEventOptions(true, w.page));
        } else {
            WhenOpen<COptMtSheet>([walk](COptMtSheet& sheet) { walk(sheet); }, ran);
            EXPECT_FALSE(m_doc.RunEventOptions(false, w.page));
        }
        EXPECT_TRUE(*ran);
        EXPECT_EQ(ChangesSinceSave, 0);
        EXPECT_FALSE(m_doc.IsModified());
        EXPECT_EQ(MeetTitle, title);
        EXPECT_EQ(MeetEvents[size_t(e)].SiteValues, before.SiteValues);
        EXPECT_EQ(MeetEvents[size_t(e)].Officials, before.Officials);
        EXPECT_EQ(MeetEvents[size_t(e)].WatchF, before.WatchF);
        EXPECT_EQ(EventFees[0], 0);
        EXPECT_EQ(ChangesBeforeSave, 1000);
    }
}

// The own-statistics page keeps Tab inside its grid, moving from cell to
// cell as its editor does; Esc still gives the sheet up.
TEST_F(SheetPagesKeysTest, TheStatisticsGridTakesTabAndEscGivesUp)
{
    ASSERT_TRUE(WindowManagerRunning());
    const int e = AddTestEvent(KindMoguls, 5);
    SetCurrentEvent(e, "test", __LINE__);
    auto ran = std::make_shared<bool>(false);
    WhenOpen<COptEvSheet>(
        [this](COptEvSheet& sheet) {
            ExpectOnTopOf(sheet, *m_frame);
            ASSERT_EQ(sheet.CurrentPage(), COptEvSheet::PageDiy);
            auto* grid = dynamic_cast<wxGrid*>(sheet.FindWindow(1951));
            ASSERT_NE(grid, nullptr);
            const int column = grid->GetGridCursorCol();
            Tab();
            EXPECT_NE(grid->GetGridCursorCol(), column) << "Tab moved to the next cell";
            EXPECT_EQ(ActiveTopLevel(), &sheet);
            Escape();
            if (!WaitUntil([&] { return !sheet.IsModal(); })) {
                ADD_FAILURE() << "Esc gave up the sheet";
                sheet.EndModal(wxID_CANCEL);
            }
        },
        ran);
    EXPECT_FALSE(m_doc.RunEventOptions(true, COptEvSheet::PageDiy));
    EXPECT_TRUE(*ran);
    EXPECT_EQ(ChangesSinceSave, 0);
}

// Bibs by event switched on from the keyboard: Space on the box (with the
// warning outside FIS rules), Enter for the sheet's OK, and the question of
// the events to fill comes up over the sheet with every event ticked; Tab
// walks the boxes to OK, Space unticks the second event, Enter on OK copies
// the bibs into the others. Then the work window has the keyboard again.
TEST_F(SheetPagesKeysTest, BibsByEventSwitchedOnAndTheEventsToFillChosen)
{
    ASSERT_TRUE(WindowManagerRunning());
    for (const char* title : {"Moguls", "Aerials", "Duals"})
        MeetEvents[size_t(AddTestEvent(KindMoguls, 5))].Title = title;
    AddTestEntrant("ASH,Pim", 7);
    AddTestEntrant("ROY,Bo", 9, 'M');
    m_prompter.Expect(235, Answer::Ok);
    auto ran = std::make_shared<bool>(false);
    auto asked = std::make_shared<bool>(false);
    WhenOpen<COptMtSheet>(
        [this, asked](COptMtSheet& sheet) {
            ExpectOnTopOf(sheet, *m_frame);
            for (int i = 0; i < 25 && FocusedId() != COptMtAdv::IDC_EVENTBIBS; ++i)
                Tab();
            if (FocusedId() != COptMtAdv::IDC_EVENTBIBS) {
                ADD_FAILURE() << "Tab never reached the box";
                sheet.EndModal(wxID_CANCEL);
                return;
            }
            Press(WXK_SPACE);
            EXPECT_TRUE(ControlOf<wxCheckBox>(sheet, COptMtAdv::IDC_EVENTBIBS).GetValue());
            EXPECT_EQ(ActiveTopLevel(), &sheet) << "the keyboard is back with the sheet after the warning";
            WhenOpen<CBibEventSelect>(
                [&sheet](CBibEventSelect& bibs) {
                    ExpectOnTopOf(bibs, sheet);
                    EXPECT_EQ(FocusedId(), CBibEventSelect::CheckIds[0]) << "the first event's box";
                    for (int e = 0; e < 3; ++e)
                        EXPECT_TRUE(bibs.Check(e)->GetValue());
                    ExpectTabWalk(bibs, {CBibEventSelect::CheckIds[1]});
                    Press(WXK_SPACE);
                    EXPECT_FALSE(bibs.Check(1)->GetValue());
                    ExpectTabWalk(bibs, {CBibEventSelect::CheckIds[2], wxID_OK, wxID_CANCEL, CBibEventSelect::CheckIds[0]});
                    BackTab();
                    BackTab();
                    EXPECT_EQ(FocusedId(), wxID_OK);
                    Enter();
                    ExpectClosedWithOk(bibs);
                },
                asked);
            Enter();
            if (!WaitUntil([&] { return !sheet.IsModal(); })) {
                ADD_FAILURE() << "Enter did not press the sheet's OK";
                sheet.EndModal(wxID_CANCEL);
            }
        },
        ran);
    EXPECT_TRUE(m_doc.RunEventOptions(false, COptMtSheet::PageAdvanced));
    EXPECT_TRUE(*ran);
    EXPECT_TRUE(*asked);
    EXPECT_TRUE(BibsPerEvent);
    EXPECT_EQ(EntrantTable[0]->EventBib[0], 7);
    EXPECT_EQ(EntrantTable[0]->EventBib[1], 0) << "the event unticked gets no bibs";
    EXPECT_EQ(EntrantTable[1]->EventBib[2], 9);
    EXPECT_TRUE(WaitActive(m_frame)) << "the work window has the keyboard again";
}

} // namespace
