#pragma once
// What the fuzz targets share: a prompter that answers every question from
// a byte of the input, so that both the going-on and the stopping paths of
// a reader are reached, and a small open meet for the readers that read
// into one (an import, a merge, the report template).

#include "meet/Quorvia.h"
#include "meet/SubEvents.h"
#include "platform/Operator.h"

#include <cstdint>
#include <memory>
#include <string>

class CFuzzPrompter final : public IPrompter {
public:
    explicit CFuzzPrompter(std::uint8_t seed) : m_seed(seed) {}
    Answer Ask(const Prompt& p) override
    {
        bool cancel = (m_seed >> (m_count++ % 8)) & 1;
        switch (p.buttons) {
        case Buttons::OkCancel: return cancel ? Answer::Cancel : Answer::Ok;
        case Buttons::YesNo: return cancel ? Answer::No : Answer::Yes;
        case Buttons::YesNoCancel: return cancel ? Answer::Cancel : Answer::Yes;
        case Buttons::AbortRetryIgnore: return Answer::Ignore;
        case Buttons::RetryCancel: return Answer::Cancel;
        default: return Answer::Ok;
        }
    }
private:
    std::uint8_t m_seed;
    unsigned m_count = 0;
};

// An aerials, a moguls and a duals event with national IDs and titles, and
// three entrants registered in them: what an import or a merge meets in an
// open meet, small enough to be built again for every input.
inline void BuildSmallFuzzMeet()
{
    ClearMeet();
    MeetTitle = "Coupe Qu\xE9" "bec";
    MeetLocation = "Val Noir";
    const int kinds[] = {KindAerials, KindMoguls, KindDuals};
    for (int kind : kinds) {
        if (!AddEventOfKind(kind))
            continue;
        MeetEvent& ev = MeetEvents[size_t(EventCount - 1)];
        ev.EventIdF = "A123" + std::to_string(EventCount);
        ev.DateYear = 27;
        ev.DateMonth = 1;
        ev.DateDay = 9;
    }
    const char* const names[] = {"Smith,Anna", "Dufour,\xC9lodie", "Brunner,Jon"};
    for (int i = 0; i < 3; ++i) {
        auto& slot = EntrantTable[size_t(EntrantCount++)];
        slot = std::make_unique<Entrant>();
        slot->Name = names[i];
        slot->Bib = 10 + i;
        slot->Sex = i == 2 ? 'M' : 'F';
        slot->Group = std::string(1, slot->Sex);
        slot->BirthYear = 2009;
        for (int e = 0; e < EventCount; ++e) {
            slot->Registered[size_t(e)] = true;
            slot->EventBib[size_t(e)] = slot->Bib;
        }
    }
}
