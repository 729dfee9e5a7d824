/*
 * Holds the course specifications and pacesetter times of the current event while a page edits
 * them, and works out a pacesetter time from the best skiers. Open and Activate prepare texts and
 * labels, ClickOverride and PreviewCourseLength recompute the pace texts, and Apply writes the
 * result into the event. Calculate does not wait for Apply: it changes the event's pace at once.
 * The formula of a calculated pace is left in PendingDiyTextF or PendingDiyTextM for the caller to
 * record.
 */
#include "setup/CourseStatsModel.h"

#include "meet/Quorvia.h"
#include "meet/SubNumbers.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "scoring/JudgePanel.h"
#include "scoring/Ranking.h"
#include "scoring/Recalc.h"
#include "scoring/RunScore.h"
#include "setup/EventSheetModel.h"

#define QV_COURSE_EN "Course", "Length (m)", "Width (m)", "Pitch (deg)"
#define QV_COURSE_FR "Course", "Longueur (m)", "Largeur (m)", "Inclinaison (deg)"

// The row order must follow the values of the event kinds. A row that uses a macro gets its first
// four labels from it and adds four more to reach eight. One French literal is split after \x92
// because the "a" that follows is a hex digit and would be read as part of the escape.
const char* const SiteLabels[2][8][8] = {
    {
        {"Course", "Inrun Length (m)", "Inrun Pitch (deg)", "Landing Len (m)", "Landing Pitch (deg)",
         "Table Len (m)", "Table Pitch (deg)", ""},
        {QV_COURSE_EN, "", "", "", ""},
        {QV_COURSE_EN, "", "", "", ""},
        {QV_COURSE_EN, "", "", "", ""},
        {QV_COURSE_EN, "Nmbr Jumps", "", "", ""},
        {QV_COURSE_EN, "Wall Height (m)", "", "", ""},
        {QV_COURSE_EN, "Dist from Knoll (m)", "Take-off Angle (deg)", "", ""},
        {"", "", "", "", "", "", "", ""},
    },
    {
        {"Course", "Longueur de d\xE9part (m)", "Inclinaison de d\xE9part (deg)",
         "Longueur d\x92" "atterrissage (m)", "Inclinaison d'atterrissage (deg)", "Longueur de la table (m)",
         "Inclinaison de la table (deg)", ""},
        {QV_COURSE_FR, "", "", "", ""},
        {QV_COURSE_FR, "", "", "", ""},
        {QV_COURSE_FR, "", "", "", ""},
        {QV_COURSE_FR, "Nmbr Jumps", "", "", ""},
        {QV_COURSE_FR, "Hauteur du mur (m)", "", "", ""},
        {QV_COURSE_FR, "Distance du Knoll (m)", "Inclinaison du saut (deg)", "", ""},
        {"", "", "", "", "", "", "", ""},
    },
};

#undef QV_COURSE_EN
#undef QV_COURSE_FR

std::string PendingDiyTextF;
std::string PendingDiyTextM;

namespace {

const char kSource[] = "S:\\OEStats";
constexpr int kMaxQualifierLinks = 10;

MeetEvent& Event() { return *CurrentMeetEvent; }

std::string& PendingText(char sex) { return sex == 'F' ? PendingDiyTextF : PendingDiyTextM; }

} // namespace

double CalculatePacesetterTime(char sex)
{
    double sum = 0.0;
    int count = 0;
    std::string detail;
    std::string list;
    {
        CCurrentEventGuard back;
        CurrentRun = 0;
        // Follows the qualifier links to an event that has none, the base event. The limit on the
        // links ends the loop even when events qualify from each other in a circle.
        for (int link = 0; link < kMaxQualifierLinks && CurrentMeetEvent->QualEvent >= 0; ++link) {
            const int q = CurrentMeetEvent->QualEvent;
            if (q >= EventCount)
                CheckFailed("Event out of bounds", kSource, __LINE__);
            SetCurrentEvent(q, kSource, __LINE__);
        }
        const int base = CurrentEvent;
        RecalcRun(base, 0);
        SortEntrants(SortBySex, SortByRunTotal, 0, 0);
        // The table is now in order of run total, so the three taken are the best by score, not
        // necessarily the fastest. With only one or two matches the average is over those.
        for (int i = 0; i < EntrantCount && count < 3; ++i) {
            Entrant& e = *EntrantTable[size_t(i)];
            if (e.Sex != sex || !e.Registered[size_t(base)])
                continue;
            const RunScore& run = *e.ScoreAt(base, 0);
            if (run.Total <= 0)
                continue;
            sum += run.TimeOrJump;
            detail += FormatC(",  %s(%i) = %.2f", e.Name.c_str(), e.Bib, run.TimeOrJump);
            list += FormatC(" + %.2f", run.TimeOrJump);
            ++count;
        }
    }
    if (count == 0) {
        AskText(InLanguage(ReportLanguage, "No times available", "Pas de temps disponible"));
        return -1.0;
    }
    const double average = sum / count;
    AskText(InLanguage(ReportLanguage, "Note: Calculation used", "Remarque: calcul utilis\xE9") + detail.substr(1),
            Buttons::Ok, PromptIcon::Information);
    // The substr(2) drops the leading " +". Times of 30.00, 31.00 and 32.00 give "( 30.00 + 31.00
    // + 32.00) / 3 = 31.00".
    PendingText(sex) = FormatC("(%s) / %i = %.2f", list.substr(2).c_str(), count, average);
    return average;
}

// ---------------------------------------------------------------------------

CCourseStatsModel::CCourseStatsModel()
{
    const MeetEvent& ev = Event();
    for (int i = 0; i < 8; ++i)
        Specs[size_t(i)] = ev.SiteValues[size_t(i)];
    OverrideF = !ev.PaceAutoF;
    OverrideM = !ev.PaceAutoM;
}

std::string CCourseStatsModel::SubKindName() const
{
    const int sub = Event().SubKind;
    return sub >= 0 && sub <= SubNone ? SubKindNames[LanguageRow(UiLanguage)][sub] : "";
}

void CCourseStatsModel::Open()
{
    // With an override off, this recomputes the pace texts and marks that statistic for removal.
    // The texts are provisional: the reset of m_lastKind makes the next Activate under moguls
    // reload them from the event.
    ClickOverride('F');
    ClickOverride('M');
    m_lastKind = -1;
}

void CCourseStatsModel::Activate()
{
    const int kind = CurrentKind >= 0 && CurrentKind <= KindTraining ? CurrentKind : KindTraining;
    for (int i = 0; i < 8; ++i) {
        m_layout.Labels[size_t(i)] = SiteLabels[LanguageRow(UiLanguage)][kind][i];
        m_layout.ValueShown[size_t(i)] = !m_layout.Labels[size_t(i)].empty();
    }
    // Only a switch to moguls reloads the paces, so returning to the page while the kind stays
    // moguls keeps what was typed.
    if (kind == KindMoguls && m_lastKind != KindMoguls) {
        const MeetEvent& ev = Event();
        PaceTextF = TwoDecimalText(ev.PaceFemale);
        PaceTextM = TwoDecimalText(ev.PaceMale);
        OverrideF = !ev.PaceAutoF;
        OverrideM = !ev.PaceAutoM;
    }
    m_lastKind = kind;
    m_layout.Pace = kind == KindMoguls;
}

void CCourseStatsModel::PreviewCourseLength()
{
    // Only moguls paces follow the course length; another kind's length
    // (an aerials inrun) must not bring up the moguls message.
    if (CurrentKind != KindMoguls)
        return;
    MeetEvent& ev = Event();
    const double paceF = ev.PaceFemale;
    const double paceM = ev.PaceMale;
    const bool autoF = ev.PaceAutoF;
    const bool autoM = ev.PaceAutoM;
    // The pace calculation works on the event itself, so the form's values are lent to it, the
    // results read back as texts, and the four saved values restored. The auto flag of an
    // overridden side must be off by then, or the length would replace the typed pace.
    ev.PaceAutoF = !OverrideF;
    ev.PaceAutoM = !OverrideM;
    ev.PaceFemale = ParseRunTime(PaceTextF);
    ev.PaceMale = ParseRunTime(PaceTextM);
    SetPaceFromCourseLength(Specs[1]);
    PaceTextF = TwoDecimalText(ev.PaceFemale);
    PaceTextM = TwoDecimalText(ev.PaceMale);
    ev.PaceFemale = paceF;
    ev.PaceMale = paceM;
    ev.PaceAutoF = autoF;
    ev.PaceAutoM = autoM;
}

void CCourseStatsModel::ClickOverride(char sex)
{
    // Turning an override on keeps the present text as the starting point for typing; turning it
    // off recomputes it.
    if (PaceEnabled(sex))
        return;
    PreviewCourseLength();
    PendingText(sex) = "~";
}

void CCourseStatsModel::Calculate(char sex)
{
    if (!PaceEnabled(sex)) {
        AskText(InLanguage(ReportLanguage, "Turn on 'Override'", "Activer 'Passer outre'"));
        return;
    }
    MeetEvent& ev = Event();
    double& pace = sex == 'F' ? ev.PaceFemale : ev.PaceMale;
    const double saved = pace;
    // This reference points into the event, so the 1.0 takes effect there during the calculation.
    // Each way out below must set either the new pace or the saved one.
    pace = 1.0;
    double x = -1.0;
    try {
        x = CalculatePacesetterTime(sex);
    } catch (...) {
        pace = saved;
        CommitImmediateEventChange(CurrentEvent, true);
        throw;
    }
    if (x <= 0) {
        pace = saved;
    } else {
        (sex == 'F' ? PaceTextF : PaceTextM) = TwoDecimalText(x);
        pace = x;
    }
    // The base event may be this event: its run-1 totals were just computed
    // with the provisional pace. Compute them again with the pace now set.
    if (x > 0) {
        CommitImmediateEventChange(CurrentEvent, true);
    } else {
        // The pace is back at its old value, but run totals may still come from the 1.0, so they
        // are computed again.
        RecalcEvent(CurrentEvent);
        SetJudgePanel();
    }
}

bool CCourseStatsModel::Apply()
{
    MeetEvent& ev = Event();
    const std::string oldLength = ev.SiteValues[1];
    for (int i = 0; i < 8; ++i)
        ev.SiteValues[size_t(i)] = Specs[size_t(i)];
    if (ev.Kind == KindMoguls) {
        ev.PaceAutoF = !OverrideF;
        ev.PaceAutoM = !OverrideM;
        ev.PaceFemale = ParseRunTime(PaceTextF);
        ev.PaceMale = ParseRunTime(PaceTextM);
        if (ev.SiteValues[1] != oldLength)
            SetPaceFromCourseLength(ev.SiteValues[1]);
    }
    if (CopySpecs) {
        for (int e = 0; e < EventCount; ++e) {
            if (e == CurrentEvent)
                continue;
            MeetEvent& other = MeetEvents[size_t(e)];
            if (other.Kind != ev.Kind)
                continue;
            // Only blank specifications are filled: an event with a length but no width gets the
            // width and keeps its length. The moguls paces and their auto flags below are
            // overwritten in any case.
            for (int i = 0; i < 8; ++i)
                if (other.SiteValues[size_t(i)].empty())
                    other.SiteValues[size_t(i)] = ev.SiteValues[size_t(i)];
            if (other.Kind == KindMoguls) {
                other.PaceFemale = ev.PaceFemale;
                other.PaceMale = ev.PaceMale;
                other.PaceAutoF = ev.PaceAutoF;
                other.PaceAutoM = ev.PaceAutoM;
            }
        }
    }
    return true;
}
