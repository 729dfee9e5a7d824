/*
 * Replaces the wx renderer with one that draws a header button's face once into a bitmap and
 * copies it from then on. A draw looks the face up by size, flags and scale, has the base class
 * paint it on a miss, and then lays label and arrow over the copy.
 */
#include "platform/ui/HeaderCache.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/renderer.h>

#include <map>
#include <tuple>

namespace {

class CHeaderCache final : public wxDelegateRendererNative {
public:
    // GetDefault gives the toolkit's renderer, not the one put in with Set, so passing calls on
    // never leads back here.
    CHeaderCache() : wxDelegateRendererNative(wxRendererNative::GetDefault()) {}

    int DrawHeaderButton(wxWindow* win, wxDC& dc, const wxRect& rect, int flags, wxHeaderSortIconType sortArrow,
                         wxHeaderButtonParams* params) override
    {
        // Empty or very large rectangles are drawn directly and never enter the map.
        if (rect.width <= 0 || rect.height <= 0 || rect.width > 4000 || rect.height > 200)
            return wxDelegateRendererNative::DrawHeaderButton(win, dc, rect, flags, sortArrow, params);
        const Key key{rect.width, rect.height, flags, dc.GetContentScaleFactor()};
        auto it = m_faces.find(key);
        if (it == m_faces.end()) {
            // A width of every filler after the last column: a window dragged
            // wider makes many; they are drawn again when needed.
            if (m_faces.size() > 400)
                m_faces.clear();
            wxBitmap face;
            face.CreateWithDIPSize(rect.GetSize() / key.scale, key.scale, 32);
            face.UseAlpha();
            {
                // The bitmap must be out of the memory DC before it is stored and drawn, so the DC
                // lives in a block of its own.
                wxMemoryDC memory(face);
                memory.SetBackground(wxBrush(wxColour(0, 0, 0, 0)));
                memory.Clear();
                // The face alone: no label, no arrow.
                wxDelegateRendererNative::DrawHeaderButton(win, memory, wxRect(rect.GetSize()), flags,
                                                           wxHDR_SORT_ICON_NONE, nullptr);
            }
            it = m_faces.emplace(key, face).first;
        }
        dc.DrawBitmap(it->second, rect.GetTopLeft(), true);
        // Label and arrow are drawn fresh each time, which is why neither is part of the key.
        return DrawHeaderButtonContents(win, dc, rect, flags, sortArrow, params);
    }

private:
    struct Key {
        int width, height, flags;
        double scale;
        bool operator<(const Key& o) const
        {
            // A new property that changes the face must join this comparison, or two different
            // faces would share one picture.
            return std::tie(width, height, flags, scale) < std::tie(o.width, o.height, o.flags, o.scale);
        }
    };
    std::map<Key, wxBitmap> m_faces;
};

} // namespace

void InstallHeaderCache()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Nothing was installed before: the toolkit's own renderer stays behind
    // the cache.
    wxRendererNative::Set(new CHeaderCache);
}
