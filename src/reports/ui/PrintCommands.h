#pragma once
// Print, Print Preview, and the score list's Fast Print and Fast View: the
// print job writes the report, then its pages go to the printer or to the
// preview window.

#include <functional>
#include <string>

// Registers the four commands with the document. fileTitle gives the meet
// file's name for the page footers.
void InstallPrintCommands(std::function<std::string()> fileTitle);

// One command: the print job, then the pages. A fast print's job opens with
// the unofficial run results of the current event and run for sex 0, 1 or
// 2; a fast view is the ordinary job, previewed as a fast print (the
// FontWizard asks nothing). True when the pages were printed or the preview
// opened.
bool RunReportCommand(bool preview, bool fast, int fastSex);
