/*
 * Turns numbers into texts and back on top of a store's ReadText and WriteText, and supplies the
 * in-memory store and the installed one.
 */
#include "platform/Settings.h"

#include <charconv>

int ISettingsStore::ReadInt(std::string_view section, std::string_view key, int fallback) const
{
    std::optional<std::string> text = ReadText(section, key);
    // The fallback is for a missing key only: a key stored with an empty text reads as 0.
    if (!text)
        return fallback;
    const char* first = text->data();
    const char* last = first + text->size();
    while (first < last && (*first == ' ' || *first == '\t'))
        ++first;
    int value = 0;
    // "12abc" gives 12 and "-5" gives -5. Without leading digits, with a plus sign, or beyond the
    // range of int, value keeps its 0.
    std::from_chars(first, last, value);
    return value;
}

void ISettingsStore::WriteInt(std::string_view section, std::string_view key, int value)
{
    // The longest int, -2147483648, takes 11 characters.
    char buffer[16];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    WriteText(section, key, std::string_view(buffer, size_t(end - buffer)));
}

std::optional<std::string> CMemorySettings::ReadText(std::string_view section, std::string_view key) const
{
    auto it = m_values.find({std::string(section), std::string(key)});
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

void CMemorySettings::WriteText(std::string_view section, std::string_view key, std::string_view value)
{
    m_values[{std::string(section), std::string(key)}] = std::string(value);
    m_writes.push_back(std::string(section) + "/" + std::string(key) + "=" + std::string(value));
}

namespace {
ISettingsStore* g_settings = nullptr;
}

ISettingsStore& Settings()
{
    // One object for the process, so values written with no store installed can be read back.
    static CMemorySettings fallback;
    return g_settings ? *g_settings : fallback;
}

ISettingsStore* InstalledSettings() { return g_settings; }
void InstallSettings(ISettingsStore* store) { g_settings = store; }
