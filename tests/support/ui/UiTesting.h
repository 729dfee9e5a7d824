#pragma once
// Starting wx once for the UI test program (under xvfb-run), and small
// helpers that drive a dialog the way a person would: controls set, buttons
// pressed through their events.

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/init.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

// Starts the wx application the first time a UI test needs it; the
// process's end cleans up.
inline void EnsureWxApp()
{
    if (wxTheApp)
        return;
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp);
    wxEntryStart(argc, argv);
    wxTheApp->CallOnInit();
    // A failed wx check fails the test; its own message box would wait for
    // a person who never comes.
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                          const wxString& msg) {
        ADD_FAILURE() << "wx check failed: " << file.utf8_str() << ":" << line << " " << func.utf8_str() << ": "
                      << cond.utf8_str() << " " << msg.utf8_str();
    });
}

// The watchdog ends a window test that runs too long (2.5 minutes unless
// QV_TEST_WATCHDOG says otherwise); a test known to be longer (a whole meet
// evening on a loaded machine) allows itself that many seconds in all.
void AllowTestTime(int seconds);

// Presses the button with that id as a click would.
inline void PressButton(wxWindow& dialog, int id)
{
    auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(id));
    if (!button)
        throw std::runtime_error("no button " + std::to_string(id));
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

// The modal dialog of that class now running, null when none. Windows
// destroyed earlier may still be waiting for deletion: only a modal one
// counts.
template <class Dialog>
Dialog* RunningModal()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<Dialog*>(w); d && d->IsModal())
            return d;
    return nullptr;
}

// Runs `act` on the modal dialog of that class once it is up (the caller
// then starts it with ShowModal); the pending call runs inside the modal
// loop. Looks a limited number of times.
template <class Dialog>
void WhenModal(std::function<void(Dialog&)> act, int tries = 200)
{
    wxTheApp->CallAfter([act, tries] {
        if (Dialog* d = RunningModal<Dialog>()) {
            act(*d);
            return;
        }
        if (tries > 0) {
            wxMilliSleep(5);
            WhenModal<Dialog>(act, tries - 1);
        }
    });
}
