#include "FuzzDatabase.h"

#include "platform/db/SqliteConnection.h"

#include <QFile>
#include <QSqlDatabase>
#include <sqlite3.h>

namespace zr::fuzz {

namespace {

// Progress calls come every thousand virtual machine steps: some five million steps a run,
// far more than any query of the demo tables takes.
constexpr int StepsPerProgressCall = 1000;
constexpr long MaxProgressCalls = 5000;
// The longest text or blob a statement may make.
constexpr int MaxValueBytes = 1 << 20;

const QByteArray& DemoStatements() {
    static const QByteArray statements = [] {
        QFile file(QStringLiteral(ZR_FUZZ_DEMO_SQL));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", ZR_FUZZ_DEMO_SQL);
        return file.readAll();
    }();
    return statements;
}

int StopWhenSpent(void* calls) {
    return ++*static_cast<long*>(calls) > MaxProgressCalls ? 1 : 0;
}

// Reads only; of the pragmas only those that read (the connection's read hold is one).
int AllowReading(void*, int action, const char*, const char* pragmaValue, const char*,
                 const char*) {
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    case SQLITE_PRAGMA:
        return pragmaValue ? SQLITE_DENY : SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

} // namespace

FuzzDatabase::FuzzDatabase() {
    connection_.SetConnectionString(QStringLiteral("Provider=SQLite;Data Source=:memory:"));
    // The demo tables are written into it; the authorizer then keeps the templates to reading.
    connection_.SetDefaultAccess(TConnectionAccess::ReadWrite);
    connection_.Open();
    sqlite3* db = SqliteHandle(QSqlDatabase::database(connection_.DatabaseName()));
    if (!db)
        qFatal("demo database: Qt's SQLite driver does not run on the SQLite library linked here");
    char* error = nullptr;
    if (sqlite3_exec(db, DemoStatements().constData(), nullptr, nullptr, &error) != SQLITE_OK)
        qFatal("demo database: %s", error);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, MaxValueBytes);
    sqlite3_progress_handler(db, StepsPerProgressCall, StopWhenSpent, &progressCalls_);
    sqlite3_set_authorizer(db, AllowReading, nullptr);
}

FuzzDatabase::~FuzzDatabase() {
    connection_.Close();
}

} // namespace zr::fuzz
