#pragma once
// "Event: Info", the first page of the event options sheet: the event's
// name, its number of judges and their split, the run rule, the number of
// features, the dual runoff depth, the qualifier event and the change of
// event type. Works on CurrentMeetEvent. The page moves its controls into
// the values, calls the step of the control that changed and shows the
// values and the visibility again.

#include <array>
#include <string>
#include <vector>

class CAddEventModel;

// Which controls of the page show (and the judge radios that are enabled).
struct EventInfoLayout {
    bool Features = false;          // features edit and label: kind 6
    bool RunRuleGroup = true;       // group box, "Greatest run wins", "Second run wins"
    bool LastRunWins = false;
    bool BestTwoJumps = false;
    bool TwoPlusTwo = false;        // the "(2+2)" radio and its labels
    bool Split = false;             // split check and label: kinds 0 and 5
    bool SplitEnabled = true;
    bool Runoff = false;            // runoff group: duals
    std::array<bool, 6> JudgeEnabled{true, true, true, true, true, true};   // 2..7
};

// Split labels beside the judge radios 2..7 when the split flag is on.
extern const char* const SplitJudgeLabels[6];

class CEventInfoModel {
public:
    // The page's values (what the controls show).
    std::string Name;               // at most 20 characters
    int JudgeChoice = 1;            // radio 0..6: judges 2..7, 6 is "(2+2)" (8)
    std::string Features = "1";     // 1..5, typed
    int QualRow = 0;                // 0 "(none)", i + 1 event i
    bool Split = false;
    int RunRule = 0;                // 0..3
    int RunoffF = 0;                // radio 0, 1, 2: runoff to 0, 4, 8
    int RunoffM = 0;

    // Built with the sheet from CurrentMeetEvent. Sets SheetJudgeCount; a
    // kind other than 6 has 1 feature from now on, also in the event.
    CEventInfoModel();

    // The page opens: the qualifier rows, the duals runoffs, the split
    // labels.
    void Open();
    // The page comes to the front (also after a change of type). An Aussie
    // moguls event gets 3 judges at once, with a message.
    void Activate();

    // A judge radio 2..7 was clicked (JudgeChoice holds it). The questions
    // of a duals event may put the radio back.
    void ClickJudge();
    // The split check was clicked (Split holds it).
    void ClickSplit();
    // The qualifier changed (QualRow holds it): the event itself is refused,
    // and the run rules of a halfpipe final and its qualifier may be fixed.
    void ChangeQualifier();

    // The inputs of the add-event dialog in change mode.
    void PrepareTypeChange(CAddEventModel& dialog) const;
    // The add-event dialog ended with OK: a new kind is refused once the
    // event has scores (string 339); otherwise the event takes the new type
    // at once. False when refused.
    bool ChangeType(const CAddEventModel& dialog);

    // OK: every check first (name, features, the 10-point judge count, the
    // scaling question, the qualifier), then everything is written. False
    // when refused; nothing has been written then.
    bool Apply();

    const EventInfoLayout& Layout() const { return m_layout; }
    const std::vector<std::string>& QualRows() const { return m_qualRows; }
    const std::array<std::string, 6>& SplitLabels() const { return m_splitLabels; }
    std::string SubKindName() const;
    const std::string& Note() const { return m_note; }
    bool SplitAtOpening() const { return m_splitAtOpening; }

private:
    void SetSplitLabels();
    void RestoreJudgeChoice();

    bool m_splitAtOpening = false;
    EventInfoLayout m_layout;
    std::vector<std::string> m_qualRows;
    std::array<std::string, 6> m_splitLabels;
    std::string m_note;
};

// Multiplies every judge value above 0 of the current event's runs (the run
// slots its recalculation uses), of every entrant, by the factor; the first
// JudgeCount values of each run score count.
void ScaleEventScores(double factor);
