/*
 * Converts a run to and from JSON, so that its result can be stored as a line or passed between
 * processes. ToJson and FromJson mirror each other and share StatusName, so a new field or status
 * has to be added on both sides.
 */
#include "BatchRun.h"

#include <QJsonArray>

namespace zr {

// These words are part of the JSON form and are therefore not translated; FromJson compares
// against them.
QString BatchRun::StatusName(Status status) {
    switch (status) {
    case Status::Pending:
        return QStringLiteral("pending");
    case Status::Done:
        return QStringLiteral("done");
    case Status::Failed:
        return QStringLiteral("failed");
    case Status::Skipped:
        return QStringLiteral("skipped");
    }
    return {};
}

QJsonObject BatchRun::ToJson() const {
    QJsonObject object{{QStringLiteral("number"), Number},
                       {QStringLiteral("values"), QJsonArray::fromStringList(Values)},
                       {QStringLiteral("output"), Output},
                       {QStringLiteral("pages"), Pages},
                       {QStringLiteral("status"), StatusName(Outcome)},
                       {QStringLiteral("seconds"), Seconds}};
    // Error and partial are written only when they have content; FromJson reads a missing key back
    // as empty.
    if (!Error.isEmpty())
        object.insert(QStringLiteral("error"), Error);
    if (!Partial.isEmpty())
        object.insert(QStringLiteral("partial"), QJsonArray::fromStringList(Partial));
    return object;
}

BatchRun BatchRun::FromJson(const QJsonObject& object) {
    BatchRun run;
    run.Number = object.value(QStringLiteral("number")).toInt();
    for (const QJsonValue& value : object.value(QStringLiteral("values")).toArray())
        run.Values << value.toString();
    run.Output = object.value(QStringLiteral("output")).toString();
    run.Pages = object.value(QStringLiteral("pages")).toInt();
    const QString status = object.value(QStringLiteral("status")).toString();
    // Searches the names of ToJson in reverse. A missing or unknown name matches none, and the run
    // stays Pending.
    for (const Status s : {Status::Pending, Status::Done, Status::Failed, Status::Skipped})
        if (StatusName(s) == status)
            run.Outcome = s;
    run.Error = object.value(QStringLiteral("error")).toString();
    for (const QJsonValue& name : object.value(QStringLiteral("partial")).toArray())
        run.Partial << name.toString();
    run.Seconds = object.value(QStringLiteral("seconds")).toDouble();
    return run;
}

} // namespace zr
