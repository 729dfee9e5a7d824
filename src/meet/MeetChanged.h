#pragma once
// The change hook: every change made to the open meet goes through the
// document's hook, so the document is marked modified (live feed,
// automatic-save count) and no change is lost at the next close. The
// document installs itself here; the meet file's reader uses the same hook
// for a load.

#include "platform/Operator.h"

// The document's side of a load. With nothing installed both do nothing.
struct IMeetFileHooks {
    virtual ~IMeetFileHooks() = default;
    // The document's change hook: a load marks the meet modified when it
    // starts (which refreshes the live-scoring feed) and not modified when
    // it has read the whole file.
    virtual void SetModifiedFlag(bool modified) = 0;
    // Loads the logo images the meet section named.
    virtual void LoadMeetLogos() = 0;
};
IMeetFileHooks* InstalledMeetFileHooks();
void InstallMeetFileHooks(IMeetFileHooks* hooks);
using CScopedMeetFileHooks =
    CScopedService<IMeetFileHooks, &InstalledMeetFileHooks, &InstallMeetFileHooks>;

// Marks the open meet modified through the installed hook; nothing when no
// document is installed.
void MarkMeetChanged();
