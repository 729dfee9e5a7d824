#pragma once
// "Options - Select Event": the door to every option of the meet. One
// button per event opens that event's options sheet, "&Meet" opens the
// meet options sheet, "Add Event" adds an event, and a combo chooses the
// language of the next start. The model keeps the language choice and the
// change flag that tells the document to recalculate and mark the meet
// modified, and records the moguls pace formulas of an accepted event
// sheet as statistics of the event.

#include <string>
#include <vector>

class CPickEventModel {
public:
    int LanguageChoice = -1;    // 0 automatic, 1 English, 2 French
    // Something was changed: a sheet ended with OK or an event was added.
    bool Changed = false;

    // The dialog opens: the language of the settings, nothing changed.
    void Open();
    // The captions of the event buttons, one per event in order.
    static std::vector<std::string> EventTitles();

    // Before an event's sheet runs: the event is selected (an index outside
    // the meet goes to the check reporter) and the pending pace texts are
    // emptied.
    void BeforeEventSheet(int event);
    // After it: on OK the change is noted, a moguls event of four judges
    // (not "(2+2)") gets the reminder about its judges, and the pending pace
    // texts become the event's pace statistics. In every case the language
    // choice is the settings' again.
    void AfterEventSheet(bool ok);
    // After the meet sheet: on OK the change is noted; the language choice is
    // the settings' again (the sheet may have changed it).
    void AfterMeetSheet(bool ok);

    // "Close": a new language choice is told about and kept for the next
    // start.
    void Close();
};

// Records the pending female and male pace texts of the pacesetter
// calculation as the current event's "F Pace" / "M Pace" statistics ("F
// Temps de base" ... under French reports) on the right side; a pending
// "~" removes the statistic, an empty one leaves it alone.
void RecordPendingPaceStats();
