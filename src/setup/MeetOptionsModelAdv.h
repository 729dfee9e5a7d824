#pragma once
// "Meet: Adv", the fourth page of the meet options sheet. Its upper half
// holds settings of this computer (language, nation, reading assistant,
// screen colours, automatic archiving), which reach the computer's settings
// at exit; its lower half holds options of the open meet (bib numbering per
// sex and per event, the dual judges' range, changes before an automatic
// save, old dual single entry, non-FIS skiers, live scoring), which the meet
// file keeps. Switching a bib mode off is allowed only when the bibs make
// it possible.

#include <cstdint>
#include <functional>
#include <string>

// True when per-event bibs may be switched off: every entrant's non-zero
// bibs (working bib first, then its bibs of the meet's events) agree, and no
// two entrants share a bib (of the same sex when BibsPerSex is on). Each
// entrant's working bib becomes its first non-zero bib, also when only
// checking. With clear, the entrants' event bibs are then emptied. Without
// clear and with BibsPerEvent off: true at once.
bool CanTurnOffEventBibs(bool clear);

// True when per-sex bibs may be switched off: no male and female share a
// non-zero bib, in any event when BibsPerEvent is on (the working bibs are
// then left as the last event checked). True at once when BibsPerSex is off.
bool CanTurnOffSexBibs();

// The standard screen colours (red in the low byte).
inline constexpr std::uint32_t kStandardHubColor = 0xC8C896;
inline constexpr std::uint32_t kStandardStartColor = 0xFF3232;
inline constexpr std::uint32_t kStandardDialogColor = 0xFAFA78;

// The text shown when the language of the next start changes: "Please exit
// and restart", in French when the new choice is French.
std::string RestartNoticeText(int newLanguageChoice);

class CMeetAdvModel {
public:
    // Computer options
    int Language = 0;           // 0 automatic, 1 English, 2 French
    int Nation = 0;             // 0 United States, 1 Canada
    bool Agent = false;
    bool RandomColors = false;
    bool Archive = false;
    // Meet options
    bool SexBibs = false;       // "Same for Male/Female": BibsPerSex
    bool EventBibs = false;     // "Diff for each event": BibsPerEvent
    int DualRange = 1;          // radio index: 0 "Range: 0-1", 1 "Range: 0-5"
    std::string ChangesText;    // changes before save
    bool OldDualSingleEntry = false;
    bool SuppressNonFis = false;
    bool LiveScoring = false;

    // Runs the bib-event selection when per-event bibs are switched on in
    // a meet with events; the page sets it to its dialog.
    std::function<void()> SelectBibEvents;

    // The page opens: the values of the settings.
    void Open();

    // "Diff for each event" was clicked (EventBibs holds the new state). Off:
    // refused with string 236 when the bibs do not allow it, and the box
    // goes back on. On, outside rules 'N': the warning 235. In either case
    // the current event's bibs are the working bibs again.
    void ClickEventBibs();
    // "Same for Male/Female" was clicked: the same with the per-sex check,
    // strings 234 and 233.
    void ClickSexBibs();
    // "Change" of the reading assistant: the assistant is on at once,
    // started, and its properties shown.
    void ChangeAgent();
    // "All standard": the three standard colours, at once.
    void AllStandardColors();

    // The number of changes before save: a whole number, else "Enter an
    // integer." and false.
    bool CheckFields();
    // Writes every value (CheckFields first), tells about a new language,
    // fills or empties the event bibs when per-event bibs changed, starts
    // or stops the assistant. False when a field is refused.
    bool Apply();

private:
    int m_changes = 0;
};

// The bib-event selection's OK: every entrant's working bib is copied into
// its bib of each event checked (events beyond EventCount are ignored).
void StoreBibsInEvents(const bool (&checked)[15]);
