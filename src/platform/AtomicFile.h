#pragma once
// Whole-file reads and atomic writes.
//
// A save writes a temporary file beside the target, flushes and syncs it,
// then renames it over the target, so a crash or a full disk in the middle
// of a save never leaves half a meet file (or half an export) behind: the
// target is either the old file or the new one.

#include <cstddef>
#include <string>
#include <string_view>

// Reads the whole file into out. False when it cannot be opened or read,
// when it is not a regular file (a folder, a FIFO, a device: reading those
// blocks or never ends) or when it holds more than maxBytes; error then says
// why.
bool ReadFileBytes(const std::string& path, std::string& out, std::string* error = nullptr,
                   std::size_t maxBytes = std::size_t(-1));

// True when path names a regular file (not a folder, FIFO or device, which
// a reader would wait on or never reach the end of) of at most maxBytes.
// Asks nothing of the file itself, so it never blocks.
bool IsRegularFileWithin(const std::string& path, std::size_t maxBytes);

// The file a path names: a symbolic link (or a chain of them) of the user's
// own is followed to the file it points at, so that a save updates that
// file instead of putting a plain file in the link's place. A link owned by
// anyone else (planted in a shared folder by another user) is not followed:
// a save then replaces the link, never the file it points at. Other paths
// come back as given.
std::string ResolveFileLinks(const std::string& path);

// True when the file at path exists and may not be written: no write
// permission at all (chmod 0444), or none for this user. A missing file is
// not read-only.
bool IsReadOnlyFile(const std::string& path);

// The temporary files of this program's saves: ".quorvia-" + six letters or
// digits + ".tmp", in the folder of the file saved. The name does not grow
// with the target's name (a meet named up to the longest name the folder
// takes can be saved), and no file of the user's can look like one.
inline constexpr std::string_view kTemporaryPrefix = ".quorvia-";
inline constexpr std::string_view kTemporarySuffix = ".tmp";
bool IsOwnTemporaryName(std::string_view fileName);

// A save lasts seconds; a temporary file untouched for this long belongs to
// no save still running, of this program or of another copy of it.
inline constexpr int kLeftoverAgeSeconds = 60 * 60;

// Removes the temporary files that saves killed in the middle left in the
// folder: regular files of this program's own name (IsOwnTemporaryName),
// of this user, not changed for at least minAgeSeconds. Nothing else is ever
// removed. Returns how many were removed.
int RemoveLeftoverTemporaries(const std::string& folder, int minAgeSeconds = kLeftoverAgeSeconds);

// The folder part of a path, "." when it has none.
std::string FolderOfPath(const std::string& path);

struct AtomicWriteOptions {
    // Synced to the disk before the rename (a meet); a file written again
    // at the next change (the live-scoring feed) is not.
    bool sync = true;
};

// Writes the bytes to path through a temporary file in the same folder and
// a rename. The temporary file is made new (never through a link or over an
// existing file), and the rename replaces whatever is at the path, a link
// included, without following it; a link of the user's own at path is
// followed first (ResolveFileLinks). On failure returns false, removes the
// temporary file, leaves the target as it was and, when error is given,
// says why.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr, AtomicWriteOptions options = {});

// Creates a new file at path holding the bytes, readable by the user alone
// (0600). Fails when anything is there already, a link included: nothing is
// ever written through a name another user could have prepared.
bool WriteNewPrivateFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// A new folder only the user may enter (0700), made by mkdtemp in the
// system's temporary folder ($TMPDIR, else /tmp), named prefix + six random
// letters or digits. Empty when it could not be made.
std::string MakePrivateTempFolder(const std::string& prefix);
