#pragma once

#include <QList>
#include <QString>
#include <initializer_list>
#include <utility>

namespace zr {

// The items of a "Key=Value;..." connection string. Keys match without regard to case and the
// last of equal keys wins; a value may be quoted with " or ' (a doubled quote stands for
// itself), so that it can hold ";" and "=". Blanks around keys and values are dropped.
class ConnectionString {
public:
    // Raises EDatabaseError naming the item that does not read (never its value, which may
    // be a password).
    static ConnectionString Parse(const QString& text);

    bool IsEmpty() const { return items_.isEmpty(); }
    bool Contains(QStringView key) const;
    // The value of the key, or empty text when it is absent.
    QString Value(QStringView key) const;
    // The value of the first of the keys that is present.
    QString FirstValue(std::initializer_list<QStringView> keys) const;
    // The items in their order, keys as written.
    const QList<std::pair<QString, QString>>& Items() const { return items_; }

private:
    void Set(const QString& key, const QString& value);
    QList<std::pair<QString, QString>> items_;
};

} // namespace zr
