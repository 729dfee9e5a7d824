#include "app/MainFrameTexts.h"

#include "platform/Operator.h"
#include "platform/ProgramSettings.h"

std::string DatePaneText(const std::tm& now)
{
    // The weekday's whole name, as the desktop writes it in each language.
    static const char* const kDays[2][7] = {
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
    };
    const int day = now.tm_wday >= 0 && now.tm_wday <= 6 ? now.tm_wday : 0;
    const int year = ((now.tm_year + 1900) % 100 + 100) % 100;
    // Each language in its own order: an English reader takes 12/18/26 for
    // the 18th of December, a French one 18/12/26.
    if (UiLanguage == 1)
        return FormatC("%s, %02d/%02d/%02d ", kDays[1][day], now.tm_mday, now.tm_mon + 1, year);
    return FormatC("%s, %02d/%02d/%02d ", kDays[0][day], now.tm_mon + 1, now.tm_mday, year);
}

std::string TimePaneText(const std::tm& now)
{
    int hour12 = now.tm_hour % 12;
    if (hour12 == 0)
        hour12 = 12;
    return FormatC("%02d:%02d  %s", hour12, now.tm_min, now.tm_hour < 12 ? "AM " : "PM ");
}
