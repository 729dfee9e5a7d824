#include "exchange/SpreadsheetImport.h"

#include "document/MeetFileLines.h"
#include "exchange/SpreadsheetHeaders.h"
#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "meet/SubTokens.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1252.h"
#include "platform/Operator.h"
#include "platform/Progress.h"
#include "setup/AddEntrant.h"

#include <algorithm>
#include <vector>

namespace {

struct HeaderEntry {
    int Kind;
    const char* Text;
};

// In the order they are tried: the full names first, so that "LAST NAME"
// wins over "NAME" and "FIS ID" over "ID".
const HeaderEntry kSpreadsheetHeaders[] = {
    {0, "Drovna ID"}, {1, "FIS ID"}, {2, "LAST NAME"}, {3, "FIRST NAME"}, {4, "CLUB"},
    {5, "YEAR OF BIRTH"}, {6, "GENDER"}, {7, "BIB"}, {8, "EVENTS"}, {9, "NATION"},
    {10, "IGNORE"}, {2, "LAST"}, {2, "NAME"}, {3, "FIRST"}, {6, "SEX"}, {6, "GP"},
    {6, "Group"}, {5, "BORN"}, {5, "BIRTHDAY"}, {5, "YOB"}, {0, "ID"}, {0, "Drovna"},
    {1, "FIS"}, {4, "MOUNTAIN"}, {4, "REP"}, {2, "NOM DE FAMILLE"}, {2, "DERNIER"},
    {2, "NOM"}, {3, "PR\xC9NOM"}, {3, "PREMI\xC8RE"}, {6, "SEXE"}, {6, "GROUPE"},
    {5, "ANN\xC9" "E DE NAISSANCE"}, {5, "N\xC9"}, {5, "ADN"}, {7, "DOSSARD"},
    {4, "MONTAGNE"}, {8, "\xC9PREUVES"}, {10, "\xC2GE"}, {10, "DIVISION"},
    {10, "CLUB CODE"}, {10, "AGE"}, {10, "EMAIL"}, {10, "POINTS"}, {10, "DATE REGISTERED"},
};

const char* Lang(const char* english, const char* french) { return InLanguage(ReportLanguage, english, french); }

// Texts of the import's summary.
constexpr int IDS_SHEET_ROWS_IN_ALL = 440;
constexpr int IDS_SHEET_ROW_QUOTES = 441;
constexpr int IDS_SHEET_ROW_LINE_BREAK = 442;
constexpr int IDS_SHEET_ROWS_LEFT = 443;

// The cells of a row as RFC 4180 writes them: a cell may be quoted, and a
// doubled quote inside it stands for one quote; blanks around a quoted cell
// are allowed. Cells past the row's end are empty, a bare cell "null" too,
// and no cell keeps a control character. False when the quotes do not pair
// up (a quoted cell not closed, text after its closing quote, a quote in a
// bare cell): the cells then hold what could be read.
bool SplitSheetRow(std::string_view row, std::vector<std::string>& cells)
{
    cells.assign(kSheetColumns, std::string());
    bool paired = true;
    const size_t n = row.size();
    size_t i = 0;
    for (size_t k = 0;; ++k) {
        std::string cell;
        size_t j = row.find_first_not_of(' ', i);
        if (j != std::string_view::npos && row[j] == '"') {
            bool closed = false;
            for (i = j + 1; i < n; ++i) {
                if (row[i] != '"') {
                    cell += row[i];
                } else if (i + 1 < n && row[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    closed = true;
                    ++i;
                    break;
                }
            }
            paired = paired && closed;
            while (i < n && row[i] == ' ')
                ++i;
            if (i < n && row[i] != ',') {
                paired = false;
                const size_t comma = std::min(row.find(',', i), n);
                cell.append(row.substr(i, comma - i));
                i = comma;
            }
        } else {
            const size_t comma = std::min(row.find(',', i), n);
            cell.assign(row.substr(i, comma - i));
            if (cell.find('"') != std::string::npos)
                paired = false;
            if (cell == "null")
                cell.clear();
            i = comma;
        }
        if (k < cells.size())
            cells[k] = RemoveControlChars(cell);
        if (i >= n)
            break;
        ++i;    // the comma
    }
    return paired;
}

// Follows the quotes of a row, piece by piece, as RFC 4180 reads them:
// Open() tells whether a quoted cell is still open after the text fed so
// far, so that the line break that follows belongs to the cell.
class CQuoteScan {
public:
    void Feed(std::string_view text)
    {
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (m_quoted) {
                // A quote ends the cell unless another follows it; a quote
                // at the end of a piece is followed by the line break.
                if (c == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"')
                        ++i;
                    else
                        m_quoted = false;
                }
            } else if (c == ',') {
                m_cellStart = true;
            } else if (c == '"' && m_cellStart) {
                m_quoted = true;
                m_cellStart = false;
            } else if (c != ' ') {
                m_cellStart = false;
            }
        }
    }
    bool Open() const { return m_quoted; }

private:
    bool m_quoted = false;
    bool m_cellStart = true;
};

std::vector<std::string> SplitRow(std::string_view line)
{
    std::vector<std::string> cells;
    SplitSheetRow(line, cells);
    return cells;
}

// The file's bytes as the meet's Windows-1252 text. A byte-order mark is
// no data; UTF-8 (what spreadsheet programs save as "CSV UTF-8", and what
// most other programs write) is converted; anything else is taken as
// Windows-1252, which holds Latin-1's letters at the same bytes.
std::string SheetText(std::string_view bytes)
{
    const std::string_view body = SkipUtf8Bom(bytes);
    if (IsValidUtf8(body))
        return Utf8ToCp1252(body);
    return std::string(body);
}

enum class RowFault { None, TooLong, Quotes, LineBreak };

// One row of the sheet and the lines of the file it covers (from 1).
struct SheetRow {
    std::string Text;
    int FirstLine = 0;
    int LastLine = 0;
    RowFault Fault = RowFault::None;
};

// The file's lines, ended by CR LF or LF; a file without any LF ends them
// with CR alone (older Mac spreadsheets).
std::vector<std::string_view> SheetLines(std::string_view text)
{
    const bool crOnly = text.find('\n') == std::string_view::npos;
    const char end = crOnly ? '\r' : '\n';
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        size_t stop = text.find(end, start);
        if (stop == std::string_view::npos)
            stop = text.size();
        std::string_view line = text.substr(start, stop - start);
        if (!crOnly && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = stop + 1;
    }
    return lines;
}

// Whole rows, whatever their length: a wide registration row is one row,
// never a row and a bogus second one made of its tail. A quoted cell that
// runs past the line's end takes the next lines, as RFC 4180 reads it, only
// when the quote then closes and the row pairs up; the row is refused (no
// name or club holds a line break). Otherwise its first line alone is
// refused and the lines after it are rows of their own, so that one stray
// quote never swallows the rest of the sheet.
std::vector<SheetRow> SheetRows(std::string_view text)
{
    const std::vector<std::string_view> lines = SheetLines(text);
    std::vector<SheetRow> rows;
    rows.reserve(lines.size());
    std::vector<std::string> cells;
    for (size_t i = 0; i < lines.size(); ++i) {
        SheetRow row;
        row.Text.assign(lines[i]);
        row.FirstLine = row.LastLine = int(i + 1);
        if (row.Text.size() > kSheetLineLimit) {
            row.Fault = RowFault::TooLong;
            rows.push_back(std::move(row));
            continue;
        }
        CQuoteScan quotes;
        quotes.Feed(row.Text);
        if (quotes.Open()) {
            std::string joined = row.Text;
            size_t last = i + 1;
            for (; last < lines.size() && joined.size() <= kSheetLineLimit; ++last) {
                const size_t from = joined.size();
                joined += '\n';
                joined.append(lines[last]);
                quotes.Feed(std::string_view(joined).substr(from));
                if (!quotes.Open())
                    break;
            }
            if (last < lines.size() && joined.size() <= kSheetLineLimit && SplitSheetRow(joined, cells)) {
                row.Text = std::move(joined);
                row.LastLine = int(last + 1);
                row.Fault = RowFault::LineBreak;
                i = last;
            } else {
                row.Fault = RowFault::Quotes;
            }
        } else if (!SplitSheetRow(row.Text, cells)) {
            row.Fault = RowFault::Quotes;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// What the rows had to say, gathered for one message at the end: every kind
// of message once, with how many rows had it and the first few of them.
// A sheet of 20 000 rows otherwise gave up to 20 000 message boxes.
class CImportSummary {
public:
    void Add(const std::string& kind, const std::string& text, const std::string& rowLabel)
    {
        // A junk row's "name" may be a whole line long.
        const std::string label = rowLabel.substr(0, kLabelWidth);
        auto it = std::find_if(m_groups.begin(), m_groups.end(), [&](const Group& g) { return g.Kind == kind; });
        if (it == m_groups.end()) {
            m_groups.push_back({kind, text, 0, {}, false});
            it = m_groups.end() - 1;
        }
        ++it->Count;
        if (std::find(it->Labels.begin(), it->Labels.end(), label) != it->Labels.end())
            return;
        if (it->Labels.size() < kShownLabels)
            it->Labels.push_back(label);
        else
            it->More = true;
    }

    // The closing text, then every kind of message.
    std::string Text(const std::string& closing) const
    {
        std::string text = closing;
        for (const Group& g : m_groups) {
            if (!text.empty())
                text += "\n\n";
            text += g.First;
            if (g.Count < 2)
                continue;
            std::string list;
            for (const std::string& label : g.Labels)
                list += (list.empty() ? "" : "; ") + label;
            if (g.More)
                list += "; ...";
            text += "\n" + FormatC(LoadResString(IDS_SHEET_ROWS_IN_ALL).c_str(), g.Count, list.c_str());
        }
        return text;
    }

private:
    static constexpr size_t kShownLabels = 5;
    static constexpr size_t kLabelWidth = 40;
    struct Group {
        std::string Kind;
        std::string First;      // the first row's message
        int Count;
        std::vector<std::string> Labels;
        bool More;
    };
    std::vector<Group> m_groups;
};

// Stands in for the operator while one row is read: the reader's messages
// about the row go to the summary and are answered OK (the row is read with
// the faulty value left out, a taken bib is replaced, an unknown event is
// left out; a row "same as" one already there stays out). Any other
// question goes to the operator.
class CRowPrompter final : public IPrompter {
public:
    CRowPrompter(IPrompter& operatorPrompter, CImportSummary& summary, std::string label)
        : m_operator(operatorPrompter), m_summary(summary), m_label(std::move(label))
    {
    }
    Answer Ask(const Prompt& p) override
    {
        if (p.buttons != Buttons::Ok && p.buttons != Buttons::OkCancel)
            return m_operator.Ask(p);
        if (p.id == 0 && p.text == kEntrantLimitText)
            m_full = true;
        m_summary.Add(p.id ? "#" + std::to_string(p.id) : p.text, p.text, m_label);
        return Answer::Ok;
    }
    bool MeetFull() const { return m_full; }

private:
    IPrompter& m_operator;
    CImportSummary& m_summary;
    std::string m_label;
    bool m_full = false;
};

std::string Field(const std::vector<std::string>& fields, int column)
{
    return column >= 0 && size_t(column) < fields.size() ? fields[size_t(column)] : std::string();
}

std::string AfterLast(const std::string& text, char c)
{
    const size_t p = text.rfind(c);
    return p == std::string::npos ? text : text.substr(p + 1);
}

} // namespace

int SpreadsheetHeaderKind(std::string_view header)
{
    for (const HeaderEntry& e : kSpreadsheetHeaders)
        if (HeaderEquals(e.Text, header))
            return e.Kind;
    return -1;
}

std::string SpreadsheetEventCode(int eventIndex)
{
    if (eventIndex < 0 || eventIndex >= EventCount)
        return "";
    std::string code = MeetEvents[size_t(eventIndex)].UserCode;
    if (code.size() == 1)
        code += "1";
    return code;
}

bool MapSpreadsheetHeader(std::string_view line, SpreadsheetColumns& columns)
{
    columns = SpreadsheetColumns();
    bool stop = false;
    const std::vector<std::string> fields = SplitRow(line);
    for (int k = 0; k < kSheetColumns; ++k) {
        if (fields[size_t(k)].empty())
            break;
        const std::string h = UpperCase1252(fields[size_t(k)]);
        const int kind = SpreadsheetHeaderKind(h);
        if (kind >= 0) {
            if (kind == SheetLastName)
                columns.LastNameHeader = h;
            if (kind == SheetEvents)
                columns.EventsSeen = true;
            columns.ColumnMap[size_t(kind)] = k;
            continue;
        }
        bool found = false;
        for (int e = 0; e < EventCount && !found; ++e) {
            const MeetEvent& ev = MeetEvents[size_t(e)];
            for (const std::string* name : {&ev.EventIdF, &ev.EventIdM, &ev.UserCode, &ev.Title}) {
                if (HeaderEquals(h, *name)) {
                    found = true;
                    break;
                }
            }
            if (found && columns.EventColumns < int(columns.EventColumnCodes.size())) {
                columns.EventsSeen = true;
                columns.EventColumnCodes[size_t(columns.EventColumns)] = ev.UserCode;
                columns.ColumnMap[size_t(11 + columns.EventColumns)] = k;
                ++columns.EventColumns;
            }
        }
        if (!found) {
            const std::string q = FormatC(Lang("Unknown column header '%s'. Proceed?",
                                               "Inconnu en-t\xEAte de colonne '%s'. Proc\xE9" "der?"),
                                          h.c_str());
            if (AskText(q, Buttons::YesNo, PromptIcon::Question) == Answer::No)
                stop = true;
        }
    }
    if (columns.ColumnMap[SheetLastName] == kSheetNoColumn) {
        AskText(Lang("No column header with the name: Last Name",
                     "Aucun en-t\xEAte de colonne avec le nom de: Nom de Famille"));
        stop = true;
    }
    return !stop;
}

bool SpreadsheetRowTokens(std::string_view line, char sex, const std::string& eventCode,
                          const SpreadsheetColumns& columns, EntrantLineFields& tokens)
{
    const std::vector<std::string> fields = SplitRow(line);
    auto of = [&](int kind) { return Field(fields, columns.ColumnMap[size_t(kind)]); };
    const std::string last = of(SheetLastName);
    if (HeaderEquals(columns.LastNameHeader, last))
        return false;
    const std::string group = of(SheetGroup);
    if (sex == '?' && !group.empty()) {
        if (group[0] == 'M' || group[0] == 'm')
            sex = 'M';
        else if (group[0] == 'F' || group[0] == 'f')
            sex = 'F';
    }
    const std::string first = of(SheetFirstName);
    tokens = EntrantLineFields();
    tokens.Name = first.empty() ? last : last + "," + first;
    // A name of blanks (a row of spaces under the header) would become an
    // entrant without a name; so would one of underscores, which the entrant
    // line reads as blanks.
    const auto blank = [](const std::string& text) {
        return std::none_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) > ' ' && c != '\x7F' && c != '_';
        });
    };
    if (blank(last) && blank(first))
        return false;
    tokens.Group = std::string(1, sex) + "/" + AfterLast(of(SheetBirthYear), '/');
    const std::string fis = of(SheetFisId);
    tokens.Numbers = !fis.empty() && fis[0] == '0' ? of(SheetMemberId) : of(SheetMemberId) + "/" + fis;
    const std::string nation = of(SheetNation);
    tokens.Location = !nation.empty() && nation[0] == '0' ? of(SheetClub) : of(SheetClub) + "~" + nation;
    tokens.Bib = of(SheetBib);
    tokens.Events = eventCode;
    if (!columns.EventColumnCodes[0].empty()) {
        tokens.Events.clear();
        for (int k = 0; k < int(columns.EventColumnCodes.size()); ++k) {
            const int column = columns.ColumnMap[size_t(11 + k)];
            const std::string& code = columns.EventColumnCodes[size_t(k)];
            if (column == kSheetNoColumn || code.empty())
                break;
            if (!Field(fields, column).empty())
                tokens.Events += code.size() == 1 ? code + "1" : code;
        }
    }
    tokens.Events += of(SheetEvents);
    return true;
}

int ImportSpreadsheetText(std::string_view bytes, char sex, const std::string& eventCode)
{
    const std::vector<SheetRow> rows = SheetRows(SheetText(bytes));
    CImportSummary summary;
    auto tooLong = [&summary](const SheetRow& row) {
        summary.Add("long",
                    FormatC(Lang("Line %i is longer than %i characters and was not read.",
                                 "La ligne %i a plus de %i caract\xE8res et n'a pas \xE9t\xE9 lue."),
                            row.FirstLine, int(kSheetLineLimit)),
                    std::to_string(row.FirstLine));
    };

    size_t i = 0;
    for (; i < rows.size(); ++i) {
        if (rows[i].Text.empty()) {
            i = rows.size();
            break;
        }
        if (rows[i].Fault == RowFault::TooLong) {
            tooLong(rows[i]);
            continue;
        }
        if (HasTwoCsvFields(rows[i].Text))
            break;
    }
    if (i >= rows.size()) {
        AskText(summary.Text(Lang("No header in file.", "Aucun en-t\xEAte dans le fichier.")));
        return -1;
    }
    SpreadsheetColumns columns;
    const bool go = MapSpreadsheetHeader(rows[i].Text, columns);
    if (!columns.EventsSeen && (sex == '?' || eventCode.empty()) &&
        AskText(Lang("There are no events defined. Proceed?",
                     "Il n'y a pas d'\xE9preuves d\xE9" "finis. Proc\xE9" "der?"),
                Buttons::OkCancel, PromptIcon::Question) == Answer::Cancel)
        return -1;
    if (!go)
        return -1;
    if (columns.ColumnMap[SheetGroup] != kSheetNoColumn)
        sex = '?';

    int count = 0;
    for (++i; i < rows.size(); ++i) {
        const SheetRow& row = rows[i];
        // Empty lines are skipped: rows after a gap in the sheet are not lost.
        if (row.Text.empty() || row.Text.find(',') == std::string::npos)
            continue;
        switch (row.Fault) {
        case RowFault::None:
            break;
        case RowFault::TooLong:
            tooLong(row);
            continue;
        case RowFault::Quotes:
            summary.Add("quotes", FormatC(LoadResString(IDS_SHEET_ROW_QUOTES).c_str(), row.FirstLine),
                        std::to_string(row.FirstLine));
            continue;
        case RowFault::LineBreak:
            summary.Add("break",
                        FormatC(LoadResString(IDS_SHEET_ROW_LINE_BREAK).c_str(), row.FirstLine, row.LastLine),
                        std::to_string(row.FirstLine));
            continue;
        }
        EntrantLineFields tokens;
        if (!SpreadsheetRowTokens(row.Text, sex, eventCode, columns, tokens))
            continue;
        CRowPrompter rowPrompter(Prompter(), summary, tokens.Name);
        {
            CScopedPrompter use(rowPrompter);
            if (ReadEntrantLine("", true, true, false, &tokens))
                ++count;
        }
        // The meet is full: the import ends here, with one message.
        if (rowPrompter.MeetFull()) {
            summary.Add("rest", FormatC(LoadResString(IDS_SHEET_ROWS_LEFT).c_str(), row.FirstLine), "");
            break;
        }
    }
    AskText(summary.Text(
        FormatC(Lang("%i competitors merged into Quorvia.", "%i concurrents ont fusionn\xE9 en Quorvia."), count)));
    return count;
}

bool ImportSpreadsheet(const std::string& path, const std::string& description, char sex, int eventIndex)
{
    ShowStatusMessage(Lang("Importing ", "Importation ") + description);
    std::string text;
    if (!ReadFileBytes(path, text)) {
        AskText(Lang("Missing file for ", "Fichier manquant pour ") + description);
        return false;
    }
    return ImportSpreadsheetText(text, sex, SpreadsheetEventCode(eventIndex)) >= 0;
}
