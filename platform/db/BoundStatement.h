#pragma once

#include <QString>
#include <QStringList>

namespace zr {

// An SQL statement with some of its values apart from its code: single numbers that stand
// outside quotes, which a database that binds values takes as parameters in their places,
// typed as it types their literals (NumberLiterals.h), so that the code is the same from value
// to value and is prepared once.
struct TBoundStatement {
    QStringList Parts;  // the code before each value, and after the last: one more than Values
    QStringList Values; // each value as it stands in the statement's text, blanks included

    bool operator==(const TBoundStatement&) const = default;

    // The code with each value's place marked by mark(index), index counted from 0.
    template <typename Mark> QString Code(Mark mark) const {
        QString code = Parts.value(0);
        for (qsizetype i = 0; i < Values.size(); ++i)
            code += mark(i) + Parts.value(i + 1);
        return code;
    }
    // The code with a `?` in each value's place.
    QString QuestionMarkCode() const {
        return Code([](qsizetype) { return QStringLiteral("?"); });
    }
    // The statement as text, each value in its place.
    QString Text() const {
        return Code([this](qsizetype i) { return Values[i]; });
    }
};

} // namespace zr
