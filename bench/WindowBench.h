// Shared pieces of the benchmarks that time real windows.
#pragma once

#include <wx/app.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

namespace windowbench {

// Paints what is waiting to be painted and handles what is pending, as the
// event loop does before the operator sees the window.
inline void Settle(wxWindow& window)
{
    window.Update();
    wxTheApp->ProcessPendingEvents();
}

inline double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace windowbench
