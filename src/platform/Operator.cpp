#include "platform/Operator.h"

#include <clocale>
#include <cstdarg>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace {

class CSilentProgress final : public IProgressView {
public:
    void SetStatusText(const std::string&) override {}
    void OpenProgress(const std::string&, int) override {}
    void SetProgress(int) override {}
    void CloseProgress() override {}
    // Stays false even after OpenProgress, so SetProgress in Progress.cpp calls OpenProgress again
    // at every step, which does nothing here.
    bool ProgressOpen() const override { return false; }
};

class CSystemClock final : public IClock {
public:
    std::tm Now() const override
    {
        std::time_t t = std::time(nullptr);
        std::tm out{};
        // Fills the caller's own struct, unlike localtime, whose result lies in a buffer shared by
        // the process.
        localtime_r(&t, &out);
        return out;
    }
};

class CStdExit final : public IProgramExit {
public:
    [[noreturn]] void Exit(int code) override { std::exit(code); }
};

IPrompter* g_prompter = nullptr;
IProgressView* g_progress = nullptr;
const IClock* g_clock = nullptr;
IProgramExit* g_exit = nullptr;

CSilentProgress g_silentProgress;
CSystemClock g_systemClock;
CStdExit g_stdExit;

} // namespace

IPrompter& Prompter()
{
    // A message with nobody to answer it is a fault of the caller, not a
    // silent "OK": fail loudly so that tests notice.
    if (!g_prompter)
        throw UnexpectedPrompt("a message box was asked for with no prompter installed");
    return *g_prompter;
}

IProgressView& ProgressView() { return g_progress ? *g_progress : g_silentProgress; }
const IClock& Clock() { return g_clock ? *g_clock : g_systemClock; }
IProgramExit& ProgramExit() { return g_exit ? *g_exit : g_stdExit; }

void InstallPrompter(IPrompter* p) { g_prompter = p; }
void InstallProgressView(IProgressView* p) { g_progress = p; }
void InstallClock(const IClock* c) { g_clock = c; }
void InstallProgramExit(IProgramExit* e) { g_exit = e; }

IPrompter* InstalledPrompter() { return g_prompter; }
IProgressView* InstalledProgressView() { return g_progress; }
const IClock* InstalledClock() { return g_clock; }
IProgramExit* InstalledProgramExit() { return g_exit; }

Answer AskText(const std::string& text, Buttons buttons, PromptIcon icon, const std::string& caption,
               std::optional<Answer> defaultAnswer)
{
    // The id stays 0, which marks a text that was built and not taken from the string table.
    Prompt p;
    p.text = text;
    p.caption = caption;
    p.buttons = buttons;
    p.icon = icon;
    p.defaultAnswer = defaultAnswer;
    return Prompter().Ask(p);
}

Answer AskId(int id, Buttons buttons, PromptIcon icon, std::optional<Answer> defaultAnswer)
{
    Prompt p;
    p.id = id;
    // Looked up at the moment of asking, so the text comes from the string table then in force.
    p.text = LoadResString(id);
    p.buttons = buttons;
    p.icon = icon;
    p.defaultAnswer = defaultAnswer;
    return Prompter().Ask(p);
}

std::string FormatC(const char* format, ...)
{
    // Made at the first call and kept for the life of the process.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    // Switches the calling thread only; setlocale would change the number format for all threads.
    locale_t previous = uselocale(cLocale);

    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(copy, args);
    char small[256];
    int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    std::string out;
    // The result excludes the closing null: 255 characters still fit, 256 take the second pass
    // with a buffer of 257. A negative result, a format error, leaves the text empty.
    if (n >= 0 && n < int(sizeof small)) {
        out.assign(small, size_t(n));
    } else if (n >= 0) {
        std::vector<char> big(size_t(n) + 1);
        std::vsnprintf(big.data(), big.size(), format, copy);
        out.assign(big.data(), size_t(n));
    }
    va_end(copy);
    uselocale(previous);
    return out;
}
