#pragma once

#include <QString>
#include <QStringList>

namespace zr {

// The output path of each run of a batch: {1} to {9} stand for the row's values, made safe as
// file names, and {n} for the run's number, zero-padded to the width of the count. A pattern
// without a placeholder names one document that holds every run.
class OutputPattern {
public:
    explicit OutputPattern(const QString& pattern) : pattern_(pattern) {}

    bool Combined() const;
    // The highest {k} the pattern names; 0 when none.
    int HighestValue() const;
    // The path of the run numbered number of count runs with the values.
    QString PathOf(const QStringList& values, int number, int count) const;

    // A value as a file name that is safe on every system: "/", "\", ":*?"<>|", control
    // characters and a leading "." become "_", as do a trailing "." or blank (which Windows
    // drops); a reserved device name (CON, NUL, COM1, ...) gets a "_"; an empty value is "_";
    // the name is cut at 200 bytes of UTF-8, never inside a character.
    static QString SafeFileName(const QString& value);

private:
    QString pattern_;
};

} // namespace zr
