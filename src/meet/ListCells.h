#pragma once
// The texts that the program's list control (CMyListCtrl) writes into its
// cells, and its row check. Every list of the program shows numbers, scores
// and run statuses the same way: "--" for nothing, "dns", "dnf", "dsq",
// "noS" for the statuses.

#include <string>
#include <string_view>

// A formatted number in a cell is at most this long.
inline constexpr std::size_t kCellTextMax = 27;

// -1 "--", 0 an empty cell, otherwise the decimal text.
std::string CellIntText(int value);

// A value between -1.5 and -0.5 (exclusive) "--"; exactly -2 "dnf", -3
// "dsq", -4 "noS"; otherwise printed with the printf-style format (one
// double), cut to kCellTextMax characters.
std::string CellScoreText(const char* format, double value);

// A score beside the entrant's status. In this order:
//   1. a status between -1.5 and -0.5: "dns", whatever the value;
//   2. a value between -1.5 and -0.5: "--";
//   3. a status of -2, -3 or -4: its code (the status wins over the value);
//   4. a value of -2, -3 or -4: its code;
//   5. otherwise the formatted value.
std::string CellScoreStatusText(const char* format, double value, double status);

// The text, "--" when it is empty.
std::string CellText(std::string_view text);

// Whether a row index names an existing row: 0 .. rowCount - 1. Row 0 of an
// empty list does not exist.
inline bool ListRowExists(int row, int rowCount) { return row >= 0 && row < rowCount; }
