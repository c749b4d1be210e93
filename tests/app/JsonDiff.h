#pragma once

#include <QJsonValue>
#include <QStringList>

namespace zr::test {

// The differences between two JSON values, field by field, one line each
// ("pages[0].ops[3].text: expected "Kund", got "Kunder""), at most maxLines of them.
QStringList JsonDiff(const QJsonValue& expected, const QJsonValue& actual, int maxLines = 25);

} // namespace zr::test
