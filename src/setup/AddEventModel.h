#pragma once
// "Add an Event": what an event is, chosen as a discipline (ten radio
// buttons) refined by a rule type (a list), and turned into the event's
// sub-kind (what users see), its kind (how it is scored) and two flags. The
// same choice changes the type of an existing event ("Change type"). Also
// the Add Event action that appends the chosen event to the meet.

#include <string>
#include <vector>

// Rows of the rule-type list and the duals message, row 0 English, row 1
// French.
extern const char* const ScoringScaleNames[2][2];
extern const char* const MogulRuleNames[2][2];
extern const char* const JudgeScoreModeNames[2][3];
extern const char* const DualScaleMessage[2];

// The radio buttons, in their order in the group.
enum AddEventChoice : int {
    ChoiceNone = -1,
    ChoiceAerials = 0,
    ChoiceTableTop = 1,
    ChoiceKnockout = 2,
    ChoiceMoguls = 3,
    ChoiceDualMoguls = 4,
    ChoiceHalfpipe = 5,
    ChoiceSlopestyle = 6,
    ChoiceBigAir = 7,
    ChoiceOther = 8,
    ChoiceTraining = 9,
};
inline constexpr int kAddEventChoices = 10;

class CAddEventModel {
public:
    // Inputs (the caller sets them before Open), and the result after Ok.
    int Choice = ChoiceNone;
    int RuleRow = -1;           // selected row of the rule-type list
    bool ChangeType = false;    // change the type of an existing event
    int Kind = 0;               // EventKind
    int SubKind = 0;            // SubKind
    bool SplitOrSum = false;    // for MeetEvent::SplitEvent
    bool Hundred = false;       // for MeetEvent::DualHundred

    // The rule-type rows of a radio button in the UI language.
    static std::vector<std::string> RowsOf(int choice);

    // The dialog opens: in add mode on Aerials; in change mode on the radio
    // and row of the event's sub-kind and kind (none for sub-kind None).
    void Open();
    // A radio button is checked: the list gets its rows, row 0 selected.
    void Check(int choice);
    // OK: the choice becomes Kind, SubKind, SplitOrSum and Hundred. Dual
    // moguls with 100-point scoring are refused with a message and made
    // 5-point.
    void Ok();

    const std::vector<std::string>& Rows() const { return m_rows; }
    // "Change type" in change mode, empty otherwise (the dialog's own
    // caption stays).
    std::string Caption() const;

private:
    std::vector<std::string> m_rows;
};

// The first step of Add Event: with 15 events already, string 199 and
// false.
bool EventRoomLeft();

// Appends the event the dialog chose to the meet with its new-event values
// (split flag, 5 judges unless under rules 'B', the second-run rule for
// moguls under rules 'N', dual 100-point flag), tells about per-event bibs
// (string 200), computes it and marks the meet modified. Returns the new
// event's index, -1 when the table is full.
int AddChosenEvent(const CAddEventModel& chosen);
