#pragma once
// The score entry of one entrant's run (dialog 118 "Scores"): the judges'
// marks (numbers or small formulas), the run status, the aerial maneuver
// code or the moguls time, jumps and air scores, the marks of a features
// event, and for dual moguls taken one skier at a time the course and the
// sums. Every field is checked when it loses the focus and again on OK; the
// store step writes the run score and computes the run.
//
// CScoreEntryModel holds the dialog's values and rules; the window (the
// score entry view, installed by the window library) only moves texts in and
// out of it by control number and calls its handlers. EnterEntrantScores runs
// the whole entry through the installed view, so the flow is tested with a
// scripted view and a scripted prompter.

#include "meet/Quorvia.h"
#include "platform/Operator.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// ---------------------------------------------------------------------------
// Control numbers of dialog 118 (kept as window ids)

enum ScoreEnterIds : int {
    IDD_SCORE_ENTER = 118,
    IDC_SE_TIME_LABEL = 1056,     // "Jump:", "Time:", "Pair#" or empty
    IDC_SE_TIME = 1069,           // moguls time, aerial code or dual pair label
    IDC_SE_MANUAL = 1185,
    IDC_SE_BIB = 1017,
    IDC_SE_NAME = 1019,
    IDC_SE_TIME_NOTE = 1829,      // "Jump changed from '...'" under the time edit
    IDC_SE_JUMPS_NOTE = 1828,     // the same under the jumps edit
    IDC_SE_TOP_NOTE = 1769,
    IDC_SE_NOTES = 1768,
    IDC_SE_BOX1 = 1064,
    IDC_SE_BOX1_CAPTION = 1308,
    IDC_SE_BOX2 = 1068,
    IDC_SE_BOX2_CAPTION = 1309,
    IDC_SE_JUDGE1 = 1057,         // 1057..1061 first box (slots 0..4), 1062, 1063 second box (slots 5, 6)
    IDC_SE_JUDGE6 = 1062,
    IDC_SE_JUDGE7 = 1063,
    IDC_SE_AIR1 = 1623,
    IDC_SE_AIR2 = 1624,
    IDC_SE_JUMPS_LABEL = 1065,
    IDC_SE_JUMPS = 1071,
    IDC_SE_DD = 1813,             // aerials "dd=%.3f"
    IDC_SE_MOG_DD = 1814,
    IDC_SE_MOG_PTS = 1815,
    IDC_SE_EXPLAIN1 = 1818,
    IDC_SE_EXPLAIN2 = 1819,
    IDC_SE_OK_STATUS = 1100,      // the five status buttons in status-index order
    IDC_SE_DNS = 1022,
    IDC_SE_DNF = 1028,
    IDC_SE_DSQ = 1103,
    IDC_SE_NOT_HERE = 1104,
    IDC_SE_STATUS_BOX = 1101,
    IDC_SE_DSQ_CAPTION = 1018,    // read-only "DSQ rule number"
    IDC_SE_DSQ_REASON = 1070,
    IDC_SE_COURSE_LABEL = 2002,
    IDC_SE_RED = 2001,
    IDC_SE_BLUE = 2003,
    IDC_SE_SUMS_LABEL = 1657,
    IDC_SE_OWN_SUM = 1660,
    IDC_SE_PLUS = 1663,
    IDC_SE_OTHER_SUM = 1661,
    IDC_SE_EQUALS = 1664,
    IDC_SE_TOTAL = 1662,
    IDC_SE_CALCULATOR = 1341,
    IDC_SE_CLEAR = 1653,
    IDC_SE_NEXT = 1067,           // hidden default button: Enter moves to the next field
};

// Judge-name labels of slots 0..6 and value labels of slots 0..6.
inline constexpr int ScoreEntryJudgeLabels[kMaxJudges] = {1602, 1603, 1604, 1605, 1606, 1607, 1608};
inline constexpr int ScoreEntryValueLabels[kMaxJudges] = {1609, 1612, 1613, 1614, 1615, 1616, 1617};
inline constexpr int ScoreEntryJudgeEdits[kMaxJudges] = {1057, 1058, 1059, 1060, 1061, 1062, 1063};
inline constexpr int ScoreEntryStatusButtons[5] = {1100, 1022, 1028, 1103, 1104};

// Focus item (0..7) -> control.
inline constexpr int ScoreEntryFocusControls[8] = {1069, 1057, 1058, 1059, 1060, 1061, 1062, 1063};

// ---------------------------------------------------------------------------
// Scales

// The scale of the marks: CurrentKind, or 4 for a split halfpipe event. Set
// by EnterEntrantScores when it starts.
extern int JudgeScaleIndex;

// Highest mark of a first-group and a second-group judge by scale. Training
// (7) has no scale of its own; this program gives it the big-air scale (10,
// one decimal), as its marks are typed with an implied decimal point.
extern const double FirstGroupMax[8];
extern const double SecondGroupMax[8];
extern const int ScaleRoundFactors[8];
extern const int ScaleDecimals[8];
inline constexpr double kLowestJudgeMark = -4.1;

// The scale of an event kind and split flag.
int ScaleIndexFor(int kind, bool split);
// The limit of a box (0 first, 1 second) on the current scale, lowered to 10
// for aerials scored overall (not split) and for split halfpipe of sub-kind
// Slopestyle, Big Air and Other. Reads JudgeScaleIndex and CurrentMeetEvent.
double JudgeLimit(int box);
// floor(x * f + 0.0001) / f on the current scale.
double RoundJudgeValue(double x);
// The rounded value with the scale's decimals ("7.5", "85").
std::string JudgeValueText(double x);
// The judge field's text for a slot value: empty for a judge without a mark.
std::string ShownJudgeText(double x);

// ---------------------------------------------------------------------------
// Reading one judge's entry

struct JudgeEntry {
    char BadChar = 0;           // not 0: CheckFormulaChars refused the text
    std::string Formula;        // the normalised text when it is a formula, else ""
    std::string Evaluated;      // groups evaluated (EvaluateFormula)
    int Adds = 0;               // 1 + the '+' of the evaluated text
    int Subs = 0;               // its '-'
    int Components = 0;
    double Value = 0;           // SumSignedTerms, 0 when negative
};
// Reads a typed mark on the current event (CurrentKind, split).
JudgeEntry ReadJudgeEntry(std::string_view text);

// A typed moguls time: ParseRunTime floored to hundredths; 99.99 (the cap of
// ParseRunTime) and above give 0.
double MogulTimeFromText(std::string_view text);

// ---------------------------------------------------------------------------
// Program-run state

// Once-per-run hints: string 229, the decimal point of each air edit, the
// single-jump note. Set at start; cleared after their message.
extern bool DecimalHintPending;
extern bool AirPointHintPending[2];
extern bool SingleJumpHintPending;
// The course shown last for a dual skier.
extern int LastDualCourse;
// Set when the Manual Time dialog gave a time; cleared when the moguls time
// edit next gets the focus.
extern bool HandTimingActive;
// Sets the hints pending again and the other state to its start values (tests).
void ResetScoreEntryState();

// The texts of the dialog by kind, index language x 13 + entry.
extern const char* const ScoreEntryTexts[2 * 13];

// ---------------------------------------------------------------------------
// The model

class CScoreEntryModel {
public:
    CScoreEntryModel();

    // EnterEntrantScores steps 1-6: the entrant and its run score of
    // (CurrentEvent, CurrentRun), the values kept for Cancel, the pre-filled
    // state. False after the message that refuses the entry (unsexed entrant,
    // dual skier without an opponent); nothing is changed then.
    bool Open(int entrantIndex, int focusItem);

    // The dialog's initialisation, run at every showing: layout by kind,
    // texts of the controls, the checks of the aerial code and the moguls
    // jumps (which may ask questions), the focus control. The dual pre-fill
    // from the opponent happens at the first showing only, so a refused OK
    // never overwrites what the operator typed.
    void InitDialog();

    // ---- the controls, by window id
    // The text a control shows (edits, labels, read-only fields).
    std::string Text(int id) const;
    // What the operator typed in an edit. Handlers read it when they run.
    void SetText(int id, std::string_view text);
    bool Shown(int id) const;
    bool Enabled(int id) const;
    int StatusIndex() const { return m_status; }        // 0 Correct .. 4 Not Here
    void SetStatusIndex(int index);
    int Course() const { return m_course; }             // 0 Red, 1 Blue
    void SetCourse(int course) { m_course = course ? 1 : 0; }
    // The control that must get the focus (with its text selected); 0 none.
    // Set by InitDialog and by each handler that sends the focus back.
    int FocusControl() const { return m_focusControl; }
    void ClearFocusControl() { m_focusControl = 0; }

    // ---- handlers (each reads the texts as set, updates every text, and
    // may set FocusControl)
    void JudgeLostFocus(int slot);          // CheckJudgeEntry for edits 1057..1063
    void AirLostFocus(int judge);           // 0: edit 1623, 1: edit 1624
    void JumpsLostFocus();
    void TimeLostFocus();
    // The moguls time edit got the focus: true when the Manual Time dialog
    // must run now (a hand time was taken before).
    bool TimeGotFocus();
    void StatusClicked(int index);
    // Clear: asks string 256 first.
    void ClearClicked();
    // The Manual Time dialog ended with OK with this run time (0: none).
    void ManualTimeTaken(double time);
    // The OK button: the elimination question, the moguls fix-ups. False
    // keeps the dialog open. Checks first any mark typed but not yet checked.
    bool OkClicked();

    // ---- after the dialog
    // OK: status, PropagateRunStatus, the checks and the store (steps 8-20).
    // False: the dialog must be shown again (FocusControl says where).
    bool Store();
    // Cancel: the status, no-show and ineligible flags of the first opening
    // are put back.
    void Cancel();

    // ---- state, for the window and tests
    Entrant* EntrantOf() const { return m_entrant; }
    RunScore* Score() const { return m_score; }
    bool Male() const { return m_male; }
    double SlotValue(int slot) const { return m_values[size_t(slot)]; }
    const std::string& SlotFormula(int slot) const { return m_formulas[size_t(slot)]; }
    const FeatureScores& SlotFeatures(int slot) const { return m_features[size_t(slot)]; }
    const MogulAirRecord& AirRecord(int judge) const { return m_air[size_t(judge)]; }
    int OwnSum() const { return m_ownSum; }
    int OtherSum() const { return m_otherSum; }
    int DualTotal() const { return m_dualTotal; }
    bool FeaturesMode() const { return m_featuresMode; }
    int FocusItem() const { return m_focusItem; }
    // A judge check is running (its messages may move the focus).
    bool Checking() const { return m_checking != 0; }

private:
    void Prefill();
    void PrefillDualSums();
    void Layout();
    void RefreshJudgeTexts();
    void ShowSums();
    int SlotBox(int slot) const { return slot >= 5 ? 1 : 0; }
    int SlotLabelNumber(int slot) const;
    int JudgeSlotOfIndex(int index) const;
    void SetFocusToItem(int item);
    void ShowMogulPoints(double dd1, double dd2, const std::string& code1,
                         const std::string& code2, const std::string& explain1,
                         const std::string& explain2);
    double PaceOfEntrant() const;
    void Refuse(const std::string& english, const std::string& french, PromptIcon icon,
                Buttons buttons = Buttons::Ok);
    Answer AskPair(const std::string& english, const std::string& french, PromptIcon icon,
                   Buttons buttons);

    Entrant* m_entrant = nullptr;
    RunScore* m_score = nullptr;
    int m_entrantIndex = -1;
    bool m_male = false;
    int m_event = 0;
    int m_rounds = 0;               // dual rounds of the sex
    // Kept for Cancel.
    bool m_keptNoShow = false;
    bool m_keptIneligible = false;
    int m_keptStatus = 0;

    std::array<double, kMaxJudges> m_values{};
    std::array<std::string, kMaxJudges> m_formulas;
    std::array<std::string, kMaxJudges> m_checkedText;     // edit text when last checked
    std::array<FeatureScores, kMaxJudges> m_features{};
    std::array<MogulAirRecord, 2> m_air{};
    int m_status = 0;
    std::string m_dsqReason;
    int m_course = 0;
    int m_ownSum = 0;
    int m_otherSum = 0;
    int m_dualTotal = 0;
    int m_focusItem = 0;
    int m_focusControl = 0;
    std::string m_refusedJump;      // the jump code last refused, its message shown
    bool m_featuresMode = false;
    bool m_shownOnce = false;
    int m_checking = 0;

    std::map<int, std::string> m_texts;     // every control's text by id
    std::map<int, bool> m_shown;            // visibility by id (absent: shown)
};

// ---------------------------------------------------------------------------
// The window and the entry points

// Shows the score entry dialog on the model (modal) and returns true when it
// was closed with OK (after CScoreEntryModel::OkClicked agreed). The window
// library installs the real one; tests install scripted ones.
struct IScoreEntryView {
    virtual ~IScoreEntryView() = default;
    virtual bool Run(CScoreEntryModel& model) = 0;
};
IScoreEntryView* InstalledScoreEntryView();
void InstallScoreEntryView(IScoreEntryView* view);
using CScopedScoreEntryView =
    CScopedService<IScoreEntryView, &InstalledScoreEntryView, &InstallScoreEntryView>;

// Enters the scores of EntrantTable[entrantIndex] for (CurrentEvent,
// CurrentRun); the caller has selected the event and set its judge panel.
// focusItem: the judge (from 1, in entry order) whose edit gets the focus, 0
// the default control. 1 when the run was stored and computed, 0 when the
// operator cancelled or the entry was refused before the dialog opened.
// Throws UnexpectedPrompt when no view is installed.
int EnterEntrantScores(int entrantIndex, int focusItem);

// ---------------------------------------------------------------------------
// Undo of one entry

// The entrants an entry changed, as they were before it: one entrant, or for
// dual moguls both skiers of the pair. Undo puts each copy back into the same
// entrant (by identity, never "the first entrant with that bib") and only
// while that entrant is still in EntrantTable.
class CEntryUndo {
public:
    // Keeps a copy of the entrant before an entry of (CurrentEvent,
    // CurrentRun); in a dual-moguls event (Knockout included) also of its
    // opponent in the run, since the entry may change the opponent's run
    // (the points, a DNF, the course, the final places).
    void KeepForEntry(const Entrant& entrant);
    // Keeps a copy of this one entrant (a change of the entrant form).
    void Keep(const Entrant& entrant);
    void Clear();
    bool Empty() const { return m_kept.empty(); }
    // The bib of the entrant kept first, as kept (for "UnChange bib %i?").
    int Bib() const;
    // The entrant kept first when it still exists, else null.
    Entrant* Target() const;
    // Every kept entrant that still exists, kept first first.
    std::vector<Entrant*> Targets() const;
    // Puts the copies back into the entrants that still exist; for a dual
    // entry of the sex's last round the final places are given again. Returns
    // the number of entrants restored; the copies are dropped.
    int Restore();

private:
    struct Kept {
        const Entrant* Who = nullptr;       // identity only; checked against EntrantTable
        std::unique_ptr<Entrant> Copy;
    };
    static Entrant* StillThere(const Entrant* who);
    std::vector<Kept> m_kept;
    int m_event = -1;
    int m_run = -1;
    bool m_dual = false;
};
