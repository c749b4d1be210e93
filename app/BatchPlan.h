#pragma once

#include "BatchRun.h"
#include "OutputPattern.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zr {

struct CommandLine;
class TADOConnection;

// The runs of a batch, made before any of them starts: the rows of the --each statement (run
// once, on a read-only connection) or of the --each-file, the shard's share of them, and each
// run's output by the pattern. Two runs that would write one file (also when the names
// differ only in case) are refused here, with the clashing rows listed.
class BatchPlan {
public:
    static constexpr int MaxValues = 9;

    // Raises Exception for rows that cannot be read, a pattern that names a column the rows
    // lack, and clashing or too long output names.
    static BatchPlan Make(const CommandLine& line);

    QList<BatchRun> Runs;  // of the shard, in row order
    int RowCount = 0;      // of all shards
    bool Combined = false; // the pattern names one document
    QStringList Warnings;  // e.g. a statement without ORDER BY cut into shards

    // The rows of a statement, each with at most nine values. Raises Exception.
    static QList<QStringList> RowsOf(TADOConnection& connection, const QString& statement);
    // Whether the statement orders its rows (an ORDER BY outside quotes and comments); the
    // shards of a statement without one may not partition its rows.
    static bool Ordered(TADOConnection& connection, const QString& statement);
    static QString UnorderedWarning();
};

} // namespace zr
