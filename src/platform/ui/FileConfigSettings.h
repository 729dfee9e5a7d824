#pragma once
// The computer's settings kept in a wxFileConfig file: by default
// $XDG_CONFIG_HOME/Norvat/Quorvia.conf (~/.config when unset), with the
// same sections and keys the settings have always had.

#include "platform/Settings.h"

#include <memory>
#include <string>

class wxFileConfig;

class CFileConfigSettings final : public ISettingsStore {
public:
    // An empty path takes the default place.
    explicit CFileConfigSettings(const std::string& path = {});
    ~CFileConfigSettings() override;

    std::optional<std::string> ReadText(std::string_view section, std::string_view key) const override;
    void WriteText(std::string_view section, std::string_view key, std::string_view value) override;
    void Flush() override;

    const std::string& Path() const { return m_path; }
    static std::string DefaultPath();

private:
    std::string m_path;
    std::unique_ptr<wxFileConfig> m_config;
};
