#pragma once
// "Change Everyone": three bulk changes of all entrants, each carried out at
// once and reported as a number of people changed: one location replaced by
// another, one event's registrations merged into another, and (with bibs by
// event) one event's bibs copied into another event or into all of them. The
// dialog CEntAll shows the choices and calls these; it neither marks the
// meet changed nor recalculates (its caller, the register list, does).

#include <string>
#include <vector>

class CChangeAllModel {
public:
    // The dialog's choices, read from its controls before each change.
    std::string OldLocation;
    std::string NewLocation;
    int MergeFromIndex = -1;
    int MergeToIndex = -1;
    int BibFromIndex = -1;
    int BibToIndex = -1;        // 0 all events, k + 1 event k

    // The known locations in the order the lists show them (sorted without
    // regard to case or accents).
    static std::vector<std::string> LocationItems();
    // The event titles, event k as item k.
    static std::vector<std::string> EventItems();
    // String 212 "<All Events>", then the event titles.
    static std::vector<std::string> BibTargetItems();
    // The bib-copy group shows only with bibs by event.
    static bool BibGroupShown();

    // Every choice back at its first item (-1 and "" for an empty list).
    void FillLists();

    // Each returns true when the change was carried out (and reported with
    // string 218, the choices back at their first items), false after a
    // refusal or a Cancel at a question, which change nothing.
    bool ReplaceLocation();
    bool MergeRegistration();
    bool CopyBibs();
    bool CopyBibsToAllEvents();

    // The number of people the last change carried out changed.
    int LastCount() const { return m_lastCount; }

private:
    void ReportChanged(int count);
    static void ReloadWorkingBibs();

    int m_lastCount = 0;
};
