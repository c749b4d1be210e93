#pragma once

#include <QString>
#include <stdexcept>

namespace zr {

// The common error type: every failure the system reports carries its message text.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }
    // Where the failure happened, as a line of its own for the user ("  i report.ini,
    // [RowData] rad 3: ..."); empty when no place is known. Set once, by the innermost step
    // that knows the place.
    const QString& Where() const { return where_; }
    void SetWhere(const QString& where) { where_ = where; }

private:
    QString message_;
    QString where_;
};

// A text as a message quotes it: cut to a length that fits a message box.
inline QString ShownInMessage(const QString& text) {
    constexpr qsizetype shownLength = 200;
    return text.size() <= shownLength ? text : text.first(shownLength) + QStringLiteral("…");
}

// A text that does not convert to a number or date ("'%s' is not a valid integer value").
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An operation on an unset value (an unset report parameter), "Invalid variant operation".
class EVariantError : public Exception {
public:
    using Exception::Exception;
};

// A failed assertion inside a component: message, unit and line.
class EAssertionFailed : public Exception {
public:
    EAssertionFailed(const QString& message, const QString& unit, int line)
        : Exception(QStringLiteral("%1 (%2, line %3)").arg(message, unit).arg(line)),
          assertion_(message), unit_(unit), line_(line) {}
    const QString& AssertionMessage() const { return assertion_; }
    const QString& Unit() const { return unit_; }
    int Line() const { return line_; }

private:
    QString assertion_;
    QString unit_;
    int line_;
};

// A file that cannot be opened or read ("Cannot open file "%s". %s").
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A database connection or query failure.
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// An index outside a list ("List index out of bounds (%d)").
class EListError : public Exception {
public:
    using Exception::Exception;
};

} // namespace zr
