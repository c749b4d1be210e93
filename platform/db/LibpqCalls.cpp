/*
 * Lets the program call libpq through a library resolved at run time, with one macro list as the
 * only place where the functions are named. Each entry holds the return type, the name, the
 * parameter list and the bare argument names, so that a call can be declared and passed on from
 * the same entry. The list is expanded three times: for the table, for the slots given to the
 * resolver and for the calls. A new function therefore needs one new entry, whose signature has to
 * agree with libpq-fe.h.
 */
#include "../LoadedLibrary.h"
#include "ClientLibraries.h"

#include <libpq-fe.h>

// Every libpq function our code calls.
#define ZR_LIBPQ_FUNCTIONS(F)                                                                      \
    F(void, PQclear, (PGresult * res), (res))                                                      \
    F(int, PQcancel, (PGcancel * cancel, char* error, int size), (cancel, error, size))            \
    F(int, PQenterPipelineMode, (PGconn * conn), (conn))                                           \
    F(char*, PQerrorMessage, (const PGconn* conn), (conn))                                         \
    F(PGresult*, PQexec, (PGconn * conn, const char* query), (conn, query))                        \
    F(int, PQexitPipelineMode, (PGconn * conn), (conn))                                            \
    F(int, PQflush, (PGconn * conn), (conn))                                                       \
    F(char*, PQfname, (const PGresult* res, int field), (res, field))                              \
    F(void, PQfreeCancel, (PGcancel * cancel), (cancel))                                           \
    F(void, PQfreemem, (void* ptr), (ptr))                                                         \
    F(PGcancel*, PQgetCancel, (PGconn * conn), (conn))                                             \
    F(Oid, PQftype, (const PGresult* res, int field), (res, field))                                \
    F(PGresult*, PQgetResult, (PGconn * conn), (conn))                                             \
    F(int, PQgetisnull, (const PGresult* res, int tuple, int field), (res, tuple, field))          \
    F(int, PQgetlength, (const PGresult* res, int tuple, int field), (res, tuple, field))          \
    F(char*, PQgetvalue, (const PGresult* res, int tuple, int field), (res, tuple, field))         \
    F(int, PQnfields, (const PGresult* res), (res))                                                \
    F(int, PQntuples, (const PGresult* res), (res))                                                \
    F(int, PQpipelineSync, (PGconn * conn), (conn))                                                \
    F(PGresult*, PQprepare,                                                                        \
      (PGconn * conn, const char* name, const char* query, int count, const Oid* types),           \
      (conn, name, query, count, types))                                                           \
    F(char*, PQresultErrorField, (const PGresult* res, int code), (res, code))                     \
    F(char*, PQresultErrorMessage, (const PGresult* res), (res))                                   \
    F(ExecStatusType, PQresultStatus, (const PGresult* res), (res))                                \
    F(int, PQsendFlushRequest, (PGconn * conn), (conn))                                            \
    F(int, PQsendQuery, (PGconn * conn, const char* query), (conn, query))                         \
    F(int, PQsendQueryPrepared,                                                                    \
      (PGconn * conn, const char* name, int count, const char* const* values, const int* lengths,  \
       const int* formats, int resultFormat),                                                      \
      (conn, name, count, values, lengths, formats, resultFormat))                                 \
    F(PQnoticeProcessor, PQsetNoticeProcessor,                                                     \
      (PGconn * conn, PQnoticeProcessor processor, void* argument), (conn, processor, argument))   \
    F(int, PQsetSingleRowMode, (PGconn * conn), (conn))                                            \
    F(ConnStatusType, PQstatus, (const PGconn* conn), (conn))                                      \
    F(PGTransactionStatusType, PQtransactionStatus, (const PGconn* conn), (conn))                  \
    F(unsigned char*, PQunescapeBytea, (const unsigned char* text, size_t* length), (text, length))

namespace zr {

namespace {

// Built from the same list as the slots filled below, so that table and slots cannot drift apart.
// The unnamed namespace keeps the table within this file.
ZR_FUNCTION_TABLE(ZR_LIBPQ_FUNCTIONS) functions;
LoadedLibrary::ResolvedOnce resolved;

// Asks for the library before handing out the table, so no start-up call has to come first: the
// first use brings about the loading. The table is returned as const, which leaves its filling to
// the resolver. Its type is spelled by a macro, hence the decltype.
const decltype(functions)& Functions() {
    if (!LibpqLoaded())
        LoadedLibrary::CalledUnresolved(LibpqSoname);
    return functions;
}

} // namespace

// Can be asked ahead of a libpq call to learn whether the library is there: a failure comes back
// as false here, whereas Functions() reports it through CalledUnresolved.
bool LibpqLoaded() {
    // The resolving is passed as a function, not as a result, which leaves it to the ResolvedOnce
    // object whether it has to run.
    return resolved.Ensure([] {
        return LoadedLibrary::Resolve(LibpqSoname, true, {ZR_FUNCTION_SLOTS(ZR_LIBPQ_FUNCTIONS)});
    });
}

} // namespace zr

// Stands outside namespace zr because libpq-fe.h declares these functions at global scope; the
// same names declared inside zr would belong to that namespace.
ZR_FUNCTION_CALLS(ZR_LIBPQ_FUNCTIONS)
