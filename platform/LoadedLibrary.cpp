/*
 * Looks up functions of shared libraries by name at run time, through dlopen and dlsym where the
 * platform has them. Resolve keeps the library open for good, whereas LoadedFunction only borrows
 * a copy that is already in the process. Without dlfcn.h the second pair of functions reports
 * failure or null, so that callers need no condition of their own.
 */
#include "LoadedLibrary.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <vector>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#define ZR_HAVE_DLOPEN 1
#endif

namespace zr::LoadedLibrary {

#ifdef ZR_HAVE_DLOPEN

bool Resolve(const char* soname, bool onlyIfLoaded, std::initializer_list<Slot> wanted,
             QString* failure) {
    // A library once resolved stays loaded: its functions are called until the program ends.
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL | (onlyIfLoaded ? RTLD_NOLOAD : 0));
    if (!library) {
        if (failure)
            *failure =
                onlyIfLoaded
                    ? QCoreApplication::translate("LoadedLibrary", "%1 is not loaded").arg(soname)
                    : QString::fromLocal8Bit(dlerror());
        return false;
    }
    // The addresses are gathered first and stored only when the last one is found, so that a
    // missing function leaves no slot half filled.
    std::vector<void*> addresses;
    for (const auto& [name, slot] : wanted) {
        void* address = dlsym(library, name);
        if (!address) {
            if (failure)
                *failure = QCoreApplication::translate("LoadedLibrary", "%1 has no function %2")
                               .arg(soname, name);
            // Gives back the reference that dlopen took; on success it is kept.
            dlclose(library);
            return false;
        }
        addresses.push_back(address);
    }
    auto address = addresses.begin();
    for (const auto& [name, slot] : wanted)
        *slot = *address++;
    return true;
}

void* LoadedFunction(const char* soname, const char* function) {
    void* library = dlopen(soname, RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    void* address = dlsym(library, function);
    // Gives back only the reference taken here: the address stays valid as long as whoever loaded
    // the library keeps it.
    dlclose(library);
    return address;
}

#else

// Without a dynamic loader no library is loaded at run time: its callers go on as where the
// library is not installed.
bool Resolve(const char* soname, bool, std::initializer_list<Slot>, QString* failure) {
    if (failure)
        *failure = QStringLiteral("%1 cannot be loaded here").arg(soname);
    return false;
}

void* LoadedFunction(const char*, const char*) {
    return nullptr;
}

#endif

void CalledUnresolved(const char* soname) {
    std::fprintf(stderr, "zreport: a function of %s was called before it was resolved\n", soname);
    std::abort();
}

} // namespace zr::LoadedLibrary
