#pragma once
// The run-order wizard without its windows: the answers it starts from and
// gives back, the flags that show or skip its pages, each page's checks and
// what its Next does to the answers and the meet, and the end of the wizard.

#include "runorder/RunOrderEngine.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

// The pages, numbered by the flag that lets each show.
enum WizardPage : int {
    PageIntro = 2, PageEvent, PageType, PageHeats, PageOptions, PageWhere, PageFromEvent,
    PageGroups, PageCutoff, PageDualRandom, PageRandom, PageFinish,
};
inline constexpr int kWizardFlagCount = 14;     // entries 1..13 are used

// Page flags for the program run (entries 2..13; Intro, Event, Type and
// Finish always show); all true at start.
extern std::array<bool, kWizardFlagCount> WizardPageFlags;
void ResetWizardPageFlags();

struct RunWizardAnswers {
    int Sex = 2;
    int MaleCutoff = 0;
    int FemaleCutoff = 0;
    int FemaleBye = 0;
    int MaleBye = 0;
    int MaleCount = 0;
    int FemaleCount = 0;
    int InsertMode = 0;
    bool HeatAFirst = true;
    int ReviseMode = 0;
    int BestFirstMale = 16;
    int BestFirstFemale = 16;
    int OrderType = 0;
    int RandomNumber = 0;
    int SourceEvent = 0;
    int UseCurrentRegistration = 1;
    int DualPoint1 = 17;
    int DualPoint2 = 33;
    int DualRandomMode = 0;
    int HeatsF = 0;
    int HeatsM = 0;
    int HeatMode = 0;
    bool CopyToBibs = false;
    // The runoff depths chosen on the dual random page for RunoffEvent (-1:
    // none chosen yet, the page shows the event's own). The event takes
    // them with Finish only: a cancelled wizard leaves the meet as it was.
    int RunoffEvent = -1;
    int RunoffF = 0;
    int RunoffM = 0;
};

// The counts of one run: registered entrants with a bib in the group filter,
// or the highest positions of each sex.
struct RunCounts {
    int Female = 0;
    int Male = 0;
};
RunCounts CountRunEntrants(int event, int run, bool highestPositions);

// "12" or "12 (Q1->F1 is 3)" in the report language.
std::string CutoffText(int cutoff, int bye);

// "/M" + code and "/F" + code of each checked class, in class order.
std::string BuildGroupFilter(const std::vector<std::string>& codes, const std::vector<bool>& men,
                             const std::vector<bool>& women);

// The points of a dual random mode (0 none, 1 FIS, 2 all); custom keeps its own.
std::pair<int, int> DualModePoints(int mode);
// The runoff radio (0 none, 1 to 4th, 2 to 8th) of a runoff depth, and back.
int RunoffRadio(int depth);
int RunoffDepth(int radio);

// The order type the event page proposes for an event and run.
int ProposeOrderType(int event, int run);

// What the heat page shows when it becomes active.
struct HeatsPageValues {
    bool Final = false;
    int HeatsF = 0;
    int HeatsM = 0;
};

// What the cut-off page shows when it becomes active.
struct CutoffPageValues {
    RunCounts Counts;
    bool ByesShown = false;
    bool HeatsByeLabel = false;     // "Number from each heat"
    bool WomenShown = true;
    bool MenShown = true;
};

class CRunWizardModel {
public:
    RunWizardAnswers A;

    // A new wizard run: the answers from the settings (byes, counts and order
    // type 0, a new random number, current registration), the group filter
    // and the cut-off texts emptied.
    void Begin();

    // Event page: the chosen event becomes current at once (another event
    // resets the order type); the run index back within the event's runs.
    int EventChanged(int event, int run);
    void EventNext(int event, int run, int sex);

    // Type page: the row of the type, the flags of the later pages, then the
    // checks of the type (false keeps the operator on the page).
    bool TypeNext(int row, bool copyToBibs);
    bool ValidateOrderType(int type);
    int TypeRow() const;                    // the row the page shows
    bool IsDual() const;

    HeatsPageValues HeatsActive() const;
    HeatsPageValues HeatsSemifinal() const;
    // False (after the range message) for a heat count outside 1..64.
    bool HeatsNext(int heatsF, int heatsM, int mode, bool final);

    // Options page; false for a best-first number outside 0..1001.
    bool OptionsNext(bool heatAFirst, int revise, int bestMale, int bestFemale);
    void WhereNext(int insertMode);

    // From-event page: the other events, in event order.
    std::vector<int> FromEventRows() const;
    int FromEventActiveRow() const;
    bool FromEventNext(int row, int registration, bool restricted);

    // Groups page: the classes' checks and heats; false after message 370.
    bool GroupsNext(const std::vector<bool>& men, const std::vector<bool>& women,
                    const std::vector<int>& heatsMen, const std::vector<int>& heatsWomen);

    CutoffPageValues CutoffActive();
    // False after 311 or 312 (the cut-off is set back to the count).
    bool CutoffNext(int femaleCutoff, int maleCutoff, int femaleBye, int maleBye);

    // The runoff radios the dual random page shows: the ones chosen in this
    // wizard run for the current event, else the event's own.
    std::pair<int, int> RunoffRadios() const;
    void DualRandomNext(int mode, int point1, int point2, int runoffF, int runoffM);

    void RandomActive();
    void RandomNext(int number) { A.RandomNumber = number; }

    // The wizard closed: the answers go back into the settings; a final's
    // results order comes from its qualifier; Finish stamps the draw and
    // computes. Done when an order was computed.
    RunOrderOutcome Close(bool finished, IRunOrderHost* host);
};
