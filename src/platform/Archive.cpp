/*
 * Holds a file's bytes in one string that is either loaded or stored into, never both. A write to
 * a loading archive sets a failure flag that nothing here clears.
 */
#include "platform/Archive.h"

#include "platform/AtomicFile.h"

CArchive CArchive::ForLoading(std::string bytes)
{
    CArchive a;
    a.m_bytes = std::move(bytes);
    a.m_loading = true;
    return a;
}

bool CArchive::LoadFile(const std::string& path, CArchive& out, std::string* error, std::size_t maxBytes)
{
    std::string bytes;
    bool ok = ReadFileBytes(path, bytes, error, maxBytes);
    // Replacing the whole archive also resets the position and failure flag, so after a failed
    // read the first ReadByte gives -1.
    out = ForLoading(ok ? std::move(bytes) : std::string());
    return ok;
}

bool CArchive::Write(std::string_view bytes)
{
    if (m_loading) {
        m_failed = true;
        return false;
    }
    m_bytes.append(bytes);
    return true;
}

bool CArchive::Put(char c)
{
    if (m_loading) {
        m_failed = true;
        return false;
    }
    m_bytes.push_back(c);
    return true;
}

bool CArchive::SaveToFile(const std::string& path, std::string* error) const
{
    if (m_loading || m_failed) {
        if (error)
            *error = m_loading ? "archive is not open for storing" : "a write to the archive failed";
        return false;
    }
    return WriteFileAtomically(path, m_bytes, error);
}
