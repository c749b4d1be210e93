#include "PgReader.h"

#include "../Exception.h"
#include "PgBoundQuery.h"
#include "PgCursorText.h"
#include "PgResults.h"
#include "PgRows.h"
#include "RowStream.h"

#include <algorithm>
#include <optional>

namespace zr {

namespace {

PgResultHandle Exec(PGconn* connection, const QByteArray& sql) {
    return PgResultHandle(PQexec(connection, sql.constData()));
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

// A prepared statement's rows, taken one at a time as they come (TakeRows).
qsizetype ReadPrepared(PGconn* connection, const QByteArray& name,
                       const std::vector<QByteArray>& values, std::vector<ResultColumn>& columns) {
    if (!SendPrepared(connection, name, values))
        throw EDatabaseError(PgServerMessage(connection, nullptr));
    return TakeRows(connection, columns);
}

} // namespace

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
        : connection_(connection), transaction_(transaction), batchRows_(batchRows),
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
    // Appends the rows of the batch last fetched to the columns, the next batch asked for
    // first (the server makes it while these rows are read) and then taken; whether there was
    // a next one. Raises EDatabaseError when the last fetch failed.
    bool ReadBatch(std::vector<ResultColumn>& columns, qsizetype& records) {
        const PGresult* batch = Batch();
        const bool more = PQntuples(batch) == batchRows_;
        if (more)
            RequestNext();
        records += AppendRows(batch, columns);
        if (more)
            TakeNext();
        return more;
    }

private:
    void RequestNext() { requested_ = PQsendQuery(connection_, fetch_.constData()) == 1; }
    // The batch asked for becomes the last one fetched.
    void TakeNext() {
        batch_.reset(requested_ ? PQgetResult(connection_) : nullptr);
        if (requested_)
            while (PGresult* further = PQgetResult(connection_))
                PQclear(further);
        requested_ = false;
    }

    PGconn* connection_;
    CursorTransaction transaction_;
    int batchRows_;
    QByteArray fetch_;
    PgResultHandle batch_;
    bool requested_ = false;
};

PgReader::~PgReader() {
    Release();
}

std::unique_ptr<PgCursor> PgReader::Start(const QString& statement, int batchRows,
                                          std::vector<ResultColumn>& columns, qsizetype& records) {
    SettleStream();
    SettleAhead();
    const std::optional<qsizetype> queryLength = PgCursorTextLength(statement);
    if (!queryLength) {
        EndHeld();
        records = ReadWhole(connection_, statement, columns);
        return nullptr;
    }
    if (Repeats(statement)) {
        records = ReadKept({statement.first(*queryLength).toUtf8(), {}, {}}, columns);
        return nullptr;
    }
    // A transaction open before (not ours) is left as it is, and one in error to report so.
    if (!HeldStillOpen() && PQtransactionStatus(connection_) != PQTRANS_IDLE) {
        records = ReadWhole(connection_, statement, columns);
        return nullptr;
    }
    const CursorTransaction transaction = inHeldTransaction_ ? CursorTransaction::HeldOpen
                                          : held_            ? CursorTransaction::Held
                                                             : CursorTransaction::Own;
    auto cursor = std::make_unique<PgCursor>(
        connection_, QStringView(statement).first(*queryLength), batchRows, transaction);
    inHeldTransaction_ = held_ && PQtransactionStatus(connection_) == PQTRANS_INTRANS;
    AddColumns(cursor->Batch(), columns);
    return cursor;
}

qsizetype PgReader::Read(const QString& statement, std::vector<ResultColumn>& columns,
                         int batchRows) {
    qsizetype records = 0;
    const std::unique_ptr<PgCursor> cursor = Start(statement, batchRows, columns, records);
    bool more = cursor != nullptr;
    while (more)
        more = cursor->ReadBatch(columns, records);
    return records;
}

std::unique_ptr<RowStream> PgReader::ReadForward(const QString& statement, int batchRows) {
    std::vector<ResultColumn> columns;
    qsizetype records = 0;
    // Shared by the stream's reading and its end, which closes the cursor.
    auto cursor =
        std::make_shared<std::unique_ptr<PgCursor>>(Start(statement, batchRows, columns, records));
    if (!*cursor)
        return std::make_unique<RowStream>(std::move(columns));
    auto read = [cursor](std::vector<ResultColumn>& block, qsizetype) {
        qsizetype records = 0;
        return (*cursor)->ReadBatch(block, records);
    };
    // The cursor's own transaction ends, or a failed one is rolled back.
    auto end = [cursor](bool) { cursor->reset(); };
    return std::make_unique<RowStream>(std::move(columns), read, end, stream_);
}

void PgReader::SettleStream() {
    stream_.Settle();
}

qsizetype PgReader::Read(const QString& statement, const TBoundStatement& bound,
                         std::vector<ResultColumn>& columns) {
    SettleStream();
    const std::optional<PgBoundQuery> query = PgBoundQueryOf(bound);
    if (!query)
        return Read(statement, columns);
    if (readAhead_.Has(*query)) {
        // Again once, where a failure ahead ended the pipeline before the query ran.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!readAhead_.Sending())
                StartAhead();
            try {
                if (const std::optional<qsizetype> records = readAhead_.Take(*query, columns))
                    return *records;
            } catch (const EDatabaseError&) {
                if (inHeldTransaction_)
                    RollBackHeld();
                throw;
            }
        }
        readAhead_.Forget(*query);
    }
    SettleAhead();
    return ReadKept(*query, columns);
}

void PgReader::Expect(const TReadPlace& parent, int first,
                      const std::vector<TBoundStatement>& statements) {
    if (!readsAhead_ || statements.empty())
        return;
    SettleStream();
    // A transaction not ours, which a failure to prepare would end.
    if (!readAhead_.Sending() && !InHeldTransactionOrIdle())
        return;
    // A few codes at most, up to the first that does not prepare: that one's failure comes at
    // its read, as it would have.
    constexpr std::size_t MostCodes = 4;
    struct Code {
        QByteArray Code;
        std::vector<unsigned> Types;
        QByteArray Name;
    };
    std::vector<Code> codes;
    int record = first;
    for (const TBoundStatement& statement : statements) {
        std::optional<PgBoundQuery> query = PgBoundQueryOf(statement);
        if (!query)
            break;
        auto code = std::find_if(codes.begin(), codes.end(), [&](const Code& prepared) {
            return prepared.Code == query->Code && prepared.Types == query->Types;
        });
        if (code == codes.end()) {
            if (codes.size() == MostCodes)
                break;
            std::optional<QByteArray> name = PreparedName(*query);
            if (!name)
                break;
            codes.push_back({query->Code, query->Types, std::move(*name)});
            code = codes.end() - 1;
        }
        readAhead_.Expect(PlaceBelow(parent, record++), {std::move(*query), code->Name});
    }
    if (readAhead_.Sending())
        readAhead_.Send();
    else
        StartAhead();
}

std::optional<QByteArray> PgReader::PreparedName(const PgBoundQuery& query) {
    try {
        if (!statements_.Holds(query.Code, query.Types))
            SettleAhead(); // the statement is prepared outside the pipeline
        return Prepared(query);
    } catch (const EDatabaseError&) {
        if (inHeldTransaction_)
            RollBackHeld(); // the failed preparation ended it
        return std::nullopt;
    }
}

QByteArray PgReader::Prepared(const PgBoundQuery& query) {
    std::optional<QByteArray> deallocated;
    QByteArray name = statements_.Take(query.Code, query.Types, deallocated);
    if (deallocated)
        readAhead_.ForgetStatement(*deallocated);
    return name;
}

void PgReader::StartAhead() {
    RollBackFailedHeld();
    if (InHeldTransactionOrIdle())
        readAhead_.Start();
}

bool PgReader::InHeldTransactionOrIdle() {
    try {
        return InHeldTransaction() || PQtransactionStatus(connection_) == PQTRANS_IDLE;
    } catch (const EDatabaseError&) {
        return false; // the reads run as usual and show the failure
    }
}

qsizetype PgReader::ReadKept(const PgBoundQuery& query, std::vector<ResultColumn>& columns) {
    const bool held = InHeldTransaction();
    try {
        return ReadPrepared(connection_, Prepared(query), query.Values, columns);
    } catch (const EDatabaseError&) {
        if (held)
            RollBackHeld();
        throw;
    }
}

bool PgReader::Repeats(const QString& statement) {
    if (recentTexts_.Use(statement))
        return true;
    recentTexts_.Keep(statement, true);
    return false;
}

void PgReader::SettleAhead() {
    readAhead_.Settle();
    RollBackFailedHeld();
}

void PgReader::DropAhead() {
    readAhead_.Drop();
    RollBackFailedHeld();
}

// A query ahead that failed ended the held transaction; its failure comes at its read.
void PgReader::RollBackFailedHeld() {
    if (inHeldTransaction_ && PQtransactionStatus(connection_) == PQTRANS_INERROR)
        RollBackHeld();
}

bool PgReader::HeldStillOpen() {
    if (inHeldTransaction_ && PQtransactionStatus(connection_) != PQTRANS_INTRANS)
        inHeldTransaction_ = false; // ended by the server or a statement
    return inHeldTransaction_;
}

bool PgReader::InHeldTransaction() {
    if (held_ && !HeldStillOpen() && PQtransactionStatus(connection_) == PQTRANS_IDLE) {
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
    SettleStream();
    DropAhead();
    EndHeld();
    held_ = false;
}

void PgReader::EndHeld() {
    if (inHeldTransaction_ && PQtransactionStatus(connection_) == PQTRANS_INTRANS)
        Exec(connection_, "COMMIT");
    inHeldTransaction_ = false;
}

} // namespace zr
