#include "SqliteDriverLibrary.h"

#include <QSqlDriver>
#include <sqlite3.h>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#define ZR_HAVE_DLADDR 1
#endif

namespace zr {

#ifdef ZR_HAVE_DLADDR

namespace {

// The address at which a loaded object and the objects it loads resolve a function, or null.
void* ResolvedIn(const char* objectFile, const char* function) {
    void* object = dlopen(objectFile, RTLD_LAZY | RTLD_NOLOAD); // loaded already: no new load
    if (!object)
        return nullptr;
    void* address = dlsym(object, function);
    dlclose(object);
    return address;
}

} // namespace

bool DriverRunsOurSqlite(const QSqlDriver& driver) {
    // The driver's class, and so its meta-object, lives in its plugin.
    Dl_info plugin{};
    if (!dladdr(driver.metaObject(), &plugin) || !plugin.dli_fname)
        return false;
    void* theirs = ResolvedIn(plugin.dli_fname, "sqlite3_libversion");
    return theirs && theirs == reinterpret_cast<void*>(&sqlite3_libversion);
}

#else

bool DriverRunsOurSqlite(const QSqlDriver&) {
    return false;
}

#endif

} // namespace zr
