#include "platform/ui/ComboKeys.h"

#include <wx/combobox.h>

#include <dlfcn.h>

namespace {

// The few toolkit calls needed, taken from the toolkit the window library
// already loaded (its headers are not part of the build).
struct CGtk {
    using Callback = void (*)(void* widget, void* data);
    CGtk()
    {
        forall = reinterpret_cast<void (*)(void*, Callback, void*)>(dlsym(RTLD_DEFAULT, "gtk_container_forall"));
        setCanFocus = reinterpret_cast<void (*)(void*, int)>(dlsym(RTLD_DEFAULT, "gtk_widget_set_can_focus"));
        entryType = reinterpret_cast<unsigned long (*)()>(dlsym(RTLD_DEFAULT, "gtk_entry_get_type"));
        isA = reinterpret_cast<int (*)(void*, unsigned long)>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
        containerType = reinterpret_cast<unsigned long (*)()>(dlsym(RTLD_DEFAULT, "gtk_container_get_type"));
    }
    bool Ok() const { return forall && setCanFocus && entryType && isA && containerType; }

    void (*forall)(void*, Callback, void*) = nullptr;
    void (*setCanFocus)(void*, int) = nullptr;
    unsigned long (*entryType)() = nullptr;
    int (*isA)(void*, unsigned long) = nullptr;
    unsigned long (*containerType)() = nullptr;
};

void DropTabStop(void* widget, void* data)
{
    const CGtk& gtk = *static_cast<const CGtk*>(data);
    if (gtk.isA(widget, gtk.entryType()))
        return;
    gtk.setCanFocus(widget, 0);
    if (gtk.isA(widget, gtk.containerType()))
        gtk.forall(widget, DropTabStop, data);
}

} // namespace

void OneTabStop(wxComboBox* box)
{
    static const CGtk gtk;
    if (gtk.Ok() && box && box->GetHandle())
        gtk.forall(box->GetHandle(), DropTabStop, const_cast<CGtk*>(&gtk));
}

void OfferAsTyped(wxComboBox* box, const wxArrayString& entries) { box->AutoComplete(entries); }
