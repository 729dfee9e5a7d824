#pragma once
// The progress view of the program: the progress window CGaugeDlg and the
// message pane of the main frame's status bar, both repainted at once
// because the operations that report progress keep the event loop waiting.

#include "platform/Operator.h"
#include "platform/Progress.h"

#include <chrono>
#include <functional>
#include <string>

class CWxProgressView final : public IProgressView {
public:
    // The window of an operation appears only once the operation has lasted
    // `delay`: most steps that report progress (placing a list, ranking an
    // event) end well before anybody could read a window, and opening,
    // painting and closing one cost more than their own work. Zero: the
    // window appears as the operation starts.
    explicit CWxProgressView(std::chrono::milliseconds delay = std::chrono::milliseconds(0)) : m_delay(delay) {}

    // statusSink shows a text in the first status pane (the main frame's
    // ShowStatusText); none: the text goes nowhere.
    void SetStatusSink(std::function<void(const std::string&)> sink) { m_status = std::move(sink); }

    void SetStatusText(const std::string& text) override;
    void OpenProgress(const std::string& text, int steps) override;
    void SetProgress(int step) override;
    void CloseProgress() override;
    // True from OpenProgress to CloseProgress, whether the window shows yet
    // or not, unless the operator closed the window.
    bool ProgressOpen() const override;
    // Whether the status text being shown must be painted at once: not
    // while an operation runs whose window has not shown (yet). The text
    // that ends such an operation is painted at once again.
    bool StatusPaintsNow() const { return !m_waiting; }

private:
    // Opens the window of the waiting operation once its delay has passed.
    bool ShowWhenDue();
    void Repaint();
    std::function<void(const std::string&)> m_status;
    std::chrono::milliseconds m_delay;
    // An operation whose window is not shown yet: its text and start.
    bool m_waiting = false;
    std::string m_text;
    std::chrono::steady_clock::time_point m_start;
    int m_steps = 101;
    int m_paints = 0;
};

// The desktop's wait cursor over every window of the program.
class CWxBusyView final : public IBusyView {
public:
    void BeginBusy() override;
    void EndBusy() override;
};
