#pragma once
// What the French resource library QuorviaFRA (libQuorviaFRA.so) offers the
// program: one C entry point returning its tables. The program loads the
// library at start-up when French is chosen and installs the tables in
// front of the English ones.

#include "resources/Strings.h"
#include "resources/UiTexts.h"

#include <cstddef>

struct FrenchResourceTables {
    int Version;                        // kFrenchResourceVersion
    const StringEntry* Strings;         // the French string table
    std::size_t StringCount;
    const UiTextEntry* UiTexts;         // French menu and dialog texts
    std::size_t UiTextCount;
};

inline constexpr int kFrenchResourceVersion = 1;
inline constexpr const char* kFrenchLibraryFile = "libQuorviaFRA.so";
inline constexpr const char* kFrenchLibraryEntry = "QuorviaFrenchResources";

// Defined by the library.
extern "C" const FrenchResourceTables* QuorviaFrenchResources();
