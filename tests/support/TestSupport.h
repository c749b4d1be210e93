#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zr::test {

// A file under tests/data.
QString DataPath(const QString& name);
// The build folder (where the zreport program lives) and the source folder.
QString BuildDir();
QString SourceDir();
// Whether an external program can be run (qpdf, pdftotext, ...).
bool HaveProgram(const QString& name);
// The bytes of a file (none when it cannot be read); a file of the bytes given.
QByteArray ReadAll(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);
// The picture as a file of the format would hold it (PNG, JPEG, ...); empty when it cannot be
// written so.
QByteArray EncodedImage(const QImage& image, const char* format);
// Runs a program and returns its standard output; exit code in *exitCode when given.
QString RunProgram(const QString& program, const QStringList& args, int* exitCode = nullptr);

} // namespace zr::test

#include <ostream>

// Lets gtest show a QString as its text in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
