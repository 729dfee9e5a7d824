/*
 * Keeps one bitmap per logo place in a single static array, which LoadLogoBitmap fills, LogoBitmap
 * hands out by reference and ReleaseLogo empties. A load goes from the file through wxImage, is
 * blended onto white and ends as a wxBitmap. CWxLogoImages passes loading and releasing on through
 * the ILogoImages interface.
 */
#include "setup/ui/LogoBitmaps.h"

#include "platform/AtomicFile.h"
#include "platform/ui/TextWx.h"
#include "setup/MeetLogos.h"

#include <wx/image.h>
#include <wx/log.h>

namespace {

std::array<wxBitmap, kLogoPlaces>& Bitmaps()
{
    static std::array<wxBitmap, kLogoPlaces> bitmaps;
    return bitmaps;
}

// Transparent and masked parts become white, as on the printed page.
void LayOnWhite(wxImage& image)
{
    if (image.HasMask()) {
        // InitAlpha turns the mask into alpha, so the one loop below serves both kinds of
        // transparency.
        image.InitAlpha();
    }
    if (!image.HasAlpha())
        return;
    unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    const long pixels = long(image.GetWidth()) * image.GetHeight();
    for (long i = 0; i < pixels; ++i) {
        const unsigned a = alpha[i];
        for (int c = 0; c < 3; ++c) {
            unsigned char& v = rgb[i * 3 + c];
            // Adding 127 rounds to nearest: v = 0 with a = 128 gives (0 + 32385 + 127) / 255 =
            // 127.
            v = static_cast<unsigned char>((v * a + 255u * (255u - a) + 127u) / 255u);
        }
    }
    image.ClearAlpha();
}

class CWxLogoImages final : public ILogoImages {
public:
    bool LoadLogoBitmap(int place, const std::string& file) override { return ::LoadLogoBitmap(file, place); }
    void ReleaseLogo(int place) override
    {
        if (place >= 0 && place < kLogoPlaces)
            Bitmaps()[size_t(place)] = wxBitmap();
    }
};

} // namespace

const wxBitmap& LogoBitmap(int place)
{
    static const wxBitmap none;
    return place >= 0 && place < kLogoPlaces ? Bitmaps()[size_t(place)] : none;
}

bool LoadLogoBitmap(const std::string& file, int place)
{
    if (place < 0 || place >= kLogoPlaces)
        return false;
    wxBitmap& bitmap = Bitmaps()[size_t(place)];
    // Emptied before the checks, so a failed load does not leave the old image.
    bitmap = wxBitmap();
    if (file.empty() || !IsRegularFileWithin(file, kMaxLogoBytes))
        return false;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
    // The failure is told by the caller in the program's own words.
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(ToWx(file), wxBITMAP_TYPE_ANY) || !image.IsOk())
        return false;
    LayOnWhite(image);
    bitmap = wxBitmap(image);
    return bitmap.IsOk();
}

ILogoImages& WxLogoImages()
{
    static CWxLogoImages images;
    return images;
}
