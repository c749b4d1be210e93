/*
 * Adds PDF syntax to the end of one byte string, with the public writers returning the buffer so
 * that calls chain. Numbers are turned into digits through integers, so the locale has no say in
 * them, and TextString chooses between the literal and the hexadecimal form by content.
 */
#include "PdfBuffer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace zr::pdf {

namespace {

// std::llround without the library call: the fraction left by truncating is exact, so the
// half-way test is too.
int64_t RoundHalfAwayFromZero(double value) {
    // The value must fit int64_t: Decimal allows at most 1e12 times a scale of 1e6, which is 1e18
    // and below the limit of about 9.2e18.
    int64_t whole = int64_t(value);
    const double fraction = value - double(whole);
    if (fraction >= 0.5)
        ++whole;
    else if (fraction <= -0.5)
        --whole;
    return whole;
}

bool NeedsEscape(char c) {
    return c == '(' || c == ')' || c == '\\' || c == '\r' || c == '\n';
}

} // namespace

void PdfBuffer::AppendInteger(int64_t value) {
    // The longest value is a minus sign and 19 digits, so the conversion cannot run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    bytes_.append(digits, end);
}

PdfBuffer& PdfBuffer::Decimal(double value, int places) {
    static constexpr int64_t scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    places = places < 0 ? 0 : places > 6 ? 6 : places;
    const int64_t scale = scales[places];
    // NaN and infinity have no form in PDF and are written as 0, as is any magnitude above 1e12.
    if (!std::isfinite(value) || std::fabs(value) > 1e12)
        value = 0;
    int64_t scaled = RoundHalfAwayFromZero(value * double(scale));
    // The sign is tested after rounding, so -0.0004 at three places gives 0 and not -0, while -0.5
    // keeps its minus although its whole part is 0.
    if (scaled < 0) {
        bytes_.push_back('-');
        scaled = -scaled;
    }
    AppendInteger(scaled / scale);
    int64_t fraction = scaled % scale;
    if (fraction == 0)
        return *this;
    // Places shrinks with each zero dropped, and the remaining count restores leading zeros: 2.05
    // at three places has fraction 50, then 5 with two places, written as 05.
    while (fraction % 10 == 0) {
        fraction /= 10;
        --places;
    }
    char digits[8];
    for (int i = places - 1; i >= 0; --i) {
        digits[i] = char('0' + fraction % 10);
        fraction /= 10;
    }
    bytes_.push_back('.');
    bytes_.append(digits, size_t(places));
    return *this;
}

PdfBuffer& PdfBuffer::LiteralString(std::string_view bytes) {
    bytes_.push_back('(');
    const char* plain = bytes.data(); // the bytes not yet written, up to the next escape
    const char* const end = bytes.data() + bytes.size();
    for (const char* c = plain; c != end; ++c) {
        if (!NeedsEscape(*c))
            continue;
        // Unescaped bytes are copied as one run: for a(b, the a goes out first, then the backslash
        // and the parenthesis, and the next run starts at b.
        bytes_.append(plain, c);
        bytes_.push_back('\\');
        // Line ends inside strings would be read back as a plain newline.
        bytes_.push_back(*c == '\r' ? 'r' : *c == '\n' ? 'n' : *c);
        plain = c + 1;
    }
    bytes_.append(plain, end);
    bytes_.push_back(')');
    return *this;
}

void PdfBuffer::AppendHexDigits(uint32_t code) {
    static constexpr char hex[] = "0123456789ABCDEF";
    // Only the low 16 bits are written.
    const char text[4] = {hex[(code >> 12) & 15], hex[(code >> 8) & 15], hex[(code >> 4) & 15],
                          hex[code & 15]};
    bytes_.append(text, sizeof text);
}

PdfBuffer& PdfBuffer::Hex16(uint32_t code) {
    bytes_.push_back('<');
    AppendHexDigits(code);
    bytes_.push_back('>');
    return *this;
}

PdfBuffer& PdfBuffer::HexUtf16(const char16_t* units, size_t count) {
    bytes_.push_back('<');
    for (size_t i = 0; i < count; ++i)
        AppendHexDigits(units[i]);
    bytes_.push_back('>');
    return *this;
}

PdfBuffer& PdfBuffer::TextString(QStringView text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7F;
    });
    if (plain)
        return LiteralString(text.toLatin1().toStdString());
    bytes_.append("<FEFF");
    // Code units go out as they are, so a character above U+FFFF becomes its surrogate pair, as
    // UTF-16BE requires.
    for (QChar c : text)
        AppendHexDigits(c.unicode());
    bytes_.push_back('>');
    return *this;
}

} // namespace zr::pdf
