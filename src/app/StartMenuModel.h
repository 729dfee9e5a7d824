#pragma once
// The values of the start menu ("Starting Menu"): how the operator begins
// a run of the program. CStartDlg only moves them in and out; start-up
// fills the entries (StartMenuEntries) and acts on the choice.

#include <string>
#include <vector>

enum StartChoice : int {
    StartNewMeet = 0,       // also Cancel
    StartOpenMeet = 1,      // the file dialog
    StartListEntry = 2,     // the chosen entry of the list
};

inline constexpr int kStartEntrySlots = 20;
inline constexpr int kStartEntriesShown = 11;

class CStartMenuModel {
public:
    // The entries as start-up gives them; only those before the first
    // empty one are shown, at most 11.
    explicit CStartMenuModel(const std::vector<std::string>& entries);

    const std::vector<std::string>& Shown() const { return m_shown; }
    bool HasEntries() const { return !m_shown.empty(); }

    int Choice = StartNewMeet;
    std::string ChosenText;     // the selected or typed entry

    // An entry picked in the list (or typed): that entry is the choice.
    void Pick(const std::string& text);
    void Last(const std::string& text) { Pick(text); }
    void Open() { Choice = StartOpenMeet; }
    void New() { Choice = StartNewMeet; }
    // Escape: a new meet, after telling the operator so (string 273).
    void Cancel();

private:
    std::vector<std::string> m_shown;
};
