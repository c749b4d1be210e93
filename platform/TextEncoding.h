#pragma once

#include <QByteArray>
#include <QString>

namespace zr {

enum class TTextEncoding { Windows1252, Utf8, Utf8Bom };

// The encoding of a file's bytes: UTF-8 with a byte-order mark, UTF-8 when the bytes are valid
// UTF-8 with some non-ASCII byte, Windows-1252 otherwise.
TTextEncoding DetectEncoding(const QByteArray& bytes);
// The text of the bytes in the encoding (a byte-order mark is left out).
QString DecodeText(const QByteArray& bytes, TTextEncoding encoding);
// Whether Windows-1252 has the character (the code page of single-byte texts).
bool InWindows1252(QChar c);
// The bytes of the text in the encoding (with the byte-order mark for Utf8Bom). False, with
// nothing written, when Windows-1252 cannot hold some character of the text.
bool EncodeText(const QString& text, TTextEncoding encoding, QByteArray& bytes);

} // namespace zr
