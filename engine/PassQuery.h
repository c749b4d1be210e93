#pragma once

#include "../platform/db/BoundStatement.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zr {

class TADOQuery;

// Runs a statement on a query of the row passes and returns its record count, taken after
// the query has been moved to its last record and back to its first. A bound form of the
// statement (TADOQuery::SetBound) runs in its place where the query's connection binds values.
int OpenRecords(TADOQuery& query, const QString& statement,
                std::optional<TBoundStatement> bound = std::nullopt);
// Runs a statement on a query that goes through its records once (TADOQuery::StartForward);
// its first records are read by TADOQuery::ReadFirstRecords.
void StartForwardRecords(TADOQuery& query, const QString& statement);
// The texts of the current record's fields, in column order.
QStringList FieldTexts(const TADOQuery& query);
// Their bytes (TField::AsBytes), which a picture's text does not give back.
QList<QByteArray> FieldBytes(const TADOQuery& query);

} // namespace zr
