#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace zr {

// The rows of a CSV file as RFC 4180 writes them: fields separated by commas, records by line
// ends (CR LF, LF or CR), a field in double quotes may hold commas, line ends and doubled
// quotes. The text is UTF-8 (a byte-order mark is skipped). A blank line is no record.
class CsvRows {
public:
    // One record and the line it begins on, counted from 1.
    struct Record {
        QStringList Fields;
        int Line = 0;
    };

    // The records of the text; with header, the first is left out. Raises Exception
    // "NAME:LINE: ..." for a quote that is not closed, a quote inside an unquoted field,
    // text after a closing quote, a text that is not UTF-8, a record whose number of fields
    // differs from the first one's, and one with more than maxFields fields.
    static QList<Record> Parse(const QByteArray& text, const QString& name, bool header,
                               int maxFields);
    // The records of a regular file, as Parse reads them; raises Exception naming the file
    // when it cannot be read.
    static QList<Record> Read(const QString& path, bool header, int maxFields);
};

} // namespace zr
