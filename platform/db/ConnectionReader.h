#pragma once

#include "BoundStatement.h"
#include "ConnectionGuard.h"
#include "ReadPlace.h"
#include "ResultColumn.h"
#include "RowStream.h"
#include "StatementShape.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace zr {

// How one open connection reads its statements: one implementation for each client library
// that reads on the handle of Qt's driver (SQLite's, libpq, ODBC) and one through Qt's own
// query interface, the fallback where the library proof fails. The cursor (TADOQuery) reads
// through this and never names a backend.
class ConnectionReader {
public:
    virtual ~ConnectionReader() = default;

    // Reads the statement, or its bound form where given (which stands for its text), and keeps
    // its whole result in columns; returns the record count. Raises EDatabaseError with the
    // driver's message.
    virtual qsizetype ReadResult(const QString& text, const TBoundStatement* bound,
                                 std::vector<ResultColumn>& columns) = 0;
    // The statement's records read on a thread of their own while the ones before are gone
    // through (RowStream); null where this reader streams none of it, which is then read whole.
    // Raises EDatabaseError as ReadResult does where it fails before its first record.
    virtual std::unique_ptr<RowStream> StreamResult(const QString&, const TBoundStatement*) {
        return nullptr;
    }
    // Whether the bound statements given to Expect may run before their reads.
    virtual bool ReadsAhead() const { return false; }
    // Bound statements that reads will ask for, one for each record of a parent at the places
    // below the parent's (ReadPlace.h), which a reader that reads ahead sends before their reads.
    virtual void Expect(const TReadPlace&, int, const std::vector<TBoundStatement>&) {}
    // From Hold to Release the reads of a run share what the database lets them share (one read
    // transaction, the statements read ahead).
    virtual void Hold() {}
    virtual void Release() {}
    // What the database says of the statement prepared without running it; none where this
    // reader leaves that to Qt's driver.
    virtual std::optional<TStatementShape> Describe(const QString&) { return std::nullopt; }
    // The connection taken from the reader's streams, for Qt's driver, say (ConnectionGuard).
    [[nodiscard]] ConnectionGuard::Taken TakeConnection() { return guard_.Take(); }

protected:
    ConnectionGuard guard_;
};

} // namespace zr
