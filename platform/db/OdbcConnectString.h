#pragma once

#include <QString>

namespace zr {

class ConnectionString;

// The ODBC connection strings that the MSDASQL and SQLOLEDB providers are turned into.

// A value as ODBC reads it: in braces (a "}" doubled) when it holds what would otherwise end
// or change the item, so that a server or password text cannot add items of its own. A value
// already in well-formed braces ("{SQL Server}") stays as it is.
QString OdbcValue(const QString& value);

// MSDASQL: every item passed on as it stands, except Provider, the timeout and ReadOnly;
// Data Source is the DSN, Initial Catalog the DATABASE, User ID / Password are UID / PWD.
QString MsdasqlOdbcString(const ConnectionString& items);

// SQLOLEDB: DRIVER from the setting, SERVER (and PORT from "host,port") from Data Source,
// DATABASE from Initial Catalog, Integrated Security=SSPI as Trusted_Connection=Yes,
// User ID / Password as UID / PWD. Other items have no ODBC meaning and are left out.
QString SqlServerOdbcString(const ConnectionString& items, const QString& driverName);

// The ODBC driver for SQL Server: the environment variable ZR_SQLSERVER_ODBC_DRIVER, else the
// setting "Database/SqlServerOdbcDriver", else "FreeTDS" (the name Debian's tdsodbc registers).
QString SqlServerOdbcDriver();

} // namespace zr
