#include "meet/SubNumbers.h"

#include "meet/SubText.h"
#include "platform/Operator.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <climits>
#include <charconv>
#include <cmath>

namespace {


std::string PadLeft(std::string text, int width)
{
    if (width > 0 && text.size() < std::size_t(width))
        text.insert(0, std::size_t(width) - text.size(), ' ');
    return text;
}

const char* RunStatusCode(double value)
{
    double status = std::trunc(value - 0.0001);
    if (status == -1)
        return "dns";
    if (status == -2)
        return "dnf";
    if (status == -3)
        return "dsq";
    if (status == -4)
        return "noS";
    return "   ";
}

} // namespace

double LeadingDecimal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !(IsDigit(text[i]) || text[i] == '.'))
        return 0.0;
    // The common case, a mark or a time of a few digits ("8.25", "3145"):
    // its digits as a whole number m and the count k of decimals; below
    // 10^15 m is an exact double, as is 10^k up to 10^22, so m / 10^k is the
    // correctly rounded value that from_chars gives too.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (IsDigit(text[i])) {
        std::uint64_t digits = 0;
        int count = 0;
        int decimals = 0;
        std::size_t j = i;
        for (; j < text.size() && IsDigit(text[j]) && count <= 15; ++j, ++count)
            digits = digits * 10 + std::uint64_t(text[j] - '0');
        if (j < text.size() && text[j] == '.') {
            for (++j; j < text.size() && IsDigit(text[j]) && count <= 15; ++j, ++count, ++decimals)
                digits = digits * 10 + std::uint64_t(text[j] - '0');
        }
        if (count <= 15 && (j == text.size() || !IsDigit(text[j]))) {
            const double value = double(digits) / kPowers[decimals];
            return negative ? -value : value;
        }
    }
    double value = 0.0;
    auto r = std::from_chars(text.data() + i, text.data() + text.size(), value, std::chars_format::fixed);
    if (r.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

std::string TwoDecimalText(double value) { return FormatC("%.2f", value); }

std::string CompactNumberText(double value)
{
    if (!(value > 0))
        return "0";
    std::string text = FormatC("%.3f", value);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

namespace {

// "%.*f" of a positive value below 2^52 with at most three decimals, the
// common case of every score, into digits (32 characters); the length, 0
// when the value is out of its reach. A double is an integer times a power
// of two, so the value times 10^decimals is exact in 64 bits and is rounded
// half to even from its exact bits, as printf rounds.
std::size_t ScoreFixedDigits(double value, int decimals, char* digits)
{
    static constexpr std::uint64_t kScale[] = {1, 10, 100, 1000};
    if (decimals < 0 || decimals > 3)
        return 0;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int exponent = int(bits >> 52) & 0x7ff;
    const int shift = 1075 - exponent;     // value = mantissa / 2^shift
    if (exponent == 0 || exponent == 0x7ff || shift <= 0)
        return 0;
    const std::uint64_t mantissa = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
    const std::uint64_t scaled = mantissa * kScale[decimals];     // below 2^63
    std::uint64_t units = 0;
    if (shift < 64) {
        units = scaled >> shift;
        const std::uint64_t rest = scaled & ((std::uint64_t(1) << shift) - 1);
        const std::uint64_t half = std::uint64_t(1) << (shift - 1);
        if (rest > half || (rest == half && (units & 1)))
            ++units;
    }
    // The units' digits, with zeros in front up to one digit before the
    // point, then the point put in.
    char units10[24];
    const std::size_t n = std::size_t(std::to_chars(units10, units10 + sizeof units10, units).ptr - units10);
    const std::size_t d = std::size_t(decimals);
    const std::size_t zeros = n <= d ? d + 1 - n : 0;
    char* at = std::fill_n(digits, zeros, '0');
    at = std::copy_n(units10, n, at);
    if (d > 0) {
        std::copy_backward(at - d, at, at + 1);
        *(at - d) = '.';
        ++at;
    }
    return std::size_t(at - digits);
}

// "%*.*f" of a positive value in the C locale, appended. Reports write
// thousands of these: no printf, the same rounding.
void AppendFixedText(std::string& out, double value, int width, int decimals)
{
    char digits[128];
    std::size_t n = ScoreFixedDigits(value, decimals, digits);
    if (n == 0) {
        const auto r = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
        if (r.ec != std::errc()) {
            out += FormatC("%*.*f", width, decimals, value);
            return;
        }
        n = std::size_t(r.ptr - digits);
    }
    if (n < std::size_t(width))
        out.append(std::size_t(width) - n, ' ');
    out.append(digits, n);
}

} // namespace

void AppendFixedWidthNumber(std::string& out, double value, int width, int decimals)
{
    width = std::max(width, 0);
    decimals = std::max(decimals, 0);
    if (value > 0) {
        if (width >= 10 && width <= 14) {
            out.append(5, ' ');
            AppendFixedText(out, value, width - 5, decimals);
        } else {
            AppendFixedText(out, value, width, decimals);
        }
        return;
    }
    if (value == 0) {
        out.append(std::size_t(width), ' ');
        return;
    }
    const std::string_view status = RunStatusCode(value);
    if (status.size() < std::size_t(width))
        out.append(std::size_t(width) - status.size(), ' ');
    out.append(status);
}

std::string FixedWidthNumber(double value, int width, int decimals)
{
    std::string out;
    AppendFixedWidthNumber(out, value, width, decimals);
    return out;
}

std::string RunTimeText(double seconds, int width)
{
    bool defaultWidth = width <= 0;
    if (seconds < 60 || !std::isfinite(seconds)) {
        if (seconds == 0 && defaultWidth)
            return "";
        return FixedWidthNumber(seconds, defaultWidth ? 5 : width, 2);
    }
    if (defaultWidth)
        width = 7;
    // Minutes and seconds come from the time rounded to hundredths once, so
    // 119.999 reads 2:00.00 and never 1:60.00. Splicing "1:" into the text of
    // seconds + 40 only held below 100 s and broke in the wide report columns.
    std::string fixed = FormatC("%.2f", seconds);
    std::size_t point = fixed.find('.');
    long long whole = 0;
    auto r = std::from_chars(fixed.data(), fixed.data() + std::min(point, fixed.size()), whole);
    if (r.ec != std::errc() || point == std::string::npos)
        return FixedWidthNumber(seconds, width, 2);
    return PadLeft(FormatC("%lld:%02lld", whole / 60, whole % 60) + fixed.substr(point), width);
}

double ParseRunTime(std::string_view text)
{
    double minutes = 0;
    double seconds = 0;
    std::size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        minutes = LeadingDecimal(text.substr(0, colon)) * 60;
        seconds = LeadingDecimal(text.substr(colon + 1));
    } else {
        seconds = LeadingDecimal(text);
    }
    double t = minutes + seconds;
    // "115.23" is a minute and 15.23 s typed without the colon.
    if (minutes == 0 && t >= 100)
        t -= 40;
    return std::min(t, 99.99);
}

int LeadingInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -value : value);
}
