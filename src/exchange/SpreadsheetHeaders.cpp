#include "exchange/SpreadsheetHeaders.h"

#include "meet/SubText.h"

#include <cstring>
#include <string>

namespace {

bool IsHeaderChar(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDigit(c))
        return true;
    return c != '\0' && std::strchr(AccentedLetters, c) != nullptr;
}

// The header's letters, digits and accented letters, in order, with A-Z
// made lower case for the comparison.
std::string HeaderKey(std::string_view text)
{
    std::string key;
    key.reserve(text.size());
    for (char c : text) {
        if (!IsHeaderChar(c))
            continue;
        key.push_back(c >= 'A' && c <= 'Z' ? char(c + 32) : c);
    }
    return key;
}

} // namespace

bool HeaderEquals(std::string_view a, std::string_view b)
{
    return HeaderKey(a) == HeaderKey(b);
}
