/*
 * Makes an opaque QColor from a TColor's red, green and blue.
 */
#pragma once

#include "../Graphics.h"

#include <QColor>

namespace zr {

inline QColor ToQColor(TColor color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

} // namespace zr
