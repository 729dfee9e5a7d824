#pragma once
// "Event: Stats": the course specifications of the current event, labelled
// by its kind, and for moguls the pacesetter's times of women and men, each
// computed from the course length unless overridden, and the "Calculate"
// button that takes the average run-1 time of the three best skiers of a
// sex in the event's base event (the first of its qualifier chain).

#include <array>
#include <string>

// Labels of the eight course specifications, by UI language and EventKind;
// an empty label means the field is not used. The reports print them too.
extern const char* const SiteLabels[2][8][8];

// A value waiting to be recorded as the female or male pace statistic of the
// current event; "~" removes the statistic. The select-event dialog empties
// both before it runs the event sheet and records them after OK.
extern std::string PendingDiyTextF;
extern std::string PendingDiyTextM;

// The average run-1 time of the three best skiers of the sex ('F' or 'M')
// registered in the current event's base event, with a run-1 total above 0;
// -1 when there is none ("No times available"). Recalculates run 1 of the
// base event and sorts the entrant table by sex and run total; the current
// event and run are the same afterwards. Shows the skiers used and leaves
// the formula as the pending statistic of the sex.
double CalculatePacesetterTime(char sex);

// Which controls of the page show.
struct CourseStatsLayout {
    std::array<bool, 8> ValueShown{};   // value edit i shows (its label is not empty)
    std::array<std::string, 8> Labels;
    bool Pace = false;              // the pacesetter group: moguls
};

class CCourseStatsModel {
public:
    std::array<std::string, 8> Specs;   // MeetEvent::SiteValues[0..7]
    std::string PaceTextF;
    std::string PaceTextM;
    bool OverrideF = false;             // not MeetEvent::PaceAutoF
    bool OverrideM = false;
    bool CopySpecs = false;             // copy to similar events where blank

    // Built with the sheet from CurrentMeetEvent.
    CCourseStatsModel();

    // The page opens: each override is handled as if clicked.
    void Open();
    // The page comes to the front: labels by the current kind; the pace
    // texts are taken from the event the first time it is shown as moguls.
    void Activate();
    // The course length lost the focus (moguls): the pace texts show the
    // paces the length gives to the sides without override; the event keeps
    // its own.
    void PreviewCourseLength();
    // An override check was clicked (the value holds it).
    void ClickOverride(char sex);
    // "Calculate" for the sex: needs the override on; the event's pace of
    // that sex becomes the calculated one at once.
    void Calculate(char sex);
    // OK: the specifications, the moguls paces, and the copy to events of
    // the same kind. Always succeeds.
    bool Apply();

    const CourseStatsLayout& Layout() const { return m_layout; }
    std::string SubKindName() const;
    // The pace edit of the sex can be typed into.
    bool PaceEnabled(char sex) const { return sex == 'F' ? OverrideF : OverrideM; }

private:
    CourseStatsLayout m_layout;
    int m_lastKind = -1;
};
