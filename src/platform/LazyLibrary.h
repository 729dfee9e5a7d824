#pragma once
// A shared library opened at its first use instead of at start-up. The
// speech engine and the HTTP library bring some forty libraries of their
// own (sound, codecs, TLS, Kerberos); linked to the program they were all
// loaded and relocated before its first window, for features most meets
// never use.

#include <mutex>

class CLazyLibrary {
public:
    explicit CLazyLibrary(const char* soname) : m_soname(soname) {}
    CLazyLibrary(const CLazyLibrary&) = delete;
    CLazyLibrary& operator=(const CLazyLibrary&) = delete;

    // Opens the library once, from any thread; false when it cannot be.
    bool Open();
    // The address of the library's function of that name; null when the
    // library or the function is missing.
    void* Symbol(const char* name);

    // Fills a pointer to the function of that name with its own type.
    template <class F>
    bool Bind(F*& function, const char* name)
    {
        function = reinterpret_cast<F*>(Symbol(name));
        return function != nullptr;
    }

private:
    const char* m_soname;
    std::once_flag m_once;
    void* m_handle = nullptr;
};
