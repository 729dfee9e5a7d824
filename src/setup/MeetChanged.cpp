/*
 * Raises the modified flag through whichever meet file hooks are installed.
 */
#include "setup/MeetChanged.h"

#include "meet/MeetFile.h"

void MarkMeetChanged()
{
    if (IMeetFileHooks* hooks = InstalledMeetFileHooks())
        hooks->SetModifiedFlag(true);
}
