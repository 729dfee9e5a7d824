#pragma once
// Printing a wxPrintout to a PDF file without a dialog, through the same
// cairo drawing a GTK printer gets, and reading the file back with the
// poppler tools: the page count and the text of a page.

#include <wx/print.h>

#include <string>

// Prints every page the printout has onto letter paper; false when the
// printout refused to begin.
bool PrintToPdf(wxPrintout& printout, const std::string& path);

// Prints every page through GTK's print operation, exported to a PDF file
// on letter paper, drawn on the printer device context wxWidgets makes
// on the operation's print context, as a print to "Print to File" is drawn;
// false when the printout refused to begin or the operation failed.
bool PrintThroughPrinterToPdf(wxPrintout& printout, const std::string& path);

// Page 1 drawn as the preview draws it, on an 850 x 1100 bitmap at 100 dots
// per inch, saved as a PNG; false when the printout did not draw the page.
bool SavePageOnePicture(wxPrintout& printout, const std::string& path);

// pdfinfo's page count, -1 when it could not read the file.
int PdfPageCount(const std::string& path);
// pdftotext -layout of one page.
std::string PdfPageText(const std::string& path, int page);
// pdftoppm of one page to a PNG beside the PDF; returns its path.
std::string PdfPagePng(const std::string& path, int page, int dpi = 60);
