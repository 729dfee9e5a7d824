#pragma once
// "Event: Officials": the names of the event's judges and officials, typed
// or picked from the officials of the member list and every name met in the
// meet, with the technical delegate's FIS number and nation. Works on
// CurrentMeetEvent.

#include <array>
#include <string>
#include <vector>

inline constexpr int kOfficialBoxes = 15;
// Boxes 0..6 are the judges; then Head Judge, Chief of Comp, Tech Del,
// Chief Scoring, Chief Course, Start, Timing, Cmp Secretary.
inline constexpr int kHeadJudgeBox = 7;
inline constexpr int kStartBox = 12;
inline constexpr int kTimingBox = 13;

// Which controls of the page show.
struct EventOfficialsLayout {
    std::array<bool, kOfficialBoxes> Box{};     // the name boxes
    bool FisTd = false;                         // TD number and nation, their labels and hints
};

class CEventOfficialsModel {
public:
    std::array<std::string, kOfficialBoxes> Names;  // MeetEvent::Officials[0..14]
    std::string TdNumber;
    std::string TdNation;                           // at most 3 characters
    bool CopyOfficials = false;                     // to other events where blank, judges excepted

    // Built with the sheet from CurrentMeetEvent.
    CEventOfficialsModel();

    // The page opens: the member list's officials as "Name {number}", then
    // every name known in the meet, fill the lists.
    void Open();

    // The lists every box offers (the same for all fifteen, unsorted: the
    // boxes sort them).
    const std::vector<std::string>& Entries() const { return m_entries; }

    // Adds a name to the lists unless it is already there. With normalize
    // (the box lost the focus) the box's text is first written in the
    // officials' layout and put back. Returns true when the lists grew.
    bool AddOfficialName(int box, bool normalize);
    bool AddOfficialText(const std::string& text);

    // The boxes that show: the judges the Info page counts, Start and
    // Timing for moguls only; the TD fields under rules 'N'.
    static EventOfficialsLayout Layout();

    // Stores the names, remembers new ones for every box of the meet, and
    // copies the officials (never the judges) to other events where blank.
    // A TD nation over 3 characters is refused.
    bool Apply() const;

private:
    std::vector<std::string> m_entries;
};
