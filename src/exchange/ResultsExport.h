#pragma once
// The one door for writing results out as a file, and the names it
// proposes: the federation's zip here; the report kinds go through the
// report road.

#include "exchange/FisExport.h"

#include <string>

class CDocumentController;

// What the results export needs besides the federation export's needs.
struct IResultsExportHost : IFisExportHost {
    // The meet options sheet at its title page; false when cancelled.
    virtual bool OpenMeetTitlePage() = 0;
};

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
