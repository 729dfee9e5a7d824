#pragma once
// Registrations from a spreadsheet saved as comma-separated text: the
// header row names the columns (English or French, or an event's code or
// title), every further row becomes an entrant line for the meet-file
// reader, which creates the entrant or merges the row into the same person.

#include <array>
#include <string>
#include <string_view>

struct EntrantLineFields;

// Field kinds of a column.
enum SpreadsheetField : int {
    SheetMemberId = 0, SheetFisId, SheetLastName, SheetFirstName, SheetClub, SheetBirthYear,
    SheetGroup, SheetBib, SheetEvents, SheetNation, SheetIgnored,
    SheetFieldKinds,
};
inline constexpr int kSheetColumns = 30;          // columns read of a row
inline constexpr int kSheetNoColumn = 39;         // reads as an empty field
inline constexpr std::size_t kSheetLineLimit = 4096;   // longer rows are refused

// What the header row said.
struct SpreadsheetColumns {
    std::array<int, 200> ColumnMap;               // field kind -> column; 11 + k: event column k
    std::array<std::string, 40> EventColumnCodes; // the event code of each event column
    std::string LastNameHeader;
    bool EventsSeen = false;
    int EventColumns = 0;
    SpreadsheetColumns() { ColumnMap.fill(kSheetNoColumn); }
};

// The header table's kind of a header text (any case), -1 for none.
int SpreadsheetHeaderKind(std::string_view header);

// Maps the header row: known headers, then the events' IDs, codes and
// titles; an unknown header asks whether to go on. False when the import
// must stop (a No, or no last-name column).
bool MapSpreadsheetHeader(std::string_view line, SpreadsheetColumns& columns);

// The six tokens of a data row; false for a row that repeats the header or
// has no name. sex is '?', 'F' or 'M' (a '?' is taken from the row's group).
bool SpreadsheetRowTokens(std::string_view line, char sex, const std::string& eventCode,
                          const SpreadsheetColumns& columns, EntrantLineFields& tokens);

// The whole file's bytes (UTF-8 with or without a byte-order mark, or
// Windows-1252; lines ended by CR LF, LF or CR): the header, the rows and
// one closing message. Empty lines are skipped. A row longer than
// kSheetLineLimit, one whose quotes do not pair up or one with a line break
// in a cell is refused; what the rows had to say is gathered into the
// closing message, and a full meet ends the import. Returns the number of
// rows taken, or -1 when the import stopped before the rows.
int ImportSpreadsheetText(std::string_view bytes, char sex, const std::string& eventCode);

// The file at path: sex '?', 'F' or 'M' and the default event (-1 none)
// of the import dialog. False when it could not be read or stopped early.
bool ImportSpreadsheet(const std::string& path, const std::string& description, char sex, int eventIndex);

// The default event's code as the rows carry it: its user code, with "1"
// behind a one-letter code.
std::string SpreadsheetEventCode(int eventIndex);
