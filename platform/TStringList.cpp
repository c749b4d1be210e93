/*
 * Holds lines of text and converts them to and from bytes. Both loads end in SetBytes, which
 * detects the encoding, remembers it and splits the decoded text; both saves take their bytes from
 * Bytes, which joins the lines and encodes them the remembered way. Methods that take an index
 * check it first and throw EListError before anything changes.
 */
#include "TStringList.h"

#include "Exception.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zr {

namespace {

void CheckIndex(int index, int count) {
    if (index < 0 || index >= count)
        throw EListError(
            QCoreApplication::translate("TStringList", "List index out of bounds (%1)").arg(index));
}

// The lines of a text: breaks at CR LF, CR and LF; a break at the end starts no new line.
QStringList SplitLines(const QString& text) {
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    // "a\r\n\rb\n" gives "a", "" and "b": the lone CR ends an empty line, and the last LF brings
    // start to n, which ends the loop.
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.append(text.mid(start, end - start));
        // Testing CR before LF takes CR LF as one break; LF CR counts as two.
        if (end < n && text[end] == u'\r')
            ++end;
        if (end < n && text[end] == u'\n')
            ++end;
        start = end;
    }
    return lines;
}

// The message of a failed step on a file: one text per step, so that each translates whole.
enum class FileStep { Open, Read, Create, Write };

QString FileError(FileStep step, const QString& fileName, const QString& reason) {
    // Indexed by FileStep, so the order must match the enumerators.
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("TStringList", "Cannot open file \"%1\". %2"),
        QT_TRANSLATE_NOOP("TStringList", "Cannot read file \"%1\". %2"),
        QT_TRANSLATE_NOOP("TStringList", "Cannot create file \"%1\". %2"),
        QT_TRANSLATE_NOOP("TStringList", "Cannot write file \"%1\". %2")};
    // Both arguments go into one arg call, so a "%2" within the file name is not taken for a
    // placeholder.
    return QCoreApplication::translate("TStringList", texts[int(step)]).arg(fileName, reason);
}

} // namespace

const QString& TStringList::Strings(int index) const {
    CheckIndex(index, Count());
    return lines_[index];
}

void TStringList::SetStrings(int index, const QString& value) {
    CheckIndex(index, Count());
    lines_[index] = value;
}

int TStringList::Add(const QString& line) {
    lines_.append(line);
    return Count() - 1;
}

void TStringList::Insert(int index, const QString& line) {
    // One more than Count, since an index equal to Count is valid here and appends.
    CheckIndex(index, Count() + 1);
    lines_.insert(index, line);
}

void TStringList::Delete(int index) {
    CheckIndex(index, Count());
    lines_.removeAt(index);
}

int TStringList::IndexOf(const QString& line) const {
    for (int i = 0; i < Count(); ++i)
        if (AnsiSameText(lines_[i], line))
            return i;
    return -1;
}

void TStringList::AddStrings(const TStringList& other) {
    lines_.append(other.lines_);
}

void TStringList::Assign(const TStringList& other) {
    lines_ = other.lines_;
    // Saving after Assign thus uses the other list's encoding; AddStrings leaves this list's own.
    encoding_ = other.encoding_;
}

QString TStringList::Text() const {
    QString text;
    // An empty list gives an empty text but a single empty line gives CR LF, so SetText can tell
    // them apart.
    for (const QString& line : lines_)
        text += line + QLatin1String("\r\n");
    return text;
}

void TStringList::SetText(const QString& text) {
    lines_ = SplitLines(text);
}

void TStringList::AddText(const QString& text) {
    lines_.append(SplitLines(text));
}

void TStringList::LoadFromFile(const QString& fileName) {
    if (QFileInfo(fileName).isDir())
        throw EFOpenError(FileError(FileStep::Open, fileName,
                                    QCoreApplication::translate("TStringList", "Is a directory")));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(FileError(FileStep::Open, fileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll reports no failure itself, so the file is asked; throwing before SetBytes leaves the
    // old lines and encoding in place.
    if (file.error() != QFileDevice::NoError)
        throw EFOpenError(FileError(FileStep::Read, fileName, file.errorString()));
    SetBytes(bytes);
}

void TStringList::LoadFromStream(QIODevice& stream) {
    SetBytes(stream.readAll());
}

void TStringList::SaveToFile(const QString& fileName) const {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EFOpenError(FileError(FileStep::Create, fileName, file.errorString()));
    file.write(Bytes());
    // QSaveFile writes to a temporary file and replaces the target only at commit, which also
    // fails after an earlier write error, so the write above needs no check of its own.
    if (!file.commit())
        throw EFOpenError(FileError(FileStep::Write, fileName, file.errorString()));
}

void TStringList::SaveToStream(QIODevice& stream) const {
    const QByteArray bytes = Bytes();
    if (stream.write(bytes) != bytes.size())
        throw Exception(QCoreApplication::translate("TStringList", "Stream write error"));
}

QByteArray TStringList::Bytes() const {
    const QString text = Text();
    QByteArray bytes;
    // Text with "Ω", say, does not fit Windows-1252 and goes out as UTF-8 without a mark;
    // encoding_ stays, so a later save tries Windows-1252 again.
    if (!EncodeText(text, encoding_, bytes))
        EncodeText(text, TTextEncoding::Utf8, bytes);
    return bytes;
}

void TStringList::SetBytes(const QByteArray& bytes) {
    // Plain ASCII bytes count as Windows-1252, which encodes them identically.
    encoding_ = DetectEncoding(bytes);
    SetText(DecodeText(bytes, encoding_));
}

} // namespace zr
