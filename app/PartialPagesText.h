#pragma once

#include <QString>
#include <QStringList>

namespace zr {

// Where the pages printed before a failure went: "The pages printed before the error are in
// "out.partial.pdf"", or the first and last file of a set; empty without names.
QString PartialPagesText(const QStringList& names);

} // namespace zr
