#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace zr {

// One run of a batch: its number among all rows (from 1), the row's values and where its
// output goes; with what came of it once it has ended.
struct BatchRun {
    enum class Status { Pending, Done, Failed, Skipped };

    int Number = 0;
    QStringList Values;
    QString Output;

    Status Outcome = Status::Pending;
    int Pages = 0;
    QString Error;       // Failed: the message as the user sees it
    QStringList Partial; // Failed: the files that hold the pages printed before the error
    double Seconds = 0;

    // One line of the manifest, and the form a worker process hands back an ended run in.
    QJsonObject ToJson() const;
    // The run of a JSON object of ToJson; fields that are missing stay at their defaults.
    static BatchRun FromJson(const QJsonObject& object);
    static QString StatusName(Status status);
};

} // namespace zr
