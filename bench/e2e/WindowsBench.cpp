// The program as the operator feels it: real key presses sent to the built
// program (build/quorvia) on a full 500-entrant meet, timed from the key to
// the last paint of the screen that shows the result. Each run starts the
// program afresh on a fresh copy of the meet and takes every step once; the
// table gives the median of the runs, and for each step what was checked to
// make sure the step did what it says.
//
//   scripts/ui-display build/WindowsBench            # 5 runs, the table
//   scripts/ui-display build/WindowsBench --runs 9 --verbose
//
// How a step is timed: the damage (paint) events of the whole screen, with
// the X server's time stamps, are collected from the key on; once the
// expected window shows (or the file is written), the screen is watched
// until nothing has been painted for 300 ms, and the step ends at the last
// paint. The server stamps events with CLOCK_MONOTONIC milliseconds, the
// clock read when the key is sent (checked at start: the offset printed).
//
// The program runs with a home and configuration of its own: English, no
// tip of the day, the caret not blinking (else the screen is never quiet).
// See bench/README.md for the figures.

#include "FullMeet.h"
#include "XSession.h"

#include "support/StartChild.h"

#include "document/MeetFile.h"
#include "meet/Quorvia.h"
#include "meet/SubDates.h"
#include "platform/Operator.h"
#include "reports/PrintSettings.h"
#include "reports/ReportFormat.h"
#include "reports/ReportLines.h"
#include "resources/UiTexts.h"
#include "scoring/JudgePanel.h"
#include "scoring/Ranking.h"

#include <algorithm>
#include <cstdarg>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;
using e2e::NowMs;
using e2e::Since;
using e2e::Rect;
using e2e::TopWindow;

namespace {

// ---------------------------------------------------------------------------
// The meet

// The event scored in the benchmark: halfpipe, five judges, one mark each.
constexpr int kScoredEvent = 8;
// Entrants of that event whose first run is not scored yet: one is scored
// per run of the benchmark (a scored run would ask "replace the score?").
constexpr int kFirstFreeBib = 301;
constexpr int kFreeBibs = 40;
// Dark pixels of a preview page with the report drawn; an empty page's
// frame has a few thousand.
constexpr int kPageGlyphs = 20000;
// Dark pixels of the lower half of the register with its rows drawn (a
// dozen rows of text); without them it has next to none.
constexpr int kListGlyphs = 5000;
// Where the hub's Scores button is from the middle of the main window's
// own area (the hub is centred in it), for the click.
constexpr int kScoresButtonFromCentre[2] = {-108, 90};

// Answers every message box of the meet read and written here.
fullmeet::CQuietPrompter g_quiet;

// The full meet, every event dated today (else the score list asks which
// event), the score list on the halfpipe's first run, and a few halfpipe
// riders still to ski; written by the program's own writer.
bool WriteFullMeet(const std::string& path, std::string& error)
{
    InstallPrompter(&g_quiet);
    fullmeet::BuildFullMeet();
    if (MeetEvents[kScoredEvent].Kind != KindHalfpipe || MeetEvents[kScoredEvent].Judges != 5) {
        error = "the full meet's event " + std::to_string(kScoredEvent) + " is no longer the five-judge halfpipe";
        return false;
    }
    const std::time_t now = std::time(nullptr);
    const std::tm today = *std::localtime(&now);
    for (int e = 0; e < EventCount; ++e) {
        MeetEvent& ev = MeetEvents[size_t(e)];
        ev.DateDay = today.tm_mday;
        ev.DateMonth = today.tm_mon + 1;
        ev.DateYear = (today.tm_year + 1900) % 100;
    }
    // A meet without a title and a place is not printed.
    MeetLocation = "Val Norde";
    int freed = 0;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        if (e.Bib >= kFirstFreeBib && e.Bib < kFirstFreeBib + kFreeBibs && e.Registered[kScoredEvent]) {
            e.Scores[size_t(kScoredEvent * kRunsPerEvent)].reset();
            ++freed;
        }
    }
    RecalcAllEvents();
    SetCurrentEvent(kScoredEvent, "WindowsBench", __LINE__);
    ScoreEvent = kScoredEvent;
    ScoreRun = 0;
    CurrentRun = 0;
    if (freed < 5) {
        error = "too few riders left to score";
        return false;
    }
    if (!IsEventToday(kScoredEvent)) {
        error = "the meet's date is not today";
        return false;
    }
    return SaveMeetFile(path, &error);
}

// The riders still to ski in the meet as written, by bib.
std::vector<int> FreeBibs()
{
    std::vector<int> bibs;
    for (int i = 0; i < EntrantCount; ++i) {
        Entrant& e = *EntrantTable[size_t(i)];
        if (e.Registered[kScoredEvent] && e.ScoreAt(kScoredEvent, 0)->Total < 0 &&
            e.ScoreAt(kScoredEvent, 0)->Status == StatusScored)
            bibs.push_back(e.Bib);
    }
    return bibs;
}

// The event whose detailed results (every run of every entrant) make the
// longest report, as ReportBench finds it; its size in bytes.
int LongestReportEvent(size_t& bytes)
{
    int best = -1;
    bytes = 0;
    for (int ev = 0; ev < EventCount; ++ev) {
        SetCurrentEvent(ev, "WindowsBench", __LINE__);
        SetJudgePanel();
        SortEntrants(SortBySex, SortByResult, 1, 0);
        ClearReportLines();
        ReportFormat report;
        report.Format = FormatDetailed;
        report.MogulTwoLines = MeetEvents[size_t(ev)].Kind == KindMoguls;
        report.HorizontalDots = true;
        report.FormatReport(ev, 0, 0, OrderScores, 2, true, false, false, 0);
        size_t size = 0;
        for (int i = 0; i < ReportLineCount; ++i)
            size += ReportLines[size_t(i)].size();
        if (best < 0 || size > bytes) {
            best = ev;
            bytes = size;
        }
    }
    return best;
}

Entrant* EntrantOfBib(int bib)
{
    for (int i = 0; i < EntrantCount; ++i)
        if (EntrantTable[size_t(i)]->Bib == bib)
            return EntrantTable[size_t(i)].get();
    return nullptr;
}

// ---------------------------------------------------------------------------
// The program

class CProgram {
public:
    CProgram(const std::string& program, const std::vector<std::string>& args,
             const std::map<std::string, std::optional<std::string>>& env, const std::string& output)
    {
        Started = NowMs();
        m_pid = StartChild(program, args, env, output);
    }
    ~CProgram() { Kill(); }
    CProgram(const CProgram&) = delete;
    CProgram& operator=(const CProgram&) = delete;

    int Pid() const { return m_pid; }
    bool Running()
    {
        if (m_pid <= 0 || m_ended)
            return false;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            m_ended = true;
        return !m_ended;
    }
    void Kill()
    {
        if (m_pid > 0 && Running()) {
            kill(m_pid, SIGKILL);
            int status = 0;
            waitpid(m_pid, &status, 0);
            m_ended = true;
        }
    }

    std::uint32_t Started = 0;

private:
    pid_t m_pid = -1;
    bool m_ended = false;
};

// ---------------------------------------------------------------------------
// Steps and their figures

struct Step {
    const char* name;
    int target;                   // ms; 0: none set
    std::vector<int> ms;          // one per run that measured it
    std::string check;            // what each run checked
    std::vector<std::string> notes;
};

int Median(std::vector<int> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool g_verbose = false;

void Say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Say(const char* format, ...)
{
    if (!g_verbose)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

// A step failed its check: the run goes no further.
struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The letter after '&' in a label of the program's English texts.
std::string AccessLetter(int resource, int control)
{
    const std::string label = UiText(resource, control);
    const size_t at = label.find('&');
    if (at == std::string::npos || at + 1 >= label.size())
        throw std::runtime_error("label " + std::to_string(control) + " has no letter");
    return std::string(1, char(std::tolower(static_cast<unsigned char>(label[at + 1]))));
}

std::string Describe(const std::vector<TopWindow>& windows)
{
    std::string text;
    for (const TopWindow& w : windows)
        text += (text.empty() ? "" : ", ") + std::string(w.Dialog ? "dialog '" : "window '") + w.Title + "'";
    return text.empty() ? "none" : text;
}

// The five judges' marks of a run of the benchmark, a little different
// from one run to the next.
std::vector<std::string> MarksOfRun(int run)
{
    std::vector<std::string> marks;
    for (int j = 0; j < 5; ++j)
        marks.push_back(std::to_string(80 + (run + j) % 7));
    return marks;
}

class CBench {
public:
    CBench(std::string program, fs::path folder, int runs, bool mouse)
        : m_program(std::move(program)), m_folder(std::move(folder)), m_runs(runs), m_mouse(mouse)
    {
    }

    int Run();

private:
    enum StepId {
        StartUp, OpenMeet, OpenList, OpenEntry, StoreMarks, Preview, ExportText,
        // Beyond the table: the register, and (--mouse) the score list
        // opened a second time by key and by a click on its hub button.
        OpenRegister, ListAgainKey, ListAgainMouse, StepCount
    };

    void OneRun(int run);
    void Setup(const fs::path& runFolder);

    // The program's active window, waited for: a title that holds `title`.
    TopWindow WaitActive(const std::string& title, bool dialog, double seconds, const char* what);
    // Times from `sent` to the last paint once the screen is quiet; the
    // result must be there before.
    int Measure(StepId step, std::uint32_t sent, const std::string& check, bool record = true);
    void Record(StepId step, int ms, const std::string& check);
    bool Shown(unsigned long id);
    TopWindow WaitActiveDialog(StepId step, const char* what);
    void ChooseLongestReport();
    bool PageShown(const TopWindow& preview, e2e::Rect& page);
    std::string ExportedFile(const fs::path& folder);
    int DarkPixelsInLowerHalf(unsigned long window);
    void CheckExport(const std::string& path);
    void Settle(int quietMs = 300);
    void Fail(StepId step, const std::string& why);
    void CheckStored(const std::string& path, int bib, const std::vector<std::string>& marks);

    std::string m_program;
    fs::path m_folder;
    int m_runs;
    bool m_mouse;
    std::string m_master;
    std::vector<int> m_bibs;
    int m_reportEvent = 0;
    int m_lastMs = 0;
    std::vector<int> m_questionMs, m_answerMs;   // a question before the preview: Go to it, Enter to the page
    std::vector<std::pair<int, std::string>> m_reportEntrants;   // bib and name of each of that event's
    std::unique_ptr<e2e::XSession> m_x;
    std::unique_ptr<CProgram> m_run;
    fs::path m_runFolder;
    Step m_steps[StepCount] = {
        {"start-up to the start menu painted", 300, {}, "", {}},
        {"open the meet from the start menu", 200, {}, "", {}},
        {"open the score list with Alt+S", 100, {}, "", {}},
        {"Enter on a bib -> entry dialog painted", 30, {}, "", {}},
        {"store 5 marks (Alt+O) -> the list shows the score", 16, {}, "", {}},
        {"print preview of the longest report: Go -> page 1", 150, {}, "", {}},
        {"export that report as text: Go -> done", 50, {}, "", {}},
        {"open the register (entrant list) with Alt+R", 0, {}, "", {}},
        {"score list again, Alt+S", 0, {}, "", {}},
        {"score list again, click on its hub button", 0, {}, "", {}},
    };
};

void CBench::Settle(int quietMs)
{
    std::uint32_t last = 0;
    m_x->WaitQuiet(quietMs, 10, last);
}

void CBench::Fail(StepId step, const std::string& why)
{
    const std::string where = m_run ? " (shown: " + Describe(m_x->WindowsOf(m_run->Pid())) + ")" : "";
    throw StepFailed(std::string(m_steps[step].name) + ": " + why + where);
}

TopWindow CBench::WaitActive(const std::string& title, bool dialog, double seconds, const char* what)
{
    TopWindow found;
    const int pid = m_run->Pid();
    m_x->WaitFor(
        [&] {
            const TopWindow w = m_x->ActiveOf(pid);
            if (w.Id && w.Dialog == dialog && w.Title.find(title) != std::string::npos) {
                found = w;
                return true;
            }
            return false;
        },
        seconds);
    if (!found.Id)
        Say("  waited in vain for %s '%s': active is '%s'", what, title.c_str(), m_x->ActiveOf(pid).Title.c_str());
    return found;
}

int CBench::Measure(StepId step, std::uint32_t sent, const std::string& check, bool record)
{
    std::uint32_t last = 0;
    if (!m_x->WaitQuiet(300, 20, last))
        Fail(step, "the screen never went quiet");
    if (last == 0 || Since(sent, last) < 0)
        Fail(step, "nothing was painted after the key");
    const int ms = Since(sent, last);
    Say("  %-52s %5d ms  (%d paints)", m_steps[step].name, ms, m_x->Paints());
    m_lastMs = ms;
    if (record)
        Record(step, ms, check);
    return ms;
}

void CBench::Record(StepId step, int ms, const std::string& check)
{
    m_steps[step].ms.push_back(ms);
    m_steps[step].check = check;
}

bool CBench::Shown(unsigned long id)
{
    const std::vector<TopWindow> shown = m_x->WindowsOf(m_run->Pid());
    return std::any_of(shown.begin(), shown.end(), [&](const TopWindow& w) { return w.Id == id; });
}

TopWindow CBench::WaitActiveDialog(StepId step, const char* what)
{
    const unsigned long before = m_x->ActiveWindow();
    TopWindow found;
    m_x->WaitFor(
        [&] {
            found = m_x->ActiveOf(m_run->Pid());
            return found.Dialog && found.Id != before;
        },
        30);
    if (!found.Dialog || found.Id == before)
        Fail(step, std::string(what) + " never came up");
    Settle();
    return found;
}

// In the print dialog, whose guide list has the keyboard: the last row,
// four up to "Event results (details)" (End, then Up: Down skips the
// headings), Tab to the events, the longest report's event.
void CBench::ChooseLongestReport()
{
    m_x->Key("End");
    m_x->Pump(30);
    for (int i = 0; i < 4; ++i) {
        m_x->Key("Up");
        m_x->Pump(30);
    }
    m_x->Key("Tab");
    m_x->Pump(50);
    m_x->Key("Home");
    m_x->Pump(30);
    for (int i = 0; i < m_reportEvent; ++i) {
        m_x->Key("Down");
        m_x->Pump(30);
    }
    Settle();
}

// The preview's page area (below its tool bar) once it is painted with more
// than an empty page's frame.
bool CBench::PageShown(const TopWindow& preview, Rect& page)
{
    Rect r;
    if (!m_x->ScreenRect(preview.Id, r) || r.Height < 200)
        return false;
    page = {r.X, r.Y + 100, r.Width, r.Height - 140};
    return true;
}

// The rows of a list window fill its lower half; above them are the find
// field, the buttons and the column heads.
int CBench::DarkPixelsInLowerHalf(unsigned long window)
{
    Rect area;
    if (!m_x->ScreenRect(window, area))
        return 0;
    area.Y += area.Height / 2;
    area.Height = area.Height / 2 - 10;
    return m_x->DarkPixels(area);
}

std::string CBench::ExportedFile(const fs::path& folder)
{
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.file_size() > 0)
            return entry.path().string();
    return {};
}

void CBench::CheckExport(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string report = text.str();
    const std::string& title = MeetEvents[size_t(m_reportEvent)].Title;
    if (report.find(title) == std::string::npos)
        Fail(ExportText, "the report does not name the event '" + title + "'");
    int missing = 0;
    for (const auto& [bib, name] : m_reportEntrants) {
        const std::string row = " " + std::to_string(bib) + " " + std::string(1, char(std::toupper(name[0])));
        missing += report.find(row) == std::string::npos ? 1 : 0;
    }
    if (missing || m_reportEntrants.empty())
        Fail(ExportText, std::to_string(missing) + " of the event's " + std::to_string(m_reportEntrants.size()) +
                             " entrants are not in the report");
    Say("  %s: %zu bytes, all %zu entrants", path.c_str(), report.size(), m_reportEntrants.size());
}

void CBench::CheckStored(const std::string& path, int bib, const std::vector<std::string>& marks)
{
    ClearMeet();
    const MeetReadResult read = LoadMeetFile(path);
    if (read != MeetReadResult::Read)
        Fail(StoreMarks, "the saved meet does not read back (" + std::to_string(int(read)) + ")");
    Entrant* who = EntrantOfBib(bib);
    if (!who || !who->Registered[kScoredEvent])
        Fail(StoreMarks, "bib " + std::to_string(bib) + " is not in the event");
    const RunScore& run = *who->ScoreAt(kScoredEvent, 0);
    std::string got;
    bool same = true;
    for (size_t j = 0; j < marks.size(); ++j) {
        got += (j ? " " : "") + FormatC("%g", run.JudgeValues[j]);
        same = same && run.JudgeValues[j] == std::atof(marks[j].c_str());
    }
    if (!same || run.Total <= 0)
        Fail(StoreMarks, "bib " + std::to_string(bib) + " holds marks " + got + ", total " + FormatC("%g", run.Total));
    Say("  bib %d stored: marks %s, total %g", bib, got.c_str(), run.Total);
}

void CBench::Setup(const fs::path& runFolder)
{
    fs::remove_all(runFolder);
    for (const char* d : {"home", "config/Norvat", "config/gtk-3.0", "data", "meets", "export"})
        fs::create_directories(runFolder / d);
    // The operator's settings: English, no tip at start-up.
    // Exports go to a folder of the run's own.
    std::ofstream(runFolder / "config" / "Norvat" / "Quorvia.conf")
        << "[Startup]\nLanguage=1\nExpDir=" << (runFolder / "export").string() << "\n[Tip]\nStartUp=1\n";
    // The caret does not blink: the screen goes quiet.
    std::ofstream(runFolder / "config" / "gtk-3.0" / "settings.ini")
        << "[Settings]\ngtk-cursor-blink = false\ngtk-enable-animations = false\n";
    fs::copy_file(m_master, runFolder / "meets" / "full.qvm");
}

void CBench::OneRun(int run)
{
    m_runFolder = m_folder / ("run-" + std::to_string(run));
    Setup(m_runFolder);
    const std::string meet = (m_runFolder / "meets" / "full.qvm").string();
    const std::map<std::string, std::optional<std::string>> env = {
        {"HOME", (m_runFolder / "home").string()},
        {"XDG_CONFIG_HOME", (m_runFolder / "config").string()},
        {"XDG_DATA_HOME", (m_runFolder / "data").string()},
        {"XDG_CACHE_HOME", (m_folder / "cache").string()},
        {"LANG", std::string("C.UTF-8")},
        {"LC_ALL", std::nullopt},
        {"LANGUAGE", std::nullopt},
        {"NO_AT_BRIDGE", std::string("1")},
        {"GTK_MODULES", std::nullopt},
        {"QUORVIA_FRA_DIR", std::nullopt},
        {"QUORVIA_QUIT_AT_START_MENU", std::nullopt},
    };
    Say("run %d", run + 1);

    // 1. Start-up: from the program started to the start menu painted.
    // The pointer rests where nothing shows a tip.
    m_x->MovePointer(4, 600);
    Settle();
    m_x->ForgetPaints();
    m_x->IgnorePaintsIn({});
    m_run = std::make_unique<CProgram>(m_program, std::vector<std::string>{meet}, env,
                                       (m_runFolder / "program.log").string());
    const std::uint32_t started = m_run->Started;
    const std::string startMenu = UiText(124, 0);
    if (!WaitActive(startMenu, true, 30, "the start menu").Id)
        Fail(StartUp, "the start menu never had the keyboard");
    Measure(StartUp, started, "the start menu ('" + startMenu + "') is the active window");
    // The start-up banner closes itself two seconds after it showed.
    m_x->WaitFor([&] { return Since(started, NowMs()) > 2600; }, 5);
    Settle(500);

    // 2. Enter on the start menu: the meet of the command line opens.
    m_x->ForgetPaints();
    std::uint32_t sent = m_x->Key("Return");
    const TopWindow hub = WaitActive("full", false, 30, "the main window with the meet");
    if (!hub.Id)
        Fail(OpenMeet, "the main window never showed the meet");
    Measure(OpenMeet, sent, "the main window, titled with the meet's file, is active");
    // The clock at the right end of the status bar ticks every minute by
    // itself: its paints are no step's.
    Rect client;
    m_x->ScreenRect(hub.Id, client);
    m_x->IgnorePaintsIn({client.X + client.Width - 180, client.Y + client.Height - 24, 180, 24});
    if (m_x->WindowsOf(m_run->Pid()).size() != 1)
        Fail(OpenMeet, "a window besides the main window is open");
    Settle(500);

    // 3. Alt+S on the hub: the score list.
    m_x->ForgetPaints();
    sent = m_x->Key(AccessLetter(102, 1119), true);
    // The leader board opens beside the list; the list has the keyboard.
    const std::string listTitle = UiText(116, 0);
    const TopWindow list = WaitActive(listTitle, true, 30, "the score list");
    if (!list.Id)
        Fail(OpenList, "the score list never had the keyboard");
    Measure(OpenList, sent, "the score list dialog ('" + listTitle + "') is active; its rows: steps 4 and 5");
    Settle(500);

    // 4. The bib typed into the list's find field, Enter: the entry dialog.
    const int bib = m_bibs.at(size_t(run) % m_bibs.size());
    m_x->Type(std::to_string(bib));
    Settle();
    m_x->ForgetPaints();
    sent = m_x->Key("Return");
    const std::string entryTitle = UiText(118, 0);
    const TopWindow entry = m_x->WaitFor(
                                [&] {
                                    const TopWindow w = m_x->ActiveOf(m_run->Pid());
                                    return w.Id && w.Id != list.Id && w.Dialog && w.Title == entryTitle;
                                },
                                30)
                                ? m_x->ActiveOf(m_run->Pid())
                                : TopWindow{};
    if (!entry.Id)
        Fail(OpenEntry, "the entry dialog never came up");
    Measure(OpenEntry, sent,
            "the entry dialog ('" + entryTitle + "') is active over the list; that it is the bib's: step 5");
    Settle(300);

    // 5. Five judges' marks typed, each Tab to the next, Alt+O: stored.
    const std::vector<std::string> marks = MarksOfRun(run);
    for (const std::string& mark : marks) {
        m_x->Type(mark);
        m_x->Key("Tab");
        m_x->Pump(30);
    }
    Settle();
    m_x->ForgetPaints();
    sent = m_x->Key(AccessLetter(118, 1), true);
    const bool back = m_x->WaitFor(
        [&] {
            const std::vector<TopWindow> shown = m_x->WindowsOf(m_run->Pid());
            const bool entryShown =
                std::any_of(shown.begin(), shown.end(), [&](const TopWindow& w) { return w.Id == entry.Id; });
            return !entryShown && m_x->ActiveWindow() == list.Id;
        },
        30);
    if (!back)
        Fail(StoreMarks, "the entry dialog did not close back to the list");
    Measure(StoreMarks, sent,
            "the entry closed, the list active; the meet saved after holds the marks and a total for the bib");

    // The list closed, the meet saved (Ctrl+S) and read back here: the
    // rider of the bib typed has the marks typed.
    m_x->Key("Escape");
    if (!WaitActive("full", false, 10, "the main window").Id)
        Fail(StoreMarks, "Esc did not close the score list");
    Settle();
    const fs::path file = m_runFolder / "meets" / "full.qvm";
    const auto before = fs::last_write_time(file);
    m_x->Key("s", false, true);
    // (The automatic save may have written it already: then Ctrl+S has
    // nothing to write, and the file is read as it is.)
    m_x->WaitFor([&] { return fs::last_write_time(file) != before; }, 5);
    Settle();
    CheckStored(file.string(), bib, marks);

    // 6. Preview from the hub: the print dialog set to the detailed event
    // results of the longest report's event, Go.
    const TopWindow main = m_x->ActiveOf(m_run->Pid());
    m_x->Key(AccessLetter(102, 1120), true);
    const TopWindow print = WaitActiveDialog(Preview, "the print dialog");
    ChooseLongestReport();
    m_x->ForgetPaints();
    sent = m_x->Key(AccessLetter(120, 1), true);
    // Either a question comes first (answered with Enter, its default
    // button, as the operator does), or the preview.
    TopWindow question, preview;
    Rect page;
    std::uint32_t lookedAtPage = NowMs();
    const auto previewPainted = [&] {
        if (!m_x->WaitFor(
                [&] {
                    preview = {};
                    for (const TopWindow& w : m_x->WindowsOf(m_run->Pid()))
                        if (!w.Dialog && w.Id != main.Id)
                            preview = w;
                    const TopWindow active = m_x->ActiveOf(m_run->Pid());
                    if (active.Dialog && active.Id != print.Id) {
                        question = active;
                        return true;
                    }
                    // Reading the page back loads the display: a few times
                    // a second is enough, the time is the last paint's.
                    if (!preview.Id || Shown(print.Id) || !PageShown(preview, page) ||
                        Since(lookedAtPage, NowMs()) < 150)
                        return false;
                    lookedAtPage = NowMs();
                    return m_x->DarkPixels(page) >= kPageGlyphs;
                },
                60))
            Fail(Preview, "neither the preview nor a question came up");
    };
    previewPainted();
    int questionMs = 0;
    std::string questionText;
    if (question.Id) {
        questionMs = Measure(Preview, sent, "", false);
        m_x->ForgetPaints();
        sent = m_x->Key("Return");
        const unsigned long asked = question.Id;
        question = {};
        if (!m_x->WaitFor([&] { return !Shown(asked); }, 10))
            Fail(Preview, "Enter did not answer the question");
        previewPainted();
        if (question.Id)
            Fail(Preview, "a second question came");
    }
    const int pageMs = Measure(Preview, sent, "", false);
    const int dark = m_x->DarkPixels(page);
    if (dark < kPageGlyphs)
        Fail(Preview, "the page shows no report (" + std::to_string(dark) + " dark pixels)");
    Record(Preview, questionMs + pageMs,
           "the preview window shows page 1 with the report drawn (>" + std::to_string(kPageGlyphs) +
               " dark pixels on its page)");
    if (questionMs) {
        m_questionMs.push_back(questionMs);
        m_answerMs.push_back(pageMs);
    }
    if (m_x->ActiveWindow() != preview.Id)
        m_steps[Preview].notes.push_back("the preview did not have the keyboard");
    Say("  page: %d dark pixels; active '%s'", dark, m_x->ActiveOf(m_run->Pid()).Title.c_str());
    Say("  main window's own area: %d,%d %dx%d", client.X, client.Y, client.Width, client.Height);
    m_x->CloseWindow(preview.Id);
    if (!m_x->WaitFor([&] { return !Shown(preview.Id) && m_x->ActiveWindow() == main.Id; }, 10))
        Fail(Preview, "the preview did not close");
    Settle();

    // 7. Export from the hub: Report as text (Tab twice to the formats, Up
    // from Transmit to Report), Start, the same report in the print dialog,
    // Go: the file is written and the program says so.
    m_x->Key(AccessLetter(102, 1126), true);
    const TopWindow exchange = WaitActiveDialog(ExportText, "the export dialog");
    m_x->Key("Tab");
    m_x->Pump(50);
    m_x->Key("Tab");
    m_x->Pump(50);
    m_x->Key("Up");
    Settle();
    m_x->Key(AccessLetter(134, 1), true);
    const TopWindow exportPrint = WaitActiveDialog(ExportText, "the print dialog of the export");
    if (exportPrint.Id == exchange.Id)
        Fail(ExportText, "Start did not open the print dialog");
    ChooseLongestReport();
    const fs::path folder = m_runFolder / "export";
    m_x->ForgetPaints();
    sent = m_x->Key(AccessLetter(120, 1), true);
    TopWindow said;
    if (!m_x->WaitFor(
            [&] {
                said = m_x->ActiveOf(m_run->Pid());
                return said.Dialog && said.Id != exportPrint.Id && said.Id != exchange.Id && !ExportedFile(folder).empty();
            },
            60))
        Fail(ExportText, "no message came with a written file");
    Measure(ExportText, sent,
            "the file is written with every entrant of the event, the program's message ('" + said.Title +
                "') is active");
    CheckExport(ExportedFile(folder));
    m_x->Key("Return");
    m_x->WaitFor([&] { return !Shown(said.Id); }, 10);
    Settle();
    if (Shown(exchange.Id)) {
        m_x->Key("Escape");
        m_x->WaitFor([&] { return !Shown(exchange.Id); }, 10);
    }
    if (!WaitActive("full", false, 5, "the main window").Id) {
        // Seen now and then: the dialogs gone, no window has the keyboard.
        // A click on the hub's background gives it back, as the operator would.
        m_steps[ExportText].notes.push_back("the main window did not get the keyboard back after the export");
        m_x->Click(4, 600);
        if (!WaitActive("full", false, 10, "the main window").Id)
            Fail(ExportText, "the export did not end back at the main window");
    }
    Settle();

    // The register: Alt+R on the hub, the entrant list of every entrant.
    m_x->ForgetPaints();
    sent = m_x->Key(AccessLetter(102, 1117), true);
    const std::string registerTitle = UiText(113, 0);
    const TopWindow entrants = WaitActive(registerTitle, true, 30, "the register");
    if (!entrants.Id)
        Fail(OpenRegister, "the register never had the keyboard");
    Measure(OpenRegister, sent, "the register ('" + registerTitle + "') is active, its list drawn", false);
    const int drawn = DarkPixelsInLowerHalf(entrants.Id);
    Say("  register: %d dark pixels", drawn);
    if (drawn < kListGlyphs)
        Fail(OpenRegister, "its list shows no rows (" + std::to_string(drawn) + " dark pixels)");
    Record(OpenRegister, m_lastMs,
           "the register ('" + registerTitle + "') is active, rows drawn (>" + std::to_string(kListGlyphs) +
               " dark pixels in its lower half)");
    m_x->Key("Escape");
    if (!m_x->WaitFor([&] { return !Shown(entrants.Id) && m_x->ActiveWindow() == main.Id; }, 10))
        Fail(OpenRegister, "Esc did not close the register");
    Settle();

    if (m_mouse) {
        // The score list once more, warm, by key and then by a click on
        // the hub's Scores button: their ratio carries to other machines.
        for (StepId step : {ListAgainKey, ListAgainMouse}) {
            m_x->ForgetPaints();
            if (step == ListAgainKey) {
                sent = m_x->Key(AccessLetter(102, 1119), true);
            } else {
                sent = m_x->Click(client.X + client.Width / 2 + kScoresButtonFromCentre[0],
                                  client.Y + client.Height / 2 + kScoresButtonFromCentre[1]);
            }
            const TopWindow again = WaitActive(listTitle, true, 30, "the score list");
            if (!again.Id)
                Fail(step, step == ListAgainKey ? "Alt+S did not open the list" : "the click did not open the list");
            Measure(step, sent, "the score list dialog ('" + listTitle + "') is active");
            m_x->MovePointer(4, 600);
            m_x->Key("Escape");
            if (!m_x->WaitFor([&] { return !Shown(again.Id) && m_x->ActiveWindow() == main.Id; }, 10))
                Fail(step, "Esc did not close the score list");
            Settle();
        }
    }
}

int CBench::Run()
{
    m_x = std::make_unique<e2e::XSession>();
    const int offset = m_x->ServerClockOffset();
    std::fprintf(stderr, "server clock - benchmark clock: %d ms\n", offset);
    if (std::abs(offset) > 5) {
        std::fprintf(stderr, "the display's time stamps are not the monotonic clock: no figure would be right\n");
        return 2;
    }
    fs::create_directories(m_folder / "cache");
    m_master = (m_folder / "full-master.qvm").string();
    std::string error;
    if (!WriteFullMeet(m_master, error)) {
        std::fprintf(stderr, "the full meet was not written: %s\n", error.c_str());
        return 2;
    }
    m_bibs = FreeBibs();
    size_t reportBytes = 0;
    m_reportEvent = LongestReportEvent(reportBytes);
    for (int i = 0; i < EntrantCount; ++i)
        if (EntrantTable[size_t(i)]->Registered[size_t(m_reportEvent)])
            m_reportEntrants.emplace_back(EntrantTable[size_t(i)]->Bib, EntrantTable[size_t(i)]->Name);
    std::fprintf(stderr, "full meet: %d entrants, %d events, %ju bytes; longest report: %s, %zu bytes\n",
                 EntrantCount, EventCount, std::uintmax_t(fs::file_size(m_master)),
                 MeetEvents[size_t(m_reportEvent)].Title.c_str(), reportBytes);

    int failed = 0;
    for (int run = 0; run < m_runs; ++run) {
        try {
            OneRun(run);
        } catch (const StepFailed& f) {
            ++failed;
            std::fprintf(stderr, "run %d: %s\n", run + 1, f.what());
        }
        if (m_run)
            m_run->Kill();
        m_run.reset();
        Settle();
    }

    std::string load;
    std::getline(std::ifstream("/proc/loadavg"), load);
    std::printf("\nEnd-to-end window benchmark: %d runs on a full meet (%d entrants, %d events); load average %s\n",
                m_runs, EntrantCount, EventCount, load.substr(0, load.find(' ')).c_str());
    std::printf("%-52s %7s %6s %6s %7s  %s\n", "step", "median", "min", "max", "target", "checked");
    for (const Step& s : m_steps) {
        const std::string target = s.target ? std::to_string(s.target) + " ms" : "-";
        if (s.ms.empty()) {
            if (s.target)
                std::printf("%-52s %7s %6s %6s %7s  (not measured)\n", s.name, "-", "-", "-", target.c_str());
            continue;
        }
        std::printf("%-52s %4d ms %6d %6d %7s  %s\n", s.name, Median(s.ms),
                    *std::min_element(s.ms.begin(), s.ms.end()), *std::max_element(s.ms.begin(), s.ms.end()),
                    target.c_str(), s.check.c_str());
        if (&s == &m_steps[Preview] && !m_questionMs.empty())
            std::printf("%52s   a question in %zu of %zu runs: Go -> question %d ms, Enter -> page %d ms (medians)\n",
                        "", m_questionMs.size(), s.ms.size(), Median(m_questionMs), Median(m_answerMs));
        // What else was seen on the way, and in how many runs.
        std::map<std::string, int> seen;
        for (const std::string& n : s.notes)
            ++seen[n];
        for (const auto& [n, count] : seen)
            std::printf("%52s   %s (%d of %zu runs)\n", "", n.c_str(), count, s.ms.size());
    }
    if (!m_steps[ListAgainKey].ms.empty() && !m_steps[ListAgainMouse].ms.empty())
        std::printf("score list by key / by click: %.2f (the figure that carries to other machines)\n",
                    double(Median(m_steps[ListAgainKey].ms)) / std::max(1, Median(m_steps[ListAgainMouse].ms)));
    if (failed)
        std::printf("%d of %d runs failed a check (above): their later steps are missing\n", failed, m_runs);
    return failed ? 1 : 0;
}

std::string ProgramBeside(const char* self)
{
    std::error_code ec;
    fs::path me = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        me = self;
    return (me.parent_path() / "quorvia").string();
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    bool mouse = false;
    std::string program = ProgramBeside(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--program" && i + 1 < argc)
            program = argv[++i];
        else if (a == "--mouse")
            mouse = true;
        else if (a == "--verbose" || a == "-v")
            g_verbose = true;
        else if (a == "--write-meet" && i + 1 < argc) {
            // The meet the runs start from, alone.
            std::string error;
            if (!WriteFullMeet(argv[++i], error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
            return 0;
        } else if (a == "--screenshot" && i + 1 < argc) {
            // A picture of the display, for looking at a step that went wrong.
            e2e::XSession x;
            return x.SaveScreen(argv[++i]) ? 0 : 1;
        }
        else {
            std::fprintf(stderr, "usage: %s [--runs N] [--program PATH] [--mouse] [--verbose]\n", argv[0]);
            return 2;
        }
    }
    if (!fs::exists(program)) {
        std::fprintf(stderr, "no program at %s\n", program.c_str());
        return 2;
    }
    char templ[] = "/tmp/qv-windowsbench.XXXXXX";
    const char* folder = mkdtemp(templ);
    if (!folder) {
        std::perror("mkdtemp");
        return 2;
    }
    int status = 2;
    try {
        CBench bench(program, folder, runs, mouse);
        status = bench.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
    }
    if (!std::getenv("QV_BENCH_KEEP"))
        fs::remove_all(folder);
    return status;
}
