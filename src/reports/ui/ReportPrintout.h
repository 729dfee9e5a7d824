#pragma once
// Printing and previewing a report's pages: a wxPrintout that lays out the
// job once (font fitting and folding) and draws each page through the twips
// canvas, and the commands that run it with the print dialog or the preview
// frame.

#include "reports/PageJob.h"

#include <wx/image.h>
#include <wx/print.h>

#include <array>
#include <memory>

class wxWindow;

// The program's printer settings: paper, orientation, the printer chosen.
wxPrintData& AppPrintData();

// Turns the program's printer settings to landscape for one job and puts
// the orientation back when the job ends, however it ends (printed,
// previewed, or cancelled in the print dialog).
class CLandscapeScope {
public:
    CLandscapeScope();
    ~CLandscapeScope();
    CLandscapeScope(const CLandscapeScope&) = delete;
    CLandscapeScope& operator=(const CLandscapeScope&) = delete;
private:
    wxPrintOrientation m_saved;
};

// One job shared by the printouts of a preview and of its Print button, so
// that the fitting and folding run once.
struct SharedPageJob {
    PageJob job;
    std::array<wxImage, 3> logos;   // by LogoSlot; not Ok when none
    bool failed = false;            // the page leaves no room for a line
    std::unique_ptr<CLandscapeScope> landscape;     // a "5 pgs large" bracket
};

class CReportPrintout final : public wxPrintout {
public:
    explicit CReportPrintout(std::shared_ptr<SharedPageJob> job, const wxString& title = "Quorvia");

    void OnPreparePrinting() override;
    bool OnBeginDocument(int startPage, int endPage) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    const PageJob& Job() const { return m_shared->job; }

private:
    // Sets the DC's scale so that its logical units are screen pixels of
    // the printed page; returns the units per twip.
    double SetUpScale();
    void SetPageArea();

    std::shared_ptr<SharedPageJob> m_shared;
};

// Loads the logos the job's settings ask for (the meet's own images, else
// the built-in one) and sets their printed sizes; an image that cannot be
// read or has no pixels is left out.
void PreparePrintLogos(SharedPageJob& shared, const std::string& left, const std::string& right,
                       const std::string& bottom, int scaleLeft, int scaleRight);

// The print dialog, then the pages. False when cancelled or refused.
bool PrintReportPages(wxWindow* parent, std::shared_ptr<SharedPageJob> job);
// The preview frame over the pages; it lives on its own until closed.
// Returns its preview (GetFrame() is the frame), null when the job could not
// be laid out.
wxPrintPreview* PreviewReportPages(wxWindow* parent, std::shared_ptr<SharedPageJob> job,
                                   const wxString& title);
