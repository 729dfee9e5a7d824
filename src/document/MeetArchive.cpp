/*
 * Packs the meet file on disk into a zip before SaveMeetFile replaces it, so the order matters:
 * run after the write, it would store the new state instead of the previous one. ArchiveMeetFile
 * first puts an oversized zip aside, then opens or creates one, has AddFileToZip append the copy,
 * and closes it. Errors on that path go through Failed, which hands the reason to the caller or
 * shows it.
 */
#include "document/MeetArchive.h"

#include "meet/Quorvia.h"
#include "platform/AtomicFile.h"
#include "platform/Operator.h"
#include "platform/ZipArchive.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

// English and French, by UiLanguage: after a save that worked, and as the
// end of the reason a save failed.
const char* const kArchiveFailed[2] = {
    "The previous copy of the meet could not be added to the archive %s:\n%s\n"
    "The meet is saved all the same.",
    "La copie pr\xE9""c\xE9""dente de la comp\xE9""tition n'a pas pu \xEA""tre ajout\xE9""e \xE0"" l'archive %s :\n%s\n"
    "La comp\xE9""tition est enregistr\xE9""e quand m\xEA""me.",
};
const char* const kArchiveFailedToo[2] = {
    "The previous copy of the meet could not be added to the archive %s either:\n%s",
    "La copie pr\xE9""c\xE9""dente de la comp\xE9""tition n'a pas non plus pu \xEA""tre ajout\xE9""e \xE0"" l'archive %s :\n%s",
};

// The result is false in both cases, so ArchiveMeetFile can return this call directly.
bool Failed(const std::string& zipPath, const std::string& why, std::string* failure)
{
    if (failure)
        *failure = why;
    else
        AskText(ArchiveFailedText(zipPath, why, true), Buttons::Ok, PromptIcon::Warning);
    return false;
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
    // Counting starts at 2 because the plain name is the first copy: a third save in the same
    // second finds the plain name and " (2)" taken and gets " (3)".
    for (int n = 2; zip.HasEntry(name); ++n)
        name = stem + stamp + FormatC(" (%d)", n) + extension;
    return zip.Append(name, bytes, &local);
}

std::string ArchiveFailedText(const std::string& zipPath, const std::string& why, bool meetSaved)
{
    const char* format = (meetSaved ? kArchiveFailed : kArchiveFailedToo)[UiLanguage == 1 ? 1 : 0];
    return FormatC(format, zipPath.c_str(), why.c_str());
}

std::string FullArchiveName(const std::string& zipPath)
{
    std::filesystem::path zip(zipPath);
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = zip;
        candidate.replace_filename(zip.stem().string() + " " + std::to_string(n) + zip.extension().string());
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // a taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)))
            return candidate.string();
    }
}

bool ArchiveMeetFile(const std::string& meetPath, const std::string& zipPath, std::string* failure)
{
    std::error_code ec;
    // failure stays untouched here; SaveMeetFile takes its empty string as nothing to report on a
    // first save.
    if (!std::filesystem::is_regular_file(meetPath, ec))
        return false;

    bool exists = std::filesystem::exists(zipPath, ec);
    if (exists) {
        const std::uintmax_t size = std::filesystem::file_size(zipPath, ec);
        // On an error file_size returns the largest uintmax_t, which without the ec test would
        // pass for a full archive.
        if (!ec && size >= std::uintmax_t(kArchiveRollBytes)) {
            // Every copy in it stays where it is, readable as before.
            std::filesystem::rename(zipPath, FullArchiveName(zipPath), ec);
            if (ec)
                return Failed(zipPath, ec.message(), failure);
            // The old name is free after the rename, so New below starts an archive there.
            exists = false;
        }
    }

    CZipArchive zip;
    bool opened = exists ? zip.Open(zipPath) : zip.New(zipPath);
    if (!opened)
        return Failed(zipPath, zip.LastError(), failure);
    if (!AddFileToZip(zip, meetPath)) {
        // An empty LastError means the meet file itself could not be examined or read, so the
        // reason names that file.
        std::string why = zip.LastError().empty() ? meetPath + ": cannot be read" : zip.LastError();
        zip.Discard();
        return Failed(zipPath, why, failure);
    }
    if (!zip.Close())
        return Failed(zipPath, zip.LastError(), failure);
    return true;
}
