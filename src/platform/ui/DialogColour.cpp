#include "platform/ui/DialogColour.h"

#include "platform/ProgramSettings.h"
#include "platform/ui/ColorRef.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/dialog.h>
#include <wx/eventfilter.h>
#include <wx/panel.h>
#include <wx/toplevel.h>

#include <memory>

namespace {

// The pages and panels of the dialog take its colour; labels, group boxes,
// check boxes and radio buttons are drawn on it as they are (given the
// colour themselves, their boxes and rings took it too and looked
// disabled). Fields, lists and buttons keep the desktop's own.
void PaintTree(wxWindow& window, const wxColour& colour)
{
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (dynamic_cast<wxPanel*>(child) || dynamic_cast<wxBookCtrlBase*>(child))
            child->SetBackgroundColour(colour);
        PaintTree(*child, colour);
    }
}

class CDialogColourFilter final : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown())
            if (auto* dialog = dynamic_cast<wxDialog*>(event.GetEventObject()))
                PaintDialogColour(*dialog);
        return Event_Skip;
    }
};

std::unique_ptr<CDialogColourFilter> g_filter;

} // namespace

void InstallDialogColour()
{
    if (g_filter)
        return;
    g_filter = std::make_unique<CDialogColourFilter>();
    wxEvtHandler::AddFilter(g_filter.get());
}

void RemoveDialogColour()
{
    if (!g_filter)
        return;
    wxEvtHandler::RemoveFilter(g_filter.get());
    g_filter.reset();
}

void PaintDialogColour(wxWindow& dialog)
{
    const wxColour colour = FromColorRef(DialogBackColor);
    dialog.SetBackgroundColour(colour);
    PaintTree(dialog, colour);
    dialog.Refresh();
}

void RepaintDialogs()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsShown())
            PaintDialogColour(*dialog);
}
