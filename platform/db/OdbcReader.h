#pragma once

#include "ConnectionReader.h"
#include "OdbcReadAhead.h"
#include "OdbcStatementCache.h"

#include <memory>

namespace zr {

// Reads through ODBC on the connection handle of Qt's driver (an SQLHDBC) with block cursors
// (OdbcResult.h). Where the server is PostgreSQL, bound forms run on statements kept prepared
// for their code (OdbcStatementCache), and on a connection that only reads, the bound
// statements expected are run together ahead of their reads (OdbcReadAhead). Other statements
// run between a stream's blocks where the driver runs several statements at once, else after
// the stream is read to its end.
class OdbcReader : public ConnectionReader {
public:
    OdbcReader(void* connection, bool postgresServer, bool readOnly);
    // The statements go before the driver frees the connection.
    ~OdbcReader() override { guard_.SettleStream(); }

    void* Handle() const { return connection_; }

    qsizetype ReadResult(const QString& text, const TBoundStatement* bound,
                         std::vector<ResultColumn>& columns) override;
    // A statement that is not bound; a bound one is read whole.
    std::unique_ptr<RowStream> StreamResult(const QString& text,
                                            const TBoundStatement* bound) override;
    bool ReadsAhead() const override { return ahead_ != nullptr; }
    void Expect(const TReadPlace& parent, int first,
                const std::vector<TBoundStatement>& statements) override;
    // What the run left unread is dropped.
    void Release() override;

private:
    void* connection_;
    std::unique_ptr<OdbcStatementCache> statements_; // where the server is PostgreSQL
    std::unique_ptr<OdbcReadAhead> ahead_;           // there, where the connection only reads
};

} // namespace zr
