/*
 * Turns a connection string into the settings for a Qt SQL driver, opening nothing itself.
 * DriverSetupFor parses the items, settles the timeout and the provider, lets one function per
 * backend fill the setup, and then adds what is common to them: the secrets without empty ones and
 * the read-only mode. An unusable timeout, port, ReadOnly or provider raises EDatabaseError before
 * a connection is tried. HideSecrets masks the texts collected in Secrets when it is given them
 * with a message.
 */
#include "DriverSetup.h"

#include "../Exception.h"
#include "ConnectionString.h"
#include "OdbcConnectString.h"

#include <QCoreApplication>

namespace zr {

namespace {

// An absent or empty item gives the default, while "0", a negative number or "15s" is refused.
// Zero matters because libpq takes it to mean waiting without limit.
int ConnectTimeout(const ConnectionString& items) {
    const QString text = items.FirstValue({u"Connect Timeout", u"Connection Timeout"});
    if (text.isEmpty())
        return DefaultConnectTimeoutSeconds;
    bool ok = false;
    const int seconds = text.toInt(&ok);
    if (!ok || seconds < 1)
        throw EDatabaseError(
            QCoreApplication::translate(
                "TADOConnection",
                "Invalid connection string: Connect Timeout '%1' is not a number of "
                "seconds")
                .arg(text));
    return seconds;
}

// Unlike the timeout, "ReadOnly=" with nothing after it is refused: the item is present, and empty
// text matches neither list. A misspelt value thus never falls back silently to the default
// access.
bool ReadOnly(const ConnectionString& items, TConnectionAccess defaultAccess) {
    if (!items.Contains(u"ReadOnly"))
        return defaultAccess == TConnectionAccess::ReadOnly;
    const QString text = items.Value(u"ReadOnly");
    for (const char* yes : {"True", "Yes", "1"})
        if (text.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
            return true;
    for (const char* no : {"False", "No", "0"})
        if (text.compare(QLatin1String(no), Qt::CaseInsensitive) == 0)
            return false;
    throw EDatabaseError(
        QCoreApplication::translate("TADOConnection",
                                    "Invalid connection string: ReadOnly '%1' is not True or False")
            .arg(text));
}

DriverSetup SqliteSetup(const ConnectionString& items) {
    DriverSetup setup;
    setup.Driver = QStringLiteral("QSQLITE");
    setup.DatabaseName = items.Value(u"Data Source");
    if (setup.DatabaseName.isEmpty())
        throw EDatabaseError(QCoreApplication::translate(
            "TADOConnection", "SQLite connection string has no Data Source"));
    return setup;
}

DriverSetup PostgresSetup(const ConnectionString& items, int timeout) {
    DriverSetup setup;
    setup.Driver = QStringLiteral("QPSQL");
    setup.HostName = items.FirstValue({u"Host", u"Server", u"Data Source"});
    setup.DatabaseName = items.FirstValue({u"Initial Catalog", u"Database"});
    setup.UserName = items.FirstValue({u"User ID", u"UID", u"User"});
    setup.Password = items.FirstValue({u"Password", u"PWD"});
    const QString port = items.Value(u"Port");
    // Without a port, setup.Port stays -1, with which Qt's driver leaves the choice to libpq.
    if (!port.isEmpty()) {
        bool ok = false;
        setup.Port = port.toInt(&ok);
        if (!ok || setup.Port < 1 || setup.Port > 65535)
            throw EDatabaseError(
                QCoreApplication::translate(
                    "TADOConnection", "Invalid connection string: Port '%1' is not a port number")
                    .arg(port));
    }
    setup.ConnectOptions = QStringLiteral("connect_timeout=%1").arg(timeout);
    setup.Secrets << setup.Password;
    return setup;
}

// Qt's ODBC driver puts "DSN=" in front of a string that names neither DRIVER= nor SERVER=;
// give it such a string without its own "DSN=".
QString ForQtOdbc(const QString& odbcString) {
    // "DSN=Sales;UID=me" becomes "Sales;UID=me", and the driver's prefix restores it. With SERVER=
    // anywhere in the string the driver adds nothing, so "DSN=" has to stay.
    const bool taken = odbcString.contains(u"DRIVER=", Qt::CaseInsensitive) ||
                       odbcString.contains(u"SERVER=", Qt::CaseInsensitive);
    if (!taken && odbcString.startsWith(u"DSN=", Qt::CaseInsensitive))
        return odbcString.mid(4);
    return odbcString;
}

DriverSetup OdbcSetup(const QString& odbcString, const ConnectionString& items, int timeout) {
    DriverSetup setup;
    setup.Driver = QStringLiteral("QODBC");
    setup.DatabaseName = ForQtOdbc(odbcString);
    // The one arg fills both "%1" marks, so a timeout of 15 applies to the login and to later
    // waits on the connection alike.
    setup.ConnectOptions =
        QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1;SQL_ATTR_CONNECTION_TIMEOUT=%1").arg(timeout);
    setup.Secrets << items.FirstValue({u"Password", u"PWD"});
    return setup;
}

// The driver's own read-only open; PostgreSQL's sessions are set read-only once open.
void AddReadOnlyOption(DriverSetup& setup) {
    // Appends to what the backend's setup has already put there, so it must run after it: ODBC has
    // its timeouts and needs the ";", SQLite has no options yet.
    const auto add = [&](QLatin1String option) {
        setup.ConnectOptions +=
            (setup.ConnectOptions.isEmpty() ? QString() : QStringLiteral(";")) + option;
    };
    if (setup.Driver == u"QSQLITE")
        add(QLatin1String("QSQLITE_OPEN_READONLY"));
    else if (setup.Driver == u"QODBC")
        add(QLatin1String("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"));
}

} // namespace

DriverSetup DriverSetupFor(const QString& connectionString, TConnectionAccess defaultAccess) {
    if (connectionString.trimmed().isEmpty())
        throw EDatabaseError(QCoreApplication::translate("TADOConnection", "No connection string"));
    const ConnectionString items = ConnectionString::Parse(connectionString);
    // Read before the provider is known, so a bad timeout is refused even for SQLite, whose setup
    // does not use it.
    const int timeout = ConnectTimeout(items);

    QString provider = items.Value(u"Provider");
    // The guess is for an absent Provider only: "Provider=" stays empty and is refused below. Data
    // Source is looked at first, so a string with both it and a Driver item is taken as SQLite.
    if (!items.Contains(u"Provider")) {
        if (items.Contains(u"Data Source"))
            provider = QStringLiteral("SQLite");
        else if (items.Contains(u"DSN") || items.Contains(u"Driver"))
            provider = QStringLiteral("MSDASQL");
    }
    const auto is = [&](const char* name) {
        return provider.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (provider.isEmpty())
        throw EDatabaseError(QCoreApplication::translate(
            "TADOConnection", "The connection string names no Provider"));
    DriverSetup setup;
    if (is("SQLite"))
        setup = SqliteSetup(items);
    else if (is("PostgreSQL"))
        setup = PostgresSetup(items, timeout);
    else if (is("MSDASQL") || is("MSDASQL.1"))
        setup = OdbcSetup(MsdasqlOdbcString(items), items, timeout);
    else if (is("SQLOLEDB") || is("SQLOLEDB.1"))
        setup = OdbcSetup(SqlServerOdbcString(items, SqlServerOdbcDriver()), items, timeout);
    else
        throw EDatabaseError(
            QCoreApplication::translate("TADOConnection", "Unknown provider '%1'").arg(provider));
    // An absent password leaves an empty text here, and replacing an empty text would put "***"
    // between the characters of a message.
    setup.Secrets.removeAll(QString());
    setup.ReadOnly = ReadOnly(items, defaultAccess);
    if (setup.ReadOnly)
        AddReadOnlyOption(setup);
    return setup;
}

QString HideSecrets(QString message, const QStringList& secrets) {
    for (const QString& secret : secrets)
        message.replace(secret, QStringLiteral("***"));
    return message;
}

} // namespace zr
