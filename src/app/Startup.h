#pragma once
// The computer settings of the "Startup" section and the start-up choices
// made from them: language, folders, colours, the start menu's list, the
// version and memory texts. No window here: the application object reads
// and writes through these, tests through an in-memory store.

#include "platform/ProgramSettings.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// UiLanguage from the "Language" setting: 1 English and 2 French as chosen,
// 0 (automatic) French when the desktop's language is French.
int ResolveUiLanguage(int languageSetting, bool desktopIsFrench);

// A folder setting is dropped when it names a folder of installed programs
// or of the system: "Program Files" or "\Windows\" anywhere (exact case),
// or a folder under /usr.
std::string SanitizeFolderSetting(const std::string& folder);

// Reads the Startup values into the meet state in the order they have
// always been read (steps "settings" to "help file" of start-up):
// folders, assistant, archive, simple printing, nation, colours, the home
// folder (programFolder when "HomeDir" is empty), the logo files (their
// defaults in the home folder, now that it is known), folder sanitising
// and the help file. UiLanguage must be set before.
void ReadStartupSettings(const ISettingsStore& store, const std::string& programFolder);

// Writes the Startup values back in their order; "HomeDir" is never
// written, the logo files only when LogosChanged is set.
void WriteStartupSettings(ISettingsStore& store);

// The start menu's list: the command-line meet when there is one, then
// "File1" to "File9" of the recent-file list in order (missing ones empty),
// then an empty entry. The dialog shows the entries before the first empty.
std::vector<std::string> StartMenuEntries(const std::string& commandLineFile, const ISettingsStore& store);

// The recent-file list as kept: "File1" .. "File4", most recent first.
std::vector<std::string> ReadRecentFiles(const ISettingsStore& store);
void WriteRecentFiles(ISettingsStore& store, const std::vector<std::string>& files);

// ---------------------------------------------------------------------------
// Pastel background colours

// Draws pastel colours whose three channels (200..245, 255, 190) come in a
// different order each time: at most six orders exist, so after six draws
// the orders start over instead of searching for a seventh for ever.
class CPastelColors {
public:
    // draw(n) returns an integer in 0 .. n - 1.
    explicit CPastelColors(std::function<int(int)> draw);
    void Reset() { m_used.clear(); }
    std::uint32_t Next();
    const std::string& UsedOrders() const { return m_used; }
private:
    std::function<int(int)> m_draw;
    std::string m_used;
};

// With seed true: forgets the orders used and seeds the generator with the
// time; returns 0. Otherwise the next colour.
std::uint32_t RandomPastelColor(bool seed);

// ---------------------------------------------------------------------------
// About box texts

std::string VersionText();                              // "Quorvia Version 2027.01"
std::string MemoryText(std::uint64_t bytes);            // string 149
// The computer's physical memory in bytes, 0 when it cannot be asked.
std::uint64_t PhysicalMemoryBytes();
// String 150 with the free megabytes of the folder's file system, string
// 158 when it cannot be asked.
std::string FreeSpaceText(const std::string& folder);

// The folder part of the program's own path ("/usr/bin/quorvia" gives
// "/usr/bin"), from /proc/self/exe.
std::string ProgramFolderOfExecutable();

// The program folder of the settings' "HomeDir": the installed data folder
// (<prefix>/share/quorvia beside the program's bin folder) when there is
// one, else the source tree's data folder; with a '/' at the end.
std::string DefaultHomeFolder();
