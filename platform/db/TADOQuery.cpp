/*
 * Runs a query's SQL on its connection and walks the records by a current row, at which TField
 * reads the column values. Open keeps the whole result, while StartForward and ReadFirstRecords
 * begin a read in blocks, each replacing the one before as Next passes its end. Both ways share
 * the same columns, row and end flag, and Close resets them. What needs the whole result, such as
 * First, Last or RecordCount, raises on a forward query.
 */
#include "TADOQuery.h"

#include "../Exception.h"
#include "ConnectionReader.h"
#include "FieldText.h"
#include "LiteralResults.h"
#include "ResultColumn.h"
#include "TADOConnection.h"

#include <QCoreApplication>
#include <optional>
#include <utility>
#include <vector>

namespace zr {

namespace {

// A column whose type neither the driver nor a declaration gave takes its first value's.
TFieldType TypeOfValues(const ResultColumn& column) {
    for (qsizetype row = 0; row < column.Count(); ++row) {
        switch (column.Kind(row)) {
        // A NULL says nothing of the type, so the search goes on to the next row: NULL, NULL, 5
        // gives ftLargeint.
        case CellKind::Null:
            continue;
        case CellKind::Integer:
            return TFieldType::ftLargeint;
        case CellKind::Float:
            return TFieldType::ftFloat;
        case CellKind::Decimal:
            return TFieldType::ftBCD;
        case CellKind::Text:
            return TFieldType::ftString;
        case CellKind::Blob:
            return TFieldType::ftBlob;
        case CellKind::Date:
            return TFieldType::ftDate;
        case CellKind::Time:
            return TFieldType::ftTime;
        case CellKind::DateTime:
            return TFieldType::ftDateTime;
        case CellKind::Boolean:
            return TFieldType::ftBoolean;
        }
    }
    // Reached when the column has no rows or only NULLs.
    return TFieldType::ftString;
}

// A driver's failure to run or read a statement, as the query reports it.
EDatabaseError QueryFailure(const TADOConnection& connection, const EDatabaseError& error) {
    // simplified() puts a message of several lines on one line.
    return EDatabaseError(connection.WithoutSecrets(
        QCoreApplication::translate("TADOQuery", "Query failed: ") + error.Message().simplified()));
}

} // namespace

struct TADOQuery::Impl {
    TADOConnection* connection = nullptr;
    TStringList sql;
    std::optional<TBoundStatement> bound;
    // The block of records being gone through when the query reads forward, else the result.
    std::vector<ResultColumn> columns;
    // Null when the columns hold the whole result, which can also be so for a forward query.
    std::unique_ptr<RowStream> stream;
    bool forward = false;
    bool blockTaken = false; // a block of the stream was taken: its types hold for the rest
    // Counts the records in columns: those of the current block while a stream is read, not of the
    // whole result.
    qsizetype recordCount = 0;
    qsizetype current = 0;
    bool eof = true;
    bool active = false;
    bool firstPending = false; // started forward, its first block not taken yet

    // The bound form, when it stands for the SQL text.
    const TBoundStatement* BoundForm() const {
        // The bound form counts only while the SQL is exactly its one line of text. After SQL() is
        // edited it is passed over and the text itself runs.
        return bound && sql.Count() == 1 && sql[0] == bound->Text() ? &*bound : nullptr;
    }
    void Complete();
    void TypeColumns();
    // The next block of the stream in place of the current one; false at its end.
    bool NextBlock();
    // Raises EDatabaseError for a query that reads forward.
    void RequireKept() const;
    // The current row, or -1 without a record.
    qsizetype Row() const { return recordCount == 0 ? -1 : current; }
};

// Gives each column without a type its values' type, and the buffers back their spare room.
void TADOQuery::Impl::Complete() {
    TypeColumns();
    for (ResultColumn& column : columns)
        column.Squeeze();
}

void TADOQuery::Impl::TypeColumns() {
    for (ResultColumn& column : columns)
        if (column.Type() == TFieldType::ftUnknown)
            column.SetType(TypeOfValues(column));
}

bool TADOQuery::Impl::NextBlock() {
    std::vector<ResultColumn> block;
    try {
        // At the end the current block and row stay as they are, so fields still read the last
        // record while Eof is true.
        if (!stream->Take(block))
            return false;
    } catch (const EDatabaseError& error) {
        // A failed read also ends the walk, so a caller that catches the error finds Eof true.
        eof = true;
        throw QueryFailure(*connection, error);
    }
    // A column without a type takes it from the first block's values, as Open takes it from
    // the first value, and keeps it.
    if (blockTaken)
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i].SetType(columns[i].Type());
    columns = std::move(block);
    if (!blockTaken)
        TypeColumns();
    // Set only after the first block is typed. Until then columns holds the types StartForward
    // gave without seeing values, and copying those would make an untyped column of numbers a
    // string column.
    blockTaken = true;
    // Relies on the block having at least one column.
    recordCount = columns.front().Count();
    current = 0;
    return true;
}

void TADOQuery::Impl::RequireKept() const {
    if (forward)
        throw EDatabaseError(
            QCoreApplication::translate("TADOQuery", "The query reads its records forward only"));
}

TADOQuery::TADOQuery() : impl_(std::make_unique<Impl>()) {}

TADOQuery::~TADOQuery() = default;

TADOConnection* TADOQuery::Connection() const {
    return impl_->connection;
}

void TADOQuery::SetConnection(TADOConnection* connection) {
    impl_->connection = connection;
}

TStringList& TADOQuery::SQL() {
    return impl_->sql;
}

void TADOQuery::SetBound(std::optional<TBoundStatement> bound) {
    impl_->bound = std::move(bound);
}

bool TADOQuery::ReadsAhead() {
    return OpenConnection().Reader().ReadsAhead();
}

void TADOQuery::Expect(const TReadPlace& parent, int first,
                       const std::vector<TBoundStatement>& statements) {
    OpenConnection().Reader().Expect(parent, first, statements);
}

SqlDialect TADOQuery::Dialect() {
    return OpenConnection().Dialect();
}

TADOConnection& TADOQuery::OpenConnection() {
    TADOConnection* connection = impl_->connection;
    if (!connection)
        throw EDatabaseError(
            QCoreApplication::translate("TADOQuery", "The query has no connection"));
    // Returns at once when the connection is already open, so the methods that come through here
    // need no earlier Open from the caller.
    connection->Open();
    return *connection;
}

void TADOQuery::Open() {
    if (impl_->active)
        return;
    TADOConnection& connection = OpenConnection();
    const QString text = impl_->sql.Text();
    const TBoundStatement* const bound = impl_->BoundForm();
    LiteralResults& literals = connection.KeptLiteralResults();
    // A bound statement skips the kept literal results, both here and when its result is stored
    // below.
    if (const std::optional<qsizetype> records =
            bound ? std::nullopt : literals.Read(text, impl_->columns)) {
        impl_->recordCount = *records;
    } else {
        try {
            impl_->recordCount = connection.Reader().ReadResult(text, bound, impl_->columns);
        } catch (const EDatabaseError& error) {
            // Drops whatever the failed read left in the columns, so the query is closed and empty
            // when the error leaves.
            Close();
            throw QueryFailure(connection, error);
        }
        // Comes before Keep, so that a result read back from the kept ones already has its column
        // types.
        impl_->Complete();
        if (!bound)
            literals.Keep(text, connection.Dialect(), impl_->columns, impl_->recordCount);
    }
    impl_->active = true;
    First();
}

void TADOQuery::OpenForward() {
    StartForward();
    ReadFirstRecords();
}

void TADOQuery::StartForward() {
    if (impl_->active)
        return;
    TADOConnection& connection = OpenConnection();
    const QString text = impl_->sql.Text();
    try {
        // A statement of literals alone gets no stream and goes through Open below, where its kept
        // result can answer it.
        if (!SelectsLiteralsAlone(text, connection.Dialect()))
            impl_->stream = connection.Reader().StreamResult(text, impl_->BoundForm());
    } catch (const EDatabaseError& error) {
        Close();
        throw QueryFailure(connection, error);
    }
    if (!impl_->stream) {
        Open();
        // Set after Open, because Open calls First, which raises on a forward query.
        impl_->forward = true;
        return;
    }
    // These columns have no values yet. Until ReadFirstRecords runs, the query is active with its
    // fields known, but Eof is true and there is no current row.
    impl_->columns = impl_->stream->Columns();
    impl_->TypeColumns(); // an empty result's columns are typed as Open types them
    impl_->forward = true;
    impl_->active = true;
    impl_->firstPending = true;
}

void TADOQuery::ReadFirstRecords() {
    // Clears the flag as it tests it, so a second call does nothing; nor does a call after
    // StartForward fell back to Open, which has already placed the row.
    if (!std::exchange(impl_->firstPending, false))
        return;
    try {
        // No first block means an empty result, so the query starts at its end.
        impl_->eof = !impl_->NextBlock();
    } catch (const EDatabaseError&) {
        Close();
        // NextBlock has already given the error its prefix and hidden the secrets, so it passes on
        // unchanged.
        throw;
    }
}

void TADOQuery::Close() {
    // Ends a read still under way before the rest is reset. The connection, SQL text and bound
    // form stay, so the query can be opened again.
    impl_->stream.reset();
    impl_->firstPending = false;
    impl_->forward = false;
    impl_->blockTaken = false;
    impl_->columns.clear();
    impl_->recordCount = 0;
    impl_->current = 0;
    impl_->eof = true;
    impl_->active = false;
}

bool TADOQuery::Active() const {
    return impl_->active;
}

void TADOQuery::First() {
    impl_->RequireKept();
    impl_->current = 0;
    impl_->eof = impl_->recordCount == 0;
}

void TADOQuery::Last() {
    impl_->RequireKept();
    // With 3 records the row becomes 2 and Eof is true, yet the fields still read that last
    // record.
    impl_->current = impl_->recordCount == 0 ? 0 : impl_->recordCount - 1;
    impl_->eof = true;
}

void TADOQuery::Next() {
    // In a block of 3 records the row goes 0, 1, 2; the next call takes a new block and starts at
    // its row 0. Without another block the row stays on 2 and only Eof changes.
    if (impl_->current + 1 < impl_->recordCount)
        ++impl_->current;
    else if (!impl_->stream || !impl_->NextBlock())
        impl_->eof = true;
}

bool TADOQuery::Eof() const {
    return impl_->eof;
}

int TADOQuery::RecordCount() const {
    impl_->RequireKept();
    return int(impl_->recordCount);
}

std::size_t TADOQuery::ReadAheadBytes() const {
    return impl_->stream ? impl_->stream->WaitingBytes() : 0;
}

std::size_t TADOQuery::ResultBytes() const {
    // For a stream this covers the current block alone; ReadAheadBytes tells of the blocks that
    // wait.
    std::size_t bytes = 0;
    for (const ResultColumn& column : impl_->columns)
        bytes += column.MemoryBytes();
    return bytes;
}

int TADOQuery::FieldCount() const {
    return int(impl_->columns.size());
}

namespace {

EListError FieldIndexError(int index, std::size_t count) {
    return EListError(QCoreApplication::translate(
                          "TADOQuery", "Field index %1 out of range: the result has %2 fields")
                          .arg(index)
                          .arg(count));
}

} // namespace

TField TADOQuery::Fields(int index) const {
    if (index < 0 || index >= FieldCount())
        throw FieldIndexError(index, impl_->columns.size());
    // The field holds the query and an index, not a value, so it follows the current row as the
    // query moves.
    return TField(*this, index);
}

const ResultColumn& TADOQuery::Column(int index) const {
    // A forward query would replace the column with its next block, leaving the caller's reference
    // dangling.
    impl_->RequireKept();
    if (index < 0 || index >= FieldCount())
        throw FieldIndexError(index, impl_->columns.size());
    return impl_->columns[std::size_t(index)];
}

// A field kept from an earlier result may outlive it.
const ResultColumn& TField::Column() const {
    const auto& columns = query_->impl_->columns;
    // A field at index 4 raises here once the query is closed or reopened with 3 fields.
    if (std::size_t(index_) >= columns.size())
        throw FieldIndexError(index_, columns.size());
    return columns[std::size_t(index_)];
}

qsizetype TField::Row() const {
    return query_->impl_->Row();
}

QString TField::AsString() const {
    // Looked up before the row is tested, so an index out of range raises even when there is no
    // record.
    const ResultColumn& column = Column();
    return Row() < 0 ? QString() : CellText(column, Row(), CurrentFormatSettings());
}

double TField::AsFloat() const {
    const ResultColumn& column = Column();
    return Row() < 0 ? 0.0 : CellFloat(column, Row(), CurrentFormatSettings());
}

std::optional<double> TField::AsTextNumber() const {
    const ResultColumn& column = Column();
    return Row() < 0 ? std::nullopt : CellTextNumber(column, Row(), CurrentFormatSettings());
}

QByteArray TField::AsBytes() const {
    const ResultColumn& column = Column();
    if (Row() < 0)
        return {};
    // Latin-1 turns each character back into its byte: 233 stays 233, where UTF-8 would give the
    // two bytes 195 and 169.
    if (column.Kind(Row()) == CellKind::Blob)
        return column.Text(Row()).toLatin1(); // kept one character a byte
    return CellText(column, Row(), CurrentFormatSettings()).toUtf8();
}

bool TField::IsNull() const {
    const ResultColumn& column = Column();
    // Without a record, a field counts as null.
    return Row() < 0 || column.Kind(Row()) == CellKind::Null;
}

TFieldType TField::DataType() const {
    return Column().Type();
}

QString TField::FieldName() const {
    return Column().Name();
}

} // namespace zr
