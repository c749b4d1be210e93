/*
 * Runs a failed query again, row by row, to keep the rows ahead of the failure. The loop counts
 * rows up to the batch, gathers those inside it in a copy of block, and drains the connection
 * whatever the outcome.
 */
#include "PgFailingRow.h"

#include "PgResults.h"
#include "PgRows.h"

namespace zr {

namespace {

// Stops the query running on the connection; its results still come, and are taken.
void Cancel(PGconn* connection) {
    if (PGcancel* cancel = PQgetCancel(connection)) {
        char error[256];
        PQcancel(cancel, error, int(sizeof(error)));
        PQfreeCancel(cancel);
    }
}

} // namespace

bool RowsBeforeFailure(PGconn* connection, const QByteArray& query, qsizetype from, qsizetype most,
                       std::vector<ResultColumn>& block) {
    if (!PQsendQuery(connection, query.constData()))
        return false;
    PQsetSingleRowMode(connection);
    std::vector<ResultColumn> rows = block;
    qsizetype row = 0;
    bool ended = false;
    bool failedWithin = false;
    while (PGresult* taken = PQgetResult(connection)) {
        const PgResultHandle result(taken);
        if (ended)
            continue; // taken to the end, so that the connection goes on
        const ExecStatusType status = PQresultStatus(taken);
        if (status != PGRES_SINGLE_TUPLE) {
            // With from 200, a failure after 150 rows lies before the batch and gives false; after
            // 230 rows, 30 are kept.
            failedWithin = status != PGRES_TUPLES_OK && row >= from;
            ended = true;
        } else if (row >= from + most) {
            // The batch's rows all came; an error the cancel causes is skipped, as ended is set.
            Cancel(connection);
            ended = true;
        } else if (row++ >= from) {
            if (rows.empty())
                AddColumns(taken, rows);
            AppendRows(taken, rows);
        }
    }
    if (failedWithin)
        block = std::move(rows);
    return failedWithin;
}

} // namespace zr
