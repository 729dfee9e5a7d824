#pragma once
// Everything a run-order computation may change, noted before it starts, so
// that a Cancel anywhere (message 4, a redraw refused, a seeding dialog, a
// runoff box) puts the meet back exactly as it was: positions of every run,
// registrations, heats and seeds, bibs, the entrant order, the events'
// statistics, stamps, heat counts and methods, and the meet's draw number.

#include "meet/Quorvia.h"

#include <array>
#include <bitset>
#include <vector>

class CRunOrderSnapshot {
public:
    // Notes the open meet as it is now.
    CRunOrderSnapshot();

    // The whole meet back as noted.
    void Restore() const;
    // Only the entrants of one sex ('F' or 'M') in one run of one event:
    // their positions there, registration, heat or seed and seeds. Used when
    // one sex's bracket is abandoned while the other goes on.
    void RestoreSex(char sex, int event, int run) const;

private:
    struct EntrantState {
        Entrant* entrant = nullptr;
        std::bitset<kScoreSlots> hadScore;
        std::array<int, kScoreSlots> order{};
        int bib = 0;
        std::array<int, kMaxEvents> eventBib{};
        std::array<bool, kMaxEvents> registered{};
        std::array<int, kMaxEvents> heatOrSeed{};
        std::array<double, kMaxEvents> eventResult{};
        std::array<double, kMaxEvents> eventPoints{};
        double dualSeed = 0.0;
        int dualSeedOrder = 0;
        char orderKey[3] = {};
        int placeInSex = 0;
        int tieFlag = 0;
    };
    void RestoreEntrant(const EntrantState& state, int eventOnly, int runOnly) const;

    std::array<MeetEvent, kMaxEvents> m_events;
    int m_currentEvent = 0;
    int m_currentRun = 0;
    int m_meetRand = 0;
    int m_dualRandomMode = 0;
    std::vector<EntrantState> m_entrants;   // in table order
};
