#pragma once
// The string table: texts by number, in the language chosen at start-up.
// English is built in; the French resource library brings a second table
// under the same numbers.

#include <cstddef>
#include <span>
#include <string>

struct StringEntry {
    int id;
    const char* text;   // Windows-1252
};

enum Language { LangEnglish = 0, LangFrench = 1 };

// The English table, sorted by number.
std::span<const StringEntry> EnglishStrings();

// Puts a second table (French) in front of the English one; texts it lacks
// fall back to English. An empty span goes back to English alone.
void InstallStringTable(std::span<const StringEntry> table);
bool FrenchStringsLoaded();

// The text of a string number; empty when no table has it.
std::string LoadResString(int id);
bool HasResString(int id);
