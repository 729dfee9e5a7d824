#include "reports/PageJob.h"

const std::string& PageJob::GetReportLine(int index) const
{
    static const std::string kEmpty;
    if (index < 0 || index >= LineCount())
        return kEmpty;
    return lines[static_cast<size_t>(index)];
}

int PageJob::FindReportLine(char c) const
{
    for (int i = 0; i < LineCount(); ++i)
        if (!lines[static_cast<size_t>(i)].empty() && lines[static_cast<size_t>(i)][0] == c)
            return i;
    return -1;
}

int LinesPerPageFor(int pageBottom, int lineHeight)
{
    if (lineHeight <= 0)
        return 0;
    return ~((pageBottom + 2520) / lineHeight);
}

int PageBottom(const PageJob& job)
{
    return job.Bottom + static_cast<int>(job.settings.BottomMargin * 1440);
}
