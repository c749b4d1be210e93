/*
 * Turns libpq results into typed columns and runs prepared statements whose rows go straight into
 * them. The field type given to a column when it is added decides how its values are parsed later,
 * so columns are added before rows, once per query. Sending a statement and taking its rows are
 * separate steps, and the rows must be taken until libpq reports the end before the connection can
 * serve another query.
 */
#include "PgRows.h"

#include "../Exception.h"
#include "FieldTypes.h"
#include "PgResults.h"

#include <charconv>
#include <optional>
#include <utility>

namespace zr {

namespace {

// A time's text without the zone offset a timestamptz or timetz gives: the wall-clock time
// as the server wrote it.
QByteArrayView WithoutZone(QByteArrayView text, qsizetype timeStart) {
    // The search starts past the date, whose hyphens would pass for an offset's sign: in
    // "2024-05-01 12:30:00+02" the time begins at 11 and the text is cut at 19. A shorter text
    // such as "-infinity" is returned whole.
    for (qsizetype i = timeStart; i < text.size(); ++i)
        if (text[i] == '+' || text[i] == '-')
            return text.first(i);
    return text;
}

void AppendValue(ResultColumn& column, const char* value, int length) {
    const QByteArrayView text(value, length);
    switch (column.Type()) {
    case TFieldType::ftBoolean:
        column.AppendInteger(value[0] == 't' ? 1 : 0);
        return;
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint: {
        qint64 number = 0;
        // A number that does not parse or overflows 64 bits is kept as its text.
        if (std::from_chars(value, value + length, number).ec == std::errc())
            column.AppendInteger(number);
        else
            column.AppendAsciiText(QLatin1StringView(text));
        return;
    }
    case TFieldType::ftFloat: {
        // Also "Infinity", "-Infinity" and "NaN".
        double number = 0;
        if (std::from_chars(value, value + length, number).ec == std::errc())
            column.AppendFloat(number);
        else
            column.AppendUtf8Text(text);
        return;
    }
    case TFieldType::ftBlob: {
        std::size_t size = 0;
        unsigned char* bytes =
            PQunescapeBytea(reinterpret_cast<const unsigned char*>(value), &size);
        column.AppendBlob(QByteArrayView(reinterpret_cast<const char*>(bytes), qsizetype(size)));
        PQfreemem(bytes);
        return;
    }
    case TFieldType::ftTime:
        column.AppendUtf8Text(WithoutZone(text, 0));
        return;
    case TFieldType::ftDateTime:
        column.AppendUtf8Text(WithoutZone(text, 11));
        return;
    default:
        column.AppendUtf8Text(text);
    }
}

} // namespace

void AddColumns(const PGresult* result, std::vector<ResultColumn>& columns) {
    for (int i = 0; i < PQnfields(result); ++i)
        columns.emplace_back(QString::fromUtf8(PQfname(result, i)),
                             PostgresFieldType(PQftype(result, i)));
}

int AppendRows(const PGresult* result, std::vector<ResultColumn>& columns) {
    const int rows = PQntuples(result);
    // The count comes from the columns, which must be this result's own, in its order, from index
    // 0.
    const int fields = int(columns.size());
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < fields; ++i) {
            ResultColumn& column = columns[std::size_t(i)];
            // libpq gives an empty string for a null too, so only this test tells them apart.
            if (PQgetisnull(result, row, i))
                column.AppendNull();
            else
                AppendValue(column, PQgetvalue(result, row, i), PQgetlength(result, row, i));
        }
    }
    return rows;
}

bool SendPrepared(PGconn* connection, const QByteArray& name,
                  const std::vector<QByteArray>& values) {
    // These pointers borrow from values. A null QByteArray goes as empty text, not as SQL null.
    std::vector<const char*> texts;
    for (const QByteArray& value : values)
        texts.push_back(value.constData());
    return PQsendQueryPrepared(connection, name.constData(), int(texts.size()), texts.data(),
                               nullptr, nullptr, 0) == 1;
}

qsizetype TakeRows(PGconn* connection, std::vector<ResultColumn>& columns) {
    // Takes effect only between the send and the first PQgetResult.
    PQsetSingleRowMode(connection);
    const std::optional<qsizetype> records = TakePipelinedRows(connection, columns);
    if (!records)
        throw EDatabaseError(PgServerMessage(connection, nullptr));
    return *records;
}

std::optional<qsizetype> TakePipelinedRows(PGconn* connection, std::vector<ResultColumn>& columns) {
    PgResultHandle failed;
    bool described = false;
    bool aborted = false;
    qsizetype records = 0;
    // Null ends this query's results, leaving those of the next in a pipeline. Three rows in
    // single-row mode come as three results and an empty last one, counted 1+1+1+0.
    while (PGresult* taken = PQgetResult(connection)) {
        PgResultHandle result(taken);
        const ExecStatusType status = PQresultStatus(taken);
        if (failed || aborted)
            continue; // the results up to the end are taken, so the connection goes on
        if (status == PGRES_PIPELINE_ABORTED) {
            aborted = true;
        } else if (status != PGRES_SINGLE_TUPLE && status != PGRES_TUPLES_OK) {
            failed = std::move(result);
        } else {
            // A query without rows still gets its columns, from its one empty result.
            if (!std::exchange(described, true))
                AddColumns(taken, columns);
            records += AppendRows(taken, columns);
        }
    }
    // Rows appended before the failure stay in the columns.
    if (failed)
        throw EDatabaseError(PgServerMessage(connection, failed.get()));
    if (aborted)
        return std::nullopt;
    return records;
}

} // namespace zr
