/*
 * Names a control for screen readers by handing its native GTK widget to ATK functions looked up
 * at run time; if a lookup fails, setting does nothing and reading gives an empty string.
 */
#include "platform/ui/AccessibleName.h"

#include <wx/window.h>

#include <dlfcn.h>

namespace {

// The few toolkit calls needed, taken from the toolkit the window library
// already loaded (its headers are not part of the build).
struct CAtk {
    CAtk()
    {
        accessibleOf = reinterpret_cast<void* (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_accessible"));
        setName = reinterpret_cast<void (*)(void*, const char*)>(dlsym(RTLD_DEFAULT, "atk_object_set_name"));
        getName = reinterpret_cast<const char* (*)(void*)>(dlsym(RTLD_DEFAULT, "atk_object_get_name"));
    }
    void* (*accessibleOf)(void*) = nullptr;
    void (*setName)(void*, const char*) = nullptr;
    const char* (*getName)(void*) = nullptr;
};

const CAtk& Atk()
{
    // Looked up once, on the first call; a symbol missing then stays null for the whole run.
    static const CAtk atk;
    return atk;
}

} // namespace

void SetAccessibleName(wxWindow& control, const wxString& name)
{
    const CAtk& atk = Atk();
    if (!atk.accessibleOf || !atk.setName || !control.GetHandle())
        return;
    if (void* accessible = atk.accessibleOf(control.GetHandle()))
        atk.setName(accessible, name.utf8_str());
}

wxString AccessibleName(wxWindow& control)
{
    const CAtk& atk = Atk();
    if (!atk.accessibleOf || !atk.getName || !control.GetHandle())
        return wxString();
    void* accessible = atk.accessibleOf(control.GetHandle());
    const char* name = accessible ? atk.getName(accessible) : nullptr;
    // The string still belongs to ATK, so it is copied and not freed.
    return name ? wxString::FromUTF8(name) : wxString();
}
