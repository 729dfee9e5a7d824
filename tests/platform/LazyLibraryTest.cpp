// Libraries opened at their first use: a function found, a missing library
// or function answered with null, and the speech and HTTP libraries kept
// out of the program's start-up (not among the libraries it needs).

#include "platform/LazyLibrary.h"

#include <gtest/gtest.h>

#include <link.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The libraries this program names in its own dynamic section, as the
// loader reads them at start-up.
std::vector<std::string> NeededLibraries()
{
    const char* strings = nullptr;
    for (const ElfW(Dyn)* d = _DYNAMIC; d->d_tag != DT_NULL; ++d)
        if (d->d_tag == DT_STRTAB)
            strings = reinterpret_cast<const char*>(d->d_un.d_ptr);
    std::vector<std::string> names;
    if (!strings)
        return names;
    for (const ElfW(Dyn)* d = _DYNAMIC; d->d_tag != DT_NULL; ++d)
        if (d->d_tag == DT_NEEDED)
            names.emplace_back(strings + d->d_un.d_val);
    return names;
}

TEST(LazyLibraryTest, FindsAFunctionAndAnswersNullForWhatIsMissing)
{
    CLazyLibrary libc("libc.so.6");
    size_t (*length)(const char*) = nullptr;
    ASSERT_TRUE(libc.Bind(length, "strlen"));
    EXPECT_EQ(length("quorvia"), 7u);
    EXPECT_EQ(libc.Symbol("no_such_function_in_libc"), nullptr);

    CLazyLibrary missing("libno-such-library-quorvia.so.9");
    EXPECT_FALSE(missing.Open());
    int (*any)() = nullptr;
    EXPECT_FALSE(missing.Bind(any, "anything"));
    EXPECT_EQ(any, nullptr);
}

TEST(LazyLibraryTest, SpeechAndHttpLibrariesAreNotLoadedAtStartUp)
{
    const std::vector<std::string> needed = NeededLibraries();
    ASSERT_FALSE(needed.empty()) << "the dynamic section was not read";
    for (const std::string& name : needed) {
        EXPECT_EQ(name.find("libcurl"), std::string::npos) << name;
        EXPECT_EQ(name.find("libespeak"), std::string::npos) << name;
    }
}

} // namespace
