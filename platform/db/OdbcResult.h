#pragma once

#include "BoundStatement.h"
#include "OdbcStatementCache.h"
#include "ResultColumn.h"
#include "RowStream.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace zr {

// The most rows an ODBC block cursor hands over in one fetch.
inline constexpr int OdbcBatchRows = 1024;

// Runs one statement through ODBC on a connection handle (an SQLHDBC) and keeps its whole
// result in columns, returning the record count. The columns are bound and read in blocks
// (SQL_ATTR_ROW_ARRAY_SIZE): a small first one, then batchRows rows each. A text of unbounded
// size is bound for its first characters and a longer value read again on its row, where the
// driver can (SQL_GD_BLOCK); a result with bytes, or with such a text where it cannot, comes a
// row at a time. Values go into the columns by the columns' types, as Qt's driver reads them.
// Raises EDatabaseError with the driver's diagnostics (the server's message).
qsizetype ReadOdbcResult(void* connection, const QString& statement,
                         std::vector<ResultColumn>& columns, int batchRows = OdbcBatchRows);

// Runs the statement as ReadOdbcResult does, and raises as it does where it fails to run; a
// thread of its own then reads its rows a block a fetch (RowStream) with the connection's guard
// taken, until it ends and frees the statement. Other statements run between the blocks where
// the driver runs several at once (SQL_MAX_CONCURRENT_ACTIVITIES).
std::unique_ptr<RowStream> StreamOdbcResult(void* connection, const QString& statement,
                                            ConnectionGuard& guard, int batchRows = OdbcBatchRows);

// A statement's result as ReadOdbcResult keeps it.
struct OdbcKeptResult {
    std::vector<ResultColumn> Columns;
    qsizetype Records = 0;
};

// What reading texts of several queries on one connection keeps from one text to the next: a
// statement handle, and the layout of the results of each shape with the blocks bound for it.
struct OdbcTextReading;
struct OdbcTextReadingFree {
    void operator()(OdbcTextReading* reading) const;
};
using OdbcTexts = std::unique_ptr<OdbcTextReading, OdbcTextReadingFree>;
OdbcTexts NewOdbcTexts(void* connection);
// Forgets the layout of a shape whose statement is gone.
void ForgetOdbcShape(OdbcTextReading& texts, const QByteArray& shape);

// Runs a text of several queries, which psqlODBC sends in one exchange, and keeps the result
// of each, in their order, as ReadOdbcResult does. Raises EDatabaseError as it does when any
// of them fails (psqlODBC then gives none of the results). Queries given the same shape (the
// name of a prepared statement they run, say; none where empty or not given) have results of
// the same columns: those are described once, and the blocks bound for them kept while such
// results follow each other, also from one text to the next.
std::vector<OdbcKeptResult> ReadOdbcResults(OdbcTextReading& texts, const QString& text,
                                            const std::vector<QByteArray>& shapes = {},
                                            int batchRows = OdbcBatchRows);

// Runs the bound form of a statement (BoundStatement.h) on a PostgreSQL server through ODBC:
// its code prepared once (SQLPrepare) and kept, each value's place a parameter cast to the
// type the server gives its literal (PostgresLiteralType), executed with the literals bound as
// text, the result read as above. A statement whose values are not all single numbers runs
// as its text.
qsizetype ReadOdbcResult(OdbcStatementCache& statements, const QString& statement,
                         const TBoundStatement& bound, std::vector<ResultColumn>& columns,
                         int batchRows = OdbcBatchRows);

} // namespace zr
