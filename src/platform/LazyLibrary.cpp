#include "platform/LazyLibrary.h"

#include <dlfcn.h>

bool CLazyLibrary::Open()
{
    // Kept open to the end of the process: the libraries start threads of
    // their own, and unloading them under a running thread would crash.
    std::call_once(m_once, [this] { m_handle = dlopen(m_soname, RTLD_NOW | RTLD_LOCAL); });
    return m_handle != nullptr;
}

void* CLazyLibrary::Symbol(const char* name)
{
    if (!Open())
        return nullptr;
    return dlsym(m_handle, name);
}
