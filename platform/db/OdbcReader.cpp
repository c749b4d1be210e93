/*
 * Picks the way each ODBC read runs: directly, on a kept prepared statement, or from results read
 * ahead. The two helper objects exist only where the constructor found them usable, and the other
 * methods choose by testing those pointers.
 */
#include "OdbcReader.h"

#include "OdbcResult.h"

namespace zr {

OdbcReader::OdbcReader(void* connection, bool postgresServer, bool readOnly)
    : connection_(connection) {
    if (!postgresServer)
        return;
    statements_ = std::make_unique<OdbcStatementCache>(connection);
    if (readOnly) // running a query early changes nothing on the server
        ahead_ = std::make_unique<OdbcReadAhead>(connection);
}

qsizetype OdbcReader::ReadResult(const QString& text, const TBoundStatement* bound,
                                 std::vector<ResultColumn>& columns) {
    const ConnectionGuard::Taken taken = guard_.Take();
    if (!statements_ || !bound)
        return ReadOdbcResult(connection_, text, columns);
    if (ahead_)
        if (const std::optional<qsizetype> records = ahead_->Take(*bound, columns))
            return *records;
    // Reached too when a batch read ahead has failed, so that the statement runs alone and reports
    // its own error.
    return ReadOdbcResult(*statements_, text, *bound, columns);
}

std::unique_ptr<RowStream> OdbcReader::StreamResult(const QString& text,
                                                    const TBoundStatement* bound) {
    // Null tells the caller to use ReadResult; the guard is not taken for it.
    if (bound)
        return nullptr;
    const ConnectionGuard::Taken taken = guard_.Take(true);
    return StreamOdbcResult(connection_, text, guard_);
}

void OdbcReader::Expect(const TReadPlace& parent, int first,
                        const std::vector<TBoundStatement>& statements) {
    const ConnectionGuard::Taken taken = guard_.Take();
    // Without read-ahead the expected statements are ignored, and each runs at its own read.
    if (ahead_)
        ahead_->Expect(parent, first, statements);
}

void OdbcReader::Release() {
    const ConnectionGuard::Taken taken = guard_.Take(true);
    if (ahead_)
        ahead_->Drop();
}

} // namespace zr
