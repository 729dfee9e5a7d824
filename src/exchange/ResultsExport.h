#pragma once
// The one door for writing results out as a file, and the names it
// proposes: the federation's zip here; the report kinds go through the
// report road.

#include "exchange/FisExport.h"

#include <functional>
#include <string>
#include <vector>

class CDocumentController;
struct IPrintJobDialogs;
struct PrintSettings;

// What the results export needs besides the federation export's needs.
struct IResultsExportHost : IFisExportHost {
    // The meet options sheet at its title page; false when cancelled.
    virtual bool OpenMeetTitlePage() = 0;
    // The print dialog's report made ready for a file (the print job with
    // export on): the report buffer then holds it. False when cancelled or
    // when no report can be made.
    virtual bool PrepareReport() { return false; }
    // Another file when the proposed one cannot be created: the file dialog
    // with that filter and default extension; empty for Cancel.
    virtual std::string ChooseExportFile(const std::string& /*filter*/, const std::string& /*ext*/) { return {}; }
};

// The print job's windows and the settings a report export starts from (the
// hub's own print settings), installed by the windows.
void InstallExportPrintJob(IPrintJobDialogs* dialogs, PrintSettings* settings);

// The event and sex picker of the federation export, installed by the
// windows; with none installed the export cannot start.
struct IFisEventPicker {
    virtual ~IFisEventPicker() = default;
    virtual bool Pick(FisPickChoice& choice) = 0;
};
IFisEventPicker* InstalledFisEventPicker();
void InstallFisEventPicker(IFisEventPicker* picker);

// The host over the open document: the picker installed, the document's
// option sheets and its save.
class CDocumentExportHost final : public IResultsExportHost {
public:
    explicit CDocumentExportHost(CDocumentController& doc) : m_doc(doc) {}
    bool PickEvents(FisPickChoice& choice) override;
    bool OpenEventDatePage() override;
    bool OpenMeetTitlePage() override;
    std::string SaveMeet() override;
    bool PrepareReport() override;
    std::string ChooseExportFile(const std::string& filter, const std::string& ext) override;
    // The file dialog the windows put in.
    std::function<std::string(const std::string& filter, const std::string& ext)> FileChooser;
private:
    CDocumentController& m_doc;
};

// ExportingForFederation is set exactly while it lives: any way out of the
// export (Cancel, failure, exception) clears it, so the rankings shown
// afterwards are the meet's own.
class CFederationExportScope {
public:
    CFederationExportScope() { Set(1); }
    ~CFederationExportScope() { Set(0); }
    CFederationExportScope(const CFederationExportScope&) = delete;
    CFederationExportScope& operator=(const CFederationExportScope&) = delete;
private:
    static void Set(int value);
};

// The lowest national event ID of the meet (byte order), else the lowest
// codex; none: "" under rules that need none, else message 305 and the
// date page until one is set (cancel: "").
std::string LowestEventCode(IResultsExportHost& host);
// "SF" + the lowest code, "_for_FIS" behind it while non-FIS entrants are
// suppressed.
std::string DefaultExportFileName(IResultsExportHost& host);

// The federation's zip at pathNoExt + ".ZIP" (zipPath receives the path
// written, which may have been moved out of a protected folder). Needs the
// meet's title and location first. False, after message 303 when the export
// itself failed, when nothing was written.
bool ExportResultsZip(const std::string& pathNoExt, const std::string& description,
                      IResultsExportHost& host, std::string* zipPath = nullptr);

// The one door for writing results to a file: the kind is the extension in
// capitals. "ZIP" the federation's zip, "RTF" the delegate's report, "TXT",
// "CSV" and "HTM" the print dialog's report as text, CSV or a web page. An
// existing file is replaced only once the report is made and written whole.
// True when the file was written.
bool ExportResults(const std::string& pathNoExt, const std::string& kind, const std::string& description,
                   IResultsExportHost& host);

// The report buffer as CSV (RFC 4180: cells with a comma, quote or line
// break quoted; no cell a spreadsheet would run as a formula): the columns
// of the table under its heading, every row with the heading's number of
// cells; names split in last and first, one cell per event of an event
// list, then the paid and owed amounts when the list shows them; the lines
// after the table are dropped. A report without a heading above its
// separator line stays as it is.
void ReportLinesToCsv();
// One fixed-column line as CSV cells, one between each two column stops
// (empty where the line ends early), each trimmed, separated by ",".
std::string ColumnsToCsv(const std::string& line, const std::vector<int>& stops);
// The report buffer as a web page: title block, headings, the table in
// <pre>; report text is escaped, the page declares its charset
// (Windows-1252). Lines beginning with "~~" are left out
// when written.
void WriteResultsHtml();
// &, <, > and " as HTML entities.
std::string EscapeHtml(const std::string& text);
