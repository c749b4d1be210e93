#pragma once

#include <QString>
#include <QVariantList>

namespace zr {

// An SQL statement whose numbers outside quotes stand as `?`, with the values they take in
// order: integers (qlonglong) or floating-point numbers (double), as their literals are typed.
struct TBoundStatement {
    QString Text;
    QVariantList Values;
};

} // namespace zr
