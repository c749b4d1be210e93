#pragma once

#include <QString>

namespace zr::test {

// A file under tests/data.
QString DataPath(const QString& name);
// The build folder (where the zreport program lives) and the source folder.
QString BuildDir();
QString SourceDir();
// Whether an external program can be run (qpdf, pdftotext, ...).
bool HaveProgram(const QString& name);
// Runs a program and returns its standard output; exit code in *exitCode when given.
QString RunProgram(const QString& program, const QStringList& args, int* exitCode = nullptr);

} // namespace zr::test
