/*
 * Finds the French library, checks it and hands its tables to the string and UI-text lookups. The
 * handle doubles as the loaded flag and is set only after the version check, so a rejected
 * candidate leaves no trace and the next folder is tried.
 */
#include "platform/ResourceLibrary.h"

#include "resources/FrenchLibrary.h"

#include <cstdlib>
#include <dlfcn.h>
#include <vector>

namespace {

void* g_library = nullptr;

} // namespace

bool LoadFrenchLibrary(const std::string& programFolder)
{
    if (g_library)
        return true;
    std::vector<std::string> folders;
    if (const char* dir = std::getenv("QUORVIA_FRA_DIR"); dir && *dir)
        folders.push_back(dir);
    // An empty folder would turn into paths from the file system's root.
    if (!programFolder.empty()) {
        folders.push_back(programFolder);
        folders.push_back(programFolder + "/../lib/quorvia");
    }
    for (const std::string& folder : folders) {
        // The path holds a slash, so the loader opens exactly this file and searches nowhere else.
        void* handle = dlopen((folder + "/" + kFrenchLibraryFile).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            continue;
        using Entry = const FrenchResourceTables* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(handle, kFrenchLibraryEntry));
        const FrenchResourceTables* tables = entry ? entry() : nullptr;
        // Checked before any table is read, since another version may lay them out differently.
        if (!tables || tables->Version != kFrenchResourceVersion) {
            dlclose(handle);
            continue;
        }
        g_library = handle;
        InstallStringTable({tables->Strings, tables->StringCount});
        InstallUiTextTable({tables->UiTexts, tables->UiTextCount});
        return true;
    }
    return false;
}

void ReleaseFrenchLibrary()
{
    if (!g_library)
        return;
    // The tables point into the library: take them out before it goes.
    InstallStringTable({});
    InstallUiTextTable({});
    dlclose(g_library);
    g_library = nullptr;
}

bool FrenchLibraryLoaded() { return g_library != nullptr; }
