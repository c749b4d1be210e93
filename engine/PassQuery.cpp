/*
 * Runs a statement on a query, counted at once or read forward, and copies the current record into
 * lists that outlast the query's next move.
 */
#include "PassQuery.h"

#include "../platform/db/TADOQuery.h"

namespace zr {

namespace {

void SetStatement(TADOQuery& query, const QString& statement,
                  std::optional<TBoundStatement> bound) {
    query.Close();
    query.SQL().Clear();
    query.SQL().Add(statement);
    // Set on every run, also with nullopt, so that a bound form of the query's previous statement
    // does not stay beside the new text.
    query.SetBound(std::move(bound));
}

} // namespace

int OpenRecords(TADOQuery& query, const QString& statement, std::optional<TBoundStatement> bound) {
    SetStatement(query, statement, std::move(bound));
    query.Open();
    query.Last();
    query.First();
    return query.RecordCount();
}

void StartForwardRecords(TADOQuery& query, const QString& statement) {
    SetStatement(query, statement, std::nullopt);
    query.StartForward();
}

// PrintRowSection reads its column k at index k - 1 of this list.
QStringList FieldTexts(const TADOQuery& query) {
    QStringList texts;
    texts.reserve(query.FieldCount());
    for (int field = 0; field < query.FieldCount(); ++field)
        texts << query.Fields(field).AsString();
    return texts;
}

QList<QByteArray> FieldBytes(const TADOQuery& query) {
    QList<QByteArray> bytes;
    bytes.reserve(query.FieldCount());
    for (int field = 0; field < query.FieldCount(); ++field)
        bytes << query.Fields(field).AsBytes();
    return bytes;
}

} // namespace zr
