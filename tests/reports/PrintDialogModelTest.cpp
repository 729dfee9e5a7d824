/*
 * Drives the models behind the print dialog, its advanced panel and the combined dialog with no
 * window on screen. Tests call the Choose, Set and Confirm methods as an operator's clicks would,
 * then read the model's fields and the program-wide settings. Opened() supplies a model that has
 * already been through Open, which fits the filled fields to the event; Confirm is the step that
 * writes choices out. Much of what is checked lives in globals such as CurrentRun, MalesFirst,
 * Option1ByFormat and MeetEvents, so a value set by one step is seen by the next model too.
 */
#include "ReportTesting.h"

#include "meet/MeetChanged.h"
#include "platform/ProgramSettings.h"
#include "reports/PrintDialogModel.h"
#include "scoring/Combined.h"

#include <gtest/gtest.h>

namespace {

class PrintDialogModelTest : public ReportFixture {
protected:
    // SimplePrinting is program-wide, so the destructor sets it again in case a test has changed
    // it.
    PrintDialogModelTest() { SimplePrinting = true; }
    ~PrintDialogModelTest() override { SimplePrinting = true; }

    // A model filled from fresh print settings, as the print job fills it.
    static CPrintDialogModel Opened(int event = 0)
    {
        PrintSettings s;
        CPrintDialogModel m;
        m.Event = event;
        m.Format = s.Format;
        m.Order = s.Order;
        m.GuideRow = s.GuideRow;
        m.Sex = s.Sex;
        m.Pitch = s.Pitch;
        m.HorizontalDots = s.HorizontalDots;
        m.MogulAirStyle = s.MogulAirStyle;
        // Open comes after the fields are filled because it corrects them, for example a run the
        // event does not have.
        m.Open();
        return m;
    }
};

TEST_F(PrintDialogModelTest, ANewMeetPrintsTheRegistrationList)
{
    const PrintSettings s;
    EXPECT_EQ(s.Format, 0);
    EXPECT_EQ(s.Order, 0);
    // Sex is 0 for women, 1 for men and 2 for both.
    EXPECT_EQ(s.Sex, 2);
    EXPECT_EQ(s.Event, 0);
    EXPECT_EQ(s.GuideRow, 1);
    EXPECT_EQ(s.Pitch, 9.5);
    EXPECT_EQ(s.HorizontalDots, 1);
    EXPECT_EQ(s.MogulAirStyle, 2);
}

// Landing on a heading moves the choice on in the direction of travel, so 7 becomes 8 when coming
// from 6, and 6 when coming from 8. Row 0 has nothing above it and turns back to 1. Rows 14 and 17
// stay selected and leave the other fields at their fresh values.
TEST_F(PrintDialogModelTest, GuideRowsSkipTheirHeadings)
{
    AddTestEvent(KindAerials);
    struct Case { int from; int chosen; int row; int format; int order; int draft; const char* title; };
    const Case cases[] = {
        {6, 7, 8, 3, 2, 1, "Unofficial"},   // "During:" from above lands on 6a
        {8, 7, 6, 1, 2, 1, ""},             // from below, on 5
        {1, 0, 1, 0, 0, 0, ""},             // never above row 1
        {13, 14, 14, 0, 0, 0, ""},          // "After:" is taken as it is
        {16, 17, 17, 0, 0, 0, ""},
        {2, 3, 4, 0, 2, 0, ""},
    };
    for (const Case& c : cases) {
        // The trace shows both rows in one number: 607 is a move from 6 to 7.
        SCOPED_TRACE(c.from * 100 + c.chosen);
        CPrintDialogModel m = Opened();
        // Set directly, so that the starting row has no effect of its own on format or title.
        m.GuideRow = c.from;
        m.ChooseGuideRow(c.chosen);
        EXPECT_EQ(m.GuideRow, c.row);
        EXPECT_EQ(m.Format, c.format);
        EXPECT_EQ(m.Order, c.order);
        EXPECT_EQ(m.Draft, c.draft);
        EXPECT_EQ(m.Title, c.title);
    }
}

TEST_F(PrintDialogModelTest, SeparatorsOfTheFormatListAreSkippedBothWays)
{
    AddTestEvent(KindAerials);
    struct Case { int from; int chosen; int format; };
    // Entries 2, 4 and 7 are the separators, and each is approached once from above and once from
    // below.
    const Case cases[] = {{1, 2, 3}, {3, 2, 1}, {3, 4, 5}, {5, 4, 3}, {6, 7, 8}, {8, 7, 6}};
    for (const Case& c : cases) {
        CPrintDialogModel m = Opened();
        m.Format = c.from;
        m.ChooseFormat(c.chosen);
        EXPECT_EQ(m.Format, c.format) << c.from << " -> " << c.chosen;
    }
}

// The same guide row means different things by kind of event: row 6 gives format 1 for aerials in
// the test above, but format 0 in run order for duals.
TEST_F(PrintDialogModelTest, DualsAndMogulsGuideOverrides)
{
    const int duals = AddTestEvent(KindDuals);
    const int moguls = AddTestEvent(KindMoguls);
    CPrintDialogModel m = Opened(duals);
    m.ChooseGuideRow(9);
    EXPECT_EQ(m.Format, 5);
    EXPECT_EQ(m.Order, OrderScores);
    m.ChooseGuideRow(6);
    EXPECT_EQ(m.Format, 0);
    EXPECT_EQ(m.Order, OrderRunorder);

    CPrintDialogModel g = Opened(moguls);
    g.ChooseGuideRow(15);
    EXPECT_TRUE(g.Option2) << "moguls results on two lines";
    // Row 8 has to clear the tick that row 15 set, or it would carry over to a printout that was
    // not meant to have it.
    g.ChooseGuideRow(8);
    EXPECT_FALSE(g.Option2);
}

TEST_F(PrintDialogModelTest, RunsFollowTheEvent)
{
    const int two = AddTestEvent(KindAerials);
    const int nine = AddTestEvent(KindHalfpipe);
    CPrintDialogModel m = Opened(two);
    EXPECT_EQ(m.RunRows().size(), 2u);
    // Runs count from 0, so 5 would be a sixth run.
    m.Run = 5;
    m.Open();
    EXPECT_EQ(m.Run, 0) << "a remembered run 5 on a 2-run event";
    // Run 1 exists in the nine-run event as well, so the reset to 0 can come only from the change
    // of event, not from a range check.
    CurrentRun = 1;
    m.Run = 1;
    m.ChooseEvent(nine);
    EXPECT_EQ(m.RunRows().size(), 9u);
    EXPECT_EQ(m.Run, 0);
    EXPECT_EQ(CurrentRun, 0) << "another event starts at run 1";
}

// A title that the guide put in is the guide's to remove, as row 15 does with "Unofficial". A
// title from the operator is left alone.
TEST_F(PrintDialogModelTest, ATypedTitleSurvivesTheGuide)
{
    AddTestEvent(KindAerials);
    CPrintDialogModel m = Opened();
    m.ChooseGuideRow(8);
    EXPECT_EQ(m.Title, "Unofficial");
    m.ChooseGuideRow(15);
    EXPECT_EQ(m.Title, "");
    m.Title = "Provisional";
    m.ChooseGuideRow(16);
    EXPECT_EQ(m.Title, "Provisional");
}

TEST_F(PrintDialogModelTest, TheMultiRunNoteIsShownOnce)
{
    const int ev = AddTestEvent(KindMoguls);
    MeetEvents[std::size_t(ev)].RunRule = 2;
    m_prompter.Expect(365, Answer::Ok);
    // The second pass has a new model, so the fact that the note was shown must be remembered
    // outside the model.
    for (int i = 0; i < 2; ++i) {
        CPrintDialogModel m = Opened(ev);
        m.SetMode(1);
        m.ChooseFormat(FormatRunResults);
        m.Confirm();
    }
    EXPECT_EQ(m_prompter.Shown(), (std::vector<int>{365}));
}

TEST_F(PrintDialogModelTest, OptionsByFormat)
{
    const int ev = AddTestEvent(KindMoguls);
    CPrintDialogModel m = Opened(ev);
    m.SetMode(1);
    struct Case { int format; int order; int label1; int label2; bool option1; };
    // A label of 0 means that the box has no text. Registration shows that the order matters as
    // well as the format: option 1 starts unticked for alphabetical and ticked for club.
    const Case cases[] = {
        {FormatRegistration, OrderAlphabetical, 164, 167, false},
        {FormatRegistration, OrderClub, 164, 167, true},
        {FormatRunResults, OrderBib, 162, 356, false},
        {FormatCombined, OrderScores, 0, 166, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // The order goes in first because ChooseFormat reads it to set the boxes.
        m.Order = c.order;
        m.ChooseFormat(c.format);
        EXPECT_EQ(m.Option1Label, c.label1);
        EXPECT_EQ(m.Option2Label, c.label2);
        EXPECT_EQ(m.Option1, c.option1);
    }
    // A box ticked and confirmed comes back for its format.
    m.ChooseFormat(FormatRegistration);
    m.SetOption(2, true);
    m.Confirm();
    CPrintDialogModel again = Opened(ev);
    again.SetMode(1);
    again.ChooseFormat(FormatRegistration);
    EXPECT_TRUE(again.Option2);
    // "Changes only?" starts unticked in every normal dialog.
    Option1ByFormat[FormatRunResults] = 1;
    // Built by hand, since Opened() would take the format from fresh settings, and the format must
    // be known before Open clears its remembered tick.
    CPrintDialogModel fresh;
    fresh.Event = ev;
    fresh.Format = FormatRunResults;
    fresh.Open();
    EXPECT_EQ(Option1ByFormat[FormatRunResults], 0);
}

TEST_F(PrintDialogModelTest, AdvancedPanel)
{
    // The two flags together make the group order: alternating with women first is 1, alternating
    // with men first is 3.
    AlternateSexes = 1;
    MalesFirst = 0;
    CPrintDialogModel dialog;
    CPrintAdvancedModel panel;
    panel.Open(dialog);
    EXPECT_EQ(panel.GroupOrder, 1);     // FMFM
    EXPECT_EQ(panel.GenderOrder, 0);    // FM
    panel.ChooseGenderOrder(1);
    EXPECT_EQ(panel.GroupOrder, 3) << "MFMF";
    EXPECT_EQ(MalesFirst, 1) << "the meet takes it at once";

    // A refused margin returns false and leaves the old value of 0 standing.
    EXPECT_FALSE(panel.SetBottomMargin(7));
    EXPECT_EQ(panel.BottomMargin, 0.0);
    EXPECT_TRUE(panel.SetBottomMargin(0.5));
    panel.Language = 1;
    panel.FontMode = 1;
    panel.UseDefaultPitch();
    EXPECT_FALSE(panel.PitchEditable());
    // TakeInto writes both to the dialog and to the program-wide settings, so the margin and
    // language hold from here on.
    panel.TakeInto(dialog);
    EXPECT_EQ(BottomMargin, 0.5);
    EXPECT_EQ(ReportLanguage, 1) << "stays even when the print dialog is cancelled";
    EXPECT_EQ(dialog.Language, 1);
    EXPECT_EQ(dialog.Pitch, 9.5);
    EXPECT_EQ(dialog.Caption(), "Imprimer");
    // Put back because the language is program-wide and would turn later captions French.
    ReportLanguage = 0;
}

struct CCountingHooks final : IMeetFileHooks {
    int Changes = 0;
    // Calls that clear the flag are not counted, so Changes is the number of times the meet was
    // marked as changed.
    void SetModifiedFlag(bool modified) override { Changes += modified ? 1 : 0; }
    void LoadMeetLogos() override {}
};

TEST_F(PrintDialogModelTest, SelectCombined)
{
    const int air = AddTestEvent(KindAerials);
    const int mog = AddTestEvent(KindMoguls);
    const int duals = AddTestEvent(KindDuals);
    const int pipe = AddTestEvent(KindHalfpipe);
    const int bigAir = AddTestEvent(KindHalfpipe);
    MeetEvents[std::size_t(bigAir)].SubKind = SubBigAir;
    CCountingHooks hooks;
    CScopedMeetFileHooks use(hooks);

    CCombinedModel m;
    m.Open();
    m.Standard();
    // One letter per event in the order they were added; the duals event gets none, and big air
    // gets the aerials letter although its kind is halfpipe.
    EXPECT_EQ(m.Letter, (std::vector<std::string>{"a", "m", "", "s", "a"}));
    m.NoGroups();
    ASSERT_TRUE(m.Confirm());
    for (int i = 0; i < EventCount; ++i)
        EXPECT_EQ(MeetEvents[std::size_t(i)].CombinedGroup, 0);
    EXPECT_FALSE(CombineByGroupLetters);
    EXPECT_EQ(hooks.Changes, 0) << "nothing changed";

    // A final counts instead of its qualifier, whichever comes first; a
    // duals final keeps its qualifier.
    MeetEvents[std::size_t(air)].QualEvent = pipe;
    MeetEvents[std::size_t(duals)].QualEvent = mog;
    m.Open();
    // The halfpipe event is ticked here but ends up out, because it is now the qualifier of the
    // aerials event. The moguls event stays in although it is the qualifier of the duals.
    m.Include = {true, true, true, true, false};
    m.Letter = {"m", "m", "", "", ""};
    ASSERT_TRUE(m.Confirm());
    const bool expected[] = {true, true, true, false, false};
    for (int i = 0; i < EventCount; ++i)
        EXPECT_EQ(MeetEvents[std::size_t(i)].InCombined, expected[i]) << i;
    EXPECT_TRUE(CombineByGroupLetters);
    EXPECT_EQ(MeetEvents[std::size_t(air)].CombinedGroup, 'm');
    // Several events changed in one Confirm, yet the meet is marked once.
    EXPECT_EQ(hooks.Changes, 1);

    // With no event ticked, Confirm shows message 187 and returns false before it touches the
    // events.
    m.Include.assign(5, false);
    m_prompter.Expect(187, Answer::Ok);
    EXPECT_FALSE(m.Confirm());
    EXPECT_TRUE(MeetEvents[std::size_t(air)].InCombined) << "nothing written";
}

} // namespace
