#pragma once
// Loading and releasing the French resource library.

#include <string>

// Loads libQuorviaFRA.so from the first folder of: $QUORVIA_FRA_DIR, the
// program's own folder, <program folder>/../lib/quorvia; then installs its
// string and UI-text tables. False when it is missing or not usable (the
// caller says so and goes on in English). Loading twice does nothing.
bool LoadFrenchLibrary(const std::string& programFolder);

// Puts the English tables back and unloads the library, once.
void ReleaseFrenchLibrary();

bool FrenchLibraryLoaded();
