/*
 * Runs one complete print job, drawing an empty metafile with the printer's own metrics unless the
 * format is json.
 */
#include "EmptyDocument.h"

#include "../platform/graphics/TPrinter.h"

namespace zr {

void WriteEmptyDocument(TPrinter& printer, const QString& format) {
    printer.BeginDoc();
    if (format != u"json") {
        TMetafile blank;
        blank.Metrics = printer.Metrics();
        printer.DrawPage(blank);
    }
    printer.EndDoc();
}

} // namespace zr
