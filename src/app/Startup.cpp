/*
 * Moves the "Startup" settings between the store and the global meet state, and supplies the start
 * menu's list, the background colours and the About texts. ReadStartupSettings fills the globals
 * that WriteStartupSettings later stores, so a folder dropped while reading is stored as empty.
 * UiLanguage has to be resolved before the read, because the help file depends on it. The colours
 * come from one generator and one record of used orders, both shared by the whole program and
 * restarted by RandomPastelColor(true).
 */
#include "app/Startup.h"

#include "exchange/ExportWriter.h"
#include "meet/Quorvia.h"
#include "platform/Operator.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <sys/statvfs.h>
#include <unistd.h>


namespace {

std::string WithSlash(std::string folder)
{
    // An empty folder stays empty; a slash added to it would name the root of the disk.
    if (!folder.empty() && folder.back() != '/')
        folder.push_back('/');
    return folder;
}

const char* OnOff(bool on) { return on ? "1" : "0"; }

} // namespace

int ResolveUiLanguage(int languageSetting, bool desktopIsFrench)
{
    // The setting counts from 1 and UiLanguage from 0: setting 2 gives 1, French, and setting 1
    // gives 0, English. A setting above 2 also gives English.
    const int chosen = languageSetting - 1;
    if (chosen < 0)
        return desktopIsFrench ? 1 : 0;
    return chosen == 1 ? 1 : 0;
}

std::string SanitizeFolderSetting(const std::string& folder)
{
    if (folder.find("Program Files") != std::string::npos || folder.find("\\Windows\\") != std::string::npos)
        return {};
    // The second test includes the closing slash, so "/usr/share" is dropped but "/usrdata" is
    // kept.
    if (folder == "/usr" || folder.rfind("/usr/", 0) == 0)
        return {};
    return folder;
}

void ReadStartupSettings(const ISettingsStore& store, const std::string& programFolder)
{
    AgentOn = false;
    ImportFolder = store.Get(kImpDir);
    LastImportedMeet = store.Get(kImpMeet);
    ExportFolder = store.Get(kExpDir);
    ReportFolder = store.Get(kRptDir);
    DataFolder = store.Get(kDataDir);
    const std::string homeDir = store.Get(kHomeDir);
    // An empty "Agent" is off, but empty "Archive" and "PrintSimple" are on.
    AgentOn = store.Get(kAgent) == "1";
    ArchiveOnSave = store.Get(kArchive) == "1";
    SimplePrinting = store.Get(kPrintSimple) == "1";
    CountryVariant = store.Get(kNation);

    // Seeding also forgets the used orders, so the three draws that follow get three different
    // channel orders and thus three different colours.
    RandomPastelColor(true);
    DialogBackColor = RandomPastelColor(false);
    HubBackColor = RandomPastelColor(false);
    StartBackColor = RandomPastelColor(false);
    RandomColors = store.Get(kColorRandom) != 0;
    // The drawn colours double as defaults: a fixed colour missing from the store keeps the one
    // just drawn.
    if (!RandomColors) {
        DialogBackColor = std::uint32_t(store.ReadInt(kStartup, kColorDlg.Key, int(DialogBackColor)));
        StartBackColor = std::uint32_t(store.ReadInt(kStartup, kColorInit.Key, int(StartBackColor)));
        HubBackColor = std::uint32_t(store.ReadInt(kStartup, kColorMain.Key, int(HubBackColor)));
    }

    HomeFolder = WithSlash(homeDir.empty() ? programFolder : homeDir);

    // The logo defaults are taken once the home folder is known, not before
    // (which gave files at the root of the disk).
    LogoLeftFile = store.ReadText(kStartup, kLogoLeft.Key).value_or(HomeFolder + "left.bmp");
    LogoRightFile = store.ReadText(kStartup, kLogoRight.Key).value_or(HomeFolder + "right.bmp");
    LogoBottomFile = store.ReadText(kStartup, kLogoBottom.Key).value_or(HomeFolder + "bottom.bmp");

    // Only these four folders are sanitised; HomeFolder is not, since an installed data folder may
    // well lie under /usr.
    DataFolder = SanitizeFolderSetting(DataFolder);
    ExportFolder = SanitizeFolderSetting(ExportFolder);
    ReportFolder = SanitizeFolderSetting(ReportFolder);
    ImportFolder = SanitizeFolderSetting(ImportFolder);

    HelpFilePath = HomeFolder + (UiLanguage == 1 ? "help/quorvia_fr.html" : "help/quorvia.html");
}

void WriteStartupSettings(ISettingsStore& store)
{
    store.Set(kImpDir, ImportFolder);
    store.Set(kImpMeet, LastImportedMeet);
    store.Set(kExpDir, ExportFolder);
    store.Set(kRptDir, ReportFolder);
    store.Set(kAgent, OnOff(AgentOn));
    store.Set(kArchive, OnOff(ArchiveOnSave));
    store.Set(kPrintSimple, OnOff(SimplePrinting));
    store.Set(kNation, CountryVariant);
    store.Set(kLanguageSetting, LanguageSetting);
    store.Set(kDataDir, DataFolder);
    // Unless the operator changed them, the logo paths may be mere defaults built from HomeFolder;
    // storing those would tie later runs to the present home folder.
    if (LogosChanged) {
        store.Set(kLogoLeft, LogoLeftFile);
        store.Set(kLogoRight, LogoRightFile);
        store.Set(kLogoBottom, LogoBottomFile);
    }
    store.Set(kColorRandom, RandomColors ? 1 : 0);
    // The colours are written even while RandomColors is on; the next read then ignores them.
    store.Set(kColorDlg, int(DialogBackColor));
    store.Set(kColorInit, int(StartBackColor));
    store.Set(kColorMain, int(HubBackColor));
    store.Flush();
}

std::vector<std::string> StartMenuEntries(const std::string& commandLineFile, const ISettingsStore& store)
{
    std::vector<std::string> entries;
    if (!commandLineFile.empty())
        entries.push_back(commandLineFile);
    // A missing number keeps its place as an empty entry, and CStartMenuModel stops there: without
    // "File3", the files from "File4" on are not shown.
    for (int i = 1; i <= 9; ++i)
        entries.push_back(store.ReadText(kRecentFileList, "File" + std::to_string(i)).value_or(""));
    entries.push_back("");
    return entries;
}

std::vector<std::string> ReadRecentFiles(const ISettingsStore& store)
{
    std::vector<std::string> files;
    for (int i = 1; i <= kRecentFilesKept; ++i) {
        std::string f = store.ReadText(kRecentFileList, "File" + std::to_string(i)).value_or("");
        if (f.empty())
            break;
        files.push_back(f);
    }
    return files;
}

void WriteRecentFiles(ISettingsStore& store, const std::vector<std::string>& files)
{
    for (int i = 1; i <= kRecentFilesKept; ++i) {
        const size_t n = size_t(i - 1);
        // Slots past the end of the list are overwritten with empty text, or files of an earlier,
        // longer list would come back. Files beyond kRecentFilesKept are not stored.
        store.WriteText(kRecentFileList, "File" + std::to_string(i), n < files.size() ? files[n] : "");
    }
    store.Flush();
}

// ---------------------------------------------------------------------------

CPastelColors::CPastelColors(std::function<int(int)> draw) : m_draw(std::move(draw)) {}

// Shuffles the three channel values together with their original positions until the resulting
// order is one not yet in m_used, then records that order as a letter and packs the colour.
std::uint32_t CPastelColors::Next()
{
    // Six channel orders exist; once all are used they may be used again.
    if (m_used.size() >= 6)
        m_used.clear();
    int c[3] = {200 + m_draw(46), 255, 190};
    int p[3] = {0, 1, 2};
    char letter = 0;
    for (int attempt = 0;; ++attempt) {
        // c and p are swapped alike, so p[i] keeps telling which starting position the value in
        // c[i] came from.
        for (int i = 0; i < 2; ++i) {
            const int j = m_draw(3);
            std::swap(c[i], c[j]);
            std::swap(p[i], p[j]);
        }
        // The order read as base-3 digits gives each permutation its own letter: {0, 1, 2} gives 0
        // + 3 + 18 = 21, 'V', and {2, 1, 0} gives 2 + 3 + 0 = 5, 'F'.
        letter = char('A' + p[0] + 3 * p[1] + 9 * p[2]);
        if (m_used.find(letter) == std::string::npos)
            break;
        if (attempt >= 200) {
            // A generator that keeps repeating itself must not hang the
            // start: take the orders in turn until one is free.
            static const int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
            const int values[3] = {c[0], c[1], c[2]};
            int byPosition[3];
            // Undoes the shuffle: with p = {2, 0, 1} and c = {190, 220, 255}, byPosition becomes
            // {220, 255, 190}, from which any order can be built.
            for (int i = 0; i < 3; ++i)
                byPosition[p[i]] = values[i];
            // m_used holds at most five different letters here, having been cleared at six, so one
            // of the six orders is free.
            for (const auto& order : kOrders) {
                const char l = char('A' + order[0] + 3 * order[1] + 9 * order[2]);
                if (m_used.find(l) == std::string::npos) {
                    for (int i = 0; i < 3; ++i) {
                        p[i] = order[i];
                        c[i] = byPosition[order[i]];
                    }
                    letter = l;
                    break;
                }
            }
            break;
        }
    }
    m_used.push_back(letter);
    // Red goes in the low byte and the top byte stays 0, so the value also fits the int settings.
    return std::uint32_t(c[0]) | (std::uint32_t(c[1]) << 8) | (std::uint32_t(c[2]) << 16);
}

namespace {

std::minstd_rand& PastelGenerator()
{
    // Created on first use with a fixed seed; the colours vary between runs only after
    // RandomPastelColor(true).
    static std::minstd_rand generator(1);
    return generator;
}

CPastelColors& Pastels()
{
    static CPastelColors colors([](int n) { return int(PastelGenerator()() % std::uint32_t(n)); });
    return colors;
}

} // namespace

std::uint32_t RandomPastelColor(bool seed)
{
    if (seed) {
        Pastels().Reset();
        PastelGenerator().seed(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
        return 0;
    }
    return Pastels().Next();
}

// ---------------------------------------------------------------------------

std::string VersionText() { return FormatC("Quorvia Version %04u.%02u", 2027u, 1u); }

std::string MemoryText(std::uint64_t bytes)
{
    // String 149 is itself the format and must take one unsigned long. The shift gives whole
    // megabytes: 8589934592 bytes become 8192.
    return FormatC(LoadResString(149).c_str(), static_cast<unsigned long>(bytes >> 20));
}

std::uint64_t PhysicalMemoryBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long size = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 on failure, hence the tests; both factors are widened before the
    // multiplication.
    return pages > 0 && size > 0 ? std::uint64_t(pages) * std::uint64_t(size) : 0;
}

std::string FreeSpaceText(const std::string& folder)
{
    struct statvfs info {};
    if (statvfs(folder.c_str(), &info) != 0)
        return LoadResString(158);
    // 64-bit all the way: a disk of more than 4 GB shows its full space.
    const std::uint64_t bytes = std::uint64_t(info.f_bavail) * std::uint64_t(info.f_frsize);
    // f_bavail counts the blocks open to ordinary users, in units of f_frsize. String 150 must
    // take the megabytes first and the folder second.
    return FormatC(LoadResString(150).c_str(), static_cast<unsigned long>(bytes >> 20), folder.c_str());
}

std::string ProgramFolderOfExecutable()
{
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // A failed read gives an empty folder, which sends DefaultHomeFolder to QV_DATA_DIR.
    if (ec)
        return {};
    return self.parent_path().string();
}

std::string DefaultHomeFolder()
{
    const std::string bin = ProgramFolderOfExecutable();
    std::error_code ec;
    if (!bin.empty()) {
        // From "/usr/bin" this is "/usr/bin/../share/quorvia", which weakly_canonical shortens to
        // "/usr/share/quorvia".
        std::filesystem::path installed = std::filesystem::path(bin) / ".." / "share" / "quorvia";
        if (std::filesystem::is_directory(installed, ec))
            return WithSlash(std::filesystem::weakly_canonical(installed, ec).string());
    }
    return WithSlash(QV_DATA_DIR);
}
