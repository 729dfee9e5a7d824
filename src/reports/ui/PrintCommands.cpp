#include "reports/ui/PrintCommands.h"

#include "document/Document.h"
#include "meet/Quorvia.h"
#include "platform/ui/TextWx.h"
#include "reports/PrintJob.h"
#include "reports/ReportPages.h"
#include "reports/ui/PrintDlg.h"
#include "reports/ui/ReportPrintout.h"

#include <wx/app.h>
#include <wx/utils.h>

namespace {

std::function<std::string()> g_fileTitle;

// The report the job has just written, laid out for its pages.
std::shared_ptr<SharedPageJob> PagesOfReport(const PrintSettings& s)
{
    auto shared = std::make_shared<SharedPageJob>();
    if (WantsLandscape(s))
        shared->landscape = std::make_unique<CLandscapeScope>();
    BuildPageJob(shared->job, s, g_fileTitle ? g_fileTitle() : std::string());
    if (ShowLogos && !s.Draft)
        PreparePrintLogos(*shared, LogoLeftFile, LogoRightFile, LogoBottomFile, LogoScaleLeft, LogoScaleRight);
    return shared;
}

// The fast-print flag is the score list's for the length of one command.
struct FastPrintScope {
    FastPrintScope(bool fast, int sex)
    {
        if (fast) {
            HubPrintSettings().FastPrint = 1;
            HubPrintSettings().FastSex = sex;
        }
    }
    ~FastPrintScope() { HubPrintSettings().FastPrint = 0; }
};

} // namespace

bool RunReportCommand(bool preview, bool fast, int fastSex)
{
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    PrintSettings& s = HubPrintSettings();
    CWxPrintJobDialogs dialogs(parent);
    std::shared_ptr<SharedPageJob> pages;
    {
        // A fast print opens the print dialog with its presets; a fast view
        // is an ordinary preview whose pages are fitted without a question.
        FastPrintScope scope(fast && !preview, fastSex);
        try {
            if (!PreparePrintJob(s, preview, false, dialogs))
                return false;
        } catch (const CheckAbandoned&) {
            DropPrintedMarks();
            return false;
        }
        wxBusyCursor wait;
        pages = PagesOfReport(s);
        pages->job.settings.FastPrint = fast;
    }
    if (preview) {
        // A preview marks nothing printed, even when printed from its window.
        DropPrintedMarks();
        const wxString title = ToWx(s.Title.empty() ? std::string("Quorvia") : s.Title);
        return PreviewReportPages(parent, pages, title) != nullptr;
    }
    if (PrintReportPages(parent, pages)) {
        CommitPrintedMarks();
        return true;
    }
    DropPrintedMarks();
    return false;
}

void InstallPrintCommands(std::function<std::string()> fileTitle)
{
    g_fileTitle = std::move(fileTitle);
    RegisterDocumentDialog(DocDialog::Print, [](int) { return RunReportCommand(false, false, 0); });
    RegisterDocumentDialog(DocDialog::Preview, [](int) { return RunReportCommand(true, false, 0); });
    RegisterDocumentDialog(DocDialog::FastPrint, [](int sex) { return RunReportCommand(false, true, sex); });
    RegisterDocumentDialog(DocDialog::FastView, [](int sex) { return RunReportCommand(true, true, sex); });
}
