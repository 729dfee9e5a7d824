// A window test that waits for a window that never opens, or opens one
// that nothing closes, would hold the whole program in that window's loop
// until the runner kills it, with no word of which window it was. The
// watchdog ends such a test instead: once a test has run too long it fails
// the test, naming the windows open, and cancels the modal dialogs one by
// one, the innermost first, so that the test and the ones after it go on.
//
// QV_TEST_WATCHDOG sets the limit in seconds (0 turns it off, as for a
// person stepping through a test in a debugger).

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Names what is open and ends the innermost loop, from the program's own
// thread: the innermost modal dialog is cancelled, one at a time. Ending a
// dialog whose loop is not the innermost ends the innermost loop instead
// and leaves its own running with the dialog hidden; such a loop, with no
// modal dialog left, is ended as it is.
void EndStuckTest(int limit)
{
    std::string open;
    wxDialog* innermost = nullptr;
    for (wxWindow* w : wxTopLevelWindows) {
        if (w->IsShown())
            open += " \"" + std::string(w->GetLabel().utf8_str()) + "\"";
        // Made last, so opened last: its loop is the innermost.
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal())
            innermost = d;
    }
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    const bool looping = loop && loop->IsRunning();
    ADD_FAILURE() << "the test still ran after " << limit << " s; open windows:" << open
                  << (innermost ? " (the last modal one is now cancelled)"
                                : looping ? " (a window's loop is still running: it is now ended)" : "");
    if (innermost)
        innermost->EndModal(wxID_CANCEL);
    else if (looping)
        loop->ScheduleExit(wxID_CANCEL);
}

class CWatchdog : public ::testing::EmptyTestEventListener {
public:
    explicit CWatchdog(int limit) : m_limit(limit), m_thread([this] { Watch(); }) {}

    ~CWatchdog() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void OnTestStart(const ::testing::TestInfo&) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = true;
        m_started = Clock::now();
        m_due = m_started + std::chrono::seconds(m_limit);
    }

    // The running test may take that long in all.
    void Allow(int seconds)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_running)
            m_due = std::max(m_due, m_started + std::chrono::seconds(seconds));
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_quit) {
            m_wake.wait_for(lock, std::chrono::seconds(1));
            if (m_quit || !m_running || Clock::now() < m_due || !wxTheApp)
                continue;
            // Again soon for the next dialog out, or one the closed one
            // gave way to.
            m_due = Clock::now() + std::chrono::seconds(2);
            const int limit = m_limit;
            wxTheApp->CallAfter([limit] { EndStuckTest(limit); });
        }
    }

    const int m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_quit = false;
    bool m_running = false;
    Clock::time_point m_due{};
    Clock::time_point m_started{};
    std::thread m_thread;       // last: it reads the members above
};

// The longest window test (the main road) takes about a minute on a loaded
// machine; the runner's own limit for one test is five.
int WatchdogLimit()
{
    const char* set = std::getenv("QV_TEST_WATCHDOG");
    return set ? std::atoi(set) : 150;
}

CWatchdog* g_watchdog = nullptr;

const bool kWatching = [] {
    if (const int limit = WatchdogLimit(); limit > 0) {
        g_watchdog = new CWatchdog(limit);
        ::testing::UnitTest::GetInstance()->listeners().Append(g_watchdog);
    }
    return true;
}();

} // namespace

void AllowTestTime(int seconds)
{
    // A limit turned off, or set longer, stands.
    if (g_watchdog && seconds > WatchdogLimit())
        g_watchdog->Allow(seconds);
}
