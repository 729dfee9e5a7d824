/*
 * Notes the meet's run-order state by value and writes it back, either whole or for one sex in one
 * run. Restore puts back the events and the table order before the entrants' fields, while
 * RestoreSex touches entrants only. Both end in RestoreEntrant, where a negative event means
 * everything. Entrants are remembered by raw pointer, so they must outlive the snapshot.
 */
#include "runorder/RunOrderSnapshot.h"

#include <cstring>
#include <unordered_map>
#include <utility>

CRunOrderSnapshot::CRunOrderSnapshot()
    : m_events(MeetEvents), m_currentEvent(CurrentEvent), m_currentRun(CurrentRun),
      m_meetRand(MeetRand), m_dualRandomMode(DualRandomMode)
{
    m_entrants.resize(size_t(EntrantCount));
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        EntrantState& s = m_entrants[size_t(i)];
        s.entrant = &e;
        for (int slot = 0; slot < kScoreSlots; ++slot) {
            // A missing score and a score with order 0 are noted apart: hadScore later decides
            // whether a score is dropped or gets its position back.
            if (const auto& score = std::as_const(e.Scores)[size_t(slot)]) {
                s.hadScore.set(size_t(slot));
                s.order[size_t(slot)] = score->Order;
            }
        }
        s.bib = e.Bib;
        s.eventBib = e.EventBib;
        s.registered = e.Registered;
        s.heatOrSeed = e.HeatOrSeed;
        s.eventResult = e.EventResult;
        s.eventPoints = e.EventPoints;
        s.dualSeed = e.DualSeed;
        s.dualSeedOrder = e.DualSeedOrder;
        std::memcpy(s.orderKey, e.OrderKey, sizeof s.orderKey);
        s.placeInSex = e.PlaceInSex;
        s.tieFlag = e.TieFlag;
    }
}

void CRunOrderSnapshot::RestoreEntrant(const EntrantState& s, int eventOnly, int runOnly) const
{
    Entrant& e = *s.entrant;
    // The narrow form leaves bibs, results, sort keys and other runs as they are now. The dual
    // seeds are held once per entrant, not per event, so they go back here too.
    if (eventOnly >= 0) {
        const size_t slot = size_t(eventOnly * kRunsPerEvent + runOnly);
        const size_t ev = size_t(eventOnly);
        if (s.hadScore.test(slot))
            e.ScoreAt(eventOnly, runOnly)->Order = s.order[slot];
        else if (std::as_const(e.Scores)[slot])
            e.Scores[slot].reset();
        e.Registered[ev] = s.registered[ev];
        e.HeatOrSeed[ev] = s.heatOrSeed[ev];
        e.DualSeed = s.dualSeed;
        e.DualSeedOrder = s.dualSeedOrder;
        return;
    }
    // Only the start position inside a score was noted, so the rest of the score is left as it
    // stands.
    for (size_t slot = 0; slot < size_t(kScoreSlots); ++slot) {
        const auto& score = std::as_const(e.Scores)[slot];
        if (!score)
            continue;
        if (!s.hadScore.test(slot))
            e.Scores[slot].reset();     // made by this computation's sorts
        else
            score->Order = s.order[slot];
    }
    e.Bib = s.bib;
    e.EventBib = s.eventBib;
    e.Registered = s.registered;
    e.HeatOrSeed = s.heatOrSeed;
    e.EventResult = s.eventResult;
    e.EventPoints = s.eventPoints;
    e.DualSeed = s.dualSeed;
    e.DualSeedOrder = s.dualSeedOrder;
    std::memcpy(e.OrderKey, s.orderKey, sizeof s.orderKey);
    e.PlaceInSex = s.placeInSex;
    e.TieFlag = s.tieFlag;
}

void CRunOrderSnapshot::Restore() const
{
    MeetEvents = m_events;
    MeetRand = m_meetRand;
    DualRandomMode = m_dualRandomMode;

    // The sorts of the computation permuted the table; put it back in the
    // noted order (the meet file writes entrants in table order).
    std::unordered_map<Entrant*, std::unique_ptr<Entrant>> owned;
    // Ownership moves into a map first, which empties the used slots so that they can be refilled
    // without destroying an entrant. With A, B, C noted and C, A, B in the table, the next loop
    // puts A in slot 0, B in 1 and C in 2.
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant* raw = EntrantTable[size_t(i)].get();
        owned[raw] = std::move(EntrantTable[size_t(i)]);
    }
    int next = 0;
    for (const EntrantState& s : m_entrants) {
        auto it = owned.find(s.entrant);
        if (it == owned.end())
            continue;
        EntrantTable[size_t(next++)] = std::move(it->second);
        owned.erase(it);
    }
    for (auto& rest : owned)          // none unless an entrant was added meanwhile
        EntrantTable[size_t(next++)] = std::move(rest.second);

    // CurrentMeetEvent points into MeetEvents and CurrentKind is read through it, so both are set
    // after the events are back.
    CurrentEvent = m_currentEvent;
    CurrentMeetEvent = &MeetEvents[size_t(m_currentEvent)];
    CurrentKind = CurrentMeetEvent->Kind;
    CurrentRun = m_currentRun;
    for (const EntrantState& s : m_entrants)
        RestoreEntrant(s, -1, -1);
}

// Table order, events and globals stay untouched, so the other sex can go on. The event must not
// be negative, or RestoreEntrant would put back every run and field.
void CRunOrderSnapshot::RestoreSex(char sex, int event, int run) const
{
    for (const EntrantState& s : m_entrants)
        if (s.entrant->Sex == sex)
            RestoreEntrant(s, event, run);
}
