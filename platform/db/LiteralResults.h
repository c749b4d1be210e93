#pragma once

#include "RecentlyUsed.h"
#include "ResultColumn.h"
#include "SqlDialect.h"

#include <QString>
#include <optional>
#include <vector>

namespace zr {

// Whether the statement selects literals alone, each a quoted text or a single number
// ("SELECT 'Kund', 'Saldo'"): no data, time or setting can change its result.
bool SelectsLiteralsAlone(QStringView sql, SqlDialect dialect);

// A connection's results of statements that select literals alone, read from the database
// once and then given again: a page section runs its statement on every page, and through a
// server each run would be an exchange. The last sixteen such statements are kept.
class LiteralResults {
public:
    // The kept result of the statement into columns, and its record count; none when the
    // statement's result is not kept.
    std::optional<qsizetype> Read(const QString& text, std::vector<ResultColumn>& columns);
    // Keeps the result read for the statement when it selects literals alone.
    void Keep(const QString& text, SqlDialect dialect, const std::vector<ResultColumn>& columns,
              qsizetype records);

private:
    struct Result {
        std::vector<ResultColumn> Columns;
        qsizetype Records = 0;
    };
    TRecentlyUsed<QString, Result> kept_;
};

} // namespace zr
