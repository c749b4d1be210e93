/*
 * Turns the rows of a statement or a CSV file into the numbered runs of a batch, each with its
 * output path. Make drives it: it reads all rows, builds a run for every row, checks the outputs
 * of the whole batch and only then cuts out the shard. That order gives each shard the same
 * numbers, paths and refusals, provided the rows come in the same order. Nothing is written here,
 * so a refusal leaves existing outputs alone.
 */
#include "BatchPlan.h"

#include "../platform/Exception.h"
#include "../platform/db/SqlTokens.h"
#include "../platform/db/TADOConnection.h"
#include "../platform/db/TADOQuery.h"
#include "CommandLine.h"
#include "CsvRows.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace zr {

namespace {

// The usual file system limit for one name in a path, counted in bytes and not in characters.
constexpr qsizetype MaxFileNameBytes = 255;
constexpr int MaxClashesListed = 10;

// Sets ordered along with the rows. The lines of a file have a fixed order, so it is true there; a
// statement has to earn it with an ORDER BY.
QList<QStringList> ReadRows(const CommandLine& line, bool* ordered) {
    if (!line.Batch.EachFile.isEmpty()) {
        QList<QStringList> rows;
        for (CsvRows::Record& record :
             CsvRows::Read(line.Batch.EachFile, line.Batch.EachHeader, BatchPlan::MaxValues))
            rows << std::move(record.Fields);
        *ordered = true;
        return rows;
    }
    // The connection lives only for this call, which works because RowsOf copies the values into
    // strings.
    TADOConnection connection;
    connection.SetConnectionString(line.ConnectionString);
    connection.Open();
    *ordered = BatchPlan::Ordered(connection, line.Batch.EachStatement);
    return BatchPlan::RowsOf(connection, line.Batch.EachStatement);
}

// Refuses runs that would write one file: the same name, or names that differ only in case.
void RefuseClashes(const QList<BatchRun>& runs) {
    // Holds pointers into runs, so that list must not change while the map is in use.
    QHash<QString, QList<const BatchRun*>> byName;
    QStringList order;
    for (const BatchRun& run : runs) {
        // The absolute path gives a relative and an absolute spelling one key, and case folding
        // does the same for "A.pdf" and "a.pdf", which are one file on a file system that ignores
        // case.
        const QString key = QFileInfo(run.Output).absoluteFilePath().toCaseFolded();
        auto& same = byName[key];
        // The size is 1 only when the second run of a name arrives, so a name shared by three runs
        // is still noted once. The separate list also keeps the clashes in row order, which a hash
        // does not.
        if (same.size() == 1)
            order << key;
        same << &run;
    }
    if (order.isEmpty())
        return;
    QStringList lines;
    // Capped at the list's own size, since first() must not be asked for more than there is. With
    // 12 clashes, 10 are listed and the last line says "and 2 more".
    for (const QString& key : order.first(std::min<qsizetype>(order.size(), MaxClashesListed))) {
        QStringList rows;
        for (const BatchRun* run : byName[key])
            rows << QCoreApplication::translate("zr::BatchPlan", "run %1 (%2) writes \"%3\"")
                        .arg(run->Number)
                        .arg(run->Values.join(QStringLiteral(", ")), run->Output);
        lines << rows.join(QStringLiteral("; "));
    }
    if (order.size() > MaxClashesListed)
        lines << QCoreApplication::translate("zr::BatchPlan", "and %1 more")
                     .arg(order.size() - MaxClashesListed);
    throw Exception(QCoreApplication::translate(
                        "zr::BatchPlan",
                        "the output pattern gives two runs one file, so no run is started:\n  %1")
                        .arg(lines.join(QStringLiteral("\n  "))));
}

// Measures the file name without its folder, in UTF-8: 130 letters "å" are 260 bytes and are
// refused.
void RefuseLongNames(const QList<BatchRun>& runs) {
    for (const BatchRun& run : runs)
        if (QFileInfo(run.Output).fileName().toUtf8().size() > MaxFileNameBytes)
            throw Exception(
                QCoreApplication::translate(
                    "zr::BatchPlan", "the output name of run %1 is longer than %2 bytes: \"%3\"")
                    .arg(run.Number)
                    .arg(MaxFileNameBytes)
                    .arg(run.Output));
}

} // namespace

QString BatchPlan::UnorderedWarning() {
    return QCoreApplication::translate(
        "zr::BatchPlan",
        "the --each statement has no ORDER BY: without an order on a key its rows may "
        "come in another order each time, and shards then miss or repeat rows");
}

bool BatchPlan::Ordered(TADOConnection& connection, const QString& statement) {
    static const QRegularExpression orderBy(QStringLiteral("\\border\\s+by\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Quoted text and comments are blanked first, so an "order by" inside them does not count as
    // an order.
    const QString code = BlankedTokens(statement, SqlTokensOf(statement, connection.Dialect()));
    return orderBy.match(code).hasMatch();
}

QList<QStringList> BatchPlan::RowsOf(TADOConnection& connection, const QString& statement) {
    TADOQuery query;
    query.SetConnection(&connection);
    query.SQL().SetText(statement);
    query.OpenForward();
    // Checked before the first row is fetched, so too many columns are refused even when the
    // statement returns no rows.
    if (query.FieldCount() > MaxValues)
        throw Exception(QCoreApplication::translate(
                            "zr::BatchPlan",
                            "the --each statement returns %1 columns; a run takes at most %2 "
                            "(:PARA1 to :PARA%2)")
                            .arg(query.FieldCount())
                            .arg(MaxValues));
    QList<QStringList> rows;
    for (; !query.Eof(); query.Next()) {
        QStringList values;
        for (int i = 0; i < query.FieldCount(); ++i)
            values << query.Fields(i).AsString();
        rows << values;
    }
    return rows;
}

BatchPlan BatchPlan::Make(const CommandLine& line) {
    BatchPlan plan;
    bool ordered = true;
    const QList<QStringList> rows = ReadRows(line, &ordered);
    const BatchOptions& options = line.Batch;
    // A single shard runs every row whatever the order, so only a split batch gets the warning.
    if (!ordered && options.ShardCount > 1)
        plan.Warnings
            << QCoreApplication::translate("zr::BatchPlan", "warning: %1").arg(UnorderedWarning());
    const OutputPattern pattern(line.OutputPath);
    plan.Combined = pattern.Combined();
    plan.RowCount = int(rows.size());
    // The first row stands for all of them. Without rows there is nothing to compare the pattern
    // with, and the plan comes back with no runs.
    const qsizetype columns = rows.isEmpty() ? 0 : rows.first().size();
    if (!rows.isEmpty() && pattern.HighestValue() > columns)
        throw Exception(
            QCoreApplication::translate(
                "zr::BatchPlan", "the output pattern names {%1}, and the rows have %2 values")
                .arg(pattern.HighestValue())
                .arg(columns));
    QList<BatchRun> all;
    for (int position = 0; position < plan.RowCount; ++position) {
        BatchRun run;
        run.Number = position + 1;
        run.Values = rows[position];
        // Takes the number and the total of the whole batch, not of the shard, so the shards agree
        // on each path.
        run.Output = pattern.PathOf(run.Values, run.Number, plan.RowCount);
        all << run;
    }
    // Every shard refuses the same clashes, also those of rows it does not run.
    if (!plan.Combined) {
        // A combined plan skips both checks, as its runs share one output by design.
        RefuseLongNames(all);
        RefuseClashes(all);
    }
    // With 8 rows, shard 1/3 takes positions 1, 4 and 7, which are runs 2, 5 and 8. An index
    // beyond the last row gives an empty plan.
    for (int position = options.ShardIndex; position < plan.RowCount;
         position += options.ShardCount)
        plan.Runs << all[position];
    return plan;
}

} // namespace zr
