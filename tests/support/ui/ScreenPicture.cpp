/*
 * Copies a rectangle of the X root window into a wxImage and can write it as a PNG. ScreenArea
 * opens a display connection of its own for the call, fetches the pixels and splits them into red,
 * green and blue, using the position and width that MaskShape finds for each colour mask. A
 * picture that is not ok stands for failure, and SaveScreenArea turns it into false.
 */
#include "support/ui/ScreenPicture.h"

#include <wx/image.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace {

// libX11 is loaded by the window library already; its functions are taken
// from it at run time, as the other X helpers do.
struct CScreenXlib {
    // A library or function that is not found leaves its pointer null, which Ok() then reports.
    CScreenXlib()
    {
        void* lib = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
        if (!lib)
            return;
        OpenDisplay = reinterpret_cast<decltype(OpenDisplay)>(dlsym(lib, "XOpenDisplay"));
        CloseDisplay = reinterpret_cast<decltype(CloseDisplay)>(dlsym(lib, "XCloseDisplay"));
        GetImage = reinterpret_cast<decltype(GetImage)>(dlsym(lib, "XGetImage"));
        Sync = reinterpret_cast<decltype(Sync)>(dlsym(lib, "XSync"));
    }
    bool Ok() const { return OpenDisplay && CloseDisplay && GetImage && Sync; }
    decltype(&XOpenDisplay) OpenDisplay = nullptr;
    decltype(&XCloseDisplay) CloseDisplay = nullptr;
    decltype(&XGetImage) GetImage = nullptr;
    decltype(&XSync) Sync = nullptr;
};

// How far a colour mask's lowest bit sits from bit 0, and its width.
void MaskShape(unsigned long mask, int& shift, int& bits)
{
    shift = 0;
    bits = 0;
    // An empty mask has no set bit, so the loop below would never end on it.
    if (!mask)
        return;
    // For the mask 0xff00 this loop counts a shift of 8 and the next one a width of 8.
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++bits;
    }
}

unsigned char Channel(unsigned long pixel, int shift, int bits)
{
    if (bits <= 0)
        return 0;
    const unsigned long value = (pixel >> shift) & ((1ul << bits) - 1);
    // Stretches the channel to 0..255 whatever its width: with 5 bits, 31 becomes 255 and 16
    // becomes 16 * 255 / 31 = 131.
    return static_cast<unsigned char>(value * 255 / ((1ul << bits) - 1));
}

} // namespace

wxImage ScreenArea(int x, int y, int width, int height)
{
    // Static, so the library is looked up on the first call only.
    static const CScreenXlib X;
    if (!X.Ok() || width <= 0 || height <= 0)
        return wxImage();
    Display* display = X.OpenDisplay(nullptr);
    if (!display)
        return wxImage();
    X.Sync(display, False);
    XImage* image = X.GetImage(display, DefaultRootWindow(display), x, y, unsigned(width), unsigned(height),
                               AllPlanes, ZPixmap);
    wxImage picture;
    if (image) {
        int rs, rb, gs, gb, bs, bb;
        MaskShape(image->red_mask, rs, rb);
        MaskShape(image->green_mask, gs, gb);
        MaskShape(image->blue_mask, bs, bb);
        // wxImage takes the buffer over and frees it with free().
        auto* rgb = static_cast<unsigned char*>(std::malloc(size_t(width) * size_t(height) * 3));
        if (rgb) {
            unsigned char* p = rgb;
            for (int row = 0; row < height; ++row)
                for (int col = 0; col < width; ++col) {
                    // XGetPixel and XDestroyImage are macros that call through the image's own
                    // function pointers, so they need no lookup in CScreenXlib.
                    const unsigned long pixel = XGetPixel(image, col, row);
                    *p++ = Channel(pixel, rs, rb);
                    *p++ = Channel(pixel, gs, gb);
                    *p++ = Channel(pixel, bs, bb);
                }
            picture = wxImage(width, height, rgb);
        }
        XDestroyImage(image);
    }
    X.CloseDisplay(display);
    return picture;
}

bool SaveScreenArea(int x, int y, int width, int height, const std::string& path)
{
    const wxImage picture = ScreenArea(x, y, width, height);
    if (!picture.IsOk())
        return false;
    // Registered only when absent, so repeated calls add no second handler; wxImage owns it
    // afterwards.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return picture.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
}
