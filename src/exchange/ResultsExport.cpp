#include "exchange/ResultsExport.h"

#include "document/Document.h"
#include "exchange/ExportWriter.h"
#include "exchange/TdReport.h"
#include "platform/Archive.h"
#include "reports/PrintJob.h"
#include "reports/ReportLines.h"
#include "reports/ReportText.h"
#include "reports/ReportTexts.h"
#include "resources/Strings.h"
#include "meet/Quorvia.h"
#include "meet/SubText.h"
#include "platform/Operator.h"
#include "platform/Progress.h"
#include "scoring/Recalc.h"
#include "scoring/Ranking.h"
#include "scoring/RunScore.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace {
IFisEventPicker* g_picker = nullptr;
IPrintJobDialogs* g_printDialogs = nullptr;
PrintSettings* g_printSettings = nullptr;
}

void InstallExportPrintJob(IPrintJobDialogs* dialogs, PrintSettings* settings)
{
    g_printDialogs = dialogs;
    g_printSettings = settings;
}

IFisEventPicker* InstalledFisEventPicker() { return g_picker; }
void InstallFisEventPicker(IFisEventPicker* picker) { g_picker = picker; }

bool CDocumentExportHost::PickEvents(FisPickChoice& choice)
{
    IFisEventPicker* picker = InstalledFisEventPicker();
    if (!picker) {
        AskText(NotAvailableText(), Buttons::Ok, PromptIcon::Information);
        return false;
    }
    CCurrentEventGuard keep;
    return picker->Pick(choice);
}

bool CDocumentExportHost::OpenEventDatePage() { return m_doc.RunEventOptions(true, 1); }
bool CDocumentExportHost::OpenMeetTitlePage() { return m_doc.RunEventOptions(false, 0); }

bool CDocumentExportHost::PrepareReport()
{
    if (!g_printDialogs || !g_printSettings) {
        AskText(NotAvailableText(), Buttons::Ok, PromptIcon::Information);
        return false;
    }
    return PreparePrintJob(*g_printSettings, false, true, *g_printDialogs);
}

std::string CDocumentExportHost::ChooseExportFile(const std::string& filter, const std::string& ext)
{
    return FileChooser ? FileChooser(filter, ext) : std::string();
}

std::string CDocumentExportHost::SaveMeet()
{
    m_doc.SaveIfModified();
    return m_doc.Path();
}

void CFederationExportScope::Set(int value) { ExportingForFederation = value; }

std::string LowestEventCode(IResultsExportHost& host)
{
    for (;;) {
        std::string lowest = "zzzzzz";
        auto consider = [&lowest](const std::string& code) {
            if (!code.empty() && code < lowest)
                lowest = code;
        };
        for (int e = 0; e < EventCount; ++e) {
            consider(MeetEvents[size_t(e)].EventIdF);
            consider(MeetEvents[size_t(e)].EventIdM);
        }
        if (lowest == "zzzzzz")
            for (int e = 0; e < EventCount; ++e) {
                consider(MeetEvents[size_t(e)].CodexF);
                consider(MeetEvents[size_t(e)].CodexM);
            }
        if (lowest != "zzzzzz")
            return lowest;
        if (RulesLetter == 'C' || RulesLetter == 'R' || RulesLetter == 'S' || MeetType == 13 || MeetType == 19)
            return "";
        AskId(305);
        // A cancelled page ends the question instead of asking forever.
        if (EventCount < 1 || !host.OpenEventDatePage())
            return "";
    }
}

std::string DefaultExportFileName(IResultsExportHost& host)
{
    std::string name = "SF" + CleanFileNamePart(LowestEventCode(host));
    if (SuppressNonFis)
        name += "_for_FIS";
    return name;
}

bool ExportResultsZip(const std::string& pathNoExt, const std::string& description,
                      IResultsExportHost& host, std::string* zipPath)
{
    ShowStatusMessage(InLanguage(UiLanguage, "Exporting ", "Exportation ") + description);
    while (MeetTitle.empty() || MeetLocation.empty()) {
        AskId(293);
        if (!host.OpenMeetTitlePage())
            return false;
    }
    std::string zip = pathNoExt + ".ZIP";
    const char rules = RulesLetter;
    bool written = false;
    ClearExportProblems();
    {
        CFederationExportScope federation;
        written = FisXmlExport(zip, host);
    }
    RulesLetter = rules;
    RecalcAllEvents();
    if (zipPath)
        *zipPath = zip;
    if (!written && ExportFailed() && !ExportFirstProblem().empty()) {
        // A value the federation needs is missing or wrong: no file failed,
        // and the operator has to know what to correct and that nothing
        // went out.
        AskText(InLanguage(UiLanguage, "Nothing was exported. First value missing or wrong: ",
                           "Rien n'a \xE9t\xE9 export\xE9. Premi\xE8re valeur manquante ou incorrecte : ") +
                ExportFirstProblem() +
                InLanguage(UiLanguage, "\nCorrect it and export again.", "\nCorrigez-la et exportez de nouveau."));
        return false;
    }
    if (!written) {
        AskId(303);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------

namespace {

namespace fs = std::filesystem;

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(fs::status(path, ec));
}

// Whether the file can be written there: its folder takes a new file (the
// export is written beside the target and renamed over it), and a file
// already there may be written.
bool CanCreate(const std::string& path)
{
    std::error_code ec;
    if (path.empty() || fs::is_directory(path, ec))
        return false;
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    if (!fs::is_directory(folder, ec) || access(folder.c_str(), W_OK | X_OK) != 0)
        return false;
    return !FileExists(path) || access(path.c_str(), W_OK) == 0;
}

std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

int LineCount() { return std::clamp(ReportLineCount, 0, kMaxReportLines); }

std::string& Line(int i) { return ReportLines[std::size_t(i)]; }

// Written whole: a web page or a CSV heading cut at a fixed width would no
// longer be what the receiving side reads.
bool WriteWholeLines(CArchive& archive, bool skipMarked)
{
    bool ok = true;
    for (int i = 0; i < LineCount(); ++i) {
        const std::string& line = Line(i);
        if (skipMarked && line.rfind("~~", 0) == 0)
            continue;
        if (!WriteArchiveLine(archive, line, int(line.size()) + 1))
            ok = false;
    }
    return ok;
}

bool ExportReportFile(std::string path, const std::string& kind, const std::string& description,
                      IResultsExportHost& host)
{
    if (FileExists(path) && AskText(path + LoadResString(353), Buttons::OkCancel) != Answer::Ok)
        return false;
    const std::string cannot = LoadResString(302) + ": " + description;
    if (!CanCreate(path)) {
        AskText(cannot);
        const std::string chosen =
            host.ChooseExportFile(description + "(*." + kind + ")|*." + kind + "||", kind);
        if (chosen.empty())
            return false;
        if (Upper(fs::path(chosen).extension().string()) != "." + kind) {
            AskId(304);
            return false;
        }
        path = chosen;
        if (!CanCreate(path)) {
            AskText(cannot);
            return false;
        }
    }
    // The report first: a cancelled print dialog leaves the old file as it was.
    if (!host.PrepareReport())
        return false;
    CArchive archive;
    bool written;
    if (kind == "TXT") {
        written = ExportReportText(archive, false);
    } else if (kind == "CSV") {
        ReportLinesToCsv();
        written = WriteWholeLines(archive, false);
    } else {
        WriteResultsHtml();
        written = WriteWholeLines(archive, true);
    }
    if (!written || !archive.SaveToFile(path)) {
        AskText(cannot);
        return false;
    }
    return true;
}

} // namespace

bool ExportResults(const std::string& pathNoExt, const std::string& kind, const std::string& description,
                   IResultsExportHost& host)
{
    if (kind == "ZIP")
        return ExportResultsZip(pathNoExt, description, host);
    ShowStatusMessage(InLanguage(ReportLanguage, "Exporting ", "Exportation ") + description);
    const std::string path = pathNoExt + "." + kind;
    if (kind == "RTF")
        return MakeTdReport(path);
    if (kind == "TXT" || kind == "CSV" || kind == "HTM")
        return ExportReportFile(path, kind, description, host);
    return false;
}

namespace {

// A number as a spreadsheet reads one: a sign, digits, a decimal point.
bool IsNumberCell(const std::string& cell)
{
    std::size_t i = cell[0] == '-' || cell[0] == '+' ? 1 : 0;
    bool digits = false, point = false;
    for (; i < cell.size(); ++i) {
        if (cell[i] >= '0' && cell[i] <= '9')
            digits = true;
        else if (cell[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

// One cell as RFC 4180 has it: quoted when it holds a comma, a quote or a
// line break, its quotes doubled. A text starting with =, +, - or @ (a name
// from an import) gets an apostrophe in front, so that no spreadsheet runs
// it as a formula; a number such as -1.00 stays a number.
std::string CsvCell(std::string cell)
{
    if (!cell.empty() && (cell[0] == '=' || cell[0] == '+' || cell[0] == '-' || cell[0] == '@') &&
        !IsNumberCell(cell))
        cell.insert(0, "'");
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string out = "\"";
    for (char c : cell) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

std::string JoinCsv(const std::vector<std::string>& cells)
{
    std::string out;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k)
            out += ',';
        out += CsvCell(cells[k]);
    }
    return out;
}

// The trimmed text between each two stops: one cell per column, also where
// the line ends early, so that every row has the heading's columns.
std::vector<std::string> CellsBetween(const std::string& line, const std::vector<int>& stops)
{
    std::vector<std::string> cells;
    for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
        const std::size_t start = std::size_t(std::max(stops[k], 0));
        const std::size_t end = std::min(std::size_t(std::max(stops[k + 1], 0)), line.size());
        cells.push_back(end > start ? Trim(line.substr(start, end - start)) : std::string());
    }
    return cells;
}

// The words of a text, blanks between them.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

} // namespace

std::string ColumnsToCsv(const std::string& line, const std::vector<int>& stops)
{
    if (line.empty())
        return {};
    return JoinCsv(CellsBetween(line, stops));
}

void ReportLinesToCsv()
{
    const int count = LineCount();
    int separator = -1;
    for (int i = 0; i < count; ++i)
        if (!Line(i).empty() && Line(i)[0] == '=') {
            separator = i;
            break;
        }
    // Without a heading line above the separator there is no table to read.
    if (separator < 1 || ReportBodyEnd < 1)
        return;
    std::vector<int> stops;
    const std::string& rule = Line(separator);
    for (std::size_t at = 0; stops.size() < 256;) {
        const std::size_t run = rule.find('=', at);
        if (run == std::string::npos)
            break;
        stops.push_back(int(run));
        const std::size_t blank = rule.find(' ', run);
        if (blank == std::string::npos)
            break;
        at = blank;
    }
    const std::string heading = Line(separator - 1);
    const int lang = ReportLanguage == 1 ? 1 : 0;
    // Columns whose heading cells are not the heading's text cut at the
    // stops: the event titles, the paid and owed amounts.
    std::vector<std::pair<std::size_t, std::string>> named;
    // The event list's heading, cut to three characters per event as the
    // report prints it ("Eve" over a single event), where a column starts.
    std::size_t events = std::string::npos;
    if (EventCount > 0) {
        const std::string word = ReportTexts[lang][10];
        const std::string cut = word.substr(0, std::min(word.size(), std::size_t(3 * EventCount)));
        for (const int stop : stops)
            if (std::size_t(stop) <= heading.size() && heading.compare(std::size_t(stop), cut.size(), cut) == 0) {
                events = std::size_t(stop);
                break;
            }
    }
    if (events != std::string::npos) {
        // One three-character column per event, where the list's marks are.
        while (!stops.empty() && stops.back() >= int(events))
            stops.pop_back();
        for (int e = 0; e < EventCount; ++e) {
            named.emplace_back(stops.size(), MeetEvents[std::size_t(e)].Title);
            stops.push_back(int(events) + 3 * e);
        }
        const int after = int(events) + 3 * EventCount;
        stops.push_back(after);
        // With the financials the amounts follow: paid in five characters,
        // owed (or "Pd" when all is paid) in the next five, as the rows print
        // them; the separator's stops lie inside those numbers.
        const std::string money = ReportTexts[lang][11];
        if (std::size_t(after) <= heading.size() && heading.compare(std::size_t(after), money.size(), money) == 0) {
            const std::vector<std::string> words = Words(money);
            for (std::size_t w = 0; w < 2 && w < words.size(); ++w) {
                named.emplace_back(stops.size() - 1, words[w]);
                stops.push_back(after + 5 * int(w + 1));
            }
        }
    } else {
        stops.push_back(int(heading.size()));
    }
    // The name column becomes two, last and first name.
    const std::size_t name = heading.find(lang ? "Nom      " : "Name      ");
    std::size_t nameColumn = std::string::npos;
    if (name != std::string::npos)
        for (std::size_t k = 0; k + 1 < stops.size(); ++k)
            if (std::size_t(stops[k]) <= name && name < std::size_t(stops[k + 1]))
                nameColumn = k;
    auto splitName = [nameColumn](std::vector<std::string>& cells, const std::string& last, const std::string& first) {
        if (nameColumn >= cells.size())
            return;
        cells[nameColumn] = last;
        cells.insert(cells.begin() + std::ptrdiff_t(nameColumn) + 1, first);
    };

    std::vector<std::string> headingCells = CellsBetween(heading, stops);
    for (const auto& [column, text] : named)
        if (column < headingCells.size())
            headingCells[column] = text;
    splitName(headingCells, lang ? "Nom" : "Last", lang ? "Pr\xE9nom" : "First");
    const std::string first = JoinCsv(headingCells);

    ReportBodyEnd = std::min(ReportBodyEnd, count);
    int out = 1;
    for (int i = separator + 1; i < ReportBodyEnd; ++i) {
        const std::string line = Line(i);
        if (line.empty())
            continue;
        std::vector<std::string> cells = CellsBetween(line, stops);
        if (nameColumn < cells.size()) {
            // A name cut before its comma has no first name.
            const std::string whole = cells[nameColumn];
            const std::size_t comma = whole.find(',');
            splitName(cells, comma == std::string::npos ? whole : Trim(whole.substr(0, comma)),
                      comma == std::string::npos ? std::string() : Trim(whole.substr(comma + 1)));
        }
        Line(out++) = JoinCsv(cells);
    }
    Line(0) = first;
    ReportLineCount = out;
}

std::string EscapeHtml(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

void WriteResultsHtml()
{
    const int count = LineCount();
    int dash = -1;
    for (int i = 0; i < count; ++i)
        if (!Line(i).empty() && Line(i)[0] == '-') {
            dash = i;
            break;
        }
    // The page is written in Windows-1252 as the report is; a browser that
    // is not told so reads it as UTF-8 and garbles every accented letter.
    const std::string head = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                             "charset=windows-1252\"><title>Result for ";
    const std::string page = "<body bgcolor=\"#ffffff\">";
    const std::string end = "</pre><hr></body></html>";
    // A report without its separator or too short for the title block is
    // still a page: the lines as they are, escaped.
    if (dash < 0 || count < 6 || dash + 4 >= count) {
        const std::string title = count > 0 ? EscapeHtml(Line(0)) : std::string();
        for (int i = 0; i < count; ++i)
            Line(i) = EscapeHtml(Line(i));
        if (count < kMaxReportLines) {
            Line(count);    // the buffer grows first: no line moves under a reference
            for (int i = count; i > 0; --i)
                Line(i) = std::move(Line(i - 1));
            Line(0) = head + title + "</title></head>" + page + "<pre>";
            ReportLineCount = count + 1;
            if (ReportLineCount < kMaxReportLines)
                Line(ReportLineCount++) = end;
        }
        return;
    }
    std::size_t longest = 0;
    for (int i = dash + 5; i < count; ++i)
        longest = std::max(longest, Line(i).size());
    const std::string font = dash + 5 < count && longest > 80 ? "<font size=2>" : "<font size=3>";
    auto before = [](const std::string& line, const char* mark) {
        const std::size_t at = line.find(mark);
        return at == std::string::npos ? std::string() : line.substr(0, at);
    };
    const std::string subtitle =
        EscapeHtml(before(Line(dash + 1), "  ") + " (" + before(Line(dash + 2), " ") + ")");
    const bool line5Empty = Line(5).empty();
    for (int i = 0; i < count; ++i)
        Line(i) = EscapeHtml(Line(i));
    const std::string top = Line(0);
    Line(0) = head + top + " -- " + subtitle + "</title></head>" + page +
              "<center><h1>" + top + "</h1>";
    Line(1) = "<hr size=\"4\"><h5>" + Line(1) + "</h5>";
    Line(2) = "<h5>" + Line(2) + "</h5>";
    Line(3) = "<h3>" + subtitle + "</h3></center><hr size=\"4\"><body><pre>" + font;
    if (line5Empty) {
        Line(4) = "<h3><center>" + Line(4) + "</h3></center><hr size=\"4\"><body><pre>" + font;
        Line(5) = "~~";
    }
    Line(dash) = "<hr size=\"4\">";
    for (int i = dash + 1; i <= dash + 4; ++i)
        Line(i) = "~~";
    // The whole page is closed, however long the report.
    if (ReportLineCount < kMaxReportLines)
        Line(ReportLineCount++) = end;
}
