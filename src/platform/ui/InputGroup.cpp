#include "platform/ui/InputGroup.h"

#include <wx/toplevel.h>

#include <dlfcn.h>

void TakeInputBesideModalDialogs(wxTopLevelWindow& window)
{
#ifdef __WXGTK__
    // A modal GTK window holds input for its window group only. The toolkit
    // is loaded already; its functions are taken from it at run time, which
    // spares the build its headers.
    using NewGroup = void* (*)();
    using AddWindow = void (*)(void*, void*);
    using Unref = void (*)(void*);
    static const auto newGroup = reinterpret_cast<NewGroup>(dlsym(RTLD_DEFAULT, "gtk_window_group_new"));
    static const auto addWindow = reinterpret_cast<AddWindow>(dlsym(RTLD_DEFAULT, "gtk_window_group_add_window"));
    static const auto unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    if (!newGroup || !addWindow || !unref || !window.GetHandle())
        return;
    void* group = newGroup();
    if (!group)
        return;
    addWindow(group, window.GetHandle());
    unref(group);   // the window keeps the group
#else
    (void)window;
#endif
}
