#pragma once
// Helpers of the zip tests: a temporary folder, reading a zip back with
// libzip, and unzip's own integrity test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <zip.h>

struct ZipEntryRead {
    std::string bytes;
    time_t mtime = 0;     // the entry's local date and time, read back
};

// Every entry of the zip at path by name; empty when it cannot be opened.
inline std::map<std::string, ZipEntryRead> ReadZipEntries(const std::string& path)
{
    std::map<std::string, ZipEntryRead> entries;
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!z)
        return entries;
    zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0)
            continue;
        ZipEntryRead e;
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        if (f) {
            e.bytes.resize(std::size_t(st.size));
            zip_int64_t got = zip_fread(f, e.bytes.data(), st.size);
            e.bytes.resize(got < 0 ? 0 : std::size_t(got));
            zip_fclose(f);
        }
        e.mtime = st.mtime;
        entries[st.name] = e;
    }
    zip_discard(z);
    return entries;
}

// unzip's test of every entry (CRCs, headers): true when it passes.
inline bool UnzipTestPasses(const std::string& path)
{
    std::string command = "unzip -tqq '" + path + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("qv_zip_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    std::filesystem::path m_dir;
};
