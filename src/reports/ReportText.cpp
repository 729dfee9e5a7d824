/*
 * Sends the report buffer to an archive line by line, carrying on after a failed write and
 * remembering the failure for the caller.
 */
#include "reports/ReportText.h"

#include "meet/Quorvia.h"

bool WriteArchiveLine(CArchive& archive, std::string_view text, int limit)
{
    std::size_t most = limit > 1 ? std::size_t(limit - 1) : 0;
    bool ok = archive.Write(text.substr(0, most));
    // Write stands left of && so the line end goes out even when the text failed.
    return archive.Write("\r\n") && ok;
}

bool ExportReportText(CArchive& archive, bool skipMarked)
{
    bool ok = true;
    int count = ReportLineCount < 0 ? 0 : ReportLineCount;
    if (count > kMaxReportLines)
        count = kMaxReportLines;
    for (int i = 0; i < count; ++i) {
        const std::string& line = ReportLines[std::size_t(i)];
        if (skipMarked && line.size() >= 2 && line[0] == '~' && line[1] == '~')
            continue;
        if (!WriteArchiveLine(archive, line, 255))
            ok = false;
    }
    return ok;
}
