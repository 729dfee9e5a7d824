#pragma once
// The operator's side of the core: message boxes and questions, progress,
// the status bar and the clock. The program installs window-backed versions
// at start-up; tests install scripted ones. Core code never opens a window.

#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };
enum class PromptIcon { None, Information, Warning, Error, Question };

// One message box: the text is resolved when the prompt is made (after the
// language has been chosen), and the string number is kept so that tests and
// the French table can be checked against it.
struct Prompt {
    int id = 0;                 // string table number, 0 for a built text
    std::string text;           // Windows-1252
    std::string caption;        // empty: the program's title
    Buttons buttons = Buttons::Ok;
    PromptIcon icon = PromptIcon::None;
    // The button Enter presses; none named: the first. A question whose
    // answer destroys data makes the safe answer the default.
    std::optional<Answer> defaultAnswer;
};

// Thrown when the prompter has nothing installed, or a scripted prompter is
// asked something it was not told to expect.
struct UnexpectedPrompt : std::logic_error {
    using std::logic_error::logic_error;
};

struct IPrompter {
    virtual ~IPrompter() = default;
    virtual Answer Ask(const Prompt& p) = 0;
};

// The progress window and the first pane of the status bar.
struct IProgressView {
    virtual ~IProgressView() = default;
    virtual void SetStatusText(const std::string& text) = 0;
    virtual void OpenProgress(const std::string& text, int steps) = 0;
    virtual void SetProgress(int step) = 0;
    virtual void CloseProgress() = 0;
    virtual bool ProgressOpen() const = 0;
};

// "Now" for headers, archive names and live scoring.
struct IClock {
    virtual ~IClock() = default;
    virtual std::tm Now() const = 0;    // local time
};

// How the program ends when the operator answers Abort to a failed check.
// Tests install one that throws instead.
struct IProgramExit {
    virtual ~IProgramExit() = default;
    [[noreturn]] virtual void Exit(int code) = 0;
};

IPrompter& Prompter();          // throws UnexpectedPrompt when none is installed
IProgressView& ProgressView();  // a silent one when none is installed
const IClock& Clock();          // the system clock when none is installed
IProgramExit& ProgramExit();    // std::exit when none is installed

void InstallPrompter(IPrompter* p);
void InstallProgressView(IProgressView* p);
void InstallClock(const IClock* c);
void InstallProgramExit(IProgramExit* e);

// Installs a service for the lifetime of a scope and puts the previous one back.
template <class T, T* (*Get)(), void (*Set)(T*)>
class CScopedService {
public:
    explicit CScopedService(T& service) : m_previous(Get()) { Set(&service); }
    ~CScopedService() { Set(m_previous); }
    CScopedService(const CScopedService&) = delete;
    CScopedService& operator=(const CScopedService&) = delete;
private:
    T* m_previous;
};

IPrompter* InstalledPrompter();
IProgressView* InstalledProgressView();
const IClock* InstalledClock();
IProgramExit* InstalledProgramExit();

using CScopedPrompter = CScopedService<IPrompter, &InstalledPrompter, &InstallPrompter>;
using CScopedProgressView = CScopedService<IProgressView, &InstalledProgressView, &InstallProgressView>;
using CScopedProgramExit = CScopedService<IProgramExit, &InstalledProgramExit, &InstallProgramExit>;

class CScopedClock {
public:
    explicit CScopedClock(const IClock& c) : m_previous(InstalledClock()) { InstallClock(&c); }
    ~CScopedClock() { InstallClock(m_previous); }
    CScopedClock(const CScopedClock&) = delete;
    CScopedClock& operator=(const CScopedClock&) = delete;
private:
    const IClock* m_previous;
};

// Message boxes by string number, formatted printf-style with the C locale.
Answer AskText(const std::string& text, Buttons buttons = Buttons::Ok,
               PromptIcon icon = PromptIcon::None, const std::string& caption = {},
               std::optional<Answer> defaultAnswer = {});
Answer AskId(int id, Buttons buttons = Buttons::Ok, PromptIcon icon = PromptIcon::None,
             std::optional<Answer> defaultAnswer = {});

template <class... Args>
Answer AskIdf(int id, Buttons buttons, const Args&... args);

// printf with the C locale, whatever the desktop's: "0.500000", never "0,500000".
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

#include "resources/Strings.h"

template <class... Args>
Answer AskIdf(int id, Buttons buttons, const Args&... args)
{
    Prompt p;
    p.id = id;
    p.text = FormatC(LoadResString(id).c_str(), args...);
    p.buttons = buttons;
    return Prompter().Ask(p);
}
