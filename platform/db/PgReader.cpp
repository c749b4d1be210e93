#include "PgReader.h"

#include "../Exception.h"
#include "FieldTypes.h"
#include "NumberLiterals.h"
#include "PgCursorText.h"
#include "PgResults.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace zr {

namespace {

PgResultHandle Exec(PGconn* connection, const QByteArray& sql) {
    return PgResultHandle(PQexec(connection, sql.constData()));
}

// A time's text without the zone offset a timestamptz or timetz gives: the wall-clock time
// as the server wrote it.
QByteArrayView WithoutZone(QByteArrayView text, qsizetype timeStart) {
    for (qsizetype i = timeStart; i < text.size(); ++i)
        if (text[i] == '+' || text[i] == '-')
            return text.first(i);
    return text;
}

void AppendValue(ResultColumn& column, const char* value, int length) {
    const QByteArrayView text(value, length);
    switch (column.Type()) {
    case TFieldType::ftBoolean:
        column.AppendInteger(value[0] == 't' ? 1 : 0);
        return;
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint: {
        qint64 number = 0;
        if (std::from_chars(value, value + length, number).ec == std::errc())
            column.AppendInteger(number);
        else
            column.AppendAsciiText(QLatin1StringView(text));
        return;
    }
    case TFieldType::ftFloat: {
        // Also "Infinity", "-Infinity" and "NaN".
        double number = 0;
        if (std::from_chars(value, value + length, number).ec == std::errc())
            column.AppendFloat(number);
        else
            column.AppendUtf8Text(text);
        return;
    }
    case TFieldType::ftBlob: {
        std::size_t size = 0;
        unsigned char* bytes =
            PQunescapeBytea(reinterpret_cast<const unsigned char*>(value), &size);
        column.AppendBlob(QByteArrayView(reinterpret_cast<const char*>(bytes), qsizetype(size)));
        PQfreemem(bytes);
        return;
    }
    case TFieldType::ftTime:
        column.AppendUtf8Text(WithoutZone(text, 0));
        return;
    case TFieldType::ftDateTime:
        column.AppendUtf8Text(WithoutZone(text, 11));
        return;
    default:
        column.AppendUtf8Text(text);
    }
}

void AddColumns(const PGresult* result, std::vector<ResultColumn>& columns) {
    for (int i = 0; i < PQnfields(result); ++i)
        columns.emplace_back(QString::fromUtf8(PQfname(result, i)),
                             PostgresFieldType(PQftype(result, i)));
}

int AppendRows(const PGresult* result, std::vector<ResultColumn>& columns) {
    const int rows = PQntuples(result);
    const int fields = int(columns.size());
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < fields; ++i) {
            ResultColumn& column = columns[std::size_t(i)];
            if (PQgetisnull(result, row, i))
                column.AppendNull();
            else
                AppendValue(column, PQgetvalue(result, row, i), PQgetlength(result, row, i));
        }
    }
    return rows;
}

// The result of a statement's first query, as Qt's driver reads it; the results of any
// further queries in the text are dropped.
PgResultHandle ExecFirst(PGconn* connection, const QString& statement) {
    if (!PQsendQuery(connection, statement.toUtf8().constData()))
        return nullptr;
    PgResultHandle first(PQgetResult(connection));
    while (PGresult* further = PQgetResult(connection))
        PQclear(further);
    return first;
}

qsizetype ReadWhole(PGconn* connection, const QString& statement,
                    std::vector<ResultColumn>& columns) {
    const PgResultHandle result = ExecFirst(connection, statement);
    if (!PgSucceeded(result.get()))
        throw EDatabaseError(PgServerMessage(connection, result.get()));
    AddColumns(result.get(), columns);
    return AppendRows(result.get(), columns);
}

// A prepared statement's rows, taken one at a time as they come: libpq holds one row at a time
// besides the columns, as a cursor's batch it would hold.
qsizetype ReadPrepared(PGconn* connection, const QByteArray& name,
                       const std::vector<QByteArray>& values, std::vector<ResultColumn>& columns) {
    std::vector<const char*> texts;
    for (const QByteArray& value : values)
        texts.push_back(value.constData());
    if (!PQsendQueryPrepared(connection, name.constData(), int(texts.size()), texts.data(), nullptr,
                             nullptr, 0))
        throw EDatabaseError(PgServerMessage(connection, nullptr));
    PQsetSingleRowMode(connection);
    PgResultHandle failed;
    bool described = false;
    qsizetype records = 0;
    while (PGresult* taken = PQgetResult(connection)) {
        PgResultHandle result(taken);
        const ExecStatusType status = PQresultStatus(taken);
        if (failed)
            continue; // the results up to the end are taken, so the connection goes on
        if (status != PGRES_SINGLE_TUPLE && status != PGRES_TUPLES_OK) {
            failed = std::move(result);
            continue;
        }
        if (!std::exchange(described, true))
            AddColumns(taken, columns);
        records += AppendRows(taken, columns);
    }
    if (failed)
        throw EDatabaseError(PgServerMessage(connection, failed.get()));
    return records;
}

// The type OID of a literal's type.
unsigned OidOf(PgLiteralType type) {
    switch (type) {
    case PgLiteralType::Int4:
        return 23;
    case PgLiteralType::Int8:
        return 20;
    case PgLiteralType::Numeric:
        break;
    }
    return 1700;
}

// How a cursor's transaction begins and ends.
enum class CursorTransaction {
    Own,     // begun before the query, committed after it
    Held,    // begun before the query, left open for the queries after it
    HeldOpen // open already, left open
};

// A cursor over a query, in a transaction of its own unless one is open; it closes, and
// its own transaction ends, when it goes.
class PgCursor {
public:
    PgCursor(PGconn* connection, QStringView query, int batchRows, CursorTransaction transaction)
        : connection_(connection), transaction_(transaction),
          fetch_("FETCH FORWARD " + QByteArray::number(batchRows) + " FROM zr_rows") {
        // An earlier query's cursor in the transaction goes first; the first batch comes in
        // the same exchange. The query's last line may be a comment: the ";" after it stands
        // on a line of its own.
        const char* start = transaction == CursorTransaction::HeldOpen ? "CLOSE ALL; " : "BEGIN; ";
        const QByteArray open = start + QByteArrayLiteral("DECLARE zr_rows NO SCROLL CURSOR FOR ") +
                                query.toUtf8() + "\n; " + fetch_;
        batch_ = Exec(connection_, open);
    }
    ~PgCursor() {
        if (requested_)
            TakeNext();
        if (!PgSucceeded(batch_.get()))
            Exec(connection_, "ROLLBACK");
        else if (transaction_ == CursorTransaction::Own)
            Exec(connection_, "COMMIT");
    }
    PgCursor(const PgCursor&) = delete;
    PgCursor& operator=(const PgCursor&) = delete;

    // The batch last fetched; raises EDatabaseError when the fetch failed.
    const PGresult* Batch() const {
        if (!PgSucceeded(batch_.get()))
            throw EDatabaseError(PgServerMessage(connection_, batch_.get()));
        return batch_.get();
    }
    // Asks for the next batch, which the server makes while the last one is read.
    void RequestNext() { requested_ = PQsendQuery(connection_, fetch_.constData()) == 1; }
    // The batch asked for becomes the last one fetched.
    void TakeNext() {
        batch_.reset(requested_ ? PQgetResult(connection_) : nullptr);
        if (requested_)
            while (PGresult* further = PQgetResult(connection_))
                PQclear(further);
        requested_ = false;
    }

private:
    PGconn* connection_;
    CursorTransaction transaction_;
    QByteArray fetch_;
    PgResultHandle batch_;
    bool requested_ = false;
};

} // namespace

qsizetype PgReader::Read(const QString& statement, std::vector<ResultColumn>& columns,
                         int batchRows) {
    const std::optional<qsizetype> queryLength = PgCursorTextLength(statement);
    if (!queryLength) {
        EndHeld();
        return ReadWhole(connection_, statement, columns);
    }
    if (Repeats(statement))
        return ReadKept(statement.first(*queryLength).toUtf8(), {}, {}, columns);
    if (inHeldTransaction_ && PQtransactionStatus(connection_) != PQTRANS_INTRANS)
        inHeldTransaction_ = false; // ended by the server or a statement
    // A transaction open before (not ours) is left as it is, and one in error to report so.
    const PGTransactionStatusType state = PQtransactionStatus(connection_);
    if (!inHeldTransaction_ && state != PQTRANS_IDLE)
        return ReadWhole(connection_, statement, columns);
    const CursorTransaction transaction = inHeldTransaction_ ? CursorTransaction::HeldOpen
                                          : held_            ? CursorTransaction::Held
                                                             : CursorTransaction::Own;
    PgCursor cursor(connection_, QStringView(statement).first(*queryLength), batchRows,
                    transaction);
    inHeldTransaction_ = held_ && PQtransactionStatus(connection_) == PQTRANS_INTRANS;
    AddColumns(cursor.Batch(), columns);
    qsizetype records = 0;
    for (;;) {
        const PGresult* batch = cursor.Batch();
        const bool more = PQntuples(batch) == batchRows;
        if (more)
            cursor.RequestNext();
        records += AppendRows(batch, columns);
        if (!more)
            return records;
        cursor.TakeNext();
    }
}

qsizetype PgReader::Read(const QString& statement, const TBoundStatement& bound,
                         std::vector<ResultColumn>& columns) {
    const QString code = bound.Code([](qsizetype i) { return QStringLiteral("$%1").arg(i + 1); });
    const std::optional<qsizetype> queryLength = PgCursorTextLength(code);
    std::vector<unsigned> types;
    std::vector<QByteArray> values;
    for (const QString& value : bound.Values) {
        const std::optional<QString> literal = SingleNumberLiteral(value);
        if (!literal)
            return Read(statement, columns);
        types.push_back(OidOf(PostgresLiteralType(*literal)));
        values.push_back(literal->toLatin1());
    }
    if (!queryLength || values.empty())
        return Read(statement, columns);
    return ReadKept(code.first(*queryLength).toUtf8(), types, values, columns);
}

qsizetype PgReader::ReadKept(const QByteArray& code, const std::vector<unsigned>& types,
                             const std::vector<QByteArray>& values,
                             std::vector<ResultColumn>& columns) {
    const bool held = InHeldTransaction();
    try {
        return ReadPrepared(connection_, statements_.Take(code, types), values, columns);
    } catch (const EDatabaseError&) {
        if (held)
            RollBackHeld();
        throw;
    }
}

bool PgReader::Repeats(const QString& statement) {
    const auto found = std::find(recentTexts_.begin(), recentTexts_.end(), statement);
    if (found != recentTexts_.end()) {
        std::rotate(found, found + 1, recentTexts_.end());
        return true;
    }
    if (recentTexts_.size() == RecentTexts)
        recentTexts_.erase(recentTexts_.begin());
    recentTexts_.push_back(statement);
    return false;
}

bool PgReader::InHeldTransaction() {
    if (inHeldTransaction_ && PQtransactionStatus(connection_) != PQTRANS_INTRANS)
        inHeldTransaction_ = false; // ended by the server or a statement
    if (held_ && !inHeldTransaction_ && PQtransactionStatus(connection_) == PQTRANS_IDLE) {
        const PgResultHandle begun = Exec(connection_, "BEGIN");
        if (!PgSucceeded(begun.get()))
            throw EDatabaseError(PgServerMessage(connection_, begun.get()));
        inHeldTransaction_ = true;
    }
    return inHeldTransaction_;
}

void PgReader::RollBackHeld() {
    Exec(connection_, "ROLLBACK");
    inHeldTransaction_ = false;
}

void PgReader::Hold() {
    held_ = true;
}

void PgReader::Release() {
    EndHeld();
    held_ = false;
}

void PgReader::EndHeld() {
    if (inHeldTransaction_ && PQtransactionStatus(connection_) == PQTRANS_INTRANS)
        Exec(connection_, "COMMIT");
    inHeldTransaction_ = false;
}

} // namespace zr
