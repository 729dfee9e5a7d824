#include "reports/PageJob.h"

#include <algorithm>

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
    const int bottom = job.Bottom + static_cast<int>(job.settings.BottomMargin * 1440);
    // A bottom logo on the page: the page ends at the logo's top at the
    // lowest, so that the footer line and the body above it stay clear of
    // its picture whatever the bottom margin.
    const PageSettings& ps = job.settings;
    const PreparedLogo& logo = job.logos[static_cast<int>(LogoSlot::Bottom)];
    if (!ps.Draft && ps.ShowLogos && ps.HasBottomLogo && logo.ready)
        return std::max(bottom, job.Bottom + logo.height + 50);
    return bottom;
}
