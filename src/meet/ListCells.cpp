#include "meet/ListCells.h"

#include "platform/Operator.h"

#include <cstdio>

namespace {

bool IsNoScore(double v) { return v > -1.5 && v < -0.5; }

// The code of -2, -3 or -4; nullptr for any other value.
const char* StatusCode(double v)
{
    if (v == -2)
        return "dnf";
    if (v == -3)
        return "dsq";
    if (v == -4)
        return "noS";
    return nullptr;
}

std::string FormatScore(const char* format, double value)
{
    // The format comes from the program's own lists, one double each; the
    // C locale keeps the point whatever the desktop says.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::string text = FormatC(format, value);
#pragma GCC diagnostic pop
    if (text.size() > kCellTextMax)
        text.resize(kCellTextMax);
    return text;
}

} // namespace

std::string CellIntText(int value)
{
    if (value == -1)
        return "--";
    if (value == 0)
        return {};
    return std::to_string(value);
}

std::string CellScoreText(const char* format, double value)
{
    if (IsNoScore(value))
        return "--";
    if (const char* code = StatusCode(value))
        return code;
    return FormatScore(format, value);
}

std::string CellScoreStatusText(const char* format, double value, double status)
{
    if (IsNoScore(status))
        return "dns";
    if (IsNoScore(value))
        return "--";
    if (const char* code = StatusCode(status))
        return code;
    if (const char* code = StatusCode(value))
        return code;
    return FormatScore(format, value);
}

std::string CellText(std::string_view text)
{
    if (text.empty())
        return "--";
    return std::string(text);
}
