/*
 * Reads a query's rows in batches, with one fetch running ahead of the client. The constructor
 * waits for the first batch; after it, ReadBatch sends the next FETCH before converting the rows
 * it holds. While requested_ is set, the connection is busy and takes no other command until
 * TakeNext.
 */
#include "PgCursor.h"

#include "../Exception.h"
#include "PgRows.h"

namespace zr {

PgCursor::PgCursor(PGconn* connection, const QByteArray& name, const QByteArray& first,
                   QStringView query, int batchRows)
    : connection_(connection), name_(name), batchRows_(batchRows),
      fetch_("FETCH FORWARD " + QByteArray::number(batchRows) + " FROM " + name) {
    // The query's last line may be a comment: the ";" after it stands on a line of its own.
    const QByteArray open =
        first + "DECLARE " + name + " NO SCROLL CURSOR FOR " + query.toUtf8() + "\n; " + fetch_;
    batch_.reset(PQexec(connection_, open.constData()));
}

PgCursor::~PgCursor() {
    // Still set when ReadBatch was left by an exception between request and take.
    if (requested_)
        TakeNext();
}

const PGresult* PgCursor::Batch() const {
    if (!PgSucceeded(batch_.get()))
        throw EDatabaseError(PgServerMessage(connection_, batch_.get()));
    return batch_.get();
}

void PgCursor::AddColumnsTo(std::vector<ResultColumn>& columns) const {
    AddColumns(Batch(), columns);
}

bool PgCursor::ReadBatch(std::vector<ResultColumn>& columns, qsizetype& records) {
    const PGresult* batch = Batch();
    // A full batch may have more behind it: with batchRows_ 100, a query of 200 rows takes a
    // third, empty fetch to end.
    const bool more = PQntuples(batch) == batchRows_;
    if (more)
        RequestNext();
    records += AppendRows(batch, columns);
    if (more)
        TakeNext();
    return more;
}

bool PgCursor::FailedOnAValue() const {
    const char* state = batch_ ? PQresultErrorField(batch_.get(), PG_DIAG_SQLSTATE) : nullptr;
    return state && qstrncmp(state, "22", 2) == 0;
}

void PgCursor::RequestNext() {
    requested_ = PQsendQuery(connection_, fetch_.constData()) == 1;
}

void PgCursor::TakeNext() {
    batch_.reset(requested_ ? PQgetResult(connection_) : nullptr);
    // libpq accepts no new command until PQgetResult has returned null.
    if (requested_)
        while (PGresult* further = PQgetResult(connection_))
            PQclear(further);
    requested_ = false;
}

} // namespace zr
