#pragma once
// Column headers of a registration spreadsheet, compared the way operators
// type them.

#include <string_view>

// Two spreadsheet column headers name the same column: only letters, digits
// and accented letters count, and A-Z match a-z ("LAST NAME" = "Last-Name").
bool HeaderEquals(std::string_view a, std::string_view b);
