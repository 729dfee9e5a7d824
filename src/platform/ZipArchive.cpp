#include "platform/ZipArchive.h"

#include "platform/AtomicFile.h"

#include <cstdlib>
#include <cstring>
#include <zip.h>

namespace {

std::string ZipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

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

bool CZipArchive::New(const std::string& path)
{
    Discard();
    m_error.clear();
    m_path = path;
    int code = 0;
    // ZIP_TRUNCATE only means the old contents are not read: the file itself
    // is replaced when the archive is written, not now.
    m_zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!m_zip)
        return Fail(path + ": " + ZipErrorText(code));
    return true;
}

bool CZipArchive::Open(const std::string& path)
{
    Discard();
    m_error.clear();
    m_path = path;
    int code = 0;
    m_zip = zip_open(path.c_str(), 0, &code);
    if (!m_zip)
        return Fail(path + ": " + ZipErrorText(code));
    return true;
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

bool CZipArchive::WriteEmptyZip()
{
    // The end-of-central-directory record alone is a valid empty zip.
    static const char kEmpty[22] = {'P', 'K', 5, 6};
    std::string error;
    if (!WriteFileAtomically(m_path, std::string_view(kEmpty, sizeof kEmpty), &error))
        return Fail(m_path + ": " + error);
    return true;
}

bool CZipArchive::Close()
{
    if (!m_zip)
        return Fail("the zip is not open");
    if (zip_get_num_entries(m_zip, 0) == 0) {
        // libzip would remove the file at the path rather than write an
        // empty archive, deleting whatever was there before.
        zip_discard(m_zip);
        m_zip = nullptr;
        return WriteEmptyZip();
    }
    if (zip_close(m_zip) != 0) {
        std::string why = zip_strerror(m_zip);
        zip_discard(m_zip);
        m_zip = nullptr;
        return Fail(m_path + ": " + why);
    }
    m_zip = nullptr;
    return true;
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
}
