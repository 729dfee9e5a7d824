/*
 * Keeps settings as cp1252 text in a wxFileConfig file. The constructor settles the path, makes
 * its folder and opens the file; each read or write then addresses one entry, and changes go to
 * disk on Flush or in the destructor.
 */
#include "platform/ui/FileConfigSettings.h"

#include "platform/ui/TextWx.h"

#include <wx/fileconf.h>
#include <wx/filename.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The leading slash makes the path absolute, so the config's current group plays no part: "Window"
// and "Left" give "/Window/Left".
wxString EntryPath(std::string_view section, std::string_view key)
{
    return "/" + ToWx(section) + "/" + ToWx(key);
}

} // namespace

std::string CFileConfigSettings::DefaultPath()
{
    std::string base;
    // A variable that is set but empty counts as unset, so the next choice is tried.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".";
    return base + "/Norvat/Quorvia.conf";
}

CFileConfigSettings::CFileConfigSettings(const std::string& path)
    : m_path(path.empty() ? DefaultPath() : path)
{
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), ec);
    m_config = std::make_unique<wxFileConfig>("Quorvia", "Norvat", wxString::FromUTF8(m_path), wxString(),
                                              wxCONFIG_USE_LOCAL_FILE);
    // Keys and values are taken as they stand: no "$HOME" expansion in a
    // folder name, no escapes.
    m_config->SetExpandEnvVars(false);
}

CFileConfigSettings::~CFileConfigSettings()
{
    if (m_config)
        m_config->Flush();
}

std::optional<std::string> CFileConfigSettings::ReadText(std::string_view section, std::string_view key) const
{
    wxString value;
    // Read fails for a key that is not there, which keeps a missing entry (nullopt) apart from one
    // stored as empty text.
    if (!m_config->Read(EntryPath(section, key), &value))
        return std::nullopt;
    return FromWx(value);
}

void CFileConfigSettings::WriteText(std::string_view section, std::string_view key, std::string_view value)
{
    m_config->Write(EntryPath(section, key), ToWx(value));
}

void CFileConfigSettings::Flush() { m_config->Flush(); }
