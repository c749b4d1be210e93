#pragma once

#include <QString>

namespace zr {

// How a file target writes its format, beyond the paper it records for.
struct FileOptions {
    QString Format;           // pdf, png, svg or json; empty: by the file's extension
    int PngResolution = 0;    // pixels per inch of PNG pictures; 0: the paper's resolution
    bool SvgOutlines = false; // SVG text as glyph outlines instead of text
    bool PrettyJson = false;  // JSON indented; else compact
};

} // namespace zr
