#include "platform/ZipArchive.h"

#include "platform/AtomicFile.h"

#include <cstdlib>
#include <cstring>
#include <zip.h>

namespace {

// Local calendar time to the date and time fields of a zip entry (two-second
// steps, years 1980 to 2107).
void ToDosTime(const std::tm& t, zip_uint16_t& dosTime, zip_uint16_t& dosDate)
{
    int year = t.tm_year + 1900;
    if (year < 1980) {
        dosDate = (1 << 5) | 1;
        dosTime = 0;
        return;
    }
    if (year > 2107)
        year = 2107;
    dosDate = zip_uint16_t(((year - 1980) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
    dosTime = zip_uint16_t((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2));
}

} // namespace

CZipArchive::~CZipArchive()
{
    Discard();
}

bool CZipArchive::Fail(const std::string& what)
{
    m_error = what;
    return false;
}

// The archive is built in memory and written with WriteFileAtomically:
// libzip's own write would put its temporary file beside the zip under the
// zip's name and six letters, which is also how a user may name a copy
// ("cup.zip.backup"), and which does not fit beside a zip of a long name.
bool CZipArchive::OpenFromBytes(const std::string& bytes, int flags)
{
    zip_error_t error;
    zip_error_init(&error);
    void* copy = nullptr;
    if (!bytes.empty()) {
        copy = std::malloc(bytes.size());
        if (!copy)
            return Fail(m_path + ": out of memory");
        std::memcpy(copy, bytes.data(), bytes.size());
    }
    m_source = zip_source_buffer_create(copy, bytes.size(), 1, &error);
    if (!m_source) {
        std::free(copy);
        std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        return Fail(m_path + ": " + why);
    }
    // Kept past zip_close, which writes the new archive into it.
    zip_source_keep(m_source);
    m_zip = zip_open_from_source(m_source, flags, &error);
    if (!m_zip) {
        std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        zip_source_free(m_source);
        zip_source_free(m_source);
        m_source = nullptr;
        return Fail(m_path + ": " + why);
    }
    zip_error_fini(&error);
    return true;
}

bool CZipArchive::New(const std::string& path)
{
    Discard();
    m_error.clear();
    m_path = path;
    m_changed = true;
    // Nothing is read from the path: the file there is replaced only when
    // the archive is written.
    return OpenFromBytes(std::string(), ZIP_CREATE | ZIP_TRUNCATE);
}

bool CZipArchive::Open(const std::string& path)
{
    Discard();
    m_error.clear();
    m_path = path;
    m_changed = false;
    std::string bytes;
    std::string why;
    if (!ReadFileBytes(path, bytes, &why))
        return Fail(path + ": " + why);
    return OpenFromBytes(bytes, 0);
}

bool CZipArchive::Append(const std::string& entryName, std::string_view bytes, const std::tm* localTime)
{
    if (!m_zip)
        return Fail("the zip is not open");
    void* copy = nullptr;
    if (!bytes.empty()) {
        copy = std::malloc(bytes.size());
        if (!copy)
            return Fail("out of memory");
        std::memcpy(copy, bytes.data(), bytes.size());
    }
    zip_source_t* source = zip_source_buffer(m_zip, copy, bytes.size(), 1);
    if (!source) {
        std::free(copy);
        return Fail(zip_strerror(m_zip));
    }
    zip_int64_t index = zip_file_add(m_zip, entryName.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS);
    if (index < 0) {
        zip_source_free(source);
        return Fail(entryName + ": " + zip_strerror(m_zip));
    }
    m_changed = true;
    // The fastest deflate: a meet file still shrinks to less than half,
    // and a save with the archive on must stay quick.
    if (zip_set_file_compression(m_zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 1) < 0)
        return Fail(entryName + ": " + zip_strerror(m_zip));
    if (localTime) {
        zip_uint16_t dosTime = 0, dosDate = 0;
        ToDosTime(*localTime, dosTime, dosDate);
        if (zip_file_set_dostime(m_zip, zip_uint64_t(index), dosTime, dosDate, 0) < 0)
            return Fail(entryName + ": " + zip_strerror(m_zip));
    }
    return true;
}

bool CZipArchive::HasEntry(const std::string& entryName) const
{
    return m_zip && zip_name_locate(m_zip, entryName.c_str(), 0) >= 0;
}

std::vector<std::string> CZipArchive::EntryNames() const
{
    std::vector<std::string> names;
    if (!m_zip)
        return names;
    zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(m_zip, zip_uint64_t(i), 0);
        if (name)
            names.emplace_back(name);
    }
    return names;
}

bool CZipArchive::WriteBytes(std::string_view bytes)
{
    std::string error;
    if (!WriteFileAtomically(m_path, bytes, &error))
        return Fail(m_path + ": " + error);
    return true;
}

bool CZipArchive::Close()
{
    if (!m_zip)
        return Fail("the zip is not open");
    if (zip_get_num_entries(m_zip, 0) == 0) {
        // libzip would remove the archive rather than write an empty one;
        // the end-of-central-directory record alone is a valid empty zip.
        Discard();
        static const char kEmpty[22] = {'P', 'K', 5, 6};
        return WriteBytes(std::string_view(kEmpty, sizeof kEmpty));
    }
    if (!m_changed) {
        Discard();
        return true;
    }
    if (zip_close(m_zip) != 0) {
        std::string why = zip_strerror(m_zip);
        Discard();
        return Fail(m_path + ": " + why);
    }
    m_zip = nullptr;
    std::string bytes;
    bool read = zip_source_open(m_source) == 0;
    if (read) {
        char buffer[65536];
        zip_int64_t n = 0;
        while ((n = zip_source_read(m_source, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, std::size_t(n));
        read = n == 0;
        zip_source_close(m_source);
    }
    zip_source_free(m_source);
    m_source = nullptr;
    if (!read)
        return Fail(m_path + ": the archive could not be built");
    return WriteBytes(bytes);
}

bool CZipArchive::Write()
{
    if (!Close())
        return false;
    return Open(m_path);
}

void CZipArchive::Discard()
{
    if (m_zip) {
        zip_discard(m_zip);
        m_zip = nullptr;
    }
    if (m_source) {
        zip_source_free(m_source);
        m_source = nullptr;
    }
}
