#pragma once
// Whole-file reads and atomic writes.
//
// A save writes a temporary file beside the target, flushes and syncs it,
// then renames it over the target, so a crash or a full disk in the middle
// of a save never leaves half a meet file (or half an export) behind: the
// target is either the old file or the new one.

#include <string>
#include <string_view>

// Reads the whole file into out. False when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::string& out);

// Writes the bytes to path through a temporary file in the same folder and
// a rename. On failure returns false, removes the temporary file, leaves
// the target as it was and, when error is given, says why.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr);
