#include "reports/ReportLines.h"

#include "meet/Quorvia.h"
#include "platform/Operator.h"

int ReportLinesDropped = 0;

bool AddReportLine(const std::string& text)
{
    if (ReportLineCount < kMaxReportLines) {
        // A buffer with room again belongs to a new report.
        ReportLinesDropped = 0;
        ReportLines[ReportLineCount++] = text;
        return true;
    }
    if (ReportLinesDropped++ == 0)
        AskText(UiLanguage == 1
                    ? "Le rapport d\xE9passe 2000 lignes : les lignes au-del\xE0 de la ligne 2000 sont omises."
                    : "The report is longer than 2000 lines: the lines past line 2000 are left out.",
                Buttons::Ok, PromptIcon::Warning);
    return false;
}
