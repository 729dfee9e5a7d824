#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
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
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec)))
        return path;
    // weakly_canonical also takes a link whose file does not exist yet.
    std::filesystem::path target = std::filesystem::weakly_canonical(path, ec);
    return ec || target.empty() ? path : target.string();
}

int RemoveLeftoverTemporaries(const std::string& path, std::string_view marker)
{
    return RemoveLeftoverTemporaries({LeftoverName{path, marker}});
}

int RemoveLeftoverTemporaries(std::initializer_list<LeftoverName> names)
{
    // Each folder is read once, for every name in it: a save looks for the
    // leftovers of the meet and of its archive, and a folder of meets can be
    // long.
    std::vector<const LeftoverName*> pending;
    for (const LeftoverName& name : names)
        pending.push_back(&name);
    int removed = 0;
    while (!pending.empty()) {
        const std::string folder = FolderOf(pending.front()->path);
        std::vector<std::string> prefixes;
        for (auto it = pending.begin(); it != pending.end();) {
            const std::string& path = (*it)->path;
            if (FolderOf(path) != folder) {
                ++it;
                continue;
            }
            const std::string::size_type slash = path.rfind('/');
            prefixes.push_back((slash == std::string::npos ? path : path.substr(slash + 1))
                               + std::string((*it)->marker));
            it = pending.erase(it);
        }
        DIR* dir = ::opendir(folder.c_str());
        if (!dir)
            continue;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            bool leftover = false;
            for (const std::string& prefix : prefixes) {
                if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
                    continue;
                bool random = true;
                for (char c : name.substr(prefix.size()))
                    random = random && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
                leftover = leftover || random;
            }
            if (!leftover)
                continue;
            const std::string full = (folder == "/" ? "" : folder) + "/" + std::string(name);
            struct stat st;
            if (::lstat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(full.c_str()) == 0)
                ++removed;
        }
        ::closedir(dir);
    }
    return removed;
}

bool WriteFileAtomically(const std::string& given, std::string_view bytes, std::string* error)
{
    if (given.empty()) {
        SetError(error, "no file name");
        return false;
    }
    const std::string path = ResolveFileLinks(given);
    std::string pattern = path + ".tmpXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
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
    if (::fsync(fd) != 0)
        return fail(ErrnoText("fsync", errno));
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(ErrnoText("close", errno));
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail(ErrnoText("rename", errno));

    // Make the rename itself durable; a failure here loses nothing that the
    // rename has not already put in place.
    int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
