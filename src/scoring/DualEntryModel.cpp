/*
 * Takes the two skiers of a dual heat through score entry, from finding the pair to storing both
 * runs. EnterDualScores opens one model on the current event and run, then alternates between the
 * installed view, which edits the model's copies of points, statuses and reasons, and Store, which
 * checks them. Store writes statuses into the meet before its questions are answered, so the
 * values kept by Open are needed to undo them. Points, reasons and course are written after the
 * last check has passed.
 */
#include "scoring/DualEntryModel.h"

#include "meet/SubDates.h"
#include "meet/SubNumbers.h"
#include "scoring/DualBracket.h"
#include "scoring/Recalc.h"
#include "scoring/RunScore.h"

#include <algorithm>
#include <cmath>

namespace {

// Not owned: the installer must keep the view alive while it is installed.
IDualEntryView* g_dualView = nullptr;

int Judges()
{
    // Clamped because the result bounds loops over arrays of kMaxJudges entries.
    return std::clamp(JudgeCount, 0, kMaxJudges);
}

// A point as typed: whole digits; an empty field is no score (-1).
int ReadPoint(std::string_view text)
{
    size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return -1;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') {
        negative = text[i] == '-';
        ++i;
    }
    long long v = 0;
    bool any = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        any = true;
        // The cap stops a long digit string from overflowing: "99999999" reads as 1000000.
        v = std::min<long long>(v * 10 + (text[i] - '0'), 1000000);
    }
    // No digit at all, as in "-" or "abc", is no score. Text after the digits is ignored, so "12x"
    // reads as 12.
    if (!any)
        return -1;
    return int(negative ? -v : v);
}

// Negative entries are codes, not points, so they must not lower a sum.
int Counted(int point)
{
    return point > 0 ? point : 0;
}

} // namespace

// ---------------------------------------------------------------------------
// Opening

bool CDualEntryModel::Open(int entrantIndex)
{
    if (entrantIndex < 0 || entrantIndex >= EntrantCount || !EntrantTable[size_t(entrantIndex)]
        || !CurrentMeetEvent)
        return false;
    Entrant* first = EntrantTable[size_t(entrantIndex)].get();
    // The partner is looked up by slot in the current run, so a skier racing alone or holding no
    // slot ends the entry here.
    Entrant* second = DualOpponent(*first, CurrentRun);
    if (!second)
        return false;
    m_skier = {first, second};
    m_male = first->Sex == 'M';
    m_event = CurrentEvent;
    // Keeps what Store may change before it is finished. Restore needs these values from the first
    // opening, not from a later showing.
    for (int k = 0; k < 2; ++k) {
        m_score[size_t(k)] = m_skier[size_t(k)]->ScoreAt(m_event, CurrentRun);
        m_keptNoShow[size_t(k)] = m_skier[size_t(k)]->NoShow[size_t(m_event)];
        m_keptIneligible[size_t(k)] = m_skier[size_t(k)]->Ineligible[size_t(m_event)];
        m_keptStatus[size_t(k)] = m_score[size_t(k)]->Status;
    }
    m_rounds = m_male ? CurrentMeetEvent->DualRoundsM : CurrentMeetEvent->DualRoundsF;
    // Run index m_rounds holds the winners of the last heats, not a heat to score: with 3 rounds,
    // runs 0 to 2 can be entered.
    if (m_score[0]->Order <= 0 || CurrentRun >= m_rounds) {
        AskId(247);
        return false;
    }

    m_fillIn = true;
    for (int k = 0; k < 2; ++k) {
        // Run statuses are 0 or negative and button indexes are their negation: a stored -3
        // selects index 3, the DSQ button. Store turns the sign back.
        m_status[size_t(k)] = std::clamp(-m_score[size_t(k)]->Status, 0, 4);
        m_dsq[size_t(k)] = m_skier[size_t(k)]->DsqReason[size_t(m_event)];
        m_points[size_t(k)].fill(0);
        for (int j = 0; j < Judges(); ++j)
            m_points[size_t(k)][size_t(j)] = int(std::trunc(m_score[size_t(k)]->JudgeValues[size_t(j)]));
    }
    const std::string label = DualPairLabel(*first, *m_score[0]);
    // The course is read from the pair label: a 'b' as last character but one makes the first
    // skier blue, anything else the second. The length test guards the index.
    m_blue = label.size() >= 2 && label[label.size() - 2] == 'b' ? 0 : 1;
    // Kept so that ClearClicked can return to it and Store can tell whether the courses were
    // swapped.
    m_openingBlue = m_blue;
    return true;
}

void CDualEntryModel::InitDialog()
{
    m_focusControl = DualPointEdits[0][0];
}

// ---------------------------------------------------------------------------
// Controls

std::string CDualEntryModel::Text(int id) const
{
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < kMaxJudges; ++j)
            if (id == DualPointEdits[k][j])
                return FormatC("%i", m_points[size_t(k)][size_t(j)]);
    for (int j = 0; j < kMaxJudges; ++j)
        if (id == DualPairSums[j])
            return FormatC("%i", PairSum(j));
    const auto skierText = [this](int k, int what) -> std::string {
        const Entrant* e = m_skier[size_t(k)];
        // Both skiers are null until Open has found the pair. Open sets the scores along with
        // them, so the label needs no check of its own.
        if (!e)
            return {};
        switch (what) {
        case 0:
            return FormatC(LoadResString(248).c_str(), e->Bib);
        case 1:
            return FormatC("(%s)", e->Name.c_str());
        default:
            return DualPairLabel(*e, *m_score[size_t(k)]);
        }
    };
    switch (id) {
    case IDC_SD_BIB1: return skierText(0, 0);
    case IDC_SD_BIB2: return skierText(1, 0);
    case IDC_SD_NAME1: return skierText(0, 1);
    case IDC_SD_NAME2: return skierText(1, 1);
    case IDC_SD_PAIR1: return skierText(0, 2);
    case IDC_SD_PAIR2: return skierText(1, 2);
    case IDC_SD_TOTAL1: return FormatC("%i", Total(0));
    case IDC_SD_TOTAL2: return FormatC("%i", Total(1));
    case IDC_SD_SUM: return FormatC("%i", SumTotal());
    case IDC_SD_DSQ_CAPTION1:
    case IDC_SD_DSQ_CAPTION2:
        return UiLanguage == 1 ? "Num\xE9ro de r\xE8gle DSQ" : "DSQ rule number";
    case IDC_SD_DSQ_REASON1: return m_dsq[0];
    case IDC_SD_DSQ_REASON2: return m_dsq[1];
    default: return {};
    }
}

void CDualEntryModel::SetText(int id, std::string_view text)
{
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < kMaxJudges; ++j)
            if (id == DualPointEdits[k][j]) {
                // Taken unchecked while typing; PointLostFocus and Store test the range.
                m_points[size_t(k)][size_t(j)] = ReadPoint(text);
                return;
            }
    if (id == IDC_SD_DSQ_REASON1)
        m_dsq[0] = std::string(text);
    else if (id == IDC_SD_DSQ_REASON2)
        m_dsq[1] = std::string(text);
}

bool CDualEntryModel::Shown(int id) const
{
    // Judges beyond the panel lose their whole row: both edits, the sum and the label.
    for (int j = Judges(); j < kMaxJudges; ++j)
        if (id == DualPointEdits[0][j] || id == DualPointEdits[1][j] || id == DualPairSums[j]
            || id == DualJudgeLabels[j])
            return false;
    switch (id) {
    case IDC_SD_DSQ_CAPTION1:
    case IDC_SD_DSQ_REASON1:
        return m_status[0] == 3;
    case IDC_SD_DSQ_CAPTION2:
    case IDC_SD_DSQ_REASON2:
        return m_status[1] == 3;
    case IDC_SD_NEXT:
        return false;
    default:
        return true;
    }
}

void CDualEntryModel::SetStatusIndex(int skier, int index)
{
    // Any skier number other than 0 means the second skier, here and in the handlers.
    m_status[size_t(skier ? 1 : 0)] = std::clamp(index, 0, 4);
}

void CDualEntryModel::SetPoint(int skier, int judge, int value)
{
    // Sets the point as it is, with no range test and no fill-in for the partner. A judge out of
    // range is ignored.
    if (judge >= 0 && judge < kMaxJudges)
        m_points[size_t(skier ? 1 : 0)][size_t(judge)] = value;
}

int CDualEntryModel::Total(int skier) const
{
    int total = 0;
    // Points 3, -1 and 2 give 5, since the -1 counts as 0.
    for (int j = 0; j < Judges(); ++j)
        total += Counted(m_points[size_t(skier)][size_t(j)]);
    return total;
}

int CDualEntryModel::PairSum(int judge) const
{
    return Counted(m_points[0][size_t(judge)]) + Counted(m_points[1][size_t(judge)]);
}

// ---------------------------------------------------------------------------
// Handlers

void CDualEntryModel::PointLostFocus(int skier, int judge)
{
    if (judge < 0 || judge >= kMaxJudges)
        return;
    skier = skier ? 1 : 0;
    const int range = DualJudgeRange;
    const int v = m_points[size_t(skier)][size_t(judge)];
    // Codes from -4 to -1 pass. A refused value stays in the field, and the focus goes back to it.
    if (v > range || v < -4) {
        AskId(255, Buttons::Ok, PromptIcon::Warning);
        m_focusControl = DualPointEdits[skier][judge];
        return;
    }
    // With a range of 5, typing 3 gives the partner 2. A negative code leaves the partner's points
    // alone, as there is nothing to split.
    if (m_fillIn && v >= 0)
        m_points[size_t(1 - skier)][size_t(judge)] = range - v;
}

void CDualEntryModel::StatusClicked(int skier, int index)
{
    skier = skier ? 1 : 0;
    m_status[size_t(skier)] = std::clamp(index, 0, 4);
    if (m_status[size_t(skier)] == 0 && m_points[size_t(skier)][0] < 0)
        m_points[size_t(skier)][0] = -1;
}

void CDualEntryModel::CourseClicked(int skier, int blue)
{
    skier = skier ? 1 : 0;
    // Naming one skier's course settles the other's: red for skier 1 means blue for skier 2.
    m_blue = blue ? skier : 1 - skier;
}

void CDualEntryModel::ClearClicked()
{
    Prompt p;
    p.id = 256;
    p.text = LoadResString(256);
    p.buttons = Buttons::OkCancel;
    p.icon = PromptIcon::Warning;
    p.defaultAnswer = Answer::Cancel;
    // Cancel is the default answer, so a stray Enter does not wipe the points.
    if (Prompter().Ask(p) != Answer::Ok)
        return;
    // Cleared to no score rather than 0. The DSQ reasons and the fill-in setting stay as they are.
    for (auto& row : m_points)
        row.fill(-1);
    m_status = {0, 0};
    m_blue = m_openingBlue;
}

bool CDualEntryModel::OkClicked()
{
    // One skier's status is enough to zero the points of both. This also keeps Store from refusing
    // points above 0 for a no-show.
    if (m_status[0] != 0 || m_status[1] != 0)
        for (auto& row : m_points)
            row.fill(0);
    return true;
}

// ---------------------------------------------------------------------------
// Store

bool CDualEntryModel::FirstRound(int skier) const
{
    // A skier with a bye did not race in round 1, so run index 1 is his first start.
    return CurrentRun == 0 || (CurrentRun == 1 && m_skier[size_t(skier)]->DualBye[size_t(m_event)]);
}

void CDualEntryModel::Restore()
{
    for (int k = 0; k < 2; ++k) {
        if (!m_skier[size_t(k)])
            continue;
        m_skier[size_t(k)]->NoShow[size_t(m_event)] = m_keptNoShow[size_t(k)];
        m_skier[size_t(k)]->Ineligible[size_t(m_event)] = m_keptIneligible[size_t(k)];
        m_score[size_t(k)]->Status = m_keptStatus[size_t(k)];
    }
}

void CDualEntryModel::Cancel()
{
    Restore();
}

DualStoreResult CDualEntryModel::Store()
{
    const size_t ev = size_t(m_event);
    // Back from button indexes to run statuses, which are 0 or negative.
    std::array<int, 2> s{-m_status[0], -m_status[1]};
    for (int k = 0; k < 2; ++k) {
        // Absence at the first start is recorded as "not here", in a later round as "did not
        // start". The operator must confirm either change.
        if (FirstRound(k)) {
            if (s[size_t(k)] == StatusDidNotStart) {
                if (AskId(355, Buttons::OkCancel) != Answer::Ok)
                    return DualStoreResult::Again;
                s[size_t(k)] = StatusNotHere;
            }
        } else if (s[size_t(k)] == StatusNotHere) {
            if (AskId(358, Buttons::OkCancel) != Answer::Ok)
                return DualStoreResult::Again;
            s[size_t(k)] = StatusDidNotStart;
        }
        // The model follows the converted status, so the dialog shows it if a later check sends
        // the operator back.
        m_status[size_t(k)] = -s[size_t(k)];
    }

    // Written before the remaining questions. On Again these statuses stay in the meet until the
    // next Store, or until Cancel restores the kept ones.
    m_score[0]->Status = s[0];
    m_score[1]->Status = s[1];
    for (int k = 0; k < 2; ++k)
        if (s[size_t(k)] == StatusDisqualified || s[size_t(k)] == StatusNotHere)
            if (AskId(k == 0 ? 253 : 254, Buttons::OkCancel) != Answer::Ok)
                return DualStoreResult::Again;

    // Both calls are made before either result is tested, so a refusal for the first skier does
    // not skip the second.
    const bool firstTaken = PropagateRunStatus(*m_skier[0], s[0]);
    const bool secondTaken = PropagateRunStatus(*m_skier[1], s[1]);
    if (!firstTaken || !secondTaken) {
        AskId(249, Buttons::Ok, PromptIcon::Warning);
        return DualStoreResult::Again;
    }
    m_score[0]->Reported = 0;
    m_score[1]->Reported = 0;

    const int range = DualJudgeRange;
    bool refused = false;
    for (int j = 0; j < Judges(); ++j) {
        // One message per judge: a later finding replaces an earlier one. All judges are gone
        // through before the entry is refused.
        Prompt row;
        for (int k = 0; k < 2; ++k) {
            const Entrant& e = *m_skier[size_t(k)];
            const int v = m_points[size_t(k)][size_t(j)];
            // The no-show flag must be read after PropagateRunStatus has run for the new statuses.
            if (e.NoShow[ev] && v > 0) {
                row.id = 250;
                row.text = FormatC(LoadResString(250).c_str(), j + 1, e.Bib);
            }
            if (v > range || v < -4) {
                row.id = 251;
                row.text = FormatC(LoadResString(251).c_str(), j + 1, range, e.Bib);
            }
        }
        if (row.id) {
            row.icon = PromptIcon::Warning;
            Prompter().Ask(row);
            refused = true;
        }
    }
    if (refused)
        return DualStoreResult::Again;

    if (s[0] == StatusScored && s[1] == StatusScored) {
        const int sum = SumTotal();
        // Each judge hands out the full range, so 5 judges with a range of 5 should reach 25. Yes
        // stores a different sum anyway, No returns to the dialog, and any other answer abandons
        // the entry.
        if (sum != range * Judges()) {
            const Answer a = AskIdf(252, Buttons::YesNoCancel, sum);
            if (a == Answer::No)
                return DualStoreResult::Again;
            if (a != Answer::Yes) {
                Restore();
                return DualStoreResult::Abandoned;
            }
        }
        // A tie has to be stopped here, because the bracket's HeatWinner would pass the even slot
        // on at equal totals.
        if (Total(0) == Total(1)) {
            AskText(UiLanguage == 1 ? "Les skieurs sont \xE0 \xE9galit\xE9. Cela ne doit pas arriver."
                                    : "Skiers are tied. This must not happen.");
            return DualStoreResult::Again;
        }
        // Counted totals: a skier left at "no score" (-1) everywhere has no
        // point above 0 and is warned about like a skier of zeros.
        if (Total(0) == 0 || Total(1) == 0) {
            const Answer a = AskText(UiLanguage == 1
                                         ? "Attention. Tous les scores pour l'un des skieurs sont z\xE9ro."
                                         : "Warning. All scores for one of the skiers are zero.",
                                     Buttons::YesNoCancel);
            if (a == Answer::No)
                return DualStoreResult::Again;
            if (a != Answer::Yes) {
                Restore();
                return DualStoreResult::Abandoned;
            }
        }
    }

    // No question or refusal follows from here on, so the two runs are stored together or not at
    // all.
    for (int k = 0; k < 2; ++k) {
        Entrant& e = *m_skier[size_t(k)];
        RunScore& score = *m_score[size_t(k)];
        NoteEntrantRun(e, m_event, CurrentRun, m_male);
        for (int j = 0; j < kMaxJudges; ++j) {
            // Seats beyond the panel are set to 0, so no value from a larger panel is left behind.
            int v = j < Judges() ? m_points[size_t(k)][size_t(j)] : 0;
            // Checked as 0, stored as 0: a judge left at "no score" must not
            // leave the run unscored behind a status of OK.
            if (v == -1)
                v = 0;
            score.JudgeValues[size_t(j)] = v;
        }
        e.DsqReason[ev] = m_dsq[size_t(k)];
    }
    // Needs the statuses and judge values stored above.
    ComputeRunScore(*m_skier[0], *m_score[0]);
    ComputeRunScore(*m_skier[1], *m_score[1]);

    // Rounds count from 1 and runs from 0: with 3 rounds, places are given from run 2 on.
    if (CurrentKind == KindDuals && CurrentRun >= m_rounds - 1)
        DualFinalPlaces(m_skier[0]->Sex, m_rounds);

    // Courses are written only after a swap, 1 for blue and 0 for red. The new state then becomes
    // the one to compare with.
    if (m_blue != m_openingBlue) {
        m_openingBlue = m_blue;
        m_score[size_t(m_blue)]->Course = 1;
        m_score[size_t(1 - m_blue)]->Course = 0;
    }
    return DualStoreResult::Stored;
}

// ---------------------------------------------------------------------------
// The entry point

IDualEntryView* InstalledDualEntryView() { return g_dualView; }
// Installing null removes the view, after which EnterDualScores throws.
void InstallDualEntryView(IDualEntryView* view) { g_dualView = view; }

int EnterDualScores(int entrantIndex)
{
    if (!g_dualView)
        throw UnexpectedPrompt("no dual entry view installed");
    // One model serves all showings, so typed values survive when Store asks for another try.
    CDualEntryModel model;
    if (!model.Open(entrantIndex))
        return 0;
    for (;;) {
        bool ok;
        try {
            ok = g_dualView->Run(model);
        } catch (...) {
            // An earlier round of this loop may have left new statuses in the meet, so they are
            // put back before the exception goes on.
            model.Cancel();
            throw;
        }
        if (!ok) {
            model.Cancel();
            return 0;
        }
        switch (model.Store()) {
        case DualStoreResult::Stored:
            return 1;
        case DualStoreResult::Abandoned:
            // Store has already restored the kept values, so Cancel is not needed.
            return 0;
        case DualStoreResult::Again:
            // Leaves the switch, not the loop: the dialog is shown again.
            break;
        }
    }
}
