// The English string table. Keep it sorted by number: the lookup is a binary
// search, and a test checks the order. Texts are Windows-1252 with C escapes.

#include "resources/Strings.h"

namespace {

const StringEntry kEnglish[] = {
    // -- entries, sorted by number --
    {344, "Illegal course length. Pace time not reset."},
    {374, "Error in formula"},
    {57345, "For Help, press F1"},
};

} // namespace

std::span<const StringEntry> EnglishStrings() { return kEnglish; }
