#pragma once
// "Options - Select Event": one button per event opens that event's options
// sheet, "&Meet" the meet options sheet, "Add Event" adds an event, and the
// Language combo chooses the language of the next start. The rules are
// CPickEventModel's.

#include "setup/PickEventModel.h"

#include <wx/dialog.h>

#include <array>
#include <functional>

class wxButton;
class wxChoice;

class CPickEv final : public wxDialog {
public:
    enum { IDD = 155, IDC_MEET = 1340, IDC_ADDEVENT = 1476, IDC_LANGUAGE = 1979 };
    // The event buttons in event order.
    static const int EventButtonIds[15];

    explicit CPickEv(wxWindow* parent);

    CPickEventModel& Model() { return m_model; }

    // What the buttons do (also for the tests).
    void OnEventButton(int event);
    void OnMeet();
    void OnAddEvent();
    // "Close": the language choice is taken, and the dialog ends with OK.
    void OnClose();

    // The sheets and the add-event action; tests put their own in place.
    // The event sheet: the event and true for OK. The meet sheet: true for
    // OK. Add Event: the new event's index, -1 when none was added.
    std::function<bool(wxWindow* parent, int event)> RunEventSheet;
    std::function<bool(wxWindow* parent)> RunMeetSheet;
    std::function<int(wxWindow* parent)> AddEvent;

private:
    void RefreshEventButtons();
    void ShowValues();
    void EndWith(int code);

    CPickEventModel m_model;
    std::array<wxButton*, 15> m_events{};
    wxChoice* m_language = nullptr;
};

// Runs the dialog modally. True when the meet was changed (a sheet accepted
// or an event added), however the dialog was closed: the document then sets
// the judge panel, recalculates and marks the meet modified.
bool RunPickEventDialog(wxWindow* parent);

// Makes the document's Options command run this dialog with the main window
// as parent, and its meet page openers the meet options sheet
// (RegisterMeetOptionsSheet). Called once at start-up.
void RegisterPickEventDialog();
