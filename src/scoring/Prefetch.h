#pragma once
// Reading ahead in the entrant table. A loop over the whole table reads a
// few fields of each entrant, scattered through memory: on a large meet
// the entrants no longer fit in the cache and each of those reads waits for
// memory. Asking for the entrants a few places ahead lets the reads of
// several entrants overlap. Only a hint: nothing is read or changed.

#include "meet/Quorvia.h"

#include <utility>

namespace prefetch {

inline constexpr int kAhead = 8;   // entrants read ahead of the one at hand

inline void Touch(const void* p) { __builtin_prefetch(p); }

// The fields of an entrant that the scoring and ranking of one event read:
// the run slots' blocks, the flags and the event's results.
inline void EntrantFields(const Entrant& e, int event)
{
    Touch(&e.Scores);
    Touch(&e.Registered);
    Touch(&e.EventResult[size_t(event)]);
    Touch(&e.EventPoints[size_t(event)]);
    Touch(&e.HighestRunInEvent[size_t(event)]);
}

// The block of the event's run slots (the entrant's own fields must have
// been asked for earlier: the block's address is read from them).
inline void RunBlock(const Entrant& e, int event)
{
    Touch(&std::as_const(e.Scores)[size_t(event * kRunsPerEvent)]);
}

// The run record of the event's run (its block must have been asked for
// earlier: the record's address is read from it).
inline void RunRecord(const Entrant& e, int event, int run)
{
    if (run >= 0 && run < kRunsPerEvent)
        if (const RunScore* r = std::as_const(e.Scores)[size_t(event * kRunsPerEvent + run)].get())
            Touch(r);
}

// For the entrant at position i of a walk of the table in the order given
// by at(k) (a table position): the fields of the entrant 2 x kAhead on and
// the run block of the one kAhead on; with runs given, each step a stage
// later, and the records of those runs of the entrant kAhead on.
template <class At>
inline void Ahead(int i, int count, int event, At at, int run = -1, int run2 = -1)
{
    const bool runs = run >= 0 || run2 >= 0;
    const int stages = runs ? 3 : 2;
    if (i + stages * kAhead < count)
        EntrantFields(*EntrantTable[size_t(at(i + stages * kAhead))], event);
    if (i + (stages - 1) * kAhead < count)
        RunBlock(*EntrantTable[size_t(at(i + (stages - 1) * kAhead))], event);
    if (runs && i + kAhead < count) {
        const Entrant& e = *EntrantTable[size_t(at(i + kAhead))];
        RunRecord(e, event, run);
        if (run2 != run)
            RunRecord(e, event, run2);
    }
}

inline void Ahead(int i, int count, int event, int run = -1, int run2 = -1)
{
    Ahead(i, count, event, [](int k) { return k; }, run, run2);
}

} // namespace prefetch
