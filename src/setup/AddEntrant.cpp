/*
 * Appends default-built entrants to EntrantTable, counted by EntrantCount; a full table shows the
 * limit text and yields null instead.
 */
#include "setup/AddEntrant.h"

#include "meet/Quorvia.h"
#include "platform/Operator.h"

bool CanAddEntrant() { return EntrantCount >= 0 && EntrantCount < kMaxEntrants; }

Entrant* AddEntrant()
{
    if (!CanAddEntrant()) {
        AskText(kEntrantLimitText);
        return nullptr;
    }
    auto& slot = EntrantTable[size_t(EntrantCount)];
    slot = std::make_unique<Entrant>();
    ++EntrantCount;
    return slot.get();
}
