/*
 * Lets an operator enter or change one entrant's marks for one run, holding the fields of the
 * dialog as texts by control id so that an installed view has only to show them. Stored values go
 * from the RunScore into slots, from there into field texts, and back through the checks made when
 * a field loses the focus; OkClicked makes the last checks and Store writes the run and has it
 * computed. The work depends on program-wide state that must already be set: the current event and
 * run, the judge group sizes and the rules letter. Open comes first, then InitDialog, and a
 * refused Store leaves the model ready to be shown again. The undo class at the end copies whole
 * entrants before an entry and puts them back by copy.
 */
#include "scoring/ScoreEntryModel.h"

#include "meet/SubDates.h"
#include "meet/SubNumbers.h"
#include "meet/SubText.h"
#include "scoring/AirRecords.h"
#include "scoring/DualBracket.h"
#include "scoring/JudgeFormula.h"
#include "scoring/JudgePanel.h"
#include "scoring/ManeuverCodes.h"
#include "scoring/Recalc.h"
#include "scoring/RunScore.h"

#include <algorithm>
#include <cmath>
#include <utility>

// ---------------------------------------------------------------------------
// Tables and program-run state

int JudgeScaleIndex = 0;

// The four tables share one index, JudgeScaleIndex, which is the event kind except that a split
// halfpipe reads row 4. A kind added or moved needs its entry changed in all four.
const double FirstGroupMax[8] = {7, 5, 20, 5, 10, 100, 100, 10};
const double SecondGroupMax[8] = {3, 20, 20, 5, 10, 100, 100, 10};
// The factor sets how finely a mark is kept (10 for tenths, 1 for whole points), and the decimals
// below must agree with it row by row, or a field would show digits that the stored mark does not
// have.
const int ScaleRoundFactors[8] = {10, 10, 10, 1, 10, 1, 1, 10};
const int ScaleDecimals[8] = {1, 1, 1, 0, 1, 0, 0, 1};

// These hint flags outlive a single dialog: each hint is shown once and then stays off until
// ResetScoreEntryState turns it on again.
bool DecimalHintPending = true;
bool AirPointHintPending[2] = {true, true};
bool SingleJumpHintPending = true;
// Both values carry over between dialogs. LastDualCourse is 0 or 1 and is the course that Store
// compares with to find a change; HandTimingActive stays on from a hand-taken time until the time
// field next gets the focus.
int LastDualCourse = 0;
bool HandTimingActive = false;

// Puts the program-run state above back to its starting values, so that hints appear anew and no
// course or hand time is carried over. ExplainDD, which belongs to the jump evaluation, is
// switched off along with them.
void ResetScoreEntryState()
{
    DecimalHintPending = true;
    AirPointHintPending[0] = AirPointHintPending[1] = true;
    SingleJumpHintPending = true;
    LastDualCourse = 0;
    HandTimingActive = false;
    JudgeScaleIndex = 0;
    ExplainDD = false;
}

// Thirteen English texts followed by the same thirteen in French, so entry e sits at language * 13
// + e: the French "Temps:" is 1 * 13 + 3 = 16. Adding a text means adding it to both halves and
// changing the 13 here and in EntryText. Some words are split into two literals because a letter
// such as c or e after a hex escape would be read as part of it.
const char* const ScoreEntryTexts[2 * 13] = {
    "Jump:",
    "Takeoff and Air",
    "Landing",
    "Time:",
    "Turns and Line",
    "Airs",
    "Pair#",
    "NOTE: Use '14/23' format for each air judge, 'DTS/3p' format for jumps",
    "NOTE: Set number of features in Options",
    "NOTE: Multiple features use '56/21/89' format for each judge",
    "NOTE: Maximum scores of 10",
    "NOTE: Maximum scores of 10",
    "NOTE: Maximum scores of 100",
    // French
    "Saut:",
    "D\xE9" "collage et saut",
    "Aterrissage",
    "Temps:",
    "Technique",
    "Sauts",
    "Paire#",
    "NOTE: Employez '14/23' format pour chaque juge d'air, le format 'DTS/3p' pour des sauts",
    "NOTE: Incrire le nombre d\x92installations dans les Options",
    "NOTE: Pour les installations multiples, on utilise le format '56/21/89' pour chaque juge",
    "NOTE: Pointage maximum de 10",
    "NOTE: Pointage maximum de 10",
    "NOTE: Pointage maximum de 100",
};

namespace {

// Language 1 is French; any other value falls back to English, as in EntryText and AskPair.
const char* Tr(const char* english, const char* french)
{
    return UiLanguage == 1 ? french : english;
}

// The entry must lie in 0..12; it is not checked here. The language is reduced to 0 or 1 first, so
// an unexpected UiLanguage cannot move the index out of the table.
std::string EntryText(int entry)
{
    const int lang = UiLanguage == 1 ? 1 : 0;
    return ScoreEntryTexts[lang * 13 + entry];
}

// Keeps the scale tables from being read outside their eight rows; an unknown kind is treated like
// row 0.
int ClampScale(int index)
{
    return index < 0 || index > 7 ? 0 : index;
}

// Strips spaces only, not tabs. A text of nothing but spaces becomes empty.
std::string TrimLeft(std::string text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The edits and labels that the template shows hidden; OnInitDialog's layout
// shows some of them by kind.
constexpr int kHiddenAtStart[] = {
    IDC_SE_TIME_LABEL, IDC_SE_TIME, IDC_SE_MANUAL, IDC_SE_TOP_NOTE, IDC_SE_AIR1, IDC_SE_AIR2,
    IDC_SE_JUMPS_LABEL, IDC_SE_JUMPS, IDC_SE_DD, IDC_SE_MOG_DD, IDC_SE_MOG_PTS,
    IDC_SE_EXPLAIN1, IDC_SE_EXPLAIN2, IDC_SE_DSQ_CAPTION, IDC_SE_DSQ_REASON,
    IDC_SE_COURSE_LABEL, IDC_SE_RED, IDC_SE_BLUE, IDC_SE_SUMS_LABEL, IDC_SE_OWN_SUM,
    IDC_SE_PLUS, IDC_SE_OTHER_SUM, IDC_SE_EQUALS, IDC_SE_TOTAL, IDC_SE_NEXT,
};

// The feature marks of a judge as the edit shows them: as many values as the
// event judges features, more when a later one is set.
std::string FeatureText(const FeatureScores& f)
{
    // With 2 features set and the values 50, 0, 70, 0, 0 the third value raises the count to 3 and
    // the text is "50/0/70". A mark beyond the configured features thus stays visible instead of
    // being stored unseen.
    int count = CurrentMeetEvent ? CurrentMeetEvent->Features : 1;
    count = std::clamp(count, 1, 5);
    for (int i = 0; i < 5; ++i)
        if (f.Values[size_t(i)] != 0)
            count = std::max(count, i + 1);
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            text += '/';
        text += FormatC("%i", int(f.Values[size_t(i)]));
    }
    return text;
}

// Not owned here: whoever installs the view keeps it alive while entries can be made.
IScoreEntryView* g_view = nullptr;

} // namespace

// ---------------------------------------------------------------------------
// Scales and reading

int ScaleIndexFor(int kind, bool split)
{
    // A split halfpipe is marked to 10 with one decimal, which is what row 4 gives; the halfpipe's
    // own row is used when the event is not split.
    if (kind == KindHalfpipe && split)
        return 4;
    return ClampScale(kind);
}

// The highest mark allowed to a judge of the first group (box 0) or the second (any other value).
// JudgeLostFocus and Store both ask here, so a mark is measured against the same limit when typed
// and when stored.
double JudgeLimit(int box)
{
    const int scale = ClampScale(JudgeScaleIndex);
    double limit = box ? SecondGroupMax[scale] : FirstGroupMax[scale];
    if (CurrentMeetEvent) {
        const MeetEvent& ev = *CurrentMeetEvent;
        // Unsplit aerials judges mark the whole jump, so both groups get the limit 10 instead of
        // the separate limits in the tables.
        if (CurrentKind == KindAerials && !ev.SplitEvent)
            limit = 10;
        // For these kinds of split halfpipe the limit is 10 whatever scale happens to be selected
        // in JudgeScaleIndex.
        if (CurrentKind == KindHalfpipe && ev.SplitEvent
            && (ev.SubKind == SubSlopestyle || ev.SubKind == SubBigAir || ev.SubKind == SubOther))
            limit = 10;
    }
    return limit;
}

// Cuts down to the scale's step, despite the name: with factor 10, 7.85 gives 78.5001, then 78,
// then 7.8. The 0.0001 keeps a product that falls a hair under a whole number in binary from
// losing a full step. A -1 for "no mark" comes through unchanged, since -9.9999 floors to -10.
double RoundJudgeValue(double x)
{
    const double f = ScaleRoundFactors[ClampScale(JudgeScaleIndex)];
    return std::floor(x * f + 0.0001) / f;
}

// The value is cut down before it is printed because printf would round to nearest: 7.88 must show
// as 7.8, the value that is kept, not as 7.9.
std::string JudgeValueText(double x)
{
    return FormatC("%.*f", ScaleDecimals[ClampScale(JudgeScaleIndex)], RoundJudgeValue(x));
}

std::string ShownJudgeText(double x)
{
    // A judge without a mark (-1) shows an empty field.
    return x < 0 ? std::string() : JudgeValueText(x);
}

// Turns typed text into a mark in three steps: refuse foreign characters, normalise the formula,
// evaluate it. After a bad character the remaining members keep their defaults, so callers must
// look at BadChar first.
JudgeEntry ReadJudgeEntry(std::string_view text)
{
    JudgeEntry entry;
    entry.BadChar = CheckFormulaChars(text);
    if (entry.BadChar)
        return entry;
    const std::string normal = NormalizeFormula(text);
    entry.Formula = FormulaOrEmpty(normal);
    entry.Evaluated = EvaluateFormula(normal);
    // Counts the terms by their signs, starting at 1 because the first term carries none. An
    // evaluated text "3.4-1.5" has Adds 1, Subs 1, Components 2 and Value 1.9.
    entry.Adds = 1 + int(std::count(entry.Evaluated.begin(), entry.Evaluated.end(), '+'));
    entry.Subs = int(std::count(entry.Evaluated.begin(), entry.Evaluated.end(), '-'));
    entry.Components = entry.Adds + entry.Subs;
    // Deductions larger than the score give 0: a negative value would read as "no mark", which is
    // stored as -1.
    entry.Value = std::max(0.0, SumSignedTerms(entry.Evaluated));
    return entry;
}

// Hundredths are cut off, not rounded, and 99.99 or more becomes 0, meaning no valid time.
// ComputeRunScore replaces a time of 0 by 990, which is so slow that no time points remain while
// the judges' marks still count.
double MogulTimeFromText(std::string_view text)
{
    double t = std::floor(ParseRunTime(text) * 100 + 0.0001) / 100;
    if (t >= 99.99)
        t = 0;
    return t;
}

// ---------------------------------------------------------------------------
// The model: opening

CScoreEntryModel::CScoreEntryModel() = default;

// For messages that leave no choice: the answer is dropped, and the caller itself decides whether
// the focus goes back. Questions go through AskPair.
void CScoreEntryModel::Refuse(const std::string& english, const std::string& french,
                              PromptIcon icon, Buttons buttons)
{
    AskPair(english, french, icon, buttons);
}

Answer CScoreEntryModel::AskPair(const std::string& english, const std::string& french,
                                 PromptIcon icon, Buttons buttons)
{
    return AskText(UiLanguage == 1 ? french : english, buttons, icon);
}

// Loads the current run of an entrant into the model. False means there is nothing to show: no
// such entrant, no current event, no sex, or a dual run without an opponent. The judge panel must
// have been set beforehand, because Prefill spreads the marks by the group sizes.
bool CScoreEntryModel::Open(int entrantIndex, int focusItem)
{
    if (entrantIndex < 0 || entrantIndex >= EntrantCount || !EntrantTable[size_t(entrantIndex)]
        || !CurrentMeetEvent)
        return false;
    m_entrantIndex = entrantIndex;
    m_entrant = EntrantTable[size_t(entrantIndex)].get();
    m_male = m_entrant->Sex == 'M';
    m_event = CurrentEvent;
    // The scale is program-wide, so it has to be chosen before any mark is turned into text or
    // checked for this event.
    JudgeScaleIndex = ScaleIndexFor(CurrentKind, CurrentMeetEvent->SplitEvent);

    // Degree of difficulty, pace time and number of dual rounds are all picked by sex, so without
    // one no run could be computed.
    if (m_entrant->Sex != 'M' && m_entrant->Sex != 'F') {
        Refuse("Cannot enter scores for an unsexed person. Hit the Registration button and pick a sex.",
               "Impossible d\x92inscrire les points pour un personne sans sexe. Appuyez sur le "
               "bouton d\x92inscription et choisissez le sexe.",
               PromptIcon::None);
        return false;
    }

    m_score = m_entrant->ScoreAt(m_event, CurrentRun);
    // Kept for Cancel: Store changes the status and, through PropagateRunStatus, the event-wide
    // flags before its later checks can still refuse the entry.
    m_keptNoShow = m_entrant->NoShow[size_t(m_event)];
    m_keptIneligible = m_entrant->Ineligible[size_t(m_event)];
    m_keptStatus = m_score->Status;
    m_rounds = m_male ? CurrentMeetEvent->DualRoundsM : CurrentMeetEvent->DualRoundsF;

    m_focusItem = focusItem;
    m_texts[IDC_SE_BIB] = FormatC(LoadResString(248).c_str(), m_entrant->Bib);
    m_texts[IDC_SE_NAME] = FormatC("(%s)", m_entrant->Name.c_str());
    // The dialog's status choice is the stored status with its sign turned: 0 is a normal run and
    // -3, a disqualification, becomes choice 3. Store turns it back.
    m_status = std::clamp(-m_score->Status, 0, 4);
    m_dsqReason = m_entrant->DsqReason[size_t(m_event)];
    m_texts[IDC_SE_DSQ_REASON] = m_dsqReason;
    m_texts[IDC_SE_JUMPS_NOTE] = "";

    // One field, IDC_SE_TIME, serves three purposes: the jump code for aerials, the run time for
    // moguls and the pair label for duals. Code that reads it must look at the kind first.
    switch (CurrentKind) {
    case KindAerials:
        m_texts[IDC_SE_TIME] = m_score->JumpCodes;
        break;
    case KindMoguls:
        // No time yet (-1) is an empty field, not the time's status code.
        m_texts[IDC_SE_TIME] = m_score->TimeOrJump > 0 ? TrimLeft(RunTimeText(m_score->TimeOrJump, 0)) : "";
        m_air = m_score->Air;
        m_texts[IDC_SE_JUMPS] = m_score->JumpCodes;
        break;
    case KindDuals:
        m_texts[IDC_SE_TIME] = DualPairLabel(*m_entrant, *m_score);
        // A dual run is judged as a share between two skiers, so without an opponent the dialog
        // does not open.
        if (!DualOpponent(*m_entrant, CurrentRun)) {
            AskId(246);
            return false;
        }
        break;
    default:
        m_texts[IDC_SE_TIME] = "";
        break;
    }
    Prefill();
    return true;
}

// Maps a judge's place in the stored array to his slot in the dialog. The second group begins at
// slot 5 whatever the size of the first: with three judges in the first group, index 3 is slot 5
// and index 4 is slot 6.
int CScoreEntryModel::JudgeSlotOfIndex(int index) const
{
    return index < JudgeGroup1 ? index : 5 + (index - JudgeGroup1);
}

// Stored marks lie packed, first group then second, while the slots leave a gap between the
// groups. With groups of 3 and 2 the stored values 0 to 4 go to slots 0, 1, 2, 5 and 6; Store
// makes the same move backwards, and the two must stay in step.
void CScoreEntryModel::Prefill()
{
    const RunScore& s = *m_score;
    const int g1 = std::clamp(JudgeGroup1, 0, kMaxJudges);
    const int g2 = std::clamp(JudgeGroup2, 0, 2);
    m_values.fill(0.0);
    for (int i = 0; i < g1; ++i)
        m_values[size_t(i)] = s.JudgeValues[size_t(i)];
    // Formula texts are kept by slot in the run score as well, so unlike the marks they are copied
    // without moving.
    for (int i = 0; i < kMaxJudges; ++i)
        m_formulas[size_t(i)] = s.JudgeTexts[size_t(i)];
    if (CurrentKind == KindMoguls) {
        // Moguls air judges type jump scores such as 14/23 into their own edits. Their slots still
        // receive the stored value, because OkClicked looks there for a refused or absent entry.
        // The std::min keeps the index inside the seven stored values.
        if (g2 == 2) {
            m_texts[IDC_SE_AIR2] = AirScoreEditText(true, s);
            m_values[6] = s.JudgeValues[size_t(std::min(g1 + 1, kMaxJudges - 1))];
        }
        if (g2 >= 1) {
            m_texts[IDC_SE_AIR1] = AirScoreEditText(false, s);
            m_values[5] = s.JudgeValues[size_t(std::min(g1, kMaxJudges - 1))];
        }
    } else {
        for (int j = 0; j < g2 && g1 + j < kMaxJudges; ++j)
            m_values[size_t(5 + j)] = s.JudgeValues[size_t(g1 + j)];
    }
    m_featuresMode = CurrentKind == KindFeatures;
    // Feature marks are packed like the judges' values and need the same move from index to slot.
    if (m_featuresMode) {
        for (int i = 0; i < g1; ++i)
            m_features[size_t(i)] = s.Features[size_t(i)];
        for (int j = 0; j < g2 && g1 + j < kMaxJudges; ++j)
            m_features[size_t(5 + j)] = s.Features[size_t(g1 + j)];
    }
}

// ---------------------------------------------------------------------------
// The model: the dialog's initialisation

void CScoreEntryModel::Layout()
{
    // Starts again from the template's state on each call. Shown treats an id without an entry as
    // visible, so only controls that are hidden or change need to be listed.
    m_shown.clear();
    for (int id : kHiddenAtStart)
        m_shown[id] = false;
    const auto show = [this](std::initializer_list<int> ids) {
        for (int id : ids)
            m_shown[id] = true;
    };
    m_texts[IDC_SE_BOX1_CAPTION] = "";
    m_texts[IDC_SE_BOX2_CAPTION] = "";
    m_texts[IDC_SE_TIME_LABEL] = "";
    m_texts[IDC_SE_TOP_NOTE] = "";
    const MeetEvent& ev = *CurrentMeetEvent;
    switch (CurrentKind) {
    case KindAerials:
        show({IDC_SE_TIME, IDC_SE_TIME_LABEL, IDC_SE_DD, IDC_SE_EXPLAIN1});
        m_texts[IDC_SE_TIME_LABEL] = EntryText(0);
        m_texts[IDC_SE_BOX1_CAPTION] = EntryText(1);
        m_texts[IDC_SE_BOX2_CAPTION] = EntryText(2);
        break;
    case KindAcroSki:
        m_texts[IDC_SE_BOX1_CAPTION] = "&Artistic";
        m_texts[IDC_SE_BOX2_CAPTION] = "&Difficulty";
        break;
    case KindMoguls:
        show({IDC_SE_MOG_DD, IDC_SE_MOG_PTS, IDC_SE_JUMPS, IDC_SE_JUMPS_LABEL, IDC_SE_EXPLAIN1,
              IDC_SE_EXPLAIN2, IDC_SE_TOP_NOTE});
        // No run time is entered under rules 'R', so the time field, its label and the hand timing
        // button stay hidden; SetFocusToItem then starts at the first judge.
        if (RulesLetter != 'R')
            show({IDC_SE_TIME, IDC_SE_TIME_LABEL, IDC_SE_MANUAL});
        m_texts[IDC_SE_TIME_LABEL] = EntryText(3);
        m_texts[IDC_SE_BOX1_CAPTION] = EntryText(4);
        m_texts[IDC_SE_BOX2_CAPTION] = EntryText(5);
        m_texts[IDC_SE_TOP_NOTE] = EntryText(7);
        break;
    case KindDuals:
        m_texts[IDC_SE_TIME_LABEL] = EntryText(6);
        m_shown[IDC_SE_NOTES] = false;
        break;
    case KindBigAir:
        m_shown[IDC_SE_NOTES] = false;
        break;
    case KindHalfpipe:
        show({IDC_SE_TOP_NOTE});
        if (ev.SplitEvent) {
            m_texts[IDC_SE_TOP_NOTE] =
                EntryText(ev.SubKind == SubSlopestyle || ev.SubKind == SubBigAir ? 11 : 10);
        } else {
            m_texts[IDC_SE_TOP_NOTE] = EntryText(12);
            m_shown[IDC_SE_NOTES] = false;
        }
        break;
    case KindFeatures:
        show({IDC_SE_TOP_NOTE});
        m_texts[IDC_SE_TOP_NOTE] = EntryText(ev.Features == 1 ? 8 : 9);
        m_shown[IDC_SE_NOTES] = false;
        break;
    default:
        break;
    }

    // Judge edits and their labels.
    const int g1 = std::clamp(JudgeGroup1, 0, kMaxJudges);
    const int g2 = std::clamp(JudgeGroup2, 0, 2);
    for (int s = 0; s < 5; ++s)
        m_shown[ScoreEntryJudgeEdits[s]] = s < g1;
    // Outside moguls the second group uses the ordinary edits 6 and 7. In moguls these are hidden
    // and the two air edits take their place.
    if (CurrentKind != KindMoguls) {
        m_shown[IDC_SE_JUDGE6] = g2 >= 1;
        m_shown[IDC_SE_JUDGE7] = g2 >= 2;
    } else {
        m_shown[IDC_SE_JUDGE6] = false;
        m_shown[IDC_SE_JUDGE7] = false;
        m_shown[IDC_SE_AIR1] = g2 >= 1;
        m_shown[IDC_SE_AIR2] = g2 >= 2;
    }
    // A first group of six or seven judges runs on into slots 5 and 6, so this must come after the
    // choice above, which may just have hidden those edits.
    if (g1 >= 6)
        m_shown[IDC_SE_JUDGE6] = true;
    if (g1 >= 7)
        m_shown[IDC_SE_JUDGE7] = true;
    for (int s = 0; s < kMaxJudges; ++s) {
        // An air slot counts as used when its air edit is shown, and it gets a judge label but no
        // value label, since jump scores are not a formula with a result. The expression
        // IDC_SE_AIR1 + (s - 5) relies on the two air edits having consecutive ids.
        const bool airSlot = CurrentKind == KindMoguls && s >= 5 && g1 <= 5;
        const bool used = m_shown[ScoreEntryJudgeEdits[s]] || (airSlot && m_shown[IDC_SE_AIR1 + (s - 5)]);
        m_shown[ScoreEntryJudgeLabels[s]] = used;
        m_shown[ScoreEntryValueLabels[s]] = used && !airSlot;
        m_texts[ScoreEntryJudgeLabels[s]] = "";
    }
    for (int k = 1; k <= g1; ++k)
        m_texts[1601 + k] = FormatC("J-%i", k);
    // Second-group judges are numbered on from the first group, except that in moguls under rules
    // 'R' they start at 1 again. With groups of 5 and 2 the labels are J-6 and J-7, or J-1 and J-2
    // under 'R'. SlotLabelNumber must follow the same rule.
    const int base = CurrentKind == KindMoguls && RulesLetter == 'R' ? 0 : g1;
    if (g2 == 2) {
        m_texts[1608] = FormatC("J-%i", base + 2);
        m_texts[1607] = FormatC("J-%i", base + 1);
    } else if (g2 == 1) {
        m_texts[1607] = FormatC("J-%i", base + 1);
    }

    // Dual moguls and knockout: the course buttons.
    if (CurrentKind == KindDuals || ev.SubKind == SubKnockout)
        show({IDC_SE_COURSE_LABEL, IDC_SE_RED, IDC_SE_BLUE});
}

// Gives the judge number used in messages, matching the label that Layout put beside the field:
// with a first group of 3, slot 5 is judge 3 + 0 + 1 = 4.
int CScoreEntryModel::SlotLabelNumber(int slot) const
{
    if (slot < JudgeGroup1)
        return slot + 1;
    const int base = CurrentKind == KindMoguls && RulesLetter == 'R' ? 0 : JudgeGroup1;
    return base + (slot - 5) + 1;
}

// Rewrites the judge fields from the model, preferring feature marks, then a typed formula with
// its result beside it, then the plain mark.
void CScoreEntryModel::RefreshJudgeTexts()
{
    for (int s = 0; s < kMaxJudges; ++s) {
        const int edit = ScoreEntryJudgeEdits[s];
        if (m_featuresMode) {
            m_texts[edit] = FeatureText(m_features[size_t(s)]);
            m_texts[ScoreEntryValueLabels[s]] = "";
        } else if (!m_formulas[size_t(s)].empty()) {
            m_texts[edit] = m_formulas[size_t(s)];
            m_texts[ScoreEntryValueLabels[s]] = JudgeValueText(m_values[size_t(s)]);
        } else {
            m_texts[edit] = ShownJudgeText(m_values[size_t(s)]);
            m_texts[ScoreEntryValueLabels[s]] = "";
        }
        // Remembering the text just written is what lets JudgeLostFocus and OkClicked tell an
        // untouched field from a typed one. Code that fills a judge field without updating this
        // would cause the field to be checked as if the operator had typed it.
        m_checkedText[size_t(s)] = m_texts[edit];
    }
}

void CScoreEntryModel::ShowSums()
{
    m_texts[IDC_SE_OWN_SUM] = FormatC("%i", m_ownSum);
    m_texts[IDC_SE_OTHER_SUM] = FormatC("%i", m_otherSum);
    m_texts[IDC_SE_TOTAL] = FormatC("%i", m_dualTotal);
}

// Shows the two skiers' sums side by side and, at the first opening, proposes marks for a skier
// who has none yet.
void CScoreEntryModel::PrefillDualSums()
{
    Entrant* opponent = DualOpponent(*m_entrant, CurrentRun);
    if (!opponent)
        return;
    for (int id : {IDC_SE_SUMS_LABEL, IDC_SE_OWN_SUM, IDC_SE_PLUS, IDC_SE_OTHER_SUM,
                   IDC_SE_EQUALS, IDC_SE_TOTAL})
        m_shown[id] = true;
    const RunScore& theirs = *opponent->ScoreAt(m_event, CurrentRun);
    // A judges' sum of -1 means that the opponent has no marks yet; it is shown as 0, and nothing
    // is then derived from it.
    const int other = int(std::trunc(theirs.JudgeSum));
    m_otherSum = std::max(0, other);
    // After a refused Store the dialog may be initialised again on the same model, and then the
    // marks already typed must not be replaced by the proposal.
    if (!m_shownOnce) {
        m_ownSum = 0;
        if (other >= 0) {
            if (m_score->JudgeSum >= 0) {
                double sum = 0;
                for (double v : m_values)
                    sum += v;
                // The 0.1 before truncating makes up for small binary errors, so that a sum of
                // 14.999999 shows as 15.
                m_ownSum = int(std::trunc(sum + 0.1));
            } else {
                // A skier without marks beside an opponent with marks: each
                // judge gave this skier the rest of the range.
                const int g1 = std::clamp(JudgeGroup1, 0, kMaxJudges);
                const int g2 = std::clamp(JudgeGroup2, 0, 2);
                m_values.fill(0.0);
                const auto rest = [&](int index) {
                    // With a range of 5 and an opponent's mark of 3 this judge gives the skier 2;
                    // an opponent's mark above the range gives 0, not a negative mark.
                    return std::max(0.0, double(DualJudgeRange) - theirs.JudgeValues[size_t(index)]);
                };
                for (int i = 0; i < g1; ++i)
                    m_values[size_t(i)] = rest(i);
                for (int j = 0; j < g2 && g1 + j < kMaxJudges; ++j)
                    m_values[size_t(5 + j)] = rest(g1 + j);
                double sum = 0;
                for (double v : m_values)
                    sum += v;
                m_ownSum = int(std::trunc(sum + 0.1));
            }
        }
    }
    m_dualTotal = m_otherSum + m_ownSum;
    ShowSums();
}

// Item 0 is the time or jump field, and items from 1 up are judges in stored order. A judge of the
// second group is moved past the gap: with a first group of 3, item 4 becomes 4 - 3 + 5 = 6, the
// position of slot 5. An item outside the table falls back to 0, which means the first judge where
// no time or jump is entered.
void CScoreEntryModel::SetFocusToItem(int item)
{
    int f = item;
    if (f > JudgeGroup1)
        f = f - JudgeGroup1 + 5;
    if (f < 0 || f >= 8)
        f = 0;
    if (f == 0) {
        const bool timeFirst = CurrentKind == KindAerials
                               || (CurrentKind == KindMoguls && RulesLetter != 'R');
        f = timeFirst ? 0 : 1;
    }
    m_focusControl = ScoreEntryFocusControls[f];
}

// Prepares the fields in a fixed order: visibility first, then the dual sums, which may fill in
// marks, then the judge texts made from those marks, and at the end the opening checks. It may run
// more than once on a model; m_shownOnce then keeps the operator's sums and course.
void CScoreEntryModel::InitDialog()
{
    m_dualTotal = 0;
    Layout();

    if (CurrentKind == KindMoguls) {
        int a1[4];
        int a2[4];
        m_air[0].Get(a1);
        m_air[1].Get(a2);
        // The degrees of difficulty in the air records are worked out again from the jump codes in
        // the field, so the label agrees with what is shown. They are held in thousandths: 710
        // shows as 0.710.
        SetAirDDFromCodes(m_texts[IDC_SE_JUMPS], a1, a2, m_male);
        m_air[0].Set(a1[0], a1[1], a1[2], a1[3]);
        m_air[1].Set(a2[0], a2[1], a2[2], a2[3]);
        m_texts[IDC_SE_MOG_DD] = RulesLetter == 'R'
                                     ? FormatC("dd=%.3f", a1[AirDd1] / 1000.0)
                                     : FormatC("dd=%.3f / %.3f", a1[AirDd1] / 1000.0, a1[AirDd2] / 1000.0);
    }

    if (CurrentKind == KindDuals)
        PrefillDualSums();

    if (CurrentKind == KindDuals || CurrentMeetEvent->SubKind == SubKnockout) {
        if (!m_shownOnce) {
            const std::string label = DualPairLabel(*m_entrant, *m_score);
            // The starting course comes from the pair label, where a 'b' as the last character but
            // one means course 1.
            LastDualCourse = label.size() >= 2 && label[label.size() - 2] == 'b' ? 1 : 0;
            // When this run has no stored course but the opponent's has, the skier gets the other
            // one: the opponent on 1 gives 0, anything else gives 1.
            if (m_score->Course == -1) {
                if (Entrant* opponent = DualOpponent(*m_entrant, CurrentRun)) {
                    const int theirs = opponent->ScoreAt(m_event, CurrentRun)->Course;
                    if (theirs != -1)
                        LastDualCourse = theirs != 1 ? 1 : 0;
                }
            }
            // Both start out equal, so in Store a difference between them means that the operator
            // picked the other course.
            m_course = LastDualCourse;
        }
    }

    RefreshJudgeTexts();
    StatusClicked(m_status);
    m_shownOnce = true;

    // The opening checks show the code's DD and explanation, and may ask
    // about a repeated jump.
    const int keepFocus = m_focusItem;
    // Cleared so that a check that sends the focus back can be noticed. SetFocusToItem then sets
    // the planned focus, and the field that a check complained about takes precedence over it.
    m_focusControl = 0;
    if (CurrentKind == KindAerials)
        TimeLostFocus();
    else if (CurrentKind == KindMoguls)
        JumpsLostFocus();
    const int sentBack = m_focusControl;
    SetFocusToItem(keepFocus);
    if (sentBack)
        m_focusControl = sentBack;
}

// ---------------------------------------------------------------------------
// The model: controls

std::string CScoreEntryModel::Text(int id) const
{
    // A control that was never given a text reads as empty, without an entry being created for it.
    auto it = m_texts.find(id);
    return it == m_texts.end() ? std::string() : it->second;
}

void CScoreEntryModel::SetText(int id, std::string_view text)
{
    m_texts[id] = std::string(text);
    // The reason is also kept outside the field, because StatusClicked fills the field from
    // m_dsqReason each time the disqualified status is chosen and would otherwise bring back an
    // older text.
    if (id == IDC_SE_DSQ_REASON)
        m_dsqReason = std::string(text);
}

bool CScoreEntryModel::Shown(int id) const
{
    // Controls without an entry are visible, which is why Layout can leave most of the dialog
    // unmentioned.
    auto it = m_shown.find(id);
    return it == m_shown.end() ? true : it->second;
}

bool CScoreEntryModel::Enabled(int id) const
{
    // The read-only fields take no typing; everything shown is usable.
    switch (id) {
    case IDC_SE_BIB:
    case IDC_SE_NAME:
    case IDC_SE_DSQ_CAPTION:
    case IDC_SE_OWN_SUM:
    case IDC_SE_OTHER_SUM:
    case IDC_SE_TOTAL:
        return false;
    default:
        return Shown(id);
    }
}

void CScoreEntryModel::SetStatusIndex(int index)
{
    // Changes the choice alone; showing or hiding the disqualification fields is left to
    // StatusClicked.
    m_status = std::clamp(index, 0, 4);
}

// ---------------------------------------------------------------------------
// The model: checks when a field loses the focus

void CScoreEntryModel::JudgeLostFocus(int slot)
{
    // Checks one judge's field and takes over its mark. Most messages are warnings: they send the
    // focus back but still keep the value, and Store measures it against the limits again. A
    // forbidden character is the exception and leaves the old mark in place.
    if (slot < 0 || slot >= kMaxJudges)
        return;
    const int edit = ScoreEntryJudgeEdits[slot];
    const std::string typed = m_texts[edit];

    if (m_featuresMode) {
        FeatureScores& f = m_features[size_t(slot)];
        // Whatever Parse makes of the text, the field is rewritten from the feature marks
        // themselves, so it shows the numbers that Store adds up.
        if (!f.Parse(typed)) {
            Refuse("Feature exceeds 100", "Les points pour d\x92installations exc\xE8" "dent 100",
                   PromptIcon::Warning);
            m_focusControl = edit;
        }
        m_texts[edit] = FeatureText(f);
        m_checkedText[size_t(slot)] = m_texts[edit];
        return;
    }

    // Showing a message can make the field lose the focus once more; the guard stops that second
    // call from starting another check and a second message. Each way out after it is set must
    // clear it again.
    if (m_checking)
        return;
    // Passing through a field the dialog filled itself changes nothing: an
    // unmarked judge's "-1.0" must not turn into a mark of 0 because the
    // focus went by.
    if (typed == m_checkedText[size_t(slot)])
        return;
    // An emptied field takes the judge's mark away again, as it shows a
    // judge without one.
    if (typed.find_first_not_of(' ') == std::string::npos) {
        // -1 stands for a judge without a mark, which differs from a mark of 0. The formula goes
        // too, or RefreshJudgeTexts would show it again.
        m_values[size_t(slot)] = -1;
        m_formulas[size_t(slot)].clear();
        m_texts[edit] = "";
        m_texts[ScoreEntryValueLabels[slot]] = "";
        m_checkedText[size_t(slot)] = "";
        return;
    }
    m_checking = edit;

    const JudgeEntry entry = ReadJudgeEntry(typed);
    // m_checkedText is left alone on this path, so the text still counts as unchecked: OkClicked
    // runs the check again and the dialog cannot close on it.
    if (entry.BadChar) {
        Refuse(std::string("Incorrect number or formula: '") + entry.BadChar + "'",
               std::string("Num\xE9ro ou formule incorrecte: '") + entry.BadChar + "'",
               PromptIcon::None);
        m_focusControl = edit;
        m_checking = 0;
        return;
    }

    // The hint that a point is not needed: only for a text that has one.
    if ((CurrentKind == KindAerials || CurrentKind == KindMoguls) && JudgeGroup1 > 3
        && DecimalHintPending && typed.find('.') != std::string::npos) {
        // Cleared before the message, so the hint is given once until ResetScoreEntryState.
        DecimalHintPending = false;
        AskId(229, Buttons::Ok, PromptIcon::Information);
    }

    const int box = SlotBox(slot);
    if (CurrentKind == KindMoguls && box == 0 && (JudgeCount == 6 || JudgeCount == 7)) {
        // A turns mark of these panels is a score less its deductions: two
        // components. A single number is refused like added parts (which the
        // normalisation groups into one), so "3.4+1.5" cannot pass for a
        // score; the value is kept all the same, as with every message here.
        if (entry.Components == 2 && entry.Adds == 1) {
            // "3.4-1.5" passes with one added and one subtracted part. The event also remembers
            // that marks with deductions have been entered.
            CurrentMeetEvent->DeductionsSeen = true;
        } else {
            Refuse("Moguls must have 2 components, such as '3.4-1.5'. Use parenthesis for multiple "
                   "deductions, such as '3.4-(.1+.4+1.0)'.",
                   "Bosses doivent avoir 2 composants, comme '3.4-1.5'. Utilisez des parenth\xE8ses "
                   "pour de multiples d\xE9" "ductions, comme '3.4-(.1+.4+1.0)'.",
                   PromptIcon::None);
            m_focusControl = edit;
        }
    }

    // Unsplit aerials with more than three judges need three added parts and no deduction:
    // "3.4+3.5+1.5" has Components 3 and Subs 0 and counts 8.4.
    if (CurrentKind == KindAerials && !CurrentMeetEvent->SplitEvent && JudgeCount > 3
        && !(entry.Components == 3 && entry.Subs == 0)) {
        Refuse("Aerials must have EXACTLY 3 components, such as '3.4+3.5+1.5'. Seven sub-components, "
               "such as '.1+.2+.3+.4+.5+.6+.7' are changed to '(.1+.2)+(.3+.4+.5)+(.6+.7)' for you.",
               "Sauts doivent avoir EXACTEMENT 3 composants, tels que '3.4+3.5+1.5'. Sept "
               "sous-composantes, tels que '.1+.2+.3+.4+.5+.6+.7' sont remplac\xE9 par "
               "'(.1+.2)+(.3+.4+.5)+(.6+.7)' pour vous.",
               PromptIcon::None);
        m_focusControl = edit;
    }

    const int label = SlotLabelNumber(slot);
    const double limit = JudgeLimit(box);
    if (entry.Value > limit || entry.Value < kLowestJudgeMark) {
        Refuse(FormatC("Judge %i exceeds %5.2f", label, limit),
               FormatC("Le Juge %i d\xE9passe %5.2f", label, limit), PromptIcon::Warning);
        m_focusControl = edit;
    }

    // Under these rules a turns mark of 0 is refused as well. Comparing with 0.09 instead of 0.1
    // lets a typed 0.1 pass whatever its binary form.
    if (CurrentKind == KindMoguls && box == 0
        && (RulesLetter == 'A' || MeetType == 4 || MeetType == 5) && entry.Value >= 0
        && entry.Value < 0.09) {
        Refuse(FormatC("Judge %i less than 0.1", label), FormatC("Le Juge %i moins de 0.1", label),
               PromptIcon::Warning);
        m_focusControl = edit;
    }

    // A plain number is cut to the scale's step, and the operator is told if that loses something:
    // 7.85 becomes 7.8 on a scale of tenths. A formula keeps its full value and its own text, with
    // the cut-down result shown only in the label beside it.
    const double rounded = RoundJudgeValue(entry.Value);
    m_formulas[size_t(slot)] = entry.Formula;
    m_texts[edit] = entry.Formula.empty() ? JudgeValueText(entry.Value) : entry.Formula;
    m_texts[ScoreEntryValueLabels[slot]] = JudgeValueText(entry.Value);
    if (entry.Formula.empty() && entry.Value - rounded > 0.0001)
        Refuse("Too many digits, precision lost", "Trop de chiffres,  pr\xE9" "cision perdue",
               PromptIcon::Information);
    m_values[size_t(slot)] = entry.Formula.empty() ? rounded : entry.Value;
    // Set to the text as rewritten, not as typed; otherwise OkClicked would find a difference and
    // check the same mark a second time.
    m_checkedText[size_t(slot)] = m_texts[edit];

    if (CurrentKind == KindDuals) {
        double sum = 0;
        // Unmarked judges hold -1 and must count as 0 here, or each of them would take a point off
        // the sum shown.
        for (double v : m_values)
            sum += std::max(0.0, v);
        m_ownSum = int(std::trunc(sum + 0.1));
        m_dualTotal = m_otherSum + m_ownSum;
        ShowSums();
    }
    m_checking = 0;
}

// Reads one air judge's jump scores into his record. An empty field or a lone 0 clears the record,
// while a refused text stays in the field with the focus on it.
void CScoreEntryModel::AirLostFocus(int judge)
{
    if (judge < 0 || judge > 1)
        return;
    const int edit = judge ? IDC_SE_AIR2 : IDC_SE_AIR1;
    std::string text = m_texts[edit];
    if (text == "0")
        text.clear();
    if (text.empty()) {
        m_air[size_t(judge)] = MogulAirRecord{};
        m_texts[edit] = "";
        return;
    }
    if (text.find('.') != std::string::npos) {
        // Scores are typed in tenths without a point, so "1.4/2.3" becomes "14/23" instead of
        // being refused. The hint about it is given once for each of the two air judges.
        text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
        if (AirPointHintPending[judge]) {
            AirPointHintPending[judge] = false;
            Refuse("Decimal point not needed and eliminated",
                   "Le point d\xE9" "cimal n\x92" "est pas n\xE9" "cessaire et il est \xE9limin\xE9",
                   PromptIcon::Information);
        }
    }
    int record[4];
    m_air[size_t(judge)].Get(record);
    const double read = ParseAirScores(text, record);
    m_air[size_t(judge)].Set(record[0], record[1], record[2], record[3]);
    // In moguls the slot's value tells whether the entry was read (1) or refused (-1), and
    // OkClicked relies on that. The points themselves come from the air record when
    // ComputeRunScore runs.
    m_values[size_t(5 + judge)] = read < 0 ? -1.0 : 1.0;
    m_texts[edit] = FormatAirScores(record[AirScore1], record[AirScore2]);
    if (read < 0) {
        // A refused entry keeps what was typed, so it can be corrected.
        m_texts[edit] = text;
        m_focusControl = edit;
        return;
    }
    // The points on display depend on the scores as well as on the jumps, so the jump check runs
    // again to bring them up to date.
    JumpsLostFocus();
}

// Shows a preview of the points for each jump. Dividing by 20 turns tenths into points and
// averages the two judges: scores of 14 and 16 with a degree of difficulty of 0.7 give 30 * 0.7 /
// 20 = 1.05.
void CScoreEntryModel::ShowMogulPoints(double dd1, double dd2, const std::string& code1,
                                       const std::string& code2, const std::string& explain1,
                                       const std::string& explain2)
{
    const double p1 = (m_air[0].Score1 + m_air[1].Score1) * dd1 / 20;
    const double p2 = (m_air[0].Score2 + m_air[1].Score2) * dd2 / 20;
    m_texts[IDC_SE_MOG_PTS] = RulesLetter == 'R' ? FormatC("Points = %.3f", p1)
                                                 : FormatC("Points = %.3f / %.3f", p1, p2);
    m_texts[IDC_SE_EXPLAIN1] =
        explain1.empty() ? std::string() : FormatC("Jump1: %s = %.2f = %s", code1.c_str(), dd1, explain1.c_str());
    m_texts[IDC_SE_EXPLAIN2] =
        explain2.empty() ? std::string() : FormatC("Jump2: %s = %.2f = %s", code2.c_str(), dd2, explain2.c_str());
}

// Checks the moguls jump codes, shows their degrees of difficulty and the points, and writes the
// cleaned text back once nothing objects. On an early return the field keeps what was typed, so
// that it can be corrected.
void CScoreEntryModel::JumpsLostFocus()
{
    const std::string typed = m_texts[IDC_SE_JUMPS];
    if (typed.empty()) {
        m_texts[IDC_SE_MOG_DD] = RulesLetter == 'R' ? FormatC("DD = %.3f", 0.0)
                                                    : FormatC("DD = %.3f / %.3f", 0.0, 0.0);
        m_texts[IDC_SE_MOG_PTS] = RulesLetter == 'R' ? FormatC("Points = %.3f", 0.0)
                                                     : FormatC("Points = %.3f / %.3f", 0.0, 0.0);
        m_texts[IDC_SE_JUMPS_NOTE] = "";
        return;
    }
    const std::string cleaned = CleanJumpText(typed);
    m_texts[IDC_SE_JUMPS_NOTE] =
        cleaned != typed ? std::string(Tr("Jump changed from '", "Saut chang\xE9 de '")) + typed + "'" : std::string();

    const size_t slash = cleaned.find('/');
    // Without a slash the position is npos, and substr then takes the whole text as the first
    // jump.
    const std::string code1 = cleaned.substr(0, slash);
    const std::string code2 = slash == std::string::npos ? std::string() : cleaned.substr(slash + 1);

    // The evaluation works on a copy because it takes its text by non-const reference.
    // LastDDExplanation has to be read before the second jump is evaluated, since it holds the
    // explanation of the latest code.
    std::string work = code1;
    const double dd1 = ComputeJumpDD(work, m_male) / 1000.0;
    const std::string explain1 = code1.empty() ? std::string() : LastDDExplanation;
    // A negative result means that the code was not accepted, so the focus goes back and the
    // points shown before are left as they were.
    if (dd1 < 0) {
        m_focusControl = IDC_SE_JUMPS;
        return;
    }
    double dd2 = 0;
    std::string explain2;
    if (slash == std::string::npos) {
        // One jump is expected under rules 'R', so the hint about a missing second jump is left
        // out there.
        if (RulesLetter != 'R' && SingleJumpHintPending) {
            SingleJumpHintPending = false;
            Refuse("Single jump. If there are two jumps,\n enter both separated by slashs, as in 'DTS/3p'.",
                   "Simple saut. S'il ya deux sauts, \n entrez s\xE9par\xE9s par deux slashs, comme dans 'DTS/3p'.",
                   PromptIcon::Information);
        }
    } else {
        work = code2;
        dd2 = ComputeJumpDD(work, m_male) / 1000.0;
        explain2 = code2.empty() ? std::string() : LastDDExplanation;
        if (dd2 < 0) {
            m_focusControl = IDC_SE_JUMPS;
            return;
        }
        // Two equal jumps are allowed if the operator insists: Yes returns to the field, No goes
        // on with the codes as they are.
        if (!CheckJumpPair(code1, code2, true)) {
            const Answer a = AskPair("Same jumps (hit No to force an entry).",
                                     "Le m\xEAme sauts. Serrez 'non' pour forcer une entr\xE9" "e.",
                                     PromptIcon::Warning, Buttons::YesNo);
            if (a == Answer::Yes) {
                m_focusControl = IDC_SE_JUMPS;
                return;
            }
        }
    }
    m_texts[IDC_SE_MOG_DD] = RulesLetter == 'R' ? FormatC("DD = %.3f", dd1)
                                                : FormatC("DD = %.3f / %.3f", dd1, dd2);
    ShowMogulPoints(dd1, dd2, code1, code2, explain1, explain2);
    if (cleaned == "dns") {
        m_focusControl = IDC_SE_JUMPS;
        return;
    }
    m_texts[IDC_SE_JUMPS] = cleaned;
}

// For aerials this field holds the jump code, which is checked alone and then against the
// entrant's other runs; for moguls it holds the run time, which is merely rewritten.
void CScoreEntryModel::TimeLostFocus()
{
    if (CurrentKind == KindAerials) {
        const std::string typed = m_texts[IDC_SE_TIME];
        const std::string cleaned = CleanJumpText(typed);
        m_texts[IDC_SE_TIME_NOTE] =
            cleaned != typed ? std::string(Tr("Jump changed from '", "Saut chang\xE9 de '")) + typed + "'" : std::string();
        std::string copy = cleaned;
        // The same refused code left again says nothing more: its message
        // was shown, and a second one only eats the operator's keys.
        const bool quietBefore = QuietJumpCheck;
        QuietJumpCheck = quietBefore || (!cleaned.empty() && cleaned == m_refusedJump);
        const int index = JumpCodeIndex(copy, m_male);
        // QuietJumpCheck is program-wide, so the caller's setting is put back after each use; left
        // on, it would silence later code messages elsewhere.
        QuietJumpCheck = quietBefore;
        // Taken before the DD lookup below, so that it tells about the check of this code and
        // nothing later.
        const bool refused = LastJumpCodeRefused;
        m_refusedJump = refused ? copy : std::string();
        // The DD of the code just checked: its message, if any, was shown.
        QuietJumpCheck = true;
        // A code without a valid degree of difficulty shows 0.000, not a negative number.
        const int dd = std::max(0, JumpDDByIndex(index, m_male));
        QuietJumpCheck = quietBefore;
        m_texts[IDC_SE_DD] = FormatC("dd=%.3f", dd / 1000.0);
        if (copy == "dns") {
            m_focusControl = IDC_SE_TIME;
            return;
        }
        m_texts[IDC_SE_TIME] = copy;
        std::string explanation = copy.empty() ? std::string() : LastDDExplanation;
        ReplaceAll(explanation, "0(", "(");
        m_texts[IDC_SE_EXPLAIN1] = explanation.empty()
            ? std::string()
            : FormatC("Jump: %s = %.3f = %s", copy.c_str(), dd / 1000.0, explanation.c_str());
        // Its message has been shown: the operator mends the code first.
        if (refused) {
            m_focusControl = IDC_SE_TIME;
            return;
        }

        // Repeating a jump is not questioned in a knockout. Elsewhere it is compared with the
        // other runs.
        if (!copy.empty() && CurrentMeetEvent->SubKind != SubKnockout) {
            // Looks only at runs that exist: an empty run holds no jump, and
            // creating run scores here would put empty runs into the file.
            const int limit = std::min(EventRunLimit(m_event), kRunsPerEvent);
            // The event's run limit is capped at the slots an entrant has, because the index below
            // is computed directly into his array of runs.
            for (int i = 0; i < limit; ++i) {
                if (i == CurrentRun)
                    continue;
                const RunScore* other = std::as_const(m_entrant->Scores)[size_t(m_event * kRunsPerEvent + i)].get();
                if (!other || other->JumpCodes.empty())
                    continue;
                if (!CheckJumpPair(copy, other->JumpCodes, false)) {
                    const Answer a = AskText(
                        UiLanguage == 1
                            ? FormatC("M\xEAme saut que la Descente %i (%s). Serrez 'non' pour forcer une entr\xE9" "e.",
                                      i + 1, other->JumpCodes.c_str())
                            : FormatC("Same jump as Run %i (%s). Hit 'No' to force an entry.", i + 1,
                                      other->JumpCodes.c_str()),
                        Buttons::YesNo, PromptIcon::Warning);
                    // Yes goes back to the code. After No the loop goes on, so a jump repeated in
                    // two other runs is asked about twice.
                    if (a == Answer::Yes) {
                        m_focusControl = IDC_SE_TIME;
                        return;
                    }
                }
            }
        }
        return;
    }
    if (CurrentKind == KindMoguls) {
        const double t = MogulTimeFromText(m_texts[IDC_SE_TIME]);
        // The text is rewritten from the time that Store will read, so a time of 99.99 or more is
        // seen as 0 before it is saved.
        m_texts[IDC_SE_TIME] = TrimLeft(RunTimeText(t, 0));
    }
}

// True for the first focus after a hand-taken time and false from then on, because asking also
// clears the flag.
bool CScoreEntryModel::TimeGotFocus()
{
    if (CurrentKind != KindMoguls || !HandTimingActive)
        return false;
    HandTimingActive = false;
    return true;
}

// Applies a status choice to the fields: the disqualification reason is visible for choice 3
// alone, and the reason kept so far is filled in again.
void CScoreEntryModel::StatusClicked(int index)
{
    m_status = std::clamp(index, 0, 4);
    const bool dsq = m_status == 3;
    m_shown[IDC_SE_DSQ_CAPTION] = dsq;
    m_shown[IDC_SE_DSQ_REASON] = dsq;
    m_texts[IDC_SE_DSQ_CAPTION] = dsq ? Tr("DSQ rule number", "Num\xE9ro de r\xE8gle DSQ") : "";
    if (dsq)
        m_texts[IDC_SE_DSQ_REASON] = m_dsqReason;
    // Back at a normal run, a first judge without a mark is set to exactly -1 and his field is
    // emptied, unless it holds a formula. The checked text follows, so the empty field does not
    // count as typed.
    if (m_status == 0 && !m_featuresMode && m_values[0] < 0) {
        m_values[0] = -1;
        if (m_formulas[0].empty()) {
            m_texts[IDC_SE_JUDGE1] = ShownJudgeText(-1);
            m_checkedText[0] = m_texts[IDC_SE_JUDGE1];
        }
    }
}

// Empties the marks in the dialog after a question whose default answer is Cancel, so a stray
// Enter loses nothing. The stored run stays as it is until Store.
void CScoreEntryModel::ClearClicked()
{
    Prompt p;
    p.id = 256;
    p.text = LoadResString(256);
    p.buttons = Buttons::OkCancel;
    p.icon = PromptIcon::Warning;
    p.defaultAnswer = Answer::Cancel;
    if (Prompter().Ask(p) != Answer::Ok)
        return;
    m_values.fill(-1.0);
    for (auto& f : m_formulas)
        f.clear();
    m_texts[IDC_SE_TIME] = "";
    if (m_featuresMode)
        for (auto& f : m_features)
            f = FeatureScores{};
    if (CurrentKind == KindMoguls) {
        m_air[0] = MogulAirRecord{};
        m_air[1] = MogulAirRecord{};
        m_texts[IDC_SE_AIR1] = "";
        m_texts[IDC_SE_AIR2] = "";
        m_texts[IDC_SE_TIME] = "";
        m_texts[IDC_SE_JUMPS] = "";
    }
    RefreshJudgeTexts();
    // RefreshJudgeTexts has just written zeros such as "0/0" for the cleared features; the fields
    // are to be empty, and their checked texts with them.
    if (m_featuresMode)
        for (int s = 0; s < kMaxJudges; ++s)
            m_checkedText[size_t(s)] = m_texts[ScoreEntryJudgeEdits[s]] = "";
    StatusClicked(0);
    if (CurrentKind == KindDuals) {
        m_ownSum = 0;
        // The opponent's marks are not touched by clearing, so his sum becomes the whole total.
        m_dualTotal = m_otherSum;
        ShowSums();
    }
}

// A time of 0 means that none was taken and leaves the field alone. After a real time the focus
// moves on to the first judge; otherwise it goes to the time field for typing.
void CScoreEntryModel::ManualTimeTaken(double time)
{
    if (time != 0) {
        HandTimingActive = true;
        m_texts[IDC_SE_TIME] = TrimLeft(RunTimeText(time, 0));
    }
    m_focusControl = HandTimingActive ? IDC_SE_JUDGE1 : IDC_SE_TIME;
}

double CScoreEntryModel::PaceOfEntrant() const
{
    return m_male ? CurrentMeetEvent->PaceMale : CurrentMeetEvent->PaceFemale;
}

// Decides whether the dialog may close. True leads to Store; false keeps it open, and after a
// failed check m_focusControl names the field to mend.
bool CScoreEntryModel::OkClicked()
{
    // A mark typed and not yet checked (OK reached without leaving the
    // field) is checked now; a check that sends the focus back keeps the
    // dialog open.
    m_focusControl = 0;
    for (int s = 0; s < kMaxJudges; ++s) {
        const int edit = ScoreEntryJudgeEdits[s];
        if (Shown(edit) && m_texts[edit] != m_checkedText[size_t(s)])
            JudgeLostFocus(s);
    }
    if (m_focusControl)
        return false;

    // These two choices take the entrant out of the whole event, not just this run, hence the
    // question.
    if (m_status == 3 || m_status == 4) {
        const Answer a = AskPair("You are about to eliminate the skier from the event. OK?",
                                 "Vous \xEAtes sur le point d\x92\xE9liminer le skieur de l\x92\xE9preuve. "
                                 "C\x92" "est bien ce que vous voulez?",
                                 PromptIcon::None, Buttons::OkCancel);
        if (a != Answer::Ok)
            return false;
    }

    if (CurrentKind == KindMoguls) {
        for (int judge = 0; judge < 2; ++judge) {
            const int slot = 5 + judge;
            const int edit = judge ? IDC_SE_AIR2 : IDC_SE_AIR1;
            // A -1 here means either a refused entry or an air judge without scores. The first is
            // tried again and blocks the dialog if it still fails; the second is stored as zero
            // scores.
            if (m_values[size_t(slot)] != -1)
                continue;
            if (Shown(edit) && !m_texts[edit].empty()) {
                // A refused air entry is still in the field: refuse again
                // rather than drop the air judge's scores without a word.
                AirLostFocus(judge);
                if (m_values[size_t(slot)] == -1) {
                    m_focusControl = edit;
                    return false;
                }
                continue;
            }
            m_values[size_t(slot)] = 0;
            m_air[size_t(judge)] = MogulAirRecord{};
            m_texts[edit] = "";
        }
        // ComputeRunScore uses the same bound of 10: below it no time points are given, except
        // under rules 'R'. This is only a warning, so marks can be entered before the course
        // length is known.
        if (PaceOfEntrant() < 10)
            Refuse("Warning: Course length not set", "Avertissement : Longueur de parcours non r\xE9gl\xE9" "e",
                   PromptIcon::Information);
    }

    // A code the check refuses is never stored: its message shows and the
    // dialog stays open on it with what was typed.
    const std::string& code = m_texts[IDC_SE_TIME];
    if (CurrentKind == KindAerials && !code.empty() && code != "dns" && code != "-dns" && code != "-rns") {
        std::string copy = code;
        const bool quietBefore = QuietJumpCheck;
        // Stays silent when this very code was refused before, as its message has been shown; the
        // dialog still does not close on it.
        QuietJumpCheck = quietBefore || code == m_refusedJump;
        ComputeJumpDD(copy, m_male);
        QuietJumpCheck = quietBefore;
        if (LastJumpCodeRefused && copy != "dns") {
            m_refusedJump = copy;
            m_focusControl = IDC_SE_TIME;
            return false;
        }
    }

    // A run with a status needs no marks, so judges without one are set to 0. ComputeRunScore puts
    // the status in place of the total anyway.
    if (m_status != 0) {
        for (double& v : m_values)
            if (v < 0)
                v = 0;
        if (!m_featuresMode)
            RefreshJudgeTexts();
    }
    return true;
}

// ---------------------------------------------------------------------------
// The model: store and cancel

bool CScoreEntryModel::Store()
{
    // Writes the entry into the run score and has the result computed. The marks are written after
    // the checks that can refuse have passed; a refusal returns false with m_focusItem telling
    // where the dialog should open again.
    Entrant& entrant = *m_entrant;
    RunScore& score = *m_score;
    const size_t ev = size_t(m_event);

    // The status goes first because PropagateRunStatus works out the event-wide flags from it, and
    // the check of marks for an absent entrant below reads the flag it sets.
    score.Status = -m_status;
    if (!PropagateRunStatus(entrant, score.Status)) {
        AskId(249, Buttons::Ok, PromptIcon::Warning);
        m_focusItem = 0;
        return false;
    }
    score.Reported = 0;

    const int g1 = std::clamp(JudgeGroup1, 0, kMaxJudges);
    const int g2 = std::clamp(JudgeGroup2, 0, 2);
    // The marks are gathered here in stored order and copied into the run in one go after the
    // checks, so a refusal leaves the stored marks alone.
    std::array<double, kMaxJudges> values{};
    if (m_featuresMode) {
        // Judge i's features go to value i (judges 6 and 7 of a panel that
        // is not split from slots 5 and 6); nothing past the seven values.
        for (int i = 0; i < g1; ++i)
            values[size_t(i)] = m_features[size_t(i)].Sum();
        for (int j = 0; j < g2 && g1 + j < kMaxJudges; ++j)
            values[size_t(g1 + j)] = m_features[size_t(5 + j)].Sum();
    } else {
        for (int i = 0; i < g1; ++i)
            values[size_t(i)] = m_values[size_t(i)];
        for (int j = 0; j < g2 && g1 + j < kMaxJudges; ++j)
            values[size_t(g1 + j)] = m_values[size_t(5 + j)];
    }

    int a1[4];
    int a2[4];
    m_air[0].Get(a1);
    m_air[1].Get(a2);
    if (CurrentKind == KindMoguls) {
        // The codes may have changed since the dialog opened, so the degrees of difficulty are
        // taken from the text as it stands now.
        SetAirDDFromCodes(m_texts[IDC_SE_JUMPS], a1, a2, m_male);
        m_air[0].Set(a1[0], a1[1], a1[2], a1[3]);
        m_air[1].Set(a2[0], a2[1], a2[2], a2[3]);
    }

    for (int i = 0; i < kMaxJudges; ++i) {
        const double limit = JudgeLimit(i < g1 ? 0 : 1);
        const double v = values[size_t(i)];
        std::string english;
        std::string french;
        // An absent entrant may not have marks. The limit applies to single marks but not to
        // feature sums, which may well pass it with several features.
        if (entrant.NoShow[ev] && v > 0) {
            english = FormatC("Judge %i has score for NoShow", i + 1);
            french = FormatC("Le Juge %i affiche des points pour un concurrent absent", i + 1);
        } else if (!m_featuresMode && (v > limit || v < kLowestJudgeMark)) {
            english = FormatC("Judge %i exceeds %5.2f", i + 1, limit);
            french = FormatC("Le Juge %i d\xE9passe %5.2f", i + 1, limit);
        } else {
            continue;
        }
        Refuse(english, french, PromptIcon::Warning);
        // Items count judges from 1 in stored order, which SetFocusToItem translates back to a
        // field. The loop stops at the first judge with a problem.
        m_focusItem = i + 1;
        return false;
    }

    if (CurrentKind == KindMoguls && !CheckAirScoreEntry(a1, a2, g2 == 2))
        return false;

    NoteEntrantRun(entrant, m_event, CurrentRun, m_male);
    score.JudgeValues = values;
    // The formulas go back by slot, as Prefill reads them, together with their evaluated form.
    for (int i = 0; i < kMaxJudges; ++i) {
        score.JudgeTexts.Set(size_t(i), m_formulas[size_t(i)]);
        score.JudgeTexts2.Set(size_t(i), EvaluateFormula(m_formulas[size_t(i)]));
    }
    if (m_featuresMode) {
        for (int j = 0; j < g1; ++j)
            score.Features[size_t(j)] = m_features[size_t(j)];
        for (int j = 0; j < g2 && g1 + j < kMaxJudges; ++j)
            score.Features[size_t(g1 + j)] = m_features[size_t(5 + j)];
    }

    const std::string& timeText = m_texts[IDC_SE_TIME];
    if (CurrentKind == KindAerials) {
        if (timeText != score.JumpCodes) {
            std::string copy = timeText;
            // The code's pool index is kept in a floating-point field and later cut to a whole
            // number; the small addition makes 12 come back from 12.0001 as 12, not as 11. An
            // unchanged code keeps the index it already has.
            score.TimeOrJump = JumpCodeIndex(copy, m_male) + 0.0001;
            score.JumpCodes = copy;
        }
    } else if (CurrentKind == KindMoguls || CurrentKind == KindDuals) {
        score.TimeOrJump = MogulTimeFromText(timeText);
        score.Air = m_air;
        // Jump codes and air records belong to moguls; a dual run is stored without them.
        score.JumpCodes = CurrentKind == KindMoguls ? m_texts[IDC_SE_JUMPS] : std::string();
        if (CurrentKind == KindDuals)
            score.Air = {};
    }

    JudgeTextsToScores(score);
    if (CurrentMeetEvent->SubKind != SubKnockout)
        ComputeRunScore(entrant, score);

    Entrant* opponent = nullptr;
    if (CurrentKind == KindDuals || CurrentMeetEvent->SubKind == SubKnockout)
        opponent = DualOpponent(entrant, CurrentRun);
    if (CurrentKind == KindDuals) {
        // When this skier did not finish and the opponent has no score yet, the opponent is given
        // zero marks and computed too, so that the heat does not stay open on his side. A status
        // of his own still decides his total.
        if (score.Status == StatusDidNotFinish && opponent) {
            RunScore& theirs = *opponent->ScoreAt(m_event, CurrentRun);
            if (theirs.Total < 0) {
                for (int j = 0; j < std::clamp(JudgeCount, 0, kMaxJudges); ++j)
                    theirs.JudgeValues[size_t(j)] = 0;
                NoteEntrantRun(*opponent, m_event, CurrentRun, opponent->Sex == 'M');
                ComputeRunScore(*opponent, theirs);
            }
        }
        // Runs count from 0, so with 4 rounds run 3 is the last. A score there can change the
        // final places, which are therefore given again for this sex.
        if (CurrentRun >= m_rounds - 1)
            DualFinalPlaces(entrant.Sex, m_rounds);
    }
    if (CurrentKind == KindDuals || CurrentMeetEvent->SubKind == SubKnockout) {
        // Only a change of course is written, and it concerns both skiers: putting one on course 1
        // puts the other on 1 - 1 = 0.
        if (m_course != LastDualCourse) {
            LastDualCourse = m_course;
            score.Course = m_course;
            if (opponent)
                opponent->ScoreAt(m_event, CurrentRun)->Course = 1 - m_course;
        }
    }

    entrant.DsqReason[ev] = m_dsqReason;
    return true;
}

// Takes back what a refused Store may already have changed in the entrant: the run's status and
// the two event-wide flags. After an Open that failed early it does nothing.
void CScoreEntryModel::Cancel()
{
    if (!m_entrant || !m_score)
        return;
    m_entrant->NoShow[size_t(m_event)] = m_keptNoShow;
    m_entrant->Ineligible[size_t(m_event)] = m_keptIneligible;
    m_score->Status = m_keptStatus;
}

// ---------------------------------------------------------------------------
// The entry point

IScoreEntryView* InstalledScoreEntryView() { return g_view; }
// Passing null removes the view, after which EnterEntrantScores throws. The caller keeps
// ownership.
void InstallScoreEntryView(IScoreEntryView* view) { g_view = view; }

// Returns 1 when the entry was stored and 0 when it was cancelled or could not be opened. After a
// refused Store the loop shows the same model again, so nothing the operator typed is lost.
int EnterEntrantScores(int entrantIndex, int focusItem)
{
    if (!g_view)
        throw UnexpectedPrompt("no score entry view installed");
    CScoreEntryModel model;
    if (!model.Open(entrantIndex, focusItem))
        return 0;
    for (;;) {
        // The maneuver-code evaluation collects its explanation exactly while
        // the dialog is shown.
        ExplainDD = true;
        bool ok;
        try {
            ok = g_view->Run(model);
        } catch (...) {
            // If the view throws, the explanation mode and the entrant's flags are put back before
            // the exception goes on; otherwise both would outlive the dialog.
            ExplainDD = false;
            model.Cancel();
            throw;
        }
        // Switched off before Store, so that the codes evaluated while storing do not collect
        // explanations.
        ExplainDD = false;
        if (!ok) {
            model.Cancel();
            return 0;
        }
        if (model.Store())
            return 1;
    }
}

// ---------------------------------------------------------------------------
// Undo of one entry

Entrant* CEntryUndo::StillThere(const Entrant* who)
{
    // Compares addresses without looking into the object, because a kept entrant may have been
    // deleted since. The pointer handed back comes from the table.
    if (!who)
        return nullptr;
    for (int i = 0; i < EntrantCount && i < kMaxEntrants; ++i)
        if (EntrantTable[size_t(i)].get() == who)
            return EntrantTable[size_t(i)].get();
    return nullptr;
}

void CEntryUndo::Clear()
{
    m_kept.clear();
    m_event = -1;
    m_run = -1;
    m_dual = false;
}

void CEntryUndo::Keep(const Entrant& entrant)
{
    // One entry can be undone, not a chain: keeping a new one drops the previous copies.
    Clear();
    Kept k;
    k.Who = &entrant;
    k.Copy = std::make_unique<Entrant>();
    // The entrant is copied whole, so results, flags and places that follow from the entry come
    // back along with its marks.
    k.Copy->CopyFrom(entrant);
    m_kept.push_back(std::move(k));
    m_event = CurrentEvent;
    m_run = CurrentRun;
}

// To be called before the entry is stored. Saving a dual or knockout run may also change the
// opponent, so he is copied as well; he comes second, since Bib and Target take the first copy as
// the skier being entered.
void CEntryUndo::KeepForEntry(const Entrant& entrant)
{
    Keep(entrant);
    if (!CurrentMeetEvent
        || (CurrentMeetEvent->Kind != KindDuals && CurrentMeetEvent->SubKind != SubKnockout))
        return;
    m_dual = true;
    Entrant* opponent = DualOpponent(const_cast<Entrant&>(entrant), CurrentRun);
    if (!opponent || opponent == &entrant)
        return;
    Kept k;
    k.Who = opponent;
    k.Copy = std::make_unique<Entrant>();
    k.Copy->CopyFrom(*opponent);
    m_kept.push_back(std::move(k));
}

int CEntryUndo::Bib() const
{
    // Read from the copy, so it still answers after the entrant himself has gone; 0 means there is
    // nothing to undo.
    return m_kept.empty() ? 0 : m_kept.front().Copy->Bib;
}

Entrant* CEntryUndo::Target() const
{
    return m_kept.empty() ? nullptr : StillThere(m_kept.front().Who);
}

// The entrants that Restore would change now; those no longer in the table are left out.
std::vector<Entrant*> CEntryUndo::Targets() const
{
    std::vector<Entrant*> out;
    for (const Kept& k : m_kept)
        if (Entrant* e = StillThere(k.Who))
            out.push_back(e);
    return out;
}

// Puts the kept copies back and returns how many entrants were restored, which may be fewer than
// were kept if one has been removed meanwhile. The copies are dropped afterwards, so a second call
// returns 0.
int CEntryUndo::Restore()
{
    int restored = 0;
    char sex = 0;
    for (Kept& k : m_kept) {
        Entrant* e = StillThere(k.Who);
        if (!e)
            continue;
        e->CopyFrom(*k.Copy);
        // The bracket's sex is taken from the first entrant actually restored, because the one
        // kept first may be gone.
        if (!sex)
            sex = e->Sex;
        ++restored;
    }
    // The final places of a dual bracket's last round were given from the
    // entry being undone: give them again from the restored runs.
    if (m_dual && restored && m_event == CurrentEvent && CurrentMeetEvent
        && CurrentMeetEvent->Kind == KindDuals) {
        // The number of rounds is read from the selected event, which is why the places are given
        // again only while the event of the undone entry is still current.
        const int rounds = sex == 'M' ? CurrentMeetEvent->DualRoundsM : CurrentMeetEvent->DualRoundsF;
        if (m_run >= rounds - 1)
            DualFinalPlaces(sex, rounds);
    }
    Clear();
    return restored;
}
