#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <dirent.h>
#include <filesystem>
#include <vector>

namespace {

std::string ErrnoText(const char* what, int err)
{
    return std::string(what) + ": " + std::strerror(err);
}

void SetError(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
}

// The folder part of a path, "." when it has none.
std::string FolderOf(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// The mode a new file gets: the old file's when there is one, else what a
// plain create would give under the process's umask.
mode_t ModeForTarget(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) == 0)
        return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes, std::string* error)
{
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            SetError(error, ErrnoText("write", errno));
            return false;
        }
        p += n;
        left -= std::size_t(n);
    }
    return true;
}

} // namespace

bool ReadFileBytes(const std::string& path, std::string& out, std::string* error, std::size_t maxBytes)
{
    out.clear();
    // Not blocking: opening a FIFO for reading would wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        SetError(error, std::strerror(errno));
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        SetError(error, std::strerror(errno));
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        SetError(error, S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file");
        ::close(fd);
        return false;
    }
    if (st.st_size > 0 && std::uintmax_t(st.st_size) > maxBytes) {
        SetError(error, "the file is too large");
        ::close(fd);
        return false;
    }
    if (st.st_size > 0)
        out.reserve(std::size_t(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            SetError(error, std::strerror(errno));
            ::close(fd);
            out.clear();
            return false;
        }
        if (n == 0)
            break;
        // The file may grow while it is read.
        if (out.size() + std::size_t(n) > maxBytes) {
            SetError(error, "the file is too large");
            ::close(fd);
            out.clear();
            return false;
        }
        out.append(buffer, std::size_t(n));
    }
    ::close(fd);
    return true;
}

bool IsRegularFileWithin(const std::string& path, std::size_t maxBytes)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && std::uintmax_t(st.st_size) <= maxBytes;
}

std::string ResolveFileLinks(const std::string& path)
{
    namespace fs = std::filesystem;
    if (path.empty())
        return path;
    // Link by link, so that each is checked for its owner: the chain may
    // pass through a shared folder.
    fs::path current(path);
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current.string();
        if (st.st_uid != ::geteuid())
            return current.string();
        std::error_code ec;
        fs::path target = fs::read_symlink(current, ec);
        if (ec)
            return current.string();
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return path;
}

bool IsReadOnlyFile(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return false;
    // The super-user may write anything, but a file no one may write is
    // read-only to everyone: whoever made it so meant it to stay.
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool IsOwnTemporaryName(std::string_view name)
{
    if (name.size() != kTemporaryPrefix.size() + 6 + kTemporarySuffix.size() ||
        name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix ||
        name.substr(name.size() - kTemporarySuffix.size()) != kTemporarySuffix)
        return false;
    for (char c : name.substr(kTemporaryPrefix.size(), 6))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

std::string FolderOfPath(const std::string& path) { return FolderOf(path); }

int RemoveLeftoverTemporaries(const std::string& folder, int minAgeSeconds)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    const time_t now = ::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (!IsOwnTemporaryName(name))
            continue;
        const std::string full = (folder == "/" ? "" : folder) + "/" + std::string(name);
        struct stat st;
        // A file changed lately may be the save of another copy of the
        // program, between its write and its rename; one of another user's
        // is theirs to clear.
        if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            now - st.st_mtime >= time_t(minAgeSeconds) && ::unlink(full.c_str()) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

bool WriteFileAtomically(const std::string& given, std::string_view bytes, std::string* error,
                         AtomicWriteOptions options)
{
    if (given.empty()) {
        SetError(error, "no file name");
        return false;
    }
    const std::string path = ResolveFileLinks(given);
    // mkostemps creates the file new (O_EXCL): a link or a file already
    // under the name is never written through.
    const std::string folder = FolderOf(path);
    std::string pattern = (folder == "/" ? "" : folder) + "/" + std::string(kTemporaryPrefix) + "XXXXXX" +
                          std::string(kTemporarySuffix);
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemps(name.data(), int(kTemporarySuffix.size()), O_CLOEXEC);
    if (fd < 0) {
        SetError(error, ErrnoText("create temporary file", errno));
        return false;
    }
    const std::string temp(name.data());
    auto fail = [&](const std::string& why) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temp.c_str());
        SetError(error, why);
        return false;
    };

    ::fchmod(fd, ModeForTarget(path));
    if (!WriteAll(fd, bytes, error))
        return fail(error ? *error : std::string("write"));
    if (options.sync && ::fsync(fd) != 0)
        return fail(ErrnoText("fsync", errno));
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(ErrnoText("close", errno));
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail(ErrnoText("rename", errno));

    // Make the rename itself durable; a failure here loses nothing that the
    // rename has not already put in place.
    if (!options.sync)
        return true;
    int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool WriteNewPrivateFile(const std::string& path, std::string_view bytes, std::string* error)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        SetError(error, ErrnoText("create", errno));
        return false;
    }
    bool ok = WriteAll(fd, bytes, error);
    if (::close(fd) != 0 && ok) {
        SetError(error, ErrnoText("close", errno));
        ok = false;
    }
    if (!ok)
        ::unlink(path.c_str());
    return ok;
}

std::string MakePrivateTempFolder(const std::string& prefix)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string base = tmp && *tmp ? tmp : "/tmp";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    std::string pattern = (base == "/" ? "" : base) + "/" + prefix + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data()))     // 0700, made new
        return {};
    return std::string(name.data());
}
