#pragma once
// The texts of the main frame's date and time panes, in English whatever
// the desktop's language: "Friday, 03 /07/25 " and "01:05  PM ".

#include <ctime>
#include <string>

std::string DatePaneText(const std::tm& now);
std::string TimePaneText(const std::tm& now);
