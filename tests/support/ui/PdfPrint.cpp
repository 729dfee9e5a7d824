/*
 * Runs a printout's callbacks by hand on three kinds of device context: one on a cairo PDF
 * surface, a printer context inside GTK's export operation, and one on a bitmap. In each case the
 * context and the page measures are set before OnPreparePrinting, since a printout may work out
 * its layout there, and the context is detached before it is destroyed. The other functions give a
 * finished PDF to the poppler tools by way of CommandOutput.
 */
#include "support/ui/PdfPrint.h"
#include "support/CommandOutput.h"

#include <cairo/cairo-pdf.h>
#include <cairo/cairo.h>
#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>
#include <wx/graphics.h>
#include <wx/gtk/print.h>

#include <array>
#include <cstdio>
#include <dlfcn.h>
#include <memory>

namespace {

// Keeps a path with spaces together as one argument of the shell command.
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
        // The context takes gc over, and the block ends it before cr, which it draws on, is
        // released.
        wxGCDC dc(gc);
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        // At 72 dots per inch a device pixel is one point: 8.5 x 72 = 612 and 11 x 72 = 792, the
        // size of the surface.
        printout.SetPPIPrinter(72, 72);
        printout.SetPageSizePixels(widthPt, heightPt);
        printout.SetPageSizeMM(216, 279);
        printout.SetPaperRectPixels(wxRect(0, 0, widthPt, heightPt));
        printout.OnPreparePrinting();
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        printout.OnBeginPrinting();
        // A refusal leaves ok false and skips OnEndDocument, but OnEndPrinting still runs to match
        // OnBeginPrinting.
        if (printout.OnBeginDocument(from, to)) {
            ok = true;
            // The range is the one the printout suggests, cut short at the first page it lacks:
            // from 1 to 5 with no page 3 prints pages 1 and 2.
            for (int page = from; page <= to && printout.HasPage(page); ++page) {
                // A page may leave its own scale on the shared context, so each starts from 1.
                dc.SetUserScale(1, 1);
                printout.OnPrintPage(page);
                // Pending drawing has to reach cairo before cairo_show_page closes the page and
                // starts an empty one.
                dc.GetGraphicsContext()->Flush();
                cairo_show_page(cr);
            }
            printout.OnEndDocument();
        }
        printout.OnEndPrinting();
        printout.SetDC(nullptr);
    }
    cairo_destroy(cr);
    // Finishing writes out the rest of the PDF, so the file is complete when the function returns.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return ok;
}

namespace {

// GTK's print operation, exporting to a PDF file, with wxWidgets' printer
// device context made on its print context as wxGtkPrinter makes it.
struct GtkExport {
    wxPrintout* printout = nullptr;
    // Kept here because it is made in one signal handler and drawn on in later ones.
    std::unique_ptr<wxPrinterDC> dc;
    wxPrintData data;
    // Set once the printout has accepted the document; DrawPage and the closing OnEndDocument
    // depend on it.
    bool begun = false;
    void (*setPages)(void*, int) = nullptr;

    // Handler of "begin-print", which GTK emits from inside the run call once a print context
    // exists. An early return leaves begun false, so no page is drawn and the whole print reports
    // failure.
    static void BeginPrint(void* operation, void* context, void* self)
    {
        auto& x = *static_cast<GtkExport*>(self);
        auto* native = dynamic_cast<wxGtkPrintNativeData*>(x.data.GetNativeData());
        if (!native)
            return;
        // The printer context picks the print context up from this data when it is constructed, so
        // this comes first.
        native->SetPrintContext(static_cast<GtkPrintContext*>(context));
        x.dc = std::make_unique<wxPrinterDC>(x.data);
        if (!x.dc->IsOk())
            return;
        wxPrintout& p = *x.printout;
        p.SetPPIScreen(96, 96);
        p.SetPPIPrinter(x.dc->GetResolution(), x.dc->GetResolution());
        p.SetDC(x.dc.get());
        int w = 0, h = 0;
        x.dc->GetSize(&w, &h);
        p.SetPageSizePixels(w, h);
        p.SetPaperRectPixels(wxRect(0, 0, w, h));
        int mw = 0, mh = 0;
        x.dc->GetSizeMM(&mw, &mh);
        p.SetPageSizeMM(mw, mh);
        p.OnPreparePrinting();
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        p.GetPageInfo(&minPage, &maxPage, &from, &to);
        p.OnBeginPrinting();
        // Here the full range from minPage to maxPage is asked for, not the suggested from and to
        // that PrintToPdf uses.
        x.begun = maxPage > 0 && p.OnBeginDocument(minPage, maxPage);
        // GTK emits "draw-page" once for each page counted here: pages 1 to 3 give 3 - 1 + 1 = 3.
        x.setPages(operation, x.begun ? maxPage - minPage + 1 : 0);
    }
    // GTK counts pages from 0 and the printout from 1, so index 0 draws page 1.
    static void DrawPage(void*, void*, int pageIndex, void* self)
    {
        auto& x = *static_cast<GtkExport*>(self);
        if (!x.begun || !x.printout->HasPage(pageIndex + 1))
            return;
        x.dc->StartPage();
        x.printout->OnPrintPage(pageIndex + 1);
        x.dc->EndPage();
    }
};

} // namespace

bool PrintThroughPrinterToPdf(wxPrintout& printout, const std::string& path)
{
    // GTK's print operation finds no printer without its dialog (it passes
    // over "Print to File"), so the operation exports to the file itself,
    // which is what the file printer does; the pages are drawn on the
    // printer device context that wxWidgets makes on the operation's print
    // context. The GTK functions are looked up at run time: the tests are
    // built against wxWidgets' headers only.
    using NewFn = void* (*)();
    using SetFileFn = void (*)(void*, const char*);
    using ConnectFn = unsigned long (*)(void*, const char*, void (*)(), void*, void*, int);
    using RunFn = int (*)(void*, int, void*, void*);
    using SetPagesFn = void (*)(void*, int);
    using UnrefFn = void (*)(void*);
    const auto opNew = reinterpret_cast<NewFn>(dlsym(RTLD_DEFAULT, "gtk_print_operation_new"));
    const auto setFile = reinterpret_cast<SetFileFn>(dlsym(RTLD_DEFAULT, "gtk_print_operation_set_export_filename"));
    const auto connect = reinterpret_cast<ConnectFn>(dlsym(RTLD_DEFAULT, "g_signal_connect_data"));
    const auto run = reinterpret_cast<RunFn>(dlsym(RTLD_DEFAULT, "gtk_print_operation_run"));
    const auto setPages = reinterpret_cast<SetPagesFn>(dlsym(RTLD_DEFAULT, "gtk_print_operation_set_n_pages"));
    const auto unref = reinterpret_cast<UnrefFn>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    using PaperFn = void* (*)(const char*);
    using SetupNewFn = void* (*)();
    using SetPaperFn = void (*)(void*, void*);
    using FreePaperFn = void (*)(void*);
    const auto paperNew = reinterpret_cast<PaperFn>(dlsym(RTLD_DEFAULT, "gtk_paper_size_new"));
    const auto paperFree = reinterpret_cast<FreePaperFn>(dlsym(RTLD_DEFAULT, "gtk_paper_size_free"));
    const auto setupNew = reinterpret_cast<SetupNewFn>(dlsym(RTLD_DEFAULT, "gtk_page_setup_new"));
    const auto setPaper = reinterpret_cast<SetPaperFn>(dlsym(RTLD_DEFAULT, "gtk_page_setup_set_paper_size"));
    const auto setSetup = reinterpret_cast<SetPaperFn>(dlsym(RTLD_DEFAULT, "gtk_print_operation_set_default_page_setup"));
    // One missing function ends the attempt before the old file or the printout is touched.
    if (!opNew || !setFile || !connect || !run || !setPages || !unref || !paperNew || !paperFree || !setupNew ||
        !setPaper || !setSetup)
        return false;
    // A PDF left by an earlier run must not pass for the result of this one.
    std::remove(path.c_str());
    GtkExport x;
    x.printout = &printout;
    x.setPages = setPages;
    x.data.SetPaperId(wxPAPER_LETTER);
    void* operation = opNew();
    setFile(operation, path.c_str());
    void* letter = paperNew("na_letter");
    void* setup = setupNew();
    setPaper(setup, letter);
    setSetup(operation, setup);
    // The operation holds its own reference to the setup, and the setup its own copy of the paper
    // size, so both can be released here.
    unref(setup);
    paperFree(letter);
    // The handlers get the address of the local x, which outlives them because the signals come
    // while run is still working.
    connect(operation, "begin-print", reinterpret_cast<void (*)()>(&GtkExport::BeginPrint), &x, nullptr, 0);
    connect(operation, "draw-page", reinterpret_cast<void (*)()>(&GtkExport::DrawPage), &x, nullptr, 0);
    constexpr int kExport = 3;         // GTK_PRINT_OPERATION_ACTION_EXPORT
    constexpr int kApplied = 1;        // GTK_PRINT_OPERATION_RESULT_APPLY
    const int result = run(operation, kExport, nullptr, nullptr);
    // The printer context must still exist for these closing calls; only then is it detached and
    // destroyed, and the print context forgotten before the operation that owns it goes.
    if (x.begun)
        printout.OnEndDocument();
    printout.OnEndPrinting();
    printout.SetDC(nullptr);
    x.dc.reset();
    if (auto* native = dynamic_cast<wxGtkPrintNativeData*>(x.data.GetNativeData()))
        native->SetPrintContext(nullptr);
    unref(operation);
    return result == kApplied && x.begun;
}

int PdfPageCount(const std::string& path)
{
    const std::string info = CommandOutput("pdfinfo " + Quoted(path) + " 2>/dev/null");
    const size_t at = info.find("Pages:");
    if (at == std::string::npos)
        return -1;
    // Skips the 6 characters of "Pages:"; atoi passes over the blanks that follow, so "Pages:   3"
    // gives 3.
    return std::atoi(info.c_str() + at + 6);
}

std::string PdfPageText(const std::string& path, int page)
{
    const std::string p = std::to_string(page);
    // The same number as first and last page limits the output to that page, and "-" sends the
    // text to standard output.
    return CommandOutput("pdftotext -layout -f " + p + " -l " + p + " " + Quoted(path) + " - 2>/dev/null");
}

std::string PdfPagePng(const std::string& path, int page, int dpi)
{
    const std::string p = std::to_string(page);
    // "out/list.pdf" and page 2 give "out/list-page2"; pdftoppm adds ".png" itself, and
    // -singlefile stops it adding a page number too.
    const std::string base = path.substr(0, path.rfind('.')) + "-page" + p;
    CommandOutput("pdftoppm -png -singlefile -r " + std::to_string(dpi) + " -f " + p + " -l " + p + " "
        + Quoted(path) + " " + Quoted(base));
    return base + ".png";
}

bool SavePageOnePicture(wxPrintout& printout, const std::string& path)
{
    wxBitmap page(850, 1100, 24);
    bool drawn = false;
    {
        wxMemoryDC dc(page);
        // A new bitmap's content is undefined, so it is painted white as paper first.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        printout.SetDC(&dc);
        printout.SetPPIScreen(dc.GetPPI().x, dc.GetPPI().y);
        printout.SetPPIPrinter(100, 100);
        printout.SetPageSizePixels(850, 1100);
        printout.SetPaperRectPixels(wxRect(0, 0, 850, 1100));
        printout.OnPreparePrinting();
        // Only page 1 is drawn, without OnBeginPrinting or OnBeginDocument, so the printout must
        // be able to draw after OnPreparePrinting alone.
        drawn = printout.OnPrintPage(1);
        printout.SetDC(nullptr);
    }
    // The memory context has ended with the block, which frees the bitmap to be saved.
    page.SaveFile(path, wxBITMAP_TYPE_PNG);
    return drawn;
}
