#pragma once
// Driving the registration dialogs from the UI tests: a modal dialog that
// the code under test opens is found among the top-level windows once its
// own event loop runs, and driven from there.

#include "support/ui/UiTesting.h"

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <functional>
#include <memory>

// The open top-level window of that class, null when none is open.
template <class Dialog>
Dialog* OpenDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->IsModal())
            return dialog;
    return nullptr;
}

// Once a modal dialog of that class opens, drive runs on it (from inside
// its event loop). A timer looks for it, so that a dialog that is closing
// gives way to the next one first. *ran tells whether it ever opened.
template <class Dialog>
void WhenOpen(std::function<void(Dialog&)> drive, std::shared_ptr<bool> ran = nullptr, int tries = 500)
{
    auto* timer = new wxTimer();
    auto left = std::make_shared<int>(tries);
    timer->Bind(wxEVT_TIMER, [=](wxTimerEvent&) {
        Dialog* dialog = OpenDialog<Dialog>();
        if (!dialog && --*left > 0)
            return;
        timer->Stop();
        // This handler goes with the timer, which may be deleted while
        // drive still runs (drive may let events run): work on copies.
        auto run = drive;
        auto opened = ran;
        wxTheApp->CallAfter([timer] { delete timer; });
        if (!dialog)
            return;
        if (opened)
            *opened = true;
        run(*dialog);
    });
    timer->Start(10);
}

// Lets queued events run, as an idle moment of the program would.
inline void PumpEvents()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}
