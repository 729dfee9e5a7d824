/*
 * Asks the lock first and shows the box only when it is held.
 */
#include "platform/SingleInstance.h"

#include "platform/Operator.h"

bool IsAlreadyRunning(ISingleInstanceLock& lock)
{
    if (!lock.AnotherIsRunning())
        return false;
    AskId(345, Buttons::Ok, PromptIcon::Error);
    return true;
}
