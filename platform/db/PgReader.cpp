#include "PgReader.h"

#include "../Exception.h"
#include "FieldTypes.h"
#include "PgCursorText.h"

#include <charconv>
#include <libpq-fe.h>
#include <memory>

namespace zr {

namespace {

struct PgClear {
    void operator()(PGresult* result) const { PQclear(result); }
};
using PgResultHandle = std::unique_ptr<PGresult, PgClear>;

PgResultHandle Exec(PGconn* connection, const QByteArray& sql) {
    return PgResultHandle(PQexec(connection, sql.constData()));
}

bool Succeeded(const PGresult* result) {
    const ExecStatusType status = PQresultStatus(result);
    return result && (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK);
}

// The server's message: its severity, text, detail and hint, without the statement's line
// (which would show the cursor around a query); libpq's own when the server gave none.
QString ServerMessage(PGconn* connection, const PGresult* result) {
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    if (!primary) {
        const char* own = result ? PQresultErrorMessage(result) : "";
        return QString::fromUtf8(*own ? own : PQerrorMessage(connection)).simplified();
    }
    QString message = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_SEVERITY)) +
                      QStringLiteral(": ") + QString::fromUtf8(primary);
    for (const auto& [field, label] :
         {std::pair{PG_DIAG_MESSAGE_DETAIL, "DETAIL"}, std::pair{PG_DIAG_MESSAGE_HINT, "HINT"}})
        if (const char* text = PQresultErrorField(result, field))
            message +=
                u' ' + QLatin1StringView(label) + QStringLiteral(": ") + QString::fromUtf8(text);
    return message.simplified();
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
    if (!Succeeded(result.get()))
        throw EDatabaseError(ServerMessage(connection, result.get()));
    AddColumns(result.get(), columns);
    return AppendRows(result.get(), columns);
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
        if (!Succeeded(batch_.get()))
            Exec(connection_, "ROLLBACK");
        else if (transaction_ == CursorTransaction::Own)
            Exec(connection_, "COMMIT");
    }
    PgCursor(const PgCursor&) = delete;
    PgCursor& operator=(const PgCursor&) = delete;

    // The batch last fetched; raises EDatabaseError when the fetch failed.
    const PGresult* Batch() const {
        if (!Succeeded(batch_.get()))
            throw EDatabaseError(ServerMessage(connection_, batch_.get()));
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
