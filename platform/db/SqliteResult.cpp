#include "SqliteResult.h"

#include "../Exception.h"
#include "FieldTypes.h"
#include "NumberLiterals.h"

#include <QByteArray>
#include <limits>
#include <sqlite3.h>

namespace zr {

namespace {

// A declared type of another name than the known ones reads as text; an expression takes
// the type of its first value.
TFieldType ColumnType(sqlite3_stmt* statement, int column, bool onRecord) {
    const char* declared = sqlite3_column_decltype(statement, column);
    if (declared && *declared) {
        const TFieldType type = SqliteDeclaredType(QString::fromUtf8(declared));
        return type == TFieldType::ftUnknown ? TFieldType::ftString : type;
    }
    switch (onRecord ? sqlite3_column_type(statement, column) : SQLITE_NULL) {
    case SQLITE_INTEGER:
        return TFieldType::ftInteger;
    case SQLITE_FLOAT:
        return TFieldType::ftFloat;
    case SQLITE_TEXT:
        return TFieldType::ftString;
    case SQLITE_BLOB:
        return TFieldType::ftBlob;
    default:
        return TFieldType::ftUnknown;
    }
}

void AppendValue(ResultColumn& column, sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL:
        column.AppendNull();
        return;
    case SQLITE_INTEGER:
        column.AppendInteger(sqlite3_column_int64(statement, index));
        return;
    case SQLITE_FLOAT:
        column.AppendFloat(sqlite3_column_double(statement, index));
        return;
    case SQLITE_BLOB: {
        const void* bytes = sqlite3_column_blob(statement, index);
        column.AppendBlob(QByteArrayView(static_cast<const char*>(bytes),
                                         sqlite3_column_bytes(statement, index)));
        return;
    }
    default: {
        // ASCII reads the same whatever decodes it; other texts take SQLite's own conversion,
        // which also decides what a malformed byte becomes.
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
        const QByteArrayView bytes(utf8, sqlite3_column_bytes(statement, index));
        if (IsAscii(bytes)) {
            column.AppendAsciiText(QLatin1StringView(bytes));
            return;
        }
        const void* text = sqlite3_column_text16(statement, index);
        column.AppendText(QStringView(static_cast<const char16_t*>(text),
                                      sqlite3_column_bytes16(statement, index) / 2));
    }
    }
}

// The real SQLite reads a literal as: its own conversion of the text (which rounds a few long
// or extreme literals otherwise than the C library would).
double SqliteReal(SqliteStatementCache& statements, const QString& literal) {
    const QString text = QStringLiteral("SELECT CAST(?1 AS REAL)");
    SqliteStatement statement = statements.Take(text, 1);
    const QByteArray utf8 = literal.toUtf8();
    sqlite3_bind_text(statement.get(), 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(statement.get()) != SQLITE_ROW)
        throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(statements.Database())));
    const double real = sqlite3_column_double(statement.get(), 0);
    statements.Keep(text, std::move(statement));
    return real;
}

// A bound value as SQLite reads its literal.
struct SqliteNumber {
    std::optional<qint64> Integer;
    double Real = 0;
};

// None when a value is no single number.
std::optional<std::vector<SqliteNumber>> SqliteNumbers(SqliteStatementCache& statements,
                                                       const QStringList& values) {
    std::vector<SqliteNumber> numbers;
    for (const QString& value : values) {
        const std::optional<QString> literal = SingleNumberLiteral(value);
        if (!literal)
            return std::nullopt;
        SqliteNumber number{IntegerLiteral(*literal)};
        if (!number.Integer)
            number.Real = SqliteReal(statements, *literal);
        numbers.push_back(number);
    }
    return numbers;
}

// A statement run a few records at a time.
struct SqliteRun {
    QString Key; // the text the statement is kept for
    SqliteStatement Statement;
    int State; // of the last step: SQLITE_ROW while a record is there to read
};

// Takes the statement, binds the bound form's values and steps to the first record. Raises
// as ReadSqliteResult where the statement does not prepare; the run's State tells a first
// record that failed.
SqliteRun StartSqliteRun(SqliteStatementCache& statements, const QString& text,
                         const TBoundStatement* bound) {
    std::optional<std::vector<SqliteNumber>> numbers;
    if (bound)
        numbers = SqliteNumbers(statements, bound->Values);
    SqliteRun run{numbers ? bound->QuestionMarkCode() : text, {}, SQLITE_DONE};
    run.Statement = statements.Take(run.Key, numbers ? int(numbers->size()) : 0);
    sqlite3_stmt* const prepared = run.Statement.get();
    for (int i = 0; numbers && i < int(numbers->size()); ++i) {
        const SqliteNumber& number = (*numbers)[std::size_t(i)];
        if (number.Integer)
            sqlite3_bind_int64(prepared, i + 1, *number.Integer);
        else
            sqlite3_bind_double(prepared, i + 1, number.Real);
    }
    run.State = sqlite3_step(prepared);
    return run;
}

// The run's columns, named and typed, without values.
std::vector<ResultColumn> SqliteResultColumns(const SqliteRun& run) {
    sqlite3_stmt* const prepared = run.Statement.get();
    const int count = sqlite3_column_count(prepared);
    std::vector<ResultColumn> columns;
    columns.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        columns.emplace_back(QString::fromUtf8(sqlite3_column_name(prepared, i)).remove(u'"'),
                             ColumnType(prepared, i, run.State == SQLITE_ROW));
    return columns;
}

// Appends at most `most` records to the columns and returns how many; the run's State then
// tells SQLITE_ROW (more to read), SQLITE_DONE or the failure.
qsizetype ReadSqliteRecords(SqliteRun& run, std::vector<ResultColumn>& columns, qsizetype most) {
    sqlite3_stmt* const prepared = run.Statement.get();
    const int count = int(columns.size());
    qsizetype records = 0;
    for (; run.State == SQLITE_ROW && records < most; run.State = sqlite3_step(prepared)) {
        for (int i = 0; i < count; ++i)
            AppendValue(columns[std::size_t(i)], prepared, i);
        ++records;
    }
    return records;
}

} // namespace

qsizetype ReadSqliteResult(SqliteStatementCache& statements, const QString& text,
                           const TBoundStatement* bound, std::vector<ResultColumn>& columns) {
    SqliteRun run = StartSqliteRun(statements, text, bound);
    columns = SqliteResultColumns(run);
    const qsizetype records =
        ReadSqliteRecords(run, columns, std::numeric_limits<qsizetype>::max());
    if (run.State != SQLITE_DONE)
        throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(statements.Database())));
    statements.Keep(run.Key, std::move(run.Statement));
    return records;
}

std::unique_ptr<RowStream> StreamSqliteResult(SqliteStatementCache& statements, const QString& text,
                                              const TBoundStatement* bound,
                                              ConnectionGuard& guard) {
    auto run = std::make_shared<SqliteRun>(StartSqliteRun(statements, text, bound));
    sqlite3* const db = statements.Database();
    // A first record that failed fails at its read, as a later one does.
    const std::exception_ptr failure =
        run->State == SQLITE_ROW || run->State == SQLITE_DONE
            ? nullptr
            : std::make_exception_ptr(EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db))));
    std::vector<ResultColumn> columns = SqliteResultColumns(*run);
    if (run->State != SQLITE_ROW) {
        if (!failure)
            statements.Keep(run->Key, std::move(run->Statement));
        return std::make_unique<RowStream>(std::move(columns), failure);
    }
    auto read = [run, db](std::vector<ResultColumn>& block, qsizetype most) {
        ReadSqliteRecords(*run, block, most);
        if (run->State != SQLITE_ROW && run->State != SQLITE_DONE)
            throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db)));
        return run->State == SQLITE_ROW;
    };
    auto end = [run, &statements](bool failed) {
        if (failed) // a failed statement is not kept, as ReadSqliteResult keeps none
            run->Statement.reset();
        else
            statements.Keep(run->Key, std::move(run->Statement));
    };
    return std::make_unique<RowStream>(std::move(columns), read, end, guard, true);
}

} // namespace zr
