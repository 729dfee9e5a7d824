#include "document/Recovery.h"

#include "document/MeetArchive.h"
#include "document/MeetFile.h"
#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Nor does it reach the document: a load or save hook must not see it.
class CNoHooks {
public:
    CNoHooks() : m_was(InstalledMeetFileHooks()) { InstallMeetFileHooks(nullptr); }
    ~CNoHooks() { InstallMeetFileHooks(m_was); }
    CNoHooks(const CNoHooks&) = delete;
    CNoHooks& operator=(const CNoHooks&) = delete;
private:
    IMeetFileHooks* m_was;
};

} // namespace

std::string CRecovery::DefaultFolder()
{
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.local/share";
    else
        base = ".";
    return base + "/Norvat/Quorvia/recovery";
}

CRecovery::CRecovery(std::string folder) : m_folder(std::move(folder)) {}

std::optional<CRecovery::Copy> CRecovery::CopyLeftByUncleanExit() const
{
    std::error_code ec;
    if (!fs::exists(Path("running"), ec) || !HasCopy())
        return std::nullopt;
    Copy copy;
    copy.CopyPath = Path("recovered.qvm");
    std::string info;
    if (ReadFileBytes(Path("recovered.txt"), info)) {
        // Line 1: the meet's own path; line 2: when the copy was made.
        const size_t nl = info.find('\n');
        copy.OriginalPath = info.substr(0, nl);
        if (nl != std::string::npos) {
            copy.SavedAt = info.substr(nl + 1);
            while (!copy.SavedAt.empty() && (copy.SavedAt.back() == '\n' || copy.SavedAt.back() == '\r'))
                copy.SavedAt.pop_back();
        }
    }
    return copy;
}

void CRecovery::StartRun()
{
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    // Not synced to the disk: a copy is offered only when the marker and a
    // copy are both there, and every copy is synced with its folder, which
    // takes the marker's name to the disk with it. Syncing here held the
    // start menu back for as long as the disk took (tens of milliseconds on
    // a busy one) and protected nothing.
    WriteFileAtomically(Path("running"), std::to_string(getpid()) + "\n", nullptr, AtomicWriteOptions{.sync = false});
}

void CRecovery::EndRunCleanly()
{
    DiscardCopy();
    std::error_code ec;
    fs::remove(Path("running"), ec);
}

bool CRecovery::SaveCopy(const std::string& originalPath)
{
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    CNoArchive noArchive;     // not an operator's save: no archive entry
    CNoHooks noHooks;
    if (!SaveMeetFile(Path("recovered.qvm")))
        return false;
    std::tm now = Clock().Now();
    const std::string when = FormatC("%04d-%02d-%02d %02d:%02d", now.tm_year + 1900, now.tm_mon + 1,
                                     now.tm_mday, now.tm_hour, now.tm_min);
    return WriteFileAtomically(Path("recovered.txt"), originalPath + "\n" + when + "\n");
}

void CRecovery::DiscardCopy()
{
    std::error_code ec;
    fs::remove(Path("recovered.qvm"), ec);
    fs::remove(Path("recovered.txt"), ec);
}

bool CRecovery::HasCopy() const
{
    std::error_code ec;
    return fs::exists(Path("recovered.qvm"), ec);
}
