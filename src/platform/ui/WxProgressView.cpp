#include "platform/ui/WxProgressView.h"

#include "platform/ui/GaugeDlg.h"

#include <wx/app.h>
#include <wx/utils.h>

void CWxProgressView::SetStatusText(const std::string& text)
{
    if (m_status)
        m_status(text);
}

void CWxProgressView::OpenProgress(const std::string& text, int steps)
{
    if (ProgressWindow)
        ProgressWindow->Close();
    m_steps = steps < 2 ? 2 : steps;
    m_paints = 0;
    m_text = text;
    m_start = std::chrono::steady_clock::now();
    m_waiting = true;
    if (ShowWhenDue())
        Repaint();
}

bool CWxProgressView::ShowWhenDue()
{
    if (!m_waiting)
        return ProgressWindow != nullptr;
    if (m_delay.count() > 0 && std::chrono::steady_clock::now() - m_start < m_delay)
        return false;
    m_waiting = false;
    auto* window = new CGaugeDlg(m_text);
    window->Show();
    return true;
}

void CWxProgressView::SetProgress(int step)
{
    if (!ShowWhenDue() || !ProgressWindow)
        return;
    const long long last = m_steps - 1;
    ProgressWindow->SetPercent(int(static_cast<long long>(step) * 100 / last));
    Repaint();
}

void CWxProgressView::CloseProgress()
{
    m_waiting = false;
    if (ProgressWindow)
        ProgressWindow->Close();
}

bool CWxProgressView::ProgressOpen() const { return m_waiting || ProgressWindow != nullptr; }

void CWxProgressView::Repaint()
{
    if (!ProgressWindow)
        return;
    ProgressWindow->Update();
    // GTK paints only from its event loop. A few UI-only yields per
    // operation, with input locked out, let the window appear without
    // letting the operator start another command in the middle of this one.
    if (m_paints < 10 && wxTheApp) {
        ++m_paints;
        wxTheApp->SafeYieldFor(ProgressWindow, wxEVT_CATEGORY_UI);
    }
}

void CWxBusyView::BeginBusy() { wxBeginBusyCursor(); }

void CWxBusyView::EndBusy()
{
    if (wxIsBusy())
        wxEndBusyCursor();
}
