#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace zr {

class TADOConnection;

// What a check of a template found: findings, one line each ("report.ini:12: [RowData] ..."),
// warnings where a valid template is likely not what its author meant (in the same form),
// and notes on what it could not check, which are no findings.
struct TCheckResult {
    QStringList Findings;
    QStringList Warnings;
    QStringList Notes;
};

// Reads a template with its includes, as a run reads it, and looks for the mistakes that a
// run passes over in silence or reports without a place: unknown keywords (with the nearest
// known one), items in sections that ignore them, wrong argument counts, General keys that
// nothing reads or whose value does not convert, bitmap files that are missing or unreadable,
// includes that cannot be read, and :PARA numbers that the parameters do not give. With a
// connection, each section's query is prepared and described, never run (":DATA" fields read
// as 0), and its columns are counted against the lines that read them, where the driver tells
// a prepared statement's columns. It warns of lines that a "//" cuts and of items placed
// beyond the paper (in millimetres, portrait; turned for a LANDSCAPE template). Lays nothing
// out and draws nothing.
TCheckResult CheckTemplate(const QString& templatePath, const QString& paramText,
                           TADOConnection* connection, QSizeF paperMm = QSizeF(210, 297));

} // namespace zr
