/*
 * Turns a backend's description into a connection the database tests can use, and gives them short
 * ways to run SQL on it. Each SetUp looks up the connection string first and skips the test when
 * it is empty. BackendTest leaves its connection unopened, while the two server fixtures open
 * theirs and insist on the expected reader. Execute goes through OpenQuery, and ColumnTexts walks
 * a query that is already open.
 */
#include "Backends.h"

#include "platform/db/ConnectionReader.h"
#include "platform/db/OdbcReader.h"
#include "platform/db/PgReader.h"
#include "platform/db/SqliteReader.h"

#include <QFile>

namespace zr::test {

QString ConnectStringOf(const Backend& backend, const QTemporaryDir& dir) {
    if (backend.ConnectVariable)
        return qEnvironmentVariable(backend.ConnectVariable);
    const QString file = dir.filePath(QStringLiteral("test.sqlite"));
    QFile(file).open(QIODevice::WriteOnly); // an empty file is an empty database
    return QStringLiteral("Provider=SQLite;Data Source=\"%1\"").arg(file);
}

void BackendTest::SetUp() {
    connect_ = ConnectStringOf(GetParam(), dir_);
    // Only a server backend can be skipped, as the SQLite string is never empty, so
    // ConnectVariable is not null in the message.
    if (connect_.isEmpty())
        GTEST_SKIP() << GetParam().ConnectVariable
                     << " is not set: run under tools/services/run-with-services";
    connection_.SetConnectionString(connect_);
    connection_.SetDefaultAccess(TConnectionAccess::ReadWrite);
}

namespace {

// Opens the connection of the variable's string, read through the server's client library;
// skips the test where the variable is not set.
void OpenServerConnection(TADOConnection& connection, const char* variable,
                          bool (*readsDirectly)(const TADOConnection&)) {
    const QString connect = qEnvironmentVariable(variable);
    if (connect.isEmpty())
        GTEST_SKIP() << variable << " is not set: run under tools/services/run-with-services";
    connection.SetConnectionString(connect);
    connection.Open();
    // A connection that opens but reads in another way fails the test instead of skipping it,
    // since test bodies dereference the reader unchecked.
    ASSERT_TRUE(readsDirectly(connection)) << variable;
}

} // namespace

void PgServerTest::SetUp() {
    OpenServerConnection(connection_, "ZR_PG_CONNECT", [](const TADOConnection& connection) {
        return PostgresReaderOf(connection) != nullptr;
    });
}

void OdbcServerTest::SetUp() {
    OpenServerConnection(connection_, "ZR_ODBC_CONNECT", [](const TADOConnection& connection) {
        return OdbcHandleOf(connection) != nullptr;
    });
}

namespace {

template <typename Reader> Reader* ReaderOf(const TADOConnection& connection) {
    // The reader is asked for only on an open connection; the cast gives null when it is of
    // another type.
    return connection.Connected() ? dynamic_cast<Reader*>(&connection.Reader()) : nullptr;
}

} // namespace

PgReader* PostgresReaderOf(const TADOConnection& connection) {
    return ReaderOf<PgReader>(connection);
}

SqliteReader* SqliteReaderOf(const TADOConnection& connection) {
    return ReaderOf<SqliteReader>(connection);
}

void* OdbcHandleOf(const TADOConnection& connection) {
    const OdbcReader* reader = ReaderOf<OdbcReader>(connection);
    return reader ? reader->Handle() : nullptr;
}

void Execute(TADOConnection& connection, const QString& statement) {
    OpenQuery(connection, statement);
}

std::unique_ptr<TADOQuery> OpenQuery(TADOConnection& connection, const QString& statement) {
    auto query = std::make_unique<TADOQuery>();
    query->SetConnection(&connection);
    query->SQL().Add(statement);
    query->Open();
    return query;
}

void OpenBound(TADOQuery& query, const TBoundStatement& bound, const QString& text) {
    query.Close();
    // Add appends, so without this a reused query would keep its previous statement in front of
    // the new one.
    query.SQL().Clear();
    query.SQL().Add(text.isEmpty() ? bound.Text() : text);
    query.SetBound(bound);
    query.Open();
}

QStringList ColumnTexts(TADOQuery& query, int column) {
    QStringList texts;
    // First raises on a query opened with OpenForward, so this needs one opened with Open; an
    // empty result gives an empty list.
    for (query.First(); !query.Eof(); query.Next())
        texts << query.Fields(column).AsString();
    return texts;
}

} // namespace zr::test
