#pragma once
// The progress view of the program: the progress window CGaugeDlg and the
// message pane of the main frame's status bar, both repainted at once
// because the operations that report progress keep the event loop waiting.

#include "platform/Operator.h"
#include "platform/Progress.h"

#include <functional>

class CWxProgressView final : public IProgressView {
public:
    // statusSink shows a text in the first status pane (the main frame's
    // ShowStatusText); none: the text goes nowhere.
    void SetStatusSink(std::function<void(const std::string&)> sink) { m_status = std::move(sink); }

    void SetStatusText(const std::string& text) override;
    void OpenProgress(const std::string& text, int steps) override;
    void SetProgress(int step) override;
    void CloseProgress() override;
    bool ProgressOpen() const override;

private:
    void Repaint();
    std::function<void(const std::string&)> m_status;
    int m_steps = 101;
    int m_paints = 0;
};

// The desktop's wait cursor over every window of the program.
class CWxBusyView final : public IBusyView {
public:
    void BeginBusy() override;
    void EndBusy() override;
};
