#pragma once
// The byte stream of a meet file or a text export. Loading works on the
// file's bytes held in memory (read in one go), storing collects the bytes
// in memory; the caller then writes them with WriteFileAtomically, so a
// failed save never leaves half a file behind. Tests use it on memory alone.

#include <cstddef>
#include <string>
#include <string_view>

class CArchive {
public:
    // An archive that stores into memory.
    CArchive() = default;
    // An archive that loads the given bytes.
    static CArchive ForLoading(std::string bytes);
    // Loads the whole file; false (and an empty loading archive, with the
    // reason in error) when it cannot be read, is not a regular file or holds
    // more than maxBytes.
    static bool LoadFile(const std::string& path, CArchive& out, std::string* error = nullptr,
                         std::size_t maxBytes = std::size_t(-1));

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }

    // Loading: the next byte 0..255, or -1 at the end (or when storing).
    int ReadByte()
    {
        if (!m_loading || m_pos >= m_bytes.size())
            return -1;
        return static_cast<unsigned char>(m_bytes[m_pos++]);
    }
    bool AtEnd() const { return !m_loading || m_pos >= m_bytes.size(); }
    // Loading: passes over bytes already read through Bytes().
    void Skip(std::size_t bytes)
    {
        if (m_loading)
            m_pos = m_pos + bytes < m_bytes.size() ? m_pos + bytes : m_bytes.size();
    }
    std::size_t Position() const { return m_pos; }

    // Storing: appends the bytes. Refused (and remembered as a failure) on a
    // loading archive.
    bool Write(std::string_view bytes);
    bool Put(char c);
    // Storing: room for that many bytes in all, so that a large file is
    // collected in one buffer instead of being copied as it grows.
    void Reserve(std::size_t bytes)
    {
        if (!m_loading)
            m_bytes.reserve(bytes);
    }

    // Loading: all the bytes; storing: the bytes stored so far.
    const std::string& Bytes() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }
    // A write was refused.
    bool Failed() const { return m_failed; }

    // Storing: writes the stored bytes to the path atomically. False when
    // the file could not be written (the previous file is then untouched) or
    // a write to the archive had failed.
    bool SaveToFile(const std::string& path, std::string* error = nullptr) const;

private:
    std::string m_bytes;
    std::size_t m_pos = 0;
    bool m_loading = false;
    bool m_failed = false;
};
