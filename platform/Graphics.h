#pragma once

#include <QString>

namespace zr {

// Colours as the original platform stores them: 0x00BBGGRR.
using TColor = int;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;

inline constexpr int RedOf(TColor c) {
    return c & 0xFF;
}
inline constexpr int GreenOf(TColor c) {
    return (c >> 8) & 0xFF;
}
inline constexpr int BlueOf(TColor c) {
    return (c >> 16) & 0xFF;
}
inline constexpr TColor RGBColor(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

// A rectangle by its four edges.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

struct TFontStyles {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    bool Empty() const { return !Bold && !Italic && !Underline && !StrikeOut; }
    friend bool operator==(const TFontStyles&, const TFontStyles&) = default;
};

// A font as a value: name, size in points, style and colour, and the resolution by which its
// point size becomes a pixel height.
struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int Size = 8;
    TFontStyles Style;
    TColor Color = clBlack;
    int PixelsPerInch = 96;

    // Pixel height of the em box at PixelsPerInch.
    double PixelSize() const { return Size * double(PixelsPerInch) / 72.0; }
    friend bool operator==(const TFont&, const TFont&) = default;
};

enum class TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
struct TPen {
    int Width = 1;
    TColor Color = clBlack;
    TPenStyle Style = TPenStyle::psSolid;
    friend bool operator==(const TPen&, const TPen&) = default;
};

enum class TBrushStyle { bsSolid, bsClear };
struct TBrush {
    TBrushStyle Style = TBrushStyle::bsSolid;
    TColor Color = clWhite;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

// Raster operation for bitmap drawing; only the source copy is ever used.
enum class TCopyMode { cmSrcCopy };

} // namespace zr
