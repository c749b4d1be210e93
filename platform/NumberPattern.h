#pragma once

#include "FormatSettings.h"

#include <QString>
#include <memory>

namespace zr {

// A number pattern of ICU's decimal format ("#,##0.00", "0.0 %", "#,##0.00 ¤",
// "#,##0.00;(#,##0.00)") in a locale: the locale gives the currency and the symbols, the
// settings the decimal and thousands separators; the minus is "-" and zero has no sign. The
// value is handed to ICU as the decimal text FloatToStrFixed rounds from, with its rounding
// (halves away from zero), so that "#,##0.00" prints what FormatNumber prints with 2
// decimals.
class TNumberPattern {
public:
    // Raises EConvertError naming the pattern and ICU's reason when ICU refuses it.
    TNumberPattern(const QString& pattern, const FormatSettings& fs);
    ~TNumberPattern();
    TNumberPattern(TNumberPattern&&) noexcept;
    TNumberPattern& operator=(TNumberPattern&&) noexcept;

    struct Printed {
        QString Text;
        bool Negative = false; // below zero after rounding
    };
    Printed Format(double value) const;

private:
    struct Formatter;
    std::unique_ptr<Formatter> formatter_;
};

} // namespace zr
