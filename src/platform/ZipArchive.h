#pragma once
// A zip file on disk, built on libzip: start a new one or open an existing
// one, append entries from bytes in memory, then write it.
//
// The archive is built in memory; nothing reaches the disk before Write or
// Close, which write it with WriteFileAtomically (a temporary file beside the
// target renamed over it), so a failed write leaves the previous zip (or the
// file that was there) as it was.

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

struct zip;
struct zip_source;

class CZipArchive {
public:
    CZipArchive() = default;
    ~CZipArchive();                 // drops changes not yet written
    CZipArchive(const CZipArchive&) = delete;
    CZipArchive& operator=(const CZipArchive&) = delete;

    // An empty archive bound to the path; nothing is written yet, and a file
    // already at the path is replaced only when the archive is written.
    bool New(const std::string& path);
    // The existing archive at the path. Never creates or truncates one.
    bool Open(const std::string& path);

    bool IsOpen() const { return m_zip != nullptr; }
    const std::string& Path() const { return m_path; }

    // Adds an entry holding the bytes unchanged (an entry of the same name
    // is replaced). With a time, the entry carries that local date and time.
    bool Append(const std::string& entryName, std::string_view bytes,
                const std::tm* localTime = nullptr);

    bool HasEntry(const std::string& entryName) const;
    std::vector<std::string> EntryNames() const;

    // Writes the archive to its path and keeps it open for more entries.
    bool Write();
    // Writes the archive and closes it.
    bool Close();
    // Closes without writing: the file at the path stays as it was.
    void Discard();

    // The account of the last failure, empty when none.
    const std::string& LastError() const { return m_error; }

private:
    bool Fail(const std::string& what);
    bool OpenFromBytes(const std::string& bytes, int flags);
    bool WriteBytes(std::string_view bytes);

    zip* m_zip = nullptr;
    zip_source* m_source = nullptr;     // the bytes of the archive, kept past zip_close
    bool m_changed = false;
    std::string m_path;
    std::string m_error;
};
