#pragma once

#include "../TStringList.h"
#include "BoundStatement.h"
#include "ReadPlace.h"
#include "SqlDialect.h"
#include "TFieldType.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace zr {

class TADOConnection;

class TADOQuery;
class ResultColumn;

// One column of the current record. Without a record (an empty result) it reads as NULL.
class TField {
public:
    // The field's text by its data type: NULL empty, integers decimal, floating point in the
    // general format, decimals without loss, dates in the short date format, date-times with
    // the long time (left out at midnight), booleans "True" / "False".
    QString AsString() const;
    // Raises EConvertError when the text is no number. NULL reads as 0, a date as its day
    // count from 1899-12-30, a boolean as 1 or 0.
    double AsFloat() const;
    // The number AsString's text of an integer or floating-point value reads as, without the
    // text; nothing for any other value (and without a record).
    std::optional<double> AsTextNumber() const;
    // A binary value's bytes as the database holds them; any other value as the UTF-8 of its
    // text. NULL is empty.
    QByteArray AsBytes() const;
    bool IsNull() const;
    TFieldType DataType() const;
    QString FieldName() const;

private:
    friend class TADOQuery;
    TField(const TADOQuery& query, int index) : query_(&query), index_(index) {}
    const ResultColumn& Column() const;
    qsizetype Row() const; // -1 without a record
    const TADOQuery* query_;
    int index_;
};

// A query that keeps its whole result, as a client-side cursor does, so that record count
// and navigation behave alike on every driver and several queries can be open at once.
class TADOQuery {
public:
    TADOQuery();
    ~TADOQuery();
    TADOQuery(const TADOQuery&) = delete;
    TADOQuery& operator=(const TADOQuery&) = delete;

    TADOConnection* Connection() const;
    void SetConnection(TADOConnection* connection);
    TStringList& SQL();
    // A bound form of the SQL text, which runs in its place where the connection binds values:
    // its code kept prepared (the statements of the last sixteen codes are kept), its numbers
    // bound typed as the database types their literals. SQLite binds them (through Qt's driver
    // integers only), and so do PostgreSQL read through libpq and a PostgreSQL server read
    // through ODBC; any other connection runs the text. It stands for the text of its statement
    // as one line only: once the SQL text is another, the text runs. None by default.
    void SetBound(std::optional<TBoundStatement> bound);
    // Whether the bound statements given to Expect may run before they are opened: on a
    // connection to a PostgreSQL server, read through libpq or through ODBC, that only reads.
    // Opens the connection when needed; raises EDatabaseError as Open does.
    bool ReadsAhead();
    // Bound statements that opens on the connection will run, one for each record of a parent
    // at the places below the parent's (ReadPlace.h): where the connection reads ahead, libpq
    // sends them to the server in the order of their places (PgReader::Expect), and ODBC runs
    // several together at the first one's open (OdbcReadAhead), each result kept for the open
    // of its own statement, whenever that comes. Statements other than these run after those
    // sent.
    void Expect(const TReadPlace& parent, int first,
                const std::vector<TBoundStatement>& statements);
    // The SQL dialect its statements are read in. Opens the connection when needed; raises
    // EDatabaseError as Open does.
    SqlDialect Dialect();

    // Opens the connection when needed, runs the SQL text and keeps the result.
    // Raises EDatabaseError with the driver's message.
    void Open();
    // Opens as Open does, for a reader that goes through the records once, from the first,
    // with Next: where the connection reads through its client library (SQLite's, libpq,
    // ODBC), the records are read on a thread of their own while the ones before are gone
    // through (RowStream), and only a block of them is kept at a time. A read that fails after
    // the first block raises EDatabaseError at the Next that was to reach its record, the
    // records before it given. First, Last, RecordCount and Column raise EDatabaseError on
    // such a query.
    void OpenForward();
    // OpenForward in its two steps, so that a statement that fails to run and one whose first
    // record fails are told apart: StartForward runs the statement (where it reads all at once,
    // as Open), ReadFirstRecords then reads up to the first record, raising where it fails.
    void StartForward();
    void ReadFirstRecords();
    void Close();
    bool Active() const;

    // As the original cursor moves: First and Last make that record current; Last and a Next
    // from the last record set Eof, the last record staying current. An empty result is Eof.
    void First();
    void Last();
    void Next();
    bool Eof() const;
    int RecordCount() const;
    int FieldCount() const;
    // The memory the kept result takes (of a query read forward, the block gone through).
    std::size_t ResultBytes() const;
    // The memory the records of a query read forward take that are read ahead of the block
    // gone through; 0 for any other query.
    std::size_t ReadAheadBytes() const;
    // Raises EListError for an index outside 0 .. FieldCount() - 1 (every index while closed).
    TField Fields(int index) const;
    // The kept values of a field, for views that read any record without moving the cursor.
    // Raises EListError as Fields does.
    const ResultColumn& Column(int index) const;

private:
    friend class TField;
    TADOConnection& OpenConnection();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace zr
