#pragma once
// Checks shared by the setup windows' keyboard tests: where a dialog opens
// and how a key closed it.

#include "setup/ui/EventSheetUiTesting.h"
#include "support/ui/UserSteps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>

// The dialog is the active window, stacked over the window it came from,
// centred on it, and the focus is inside it.
inline void ExpectOnTopOf(wxWindow& dialog, wxWindow& parent)
{
    ASSERT_TRUE(WaitActive(&dialog)) << "the dialog has the keyboard";
    EXPECT_TRUE(StackedAbove(&dialog, &parent)) << "over the window it came from";
    // The window manager places it, and the dialog may then move itself
    // once: on a loaded machine that takes a while.
    auto centre = [](wxWindow& w) { return w.GetScreenRect().GetPosition() + w.GetSize() / 2; };
    WaitUntil([&] {
        const wxPoint gap = centre(dialog) - centre(parent);
        return std::abs(gap.x) <= 80 && std::abs(gap.y) <= 80;
    });
    Settle(150);
    const wxPoint mine = centre(dialog);
    const wxPoint theirs = centre(parent);
    SCOPED_TRACE(std::string(dialog.GetLabel().utf8_str()) + " over " + std::string(parent.GetLabel().utf8_str()));
    // A page that grows the sheet as it comes up moves its centre a little;
    // a sheet at the screen's corner is hundreds of pixels away.
    EXPECT_NEAR(mine.x, theirs.x, 80) << "centred on the window it came from";
    EXPECT_NEAR(mine.y, theirs.y, 80) << "centred on the window it came from";
    wxWindow* focus = Focused();
    EXPECT_TRUE(focus && wxGetTopLevelParent(focus) == &dialog) << "the focus is inside it";
}

// The key pressed closed the dialog with OK; a dialog still open is closed,
// so that a failing test does not wait for a person.
inline void ExpectClosedWithOk(wxDialog& dialog)
{
    const bool closed = WaitUntil([&] { return !dialog.IsModal(); });
    EXPECT_TRUE(closed) << "the key closed the dialog";
    if (!closed) {
        dialog.EndModal(wxID_CANCEL);
        return;
    }
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK) << "with OK";
}

// Tab from the focused control visits these controls in order; the dialog
// keeps the keyboard all the way (no list holds it).
inline void ExpectTabWalk(wxWindow& dialog, const std::vector<int>& ids)
{
    for (int id : ids) {
        Tab();
        EXPECT_EQ(FocusedId(), id) << "Tab after the previous field";
        EXPECT_EQ(ActiveTopLevel(), &dialog);
    }
}

// The main window the operator works in, away from the screen's corner, so
// that a dialog placed there instead of over it shows.
// It is the program's top window, as the main window is.
inline wxFrame* OpenWorkWindow()
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Quorvia", wxPoint(160, 120), wxSize(900, 720));
    wxTheApp->SetTopWindow(frame);
    frame->Show();
    frame->Raise();
    frame->SetFocus();
    EXPECT_TRUE(WaitActive(frame, 5)) << "the work window has the keyboard";
    return frame;
}

inline void CloseWorkWindow(wxFrame* frame)
{
    if (wxTheApp->GetTopWindow() == frame)
        wxTheApp->SetTopWindow(nullptr);
    frame->Destroy();
}

// A meet with its work window open and the sheets' logos at full size;
// the automatic save is kept out of the way unless a test sets it. Each
// test registers the dialogs it opens; all are taken back at its end.
class WorkWindowSheetFixture : public EventSheetUiFixture {
protected:
    WorkWindowSheetFixture()
    {
        LogoScaleLeft = LogoScaleRight = LogoScaleBottom = 100;
        ChangesBeforeSave = 1000;
        ChangesSinceSave = 0;
        m_frame = OpenWorkWindow();
    }
    ~WorkWindowSheetFixture() override
    {
        RegisterDocumentDialog(DocDialog::PickEvent, {});
        RegisterDocumentDialog(DocDialog::EventOptions, {});
        RegisterDocumentDialog(DocDialog::MeetOptions, {});
        SetMeetLogoLoader({});
        CloseWorkWindow(m_frame);
        PumpEvents();
        ChangesBeforeSave = 0;
        ChangesSinceSave = 0;
    }

    wxFrame* m_frame = nullptr;
};
