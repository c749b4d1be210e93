/*
 * Opens and closes one Qt database connection under a name of its own, and makes the reader that
 * queries go through. Open derives the driver's settings from the connection string, opens the
 * database, prepares its session and then creates the reader; Close takes these down with the
 * reader first. The connection string and the default access can change only while closed. Reading
 * scopes are counted whether or not the connection is open.
 */
#include "TADOConnection.h"

#include "../Exception.h"
#include "ConnectionReader.h"
#include "DatabaseDialect.h"
#include "DriverMessage.h"
#include "DriverSetup.h"
#include "LiteralResults.h"
#include "ReaderChoice.h"
#include "SessionSetup.h"
#include "SqliteConnection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <atomic>

namespace zr {

namespace {

QString UniqueConnectionName() {
    // Atomic, so connections made on several threads at once still get different names; the first
    // is "zr.connection.1".
    static std::atomic<int> next{0};
    return QStringLiteral("zr.connection.%1").arg(++next);
}

void RequireSqliteFile(const DriverSetup& setup) {
    // An in-memory database has no file to look for. A directory at the path fails the test too.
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
    // Null while the connection is closed; Reader raises on that.
    std::unique_ptr<ConnectionReader> reader;
    LiteralResults literals;
    // Close leaves this count alone, so a connection reopened inside a scope is held again.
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
    // Stored before the steps that can fail with a driver's message, since WithoutSecrets needs
    // them to clean that message.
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
        // The handle lives in this inner block so that it is gone before removeDatabase below; Qt
        // wants no handle in use when a connection is removed.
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
    // A null string means success; a message that is empty but not null still counts as a failure.
    if (!error.isNull()) {
        // Frees the name, so that a later Open can add a connection under it again.
        QSqlDatabase::removeDatabase(impl_->name);
        throw EDatabaseError(WithoutSecrets(
            QCoreApplication::translate("TADOConnection", "Cannot connect to the database: ") +
            error));
    }
    impl_->open = true;
    impl_->reader =
        ReaderFor(QSqlDatabase::database(impl_->name, false), impl_->dialect, setup.ReadOnly);
    // A scope begun before the connection opened had no reader to hold, so the hold is made up for
    // here.
    if (impl_->readingScopes > 0)
        impl_->reader->Hold();
}

void TADOConnection::Close() {
    if (!impl_->open)
        return;
    impl_->reader.reset(); // its statements go before the driver closes the connection
    // Kept results belong to the database that was open; the next one may have another dialect.
    impl_->literals = LiteralResults();
    // False keeps Qt from opening the database just to close it. The temporary handle ends with
    // this line, before the name is removed.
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

LiteralResults& TADOConnection::KeptLiteralResults() const {
    return impl_->literals;
}

QString TADOConnection::DatabaseName() const {
    return impl_->name;
}

ConnectionReader& TADOConnection::Reader() const {
    if (!impl_->reader)
        throw EDatabaseError(QStringLiteral("The connection is not open"));
    return *impl_->reader;
}

void TADOConnection::BeginReading() {
    // Only the outermost scope holds the reader. The count rises even without a reader, which Open
    // then looks at.
    if (impl_->readingScopes++ == 0 && impl_->reader)
        impl_->reader->Hold();
}

void TADOConnection::EndReading() {
    // After two begins, the first end leaves 1 and the reads stay held; the second reaches 0 and
    // releases them. An end without a begin does nothing, so the count stays at zero or above.
    if (impl_->readingScopes > 0 && --impl_->readingScopes == 0 && impl_->reader)
        impl_->reader->Release();
}

QString TADOConnection::WithoutSecrets(const QString& message) const {
    return HideSecrets(message, impl_->secrets);
}

} // namespace zr
