// The program: checks that there is a display to show windows on, then the
// application object does the rest.
#include "app/ui/QuorviaApp.h"

#include <cstdio>
#include <cstdlib>

wxIMPLEMENT_APP_NO_MAIN(CQuorviaApp);

int main(int argc, char** argv)
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        std::fputs("Quorvia needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
        return 2;
    }
    // The program draws nothing with OpenGL; without this GTK loads the GL
    // stack at start-up just to probe it, which doubles the start-up time.
    setenv("GDK_GL", "disable", 0);
    return wxEntry(argc, argv);
}
