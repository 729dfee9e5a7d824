#include "support/ui/PdfPrint.h"

#include <cairo/cairo-pdf.h>
#include <cairo/cairo.h>
#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <array>
#include <cstdio>
#include <memory>

namespace {

std::string Run(const std::string& command)
{
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return out;
    std::array<char, 4096> buf;
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), pipe.get())) > 0)
        out.append(buf.data(), n);
    return out;
}

std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}

} // namespace

bool PrintToPdf(wxPrintout& printout, const std::string& path)
{
    // Letter paper in points, as the PDF surface counts.
    const int widthPt = 612, heightPt = 792;
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), widthPt, heightPt);
    cairo_t* cr = cairo_create(surface);
    wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
    bool ok = false;
    {
        wxGCDC dc(gc);
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(72, 72);
        printout.SetPageSizePixels(widthPt, heightPt);
        printout.SetPageSizeMM(216, 279);
        printout.SetPaperRectPixels(wxRect(0, 0, widthPt, heightPt));
        printout.OnPreparePrinting();
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        printout.OnBeginPrinting();
        if (printout.OnBeginDocument(from, to)) {
            ok = true;
            for (int page = from; page <= to && printout.HasPage(page); ++page) {
                dc.SetUserScale(1, 1);
                printout.OnPrintPage(page);
                dc.GetGraphicsContext()->Flush();
                cairo_show_page(cr);
            }
            printout.OnEndDocument();
        }
        printout.OnEndPrinting();
        printout.SetDC(nullptr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return ok;
}

int PdfPageCount(const std::string& path)
{
    const std::string info = Run("pdfinfo " + Quoted(path) + " 2>/dev/null");
    const size_t at = info.find("Pages:");
    if (at == std::string::npos)
        return -1;
    return std::atoi(info.c_str() + at + 6);
}

std::string PdfPageText(const std::string& path, int page)
{
    const std::string p = std::to_string(page);
    return Run("pdftotext -layout -f " + p + " -l " + p + " " + Quoted(path) + " - 2>/dev/null");
}

std::string PdfPagePng(const std::string& path, int page, int dpi)
{
    const std::string p = std::to_string(page);
    const std::string base = path.substr(0, path.rfind('.')) + "-page" + p;
    Run("pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " + p + " -l " + p + " "
        + Quoted(path) + " " + Quoted(base));
    return base + ".png";
}

bool SavePageOnePicture(wxPrintout& printout, const std::string& path)
{
    wxBitmap page(850, 1100, 24);
    bool drawn = false;
    {
        wxMemoryDC dc(page);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout.SetDC(&dc);
        printout.SetPPIScreen(dc.GetPPI().x, dc.GetPPI().y);
        printout.SetPPIPrinter(100, 100);
        printout.SetPageSizePixels(850, 1100);
        printout.SetPaperRectPixels(wxRect(0, 0, 850, 1100));
        printout.OnPreparePrinting();
        drawn = printout.OnPrintPage(1);
        printout.SetDC(nullptr);
    }
    page.SaveFile(path, wxBITMAP_TYPE_PNG);
    return drawn;
}
