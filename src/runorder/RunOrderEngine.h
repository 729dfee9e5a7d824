#pragma once
// ComputeRunOrder: the start order of one run of the current event, for the
// women, the men or both, from RunOrderSettings. Pure over the open meet: it
// asks the operator only through the prompter, and reaches the windows
// around it (the manual seeding dialog, the run-order list) through a host.

class CRunOrderSnapshot;

// What the computation needs of the windows around it.
struct IRunOrderHost {
    virtual ~IRunOrderHost() = default;
    // The manual seeding dialog for one sex ('F' or 'M'): true for OK, after
    // which Entrant::DualSeedOrder holds that sex's seed ranks.
    virtual bool RunDualSeeding(char sexLetter) = 0;
    // The order changed: the list is filled again.
    virtual void OrderChanged() {}
};

enum class RunOrderOutcome { Done, Cancelled };

// Runs one computation on CurrentEvent and CurrentRun for sex 0 women,
// 1 men, 2 both. On Cancel at any question the meet is put back as it was
// before the computation, or as `before` noted it when given (a caller that
// stamped the draw first passes the state it noted before stamping).
RunOrderOutcome ComputeRunOrder(int sex, IRunOrderHost* host = nullptr,
                                const CRunOrderSnapshot* before = nullptr);

// The names of the cut-off and break-point statistics in the report language.
const char* CutoffStatName(bool male);
const char* BreakPointStatName(bool male);
