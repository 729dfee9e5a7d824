#pragma once
// The run-order answers of the program run (never saved with the meet), the
// draw generator every run order shares, and the names of the run-order
// methods stored per run.

#include <array>
#include <cstdint>
#include <string>

// Order types of ComputeRunOrder.
enum RunOrderType : int {
    OrderBySex = 0,             // women, then men, each drawn
    OrderByGroupSex = 1,        // age class, then the group letter, drawn; one sequence
    OrderByOldestGroupSex = 2,  // as 1 with the oldest class first
    OrderByGroup = 3,           // age class only, drawn; one sequence
    OrderByFw = 4,              // as 3
    OrderByHeats = 5,           // heats dealt here, or finalists from a qualifier's heats
    OrderFromPreviousRun = 6,   // results of the previous run
    OrderCopyPrevious = 7,      // copy of the previous run's order
    OrderAddDelete = 8,         // add new entrants, remove the unregistered
    OrderFromEvent = 9,         // results of another event
    OrderDualManual = 10,       // dual moguls: manual seeds
    OrderDualNational = 11,     // dual moguls: national list
    OrderDualNationalEvent = 12,// dual moguls: national list merged with another event
};
inline constexpr int kOrderTypeCount = 13;

// Heat modes of the heat deal.
enum HeatDealMode : int { HeatsRandom = 0, HeatsByRanking = 1, HeatsByAgeGroup = 2, HeatsKeep = 3 };

// Revision of a results order.
enum ReviseModes : int { ReviseReverse = 0, ReviseBestFirst = 1, ReviseRandom = 2, ReviseCopy = 3 };

inline constexpr int kAgeClassHeats = 20;   // classes 'A' to 'T'
inline constexpr int kMaxHeats = 64;

struct CRunOrderSettings {
    int OrderType = 0;
    int Sex = 2;                    // 0 women, 1 men, 2 both
    int RandomNumber = 0;
    int SourceEvent = 0;
    int UseCurrentRegistration = 0;
    int InsertMode = 0;             // 0 front, 1 back, 2 at random
    int MaleCutoff = 0;
    int FemaleCutoff = 0;
    int MaleBye = 0;
    int FemaleBye = 0;
    int MaleCount = 0;
    int FemaleCount = 0;
    int HeatsF = 0;
    int HeatsM = 0;
    int HeatMode = 0;               // HeatDealMode
    bool CopyToBibs = false;
    int ReviseMode = 0;             // ReviseModes
    int BestFirstMale = 16;
    int BestFirstFemale = 16;
    bool HeatAFirst = true;
    int DualPoint1 = 17;
    int DualPoint2 = 33;
    std::string GroupFilter;
    std::string MaleCutoffText;
    std::string FemaleCutoffText;
    std::array<int, kAgeClassHeats> AgeClassHeatM{};   // 1-based heat by class, 0 unset
    std::array<int, kAgeClassHeats> AgeClassHeatF{};
    bool HeatsTipShown = false;
};

extern CRunOrderSettings RunOrderSettings;

// Puts the settings back to their program-start values (tests).
void ResetRunOrderSettings();

// The one draw generator of the run order: seeding sets the 32-bit state,
// each draw sets state := state x 214013 + 2531011 (mod 2^32) and gives bits
// 16 to 30 of the new state. The same seed gives the same draws on every
// machine, which is what lets an operator repeat a draw from its printed
// number.
class CRunRandom {
public:
    void Seed(std::uint32_t seed) { m_state = seed; }
    int Draw()
    {
        m_state = m_state * 214013u + 2531011u;
        return int((m_state >> 16) & 0x7FFF);
    }
private:
    std::uint32_t m_state = 1;
};
extern CRunRandom RunOrderRandom;

// Seeds the generator with the number and throws the first ten draws away.
void SeedRunOrderDraw(int number);

// A clock proposal for the next draw. Never 0, which would silently turn the
// dual-moguls randomising off.
int ProposeRandomNumber();

// The display name of a run-order method (0 none, 1-13) in the interface
// language; "" for a number outside the table.
std::string RunOrderMethodName(int method);
inline constexpr int kRunOrderMethodCount = 14;
