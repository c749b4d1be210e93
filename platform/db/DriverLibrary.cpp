/*
 * Compares the address of one client library function, as the driver's plugin resolves it, with
 * the address that this program's calls reach; equal addresses mean one loaded copy. The three
 * checks differ in the function they ask for and in how they get our address.
 */
#include "DriverLibrary.h"

#include "../LoadedLibrary.h"
#include "ClientLibraries.h"

#include <QSqlDriver>
#include <sqlite3.h>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#define ZR_HAVE_DLADDR 1
#endif

namespace zr {

namespace {

#ifdef ZR_HAVE_DLADDR

bool DriverResolvesAsWe(const QSqlDriver& driver, const char* function, void* ours) {
    // The driver's class, and so its meta-object, lives in its plugin.
    Dl_info plugin{};
    if (!dladdr(driver.metaObject(), &plugin) || !plugin.dli_fname)
        return false;
    void* theirs = LoadedLibrary::LoadedFunction(plugin.dli_fname, function);
    // The null test keeps two failed lookups from passing as equal.
    return theirs && theirs == ours;
}

#else

bool DriverResolvesAsWe(const QSqlDriver&, const char*, void*) {
    return false;
}

#endif

} // namespace

bool DriverRunsOurSqlite(const QSqlDriver& driver) {
    return DriverResolvesAsWe(driver, "sqlite3_libversion",
                              reinterpret_cast<void*>(&sqlite3_libversion));
}

// Our calls reach the loaded copy of these libraries (ClientLibraries.h).
bool DriverRunsOurLibpq(const QSqlDriver& driver) {
    // Asked first, so a library that is not loaded ends the check without a lookup.
    return LibpqLoaded() &&
           DriverResolvesAsWe(driver, "PQgetvalue",
                              LoadedLibrary::LoadedFunction(LibpqSoname, "PQgetvalue"));
}

bool DriverRunsOurOdbc(const QSqlDriver& driver) {
    return OdbcLoaded() &&
           DriverResolvesAsWe(driver, "SQLFetch",
                              LoadedLibrary::LoadedFunction(OdbcSoname, "SQLFetch"));
}

} // namespace zr
