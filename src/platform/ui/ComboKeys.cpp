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

void OfferAsTyped(wxComboBox* box, const wxArrayString& entries)
{
    box->AutoComplete(entries);
    // The name picked with Down goes into the box at once, so that Tab or
    // Enter then keeps it. Otherwise the desktop's list only highlights it:
    // Tab closed the list and Enter went on to the next field, both leaving
    // the few letters typed, and a name from the list could be taken with
    // the mouse only.
    using Fn = void* (*)(void*);
    using SetInline = void (*)(void*, int);
    static const auto binChild = reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
    static const auto completionOf = reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, "gtk_entry_get_completion"));
    static const auto setInline =
        reinterpret_cast<SetInline>(dlsym(RTLD_DEFAULT, "gtk_entry_completion_set_inline_selection"));
    if (!binChild || !completionOf || !setInline || !box->GetHandle())
        return;
    if (void* entry = binChild(box->GetHandle()))
        if (void* completion = completionOf(entry))
            setInline(completion, 1);
}

void CompleteInBox(wxComboBox* box, const wxArrayString& entries)
{
    box->AutoComplete(entries);
    using Fn = void* (*)(void*);
    using SetFlag = void (*)(void*, int);
    static const auto binChild = reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
    static const auto completionOf = reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, "gtk_entry_get_completion"));
    static const auto setPopup =
        reinterpret_cast<SetFlag>(dlsym(RTLD_DEFAULT, "gtk_entry_completion_set_popup_completion"));
    static const auto setInline =
        reinterpret_cast<SetFlag>(dlsym(RTLD_DEFAULT, "gtk_entry_completion_set_inline_completion"));
    if (!binChild || !completionOf || !setPopup || !setInline || !box->GetHandle())
        return;
    if (void* entry = binChild(box->GetHandle()))
        if (void* completion = completionOf(entry)) {
            setPopup(completion, 0);
            setInline(completion, 1);
        }
}
