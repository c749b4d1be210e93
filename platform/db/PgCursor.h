#pragma once

#include "PgResults.h"
#include "ResultColumn.h"

#include <QByteArray>
#include <QStringView>
#include <vector>

namespace zr {

// A named cursor over a query in the transaction open on the connection, read in batches of
// batchRows rows; it closes with the transaction, or with the next cursor's declaration (its
// reader's), and what is still on its way is taken when it goes.
class PgCursor {
public:
    // Declares the cursor, the commands given first (closing earlier cursors), with its first
    // batch in the same exchange; where the query or that batch fails, AddColumnsTo raises.
    PgCursor(PGconn* connection, const QByteArray& name, const QByteArray& first, QStringView query,
             int batchRows);
    ~PgCursor();
    PgCursor(const PgCursor&) = delete;
    PgCursor& operator=(const PgCursor&) = delete;

    const QByteArray& Name() const { return name_; }
    // The result's columns, added to columns. Raises EDatabaseError with the server's message
    // when the first batch failed.
    void AddColumnsTo(std::vector<ResultColumn>& columns) const;
    // Appends the rows of the batch last fetched to the columns, the next batch asked for
    // first (the server makes it while these rows are read) and then taken; whether there was
    // a next one. Raises EDatabaseError with the server's message when the last fetch failed.
    bool ReadBatch(std::vector<ResultColumn>& columns, qsizetype& records);
    // Whether the last fetch failed on a value of a row (a data exception: a division by zero,
    // a text that is no number), which a run of the query again meets again.
    bool FailedOnAValue() const;

private:
    // The batch last fetched; raises EDatabaseError when the fetch failed.
    const PGresult* Batch() const;
    void RequestNext();
    // The batch asked for becomes the last one fetched.
    void TakeNext();

    PGconn* connection_;
    QByteArray name_;
    int batchRows_;
    QByteArray fetch_;
    PgResultHandle batch_;
    bool requested_ = false;
};

} // namespace zr
