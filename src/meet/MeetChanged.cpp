/*
 * Keeps one hook pointer, not owned here, and passes change marks to it.
 */
#include "meet/MeetChanged.h"

namespace {
IMeetFileHooks* g_hooks = nullptr;
}

IMeetFileHooks* InstalledMeetFileHooks() { return g_hooks; }
void InstallMeetFileHooks(IMeetFileHooks* hooks) { g_hooks = hooks; }

void MarkMeetChanged()
{
    if (g_hooks)
        g_hooks->SetModifiedFlag(true);
}
