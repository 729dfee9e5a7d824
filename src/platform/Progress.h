#pragma once
// Progress of long operations: the modeless progress window and the first
// pane of the status bar, both through the installed IProgressView.

#include <string>

// The step count last shown in the status bar (0 at an operation's start).
extern int ProgressStepShown;

// Step `step` (0-based) of `steps`, all with the same text. Fewer than two
// steps: nothing. Three or more: the window opens at the first step and
// moves in tens of percent, and closes at the last. The status bar shows
// the text with a shrinking row of digits ("Loading 98765"), changing only
// when the tenth grows, and the idle text (57345) at the last step.
void ShowStepProgress(int step, int steps, const std::string& text);

// The progress window: opened holding the text; SetProgress opens it when
// none is open and never changes an open window's text.
void OpenProgress(const std::string& text);
void SetProgress(int percent, const std::string& text);
void CloseProgress();

void ShowStatusMessage(const std::string& text);
void ShowStatusMessageById(int id);   // an unknown number shows ""

// The wait cursor while a long pass over the whole meet runs (recalculating,
// sorting). The program installs one that shows the desktop's wait cursor;
// with none installed nothing shows.
struct IBusyView {
    virtual ~IBusyView() = default;
    virtual void BeginBusy() = 0;
    virtual void EndBusy() = 0;
};

void InstallBusyView(IBusyView* view);
IBusyView* InstalledBusyView();

// The wait cursor for the life of a scope; nested scopes show one cursor.
class CBusyScope {
public:
    CBusyScope();
    ~CBusyScope();
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;
private:
    IBusyView* m_view;
};
