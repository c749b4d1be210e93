#pragma once

#include <QByteArray>
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace zr::pdf {

// Integers written as numbers (characters and booleans are not numbers here).
template <typename T>
concept WholeNumber = std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, bool>;

// Bytes of PDF syntax being assembled, with the number formats PDF needs: integers and
// decimals without exponent or trailing zeros.
class PdfBuffer {
public:
    PdfBuffer& operator<<(std::string_view text) {
        bytes_.append(text);
        return *this;
    }
    PdfBuffer& operator<<(const char* text) { return *this << std::string_view(text); }
    PdfBuffer& operator<<(char c) {
        bytes_.push_back(c);
        return *this;
    }
    PdfBuffer& operator<<(const std::string& bytes) { return *this << std::string_view(bytes); }
    PdfBuffer& operator<<(const QByteArray& bytes) {
        bytes_.append(bytes.constData(), size_t(bytes.size()));
        return *this;
    }
    template <WholeNumber Integer> PdfBuffer& operator<<(Integer value) {
        AppendInteger(int64_t(value));
        return *this;
    }

    // A decimal rounded to the given number of places (at most 6).
    PdfBuffer& Decimal(double value, int places = 3);
    // Bytes as a literal string "(...)", escaping what must be escaped.
    PdfBuffer& LiteralString(std::string_view bytes);
    // Bytes escaped as EscapeByte does, as a literal string "(...)".
    PdfBuffer& EscapedString(std::string_view escaped) {
        bytes_.push_back('(');
        bytes_.append(escaped);
        bytes_.push_back(')');
        return *this;
    }
    // The byte as it stands in a literal string, one or two bytes into out; their count.
    static size_t EscapeByte(char c, char* out);
    // Four hex digits <XXXX>, as in CMaps.
    PdfBuffer& Hex16(uint32_t code);
    // UTF-16 code units as one hex string <XXXX...>.
    PdfBuffer& HexUtf16(const char16_t* units, size_t count);
    // A text string for document information: literal when plain ASCII, otherwise UTF-16BE
    // with a byte order mark.
    PdfBuffer& TextString(QStringView text);

    const std::string& Bytes() const { return bytes_; }
    void Clear() { bytes_.clear(); }

private:
    void AppendInteger(int64_t value);
    void AppendHexDigits(uint32_t code);

    std::string bytes_;
};

} // namespace zr::pdf
