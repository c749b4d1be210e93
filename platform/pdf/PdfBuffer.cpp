/*
 * Appends PDF numbers, literal strings and hex strings to one growing byte string. The formatting
 * methods return the buffer, so calls can be chained. Decimal picks a formatter compiled for its
 * number of places. LiteralString and EscapeByte share one test of what needs a backslash, so
 * bytes escaped ahead read the same as bytes escaped here.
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
    int64_t whole = int64_t(value);
    const double fraction = value - double(whole);
    if (fraction >= 0.5)
        ++whole;
    else if (fraction <= -0.5)
        --whole;
    return whole;
}

// The decimal rounded to Places places, written from its last digit backwards and appended at
// once; a constant number of places makes the divisions multiplies.
template <int Places> void AppendDecimal(std::string& bytes, double value) {
    constexpr uint64_t scale = [] {
        uint64_t power = 1;
        for (int i = 0; i < Places; ++i)
            power *= 10;
        return power;
    }();
    // NaN, infinities and magnitudes above 1e12 are written as 0. The limit also keeps the scaled
    // value within 1e18 at six places, which int64_t can hold.
    if (!std::isfinite(value) || std::fabs(value) > 1e12)
        value = 0;
    const int64_t scaled = RoundHalfAwayFromZero(value * double(scale));
    uint64_t magnitude = scaled < 0 ? uint64_t(-scaled) : uint64_t(scaled);
    char digits[32];
    char* const end = digits + sizeof digits;
    char* first = end;
    uint64_t fraction = magnitude % scale;
    // Trailing zeros go first, while shown keeps the zeros after the point: 0.05 at three places
    // scales to 50, is cut to 5 with two places shown, and gives "0.05".
    if (fraction != 0) {
        int shown = Places;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --shown;
        }
        for (; shown > 0; --shown) {
            *--first = char('0' + fraction % 10);
            fraction /= 10;
        }
        *--first = '.';
    }
    magnitude /= scale;
    // Runs at least once, so a value below one still gets its leading 0.
    do {
        *--first = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    // The sign comes from the rounded number, so -0.0001 at three places is "0", not "-0".
    if (scaled < 0)
        *--first = '-';
    bytes.append(first, size_t(end - first));
}

// Parentheses are escaped even when balanced, which saves matching them up.
bool NeedsEscape(char c) {
    return c == '(' || c == ')' || c == '\\' || c == '\r' || c == '\n';
}

} // namespace

void PdfBuffer::AppendInteger(int64_t value) {
    // The longest int64_t takes 20 characters with its sign, so the conversion cannot run out of
    // room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    bytes_.append(digits, end);
}

PdfBuffer& PdfBuffer::Decimal(double value, int places) {
    static constexpr void (*byPlaces[])(std::string&, double) = {
        AppendDecimal<0>, AppendDecimal<1>, AppendDecimal<2>, AppendDecimal<3>,
        AppendDecimal<4>, AppendDecimal<5>, AppendDecimal<6>};
    // Places outside 0 to 6 take the nearer end, which keeps the index inside the table.
    byPlaces[places < 0 ? 0 : places > 6 ? 6 : places](bytes_, value);
    return *this;
}

size_t PdfBuffer::EscapeByte(char c, char* out) {
    if (!NeedsEscape(c)) {
        out[0] = c;
        return 1;
    }
    out[0] = '\\';
    // Line ends inside strings would be read back as a plain newline.
    out[1] = c == '\r' ? 'r' : c == '\n' ? 'n' : c;
    return 2;
}

PdfBuffer& PdfBuffer::LiteralString(std::string_view bytes) {
    bytes_.push_back('(');
    const char* plain = bytes.data(); // the bytes not yet written, up to the next escape
    const char* const end = bytes.data() + bytes.size();
    for (const char* c = plain; c != end; ++c) {
        if (!NeedsEscape(*c))
            continue;
        // Unescaped runs are copied whole: "a(b" appends "a", then "\(", and the tail "b" after
        // the loop.
        bytes_.append(plain, c);
        char escaped[2];
        bytes_.append(escaped, EscapeByte(*c, escaped));
        plain = c + 1;
    }
    bytes_.append(plain, end);
    bytes_.push_back(')');
    return *this;
}

// Only the low 16 bits are written; higher ones are dropped.
void PdfBuffer::AppendHexDigits(uint32_t code) {
    static constexpr char hex[] = "0123456789ABCDEF";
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
    // Empty text counts as plain and becomes "()".
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7F;
    });
    if (plain)
        return LiteralString(text.toLatin1().toStdString());
    bytes_.append("<FEFF");
    for (QChar c : text)
        AppendHexDigits(c.unicode());
    bytes_.push_back('>');
    return *this;
}

} // namespace zr::pdf
