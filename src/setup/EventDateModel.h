#pragma once
// "Event: Date + ID" and "Event: Advanced", two small pages of the event
// options sheet: the event's date with its national event IDs and FIS
// codexes, and the scores to watch with the combined weighting. Both work on
// CurrentMeetEvent.

#include <string>

// Which rows of the Date page show.
struct EventDateLayout {
    bool Ids = true;            // the national ID row (group box, row label, the two IDs)
    bool ColumnLabels = true;   // "Female" and "Male" above the rows
    bool Codexes = false;       // the FIS codex row
};

class CEventDateModel {
public:
    // The picker's date (local time). A stored date that is no calendar date
    // from 1970 on shows today, as an undated event does.
    int Year = 0;               // four digits
    int Month = 0;              // 1..12
    int Day = 0;                // 1..31
    std::string IdF;
    std::string IdM;
    std::string CodexF;
    std::string CodexM;

    // Built with the sheet from CurrentMeetEvent; an event without a date
    // shows today (the operator's clock).
    CEventDateModel();

    // Rows by the meet's rules letter and type.
    static EventDateLayout Layout();

    // The date as shown (four-digit year), the IDs in upper case, the
    // codexes as typed.
    bool Apply() const;
};

// A calendar date the picker can show: 1970 or later, a real day of its
// month.
bool IsPickerDate(int year, int month, int day);

class CEventAdvModel {
public:
    std::string WatchF;
    std::string WatchM;
    std::string RankF;          // combined weighting in percent
    std::string RankM;

    // The page is first shown: the values from CurrentMeetEvent.
    void Load();
    // A value that is not a whole number is refused ("Enter an integer.").
    bool Apply() const;
};
