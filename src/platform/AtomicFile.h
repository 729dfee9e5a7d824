#pragma once
// Whole-file reads and atomic writes.
//
// A save writes a temporary file beside the target, flushes and syncs it,
// then renames it over the target, so a crash or a full disk in the middle
// of a save never leaves half a meet file (or half an export) behind: the
// target is either the old file or the new one.

#include <cstddef>
#include <initializer_list>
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

// The file a path names: a symbolic link (or a chain of them) is followed
// to the file it points at, so that a save updates that file instead of
// putting a plain file in the link's place. Other paths come back as given.
std::string ResolveFileLinks(const std::string& path);

// Removes temporary files that a save of path killed in the middle left
// behind: regular files named path + marker + six letters or digits (the
// ".tmp" of WriteFileAtomically, the "." of libzip). Only one program
// writes a meet at a time, so outside a save none of them is in use.
// Returns how many were removed.
int RemoveLeftoverTemporaries(const std::string& path, std::string_view marker);

// The same for several names at once, each folder read once.
struct LeftoverName {
    std::string path;
    std::string_view marker;
};
int RemoveLeftoverTemporaries(std::initializer_list<LeftoverName> names);

// Writes the bytes to path through a temporary file in the same folder and
// a rename. A symbolic link at path is followed (ResolveFileLinks). On failure returns false, removes the temporary file, leaves
// the target as it was and, when error is given, says why.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr);
