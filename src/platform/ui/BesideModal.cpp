#include "platform/ui/BesideModal.h"

#include <wx/toplevel.h>

#include <dlfcn.h>

void KeepUsableBesideModal(wxTopLevelWindow& window)
{
    // The few toolkit calls needed, taken from the toolkit the window
    // library already loaded (its headers are not part of the build).
    using GroupNew = void* (*)();
    using GroupAdd = void (*)(void* group, void* window);
    using Unref = void (*)(void* object);
    static const auto groupNew = reinterpret_cast<GroupNew>(dlsym(RTLD_DEFAULT, "gtk_window_group_new"));
    static const auto groupAdd = reinterpret_cast<GroupAdd>(dlsym(RTLD_DEFAULT, "gtk_window_group_add_window"));
    static const auto unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    if (!groupNew || !groupAdd || !unref || !window.GetHandle())
        return;
    void* group = groupNew();
    groupAdd(group, window.GetHandle());
    unref(group);    // the window keeps its group alive
}
