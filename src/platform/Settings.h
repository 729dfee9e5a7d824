#pragma once
// The computer's settings: sections of keys under the vendor "Norvat"
// ("Startup", "Tip", "Recent File List"). The program installs a store kept
// in the user's configuration folder; tests use the in-memory one. Values
// are texts (Windows-1252); numbers are kept as decimal texts.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One setting, declared once with its section, key and default.
struct CIntSetting {
    const char* Section;
    const char* Key;
    int Default;
};
struct CTextSetting {
    const char* Section;
    const char* Key;
    const char* Default;
};

struct ISettingsStore {
    virtual ~ISettingsStore() = default;
    // Empty when the key was never written.
    virtual std::optional<std::string> ReadText(std::string_view section, std::string_view key) const = 0;
    virtual void WriteText(std::string_view section, std::string_view key, std::string_view value) = 0;
    // Writes what is held to where it is kept.
    virtual void Flush() {}

    bool Has(std::string_view section, std::string_view key) const
    {
        return ReadText(section, key).has_value();
    }
    // A value that is not a number reads as its leading digits, or 0.
    int ReadInt(std::string_view section, std::string_view key, int fallback) const;
    void WriteInt(std::string_view section, std::string_view key, int value);

    int Get(const CIntSetting& s) const { return ReadInt(s.Section, s.Key, s.Default); }
    std::string Get(const CTextSetting& s) const
    {
        return ReadText(s.Section, s.Key).value_or(s.Default);
    }
    void Set(const CIntSetting& s, int value) { WriteInt(s.Section, s.Key, value); }
    void Set(const CTextSetting& s, std::string_view value) { WriteText(s.Section, s.Key, value); }
};

// Settings held in memory only: for tests, and for a program without a
// place to keep them.
class CMemorySettings final : public ISettingsStore {
public:
    std::optional<std::string> ReadText(std::string_view section, std::string_view key) const override;
    void WriteText(std::string_view section, std::string_view key, std::string_view value) override;

    // Every write, in order, as "Section/Key=value": tests check what was
    // written and in which order.
    const std::vector<std::string>& Writes() const { return m_writes; }
    void ClearWrites() { m_writes.clear(); }

private:
    std::map<std::pair<std::string, std::string>, std::string> m_values;
    std::vector<std::string> m_writes;
};

// The installed store; an in-memory one when none is installed.
ISettingsStore& Settings();
ISettingsStore* InstalledSettings();
void InstallSettings(ISettingsStore* store);

class CScopedSettings {
public:
    explicit CScopedSettings(ISettingsStore& s) : m_previous(InstalledSettings()) { InstallSettings(&s); }
    ~CScopedSettings() { InstallSettings(m_previous); }
    CScopedSettings(const CScopedSettings&) = delete;
    CScopedSettings& operator=(const CScopedSettings&) = delete;
private:
    ISettingsStore* m_previous;
};
