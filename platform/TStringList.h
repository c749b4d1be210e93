#pragma once

#include "TextEncoding.h"

#include <QString>
#include <QStringList>

class QIODevice;

namespace zr {

// A list of text lines with the original platform's text semantics.
class TStringList {
public:
    TStringList() = default;
    virtual ~TStringList() = default;

    int Count() const { return int(lines_.size()); }
    // An index outside the list raises EListError "List index out of bounds (%d)".
    const QString& Strings(int index) const;
    void SetStrings(int index, const QString& value);
    const QString& operator[](int index) const { return Strings(index); }

    int Add(const QString& line); // one line, as it stands
    void Insert(int index, const QString& line);
    void Delete(int index);
    void Clear() { lines_.clear(); }
    int IndexOf(const QString& line) const; // case-insensitive, -1 when absent
    void AddStrings(const TStringList& other);
    void Assign(const TStringList& other);

    // The whole text: lines joined with CR LF, each line ended.
    QString Text() const;
    // Replaces the lines: the text splits at CR LF, CR and LF; an empty text gives no line.
    void SetText(const QString& text);
    // Appends a text as SetText(Text() + text) would: splits at line breaks, empty adds nothing.
    void AddText(const QString& text);

    // Windows-1252, or UTF-8 when the file has a byte-order mark or is valid UTF-8 with
    // non-ASCII bytes. Raises EFOpenError naming the file when it cannot be read.
    virtual void LoadFromFile(const QString& fileName);
    virtual void LoadFromStream(QIODevice& stream);
    // Writes the encoding the list was read with (Windows-1252 for new lists); UTF-8 when
    // Windows-1252 cannot hold every character, so that no text is lost. Raises EFOpenError
    // naming the file when it cannot be written.
    virtual void SaveToFile(const QString& fileName) const;
    virtual void SaveToStream(QIODevice& stream) const;

    const QStringList& Lines() const { return lines_; }
    QStringList& Lines() { return lines_; }
    TTextEncoding Encoding() const { return encoding_; }

private:
    void SetBytes(const QByteArray& bytes);
    QByteArray Bytes() const;

    QStringList lines_;
    TTextEncoding encoding_ = TTextEncoding::Windows1252;
};

} // namespace zr
