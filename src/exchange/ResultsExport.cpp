#include "exchange/ResultsExport.h"

#include "document/Document.h"
#include "exchange/TdReport.h"
#include "platform/Archive.h"
#include "reports/PrintJob.h"
#include "reports/ReportLines.h"
#include "reports/ReportText.h"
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
    {
        CFederationExportScope federation;
        written = FisXmlExport(zip, host);
    }
    RulesLetter = rules;
    RecalcAllEvents();
    if (zipPath)
        *zipPath = zip;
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

std::string ColumnsToCsv(const std::string& line, const std::vector<int>& stops)
{
    std::string out;
    if (line.empty())
        return out;
    for (std::size_t k = 0; k + 1 < stops.size(); ++k) {
        const std::size_t start = std::size_t(std::max(stops[k], 0));
        std::size_t end = std::size_t(std::max(stops[k + 1], 0));
        if (end > line.size())
            end = line.size();
        const std::string cell = end > start ? line.substr(start, end - start) : std::string();
        out += Trim(cell) + ",";
        if (end >= line.size())
            break;
    }
    return out;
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
    std::string heading = Line(separator - 1);
    std::string eventTitles;
    const std::size_t events = heading.find(ReportLanguage == 1 ? "\xC9preuves" : "Events");
    if (events != std::string::npos) {
        // The list's own column and any after it (paid, owed) give way to
        // one column per event, as the heading is cut there too.
        while (!stops.empty() && stops.back() >= int(events))
            stops.pop_back();
        for (int k = 0; k <= EventCount; ++k)
            stops.push_back(int(events) + 3 * k);
        for (int e = 0; e < EventCount; ++e)
            eventTitles += MeetEvents[std::size_t(e)].Title + ",";
        heading.erase(events);
    }
    stops.push_back(int(heading.size()));
    std::size_t name = std::string::npos;
    if (ReportLanguage == 1) {
        name = heading.find("Nom      ");
        const std::size_t wide = heading.find("Nom       ");
        if (name != std::string::npos && wide != std::string::npos)
            heading.replace(wide, 10, "Nom,Pr\xE9nom");
    } else {
        name = heading.find("Name      ");
        if (name != std::string::npos)
            heading.replace(name, 10, "Last,First");
    }
    const std::string first = ColumnsToCsv(heading, stops) + eventTitles;
    ReportBodyEnd = std::min(ReportBodyEnd, count);
    int out = 1;
    for (int i = separator + 1; i < ReportBodyEnd; ++i) {
        std::string line = Line(i);
        if (line.empty())
            continue;
        if (name != std::string::npos && line.size() > name && line[name] == ' ')
            line[name] = ',';
        Line(out++) = ColumnsToCsv(line, stops);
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
            Line(0) = "<html><head><title>Result for " + title + "</title></head>" + page + "<pre>";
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
    Line(0) = "<html><head><title>Result for " + top + " -- " + subtitle + "</title></head>" + page +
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
