/*
 * Converts between raw bytes and text in three encodings. DetectEncoding picks one from the bytes
 * alone, and DecodeText and EncodeText take that value, so a text can go back out in the encoding
 * it came in with. UTF-8 goes through QString's own conversions, Windows-1252 through a Qt
 * converter found by name.
 */
#include "TextEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace zr {

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");
const char* const Windows1252 = "windows-1252";

bool IsValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder.decode(bytes); // decoding happens on conversion
    return !decoder.hasError();
}

} // namespace

bool InWindows1252(QChar c) {
    const char16_t u = c.unicode();
    // In these ranges the code page and Unicode agree, so 0xE9 passes here, while 0x85 goes on to
    // the table and fails.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return true;
    // What the code page holds at 0x80 to 0x9F instead of Latin-1's control characters.
    static constexpr char16_t extra[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                         0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                         0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    return std::find(std::begin(extra), std::end(extra), u) != std::end(extra);
}

TTextEncoding DetectEncoding(const QByteArray& bytes) {
    // The mark is itself valid non-ASCII UTF-8, so it must be tested first; otherwise the result
    // would be Utf8, which EncodeText writes without a mark.
    if (bytes.startsWith(Utf8Bom))
        return TTextEncoding::Utf8Bom;
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0x80) == 0;
    });
    // Pure ASCII, empty input included, gives Windows1252. The bytes C3 A9 give Utf8, but a lone
    // E9 is not valid UTF-8 and gives Windows1252.
    return !ascii && IsValidUtf8(bytes) ? TTextEncoding::Utf8 : TTextEncoding::Windows1252;
}

QString DecodeText(const QByteArray& bytes, TTextEncoding encoding) {
    switch (encoding) {
    case TTextEncoding::Utf8Bom:
        return QString::fromUtf8(bytes.startsWith(Utf8Bom) ? bytes.mid(Utf8Bom.size()) : bytes);
    case TTextEncoding::Utf8:
        return QString::fromUtf8(bytes);
    case TTextEncoding::Windows1252:
        break;
    }
    QStringDecoder decoder(Windows1252);
    return QString(decoder.decode(bytes));
}

bool EncodeText(const QString& text, TTextEncoding encoding, QByteArray& bytes) {
    switch (encoding) {
    case TTextEncoding::Utf8Bom:
        bytes = Utf8Bom + text.toUtf8();
        return true;
    case TTextEncoding::Utf8:
        bytes = text.toUtf8();
        return true;
    case TTextEncoding::Windows1252:
        break;
    }
    QStringEncoder encoder(Windows1252);
    // Encodes into a local array, so that bytes keeps its old content on failure.
    QByteArray encoded(encoder.encode(text));
    if (encoder.hasError())
        return false;
    bytes = std::move(encoded);
    return true;
}

} // namespace zr
