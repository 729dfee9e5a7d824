/*
 * Keeps at most one start-up banner on show, reached through g_splash. It goes when the wxWidgets
 * timeout ends, or sooner through HideSplashScreen, which a key or mouse press passed to
 * SplashSeesEvent also calls. Either way g_splash ends up null, so ShowSplashScreen can build a
 * new one.
 */
#include "app/ui/Splash.h"

#include "app/Startup.h"
#include "meet/Quorvia.h"

#include <wx/dcmemory.h>
#include <wx/event.h>
#include <wx/splash.h>

bool SplashAllowed = true;

namespace {

wxSplashScreen* g_splash = nullptr;

// Drawn here rather than loaded: a plain banner of the program's name and
// version, with a line in the operator's language.
wxBitmap SplashBitmap()
{
    const wxSize size(420, 240);
    wxBitmap bitmap(size);
    wxMemoryDC dc(bitmap);
    dc.GradientFillLinear(wxRect(size), wxColour(40, 90, 160), wxColour(190, 225, 250), wxSOUTH);
    dc.SetPen(wxPen(wxColour(255, 255, 255), 3));
    dc.DrawLine(30, 150, 390, 150);
    // A slope and a jump, so the banner is more than text.
    dc.SetBrush(wxBrush(wxColour(250, 250, 255)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    const wxPoint slope[] = {{0, 240}, {0, 200}, {260, 170}, {420, 205}, {420, 240}};
    dc.DrawPolygon(5, slope);
    dc.SetTextForeground(*wxWHITE);
    wxFont big(wxFontInfo(40).Bold().Family(wxFONTFAMILY_SWISS));
    dc.SetFont(big);
    dc.DrawText("Quorvia", 30, 50);
    dc.SetFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS));
    dc.DrawText(UiLanguage == 1 ? wxString::FromUTF8("Pointage des comp\u00e9titions de ski acrobatique")
                                : wxString("Scoring for freestyle skiing and snowboard meets"),
                32, 118);
    dc.SetTextForeground(wxColour(40, 60, 90));
    dc.DrawText("2027.01", 340, 212);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

class CSplash final : public wxSplashScreen {
public:
    CSplash(const wxBitmap& bitmap, wxWindow* owner)
        : wxSplashScreen(bitmap, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, 2000, owner, wxID_ANY,
                         wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFRAME_FLOAT_ON_PARENT)
    {
    }
    ~CSplash() override
    {
        // On timeout the framework destroys the window itself, so the pointer is cleared here.
        // After HideSplashScreen it is already null, or may hold a newer splash that must stay.
        if (g_splash == this)
            g_splash = nullptr;
    }
};

} // namespace

void ShowSplashScreen(wxWindow* frame)
{
    if (!SplashAllowed || g_splash)
        return;
    g_splash = new CSplash(SplashBitmap(), frame);
    // Paints at once instead of waiting for the event loop.
    g_splash->Update();
}

void HideSplashScreen()
{
    if (!g_splash)
        return;
    wxSplashScreen* splash = g_splash;
    // Cleared first because Destroy may delete the window later; from here on SplashShown is false
    // and a repeated call returns early.
    g_splash = nullptr;
    splash->Hide();
    splash->Destroy();
}

bool SplashShown() { return g_splash != nullptr; }

void SplashSeesEvent(const wxEvent& event)
{
    if (!g_splash)
        return;
    // The event is only looked at, not consumed; mouse movement leaves the splash up.
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_KEY_DOWN || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN ||
        type == wxEVT_MIDDLE_DOWN)
        HideSplashScreen();
}
