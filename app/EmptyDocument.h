#pragma once

#include <QString>

namespace zr {

class TPrinter;

// A report that printed nothing (a VERSION other than 0 or 1) still leaves a valid file: a
// JSON dump without pages, and for the other formats one blank page, since PDF readers refuse
// a document without pages and an image file needs a picture.
void WriteEmptyDocument(TPrinter& printer, const QString& format);

} // namespace zr
