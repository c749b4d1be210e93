#include "OdbcResult.h"

#include "../Exception.h"
#include "FieldTypes.h"
#include "NumberLiterals.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <sql.h>
#include <sqlext.h>

namespace zr {

namespace {

static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "ODBC's wide characters are UTF-16");

// A text column of at most this many characters is bound whole. A longer or unbounded one is
// bound for its first PartChars characters where the driver can read a row of a block again
// (SQL_GD_BLOCK), a longer value then read again whole; else it is read value by value.
constexpr SQLULEN BoundTextChars = 1024;
constexpr SQLULEN PartChars = 128;

constexpr SQLULEN FirstBlockRows = 16;

// The diagnostics of a handle, one message after another.
QString Diagnostics(SQLSMALLINT handleType, SQLHANDLE handle) {
    QString message;
    SQLWCHAR state[6];
    SQLINTEGER native = 0;
    SQLWCHAR text[1024];
    SQLSMALLINT length = 0;
    for (SQLSMALLINT record = 1;
         SQL_SUCCEEDED(SQLGetDiagRecW(handleType, handle, record, state, &native, text,
                                      SQLSMALLINT(std::size(text)), &length));
         ++record) {
        const auto chars = std::min<qsizetype>(length, qsizetype(std::size(text)) - 1);
        if (!message.isEmpty())
            message += u' ';
        message += QStringView(reinterpret_cast<const char16_t*>(text), chars);
    }
    return message.simplified();
}

[[noreturn]] void Fail(SQLHSTMT statement) {
    const QString message = Diagnostics(SQL_HANDLE_STMT, statement);
    throw EDatabaseError(message.isEmpty()
                             ? QCoreApplication::translate("TADOQuery", "The ODBC driver failed")
                             : message);
}

void Check(SQLRETURN result, SQLHSTMT statement) {
    if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA)
        Fail(statement);
}

// How a column's values come from the driver.
struct OdbcColumn {
    SQLSMALLINT CType = SQL_C_WCHAR;
    SQLLEN Width = 0;        // bytes a value takes in the block
    bool Bound = false;      // else read by SQLGetData
    bool MayOverrun = false; // a bound text may be longer than its buffer
    // Left uninitialized: a result fills only the rows it has.
    std::unique_ptr<char[]> Values;
    std::unique_ptr<SQLLEN[]> Lengths;
};

// How a result's columns come from the driver, and the blocks bound for them; described once
// for the results of one prepared statement, which have the same columns.
struct OdbcLayout {
    std::vector<std::pair<QString, TFieldType>> Columns;
    std::vector<OdbcColumn> Odbc;
    SQLULEN MostRows = 1;
    SQLULEN Rows = 0;    // of the blocks bound, none before they are
    SQLULEN Fetched = 0; // the rows of the last fetch, as the driver counts them
};

OdbcColumn DescribeColumn(SQLHSTMT statement, SQLUSMALLINT number, bool rereadsRows,
                          std::vector<std::pair<QString, TFieldType>>& columns) {
    SQLWCHAR name[256];
    SQLSMALLINT nameLength = 0, sqlType = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    Check(SQLDescribeColW(statement, number, name, SQLSMALLINT(std::size(name)), &nameLength,
                          &sqlType, &size, &digits, &nullable),
          statement);
    const auto nameChars = std::min<qsizetype>(nameLength, qsizetype(std::size(name)) - 1);
    columns.emplace_back(QStringView(reinterpret_cast<const char16_t*>(name), nameChars).toString(),
                         OdbcFieldType(sqlType));
    OdbcColumn column;
    column.Bound = true;
    switch (columns.back().second) {
    case TFieldType::ftBoolean:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
        column.CType = SQL_C_SBIGINT;
        column.Width = sizeof(SQLBIGINT);
        break;
    case TFieldType::ftFloat:
        column.CType = SQL_C_DOUBLE;
        column.Width = sizeof(SQLDOUBLE);
        break;
    case TFieldType::ftDate:
        column.CType = SQL_C_TYPE_DATE;
        column.Width = sizeof(SQL_DATE_STRUCT);
        break;
    case TFieldType::ftTime:
        column.CType = SQL_C_TYPE_TIME;
        column.Width = sizeof(SQL_TIME_STRUCT);
        break;
    case TFieldType::ftDateTime:
        column.CType = SQL_C_TYPE_TIMESTAMP;
        column.Width = sizeof(SQL_TIMESTAMP_STRUCT);
        break;
    case TFieldType::ftBlob:
        column.CType = SQL_C_BINARY;
        column.Bound = false;
        break;
    default:
        // A decimal's sign, point and leading zero beside its digits; a character may take
        // two UTF-16 units; then the terminating zero.
        column.CType = SQL_C_WCHAR;
        column.MayOverrun = size == 0 || size > BoundTextChars;
        column.Bound = !column.MayOverrun || rereadsRows;
        column.Width = SQLLEN((2 * (column.MayOverrun ? PartChars : size) + 4) * sizeof(SQLWCHAR));
    }
    return column;
}

// Whether a text is longer than its buffer, which holds its terminating zero too.
bool Overruns(const OdbcColumn& odbc, SQLLEN length) {
    return length == SQL_NO_TOTAL || length > odbc.Width - SQLLEN(sizeof(SQLWCHAR));
}

// A value as the driver put it into a buffer of the column's C type and width.
void AppendFetched(ResultColumn& column, const OdbcColumn& odbc, const char* value, SQLLEN length) {
    if (length == SQL_NULL_DATA) {
        column.AppendNull();
        return;
    }
    switch (odbc.CType) {
    case SQL_C_SBIGINT:
        column.AppendInteger(*reinterpret_cast<const SQLBIGINT*>(value));
        return;
    case SQL_C_DOUBLE:
        column.AppendFloat(*reinterpret_cast<const SQLDOUBLE*>(value));
        return;
    case SQL_C_TYPE_DATE: {
        const auto& date = *reinterpret_cast<const SQL_DATE_STRUCT*>(value);
        column.AppendDate(QDate(date.year, date.month, date.day));
        return;
    }
    case SQL_C_TYPE_TIME: {
        const auto& time = *reinterpret_cast<const SQL_TIME_STRUCT*>(value);
        column.AppendTime(QTime(time.hour, time.minute, time.second));
        return;
    }
    case SQL_C_TYPE_TIMESTAMP: {
        const auto& stamp = *reinterpret_cast<const SQL_TIMESTAMP_STRUCT*>(value);
        column.AppendDateTime(
            QDate(stamp.year, stamp.month, stamp.day),
            QTime(stamp.hour, stamp.minute, stamp.second, int(stamp.fraction / 1000000)));
        return;
    }
    default:
        if (Overruns(odbc, length))
            throw EDatabaseError(QCoreApplication::translate(
                                     "TADOQuery", "A value of column '%1' is longer than the "
                                                  "driver declared")
                                     .arg(column.Name()));
        column.AppendText(QStringView(reinterpret_cast<const char16_t*>(value),
                                      qsizetype(length / SQLLEN(sizeof(SQLWCHAR)))));
    }
}

void AppendBound(ResultColumn& column, const OdbcColumn& odbc, std::size_t row) {
    AppendFetched(column, odbc, odbc.Values.get() + row * std::size_t(odbc.Width),
                  odbc.Lengths[row]);
}

// A value of a column that is not bound: a number or time at once, a text (in UTF-16) or
// bytes in parts.
void AppendUnbound(ResultColumn& column, const OdbcColumn& odbc, SQLHSTMT statement,
                   SQLUSMALLINT number) {
    const bool text = odbc.CType == SQL_C_WCHAR;
    if (!text && odbc.CType != SQL_C_BINARY) {
        alignas(SQL_TIMESTAMP_STRUCT) alignas(SQLBIGINT) alignas(
            SQLDOUBLE) char value[sizeof(SQL_TIMESTAMP_STRUCT)];
        SQLLEN length = 0;
        Check(SQLGetData(statement, number, odbc.CType, value, SQLLEN(sizeof(value)), &length),
              statement);
        AppendFetched(column, odbc, value, length);
        return;
    }
    const qsizetype terminator = text ? qsizetype(sizeof(SQLWCHAR)) : 0;
    QByteArray value;
    char part[8192];
    for (;;) {
        SQLLEN length = 0;
        const SQLRETURN result =
            SQLGetData(statement, number, odbc.CType, part, SQLLEN(sizeof(part)), &length);
        if (result == SQL_NO_DATA)
            break;
        Check(result, statement);
        if (length == SQL_NULL_DATA) {
            column.AppendNull();
            return;
        }
        const qsizetype room = qsizetype(sizeof(part)) - terminator;
        const bool whole = result == SQL_SUCCESS && length != SQL_NO_TOTAL && length <= room;
        value.append(part, whole ? qsizetype(length) : room);
        if (whole)
            break;
    }
    if (text)
        column.AppendText(QStringView(reinterpret_cast<const char16_t*>(value.constData()),
                                      value.size() / qsizetype(sizeof(SQLWCHAR))));
    else
        column.AppendBlob(value);
}

// The layout of the result the statement has at hand; no columns where it has no result. A
// layout kept for other results declares each bound text able to be longer than its buffer,
// where the driver can read a value again: a text's declared size may differ between results.
OdbcLayout DescribeResult(SQLHSTMT handle, void* connection, int batchRows, bool kept) {
    OdbcLayout layout;
    SQLSMALLINT count = 0;
    Check(SQLNumResultCols(handle, &count), handle);
    if (count == 0)
        return layout;
    SQLUINTEGER extensions = 0;
    SQLGetInfo(connection, SQL_GETDATA_EXTENSIONS, &extensions, sizeof(extensions), nullptr);
    const bool rereadsRows = (extensions & (SQL_GD_BLOCK | SQL_GD_BOUND | SQL_GD_ANY_ORDER)) ==
                             (SQL_GD_BLOCK | SQL_GD_BOUND | SQL_GD_ANY_ORDER);
    for (SQLUSMALLINT i = 1; i <= SQLUSMALLINT(count); ++i) {
        OdbcColumn column = DescribeColumn(handle, i, rereadsRows, layout.Columns);
        column.MayOverrun =
            column.MayOverrun || (kept && rereadsRows && column.CType == SQL_C_WCHAR);
        layout.Odbc.push_back(std::move(column));
    }
    // Values after a column read by SQLGetData are read so too, and such a result comes a
    // row at a time.
    const auto firstUnbound = std::find_if(layout.Odbc.begin(), layout.Odbc.end(),
                                           [](const OdbcColumn& c) { return !c.Bound; });
    std::for_each(firstUnbound, layout.Odbc.end(), [](OdbcColumn& c) { c.Bound = false; });
    layout.MostRows = firstUnbound == layout.Odbc.end() ? SQLULEN(batchRows) : 1;
    return layout;
}

// Binds the layout's bound columns to blocks of its rows, and its count of the rows fetched.
void BindBlock(SQLHSTMT statement, OdbcLayout& layout) {
    Check(SQLSetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE,
                         reinterpret_cast<SQLPOINTER>(layout.Rows), 0),
          statement);
    Check(SQLSetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &layout.Fetched, 0), statement);
    for (std::size_t i = 0; i < layout.Odbc.size(); ++i) {
        OdbcColumn& column = layout.Odbc[i];
        if (!column.Bound)
            continue;
        column.Values =
            std::make_unique_for_overwrite<char[]>(layout.Rows * std::size_t(column.Width));
        column.Lengths = std::make_unique_for_overwrite<SQLLEN[]>(layout.Rows);
        Check(SQLBindCol(statement, SQLUSMALLINT(i + 1), column.CType, column.Values.get(),
                         column.Width, column.Lengths.get()),
              statement);
    }
}

// The rows of a statement that has run, a block a fetch, by a layout of its result, which
// stays where it is: the driver writes the rows fetched into it.
class OdbcBlocks {
public:
    // Adds the result's columns to columns and binds its blocks, unless the layout's blocks are
    // bound to the handle already.
    OdbcBlocks(SQLHSTMT handle, OdbcLayout& layout, bool bound, std::vector<ResultColumn>& columns)
        : handle_(handle), layout_(layout), ended_(layout.Odbc.empty()) {
        for (const auto& [name, type] : layout.Columns)
            columns.emplace_back(name, type);
        if (ended_ || bound)
            return;
        // Most results of a grouped report hold a few records: the first block is small.
        if (layout.Rows == 0)
            layout.Rows = std::min<SQLULEN>(FirstBlockRows, layout.MostRows);
        BindBlock(handle, layout);
    }
    OdbcBlocks(const OdbcBlocks&) = delete;
    OdbcBlocks& operator=(const OdbcBlocks&) = delete;

    // Appends the next block's rows to columns made as the constructor made them and returns
    // their count; none at the end. A block of fewer rows than it has room for is the last.
    std::optional<qsizetype> Next(std::vector<ResultColumn>& columns) {
        if (ended_)
            return std::nullopt;
        const SQLRETURN result = SQLFetch(handle_);
        if (result == SQL_NO_DATA) {
            ended_ = true;
            return std::nullopt;
        }
        Check(result, handle_);
        const std::vector<OdbcColumn>& odbc = layout_.Odbc;
        const SQLULEN fetched = layout_.Fetched;
        for (std::size_t row = 0; row < fetched; ++row) {
            for (std::size_t i = 0; i < odbc.size(); ++i) {
                const OdbcColumn& column = odbc[i];
                if (column.Bound && !(column.MayOverrun && Overruns(column, column.Lengths[row]))) {
                    AppendBound(columns[i], column, row);
                    continue;
                }
                if (column.Bound) // the row of the block the value is read again from
                    Check(SQLSetPos(handle_, SQLSETPOSIROW(row + 1), SQL_POSITION,
                                    SQL_LOCK_NO_CHANGE),
                          handle_);
                AppendUnbound(columns[i], column, handle_, SQLUSMALLINT(i + 1));
            }
        }
        ended_ = fetched < layout_.Rows;
        if (fetched == layout_.Rows && layout_.Rows < layout_.MostRows) {
            layout_.Rows = layout_.MostRows;
            BindBlock(handle_, layout_);
        }
        return qsizetype(fetched);
    }

private:
    SQLHSTMT handle_;
    OdbcLayout& layout_;
    bool ended_;
};

// The rows of a statement that has run, in blocks.
qsizetype ReadRows(SQLHSTMT handle, OdbcLayout& layout, bool bound,
                   std::vector<ResultColumn>& columns) {
    OdbcBlocks blocks(handle, layout, bound, columns);
    qsizetype records = 0;
    while (const std::optional<qsizetype> block = blocks.Next(columns))
        records += *block;
    return records;
}

qsizetype ReadRows(SQLHSTMT handle, void* connection, std::vector<ResultColumn>& columns,
                   int batchRows) {
    OdbcLayout layout = DescribeResult(handle, connection, batchRows, false);
    return ReadRows(handle, layout, false, columns);
}

OdbcStatement NewStatement(void* connection) {
    SQLHSTMT handle = nullptr;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection, &handle)))
        throw EDatabaseError(Diagnostics(SQL_HANDLE_DBC, connection));
    return OdbcStatement(handle);
}

SQLWCHAR* Utf16(const QString& text) {
    return const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(text.utf16()));
}

} // namespace

qsizetype ReadOdbcResult(void* connection, const QString& text, std::vector<ResultColumn>& columns,
                         int batchRows) {
    const OdbcStatement statement = NewStatement(connection);
    SQLHSTMT handle = statement.get();
    Check(SQLExecDirectW(handle, Utf16(text), SQLINTEGER(text.size())), handle);
    return ReadRows(handle, connection, columns, batchRows);
}

std::unique_ptr<RowStream> StreamOdbcResult(void* connection, const QString& text,
                                            ConnectionGuard& guard, int batchRows) {
    // Shared by the stream's reading and its end, which frees the statement.
    struct Reading {
        OdbcStatement Statement;
        OdbcLayout Layout;
        std::unique_ptr<OdbcBlocks> Blocks;
    };
    auto reading = std::make_shared<Reading>();
    reading->Statement = NewStatement(connection);
    SQLHSTMT handle = reading->Statement.get();
    Check(SQLExecDirectW(handle, Utf16(text), SQLINTEGER(text.size())), handle);
    std::vector<ResultColumn> columns;
    reading->Layout = DescribeResult(handle, connection, batchRows, false);
    reading->Blocks = std::make_unique<OdbcBlocks>(handle, reading->Layout, false, columns);
    auto read = [reading](std::vector<ResultColumn>& block, qsizetype) {
        return reading->Blocks->Next(block).has_value();
    };
    auto end = [reading](bool) {
        reading->Blocks.reset();
        reading->Statement.reset();
    };
    SQLUSMALLINT activities = 1;
    SQLGetInfo(connection, SQL_MAX_CONCURRENT_ACTIVITIES, &activities, sizeof(activities), nullptr);
    return std::make_unique<RowStream>(std::move(columns), read, end, guard, activities != 1);
}

// Members in this order: the buffers outlast the statement's bindings.
struct OdbcTextReading {
    explicit OdbcTextReading(void* connection)
        : Connection(connection), Statement(NewStatement(connection)) {}

    void* Connection;
    std::map<QByteArray, OdbcLayout> Kept; // by shape
    OdbcLayout Unnamed;
    OdbcStatement Statement;
    const OdbcLayout* Bound = nullptr; // whose blocks the statement has
};

void OdbcTextReadingFree::operator()(OdbcTextReading* reading) const {
    delete reading;
}

OdbcTexts NewOdbcTexts(void* connection) {
    return OdbcTexts(new OdbcTextReading(connection));
}

void ForgetOdbcShape(OdbcTextReading& texts, const QByteArray& shape) {
    const auto kept = texts.Kept.find(shape);
    if (kept == texts.Kept.end())
        return;
    if (texts.Bound == &kept->second) {
        SQLFreeStmt(texts.Statement.get(), SQL_UNBIND);
        texts.Bound = nullptr;
    }
    texts.Kept.erase(kept);
}

std::vector<OdbcKeptResult> ReadOdbcResults(OdbcTextReading& texts, const QString& text,
                                            const std::vector<QByteArray>& shapes, int batchRows) {
    SQLHSTMT handle = texts.Statement.get();
    std::vector<OdbcKeptResult> results;
    try {
        Check(SQLExecDirectW(handle, Utf16(text), SQLINTEGER(text.size())), handle);
        for (;;) {
            const std::size_t index = results.size();
            const QByteArray shape = index < shapes.size() ? shapes[index] : QByteArray();
            OdbcLayout* layout = &texts.Unnamed;
            if (!shape.isEmpty()) {
                // Kept once described: a description that fails keeps nothing for the shape.
                auto at = texts.Kept.find(shape);
                if (at == texts.Kept.end()) {
                    OdbcLayout described =
                        DescribeResult(handle, texts.Connection, batchRows, true);
                    at = texts.Kept.emplace(shape, std::move(described)).first;
                }
                layout = &at->second;
            }
            if (layout != texts.Bound)
                SQLFreeStmt(handle, SQL_UNBIND);
            // Described after the unbinding: the blocks bound for the last go with its layout.
            if (shape.isEmpty())
                texts.Unnamed = DescribeResult(handle, texts.Connection, batchRows, false);
            OdbcKeptResult& result = results.emplace_back();
            result.Records = ReadRows(handle, *layout, layout == texts.Bound, result.Columns);
            texts.Bound = layout == &texts.Unnamed ? nullptr : layout;
            const SQLRETURN more = SQLMoreResults(handle);
            if (more == SQL_NO_DATA)
                return results;
            Check(more, handle);
        }
    } catch (...) {
        // The statement is left without a cursor or bindings for the next text.
        SQLFreeStmt(handle, SQL_CLOSE);
        SQLFreeStmt(handle, SQL_UNBIND);
        texts.Bound = nullptr;
        throw;
    }
}

qsizetype ReadOdbcResult(OdbcStatementCache& statements, const QString& text,
                         const TBoundStatement& bound, std::vector<ResultColumn>& columns,
                         int batchRows) {
    // psqlODBC declares no type for a parameter, whatever SQLBindParameter says, and leaves it
    // to the server to infer one from where it stands; each is cast to its literal's type in
    // the code instead, and bound as the literal's text, which the type reads as the literal.
    std::vector<QByteArray> literals;
    QStringList types;
    for (const QString& value : bound.Values) {
        const std::optional<QString> literal = SingleNumberLiteral(value);
        if (!literal)
            return ReadOdbcResult(statements.Connection(), text, columns, batchRows);
        literals.push_back(literal->toLatin1());
        types.push_back(QLatin1StringView(PostgresLiteralType(*literal).Name));
    }
    const QString code =
        bound.Code([&types](qsizetype i) { return QStringLiteral("CAST(? AS %1)").arg(types[i]); });
    OdbcStatement statement = statements.Take(code);
    if (!statement) {
        statement = NewStatement(statements.Connection());
        Check(SQLPrepareW(statement.get(), Utf16(code), SQLINTEGER(code.size())), statement.get());
    }
    SQLHSTMT handle = statement.get();
    std::vector<SQLLEN> lengths(literals.size());
    for (std::size_t i = 0; i < literals.size(); ++i) {
        lengths[i] = SQLLEN(literals[i].size());
        Check(SQLBindParameter(handle, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR,
                               SQL_VARCHAR, SQLULEN(literals[i].size()), 0, literals[i].data(),
                               lengths[i], &lengths[i]),
              handle);
    }
    Check(SQLExecute(handle), handle);
    const qsizetype records = ReadRows(handle, statements.Connection(), columns, batchRows);
    // Kept without its cursor and without the buffers that go now.
    SQLFreeStmt(handle, SQL_CLOSE);
    SQLFreeStmt(handle, SQL_UNBIND);
    SQLFreeStmt(handle, SQL_RESET_PARAMS);
    SQLSetStmtAttr(handle, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
    statements.Keep(code, std::move(statement));
    return records;
}

} // namespace zr
