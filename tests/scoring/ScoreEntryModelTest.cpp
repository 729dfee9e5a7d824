// The score entry of one entrant's run: the checks of a typed mark, the
// limits of each scale, the judge slots and their entry order, the store of
// every event kind through EnterEntrantScores with a scripted dialog, the
// dual single entry, and the undo of an entry.

#include "scoring/ScoreEntryModel.h"

#include "meet/SubNumbers.h"
#include "scoring/DualBracket.h"
#include "scoring/JudgePanel.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/RunScore.h"
#include "support/MeetFixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A dialog that runs the scripted operator's steps, one per showing. Each
// step types into the model and returns what the dialog's OK or Cancel gives.
class CScriptedEntryView final : public IScoreEntryView {
public:
    using Step = std::function<bool(CScoreEntryModel&)>;
    void Add(Step step) { m_steps.push_back(std::move(step)); }

    // Each showing initialises the model again before the step runs, so a step after a refused OK
    // sees what InitDialog keeps and what it replaces. Focus and ExplainDD are recorded between
    // the two, before the step can change them.
    bool Run(CScoreEntryModel& model) override
    {
        model.InitDialog();
        FocusAtShow.push_back(model.FocusControl());
        ExplainAtShow.push_back(ExplainDD);
        // A showing without a step fails the test and answers as Cancel, so an entry that keeps
        // reopening the dialog ends instead of looping.
        if (m_next >= m_steps.size()) {
            ADD_FAILURE() << "the dialog was shown more often than scripted";
            return false;
        }
        // The index moves on before the step is called, so Shown() already counts the step that is
        // running.
        return m_steps[m_next++](model);
    }
    // Counts the steps used; a showing beyond the script is not counted here, though it is in
    // FocusAtShow.
    size_t Shown() const { return m_next; }

    // One element per showing over the whole test, also across several calls of
    // EnterEntrantScores.
    std::vector<int> FocusAtShow;
    std::vector<bool> ExplainAtShow;

private:
    // Used steps stay in the list and m_next only grows, so a test can append steps for a second
    // entry after the first one has run.
    std::vector<Step> m_steps;
    size_t m_next = 0;
};

// Types a mark as the operator does: the text alone is not read, the check and the store into the
// slot come with the loss of focus. The slot counts from 0 and is the place on the dialog, which
// on a split panel is not the judge's number less one.
void Type(CScoreEntryModel& m, int slot, const std::string& text)
{
    m.SetText(ScoreEntryJudgeEdits[slot], text);
    m.JudgeLostFocus(slot);
}

// Same two steps for the time field, which holds the jump code in aerials and the run time in
// moguls.
void TypeTime(CScoreEntryModel& m, const std::string& text)
{
    m.SetText(IDC_SE_TIME, text);
    m.TimeLostFocus();
}

class ScoreEntryTest : public MeetFixture {
protected:
    // The scripted view is in place for the fixture's whole life, so EnterEntrantScores shows
    // m_view. The entry state, the hint flags, the place points and the dual finalists are globals
    // and are set here, so that no test depends on the one before it.
    ScoreEntryTest() : m_useView(m_view)
    {
        ResetScoreEntryState();
        // The once-per-run hints are tested on their own.
        DecimalHintPending = false;
        SingleJumpHintPending = false;
        FillPlacePointsTable();
        ClearDualFinalists();
    }
    ~ScoreEntryTest() override { ResetScoreEntryState(); }

    // An event of the kind, selected with its panel; run 1.
    int Event(int kind, int judges, bool split = false)
    {
        // The event's fields are filled in before Select, so the panel is set up with the split
        // flag already in its final state.
        const int e = AddTestEvent(kind, judges);
        MeetEvents[size_t(e)].SplitEvent = split;
        MeetEvents[size_t(e)].PaceFemale = MeetEvents[size_t(e)].PaceMale = 25;
        Select(e);
        return e;
    }
    // The event goes first, because SetJudgePanel takes no argument and works on what is current.
    // Run numbers count from 0.
    static void Select(int e, int run = 0)
    {
        SetCurrentEvent(e, "test", __LINE__);
        SetJudgePanel();
        CurrentRun = run;
    }
    // Registers the skier for the current event, so an event must be selected before. Entrants
    // take their table index in the order they are added: the first skier after ClearMeet is index
    // 0, the one passed to Opened and EnterEntrantScores.
    static Entrant& Skier(const std::string& name, int bib, char sex = 'F')
    {
        Entrant& s = AddTestEntrant(name, bib, sex);
        RegisterTestEntrant(s, CurrentEvent);
        return s;
    }
    // A negative run means the current one. The result is dereferenced without a check, and tests
    // use it on runs nobody has touched yet; a test that wants to see that a run does not exist
    // reads Scores directly instead.
    static RunScore& Run(Entrant& e, int run = -1)
    {
        return *e.ScoreAt(CurrentEvent, run < 0 ? CurrentRun : run);
    }
    // A model opened and initialised on the entrant, as the dialog shows it.
    std::unique_ptr<CScoreEntryModel> Opened(int index, int focus = 0)
    {
        auto m = std::make_unique<CScoreEntryModel>();
        // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void; a
        // refused Open is reported and InitDialog still runs.
        EXPECT_TRUE(m->Open(index, focus));
        m->InitDialog();
        return m;
    }

    // Must stay declared before m_useView: members are built in this order and destroyed in
    // reverse, so the view exists for as long as it is installed.
    CScriptedEntryView m_view;
    CScopedScoreEntryView m_useView;
};

// --- reading a typed mark -----------------------------------------------------

TEST_F(ScoreEntryTest, TypedMarksAreCheckedByKindAndPanel)
{
    const std::string kAerialsParts =
        "Aerials must have EXACTLY 3 components, such as '3.4+3.5+1.5'. Seven sub-components, such as "
        "'.1+.2+.3+.4+.5+.6+.7' are changed to '(.1+.2)+(.3+.4+.5)+(.6+.7)' for you.";
    const std::string kMogulsParts =
        "Moguls must have 2 components, such as '3.4-1.5'. Use parenthesis for multiple deductions, "
        "such as '3.4-(.1+.4+1.0)'.";
    // Whether a mark must have parts depends on the panel as well as the kind: moguls with seven
    // judges refuse "3.4", with five they take "34" as 3.4. A refusal for wrong parts still stores
    // the value, as in 2.1+5.0-2.4 = 4.7, while a text that cannot be read leaves the slot at -1.
    struct Case {
        int kind;
        int judges;
        const char* typed;
        double value;           // the slot afterwards
        const char* edit;       // what the edit shows afterwards
        std::string message;    // "" none
        bool focusBack;
        const char* why;
    } const cases[] = {
        {KindAerials, 5, "2.1+5.0+2.4", 9.5, "2.1+5.0+2.4", "", false, "three added parts"},
        {KindAerials, 5, "9.5", 9.5, "9.5", kAerialsParts, true, "one part is refused, but kept"},
        {KindAerials, 5, "2.1+5.0-2.4", 4.7, "(2.1+5.0)-2.4", kAerialsParts, true, "a part taken away"},
        {KindAerials, 5, ".1+.2+.3+.4+.5+.6+.7", 2.8, "(.1+.2)+(.3+.4+.5)+(.6+.7)", "", false,
         "seven parts grouped into three"},
        {KindMoguls, 7, "3.4-1.5", 1.9, "3.4-1.5", "", false, "a score less its deductions"},
        {KindMoguls, 7, "3.4+1.5", 4.9, "(3.4+1.5)", kMogulsParts, true, "added parts are refused"},
        {KindMoguls, 7, "3.4", 3.4, "3.4", kMogulsParts, true, "a score without its deductions"},
        {KindMoguls, 5, "34", 3.4, "3.4", "", false, "an implied point"},
        {KindMoguls, 5, "3.45", 3.4, "3.4", "Too many digits, precision lost", false,
         "rounded down on the scale"},
        {KindAcroSki, 3, "5 a", -1, "5 a", "Incorrect number or formula: 'a'", true,
         "a bad character stores nothing and is left to correct"},
        {KindHalfpipe, 3, "85", 85, "85", "", false, "a halfpipe mark has no decimals"},
        {KindDuals, 5, "4", 4, "4", "", false, "dual points are whole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + ": " + c.why);
        // Starts each case from an empty meet, so Ann is entrant 0 again and no marks are left
        // from the case before.
        ClearMeet();
        Event(c.kind, c.judges);
        Skier("Ann", 1);
        // A dual needs a pair: orders 1 and 2 make Ann and Bea opponents in this run.
        if (c.kind == KindDuals) {
            Run(*EntrantTable[0]).Order = 1;
            Run(Skier("Bea", 2)).Order = 2;
        }
        auto m = Opened(0, 1);
        // Drops what opening the model may have prompted, so that Texts() holds just the messages
        // of the typed mark.
        m_prompter.Clear();
        if (!c.message.empty())
            m_prompter.Expect(0, Answer::Ok);
        // With the focus wish emptied first, a 0 afterwards proves that the check did not send the
        // operator back to the field.
        m->ClearFocusControl();
        Type(*m, 0, c.typed);
        EXPECT_DOUBLE_EQ(m->SlotValue(0), c.value);
        EXPECT_EQ(m->Text(IDC_SE_JUDGE1), c.edit);
        if (c.message.empty())
            EXPECT_THAT(m_prompter.Texts(), IsEmpty());
        else
            EXPECT_THAT(m_prompter.Texts(), ElementsAre(c.message));
        // "Too many digits" is the one message in the table without a way back: 3.45 becomes 3.4,
        // a usable mark, so the operator can go on.
        EXPECT_EQ(m->FocusControl(), c.focusBack ? IDC_SE_JUDGE1 : 0);
    }
}

TEST_F(ScoreEntryTest, MogulsDeductionIsNotedForTheEvent)
{
    const int e = Event(KindMoguls, 7);
    Skier("Ann", 1);
    auto m = Opened(0);
    // Opening the dialog must not set the flag; it takes a typed mark with a deduction.
    EXPECT_FALSE(MeetEvents[size_t(e)].DeductionsSeen);
    Type(*m, 0, "3.4-1.5");
    EXPECT_TRUE(MeetEvents[size_t(e)].DeductionsSeen);
}

TEST_F(ScoreEntryTest, DecimalHintOnlyForATextWithAPointAndOncePerRun)
{
    Event(KindAerials, 6, true);    // split 4 + 2: no parts rule
    Skier("Ann", 1);
    Skier("Bea", 2);
    // Set by hand, because the fixture switches the hint off for the other tests.
    DecimalHintPending = true;
    auto m = Opened(0);
    // A text without a point must neither show the hint nor use it up.
    Type(*m, 0, "55");
    EXPECT_THAT(m_prompter.Shown(), IsEmpty());
    m_prompter.Expect(229, Answer::Ok);
    Type(*m, 1, "5.5");
    Type(*m, 2, "6.5");
    // The pending flag is global and not part of the model, so a second dialog on another entrant
    // stays quiet too.
    auto again = Opened(1);
    Type(*again, 0, "4.5");
    EXPECT_THAT(m_prompter.Shown(), ElementsAre(229));
}

TEST_F(ScoreEntryTest, PassingThroughAnUnmarkedJudgeKeepsItUnmarked)
{
    // A regression: the focus going by "-1.0" stored a mark of 0, so a run
    // with a judge not entered came out scored.
    Event(KindAerials, 3);
    Skier("Ann", 1);
    // The field of a judge without a mark is empty, not the stored -1.
    auto m = Opened(0, 1);
    EXPECT_EQ(m->Text(ScoreEntryJudgeEdits[1]), "");
    // No text is set before this: it is the focus passing through an empty field, as with the Tab
    // key.
    m->JudgeLostFocus(1);
    EXPECT_DOUBLE_EQ(m->SlotValue(1), -1);
    EXPECT_THAT(m_prompter.Shown(), IsEmpty());
    // A mark typed and then erased leaves the judge without a mark again.
    Type(*m, 1, "6.5");
    EXPECT_DOUBLE_EQ(m->SlotValue(1), 6.5);
    Type(*m, 1, "");
    EXPECT_DOUBLE_EQ(m->SlotValue(1), -1);
    EXPECT_EQ(m->Text(ScoreEntryJudgeEdits[1]), "");
    EXPECT_THAT(m_prompter.Shown(), IsEmpty());
}

// A judge's mark is a list here, one number per feature. Blanks and commas are both read as
// separators and shown as slashes, and the slot's sum is 56 + 21 + 89 = 166.
TEST_F(ScoreEntryTest, FeatureMarksAreReadPerJudge)
{
    const int e = Event(KindFeatures, 3);
    MeetEvents[size_t(e)].Features = 3;
    Skier("Ann", 1);
    auto m = Opened(0);
    EXPECT_TRUE(m->FeaturesMode());
    Type(*m, 0, "56 21,89");
    EXPECT_EQ(m->Text(IDC_SE_JUDGE1), "56/21/89");
    EXPECT_EQ(m->SlotFeatures(0).Sum(), 166);
    m_prompter.Expect(0, Answer::Ok);
    // The limit of 100 holds for each feature and not for the sum, which was 166 without complaint
    // above.
    Type(*m, 1, "56/121");
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Feature exceeds 100"));
    EXPECT_EQ(m->FocusControl(), ScoreEntryJudgeEdits[1]);
}

// --- limits ---------------------------------------------------------------------

TEST_F(ScoreEntryTest, LimitsOfEachScale)
{
    // Each scale is tried at its limit or just above it; the limit itself is accepted. The slot
    // and the judge named in the message differ on a split panel: with five judges as 3 + 2, slot
    // 5 is judge 4. The limit is printed five characters wide, so 7.00 has two blanks before it
    // and 10.00 has one.
    struct Case {
        int kind;
        int judges;
        bool split;
        int subKind;        // -1: the kind's own
        int slot;
        const char* typed;
        const char* refusal;    // "" accepted
    } const cases[] = {
        {KindAerials, 5, true, -1, 0, "7.0", ""},
        {KindAerials, 5, true, -1, 0, "7.1", "Judge 1 exceeds  7.00"},
        {KindAerials, 5, true, -1, 5, "3.0", ""},
        {KindAerials, 5, true, -1, 5, "3.1", "Judge 4 exceeds  3.00"},
        {KindAerials, 3, false, -1, 0, "10", ""},
        {KindAerials, 3, false, -1, 2, "10.1", "Judge 3 exceeds 10.00"},
        {KindAcroSki, 3, false, -1, 0, "5.1", "Judge 1 exceeds  5.00"},
        {KindMoguls, 5, false, -1, 4, "20.0", ""},
        {KindHalfpipe, 5, true, -1, 0, "10.0", ""},
        {KindHalfpipe, 5, true, -1, 0, "10.1", "Judge 1 exceeds 10.00"},
        {KindHalfpipe, 5, true, SubSlopestyle, 5, "10.1", "Judge 4 exceeds 10.00"},
        {KindHalfpipe, 3, false, -1, 0, "100", ""},
        {KindHalfpipe, 3, false, -1, 0, "101", "Judge 1 exceeds 100.00"},
        {KindBigAir, 3, false, -1, 1, "10.5", "Judge 2 exceeds 10.00"},
        {KindTraining, 3, false, -1, 0, "9.5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatC("kind %d judges %d split %d slot %d: %s", c.kind, c.judges, c.split,
                             c.slot, c.typed));
        ClearMeet();
        const int e = Event(c.kind, c.judges, c.split);
        // The sub kind is changed after the event was selected, and the limit is expected to
        // follow it without another Select.
        if (c.subKind >= 0)
            MeetEvents[size_t(e)].SubKind = c.subKind;
        Skier("Ann", 1);
        auto m = Opened(0, 1);
        m_prompter.Clear();
        if (*c.refusal)
            m_prompter.Expect(0, Answer::Ok);
        // Opening on judge 1 has set a focus wish; without clearing it, a refusal of slot 0 would
        // seem to return the focus even if it did not.
        m->ClearFocusControl();
        Type(*m, c.slot, c.typed);
        if (*c.refusal) {
            EXPECT_THAT(m_prompter.Texts(), ElementsAre(c.refusal));
            EXPECT_EQ(m->FocusControl(), ScoreEntryJudgeEdits[c.slot]);
        } else {
            EXPECT_THAT(m_prompter.Texts(), IsEmpty());
        }
    }
}

TEST_F(ScoreEntryTest, OkRefusesAMarkOutOfRangeAndReopensOnThatJudge)
{
    // A split panel 3 + 2: the second box's first judge is judge 4, on edit 1062.
    Event(KindAerials, 5, true);
    Entrant& ann = Skier("Ann", 1);
    // Written straight into the run, past the check of a typed mark, so that only the check on OK
    // can find it. The fourth value in entry order sits on slot 5.
    Run(ann).JudgeValues = {5, 5, 5, 3.5, 2, -1, -1};   // 3.5 above 3: as a damaged file may hold
    m_prompter.Expect(0, Answer::Ok);
    // The first showing presses OK without typing and is refused; the second one cancels, which
    // makes EnterEntrantScores return 0.
    m_view.Add([](CScoreEntryModel& m) { return m.OkClicked(); });
    m_view.Add([](CScoreEntryModel&) { return false; });
    EXPECT_EQ(EnterEntrantScores(0, 0), 0);
    EXPECT_THAT(m_prompter.Texts(), ElementsAre("Judge 4 exceeds  3.00"));
    // Must stop here if the count is wrong, since the next lines index both elements.
    ASSERT_EQ(m_view.FocusAtShow.size(), 2u);
    EXPECT_EQ(m_view.FocusAtShow[0], IDC_SE_TIME);
    EXPECT_EQ(m_view.FocusAtShow[1], IDC_SE_JUDGE6);
}

// --- slots and entry order -------------------------------------------------------

TEST_F(ScoreEntryTest, SplitPanelSitsOnSlotsAndStoresInEntryOrder)
{
    Event(KindAerials, 5, true);    // 3 + 2
    Entrant& ann = Skier("Ann", 1);
    RunScore& run = Run(ann);
    // The values are in entry order and the texts in slot order, so judge 4 has value index 3 but
    // text index 5.
    run.JudgeValues = {5.1, 5.2, 5.3, 2.4, 2.5, -1, -1};
    run.JudgeTexts = {"", "", "", "", "", "2.0+0.5", ""};
    auto m = Opened(0);
    // Slots 3 and 4 belong to no judge on a 3 + 2 panel and read 0, not the -1 of a judge without
    // a mark.
    const double slots[7] = {5.1, 5.2, 5.3, 0, 0, 2.4, 2.5};
    for (int s = 0; s < 7; ++s)
        EXPECT_DOUBLE_EQ(m->SlotValue(s), slots[s]) << "slot " << s;
    EXPECT_EQ(m->Text(IDC_SE_JUDGE6), "2.0+0.5") << "texts are kept by slot";
    // The labels run from 1602 for slot 0, so 1607 and 1608 belong to slots 5 and 6, which show
    // judges 4 and 5.
    EXPECT_EQ(m->Text(1607), "J-4");
    EXPECT_EQ(m->Text(1608), "J-5");
    // The edits of the two unused slots, 3 and 4.
    EXPECT_FALSE(m->Shown(1060));
    EXPECT_FALSE(m->Shown(1061));

    // Changes judge 5 alone, on slot 6. The stored run must have 1.5 at value index 4 and keep
    // judge 4's 2.4 at index 3, although that one was never typed.
    m_view.Add([](CScoreEntryModel& m) {
        TypeTime(m, "bLF");
        Type(m, 6, "1.5");
        return m.OkClicked();
    });
    ASSERT_EQ(EnterEntrantScores(0, 0), 1);
    // The two values past the panel change from -1 to 0 with the store.
    EXPECT_THAT(run.JudgeValues, ElementsAre(5.1, 5.2, 5.3, 2.4, 1.5, 0, 0));
    EXPECT_EQ(run.JudgeTexts[5], "2.0+0.5");
    EXPECT_EQ(run.JudgeTexts[4], "");
}

// The item is 0 for the time field or a judge's number from 1, and is turned into that judge's
// edit: judge 4 of 3 + 2 is on 1062, not 1060. A number outside the panel, such as 9 or -2, falls
// back to the time field.
TEST_F(ScoreEntryTest, FocusItemOfEachJudge)
{
    Event(KindAerials, 5, true);    // 3 + 2
    Skier("Ann", 1);
    const struct {
        int item;
        int control;
    } cases[] = {{0, IDC_SE_TIME}, {1, 1057}, {3, 1059}, {4, 1062}, {5, 1063}, {9, IDC_SE_TIME}, {-2, IDC_SE_TIME}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        CScoreEntryModel m;
        ASSERT_TRUE(m.Open(0, c.item));
        m.InitDialog();
        EXPECT_EQ(m.FocusControl(), c.control);
    }
    // Kinds without a time or code field start on the first judge.
    ClearMeet();
    Event(KindHalfpipe, 3);
    Skier("Ann", 1);
    EXPECT_EQ(Opened(0, 0)->FocusControl(), 1057);
}

TEST_F(ScoreEntryTest, FeaturesOfSixOrSevenJudgesGoToTheirOwnValues)
{
    // A regression: judges 6 and 7 of a panel that is not split were written
    // past the seven values, and judge 6 landed on the wrong one.
    for (int judges : {6, 7}) {
        SCOPED_TRACE(judges);
        ClearMeet();
        const int e = Event(KindFeatures, judges);
        MeetEvents[size_t(e)].Features = 2;
        Entrant& ann = Skier("Ann", 1);
        // Judge n types 10n/n, so each sum and each second feature belongs to one judge only:
        // judge 7 types 70/7, stored as 77 with a second feature of 7. A mark on the wrong index
        // shows at once.
        m_view.Add([judges](CScoreEntryModel& m) {
            for (int s = 0; s < judges; ++s)
                Type(m, s, FormatC("%i/%i", 10 * (s + 1), s + 1));
            return m.OkClicked();
        });
        ASSERT_EQ(EnterEntrantScores(0, 0), 1);
        const RunScore& run = Run(ann);
        for (int i = 0; i < judges; ++i) {
            EXPECT_DOUBLE_EQ(run.JudgeValues[size_t(i)], 11 * (i + 1)) << "judge " << i + 1;
            EXPECT_EQ(run.Features[size_t(i)].Values[1], i + 1);
        }
        // With six judges the seventh value must be untouched by marks, which shows that nothing
        // was written one place too far.
        if (judges == 6) {
            EXPECT_DOUBLE_EQ(run.JudgeValues[6], 0);
            EXPECT_TRUE(run.Features[6].IsEmpty());
        }
    }
}

// --- the store of every kind ------------------------------------------------------

TEST_F(ScoreEntryTest, EveryKindStoresAndComputesTheRun)
{
    // The totals follow from the marks. Aerials: 7.0 + 7.5 + 8.0 = 22.5, times the DD of 2.9, is
    // 65.25. Acro: 4.0 + 4.5 + 5.0 = 13.5, with "45" read as 4.5. Features: the sums 77, 80 and 80
    // average 79, over two features 39.5. Training keeps its marks but gets no total, so it stays
    // -1.
    struct Case {
        int kind;
        int judges;
        std::vector<std::string> marks;
        double total;
        std::vector<double> values;
    } const cases[] = {
        {KindAerials, 3, {"7.0", "7.5", "8.0"}, 65.25, {7.0, 7.5, 8.0}},
        {KindAcroSki, 3, {"4.0", "45", "5.0"}, 13.5, {4.0, 4.5, 5.0}},
        {KindBigAir, 3, {"8.0", "8.5", "9.0"}, 8.5, {8.0, 8.5, 9.0}},
        {KindHalfpipe, 3, {"80", "85", "90"}, 85, {80, 85, 90}},
        {KindFeatures, 3, {"56/21", "60/20", "50/30"}, 39.5, {77, 80, 80}},
        {KindTraining, 3, {"5.0", "6.0", "7.0"}, -1, {5.0, 6.0, 7.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ClearMeet();
        const int e = Event(c.kind, c.judges);
        MeetEvents[size_t(e)].Features = c.kind == KindFeatures ? 2 : 1;
        Entrant& ann = Skier("Ann", 1, c.kind == KindAerials ? 'M' : 'F');
        // Captures the case by reference, which holds because the step is run by
        // EnterEntrantScores in this same pass of the loop.
        m_view.Add([&c](CScoreEntryModel& m) {
            if (c.kind == KindAerials)
                TypeTime(m, "bLF");
            for (size_t s = 0; s < c.marks.size(); ++s)
                Type(m, int(s), c.marks[s]);
            return m.OkClicked();
        });
        ASSERT_EQ(EnterEntrantScores(0, 0), 1);
        const RunScore& run = Run(ann);
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_DOUBLE_EQ(run.JudgeValues[i], c.values[i]) << "judge " << i + 1;
        EXPECT_DOUBLE_EQ(run.Total, c.total);
        // The index of the highest run with a score, from 0; training counts here as well,
        // although it has no total.
        EXPECT_EQ(ann.HighestRunInEvent[size_t(e)], 0);
        if (c.total > 0) {
            EXPECT_DOUBLE_EQ(ann.EventResult[size_t(e)], c.total);
        }
        if (c.kind == KindAerials) {
            EXPECT_EQ(run.JumpCodes, "bLF");
            // In aerials TimeOrJump is the code's index in the pool and not a time, and
            // TimePointsOrDD is the DD; in moguls the same field holds seconds.
            EXPECT_EQ(JumpCodePool.Text(int(run.TimeOrJump)), "bLF");
            EXPECT_DOUBLE_EQ(run.TimePointsOrDD, 2.9);
        }
        EXPECT_THAT(m_prompter.Shown(), IsEmpty());
    }
}

TEST_F(ScoreEntryTest, MogulsRunWithTimeJumpsAndAirScores)
{
    const int e = Event(KindMoguls, 7, true);   // 5 turns judges + 2 air judges
    Entrant& ann = Skier("Ann", 1, 'M');
    auto m = Opened(0);
    // On a split moguls panel the two air judges have their own edits, which take the place of the
    // judge edits on slots 5 and 6.
    EXPECT_TRUE(m->Shown(IDC_SE_AIR1));
    EXPECT_TRUE(m->Shown(IDC_SE_AIR2));
    EXPECT_FALSE(m->Shown(IDC_SE_JUDGE6));
    EXPECT_EQ(m->Text(IDC_SE_TIME_LABEL), "Time:");
    EXPECT_EQ(m->Text(IDC_SE_BOX1_CAPTION), "Turns and Line");

    m_view.Add([](CScoreEntryModel& m) {
        TypeTime(m, "1:05.5");
        EXPECT_EQ(m.Text(IDC_SE_TIME), "1:05.50");
        m.SetText(IDC_SE_JUMPS, "bF,3oG");
        m.JumpsLostFocus();
        EXPECT_EQ(m.Text(IDC_SE_JUMPS), "bF/3oG");
        EXPECT_EQ(m.Text(IDC_SE_JUMPS_NOTE), "Jump changed from 'bF,3oG'");
        EXPECT_EQ(m.Text(IDC_SE_MOG_DD), "DD = 0.880 / 0.800");
        for (int s = 0; s < 5; ++s)
            Type(m, s, "3.5-0.5");
        // An air judge gives one score per jump, so this is 75 for the first jump and 80 for the
        // second.
        m.SetText(IDC_SE_AIR1, "75/80");
        m.AirLostFocus(0);
        m.SetText(IDC_SE_AIR2, "65/70");
        m.AirLostFocus(1);
        // Per jump, the average of the two air judges on a scale of ten times the DD: (75 + 65) /
        // 2 = 70, so 7.0 x 0.88 = 6.16, and (80 + 70) / 2 = 75, so 7.5 x 0.80 = 6.00.
        EXPECT_EQ(m.Text(IDC_SE_MOG_PTS), "Points = 6.160 / 6.000");
        // rfind from position 0 finds the text only at the very start, so this tests the beginning
        // and leaves the rest open.
        EXPECT_EQ(m.Text(IDC_SE_EXPLAIN1).rfind("Jump1: bF = 0.88 = ", 0), 0u);
        return m.OkClicked();
    });
    ASSERT_EQ(EnterEntrantScores(0, 0), 1);
    const RunScore& run = Run(ann);
    // The time is stored in seconds: 1:05.5 is 60 + 5.5.
    EXPECT_DOUBLE_EQ(run.TimeOrJump, 65.5);
    EXPECT_EQ(run.JumpCodes, "bF/3oG");
    // Each record is one air judge, with Score1 and Score2 for the two jumps. The DD is kept as a
    // whole number of thousandths, so 0.880 is 880.
    EXPECT_EQ(run.Air[0].Score1, 75);
    EXPECT_EQ(run.Air[0].Dd1, 880);
    EXPECT_EQ(run.Air[1].Score2, 70);
    EXPECT_EQ(run.Air[1].Dd2, 800);
    EXPECT_GT(run.JudgeValues[5], 1) << "the air judges' points, computed from the records";
    EXPECT_GT(run.Total, 0);
    EXPECT_DOUBLE_EQ(ann.EventResult[size_t(e)], run.Total);
}

TEST_F(ScoreEntryTest, MogulsTimesAreNormalised)
{
    // Digits before the last two of the seconds are minutes, so 115.23 is 1:15.23 or 75.23 s. More
    // than two decimals are cut and not rounded: 23.456 gives 23.45. A time that is not accepted,
    // such as 2:00 or 99.99, gives 0 and an empty field.
    const struct {
        const char* typed;
        double stored;
        const char* shown;
    } cases[] = {{"1:05.5", 65.5, "1:05.50"}, {"115.23", 75.23, "1:15.23"}, {"2:00", 0, ""},
                 {"99.99", 0, ""}, {"23.456", 23.45, "23.45"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_DOUBLE_EQ(MogulTimeFromText(c.typed), c.stored);
    }
    Event(KindMoguls, 5);
    Skier("Ann", 1);
    auto m = Opened(0);
    // One model takes all the times in turn, so a refused time must also empty the field of the
    // good time typed before it.
    for (const auto& c : cases) {
        TypeTime(*m, c.typed);
        EXPECT_EQ(m->Text(IDC_SE_TIME), c.shown) << c.typed;
    }
}

TEST_F(ScoreEntryTest, RefusedAirEntryIsNotDroppedOnOk)
{
    // The OK of the dialog emptied a refused air entry without a word, so the
    // air judge's scores were lost; it is refused again instead.
    Event(KindMoguls, 7, true);
    Skier("Ann", 1, 'M');
    auto m = Opened(0);
    m_prompter.Expect(261, Answer::Ok);
    // 180 is too high for an air score; the entry is refused with prompt 261, and slot 5 stays
    // unmarked.
    m->SetText(IDC_SE_AIR1, "75/180");
    m->AirLostFocus(0);
    EXPECT_EQ(m->FocusControl(), IDC_SE_AIR1);
    EXPECT_DOUBLE_EQ(m->SlotValue(5), -1);
    // The same prompt is expected a second time, now raised by OK, which must keep both the dialog
    // and the typed text.
    m_prompter.Expect(261, Answer::Ok);
    EXPECT_FALSE(m->OkClicked());
    EXPECT_EQ(m->Text(IDC_SE_AIR1), "75/180");
    // An emptied entry of a refused judge is taken as no air score.
    m->SetText(IDC_SE_AIR1, "");
    // An empty air entry passes OK and the slot becomes 0 instead of -1.
    EXPECT_TRUE(m->OkClicked());
    EXPECT_DOUBLE_EQ(m->SlotValue(5), 0);
    EXPECT_TRUE(m->AirRecord(0).IsEmpty());
}

TEST_F(ScoreEntryTest, AerialCodeAgainstTheOtherRun)
{
    // Jumps of two runs are compared under the FIS tables.
    MeetType = 14;
    RulesLetter = RulesLetters[14];
    const int e = Event(KindAerials, 3);
    MeetEvents[size_t(e)].RunRule = 3;     // best two jumps: nine runs
    Entrant& ann = Skier("Ann", 1, 'M');
    // The other run needs no marks for the comparison; its code is enough.
    Run(ann, 0).JumpCodes = "bLF";
    // The entry is for run index 1. The question counts runs from 1, so "Run 1" is index 0.
    CurrentRun = 1;
    const std::string question = "Same jump as Run 1 (bLF). Hit 'No' to force an entry.";

    // Yes: back to the code.
    auto m = Opened(0);
    m_prompter.Expect(0, Answer::Yes);
    m->ClearFocusControl();
    // Typed in small letters: the code is normalised before it is compared, so "blf" still matches
    // "bLF".
    TypeTime(*m, "blf");
    EXPECT_THAT(m_prompter.Texts(), ElementsAre(question));
    EXPECT_EQ(m->FocusControl(), IDC_SE_TIME);
    // Runs that do not exist are looked at without creating them.
    EXPECT_EQ(ann.Scores[size_t(e * kRunsPerEvent + 2)], nullptr);

    // No: the code is taken.
    m_prompter.Clear();
    m_prompter.Expect(0, Answer::No);
    m_view.Add([](CScoreEntryModel& m) {
        TypeTime(m, "bLF");
        for (int s = 0; s < 3; ++s)
            Type(m, s, "7.0");
        return m.OkClicked();
    });
    ASSERT_EQ(EnterEntrantScores(0, 0), 1);
    // Asked once, when the field is left; OK does not repeat the question after a No.
    EXPECT_THAT(m_prompter.Texts(), ElementsAre(question));
    EXPECT_EQ(Run(ann, 1).JumpCodes, "bLF");
}

TEST_F(ScoreEntryTest, AerialCodeShowsItsDdAndExplanation)
{
    Event(KindAerials, 3);
    Skier("Ann", 1, 'M');
    // Spaces and small letters are normalised to "bLF", and the note keeps the text as typed so
    // the operator can see what was changed. The step cancels, because only the display is tested.
    m_view.Add([](CScoreEntryModel& m) {
        TypeTime(m, "b l f");
        EXPECT_EQ(m.Text(IDC_SE_TIME), "bLF");
        EXPECT_EQ(m.Text(IDC_SE_TIME_NOTE), "Jump changed from 'b l f'");
        EXPECT_EQ(m.Text(IDC_SE_DD), "dd=2.900");
        EXPECT_EQ(m.Text(IDC_SE_EXPLAIN1), "Jump: bLF = 2.900 =  +2.90(bLF)")
            << "every '0(' shown as '('";
        return false;
    });
    EXPECT_EQ(EnterEntrantScores(0, 0), 0);
    EXPECT_THAT(m_view.ExplainAtShow, ElementsAre(true));
    EXPECT_FALSE(ExplainDD) << "collected only while the dialog is shown";
}

// --- refusals, status and cancel -------------------------------------------------

TEST_F(ScoreEntryTest, UnsexedEntrantIsNotScored)
{
    Event(KindAerials, 3);
    Entrant& who = Skier("Who", 1, '?');
    m_prompter.Expect(0, Answer::Ok);
    EXPECT_EQ(EnterEntrantScores(0, 0), 0);
    EXPECT_THAT(m_prompter.Texts(),
                ElementsAre("Cannot enter scores for an unsexed person. Hit the Registration button and pick a sex."));
    // The refusal comes before the dialog and before a run is created, so the entrant's data are
    // not touched.
    EXPECT_EQ(m_view.Shown(), 0u);
    EXPECT_EQ(who.Scores[size_t(CurrentEvent * kRunsPerEvent)], nullptr);
}

TEST_F(ScoreEntryTest, CancelAfterARefusedOkLeavesTheRunAsItWas)
{
    const int e = Event(KindAerials, 3);
    Entrant& ann = Skier("Ann", 1);
    Run(ann, 1).JudgeValues = {6, 6, 6, -1, -1, -1, -1};
    // Set by hand because the marks above were written directly, without a store that would keep
    // this index up to date.
    ann.HighestRunInEvent[size_t(e)] = 1;
    RunScore& run = Run(ann, 0);
    run.JudgeValues = {5, 5, 5, -1, -1, -1, -1};
    run.Status = StatusDidNotFinish;

    // Not Here while another run has marks: refused (249), the dialog again.
    m_prompter.Expect(0, Answer::Ok);     // the elimination question
    m_prompter.Expect(249, Answer::Ok);
    m_view.Add([](CScoreEntryModel& m) {
        m.StatusClicked(4);
        return m.OkClicked();
    });
    // The second showing keeps the refused choice, while the cancel after it must bring back the
    // run's own status and both flags of the entrant.
    m_view.Add([](CScoreEntryModel& m) {
        EXPECT_EQ(m.StatusIndex(), 4) << "the state is kept";
        return false;
    });
    EXPECT_EQ(EnterEntrantScores(0, 0), 0);
    EXPECT_EQ(m_prompter.Shown().back(), 249);
    EXPECT_EQ(run.Status, StatusDidNotFinish);
    EXPECT_FALSE(ann.NoShow[size_t(e)]);
    EXPECT_FALSE(ann.Ineligible[size_t(e)]);
    EXPECT_THAT(run.JudgeValues, ElementsAre(5, 5, 5, -1, -1, -1, -1));
}

TEST_F(ScoreEntryTest, StatusesOtherThanCorrect)
{
    const int e = Event(KindAerials, 3);
    Entrant& ann = Skier("Ann", 1);
    // DSQ: the question, the reason field, negative marks made 0, the reason stored.
    m_prompter.Expect(0, Answer::Cancel);
    m_prompter.Expect(0, Answer::Ok);
    m_view.Add([](CScoreEntryModel& m) {
        m.StatusClicked(3);
        EXPECT_TRUE(m.Shown(IDC_SE_DSQ_REASON));
        EXPECT_EQ(m.Text(IDC_SE_DSQ_CAPTION), "DSQ rule number");
        m.SetText(IDC_SE_DSQ_REASON, "4003");
        EXPECT_FALSE(m.OkClicked()) << "Cancel of the question stays in the dialog";
        return m.OkClicked();
    });
    ASSERT_EQ(EnterEntrantScores(0, 0), 1);
    EXPECT_EQ(m_prompter.Texts()[0], "You are about to eliminate the skier from the event. OK?");
    const RunScore& run = Run(ann);
    EXPECT_EQ(run.Status, StatusDisqualified);
    // A run that is not correct has its status value as its total, so it has no score to be taken
    // for a real one.
    EXPECT_DOUBLE_EQ(run.Total, StatusDisqualified);
    EXPECT_THAT(run.JudgeValues, ElementsAre(0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(ann.Ineligible[size_t(e)]);
    EXPECT_EQ(ann.DsqReason[size_t(e)], "4003");

    // DNS: no question; the run shows its status.
    m_view.Add([](CScoreEntryModel& m) {
        m.StatusClicked(1);
        EXPECT_FALSE(m.Shown(IDC_SE_DSQ_REASON));
        return m.OkClicked();
    });
    ASSERT_EQ(EnterEntrantScores(0, 0), 1);
    EXPECT_DOUBLE_EQ(Run(ann).Total, StatusDidNotStart);
    EXPECT_FALSE(ann.Ineligible[size_t(e)]);
}

TEST_F(ScoreEntryTest, MarksForANoShowAreRefused)
{
    const int e = Event(KindAerials, 3);
    Entrant& ann = Skier("Ann", 1);
    m_prompter.Expect(0, Answer::Ok);     // eliminate?
    m_prompter.Expect(0, Answer::Ok);     // judge 1 has a score
    // The mark is typed before the status is chosen, so the entry contradicts itself. The
    // elimination question comes first and the mark is found after it, which fixes the order of
    // the two expected prompts.
    m_view.Add([](CScoreEntryModel& m) {
        Type(m, 0, "5.0");
        m.StatusClicked(4);
        return m.OkClicked();
    });
    m_view.Add([](CScoreEntryModel&) { return false; });
    EXPECT_EQ(EnterEntrantScores(0, 0), 0);
    EXPECT_EQ(m_prompter.Texts()[1], "Judge 1 has score for NoShow");
    EXPECT_FALSE(ann.NoShow[size_t(e)]) << "put back by the cancel";
}

TEST_F(ScoreEntryTest, ClearEmptiesEveryMark)
{
    Event(KindMoguls, 7, true);
    Entrant& ann = Skier("Ann", 1, 'M');
    RunScore& run = Run(ann);
    run.JudgeValues = {3, 3, 3, 3, 3, 1, 1};
    run.JumpCodes = "bF/3oG";
    // Score and DD for each jump: 75 with 0.880, then 80 with 0.800.
    run.Air[0].Set(75, 880, 80, 800);
    run.TimeOrJump = 25;
    auto m = Opened(0);
    // A status other than correct, so that its return to 0 by the clear can be seen.
    m->StatusClicked(2);
    // Clear asks first; after Cancel every mark must still be there, seen here on slot 0.
    m_prompter.Expect(256, Answer::Cancel);
    m->ClearClicked();
    EXPECT_DOUBLE_EQ(m->SlotValue(0), 3);
    EXPECT_EQ(m_prompter.Prompts().back().defaultAnswer, Answer::Cancel) << "Enter keeps the marks";
    m_prompter.Expect(256, Answer::Ok);
    m->ClearClicked();
    for (int s = 0; s < 7; ++s)
        EXPECT_DOUBLE_EQ(m->SlotValue(s), -1);
    EXPECT_EQ(m->Text(IDC_SE_JUDGE1), "") << "no mark shows as an empty field";
    EXPECT_EQ(m->Text(IDC_SE_TIME), "");
    EXPECT_EQ(m->Text(IDC_SE_JUMPS), "");
    EXPECT_EQ(m->Text(IDC_SE_AIR1), "");
    EXPECT_TRUE(m->AirRecord(0).IsEmpty());
    EXPECT_EQ(m->StatusIndex(), 0);
    EXPECT_EQ(m_prompter.Prompts()[0].buttons, Buttons::OkCancel);
}

TEST_F(ScoreEntryTest, ManualTimeFillsTheTimeAndComesBackOnce)
{
    Event(KindMoguls, 5);
    Skier("Ann", 1);
    auto m = Opened(0);
    // A time taken by hand is complete, so the focus goes on to the first judge; a result of 0
    // means no time was taken and the focus goes to the time field.
    m->ManualTimeTaken(27.31);
    EXPECT_EQ(m->Text(IDC_SE_TIME), "27.31");
    EXPECT_EQ(m->FocusControl(), IDC_SE_JUDGE1);
    EXPECT_TRUE(m->TimeGotFocus()) << "a hand time offers the Manual dialog again";
    // The offer is good for one focus only; otherwise the dialog would come up each time the
    // operator enters the field.
    EXPECT_FALSE(m->TimeGotFocus());
    m->ManualTimeTaken(0);
    EXPECT_EQ(m->FocusControl(), IDC_SE_TIME);
}

TEST_F(ScoreEntryTest, LayoutByKind)
{
    // Empty strings are expected texts too: a kind without a time field must have no label for
    // one. Halfpipe appears twice because the split flag changes its scale from 100 to 10, and
    // with it the note.
    struct Case {
        int kind;
        bool split;
        const char* timeLabel;
        const char* box1;
        const char* topNote;
        bool timeShown;
        bool notesShown;
    } const cases[] = {
        {KindAerials, false, "Jump:", "Takeoff and Air", "", true, true},
        {KindAcroSki, false, "", "&Artistic", "", false, true},
        {KindMoguls, false, "Time:", "Turns and Line",
         "NOTE: Use '14/23' format for each air judge, 'DTS/3p' format for jumps", true, true},
        {KindBigAir, false, "", "", "", false, false},
        {KindHalfpipe, true, "", "", "NOTE: Maximum scores of 10", false, true},
        {KindHalfpipe, false, "", "", "NOTE: Maximum scores of 100", false, false},
        {KindFeatures, false, "", "", "NOTE: Set number of features in Options", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ClearMeet();
        Event(c.kind, 5, c.split);
        Skier("Ann", 1);
        auto m = Opened(0);
        EXPECT_EQ(m->Text(IDC_SE_TIME_LABEL), c.timeLabel);
        EXPECT_EQ(m->Text(IDC_SE_BOX1_CAPTION), c.box1);
        EXPECT_EQ(m->Text(IDC_SE_TOP_NOTE), c.topNote);
        EXPECT_EQ(m->Shown(IDC_SE_TIME), c.timeShown);
        EXPECT_EQ(m->Shown(IDC_SE_NOTES), c.notesShown);
        EXPECT_FALSE(m->Shown(IDC_SE_NEXT));
        EXPECT_EQ(m->Text(1602), "J-1");
    }
    // French texts by the language of the program.
    ClearMeet();
    // Set before the model is opened, since the labels are read right after InitDialog.
    UiLanguage = 1;
    Event(KindMoguls, 5);
    Skier("Ann", 1);
    auto m = Opened(0);
    EXPECT_EQ(m->Text(IDC_SE_TIME_LABEL), "Temps:");
    EXPECT_EQ(m->Text(IDC_SE_BOX1_CAPTION), "Technique");
}

// --- dual moguls, one skier at a time ---------------------------------------------

class DualSingleEntryTest : public ScoreEntryTest {
protected:
    // Runs after the base constructor has reset the state. Ann and Bea form one pair by their
    // orders 1 and 2, and each judge shares out 5 points between them. With two rounds, run index
    // 0 is not yet the final, so no places are given unless a test changes the rounds.
    DualSingleEntryTest()
    {
        OldDualSingleEntry = true;
        DualJudgeRange = 5;
        m_event = Event(KindDuals, 5);
        m_ann = &Skier("Ann", 1);
        m_bea = &Skier("Bea", 2);
        Run(*m_ann).Order = 1;
        Run(*m_bea).Order = 2;
        MeetEvents[size_t(m_event)].DualRoundsF = 2;
    }
    int m_event = 0;
    Entrant* m_ann = nullptr;
    Entrant* m_bea = nullptr;
};

TEST_F(DualSingleEntryTest, FilledFromTheOpponentsMarks)
{
    RunScore& theirs = Run(*m_bea);
    theirs.JudgeValues = {3, 2, 4, 1, 3, -1, -1};
    // The marks were written directly, so the sum the dialog shows for the opponent has to be
    // computed first.
    ComputeRunScore(*m_bea, theirs);
    ASSERT_DOUBLE_EQ(theirs.JudgeSum, 13);
    auto m = Opened(0);
    // Each mark is 5 less the opponent's: 3, 2, 4, 1, 3 become 2, 3, 1, 4, 2. The sums are 12 and
    // 13, together 5 judges x 5 points = 25.
    const double filled[5] = {2, 3, 1, 4, 2};
    for (int s = 0; s < 5; ++s)
        EXPECT_DOUBLE_EQ(m->SlotValue(s), filled[s]);
    EXPECT_EQ(m->Text(IDC_SE_OWN_SUM), "12");
    EXPECT_EQ(m->Text(IDC_SE_OTHER_SUM), "13");
    EXPECT_EQ(m->Text(IDC_SE_TOTAL), "25");
    EXPECT_TRUE(m->Shown(IDC_SE_SUMS_LABEL));
    // Typing updates the sums.
    Type(*m, 0, "3");
    EXPECT_EQ(m->Text(IDC_SE_OWN_SUM), "13");
    EXPECT_EQ(m->Text(IDC_SE_TOTAL), "26");
}

TEST_F(DualSingleEntryTest, ARefusedOkKeepsWhatWasTyped)
{
    // Gives the dialog something to fill from: slot 0 starts as 5 - 3 = 2, which differs from the
    // 5 typed below.
    Run(*m_bea).JudgeValues = {3, 2, 4, 1, 3, -1, -1};
    ComputeRunScore(*m_bea, Run(*m_bea));
    m_prompter.Expect(0, Answer::Ok);       // eliminate?
    m_prompter.Expect(249, Answer::Ok);
    // Needed for the refusal: a skier with marks in another run cannot be set to status 4.
    Run(*m_ann, 1).JudgeValues[0] = 4;       // marks in another run
    m_ann->HighestRunInEvent[size_t(m_event)] = 1;
    m_view.Add([](CScoreEntryModel& m) {
        Type(m, 0, "5");
        m.StatusClicked(4);
        return m.OkClicked();
    });
    m_view.Add([](CScoreEntryModel& m) {
        EXPECT_DOUBLE_EQ(m.SlotValue(0), 5) << "not filled from the opponent again";
        return false;
    });
    EXPECT_EQ(EnterEntrantScores(0, 0), 0);
}

TEST_F(DualSingleEntryTest, DnfGivesTheOpponentZerosAndTheCourseIsStoredWhenChanged)
{
    m_view.Add([](CScoreEntryModel& m) {
        EXPECT_EQ(m.Course(), 1) << "slot 1 runs blue in the first of two rounds";
        m.StatusClicked(2);
        m.SetCourse(0);
        return m.OkClicked();
    });
    ASSERT_EQ(EnterEntrantScores(0, 0), 1);
    EXPECT_EQ(Run(*m_ann).Status, StatusDidNotFinish);
    // The zeros go to the five judges of the panel; the last two values keep their -1.
    EXPECT_THAT(Run(*m_bea).JudgeValues, ElementsAre(0, 0, 0, 0, 0, -1, -1));
    EXPECT_DOUBLE_EQ(Run(*m_bea).Total, 0);
    // Changing Ann's course moves Bea to the other one, so the pair never shares a course.
    EXPECT_EQ(Run(*m_ann).Course, 0);
    EXPECT_EQ(Run(*m_bea).Course, 1);

    // Unchanged: no course written.
    Run(*m_ann).Course = -1;
    Run(*m_bea).Course = -1;
    m_view.Add([](CScoreEntryModel& m) { return m.OkClicked(); });
    ASSERT_EQ(EnterEntrantScores(0, 0), 1);
    EXPECT_EQ(Run(*m_ann).Course, -1);
    EXPECT_EQ(Run(*m_bea).Course, -1);
}

TEST_F(DualSingleEntryTest, SkierWithoutAnOpponent)
{
    // Order 0 takes Bea out of the bracket, so Ann's order 1 has no partner; the entry is refused
    // with 246 before the dialog is shown.
    Run(*m_bea).Order = 0;
    m_prompter.Expect(246, Answer::Ok);
    EXPECT_EQ(EnterEntrantScores(0, 0), 0);
    EXPECT_EQ(m_view.Shown(), 0u);
}

TEST_F(DualSingleEntryTest, LastRoundGivesTheFinalPlaces)
{
    // With a single round, run index 0 is the final, and storing it has to settle both places.
    MeetEvents[size_t(m_event)].DualRoundsF = 1;
    Run(*m_bea).JudgeValues = {1, 1, 1, 1, 1, -1, -1};
    ComputeRunScore(*m_bea, Run(*m_bea));
    Run(*m_ann, 1).Order = 1;      // the winner, as the bracket carries it forward
    // Nothing is typed: the marks filled from Bea's ones, 5 - 1 = 4 from each judge, are stored as
    // they stand and give the total of 20.
    m_view.Add([](CScoreEntryModel& m) { return m.OkClicked(); });
    ASSERT_EQ(EnterEntrantScores(0, 0), 1);
    EXPECT_DOUBLE_EQ(Run(*m_ann).Total, 20);
    // The table is indexed by place, so 1 is the winner's points and 2 the loser's. Bea gets her
    // result although only Ann's run was entered.
    EXPECT_DOUBLE_EQ(m_ann->EventResult[size_t(m_event)], PlacePointsTable[1]);
    EXPECT_DOUBLE_EQ(m_bea->EventResult[size_t(m_event)], PlacePointsTable[2]);
    EXPECT_EQ(DualFinalists[0][0].Winner, m_ann);
    EXPECT_EQ(DualFinalists[0][0].Loser, m_bea);
}

// --- undo -------------------------------------------------------------------------

TEST_F(ScoreEntryTest, UndoRestoresTheEntrantThatWasChangedByIdentity)
{
    // A regression: Undo went to "the first entrant with that bib", which
    // under bibs per sex is another person, and overwrote all of that
    // person's runs.
    BibsPerSex = true;
    const int e = Event(KindAerials, 3);
    // Added first, so a search of the table by bib 12 would meet him before her.
    Entrant& him = Skier("Al", 12, 'M');
    Entrant& her = Skier("Ann", 12, 'F');
    Run(him).JudgeValues = {4, 4, 4, -1, -1, -1, -1};

    CEntryUndo undo;
    // The copy has to be taken before the entry, while her run is still empty.
    undo.KeepForEntry(her);
    m_view.Add([](CScoreEntryModel& m) {
        TypeTime(m, "bLF");
        for (int s = 0; s < 3; ++s)
            Type(m, s, "7.0");
        return m.OkClicked();
    });
    ASSERT_EQ(EnterEntrantScores(1, 0), 1);
    // Makes sure there is a score to take back; otherwise the checks after Restore would pass
    // without any undo.
    ASSERT_GT(Run(her).Total, 0);
    EXPECT_EQ(undo.Bib(), 12);
    // Asked before Restore, which empties the undo.
    EXPECT_EQ(undo.Target(), &her);
    EXPECT_EQ(undo.Restore(), 1);
    EXPECT_DOUBLE_EQ(Run(her).Total, -1);
    EXPECT_EQ(her.HighestRunInEvent[size_t(e)], -1);
    EXPECT_THAT(Run(him).JudgeValues, ElementsAre(4, 4, 4, -1, -1, -1, -1));
    EXPECT_TRUE(undo.Empty());
    BibsPerSex = false;
}

TEST_F(ScoreEntryTest, UndoOfAnEntrantThatIsGoneDoesNothing)
{
    Event(KindAerials, 3);
    Skier("Al", 5, 'M');
    Entrant& ann = Skier("Ann", 5, 'F');
    CEntryUndo undo;
    undo.KeepForEntry(ann);
    // Removes Ann as the last entry of the table. The reference to her must not be used after
    // this; Al has the same bib, and must not be taken for her.
    EntrantTable[1].reset();
    --EntrantCount;
    EXPECT_EQ(undo.Target(), nullptr);
    EXPECT_EQ(undo.Restore(), 0);
    EXPECT_THAT(Run(*EntrantTable[0]).JudgeValues, ElementsAre(-1, -1, -1, -1, -1, -1, -1));
}

} // namespace
