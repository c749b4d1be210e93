#include "TADOConnection.h"

#include "../Exception.h"
#include "DatabaseDialect.h"
#include "DirectReads.h"
#include "DriverHandles.h"
#include "DriverMessage.h"
#include "DriverSetup.h"
#include "LiteralResults.h"
#include "OdbcReadAhead.h"
#include "OdbcStatementCache.h"
#include "PgReader.h"
#include "RowStream.h"
#include "SessionSetup.h"
#include "SqliteConnection.h"
#include "SqliteStatementCache.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <atomic>

namespace zr {

namespace {

QString UniqueConnectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("zr.connection.%1").arg(++next);
}

void RequireSqliteFile(const DriverSetup& setup) {
    if (setup.Driver == u"QSQLITE" && setup.DatabaseName != u":memory:" &&
        !QFileInfo(setup.DatabaseName).isFile())
        throw EDatabaseError(
            QCoreApplication::translate("TADOConnection",
                                        "Cannot connect to the database: SQLite file '%1' "
                                        "does not exist")
                .arg(setup.DatabaseName));
}

} // namespace

struct TADOConnection::Impl {
    QString connectionString;
    QString name = UniqueConnectionName();
    QStringList secrets;
    TConnectionAccess defaultAccess = TConnectionAccess::ReadOnly;
    SqlDialect dialect = SqlDialect::Standard;
    bool open = false;
    std::unique_ptr<SqliteStatementCache> sqlite;
    std::unique_ptr<PgReader> postgres;
    void* odbc = nullptr;
    std::unique_ptr<OdbcStatementCache> odbcStatements;
    std::unique_ptr<OdbcReadAhead> odbcAhead;
    RowStreamSlot odbcStream;
    LiteralResults literals;
    SqliteReadHold readHold;
    int readingScopes = 0;
};

TADOConnection::TADOConnection() : impl_(std::make_unique<Impl>()) {}

TADOConnection::~TADOConnection() {
    Close();
}

QString TADOConnection::ConnectionString() const {
    return impl_->connectionString;
}

void TADOConnection::SetConnectionString(const QString& connectionString) {
    if (connectionString == impl_->connectionString)
        return;
    if (impl_->open)
        throw EDatabaseError(QCoreApplication::translate(
            "TADOConnection", "Cannot change the connection string of an open connection"));
    impl_->connectionString = connectionString;
}

void TADOConnection::SetDefaultAccess(TConnectionAccess access) {
    if (access == impl_->defaultAccess)
        return;
    if (impl_->open)
        throw EDatabaseError(QCoreApplication::translate(
            "TADOConnection", "Cannot change the access of an open connection"));
    impl_->defaultAccess = access;
}

void TADOConnection::Open() {
    if (impl_->open)
        return;
    const DriverSetup setup = DriverSetupFor(impl_->connectionString, impl_->defaultAccess);
    impl_->secrets = setup.Secrets;
    RequireSqliteFile(setup);
    if (!QSqlDatabase::isDriverAvailable(setup.Driver))
        throw EDatabaseError(
            QCoreApplication::translate(
                "TADOConnection",
                "Cannot connect to the database: the Qt driver %1 is not installed")
                .arg(setup.Driver));

    if (setup.Driver == u"QSQLITE")
        SkipSqliteMemoryStatistics();
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(setup.Driver, impl_->name);
        db.setDatabaseName(setup.DatabaseName);
        db.setHostName(setup.HostName);
        db.setPort(setup.Port);
        db.setUserName(setup.UserName);
        db.setPassword(setup.Password);
        db.setConnectOptions(setup.ConnectOptions);
        if (!db.open()) {
            error = DriverMessage(db.lastError());
        } else {
            impl_->dialect = DialectOf(db);
            error = PrepareSession(db, impl_->dialect, setup.ReadOnly);
        }
    }
    if (!error.isNull()) {
        QSqlDatabase::removeDatabase(impl_->name);
        throw EDatabaseError(WithoutSecrets(
            QCoreApplication::translate("TADOConnection", "Cannot connect to the database: ") +
            error));
    }
    impl_->open = true;
    const QSqlDatabase db = QSqlDatabase::database(impl_->name, false);
    // Without the client library's own interface, TADOQuery reads through Qt's.
    if (sqlite3* handle = DirectReads() ? SqliteHandle(db) : nullptr)
        impl_->sqlite = std::make_unique<SqliteStatementCache>(handle);
    if (pg_conn* handle = DirectReads() ? PostgresHandle(db) : nullptr)
        impl_->postgres = std::make_unique<PgReader>(handle, setup.ReadOnly);
    impl_->odbc = DirectReads() ? OdbcHandle(db) : nullptr;
    if (impl_->odbc && impl_->dialect == SqlDialect::PostgreSQL) {
        impl_->odbcStatements = std::make_unique<OdbcStatementCache>(impl_->odbc);
        if (setup.ReadOnly) // running a query early changes nothing on the server
            impl_->odbcAhead = std::make_unique<OdbcReadAhead>(impl_->odbc);
    }
    if (impl_->readingScopes > 0)
        HoldReads();
}

void TADOConnection::Close() {
    if (!impl_->open)
        return;
    SettleStream();
    impl_->readHold.Release();
    impl_->sqlite.reset();         // SQLite closes only without statements
    impl_->postgres.reset();       // its held transaction ends
    impl_->odbcStatements.reset(); // freed before the driver frees the connection
    impl_->odbcAhead.reset();
    impl_->odbc = nullptr;
    impl_->literals = LiteralResults();
    QSqlDatabase::database(impl_->name, false).close();
    QSqlDatabase::removeDatabase(impl_->name);
    impl_->open = false;
    impl_->dialect = SqlDialect::Standard;
}

bool TADOConnection::Connected() const {
    return impl_->open;
}

SqlDialect TADOConnection::Dialect() const {
    return impl_->dialect;
}

OdbcReadAhead* TADOConnection::OdbcAhead() const {
    return impl_->odbcAhead.get();
}

LiteralResults& TADOConnection::KeptLiteralResults() const {
    return impl_->literals;
}

QString TADOConnection::DatabaseName() const {
    return impl_->name;
}

SqliteStatementCache* TADOConnection::SqliteStatements() const {
    return impl_->sqlite.get();
}

PgReader* TADOConnection::PostgresReader() const {
    return impl_->postgres.get();
}

void* TADOConnection::OdbcConnection() const {
    return impl_->odbc;
}

OdbcStatementCache* TADOConnection::OdbcStatements() const {
    return impl_->odbcStatements.get();
}

void TADOConnection::BeginReading() {
    if (impl_->readingScopes++ == 0 && impl_->open)
        HoldReads();
}

void TADOConnection::EndReading() {
    if (impl_->readingScopes > 0 && --impl_->readingScopes == 0) {
        SettleStream();
        impl_->readHold.Release();
        if (impl_->postgres)
            impl_->postgres->Release();
        if (impl_->odbcAhead)
            impl_->odbcAhead->Drop(); // what the run left unread
    }
}

void TADOConnection::HoldReads() {
    SettleStream();
    impl_->readHold.Hold(QSqlDatabase::database(impl_->name, false));
    if (impl_->postgres)
        impl_->postgres->Hold();
}

void TADOConnection::SettleStream() {
    if (impl_->sqlite)
        impl_->sqlite->Stream().Settle();
    if (impl_->postgres)
        impl_->postgres->SettleStream();
    impl_->odbcStream.Settle();
}

RowStreamSlot& TADOConnection::OdbcStream() {
    return impl_->odbcStream;
}

QString TADOConnection::WithoutSecrets(const QString& message) const {
    return HideSecrets(message, impl_->secrets);
}

} // namespace zr
