/*
 * Runs one statement through QSqlQuery and copies its whole result into columns. ReadResult goes
 * one of two ways, a prepared statement with bound integers on SQLite or the plain text, and both
 * end in Fetch. A prepared query is moved out of the cache while it runs and put back only after a
 * complete read, so one that failed is dropped.
 */
#include "QtReader.h"

#include "../Exception.h"
#include "DriverMessage.h"
#include "FieldTypes.h"
#include "NumberLiterals.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <optional>

namespace zr {

namespace {

// The integers of a bound form, which Qt's SQLite driver binds as SQLite reads their literals;
// none when a value is another number (whose conversion Qt's driver leaves to another copy of
// SQLite, or to the C library).
std::optional<QVariantList> SqliteIntegers(const TBoundStatement& bound) {
    // One value that is no integer literal gives none for the whole statement, which then runs as
    // its text. A statement without values gives an empty list, not none, and so still takes the
    // prepared way.
    QVariantList integers;
    for (const QString& value : bound.Values) {
        const std::optional<QString> literal = SingleNumberLiteral(value);
        const std::optional<qint64> integer = literal ? IntegerLiteral(*literal) : std::nullopt;
        if (!integer)
            return std::nullopt;
        integers.push_back(QVariant(qlonglong(*integer)));
    }
    return integers;
}

std::unique_ptr<QSqlQuery> NewQuery(const QSqlDatabase& db) {
    auto query = std::make_unique<QSqlQuery>(db);
    query->setForwardOnly(true);
    query->setNumericalPrecisionPolicy(QSql::HighPrecision);
    return query;
}

qsizetype Fetch(QSqlQuery& query, const QString& driverName, std::vector<ResultColumn>& columns) {
    const QSqlRecord record = query.record();
    // The columns must come in empty: field i of the record is appended to columns[i] below.
    for (int i = 0; i < record.count(); ++i)
        columns.emplace_back(record.fieldName(i), FieldTypeFor(record.field(i), driverName));
    const int count = int(columns.size());
    qsizetype records = 0;
    while (query.next()) {
        for (int i = 0; i < count; ++i) {
            if (query.isNull(i))
                columns[std::size_t(i)].AppendNull();
            else
                columns[std::size_t(i)].Append(query.value(i));
        }
        ++records;
    }
    return records;
}

} // namespace

qsizetype QtReader::ReadResult(const QString& text, const TBoundStatement* bound,
                               std::vector<ResultColumn>& columns) {
    // With false, a closed connection is not opened here.
    const QSqlDatabase db = QSqlDatabase::database(databaseName_, false);
    const std::optional<QVariantList> integers =
        bound && db.driverName() == u"QSQLITE" ? SqliteIntegers(*bound) : std::nullopt;
    std::unique_ptr<QSqlQuery> query;
    QString code;
    bool ran = false;
    if (integers) {
        // Prepared anew only for a code not kept; the driver's error stays on it.
        code = bound->QuestionMarkCode();
        std::optional<std::unique_ptr<QSqlQuery>> kept = prepared_.Take(code);
        query = kept ? std::move(*kept) : NewQuery(db);
        // A kept query is prepared already, so only its values are bound again.
        if (kept || query->prepare(code)) {
            for (int i = 0; i < int(integers->size()); ++i)
                query->bindValue(i, (*integers)[i]);
            ran = query->exec();
        }
    } else {
        query = NewQuery(db);
        ran = query->exec(text);
    }
    if (!ran)
        throw EDatabaseError(DriverMessage(query->lastError()));
    const qsizetype records = Fetch(*query, db.driverName(), columns);
    // The loop in Fetch ends alike after the last record and on a failure; only the error tells a
    // result cut short.
    if (query->lastError().isValid())
        throw EDatabaseError(DriverMessage(query->lastError()));
    // Lets go of the result set but leaves the query prepared, ready for new values.
    query->finish();
    if (integers)
        prepared_.Keep(code, std::move(query));
    return records;
}

void QtReader::Hold() {
    readHold_.Hold(QSqlDatabase::database(databaseName_, false));
}

void QtReader::Release() {
    readHold_.Release();
}

} // namespace zr
