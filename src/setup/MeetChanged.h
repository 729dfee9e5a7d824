#pragma once
// The change hook as the setup dialogs reach it: every change they make to
// the meet goes through here, so the document is marked modified (live feed,
// automatic-save count) and no change is lost at the next close.

// Marks the open meet modified through the document's hook (the meet file's
// hooks); nothing when no document is installed.
void MarkMeetChanged();
