/*
 * Picks the sentence by how many names there are: a single file is named alone, several by count,
 * first and last, and none gives an empty string.
 */
#include "PartialPagesText.h"

#include <QCoreApplication>

namespace zr {

QString PartialPagesText(const QStringList& names) {
    if (names.size() == 1)
        return QCoreApplication::translate("ExportCommand",
                                           "The pages printed before the error are in \"%1\"")
            .arg(names.front());
    if (names.size() > 1)
        return QCoreApplication::translate(
                   "ExportCommand", "The %1 pages printed before the error are in \"%2\" to \"%3\"")
            .arg(names.size())
            .arg(names.front(), names.back());
    return {};
}

} // namespace zr
