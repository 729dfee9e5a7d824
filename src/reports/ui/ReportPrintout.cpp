#include "reports/ui/ReportPrintout.h"

#include "meet/Quorvia.h"
#include "platform/Operator.h"
#include "platform/ui/AccessibleName.h"
#include "platform/ui/TextWx.h"
#include "resources/Strings.h"
#include "reports/PageFurniture.h"
#include "reports/ReportPages.h"
#include "reports/ui/TwipsCanvas.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/gdicmn.h>
#include <wx/log.h>
#include <wx/printdlg.h>

#include <algorithm>
#include <utility>
#include <cmath>
#include <cstdio>

namespace {

// A quarter inch kept clear along the paper's edge when the device draws
// from the very corner of the paper.
constexpr int kPaperInset = 360;

// The program's own mark, used where the meet has no logo image: a red
// frame for the Canadian variant, a blue one otherwise.
wxImage BuiltInLogo(bool canada)
{
    wxBitmap bitmap(240, 120, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const wxColour ink = canada ? wxColour(200, 16, 46) : wxColour(20, 70, 150);
        dc.SetPen(wxPen(ink, 8));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRoundedRectangle(6, 6, 228, 108, 18);
        dc.SetTextForeground(ink);
        dc.SetFont(wxFontInfo(28).FaceName("Liberation Serif").Bold());
        const wxSize size = dc.GetTextExtent("Quorvia");
        dc.DrawText("Quorvia", (240 - size.x) / 2, (120 - size.y) / 2);
    }
    return bitmap.ConvertToImage();
}

wxImage LoadLogo(const std::string& path)
{
    wxImage image;
    if (path.empty() || !wxFileName::FileExists(wxString::FromUTF8(path)))
        return image;
    wxLogNull quiet;        // an unreadable file is skipped, not reported
    image.LoadFile(wxString::FromUTF8(path));
    return image;
}

// Measures on a screen-resolution memory DC, in the same logical units the
// pages are drawn in, when the printout has no DC yet (preview set-up).
struct MeasuringDC {
    wxBitmap bitmap{8, 8, 24};
    wxMemoryDC dc{bitmap};
    double UnitsPerTwip() const { return dc.GetPPI().y / 1440.0; }
};

// The preview frame and its page take the keyboard, now and once more when
// the events in hand have run: the window manager gives the keyboard to the
// main window when a dialog closes (the print dialog that led to the
// preview, the printer dialog opened from it), after the frame asked.
void TakeKeyboard(wxFrame* frame, wxWindow* page)
{
    frame->Raise();
    page->SetFocus();
    frame->CallAfter([frame, page] {
        frame->Raise();
        page->SetFocus();
    });
}

// The preview's bar in the operator's language: the framework's own words
// for its buttons are English, and a French preview showed "Close".
void LabelPreviewBar(wxPreviewFrame& frame)
{
    if (wxWindow* close = frame.FindWindow(wxID_PREVIEW_CLOSE))
        close->SetLabel(ToWx(LoadResString(57607)));
    const std::pair<int, int> tips[] = {
        {wxID_PREVIEW_PRINT, 57608}, {wxID_PREVIEW_FIRST, 57609},    {wxID_PREVIEW_PREVIOUS, 57610},
        {wxID_PREVIEW_NEXT, 57611},  {wxID_PREVIEW_LAST, 57612},     {wxID_PREVIEW_ZOOM_OUT, 57613},
        {wxID_PREVIEW_ZOOM_IN, 57614},
    };
    // A button that shows only its picture is named for a screen reader
    // too, in the same words as its tip.
    for (const auto& [id, text] : tips)
        if (wxWindow* button = frame.FindWindow(id)) {
            button->SetToolTip(ToWx(LoadResString(text)));
            SetAccessibleName(*button, ToWx(LoadResString(text)));
        }
    if (wxWindow* bar = frame.GetControlBar())
        bar->Layout();
}

// The preview window, which names the page shown in the operator's
// language (the framework says "Page 1 of 2" in English).
class CReportPreviewFrame final : public wxPreviewFrame {
public:
    using wxPreviewFrame::wxPreviewFrame;
    void SetStatusText(const wxString& text, int number = 0) override
    {
        int page = 0, count = 0;
        if (std::sscanf(text.utf8_str(), "Page %d of %d", &page, &count) == 2) {
            wxPreviewFrame::SetStatusText(ToWx(FormatC(LoadResString(57615).c_str(), page, count)), number);
            return;
        }
        wxPreviewFrame::SetStatusText(text, number);
    }
};

// The framework's preview, which takes the keyboard back after printing.
class CReportPreview final : public wxPrintPreview {
public:
    using wxPrintPreview::wxPrintPreview;
    bool Print(bool interactive) override
    {
        const bool done = wxPrintPreview::Print(interactive);
        if (GetFrame() && GetCanvas())
            TakeKeyboard(GetFrame(), GetCanvas());
        return done;
    }
};

} // namespace

wxPrintData& AppPrintData()
{
    static wxPrintData data;
    return data;
}

CLandscapeScope::CLandscapeScope() : m_saved(AppPrintData().GetOrientation())
{
    AppPrintData().SetOrientation(wxLANDSCAPE);
}

CLandscapeScope::~CLandscapeScope()
{
    AppPrintData().SetOrientation(m_saved);
}

void PreparePrintLogos(SharedPageJob& shared, const std::string& left, const std::string& right,
                       const std::string& bottom, int scaleLeft, int scaleRight)
{
    PageJob& job = shared.job;
    const bool canada = CountryVariant == 1;
    const std::string paths[3] = {left, right, bottom};
    for (int slot = 0; slot < 3; ++slot) {
        wxImage image = LoadLogo(paths[slot]);
        if (slot == 2) {
            // The bottom logo is only the meet's own.
            job.settings.HasBottomLogo = image.IsOk() && image.GetWidth() > 0 && image.GetHeight() > 0;
        } else if (!image.IsOk() || image.GetWidth() <= 0 || image.GetHeight() <= 0) {
            image = BuiltInLogo(canada);
        }
        std::optional<PreparedLogo> size;
        if (image.IsOk())
            size = slot == 2 ? BottomLogoSize(image.GetWidth(), image.GetHeight())
                             : SideLogoSize(image.GetWidth(), image.GetHeight(), slot == 0 ? scaleLeft : scaleRight);
        job.logos[slot] = size.value_or(PreparedLogo{});
        shared.logos[static_cast<size_t>(slot)] = size ? image : wxImage();
    }
}

CReportPrintout::CReportPrintout(std::shared_ptr<SharedPageJob> job, const wxString& title)
    : wxPrintout(title), m_shared(std::move(job))
{
}

void CReportPrintout::SetPageArea()
{
    // From the paper's size, not from the device's pixels: the preview and
    // the printer count the same paper in pixels of their own resolutions,
    // and the few twips between their rounded widths made the font fitting
    // choose 6.6 points for the preview and 6.7 for the print of one job.
    int mmW = 0, mmH = 0;
    GetPageSizeMM(&mmW, &mmH);
    int widthTwips = 0, heightTwips = 0;
    if (mmW > 0 && mmH > 0) {
        widthTwips = static_cast<int>(std::lround(mmW * 1440 / 25.4));
        heightTwips = static_cast<int>(std::lround(mmH * 1440 / 25.4));
    } else {
        int ppiX = 0, ppiY = 0;
        GetPPIPrinter(&ppiX, &ppiY);
        int w = 0, h = 0;
        GetPageSizePixels(&w, &h);
        if (ppiX <= 0 || ppiY <= 0 || w <= 0 || h <= 0)
            return;
        widthTwips = static_cast<int>(static_cast<long long>(w) * 1440 / ppiX);
        heightTwips = static_cast<int>(static_cast<long long>(h) * 1440 / ppiY);
    }
    PageJob& job = m_shared->job;
    job.Right = widthTwips - 2 * kPaperInset;
    job.Bottom = -(heightTwips - 2 * kPaperInset);
}

void CReportPrintout::OnPreparePrinting()
{
    SharedPageJob& shared = *m_shared;
    SetPageArea();
    if (!shared.job.FitPending)
        return;
    MeasuringDC measuring;
    CTwipsCanvas canvas(measuring.dc, measuring.UnitsPerTwip());
    shared.failed = !FitPageJob(shared.job, canvas);
}

bool CReportPrintout::OnBeginDocument(int startPage, int endPage)
{
    if (m_shared->failed)
        return false;
    return wxPrintout::OnBeginDocument(startPage, endPage);
}

void CReportPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    const int count = m_shared->failed ? 0 : m_shared->job.PageCount;
    *minPage = 1;
    *maxPage = count;
    *pageFrom = 1;
    *pageTo = count;
}

bool CReportPrintout::HasPage(int page)
{
    return !m_shared->failed && page >= 1 && page <= m_shared->job.PageCount;
}

double CReportPrintout::SetUpScale()
{
    wxDC* dc = GetDC();
    int ppiScreenX = 0, ppiScreenY = 0, ppiPrinterX = 0, ppiPrinterY = 0;
    GetPPIScreen(&ppiScreenX, &ppiScreenY);
    GetPPIPrinter(&ppiPrinterX, &ppiPrinterY);
    if (ppiScreenX <= 0 || ppiScreenY <= 0)
        ppiScreenX = ppiScreenY = 96;
    if (ppiPrinterX <= 0)
        ppiPrinterX = ppiScreenX;
    int pageWidth = 0, pageHeight = 0, w = 0, h = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    dc->GetSize(&w, &h);
    // Logical units are screen pixels of the page, so that a font of a
    // given point size is as large on the printer as in the preview.
    double scale = static_cast<double>(ppiPrinterX) / ppiScreenX;
    if (pageWidth > 0 && w > 0)
        scale *= static_cast<double>(w) / pageWidth;
    dc->SetUserScale(scale, scale);
    return ppiScreenY / 1440.0;
}

bool CReportPrintout::OnPrintPage(int page)
{
    if (!HasPage(page) || !GetDC())
        return false;
    const double units = SetUpScale();
    CTwipsCanvas canvas(*GetDC(), units);
    canvas.SetOrigin(kPaperInset, kPaperInset);
    for (int slot = 0; slot < 3; ++slot)
        if (m_shared->logos[static_cast<size_t>(slot)].IsOk())
            canvas.SetLogoImage(static_cast<LogoSlot>(slot), &m_shared->logos[static_cast<size_t>(slot)]);
    DrawReportPage(m_shared->job, canvas, page);
    return true;
}

bool PrintReportPages(wxWindow* parent, std::shared_ptr<SharedPageJob> job)
{
    wxPrintDialogData data(AppPrintData());
    data.SetCollate(true);
    wxPrinter printer(&data);
    CReportPrintout printout(job);
    const bool done = printer.Print(parent, &printout, true);
    if (done) {
        // Keep the printer and paper chosen, but not a landscape turn that
        // belongs to this job only.
        const wxPrintOrientation orientation = AppPrintData().GetOrientation();
        AppPrintData() = printer.GetPrintDialogData().GetPrintData();
        if (job->landscape)
            AppPrintData().SetOrientation(orientation);
    }
    return done && !job->failed;
}

wxPrintPreview* PreviewReportPages(wxWindow* parent, std::shared_ptr<SharedPageJob> job, const wxString& title)
{
    wxPrintDialogData data(AppPrintData());
    auto* preview = new CReportPreview(new CReportPrintout(job), new CReportPrintout(job), &data);
    if (!preview->IsOk() || job->failed) {
        delete preview;
        return nullptr;
    }
    // On the screen and over the window it came from; raised, so that it
    // takes the keyboard from the main window (Esc closes it) instead of
    // showing while the keys still went to the window behind.
    const wxRect screen = wxGetClientDisplayRect();
    const wxSize size(std::min(900, screen.width), std::min(1000, screen.height));
    auto* frame = new CReportPreviewFrame(preview, parent, title, wxDefaultPosition, size);
    frame->Initialize();
    // Page 1 is laid out and drawn before the frame shows. Left to the
    // canvas's first idle time, the frame was painted empty and again with
    // the page, and the FontWizard's question came over the shown frame:
    // once answered, the keyboard went back to the main window.
    preview->UpdatePageRendering();
    LabelPreviewBar(*frame);
    frame->CentreOnParent();
    frame->Show();
    // The page holds the keys, so that the preview's own keys (pages, zoom,
    // print) work at once instead of those of its first button.
    TakeKeyboard(frame, preview->GetCanvas());
    return preview;
}
