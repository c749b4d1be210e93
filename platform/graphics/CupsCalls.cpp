/*
 * Defines the libcups functions that the printing code calls, each under its own name, so that
 * callers use cups/cups.h as usual although the library is not linked. The list ZR_CUPS_FUNCTIONS
 * gives each function's result type, name, parameters and argument names, and it alone drives the
 * pointer table, the slots to be filled and the definitions at the end. A call goes through
 * Functions(), which has LoadCups() fill the table before a pointer is read from it. To call a
 * further libcups function, add its entry here with the signature that the CUPS headers declare.
 */
#include "../Exception.h"
#include "../LoadedLibrary.h"
#include "CupsLibrary.h"

#include <QCoreApplication>
#include <cups/cups.h>

// Every libcups function our code calls.
#define ZR_CUPS_FUNCTIONS(F)                                                                       \
    F(int, cupsAddOption,                                                                          \
      (const char* name, const char* value, int count, cups_option_t** options),                   \
      (name, value, count, options))                                                               \
    F(cups_dinfo_t*, cupsCopyDestInfo, (http_t * http, cups_dest_t * dest), (http, dest))          \
    F(ipp_t*, cupsDoRequest, (http_t * http, ipp_t * request, const char* resource),               \
      (http, request, resource))                                                                   \
    F(http_encryption_t, cupsEncryption, (), ())                                                   \
    F(void, cupsFreeDestInfo, (cups_dinfo_t * info), (info))                                       \
    F(void, cupsFreeDests, (int count, cups_dest_t* dests), (count, dests))                        \
    F(void, cupsFreeJobs, (int count, cups_job_t* jobs), (count, jobs))                            \
    F(void, cupsFreeOptions, (int count, cups_option_t* options), (count, options))                \
    F(int, cupsGetDestMediaDefault,                                                                \
      (http_t * http, cups_dest_t * dest, cups_dinfo_t * info, unsigned flags, cups_size_t* size), \
      (http, dest, info, flags, size))                                                             \
    F(int, cupsGetDests2, (http_t * http, cups_dest_t * *dests), (http, dests))                    \
    F(int, cupsGetJobs2,                                                                           \
      (http_t * http, cups_job_t * *jobs, const char* name, int mine, int which),                  \
      (http, jobs, name, mine, which))                                                             \
    F(cups_dest_t*, cupsGetNamedDest, (http_t * http, const char* name, const char* instance),     \
      (http, name, instance))                                                                      \
    F(const char*, cupsGetOption, (const char* name, int count, cups_option_t* options),           \
      (name, count, options))                                                                      \
    F(ipp_status_t, cupsLastError, (), ())                                                         \
    F(const char*, cupsLastErrorString, (), ())                                                    \
    F(int, cupsPrintFile2,                                                                         \
      (http_t * http, const char* name, const char* file, const char* title, int count,            \
       cups_option_t* options),                                                                    \
      (http, name, file, title, count, options))                                                   \
    F(const char*, cupsServer, (), ())                                                             \
    F(const char*, cupsUser, (), ())                                                               \
    F(http_uri_status_t, httpAssembleURI,                                                          \
      (http_uri_coding_t coding, char* uri, int room, const char* scheme, const char* user,        \
       const char* host, int port, const char* resource),                                          \
      (coding, uri, room, scheme, user, host, port, resource))                                     \
    F(void, httpClose, (http_t * http), (http))                                                    \
    F(http_t*, httpConnect2,                                                                       \
      (const char* host, int port, http_addrlist_t* addresses, int family,                         \
       http_encryption_t encryption, int blocking, int msec, int* cancel),                         \
      (host, port, addresses, family, encryption, blocking, msec, cancel))                         \
    F(void, httpSetTimeout, (http_t * http, double timeout, http_timeout_cb_t cb, void* data),     \
      (http, timeout, cb, data))                                                                   \
    F(ipp_attribute_t*, ippAddString,                                                              \
      (ipp_t * ipp, ipp_tag_t group, ipp_tag_t tag, const char* name, const char* language,        \
       const char* value),                                                                         \
      (ipp, group, tag, name, language, value))                                                    \
    F(ipp_attribute_t*, ippAddStrings,                                                             \
      (ipp_t * ipp, ipp_tag_t group, ipp_tag_t tag, const char* name, int count,                   \
       const char* language, const char* const* values),                                           \
      (ipp, group, tag, name, count, language, values))                                            \
    F(void, ippDelete, (ipp_t * ipp), (ipp))                                                       \
    F(ipp_attribute_t*, ippFindAttribute, (ipp_t * ipp, const char* name, ipp_tag_t tag),          \
      (ipp, name, tag))                                                                            \
    F(int, ippGetBoolean, (ipp_attribute_t * attribute, int element), (attribute, element))        \
    F(int, ippGetCount, (ipp_attribute_t * attribute), (attribute))                                \
    F(int, ippGetInteger, (ipp_attribute_t * attribute, int element), (attribute, element))        \
    F(const char*, ippGetString,                                                                   \
      (ipp_attribute_t * attribute, int element, const char** language),                           \
      (attribute, element, language))                                                              \
    F(ipp_t*, ippNewRequest, (ipp_op_t operation), (operation))                                    \
    F(int, ippPort, (), ())

namespace zr {

namespace {

// One pointer for each entry of the list, filled by LoadCups(). Until that has succeeded the
// pointers lead to no function, so read them through Functions() and not directly.
ZR_FUNCTION_TABLE(ZR_CUPS_FUNCTIONS) functions;
// Goes with the table above: it stands for whether the pointers there have been resolved. Both
// belong to the whole process, so every connection and print target shares one loaded library.
LoadedLibrary::ResolvedOnce resolved;

// The way to the table for the definitions at the end. The reference is const, so a caller can
// call through the pointers but cannot replace them.
const decltype(functions)& Functions() {
    // Has to come before the return: it either leaves the table filled or raises, so whoever gets
    // the reference can call through it without testing for null. The price is that a libcups
    // function called first of all can raise Exception, which the C function itself would not do.
    LoadCups();
    return functions;
}

} // namespace

// Works through the shared state above, so it may be called any number of times. CupsScheduler
// calls it before its first libcups function, so that a missing library is reported at the start
// of the constructor and not from the middle of a request. Being declared in CupsLibrary.h, it can
// be used by Functions() ahead of its definition.
void LoadCups() {
    // Filled by Resolve through the pointer that the lambda passes on. The lambda holds it by
    // reference, so it has to be declared outside the call to Ensure, where the message can still
    // read it afterwards.
    QString failure;
    // The slots come from the same list as the table, so an entry added there is also looked up
    // here with no further change. A false result becomes an Exception, so a normal return from
    // this function means that the functions can be called.
    if (!resolved.Ensure([&failure] {
            return LoadedLibrary::Resolve(CupsSoname, false, {ZR_FUNCTION_SLOTS(ZR_CUPS_FUNCTIONS)},
                                          &failure);
        }))
        throw Exception(
            QCoreApplication::translate("CupsScheduler",
                                        "Cannot print: the CUPS library could not be loaded (%1)")
                .arg(failure));
}

} // namespace zr

// Stands after the end of namespace zr because the definitions have to be the global functions
// that cups/cups.h declares. The last parentheses of an entry are the arguments handed on, so they
// must name the parameters in their declared order: for cupsGetOption the parameters name, count
// and options go on as (name, count, options).
ZR_FUNCTION_CALLS(ZR_CUPS_FUNCTIONS)
