#include "resources/Strings.h"

#include <algorithm>

namespace {

std::span<const StringEntry> g_second;

const StringEntry* Find(std::span<const StringEntry> table, int id)
{
    auto it = std::lower_bound(table.begin(), table.end(), id,
                               [](const StringEntry& e, int n) { return e.id < n; });
    if (it != table.end() && it->id == id)
        return &*it;
    return nullptr;
}

} // namespace

void InstallStringTable(std::span<const StringEntry> table) { g_second = table; }
bool FrenchStringsLoaded() { return !g_second.empty(); }

std::string LoadResString(int id)
{
    if (const StringEntry* e = Find(g_second, id))
        return e->text;
    if (const StringEntry* e = Find(EnglishStrings(), id))
        return e->text;
    return {};
}

bool HasResString(int id) { return Find(g_second, id) || Find(EnglishStrings(), id); }
