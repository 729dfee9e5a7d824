#pragma once
// The texts of the main frame's date and time panes, with the weekday in
// the operator's language (UiLanguage), whatever the desktop's, and the
// date in that language's order: "Friday, 03/07/25 " (month first) or
// "vendredi, 07/03/25 " (day first), and "01:05  PM ".

#include <ctime>
#include <string>

std::string DatePaneText(const std::tm& now);
std::string TimePaneText(const std::tm& now);
