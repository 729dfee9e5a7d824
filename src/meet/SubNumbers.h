#pragma once
// Number and run-time texts of lists and reports, and the reverse conversion
// of typed numbers and times. Written and read with the C locale's point
// whatever the desktop's locale.

#include <string>
#include <string_view>

// The leading decimal number of a text, as a typed value is read: leading
// blanks and one sign are allowed, reading stops at the first character that
// cannot continue the number, no number gives 0. Unlike strtod it takes no
// exponent, hexadecimal, "inf" or "nan", and no decimal comma.
double LeadingDecimal(std::string_view text);

// The leading whole number of a text, as atoi reads it: leading blanks and
// one sign, then digits up to the first other character; none gives 0.
// Values beyond the range of int are held at its ends instead of wrapping.
int LeadingInt(std::string_view text);

// "%.2f".
std::string TwoDecimalText(double value);

// "%.3f" without trailing zeros or point: 2.5 -> "2.5", 3 -> "3"; 0 or less
// (and anything that prints as 0.000) gives "0".
std::string CompactNumberText(double value);

// Exactly width characters when the number fits; a wider number is written
// whole (reports pass width 0 for "as long as it needs").
// - above 0: right-aligned "%*.*f"; widths 10 to 14 are five blanks and the
//   number in width - 5;
// - 0: width blanks;
// - below 0: a run status, right-aligned: "dns", "dnf", "dsq", "noS", or
//   three blanks for any other negative value.
std::string FixedWidthNumber(double value, int width, int decimals);
// The same text appended to out, for writers of long reports.
void AppendFixedWidthNumber(std::string& out, double value, int width, int decimals);

// A run time for lists and reports; width 0 or less means the default (5
// below a minute, 7 from a minute on). Below 60 s: seconds with two decimals
// (0 at the default width gives ""); from 60 s: "m:ss.hh", right-aligned.
// Negative values are run statuses and give their codes.
std::string RunTimeText(double seconds, int width = 0);

// A typed run time: "1:05.5" -> 65.5; "115.23" (a minute typed without the
// colon) -> 75.23; never more than 99.99.
double ParseRunTime(std::string_view text);
