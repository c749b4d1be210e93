/*
 * Checks a template as a run over rows would use it, by finding how many values a row gives and
 * passing that many dummy parameters to the template check. The count comes from the CSV file if
 * one is given, else from the prepared statement. Trouble with the rows does not end the check: it
 * is recorded, and the template is still checked, with the largest number of parameters where the
 * count is unknown. What was recorded about the rows is then put ahead of what the template check
 * reports.
 */
#include "EachCheck.h"

#include "../platform/Exception.h"
#include "../platform/db/StatementShape.h"
#include "../platform/db/TADOConnection.h"
#include "BatchPlan.h"
#include "CommandLine.h"
#include "CsvRows.h"

#include <QCoreApplication>
#include <optional>

namespace zr {

namespace {

// The number of values each row gives; none where it cannot be told. Findings and notes on
// the rows' source go into result.
std::optional<int> ColumnsOfRows(const CommandLine& line, TADOConnection* connection,
                                 TCheckResult& result) {
    const BatchOptions& batch = line.Batch;
    if (!batch.EachFile.isEmpty()) {
        try {
            // The header is kept as a row, so a file with nothing but a header still tells its
            // width. The first record speaks for all, as Read refuses rows of differing width.
            const QList<CsvRows::Record> rows =
                CsvRows::Read(batch.EachFile, /*header=*/false, BatchPlan::MaxValues);
            return rows.isEmpty() ? 0 : int(rows.first().Fields.size());
        } catch (const Exception& error) {
            result.Findings << error.Message();
            return std::nullopt;
        }
    }
    // Only the statement needs a connection; the rows of a file were counted above without one.
    if (!connection) {
        result.Notes << QCoreApplication::translate(
            "zr::EachCheck", "the --each statement is not checked: give --connect");
        return std::nullopt;
    }
    try {
        if (!BatchPlan::Ordered(*connection, batch.EachStatement))
            result.Warnings << QCoreApplication::translate("zr::EachCheck", "--each: warning: %1")
                                   .arg(BatchPlan::UnorderedWarning());
        const TStatementShape shape = DescribeStatement(*connection, batch.EachStatement);
        if (!shape.Error.isEmpty()) {
            result.Findings << QCoreApplication::translate(
                                   "zr::EachCheck", "--each: the statement does not prepare: %1")
                                   .arg(shape.Error);
            return std::nullopt;
        }
        if (!shape.Columns)
            result.Notes << QCoreApplication::translate(
                                "zr::EachCheck",
                                "the columns of the --each statement are not checked: %1 tells "
                                "the columns of a statement only by running it")
                                .arg(shape.DriverName);
        else if (*shape.Columns > BatchPlan::MaxValues)
            result.Findings << QCoreApplication::translate(
                                   "zr::EachCheck",
                                   "--each: the statement returns %1 columns; a run takes at "
                                   "most %2 (:PARA1 to :PARA%2)")
                                   .arg(*shape.Columns)
                                   .arg(BatchPlan::MaxValues);
        // Empty when the driver cannot tell; a count above the limit goes back as it is, and
        // CheckEach caps it.
        return shape.Columns;
    } catch (const Exception& error) {
        result.Findings
            << QCoreApplication::translate("zr::EachCheck", "--each: %1").arg(error.Message());
        return std::nullopt;
    }
}

} // namespace

TCheckResult CheckEach(const CommandLine& line, TADOConnection* connection) {
    TCheckResult rows;
    const std::optional<int> columns = ColumnsOfRows(line, connection, rows);
    // Every parameter a row gives, as a value that any query takes; all nine where the
    // number of columns is not known.
    const int given = std::min(columns.value_or(BatchPlan::MaxValues), BatchPlan::MaxValues);
    QString params;
    // Three columns give "0;0;0;", twelve or an unknown number give nine zeros, and a file without
    // records gives no parameter at all.
    for (int i = 0; i < given; ++i)
        params += QStringLiteral("0;");
    TCheckResult result = CheckTemplate(line.TemplatePath, params, connection,
                                        line.Paper.size(QPageSize::Millimeter));
    result.Findings = rows.Findings + result.Findings;
    result.Warnings = rows.Warnings + result.Warnings;
    result.Notes = rows.Notes + result.Notes;
    return result;
}

} // namespace zr
