#pragma once

#include "BoundStatement.h"
#include "ConnectionReader.h"
#include "PgBoundQuery.h"
#include "PgReadAhead.h"
#include "PgStatementCache.h"
#include "PgTransaction.h"
#include "RecentlyUsed.h"
#include "ResultColumn.h"
#include "RowStream.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

struct pg_conn;

namespace zr {

class PgCursor;

// The rows a PostgreSQL cursor hands over in one round trip.
inline constexpr int PgBatchRows = 10000;

// Runs statements through libpq on a connection and keeps each whole result in columns. A
// query that a cursor can read (PgCursorTextLength) is read in batches of batchRows rows
// (PgCursor), inside a transaction of its own when none is open (PgTransaction): while held (a
// report run) one transaction serves all its queries, one exchange each after the first; else
// each query begins and commits its own. Any other statement runs in one exchange, outside a held
// transaction (its first query's result, as Qt's driver reads it). Values go from the protocol's
// texts into the columns by the columns' types, as Qt's driver reads them. A query whose text comes
// again among the last sixteen read (a page section on every page), and the bound form of a query,
// run on a statement prepared once for their code (PgStatementCache), in the transaction a
// cursor would have, their rows taken one at a time. On a connection that only reads, the
// bound queries expected next may be sent before their reads (PgReadAhead).
class PgReader : public ConnectionReader {
public:
    // readsAhead: whether Expect sends queries before their reads (a connection that only
    // reads, so that running a query early changes nothing on the server).
    PgReader(pg_conn* connection, bool readsAhead)
        : connection_(connection), statements_(connection), readAhead_(connection),
          readsAhead_(readsAhead), transaction_(connection) {}
    ~PgReader() override;
    PgReader(const PgReader&) = delete;
    PgReader& operator=(const PgReader&) = delete;

    pg_conn* Connection() const { return connection_; }
    bool ReadsAhead() const override { return readsAhead_; }
    // The bound form through the bound Read, the text through the other.
    qsizetype ReadResult(const QString& text, const TBoundStatement* bound,
                         std::vector<ResultColumn>& columns) override;
    // A statement that is not bound, through ReadForward; a bound one is read whole.
    std::unique_ptr<RowStream> StreamResult(const QString& text,
                                            const TBoundStatement* bound) override;
    // Returns the record count. Raises EDatabaseError with the server's message.
    qsizetype Read(const QString& statement, std::vector<ResultColumn>& columns,
                   int batchRows = PgBatchRows);
    // Runs the statement as Read does, for a reader that goes through its records once: a
    // query that a cursor reads has its batches read on a thread of their own (RowStream),
    // one block a batch, while the blocks before are gone through; anything else is read
    // whole, as one block. In the held transaction the queries read meanwhile run between the
    // batches (a pipeline sent is settled before the next batch); a statement that no cursor
    // reads, or any read outside the held transaction, first settles the stream. A failure on
    // a value comes after the rows before it (PgFailingRow.h). Raises EDatabaseError as Read
    // does where the statement fails at its first row.
    std::unique_ptr<RowStream> ReadForward(const QString& statement, int batchRows = PgBatchRows);
    // Runs the bound form of the statement (BoundStatement.h) where it is one query that a
    // cursor could read: prepared once for its code with the types the server gives its
    // values' literals (PostgresLiteralType), then executed with the values bound, its rows
    // taken one at a time as they come; in the held transaction as Read runs a query. Anything
    // else runs as the statement's text through Read. Raises EDatabaseError as Read does.
    qsizetype Read(const QString& statement, const TBoundStatement& bound,
                   std::vector<ResultColumn>& columns);
    // The bound forms to be read at the places below the parent's, one for each record
    // (the child statements of a report's level for the records of its parent): they are
    // prepared now and sent ahead in the order of their places, each run in the held
    // transaction and its result kept for its own read, wherever that comes. A statement read
    // that is not ahead runs after those on their way, and those not sent yet are sent at the
    // next read of one ahead. Nothing is sent ahead unless the reader reads ahead, nor inside
    // a transaction not its own, and only those up to the first that is no single query or
    // whose statement does not prepare (its failure comes at its read).
    void Expect(const TReadPlace& parent, int first,
                const std::vector<TBoundStatement>& statements) override;
    // From Hold to Release the queries share one transaction, begun by the first of them.
    void Hold() override;
    void Release() override;

private:
    // Starts the statement as Read runs it: a query that a cursor reads gets its cursor, with
    // the first batch in and the columns added; anything else is read whole into the columns,
    // its record count in records, and gets none.
    std::unique_ptr<PgCursor> Start(const QString& statement, int batchRows,
                                    std::vector<ResultColumn>& columns, qsizetype& records);
    // Runs the statement prepared for the query's code with its values bound, in the held
    // transaction when reads are held; a failure rolls the held transaction back.
    qsizetype ReadKept(const PgBoundQuery& query, std::vector<ResultColumn>& columns);
    // Settles or drops what is ahead (PgReadAhead), the held transaction rolled back where a
    // query ahead failed in it, so that the statements after run as they would have.
    void SettleAhead();
    void DropAhead();
    // Starts sending what is expected, in the held transaction or in none.
    void StartAhead();
    // Whether queries may go ahead: in the held transaction (begun now where reads are held)
    // or in none; not where the transaction does not begin.
    bool InHeldTransactionOrIdle();
    // The name of the query's prepared statement (prepared now, outside the pipeline, where
    // it is not kept); none, the held transaction rolled back, where it does not prepare.
    std::optional<QByteArray> PreparedName(const PgBoundQuery& query);
    // The name of the query's prepared statement, prepared now where it is not kept; a
    // statement deallocated to make room is no longer expected ahead. Raises EDatabaseError.
    QByteArray Prepared(const PgBoundQuery& query);
    // Whether the text is among the last sixteen read; it is the last one after.
    bool Repeats(const QString& statement);
    // After a cursor's read: it goes, to be closed in its transaction as the next is declared,
    // and the query's transaction ends (EndQuery).
    void End(std::unique_ptr<PgCursor>& cursor);

    pg_conn* connection_;
    PgStatementCache statements_;
    PgReadAhead readAhead_;
    bool readsAhead_;
    TRecentlyUsed<QString, bool> recentTexts_;
    PgTransaction transaction_;
    unsigned long long cursors_ = 0; // declared, for their names
    // The cursors ended, by name, with the transaction (PgTransaction::Begun) they were in.
    std::vector<std::pair<QByteArray, unsigned>> ended_;
};

} // namespace zr
