/*
 * Steps the focus forward until it rests on something other than a button, giving up when it stops
 * moving, returns to the start or has taken 64 steps.
 */
#include "platform/ui/ShownText.h"

#include <wx/button.h>

void MoveToNextTypedField(wxWindow& from)
{
    wxWindow* start = &from;
    for (int step = 0; step < 64; ++step) {
        wxWindow* focus = wxWindow::FindFocus();
        if (!focus)
            return;
        focus->Navigate(wxNavigationKeyEvent::IsForward);
        wxWindow* now = wxWindow::FindFocus();
        if (!now || now == focus || now == start || !dynamic_cast<wxButton*>(now))
            return;
    }
}
