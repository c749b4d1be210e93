#pragma once

#include "../platform/Graphics.h"

#include <QString>
#include <QStringView>

namespace zr {

class ItemValueFn;
class TZRPrinterData;

// The items that print a value as a number. A number that prints below zero takes the
// template's NEGATIVECOLOR where it has one.

// The style of a "NUMBER" line: letters b, i, u (any case) or nothing; raises EConvertError
// naming another letter.
TFontStyles NumberStyle(QStringView piece);

// "DECIMAL", "DECIMAL2", "DECIMAL4": fixed with the decimals, grouped by thousands under
// GROUPDIGITS; a text that is no number prints as 0. The value is line k's (an empty one
// gives the line's own text).
void DecimalItem(TZRPrinterData& job, const QString& line, const ItemValueFn& values, int k,
                 int decimals);
// "NUMBER,x,y,size,width,style,pattern": the value in the pattern of ICU's decimal format,
// in the style (letters b, i, u). An empty value prints nothing; a value that is no number
// raises EConvertError naming it.
void NumberItem(TZRPrinterData& job, const QString& line, const QString& value);

} // namespace zr
