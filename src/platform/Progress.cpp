#include "platform/Progress.h"

#include "platform/Operator.h"
#include "resources/Strings.h"

int ProgressStepShown = 0;

namespace {

// The window's bar is told percents: 101 steps make step n read as n %.
constexpr int kPercentSteps = 101;

// What the open bar shows, -1 when not known. Loading a meet reports every
// line it reads, and a window repaints at every value it is told: the bar is
// told only when its value changes.
int g_percentShown = -1;
const IProgressView* g_percentView = nullptr;

} // namespace

void OpenProgress(const std::string& text)
{
    IProgressView& view = ProgressView();
    if (view.ProgressOpen())
        view.CloseProgress();
    view.OpenProgress(text, kPercentSteps);
    g_percentShown = -1;
}

void SetProgress(int percent, const std::string& text)
{
    IProgressView& view = ProgressView();
    if (!view.ProgressOpen()) {
        view.OpenProgress(text, kPercentSteps);
        g_percentShown = -1;
    }
    percent = percent < 0 ? 0 : percent > 100 ? 100 : percent;
    if (percent == g_percentShown && &view == g_percentView)
        return;
    view.SetProgress(percent);
    g_percentShown = percent;
    g_percentView = &view;
}

void CloseProgress()
{
    IProgressView& view = ProgressView();
    if (view.ProgressOpen())
        view.CloseProgress();
    g_percentShown = -1;
}

void ShowStatusMessage(const std::string& text) { ProgressView().SetStatusText(text); }

void ShowStatusMessageById(int id) { ShowStatusMessage(LoadResString(id)); }

void ShowStepProgress(int step, int steps, const std::string& text)
{
    const int last = steps - 1;
    if (last < 1)
        return;
    const int k = int(static_cast<long long>(step) * 10 / last);
    if (steps >= 3) {
        if (step < last)
            SetProgress(10 * k, text);
        else
            CloseProgress();
    }
    if (step == 0)
        ProgressStepShown = 0;
    if (step >= last) {
        ShowStatusMessageById(57345);
        ProgressStepShown = 0;
    } else if (k > ProgressStepShown) {
        static const char kDigits[] = "9876543210";
        ShowStatusMessage(text + " " + std::string(kDigits, size_t(k > 10 ? 10 : k)));
        ProgressStepShown = k;
    }
}

namespace {
IBusyView* g_busy = nullptr;
} // namespace

void InstallBusyView(IBusyView* view) { g_busy = view; }
IBusyView* InstalledBusyView() { return g_busy; }

CBusyScope::CBusyScope() : m_view(g_busy)
{
    if (m_view)
        m_view->BeginBusy();
}

CBusyScope::~CBusyScope()
{
    if (m_view)
        m_view->EndBusy();
}
