#include "resources/DialogTexts.h"

#include <algorithm>
#include <vector>

namespace {

// Sorted copies for the binary search: the tables in the source are kept in
// number order by hand, which a slip must not break.
std::vector<StringEntry> Sorted(std::span<const StringEntry> table)
{
    std::vector<StringEntry> v(table.begin(), table.end());
    std::stable_sort(v.begin(), v.end(),
                     [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; });
    return v;
}

const StringEntry* Find(const std::vector<StringEntry>& table, int id)
{
    auto it = std::lower_bound(table.begin(), table.end(), id,
                               [](const StringEntry& e, int n) { return e.id < n; });
    return it != table.end() && it->id == id ? &*it : nullptr;
}

std::vector<StringEntry> g_second;

const std::vector<StringEntry>& English()
{
    static const std::vector<StringEntry> table = Sorted(EnglishDialogTexts());
    return table;
}

} // namespace

void InstallDialogTextTable(std::span<const StringEntry> table) { g_second = Sorted(table); }

std::string DialogText(int id)
{
    if (const StringEntry* e = Find(g_second, id))
        return e->text;
    if (const StringEntry* e = Find(English(), id))
        return e->text;
    return {};
}

bool HasDialogText(int id) { return Find(g_second, id) || Find(English(), id); }
