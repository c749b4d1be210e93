/*
 * Turns CSV bytes into records and stops with an exception at the first fault it meets. Read opens
 * the file and hands all its bytes to Parse, which decodes them, then pulls record after record
 * from a CsvReader and holds each to the width of the first. The reader is a cursor over the
 * decoded text: its position and line number only move forward, and the helpers that skip
 * characters rely on their caller having checked what stands there. Faults in the text go out
 * through the reader's Fail, so they share one form.
 */
#include "CsvRows.h"

#include "../platform/Exception.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace zr {

namespace {

// Reads the records one field at a time, counting lines as it goes.
class CsvReader {
public:
    CsvReader(const QString& text, const QString& name) : text_(text), name_(name) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    int Line() const { return line_; }

    // The record from here to its line end; an empty list for a blank line.
    QStringList NextRecord() {
        QStringList fields;
        // Only a line with nothing on it gives an empty list: a line holding just "" gives one
        // empty field, and so counts as a record.
        if (AtLineEnd()) {
            SkipLineEnd();
            return fields;
        }
        for (;;) {
            fields << NextField();
            // Tested after a field, not before it: when the text ends right behind a comma, the
            // next round still adds the empty last field.
            if (AtEnd())
                return fields;
            if (AtLineEnd()) {
                SkipLineEnd();
                return fields;
            }
            ++at_; // the comma
        }
    }

    [[noreturn]] void Fail(int line, const QString& reason) const {
        throw Exception(QStringLiteral("%1:%2: %3").arg(name_).arg(line).arg(reason));
    }

private:
    bool AtLineEnd() const { return !AtEnd() && (text_[at_] == u'\r' || text_[at_] == u'\n'); }
    void SkipLineEnd() {
        // CR LF is one line end, so its CR is passed here and its LF below, and the line count
        // rises once.
        if (text_[at_] == u'\r' && at_ + 1 < text_.size() && text_[at_ + 1] == u'\n')
            ++at_;
        ++at_;
        ++line_;
    }

    QString NextField() {
        if (!AtEnd() && text_[at_] == u'"')
            return QuotedField();
        const qsizetype begin = at_;
        while (!AtEnd() && text_[at_] != u',' && !AtLineEnd()) {
            if (text_[at_] == u'"')
                Fail(line_, QCoreApplication::translate(
                                "zr::CsvRows",
                                "a quote inside a field that does not begin with one (write "
                                "the field in quotes and double the quote)"));
            ++at_;
        }
        return text_.mid(begin, at_ - begin);
    }

    QString QuotedField() {
        // Kept because line_ moves on inside the field, and a missing closing quote is noticed
        // only at the end of the text.
        const int opening = line_;
        QString field;
        ++at_;
        for (;;) {
            if (AtEnd())
                Fail(opening,
                     QCoreApplication::translate("zr::CsvRows", "the quoted field is not closed"));
            const QChar c = text_[at_];
            if (c == u'"') {
                // A doubled quote stands for one and the field goes on: "a""b" reads as a"b.
                if (at_ + 1 < text_.size() && text_[at_ + 1] == u'"') {
                    field += u'"';
                    at_ += 2;
                    continue;
                }
                ++at_;
                if (!AtEnd() && text_[at_] != u',' && !AtLineEnd())
                    Fail(line_, QCoreApplication::translate(
                                    "zr::CsvRows", "text after the closing quote of a field"));
                return field;
            }
            // A CR before LF is not counted, as the LF will be; both characters still go into the
            // field.
            if (c == u'\n' || (c == u'\r' && !(at_ + 1 < text_.size() && text_[at_ + 1] == u'\n')))
                ++line_;
            field += c;
            ++at_;
        }
    }

    QString text_;
    QString name_;
    qsizetype at_ = 0;
    int line_ = 1;
};

// The line of the first byte that is not UTF-8: the first whose decoding holds a replacement
// character that its bytes do not.
int LineOfBadUtf8(const QByteArray& bytes) {
    // The LF byte is never part of a longer UTF-8 sequence, so this split cuts no character in
    // two.
    const QList<QByteArray> lines = bytes.split('\n');
    for (int i = 0; i < lines.size(); ++i)
        if (QString::fromUtf8(lines[i]).contains(QChar::ReplacementCharacter) &&
            !lines[i].contains("\xEF\xBF\xBD"))
            return i + 1;
    return int(lines.size());
}

} // namespace

QList<CsvRows::Record> CsvRows::Parse(const QByteArray& bytes, const QString& name, bool header,
                                      int maxFields) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(bytes);
    CsvReader reader(text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text, name);
    if (decoder.hasError())
        reader.Fail(LineOfBadUtf8(bytes),
                    QCoreApplication::translate("zr::CsvRows", "the text is not UTF-8"));
    QList<Record> records;
    qsizetype width = -1;
    bool headerSkipped = !header;
    while (!reader.AtEnd()) {
        // Taken before the record is read, since a quoted field can carry the reader several lines
        // on.
        const int line = reader.Line();
        QStringList fields = reader.NextRecord();
        if (fields.isEmpty())
            continue;
        if (fields.size() > maxFields)
            reader.Fail(line,
                        QCoreApplication::translate(
                            "zr::CsvRows", "%1 fields; a run takes at most %2 (:PARA1 to :PARA%2)")
                            .arg(fields.size())
                            .arg(maxFields));
        // The header sets the width too, though it is left out below: a header of three fields
        // demands three in every row.
        if (width < 0)
            width = fields.size();
        else if (fields.size() != width)
            reader.Fail(line, QCoreApplication::translate("zr::CsvRows",
                                                          "%1 fields, where the first row has %2")
                                  .arg(fields.size())
                                  .arg(width));
        if (!headerSkipped) {
            headerSkipped = true;
            continue;
        }
        records.append({std::move(fields), line});
    }
    return records;
}

QList<CsvRows::Record> CsvRows::Read(const QString& path, bool header, int maxFields) {
    const QFileInfo info(path);
    QFile file(path);
    QString reason;
    if (!info.exists())
        reason = QCoreApplication::translate("zr::CsvRows", "No such file");
    else if (!info.isFile())
        reason = QCoreApplication::translate(
            "zr::CsvRows", "Not a regular file"); // a device or a pipe is never read
    else if (!file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    // An empty reason means that the file is open, as opening it is the last test tried.
    if (!reason.isEmpty())
        throw EFOpenError(QCoreApplication::translate("zr::CsvRows", "Cannot open file \"%1\". %2")
                              .arg(path, reason));
    return Parse(file.readAll(), path, header, maxFields);
}

} // namespace zr
