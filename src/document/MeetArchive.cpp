#include "document/MeetArchive.h"

#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "platform/Operator.h"
#include "platform/ZipArchive.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

// English and French, by UiLanguage.
const char* const kArchiveFailed[2] = {
    "The previous copy of the meet could not be added to the archive %s:\n%s\n"
    "The meet is saved all the same.",
    "La copie pr\xE9""c\xE9""dente de la comp\xE9""tition n'a pas pu \xEA""tre ajout\xE9""e \xE0"" l'archive %s :\n%s\n"
    "La comp\xE9""tition est enregistr\xE9""e quand m\xEA""me.",
};

void WarnArchiveFailed(const std::string& zipPath, const std::string& why)
{
    const char* format = kArchiveFailed[UiLanguage == 1 ? 1 : 0];
    AskText(FormatC(format, zipPath.c_str(), why.c_str()), Buttons::Ok, PromptIcon::Warning);
}

} // namespace

bool AddFileToZip(CZipArchive& zip, const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return false;
    std::tm local{};
    time_t modified = st.st_mtime;
    if (!localtime_r(&modified, &local))
        return false;

    std::string bytes;
    if (!ReadFileBytes(path, bytes))
        return false;

    std::filesystem::path file = std::filesystem::path(path).filename();
    const std::string stem = file.stem().string();
    const std::string extension = file.extension().string();
    const std::string stamp = FormatC(" %04d-%02d-%02d %02d-%02d-%02d", local.tm_year + 1900,
                                      local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                      local.tm_min, local.tm_sec);
    // Two saves within one second carry the same time; neither copy may be
    // lost to the other.
    std::string name = stem + stamp + extension;
    for (int n = 2; zip.HasEntry(name); ++n)
        name = stem + stamp + FormatC(" (%d)", n) + extension;
    return zip.Append(name, bytes, &local);
}

bool ArchiveMeetFile(const std::string& meetPath, const std::string& zipPath)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(meetPath, ec))
        return false;

    CZipArchive zip;
    bool opened = std::filesystem::exists(zipPath, ec) ? zip.Open(zipPath) : zip.New(zipPath);
    if (!opened) {
        WarnArchiveFailed(zipPath, zip.LastError());
        return false;
    }
    if (!AddFileToZip(zip, meetPath)) {
        std::string why = zip.LastError().empty() ? meetPath + ": cannot be read" : zip.LastError();
        zip.Discard();
        WarnArchiveFailed(zipPath, why);
        return false;
    }
    if (!zip.Close()) {
        WarnArchiveFailed(zipPath, zip.LastError());
        return false;
    }
    return true;
}
