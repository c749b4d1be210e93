/*
 * Judges a libpq result and turns a failed one into a single line of text.
 */
#include "PgResults.h"

#include <utility>

namespace zr {

bool PgSucceeded(const PGresult* result) {
    // libpq gives PGRES_FATAL_ERROR for a null result, so the status can be asked before the null
    // test. PGRES_SINGLE_TUPLE does not count as success here.
    const ExecStatusType status = PQresultStatus(result);
    return result && (status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK);
}

QString PgServerMessage(PGconn* connection, const PGresult* result) {
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    if (!primary) {
        const char* own = result ? PQresultErrorMessage(result) : "";
        return QString::fromUtf8(*own ? own : PQerrorMessage(connection)).simplified();
    }
    QString message = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_SEVERITY)) +
                      QStringLiteral(": ") + QString::fromUtf8(primary);
    // A field the server left out comes as null and is skipped, giving for example "ERROR: text
    // HINT: advice".
    for (const auto& [field, label] :
         {std::pair{PG_DIAG_MESSAGE_DETAIL, "DETAIL"}, std::pair{PG_DIAG_MESSAGE_HINT, "HINT"}})
        if (const char* text = PQresultErrorField(result, field))
            message +=
                u' ' + QLatin1StringView(label) + QStringLiteral(": ") + QString::fromUtf8(text);
    return message.simplified();
}

} // namespace zr
