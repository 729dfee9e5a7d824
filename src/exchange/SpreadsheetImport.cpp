#include "exchange/SpreadsheetImport.h"

#include "document/MeetFileLines.h"
#include "exchange/SpreadsheetHeaders.h"
#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "meet/SubTokens.h"
#include "platform/AtomicFile.h"
#include "platform/Operator.h"
#include "platform/Progress.h"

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

std::vector<std::string> SplitRow(std::string_view line, int limit)
{
    std::vector<std::string> fields;
    CCsvScanner scanner(line);
    for (int i = 0; i < limit; ++i)
        fields.push_back(scanner.NextCsvToken("", ",", false));
    return fields;
}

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
    const std::vector<std::string> fields = SplitRow(line, kSheetColumns);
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
    const std::vector<std::string> fields = SplitRow(line, kSheetColumns);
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

int ImportSpreadsheetText(std::string_view text, char sex, const std::string& eventCode)
{
    // Whole lines, whatever their length: a wide registration row is one
    // row, never a row and a bogus second one made of its tail.
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    auto tooLong = [](size_t number) {
        AskText(FormatC(Lang("Line %i is longer than %i characters and was not read.",
                             "La ligne %i a plus de %i caract\xE8res et n'a pas \xE9t\xE9 lue."),
                        int(number), int(kSheetLineLimit)));
    };

    size_t i = 0;
    for (; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            i = lines.size();
            break;
        }
        if (lines[i].size() > kSheetLineLimit) {
            tooLong(i + 1);
            continue;
        }
        if (HasTwoCsvFields(lines[i]))
            break;
    }
    if (i >= lines.size()) {
        AskText(Lang("No header in file.", "Aucun en-t\xEAte dans le fichier."));
        return -1;
    }
    SpreadsheetColumns columns;
    const bool go = MapSpreadsheetHeader(lines[i], columns);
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
    for (++i; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // Empty lines are skipped: rows after a gap in the sheet are not lost.
        if (line.empty() || line.find(',') == std::string_view::npos)
            continue;
        if (line.size() > kSheetLineLimit) {
            tooLong(i + 1);
            continue;
        }
        EntrantLineFields tokens;
        if (!SpreadsheetRowTokens(line, sex, eventCode, columns, tokens))
            continue;
        if (ReadEntrantLine("", true, true, false, &tokens))
            ++count;
    }
    AskText(FormatC(Lang("%i competitors merged into Quorvia.", "%i concurrents ont fusionn\xE9 en Quorvia."), count));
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
