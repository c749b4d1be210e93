/*
 * Resolves the ODBC functions at run time into one table and defines the calls that go through it.
 * The list above the namespace is the only place where a function is named: the table, the slots
 * to fill and the calls are all expanded from it. OdbcLoaded() comes first in any use, directly or
 * through Functions(), which asks it before handing out the table. The list holds no function that
 * opens a connection, so callers bring a connection handle obtained elsewhere.
 */
#include "../LoadedLibrary.h"
#include "ClientLibraries.h"

#include <sql.h>
#include <sqlext.h>

// Every ODBC function our code calls.
#define ZR_ODBC_FUNCTIONS(F)                                                                       \
    F(SQLRETURN, SQLAllocHandle, (SQLSMALLINT type, SQLHANDLE input, SQLHANDLE * output),          \
      (type, input, output))                                                                       \
    F(SQLRETURN, SQLBindCol,                                                                       \
      (SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT type, SQLPOINTER value, SQLLEN length, \
       SQLLEN * indicator),                                                                        \
      (statement, column, type, value, length, indicator))                                         \
    F(SQLRETURN, SQLBindParameter,                                                                 \
      (SQLHSTMT statement, SQLUSMALLINT parameter, SQLSMALLINT direction, SQLSMALLINT cType,       \
       SQLSMALLINT sqlType, SQLULEN size, SQLSMALLINT digits, SQLPOINTER value, SQLLEN length,     \
       SQLLEN * indicator),                                                                        \
      (statement, parameter, direction, cType, sqlType, size, digits, value, length, indicator))   \
    F(SQLRETURN, SQLDescribeColW,                                                                  \
      (SQLHSTMT statement, SQLUSMALLINT column, SQLWCHAR * name, SQLSMALLINT room,                 \
       SQLSMALLINT * nameLength, SQLSMALLINT * type, SQLULEN * size, SQLSMALLINT * digits,         \
       SQLSMALLINT * nullable),                                                                    \
      (statement, column, name, room, nameLength, type, size, digits, nullable))                   \
    F(SQLRETURN, SQLExecDirectW, (SQLHSTMT statement, SQLWCHAR * text, SQLINTEGER length),         \
      (statement, text, length))                                                                   \
    F(SQLRETURN, SQLExecute, (SQLHSTMT statement), (statement))                                    \
    F(SQLRETURN, SQLFetch, (SQLHSTMT statement), (statement))                                      \
    F(SQLRETURN, SQLFreeHandle, (SQLSMALLINT type, SQLHANDLE handle), (type, handle))              \
    F(SQLRETURN, SQLFreeStmt, (SQLHSTMT statement, SQLUSMALLINT option), (statement, option))      \
    F(SQLRETURN, SQLGetData,                                                                       \
      (SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT type, SQLPOINTER value, SQLLEN length, \
       SQLLEN * indicator),                                                                        \
      (statement, column, type, value, length, indicator))                                         \
    F(SQLRETURN, SQLGetDiagRecW,                                                                   \
      (SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record, SQLWCHAR * state,                   \
       SQLINTEGER * native, SQLWCHAR * message, SQLSMALLINT room, SQLSMALLINT * length),           \
      (type, handle, record, state, native, message, room, length))                                \
    F(SQLRETURN, SQLGetInfo,                                                                       \
      (SQLHDBC connection, SQLUSMALLINT info, SQLPOINTER value, SQLSMALLINT room,                  \
       SQLSMALLINT * length),                                                                      \
      (connection, info, value, room, length))                                                     \
    F(SQLRETURN, SQLMoreResults, (SQLHSTMT statement), (statement))                                \
    F(SQLRETURN, SQLNumResultCols, (SQLHSTMT statement, SQLSMALLINT * count), (statement, count))  \
    F(SQLRETURN, SQLPrepareW, (SQLHSTMT statement, SQLWCHAR * text, SQLINTEGER length),            \
      (statement, text, length))                                                                   \
    F(SQLRETURN, SQLSetPos,                                                                        \
      (SQLHSTMT statement, SQLSETPOSIROW row, SQLUSMALLINT operation, SQLUSMALLINT lock),          \
      (statement, row, operation, lock))                                                           \
    F(SQLRETURN, SQLSetStmtAttr,                                                                   \
      (SQLHSTMT statement, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length),             \
      (statement, attribute, value, length))

namespace zr {

namespace {

ZR_FUNCTION_TABLE(ZR_ODBC_FUNCTIONS) functions;
// Belongs to this table alone: whether the ODBC library could be resolved says nothing about any
// other client library, each of which needs an object of its own.
LoadedLibrary::ResolvedOnce resolved;

// The way to the table for code that is about to call ODBC. The check runs at each call, so no
// caller depends on another having loaded the library earlier.
const decltype(functions)& Functions() {
    // Without this check, a program on a machine that lacks the ODBC library would jump through a
    // pointer that was not filled; CalledUnresolved gets the library's name, so the failure can be
    // told by it.
    if (!OdbcLoaded())
        LoadedLibrary::CalledUnresolved(OdbcSoname);
    return functions;
}

} // namespace

// Lets a caller find out that ODBC is absent and do without it, since the answer is a plain bool;
// calling one of the functions regardless ends in CalledUnresolved.
bool OdbcLoaded() {
    return resolved.Ensure([] {
        // The slots are listed by the same macro that declared the table, so a function added to
        // the list is also looked up here. Resolve's result is passed on unchanged as the answer.
        return LoadedLibrary::Resolve(OdbcSoname, true, {ZR_FUNCTION_SLOTS(ZR_ODBC_FUNCTIONS)});
    });
}

} // namespace zr

// Placed after the namespace is closed, as the ODBC headers declare these functions at global
// scope, and after Functions(), which must be declared before code that uses it.
ZR_FUNCTION_CALLS(ZR_ODBC_FUNCTIONS)
