/*
 * Finds a text by its number in up to two sorted tables, the installed one first and the built-in
 * English one after it. Installing a table replaces the shared g_second, which the lookups read
 * without a lock, so it belongs before other threads ask for texts. Results are returned as copies
 * and do not change when a table is installed later.
 */
#include "resources/Strings.h"

#include <algorithm>
#include <vector>

namespace {

// A table sorted by number for the binary search; the tables in the source
// are kept in number order by hand, which a slip must not break.
class CSortedTable {
public:
    void Reset(std::span<const StringEntry> table)
    {
        // Only numbers and pointers are copied; the characters stay with the caller and must
        // outlive this table, so a library that owns them has to stay loaded.
        m_entries.assign(table.begin(), table.end());
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; });
    }
    bool Empty() const { return m_entries.empty(); }
    const StringEntry* Find(int id) const
    {
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                                   [](const StringEntry& e, int n) { return e.id < n; });
        // lower_bound stops at the first number not below id: asking English for 128 lands on 130,
        // which this test turns into a miss.
        if (it != m_entries.end() && it->id == id)
            return &*it;
        return nullptr;
    }
private:
    std::vector<StringEntry> m_entries;
};

CSortedTable g_second;

const CSortedTable& English()
{
    static const CSortedTable table = [] {
        CSortedTable t;
        t.Reset(EnglishStrings());
        return t;
    }();
    return table;
}

const StringEntry* Find(const CSortedTable& table, int id) { return table.Find(id); }

} // namespace

void InstallStringTable(std::span<const StringEntry> table) { g_second.Reset(table); }
bool FrenchStringsLoaded() { return !g_second.Empty(); }

std::string LoadResString(int id)
{
    // An entry whose text is "" still counts as found and hides the English one.
    if (const StringEntry* e = Find(g_second, id))
        return e->text;
    if (const StringEntry* e = Find(English(), id))
        return e->text;
    return {};
}

bool HasResString(int id) { return Find(g_second, id) || Find(English(), id); }
