// COptEvSheet on screen, opened as the document opens it: judges and run
// rules set on the Info page reach the event with the panel and the
// recalculation after OK; pages never shown apply nothing; a refusing page
// keeps the sheet open; changes made at once survive Cancel.

#include "setup/ui/OptEvSheet.h"

#include "app/Startup.h"
#include "document/MeetFile.h"
#include "platform/ResourceLibrary.h"
#include "setup/ui/AddEvent.h"
#include "setup/ui/EventSheetUiTesting.h"
#include "support/ui/UserSteps.h"
#include "setup/ui/OEStats.h"
#include "setup/ui/OptEvAdv.h"
#include "setup/ui/OptEvDIY.h"
#include "setup/ui/OptEvDate.h"
#include "setup/ui/OptEvInfo.h"
#include "setup/ui/OptEvJName.h"

#include <gtest/gtest.h>

#include <wx/bookctrl.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Runs the whole event options sheet through the document, from the opener call to the event as it
// stands after OK or Cancel. A test makes its event current, arms WhenOpen with the steps to take,
// and calls an opener of m_doc, which returns once the sheet has closed. The results are then read
// from MeetEvents and m_doc.IsModified(). The constructor registers the sheet with the document,
// without which the openers would have no dialog to run. The screenshot test alone builds its
// sheet directly.
class COptEvSheetTest : public EventSheetUiFixture {
protected:
    COptEvSheetTest() { RegisterEventOptionsSheet(); }
    // The registration does not belong to the fixture object, so an empty handler replaces it here
    // and the next test starts without the sheet.
    ~COptEvSheetTest() override { RegisterDocumentDialog(DocDialog::EventOptions, {}); }

    // A halfpipe event with one entrant whose run 1 is marked but not yet
    // computed.
    static int MarkedHalfpipe()
    {
        const int e = AddTestEvent(KindHalfpipe, 3);
        Entrant& who = AddTestEntrant("SKIER,Sue", 7, 'F');
        RegisterTestEntrant(who, e);
        RunScore& rs = *who.ScoreAt(e, 0);
        rs.JudgeValues[0] = 70;
        rs.JudgeValues[1] = 80;
        rs.JudgeValues[2] = 90;
        // A fourth mark on a panel of three. It counts only when the panel grows to four judges,
        // which lets a test tell the two totals apart.
        rs.JudgeValues[3] = 60;
        return e;
    }
};

} // namespace

TEST_F(COptEvSheetTest, JudgesAndRunRuleReachTheEventWithTheRecalculation)
{
    const int e = MarkedHalfpipe();
    SetCurrentEvent(e, "test", __LINE__);
    // Set once the steps have run. Without this check a sheet that never opened would skip every
    // expectation in the lambda and the test could still pass.
    auto ran = std::make_shared<bool>(false);
    WhenOpen<COptEvSheet>(
        [](COptEvSheet& sheet) {
            EXPECT_EQ(sheet.GetTitle(), "Halfpipe");
            EXPECT_EQ(sheet.CurrentPage(), COptEvSheet::PageInfo);
            COptEvInfo& info = *sheet.InfoPage();
            EXPECT_EQ(FromWx(ControlOf<wxStaticText>(info, COptEvInfo::IDC_SUBKIND).GetLabel()), "HalfPipe");
            EXPECT_FALSE(Shown(info, COptEvInfo::RunRuleIds[2])) << "no last-run rule for halfpipe";
            ClickRadio(info, COptEvInfo::JudgeIds[2]);      // 4 judges
            ClickRadio(info, COptEvInfo::RunRuleIds[1]);    // second run wins
            TypeText(info, COptEvInfo::IDC_NAME, "HP Final");
            PressButton(sheet, wxID_OK);
        },
        ran);
    m_doc.OpenEventInfoPage();
    ASSERT_TRUE(*ran);
    const MeetEvent& ev = MeetEvents[size_t(e)];
    EXPECT_EQ(ev.Judges, 4);
    EXPECT_EQ(ev.RunRule, 1);
    EXPECT_EQ(ev.Title, "HP Final");
    EXPECT_EQ(JudgeCount, 4) << "the panel is set from the event after OK";
    // Four judges give (70 + 80 + 90 + 60) / 4 = 75. The first three marks alone would average 80.
    EXPECT_DOUBLE_EQ(EntrantTable[0]->ScoreAt(e, 0)->Total, 75) << "the run is computed with four judges";
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(COptEvSheetTest, OnlyPagesShownApplyAndTheStartPageIsTheOpenersOwn)
{
    const int e = AddTestEvent(KindMoguls, 5);
    MeetEvents[size_t(e)].Features = 1;
    SetCurrentEvent(e, "test", __LINE__);
    // The lambda has to be armed before the opener is called, since the opener does not return
    // while the sheet is up.
    WhenOpen<COptEvSheet>([](COptEvSheet& sheet) {
        EXPECT_EQ(sheet.CurrentPage(), COptEvSheet::PageOfficials);
        EXPECT_FALSE(sheet.DatePage()->WasShown());
        COptEvJName& officials = *sheet.OfficialsPage();
        EXPECT_TRUE(officials.Box(12)->IsShown()) << "moguls show Start";
        officials.Box(7)->SetValue("head judy");
        // SetValue moves no focus, so leaving the box is called by hand. It turns "head judy" into
        // "JUDY,Head" and offers the name in the other boxes.
        officials.LeaveBox(7);
        EXPECT_EQ(FromWx(officials.Box(7)->GetValue()), "JUDY,Head");
        EXPECT_NE(officials.Box(0)->FindString("JUDY,Head"), wxNOT_FOUND) << "offered in every box";
        PressButton(sheet, wxID_OK);
    });
    m_doc.OpenEventOfficialsPage();
    const MeetEvent& ev = MeetEvents[size_t(e)];
    EXPECT_EQ(ev.Officials[7], "JUDY,Head");
    EXPECT_EQ(ev.DateYear, 0) << "the Date page was never shown: it stores no date";
    // The new name is put at the front of the list of known names.
    EXPECT_EQ(KnownOfficialNames.front(), "JUDY,Head");
}

TEST_F(COptEvSheetTest, ARefusingPageKeepsTheSheetOpenOnIt)
{
    const int e = AddTestEvent(KindAerials, 5);
    SetCurrentEvent(e, "test", __LINE__);
    // One message only is expected: the first OK is refused, and the second, after the qualifier
    // is cleared, goes through.
    m_prompter.Expect(372, Answer::Ok);
    WhenOpen<COptEvSheet>([e](COptEvSheet& sheet) {
        EXPECT_EQ(sheet.CurrentPage(), COptEvSheet::PageAdvanced);
        // Selecting a page marks it as shown, and only shown pages are applied. The steps visit
        // Info, Advanced and Date so that all three take part in OK.
        EXPECT_TRUE(sheet.SelectPage(COptEvSheet::PageInfo));
        COptEvInfo& info = *sheet.InfoPage();
        // The event itself as qualifier, as the combo holds it before its
        // own check (335) has run.
        ControlOf<wxChoice>(info, COptEvInfo::IDC_QUALIFIER).SetSelection(e + 1);
        // A bad qualifier does not hold the user on the Info page. It is refused only at OK, which
        // then turns the sheet back from Date to Info.
        EXPECT_TRUE(sheet.SelectPage(COptEvSheet::PageAdvanced));
        TypeText(*sheet.AdvancedPage(), COptEvAdv::IDC_WATCHF, "12");
        EXPECT_TRUE(sheet.SelectPage(COptEvSheet::PageDate));
        TypeText(*sheet.DatePage(), COptEvDate::IDC_IDF, "a1234");
        PressButton(sheet, wxID_OK);
        EXPECT_TRUE(sheet.IsModal()) << "refused: still open";
        EXPECT_EQ(sheet.CurrentPage(), COptEvSheet::PageInfo);
        // Row 0 is no qualifier, stored as -1 in QualEvent.
        ChooseRow(info, COptEvInfo::IDC_QUALIFIER, 0);
        PressButton(sheet, wxID_OK);
    });
    m_doc.OpenEventAdvancedPage();
    const MeetEvent& ev = MeetEvents[size_t(e)];
    EXPECT_EQ(ev.WatchF, 12);
    // The id was typed as "a1234" and is stored with a capital.
    EXPECT_EQ(ev.EventIdF, "A1234");
    EXPECT_EQ(ev.QualEvent, -1);
    EXPECT_NE(ev.DateYear, 0) << "the Date page was shown: an undated event takes the picker's date";
    EXPECT_TRUE(m_prompter.ScriptDone());
}

TEST_F(COptEvSheetTest, AFieldRefusedOnALaterPageWritesNothing)
{
    const int e = AddTestEvent(KindAerials, 5);
    SetCurrentEvent(e, "test", __LINE__);
    m_prompter.Expect(0, Answer::Ok);
    WhenOpen<COptEvSheet>([](COptEvSheet& sheet) {
        // A valid change on an earlier page. It must not reach the event when a later page
        // refuses, so the pages are all checked before the first one is written.
        ClickRadio(*sheet.InfoPage(), COptEvInfo::JudgeIds[1]);     // 3 judges
        EXPECT_TRUE(sheet.SelectPage(COptEvSheet::PageAdvanced));
        TypeText(*sheet.AdvancedPage(), COptEvAdv::IDC_RANKF, "ninety");
        PressButton(sheet, wxID_OK);
        EXPECT_EQ(sheet.CurrentPage(), COptEvSheet::PageAdvanced);
        // The refused OK left the sheet open. Without Cancel its loop would go on and the opener
        // below would not return.
        PressButton(sheet, wxID_CANCEL);
    });
    m_doc.OpenEventInfoPage();
    EXPECT_EQ(m_prompter.Texts().back(), "Enter an integer.");
    EXPECT_EQ(MeetEvents[size_t(e)].Judges, 5) << "the Info page was not applied either";
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(COptEvSheetTest, ChangesMadeAtOnceSurviveCancel)
{
    // An Aussie moguls event with five judges is forced to three as the Info
    // page opens; the sheet is then cancelled.
    const int e = AddTestEvent(KindHalfpipe, 5);
    // The halfpipe kind with this sub-kind is what the page treats as Aussie moguls.
    MeetEvents[size_t(e)].SubKind = SubMoguls;
    SetCurrentEvent(e, "test", __LINE__);
    // Announced before the opener runs, because the message comes up while the page is being
    // opened, before the first step of the lambda.
    m_prompter.Expect(0, Answer::Ok);
    WhenOpen<COptEvSheet>([](COptEvSheet& sheet) {
        COptEvInfo& info = *sheet.InfoPage();
        // Index 3 is the button for five judges, which can't be chosen for this event.
        EXPECT_FALSE(ControlOf<wxRadioButton>(info, COptEvInfo::JudgeIds[3]).IsEnabled());
        PressButton(sheet, wxID_CANCEL);
    });
    m_doc.OpenEventInfoPage();
    EXPECT_EQ(m_prompter.Texts().back(), "Number of judges changed to 3 in Aussie Moguls");
    EXPECT_EQ(MeetEvents[size_t(e)].Judges, 3);
    EXPECT_TRUE(m_doc.IsModified()) << "cancelled, but the forced count is a change";
}

TEST_F(COptEvSheetTest, ChangeEventTypeUsesTheAddEventDialogInChangeMode)
{
    const int e = AddTestEvent(KindHalfpipe, 5);
    SetCurrentEvent(e, "test", __LINE__);
    WhenOpen<COptEvSheet>([](COptEvSheet& sheet) {
        COptEvInfo& info = *sheet.InfoPage();
        EXPECT_FALSE(Shown(info, COptEvInfo::IDC_RUNOFFBOX));
        // Armed from within the sheet's own steps, before the button is pressed, because the
        // second dialog also holds its caller until it closes.
        WhenOpen<CAddEvent>([](CAddEvent& dlg) {
            EXPECT_EQ(dlg.GetTitle(), "Change type");
            EXPECT_EQ(dlg.RuleList()->GetString(0), "100-point (averaged)");
            ClickRadio(dlg, CAddEvent::RadioIds[ChoiceDualMoguls]);
            PressButton(dlg, wxID_OK);
        });
        PressButton(info, COptEvInfo::IDC_CHANGETYPE);
        // The button press returns only after the inner dialog has closed, so the new kind can be
        // checked here, before OK on the sheet.
        EXPECT_EQ(MeetEvents[0].Kind, KindDuals) << "the new type is written at once";
        EXPECT_FALSE(Shown(info, COptEvInfo::IDC_RUNRULEBOX)) << "the page is activated again for duals";
        PressButton(sheet, wxID_OK);
    });
    m_doc.OpenEventInfoPage();
    const MeetEvent& ev = MeetEvents[size_t(e)];
    EXPECT_EQ(ev.SubKind, SubDuals);
    EXPECT_EQ(ev.KindCode, "D");
    EXPECT_EQ(ev.RunoffF, 0) << "the runoff radios were not set from a halfpipe event";
    // Nobody ticked the split: it comes with the change to duals.
    EXPECT_TRUE(ev.SplitEvent);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(COptEvSheetTest, WhatTheSheetSetIsFoundAgainAfterSaveAndReopen)
{
    const int e = AddTestEvent(KindMoguls, 5);
    SetCurrentEvent(e, "test", __LINE__);
    WhenOpen<COptEvSheet>([](COptEvSheet& sheet) {
        COptEvInfo& info = *sheet.InfoPage();
        ClickRadio(info, COptEvInfo::JudgeIds[4]);      // 6 judges
        ClickRadio(info, COptEvInfo::RunRuleIds[2]);    // last run wins
        TypeText(info, COptEvInfo::IDC_NAME, "Mogul Final");
        // Each page is selected before it is typed into, because a page never shown would not be
        // applied on OK.
        EXPECT_TRUE(sheet.SelectPage(COptEvSheet::PageStats));
        TypeText(*sheet.StatsPage(), COEStats::IDC_FIRSTSPEC, "Lynx Run");
        EXPECT_TRUE(sheet.SelectPage(COptEvSheet::PageOfficials));
        // The name is already in its stored form, so the box is not left by hand; OK alone carries
        // it to the event.
        sheet.OfficialsPage()->Box(7)->SetValue("QUILLON,Bram");
        EXPECT_TRUE(sheet.SelectPage(COptEvSheet::PageDiy));
        sheet.DiyPage()->TypeIntoCell(0, 2, "Temperature");
        sheet.DiyPage()->TypeIntoCell(0, 3, "-6 C");
        PressButton(sheet, wxID_OK);
    });
    m_doc.OpenEventInfoPage();

    const std::string path = ::testing::TempDir() + "evopts-sheet.qvm";
    ASSERT_TRUE(SaveMeetFile(path));
    // Empties the meet in memory, so that whatever is found below can have come only from the
    // file.
    ClearMeet();
    ASSERT_EQ(LoadMeetFile(path), MeetReadResult::Read);
    // Taken after the load. The file held one event, which comes back at index 0.
    const MeetEvent& ev = MeetEvents[0];
    EXPECT_EQ(EventCount, 1);
    EXPECT_EQ(ev.Title, "Mogul Final");
    EXPECT_EQ(ev.Judges, 6);
    EXPECT_EQ(ev.RunRule, 2);
    EXPECT_EQ(ev.SiteValues[0], "Lynx Run");
    EXPECT_EQ(ev.Officials[7], "QUILLON,Bram");
    EXPECT_EQ(ev.DiyStats[0].Name, "Temperature");
    EXPECT_EQ(ev.DiyStats[0].Value, "-6 C");
    std::remove(path.c_str());
}

TEST_F(COptEvSheetTest, WithoutEventsTheOpenerShowsTheMessage)
{
    // No WhenOpen is armed here: with no event to edit the opener gives the message and returns,
    // and the document stays unchanged.
    m_prompter.Expect(327, Answer::Ok);
    m_doc.OpenEventDatePage();
    EXPECT_FALSE(m_doc.IsModified());
}

// Pictures of every page for a person to look at, in English and French,
// when QV_SCREENSHOT_DIR names a folder.
TEST_F(COptEvSheetTest, Screenshots)
{
    const char* folder = std::getenv("QV_SCREENSHOT_DIR");
    // With the variable unset the test ends here and counts as passed, so an ordinary run makes no
    // pictures.
    if (!folder)
        return;
    // The pictures are not about messages, so whatever comes up is answered with OK instead of
    // needing a script.
    m_prompter.AnswerOthers(Answer::Ok);
    const int moguls = AddTestEvent(KindMoguls, 5);
    AddTestEvent(KindDuals, 5);
    MeetEvents[size_t(moguls)].Title = "Moguls Final";
    MeetEvents[size_t(moguls)].SiteValues[0] = "Lynx Run";
    MeetEvents[size_t(moguls)].SiteValues[1] = "235";
    MeetEvents[size_t(moguls)].PaceFemale = 28.65;
    MeetEvents[size_t(moguls)].PaceMale = 24.22;
    MeetEvents[size_t(moguls)].Officials[0] = "HALVERSEN,Ida";
    MeetEvents[size_t(moguls)].Officials[7] = "QUILLON,Bram {1000004}";
    MeetEvents[size_t(moguls)].DiyStats[0] = {"Temperature", "-6 C", true, 1};
    MeetEvents[size_t(moguls)].DiyStats[1] = {"Start Time", "10:30", false, 1};
    // EXPECT rather than ASSERT, so one picture that fails is reported by name and the rest are
    // still taken.
    auto shoot = [&](wxWindow& window, const std::string& file) {
        EXPECT_TRUE(Screenshot(window, file)) << file;
    };
    // Indexed by page number, so the order must follow the sheet's pages and there must be a name
    // for each of them.
    const char* const names[] = {"info", "date", "stats", "officials", "diy", "advanced"};
    for (int language : {0, 1}) {
        if (language == 1) {
            // The French library has to be loaded before UiLanguage is switched and the sheet is
            // built, or there would be no French texts to show.
            ASSERT_TRUE(LoadFrenchLibrary(ProgramFolderOfExecutable()));
        }
        UiLanguage = language;
        SetCurrentEvent(moguls, "test", __LINE__);
        auto* sheet = new COptEvSheet(ToWx(MeetEvents[size_t(moguls)].Title), nullptr, 0);
        sheet->Move(0, 0);
        sheet->InitDialog();
        // Show, not ShowModal, so that control comes back and the loop can walk through the pages
        // itself.
        sheet->Show();
        for (int page = 0; page < COptEvSheet::PageCount; ++page) {
            sheet->SelectPage(page);
            // The officials' lists drop down with the focus: keep it off them.
            sheet->FindWindow(wxID_OK)->SetFocus();
            // Gives names such as event-info-en.png and event-info-fr.png, so the second language
            // does not overwrite the first.
            shoot(*sheet, std::string("event-") + names[page] + (language ? "-fr.png" : "-en.png"));
        }
        sheet->Destroy();
        // Lets the destroyed sheet go before the next language builds its own, and before the
        // French library is released after the loop.
        PumpEvents();
    }
    ReleaseFrenchLibrary();
    // The language is shared by the whole test program, so it goes back to English for the tests
    // that follow.
    UiLanguage = 0;
}
