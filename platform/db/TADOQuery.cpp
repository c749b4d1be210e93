#include "TADOQuery.h"

#include "../Exception.h"
#include "DriverMessage.h"
#include "FieldText.h"
#include "FieldTypes.h"
#include "LiteralResults.h"
#include "NumberLiterals.h"
#include "OdbcReadAhead.h"
#include "OdbcResult.h"
#include "OdbcStatementCache.h"
#include "PgReader.h"
#include "ResultColumn.h"
#include "SqliteResult.h"
#include "TADOConnection.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <optional>
#include <vector>

namespace zr {

namespace {

// A column whose type neither the driver nor a declaration gave takes its first value's.
TFieldType TypeOfValues(const ResultColumn& column) {
    for (qsizetype row = 0; row < column.Count(); ++row) {
        switch (column.Kind(row)) {
        case CellKind::Null:
            continue;
        case CellKind::Integer:
            return TFieldType::ftLargeint;
        case CellKind::Float:
            return TFieldType::ftFloat;
        case CellKind::Decimal:
            return TFieldType::ftBCD;
        case CellKind::Text:
            return TFieldType::ftString;
        case CellKind::Blob:
            return TFieldType::ftBlob;
        case CellKind::Date:
            return TFieldType::ftDate;
        case CellKind::Time:
            return TFieldType::ftTime;
        case CellKind::DateTime:
            return TFieldType::ftDateTime;
        case CellKind::Boolean:
            return TFieldType::ftBoolean;
        }
    }
    return TFieldType::ftString;
}

// A driver's failure to run or read a statement, as the query reports it.
EDatabaseError QueryFailure(const TADOConnection& connection, const EDatabaseError& error) {
    return EDatabaseError(connection.WithoutSecrets(
        QCoreApplication::translate("TADOQuery", "Query failed: ") + error.Message().simplified()));
}

} // namespace

struct TADOQuery::Impl {
    TADOConnection* connection = nullptr;
    TStringList sql;
    std::optional<TBoundStatement> bound;
    // The statement last run with values through Qt's driver, kept prepared for its code.
    std::unique_ptr<QSqlQuery> prepared;
    QString preparedCode;
    // The block of records being gone through when the query reads forward, else the result.
    std::vector<ResultColumn> columns;
    std::unique_ptr<RowStream> stream;
    bool forward = false;
    bool blockTaken = false; // a block of the stream was taken: its types hold for the rest
    qsizetype recordCount = 0;
    qsizetype current = 0;
    bool eof = true;
    bool active = false;

    void Fetch(QSqlQuery& query, const QString& driverName);
    // The bound form, when it stands for the SQL text.
    const TBoundStatement* BoundForm() const {
        return bound && sql.Count() == 1 && sql[0] == bound->Text() ? &*bound : nullptr;
    }
    bool Prepare(const QSqlDatabase& db, const QString& code, const QVariantList& values);
    void Read(TADOConnection& connection, const QString& text, const TBoundStatement* bound);
    void Complete();
    void TypeColumns();
    // The next block of the stream in place of the current one; false at its end.
    bool NextBlock();
    // Raises EDatabaseError for a query that reads forward.
    void RequireKept() const;
    // The current row, or -1 without a record.
    qsizetype Row() const { return recordCount == 0 ? -1 : current; }
};

void TADOQuery::Impl::Fetch(QSqlQuery& query, const QString& driverName) {
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        columns.emplace_back(record.fieldName(i), FieldTypeFor(record.field(i), driverName));
    const int count = int(columns.size());
    while (query.next()) {
        for (int i = 0; i < count; ++i) {
            if (query.isNull(i))
                columns[std::size_t(i)].AppendNull();
            else
                columns[std::size_t(i)].Append(query.value(i));
        }
        ++recordCount;
    }
}

// Makes prepared the statement of the code with the values bound, prepared anew only when
// it holds another code. Whether it could be prepared; the driver's error stays on it.
bool TADOQuery::Impl::Prepare(const QSqlDatabase& db, const QString& code,
                              const QVariantList& values) {
    if (!prepared || preparedCode != code) {
        preparedCode.clear();
        prepared = std::make_unique<QSqlQuery>(db);
        prepared->setForwardOnly(true);
        prepared->setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!prepared->prepare(code))
            return false;
        preparedCode = code;
    }
    for (int i = 0; i < int(values.size()); ++i)
        prepared->bindValue(i, values[i]);
    return true;
}

namespace {

// The integers of a bound form, which Qt's SQLite driver binds as SQLite reads their literals;
// none when a value is another number (whose conversion Qt's driver leaves to another copy of
// SQLite, or to the C library).
std::optional<QVariantList> SqliteIntegers(const TBoundStatement& bound) {
    QVariantList integers;
    for (const QString& value : bound.Values) {
        const std::optional<QString> literal = SingleNumberLiteral(value);
        const std::optional<qint64> integer = literal ? IntegerLiteral(*literal) : std::nullopt;
        if (!integer)
            return std::nullopt;
        integers.push_back(QVariant(qlonglong(*integer)));
    }
    return integers;
}

bool ReadsThroughClientLibrary(const TADOConnection& connection) {
    return connection.SqliteStatements() || connection.PostgresReader() ||
           connection.OdbcConnection();
}

// Reads a statement, or its bound form, through the client library of the connection's
// database.
qsizetype ReadThroughClientLibrary(const TADOConnection& connection, const QString& text,
                                   const TBoundStatement* bound,
                                   std::vector<ResultColumn>& columns) {
    if (SqliteStatementCache* const sqlite = connection.SqliteStatements())
        return ReadSqliteResult(*sqlite, text, bound, columns);
    if (PgReader* const postgres = connection.PostgresReader())
        return bound ? postgres->Read(text, *bound, columns) : postgres->Read(text, columns);
    if (OdbcStatementCache* const odbc = connection.OdbcStatements(); odbc && bound) {
        if (OdbcReadAhead* const ahead = connection.OdbcAhead())
            if (const std::optional<qsizetype> records = ahead->Take(*bound, columns))
                return *records;
        return ReadOdbcResult(*odbc, text, *bound, columns);
    }
    return ReadOdbcResult(connection.OdbcConnection(), text, columns);
}

} // namespace

// Reads the statement, or its bound form, into the columns. Raises EDatabaseError with the
// driver's message.
void TADOQuery::Impl::Read(TADOConnection& connection, const QString& text,
                           const TBoundStatement* bound) {
    if (ReadsThroughClientLibrary(connection)) {
        connection.SettleStream(); // another statement's records a thread reads
        recordCount = ReadThroughClientLibrary(connection, text, bound, columns);
        return;
    }
    const QSqlDatabase db = QSqlDatabase::database(connection.DatabaseName(), false);
    const std::optional<QVariantList> integers =
        bound && db.driverName() == u"QSQLITE" ? SqliteIntegers(*bound) : std::nullopt;
    std::optional<QSqlQuery> once;
    QSqlQuery* query = nullptr;
    bool ran = false;
    if (integers) {
        ran = Prepare(db, bound->QuestionMarkCode(), *integers) && prepared->exec();
        query = prepared.get();
    } else {
        query = &once.emplace(db);
        query->setForwardOnly(true);
        query->setNumericalPrecisionPolicy(QSql::HighPrecision);
        ran = query->exec(text);
    }
    if (!ran)
        throw EDatabaseError(DriverMessage(query->lastError()));
    Fetch(*query, db.driverName());
    if (query->lastError().isValid())
        throw EDatabaseError(DriverMessage(query->lastError()));
    query->finish();
}

// Gives each column without a type its values' type, and the buffers back their spare room.
void TADOQuery::Impl::Complete() {
    TypeColumns();
    for (ResultColumn& column : columns)
        column.Squeeze();
}

void TADOQuery::Impl::TypeColumns() {
    for (ResultColumn& column : columns)
        if (column.Type() == TFieldType::ftUnknown)
            column.SetType(TypeOfValues(column));
}

bool TADOQuery::Impl::NextBlock() {
    std::vector<ResultColumn> block;
    try {
        if (!stream->Take(block))
            return false;
    } catch (const EDatabaseError& error) {
        eof = true;
        throw QueryFailure(*connection, error);
    }
    // A column without a type takes it from the first block's values, as Open takes it from
    // the first value, and keeps it.
    if (blockTaken)
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i].SetType(columns[i].Type());
    columns = std::move(block);
    if (!blockTaken)
        TypeColumns();
    blockTaken = true;
    recordCount = columns.front().Count();
    current = 0;
    return true;
}

void TADOQuery::Impl::RequireKept() const {
    if (forward)
        throw EDatabaseError(
            QCoreApplication::translate("TADOQuery", "The query reads its records forward only"));
}

TADOQuery::TADOQuery() : impl_(std::make_unique<Impl>()) {}

TADOQuery::~TADOQuery() = default;

TADOConnection* TADOQuery::Connection() const {
    return impl_->connection;
}

void TADOQuery::SetConnection(TADOConnection* connection) {
    impl_->connection = connection;
}

TStringList& TADOQuery::SQL() {
    return impl_->sql;
}

void TADOQuery::SetBound(std::optional<TBoundStatement> bound) {
    impl_->bound = std::move(bound);
}

bool TADOQuery::ReadsAhead() {
    const TADOConnection& connection = OpenConnection();
    PgReader* const postgres = connection.PostgresReader();
    return postgres ? postgres->ReadsAhead() : connection.OdbcAhead() != nullptr;
}

void TADOQuery::Expect(const TReadPlace& parent, int first,
                       const std::vector<TBoundStatement>& statements) {
    TADOConnection& connection = OpenConnection();
    connection.SettleStream();
    if (PgReader* const postgres = connection.PostgresReader())
        postgres->Expect(parent, first, statements);
    else if (OdbcReadAhead* const ahead = connection.OdbcAhead())
        ahead->Expect(parent, first, statements);
}

SqlDialect TADOQuery::Dialect() {
    return OpenConnection().Dialect();
}

TADOConnection& TADOQuery::OpenConnection() {
    TADOConnection* connection = impl_->connection;
    if (!connection)
        throw EDatabaseError(
            QCoreApplication::translate("TADOQuery", "The query has no connection"));
    connection->Open();
    return *connection;
}

void TADOQuery::Open() {
    if (impl_->active)
        return;
    TADOConnection& connection = OpenConnection();
    const QString text = impl_->sql.Text();
    const TBoundStatement* const bound = impl_->BoundForm();
    LiteralResults& literals = connection.KeptLiteralResults();
    if (const std::optional<qsizetype> records =
            bound ? std::nullopt : literals.Read(text, impl_->columns)) {
        impl_->recordCount = *records;
    } else {
        try {
            impl_->Read(connection, text, bound);
        } catch (const EDatabaseError& error) {
            Close();
            throw QueryFailure(connection, error);
        }
        impl_->Complete();
        if (!bound)
            literals.Keep(text, connection.Dialect(), impl_->columns, impl_->recordCount);
    }
    impl_->active = true;
    First();
}

namespace {

// A stream of the statement's records where the connection's client library reads them
// (SQLite's, and libpq's and ODBC's for a statement that is not bound); else null.
std::unique_ptr<RowStream> StreamThroughClientLibrary(TADOConnection& connection,
                                                      const QString& text,
                                                      const TBoundStatement* bound) {
    if (SqliteStatementCache* const sqlite = connection.SqliteStatements())
        return StreamSqliteResult(*sqlite, text, bound);
    if (bound)
        return nullptr;
    if (PgReader* const postgres = connection.PostgresReader())
        return postgres->ReadForward(text);
    if (void* const odbc = connection.OdbcConnection()) {
        connection.SettleStream();
        return StreamOdbcResult(odbc, text, connection.OdbcStream());
    }
    return nullptr;
}

} // namespace

void TADOQuery::OpenForward() {
    if (impl_->active)
        return;
    TADOConnection& connection = OpenConnection();
    const QString text = impl_->sql.Text();
    try {
        if (!SelectsLiteralsAlone(text, connection.Dialect()))
            impl_->stream = StreamThroughClientLibrary(connection, text, impl_->BoundForm());
    } catch (const EDatabaseError& error) {
        Close();
        throw QueryFailure(connection, error);
    }
    if (!impl_->stream) {
        Open();
        impl_->forward = true;
        return;
    }
    impl_->columns = impl_->stream->Columns();
    impl_->TypeColumns(); // an empty result's columns are typed as Open types them
    impl_->forward = true;
    impl_->active = true;
    try {
        impl_->eof = !impl_->NextBlock();
    } catch (const EDatabaseError&) {
        Close();
        throw;
    }
}

void TADOQuery::Close() {
    impl_->stream.reset();
    impl_->forward = false;
    impl_->blockTaken = false;
    impl_->columns.clear();
    impl_->recordCount = 0;
    impl_->current = 0;
    impl_->eof = true;
    impl_->active = false;
}

bool TADOQuery::Active() const {
    return impl_->active;
}

void TADOQuery::First() {
    impl_->RequireKept();
    impl_->current = 0;
    impl_->eof = impl_->recordCount == 0;
}

void TADOQuery::Last() {
    impl_->RequireKept();
    impl_->current = impl_->recordCount == 0 ? 0 : impl_->recordCount - 1;
    impl_->eof = true;
}

void TADOQuery::Next() {
    if (impl_->current + 1 < impl_->recordCount)
        ++impl_->current;
    else if (!impl_->stream || !impl_->NextBlock())
        impl_->eof = true;
}

bool TADOQuery::Eof() const {
    return impl_->eof;
}

int TADOQuery::RecordCount() const {
    impl_->RequireKept();
    return int(impl_->recordCount);
}

std::size_t TADOQuery::ResultBytes() const {
    std::size_t bytes = 0;
    for (const ResultColumn& column : impl_->columns)
        bytes += column.MemoryBytes();
    return bytes;
}

int TADOQuery::FieldCount() const {
    return int(impl_->columns.size());
}

namespace {

EListError FieldIndexError(int index, std::size_t count) {
    return EListError(QCoreApplication::translate(
                          "TADOQuery", "Field index %1 out of range: the result has %2 fields")
                          .arg(index)
                          .arg(count));
}

} // namespace

TField TADOQuery::Fields(int index) const {
    if (index < 0 || index >= FieldCount())
        throw FieldIndexError(index, impl_->columns.size());
    return TField(*this, index);
}

const ResultColumn& TADOQuery::Column(int index) const {
    impl_->RequireKept();
    if (index < 0 || index >= FieldCount())
        throw FieldIndexError(index, impl_->columns.size());
    return impl_->columns[std::size_t(index)];
}

// A field kept from an earlier result may outlive it.
const ResultColumn& TField::Column() const {
    const auto& columns = query_->impl_->columns;
    if (std::size_t(index_) >= columns.size())
        throw FieldIndexError(index_, columns.size());
    return columns[std::size_t(index_)];
}

qsizetype TField::Row() const {
    return query_->impl_->Row();
}

QString TField::AsString() const {
    const ResultColumn& column = Column();
    return Row() < 0 ? QString() : CellText(column, Row(), CurrentFormatSettings());
}

double TField::AsFloat() const {
    const ResultColumn& column = Column();
    return Row() < 0 ? 0.0 : CellFloat(column, Row(), CurrentFormatSettings());
}

std::optional<double> TField::AsTextNumber() const {
    const ResultColumn& column = Column();
    return Row() < 0 ? std::nullopt : CellTextNumber(column, Row(), CurrentFormatSettings());
}

QByteArray TField::AsBytes() const {
    const ResultColumn& column = Column();
    if (Row() < 0)
        return {};
    if (column.Kind(Row()) == CellKind::Blob)
        return column.Text(Row()).toLatin1(); // kept one character a byte
    return CellText(column, Row(), CurrentFormatSettings()).toUtf8();
}

bool TField::IsNull() const {
    const ResultColumn& column = Column();
    return Row() < 0 || column.Kind(Row()) == CellKind::Null;
}

TFieldType TField::DataType() const {
    return Column().Type();
}

QString TField::FieldName() const {
    return Column().Name();
}

} // namespace zr
